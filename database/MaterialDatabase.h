#pragma once

#include "IQuorelCommonDatabase.h"
#include "QuorelExport.h"
#include "StoredRows.h"
#include "RecordState.h"

#include <QString>

#include <vector>

namespace QuorelMaterialDatabase
{

class CLayerDialog;

// One building material. Its name ends in its specific weight
// ("Кирпич 1800"); both numbers stay trimmed texts.
class QUOREL_DATABASE_EXPORT CMaterialEntry
{
public:
    CMaterialEntry() = default;
    CMaterialEntry(const QString& name, const QString& K1, const QString& K2)
        : m_name(name), m_K1(K1), m_K2(K2)
    {
    }

    QString& GetName() { return m_name; }
    const QString& GetName() const { return m_name; }
    QString& GetK1() { return m_K1; }
    const QString& GetK1() const { return m_K1; }
    QString& GetK2() { return m_K2; }
    const QString& GetK2() const { return m_K2; }

    // Whether the conductivity is a number above 0 (up to 1000 W/(m K)) and
    // the specific weight empty or a number from 0 to 100000 kg/m3: only
    // such a material is computed with.
    bool IsUsable() const;

private:
    QString m_name;
    QString m_K1;  // specific weight, kg/m3
    QString m_K2;  // thermal conductivity, W/(m K)
};

// A named group of materials.
class QUOREL_DATABASE_EXPORT CMaterialGroup
{
public:
    explicit CMaterialGroup(const QString& name = QString()) : MaterialGroup(name) {}

    QString& GetName() { return MaterialGroup; }
    const QString& GetName() const { return MaterialGroup; }
    std::vector<CMaterialEntry>& GetMaterials() { return m_materials; }
    const std::vector<CMaterialEntry>& GetMaterials() const { return m_materials; }

    CMaterialEntry* FindMaterial(const QString& name);
    const CMaterialEntry* FindMaterial(const QString& name) const;
    void AddMaterial(const CMaterialEntry& material) { m_materials.push_back(material); }
    void RemoveMaterial(const QString& name);

    QString MaterialGroup;

private:
    std::vector<CMaterialEntry> m_materials;
};

// Building materials (type 12, "Материалы", table MATERIALS). It owns the
// construction-layer picker through which the modules choose a layer.
class QUOREL_DATABASE_EXPORT CMaterialDatabase : public QuorelInterfaces::IQuorelCommonDatabase
{
public:
    CMaterialDatabase();
    ~CMaterialDatabase() override;

    CMaterialDatabase(const CMaterialDatabase&) = delete;
    CMaterialDatabase& operator=(const CMaterialDatabase&) = delete;

    int GetDatabaseType() const override;
    const QString& GetDatabaseName() const override { return m_caption; }
    void ShowRedactor() override;

    std::vector<CMaterialGroup>& GetMaterialGroups() { return m_groups; }
    const std::vector<CMaterialGroup>& GetMaterialGroups() const { return m_groups; }

    CMaterialGroup* FindGroup(const QString& name);
    const CMaterialGroup* FindGroup(const QString& name) const;

    // The state of the material of that name in that group.
    QuorelDatabase::ERecordState GetMaterialState(const QString& group, const QString& name) const;
    // Whether the database file lacks the table.
    bool IsTableMissing() const { return m_tableMissing; }

    // The construction-layer picker, built when it is first asked for.
    CLayerDialog* GetLayerDialog() const;

    // Sets the picker up (group, material, thickness in cm, conductivity
    // limit or -1) and runs it; true when the user accepted. False, without
    // showing anything, when there is no picker.
    bool SelectLayerMaterial(const QString& group, const QString& material, const double& thickness,
                             const double& lambdaLimit);
    // The picker's result: "group: material", conductivity in W/(m K) and
    // thickness in cm. Nothing is written when there is no picker.
    void GetSelectedLayerMaterial(QString& layerMaterial, double& lambda, double& thickness);

    void LoadTable();
    bool SaveTable();

private:
    QString m_tableName;
    QString m_caption;
    std::vector<CMaterialGroup> m_groups;
    mutable CLayerDialog* m_pLayerDialog = nullptr;
    bool m_tableMissing = false;
    QuorelDatabase::CStoredRows m_storedRows;  // the table as read or last written
};

} // namespace QuorelMaterialDatabase
