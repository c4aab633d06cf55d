# Installs the program and its resources, moves the installed tree, and plays a few frames from the moved copy,
# which must take its resources from beside itself rather than from the build tree.
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/first
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "installing into ${WORK_DIR}/first failed: ${status}")
endif()
file(RENAME ${WORK_DIR}/first ${WORK_DIR}/moved)

execute_process(COMMAND ${WORK_DIR}/moved/bin/zupo --headless --frames 3
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed program failed (${status}):\n${out}${err}")
endif()
string(FIND "${out}${err}" "zupo: resources from ${WORK_DIR}/moved/bin/../share/zupo/Resources/" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the installed program did not use its own resources:\n${out}${err}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
