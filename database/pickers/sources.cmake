# Construction pickers of the reference database library: the
# construction-layer picker, the heating-loop dialog with its calculation,
# the loop and collector records the surface-heating modules share, and the
# list from which a record's entry of a reference database is chosen.
set(QUOREL_PICKERS_DIR ${CMAKE_CURRENT_LIST_DIR})
target_sources(QuorelDatabase PRIVATE
    ${QUOREL_PICKERS_DIR}/LayerDialog.cpp ${QUOREL_PICKERS_DIR}/LayerDialog.h ${QUOREL_PICKERS_DIR}/LayerDialog.ui
    ${QUOREL_PICKERS_DIR}/LoopData.cpp ${QUOREL_PICKERS_DIR}/LoopData.h
    ${QUOREL_PICKERS_DIR}/LoopCalculation.cpp ${QUOREL_PICKERS_DIR}/LoopCalculation.h
    ${QUOREL_PICKERS_DIR}/LoopsDialog.cpp ${QUOREL_PICKERS_DIR}/LoopsDialog.h ${QUOREL_PICKERS_DIR}/LoopsDialog.ui
    ${QUOREL_PICKERS_DIR}/LoopServices.cpp
    ${QUOREL_PICKERS_DIR}/ReferenceCombo.cpp ${QUOREL_PICKERS_DIR}/ReferenceCombo.h)
target_include_directories(QuorelDatabase PUBLIC ${QUOREL_PICKERS_DIR})
