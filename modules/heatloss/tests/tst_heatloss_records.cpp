// Heat-loss records, their XML form and the project-file text.

#include "ChoiceValue.h"
#include "HeatLossTestData.h"
#include "HL_Fields.h"
#include "HL_ListRoutines.h"
#include "HL_Message.h"
#include "HL_Xml.h"
#include "ProjectElementWriter.h"
#include "ProjectFileText.h"
#include "ClimateRecords.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelHeatLoss;
using QuorelMaterialDatabase::CLayerData;
using namespace HeatLossTestData;

namespace
{

// Malformed text is only logged and does not stop the test, so a mistyped row shows up in the
// comparisons that follow. The caller supplies the document, so the tree the returned element
// belongs to lives as long as the caller's variable.
QDomElement Parse(QDomDocument& doc, const QString& text)
{
    QString error;
    if (!doc.setContent(text, &error))
        qWarning() << error;
    return doc.documentElement();
}

// Counts the direct children that are elements. Text and comment nodes are skipped, and an element
// nested deeper counts only through its parent, so a record written with its own children still
// adds one.
int ChildElementCount(const QDomElement& element)
{
    int count = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}

// The tags come in document order and repeats are kept, so a test can check both the position of
// an element and how often it occurs, such as the two walls that close a room.
QStringList ChildNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it fills the table for the slot of the same name, which then runs once for each
// row. The sample project is constructed anew inside each test that needs it, so changes made by
// one test or row do not reach the next.
class TestHeatLossRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setsAreUniqueAndUnsigned();
    void copiesAreDeep();
    void nextFreeNumbers();
    void openingTotals();
    void openingsFitWithinRounding_data();
    void openingsFitWithinRounding();
    void widgetHelpers();
    void buildingTypeByName();
    void offeredNames_data();
    void offeredNames();
    void openingTableRow();
    void openingTypeText_data();
    void openingTypeText();
    void messageTable_data();
    void messageTable();
    void wholeProjectRoundTrip();
    void projectFileKeepsCyrillic();
    void elementTextWrittenDirectly_data();
    void elementTextWrittenDirectly();
    void wallElementChildren();
    void constructionVariants_data();
    void constructionVariants();
    void readingRules_data();
    void readingRules();
    void duplicateNumbersAreKept_data();
    void duplicateNumbersAreKept();
    void absurdValuesAreRefused_data();
    void absurdValuesAreRefused();
};

void TestHeatLossRecords::defaults()
{
    // The -1 belongs to a record made in memory. The same field read from an element without
    // NormalMode becomes 0, which readingRules checks, so the two starting states must not be
    // taken for one another.
    QCOMPARE(CEmbrasureData(1).EmbrasureNormalMode, -1);
    QCOMPARE(CEmbrasureData(1).EmbrasureNumber, 0);
    QCOMPARE(CWallData(1).NormalMode, -1);
    QVERIFY(!CCeilingData(1).NormalCeiling);
    QVERIFY(CFloorData(1, QStringLiteral("x")).FloorDataOverlape);
    QCOMPARE(CFloorData(1, QStringLiteral("x")).FloorName, QStringLiteral("x"));
    // Kind 1 is the number ReadProject gives to floor constructions, with 0 for walls and 2 for
    // ceilings. A construction that is not a floor therefore needs its kind set explicitly after
    // it is created.
    QCOMPARE(CConstructionData(QStringLiteral("c")).ConstructionKind, 1);
    QVERIFY(CConstructionData(QStringLiteral("c")).KHeatTransmission.empty());
    const CRoomData room(4);
    QCOMPARE(room.RoomId, 4u);
    // Mode number 0 is what a room has before a mode is assigned. Reading a room without a ModeId
    // gives the same number, so both cases look alike afterwards.
    QCOMPARE(room.Mode.ModeId, 0u);
    QVERIFY(room.Mode.Norms.BuildingType.isEmpty());
    QVERIFY(!room.AngleRoom && !room.IsKitchen && !room.IsWorkersLess3H);
    const CTab3Data tab3;
    QCOMPARE(tab3.PanelBuilding, 0);
    QCOMPARE(tab3.Infiltration, 0);
    QCOMPARE(CBuildingTypeNorms(QStringLiteral("Жилые")).BuildingType, QStringLiteral("Жилые"));
    // The material number may arrive as a double and loses its fraction instead of being rounded:
    // 2.9 gives 2, not 3.
    QCOMPARE(CLayerData(2.9, QStringLiteral("m"), 1.0, 2.0).LayerMaterialID, 2u);
}

// The sets compare records by their key alone, the number for rooms and the name for
// constructions. Other fields play no part, so inserting a record with a taken key is silently
// ignored and the earlier one stays.
void TestHeatLossRecords::setsAreUniqueAndUnsigned()
{
    std::set<CRoomData> rooms;
    CRoomData first(5);
    first.RoomName = QStringLiteral("первая");
    CRoomData second(5);
    second.RoomName = QStringLiteral("вторая");
    rooms.insert(first);
    rooms.insert(second);
    QCOMPARE(rooms.size(), std::size_t(1));
    QCOMPARE(rooms.begin()->RoomName, QStringLiteral("первая"));

    // 3000000000 is above the largest signed 32-bit number, 2147483647. Compared as signed it
    // would become -1294967296 and sort before 5 and 7, so finding it at the end of the set proves
    // that the order is unsigned.
    rooms.insert(CRoomData(3000000000u));
    rooms.insert(CRoomData(7));
    QCOMPARE(std::prev(rooms.end())->RoomId, 3000000000u);

    // Three insertions leave two records, because the second "Стена б" repeats a name. The first
    // record is "Стена а" although it was inserted second, since the set sorts by name.
    TConstructionSet constructions;
    constructions.insert(CConstructionData(QStringLiteral("Стена б")));
    constructions.insert(CConstructionData(QStringLiteral("Стена а")));
    constructions.insert(CConstructionData(QStringLiteral("Стена б")));
    QCOMPARE(constructions.size(), std::size_t(2));
    QCOMPARE(constructions.begin()->ConstructionName, QStringLiteral("Стена а"));
}

void TestHeatLossRecords::copiesAreDeep()
{
    const CProject project;
    const CRoomData& room = *project.tab3.Groups.begin()->Rooms.begin();
    CRoomData copy = room;
    QVERIFY(Same(copy, room));
    // Elements of a std::set cannot be changed in place. The wall is therefore copied out,
    // changed, erased from the set and inserted again; the same pattern is needed wherever a
    // nested record is edited.
    CWallData wall = *copy.Walls.begin();
    wall.Embrasures.clear();
    copy.Walls.erase(copy.Walls.begin());
    copy.Walls.insert(wall);
    // The room of the sample project must still hold its two openings after the copy lost them. If
    // the copy shared its sets with the source, this count would drop to 0.
    QCOMPARE(room.Walls.begin()->Embrasures.size(), std::size_t(2));

    // Self-assignment through a reference. An assignment that cleared the groups before copying
    // them would empty the record here, and the comparison with the untouched project would fail.
    CTab3Data tab3 = project.tab3;
    const CTab3Data& alias = tab3;
    tab3 = alias;
    QVERIFY(Same(tab3, project.tab3));
}

// The number offered is the smallest positive one not in use, not the largest plus one. Thus 1, 2
// and 4 give 3, a lone 2 gives 1, and an empty set gives 1. A number freed by a deletion is handed
// out again.
void TestHeatLossRecords::nextFreeNumbers()
{
    std::set<CRoomData> rooms;
    QCOMPARE(NextFreeRoomId(rooms), 1);
    for (unsigned id : {1u, 2u, 4u})
        rooms.insert(CRoomData(id));
    QCOMPARE(NextFreeRoomId(rooms), 3);
    TEmbrasureSet openings{CEmbrasureData(2)};
    QCOMPARE(NextFreeEmbrasureId(openings), 1);
    std::set<CGroupData> groups{CGroupData(1)};
    QCOMPARE(NextFreeGroupId(groups), 2);
}

void TestHeatLossRecords::openingTotals()
{
    // Each of these openings has an area of 5.4 m2, so the two together give the 10.8 m2 expected
    // below.
    TEmbrasureSet openings{FullOpening(1), FullOpening(2)};
    CEmbrasureTotals start;
    start.RemovedSquare = 1.0;
    start.AddedSquare = 2.0;
    start.ElementSquare = 14.8;
    // This width is put into the starting sums to show that fields which are not totalled are
    // carried through unchanged: it must come out as 9.0, not as a sum of the widths of the
    // openings.
    start.Sums.EmbrasureWidth = 9.0;

    // An empty range, with both iterators at the beginning, must add nothing, even though the set
    // itself has openings.
    QCOMPARE(CopyOpeningsWithResults(openings.begin(), openings.begin(), start).OpeningsSquare, 0.0);

    const CEmbrasureTotals totals = CopyOpeningsWithResults(openings.begin(), openings.end(), start);
    // QCOMPARE on doubles allows a relative difference of about 1e-12, so the rounding of a sum
    // such as 5.4 + 5.4 does not matter here. ExceedsElement does its own comparison and is
    // checked separately.
    QCOMPARE(totals.OpeningsSquare, 10.8);
    QCOMPARE(totals.RemovedSquare, 1.0);
    QCOMPARE(totals.AddedSquare, 2.0);
    const CEmbrasureData sums = GetEmbrasureCopy(totals);
    QCOMPARE(sums.EmbrasureSquare, 10.8);
    QCOMPARE(sums.EmbrasureHeatLoss, 1024.5);
    QCOMPARE(sums.EmbrasureExpenditure, 2 * 447.552);
    QCOMPARE(sums.EmbrasureHeatTransfer, 3.7);
    QCOMPARE(sums.EmbrasureDifference, -9.5);
    QCOMPARE(sums.EmbrasureWidth, 9.0);   // passes through
    QCOMPARE(sums.EmbrasureNumber, 0);    // not summed
    // 2 + 10.8 - 1 = 11.8 fits into 14.8; exactly equal fits; any excess does not.
    QVERIFY(!totals.ExceedsElement());
    CEmbrasureTotals exact = totals;
    exact.ElementSquare = 11.8;
    QVERIFY(!exact.ExceedsElement());
    // The openings now need 11.8 m2 in an element of 11.79 m2. The missing 0.01 m2 is far more
    // than rounding can explain, so it must be reported.
    exact.ElementSquare = 11.79;
    QVERIFY(exact.ExceedsElement());
}

void TestHeatLossRecords::openingsFitWithinRounding_data()
{
    QTest::addColumn<QList<double>>("present");  // openings already in the element, m2
    // The area of the opening being replaced. It is still among the present ones and so is
    // subtracted once, while its new area goes into the next column.
    QTest::addColumn<double>("removed");
    QTest::addColumn<double>("added");
    QTest::addColumn<double>("element");
    QTest::addColumn<bool>("exceeds");

    // 0.1 + 0.2 + 0.3 is 0.6000000000000001 in binary arithmetic: it fills a
    // 0.6 m2 wall or ceiling exactly and is accepted.
    QTest::newRow("wall, third opening fills it") << QList<double>{0.1, 0.2} << 0.0 << 0.3 << 0.6 << false;
    // The same sum as in the row above, reached with all three areas already present and nothing
    // added, so the tolerance must also cover the rounding of the accumulated total.
    QTest::newRow("ceiling, three skylights") << QList<double>{0.1, 0.2, 0.3} << 0.0 << 0.0 << 0.6 << false;
    // Replacing 0.2 by 0.3 in a wall of 0.7 m2: 0.3 + 0.1 + 0.2 + 0.1 - 0.2 = 0.5.
    QTest::newRow("changed opening") << QList<double>{0.1, 0.2, 0.1} << 0.2 << 0.3 << 0.7 << false;
    // A real excess, however small on the scale of a drawing, is refused.
    QTest::newRow("1 mm2 too much") << QList<double>{0.1, 0.2} << 0.0 << 0.300001 << 0.6 << true;
    // 1.5 + 2.0 + 1.0 is 4.5 m2 in an element of 4.0 m2. No rounding is involved, so this row
    // fails only if the comparison itself is wrong.
    QTest::newRow("clearly too much") << QList<double>{1.5, 2.0} << 0.0 << 1.0 << 4.0 << true;
}

void TestHeatLossRecords::openingsFitWithinRounding()
{
    QFETCH(QList<double>, present);
    QFETCH(double, removed);
    QFETCH(double, added);
    QFETCH(double, element);
    QFETCH(bool, exceeds);

    TEmbrasureSet openings;
    unsigned id = 1;
    for (double square : present)
    {
        // Numbers count up from 1 so that openings of equal area stay separate records. In the row
        // "changed opening" the area 0.1 occurs twice and both have to be counted.
        CEmbrasureData opening(id++);
        opening.EmbrasureSquare = square;
        openings.insert(opening);
    }
    // The change under test is described by the starting totals, while the set holds the state
    // before it. Copying the openings then adds their areas, and only the finished totals can say
    // whether the element is exceeded.
    CEmbrasureTotals start;
    start.RemovedSquare = removed;
    start.AddedSquare = added;
    start.ElementSquare = element;
    const CEmbrasureTotals totals = CopyOpeningsWithResults(openings.begin(), openings.end(), start);
    QCOMPARE(totals.ExceedsElement(), exceeds);
}

void TestHeatLossRecords::widgetHelpers()
{
    QComboBox combo;
    // Clearing a combo box that has no items yet must do no harm; the second call, after three
    // items were added, shows that the clearing really works.
    ClearComboBox(&combo);
    combo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    ClearComboBox(&combo);
    QCOMPARE(combo.count(), 0);
    QTableWidget table(3, 2);
    ClearTableRows(&table);
    QCOMPARE(table.rowCount(), 0);
    // Null widgets have to be accepted by both helpers. There is no result to compare, so the
    // failure this guards against is a crash.
    ClearComboBox(nullptr);
    ClearTableRows(nullptr);
}

