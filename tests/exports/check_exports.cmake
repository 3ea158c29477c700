# Fails unless the dynamic symbol table of the plug-in defines exactly the three entry points the
# host looks up: anything else the library exported could be bound by a host or another plug-in
# by accident.
#
#   cmake -DNM=<nm> -DLIB=<libbrakvel_da.so> -P check_exports.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT NM OR NOT LIB)
  message(FATAL_ERROR "usage: cmake -DNM=<nm> -DLIB=<library> -P check_exports.cmake")
endif()
execute_process(COMMAND "${NM}" -D --defined-only "${LIB}"
  OUTPUT_VARIABLE table RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIB}: ${err}")
endif()
set(expected CreateInstanceLO DeleteInstanceLO SetZrMcPointer)
string(REPLACE "\n" ";" lines "${table}")
set(found "")
set(extra "")
foreach(line ${lines})
  # "<address> <type> <name>"; linker-made version nodes (type A) are not the library's own.
  if(NOT line MATCHES "^[0-9a-fA-F]* ([A-Za-z]) (.+)$")
    continue()
  endif()
  set(type "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  if(type STREQUAL "A")
    continue()
  endif()
  if(name IN_LIST expected)
    list(APPEND found "${name}")
  else()
    list(APPEND extra "${name}")
  endif()
endforeach()
list(SORT found)
list(LENGTH extra nExtra)
if(NOT found STREQUAL "${expected}" OR nExtra GREATER 0)
  string(REPLACE ";" "\n  " extraText "${extra}")
  message(FATAL_ERROR "exports of ${LIB}: entry points found: ${found}; "
                      "${nExtra} other symbol(s):\n  ${extraText}")
endif()
message("exports: ${found}")
