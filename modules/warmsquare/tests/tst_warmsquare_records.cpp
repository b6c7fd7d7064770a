// The open-area record and its project element: fresh values, a full round
// trip, an absent element or value, bad numbers, repeated layers, the
// modification test and the fixed reference tables.

#include "WS_DataTypes.h"
#include "WS_Tables.h"

#include <QDomDocument>
#include <QtTest>

#include <cmath>

using namespace QuorelWarmSquare;
using QuorelCoolantDatabase::CLoopData;
using QuorelMaterialDatabase::CLayerData;

namespace
{

// Builds a small project tree, a Project root holding the module's element, and returns that
// element, so tests read back what WriteSquareData really wrote. Pass an empty document: a
// QDomDocument takes one root element, so a second call on the same one could not append its own.
QDomElement Written(QDomDocument& doc, const CSquareData& data)
{
    QDomElement root = doc.createElement(QStringLiteral("Project"));
    doc.appendChild(root);
    QDomElement element = doc.createElement(XmlNames::Module());
    root.appendChild(element);
    WriteSquareData(doc, element, data);
    return element;
}

// Looks at the first child of that name. A missing child, a missing attribute and an empty
// attribute all compare equal to QString() here, so a test that must tell them apart asks for the
// element or the attribute itself.
QString Value(const QDomElement& element, const QString& name)
{
    return element.firstChildElement(name).attribute(QStringLiteral("value"));
}

// Fills a record with values that mostly differ from a new record's, so that a value lost on the
// way through the document shows up as the default. A field added to the record and to the reader
// and writer needs a value here too, or roundTrip will not notice its loss.
CSquareData FullArea()
{
    CSquareData d;
    d.settlement = QStringLiteral("Озёрск");
    d.TempCalc = QStringLiteral("-12.5");
    d.WinvelocitySnowFall = 3.25;
    d.WinvelocitySnowMove = 7.5;
    d.HumiditySnowFall = 85.5;
    d.HumidityTempCalc = 78.25;
    d.IntensitySnowFall = 0.0025;
    d.IntensitySnowWind = 0.3;
    d.IntensitySnowMove = 0.0015;
    d.TempSnowFall = -6.5;
    d.SquareWidth = 12.5;
    d.SquareLength = 30.25;
    d.SquareHeight = 1.75;
    // Kept in step with the sides: 12.5 x 30.25 = 378.125. These numbers have exact binary forms,
    // so no rounding enters.
    d.SquareSquare = 378.125;
    d.LayerResistanceUnder = 0.4125;
    d.LayerResistanceOver = 0.0875;
    d.LayerResistanceUnderReduced = 0.456;
    d.ResistancePipeReduced = 0.0123;
    d.TempDiff = 12.5;
    d.PipeLengthCommon = 2520.75;
    d.TemCalcUnderShowFall = 4.5;
    d.TemCalcUnderShowMove = QStringLiteral("3.5");
    d.CalcSnowLevelShowFall = 0.0041;
    d.CalcSnowLevelShowMove = 0.0029;
    d.KSize = 1.1;
    d.CoolantType = QStringLiteral("Вода");
    d.PipeType = QStringLiteral("Сшитый полиэтилен 25х3.5");
    d.PipeDiamOutside = 25.0;
    d.PipeDiamInside = 18.0;
    d.PipeUndulation = 0.007;
    d.PipeLambda = 0.35;
    d.PipeStep = 12.5;
    // A new record holds true, so false proves that the flag was read and not left at its default.
    d.SnowMoveEnabled = false;
    d.Results.Q_nagrev_sneg = 1.5;
    d.Results.Q_raschet = 312.25;
    d.Results.Kpd = 0.875;
    d.Results.T_pl_MAX = 2.75;
    d.Results.Q_pog = 45.5;
    d.Downside.SquareDownsideType = QStringLiteral("В помещении");
    d.Downside.SquareDownsideK = 0.115;
    d.SquareType.SquareTypeTypeS = QStringLiteral("По перекрытию или покрытию");
    // Zero is a real choice here, the area over a slab, while a new record holds 1; reading it as
    // "no value" would bring back 1.
    d.SquareType.SquareTypeTypeN = 0;
    // The picture path is set on purpose although the document does not carry it: roundTrip
    // expects it to be empty after reading, and equality expects a plain copy to keep it.
    d.Scheme = CSquareSchemeData(QStringLiteral("L-образное ограждение"), 55.0, 0.19, 0.05,
                                 QStringLiteral("/x/55.bmp"), true, true);
    d.CoolantParams = QuorelCoolantDatabase::CCoolantRow(46, 3550.5, 1040.25, 1.125);
    d.LayersUnder.insert(CLayerData(2, QStringLiteral("Бетоны: Бетон"), 10.0, 1.86));
    d.LayersOver.insert(CLayerData(1, QStringLiteral("Плитка: Гранит"), 3.0, 3.49));
    CLoopData loop(4);
    loop.LoopLength = 80.5;
    d.Loops.insert(loop);
    return d;
}

} // namespace

