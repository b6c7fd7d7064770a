#include "LoopsDialog.h"

#include "ChoiceValue.h"
#include "DatabaseMessage.h"
#include "LoopCalculation.h"
#include "LoopData.h"
#include "TypedNumberBox.h"
#include "UserNumber.h"
#include "WidgetWidth.h"
#include "XmlValue.h"
#include "ui_LoopsDialog.h"

#include <QDomDocument>
#include <QMessageBox>

#include <cmath>
#include <vector>

namespace QuorelCoolantDatabase
{

namespace
{

// A result as the dialog shows it: as every calculated value is shown, so
// the loop and collector tables of the pages and the hydraulic reports show
// the same digits (at most three decimals, a value below 1 with up to four
// significant digits, no tail of zeros).
QString ResultText(double value)
{
    return QuorelModuleSkeleton::ResultText(value);
}

// The boxes of the dialog by the loop field each is a view of.
using TBoxOf = QAbstractSpinBox* (*)(Ui::CLoopsDialog*);
const std::vector<std::pair<const char*, TBoxOf>>& Boxes()
{
    static const std::vector<std::pair<const char*, TBoxOf>> boxes = {
        {"LoopLength", [](Ui::CLoopsDialog* f) -> QAbstractSpinBox* { return f->loopLength; }},
        {"SectionsLeadingLength", [](Ui::CLoopsDialog* f) -> QAbstractSpinBox* { return f->sectionLength; }},
        {"PipeLengthM", [](Ui::CLoopsDialog* f) -> QAbstractSpinBox* { return f->pipeLengthMZ; }},
        {"PipeLengthR", [](Ui::CLoopsDialog* f) -> QAbstractSpinBox* { return f->pipeLengthRZ; }},
        {"DiamCollector", [](Ui::CLoopsDialog* f) -> QAbstractSpinBox* { return f->collectorDiam; }},
        {"NumPipeBends", [](Ui::CLoopsDialog* f) -> QAbstractSpinBox* { return f->numOtvod; }},
        {"NumKalatchs", [](Ui::CLoopsDialog* f) -> QAbstractSpinBox* { return f->numKalach; }},
        {"NumJoints", [](Ui::CLoopsDialog* f) -> QAbstractSpinBox* { return f->numConnectors; }},
        {"IdCollector", [](Ui::CLoopsDialog* f) -> QAbstractSpinBox* { return f->collectorN; }},
    };
    return boxes;
}

} // namespace

CLoopsDialog::CLoopsDialog(QWidget* parent) : CRecordDialog(parent), m_loop(0), m_pForm(new Ui::CLoopsDialog)
{
    m_pForm->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetAcceptButton(m_pForm->okButton);
    // Every box is a view of a loop field (LoopFields): the range the loop
    // reader of the project takes back, the decimals shown; a finished edit
    // of a box changes its own value of the loop, nothing else, and a text
    // the box cannot hold is refused naming the field, under the title of
    // the module that opened the dialog.
    m_values = std::make_unique<QuorelModuleSkeleton::CFieldValues>(this, &LoopFields());
    for (QuorelAuxiliary::CTypedRealBox* field : {m_pForm->loopLength, m_pForm->sectionLength,
                                                  m_pForm->pipeLengthMZ, m_pForm->pipeLengthRZ,
                                                  m_pForm->collectorDiam})
        field->setLocale(QLocale::c());
    for (QuorelAuxiliary::CTypedCountBox* field :
         {m_pForm->collectorN, m_pForm->numOtvod, m_pForm->numKalach, m_pForm->numConnectors})
        field->setLocale(QLocale::c());
    for (const auto& box : Boxes())
        Value(box.first)->Bind(box.second(m_pForm));
    SetMessageTitle(QString());
    // The results (grey, by the form's style sheet) are wide enough for a
    // heat load of ten megawatts.
    const int resultWidth = QuorelAuxiliary::LineEditWidthFor(m_pForm->loopHeatPressure, QStringLiteral("10000000.00"));
    for (QLineEdit* field : {m_pForm->loopLenghtSumm, m_pForm->loopHeatPressure, m_pForm->coolantExpenditure,
                             m_pForm->coolantVelocity, m_pForm->pressureLoss})
        field->setMinimumWidth(resultWidth);

    connect(m_pForm->radioButton1, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio1);
    connect(m_pForm->radioButton2, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio2);
    connect(m_pForm->radioButton3, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio3);
    connect(m_pForm->radioButton4, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio4);
    connect(m_pForm->radioButton5, &QRadioButton::clicked, this, &CLoopsDialog::slotClickedRadio5);
    connect(m_pForm->okButton, &QPushButton::clicked, this, &CLoopsDialog::slotClickedOk);
    connect(Value("LoopLength"), &QuorelModuleSkeleton::CFieldValue::Committed, this,
            &CLoopsDialog::slotChangeEbLoopLength);
    connect(Value("IdCollector"), &QuorelModuleSkeleton::CFieldValue::Committed, this,
            [this](double number) { slotChangeEbCollectorId(int(number)); });
    // The box is the view of the loop's tick.
    QuorelModuleSkeleton::CFlagValue* leading = m_values->Flag("IsLeadingSecUsed");
    leading->Bind(m_pForm->leadingSectionBox);
    connect(leading, &QuorelModuleSkeleton::CFlagValue::Committed, this, [this](bool checked) {
        m_loop.IsLeadingSecUsed = checked;
        slotCalculateClicked();
    });
    // Each committed value changes its own value of the loop, nothing else.
    auto takes = [this](const char* key, double CLoopData::*value) {
        connect(Value(key), &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, value](double typed) {
            m_loop.*value = typed;
            slotCalculateClicked();
        });
    };
    takes("SectionsLeadingLength", &CLoopData::SectionsLeadingLength);
    takes("DiamCollector", &CLoopData::DiamCollector);
    takes("PipeLengthM", &CLoopData::PipeLengthM);
    takes("PipeLengthR", &CLoopData::PipeLengthR);
    auto counts = [this](const char* key, int CLoopData::*value) {
        connect(Value(key), &QuorelModuleSkeleton::CFieldValue::Committed, this, [this, value](double typed) {
            m_loop.*value = int(typed);
            slotCalculateClicked();
        });
    };
    counts("NumPipeBends", &CLoopData::NumPipeBends);
    counts("NumKalatchs", &CLoopData::NumKalatchs);
    counts("NumJoints", &CLoopData::NumJoints);
}

