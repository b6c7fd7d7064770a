#include "CSectionDialog.h"
#include "FieldWidth.h"

#include "CKmsDialog.h"
#include "CQuorelHydraulic.h"
#include "CommonDatabaseSet.h"
#include "CoolantDatabase.h"
#include "HD_Calculation.h"
#include "FieldValue.h"
#include "HD_Fields.h"
#include "HD_KmsLookup.h"
#include "HD_Ranges.h"
#include "HD_Report.h"
#include "HD_Widgets.h"
#include "TableCells.h"
#include "HD_Xml.h"
#include "RecordDialog.h"
#include "ChoiceValue.h"
#include "ui_HD_CSectionDialog.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

#include <cmath>
#include <map>
#include <memory>

namespace QuorelHydraulic
{

CSectionDialog::CSectionDialog(CQuorelHydraulic* module, CMessage* messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui::HD_CSectionDialog), m_pModule(module),
      m_pMessage(messages), m_values(this, &Fields(), messages->GetTitle())
{
    m_pUi->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pUi->m_pAddKMSBtn->setIcon(QIcon(QStringLiteral(":/DialogBtnIcons/add_item.png")));
    m_pUi->m_pDelKMSBtn->setIcon(QIcon(QStringLiteral(":/DialogBtnIcons/delete_item.png")));
    m_pUi->m_pModKMSBtn->setIcon(QIcon(QStringLiteral(":/DialogBtnIcons/edit_item.png")));
    m_pUi->m_pOkBtn->setIcon(QIcon(QStringLiteral(":/OkCancelIcons/ok.png")));
    m_pUi->m_pCancelBtn->setIcon(QIcon(QStringLiteral(":/OkCancelIcons/cancel.png")));
    for (QLineEdit* box : {m_pUi->lineEdit_0, m_pUi->lineEdit_6, m_pUi->lineEdit_9, m_pUi->lineEdit_10,
                           m_pUi->lineEdit_11, m_pUi->lineEdit_12, m_pUi->lineEdit_13})
        SetBoxEditable(box, false);

    QTableWidget* table = m_pUi->m_pKMSTable;
    table->setColumnHidden(0, true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QuorelModuleSkeleton::ReserveRowNumbers(table);
    // The element's name takes the room the other columns leave (a long
    // name shortened with "…", whole in its tool tip): an element added or
    // changed never pushes the others aside.
    QuorelModuleSkeleton::GiveRestToColumn(table, table->horizontalHeader(), 2);

    connect(m_pUi->m_pOkBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnOK);
    SetAcceptButton(m_pUi->m_pOkBtn);
    SetDiscardQuestion(m_pMessage->GetTitle(), m_pMessage->GetText(SectionMessages::DiscardChanges));
    connect(m_pUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->m_pAddKMSBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnKMSAdd);
    connect(m_pUi->m_pModKMSBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnKMSModify);
    connect(m_pUi->m_pDelKMSBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnKMSDelete);
    connect(m_pUi->m_pReportPDFBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnReportPDF);
    connect(m_pUi->m_pReportExcelBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnReportExcel);
    connect(m_pUi->m_pReportBtn, &QPushButton::clicked, this, &CSectionDialog::OnBnClickedBtnReport);
    connect(table, &QTableWidget::cellDoubleClicked, this, &CSectionDialog::OnCellDoubleClickedK);
    connect(m_pUi->lineEdit_1, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_1);
    connect(m_pUi->groupBox_6, &QGroupBox::toggled, this, &CSectionDialog::OnBnClickedCheckExpenseMV);

    // Every number box is a view of its field's value (the module's field
    // table: the range the project reader reads it back with): a finished
    // edit is taken or refused where it is typed, the refusal naming the
    // field; an empty box is no value yet, which OK names.
    for (const CNumberBox& number : NumberBoxes())
    {
        QuorelModuleSkeleton::CFieldValue* value = m_values[number.key];
        value->Bind(number.box);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this,
                [this, key = number.key](double committed) { OnValueCommitted(key, committed); });
    }
    m_values["Temperature"]->SetCheck([this](double temperature) { return TemperatureMessage(temperature); });
    // The temperature the section was shown with, typed back, brings back
    // the coolant properties the section held at it, whatever the database
    // gives now.
    m_values["Temperature"]->AddDependent([this] {
        const double heatCapacity = m_Section.HeatCapacity;
        const double compactness = m_Section.Compactness;
        const double viscosity = m_Section.Viscosity;
        return std::function<void()>([this, heatCapacity, compactness, viscosity] {
            m_Section.HeatCapacity = heatCapacity;
            m_Section.Compactness = compactness;
            m_Section.Viscosity = viscosity;
        });
    });

    // The material and the roughness mode are views of the section's
    // choices: a pick writes the section and the roughness is the table's;
    // the choices the section was shown with picked again bring back the
    // roughness it held with them.
    m_pPipeMaterial = m_values.Choice(Choices::PipeMaterialKey());
    m_pRoughnessMode = m_values.Choice(Choices::RoughnessModeKey());
    for (QuorelModuleSkeleton::CChoiceValue* choice : {m_pPipeMaterial, m_pRoughnessMode})
    {
        choice->SetTitle(messages->GetTitle());
        choice->AddDependent([this] {
            const double asperity = m_Section.Asperity;
            return std::function<void()>([this, asperity] {
                if (ChoicesAsShown())
                    m_Section.Asperity = asperity;
            });
        });
        connect(choice, &QuorelModuleSkeleton::CChoiceValue::Picked, this, &CSectionDialog::DeriveRoughness);
        connect(choice, &QuorelModuleSkeleton::CChoiceValue::PutBack, this, [this] {
            if (ChoicesAsShown())
                ShowRoughness();
            else
                DeriveRoughness();
        });
    }
    connect(m_pPipeMaterial, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_Section.PipeMaterial = name; });
    connect(m_pRoughnessMode, &QuorelModuleSkeleton::CChoiceValue::Chosen, this,
            [this](const QString& name) { m_Section.AsperityMode = name; });
    m_pPipeMaterial->Bind(m_pUi->m_pPipeMaterialCmb);
    m_pRoughnessMode->Bind(m_pUi->m_pPipeUndulationCmb);

