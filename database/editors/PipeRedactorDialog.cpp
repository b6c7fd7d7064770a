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
    m_level1.Bind(this, m_pComboBox1, m_pDataTableWidget);
    m_level1.texts.addTitle = tr("Добавление нового типа трубы");
    m_level1.texts.renameTitle = tr("Изменение типа трубы");
    m_level1.texts.duplicate = tr("Категория с таким именем уже существует!");
    m_level1.texts.notFound = tr("Не удалось найти категорию %1!");
    m_level1.texts.deleteQuestion = tr("Подтверждаете удаление категории?");

    connect(m_pOKBtn, SIGNAL(clicked()), this, SLOT(slotClickedOk()));
    connect(m_pCancelBtn, SIGNAL(clicked()), this, SLOT(reject()));
    connect(m_pAdd1, SIGNAL(clicked()), this, SLOT(slotAddToCombo1()));
    connect(m_pDel1, SIGNAL(clicked()), this, SLOT(slotDelToCombo1()));
    connect(m_pMod1, SIGNAL(clicked()), this, SLOT(slotModToCombo1()));
    connect(m_pComboBox1, SIGNAL(currentIndexChanged(int)), this, SLOT(slotComboChanged1(int)));
    connect(m_pDataTableWidget, SIGNAL(cellChanged(int, int)), this, SLOT(slotTableCellChanged(int, int)));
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
