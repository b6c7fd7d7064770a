#pragma once

#include "CommonDatabaseSet.h"

#include <QStringList>

// Text forms of the records of each database: one line per record, the
// fields joined by "|", groups and their items nested by indentation. Tests
// compare these forms, so a difference shows the record concerned.
namespace DatabaseDump
{

// A number as text; a missing value (NaN) as nothing.
inline QString N(double value)
{
    return value != value ? QString() : QString::number(value, 'g', 15);
}

inline QString B(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

inline QStringList Pipes(const QuorelPipeDatabase::CPipeDatabase& db)
{
    QStringList out;
    for (const auto& p : db.GetPipes())
        out << QStringList{p.pipeType, p.d_outside, p.d_inside, p.roughness, p.lamda}.join(QLatin1Char('|'));
    return out;
}

inline QStringList Chemical(const QuorelChemicalResistanceDatabase::CChemicalResistanceDatabase& db)
{
    QStringList out;
    for (const auto& r : db.GetTableRecords())
    {
        QStringList fields;
        for (int i = 0; i < r.FieldCount; ++i)
            fields << r.Field(i);
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

inline QStringList DevicesDIN(const QuorelDeviceDINDatabase::CDeviceDINDatabase& db)
{
    QStringList out;
    for (const auto& d : db.GetDevices())
        out << QStringList{d.Type, d.ExpenditureCold, d.ExpenditureHot, d.Pressure}.join(QLatin1Char('|'));
    return out;
}

inline QStringList Nodes(const QuorelConnectionNodesDatabase::CConnectionNodesDatabase& db)
{
    QStringList out;
    for (const auto& n : db.GetTableNodes())
    {
        out << QStringList{QString::number(n.id), QString::number(n.sysNum), N(n.rate), N(n.leaking),
                           n.description, B(n.image)}
                   .join(QLatin1Char('|'));
    }
    return out;
}

inline QStringList Coolants(const QuorelCoolantDatabase::CCoolantDatabase& db)
{
    QStringList out;
    for (const auto& c : db.GetCoolants())
    {
        out << c.coolantName + QLatin1Char('|') + QString::number(c.groupId);
        for (const auto& r : c.rows)
            out << QStringLiteral("  ") + QStringList{QString::number(r.T), N(r.C), N(r.RO), N(r.VZK)}.join(QLatin1Char('|'));
    }
    return out;
}

inline QStringList Embrasures(const QuorelEmbrasureDatabase::CEmbrasureDatabase& db)
{
    QStringList out;
    for (const auto& g : db.GetGroups())
    {
        out << g.Typ_perekr;
        for (const auto& e : g.GetOpenings())
        {
            out << QStringLiteral("  ") + QStringList{e.GetName(), e.GetD_vozduh1(), e.GetD_vozduh2(), e.GetD_vozduh3(),
                                                      e.GetK_visoty(), e.GetK_teploperedachi()}
                                              .join(QLatin1Char('|'));
        }
    }
    return out;
}

inline QStringList Materials(const QuorelMaterialDatabase::CMaterialDatabase& db)
{
    QStringList out;
    for (const auto& g : db.GetMaterialGroups())
    {
        out << g.MaterialGroup;
        for (const auto& m : g.GetMaterials())
            out << QStringLiteral("  ") + QStringList{m.GetName(), m.GetK1(), m.GetK2()}.join(QLatin1Char('|'));
    }
    return out;
}

inline QStringList Kms(const QuorelKmsDatabase::CKmsDatabase& db)
{
    QStringList out;
    for (const auto& c : db.GetTableCategories())
    {
        out << c.CategoryName;
        for (const auto& d : c.devices)
        {
            out << QStringLiteral("  ") + d.DevicesHeating;
            for (const auto& m : d.marks)
            {
                out << QStringLiteral("    ") + m.Number_Mark + QLatin1Char('|') + B(m.DevicesHeatingImage);
                for (const auto& e : m.entries)
                {
                    out << QStringLiteral("      ")
                            + QStringList{e.DUP, N(e.KMS), B(e.Image), e.Comment}.join(QLatin1Char('|'));
                }
            }
        }
    }
    return out;
}

inline QStringList Valves(const QuorelRadiatorValvesDatabase::CRadiatorValvesDatabase& db)
{
    QStringList out;
    for (const auto& g : db.GetTableGroups())
    {
        out << g.groupName + QLatin1Char('|') + QString::number(g.groupId);
        for (const auto& v : g.valves)
        {
            out << QStringLiteral("  ")
                    + QStringList{QString::number(v.id), N(v.koef), v.vendor, v.model, v.setupType, v.description}
                          .join(QLatin1Char('|'));
        }
    }
    return out;
}

inline QStringList Consumers(const QuorelConsumerDatabase::CConsumerDatabase& db)
{
    QStringList out;
    for (const auto& c : db.GetTableCategories())
    {
        out << c.Category;
        for (const auto& s : c.subCategories)
        {
            QStringList fields;
            for (int i = 0; i < s.FieldCount; ++i)
                fields << s.Field(i);
            out << QStringLiteral("  ") + fields.join(QLatin1Char('|'));
        }
    }
    return out;
}

inline QStringList ConsumersSP(const QuorelConsumerSPDatabase::CConsumerSPDatabase& db)
{
    QStringList out;
    for (const auto& c : db.GetTableCategories())
    {
        out << c.Category;
        for (const auto& s : c.subCategories)
        {
            out << QStringLiteral("  ")
                    + QStringList{s.SubCategory, s.Unit, s.ExpenseGeneral, s.ExpenseHour, s.DrawDuration}.join(
                        QLatin1Char('|'));
            for (const auto& d : s.subDevices)
            {
                out << QStringLiteral("    ")
                        + QStringList{d.SubDevice, d.ExpenseXVS, d.ExpenseGVS, d.ExpenseSeparateDevices}.join(
                            QLatin1Char('|'));
            }
        }
    }
    return out;
}

inline QStringList HeatingDevices(const QuorelHeatingDevicesDatabase::CHeatingDevicesDatabase& db)
{
    QStringList out;
    for (const auto& g : db.GetTableGroups())
    {
        out << g.groupName + QLatin1Char('|') + QString::number(g.groupId);
        for (const auto& d : g.devices)
        {
            out << QStringLiteral("  ")
                    + QStringList{QString::number(d.id), QString::number(d.height), QString::number(d.depth),
                                  QString::number(d.width), QString::number(d.wheelbase), N(d.exponentUsual),
                                  N(d.exponentLast), N(d.heatFlowUsual), N(d.heatFlowLast), d.vendor, d.model,
                                  d.brand, B(d.image)}
                          .join(QLatin1Char('|'));
        }
    }
    return out;
}

// The climate tree: countries, regions, settlements with a few values.
inline QStringList Climate(const QuorelClimateDatabase::CClimateDatabase& db)
{
    QStringList out;
    for (const auto& c : db.GetCountries())
    {
        out << c.GetName();
        for (const auto& r : c.GetRegions())
        {
            out << QStringLiteral("  ") + r.GetName();
            for (const auto& s : r.GetSettlements())
            {
                out << QStringLiteral("    ")
                        + QStringList{s.GetName(), N(s.GetColdSeason().MostCold5Days_Supply92),
                                      QString::number(s.GetColdSeason().WindDirection),
                                      N(s.GetWarmSeason().Temp95), N(s.GetTemperature().Jan),
                                      N(s.GetVapourPressure().Year)}
                              .join(QLatin1Char('|'));
            }
        }
    }
    return out;
}

} // namespace DatabaseDump
