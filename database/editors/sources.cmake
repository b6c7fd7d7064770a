# The editors of the reference databases: part of the QuorelDatabase library.
# Every form is a designer file next to its dialog; the icons of the buttons
# are compiled in.
file(GLOB QUOREL_REDACTOR_SOURCES CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_LIST_DIR}/*.cpp
    ${CMAKE_CURRENT_LIST_DIR}/*.h
    ${CMAKE_CURRENT_LIST_DIR}/*.ui)
target_sources(QuorelDatabase PRIVATE ${QUOREL_REDACTOR_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/RedactorIcons.qrc)
target_include_directories(QuorelDatabase PRIVATE ${CMAKE_CURRENT_LIST_DIR})

# A database class compiles its dialogs (editor, climate viewer, pickers)
# only when their headers exist (__has_include). Neither make nor the
# compiler cache notices a header that appears later, so the set of present
# headers goes onto the compile line of the database sources: when it
# changes, they are compiled again.
file(GLOB QUOREL_PART_HEADERS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/climateviewer/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/pickers/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/editors/*.h)
list(SORT QUOREL_PART_HEADERS)
string(MD5 QUOREL_PART_HEADERS_KEY "${QUOREL_PART_HEADERS}")
file(GLOB QUOREL_DATABASE_CLASS_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/*Database.cpp)
set_property(SOURCE ${QUOREL_DATABASE_CLASS_SOURCES} APPEND PROPERTY
    COMPILE_DEFINITIONS QUOREL_PRESENT_PARTS=${QUOREL_PART_HEADERS_KEY})
