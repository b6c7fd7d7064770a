#include "ConnectionNodesDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"

#include <QApplication>

#include "editors/ConnectionNodesRedactorDialog.h"

namespace QuorelConnectionNodesDatabase
{

void CConnectionNodeEntry::AssignValues(const CConnectionNodeEntry& other)
{
    sysNum = other.sysNum;
    rate = other.rate;
    leaking = other.leaking;
    description = other.description;
    image = other.image;
}

CConnectionNodesDatabase::CConnectionNodesDatabase()
{
    m_caption = QApplication::tr("Присоединительные узлы");
    m_tableName = QStringLiteral("CONNECTING_NODES");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CConnectionNodesDatabase::~CConnectionNodesDatabase() = default;

int CConnectionNodesDatabase::GetDatabaseType() const
{
    return QuorelInterfaces::DatabaseConnectionNodes;
}

void CConnectionNodesDatabase::ShowRedactor()
{
    if (QuorelDatabase::RunRedactor<CConnectionNodesRedactorDialog>(m_nodes, m_caption))
        SaveTable();
}

const CConnectionNodeEntry* CConnectionNodesDatabase::FindNode(int id) const
{
    return QuorelDatabase::FindFirstIf(m_nodes, [&](const CConnectionNodeEntry& n) { return n.id == id; });
}

void CConnectionNodesDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName);
    const int id = reader.Column("id");
    const int sysNum = reader.Column("sysNum");
    const int description = reader.Column("description");
    const int rate = reader.Column("rate");
    const int leaking = reader.Column("leaking");
    const int image = reader.Column("image");
    m_nodes.clear();
    while (reader.Next())
    {
        CConnectionNodeEntry node(reader.Int(id));
        node.sysNum = reader.Int(sysNum);
        node.rate = reader.Double(rate);
        node.leaking = reader.Double(leaking);
        node.description = reader.Text(description);
        node.image = reader.Bytes(image);
        m_nodes.push_back(node);
    }
}

bool CConnectionNodesDatabase::SaveTable()
{
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (sortID integer PRIMARY KEY AUTOINCREMENT, id "
                                                   "integer, sysNum varchar, rate float, leaking varchar, "
                                                   "description varchar, image BLOB)"));
    const QString insert = QStringLiteral("insert INTO %1 (id, sysNum, description, rate, leaking, image) "
                                          "VALUES(:id, :sysNum, :description, :rate, :leaking, :image)");
    for (const CConnectionNodeEntry& node : m_nodes)
    {
        if (!save.Insert(insert, {{"id", node.id},
                                  {"sysNum", node.sysNum},
                                  {"description", node.description},
                                  {"rate", node.rate},
                                  {"leaking", node.leaking},
                                  {"image", node.image}}))
            break;
    }
    return save.Finish();
}

} // namespace QuorelConnectionNodesDatabase
