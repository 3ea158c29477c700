# Fails when the headers of one folder do not compile together: it writes one translation unit
# that includes every header of FOLDER and compiles it with the plug-in's include roots. Two
# headers that define the same name, or one that needs a name no header of its own gives, show
# up here even when no source file happens to include that pair.
#
#   cmake -DCXX=<compiler> -DFOLDER=<folder> -DROOTS=<dir;dir...> -DOUT=<scratch dir>
#         [-DFLAGS=<flag;flag...>] -P compile_headers_together.cmake
cmake_minimum_required(VERSION 3.20)
foreach(arg CXX FOLDER ROOTS OUT)
  if(NOT ${arg})
    message(FATAL_ERROR "usage: cmake -DCXX=<compiler> -DFOLDER=<folder> -DROOTS=<dirs> "
                        "-DOUT=<scratch dir> [-DFLAGS=<flags>] -P compile_headers_together.cmake")
  endif()
endforeach()
get_filename_component(FOLDER "${FOLDER}" ABSOLUTE)
get_filename_component(name "${FOLDER}" NAME)

file(GLOB headers "${FOLDER}/*.h")
list(SORT headers)
if(NOT headers)
  message(FATAL_ERROR "${FOLDER}: no headers to compile")
endif()
set(unit "// Every header of ${name}/ in one translation unit.\n")
foreach(h ${headers})
  string(APPEND unit "#include \"${h}\"\n")
endforeach()
file(MAKE_DIRECTORY "${OUT}")
set(source "${OUT}/${name}_headers_together.cpp")
file(WRITE "${source}" "${unit}")

set(args -std=c++20 -fsyntax-only -Wall -Wextra -Werror ${FLAGS})
foreach(root ${ROOTS})
  list(APPEND args "-I${root}")
endforeach()
execute_process(COMMAND "${CXX}" ${args} "${source}"
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
list(LENGTH headers count)
if(NOT result EQUAL 0)
  message("${out}")
  message(FATAL_ERROR "${name}/: its ${count} headers do not compile together")
endif()
message("${name}/: its ${count} headers compile together")