// Qt Test calls the private slots one after another as test functions. Each builds its own records
// and documents, so none depends on what another left behind.
class TestWarmSquareRecords : public QObject
{
    Q_OBJECT

private slots:
    void freshRecordWrites();
    void roundTrip();
    void transferOffTexts();
    // Qt Test pairs this slot with the test of the same name by the _data suffix and runs that
    // test once for each row; renaming one of the two means renaming both.
    void readerChecksEveryValue_data();
    void readerChecksEveryValue();
    void absentElementKeepsNewProjectValues();
    void absentValuesKeepNewProjectValues();
    void refusedValuesKeepNewProjectValues();
    void layersOrderedAndKeptInPlace();
    void equality();
    void tables();
    void schemeLookup_data();
    void schemeLookup();
};

void TestWarmSquareRecords::freshRecordWrites()
{
    QDomDocument doc;
    const QDomElement e = Written(doc, CSquareData());
    // Numbers are written in their shortest form, "15" and not "15.0", and flags as "1" or "0".
    // The comparisons are on text, so a change of number format fails here even if the reader
    // would still accept it.
    QCOMPARE(Value(e, QStringLiteral("TempDiff")), QStringLiteral("15"));
    QCOMPARE(Value(e, QStringLiteral("SnowMoveEnabled")), QStringLiteral("1"));
    QCOMPARE(Value(e, QStringLiteral("TempCalc")), QStringLiteral("0"));
    QCOMPARE(Value(e, QStringLiteral("TemCalcUnderShowMove")), QStringLiteral("0"));
    QCOMPARE(Value(e, QStringLiteral("Description")), QStringLiteral("Без ограждений"));
    QCOMPARE(Value(e, QStringLiteral("NeedDelOnHeight")), QStringLiteral("1"));
    QCOMPARE(Value(e, QStringLiteral("WithCover")), QStringLiteral("0"));
    QCOMPARE(Value(e, QStringLiteral("SquareTypeTypeS")), QStringLiteral("По грунту"));
    QCOMPARE(Value(e, QStringLiteral("SquareTypeTypeN")), QStringLiteral("1"));
    // The downside type of a new record is empty text. Value() alone could not tell that from a
    // missing element, so the attribute's presence is checked first.
    QVERIFY(e.firstChildElement(QStringLiteral("SquareDownsideType")).hasAttribute(QStringLiteral("value")));
    QCOMPARE(Value(e, QStringLiteral("SquareDownsideType")), QString());
    // Empty layer and loop sets leave no element behind, so they add nothing to the count of
    // children below.
    QVERIFY(e.firstChildElement(QStringLiteral("LayerMaterialOver")).isNull());
    QVERIFY(e.firstChildElement(QStringLiteral("LayerMaterialUnder")).isNull());
    QVERIFY(e.firstChildElement(QStringLiteral("Loop")).isNull());
    // 76 value elements in the stored order: first TempCalc, T_pl_MAX after
    // Q_pog, the downside last.
    QCOMPARE(e.childNodes().count(), 76);
    QCOMPARE(e.firstChildElement().tagName(), QStringLiteral("TempCalc"));
    QCOMPARE(e.firstChildElement(QStringLiteral("Q_pog")).nextSiblingElement().tagName(), QStringLiteral("T_pl_MAX"));
    QCOMPARE(e.lastChildElement().tagName(), QStringLiteral("SquareDownsideK"));
}

void TestWarmSquareRecords::roundTrip()
{
    const CSquareData original = FullArea();
    QDomDocument doc;
    const QDomElement e = Written(doc, original);
    // Starts from new-project values, which the reader overwrites where the document has something
    // to offer. A value that was dropped would therefore stand at its default and differ from the
    // original.
    CSquareData back;
    ReadSquareData(e, back);
    QVERIFY(back == original);
    // The equality operator passes over results, scheme, area type, downside and coolant row (see
    // equality), so the check above says nothing about them; they are compared member by member
    // from here on. QCOMPARE on doubles allows a tiny relative difference, not an absolute one.
    QCOMPARE(back.TempDiff, 12.5);
    QCOMPARE(back.PipeLengthCommon, 2520.75);
    QCOMPARE(back.LayerResistanceUnderReduced, 0.456);
    QCOMPARE(back.ResistancePipeReduced, 0.0123);
    QCOMPARE(back.Results.Q_raschet, 312.25);
    QCOMPARE(back.Results.Kpd, 0.875);
    QCOMPARE(back.Results.T_pl_MAX, 2.75);
    QCOMPARE(back.Results.Q_pog, 45.5);
    QCOMPARE(back.Scheme.SquareSchemaID, 55u);
    QCOMPARE(back.Scheme.Description, QStringLiteral("L-образное ограждение"));
    QCOMPARE(back.Scheme.K1, 0.19);
    QCOMPARE(back.Scheme.K2, 0.05);
    QVERIFY(back.Scheme.WithCover);
    QVERIFY(back.Scheme.NeedDelOnHeight);
    QCOMPARE(back.Scheme.PicturePath, QString()); // not stored
    QCOMPARE(back.SquareType.SquareTypeTypeN, 0u);
    QCOMPARE(back.SquareType.SquareTypeTypeS, QStringLiteral("По перекрытию или покрытию"));
    QCOMPARE(back.Downside.SquareDownsideType, QStringLiteral("В помещении"));
    QCOMPARE(back.Downside.SquareDownsideK, 0.115);
    QCOMPARE(back.CoolantParams.T, 46);
    QCOMPARE(back.CoolantParams.C, 3550.5);
    QCOMPARE(back.CoolantParams.RO, 1040.25);
    QCOMPARE(back.CoolantParams.VZK, 1.125);
    // QVERIFY leaves the test when it fails, so begin() is reached only after the records compared
    // equal, which rules out an empty set here.
    QCOMPARE(back.LayersUnder.begin()->LayerMaterial, QStringLiteral("Бетоны: Бетон"));
    QCOMPARE(back.LayersOver.begin()->Thickness, 3.0);
    QCOMPARE(back.Loops.begin()->LoopId, 4u);
    QCOMPARE(back.Loops.begin()->LoopLength, 80.5);
    QVERIFY(!back.SnowMoveEnabled);
}

void TestWarmSquareRecords::transferOffTexts()
{
    // Both temperatures are texts, not numbers, because they must also carry the marker "NO". The
    // marker has to come back unchanged and must not be turned into a number or an empty text.
    CSquareData d;
    d.TempCalc = QStringLiteral("NO");
    d.TemCalcUnderShowMove = QStringLiteral("NO");
    QDomDocument doc;
    CSquareData back;
    ReadSquareData(Written(doc, d), back);
    QCOMPARE(back.TempCalc, QStringLiteral("NO"));
    QCOMPARE(back.TemCalcUnderShowMove, QStringLiteral("NO"));
}

void TestWarmSquareRecords::readerChecksEveryValue_data()
{
    // Each row supplies one child element as raw XML and whether the reader should accept the
    // document that contains it.
    QTest::addColumn<QString>("child");
    QTest::addColumn<bool>("wellFormed");
    // What the program writes reads back well formed.
    QTest::newRow("transfer off") << "<TempCalc value=\"NO\"/>" << true;
    QTest::newRow("design temperature missing") << "<TempCalc value=\"\"/>" << true;
    // A decimal comma is accepted in this text value, so -26,5 is not treated as letters.
    QTest::newRow("design temperature typed with a comma") << "<TempCalc value=\"-26,5\"/>" << true;
    QTest::newRow("pipe numbers missing") << "<PipeDiamOutside value=\"\"/>" << true;
    QTest::newRow("flag 0") << "<SnowMoveEnabled value=\"0\"/>" << true;
    // Zero means that no row was looked up and is accepted, while 2.5 further down is refused. The
    // accepted heat capacities are thus zero or a plausible range that includes 1800, not one
    // continuous range from zero.
    QTest::newRow("coolant row never looked up") << "<CoolantParams_C value=\"0\"/>" << true;
    QTest::newRow("thermal oil's heat capacity") << "<CoolantParams_C value=\"1800\"/>" << true;
    // The sign rule belongs to the single value: evaporation may be negative, while Q_pog, Kpd and
    // Q_summ below may not.
    QTest::newRow("negative evaporation") << "<Q_isp_sneg value=\"-3.5\"/>" << true;
    // Everything else is a malformed document.
    QTest::newRow("design temperature nan") << "<TempCalc value=\"nan\"/>" << false;
    QTest::newRow("design temperature inf") << "<TempCalc value=\"inf\"/>" << false;
    QTest::newRow("design temperature text") << "<TempCalc value=\"холодно\"/>" << false;
    // Below absolute zero, -273.15 degrees.
    QTest::newRow("design temperature -300") << "<TempCalc value=\"-300\"/>" << false;
    // 1e308 still fits a double, so a check for a finite number would let it pass; it takes the
    // range to refuse it.
    QTest::newRow("temperature under the area 1e308") << "<TemCalcUnderShowMove value=\"1e308\"/>" << false;
    // A flag is 0 or 1; other numbers are not read as true.
    QTest::newRow("flag 2") << "<SnowMoveEnabled value=\"2\"/>" << false;
    QTest::newRow("canopy flag text") << "<WithCover value=\"x\"/>" << false;
    QTest::newRow("negative pipe diameter") << "<PipeDiamOutside value=\"-20\"/>" << false;
    QTest::newRow("pipe conductivity inf") << "<PipeLambda value=\"inf\"/>" << false;
    QTest::newRow("negative temperature difference") << "<TempDiff value=\"-3\"/>" << false;
    QTest::newRow("negative pipe length") << "<PipeLengthCommon value=\"-1\"/>" << false;
    QTest::newRow("coolant at 500 degrees") << "<Temp_prin value=\"500\"/>" << false;
    // A heat capacity far below any liquid's, heat the pipes would take in.
    QTest::newRow("heat capacity 2.5") << "<CoolantParams_C value=\"2.5\"/>" << false;
    QTest::newRow("negative heat per metre") << "<Q_pog value=\"-1\"/>" << false;
    QTest::newRow("negative efficiency") << "<Kpd value=\"-0.05\"/>" << false;
    QTest::newRow("negative heat of the area") << "<Q_summ value=\"-1\"/>" << false;
    QTest::newRow("width 1e308") << "<SquareWidth value=\"1e308\"/>" << false;
    // A layer keeps its data in several attributes of one element instead of a single value
    // attribute, so its range check is exercised separately.
    QTest::newRow("negative layer conductivity")
        << "<LayerMaterialUnder LayerMaterialID=\"0\" LayerMaterial=\"a\" Thickness=\"4\" Lambda=\"-1\"/>"
        << false;
}

