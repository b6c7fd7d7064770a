#include "PipeDatabase.h"

#include "DatabaseSearch.h"
#include "DatabaseSql.h"
#include "DeferredRead.h"
#include "RedactorSupport.h"
#include "ReferenceRanges.h"

#include <QApplication>

#include "editors/PipeRedactorDialog.h"

namespace QuorelPipeDatabase
{

namespace
{

const QuorelDatabase::CNumberRange& kDiameter = QuorelDatabase::Ranges::PipeDiameter;
const QuorelDatabase::CNumberRange& kRoughness = QuorelDatabase::Ranges::PipeRoughness;
const QuorelDatabase::CNumberRange& kLambda = QuorelDatabase::Ranges::PipeWallConductivity;

} // namespace

QString CPipeEntry::InsideFault(const QString& inside, const QString& outside)
{
    const std::optional<double> inner = QuorelDatabase::FittingNumber(inside, kDiameter);
    const std::optional<double> outer = QuorelDatabase::FittingNumber(outside, kDiameter);
    if (!inner || !outer || *inner < *outer)
        return QString();
    return QApplication::translate("QApplication", "должен быть меньше наружного диаметра %1")
        .arg(QuorelDatabase::ShortValue(outside.trimmed()));
}

CPipeEntry::CPipeEntry(const QString& pipeType, const QString& d_outside, const QString& d_inside,
                       const QString& roughness, const QString& lamda)
    : pipeType(pipeType), d_outside(d_outside), d_inside(d_inside), roughness(roughness), lamda(lamda)
{
}

CPipeDatabase::CPipeDatabase()
{
    m_caption = QApplication::tr("Трубы");
    m_tableName = QStringLiteral("PIPES");
    if (!QuorelDatabase::IsReadDeferred())
        LoadTable();
}

CPipeDatabase::~CPipeDatabase() = default;

bool CPipeEntry::IsUsable() const
{
    return QuorelDatabase::NumberFits(d_outside, kDiameter) && QuorelDatabase::NumberFits(d_inside, kDiameter)
        && QuorelDatabase::NumberFits(roughness, kRoughness) && QuorelDatabase::NumberFits(lamda, kLambda)
        && InsideFault(d_inside, d_outside).isEmpty();
}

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
    const CPipeEntry* pipe =
        QuorelDatabase::FindFirstIf(m_pipes, [&](const CPipeEntry& p) { return p.pipeType == pipeType; });
    return pipe && pipe->IsUsable() ? pipe : nullptr;
}

QuorelDatabase::ERecordState CPipeDatabase::GetPipeState(const QString& pipeType) const
{
    const CPipeEntry* pipe =
        QuorelDatabase::FindFirstIf(m_pipes, [&](const CPipeEntry& p) { return p.pipeType == pipeType; });
    if (pipe)
        return pipe->IsUsable() ? QuorelDatabase::ERecordState::Usable : QuorelDatabase::ERecordState::Unusable;
    return m_tableMissing ? QuorelDatabase::ERecordState::TableMissing : QuorelDatabase::ERecordState::Absent;
}

void CPipeDatabase::LoadTable()
{
    QuorelDatabase::CTableReader reader(m_tableName, &m_storedRows);
    m_tableMissing = !reader.TableFound();
    const int type = reader.RequiredColumn("pipeType");
    const int outside = reader.RequiredColumn("d_outside");
    const int inside = reader.RequiredColumn("d_inside");
    const int roughness = reader.RequiredColumn("roughness");
    const int lamda = reader.RequiredColumn("lamda");
    m_pipes.clear();
    while (reader.Next())
    {
        // A value that does not fit is reported and kept as it stands; the
        // pipe is then not usable (FindPipe).
        const QString name = reader.Text(type);
        m_pipes.emplace_back(name, reader.CheckedText(outside, kDiameter, name),
                             reader.CheckedText(inside, kDiameter, name),
                             reader.CheckedText(roughness, kRoughness, name),
                             reader.CheckedText(lamda, kLambda, name));
        // A wall of no thickness: the inner diameter is not below the outer.
        const CPipeEntry& pipe = m_pipes.back();
        const QString fault = CPipeEntry::InsideFault(pipe.d_inside, pipe.d_outside);
        if (!fault.isEmpty())
            QuorelDatabase::reportValueProblem(m_tableName, reader.Row(), name, QStringLiteral("d_inside"),
                                               pipe.d_inside, fault);
    }
}

bool CPipeDatabase::SaveTable()
{
    QuorelDatabase::CTableSave save(m_tableName,
                                    QStringLiteral("CREATE TABLE %1 (sortID integer PRIMARY KEY AUTOINCREMENT, "
                                                   "pipeType varchar, d_outside varchar, d_inside varchar, "
                                                   "roughness varchar, lamda varchar)"), &m_storedRows);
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
