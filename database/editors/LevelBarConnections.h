#pragma once

#include <QObject>

namespace QuorelRedactor
{

// The connections of an editor with three level bars, in the order every
// such editor makes them: OK and Cancel, then the add, delete and rename
// buttons of levels 1 to 3 ...
template <class Dialog>
void ConnectThreeLevelButtons(Dialog* dialog)
{
    QObject::connect(dialog->m_pOKBtn, SIGNAL(clicked()), dialog, SLOT(slotClickedOk()));
    QObject::connect(dialog->m_pCancelBtn, SIGNAL(clicked()), dialog, SLOT(reject()));
    QObject::connect(dialog->m_pAdd1, SIGNAL(clicked()), dialog, SLOT(slotAddToCombo1()));
    QObject::connect(dialog->m_pAdd2, SIGNAL(clicked()), dialog, SLOT(slotAddToCombo2()));
    QObject::connect(dialog->m_pAdd3, SIGNAL(clicked()), dialog, SLOT(slotAddToCombo3()));
    QObject::connect(dialog->m_pDel1, SIGNAL(clicked()), dialog, SLOT(slotDelToCombo1()));
    QObject::connect(dialog->m_pDel2, SIGNAL(clicked()), dialog, SLOT(slotDelToCombo2()));
    QObject::connect(dialog->m_pDel3, SIGNAL(clicked()), dialog, SLOT(slotDelToCombo3()));
    QObject::connect(dialog->m_pMod1, SIGNAL(clicked()), dialog, SLOT(slotModToCombo1()));
    QObject::connect(dialog->m_pMod2, SIGNAL(clicked()), dialog, SLOT(slotModToCombo2()));
    QObject::connect(dialog->m_pMod3, SIGNAL(clicked()), dialog, SLOT(slotModToCombo3()));
}

// ... and, after any buttons of its own, the three combos and the table.
template <class Dialog>
void ConnectThreeLevelViews(Dialog* dialog)
{
    QObject::connect(dialog->m_pComboBox1, SIGNAL(currentIndexChanged(int)), dialog, SLOT(slotComboChanged1(int)));
    QObject::connect(dialog->m_pComboBox2, SIGNAL(currentIndexChanged(int)), dialog, SLOT(slotComboChanged2(int)));
    QObject::connect(dialog->m_pComboBox3, SIGNAL(currentIndexChanged(int)), dialog, SLOT(slotComboChanged3(int)));
    QObject::connect(dialog->m_pDataTableWidget, SIGNAL(cellChanged(int, int)), dialog,
                     SLOT(slotTableCellChanged(int, int)));
}

} // namespace QuorelRedactor
