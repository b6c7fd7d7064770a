/*
 * Builds the two lookup tables afresh on each call and returns them by value, keyed by the name
 * the user reads.
 */
#include "ES_ModuleData.h"

#include "CateringEnterprises.h"

#include <QApplication>

namespace QuorelWaterExpenceSnip
{

namespace
{
QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

// Sets the norm alone; area, waterings and taps keep their zero defaults.
WateringEntry Norm(double norm)
{
    WateringEntry entry;
    entry.Norm = norm;
    return entry;
}
} // namespace

std::map<QString, WateringEntry> MakeWateringTable()
{
    return {{Tr("Поливка травяного покрова"), Norm(3.0)},
            {Tr("Поливка футбольного поля"), Norm(0.5)},
            {Tr("Поливка спортивных сооружений"), Norm(1.5)},
            {Tr("Поливка проездов и площадок"), Norm(0.5)},
            {Tr("Поливка зеленых насаждений и газонов"), Norm(6.0)},
            {Tr("Заливка катка"), Norm(0.5)}};
}

std::map<QString, double> MakeCateringTable()
{
    std::map<QString, double> table;
    // Should a name occur twice, the later kind's seatings replace the earlier.
    for (const QuorelDatabase::CCateringKind& kind : QuorelDatabase::CateringKinds())
        table[QString::fromUtf8(kind.name)] = kind.seatingsPerHour;
    return table;
}

} // namespace QuorelWaterExpenceSnip
