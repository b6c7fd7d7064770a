#include "RadiatorValvesRedactorDialog.h"

#include <algorithm>

namespace QuorelRadiatorValvesDatabase
{

namespace
{

auto GroupName = [](auto& group) -> auto& { return group.groupName; };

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

CRadiatorValvesRedactorDialog::CRadiatorValvesRedactorDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_level1.duplicate = tr("Категория с таким именем уже существует!");
    m_level1.notFound = tr("Не удалось найти категорию %1!");
    m_level1.deleteQuestion = tr("Подтверждаете удаление категории?");
    m_strDeleteRowQuestion = tr("Подтверждаете удаление радиаторной арматуры?");
    m_level1.addTitle = tr("Добавление нового типа прибора");
    m_level1.renameTitle = tr("Изменение типа арматуры");

    connect(m_pOKBtn, SIGNAL(clicked()), this, SLOT(slotClickedOk()));
    connect(m_pCancelBtn, SIGNAL(clicked()), this, SLOT(reject()));
    connect(m_pAdd1, SIGNAL(clicked()), this, SLOT(slotAddToCombo1()));
    connect(m_pDel1, SIGNAL(clicked()), this, SLOT(slotDelToCombo1()));
    connect(m_pMod1, SIGNAL(clicked()), this, SLOT(slotModToCombo1()));
    connect(m_pAdd2, SIGNAL(clicked()), this, SLOT(slotAddToTable()));
    connect(m_pDel2, SIGNAL(clicked()), this, SLOT(slotDelToTable()));
    connect(m_lineEditId, SIGNAL(textChanged(QString)), this, SLOT(slotChangedGroupId(QString)));
    connect(m_pComboBox1, SIGNAL(currentIndexChanged(int)), this, SLOT(slotComboChanged1(int)));
    connect(m_pDataTableWidget, SIGNAL(cellChanged(int, int)), this, SLOT(slotTableCellChanged(int, int)));

    m_pDataTableWidget->setColumnHidden(ColumnId, true);
    groupBox->setVisible(false);
    QuorelRedactor::SetupGroupIdField(m_lineEditId);
}

CRadiatorValvesRedactorDialog::~CRadiatorValvesRedactorDialog() = default;

void CRadiatorValvesRedactorDialog::LoadRecords(const std::vector<CRadiatorValveGroup>& records)
{
    m_records = records;
    fillFirstCombo();
}

void CRadiatorValvesRedactorDialog::fillFirstCombo()
{
    QStringList names = QuorelRedactor::NamesOf(m_records, GroupName);
    std::sort(names.begin(), names.end());
    QuorelRedactor::SetComboItems(m_pComboBox1, names);
    slotComboChanged1(-1);
}

CRadiatorValveGroup* CRadiatorValvesRedactorDialog::currentGroup()
{
    CRadiatorValveGroup* group = QuorelRedactor::FindNamed(m_records, m_pComboBox1->currentText(), GroupName);
    if (!group)
        QuorelRedactor::ShowNotFound(this, m_level1, m_pComboBox1->currentText());
    return group;
}

void CRadiatorValvesRedactorDialog::moveToEnd(const CRadiatorValveGroup& changed)
{
    const CRadiatorValveGroup copy = changed;
    const auto it = std::find_if(m_records.begin(), m_records.end(),
                                 [&](const CRadiatorValveGroup& g) { return &g == &changed; });
    m_records.erase(it);
    m_records.push_back(copy);
}

void CRadiatorValvesRedactorDialog::slotClickedOk()
{
    accept();
}

void CRadiatorValvesRedactorDialog::slotAddToCombo1()
{
    QuorelRedactor::AddNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName,
        [](const QString& name) { return CRadiatorValveGroup(name, -1); }, [this] { slotComboChanged1(-1); });
}

void CRadiatorValvesRedactorDialog::slotDelToCombo1()
{
    QuorelRedactor::DeleteNamedEntry(
        this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName, [this] { slotComboChanged1(-1); });
}

void CRadiatorValvesRedactorDialog::slotModToCombo1()
{
    QuorelRedactor::RenameNamedEntry(this, m_level1, m_pComboBox1, [this] { return &m_records; }, GroupName);
}

// A new valve gets a number no valve of the group has.
void CRadiatorValvesRedactorDialog::slotAddToTable()
{
    CRadiatorValveGroup* group = currentGroup();
    if (!group)
        return;
    int id = 0;
    for (const CRadiatorValveEntry& valve : group->valves)
        id = std::max(id, valve.id + 1);
    group->AddValve(CRadiatorValveEntry(id));
    moveToEnd(*group);
    slotComboChanged1(-1);
}

// The valve of the chosen row goes, whatever the numbers of the valves.
void CRadiatorValvesRedactorDialog::slotDelToTable()
{
    const int row = m_pDataTableWidget->currentRow();
    if (row < 0)
        return;
    if (!QuorelRedactor::Confirm(this, m_strDeleteRowQuestion))
        return;
    CRadiatorValveGroup* group = currentGroup();
    if (!group)
        return;
    if (row < int(group->valves.size()))
        group->valves.erase(group->valves.begin() + row);
    for (int i = 0; i < int(group->valves.size()); ++i)
        group->valves[i].id = i;
    moveToEnd(*group);
    slotComboChanged1(-1);
}

void CRadiatorValvesRedactorDialog::slotComboChanged1(int)
{
    QuorelRedactor::ClearTable(m_pDataTableWidget);
    if (m_records.empty())
        return;
    const CRadiatorValveGroup* group = currentGroup();
    if (!group)
        return;
    QTableWidget* table = m_pDataTableWidget;
    const bool blocked = table->blockSignals(true);
    int row = 0;
    for (const CRadiatorValveEntry& valve : group->valves)
    {
        table->insertRow(row);
        table->setItem(row, ColumnId, new QTableWidgetItem(QString::number(valve.id)));
        table->setItem(row, ColumnVendor, new QTableWidgetItem(valve.vendor));
        table->setItem(row, ColumnModel, new QTableWidgetItem(valve.model));
        table->setItem(row, ColumnSetupType, new QTableWidgetItem(valve.setupType));
        table->setItem(row, ColumnDescription, new QTableWidgetItem(valve.description));
        table->setItem(row, ColumnKoef, new QTableWidgetItem(QuorelRedactor::FixedText(valve.koef, 2)));
        ++row;
    }
    table->blockSignals(blocked);
    QuorelRedactor::ShowGroupId(m_lineEditId, group->groupId);
    QuorelRedactor::FitTable(table);
}

// Only the changed cell is read; the row is the valve of that place.
void CRadiatorValvesRedactorDialog::slotTableCellChanged(int row, int column)
{
    CRadiatorValveGroup* group = currentGroup();
    if (!group || row < 0 || row >= int(group->valves.size()))
        return;
    CRadiatorValveEntry& valve = group->valves[row];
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
                                           QuorelRedactor::FixedText(valve.koef, 2), koef))
            valve.koef = koef;
        break;
    }
    default:
        break;
    }
}

void CRadiatorValvesRedactorDialog::slotChangedGroupId(const QString& text)
{
    CRadiatorValveGroup* group = currentGroup();
    if (group)
        group->groupId = QuorelRedactor::ReadGroupId(text);
}

} // namespace QuorelRadiatorValvesDatabase
