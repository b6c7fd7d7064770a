#include "CoolantRedactorDialog.h"

#include "LevelBarConnections.h"
#include "ReferenceRanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QuorelCoolantDatabase
{

namespace
{

enum Column
{
    ColumnT = 0,
    ColumnC = 1,
    ColumnRO = 2,
    ColumnVZK = 3
};

// The temperature a table row stands for: the key of its record, kept with
// the row while the user retypes the cell.
const int KeyRole = Qt::UserRole;

const QuorelDatabase::CNumberRange& RangeOf(int column)
{
    switch (column)
    {
    case ColumnC:
        return QuorelDatabase::Ranges::CoolantHeatCapacity;
    case ColumnRO:
        return QuorelDatabase::Ranges::CoolantDensity;
    default:
        return QuorelDatabase::Ranges::CoolantViscosity;
    }
}

double CCoolantRow::*ValueOf(int column)
{
    switch (column)
    {
    case ColumnC:
        return &CCoolantRow::C;
    case ColumnRO:
        return &CCoolantRow::RO;
    default:
        return &CCoolantRow::VZK;
    }
}

// The temperature of a new property row, one the coolant does not hold yet:
// one step of its table above its highest row (the step between its two
// highest rows, at least 1 °C), or one step below its lowest where that would
// pass the range of temperatures; 0 °C for a coolant without rows. A table
// holding every degree of the range leaves none (the result is then a
// temperature it holds).
int NewRowTemperature(const CCoolantEntry& coolant)
{
    const QuorelDatabase::CNumberRange& range = QuorelDatabase::Ranges::CoolantTemperature;
    const std::set<CCoolantRow>& rows = coolant.rows;
    if (rows.empty())
        return 0;
    const int highest = rows.rbegin()->T;
    const int lowest = rows.begin()->T;
    const int step = rows.size() > 1 ? std::max(1, highest - std::next(rows.rbegin())->T) : 1;
    if (highest + step <= range.max)
        return highest + step;
    const int lowStep = rows.size() > 1 ? std::max(1, std::next(rows.begin())->T - lowest) : 1;
    if (lowest - lowStep >= range.min)
        return lowest - lowStep;
    for (int T = int(range.min); T <= int(range.max); ++T)
        if (!coolant.FindRow(T))
            return T;
    return highest;
}

} // namespace

// The values of a coolant compared for unsaved changes.
auto RecordFields(const CCoolantRow& r)
{
    return std::tie(r.T, r.C, r.RO, r.VZK);
}

auto RecordFields(const CCoolantHeldRow& r)
{
    return std::tie(r.index, r.T, r.C, r.RO, r.VZK);
}

auto RecordFields(const CCoolantEntry& c)
{
    return std::tie(c.coolantName, c.groupId, c.rows, c.heldRows);
}

CCoolantRedactorDialog::CCoolantRedactorDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    QuorelRedactor::SetupRedactorWindow(this);
    m_level1 = QuorelRedactor::CategoryTexts(tr("Добавление нового теплоносителя"), tr("Изменение теплоносителя"));
    m_strDuplicateTemperature = tr("Параметр с температурой %1 уже существует!");
    m_strDeleteRows = tr("Подтверждаете удаление параметров теплоносителя?");
    m_strRowName = tr("температура %1 °С");

    QuorelRedactor::ConnectLevelButtons<1>(this);
    QuorelRedactor::ConnectRowsAndGroupId(this, m_pAddToTable, m_pDelToTable);
    QuorelRedactor::ConnectLevelViews<1>(this);

    QuorelRedactor::SetupGroupIdField(m_lineEditId);
    QuorelRedactor::SetupRecordTable(m_pDataTableWidget);
}

CCoolantRedactorDialog::~CCoolantRedactorDialog() = default;

void CCoolantRedactorDialog::reject()
{
    if (QuorelRedactor::MayDiscardChanges(this))
        QDialog::reject();
}

void CCoolantRedactorDialog::LoadRecords(const std::set<CCoolantEntry>& records)
{
    if (&records != &m_records)
        m_records = records;
    QuorelRedactor::TrackRecords(this, m_records);
    fillFirstCombo();
}

void CCoolantRedactorDialog::fillFirstCombo()
{
    QuorelRedactor::SetComboItems(m_pComboBox1,
                                  QuorelRedactor::NamesOf(m_records, [](const CCoolantEntry& c) { return c.coolantName; }));
    slotComboChanged1(-1);
}

std::set<CCoolantEntry>::iterator CCoolantRedactorDialog::currentCoolant()
{
    const QString name = QuorelRedactor::ComboName(m_pComboBox1);
    const auto it = std::find_if(m_records.begin(), m_records.end(),
                                 [&](const CCoolantEntry& c) { return c.coolantName == name; });
    if (it == m_records.end())
        QuorelRedactor::ShowNotFound(this, m_level1, name);
    return it;
}

void CCoolantRedactorDialog::replace(std::set<CCoolantEntry>::iterator it, const CCoolantEntry& copy)
{
    m_records.erase(it);
    m_records.insert(copy);
}

