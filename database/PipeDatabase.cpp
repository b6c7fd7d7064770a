#include "PipeDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "RedactorSupport.h"

#include <QApplication>

#include "editors/PipeRedactorDialog.h"

namespace QuorelPipeDatabase
{

CPipeEntry::CPipeEntry(const QString& pipeType, const QString& d_outside, const QString& d_inside,
                       const QString& roughness, const QString& lamda)
    : pipeType(pipeType), d_outside(d_outside), d_inside(d_inside), roughness(roughness), lamda(lamda)
{
}

CPipeDatabase::CPipeDatabase()
{
    m_caption = QApplication::tr("Трубы");
    m_tableName = QStringLiteral("PIPES");
    LoadTable();
}

CPipeDatabase::~CPipeDatabase() = default;

int CPipeDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabasePipes;
}

void CPipeDatabase::ShowRedactor()
{
    if (QuorelDatabase::RunRedactor<CPipeRedactorDialog>(m_pipes, m_caption))
        SaveTable();
}

const CPipeEntry* CPipeDatabase::FindPipe(const QString& pipeType) const
{
    return QuorelDatabase::FindFirstIf(m_pipes, [&](const CPipeEntry& p) { return p.pipeType == pipeType; });
}

void CPipeDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName);
    const int type = reader.Column("pipeType");
    const int outside = reader.Column("d_outside");
    const int inside = reader.Column("d_inside");
    const int roughness = reader.Column("roughness");
    const int lamda = reader.Column("lamda");
    m_pipes.clear();
    while (reader.Next())
    {
        m_pipes.emplace_back(reader.Text(type), reader.NumberText(outside), reader.NumberText(inside),
                             reader.NumberText(roughness), reader.NumberText(lamda));
    }
}

bool CPipeDatabase::SaveTable()
{
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (sortID integer PRIMARY KEY AUTOINCREMENT, "
                                                   "pipeType varchar, d_outside varchar, d_inside varchar, "
                                                   "roughness varchar, lamda varchar)"));
    const QString insert = QStringLiteral("insert INTO %1 (pipeType, d_outside, d_inside, roughness, lamda) "
                                          "VALUES(:pipeType, :d_outside, :d_inside, :roughness, :lamda)");
    for (const CPipeEntry& pipe : m_pipes)
    {
        if (!save.Insert(insert, {{"pipeType", pipe.pipeType},
                                  {"d_outside", pipe.d_outside},
                                  {"d_inside", pipe.d_inside},
                                  {"roughness", pipe.roughness},
                                  {"lamda", pipe.lamda}}))
            break;
    }
    return save.Finish();
}

} // namespace QuorelPipeDatabase
