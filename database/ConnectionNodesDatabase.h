#pragma once

#include "IQuorelCommonDatabase.h"
#include "HeldBackRecords.h"
#include "QuorelExport.h"
#include "StoredRows.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace QuorelConnectionNodesDatabase
{

// One connection node of a heating device.
struct QUOREL_DATABASE_EXPORT CConnectionNodeEntry
{
    int id = 0;             // the node's number
    int sysNum = 0;         // system number
    double rate = 0.0;      // flow coefficient
    double leaking = 0.0;   // flow-in coefficient
    QString description;
    QByteArray image;       // sketch, BMP bytes; empty when none

    CConnectionNodeEntry() = default;
    explicit CConnectionNodeEntry(int id) : id(id) {}

    int GetId() const { return id; }
    void SetId(int value) { id = value; }
    int GetSysNum() const { return sysNum; }
    void SetSysNum(int value) { sysNum = value; }
    double GetRate() const { return rate; }
    void SetRate(double value) { rate = value; }
    double GetLeaking() const { return leaking; }
    void SetLeaking(double value) { leaking = value; }
    const QString& GetDescription() const { return description; }
    void SetDescription(const QString& value) { description = value; }
    const QByteArray& GetImage() const { return image; }
    void SetImage(const QByteArray& value) { image = value; }

    // Copies every field of other but the id.
    void AssignValues(const CConnectionNodeEntry& other);

    // Whether the flow-in coefficient (from 0 to 1), the flow coefficient and
    // the system number lie within their ranges: only such a node is
    // computed with.
    bool IsUsable() const;

    // Nodes are equal when their ids are equal.
    bool operator==(const CConnectionNodeEntry& other) const { return id == other.id; }
    bool operator!=(const CConnectionNodeEntry& other) const { return !(*this == other); }
};

// Connection nodes (type 20, "Присоединительные узлы", table CONNECTING_NODES).
class QUOREL_DATABASE_EXPORT CConnectionNodesDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CConnectionNodesDatabase();
    ~CConnectionNodesDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    // The usable nodes: what the modules compute with.
    std::vector<CConnectionNodeEntry>& GetNodes() { return m_nodes; }
    const std::vector<CConnectionNodeEntry>& GetNodes() const { return m_nodes; }
    // Every node the table holds, the unusable ones (said at start) in their
    // places: what the editor shows and the save writes.
    std::vector<CConnectionNodeEntry> GetTableNodes() const;
    // Takes the nodes as the table is to hold them; unusable nodes are held
    // back from GetNodes().
    void SetTableNodes(std::vector<CConnectionNodeEntry> nodes);

    // The first node of that id, or null.
    const CConnectionNodeEntry* FindNode(int id) const;

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CConnectionNodeEntry> m_nodes;
    QuorelDatabase::CHeldBackList<CConnectionNodeEntry> m_heldBack;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelConnectionNodesDatabase
