#include "ES_ModuleData.h"

#include <QApplication>

namespace QuorelWaterExpenceSnip
{

namespace
{
QString Tr(const char* text)
{
    return QApplication::translate("QApplication", text);
}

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
    return {{Tr("Открытого типа или кафе"), 2.0},
            {Tr("Студенческая или заводская столовая"), 3.0},
            {Tr("Ресторан"), 1.5}};
}

} // namespace QuorelWaterExpenceSnip