CLoopsDialog::~CLoopsDialog()
{
    delete m_pForm;
}

void CLoopsDialog::SetMessageTitle(const QString& title)
{
    m_messageTitle = title;
    // Refusals are said under the module's title, naming the field.
    for (const auto& box : Boxes())
    {
        QuorelModuleSkeleton::CFieldValue* value = Value(box.first);
        value->SetTitle(MessageTitle());
        QAbstractSpinBox* field = box.second(m_pForm);
        if (auto* real = dynamic_cast<QuorelAuxiliary::CTypedRealBox*>(field))
            real->SayRefusals(MessageTitle(), value->Spec().Caption());
        else if (auto* count = dynamic_cast<QuorelAuxiliary::CTypedCountBox*>(field))
            count->SayRefusals(MessageTitle(), value->Spec().Caption());
    }
}

QString CLoopsDialog::MessageTitle() const
{
    return m_messageTitle.isEmpty() ? windowTitle() : m_messageTitle;
}

void CLoopsDialog::BlockInputSignals(bool block)
{
    const QList<QWidget*> fields = {m_pForm->loopLength,         m_pForm->sectionLength,
                                    m_pForm->numOtvod,           m_pForm->numKalach,
                                    m_pForm->numConnectors,      m_pForm->collectorN,
                                    m_pForm->collectorDiam,      m_pForm->loopLenghtSumm,
                                    m_pForm->loopHeatPressure,   m_pForm->coolantExpenditure,
                                    m_pForm->coolantVelocity,    m_pForm->pressureLoss,
                                    m_pForm->pipeLengthMZ,       m_pForm->pipeLengthRZ,
                                    m_pForm->leadingSectionBox};
    for (QWidget* field : fields)
        field->blockSignals(block);
}

void CLoopsDialog::setLoopInputs(const std::set<CCollectorData>& collectors, const double& tempDiff,
                                 const CCoolantRow& coolantRow, const CLoopData& loop, const double& heatFluxMain,
                                 const double& pipeDiamInside, const double& pipeUndulation,
                                 const double& pipeLengthCommon, const double& heatFluxEdge,
                                 const double& squareEdge, const double& pipeStepEdge, const double& squareMain)
{
    m_loop = loop;
    m_coolantRow = coolantRow;
    m_tempDiff = tempDiff;
    m_heatFluxMain = heatFluxMain;
    m_heatFluxEdge = heatFluxEdge;
    m_pipeDiamInside = pipeDiamInside;
    m_pipeUndulation = pipeUndulation;
    m_pipeLengthCommon = pipeLengthCommon;
    m_squareEdge = squareEdge;
    m_squareMain = squareMain;
    m_pipeStepEdge = pipeStepEdge;
    if (&collectors != &m_collectors)
        m_collectors = collectors;

    // The loop is calculated as a recalculation of the loops page does it.
    CLoopCalculation(CalculationInputs()).Recalculate(m_loop, m_collectors, ZoneInputs());

    // Without the zone choice the loop's inputs and results take the whole
    // width (nothing left empty beside them); with it they share the width
    // with it, two to one.
    m_pForm->groupBox_3->setVisible(!m_loop.HideZoneChoice);
    m_pForm->horizontalLayout_2->setStretch(0, m_loop.HideZoneChoice ? 1 : 2);
    m_pForm->horizontalLayout_2->setStretch(1, m_loop.HideZoneChoice ? 0 : 1);
    m_pForm->verticalSpacer->changeSize(m_loop.HideZoneChoice ? 0 : 20, 40, QSizePolicy::Minimum,
                                        QSizePolicy::Expanding);
    m_pForm->horizontalLayout_2->setSpacing(m_loop.HideZoneChoice ? 0 : -1);
    m_pForm->horizontalLayout_2->invalidate();
    if (m_loop.HideZoneChoice)
    {
        // Without an edge zone the whole loop lies in the main zone: a new
        // loop length must not be split by the choice of an earlier loop.
        // The lengths of the record stay until the loop length changes.
        m_pForm->radioButton2->setChecked(true);
        m_pForm->radioButton4->setChecked(true);
        EnableZoneButtons(true);
        m_pForm->pipeLengthMZ->setEnabled(false);
        m_pForm->pipeLengthRZ->setEnabled(false);
    }
    else
        RestoreZoneChoice();

    ShowInputs();
    ShowResults();
    adjustSize();
}

CLoopCalculationInputs CLoopsDialog::CalculationInputs() const
{
    CLoopCalculationInputs inputs = CLoopCalculationInputs::OfSurface(
        m_coolantRow, m_tempDiff, m_heatFluxMain, m_heatFluxEdge, m_pipeDiamInside, m_pipeUndulation);
    inputs.LeadingSectionsHeat = m_loop.IsLeadingSecUsed;
    return inputs;
}

CLoopZoneInputs CLoopsDialog::ZoneInputs() const
{
    CLoopZoneInputs zones;
    zones.SquareEdge = m_squareEdge;
    zones.PipeLengthCommon = m_pipeLengthCommon;
    zones.PipeStepEdge = m_pipeStepEdge;
    return zones;
}

