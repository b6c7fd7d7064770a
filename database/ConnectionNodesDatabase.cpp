/*
 * Keeps the connection nodes of the table CONNECTING_NODES in memory, split in two: the usable
 * ones that the modules compute with, and the held back ones that only the editor and the save
 * see. LoadTable() and ShowRedactor() both hand a full list to SetTableNodes(), which makes the
 * split, and GetTableNodes() joins the two again. SaveTable() writes that joined list, so a change
 * has to go through SetTableNodes() before it is saved. Reading and saving share m_storedRows.
 */
#include "ConnectionNodesDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"
#include "ReferenceRanges.h"

#include <QApplication>

#include "editors/ConnectionNodesRedactorDialog.h"

namespace QuorelConnectionNodesDatabase
{

// The id stays as it is because equality and FindNode() go by it: the target takes new values but
// remains the same node. A field added to the entry must be added here too.
void CConnectionNodeEntry::AssignValues(const CConnectionNodeEntry& other)
{
    sysNum = other.sysNum;
    rate = other.rate;
    leaking = other.leaking;
    description = other.description;
    image = other.image;
}

// A check that finds nothing wrong returns an empty text, so all three must be empty.
// SetTableNodes() uses this to choose which nodes to hold back; the description and image play no
// part.
bool CConnectionNodeEntry::IsUsable() const
{
    return QuorelDatabase::NumberFault(leaking, QuorelDatabase::Ranges::FlowInCoefficient).isEmpty()
        && QuorelDatabase::NumberFault(rate, QuorelDatabase::Ranges::NodeRate).isEmpty()
        && QuorelDatabase::NumberFault(sysNum, QuorelDatabase::Ranges::NodeSystem).isEmpty();
}

CConnectionNodesDatabase::CConnectionNodesDatabase()
{
    m_caption = QApplication::tr("Присоединительные узлы");
    m_tableName = QStringLiteral("CONNECTING_NODES");
    // The table name is set before this because LoadTable() reads by it. When reading is deferred,
    // both lists stay empty until LoadTable() is called.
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
    // The editor works on a copy that includes the held back nodes, so leaving it without
    // accepting changes nothing here.
    std::vector<CConnectionNodeEntry> nodes = GetTableNodes();
    if (!QuorelDatabase::RunRedactor<CConnectionNodesRedactorDialog>(nodes, m_caption))
        return;
    SetTableNodes(std::move(nodes));
    SaveTable();
}

std::vector<CConnectionNodeEntry> CConnectionNodesDatabase::GetTableNodes() const
{
    std::vector<CConnectionNodeEntry> nodes = m_nodes;
    QuorelDatabase::PutBack(nodes, m_heldBack);
    return nodes;
}

void CConnectionNodesDatabase::SetTableNodes(std::vector<CConnectionNodeEntry> nodes)
{
    // The old held back nodes belong to the list being replaced. For example, of three nodes whose
    // second has leaking 1.5, above the limit of 1, GetNodes() then gives two and GetTableNodes()
    // three.
    m_heldBack.clear();
    QuorelDatabase::HoldBack(nodes, m_heldBack, [](const CConnectionNodeEntry& node) { return node.IsUsable(); });
    m_nodes = std::move(nodes);
}

// Searches the usable nodes only, so a held back id gives null. The pointer leads into m_nodes and
// must not be kept across SetTableNodes().
const CConnectionNodeEntry* CConnectionNodesDatabase::FindNode(int id) const
{
    return QuorelDatabase::FindFirstIf(m_nodes, [&](const CConnectionNodeEntry& n) { return n.id == id; });
}

void CConnectionNodesDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    const int id = reader.RequiredColumn("id");
    const int sysNum = reader.RequiredColumn("sysNum");
    const int description = reader.RequiredColumn("description");
    const int rate = reader.RequiredColumn("rate");
    const int leaking = reader.RequiredColumn("leaking");
    const int image = reader.RequiredColumn("image");
    std::vector<CConnectionNodeEntry> nodes;
    while (reader.Next())
    {
        // A coefficient out of its range is said with the node's description;
        // the node is then held back.
        const QString name = reader.Text(description);
        // These three calls only report: their results are not used, and the node is added
        // whatever they find. SetTableNodes() does the sorting out after the loop.
        reader.CheckedNumber(sysNum, QuorelDatabase::Ranges::NodeSystem, name);
        reader.CheckedNumber(rate, QuorelDatabase::Ranges::NodeRate, name);
        reader.CheckedNumber(leaking, QuorelDatabase::Ranges::FlowInCoefficient, name);
        CConnectionNodeEntry node(reader.Int(id));
        node.sysNum = reader.Int(sysNum);
        node.rate = reader.Double(rate);
        node.leaking = reader.Double(leaking);
        node.description = reader.Text(description);
        node.image = reader.Bytes(image);
        nodes.push_back(node);
    }
    SetTableNodes(std::move(nodes));
}

bool CConnectionNodesDatabase::SaveTable()
{
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (sortID integer PRIMARY KEY AUTOINCREMENT, id "
                                                   "integer, sysNum varchar, rate float, leaking varchar, "
                                                   "description varchar, image BLOB)"), &m_storedRows);
    const QString insert = QStringLiteral("insert INTO %1 (id, sysNum, description, rate, leaking, image) "
                                          "VALUES(:id, :sysNum, :description, :rate, :leaking, :image)");
    // Goes over the joined list; writing m_nodes alone would drop the held back nodes from the
    // table. The first failed insert ends the loop, and Finish() gives the result either way.
    for (const CConnectionNodeEntry& node : GetTableNodes())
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