void TestHeatLossRecords::buildingTypeByName()
{
    std::set<QuorelInterfaces::BuildingType> types;
    QuorelInterfaces::BuildingType a;
    a.Id = 2;
    a.Name = QStringLiteral("Жилые здания");
    QuorelInterfaces::BuildingType b = a;
    b.Id = 1;
    b.Name = QStringLiteral("Общественные");
    types.insert(a);
    types.insert(b);
    // The type is found by its name and not by its number or place: the wanted one has the number
    // 2 while the other type has 1.
    QCOMPARE(FindBuildingTypeByName(types, QStringLiteral("Жилые здания"))->Id, 2);
    // The comparison is exact, including case, and a name that is not found gives the end
    // iterator, also for an empty set. A caller has to compare with end() before using the result.
    QVERIFY(FindBuildingTypeByName(types, QStringLiteral("жилые здания")) == types.end());
    const std::set<QuorelInterfaces::BuildingType> none;
    QVERIFY(FindBuildingTypeByName(none, QStringLiteral("x")) == none.end());
}

void TestHeatLossRecords::offeredNames_data()
{
    QTest::addColumn<QStringList>("names"); // construction names in set order
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("empty container") << QStringList() << QStringList();
    QTest::newRow("in order") << QStringList{"Стена 1", "Стена 2"} << QStringList{"Стена 1", "Стена 2"};
    // By plain order "Окно" would come before "По нормам: : ", as О precedes П. The expected list
    // shows the type by norms moved to the front while the rest keep their order.
    QTest::newRow("by norms first") << QStringList{"Окно", "По нормам: : ", "Я"}
                                    << QStringList{"По нормам: : ", "Окно", "Я"};
    // Upper-case letters sort before lower-case ones, so "Стена" and "стена" are two different
    // names and both are offered, with "стена" last.
    QTest::newRow("case matters") << QStringList{"Стена", "Окно", "стена"} << QStringList{"Окно", "Стена", "стена"};
}

// The names a list of constructions offers: each once, in the set's order,
// the type by norms first.
void TestHeatLossRecords::offeredNames()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, offered);

    TConstructionSet constructions;
    for (const QString& name : names)
        constructions.insert(CConstructionData(name));
    QCOMPARE(OfferedNames(constructions), offered);
}

void TestHeatLossRecords::openingTableRow()
{
    // Two building types of one name appear once.
    std::set<QuorelInterfaces::BuildingType> types;
    // The two types differ in their number only. The list of names has to merge them, because a
    // user choosing by name could not tell the two entries apart.
    for (int id : {1, 2})
    {
        QuorelInterfaces::BuildingType type;
        type.Id = id;
        type.Name = QStringLiteral("Жилые здания");
        types.insert(type);
    }
    QCOMPARE(OfferedNames(types), QStringList{QStringLiteral("Жилые здания")});

    // The table is given its rows and columns beforehand, as the helper fills an existing row and
    // adds none. The four columns are the number, the type, the area and the count of the opening.
    QTableWidget table(2, 4);
    CEmbrasureData opening = FullOpening(4);
    SetEmbrasureTableRow(&table, 1, opening);
    QCOMPARE(table.item(1, 0)->text(), QStringLiteral("4"));
    QCOMPARE(table.item(1, 1)->text(), opening.EmbrasureType);
    QCOMPARE(table.item(1, 2)->text(), QStringLiteral("5.4")); // the area with its digits, no tail of zeros
    QCOMPARE(table.item(1, 3)->text(), QStringLiteral("3"));
    QCOMPARE(table.item(1, 0)->background().color(), QColor(255, 255, 191));
    SetEmbrasureTableRow(&table, 0, opening);
    QCOMPARE(table.item(0, 3)->background().color(), QColor(255, 255, 222));
    SetEmbrasureTableRow(&table, 5, opening); // no such row: nothing
    SetEmbrasureTableRow(nullptr, 0, opening);
}

// The shown text is the stored one without the separators left at its end by empty parts. "По
// нормам: : " loses both and becomes "По нормам", while "Окно: ПВХ: двойное" has no empty last
// part and stays whole.
void TestHeatLossRecords::openingTypeText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("by norms") << QStringLiteral("По нормам: : ") << QStringLiteral("По нормам");
    QTest::newRow("door kind") << QStringLiteral("По нормам: Одинарные двери: ")
                               << QStringLiteral("По нормам: Одинарные двери");
    QTest::newRow("opening name") << QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ: По нормам: : ")
                                  << QStringLiteral("ОКНА И БАЛКОННЫЕ ДВЕРИ: По нормам");
    QTest::newRow("frame and glass") << QStringLiteral("Окно: ПВХ: двойное") << QStringLiteral("Окно: ПВХ: двойное");
    QTest::newRow("inner colon kept") << QStringLiteral("Дверь: : стекло") << QStringLiteral("Дверь: : стекло");
    // Stripping the separators here would leave nothing to show, so a name made only of separators
    // is shown as it is stored.
    QTest::newRow("nothing but separators") << QStringLiteral(": : ") << QStringLiteral(": : ");
    QTest::newRow("empty") << QString() << QString();
}

// One display text for the opening types: the type combo of the opening
// dialog and the opening tables show it, the item data and the record keep
// the stored name.
void TestHeatLossRecords::openingTypeText()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(OpeningTypeText(stored), shown);

    // "Окно" is put in beside the type of the row, so the list has a second entry wherever the
    // names differ and selecting the right one is a real choice.
    std::map<QString, CEmbrasureTypeValues> types;
    types[QStringLiteral("Окно")] = CEmbrasureTypeValues();
    types[stored] = CEmbrasureTypeValues();
    // The type list of the opening dialog (an empty name is no type).
    if (!stored.isEmpty())
    {
        QComboBox combo;
        QuorelModuleSkeleton::CChoiceValue type(Fields().Choice("EmbrasureTypeType"));
        // The display function, the names and the value are all set before the choice is bound, so
        // the combo box is expected to be filled and to have the stored type selected as soon as
        // Bind returns.
        type.SetItemText(&OpeningTypeText);
        type.SetNames(OfferedNames(types));
        type.SetValue(stored);
        type.Bind(&combo);
        // The search goes by the item data, which holds the stored name. A search by text would
        // miss "По нормам: : ", since the item shows "По нормам".
        const int index = combo.findData(stored);
        QVERIFY(index >= 0);
        QCOMPARE(combo.currentIndex(), index);
        QCOMPARE(combo.itemText(index), shown);
        QCOMPARE(ComboKey(&combo), stored);
    }

    QTableWidget table(1, 4);
    CEmbrasureData opening = FullOpening(1);
    opening.EmbrasureType = stored;
    SetEmbrasureTableRow(&table, 0, opening);
    QCOMPARE(table.item(0, 1)->text(), shown);
    QCOMPARE(opening.EmbrasureType, stored);
}

void TestHeatLossRecords::messageTable_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << 0 << QStringLiteral("Модуль расчета теплопотерь");
    QTest::newRow("second layout") << 39 << QStringLiteral("Коллекция раскладок уже создана.\nПроизошел повторный вызов CreateLayout!");
    QTest::newRow("no project") << 40 << QStringLiteral("Не удалось получить параметры проекта!");
    QTest::newRow("no holder") << 42 << QStringLiteral("Не удалось получить указатель на внешние данные!");
    // A number without an entry gives an empty text, not an error. This holds for the gap at 46
    // inside the table as well as for 62 behind its end.
    QTest::newRow("no entry 46") << 46 << QString();
    QTest::newRow("no report library") << 58 << QStringLiteral("Не удалось загрузить библиотеку модуля менеджера отчетов!");
    QTest::newRow("no instance") << 60 << QStringLiteral("Не удалось создать экземпляр модуля менеджера отчетов!");
    QTest::newRow("last") << 61 << QStringLiteral("Площадь стены меньше чем площадь проемов!");
    QTest::newRow("beyond") << 62 << QString();
}

void TestHeatLossRecords::messageTable()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    CMessage messages;
    QCOMPARE(messages.GetText(number), text);
    QCOMPARE(messages.GetText(33), messages.GetText(45));
    // The numbers 0 to 61 are 62 in all, and without the unused 46 there remain 61 entries. A
    // message added or removed below 100 changes this count, so the expected number has to be
    // changed with the table.
    int count = 0;
    for (int i = 0; i < 100; ++i)
        count += messages.Contains(i) ? 1 : 0;
    QCOMPARE(count, 61);
    // This message has a place for a file name, filled from the second argument. Text 20 below is
    // asked for without an argument and keeps its %1 for the caller to fill.
    QCOMPARE(messages.GetText(59, QStringLiteral("/opt/q/Modules/QuorelReportManager.so")),
             QStringLiteral("Модуль \"/opt/q/Modules/QuorelReportManager.so\" не является подключаемым модулем "
                            "менеджера отчетов комплекса Quorel."));
    QVERIFY(messages.GetText(20).contains(QStringLiteral("%1")));
}

namespace
{
// Builds the module element with the separate record writers: the two tabs first, then one element
// per construction, walls before floors before ceilings. The constructions are direct children of
// the module, told apart by their tag only. elementTextWrittenDirectly compares this document with
// the text of a real save, so a change of order there must be repeated here.
QDomDocument WriteProject(const CProject& p)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("root"));
    doc.appendChild(root);
    QDomElement module = doc.createElement(XmlNames::Module());
    root.appendChild(module);
    QDomElement tab1 = doc.createElement(XmlNames::Tab1());
    module.appendChild(tab1);
    WriteTab1Data(doc, tab1, p.tab1);
    QDomElement tab3 = doc.createElement(XmlNames::Tab3());
    module.appendChild(tab3);
    WriteTab3Data(doc, tab3, p.tab3);
    const std::pair<QString, const TConstructionSet*> kinds[] = {{XmlNames::WallConstruction(), &p.walls},
                                                                 {XmlNames::FloorConstruction(), &p.floors},
                                                                 {XmlNames::CeilingConstruction(), &p.ceilings}};
    for (const auto& kind : kinds)
        for (const CConstructionData& c : *kind.second)
        {
            QDomElement e = doc.createElement(kind.first);
            module.appendChild(e);
            WriteConstructionData(doc, e, c);
        }
    return doc;
}

CProject ReadProject(const QDomDocument& doc)
{
    CProject p;
    // A new CProject already holds the sample data. Each part is emptied before reading, for
    // otherwise a record the reader failed to deliver would be covered by the sample and the
    // round-trip comparison would still pass.
    p.tab1 = CTab1Data();
    p.tab3 = CTab3Data();
    p.walls.clear();
    p.floors.clear();
    p.ceilings.clear();
    const QDomElement module = doc.firstChildElement(QStringLiteral("root")).firstChildElement(XmlNames::Module());
    ReadTab1Data(module.firstChildElement(XmlNames::Tab1()), p.tab1);
    ReadTab3Data(module.firstChildElement(XmlNames::Tab3()), p.tab3);
    // The third member is the construction kind that goes with the tag: 0 for walls, 1 for floors,
    // 2 for ceilings.
    const std::tuple<QString, TConstructionSet*, int> kinds[] = {{XmlNames::WallConstruction(), &p.walls, 0},
                                                                 {XmlNames::FloorConstruction(), &p.floors, 1},
                                                                 {XmlNames::CeilingConstruction(), &p.ceilings, 2}};
    for (const auto& kind : kinds)
        for (QDomElement e = module.firstChildElement(std::get<0>(kind)); !e.isNull();
             e = e.nextSiblingElement(std::get<0>(kind)))
        {
            CConstructionData c;
            // The kind must be set before the element is read, because the number of
            // heat-transmission values taken from it depends on the kind: four for a floor, one
            // for a wall or ceiling.
            c.ConstructionKind = std::get<2>(kind);
            ReadConstructionData(e, c);
            std::get<1>(kind)->insert(c);
        }
    return p;
}

} // namespace

void TestHeatLossRecords::wholeProjectRoundTrip()
{
    const CProject original;
    const QDomDocument doc = WriteProject(original);
    QDomDocument reread;
    // The document is turned into text and parsed again, so the comparison covers the escaping and
    // the number formats and not just the tree in memory.
    QVERIFY(reread.setContent(doc.toString(1)));
    const CProject back = ReadProject(reread);
    VerifySame(back, original);
    // Not stored: the building total.
    QCOMPARE(back.tab3.TotalHeatLoss, 0.0);

    // Order of the module's children and of a room's children.
    const QDomElement module = reread.documentElement().firstChildElement(XmlNames::Module());
    // The list stands in its own parentheses because the preprocessor does not treat braces as
    // grouping; its commas would otherwise split the macro's arguments.
    QCOMPARE(ChildNames(module), (QStringList{QStringLiteral("Tab1Data"), QStringLiteral("Tab3Data"),
                                              QStringLiteral("ConstructionTreeWall"),
                                              QStringLiteral("ConstructionTreeFloor"),
                                              QStringLiteral("ConstructionTreeCeiling")}));
    const QDomElement room = module.firstChildElement(XmlNames::Tab3())
                                 .firstChildElement(XmlNames::Group())
                                 .firstChildElement(XmlNames::Room());
    const QStringList names = ChildNames(room);
    // A room has 19 values of its own at indexes 0 to 18, then 20 elements of its mode starting
    // with ModeId at index 19, and from index 39 on its nested records: one ceiling, one floor and
    // two walls, 43 in all. A new room or mode field shifts these numbers and the two checks
    // below.
    QCOMPARE(names.size(), 19 + 20 + 1 + 1 + 2);
    QCOMPARE(names.at(19), QStringLiteral("ModeId"));
    QCOMPARE(names.mid(39), (QStringList{QStringLiteral("Ceiling"), QStringLiteral("Floor"),
                                         QStringLiteral("Wall"), QStringLiteral("Wall")}));
}

void TestHeatLossRecords::projectFileKeepsCyrillic()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("project.xml"));
    const CProject original;
    // The file is put together in three appended pieces: the opening root tag, the module's
    // document and the closing tag. Their order matters, as only the finished file is well-formed
    // XML.
    QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, QByteArray("<root>\n")));
    QDomDocument moduleDoc;
    // A node belongs to the document that created it, so the module element is imported as a deep
    // copy before it is appended to another one. Without the true argument the children would be
    // left behind.
    moduleDoc.appendChild(moduleDoc.importNode(WriteProject(original).documentElement().firstChildElement(), true));
    QVERIFY(QuorelAuxiliary::AppendDocumentToFile(path, moduleDoc));
    QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, QByteArray("</root>\n")));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // "Санкт-Петербург" in Windows-1251; the lambda outside the code page as a reference.
    QVERIFY(bytes.contains(QByteArray("\xD1\xE0\xED\xEA\xF2-\xCF\xE5\xF2\xE5\xF0\xE1\xF3\xF0\xE3")));
    // 955 is the decimal code of the letter lambda, U+03BB. A codec left to itself would put a
    // substitute character in its place, and the text would be lost on reading.
    QVERIFY(bytes.contains("&#955;"));

    QDomDocument reread;
    // The root tag is written without an XML declaration, and a parser given the raw bytes would
    // take them for UTF-8. They are therefore decoded to a string first.
    QVERIFY(reread.setContent(QuorelAuxiliary::FromProjectFileBytes(bytes)));
    VerifySame(ReadProject(reread), original);
}

void TestHeatLossRecords::elementTextWrittenDirectly_data()
{
    QTest::addColumn<bool>("odd");
    QTest::addColumn<QStringList>("tab1Missing");
    QTest::addColumn<QStringList>("tab3Missing");
    QTest::newRow("sample project") << false << QStringList() << QStringList();
    QTest::newRow("odd texts and numbers") << true << QStringList() << QStringList();
    // The names listed in the last two columns are keys of the map in the test, which sets the
    // fields behind them to the value that stands for "not held".
    QTest::newRow("values not held")
        << false << QStringList{QStringLiteral("CalculatedTemp"), QStringLiteral("AverTempHeatingSeason")}
        << QStringList{QStringLiteral("CalculatedTempStreet"), QStringLiteral("WindVelocity"),
                       QStringLiteral("VelocityPressure")};
}

// The text a save writes without a document is the text of the document the
// record writers build, character for character. A climate or outdoor value
// the project does not hold is written all the same, with an empty value,
// and read back as not held.
void TestHeatLossRecords::elementTextWrittenDirectly()
{
    QFETCH(bool, odd);
    QFETCH(QStringList, tab1Missing);
    QFETCH(QStringList, tab3Missing);
    CProject project;
    const double missing = QuorelClimateDatabase::MissingClimateValue;
    // Connects each element name with the field it is written from. The pointers lead into the
    // local project, so setting a value through the map changes the record that is written later.
    // A name in a row that is missing from the map makes at() throw.
    const std::map<QString, double*> held{{QStringLiteral("CalculatedTemp"), &project.tab1.CalculatedTemp},
                                          {QStringLiteral("AverTempHeatingSeason"),
                                           &project.tab1.AverTempHeatingSeason},
                                          {QStringLiteral("CalculatedTempStreet"), &project.tab3.CalculatedTempStreet},
                                          {QStringLiteral("WindVelocity"), &project.tab3.WindVelocity},
                                          {QStringLiteral("VelocityPressure"), &project.tab3.VelocityPressure}};
    for (const QString& name : tab1Missing + tab3Missing)
        *held.at(name) = missing;
    if (odd)
    {
        // Everything the escaping and the number forms meet.
        const QString text = QStringLiteral("a<b&c\"d'e]]>f\ng\th\ri λ ✓ ") + QString::fromUtf8("\xF0\x9F\x98\x80");
        project.tab1.BuildingRegion = text;
        project.tab3.BuildingHeight = -0.0;
        project.tab3.AirDensityOut = 1e-300;
        project.tab3.Infiltration = -7;
        CGroupData group = *project.tab3.Groups.begin();
        project.tab3.Groups.clear();
        group.GroupName = text;
        // The largest unsigned 32-bit number. Written through a signed conversion it would come
        // out as -1.
        group.GroupId = 4294967295u;
        CRoomData room = *group.Rooms.begin();
        group.Rooms.clear();
        room.RoomName = QString();
        // Twelve significant digits, exact in binary. A number format with the usual six digits
        // would shorten it, and so would one that is used by only one of the two writers.
        room.Square = 123456789.125;
        // The sum is 0.30000000000000004 in binary arithmetic and not 0.3, so both ways of writing
        // must agree down to the last digit.
        room.KInfiltration = 0.1 + 0.2;
        group.Rooms.insert(room);
        project.tab3.Groups.insert(group);
        CConstructionData wall = *project.walls.begin();
        project.walls.clear();
        wall.Layers.insert(CLayerData(7, text, 0.1 + 0.2, 1.0 / 3.0));
        // An empty list of values is not left out of the element: constructionVariants shows that
        // it is written as four zeros.
        wall.KHeatTransmission.clear();
        project.walls.insert(wall);
    }
    // Put together after all changes to the project, so that the document writer, the direct text
    // and the file output below work on the same values.
    const CModuleElementData data{project.tab1, project.tab3, project.walls, project.floors, project.ceilings};

    QDomDocument document;
    QDomElement module = document.createElement(XmlNames::Module());
    document.appendChild(module);
    WriteModuleChildren(document, module, data);
    const QString text = ModuleElementTextOf(data);
    QCOMPARE(text, QuorelAuxiliary::ProjectElementText(document));
    QCOMPARE(QuorelAuxiliary::ToProjectFileBytes(text), QuorelAuxiliary::ProjectElementBytes(document));

    // Written a piece at a time into a file, as a save writes it: the same
    // bytes, and the digest of the same text.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("module.xml"));
    QuorelAuxiliary::CProjectElementOutput output(path);
    WriteModuleElementTo(output, data);
    // The output has to be finished before the file is opened again, and its result is checked
    // because the comparison of the bytes makes sense only for a complete file.
    QVERIFY(output.Finish());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QuorelAuxiliary::ToProjectFileBytes(text));
    // Created without a path, the output serves only to compute a digest. The text goes in as one
    // piece here and in many above, so equal digests show that the division into pieces has no
    // influence.
    QuorelAuxiliary::CProjectElementOutput digest;
    digest.Append(text);
    QCOMPARE(output.Digest(), digest.Digest());

    // The same document as the record writers build it one by one.
    QDomDocument alone;
    alone.appendChild(alone.importNode(WriteProject(project).documentElement().firstChildElement(), true));
    QCOMPARE(text, QuorelAuxiliary::ProjectElementText(alone));

    // Every value element is there; one not held has an empty value and is
    // read back as not held, the element well formed.
    const QDomElement tab1 = alone.documentElement().firstChildElement(XmlNames::Tab1());
    const QDomElement tab3 = alone.documentElement().firstChildElement(XmlNames::Tab3());
    const QStringList tab1Names{QStringLiteral("CalculatedTemp"), QStringLiteral("AverTempHeatingSeason")};
    for (const auto& value : held)
    {
        const QString& name = value.first;
        const QDomElement element = (tab1Names.contains(name) ? tab1 : tab3).firstChildElement(name);
        QVERIFY2(!element.isNull(), qPrintable(name));
        const bool notHeld = tab1Missing.contains(name) || tab3Missing.contains(name);
        // The element has to exist in every row, and its value attribute is empty exactly for the
        // names the row lists as missing. Leaving the element out would make the check above fail.
        QCOMPARE(element.attribute(QStringLiteral("value")).isEmpty(), notHeld);
    }
    // (The odd numbers are refused when read: an infiltration switch of -7.)
    CTab1Data tab1Read;
    CTab3Data tab3Read;
    // An empty climate or outdoor value does not count as malformed: in the row "values not held"
    // both readers still return true. Only the odd row makes the reader of the third step report a
    // refusal.
    QCOMPARE(ReadTab1Data(tab1, tab1Read), true);
    QCOMPARE(ReadTab3Data(tab3, tab3Read), !odd);
    const std::map<QString, double> read{{QStringLiteral("CalculatedTemp"), tab1Read.CalculatedTemp},
                                         {QStringLiteral("AverTempHeatingSeason"), tab1Read.AverTempHeatingSeason},
                                         {QStringLiteral("CalculatedTempStreet"), tab3Read.CalculatedTempStreet},
                                         {QStringLiteral("WindVelocity"), tab3Read.WindVelocity},
                                         {QStringLiteral("VelocityPressure"), tab3Read.VelocityPressure}};
    // In the odd row the refused infiltration switch must not affect its neighbours: the climate
    // and outdoor values are still read as known.
    for (const auto& value : read)
        QCOMPARE(QuorelClimateDatabase::ClimateValueKnown(value.second),
                 !tab1Missing.contains(value.first) && !tab3Missing.contains(value.first));
}