// Every value of the element goes through its range: a value outside it
// (or no finite number) reads its fallback and the document is reported.
void TestWarmSquareRecords::readerChecksEveryValue()
{
    QFETCH(QString, child);
    QFETCH(bool, wellFormed);
    QDomDocument doc;
    // The good length stands beside the child under test, so the check for 9 below shows that a
    // refused neighbour does not cost the record its sound values.
    QVERIFY(doc.setContent(QStringLiteral("<QuorelWarmSquare><SquareLength value=\"9\"/>%1</QuorelWarmSquare>")
                               .arg(child)));
    CSquareData d;
    QCOMPARE(ReadSquareData(doc.documentElement(), d), wellFormed);
    QCOMPARE(d.SquareLength, 9.0);
    // The design temperature is an exception to keeping the old value. A new record writes "0" for
    // it, and zero degrees would pass for a real input, so a refused text leaves it empty.
    if (!wellFormed && child.startsWith(QLatin1String("<TempCalc")))
        QVERIFY(d.TempCalc.isEmpty()); // no value, never "0"
}

void TestWarmSquareRecords::absentElementKeepsNewProjectValues()
{
    CSquareData d;
    // A null element stands for a project saved without this module's data; the reader must leave
    // the record as it was constructed.
    ReadSquareData(QDomElement(), d);
    QVERIFY(d == CSquareData());
    QCOMPARE(d.TempDiff, 15.0);
    QVERIFY(d.SnowMoveEnabled);
    QCOMPARE(d.CoolantType, QStringLiteral("Раствор гликоля с температурой замерзания -30°C"));
    // Area type and scheme lie outside the equality operator, so they need their own checks after
    // the comparison above.
    QCOMPARE(d.SquareType.SquareTypeTypeN, 1u);
    QVERIFY(d.Scheme.NeedDelOnHeight);
}

void TestWarmSquareRecords::absentValuesKeepNewProjectValues()
{
    // An older element with only a width, and a value element without value.
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<QuorelWarmSquare><SquareWidth value=\"8.5\"/>"
                                          "<TempDiff/></QuorelWarmSquare>")));
    // The reader does not clear the record first. What the document lacks stays as constructed,
    // which is how the defaults below survive.
    CSquareData d;
    ReadSquareData(doc.documentElement(), d);
    QCOMPARE(d.SquareWidth, 8.5);
    QCOMPARE(d.TempDiff, 15.0);
    QVERIFY(d.SnowMoveEnabled);
    QCOMPARE(d.PipeType, QStringLiteral("Металлопластиковые 20х2.0"));
    QCOMPARE(d.SquareType.SquareTypeTypeS, QStringLiteral("По грунту"));
}

// Refused values (letters, an empty value) keep what the record held, the
// new project's values, so a save writes nothing the reader refuses; a
// result refused is out of date (written empty); a coolant property refused
// leaves the coolant's row to the database.
void TestWarmSquareRecords::refusedValuesKeepNewProjectValues()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(QStringLiteral("<QuorelWarmSquare><SquareWidth value=\"abc\"/>"
                                          "<SnowMoveEnabled value=\"yes\"/><SquareSchemaID value=\"x\"/>"
                                          "<Kpd value=\"nan\"/><TempDiff value=\"\"/>"
                                          "<CoolantParams_C value=\"\"/></QuorelWarmSquare>")));
    CSquareData d;
    // These three start away from their defaults to tell the outcomes apart: the refused scheme
    // number stays 3, the refused efficiency turns from 0.5 into NaN, and the refused heat
    // capacity drops from 3.6 to 0.
    d.Results.Kpd = 0.5;
    d.Scheme.SquareSchemaID = 3;
    d.CoolantParams.C = 3.6;
    QVERIFY(!ReadSquareData(doc.documentElement(), d));
    QCOMPARE(d.SquareWidth, 0.0);
    QVERIFY(d.SnowMoveEnabled);
    QCOMPARE(d.Scheme.SquareSchemaID, 3u);
    // A result refused is out of date until calculated, never a value the
    // loops would be worked out with.
    QVERIFY(std::isnan(d.Results.Kpd));
    QCOMPARE(d.TempDiff, 15.0);
    // The coolant's row is left to be looked up again, never half read.
    QCOMPARE(d.CoolantParams.C, 0.0);
    // Zero is the same state that the reader accepts as a coolant row never looked up.
    QCOMPARE(d.CoolantParams.RO, 0.0);
}

void TestWarmSquareRecords::layersOrderedAndKeptInPlace()
{
    CSquareData d;
    // Inserted as 3, 1, 2 so that the written order 1, 2, 3 can only come from the set's ordering
    // by layer number.
    d.LayersOver.insert(CLayerData(3, QStringLiteral("c"), 1.0, 1.0));
    d.LayersOver.insert(CLayerData(1, QStringLiteral("a"), 1.0, 1.0));
    d.LayersOver.insert(CLayerData(2, QStringLiteral("b"), 1.0, 1.0));
    QDomDocument doc;
    QDomElement e = Written(doc, d);
    QStringList numbers;
    for (QDomElement l = e.firstChildElement(QStringLiteral("LayerMaterialOver")); !l.isNull();
         l = l.nextSiblingElement(QStringLiteral("LayerMaterialOver")))
        numbers << l.attribute(QStringLiteral("LayerMaterialID"));
    QCOMPARE(numbers, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));

    // A second layer 1 after the last: the first one keeps the number 1,
    // the second its place at the bottom, numbered after the layer above.
    QDomElement again = doc.createElement(QStringLiteral("LayerMaterialOver"));
    QuorelMaterialDatabase::WriteLayerAttributes(again, CLayerData(1, QStringLiteral("z"), 9.0, 9.0));
    e.appendChild(again);
    CSquareData back;
    // The repeated number is reported as a malformed document, yet the layer is not thrown away:
    // four layers come back, and the second 1 becomes 3 + 1 = 4.
    QVERIFY(!ReadSquareData(e, back));
    QCOMPARE(back.LayersOver.size(), size_t(4));
    QCOMPARE(back.LayersOver.begin()->LayerMaterial, QStringLiteral("a"));
    QCOMPARE(back.LayersOver.rbegin()->LayerMaterial, QStringLiteral("z"));
    QCOMPARE(back.LayersOver.rbegin()->LayerMaterialID, 4u);
}

void TestWarmSquareRecords::equality()
{
    const CSquareData fresh;
    CSquareData withLayer;
    withLayer.LayersUnder.insert(CLayerData(1, QStringLiteral("a"), 1.0, 1.0));
    QVERIFY(!(withLayer == fresh));
    CSquareData withLoop;
    withLoop.Loops.insert(CLoopData(1));
    QVERIFY(!(withLoop == fresh));
    CSquareData edited;
    // A new record's pipe step is not 15, so this single edit must be enough to count as a
    // modification.
    edited.PipeStep = 15.0;
    QVERIFY(edited != fresh);

    // Results, scheme, area type, downside and coolant row are not compared.
    CSquareData others;
    // One member is changed in each group that the operator leaves out. Code that relies on == to
    // notice a change will not see edits to these groups.
    others.Results.Q_raschet = 1.0;
    others.Scheme.K1 = 0.2;
    others.SquareType.SquareTypeTypeN = 0;
    others.Downside.SquareDownsideK = 0.1;
    others.CoolantParams.T = 40;
    QVERIFY(others == fresh);

    CSquareData copy;
    copy = FullArea();
    QVERIFY(copy == FullArea());
    // Assignment copies more than == compares, so the path is checked directly.
    QCOMPARE(copy.Scheme.PicturePath, QStringLiteral("/x/55.bmp"));
}

