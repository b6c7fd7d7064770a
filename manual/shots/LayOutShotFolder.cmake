# Lays out the folder the picture program runs from as an application
# directory: every library, the Modules and Images folders of the program's
# application directory are linked in; the reference database is copied, so
# nothing the pictures do can reach the user's one; Quorel.ini holds the
# defaults, so the pictures never depend on the user's settings.
#   cmake -DAPP_DIR=<application directory> -DSHOT_APP_DIR=<folder> -P LayOutShotFolder.cmake
file(MAKE_DIRECTORY "${SHOT_APP_DIR}")
file(GLOB _entries RELATIVE "${APP_DIR}" "${APP_DIR}/*.so" "${APP_DIR}/*.so.*")
list(APPEND _entries Modules Images images)
foreach(_entry ${_entries})
    if(NOT EXISTS "${SHOT_APP_DIR}/${_entry}" AND NOT IS_SYMLINK "${SHOT_APP_DIR}/${_entry}")
        file(CREATE_LINK "${APP_DIR}/${_entry}" "${SHOT_APP_DIR}/${_entry}" SYMBOLIC)
    endif()
endforeach()
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${APP_DIR}/QuorelCommonDatabase.sqlite"
                        "${SHOT_APP_DIR}/QuorelCommonDatabase.sqlite" RESULT_VARIABLE _copied)
if(NOT _copied EQUAL 0)
    message(FATAL_ERROR "the reference database cannot be copied to ${SHOT_APP_DIR}")
endif()
file(WRITE "${SHOT_APP_DIR}/Quorel.ini" "[Global]\nClimateDatabase=2013\nCalculator=\nConverter=\n")
file(REMOVE_RECURSE "${SHOT_APP_DIR}/Projects")
file(MAKE_DIRECTORY "${SHOT_APP_DIR}/Projects")