void CCoolantRedactorDialog::slotClickedOk()
{
    // A coolant without a type number cannot be told apart by the modules
    // that read it: it is refused until a number is typed.
    if (QuorelRedactor::RefuseWhileGroupIdRefused(this, m_lineEditId)
        || QuorelRedactor::RefuseWhileCellsRefused(this, m_pDataTableWidget))
        return;
    if (QuorelRedactor::RefuseGroupWithoutNumber(this, m_pComboBox1, m_lineEditId, m_records,
                                                 [](const CCoolantEntry& c) { return c.coolantName; }))
        return;
    if (!refuseUnusableRow())
        accept();
}

// A property row the next load would not take (a value not given or out of
// its range) is shown with its coolant and refused.
bool CCoolantRedactorDialog::refuseUnusableRow()
{
    for (const CCoolantEntry& coolant : m_records)
    {
        int row = 0;
        for (const CCoolantRow& values : coolant.rows)
        {
            const bool usable = QuorelDatabase::NumberFault(values.C, RangeOf(ColumnC)).isEmpty()
                && QuorelDatabase::NumberFault(values.RO, RangeOf(ColumnRO)).isEmpty()
                && QuorelDatabase::NumberFault(values.VZK, RangeOf(ColumnVZK)).isEmpty();
            if (!usable)
            {
                const QString name = coolant.coolantName;
                if (QuorelRedactor::ComboName(m_pComboBox1) != name)
                    QuorelRedactor::ChooseComboItem(m_pComboBox1, name);
                const auto shown = currentCoolant();
                if (shown == m_records.end())
                    return true;
                const auto it = std::next(shown->rows.begin(), std::min<std::ptrdiff_t>(row, shown->rows.size()));
                if (it == shown->rows.end())
                    return true;
                for (const int column : {ColumnC, ColumnRO, ColumnVZK})
                {
                    if (QuorelRedactor::RefuseStoredNumber(this, m_pDataTableWidget, row, column, (*it).*ValueOf(column),
                                                           RangeOf(column)))
                        return true;
                }
            }
            ++row;
        }
    }
    return false;
}

void CCoolantRedactorDialog::slotAddToCombo1()
{
    QString name;
    if (!QuorelRedactor::AskName(this, m_level1.addTitle, QString(), name))
        return;
    if (m_records.count(CCoolantEntry(name)))
    {
        QuorelRedactor::ShowInformation(this, m_level1.duplicate);
        return;
    }
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    m_records.insert(CCoolantEntry(name, -1));
    QuorelRedactor::AppendComboItem(m_pComboBox1, name);
    slotComboChanged1(-1);
    QuorelRedactor::FocusAddedEntry(this);
}

void CCoolantRedactorDialog::slotDelToCombo1()
{
    if (!QuorelRedactor::Confirm(
            this, QuorelRedactor::DeleteEntryQuestion(m_level1.deleteQuestion, QuorelRedactor::ComboName(m_pComboBox1))))
        return;
    const auto it = currentCoolant();
    if (it == m_records.end())
        return;
    m_records.erase(it);
    QuorelRedactor::ForgetRefusedTexts(this);
    QuorelRedactor::RemoveCurrentComboItem(m_pComboBox1);
    slotComboChanged1(-1);
}

void CCoolantRedactorDialog::slotModToCombo1()
{
    const QString oldName = QuorelRedactor::ComboName(m_pComboBox1);
    QString name;
    if (!QuorelRedactor::AskName(this, m_level1.renameTitle, oldName, name))
        return;
    if (m_records.count(CCoolantEntry(name)))
    {
        QuorelRedactor::ShowInformation(this, m_level1.duplicate);
        return;
    }
    const auto it = currentCoolant();
    if (it == m_records.end())
        return;
    CCoolantEntry copy = *it;
    copy.coolantName = name;
    replace(it, copy);
    QuorelRedactor::ReplaceCurrentComboItem(m_pComboBox1, name);
}

void CCoolantRedactorDialog::slotAddToTable()
{
    const auto it = currentCoolant();
    if (it == m_records.end())
        return;
    // A temperature the coolant does not hold yet: the next one of its table
    // (a row at 0 °C, which most tables hold, could never be added).
    const int T = NewRowTemperature(*it);
    if (it->FindRow(T))
    {
        QuorelRedactor::ShowInformation(this, m_strDuplicateTemperature.arg(T));
        return;
    }
    // The new row has no properties until they are typed: its cells stay
    // empty (no value is made up for it), and OK is refused, naming the row
    // and the column, until they are given, so that it never reaches the
    // database unfilled. It stands in the place of its temperature among
    // the rows (the others keep what they show) and its first cell is opened
    // for typing.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const CCoolantRow values(T, none, none, none);
    CCoolantEntry copy = *it;
    copy.AddRow(values);
    replace(it, copy);
    int row = 0;
    while (row < m_pDataTableWidget->rowCount() && m_pDataTableWidget->item(row, ColumnT)
           && m_pDataTableWidget->item(row, ColumnT)->data(KeyRole).toInt() < T)
        ++row;
    insertPropertyRow(row, values);
    QuorelRedactor::EditFirstCell(m_pDataTableWidget, row);
}

