#include "RadiatorValvesRedactorDialog.h"

#include "ReferenceRanges.h"

#include <limits>

namespace QuorelRadiatorValvesDatabase
{

namespace
{

enum Column
{
    ColumnId = 0,
    ColumnVendor = 1,
    ColumnModel = 2,
    ColumnSetupType = 3,
    ColumnDescription = 4,
    ColumnKoef = 5
};

} // namespace

// The values of a group of valves compared for unsaved changes.
static auto RecordFields(const CRadiatorValveEntry& r)
{
    return std::tie(r.id, r.koef, r.vendor, r.model, r.setupType, r.description);
}

static auto RecordFields(const CRadiatorValveGroup& r)
{
    return std::tie(r.groupId, r.groupName, r.valves, r.heldBack);
}

CRadiatorValvesRedactorDialog::CRadiatorValvesRedactorDialog(QWidget* parent)
    : QDialog(parent), m_level1(&CRadiatorValveGroup::valves)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_level1.texts = QuorelRedactor::CategoryTexts(tr("Добавление нового типа прибора"), tr("Изменение типа арматуры"));
    m_level1.deleteRowQuestion = tr("Подтверждаете удаление радиаторной арматуры?");
    m_level1.rowName = [this](int row) {
        const QStringList parts = {QuorelRedactor::CellText(m_pDataTableWidget, row, ColumnVendor),
                                   QuorelRedactor::CellText(m_pDataTableWidget, row, ColumnModel),
                                   QuorelRedactor::CellText(m_pDataTableWidget, row, ColumnDescription)};
        QStringList given;
        for (const QString& part : parts)
            if (!part.trimmed().isEmpty())
                given << part.trimmed();
        return given.join(QLatin1Char(' '));
    };
    // A new valve has no capacity until one is typed.
    m_level1.newItem = [](int id) {
        CRadiatorValveEntry valve(id);
        valve.koef = std::numeric_limits<double>::quiet_NaN();
        return valve;
    };
    m_level1.showRow = [this](int row, const CRadiatorValveEntry& valve) {
        QTableWidget* table = m_pDataTableWidget;
        table->setItem(row, ColumnId, new QTableWidgetItem(QString::number(valve.id)));
        table->setItem(row, ColumnVendor, new QTableWidgetItem(valve.vendor));
        table->setItem(row, ColumnModel, new QTableWidgetItem(valve.model));
        table->setItem(row, ColumnSetupType, new QTableWidgetItem(valve.setupType));
        table->setItem(row, ColumnDescription, new QTableWidgetItem(valve.description));
        table->setItem(row, ColumnKoef, new QTableWidgetItem(QuorelRedactor::NumberText(valve.koef)));
    };
    m_level1.refuseRow = [this](int row, const CRadiatorValveEntry& valve) {
        return QuorelRedactor::RefuseStoredNumber(this, m_pDataTableWidget, row, ColumnKoef, valve.koef,
                                                  QuorelDatabase::Ranges::ValveCapacity);
    };
    m_level1.Setup(this, m_pAdd2, m_pDel2);
    groupBox->setVisible(false);
}

CRadiatorValvesRedactorDialog::~CRadiatorValvesRedactorDialog() = default;

void CRadiatorValvesRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CRadiatorValvesRedactorDialog::LoadRecords(const std::vector<CRadiatorValveGroup>& records)
{
    m_records = records;
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

void CRadiatorValvesRedactorDialog::fillFirstCombo()
{
    m_level1.FillCombo(m_records);
    slotComboChanged1(-1);
}

// A valve the next load would not take (no capacity, or one out of range)
// is shown and refused, and so is the number of a group that another group
// has.
void CRadiatorValvesRedactorDialog::slotClickedOk()
{
    if (QuorelRedactor::RefuseWhileCellsRefused(this, m_pDataTableWidget)
        || m_level1.RefuseGroupNumbers(m_records, false))
        return;
    if (!m_level1.RefuseUnusableItem(m_records, [](const CRadiatorValveEntry& valve) { return valve.IsUsable(); }))
        accept();
}

void CRadiatorValvesRedactorDialog::slotAddToCombo1()
{
    m_level1.Add(m_records, [this] { slotComboChanged1(-1); });
}

void CRadiatorValvesRedactorDialog::slotDelToCombo1()
{
    m_level1.Delete(m_records, [this] { slotComboChanged1(-1); });
}

void CRadiatorValvesRedactorDialog::slotModToCombo1()
{
    m_level1.Rename(m_records);
}

void CRadiatorValvesRedactorDialog::slotAddToTable()
{
    m_level1.AddRow(m_records);
}

void CRadiatorValvesRedactorDialog::slotDelToTable()
{
    m_level1.DeleteRow(m_records);
}

void CRadiatorValvesRedactorDialog::slotComboChanged1(int)
{
    m_level1.Show(m_records);
}

// Only the changed cell is read; the row is the valve of that place.
void CRadiatorValvesRedactorDialog::slotTableCellChanged(int row, int column)
{
    CRadiatorValveEntry* item = m_level1.ItemOfRow(m_records, row);
    if (!item)
        return;
    CRadiatorValveEntry& valve = *item;
    const QString text = QuorelRedactor::CellText(m_pDataTableWidget, row, column);
    switch (column)
    {
    case ColumnVendor:
        valve.vendor = text;
        break;
    case ColumnModel:
        valve.model = text;
        break;
    case ColumnSetupType:
        valve.setupType = text;
        break;
    case ColumnDescription:
        valve.description = text;
        break;
    case ColumnKoef:
    {
        double koef = 0.0;
        if (QuorelRedactor::ReadDoubleCell(this, m_pDataTableWidget, row, column,
                                           QuorelDatabase::Ranges::ValveCapacity, koef))
            valve.koef = koef;
        return;
    }
    default:
        return;
    }
}

void CRadiatorValvesRedactorDialog::slotChangedGroupId(const QString& text)
{
    m_level1.WriteGroupId(m_records, text);
}

} // namespace QuorelRadiatorValvesDatabase
