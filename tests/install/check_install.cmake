# Installs the build into a scratch prefix and runs the installed host program on a bundled
# sample with no library path in the environment: it must start, name the plug-in installed
# beside it as the one it runs, and run the sample. The prefix is removed again.
#   cmake -DBUILD=<build folder> -DPREFIX=<scratch prefix> -DEXAMPLES=<examples folder>
#         -P check_install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
                RESULT_VARIABLE installed OUTPUT_QUIET ERROR_VARIABLE install_error)
if(NOT installed EQUAL 0)
  file(REMOVE_RECURSE ${PREFIX})
  message(FATAL_ERROR "cmake --install failed: ${install_error}")
endif()
file(GLOB_RECURSE plugins ${PREFIX}/*/libbrakvel_da.so)
list(LENGTH plugins count)
if(NOT count EQUAL 1)
  file(REMOVE_RECURSE ${PREFIX})
  message(FATAL_ERROR "expected one installed plug-in, found: ${plugins}")
endif()
# Started from another folder, with nothing of the build in the environment.
execute_process(COMMAND env -u LD_LIBRARY_PATH -u LD_PRELOAD ${PREFIX}/bin/brakvel-host
                  --catalog ${EXAMPLES}/sample_catalog.sql ${EXAMPLES}/sample_planning.json
                WORKING_DIRECTORY ${PREFIX}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${PREFIX})
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the installed host ended with ${code}:\n${out}${err}")
endif()
string(FIND "${out}" ", plug-in ${plugins}\n" named)
if(named EQUAL -1)
  message(FATAL_ERROR "the installed host did not run the installed plug-in ${plugins}:\n${out}")
endif()
string(FIND "${out}" "C_BRAKVEL_" built)
if(built EQUAL -1)
  message(FATAL_ERROR "the installed host built nothing of the sample:\n${out}")
endif()
message(STATUS "the installed host runs ${plugins}")
