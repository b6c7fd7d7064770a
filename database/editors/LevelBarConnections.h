#pragma once

#include "FieldValue.h"
#include "RedactorFrame.h"

#include <QLineEdit>
#include <QObject>

namespace QuorelRedactor
{

// The connections of an editor with one, two or three level bars, in the
// order every editor makes them: OK and Cancel, then the add, delete and
// rename buttons of the levels ...
template <int Levels, class Dialog>
void ConnectLevelButtons(Dialog* dialog)
{
    static_assert(Levels >= 1 && Levels <= 3, "an editor has one to three level bars");
    QObject::connect(dialog->m_pOKBtn, SIGNAL(clicked()), dialog, SLOT(slotClickedOk()));
    QObject::connect(dialog->m_pCancelBtn, SIGNAL(clicked()), dialog, SLOT(reject()));
    QObject::connect(dialog->m_pAdd1, SIGNAL(clicked()), dialog, SLOT(slotAddToCombo1()));
    if constexpr (Levels >= 2)
        QObject::connect(dialog->m_pAdd2, SIGNAL(clicked()), dialog, SLOT(slotAddToCombo2()));
    if constexpr (Levels >= 3)
        QObject::connect(dialog->m_pAdd3, SIGNAL(clicked()), dialog, SLOT(slotAddToCombo3()));
    QObject::connect(dialog->m_pDel1, SIGNAL(clicked()), dialog, SLOT(slotDelToCombo1()));
    if constexpr (Levels >= 2)
        QObject::connect(dialog->m_pDel2, SIGNAL(clicked()), dialog, SLOT(slotDelToCombo2()));
    if constexpr (Levels >= 3)
        QObject::connect(dialog->m_pDel3, SIGNAL(clicked()), dialog, SLOT(slotDelToCombo3()));
    QObject::connect(dialog->m_pMod1, SIGNAL(clicked()), dialog, SLOT(slotModToCombo1()));
    if constexpr (Levels >= 2)
        QObject::connect(dialog->m_pMod2, SIGNAL(clicked()), dialog, SLOT(slotModToCombo2()));
    if constexpr (Levels >= 3)
        QObject::connect(dialog->m_pMod3, SIGNAL(clicked()), dialog, SLOT(slotModToCombo3()));
}

// ... and, after any buttons of its own, the combos and the table.
template <int Levels, class Dialog>
void ConnectLevelViews(Dialog* dialog)
{
    static_assert(Levels >= 1 && Levels <= 3, "an editor has one to three level bars");
    QObject::connect(dialog->m_pComboBox1, SIGNAL(currentIndexChanged(int)), dialog, SLOT(slotComboChanged1(int)));
    if constexpr (Levels >= 2)
        QObject::connect(dialog->m_pComboBox2, SIGNAL(currentIndexChanged(int)), dialog,
                         SLOT(slotComboChanged2(int)));
    if constexpr (Levels >= 3)
        QObject::connect(dialog->m_pComboBox3, SIGNAL(currentIndexChanged(int)), dialog,
                         SLOT(slotComboChanged3(int)));
    QObject::connect(dialog->m_pDataTableWidget, SIGNAL(cellChanged(int, int)), dialog,
                     SLOT(slotTableCellChanged(int, int)));
}

// The row buttons and the id field of an editor whose groups carry a number,
// made between the level buttons and the views.
template <class Dialog>
void ConnectRowsAndGroupId(Dialog* dialog, QObject* addRowButton, QObject* deleteRowButton)
{
    QObject::connect(addRowButton, SIGNAL(clicked()), dialog, SLOT(slotAddToTable()));
    QObject::connect(deleteRowButton, SIGNAL(clicked()), dialog, SLOT(slotDelToTable()));
    // The group takes a number when an edit of the field ends accepted.
    QObject::connect(GroupIdValue(dialog->m_lineEditId), &QuorelModuleSkeleton::CFieldValue::Committed, dialog,
                     [dialog] {
                         QMetaObject::invokeMethod(dialog, "slotChangedGroupId",
                                                   Q_ARG(QString, dialog->m_lineEditId->text()));
                     });
}

} // namespace QuorelRedactor
