#include "CSectionDialog.h"

#include "CKmsDialog.h"
#include "CQuorelHydraulic.h"
#include "CommonDatabaseSet.h"
#include "FieldGuard.h"
#include "FieldRange.h"
#include "HD_Calculation.h"
#include "HD_Fields.h"
#include "HD_KmsLookup.h"
#include "HD_Ranges.h"
#include "HD_Report.h"
#include "HD_Widgets.h"
#include "HD_Xml.h"
#include "RecordDialog.h"
#include "UserNumber.h"
#include "ui_HD_CSectionDialog.h"

#include <QDomDocument>
#include <QIcon>
#include <QMessageBox>
#include <QSignalBlocker>

#include <cmath>
#include <map>
#include <memory>

namespace QuorelHydraulic
{

using QuorelAuxiliary::ShownNumber;

CSectionDialog::CSectionDialog(CQuorelHydraulic* module, CMessage* messages, QWidget* parent)
    : QuorelModuleSkeleton::CRecordDialog(parent), m_pUi(new Ui::HD_CSectionDialog), m_pModule(module), m_pMessage(messages)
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
    connect(m_pUi->m_pPipeMaterialCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSectionDialog::OnPipeMaterialComboChanged);
    connect(m_pUi->m_pPipeUndulationCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSectionDialog::OnPipeUndulationComboChanged);
    connect(m_pUi->lineEdit_0, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_0);
    connect(m_pUi->lineEdit_1, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_1);
    connect(m_pUi->lineEdit_2, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_2);
    connect(m_pUi->lineEdit_3, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_3);
    connect(m_pUi->lineEdit_4, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_4);
    connect(m_pUi->lineEdit_5, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_5);
    connect(m_pUi->lineEdit_7, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_7);
    connect(m_pUi->lineEdit_8, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_8);
    connect(m_pUi->lineEdit_14, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_14);
    connect(m_pUi->lineEdit_15, &QLineEdit::textChanged, this, &CSectionDialog::OnTextChanged_15);
    connect(m_pUi->groupBox_6, &QGroupBox::toggled, this, &CSectionDialog::OnBnClickedCheckExpenseMV);

    // Every number box takes the range the project reader reads its value
    // with (the module's field table); a finished edit beyond it is refused
    // where it is typed, and the message names the box's field. An empty
    // box passes: OK says what is missing.
    for (const CNumberBox& number : NumberBoxes())
    {
        QuorelModuleSkeleton::CFieldGuard guard;
        guard.title = m_pMessage->GetTitle();
        guard.emptyAllowed = true;
        guard.message = [this, key = number.key](QuorelModuleSkeleton::FieldRefusal refusal, const QString& text,
                                                  QuorelAuxiliary::CValueRange range) {
            using QuorelModuleSkeleton::FieldNumber;
            using QuorelModuleSkeleton::FieldRefusal;
            QString reason;
            if (refusal == FieldRefusal::OutOfRange || refusal == FieldRefusal::NotWhole)
                reason = QuorelModuleSkeleton::FieldNumberMessage(
                    refusal == FieldRefusal::OutOfRange ? FieldNumber::OutOfRange : FieldNumber::NotWhole, text,
                    range);
            else
                reason = m_pMessage->GetText(SectionMessages::NotANumber).arg(text.trimmed());
            return NamedRefusal(key, reason);
        };
        QuorelModuleSkeleton::GuardNumberField(number.box, FieldRange(number.key), guard);
    }

    m_pKmsDialog = new CKmsDialog(module, messages, this);
    CentreOnScreen(m_pKmsDialog, parent);
}

CSectionDialog::~CSectionDialog() = default;

std::vector<CSectionDialog::CNumberBox> CSectionDialog::NumberBoxes() const
{
    return {{m_pUi->lineEdit_0, "Asperity", &CSectionBoxTexts::Asperity},
            {m_pUi->lineEdit_2, "DiameterInner", &CSectionBoxTexts::Diameter},
            {m_pUi->lineEdit_3, "Length", &CSectionBoxTexts::Length},
            {m_pUi->lineEdit_4, "DifferenceHeights", &CSectionBoxTexts::Height},
            {m_pUi->lineEdit_5, "Temperature", &CSectionBoxTexts::Temperature},
            {m_pUi->lineEdit_7, "ExpenseVolume", &CSectionBoxTexts::Volume},
            {m_pUi->lineEdit_8, "ExpenseMass", &CSectionBoxTexts::Mass},
            {m_pUi->lineEdit_14, "TermalStream", &CSectionBoxTexts::HeatFlow},
            {m_pUi->lineEdit_15, "DeltaC", &CSectionBoxTexts::DeltaT}};
}

QString CSectionDialog::NamedRefusal(const char* key, const QString& reason) const
{
    return m_pMessage->GetText(SectionMessages::FieldRefused).arg(Fields().Field(key).Caption(), reason);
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
    for (QObject* object : std::initializer_list<QObject*>{
             m_pUi->lineEdit_0, m_pUi->lineEdit_1, m_pUi->lineEdit_2, m_pUi->lineEdit_3, m_pUi->lineEdit_4,
             m_pUi->lineEdit_5, m_pUi->lineEdit_7, m_pUi->lineEdit_8, m_pUi->lineEdit_14, m_pUi->lineEdit_15,
             m_pUi->groupBox_6, m_pUi->m_pPipeMaterialCmb, m_pUi->m_pPipeUndulationCmb})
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
    m_pUi->lineEdit_0->setText(QuorelAuxiliary::ShownValue(m_Section.Asperity, 3));
    m_pUi->lineEdit_1->setText(m_Section.SectionName);
    m_pUi->lineEdit_2->setText(DiameterText(m_Section.DiameterInner));
    m_pUi->lineEdit_3->setText(LengthText(m_Section.Length));
    m_pUi->lineEdit_4->setText(ShownNumber(m_Section.DifferenceHeights, 2));
    m_pUi->lineEdit_5->setText(TemperatureText(m_Section.Temperature));
    m_pUi->lineEdit_6->setText(SpeedText(m_Section.Speed));
    m_pUi->lineEdit_7->setText(FlowText(m_Section.ExpenseVolume));
    m_pUi->lineEdit_8->setText(FlowText(m_Section.ExpenseMass));
    m_pUi->lineEdit_9->setText(PressureText(m_Section.DynamicPressure));
    m_pUi->lineEdit_10->setText(PressureText(m_Section.GravitationalLosses));
    m_pUi->lineEdit_11->setText(PressureText(m_Section.TotalLossesPressure));
    m_pUi->lineEdit_12->setText(PressureText(m_Section.LinearLossesPressure));
    m_pUi->lineEdit_13->setText(PressureText(m_Section.LossesLocalResistance));
    m_pUi->lineEdit_14->setText(ShownNumber(m_Section.TermalStream, 2));
    m_pUi->lineEdit_15->setText(ShownNumber(m_Section.DeltaC, 2));
    SelectComboText(m_pUi->m_pPipeMaterialCmb, m_Section.PipeMaterial);
    SelectComboText(m_pUi->m_pPipeUndulationCmb, m_Section.AsperityMode);
    SetBoxesBlocked(false);

    ClearTableRows(m_pUi->m_pKMSTable);
    m_pUi->m_pKMSTable->setRowCount(int(m_Section.Elements.size()));
    int row = 0;
    for (const CKmsElementData& element : m_Section.Elements)
        FillKmsRow(row++, element, false);
    FitTableToContents(m_pUi->m_pKMSTable);
    FitColumnsToHeader(m_pUi->m_pKMSTable);
    DeriveRoughness(true);
    QuorelModuleSkeleton::RememberFieldTexts(this);
    MarkUnchanged();
}

QString CSectionDialog::EditedState() const
{
    CBranchData branch;
    branch.Sections.insert(m_Section);
    QDomDocument document;
    QDomElement root = document.createElement(QStringLiteral("root"));
    document.appendChild(root);
    WriteHydraulicBranch(document, root, branch);
    return document.toString(-1) + QLatin1Char('\n') + CRecordDialog::EditedState();
}

void CSectionDialog::FillKmsRow(int row, const CKmsElementData& e, bool fit)
{
    FillTableRow(m_pUi->m_pKMSTable, row,
                 {QString::number(e.KMSId), e.TypeDevice,
                  KmsElementName(m_pModule ? m_pModule->GetKmsDatabase() : nullptr, e), e.DiameterPass,
                  KmsText(e.KMSElement),
                  QString::number(e.QuantityHomogeneousElement)},
                 fit);
}

void CSectionDialog::calcSectionHydraulics()
{
    if (!CalcSectionHydraulics(m_Section))
        return;
    m_pUi->lineEdit_6->setText(SpeedText(m_Section.Speed));
    m_pUi->lineEdit_9->setText(PressureText(m_Section.DynamicPressure));
    m_pUi->lineEdit_10->setText(PressureText(m_Section.GravitationalLosses));
    m_pUi->lineEdit_11->setText(PressureText(m_Section.TotalLossesPressure));
    m_pUi->lineEdit_12->setText(PressureText(m_Section.LinearLossesPressure));
    m_pUi->lineEdit_13->setText(PressureText(m_Section.LossesLocalResistance));
}

void CSectionDialog::DeriveRoughness(bool keepTypedRoughness)
{
    m_Section.PipeMaterial = m_pUi->m_pPipeMaterialCmb->currentText();
    m_Section.AsperityMode = m_pUi->m_pPipeUndulationCmb->currentText();
    const bool typed = RoughnessTyped(m_Section.AsperityMode);
    SetBoxEditable(m_pUi->lineEdit_0, typed);
    if (!typed)
        m_Section.Asperity = TableRoughness(m_Section.PipeMaterial, m_Section.AsperityMode, m_IndSteelNew);
    else if (!keepTypedRoughness)
        m_Section.Asperity = 0.0;
    {
        // The box shows the value; the value itself is not read back rounded.
        const QSignalBlocker blocker(m_pUi->lineEdit_0);
        m_pUi->lineEdit_0->setText(QuorelAuxiliary::ShownValue(m_Section.Asperity, 3));
    }
    calcSectionHydraulics();
}

void CSectionDialog::ShowFlows(bool volume, bool mass)
{
    m_bFlowGuard = true;
    if (volume)
        m_pUi->lineEdit_7->setText(FlowText(m_Section.ExpenseVolume));
    if (mass)
        m_pUi->lineEdit_8->setText(FlowText(m_Section.ExpenseMass));
    m_bFlowGuard = false;
}

namespace
{

// A box's number when the user gave another one than the value held. The
// text the box shows for the value held (set back after a refused edit, or
// fewer digits than the value has) is that value: it keeps every digit.
bool ReadTypedNumber(const QString& text, double& value, QuorelAuxiliary::CValueRange range,
                     QString (*shown)(double))
{
    if (std::isfinite(value) && text.trimmed() == shown(value))
        return false;
    return ReadBoxNumber(text, value, range);
}

QString TwoDecimals(double value)
{
    return ShownNumber(value, 2);
}

QString RoughnessText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 3);
}

// A flow box's number when it is another than the one held: a box shown
// again with the value in force (a refused text gone) derives nothing anew.
bool ReadNewNumber(const QString& text, double& value, QuorelAuxiliary::CValueRange range,
                   QString (*shown)(double))
{
    double read = value;
    if (!ReadTypedNumber(text, read, range, shown) || read == value)
        return false;
    value = read;
    return true;
}

} // namespace

void CSectionDialog::OnPipeMaterialComboChanged(int nPos)
{
    Q_UNUSED(nPos);
    DeriveRoughness(false);
}

void CSectionDialog::OnPipeUndulationComboChanged(int nPos)
{
    Q_UNUSED(nPos);
    DeriveRoughness(false);
}

void CSectionDialog::OnTextChanged_0(QString sText)
{
    if (ReadTypedNumber(sText, m_Section.Asperity, Ranges::Roughness, RoughnessText))
        calcSectionHydraulics();
}

void CSectionDialog::OnTextChanged_1(QString sText)
{
    m_Section.SectionName = sText;
}

void CSectionDialog::OnTextChanged_2(QString sText)
{
    if (ReadTypedNumber(sText, m_Section.DiameterInner, Ranges::Diameter, DiameterText))
        calcSectionHydraulics();
}

void CSectionDialog::OnTextChanged_3(QString sText)
{
    if (ReadTypedNumber(sText, m_Section.Length, Ranges::Length, LengthText))
        calcSectionHydraulics();
}

void CSectionDialog::OnTextChanged_4(QString sText)
{
    // An empty rise box means no rise.
    if (sText.trimmed().isEmpty())
        m_Section.DifferenceHeights = 0.0;
    else if (!ReadTypedNumber(sText, m_Section.DifferenceHeights, Ranges::Rise, TwoDecimals))
        return;
    calcSectionHydraulics();
}

void CSectionDialog::OnTextChanged_5(QString sText)
{
    if (!ReadTypedNumber(sText, m_Section.Temperature, Ranges::Temperature, TemperatureText))
        return;
    const QuorelCoolantDatabase::CCoolantDatabase* database =
        m_pModule && m_pModule->GetDatabases() ? m_pModule->GetDatabases()->GetCoolantDatabase().data() : nullptr;
    if (!ApplyCoolantProperties(m_Section, database, m_CoolantName))
        return;
    calcSectionHydraulics();
}

void CSectionDialog::OnTextChanged_7(QString sText)
{
    if (m_bFlowGuard || !ReadNewNumber(sText, m_Section.ExpenseVolume, FieldRange("ExpenseVolume"), FlowText))
        return;
    MassFromVolume(m_Section);
    ShowFlows(false, true);
    calcSectionHydraulics();
}

void CSectionDialog::OnTextChanged_8(QString sText)
{
    if (m_bFlowGuard || !ReadNewNumber(sText, m_Section.ExpenseMass, FieldRange("ExpenseMass"), FlowText))
        return;
    VolumeFromMass(m_Section);
    ShowFlows(true, false);
    calcSectionHydraulics();
}

// The heat flow and the temperature difference are kept as typed; the flows
// follow them only while the heat-flow group is checked.
void CSectionDialog::OnTextChanged_14(QString sText)
{
    if (!ReadNewNumber(sText, m_Section.TermalStream, FieldRange("TermalStream"), TwoDecimals) || !m_pUi->groupBox_6->isChecked())
        return;
    FlowsFromHeat(m_Section);
    ShowFlows(true, true);
    calcSectionHydraulics();
}

void CSectionDialog::OnTextChanged_15(QString sText)
{
    if (!ReadNewNumber(sText, m_Section.DeltaC, FieldRange("DeltaC"), TwoDecimals) || !m_pUi->groupBox_6->isChecked())
        return;
    FlowsFromHeat(m_Section);
    ShowFlows(true, true);
    calcSectionHydraulics();
}

void CSectionDialog::OnBnClickedCheckExpenseMV(bool bState)
{
    m_Section.CalculateThermalStream = bState ? 1 : 0;
}

void CSectionDialog::OnBnClickedBtnOK()
{
    CSectionBoxTexts texts;
    texts.Asperity = m_pUi->lineEdit_0->text();
    texts.Name = m_pUi->lineEdit_1->text();
    texts.Diameter = m_pUi->lineEdit_2->text();
    texts.Length = m_pUi->lineEdit_3->text();
    texts.Height = m_pUi->lineEdit_4->text();
    texts.Temperature = m_pUi->lineEdit_5->text();
    texts.Volume = m_pUi->lineEdit_7->text();
    texts.Mass = m_pUi->lineEdit_8->text();
    if (m_pUi->groupBox_6->isChecked())
    {
        texts.HeatFlow = m_pUi->lineEdit_14->text();
        texts.DeltaT = m_pUi->lineEdit_15->text();
    }
    if (m_takenNames.contains(texts.Name))
    {
        Critical(15);
        m_pUi->lineEdit_1->setFocus();
        return;
    }
    const CSectionRefusal refusal = CheckSectionInputs(texts, m_Section);
    if (refusal.Message == 0)
    {
        accept();
        return;
    }
    QString message = !refusal.Explanation.isEmpty() ? refusal.Explanation
        : refusal.Text.isNull()                      ? m_pMessage->GetText(refusal.Message)
                                                     : m_pMessage->GetText(refusal.Message).arg(refusal.Text);
    // A text refused as it stands is named by its box, which takes the focus.
    for (const CNumberBox& number : NumberBoxes())
        if (refusal.Box && number.text == refusal.Box)
        {
            message = NamedRefusal(number.key, message);
            number.box->setFocus();
            number.box->selectAll();
        }
    QMessageBox::critical(this, m_pMessage->GetTitle(), message, QMessageBox::Ok);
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
    const QTableWidgetItem* item = m_pUi->m_pKMSTable->item(row, 0);
    const auto found = m_Section.Elements.find(CKmsElementData(item ? item->text().toInt(nullptr, 10) : 0));
    if (!item || found == m_Section.Elements.end())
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
    const QTableWidgetItem* item = m_pUi->m_pKMSTable->item(row, 0);
    const auto found = m_Section.Elements.find(CKmsElementData(item ? item->text().toInt(nullptr, 10) : 0));
    if (!item || found == m_Section.Elements.end())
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
                    [this](QuorelInterfaces::IReportManager* manager) { WriteSectionReport(manager); });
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