void TestHeatLossRecords::wallElementChildren()
{
    QDomDocument doc;
    QDomElement e = doc.createElement(XmlNames::Wall());
    doc.appendChild(e);
    CWallData wall(1);
    wall.WallHeight = 2.8;
    WriteWallData(doc, e, wall);
    // The wall has no openings, so the 14 children are its own values alone; each opening would
    // add one more element.
    QCOMPARE(ChildElementCount(e), 14);
    QCOMPARE(e.firstChildElement(QStringLiteral("WallHeight")).attribute(QStringLiteral("value")).toDouble(), 2.8);
    QCOMPARE(e.firstChildElement(QStringLiteral("NormalMode")).attribute(QStringLiteral("value")), QStringLiteral("-1"));

    QDomElement c = doc.createElement(XmlNames::Ceiling());
    CCeilingData ceiling(1);
    ceiling.NormalCeiling = true;
    WriteCeilingData(doc, c, ceiling);
    QCOMPARE(ChildElementCount(c), 11);
    // A flag is written as 1. The reader accepts this form and takes the word "true" for false, as
    // readingRules checks, so the two sides must be changed together.
    QCOMPARE(c.firstChildElement(QStringLiteral("NormalCeiling")).attribute(QStringLiteral("value")), QStringLiteral("1"));
}

// Four values are written whatever the record holds, with zeros filling the missing ones. How many
// come back depends on the kind: a floor (1) reads all four, a wall (0) or ceiling (2) only the
// first. An empty list therefore returns as zeros, not as empty.
void TestHeatLossRecords::constructionVariants_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVector<double>>("written");
    QTest::addColumn<QStringList>("texts");  // KHeatTransmission_1..4 as written
    QTest::addColumn<QVector<double>>("readBack");

    QTest::newRow("ground floor, empty vectors") << 1 << QVector<double>{}
                                                 << QStringList{"0", "0", "0", "0"} << QVector<double>{0, 0, 0, 0};
    QTest::newRow("ground floor, four values") << 1 << QVector<double>{0.5, 0.25, 0.125, 0.0625}
                                               << QStringList{"0.5", "0.25", "0.125", "0.0625"}
                                               << QVector<double>{0.5, 0.25, 0.125, 0.0625};
    QTest::newRow("wall, one value") << 0 << QVector<double>{0.5} << QStringList{"0.5", "0", "0", "0"}
                                     << QVector<double>{0.5};
    // The three further values reach the file but are not read back for a wall, so 0.5, 0.25,
    // 0.125, 0.0625 returns as 0.5 alone.
    QTest::newRow("wall, four values") << 0 << QVector<double>{0.5, 0.25, 0.125, 0.0625}
                                       << QStringList{"0.5", "0.25", "0.125", "0.0625"} << QVector<double>{0.5};
    QTest::newRow("ceiling, none") << 2 << QVector<double>{} << QStringList{"0", "0", "0", "0"}
                                   << QVector<double>{0};
}

void TestHeatLossRecords::constructionVariants()
{
    QFETCH(int, kind);
    QFETCH(QVector<double>, written);
    QFETCH(QStringList, texts);
    QFETCH(QVector<double>, readBack);

    CConstructionData c(QStringLiteral("К"));
    c.ConstructionKind = kind;
    c.KHeatTransmission.assign(written.begin(), written.end());
    c.ThermalResistanceReduced.assign(written.begin(), written.end());
    QDomDocument doc;
    // The wall's tag is used for all three kinds, so the differing results of the rows come from
    // the kind set in the record and not from the tag.
    QDomElement e = doc.createElement(XmlNames::WallConstruction());
    doc.appendChild(e);
    WriteConstructionData(doc, e, c);
    QCOMPARE(ChildElementCount(e), 14);
    for (int i = 0; i < 4; ++i)
    {
        const QString suffix = QString::number(i + 1);
        QCOMPARE(e.firstChildElement(QStringLiteral("KHeatTransmission_") + suffix).attribute(QStringLiteral("value")),
                 texts.at(i));
        QCOMPARE(e.firstChildElement(QStringLiteral("ThermalResistanceReduced_") + suffix)
                     .attribute(QStringLiteral("value")),
                 texts.at(i));
    }

    CConstructionData back;
    back.ConstructionKind = kind;
    ReadConstructionData(e, back);
    QCOMPARE(QVector<double>(back.KHeatTransmission.begin(), back.KHeatTransmission.end()), readBack);
    QCOMPARE(QVector<double>(back.ThermalResistanceReduced.begin(), back.ThermalResistanceReduced.end()), readBack);
}

void TestHeatLossRecords::readingRules_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("number");      // EmbrasureNumber / BuildingTypeId
    QTest::addColumn<unsigned>("id");     // FloorId / GroupId
    QTest::addColumn<bool>("flag");
    QTest::addColumn<double>("value");

    // A count with a fraction is refused (and said when the project opens),
    // never cut to the count below it.
    QTest::newRow("fractional count and number")
        << "<r><EmbrasureNumber value=\"3.7\"/><FloorId value=\"3.7\"/><NormalFloor value=\"1\"/>"
           "<FloorSquare value=\"12.5\"/></r>"
        << 0 << 0u << true << 12.5;
    // A negative number with a fraction is refused as 0 instead of becoming -2, and a text that is
    // no number also gives 0. The valid FloorId beside them is still read as 7.
    QTest::newRow("bool written as true reads false")
        << "<r><EmbrasureNumber value=\"-2.9\"/><FloorId value=\"7\"/><NormalFloor value=\"true\"/>"
           "<FloorSquare value=\"abc\"/></r>"
        << 0 << 7u << false << 0.0;
    QTest::newRow("missing everything") << "<r/>" << 0 << 0u << false << 0.0;
    // The children stand in another order than in the first row, which must not matter since they
    // are looked up by name. 1e30 does not fit an int and is refused as 0.
    QTest::newRow("empty texts and order")
        << "<r><FloorSquare value=\"\"/><NormalFloor/><FloorId value=\"12\"/><EmbrasureNumber value=\"1e30\"/></r>"
        << 0 << 12u << false << 0.0;
}

void TestHeatLossRecords::readingRules()
{
    QFETCH(QString, xml);
    QFETCH(int, number);
    QFETCH(unsigned, id);
    QFETCH(bool, flag);
    QFETCH(double, value);
    QDomDocument doc;
    const QDomElement e = Parse(doc, xml);

    // One element serves several readers. Each takes the names it knows and ignores the others, so
    // the opening finds EmbrasureNumber and the floor its FloorId, NormalFloor and FloorSquare.
    CEmbrasureData opening;
    ReadEmbrasureData(e, opening);
    QCOMPARE(opening.EmbrasureNumber, number);
    // A missing NormalMode reads 0, not the default -1.
    QCOMPARE(opening.EmbrasureNormalMode, 0);
    CFloorData floor;
    ReadFloorData(e, floor);
    QCOMPARE(floor.FloorId, id);
    QCOMPARE(floor.NormalFloor, flag);
    QCOMPARE(floor.FloorSquare, value);
    // The flag is missing from the element and so reads false, although a floor created with a
    // number and a name starts with true.
    QVERIFY(!floor.FloorDataOverlape);

    QDomDocument groupDoc;
    // The same rows are used for a group by renaming two tags, so its type number and its own
    // number have to follow the same rules as the opening count and the floor number.
    QString groupXml = xml;
    groupXml.replace(QStringLiteral("EmbrasureNumber"), QStringLiteral("BuildingTypeId"))
        .replace(QStringLiteral("FloorId"), QStringLiteral("GroupId"));
    CGroupData group;
    ReadGroupData(Parse(groupDoc, groupXml), group);
    QCOMPARE(group.BuildingTypeId, number);
    QCOMPARE(group.GroupId, id);

    // A room without ModeId has mode number 0.
    CRoomData room(9);
    ReadRoomData(e, room);
    QCOMPARE(room.Mode.ModeId, 0u);
    QCOMPARE(room.RoomId, 0u);
}

namespace
{

// The records of a building as numbers and names: "1 a: 4 x (1: 1 2) (2)
// floor 1 [1]" is group 1 "a" with room 4 "x", whose wall 1 holds openings 1
// and 2, wall 2 none, with floor 1 and ceiling 1.
QString Describe(const CTab3Data& building)
{
    // A record without a name appears as its number alone, so a nameless group 1 reads "1:" and no
    // stray space gets into the expected texts.
    const auto named = [](unsigned number, const QString& name) {
        return name.isEmpty() ? QString::number(number) : QString::number(number) + QLatin1Char(' ') + name;
    };
    QStringList groups;
    for (const CGroupData& group : building.Groups)
    {
        QStringList rooms;
        for (const CRoomData& room : group.Rooms)
        {
            QStringList parts{named(room.RoomId, room.RoomName)};
            for (const CWallData& wall : room.Walls)
            {
                QStringList openings;
                for (const CEmbrasureData& opening : wall.Embrasures)
                    openings << QString::number(opening.EmbrasureId);
                // A wall without openings is written without the colon, as "(2)". The openings and
                // all other records come in the order of their sets, by number and not by their
                // place in the file.
                parts << (openings.isEmpty() ? QStringLiteral("(%1)").arg(wall.WallId)
                                             : QStringLiteral("(%1: %2)").arg(wall.WallId).arg(openings.join(QLatin1Char(' '))));
            }
            for (const CFloorData& floor : room.Floors)
                parts << QStringLiteral("floor %1").arg(floor.FloorId);
            for (const CCeilingData& ceiling : room.Ceilings)
                parts << QStringLiteral("[%1]").arg(ceiling.CeilingId);
            rooms << parts.join(QLatin1Char(' '));
        }
        groups << named(group.GroupId, group.GroupName) + QLatin1Char(':')
                      + (rooms.isEmpty() ? QString() : QLatin1Char(' ') + rooms.join(QStringLiteral("; ")));
    }
    return groups.join(QStringLiteral(" | "));
}

} // namespace

