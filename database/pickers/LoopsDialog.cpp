#include "LoopsDialog.h"

#include "DatabaseMessage.h"
#include "FieldGuard.h"
#include "LoopCalculation.h"
#include "TypedNumberBox.h"
#include "UserNumber.h"
#include "WidgetWidth.h"
#include "XmlValue.h"
#include "ui_LoopsDialog.h"

#include <QMessageBox>

namespace QuorelCoolantDatabase
{

namespace
{

// A result as the dialog shows it: two decimals, a value below 1 with the
// significant digits it has (a flow of 0.06863 kg/s is not 0.07).
QString ResultText(double value)
{
    return QuorelAuxiliary::ShownNumber(value, 2);
}

// A count field shows a count of the record within the field's range.
int CountShown(const QSpinBox* field, double count)
{
    if (!(count > field->minimum()))
        return field->minimum();
    if (count >= field->maximum())
        return field->maximum();
    return static_cast<int>(count);
}

} // namespace

CLoopsDialog::CLoopsDialog(QWidget* parent) : QDialog(parent), m_loop(0), m_pForm(new Ui::CLoopsDialog)
{
    m_pForm->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The fields take what the loop reader of the project takes back:
    // lengths in metres to the millimetre and the collector diameter in
    // millimetres within the length range, counts within the count range.
    // A text a field cannot hold as typed is refused naming the field,
    // under the title of the module that opened the dialog.
    for (QuorelAuxiliary::CTypedRealBox* field : {m_pForm->loopLength, m_pForm->sectionLength,
                                                  m_pForm->pipeLengthMZ, m_pForm->pipeLengthRZ,
                                                  m_pForm->collectorDiam})
    {
        field->setLocale(QLocale::c());
        field->setRange(QuorelAuxiliary::LengthRange.minimum, QuorelAuxiliary::LengthRange.maximum);
    }
    for (QuorelAuxiliary::CTypedCountBox* field : {m_pForm->numOtvod, m_pForm->numKalach, m_pForm->numConnectors})
        field->setRange(int(QuorelAuxiliary::CountRange.minimum), int(QuorelAuxiliary::CountRange.maximum));
    for (QuorelAuxiliary::CTypedCountBox* field :
         {m_pForm->collectorN, m_pForm->numOtvod, m_pForm->numKalach, m_pForm->numConnectors})
        field->setLocale(QLocale::c());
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
    connect(m_pForm->loopLength, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &CLoopsDialog::slotChangeEbLoopLength);
    connect(m_pForm->collectorN, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &CLoopsDialog::slotChangeEbCollectorId);
    connect(m_pForm->leadingSectionBox, &QCheckBox::clicked, this, [this](bool checked) {
        m_loop.IsLeadingSecUsed = checked;
        slotCalculateClicked();
    });
    // Each finished edit changes its own value of the loop, nothing else.
    auto takes = [this](QDoubleSpinBox* field, double CLoopData::*value) {
        connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this, value](double typed) {
            m_loop.*value = typed;
            slotCalculateClicked();
        });
    };
    takes(m_pForm->sectionLength, &CLoopData::SectionsLeadingLength);
    takes(m_pForm->collectorDiam, &CLoopData::DiamCollector);
    takes(m_pForm->pipeLengthMZ, &CLoopData::PipeLengthM);
    takes(m_pForm->pipeLengthRZ, &CLoopData::PipeLengthR);
    auto counts = [this](QSpinBox* field, int CLoopData::*value) {
        connect(field, QOverload<int>::of(&QSpinBox::valueChanged), this, [this, value](int typed) {
            m_loop.*value = typed;
            slotCalculateClicked();
        });
    };
    counts(m_pForm->numOtvod, &CLoopData::NumPipeBends);
    counts(m_pForm->numKalach, &CLoopData::NumKalatchs);
    counts(m_pForm->numConnectors, &CLoopData::NumJoints);
}

CLoopsDialog::~CLoopsDialog()
{
    delete m_pForm;
}

