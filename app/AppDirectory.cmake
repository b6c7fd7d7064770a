# Completes the application directory at build time:
#  - "images" names the same folder as "Images";
#  - Quorel.ini gets its defaults only when there is none yet, so settings
#    chosen in the program survive a rebuild.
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
