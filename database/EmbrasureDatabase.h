#pragma once

#include "IQuorelCommonDatabase.h"
#include "QuorelExport.h"
#include "StoredRows.h"
#include "RecordState.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace QuorelEmbrasureDatabase
{

// One opening type. Its name joins type, frame material and glass as
// "type: frame: glass"; the five values stay the texts of the table.
class QUOREL_DATABASE_EXPORT CEmbrasureEntry
{
public:
    CEmbrasureEntry() = default;
    CEmbrasureEntry(const QString& name, const QString& D_vozduh1, const QString& D_vozduh2,
                    const QString& D_vozduh3, const QString& K_visoty, const QString& K_teploperedachi);

    // The name of an opening from its three describing texts (each trimmed).
    static QString JoinName(const QString& type, const QString& frame, const QString& glass);
    // The three describing texts of a name as they are written to the table:
    // always three parts, none dropped. A part may itself hold ":" when the
    // name was read from the table that way.
    QStringList NameParts() const;
    // The name that the next load gives this opening.
    QString StoredName() const;

    const QString& GetName() const { return m_name; }
    void SetName(const QString& name);
    const QString& GetD_vozduh1() const { return m_D_vozduh1; }
    void SetD_vozduh1(const QString& value) { m_D_vozduh1 = value; }
    const QString& GetD_vozduh2() const { return m_D_vozduh2; }
    void SetD_vozduh2(const QString& value) { m_D_vozduh2 = value; }
    const QString& GetD_vozduh3() const { return m_D_vozduh3; }
    void SetD_vozduh3(const QString& value) { m_D_vozduh3 = value; }
    const QString& GetK_visoty() const { return m_K_visoty; }
    void SetK_visoty(const QString& value) { m_K_visoty = value; }
    const QString& GetK_teploperedachi() const { return m_K_teploperedachi; }
    void SetK_teploperedachi(const QString& value) { m_K_teploperedachi = value; }

    // Sets the name from the three describing texts and remembers them, so
    // that a part holding ":" is written back as it was.
    void SetNameParts(const QString& type, const QString& frame, const QString& glass);

    // Whether each of the five values is empty or a number within its range
    // (air permeabilities and the height coefficient from 0 to 1000, the
    // heat-transfer coefficient from 0 to 100). An opening type with a value
    // that is no number ("nan", a word) or out of range has no usable values:
    // it is reported at load, and a calculation refuses it instead of
    // reading 0.
    bool IsUsable() const;

private:
    QString m_name;
    QString m_D_vozduh1;         // air permeability D1, kg/(m2 h)
    QString m_D_vozduh2;         // air permeability D2, kg/(m2 h)
    QString m_D_vozduh3;         // air permeability D3, kg/(m2 h)
    QString m_K_visoty;          // coefficient to the building's height
    QString m_K_teploperedachi;  // heat-transfer coefficient, W/(m2 K)
    QStringList m_parts;         // the describing texts the name was joined from
};

// One kind of opening with its types.
class QUOREL_DATABASE_EXPORT CEmbrasureGroup
{
public:
    explicit CEmbrasureGroup(const QString& name = QString()) : Typ_perekr(name) {}

    const QString& GetName() const { return Typ_perekr; }
    void SetName(const QString& name) { Typ_perekr = name; }
    std::vector<CEmbrasureEntry>& GetOpenings() { return m_openings; }
    const std::vector<CEmbrasureEntry>& GetOpenings() const { return m_openings; }

    CEmbrasureEntry* FindOpening(const QString& name);
    const CEmbrasureEntry* FindOpening(const QString& name) const;
    void AddOpening(const CEmbrasureEntry& opening) { m_openings.push_back(opening); }
    void RemoveOpening(const QString& name);

    QString Typ_perekr;

private:
    std::vector<CEmbrasureEntry> m_openings;
};

// Openings: windows, doors (type 13, "Проемы", table EMBRASURES).
class QUOREL_DATABASE_EXPORT CEmbrasureDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CEmbrasureDatabase();
    ~CEmbrasureDatabase() override;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    std::vector<CEmbrasureGroup>& GetGroups() { return m_groups; }
    const std::vector<CEmbrasureGroup>& GetGroups() const { return m_groups; }

    CEmbrasureGroup* FindGroup(const QString& name);
    const CEmbrasureGroup* FindGroup(const QString& name) const;

    // The state of the opening type of that name in that group.
    QuorelDatabase::ERecordState GetOpeningState(const QString& group, const QString& name) const;
    // Whether the database file lacks the table.
    bool IsTableMissing() const { return m_tableMissing; }

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CEmbrasureGroup> m_groups;
    bool m_tableMissing = false;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelEmbrasureDatabase
