// The section records and their project element.

#include "ES_DataTypes.h"
#include "ProjectFileText.h"
#include "XmlValue.h"
#include "WaterSnipTestData.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace QuorelWaterExpenceSnip;

namespace
{

// Builds the section that several tests write and read back. It sets fields away from their
// defaults and leaves others untouched, so both kinds pass through the element. The group numbered
// 7 goes in before the one numbered 2, which lets elementOrder tell sorted output from insertion
// order.
SnipSection FullSection()
{
    SnipSection s(QStringLiteral("Участок 1"));
    s.TempWinterXVS = 4.5;
    s.GVS = true;
    s.WashTap = true;
    s.Alfa4 = 4.86;
    s.SecondExpenseGeneral = 3.1036666667;
    s.MaxHourDrains = 1.25;
    s.TermalStreamSecondGVSWinter = 422.5;
    s.ViewCirculation = QStringLiteral("Циркуляция по стоякам с одинаковым сопротивлением");
    s.TypeCirculation = QStringLiteral("Начальный от ИТП");
    s.SwimmingPoolVolume = 100;
    s.SwimmingPoolDay = 10000;
    // 10000 / 24 = 416.666... and, on the next line, 10000 / 86400 = 0.1157... have no finite
    // decimal form, so roundTrip shows whether the written text carries enough digits.
    s.SwimmingPoolHour = 10000.0 / 24.0;
    s.SwimmingPoolSec = 10000.0 / 86400.0;
    ConsumerParams catering = WaterSnipTestData::Apartments(7);
    catering.CategoryName = QStringLiteral("Предприятия общественного питания");
    catering.TypeEnterprise = QStringLiteral("столовая");
    catering.QuantitySeats = 50;
    catering.QuantityPlantings = 3;
    catering.Shift = 10.5; // a working day of ten and a half hours
    catering.ProbabilityUseGVS = 0.125;
    // The container takes a copy, so the group must be complete before it is inserted; later
    // changes to the local variable would not reach the section.
    s.Groups.insert(catering);
    ConsumerParams watering(2);
    watering.AreaWatering = 1500.5;
    watering.QuantityWatering = 2;
    watering.QuantityTap = 3;
    s.Groups.insert(watering);
    SectionCirculation run;
    run.SectionCirculationId = 1000000u; // the largest number a run takes
    run.Length = 12.5;
    run.DiameterExternal = 32;
    run.Isolation = 0.6;
    run.Waste = 869.95584;
    run.CircExpense = 0.0316790;
    s.Circulations.insert(run);
    return s;
}

// Writes the section into a fresh root element and returns a handle to that node. The document is
// passed in by the caller so that the tree outlives this call; it should be empty, because the
// element is appended directly to it.
QDomElement Written(QDomDocument& doc, const SnipSection& section)
{
    QDomElement element = doc.createElement(QStringLiteral("Section"));
    doc.appendChild(element);
    WriteSection(doc, element, section);
    return element;
}

// Compares two groups field by field, covering a selection of the fields (qutot, for instance, is
// not among them). QCOMPARE returns only from the function it stands in, so a mismatch ends this
// helper and marks the test failed, while the loop in roundTrip goes on to the next pair.
void CompareGroups(const ConsumerParams& a, const ConsumerParams& b)
{
    QCOMPARE(a.ConsumerParamId, b.ConsumerParamId);
    QCOMPARE(a.NumberDevice, b.NumberDevice);
    QCOMPARE(a.UserBase, b.UserBase);
    QCOMPARE(a.Shift, b.Shift);
    QCOMPARE(a.CategoryName, b.CategoryName);
    QCOMPARE(a.SubCategoryName, b.SubCategoryName);
    QCOMPARE(a.Unit, b.Unit);
    QCOMPARE(a.qhrutot, b.qhrutot);
    QCOMPARE(a.q0hrh, b.q0hrh);
    QCOMPARE(a.qs, b.qs);
    QCOMPARE(a.ProbabilityUseGVS, b.ProbabilityUseGVS);
    QCOMPARE(a.AreaWatering, b.AreaWatering);
    QCOMPARE(a.QuantityWatering, b.QuantityWatering);
    QCOMPARE(a.QuantityTap, b.QuantityTap);
    QCOMPARE(a.QuantitySeats, b.QuantitySeats);
    QCOMPARE(a.QuantityPlantings, b.QuantityPlantings);
    QCOMPARE(a.TypeEnterprise, b.TypeEnterprise);
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name. The tests build their own documents and sections; what they share is the
// last read refusal kept by QuorelAuxiliary, so tests that inspect it clear it first.
class TestWaterSnipRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void roundTrip();
    void elementOrder();
    void cyrillicThroughProjectText();
    void emptySection();
    void duplicateIdentifiers();
    void flags_data();
    void flags();
    void refusedWholeNumbers_data();
    void refusedWholeNumbers();
    void missingElements();
    void clearWidgets();
};

void TestWaterSnipRecords::defaults()
{
    const SnipSection s(QStringLiteral("A"));
    QCOMPARE(s.TempWinterXVS, 5.0);
    QCOMPARE(s.TempSummerXVS, 15.0);
    QCOMPARE(s.SwimmingPoolProcentFilling, 10.0);
    QCOMPARE(s.SwimmingPoolTimeFilling, 24.0);
    const ConsumerParams g(3);
    QCOMPARE(g.ConsumerParamId, 3u);
    QCOMPARE(g.CategoryName, QStringLiteral("Дома жилые квартирного типа"));
    // The text is compared character by character, including the full stop and the double space,
    // so any edit to the default has to be repeated here exactly.
    QCOMPARE(g.SubCategoryName, QStringLiteral("с централизованным ГВС. ванными  длиной 1500-1700мм с душами"));
    QCOMPARE(SectionCirculation().Temp, 18.0);

    // Sections are ordered by name as text, not as numbers: "10" comes before "2" because '1'
    // sorts before '2'. The name is also the key, so inserting a second "2" is rejected and insert
    // returns false in its second member.
    std::set<SnipSection> sections{SnipSection(QStringLiteral("2")), SnipSection(QStringLiteral("10"))};
    QCOMPARE(sections.begin()->SectionName, QStringLiteral("10"));
    QVERIFY(!sections.insert(SnipSection(QStringLiteral("2"))).second);
}

void TestWaterSnipRecords::roundTrip()
{
    const SnipSection original = FullSection();
    QDomDocument doc;
    const QDomElement element = Written(doc, original);
    // The section starts with another name, so a match with the original name below can only come
    // from the element.
    SnipSection read(QStringLiteral("x"));
    ReadSection(element, read);
    QCOMPARE(read.SectionName, original.SectionName);
    QCOMPARE(read.TempWinterXVS, 4.5);
    QCOMPARE(read.GVS, true);
    QCOMPARE(read.WashTap, true);
    QCOMPARE(read.Alfa4, original.Alfa4);
    // QCOMPARE on doubles allows a relative difference of about one part in 10^12, so the written
    // text may round the last binary digits but must keep roughly twelve significant ones.
    QCOMPARE(read.SecondExpenseGeneral, original.SecondExpenseGeneral);
    QCOMPARE(read.MaxHourDrains, 1.25);
    QCOMPARE(read.TermalStreamSecondGVSWinter, 422.5);
    QCOMPARE(read.ViewCirculation, original.ViewCirculation);
    QCOMPARE(read.TypeCirculation, original.TypeCirculation);
    QCOMPARE(read.SwimmingPoolVolume, 100.0);
    QCOMPARE(read.SwimmingPoolHour, original.SwimmingPoolHour);
    QCOMPARE(read.SwimmingPoolSec, original.SwimmingPoolSec);
    // FullSection never sets this field, so the default itself is what goes through the element;
    // elementOrder checks that SwimmingPoolProcentFilling is written.
    QCOMPARE(read.SwimmingPoolProcentFilling, 10.0);
    // The sizes are checked before the paired walk: a mismatch returns here, so the second
    // iterator cannot run past its end. Both containers are ordered by identifier, so 2 is
    // compared with 2 and 7 with 7.
    QCOMPARE(int(read.Groups.size()), 2);
    auto a = original.Groups.begin();
    auto b = read.Groups.begin();
    for (; a != original.Groups.end(); ++a, ++b)
        CompareGroups(*a, *b);
    // This check must come before the dereference of begin() on the next line, which would be
    // undefined for an empty container.
    QCOMPARE(int(read.Circulations.size()), 1);
    const SectionCirculation& run = *read.Circulations.begin();
    // A number keeps every digit up to the top of its range.
    QCOMPARE(run.SectionCirculationId, 1000000u);
    QCOMPARE(run.Length, 12.5);
    QCOMPARE(run.Isolation, 0.6);
    QCOMPARE(run.Waste, 869.95584);
    QCOMPARE(run.CircExpense, 0.0316790);
}

// Pins the sequence of tags that WriteSection produces, mostly through positions relative to a
// known tag, so a field added elsewhere in the section does not upset the checks.
void TestWaterSnipRecords::elementOrder()
{
    QDomDocument doc;
    const QDomElement element = Written(doc, FullSection());
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    QCOMPARE(names.first(), QStringLiteral("SectionName"));
    // Four elements stand between Alfa1 and Alfa6. If both were absent, indexOf would give -1 on
    // each side and the comparison would be -1 against 4, which still fails.
    QCOMPARE(names.indexOf(QStringLiteral("Alfa6")), names.indexOf(QStringLiteral("Alfa1")) + 5);
    // The pool flows come before the pool inputs, the groups and runs last.
    QCOMPARE(names.mid(names.indexOf(QStringLiteral("TypeCirculation")) + 1, 6),
             (QStringList{"SwimmingPoolDay", "SwimmingPoolHour", "SwimmingPoolSec", "SwimmingPoolProcentFilling",
                          "SwimmingPoolTimeFilling", "SwimmingPoolVolume"}));
    // FullSection holds two groups and one run, hence three trailing elements. The extra
    // parentheses keep the commas inside the braces from being taken as macro argument separators.
    QCOMPARE(names.mid(names.size() - 3),
             (QStringList{"ConsumerParams", "ConsumerParams", "SectionCirculation"}));
    // Groups by ascending identifier, whatever the order of insertion.
    const QDomElement first = element.firstChildElement(QStringLiteral("ConsumerParams"));
    QCOMPARE(first.firstChildElement(QStringLiteral("ConsumerParamId")).attribute("value"), QStringLiteral("2"));
    // The catering fields before the watering fields.
    QStringList groupNames;
    for (QDomElement child = first.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        groupNames << child.tagName();
    // A group has 42 children, so mid(36) takes the last six, at positions 36 to 41. A new group
    // field changes the count, and also the 36 if it is placed before QuantitySeats.
    QCOMPARE(groupNames.size(), 42);
    QCOMPARE(groupNames.mid(36),
             (QStringList{"QuantitySeats", "QuantityPlantings", "TypeEnterprise", "AreaWatering", "QuantityWatering",
                          "QuantityTap"}));
    // A true flag is stored as "1"; the word "true" would be refused on reading, as the "WashTap
    // true" row shows.
    QCOMPARE(element.firstChildElement(QStringLiteral("GVS")).attribute("value"), QStringLiteral("1"));
}

// Takes a section through the whole chain: element, XML text, project file bytes, text again,
// parsed document, record. It catches an encoding that loses Cyrillic letters, which roundTrip
// cannot see because it never leaves the DOM.
void TestWaterSnipRecords::cyrillicThroughProjectText()
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("QuorelWaterExpenceSnip"));
    doc.appendChild(root);
    QDomElement element = doc.createElement(QStringLiteral("Section"));
    root.appendChild(element);
    // The element is already attached to the root, but a QDomElement is a handle to a shared node,
    // so the children added here appear in the document's text.
    WriteSection(doc, element, FullSection());
    const QByteArray bytes = QuorelAuxiliary::ToProjectFileBytes(doc.toString(1));
    // Windows-1251: "Участок" is 0xD3 0xF7 0xE0 0xF1 0xF2 0xEE 0xEA.
    QVERIFY(bytes.contains(QByteArray("\xD3\xF7\xE0\xF1\xF2\xEE\xEA")));
    QDomDocument back;
    QVERIFY(back.setContent(QuorelAuxiliary::FromProjectFileBytes(bytes)));
    SnipSection read;
    ReadSection(back.documentElement().firstChildElement(QStringLiteral("Section")), read);
    QCOMPARE(read.SectionName, QStringLiteral("Участок 1"));
    QCOMPARE(read.TypeCirculation, QStringLiteral("Начальный от ИТП"));
    // rbegin is the group with the highest identifier, which is the catering group numbered 7.
    QCOMPARE(read.Groups.rbegin()->CategoryName, QStringLiteral("Предприятия общественного питания"));
}

// Empty sets leave no placeholder elements behind, and reading such a section must not invent a
// group or a run.
void TestWaterSnipRecords::emptySection()
{
    QDomDocument doc;
    const QDomElement element = Written(doc, SnipSection(QStringLiteral("E")));
    QVERIFY(element.firstChildElement(QStringLiteral("ConsumerParams")).isNull());
    QVERIFY(element.firstChildElement(QStringLiteral("SectionCirculation")).isNull());
    SnipSection read;
    ReadSection(element, read);
    QVERIFY(read.Groups.empty());
    QVERIFY(read.Circulations.empty());
}

// A number another group (run) of the section has already is refused and
// said; the second record keeps its values under the first free number.
void TestWaterSnipRecords::duplicateIdentifiers()
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("QuorelWaterExpenceSnip"));
    doc.appendChild(root);
    QDomElement element = doc.createElement(QStringLiteral("Section"));
    root.appendChild(element);
    // The records are written one at a time instead of through a section, so the element really
    // holds two groups numbered 5 and two runs numbered 9. NumberDevice (10, 11) and Length (1, 2)
    // tell the records apart once their numbers have changed.
    for (int i = 0; i < 2; ++i) {
        ConsumerParams g(5);
        g.NumberDevice = 10 + i;
        QDomElement child = doc.createElement(QStringLiteral("ConsumerParams"));
        WriteConsumerParams(doc, child, g);
        element.appendChild(child);
        SectionCirculation run;
        run.SectionCirculationId = 9;
        run.Length = 1 + i;
        QDomElement runElement = doc.createElement(QStringLiteral("SectionCirculation"));
        WriteSectionCirculation(doc, runElement, run);
        element.appendChild(runElement);
    }
    // The last refusal outlives the read that caused it, so it is cleared first; otherwise one
    // left by an earlier read could satisfy the checks below.
    QuorelAuxiliary::ClearReadRefusal();
    SnipSection read;
    // Starts as true, so only ReadSection can have turned it false.
    bool wellFormed = true;
    ReadSection(element, read, &wellFormed);
    QVERIFY(!wellFormed);
    QuorelAuxiliary::CReadRefusal refusal;
    QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
    // Both the repeated group and the repeated run are at fault, and the refusal reported is the
    // group's. Its path begins at the document root, which is why this test places the section
    // under one.
    QCOMPARE(refusal.element, QStringLiteral("QuorelWaterExpenceSnip/Section/ConsumerParams/ConsumerParamId"));
    QCOMPARE(refusal.attribute, QStringLiteral("value"));
    QCOMPARE(refusal.text, QStringLiteral("5"));
    QVERIFY(QuorelAuxiliary::ReadRefusalText(refusal).contains(QStringLiteral("номер 5 уже есть")));
    // Both groups and both runs are kept: the first under its number, the
    // second under 1, the first number free.
    QCOMPARE(int(read.Groups.size()), 2);
    // Renumbering reverses the order: the first group keeps 5, the second moves to 1 and so sorts
    // ahead of it. That is why begin() has the 11 devices written second.
    QCOMPARE(read.Groups.begin()->ConsumerParamId, 1u);
    QCOMPARE(read.Groups.begin()->NumberDevice, 11);
    QCOMPARE(read.Groups.rbegin()->ConsumerParamId, 5u);
    QCOMPARE(read.Groups.rbegin()->NumberDevice, 10);
    QCOMPARE(int(read.Circulations.size()), 2);
    QCOMPARE(read.Circulations.begin()->SectionCirculationId, 1u);
    QCOMPARE(read.Circulations.begin()->Length, 2.0);
    QCOMPARE(read.Circulations.rbegin()->SectionCirculationId, 9u);
    QCOMPARE(read.Circulations.rbegin()->Length, 1.0);
}

// A flag is 0 or 1.
void TestWaterSnipRecords::flags_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    // Spaces around the digit are accepted.
    QTest::newRow(" 1 ") << " 1 " << true;
}

void TestWaterSnipRecords::flags()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("Section"));
    QDomElement gvs = doc.createElement(QStringLiteral("GVS"));
    gvs.setAttribute(QStringLiteral("value"), text);
    element.appendChild(gvs);
    SnipSection read;
    bool wellFormed = true;
    ReadSection(element, read, &wellFormed);
    // The element holds nothing but the flag, so this also shows that absent elements do not make
    // a section ill-formed.
    QVERIFY(wellFormed);
    QCOMPARE(read.GVS, value);
}

// A record number and a flag are whole numbers within their range, read by
// the reader of every count: anything else is refused and said with its
// element and attribute, never read as 0, 1 or the record's position. A
// group or run whose number is refused keeps its values under the first
// number no other record of the section has (here 1 and 3 are taken: 2).
void TestWaterSnipRecords::refusedWholeNumbers_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    // The list covers a fraction, a negative, an exponent, a non-number, an empty text, letters
    // and 1000001, one above the largest number allowed. Four elements with seven texts give 28
    // rows, and the two flag rows below make 30.
    const QStringList bad{"2.5", "-1", "1e12", "nan", "", "abc", "1000001"};
    for (const char* element : {"ConsumerParamId", "SectionCirculationId", "GVS", "WashTap"})
        for (const QString& text : bad)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(element),
                                                                  text.isEmpty() ? QStringLiteral("empty") : text)))
                << QString::fromLatin1(element) << text;
    // 2 is a valid record number, so it is bad only for a flag and stays out of the shared list.
    QTest::newRow("GVS 2") << "GVS" << "2";
    QTest::newRow("WashTap true") << "WashTap" << "true";
}

void TestWaterSnipRecords::refusedWholeNumbers()
{
    QFETCH(QString, element);
    QFETCH(QString, text);
    // Two groups numbered 1 and 3 and two runs numbered 1 and 3; the second
    // of each (or the section's flag) gets the bad text.
    SnipSection section(QStringLiteral("A"));
    // Both flags start on, so a refused flag that reads as off differs from its stored value, and
    // the other flag can be seen to survive.
    section.GVS = true;
    section.WashTap = true;
    ConsumerParams first = WaterSnipTestData::Apartments(1);
    ConsumerParams second = WaterSnipTestData::Apartments(3);
    second.NumberDevice = 7;
    section.Groups = {first, second};
    SectionCirculation run;
    run.SectionCirculationId = 1;
    run.Length = 5;
    section.Circulations.insert(run);
    // The same variable serves for the second run, since the first insertion made its own copy.
    run.SectionCirculationId = 3;
    run.Length = 12.3456;
    section.Circulations.insert(run);
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("QuorelWaterExpenceSnip"));
    doc.appendChild(root);
    QDomElement sectionElement = doc.createElement(QStringLiteral("Section"));
    root.appendChild(sectionElement);
    WriteSection(doc, sectionElement, section);
    QDomElement bad;
    // Flags are found as direct children of the section, identifiers one level deeper. Later
    // matches replace earlier ones, and records are written in ascending order, so an identifier
    // search ends at the record numbered 3.
    for (QDomElement e = sectionElement.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == element)
            bad = e;
        for (QDomElement c = e.firstChildElement(element); !c.isNull(); c = c.nextSiblingElement(element))
            bad = c; // the last: the second record's
    }
    // Stops the test if no element has the row's name; setting an attribute on a null element
    // would change nothing.
    QVERIFY(!bad.isNull());
    bad.setAttribute(QStringLiteral("value"), text);

    QuorelAuxiliary::ClearReadRefusal();
    SnipSection read;
    bool wellFormed = true;
    ReadSection(sectionElement, read, &wellFormed);
    QVERIFY(!wellFormed);
    QuorelAuxiliary::CReadRefusal refusal;
    QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
    // The leading slash makes the whole last tag match, not just its ending. The path is
    // Section/GVS for a flag but Section/ConsumerParams/ConsumerParamId for a group number.
    QVERIFY2(refusal.element.endsWith(QStringLiteral("/") + element), qPrintable(refusal.element));
    QVERIFY(refusal.element.startsWith(QStringLiteral("QuorelWaterExpenceSnip/Section")));
    QCOMPARE(refusal.attribute, QStringLiteral("value"));
    // The refusal keeps the text as it stood in the attribute, even when it is empty.
    QCOMPARE(refusal.text, text);
    QVERIFY(!QuorelAuxiliary::ReadRefusalText(refusal).isEmpty());

    // Nothing lost: both groups and both runs with their values.
    QCOMPARE(int(read.Groups.size()), 2);
    QCOMPARE(int(read.Circulations.size()), 2);
    if (element == QLatin1String("ConsumerParamId")) {
        QCOMPARE(read.Groups.begin()->ConsumerParamId, 1u);
        // Number 1 is in use and the refused text takes the place of 3, so the record lands on 2;
        // its 7 devices prove it is the second group.
        QCOMPARE(read.Groups.rbegin()->ConsumerParamId, 2u);
        QCOMPARE(read.Groups.rbegin()->NumberDevice, 7);
    } else if (element == QLatin1String("SectionCirculationId")) {
        QCOMPARE(read.Circulations.begin()->SectionCirculationId, 1u);
        QCOMPARE(read.Circulations.rbegin()->SectionCirculationId, 2u);
        QCOMPARE(read.Circulations.rbegin()->Length, 12.3456);
    } else {
        // A refused flag reads "off"; the other flag stays as stored.
        QCOMPARE(read.GVS, element != QLatin1String("GVS"));
        // In the GVS row the expected values are GVS false and WashTap true; in the WashTap rows
        // they are the other way round.
        QCOMPARE(read.WashTap, element != QLatin1String("WashTap"));
    }
}

// Reads a nearly empty section without the optional wellFormed argument. Missing elements and
// unreadable numbers both end as zero or an empty string, and a group without an identifier is
// still kept.
void TestWaterSnipRecords::missingElements()
{
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("Section"));
    QDomElement group = doc.createElement(QStringLiteral("ConsumerParams"));
    QDomElement devices = doc.createElement(QStringLiteral("NumberDevice"));
    devices.setAttribute(QStringLiteral("value"), QStringLiteral("abc"));
    group.appendChild(devices);
    QDomElement flow = doc.createElement(QStringLiteral("qutot"));
    flow.setAttribute(QStringLiteral("value"), QStringLiteral("nan"));
    group.appendChild(flow);
    element.appendChild(group);
    // The name given here must be overwritten by the empty one, although the element has no
    // SectionName.
    SnipSection read(QStringLiteral("keep"));
    ReadSection(element, read);
    // Every field is assigned: a missing temperature reads 0, not the default 5.
    QCOMPARE(read.TempWinterXVS, 0.0);
    QCOMPARE(read.SectionName, QString());
    QCOMPARE(int(read.Groups.size()), 1);
    QCOMPARE(read.Groups.begin()->CategoryName, QString());
    QCOMPARE(read.Groups.begin()->NumberDevice, 0);
    QCOMPARE(read.Groups.begin()->qutot, 0.0);
}

// Checks that clearing a widget sends no index signal and leaves its signal blocking as the caller
// had it.
void TestWaterSnipRecords::clearWidgets()
{
    QComboBox box;
    box.addItems({"a", "b", "c"});
    // The spy is created after the items are added, because the first item makes the current index
    // 0 and emits the signal. Clearing would move the index from 0 to -1, so a count of zero shows
    // that signals were blocked meanwhile.
    QSignalSpy spy(&box, SIGNAL(currentIndexChanged(int)));
    ClearComboBox(&box);
    QCOMPARE(box.count(), 0);
    QCOMPARE(spy.count(), 0);
    QVERIFY(!box.signalsBlocked());
    box.addItem("d");
    // A box whose signals the caller had already blocked must stay blocked, so the helper has to
    // restore the former state and not simply unblock.
    box.blockSignals(true);
    ClearComboBox(&box);
    QVERIFY(box.signalsBlocked());

    QTableWidget table(4, 2);
    ClearTableWidget(&table);
    QCOMPARE(table.rowCount(), 0);
    QVERIFY(!table.signalsBlocked());
}

// The widgets in clearWidgets need the application object that this macro creates. The moc file is
// included below because the Q_OBJECT class is defined in this source file, and its generated code
// needs the full class definition above it.
QTEST_MAIN(TestWaterSnipRecords)
#include "tst_waterexpencesnip_records.moc"
