/*
 * Holds the fixed Russian keys that the heat-loss data is compared by, the text shown for them,
 * the summing of opening results, the numbering of new records and the emptying of widgets. The
 * key functions return the text untranslated, so comparisons do not depend on the interface
 * language, and ShownName translates at display time. Construction names work the other way: they
 * are translated when made, and the next number is read back from the names already there. The
 * only lasting state is the constant keys built on first use.
 */
#include "HL_DataTypes.h"

#include "TableCells.h"

#include <QApplication>
#include <QComboBox>
#include <QSet>
#include <QTableWidget>

#include <algorithm>

namespace QuorelHeatLoss
{

namespace
{
QString Key(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

// The comparison is exact, without a tolerance, so even a tiny difference in one value makes the
// modes differ.
bool SameModeValues(const CModeData& a, const CModeData& b)
{
    return a.TempInside == b.TempInside && a.Humidity == b.Humidity
           && a.DayDegreesHeatingSeason == b.DayDegreesHeatingSeason && a.DewPoint == b.DewPoint
           && a.Norms == b.Norms;
}

QString ByNormsOpeningType()
{
    return Key("По нормам: : ");
}

bool IsByNormsOpeningType(const QString& typeName)
{
    if (typeName == ByNormsOpeningType())
        return true;
    // The text before the first colon decides, so "По нормам: : " and "По нормам: x" both match. A
    // name without a colon (-1) or starting with one (0) is refused, and so is the bare wall key
    // "По нормам".
    const int separator = typeName.indexOf(QLatin1Char(':'));
    return separator > 0 && typeName.left(separator).trimmed() == ByNormsWallType();
}

const QString& InnerWallDirection()
{
    // QT_TRANSLATE_NOOP only marks the text for the translation files; the value stays the Russian
    // key.
    static const QString key = Key(QT_TRANSLATE_NOOP("QApplication", "Внутренняя стена или перегородка"));
    return key;
}

namespace OpeningGroups
{
namespace
{
// Made once: the calculation compares every opening's group with them.
struct CKeys
{
    QString windows = Key("ОКНА И БАЛКОННЫЕ ДВЕРИ");
    QString balconyDoor = Key("БАЛКОННАЯ ДВЕРЬ");
    QString shopWindow = Key("ВИТРИНА");
    QString door = Key("ДВЕРЬ");
    QString gates = Key("ВОРОТА");
    QString skylights = Key("ФОНАРИ");
    QString open = Key("ОТКРЫТЫЙ ПРОЕМ");
};

const CKeys& Keys()
{
    static const CKeys keys;
    return keys;
}
} // namespace

const QString& Windows() { return Keys().windows; }
const QString& BalconyDoor() { return Keys().balconyDoor; }
const QString& ShopWindow() { return Keys().shopWindow; }
const QString& Door() { return Keys().door; }
const QString& Gates() { return Keys().gates; }
const QString& Skylights() { return Keys().skylights; }
const QString& Open() { return Keys().open; }
} // namespace OpeningGroups

QString GroundFloorByNorms()
{
    return Key(QT_TRANSLATE_NOOP("QApplication", "Полы по грунту"));
}

QStringList CeilingKindKeys()
{
    return {Key(QT_TRANSLATE_NOOP("QApplication", "Покрытие бесчердачное")),
            Key(QT_TRANSLATE_NOOP("QApplication", "Перекрытие над проездом")),
            Key(QT_TRANSLATE_NOOP("QApplication", "Перекрытие над холодным подвалом, сообщающимся с наружным воздухом")),
            Key(QT_TRANSLATE_NOOP("QApplication", "Перекрытие чердачное")),
            Key(QT_TRANSLATE_NOOP("QApplication", "Перекрытие над неотапливаемым подвалом со световыми проемами в стенах")),
            Key(QT_TRANSLATE_NOOP("QApplication", "Перекрытие над неотапливаемыми подвалами без световых проемов в стенах")),
            Key(QT_TRANSLATE_NOOP("QApplication", "Перекрытие над техническим подпольем, расположенным ниже уровня земли")),
            Key(QT_TRANSLATE_NOOP("QApplication", "Перекрытие межэтажное"))};
}

// Translates program keys only. A name the user typed comes back unchanged, even if the
// translation files happen to hold the same text.
QString ShownName(const QString& name)
{
    // The set is built once and can outlive a change of language, because it holds untranslated
    // keys and the translation is looked up on each call.
    static const QSet<QString> keys = [] {
        QSet<QString> set;
        // The compass directions of the orientation table.
        for (const char* direction : {"С", "СВ", "СЗ", "В", "З", "ЮВ", "ЮЗ", "Ю"})
            set.insert(Key(direction));
        set.insert(InnerWallDirection());
        set.insert(ByNormsWallType());
        set.insert(GroundFloorByNorms());
        for (const QString& kind : CeilingKindKeys())
            set.insert(kind);
        return set;
    }();
    if (!keys.contains(name))
        return name;
    const QByteArray source = name.toUtf8();
    return QApplication::translate("QApplication", source.constData());
}

// Cuts trailing colons and spaces, which stand for empty parts of the type: "По нормам: : "
// becomes "По нормам". A name made of nothing else is returned whole, so a non-empty name never
// shows as blank.
QString OpeningTypeText(const QString& typeName)
{
    QString text = typeName;
    int end = text.size();
    while (end > 0 && (text.at(end - 1) == QLatin1Char(':') || text.at(end - 1).isSpace()))
        --end;
    text.truncate(end);
    return text.isEmpty() ? typeName : text;
}

QString ByNormsWallType()
{
    return Key(QT_TRANSLATE_NOOP("QApplication", "По нормам"));
}

// The opening gets its own copy of the coefficients together with the type name. Its results stay
// as they were until the opening is calculated again.
void CEmbrasureData::SetTypeValues(const QString& typeName, const CEmbrasureTypeValues& values)
{
    EmbrasureTypeType = typeName;
    EmbrasureTypeKHeight = values.EmbrasureTypeKHeight;
    EmbrasureTypeK1 = values.EmbrasureTypeK1;
    EmbrasureTypeK2 = values.EmbrasureTypeK2;
    EmbrasureTypeK3 = values.EmbrasureTypeK3;
    EmbrasureTypeKHeatTransfer = values.EmbrasureTypeKHeatTransfer;
}

// Adds the results of the range to the totals passed in; no opening is copied. Since start is
// taken by value and returned, one call's result can be passed to the next to go on summing, and
// an empty range gives start back unchanged.
CEmbrasureTotals CopyOpeningsWithResults(TEmbrasureSet::const_iterator first,
                                         TEmbrasureSet::const_iterator last, CEmbrasureTotals start)
{
    for (auto it = first; it != last; ++it)
    {
        CEmbrasureData& sums = start.Sums;
        sums.EmbrasureHeatTransfer += it->EmbrasureHeatTransfer;
        sums.EmbrasureAirPermeability += it->EmbrasureAirPermeability;
        sums.EmbrasureSquare += it->EmbrasureSquare;
        sums.EmbrasureDifference += it->EmbrasureDifference;
        sums.EmbrasureHeatLoss += it->EmbrasureHeatLoss;
        sums.EmbrasureInfiltration += it->EmbrasureInfiltration;
        sums.EmbrasureExpenditure += it->EmbrasureExpenditure;
        start.OpeningsSquare += it->EmbrasureSquare;
    }
    return start;
}

CEmbrasureData GetEmbrasureCopy(const CEmbrasureTotals& totals)
{
    return totals.Sums;
}

namespace
{
// Gives the smallest unused number from 1 up: 1 for an empty set, 3 for ids 1, 2 and 4. The id of
// a deleted record is therefore given out again. The lookup uses a record made from the number
// alone, so the set's ordering must depend on nothing but that number.
template <class Record>
int NextFreeId(const std::set<Record>& records)
{
    unsigned int number = 1;
    while (records.count(Record(number)) != 0)
        ++number;
    return static_cast<int>(number);
}
} // namespace

int NextFreeRoomId(const std::set<CRoomData>& rooms)
{
    return NextFreeId(rooms);
}

int NextFreeEmbrasureId(const TEmbrasureSet& openings)
{
    return NextFreeId(openings);
}

int NextFreeGroupId(const std::set<CGroupData>& groups)
{
    return NextFreeId(groups);
}

// Reads the last word of each name: "Стена 12" counts as 12, while "Стена 12а" or a number too
// large for int is skipped. The result is 0 when no name ends in a positive number.
int LargestConstructionNumber(const TConstructionSet& constructions)
{
    int largest = 0;
    for (const CConstructionData& construction : constructions)
    {
        const QStringList parts = construction.ConstructionName.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        bool ok = false;
        const int number = parts.last().toInt(&ok, 10);
        if (ok)
            largest = std::max(largest, number);
    }
    return largest;
}

// Any kind other than wall or floor gets the ceiling pattern. A translated pattern must keep %1 as
// a separate last word, or LargestConstructionNumber will not find the number again.
QString NumberedConstructionName(int kind, int number)
{
    const char* pattern = kind == CConstructionData::KindWall    ? "Стена %1"
                          : kind == CConstructionData::KindFloor ? "Пол %1"
                                                                 : "Перекрытие %1";
    return QApplication::translate("QConstructionTree", pattern).arg(number);
}

// The kind chooses only the word, while the number follows all names in the set: with "Стена 1"
// and "Стена 3" a new floor becomes "Пол 4". Gaps are not filled, unlike with ids.
QString ProposedConstructionName(const TConstructionSet& constructions, int kind)
{
    return NumberedConstructionName(kind, LargestConstructionNumber(constructions) + 1);
}

void ClearComboBox(QComboBox* combo)
{
    if (!combo)
        return;
    // The count is taken before the loop because it shrinks with each removal. Removing items one
    // by one can emit currentIndexChanged several times, so connected slots may run while the list
    // is half empty.
    const int count = combo->count();
    for (int i = 0; i < count; ++i)
        combo->removeItem(0);
}

void ClearTableRows(QTableWidget* table)
{
    // The rows go with their cell widgets (see RemoveTableRows).
    if (table)
        QuorelModuleSkeleton::RemoveTableRows(table, 0, table->rowCount());
}

} // namespace QuorelHeatLoss