void CLoopsDialog::ShowInputs()
{
    // The boxes show the loop's values with the digits they have (80 m,
    // not 80.000; 12.3456 m, not 12.346); the loop keeps its own values
    // until the user edits a box.
    Value("LoopLength")->SetValue(m_loop.LoopLength);
    Value("SectionsLeadingLength")->SetValue(m_loop.SectionsLeadingLength);
    Value("NumPipeBends")->SetValue(m_loop.NumPipeBends);
    Value("NumKalatchs")->SetValue(m_loop.NumKalatchs);
    Value("NumJoints")->SetValue(m_loop.NumJoints);
    Value("IdCollector")->SetValue(m_loop.IdCollector);
    Value("DiamCollector")->SetValue(m_loop.DiamCollector);
    m_values->Flag("IsLeadingSecUsed")->SetValue(m_loop.IsLeadingSecUsed);
}

void CLoopsDialog::ShowResults()
{
    ShowZoneLengths();
    m_pForm->loopLenghtSumm->setText(ResultText(m_loop.LoopLengthSumm));
    m_pForm->loopHeatPressure->setText(ResultText(m_loop.LoopHeatLoad));
    m_pForm->coolantExpenditure->setText(ResultText(m_loop.Expenditure));
    m_pForm->coolantVelocity->setText(ResultText(m_loop.Velocity));
    m_pForm->pressureLoss->setText(ResultText(m_loop.LoopPressureLoss));
    for (QLineEdit* field : {m_pForm->loopLenghtSumm, m_pForm->loopHeatPressure, m_pForm->coolantExpenditure,
                             m_pForm->coolantVelocity, m_pForm->pressureLoss})
        field->setCursorPosition(0);
}

void CLoopsDialog::RestoreZoneChoice()
{
    // The zone lengths are the record's, split by its choice already.
    switch (m_loop.RadioID)
    {
    case ZoneProportional:
        m_pForm->groupBox_3->show();
        m_pForm->radioButton1->setChecked(true);
        EnableZoneButtons(false);
        m_pForm->pipeLengthMZ->setEnabled(false);
        m_pForm->pipeLengthRZ->setEnabled(false);
        break;
    case ZoneGiven:
        m_pForm->groupBox_3->show();
        m_pForm->radioButton3->setChecked(true);
        EnableZoneButtons(false);
        m_pForm->pipeLengthMZ->setEnabled(true);
        m_pForm->pipeLengthRZ->setEnabled(true);
        break;
    case ZoneSeparateMain:
    case ZoneMain:
    case ZoneSeparateEdge:
        // A loop of its own in one zone: separate edge-zone loops with the
        // zone the loop was saved with.
        m_pForm->groupBox_3->show();
        m_pForm->radioButton2->setChecked(true);
        EnableZoneButtons(true);
        m_pForm->pipeLengthMZ->setEnabled(false);
        m_pForm->pipeLengthRZ->setEnabled(false);
        if (m_loop.RadioID == ZoneSeparateEdge)
            m_pForm->radioButton5->setChecked(true);
        else
            m_pForm->radioButton4->setChecked(true);
        break;
    default:
        break;
    }
}

void CLoopsDialog::EnableZoneButtons(bool zoneButtons)
{
    m_pForm->radioButton4->setEnabled(zoneButtons);
    m_pForm->radioButton5->setEnabled(zoneButtons);
}

void CLoopsDialog::ShowZoneLengths()
{
    // Lengths given by the user show every digit they have; lengths the
    // dialog split itself (a third of 80 m) are shown to the millimetre,
    // the loop keeping them whole.
    const bool given = !m_loop.HideZoneChoice && m_loop.RadioID == ZoneGiven;
    const std::pair<const char*, double> zones[] = {{"PipeLengthM", m_loop.PipeLengthM},
                                                    {"PipeLengthR", m_loop.PipeLengthR}};
    for (const auto& zone : zones)
        Value(zone.first)->SetValue(given ? zone.second : std::round(zone.second * 1000.0) / 1000.0);
}

void CLoopsDialog::SplitZones(int choice, double length)
{
    CLoopCalculation::SplitZones(m_loop, choice, length, ZoneInputs());
}