void TestWarmSquareRecords::tables()
{
    const CSquareTables t(QStringLiteral("/opt/q"));
    // Nine fences, each without and with a canopy, give 18; the alternating flags checked below
    // rest on that pairing.
    QCOMPARE(t.Schemes.size(), size_t(18));
    QCOMPARE(t.Downsides.size(), size_t(3));
    QCOMPARE(t.SquareTypes.size(), size_t(2));
    QCOMPARE(t.Downsides.at(QStringLiteral("Обдувается ветром")), 0.0435);
    QCOMPARE(t.Downsides.at(QStringLiteral("Не обдувается ветром")), 0.0625);
    QCOMPARE(t.Downsides.at(QStringLiteral("В помещении")), 0.115);
    QCOMPARE(t.SquareTypes.at(QStringLiteral("По грунту")), 1);
    QCOMPARE(t.SquareTypes.at(QStringLiteral("По перекрытию или покрытию")), 0);
    // The map is sorted by key, and В comes before Н and О, so the indoor downside is first
    // whatever the order of insertion.
    QCOMPARE(t.Downsides.begin()->first, QStringLiteral("В помещении"));

    // Listed by description, code unit by code unit; no canopy first.
    QStringList order;
    QList<bool> covers;
    for (const CSquareSchemeData& s : t.Schemes)
    {
        order << s.Description;
        covers << s.WithCover;
    }
    // The Latin L has a smaller code than the Cyrillic letters and therefore leads the list.
    QCOMPARE(order.first(), QStringLiteral("L-образное ограждение"));
    QCOMPARE(order.at(2), QStringLiteral("Без ограждений"));
    // The blank at the end is part of the key. Trimming it here or in the table would break the
    // match with stored descriptions; schemeLookup has a row for the text without it.
    QCOMPARE(order.at(4), QStringLiteral("Два длинных ограждения "));
    QCOMPARE(order.last(), QStringLiteral("Сплошное ограждение"));
    for (int i = 0; i < covers.size(); ++i)
        QCOMPARE(covers.at(i), i % 2 == 1);
    // The path is the given directory, the module's folder and the scheme's number as file name.
    // The first entry is the L-shaped fence without canopy, hence 5.bmp, while its canopy variant
    // in FullArea uses 55.
    QCOMPARE(t.Schemes.begin()->PicturePath, QStringLiteral("/opt/q/Modules/QuorelWarmSquare/5.bmp"));
}

void TestWarmSquareRecords::schemeLookup_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("withCover");
    QTest::addColumn<bool>("found");
    // The column types must match the members compared through QTEST, hence unsigned int here and
    // the u suffix in the rows.
    QTest::addColumn<unsigned int>("id");
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<bool>("divide");

    // Description and canopy flag form the key together: the same text gives scheme 1 here and
    // scheme 11 with a canopy in the next row.
    QTest::newRow("no fence") << QStringLiteral("Без ограждений") << false << true << 1u << 0.12 << 1.0 << false;
    QTest::newRow("no fence, canopy") << QStringLiteral("Без ограждений") << true << true << 11u << 0.1 << 0.25
                                      << false;
    QTest::newRow("two short, canopy") << QStringLiteral("Два коротких ограждения") << true << true << 44u << 0.078
                                       << 0.057 << true;
    QTest::newRow("two long") << QStringLiteral("Два длинных ограждения ") << false << true << 6u << 0.09 << 0.21
                              << true;
    QTest::newRow("solid, canopy") << QStringLiteral("Сплошное ограждение") << true << true << 99u << 0.019 << 0.0
                                   << false;
    QTest::newRow("solid") << QStringLiteral("Сплошное ограждение") << false << true << 9u << 0.023 << 0.12 << true;
    // The zeros only fill the columns; the test returns before comparing them when nothing is
    // found.
    QTest::newRow("two long without the blank") << QStringLiteral("Два длинных ограждения") << false << false << 0u
                                                << 0.0 << 0.0 << false;
}

void TestWarmSquareRecords::schemeLookup()
{
    QFETCH(QString, description);
    QFETCH(bool, withCover);
    QFETCH(bool, found);
    // Built without a directory, since the lookup checks numbers and flags and no picture path.
    const CSquareTables t;
    CSquareSchemeData s;
    QCOMPARE(t.FindScheme(description, withCover, s), found);
    if (!found)
        return;
    QTEST(s.SquareSchemaID, "id");
    QTEST(s.K1, "k1");
    QTEST(s.K2, "k2");
    QTEST(s.NeedDelOnHeight, "divide");
    QCOMPARE(s.WithCover, withCover);
}

// Runs on a QCoreApplication, so the test needs no display. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWarmSquareRecords)
#include "tst_warmsquare_records.moc"
