# The editors of the reference databases: part of the QuorelDatabase library.
# Every form is a designer file next to its dialog; the icons of the buttons
# are compiled in.
file(GLOB QUOREL_REDACTOR_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/*.cpp
    ${CMAKE_CURRENT_LIST_DIR}/*.h
    ${CMAKE_CURRENT_LIST_DIR}/*.ui)
target_sources(QuorelDatabase PRIVATE ${QUOREL_REDACTOR_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/RedactorIcons.qrc)
target_include_directories(QuorelDatabase PRIVATE ${CMAKE_CURRENT_LIST_DIR})
