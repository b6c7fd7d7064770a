#include "CTab_01.h"

#include "CA_Calculation.h"
#include "CA_Fields.h"
#include "CA_Report.h"
#include "CChimneySectionDialog.h"
#include "CQuorelChimneyAerodynamics.h"
#include "SkeletonMessages.h"
#include "FieldRange.h"
#include "IReportManager.h"
#include "ChoiceValue.h"

#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>

namespace QuorelChimneyAerodynamics
{

namespace
{
const QColor EvenRowColour(255, 255, 191);
const QColor OddRowColour(255, 255, 222);

// The names of the sections but the one named except.
QStringList OtherSectionNames(const ChimneyData& data, const QString& except)
{
    QStringList names;
    for (const ChimneySection& s : data.Sections)
        if (s.Name != except)
            names << s.Name;
    return names;
}
} // namespace

CTab_01::CTab_01(CQuorelChimneyAerodynamics* module, const QSharedPointer<CMessage>& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_pModule(module), m_values(this, &Fields(), messages->GetTitle())
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    reserveVerdictSpace();

    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_pReportBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReport);
    connect(m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportPDF);
    connect(m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportExcel);
    // The typed values are views of the record's: a finished edit the field
    // takes goes to the record and the results follow; one it refuses is
    // said naming the field and quoting the text, and the field shows the
    // value in force again.
    for (const NumberField& field : numberFields())
    {
        QuorelModuleSkeleton::CFieldValue* value = m_values[field.key];
        value->Bind(field.edit);
        connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, this,
                [this, member = field.value](double number) { OnValueCommitted(member, number); });
    }
    // The fuel list is the view of the record's fuel: a fuel the list
    // lacks, an empty one too, stays the record's, shown marked, never
    // replaced by the list's first; a fuel picked is the record's.
    m_pFuel = m_values.Choice("FuelType");
    m_pFuel->Bind(m_cbFuelType);
    connect(m_pFuel, &QuorelModuleSkeleton::CChoiceValue::Chosen, this, &CTab_01::OnFuelChosen);
    connect(m_pAddSectionBtn, &QPushButton::clicked, this, &CTab_01::OnAddSection);
    connect(m_pModSectionBtn, &QPushButton::clicked, this, &CTab_01::OnModSection);
    connect(m_pDelSectionBtn, &QPushButton::clicked, this, &CTab_01::OnDelSection);
    connect(m_pSectionsTable, &QTableWidget::cellDoubleClicked, this, &CTab_01::OnModSection);

    m_pSectionsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pSectionsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pSectionsTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pSectionsTable->resizeRowsToContents();
}

CChimneySectionDialog* CTab_01::SectionDialog()
{
    // Built when first used and kept for every later section.
    if (!m_pSectionDialog)
        m_pSectionDialog = new CChimneySectionDialog(m_pModule, m_messages, this);
    return m_pSectionDialog;
}

void CTab_01::critical(int message)
{
    QMessageBox::critical(this, m_messages->GetTitle(), m_messages->GetText(message), QMessageBox::Ok);
}

const ChimneySection* CTab_01::findSection(const QString& name) const
{
    const auto it = m_data.Sections.find(ChimneySection(name));
    return it == m_data.Sections.end() ? nullptr : &*it;
}

std::vector<CTab_01::NumberField> CTab_01::numberFields() const
{
    auto field = [](QLineEdit* edit, QLabel* label, const char* key, double ChimneyData::*value) {
        return NumberField{edit, label, key, value, FieldRange(key)};
    };
    return {field(m_ebKPD, label_11, "KPD", &ChimneyData::KPD),
            field(m_ebPower, label_2, "Power", &ChimneyData::Power),
            field(m_ebAirExcess, label_8, "AirExcess", &ChimneyData::AirExcess),
            field(m_ebChimneyHeight, label_13, "ChimneyHeight", &ChimneyData::ChimneyHeight),
            field(m_ebTemperature, label_6, "TemperatureGas", &ChimneyData::TemperatureGas),
            field(m_ebTemperatureEnv, label_10, "TemperatureEnv", &ChimneyData::TemperatureEnv)};
}

void CTab_01::OnValueCommitted(double ChimneyData::*value, double number)
{
    m_data.*value = number;
    recalculate();
    dataChanged();
    // Without an efficiency there is no fuel consumption: said once taken.
    if (value == &ChimneyData::KPD && !(m_data.KPD > 0.0))
        critical(CMessage::NoEfficiency);
}

void CTab_01::OnUpdateData()
{
    recalculate();
}

void CTab_01::OnFuelChosen(const QString& fuel)
{
    const bool changed = fuel != m_data.FuelType;
    m_data.FuelType = fuel;
    recalculate();
    if (changed)
        dataChanged();
}

void CTab_01::recalculate()
{
    switch (calcFuelQuantities(m_data))
    {
    case ChimneyStatus::UnknownFuel:
        critical(CMessage::UnknownFuel);
        return;
    case ChimneyStatus::EfficiencyNotGiven:
        // Without an efficiency there is no fuel consumption to speak of.
        m_data.Expenditory = 0.0;
        m_data.AirRequirement = 0.0;
        m_data.BurningVolumeSpecific = 0.0;
        m_data.BurningVolumeNorm = 0.0;
        break;
    default:
        break;
    }
    showFuelQuantities();
    calcChimneyTotals();
}

void CTab_01::dataChanged()
{
    if (m_pModule)
        m_pModule->DataChanged();
}

void CTab_01::showFuelQuantities()
{
    // The units follow the fuel: m3 of a gas from the main, kg of any other.
    const FuelUnits units = fuelUnits(m_data.FuelType);
    label_3->setText(tr("Расход топлива котельной, %1:").arg(units.consumption));
    label_5->setText(tr("Удельная потребность в воздухе для горения, %1:").arg(units.specific));
    label_7->setText(tr("Удельный объем продуктов сгорания, %1:").arg(units.specific));
    // Results not worked out (no load, no efficiency, a fuel the list
    // lacks) are shown empty.
    const bool shown = fuelResultsShown(m_data);
    const auto result = [shown](double value) { return shown ? shownValue(value) : QString(); };
    m_ebExpenditory->setText(result(m_data.Expenditory));
    m_ebAirRequirement->setText(result(m_data.AirRequirement));
    m_ebBurningVolumeSpecific->setText(result(m_data.BurningVolumeSpecific));
    m_ebBurningVolumeNorm->setText(result(m_data.BurningVolumeNorm));
}

void CTab_01::calcChimneyTotals()
{
    // With sections the chimney is as high as their vertical projections.
    if (!m_data.Sections.empty())
        calcChimneyHeight();
    // The sections' results follow the boiler, the fuel and the sections
    // before them: all of them again, in the order of the gas path.
    if (calcAllSections(m_data) == ChimneyStatus::UnknownFuel
        || QuorelChimneyAerodynamics::calcChimneyTotals(m_data) == ChimneyStatus::UnknownFuel)
    {
        critical(CMessage::UnknownFuel);
        return;
    }
    showTotals();
}

void CTab_01::showTotals()
{
    const bool shown = totalsShown(m_data);
    const auto result = [shown](double value) { return shown ? shownValue(value) : QString(); };
    m_ebFullResistance->setText(result(m_data.PressureLossTotal));
    m_ebAverageTemp->setText(result(m_data.TempAver));
    m_ebSelfDraft->setText(result(m_data.SelfDraft));
    showDraughtVerdict();
}

void CTab_01::reserveVerdictSpace()
{
    // The verdict comes and goes with the load and the sections, and its
    // number changes its width: the label keeps the room of the wider of its
    // two texts with a number of nine characters, and its own size never
    // moves the columns or rows of the page.
    ChimneyData sample;
    sample.Power = 1.0;
    sample.Expenditory = 1.0;
    sample.BurningVolumeSpecific = 1.0;
    sample.BurningVolumeNorm = 1.0;
    sample.Sections.insert(ChimneySection(QStringLiteral("1")));
    QSize room;
    for (const double draught : {999999.99, -999999.99})
    {
        sample.SelfDraft = draught;
        m_pAnswerLabel->setText(draughtVerdict(sample));
        room = room.expandedTo(m_pAnswerLabel->sizeHint());
    }
    m_pAnswerLabel->clear();
    m_pAnswerLabel->setMinimumSize(room);
    m_pAnswerLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void CTab_01::showDraughtVerdict()
{
    bool sufficient = false;
    m_pAnswerLabel->setText(draughtVerdict(m_data, &sufficient));
    m_pAnswerLabel->setStyleSheet(sufficient ? QStringLiteral("QLabel { color : black; }")
                                             : QStringLiteral("QLabel { color : red; }"));
}

bool CTab_01::checkInputs()
{
    // An edit under way ends first: a refused text is said and stops here.
    if (!m_values.FinishEdits())
        return false;
    struct Check
    {
        double value;
        int message;
    };
    // The outdoor temperature is always given (an emptied field is
    // refused): a design temperature of 0 degC or below is a value like any
    // other. The load, the gas temperature and the efficiency must be above 0.
    const Check checks[] = {{m_data.Power, CMessage::NoPower},
                            {m_data.TemperatureGas, CMessage::NoGasTemperature},
                            {m_data.KPD, CMessage::NoEfficiency}};
    for (const Check& check : checks)
        if (!(check.value > 0.0))
        {
            critical(check.message);
            return false;
        }
    return true;
}

int CTab_01::nextSerialNumber() const
{
    int next = 0;
    for (const ChimneySection& s : m_data.Sections)
        next = std::max(next, s.SerialNumber + 1);
    return next;
}

QTableWidgetItem* CTab_01::sectionItem(const QString& name, int row) const
{
    auto* item = new QTableWidgetItem(name);
    item->setBackground(row % 2 == 0 ? EvenRowColour : OddRowColour);
    // The section is found by the name its row keeps, never by the text the cell shows.
    item->setData(Qt::UserRole, name);
    return item;
}

void CTab_01::addSectionRow(const QString& name)
{
    const int row = m_pSectionsTable->rowCount();
    m_pSectionsTable->insertRow(row);
    m_pSectionsTable->setItem(row, 0, sectionItem(name, row));
    // Only the new row is measured (the column's width from a sample of rows).
    m_pSectionsTable->resizeColumnToContents(0);
    m_pSectionsTable->resizeRowToContents(row);
}

void CTab_01::fillSectionRows()
{
    QTableWidget* table = m_pSectionsTable;
    table->setRowCount(0);
    table->setRowCount(int(m_data.Sections.size()));
    int row = 0;
    for (const ChimneySection& s : m_data.Sections)
    {
        table->setItem(row, 0, sectionItem(s.Name, row));
        ++row;
    }
    table->resizeColumnToContents(0);
    table->resizeRowsToContents();
}

void CTab_01::calcChimneyHeight()
{
    m_data.ChimneyHeight = chimneyHeight(m_data);
    m_values["ChimneyHeight"]->SetValue(m_data.ChimneyHeight);
    showHeightField();
}

void CTab_01::showHeightField()
{
    // Typed while there is no section; with sections the sum of their
    // vertical projections, shown read-only.
    const bool typed = m_data.Sections.empty();
    m_ebChimneyHeight->setReadOnly(!typed);
    QPalette palette = m_ebChimneyHeight->palette();
    const QPalette usual = m_ebPower->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::Base,
                         typed ? usual.brush(group, QPalette::Base) : m_ebSelfDraft->palette().brush(group, QPalette::Base));
    m_ebChimneyHeight->setPalette(palette);
    m_ebChimneyHeight->setToolTip(tr("Высота трубы вводится, пока нет участков. С участками она равна сумме "
                                     "вертикальных проекций участков и не вводится."));
}

void CTab_01::OnAddSection()
{
    if (!checkInputs())
        return;
    int number = 0;
    for (const ChimneySection& s : m_data.Sections)
    {
        const QStringList parts = s.Name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            number = std::max(number, parts.last().toInt());
    }
    ChimneySection section(QCoreApplication::translate("QApplication", "Участок %1").arg(number + 1));
    // A new section is of the first material of the list, with its wall
    // values, until the user picks another.
    if (!ChimneyMaterials().empty())
        section.Material = *ChimneyMaterials().begin();
    CChimneySectionDialog* dialog = SectionDialog();
    dialog->SetSectionData(section, m_data, sumTempDelta(m_data, true, 0));
    dialog->SetOtherSectionsHeight(chimneyHeight(m_data));
    dialog->SetTakenNames(OtherSectionNames(m_data, QString()));
    if (dialog->exec() != QDialog::Accepted)
        return;
    ChimneySection added = dialog->m_section;
    if (findSection(added.Name))
    {
        critical(CMessage::SectionExists);
        return;
    }
    added.SerialNumber = nextSerialNumber();
    m_data.Sections.insert(added);
    addSectionRow(added.Name);
    calcChimneyHeight();
    calcChimneyTotals();
    dataChanged();
}

void CTab_01::OnModSection()
{
    if (!m_values.FinishEdits())
        return;
    const int row = m_pSectionsTable->currentRow();
    QTableWidgetItem* item = row >= 0 ? m_pSectionsTable->item(row, 0) : nullptr;
    if (!item)
        return;
    const QVariant name = item->data(Qt::UserRole);
    const ChimneySection* found = name.isValid() ? findSection(name.toString()) : nullptr;
    if (!found)
    {
        critical(CMessage::SectionNotFound);
        return;
    }
    const ChimneySection edited = *found;
    CChimneySectionDialog* dialog = SectionDialog();
    dialog->SetSectionData(edited, m_data, sumTempDelta(m_data, false, edited.SerialNumber));
    dialog->SetOtherSectionsHeight(chimneyHeight(m_data) - edited.PosLengthVert);
    dialog->SetTakenNames(OtherSectionNames(m_data, edited.Name));
    if (dialog->exec() != QDialog::Accepted)
        return;
    const ChimneySection changed = dialog->m_section;
    if (changed.Name != edited.Name && findSection(changed.Name))
    {
        critical(CMessage::SectionExists);
        return;
    }
    const ChimneyData before = m_data;
    m_data.Sections.erase(edited);
    m_data.Sections.insert(changed);
    item->setText(changed.Name);
    item->setData(Qt::UserRole, changed.Name);
    calcChimneyHeight();
    calcChimneyTotals();
    // A section accepted as it was leaves the project as it was.
    if (!SameChimneyData(before, m_data))
        dataChanged();
}

void CTab_01::OnDelSection()
{
    const int row = m_pSectionsTable->currentRow();
    QTableWidgetItem* item = row >= 0 ? m_pSectionsTable->item(row, 0) : nullptr;
    if (!item)
        return;
    if (QMessageBox::question(this, m_messages->GetTitle(), m_messages->GetText(CMessage::DeleteSection),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    const QVariant name = item->data(Qt::UserRole);
    const ChimneySection* found = name.isValid() ? findSection(name.toString()) : nullptr;
    if (!found)
    {
        critical(CMessage::SectionNotFound);
        return;
    }
    m_data.Sections.erase(*found);
    m_pSectionsTable->removeRow(row);
    calcChimneyHeight();
    calcChimneyTotals();
    dataChanged();
}

void CTab_01::updateControls()
{
    for (const NumberField& field : numberFields())
        m_values[field.key]->SetValue(m_data.*field.value);
    showFuelQuantities();
    showTotals();
    m_pFuel->SetValue(m_data.FuelType);
    fillSectionRows();
    showHeightField();
}

void CTab_01::resetData()
{
    m_data = ChimneyData();
    m_pSectionsTable->setRowCount(0);
    updateControls();
}

void CTab_01::OnActivated(int nCode)
{
    if (nCode == 1)
        updateControls();
}

int CTab_01::prepareReport(QuorelInterfaces::IReportManager* manager)
{
    manager->Reset();
    manager->SetNotes(ChimneyReportNote(1), ChimneyReportNote(2), ChimneyReportNote(3));
    return WriteChimneyReport(nullptr, m_data);
}

void CTab_01::report(QuorelInterfaces::ReportOutput kind)
{
    QuorelInterfaces::IReportManager* manager = m_pModule ? m_pModule->GetReportManager() : nullptr;
    if (!manager)
    {
        QMessageBox::critical(this, m_messages->GetTitle(), QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance),
                              QMessageBox::Ok);
        return;
    }
    const int pages = prepareReport(manager);
    manager->GenerateReport(m_pModule->GetReportData(), kind, m_pModule->GetProjectData(), 1, pages, true);
    if (kind == QuorelInterfaces::ReportWorkbook)
        writeReportSheet(manager);
}

void CTab_01::writeReportSheet(QuorelInterfaces::IReportManager* manager)
{
    if (manager)
        WriteChimneyReport(manager, m_data);
}

void CTab_01::OnBnClickedBtnReportPDF()
{
    report(QuorelInterfaces::ReportPdf);
}

void CTab_01::OnBnClickedBtnReportExcel()
{
    report(QuorelInterfaces::ReportWorkbook);
}

void CTab_01::OnBnClickedBtnReport()
{
    report(QuorelInterfaces::ReportPreview);
}

} // namespace QuorelChimneyAerodynamics