void CLoopsDialog::SetMessageTitle(const QString& title)
{
    m_messageTitle = title;
    using QuorelModuleSkeleton::FieldCaption;
    // The zone lengths are named with their group («Длина трубы»).
    const QString pipe = m_pForm->groupBox_5->title().simplified();
    const std::pair<QuorelAuxiliary::CTypedRealBox*, QString> reals[] = {
        {m_pForm->loopLength, FieldCaption(m_pForm->label_1)},
        {m_pForm->collectorDiam, FieldCaption(m_pForm->label_8)},
        {m_pForm->sectionLength, FieldCaption(m_pForm->label_2)},
        {m_pForm->pipeLengthMZ, pipe + QLatin1Char(' ') + FieldCaption(m_pForm->label_14)},
        {m_pForm->pipeLengthRZ, pipe + QLatin1Char(' ') + FieldCaption(m_pForm->label_15)}};
    for (const auto& field : reals)
        field.first->SayRefusals(MessageTitle(), field.second);
    const std::pair<QuorelAuxiliary::CTypedCountBox*, QString> counts[] = {
        {m_pForm->collectorN, FieldCaption(m_pForm->label_7)},
        {m_pForm->numOtvod, FieldCaption(m_pForm->label_3)},
        {m_pForm->numKalach, FieldCaption(m_pForm->label_5)},
        {m_pForm->numConnectors, FieldCaption(m_pForm->label_6)}};
    for (const auto& field : counts)
        field.first->SayRefusals(MessageTitle(), field.second);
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

    if (m_loop.HideZoneChoice)
    {
        // Without an edge zone the whole loop lies in the main zone: a new
        // loop length must not be split by the choice of an earlier loop.
        // The lengths of the record stay until the loop length changes.
        m_pForm->groupBox_3->hide();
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
    BlockInputSignals(true);
    m_pForm->loopLength->SetStoredValue(m_loop.LoopLength);
    m_pForm->sectionLength->SetStoredValue(m_loop.SectionsLeadingLength);
    m_pForm->numOtvod->setValue(CountShown(m_pForm->numOtvod, m_loop.NumPipeBends));
    m_pForm->numKalach->setValue(CountShown(m_pForm->numKalach, m_loop.NumKalatchs));
    m_pForm->numConnectors->setValue(CountShown(m_pForm->numConnectors, m_loop.NumJoints));
    m_pForm->collectorN->setValue(CountShown(m_pForm->collectorN, m_loop.IdCollector));
    m_pForm->collectorDiam->SetStoredValue(m_loop.DiamCollector);
    m_pForm->leadingSectionBox->setChecked(m_loop.IsLeadingSecUsed);
    BlockInputSignals(false);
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
    // dialog split itself (a third of 80 m) show the boxes' decimals, the
    // loop keeping them whole.
    BlockInputSignals(true);
    const bool given = m_pForm->radioButton3->isChecked();
    const std::pair<QuorelAuxiliary::CTypedRealBox*, double> zones[] = {{m_pForm->pipeLengthMZ, m_loop.PipeLengthM},
                                                                        {m_pForm->pipeLengthRZ, m_loop.PipeLengthR}};
    for (const auto& zone : zones)
    {
        if (given)
            zone.first->SetStoredValue(zone.second);
        else
            zone.first->setValue(zone.second);
    }
    BlockInputSignals(false);
}

void CLoopsDialog::SplitZones(int choice, double length)
{
    CLoopCalculation::SplitZones(m_loop, choice, length, ZoneInputs());
}

void CLoopsDialog::slotClickedRadio1()
{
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
    EnableZoneButtons(false);
    m_pForm->pipeLengthMZ->setEnabled(true);
    m_pForm->pipeLengthRZ->setEnabled(true);
    slotCalculateClicked();
}

void CLoopsDialog::slotClickedRadio4()
{
    if (m_pForm->radioButton4->isChecked())
        SplitZones(ZoneMain, m_loop.LoopLength);
    slotCalculateClicked();
}

void CLoopsDialog::slotClickedRadio5()
{
    if (m_pForm->radioButton5->isChecked())
        SplitZones(ZoneSeparateEdge, m_loop.LoopLength);
    slotCalculateClicked();
}

void CLoopsDialog::slotChangeEbLoopLength(double value)
{
    m_loop.LoopLength = value;
    // A loop longer than all the pipe of the surface is split as a loop of
    // no length: its pipe lies in the main zone.
    const double split = value > m_pipeLengthCommon ? 0.0 : value;
    if (m_pForm->radioButton2->isChecked())
        // Separate edge-zone loops: the loop stays in the zone it is in.
        SplitZones(m_pForm->radioButton5->isChecked() ? ZoneSeparateEdge : ZoneMain, split);
    else if (!m_pForm->radioButton3->isChecked())
        SplitZones(ZoneProportional, split);
    slotCalculateClicked();
}

void CLoopsDialog::slotChangeEbCollectorId(int number)
{
    m_loop.IdCollector = number < 0 ? 0u : static_cast<unsigned int>(number);
    m_loop.DiamCollector = CLoopCalculation::CollectorDiameter(m_collectors, m_loop.IdCollector);
    BlockInputSignals(true);
    m_pForm->collectorDiam->SetStoredValue(m_loop.DiamCollector);
    BlockInputSignals(false);
    slotCalculateClicked();
}

void CLoopsDialog::slotCalculateClicked()
{
    CLoopCalculation(CalculationInputs()).Calculate(m_loop);
    ShowResults();
}

int CLoopsDialog::CheckedZoneChoice() const
{
    if (m_pForm->radioButton1->isChecked())
        return ZoneProportional;
    if (m_pForm->radioButton2->isChecked())
        return m_pForm->radioButton5->isChecked() ? ZoneSeparateEdge : ZoneSeparateMain;
    if (m_pForm->radioButton3->isChecked())
        return ZoneGiven;
    if (m_pForm->radioButton4->isChecked())
        return ZoneMain;
    return ZoneSeparateEdge;
}

void CLoopsDialog::slotClickedOk()
{
    m_loop.RadioID = CheckedZoneChoice();
    m_loop.IsLeadingSecUsed = m_pForm->leadingSectionBox->isChecked();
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
