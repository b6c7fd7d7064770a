#include "PipeRedactorDialog.h"

namespace QuorelPipeDatabase
{

CPipeRedactorDialog::CPipeRedactorDialog(QWidget* parent)
    : QDialog(parent),
      m_level1(&CPipeEntry::pipeType,
               {&CPipeEntry::d_outside, &CPipeEntry::d_inside, &CPipeEntry::roughness, &CPipeEntry::lamda})
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_level1.texts = QuorelRedactor::CategoryTexts(tr("Добавление нового типа трубы"), tr("Изменение типа трубы"));
    m_level1.Setup(this);
}

CPipeRedactorDialog::~CPipeRedactorDialog() = default;

void CPipeRedactorDialog::LoadRecords(const std::vector<CPipeEntry>& records)
{
    m_records = records;
    fillFirstCombo();
}

void CPipeRedactorDialog::fillFirstCombo()
{
    m_level1.FillCombo(m_records);
    slotComboChanged1(-1);
}

void CPipeRedactorDialog::slotClickedOk()
{
    accept();
}

void CPipeRedactorDialog::slotAddToCombo1()
{
    m_level1.Add(m_records);
}

void CPipeRedactorDialog::slotDelToCombo1()
{
    m_level1.Delete(m_records);
}

void CPipeRedactorDialog::slotModToCombo1()
{
    m_level1.Rename(m_records);
}

void CPipeRedactorDialog::slotComboChanged1(int)
{
    m_level1.Show(m_records);
}

void CPipeRedactorDialog::slotTableCellChanged(int row, int column)
{
    m_level1.Write(m_records, row, column);
}

} // namespace QuorelPipeDatabase
