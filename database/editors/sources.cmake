# The editors of the reference databases: part of the QuorelDatabase library.
# Every form is a designer file next to its dialog; the icons of the buttons
# are compiled in.
file(GLOB QUOREL_REDACTOR_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/*.cpp
    ${CMAKE_CURRENT_LIST_DIR}/*.h
    ${CMAKE_CURRENT_LIST_DIR}/*.ui)
target_sources(QuorelDatabase PRIVATE ${QUOREL_REDACTOR_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/RedactorIcons.qrc)
target_include_directories(QuorelDatabase PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# A database class compiles its ShowRedactor against the editor's header when
# that header exists. The list of present editors goes onto the compile line
# of the database sources, so that neither the build nor the compiler cache
# keeps an object built while an editor was still missing.
file(GLOB QUOREL_REDACTOR_HEADERS RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/*RedactorDialog.h)
list(SORT QUOREL_REDACTOR_HEADERS)
string(REPLACE "RedactorDialog.h" "" QUOREL_REDACTOR_NAMES "${QUOREL_REDACTOR_HEADERS}")
string(REPLACE ";" "_" QUOREL_REDACTOR_NAMES "${QUOREL_REDACTOR_NAMES}")
file(GLOB QUOREL_REDACTOR_DATABASE_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/*Database.cpp)
set_property(SOURCE ${QUOREL_REDACTOR_DATABASE_SOURCES} APPEND PROPERTY
    COMPILE_DEFINITIONS QUOREL_PRESENT_REDACTORS=${QUOREL_REDACTOR_NAMES})
