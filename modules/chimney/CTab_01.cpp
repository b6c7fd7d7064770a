#include "CTab_01.h"

#include "CA_Calculation.h"
#include "CA_Report.h"
#include "CChimneySectionDialog.h"
#include "CQuorelChimneyAerodynamics.h"
#include "FieldGuard.h"
#include "FieldRange.h"
#include "IReportManager.h"

#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>

namespace QuorelChimneyAerodynamics
{

namespace
{
const QColor EvenRowColour(255, 255, 191);
const QColor OddRowColour(255, 255, 222);

bool InRange(double value, CValueRange range)
{
    return value >= range.minimum && value <= range.maximum;
}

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
    : QDialog(parent), m_messages(messages), m_pModule(module)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    reserveVerdictSpace();

    connect(this, &QDialog::finished, this, &CTab_01::OnActivated);
    connect(m_pReportBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReport);
    connect(m_pReportPDFBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportPDF);
    connect(m_pReportExcelBtn, &QPushButton::clicked, this, &CTab_01::OnBnClickedBtnReportExcel);
    // A finished edit with a text that is no number within the field's
    // range is said (naming the field) and the field shows the value in
    // force again; an empty field is 0 where its range holds 0.
    for (const NumberField& field : numberFields())
    {
        QuorelModuleSkeleton::CFieldGuard guard;
        guard.title = m_messages->GetTitle();
        guard.emptyAllowed = InRange(0.0, field.range);
        guard.message = [messages = m_messages, caption = QuorelModuleSkeleton::FieldCaption(field.label)](
                            QuorelModuleSkeleton::FieldRefusal refusal, const QString&, CValueRange) {
            switch (refusal)
            {
            case QuorelModuleSkeleton::FieldRefusal::NotGiven:
                return messages->GetText(CMessage::NotGiven, caption);
            case QuorelModuleSkeleton::FieldRefusal::NotNumber:
                return messages->GetText(CMessage::NotANumber, caption);
            case QuorelModuleSkeleton::FieldRefusal::NotWhole:
            case QuorelModuleSkeleton::FieldRefusal::OutOfRange:
                break;
            }
            return QString();
        };
        guard.inForce = [this, value = field.value] { return shownValue(m_data.*value); };
        if (field.edit == m_ebKPD)
            guard.taken = [this] {
                if (!(m_data.KPD > 0.0))
                    critical(CMessage::NoEfficiency);
            };
        QuorelModuleSkeleton::GuardNumberField(field.edit, field.range, guard);
        // The value in force when the user's edit of the field begins: a
        // refused edit returns to it to its last digit.
        connect(field.edit, &QLineEdit::textEdited, this, [this, edit = field.edit, value = field.value] {
            if (m_editing.contains(edit))
                return;
            m_editing.insert(edit);
            m_settled.*value = m_data.*value;
        });
        connect(field.edit, &QLineEdit::editingFinished, this, [this, edit = field.edit] { m_editing.remove(edit); });
        connect(field.edit, &QLineEdit::textChanged, this, &CTab_01::OnUpdateData);
    }
    connect(m_cbFuelType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CTab_01::OnUpdateData);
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
    return {{m_ebKPD, label_11, &ChimneyData::KPD, EfficiencyRange},
            {m_ebPower, label_2, &ChimneyData::Power, PowerRange},
            {m_ebAirExcess, label_8, &ChimneyData::AirExcess, AirExcessRange},
            {m_ebChimneyHeight, label_13, &ChimneyData::ChimneyHeight, HeightRange},
            {m_ebTemperature, label_6, &ChimneyData::TemperatureGas, GasTemperatureRange},
            {m_ebTemperatureEnv, label_10, &ChimneyData::TemperatureEnv, AirTemperatureRange}};
}

void CTab_01::OnUpdateData()
{
    // The values follow the fields as they are typed. A field that shows the
    // value in force keeps it unrounded; an empty one is 0 (not given) where
    // its range holds 0; text that is no number or out of the range leaves
    // the value in force (the finished edit refuses it).
    for (const NumberField& field : numberFields())
    {
        if (field.edit->isReadOnly())
            continue; // a value the page works out (the height of the sections)
        double& value = m_data.*field.value;
        const QString text = field.edit->text().trimmed();
        if (text == shownValue(value))
            continue;
        // The value in force at the edit's start shown again (a refused edit
        // ended): to its last digit, never the value of a prefix typed on
        // the way.
        if (m_editing.contains(field.edit) && text == shownValue(m_settled.*field.value))
        {
            value = m_settled.*field.value;
            continue;
        }
        if (text.isEmpty())
        {
            if (InRange(0.0, field.range))
                value = 0.0;
            continue;
        }
        QuorelModuleSkeleton::ReadNumberInRange(text, field.range, value);
    }
    m_data.FuelType = m_cbFuelType->currentText();
    dataChanged();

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
    m_ebExpenditory->setText(shownValue(m_data.Expenditory));
    m_ebAirRequirement->setText(shownValue(m_data.AirRequirement));
    m_ebBurningVolumeSpecific->setText(shownValue(m_data.BurningVolumeSpecific));
    m_ebBurningVolumeNorm->setText(shownValue(m_data.BurningVolumeNorm));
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
    m_ebFullResistance->setText(shownValue(m_data.PressureLossTotal));
    m_ebAverageTemp->setText(shownValue(m_data.TempAver));
    m_ebSelfDraft->setText(shownValue(m_data.SelfDraft));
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
    struct Check
    {
        QLineEdit* edit;
        int message;
        bool positive; // the value must be above 0
    };
    // The outdoor temperature is not given only when its field is empty: a
    // design temperature of 0 degC or below is a value like any other.
    const Check checks[] = {{m_ebPower, CMessage::NoPower, true},
                            {m_ebTemperatureEnv, CMessage::NoOutdoorTemperature, false},
                            {m_ebTemperature, CMessage::NoGasTemperature, true},
                            {m_ebKPD, CMessage::NoEfficiency, true}};
    for (const Check& check : checks)
    {
        const QString text = check.edit->text().trimmed();
        if (text.isEmpty())
        {
            critical(check.message);
            return false;
        }
        double value = 0.0;
        if (!QuorelModuleSkeleton::CheckGuardedField(check.edit, value))
            return false;
        if (check.positive && !(value > 0.0))
        {
            critical(check.message);
            return false;
        }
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
    const QSignalBlocker blocker(m_ebChimneyHeight);
    m_ebChimneyHeight->setText(shownValue(m_data.ChimneyHeight));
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
    const ChimneySection section(QCoreApplication::translate("QApplication", "Участок %1").arg(number + 1));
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
    const int row = m_pSectionsTable->currentRow();
    QTableWidgetItem* item = row >= 0 ? m_pSectionsTable->item(row, 0) : nullptr;
    if (!item)
        return;
    const ChimneySection* found = findSection(item->text());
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
    const ChimneySection* found = findSection(item->text());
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

void CTab_01::fillFuelCombo(QComboBox* combo, const QString& name)
{
    for (const Fuel& fuel : Fuels())
        combo->addItem(fuel.name);
    const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

void CTab_01::updateControls()
{
    QWidget* inputs[] = {m_ebKPD, m_ebPower, m_ebAirExcess, m_ebTemperature, m_ebTemperatureEnv, m_ebChimneyHeight,
                         m_cbFuelType};
    for (QWidget* input : inputs)
        input->blockSignals(true);
    m_cbFuelType->clear();
    m_editing.clear();
    m_ebKPD->setText(shownValue(m_data.KPD));
    m_ebPower->setText(shownValue(m_data.Power));
    m_ebAirExcess->setText(shownValue(m_data.AirExcess));
    m_ebChimneyHeight->setText(shownValue(m_data.ChimneyHeight));
    m_ebTemperature->setText(shownValue(m_data.TemperatureGas));
    m_ebTemperatureEnv->setText(shownValue(m_data.TemperatureEnv));
    showFuelQuantities();
    showTotals();
    fillFuelCombo(m_cbFuelType, m_data.FuelType);
    fillSectionRows();
    showHeightField();
    for (QWidget* input : inputs)
        input->blockSignals(false);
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