    m_pCoolantNotice = new QLabel(m_pUi->groupBox_2);
    m_pCoolantNotice->setObjectName(QStringLiteral("m_pCoolantNotice"));
    m_pCoolantNotice->setWordWrap(true);
    m_pCoolantNotice->hide();
    m_pUi->gridlayout_21->addWidget(m_pCoolantNotice, m_pUi->gridlayout_21->rowCount(), 0, 1, 2);

    m_pKmsDialog = new CKmsDialog(module, messages, this);
    CentreOnScreen(m_pKmsDialog, parent);
}

CSectionDialog::~CSectionDialog() = default;

std::vector<CSectionDialog::CNumberBox> CSectionDialog::NumberBoxes() const
{
    return {{m_pUi->lineEdit_0, "Asperity", &CSectionData::Asperity},
            {m_pUi->lineEdit_2, "DiameterInner", &CSectionData::DiameterInner},
            {m_pUi->lineEdit_3, "Length", &CSectionData::Length},
            {m_pUi->lineEdit_4, "DifferenceHeights", &CSectionData::DifferenceHeights},
            {m_pUi->lineEdit_5, "Temperature", &CSectionData::Temperature},
            {m_pUi->lineEdit_7, "ExpenseVolume", &CSectionData::ExpenseVolume},
            {m_pUi->lineEdit_8, "ExpenseMass", &CSectionData::ExpenseMass},
            {m_pUi->lineEdit_14, "TermalStream", &CSectionData::TermalStream},
            {m_pUi->lineEdit_15, "DeltaC", &CSectionData::DeltaC}};
}

void CSectionDialog::showEvent(QShowEvent* event)
{
    FitColumnsToHeader(m_pUi->m_pKMSTable);
    CRecordDialog::showEvent(event);
}

void CSectionDialog::changeEvent(QEvent* event)
{
    // Shown: a new font or style; hidden, the next show fits the captions.
    if ((event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) && isVisible())
        FitColumnsToHeader(m_pUi->m_pKMSTable);
    QDialog::changeEvent(event);
}

void CSectionDialog::Critical(int message, const QString& argument)
{
    const QString& text = argument.isNull() ? m_pMessage->GetText(message) : m_pMessage->GetText(message, argument);
    QMessageBox::critical(this, m_pMessage->GetTitle(), text, QMessageBox::Ok);
}

void CSectionDialog::SetBoxesBlocked(bool blocked)
{
    for (QObject* object : std::initializer_list<QObject*>{m_pUi->lineEdit_1, m_pUi->groupBox_6})
        object->blockSignals(blocked);
}

void CSectionDialog::SetSectionData(const CSectionData& section, double newSteelByCode, const QString& coolantName)
{
    m_Section = section;
    m_IndSteelNew = newSteelByCode;
    m_CoolantName = coolantName;

    // The boxes show the stored section; nothing is derived while they are
    // written, so a section reopens exactly as it was stored.
    SetBoxesBlocked(true);
    m_pUi->groupBox_6->setChecked(m_Section.CalculateThermalStream != 0);
    m_pUi->lineEdit_1->setText(m_Section.SectionName);
    for (const CNumberBox& number : NumberBoxes())
        m_values[number.key]->SetValue(m_Section.*number.member);
    ShowFlows();
    ShowResults();
    m_pPipeMaterial->SetValue(m_Section.PipeMaterial);
    m_pRoughnessMode->SetValue(m_Section.AsperityMode);
    SetBoxesBlocked(false);

    ClearTableRows(m_pUi->m_pKMSTable);
    m_pUi->m_pKMSTable->setRowCount(int(m_Section.Elements.size()));
    int row = 0;
    for (const CKmsElementData& element : m_Section.Elements)
        FillKmsRow(row++, element, false);
    FitTableAnew(m_pUi->m_pKMSTable);
    FitColumnsToHeader(m_pUi->m_pKMSTable);
    ShowRoughness();
    ShowCoolantNotice();
    m_values.MarkShown();
    MarkShown();
}

void CSectionDialog::ShowCoolantNotice()
{
    QStringList lines;
    for (const CCoolantPropertyDifference& difference :
         CoolantPropertyDifferences(m_Section, CoolantDatabase(), m_CoolantName))
        lines << QStringLiteral("%1: %2 (в проекте %3)")
                     .arg(QApplication::translate("QApplication", difference.caption),
                          QuorelModuleSkeleton::GivenText(difference.database),
                          QuorelModuleSkeleton::GivenText(difference.held));
    if (!lines.isEmpty())
        m_pCoolantNotice->setText(m_pMessage->GetText(SectionMessages::CoolantPropertiesDiffer)
                                      .arg(m_CoolantName, QuorelModuleSkeleton::GivenText(m_Section.Temperature),
                                           lines.join(QLatin1Char('\n'))));
    m_pCoolantNotice->setVisible(!lines.isEmpty());
}

QString CSectionDialog::EditedState() const
{
    return RecordText(m_Section);
}

void CSectionDialog::FillKmsRow(int row, const CKmsElementData& e, bool fit)
{
    FillTableRow(m_pUi->m_pKMSTable, row,
                 {QString::number(e.KMSId), e.TypeDevice,
                  KmsElementName(m_pModule ? m_pModule->GetKmsDatabase() : nullptr, e), e.DiameterPass,
                  KmsText(e.KMSElement),
                  QString::number(e.QuantityHomogeneousElement)},
                 fit);
    // The element is found by the number its row keeps, never by the text the cell shows.
    QuorelModuleSkeleton::KeepRowKey(m_pUi->m_pKMSTable, row, e.KMSId);
}

