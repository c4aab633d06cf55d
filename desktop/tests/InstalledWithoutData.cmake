# Installs the program and its resources, removes the installed data/ folder, and starts the program: it must stop
# with a message naming its own tree rather than fall back on the build tree's resources.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "installing into ${WORK_DIR} failed: ${status}")
endif()
file(REMOVE_RECURSE ${WORK_DIR}/share/zupo/Resources/data)

execute_process(COMMAND ${WORK_DIR}/bin/zupo --headless --frames 3
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the program without its data exited with ${status}, not 1:\n${out}${err}")
endif()
string(FIND "${out}${err}" "zupo: no game data under ${WORK_DIR}/bin/../share/zupo/Resources/" found)
string(FIND "${out}${err}" "resources from" fellBack)
if(found EQUAL -1 OR NOT fellBack EQUAL -1)
  message(FATAL_ERROR "the program did not stop on its own tree's missing data:\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
