#include "CoolantDatabase.h"

#include "DatabaseMessage.h"
#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "ReferenceRanges.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"

#include <QApplication>
#include <QDebug>

#include <algorithm>
#include <climits>
#include <vector>

#include "editors/CoolantRedactorDialog.h"

#include "pickers/LoopsDialog.h"

namespace QuorelCoolantDatabase
{

namespace
{

const QuorelDatabase::CNumberRange& kTemperature = QuorelDatabase::Ranges::CoolantTemperature;
const QuorelDatabase::CNumberRange& kHeatCapacity = QuorelDatabase::Ranges::CoolantHeatCapacity;
const QuorelDatabase::CNumberRange& kDensity = QuorelDatabase::Ranges::CoolantDensity;
const QuorelDatabase::CNumberRange& kViscosity = QuorelDatabase::Ranges::CoolantViscosity;

} // namespace

CCoolantDatabase::CCoolantDatabase()
{
    m_caption = QApplication::tr("Теплоносители");
    m_tableName = QStringLiteral("COOLANTS");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CLoopsDialog* CCoolantDatabase::GetLoopsDialog() const
{
    // Few sessions ever open the dialog: it is built on first use, not with
    // the database.
    if (!m_pLoopsDialog)
    {
        m_pLoopsDialog = new CLoopsDialog(nullptr);
        QuorelDatabase::CentreOnPrimaryScreen(m_pLoopsDialog);
    }
    return m_pLoopsDialog;
}

CCoolantDatabase::~CCoolantDatabase()
{
    delete m_pLoopsDialog;
    m_pLoopsDialog = nullptr;
}

int CCoolantDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseCoolants;
}

void CCoolantDatabase::ShowRedactor()
{
    if (QuorelDatabase::RunRedactor<CCoolantRedactorDialog>(m_coolants, m_caption))
        SaveTable();
}

const CCoolantEntry* CCoolantDatabase::FindCoolant(const QString& name) const
{
    const auto it = m_coolants.find(CCoolantEntry(name, -1));
    return it == m_coolants.end() ? nullptr : &*it;
}

QuorelDatabase::ERecordState CCoolantDatabase::GetCoolantState(const QString& name) const
{
    const CCoolantEntry* coolant = FindCoolant(name);
    if (coolant)
        return coolant->rows.empty() ? QuorelDatabase::ERecordState::Unusable : QuorelDatabase::ERecordState::Usable;
    return m_tableMissing ? QuorelDatabase::ERecordState::TableMissing : QuorelDatabase::ERecordState::Absent;
}

void CCoolantDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    m_tableMissing = !reader.TableFound();
    const int nameColumn = reader.RequiredColumn("coolantName");
    const int groupColumn = reader.RequiredColumn("groupId");
    const int tColumn = reader.RequiredColumn("T");
    const int cColumn = reader.RequiredColumn("C");
    const int roColumn = reader.RequiredColumn("RO");
    const int vzkColumn = reader.RequiredColumn("VZK");
    m_coolants.clear();
    QString current;
    while (reader.Next())
    {
        const QString name = reader.Text(nameColumn);
        if (!name.isEmpty())
        {
            current = name;
            m_coolants.insert(CCoolantEntry(name, reader.Int(groupColumn)));
            continue;
        }
        const auto it = m_coolants.find(CCoolantEntry(current, -1));
        if (it == m_coolants.end())
        {
            if (nameColumn >= 0)
                QuorelDatabase::reportRowWithoutGroup(m_tableName, reader.Row());
            continue;
        }
        // The rows are not part of the set's key.
        CCoolantEntry& coolant = const_cast<CCoolantEntry&>(*it);
        // A row with a value that does not fit, or with a temperature an
        // earlier row has, is reported and held back as the table holds it.
        const std::optional<double> t = reader.CheckedNumber(tColumn, kTemperature, current);
        const std::optional<double> c = reader.CheckedNumber(cColumn, kHeatCapacity, current);
        const std::optional<double> ro = reader.CheckedNumber(roColumn, kDensity, current);
        const std::optional<double> vzk = reader.CheckedNumber(vzkColumn, kViscosity, current);
        // A temperature is whole degrees ("20.0" is 20).
        const bool repeated = t && coolant.FindRow(static_cast<int>(*t));
        if (repeated)
            QuorelDatabase::reportValueProblem(m_tableName, reader.Row(), current, QStringLiteral("T"),
                                               reader.Text(tColumn),
                                               QuorelDatabase::CMessage::Instance().GetText(QuorelDatabase::MsgFaultRepeatedTemperature));
        if (!t || !c || !ro || !vzk || repeated)
        {
            const int index = int(coolant.rows.size() + coolant.heldRows.size());
            coolant.heldRows.push_back({index, reader.Value(tColumn), reader.Value(cColumn), reader.Value(roColumn),
                                        reader.Value(vzkColumn)});
            continue;
        }
        coolant.AddRow(CCoolantRow(static_cast<int>(*t), *c, *ro, *vzk));
    }
}

bool CCoolantDatabase::SaveTable()
{
    const QString problem = QuorelDatabase::CheckNames(
        m_coolants, [](const CCoolantEntry& c) { return c.coolantName; }, QApplication::tr("теплоноситель"));
    if (!problem.isEmpty())
        return QuorelDatabase::CTableSave::Refuse(m_tableName, problem);
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (SortID integer PRIMARY KEY, coolantName "
                                                   "varchar, groupId integer, T varchar, C varchar, RO varchar, "
                                                   "VZK varchar)"), &m_storedRows);
    const QString insertCoolant =
        QStringLiteral("insert INTO %1 (coolantName, groupId) VALUES(:coolantName, :groupId)");
    const QString insertRow = QStringLiteral("insert INTO %1 (T, C, RO, VZK) VALUES(:T, :C, :RO, :VZK)");
    // The coolants in the order the table holds them (the set orders them by
    // name); a new or renamed one after them, by name.
    std::vector<const CCoolantEntry*> ordered;
    for (const CCoolantEntry& coolant : m_coolants)
        ordered.push_back(&coolant);
    auto place = [this](const CCoolantEntry* coolant) {
        const int row = m_storedRows.FindRow(QStringLiteral("coolantName"), coolant->coolantName);
        return row < 0 ? INT_MAX : row;
    };
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&](const CCoolantEntry* a, const CCoolantEntry* b) { return place(a) < place(b); });
    for (const CCoolantEntry* entry : ordered)
    {
        const CCoolantEntry& coolant = *entry;
        if (!save.Insert(insertCoolant, {{"coolantName", coolant.coolantName}, {"groupId", coolant.groupId}}))
            break;
        // The usable rows by temperature, the held ones at their places.
        std::vector<CCoolantHeldRow> rows;
        rows.reserve(coolant.rows.size() + coolant.heldRows.size());
        for (const CCoolantRow& row : coolant.rows)
            rows.push_back({0, row.T, row.C, row.RO, row.VZK});
        for (const CCoolantHeldRow& held : coolant.heldRows)
            rows.insert(rows.begin() + std::min(size_t(std::max(held.index, 0)), rows.size()), held);
        for (const CCoolantHeldRow& row : rows)
        {
            if (!save.Insert(insertRow, {{"T", row.T}, {"C", row.C}, {"RO", row.RO}, {"VZK", row.VZK}}))
                break;
        }
        if (save.Failed())
            break;
    }
    return save.Finish();
}

} // namespace QuorelCoolantDatabase