void CSectionDialog::ShowResults()
{
    m_pUi->lineEdit_6->setText(ResultText(m_Section.Speed));
    m_pUi->lineEdit_9->setText(ResultText(m_Section.DynamicPressure));
    m_pUi->lineEdit_10->setText(ResultText(m_Section.GravitationalLosses));
    m_pUi->lineEdit_11->setText(ResultText(m_Section.TotalLossesPressure));
    m_pUi->lineEdit_12->setText(ResultText(m_Section.LinearLossesPressure));
    m_pUi->lineEdit_13->setText(ResultText(m_Section.LossesLocalResistance));
}

void CSectionDialog::calcSectionHydraulics()
{
    if (!CalcSectionHydraulics(m_Section))
        return;
    ShowResults();
}

void CSectionDialog::ShowRoughness()
{
    SetBoxEditable(m_pUi->lineEdit_0, RoughnessTyped(m_Section.AsperityMode));
    m_values["Asperity"]->SetValue(m_Section.Asperity);
    calcSectionHydraulics();
}

void CSectionDialog::DeriveRoughness()
{
    // The table's roughness of the material and mode picked; in mode
    // "Другой" the user types it.
    m_Section.Asperity = RoughnessTyped(m_Section.AsperityMode)
        ? 0.0
        : TableRoughness(m_Section.PipeMaterial, m_Section.AsperityMode, m_IndSteelNew);
    ShowRoughness();
}

void CSectionDialog::ShowFlows()
{
    // The flow the user gave shows the digits given; one that follows from
    // it (or both, from the heat flow) shows as results do.
    const GivenFlow given = SectionGivenFlow(m_Section);
    const struct
    {
        const char* key;
        double value;
        bool given;
    } flows[] = {{"ExpenseVolume", m_Section.ExpenseVolume, given == GivenFlow::Volume || given == GivenFlow::Both},
                 {"ExpenseMass", m_Section.ExpenseMass, given == GivenFlow::Mass || given == GivenFlow::Both}};
    for (const auto& flow : flows)
    {
        if (flow.given)
            m_values[flow.key]->SetValue(flow.value);
        else
            m_values[flow.key]->SetCalculated(flow.value);
    }
}

const QuorelCoolantDatabase::CCoolantDatabase* CSectionDialog::CoolantDatabase() const
{
    return m_pModule && m_pModule->GetDatabases() ? m_pModule->GetDatabases()->GetCoolantDatabase().data() : nullptr;
}

QString CSectionDialog::TemperatureMessage(double temperature) const
{
    // The coolant's properties are known within its table's rows only: a
    // temperature beyond them is refused, never bounded without a word.
    // The value in force (a stored one, accepted untouched) is not refused
    // again.
    const QuorelCoolantDatabase::CCoolantDatabase* database = CoolantDatabase();
    if (!database || temperature == m_Section.Temperature)
        return QString();
    const QuorelCoolantDatabase::CCoolantEntry* coolant = database->FindCoolant(m_CoolantName);
    if (!coolant || coolant->rows.empty())
        return m_pMessage->GetText(SectionMessages::CoolantNotInDatabase).arg(m_CoolantName);
    const double lowest = coolant->rows.begin()->T;
    const double highest = coolant->GetMaxTemperature();
    if (temperature >= lowest && temperature <= highest)
        return QString();
    return m_pMessage->GetText(SectionMessages::TemperatureOutsideTable)
        .arg(m_CoolantName, QuorelAuxiliary::RangeBoundText(lowest), QuorelAuxiliary::RangeBoundText(highest));
}

void CSectionDialog::OnValueCommitted(const char* key, double value)
{
    // An emptied box is no value: the section holds 0 (no rise; OK names a
    // missing diameter, length, temperature or flow).
    const CSectionData before = m_Section;
    for (const CNumberBox& number : NumberBoxes())
        if (qstrcmp(number.key, key) == 0)
            m_Section.*number.member = m_values[key]->IsGiven() ? value : 0.0;
    const QByteArray field(key);
    if (field == "Temperature")
    {
        // The flow the user gave stays; what follows from it follows the
        // density at the new temperature.
        const GivenFlow given = SectionGivenFlow(before);
        // The temperature the section was shown with has brought back the
        // properties it held at it (its dependent); another takes the
        // database's.
        const bool putBack = m_values["Temperature"]->IsShownValue() && HasCoolantProperties(m_Section);
        if (!putBack && !ApplyCoolantProperties(m_Section, CoolantDatabase(), m_CoolantName))
            return;
        ShowCoolantNotice();
        if (given == GivenFlow::None && m_Section.CalculateThermalStream != 0)
            FlowsFromHeat(m_Section);
        else if (given == GivenFlow::Mass)
            VolumeFromMass(m_Section);
        else
            MassFromVolume(m_Section);
        ShowFlows();
    }
    else if (field == "ExpenseVolume")
    {
        MassFromVolume(m_Section);
        ShowFlows();
    }
    else if (field == "ExpenseMass")
    {
        VolumeFromMass(m_Section);
        ShowFlows();
    }
    else if (field == "TermalStream" || field == "DeltaC")
    {
        // The heat flow and the temperature difference are kept as typed;
        // the flows follow them only while the heat-flow group is checked.
        if (m_Section.CalculateThermalStream == 0)
            return;
        FlowsFromHeat(m_Section);
        ShowFlows();
    }
    calcSectionHydraulics();
}

void CSectionDialog::OnPipeMaterialComboChanged(int nPos)
{
    // The list is the view of the section's material: an item chosen is
    // picked.
    if (nPos >= 0)
        m_pPipeMaterial->Pick(m_pUi->m_pPipeMaterialCmb->itemData(nPos).toString());
}

void CSectionDialog::OnPipeUndulationComboChanged(int nPos)
{
    if (nPos >= 0)
        m_pRoughnessMode->Pick(m_pUi->m_pPipeUndulationCmb->itemData(nPos).toString());
}

bool CSectionDialog::ChoicesAsShown() const
{
    return m_pPipeMaterial->Value() == m_pPipeMaterial->ShownValue()
        && m_pRoughnessMode->Value() == m_pRoughnessMode->ShownValue();
}

void CSectionDialog::OnTextChanged_1(QString sText)
{
    m_Section.SectionName = sText;
}

void CSectionDialog::OnBnClickedCheckExpenseMV(bool bState)
{
    m_Section.CalculateThermalStream = bState ? 1 : 0;
}

void CSectionDialog::OnBnClickedBtnOK()
{
    // An edit under way ends first (a refused one is said where it was
    // typed); OK reads the values, never the boxes' texts.
    if (!m_values.FinishEdits() || !m_values.SayBeyondRange())
        return;
    if (m_takenNames.contains(m_Section.SectionName))
    {
        Critical(15);
        m_pUi->lineEdit_1->setFocus();
        return;
    }
    const int message = CheckSection(m_Section);
    if (message == 0)
    {
        accept();
        return;
    }
    Critical(message);
    // The box of what is missing takes the focus.
    const std::pair<int, QLineEdit*> boxes[] = {
        {SectionMessages::NoAsperity, m_pUi->lineEdit_0},    {SectionMessages::NoName, m_pUi->lineEdit_1},
        {SectionMessages::NoDiameter, m_pUi->lineEdit_2},    {SectionMessages::NoLength, m_pUi->lineEdit_3},
        {SectionMessages::NoTemperature, m_pUi->lineEdit_5}, {SectionMessages::NoVolume, m_pUi->lineEdit_7},
        {SectionMessages::NoMass, m_pUi->lineEdit_8}};
    for (const auto& box : boxes)
        if (box.first == message && !box.second->isReadOnly())
            box.second->setFocus();
}

