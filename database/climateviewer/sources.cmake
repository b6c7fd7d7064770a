# The climate viewer: the window with the tree of countries, regions and
# settlements, its four value pages and its own save of the climate tables.
target_sources(QuorelDatabase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/ClimateDatabaseViewer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClimateDatabaseViewer.h
    ${CMAKE_CURRENT_LIST_DIR}/ClimateTreeEditing.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClimateTablesSave.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClimateValueColumns.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClimateValueColumns.h
    ${CMAKE_CURRENT_LIST_DIR}/ClimateValuePage.h
    ${CMAKE_CURRENT_LIST_DIR}/ClimateValuePages.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClimateValuePages.h
    ${CMAKE_CURRENT_LIST_DIR}/ClimateViewerMessage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ClimateViewerMessage.h
    ${CMAKE_CURRENT_LIST_DIR}/CClimateFormDialog.ui
    ${CMAKE_CURRENT_LIST_DIR}/CColdSeasonDialog.ui
    ${CMAKE_CURRENT_LIST_DIR}/CWarmSeasonDialog.ui
    ${CMAKE_CURRENT_LIST_DIR}/CTemperatureDialog.ui
    ${CMAKE_CURRENT_LIST_DIR}/CPressureDialog.ui
    ${CMAKE_CURRENT_LIST_DIR}/ClimateViewer.qrc)

# The tree icons are read at run time from Images/ of the application
# directory.
file(COPY
    ${CMAKE_CURRENT_LIST_DIR}/Images/tree_country.png
    ${CMAKE_CURRENT_LIST_DIR}/Images/tree_region.png
    ${CMAKE_CURRENT_LIST_DIR}/Images/tree_settlement.png
    DESTINATION ${QUOREL_APP_DIR}/Images)
