#include "CGroupSectionsDialog.h"

#include "CSectionHeatingDialog.h"
#include "FieldRange.h"
#include "FieldValue.h"
#include "FieldWidth.h"
#include "HD_DialogSupport.h"
#include "HD_Fields.h"
#include "HD_Ranges.h"
#include "HD_Xml.h"
#include "UserNumber.h"
#include "ui_CGroupSectionsDialog.h"

#include <QHeaderView>
#include <QMessageBox>

namespace QuorelHeatingDevices
{

CGroupSectionsDialog::CGroupSectionsDialog(CQuorelHeatingDevices* module, const QSharedPointer<CMessage>& messages,
                                           QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui_CGroupSectionsDialog), m_pModule(module), m_pMessages(messages),
      m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    EmphasiseGroupTitlesOnly(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetReadOnlyLook(m_pUi->widgetCalcTemp, 213);

    QTableWidget* table = m_pUi->m_pBranchesTable;
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Участок"), tr("t начало, °С"), tr("t конец, °С")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The number and start columns as wide as their names and values.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);

    connect(m_pUi->okButton, &QPushButton::clicked, this, &CGroupSectionsDialog::slotOkClicked);
    connect(m_pUi->radioButton_2, &QRadioButton::toggled, this, [this](bool on) { m_fromSections = on; });

    SetAcceptButton(m_pUi->okButton);
    connect(m_pUi->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pAddSectionBtn, &QPushButton::clicked, this, &CGroupSectionsDialog::slotClickedBtnSectionAdd);
    connect(m_pUi->m_pDelSectionBtn, &QPushButton::clicked, this, &CGroupSectionsDialog::slotClickedBtnSectionDel);
    connect(m_pUi->m_pModSectionBtn, &QPushButton::clicked, this, &CGroupSectionsDialog::slotClickedBtnSectionMod);
    connect(table, &QTableWidget::cellDoubleClicked, this, &CGroupSectionsDialog::slotClickedBtnSectionMod);
    // A typed start temperature is a temperature within its range: a refused
    // text is said naming the field when its edit ends, and the field shows
    // the value in force again (empty while the temperature is calculated).
    m_pTyped = m_values["tempIn"];
    m_pTyped->Bind(m_pUi->widgetInputTemp);
    connect(m_pTyped, &QuorelModuleSkeleton::CFieldValue::Committed, this, &CGroupSectionsDialog::slotT1VetChanged);
    // The calculated temperature shown whole, whatever it is.
    QuorelModuleSkeleton::SetFieldRange(m_pUi->widgetCalcTemp, Ranges::Temperature);
    QuorelModuleSkeleton::FitFieldToRange(m_pUi->widgetCalcTemp, 4);
}

CGroupSectionsDialog::~CGroupSectionsDialog() = default;

CSectionHeatingDialog* CGroupSectionsDialog::SectionDialog()
{
    if (!m_pSectionDialog)
        m_pSectionDialog = new CSectionHeatingDialog(m_pModule, m_pMessages, this);
    return m_pSectionDialog;
}

void CGroupSectionsDialog::UpdateTableRow(int row, const CSectionData& section)
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    SetRowItem(table, row, 0, QString::number(section.id));
    // A section that starts where the one before it ends starts at a
    // result, shown as results are; a typed start shows the digits typed.
    // The end is a result: the same text as the calculated temperature.
    const bool continues = row > 0 && row <= int(m_sections.size()) && m_sections[row - 1].tempEnd == section.tempBeg;
    SetRowItem(table, row, 1, continues ? ResultNumber(section.tempBeg) : GivenNumber(section.tempBeg));
    SetRowItem(table, row, 2, ResultNumber(section.tempEnd));
}

void CGroupSectionsDialog::AddTableRow(const CSectionData& section)
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    const int row = table->rowCount();
    table->insertRow(row);
    UpdateTableRow(row, section);
    table->resizeRowsToContents();
}

void CGroupSectionsDialog::RebuildTable()
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    const bool blocked = table->blockSignals(true);
    table->setRowCount(0);
    for (const CSectionData& section : m_sections)
        AddTableRow(section);
    table->blockSignals(blocked);
}

void CGroupSectionsDialog::SetData(const std::vector<CSectionData>& sections, double temperature)
{
    m_sections = sections;
    RebuildTable();
    m_calculatedTemperature = m_sections.empty() ? 0.0 : temperature;
    m_fromSections = !m_sections.empty();
    if (m_sections.empty())
    {
        m_pUi->radioButton->setChecked(true);
        m_pTyped->SetValue(temperature);
        m_pUi->widgetCalcTemp->setText(QString());
    }
    else
    {
        m_pUi->radioButton_2->setChecked(true);
        m_pTyped->SetNotGiven();
        m_pUi->widgetCalcTemp->setText(ResultNumber(temperature));
    }
    m_values.MarkShown();
}

const std::vector<CSectionData>& CGroupSectionsDialog::GetData(double& temperature) const
{
    // The values, never the fields' rounded texts: a typed temperature with
    // every digit it has, a calculated one as calculated.
    temperature = m_fromSections ? m_calculatedTemperature : m_pTyped->ValueOr(0.0);
    return m_sections;
}

QString CGroupSectionsDialog::EditedState() const
{
    double temperature = 0.0;
    const std::vector<CSectionData>& sections = GetData(temperature);
    return QStringLiteral("fromSections=%1 temperature=%2\n")
               .arg(m_fromSections ? 1 : 0)
               .arg(QString::number(temperature, 'g', 17))
        + RecordText(sections);
}

void CGroupSectionsDialog::UpdateCalcTemp()
{
    m_calculatedTemperature = m_sections.empty() ? 0.0 : m_sections.back().tempEnd;
    // A result: shown as results are (89.582, not 89.5815795801538).
    m_pUi->widgetCalcTemp->setText(m_sections.empty() ? QStringLiteral("0")
                                                      : ResultNumber(m_sections.back().tempEnd));
}

CSectionData CGroupSectionsDialog::MakeNewSection() const
{
    CSectionData section(NextFreeSectionId(m_sections));
    if (!m_sections.empty())
    {
        const CSectionData& last = m_sections.back();
        // The coolant enters where the last section leaves it: its end
        // temperature as calculated, every digit.
        section.tempBeg = last.tempEnd;
        section.pipeType = last.pipeType;
        section.pipeDiamO = last.pipeDiamO;
        section.pipeDiamI = last.pipeDiamI;
        section.pipeLambda = last.pipeLambda;
        section.izolationType = last.izolationType;
        section.izolationWidth = last.izolationWidth;
        section.izolationLamda = last.izolationLamda;
        section.tempEnv = last.tempEnv;
    }
    return section;
}

QList<int> CGroupSectionsDialog::SectionIds(int except) const
{
    QList<int> ids;
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        if (int(i) != except)
            ids << m_sections[i].id;
    return ids;
}

int CGroupSectionsDialog::FindSection(int id) const
{
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        if (m_sections[i].id == id)
            return int(i);
    return -1;
}

void CGroupSectionsDialog::slotClickedBtnSectionAdd()
{
    // A section after another starts where that one leaves the coolant.
    SectionDialog()->SetData(MakeNewSection(), !m_sections.empty());
    SectionDialog()->SetTakenIds(SectionIds(-1));
    if (SectionDialog()->exec() != QDialog::Accepted)
        return;
    const CSectionData section = SectionDialog()->GetData();
    if (FindSection(section.id) >= 0)
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(23), QMessageBox::Ok);
        return;
    }
    AddTableRow(section);
    m_sections.push_back(section);
    UpdateCalcTemp();
}

void CGroupSectionsDialog::slotClickedBtnSectionMod()
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    const int row = table->currentRow();
    if (row < 0 || row >= int(m_sections.size()))
        return;
    // The table shows the sections in their order: a row is its section.
    const int index = row;
    // A start temperature taken from the section before is a result.
    SectionDialog()->SetData(m_sections[index], index > 0 && m_sections[index].tempBeg == m_sections[index - 1].tempEnd);
    SectionDialog()->SetTakenIds(SectionIds(index));
    if (SectionDialog()->exec() != QDialog::Accepted)
        return;
    const CSectionData section = SectionDialog()->GetData();
    const int other = FindSection(section.id);
    if (other >= 0 && other != index)
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(23), QMessageBox::Ok);
        return;
    }
    UpdateTableRow(row, section);
    m_sections[index] = section;
    UpdateCalcTemp();
}

void CGroupSectionsDialog::slotClickedBtnSectionDel()
{
    QTableWidget* table = m_pUi->m_pBranchesTable;
    const int row = table->currentRow();
    if (row < 0 || row >= int(m_sections.size()))
        return;
    if (QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(10),
                              QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The table shows the sections in their order: a row is its section.
    const int index = row;
    m_sections.erase(m_sections.begin() + index);
    // Rows below change places: rebuilt with their colours.
    RebuildTable();
    UpdateCalcTemp();
}

void CGroupSectionsDialog::slotT1VetChanged(double value)
{
    Q_UNUSED(value);
    if (!m_sections.empty()
        && QMessageBox::question(this, m_pMessages->GetTitle(), m_pMessages->GetText(12),
                                 QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
    {
        m_pTyped->SetNotGiven();
        return;
    }
    // The list goes, and the table and the result follow it.
    if (!m_sections.empty())
    {
        m_sections.clear();
        RebuildTable();
        m_calculatedTemperature = 0.0;
        m_pUi->widgetCalcTemp->setText(QString());
    }
}

void CGroupSectionsDialog::slotOkClicked()
{
    // An edit under way ends first: a refused text is said and the dialog
    // stays open.
    if (!m_values.FinishEdits())
        return;
    const bool calculated = m_fromSections;
    if ((calculated && m_sections.empty()) || (!calculated && !m_pTyped->IsGiven()))
    {
        QMessageBox::critical(this, m_pMessages->GetTitle(), m_pMessages->GetText(26), QMessageBox::Ok);
        return;
    }
    accept();
}

} // namespace QuorelHeatingDevices