void CSectionDialog::OnBnClickedBtnKMSAdd()
{
    m_pKmsDialog->SetKmsElement(CKmsElementData(NextFreeKmsId(m_Section.Elements)));
    if (m_pKmsDialog->exec() != QDialog::Accepted)
        return;
    const CKmsElementData element = m_pKmsDialog->GetKmsElement();
    if (m_Section.Elements.count(element) != 0)
    {
        Critical(18);
        return;
    }
    m_Section.Elements.insert(element);
    const int row = m_pUi->m_pKMSTable->rowCount();
    m_pUi->m_pKMSTable->insertRow(row);
    FillKmsRow(row, element);
    calcSectionHydraulics();
}

void CSectionDialog::OnBnClickedBtnKMSModify()
{
    const int row = m_pUi->m_pKMSTable->currentRow();
    if (row < 0)
        return;
    const QVariant id = QuorelModuleSkeleton::RowKey(m_pUi->m_pKMSTable, row);
    const auto found = id.isValid() ? m_Section.Elements.find(CKmsElementData(id.toInt())) : m_Section.Elements.end();
    if (found == m_Section.Elements.end())
    {
        Critical(19);
        return;
    }
    m_pKmsDialog->SetKmsElement(*found);
    if (m_pKmsDialog->exec() != QDialog::Accepted)
        return;
    CKmsElementData element = m_pKmsDialog->GetKmsElement();
    element.KMSId = found->KMSId;
    m_Section.Elements.erase(found);
    m_Section.Elements.insert(element);
    FillKmsRow(row, element);
    calcSectionHydraulics();
}

void CSectionDialog::OnCellDoubleClickedK(int nRow, int nCol)
{
    Q_UNUSED(nRow);
    Q_UNUSED(nCol);
    OnBnClickedBtnKMSModify();
}

void CSectionDialog::OnBnClickedBtnKMSDelete()
{
    const int row = m_pUi->m_pKMSTable->currentRow();
    if (row < 0)
        return;
    if (QMessageBox::question(this, m_pMessage->GetTitle(), m_pMessage->GetText(17),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    const QVariant id = QuorelModuleSkeleton::RowKey(m_pUi->m_pKMSTable, row);
    const auto found = id.isValid() ? m_Section.Elements.find(CKmsElementData(id.toInt())) : m_Section.Elements.end();
    if (found == m_Section.Elements.end())
    {
        Critical(19);
        return;
    }
    m_pUi->m_pKMSTable->removeRow(row);
    m_Section.Elements.erase(found);
    calcSectionHydraulics();
}

void CSectionDialog::Report(QuorelInterfaces::ReportOutput kind)
{
    RunModuleReport(m_pModule, this, kind, 2, SectionReportPageCount(m_Section),
                    [this](QuorelInterfaces::IReportManager* manager) { WriteSectionReport(manager); },
                    SectionReportRecord(m_branchName, m_Section.SectionName));
}

void CSectionDialog::OnBnClickedBtnReport()
{
    Report(QuorelInterfaces::ReportPreview);
}

void CSectionDialog::OnBnClickedBtnReportPDF()
{
    Report(QuorelInterfaces::ReportPdf);
}

void CSectionDialog::OnBnClickedBtnReportExcel()
{
    Report(QuorelInterfaces::ReportWorkbook);
}

void CSectionDialog::WriteSectionReport(QuorelInterfaces::IReportManager* reportManager)
{
    QuorelHydraulic::WriteSectionReport(reportManager, m_Section, m_pModule ? m_pModule->GetKmsDatabase() : nullptr);
}

} // namespace QuorelHydraulic
