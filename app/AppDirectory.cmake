# Completes the application directory at build time:
#  - "images" names the same folder as "Images";
#  - Quorel.ini gets its defaults only when there is none yet, so settings
#    chosen in the program survive a rebuild;
#  - Projects/ (where the file dialogs first open) gets the manual's example
#    projects from EXAMPLES_DIR, each only when the folder has no file of its
#    name yet: an example the user changed and saved there is never
#    overwritten by a rebuild.
if(NOT EXISTS "${APP_DIR}/images")
    file(CREATE_LINK Images "${APP_DIR}/images" SYMBOLIC)
endif()
if(NOT EXISTS "${APP_DIR}/Quorel.ini")
    file(WRITE "${APP_DIR}/Quorel.ini"
"[Global]
ClimateDatabase=2013
; Calculator: the desktop calculator; when empty, the first of
; gnome-calculator, galculator, kcalc and xcalc that is installed.
Calculator=
Converter=Mensorix
")
endif()
if(NOT EXISTS "${APP_DIR}/Projects")
    file(MAKE_DIRECTORY "${APP_DIR}/Projects")
endif()
if(DEFINED EXAMPLES_DIR AND IS_DIRECTORY "${EXAMPLES_DIR}")
    file(GLOB _examples "${EXAMPLES_DIR}/*.xml")
    foreach(_example ${_examples})
        get_filename_component(_name "${_example}" NAME)
        if(NOT EXISTS "${APP_DIR}/Projects/${_name}")
            file(COPY "${_example}" DESTINATION "${APP_DIR}/Projects")
        endif()
    endforeach()
endif()