// The selected rows go, after a question that names their temperatures.
void CCoolantRedactorDialog::slotDelToTable()
{
    const QList<int> rows = QuorelRedactor::SelectedRows(m_pDataTableWidget);
    if (rows.isEmpty())
        return;
    if (!QuorelRedactor::ConfirmRowsDelete(this, m_strDeleteRows, rows, [this](int row) {
            const QTableWidgetItem* key = m_pDataTableWidget->item(row, ColumnT);
            return key ? m_strRowName.arg(key->data(KeyRole).toInt()) : QString();
        }))
        return;
    const auto it = currentCoolant();
    if (it == m_records.end())
        return;
    CCoolantEntry copy = *it;
    for (const int row : rows)
    {
        if (const QTableWidgetItem* key = m_pDataTableWidget->item(row, ColumnT))
            copy.RemoveRow(CCoolantRow(key->data(KeyRole).toInt(), 0.0, 0.0, 0.0));
    }
    replace(it, copy);
    // The rows go with their properties; the others keep what they show.
    const bool blocked = m_pDataTableWidget->blockSignals(true);
    for (int i = rows.size() - 1; i >= 0; --i)
        m_pDataTableWidget->removeRow(rows[i]);
    m_pDataTableWidget->blockSignals(blocked);
}

void CCoolantRedactorDialog::slotComboChanged1(int)
{
    if (!QuorelRedactor::MayDropRefusedText(this))
        return;
    QuorelRedactor::ClearTable(m_pDataTableWidget);
    if (m_records.empty())
        return;
    const auto it = currentCoolant();
    if (it == m_records.end())
        return;
    QTableWidget* table = m_pDataTableWidget;
    int row = 0;
    for (const CCoolantRow& values : it->rows)
        insertPropertyRow(row++, values);
    QuorelRedactor::ShowGroupId(m_lineEditId, it->groupId);
    QuorelRedactor::FitTable(table);
}

void CCoolantRedactorDialog::insertPropertyRow(int row, const CCoolantRow& values)
{
    QTableWidget* table = m_pDataTableWidget;
    const bool blocked = table->blockSignals(true);
    table->insertRow(row);
    auto* key = new QTableWidgetItem(QString::number(values.T));
    key->setData(KeyRole, values.T);
    table->setItem(row, ColumnT, key);
    table->setItem(row, ColumnC, new QTableWidgetItem(QuorelRedactor::NumberText(values.C)));
    table->setItem(row, ColumnRO, new QTableWidgetItem(QuorelRedactor::NumberText(values.RO)));
    table->setItem(row, ColumnVZK, new QTableWidgetItem(QuorelRedactor::NumberText(values.VZK)));
    table->blockSignals(blocked);
}

// Only the changed cell is read: the other values of the row keep their
// full precision.
void CCoolantRedactorDialog::slotTableCellChanged(int row, int column)
{
    const auto it = currentCoolant();
    if (it == m_records.end())
        return;
    QTableWidgetItem* key = m_pDataTableWidget->item(row, ColumnT);
    if (!key)
        return;
    const int T = key->data(KeyRole).toInt();
    const CCoolantRow* found = it->FindRow(T);
    if (!found)
        return;
    CCoolantRow values = *found;
    if (column == ColumnT)
    {
        int newT = T;
        if (!QuorelRedactor::ReadIntCell(this, m_pDataTableWidget, row, column,
                                         QuorelDatabase::Ranges::CoolantTemperature, newT)
            || newT == T)
            return;
        if (it->FindRow(newT))
        {
            QuorelRedactor::RefuseCell(this, m_pDataTableWidget, row, column, m_strDuplicateTemperature.arg(newT));
            return;
        }
        values.T = newT;
        const bool blocked = m_pDataTableWidget->blockSignals(true);
        key->setData(KeyRole, newT);
        m_pDataTableWidget->blockSignals(blocked);
    }
    else
    {
        double CCoolantRow::*field = ValueOf(column);
        double value = 0.0;
        if (!QuorelRedactor::ReadDoubleCell(this, m_pDataTableWidget, row, column, RangeOf(column), value))
            return;
        values.*field = value;
    }
    CCoolantEntry copy = *it;
    copy.RemoveRow(CCoolantRow(T, 0.0, 0.0, 0.0));
    copy.AddRow(values);
    replace(it, copy);
}

// The type number is the kind of coolant (water, one glycol or another):
// solutions of one glycol share it.
void CCoolantRedactorDialog::slotChangedGroupId(const QString& text)
{
    const auto it = currentCoolant();
    if (it == m_records.end())
        return;
    CCoolantEntry copy = *it;
    copy.groupId = QuorelRedactor::ReadGroupId(text);
    replace(it, copy);
}

} // namespace QuorelCoolantDatabase