void CLoopsDialog::slotClickedRadio1()
{
    m_loop.RadioID = ZoneProportional;
    EnableZoneButtons(false);
    m_pForm->pipeLengthMZ->setEnabled(false);
    m_pForm->pipeLengthRZ->setEnabled(false);
    SplitZones(ZoneProportional, m_loop.LoopLength);
    slotCalculateClicked();
}

void CLoopsDialog::slotClickedRadio2()
{
    EnableZoneButtons(true);
    m_pForm->pipeLengthMZ->setEnabled(false);
    m_pForm->pipeLengthRZ->setEnabled(false);
    m_pForm->radioButton4->setChecked(true);
    slotClickedRadio4();
}

void CLoopsDialog::slotClickedRadio3()
{
    m_loop.RadioID = ZoneGiven;
    EnableZoneButtons(false);
    m_pForm->pipeLengthMZ->setEnabled(true);
    m_pForm->pipeLengthRZ->setEnabled(true);
    slotCalculateClicked();
}

void CLoopsDialog::slotClickedRadio4()
{
    // Separate edge-zone loops, this one in the main zone (a click on the
    // checked button chooses it again).
    m_loop.RadioID = ZoneSeparateMain;
    SplitZones(ZoneMain, m_loop.LoopLength);
    slotCalculateClicked();
}

void CLoopsDialog::slotClickedRadio5()
{
    m_loop.RadioID = ZoneSeparateEdge;
    SplitZones(ZoneSeparateEdge, m_loop.LoopLength);
    slotCalculateClicked();
}

void CLoopsDialog::slotChangeEbLoopLength(double value)
{
    m_loop.LoopLength = value;
    // A loop longer than all the pipe of the surface is split as a loop of
    // no length: its pipe lies in the main zone.
    const double split = value > m_pipeLengthCommon ? 0.0 : value;
    if (m_loop.HideZoneChoice)
        // No edge zone: the whole loop lies in the main zone, whatever
        // choice the record keeps.
        SplitZones(ZoneMain, split);
    else if (m_loop.RadioID == ZoneSeparateEdge || m_loop.RadioID == ZoneSeparateMain || m_loop.RadioID == ZoneMain)
        // Separate edge-zone loops: the loop stays in the zone it is in.
        SplitZones(m_loop.RadioID == ZoneSeparateEdge ? ZoneSeparateEdge : ZoneMain, split);
    else if (m_loop.RadioID != ZoneGiven)
        SplitZones(ZoneProportional, split);
    slotCalculateClicked();
}

void CLoopsDialog::slotChangeEbCollectorId(int number)
{
    m_loop.IdCollector = number < 0 ? 0u : static_cast<unsigned int>(number);
    m_loop.DiamCollector = CLoopCalculation::CollectorDiameter(m_collectors, m_loop.IdCollector);
    Value("DiamCollector")->SetValue(m_loop.DiamCollector);
    slotCalculateClicked();
}

void CLoopsDialog::slotCalculateClicked()
{
    CLoopCalculation(CalculationInputs()).Calculate(m_loop);
    ShowResults();
}

QString CLoopsDialog::EditedState() const
{
    // The loop as OK gives it, written as the project file holds it.
    QDomDocument document;
    QDomElement element = document.createElement(QStringLiteral("Loop"));
    WriteLoopAttributes(element, m_loop);
    document.appendChild(element);
    return document.toString(-1);
}

void CLoopsDialog::slotClickedOk()
{
    // An edit under way ends as leaving its box would: taken into the loop,
    // or refused naming the field with the dialog kept open.
    if (!m_values->FinishEdits())
        return;
    // The zone choice and the leading sections are the loop's as chosen.
    if (!(m_loop.DiamCollector > 0.0))
    {
        QuorelDatabase::CMessage& messages = QuorelDatabase::CMessage::Instance();
        QMessageBox::critical(this, MessageTitle(), messages.GetText(QuorelDatabase::MsgCollectorDiameterZero),
                              QMessageBox::Ok);
        return;
    }
    if (m_acceptCheck && !m_acceptCheck(m_loop, this))
        return;
    accept();
}

} // namespace QuorelCoolantDatabase