void TestHeatLossRecords::duplicateNumbersAreKept_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("records");
    QTest::addColumn<QStringList>("renames");
    // The second group 2 takes the smallest number no group of the file
    // bears, 3; the set then orders the groups by number.
    QTest::newRow("groups") << "<Tab3Data><Group><GroupId value=\"2\"/><GroupName value=\"первая\"/></Group>"
                               "<Group><GroupId value=\"2\"/><GroupName value=\"вторая\"/></Group>"
                               "<Group><GroupId value=\"1\"/><GroupName value=\"третья\"/></Group></Tab3Data>"
                            << "1 третья: | 2 первая: | 3 вторая:"
                            << QStringList{"группа 2 \"вторая\" → 3"};
    // The rooms of a renamed group are said under the group's new number.
    QTest::newRow("rooms of a renamed group")
        << "<Tab3Data><Group><GroupName value=\"a\"/><GroupId value=\"1\"/>"
           "<Room><RoomName value=\"x\"/><RoomId value=\"1\"/></Room></Group>"
           "<Group><GroupName value=\"b\"/><GroupId value=\"1\"/>"
           "<Room><RoomName value=\"y\"/><RoomId value=\"1\"/></Room>"
           "<Room><RoomName value=\"z\"/><RoomId value=\"1\"/></Room></Group></Tab3Data>"
        << "1 a: 1 x | 2 b: 1 y; 2 z"
        << QStringList{"группа 1 \"b\" → 2", "группа 2, помещение 1 \"z\" → 2"};
    // Walls, floors, ceilings and openings of a room; records without a
    // number read as number 0, the second of them takes 1.
    QTest::newRow("elements of a room")
        << "<Tab3Data><Group><GroupId value=\"1\"/><Room><RoomId value=\"4\"/>"
           "<Ceiling><CeilingId value=\"1\"/></Ceiling><Ceiling><CeilingId value=\"1\"/></Ceiling>"
           "<Floor/><Floor/>"
           "<Wall><WallId value=\"1\"/><EmbrasureRoomType><EmbrasureId value=\"1\"/></EmbrasureRoomType>"
           "<EmbrasureRoomType><EmbrasureId value=\" 1 \"/></EmbrasureRoomType></Wall>"
           "<Wall><WallId value=\"1\"/></Wall></Room></Group></Tab3Data>"
        << "1: 4 (1: 1 2) (2) floor 0 floor 1 [1] [2]"
        << QStringList{"группа 1, помещение 4, потолок 1 → 2", "группа 1, помещение 4, пол 0 → 1",
                       "группа 1, помещение 4, стена 1, проём 1 → 2", "группа 1, помещение 4, стена 1 → 2"};
    // The groups stand in the file as 2, 1 and are listed as 1, 2. Being out of order is no clash,
    // and rooms of different groups are numbered independently, so no rename may be reported.
    QTest::newRow("distinct numbers") << "<Tab3Data><Group><GroupId value=\"2\"/><Room><RoomId value=\"1\"/>"
                                         "</Room><Room><RoomId value=\"2\"/></Room></Group>"
                                         "<Group><GroupId value=\"1\"/></Group></Tab3Data>"
                                      << "1: | 2: 1; 2" << QStringList();
}

void TestHeatLossRecords::duplicateNumbersAreKept()
{
    // No record of the file is lost: one whose number an earlier record of
    // its set bears is read under the number a new record gets, and said.
    QFETCH(QString, xml);
    QFETCH(QString, records);
    QFETCH(QStringList, renames);
    QDomDocument doc;
    CTab3Data data;
    CReadRenames noted;
    // Repeated numbers do not make the file malformed: the reader returns true, and the new
    // numbers are reported only through the note passed in.
    QVERIFY(ReadTab3Data(Parse(doc, xml), data, &noted));
    QCOMPARE(Describe(data), records);
    QCOMPARE(RenameLines(noted), renames);
    QCOMPARE(noted.IsEmpty(), renames.isEmpty());

    // Read without a note the records are kept all the same.
    CTab3Data alone;
    QVERIFY(ReadTab3Data(Parse(doc, xml), alone));
    QCOMPARE(Describe(alone), records);
}

// Each malformed row has a single kind of fault in an otherwise readable building, at a different
// level: building, group, room, wall or opening. The result must be false wherever in the tree the
// refused value lies.
void TestHeatLossRecords::absurdValuesAreRefused_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("wellFormed");
    QTest::newRow("sane") << "<Tab3Data><BuildingHeight value=\"30\"/><Group><GroupId value=\"1\"/>"
                             "<BuildingTypeId value=\"3\"/><BuildingTypeAirCoefficient value=\"0.5\"/>"
                             "<Room><RoomId value=\"1\"/><Square value=\"20\"/><Wall><WallId value=\"1\"/>"
                             "<WallSquareWithoutEmbrasure value=\"12\"/><EmbrasureRoomType><EmbrasureId value=\"1\"/>"
                             "<EmbrasureNumber value=\"2\"/></EmbrasureRoomType></Wall></Room></Group></Tab3Data>"
                          << true;
    QTest::newRow("wall of 2e306 m2") << "<Tab3Data><Group><GroupId value=\"1\"/><Room><RoomId value=\"1\"/>"
                                         "<Wall><WallId value=\"1\"/><WallSquareWithoutEmbrasure value=\"2e306\"/>"
                                         "</Wall></Room></Group></Tab3Data>"
                                      << false;
    QTest::newRow("negative opening count")
        << "<Tab3Data><Group><GroupId value=\"1\"/><Room><RoomId value=\"1\"/><Wall><WallId value=\"1\"/>"
           "<EmbrasureRoomType><EmbrasureId value=\"1\"/><EmbrasureNumber value=\"-3\"/></EmbrasureRoomType></Wall></Room>"
           "</Group></Tab3Data>"
        << false;
    QTest::newRow("building type -3, air -1e308")
        << "<Tab3Data><Group><GroupId value=\"1\"/><BuildingTypeId value=\"-3\"/>"
           "<BuildingTypeAirCoefficient value=\"-1e308\"/></Group></Tab3Data>"
        << false;
    QTest::newRow("negative room area")
        << "<Tab3Data><Group><GroupId value=\"1\"/><Room><RoomId value=\"1\"/><Square value=\"-20\"/></Room>"
           "</Group></Tab3Data>"
        << false;
    // The height is a finite double and parses without error, so only the range check, with its
    // upper limit of 1e4 m, can refuse it.
    QTest::newRow("building 1e300 m high") << "<Tab3Data><BuildingHeight value=\"1e300\"/></Tab3Data>" << false;
}

void TestHeatLossRecords::absurdValuesAreRefused()
{
    // Every number of a record stays within its physical range: an absurd
    // value reads 0 and the reader says the element was malformed.
    QFETCH(QString, xml);
    QFETCH(bool, wellFormed);
    QDomDocument doc;
    CTab3Data data;
    QCOMPARE(ReadTab3Data(Parse(doc, xml), data), wellFormed);
    // The limits hold for the sane row too, with its height of 30 m, room of 20 m2 and wall of 12
    // m2. For a refused value the 0 that replaces it lies inside each range, so the same checks
    // serve all rows.
    QVERIFY(data.BuildingHeight >= 0.0 && data.BuildingHeight <= 1e4);
    for (const CGroupData& group : data.Groups)
    {
        QVERIFY(group.BuildingTypeId >= 0 && group.BuildingTypeId <= 10);
        QVERIFY(group.BuildingTypeAirCoefficient >= 0.0);
        for (const CRoomData& room : group.Rooms)
        {
            QVERIFY(room.Square >= 0.0 && room.Square <= 1e6);
            for (const CWallData& wall : room.Walls)
            {
                QVERIFY(wall.WallSquareWithoutEmbrasure >= 0.0 && wall.WallSquareWithoutEmbrasure <= 1e6);
                for (const CEmbrasureData& opening : wall.Embrasures)
                    QVERIFY(opening.EmbrasureNumber >= 0);
            }
        }
    }
}

// The test creates combo boxes and tables, which need an application object before the first slot
// runs; this macro provides it along with main(). The moc output is included below because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestHeatLossRecords)
#include "tst_heatloss_records.moc"
