#include "CoolantDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "RedactorSupport.h"

#include <QApplication>
#include <QDebug>

#include "editors/CoolantRedactorDialog.h"

#include "pickers/LoopsDialog.h"

namespace QuorelCoolantDatabase
{

CCoolantDatabase::CCoolantDatabase()
{
    m_caption = QApplication::tr("Теплоносители");
    m_tableName = QStringLiteral("COOLANTS");
    m_pLoopsDialog = new CLoopsDialog(nullptr);
    QuorelDatabase::CentreOnPrimaryScreen(m_pLoopsDialog);
    LoadTable();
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

void CCoolantDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName);
    const int nameColumn = reader.Column("coolantName");
    const int groupColumn = reader.Column("groupId");
    const int tColumn = reader.Column("T");
    const int cColumn = reader.Column("C");
    const int roColumn = reader.Column("RO");
    const int vzkColumn = reader.Column("VZK");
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
            qCritical() << "[ERROR] Coolant group not found!" << current;
            continue;
        }
        // The rows are not part of the set's key.
        const_cast<CCoolantEntry&>(*it).AddRow(CCoolantRow(reader.Int(tColumn), reader.Double(cColumn),
                                                           reader.Double(roColumn), reader.Double(vzkColumn)));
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
                                                   "VZK varchar)"));
    const QString insertCoolant =
        QStringLiteral("insert INTO %1 (coolantName, groupId) VALUES(:coolantName, :groupId)");
    const QString insertRow = QStringLiteral("insert INTO %1 (T, C, RO, VZK) VALUES(:T, :C, :RO, :VZK)");
    for (const CCoolantEntry& coolant : m_coolants)
    {
        if (!save.Insert(insertCoolant, {{"coolantName", coolant.coolantName}, {"groupId", coolant.groupId}}))
            break;
        for (const CCoolantRow& row : coolant.rows)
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
