/*
 * Checks that water consumption records survive the trip between memory and project XML, and that
 * doubtful input is handled by fixed rules. Most tests build sections or parse a small piece of
 * XML, pass it through the readers and writers, and compare the fields, identifiers, refusals or
 * renaming messages that come out. Two rules recur: a missing or refused value leaves a new
 * record's value in place, and repeated names or numbers are replaced, not dropped. The last tests
 * look at free identifiers, the encoding of the written file and the striping of table rows.
 */
#include "SP_Xml.h"
#include "WaterSPTestData.h"

#include "ProjectFileText.h"
#include "XmlValue.h"

#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelWaterExpenceSP;

namespace
{

// Compares field by field, so a failure points at the exact member. A failed QCOMPARE returns from
// this helper only, so the loop that called it goes on with the next pair of records.
void compareConsumers(const ConsumerParams& a, const ConsumerParams& b)
{
    QCOMPARE(a.ConsumerParamId, b.ConsumerParamId);
    QCOMPARE(a.NumConsumers, b.NumConsumers);
    QCOMPARE(a.NumDevices, b.NumDevices);
    QCOMPARE(a.ConsumerParamQuhrc, b.ConsumerParamQuhrc);
    QCOMPARE(a.ConsumerParamQuhrh, b.ConsumerParamQuhrh);
    QCOMPARE(a.ExpenseDayGeneral, b.ExpenseDayGeneral);
    QCOMPARE(a.ExpenseDayGVS, b.ExpenseDayGVS);
    QCOMPARE(a.DrawDuration, b.DrawDuration);
    QCOMPARE(a.CalcType, b.CalcType);
    QCOMPARE(a.ConsumerName, b.ConsumerName);
    QCOMPARE(a.ConsumerGroup, b.ConsumerGroup);
    QCOMPARE(a.ConsumerSubGroup, b.ConsumerSubGroup);
    QCOMPARE(a.ConsumerUnit, b.ConsumerUnit);
    QCOMPARE(a.Pool.ProcentFilling, b.Pool.ProcentFilling);
    QCOMPARE(a.Pool.TimeFilling, b.Pool.TimeFilling);
    QCOMPARE(a.Pool.Volume, b.Pool.Volume);
    QCOMPARE(a.Enterprise.Type, b.Enterprise.Type);
    QCOMPARE(a.Enterprise.SeatsNumber, b.Enterprise.SeatsNumber);
    QCOMPARE(a.Enterprise.SeatsInHour, b.Enterprise.SeatsInHour);
    QCOMPARE(a.Device.ExpenseXVS, b.Device.ExpenseXVS);
    QCOMPARE(a.Device.ExpenseGVS, b.Device.ExpenseGVS);
    QCOMPARE(a.Device.ExpenseSeparateDevices, b.Device.ExpenseSeparateDevices);
    QCOMPARE(a.Device.ConsumerDeviceQuhrc, b.Device.ConsumerDeviceQuhrc);
    QCOMPARE(a.Device.ConsumerDeviceQuhrh, b.Device.ConsumerDeviceQuhrh);
    QCOMPARE(a.Device.SubDeviceName, b.Device.SubDeviceName);
    QCOMPARE(a.WateringData.Quantity, b.WateringData.Quantity);
    QCOMPARE(a.WateringData.QuantityTap, b.WateringData.QuantityTap);
    QCOMPARE(a.WateringData.Expense, b.WateringData.Expense);
    QCOMPARE(a.WateringData.Area, b.WateringData.Area);
}

// The caller supplies the document and keeps it alive next to the returned element, because the
// element is a handle into that document's tree and not a separate copy.
QDomElement parseSection(const QString& text, QDomDocument& doc)
{
    doc.setContent(text);
    return doc.documentElement();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, so a new test has to be declared
// here as well as defined. A failed check leaves its slot, and the run continues with the next
// one.
class TestWaterSPRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void roundTrip();
    void elementOrder();
    void readingRules();
    // The _data suffix ties this slot to the one below: Qt Test calls it first to build the table,
    // then runs the test once for each row.
    void quantitiesOutsideTheirRange_data();
    void quantitiesOutsideTheirRange();
    void missingValuesKeepNewRecordValues();
    void repeatedNumbersKeptUnderFreeOnes();
    void repeatedSectionNamesKeptUnderNewNames();
    void nextIdsFillGaps();
    void cyrillicBytesInProjectFile();
    void stripedItems();
};

// Fixes the values a record has when only its name or number is given. The reading tests below
// expect the same figures (1.6, 8, 10, 24, 18) wherever a value is missing or refused, so changing
// a default here means changing those expectations too.
void TestWaterSPRecords::defaults()
{
    const Section section(QStringLiteral("1"));
    QCOMPARE(section.DistributionPipe, false);
    QCOMPARE(section.MaxExpense, 1.6);
    QCOMPARE(section.TempDelta, 8.0);
    const ConsumerParams consumer(7);
    QCOMPARE(consumer.ConsumerParamId, 7u);
    QCOMPARE(consumer.Pool.ProcentFilling, 10.0);
    QCOMPARE(consumer.Pool.TimeFilling, 24.0);
    QCOMPARE(consumer.Enterprise.SeatsNumber, 1.0);
    QCOMPARE(consumer.WateringData.QuantityTap, 1);
    const SectionCirculation pipe(3);
    QCOMPARE(pipe.Temp, 18.0);
    QCOMPARE(pipe.Isolation, false);
}

void TestWaterSPRecords::roundTrip()
{
    // The set orders sections by name, so "Участок 1", the filled one, is first both here and in
    // the set read back. That is why comparing the two begin() elements below compares the same
    // section.
    std::set<Section> sections{fullWaterSection(QStringLiteral("Участок 1")), Section(QStringLiteral("Участок 2"))};
    const QString text = moduleElementText(sections);
    QDomDocument doc;
    // The module text is placed below a root element, the position the module's element has in a
    // project document, which is where readModuleElement looks for it.
    QVERIFY(doc.setContent(QStringLiteral("<root>") + text + QStringLiteral("</root>")));
    std::set<Section> read;
    readModuleElement(doc, read);
    QCOMPARE(read.size(), size_t(2));
    const Section& a = *sections.begin();
    const Section& b = *read.begin();
    QCOMPARE(b.SectionName, a.SectionName);
    QCOMPARE(b.DistributionPipe, a.DistributionPipe);
    QCOMPARE(b.MaxExpense, a.MaxExpense);
    QCOMPARE(b.TempDelta, a.TempDelta);
    // The sizes must be compared before the loop: it stops at the end of a.Consumers only, so a
    // shorter b.Consumers would let j run past its end.
    QCOMPARE(b.Consumers.size(), a.Consumers.size());
    for (auto i = a.Consumers.begin(), j = b.Consumers.begin(); i != a.Consumers.end(); ++i, ++j)
        compareConsumers(*i, *j);
    // The same guard for the circulations, whose loop also watches only the iterator of the
    // original section.
    QCOMPARE(b.Circulations.size(), a.Circulations.size());
    for (auto i = a.Circulations.begin(), j = b.Circulations.begin(); i != a.Circulations.end(); ++i, ++j)
    {
        QCOMPARE(j->SectionCirculationId, i->SectionCirculationId);
        QCOMPARE(j->Length, i->Length);
        QCOMPARE(j->DiameterExternal, i->DiameterExternal);
        QCOMPARE(j->Temp, i->Temp);
        QCOMPARE(j->CircExpense, i->CircExpense);
        QCOMPARE(j->Isolation, i->Isolation);
    }
    // The second text is the first one.
    QCOMPARE(moduleElementText(read), text);
}

void TestWaterSPRecords::elementOrder()
{
    Section section(QStringLiteral("2"));
    // Inserted out of order on purpose: the identifiers must come out as 1, 3, 5, which shows that
    // the set's ordering and not the order of insertion decides the order in the file.
    for (unsigned id : {5u, 1u, 3u})
        section.Consumers.insert(ConsumerParams(id));
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("Section"));
    writeSection(doc, element, section);
    QStringList names;
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        names << e.tagName();
    // Fixes the sequence of tags: the section's own values first, then one element per consumer.
    // No circulation was added, so none may appear; an extra tag of any kind makes the lists
    // differ.
    QCOMPARE(names, QStringList({"SectionName", "DistributionPipe", "MaxExpense", "TempDelta", "ConsumerParams",
                                 "ConsumerParams", "ConsumerParams"}));
    QStringList ids;
    for (QDomElement e = element.firstChildElement("ConsumerParams"); !e.isNull();
         e = e.nextSiblingElement("ConsumerParams"))
        ids << e.firstChildElement("ConsumerParamId").attribute("value");
    QCOMPARE(ids, QStringList({"1", "3", "5"}));
    QStringList consumerChildren;
    for (QDomElement e = element.firstChildElement("ConsumerParams").firstChildElement(); !e.isNull();
         e = e.nextSiblingElement())
        consumerChildren << e.tagName();
    // The first 13 children are skipped and the remainder must be exactly these four sub-records,
    // so a consumer element has 17 children. Writing one more plain value before them shifts the
    // position and the 13 has to follow.
    QCOMPARE(consumerChildren.mid(13), QStringList({"ConsumerDevice", "SwimmingPool", "EnterpriseType", "Watering"}));

    // Sections in QString order: "10" before "2".
    std::set<Section> sections{Section(QStringLiteral("2")), Section(QStringLiteral("10"))};
    const QString text = moduleElementText(sections);
    // The quotation marks belong to the search, so only a whole attribute value matches and not a
    // digit inside another number.
    QVERIFY(text.indexOf(QStringLiteral("\"10\"")) < text.indexOf(QStringLiteral("\"2\"")));
}

void TestWaterSPRecords::readingRules()
{
    QDomDocument doc;
    // One element gathers several kinds of bad value: a word where a flag is expected, a fraction
    // in a count, letters, nan and a number far too large. The checks below show that one refusal
    // does not stop the rest from being read.
    const QDomElement e = parseSection(
        "<Section><SectionName value=\"x\"/><DistributionPipe value=\"true\"/>"
        "<ConsumerParams><ConsumerParamId value=\"4\"/><NumDevices value=\"2.9\"/>"
        "<Watering><QuantityTap value=\"2.9\"/><Quantity value=\"abc\"/></Watering></ConsumerParams>"
        "<SectionCirculation><SectionCirculationId value=\"1\"/><Isolation value=\"2\"/>"
        "<Length value=\"nan\"/><DiameterExternal value=\"1e300\"/></SectionCirculation></Section>",
        doc);
    Section section;
    // Starts as true, so a false afterwards can only have been set by the read.
    bool wellFormed = true;
    readSection(e, section, &wellFormed);
    QVERIFY(!wellFormed);
    QCOMPARE(section.SectionName, QStringLiteral("x"));
    QCOMPARE(section.DistributionPipe, false); // "true" is no number: refused
    QCOMPARE(section.MaxExpense, 1.6);         // missing: a new section's value
    QCOMPARE(section.TempDelta, 8.0);
    const ConsumerParams& c = *section.Consumers.begin();
    QCOMPARE(c.ConsumerParamId, 4u);
    // "2.9" is neither cut to 2 nor rounded to 3: the count stays at 0, as in a new record.
    QCOMPARE(c.NumDevices, 0);
    // A count with a fraction is refused, never cut: a new record's value.
    QCOMPARE(c.WateringData.QuantityTap, 1);
    QCOMPARE(c.WateringData.Quantity, 0);
    const SectionCirculation& p = *section.Circulations.begin();
    QCOMPARE(p.Isolation, false); // 2 is no flag: refused, a new record's value
    // "nan" can be parsed as a floating-point number, yet it is no usable length, so 0 remains.
    // The diameter 1e300 on the next line parses too, but lies far beyond the upper bound of
    // 100000.
    QCOMPARE(p.Length, 0.0);
    QCOMPARE(p.DiameterExternal, 0.0);
    QCOMPARE(p.Temp, 18.0);
}

// Every number is read within the range of its quantity, the range its
// dialog field takes (counts and the draw duration also 0, which a record
// holds until its dialog gives them): a value outside it (a negative
// diameter, length, area or count), an empty one or one that is no number
// is refused, the record keeps a new record's value and the element is
// reported; the bounds themselves are read as stored.
void TestWaterSPRecords::quantitiesOutsideTheirRange_data()
{
    // The columns are the element path below the section, the text stored in the value attribute,
    // the number expected in the record, and whether the read should pass without a refusal.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("read");
    QTest::addColumn<bool>("wellFormed");
    const struct
    {
        const char* path;
        double minimum;
        double maximum;
        double fresh; // a new record's value
    } quantities[] = {
        {"MaxExpense", 0, 100000, 1.6},
        {"TempDelta", 0.1, 100, 8},
        {"SectionCirculation/Length", 0, 100000, 0},
        {"SectionCirculation/DiameterExternal", 0, 100000, 0},
        {"SectionCirculation/Temp", -100, 100, 18},
        {"ConsumerParams/DrawDuration", 0, 100000, 0},
        {"ConsumerParams/NumDevices", 0, 100000, 0},
        {"ConsumerParams/NumConsumers", 0, 100000, 0},
        {"ConsumerParams/CalcType", 0, 1, 0},
        {"ConsumerParams/ExpenseDayGeneral", 0, 1e9, 0},
        {"ConsumerParams/ConsumerDevice/ExpenseXVS", 0, 1e9, 0},
        {"ConsumerParams/SwimmingPool/ProcentFilling", 0, 100, 10},
        {"ConsumerParams/SwimmingPool/TimeFilling", 1, 24, 24},
        {"ConsumerParams/SwimmingPool/Volume", 0, 100000, 0},
        {"ConsumerParams/EnterpriseType/Type", 0, 2, 0},
        {"ConsumerParams/EnterpriseType/SeatsNumber", 1, 100000, 1},
        {"ConsumerParams/EnterpriseType/SeatsInHour", 0, 100000, 0},
        {"ConsumerParams/Watering/Area", 0, 100000, 0},
        {"ConsumerParams/Watering/Quantity", 0, 100000, 0},
        {"ConsumerParams/Watering/QuantityTap", 0, 100000, 1},
    };
    // Each quantity gives five rows: both bounds, one step of 1 beyond each bound, and an empty
    // value. With 20 quantities and the two single rows below, that makes 102 rows. For
    // TimeFilling the rows hold 1, 24, 0, 25 and nothing; the last three expect 24.
    for (const auto& q : quantities)
    {
        const QString path = QString::fromLatin1(q.path);
        QTest::addRow("%s minimum", q.path) << path << QString::number(q.minimum, 'g', 10) << q.minimum << true;
        QTest::addRow("%s maximum", q.path) << path << QString::number(q.maximum, 'g', 10) << q.maximum << true;
        QTest::addRow("%s below", q.path) << path << QString::number(q.minimum - 1, 'g', 10) << q.fresh << false;
        // Ten significant digits are needed here. For the maximum 1e9 the value above is
        // 1000000001, which has ten digits; with the default six it would print as 1e+09, the
        // allowed bound itself, and the row would expect a refusal of a good value.
        QTest::addRow("%s above", q.path) << path << QString::number(q.maximum + 1, 'g', 10) << q.fresh << false;
        QTest::addRow("%s empty", q.path) << path << QString() << q.fresh << false;
    }
    QTest::newRow("negative circulation diameter") << QStringLiteral("SectionCirculation/DiameterExternal")
                                                   << QStringLiteral("-2") << 0.0 << false;
    // 2.9 lies well inside 0 to 100000, so only the fraction can cause this refusal, not the
    // range.
    QTest::newRow("count that is no whole number") << QStringLiteral("ConsumerParams/NumDevices")
                                                   << QStringLiteral("2.9") << 0.0 << false;
}

// Builds a section around a single value, reads it, and checks three things: the success flag, the
// recorded refusal, and the number the record ends up with. It then writes the section and reads
// it again, which must pass whether or not the first read was refused.
void TestWaterSPRecords::quantitiesOutsideTheirRange()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(double, read);
    QFETCH(bool, wellFormed);
    // The value element at the end of the path, below a section.
    QStringList parts = path.split(QLatin1Char('/'));
    // takeLast removes the value's own tag, so parts keeps only the enclosing sub-records. For
    // "MaxExpense" it becomes empty, which the choice of field further down relies on.
    const QString name = parts.takeLast();
    QString xml = QStringLiteral("<%1 value=\"%2\"/>").arg(name, text);
    // Wraps from the innermost parent outwards: for "ConsumerParams/Watering/Area" the Area
    // element first goes into Watering, then into ConsumerParams. The record gets no identifier,
    // which is not reported, so the value under test is the only possible cause of a refusal.
    for (int i = parts.size() - 1; i >= 0; --i)
        xml = QStringLiteral("<%1>%2</%1>").arg(parts[i], xml);
    QDomDocument doc;
    const QDomElement e = parseSection(QStringLiteral("<Section><SectionName value=\"A\"/>") + xml
                                           + QStringLiteral("</Section>"),
                                       doc);
    Section section;
    bool ok = true;
    // The last refusal is kept outside this function and can outlive a row. It is cleared before
    // the read so that a refusal left by an earlier row is not taken for one of this row.
    QuorelAuxiliary::ClearReadRefusal();
    readSection(e, section, &ok);
    QCOMPARE(ok, wellFormed);
    // A refusal names the value element and what it holds.
    QuorelAuxiliary::CReadRefusal refusal;
    // The return value says whether a refusal was recorded, so it must be the opposite of the
    // expected success.
    QCOMPARE(QuorelAuxiliary::LastReadRefusal(&refusal), !wellFormed);
    if (!wellFormed)
    {
        // The slash makes the whole tag name match: without it, "Type" would also be found at the
        // end of "CalcType" or "EnterpriseType".
        QVERIFY2(refusal.element.endsWith(QLatin1Char('/') + name), qPrintable(refusal.element));
        QCOMPARE(refusal.attribute, QStringLiteral("value"));
        QCOMPARE(refusal.text, text);
    }
    // No row expects this number, so a field that was never picked out below could not pass the
    // comparison by chance.
    double value = -12345.0;
    const QString field = path.section(QLatin1Char('/'), -1);
    // Any section value other than MaxExpense is taken to be TempDelta, so a further quantity
    // directly below the section needs its own case here. The circulation branch falls back to
    // DiameterExternal in the same way.
    if (parts.isEmpty())
        value = field == QLatin1String("MaxExpense") ? section.MaxExpense : section.TempDelta;
    else if (parts.first() == QLatin1String("SectionCirculation"))
    {
        const SectionCirculation& p = *section.Circulations.begin();
        value = field == QLatin1String("Length") ? p.Length : field == QLatin1String("Temp") ? p.Temp : p.DiameterExternal;
    }
    else
    {
        const ConsumerParams& c = *section.Consumers.begin();
        // Maps tag names to the fields read, with whole-number counts widened to double so that
        // one comparison serves every row. The keys are bare tag names, so two sub-records with an
        // equal tag could not both be listed.
        const QMap<QString, double> values{
            {QStringLiteral("DrawDuration"), c.DrawDuration},
            {QStringLiteral("NumDevices"), c.NumDevices},
            {QStringLiteral("NumConsumers"), c.NumConsumers},
            {QStringLiteral("CalcType"), c.CalcType},
            {QStringLiteral("ExpenseDayGeneral"), c.ExpenseDayGeneral},
            {QStringLiteral("ExpenseXVS"), c.Device.ExpenseXVS},
            {QStringLiteral("ProcentFilling"), c.Pool.ProcentFilling},
            {QStringLiteral("TimeFilling"), c.Pool.TimeFilling},
            {QStringLiteral("Volume"), c.Pool.Volume},
            {QStringLiteral("Type"), c.Enterprise.Type},
            {QStringLiteral("SeatsNumber"), c.Enterprise.SeatsNumber},
            {QStringLiteral("SeatsInHour"), c.Enterprise.SeatsInHour},
            {QStringLiteral("Area"), c.WateringData.Area},
            {QStringLiteral("Quantity"), c.WateringData.Quantity},
            {QStringLiteral("QuantityTap"), c.WateringData.QuantityTap}};
        // A quantity added to the table but not to this map must fail here: value() returns 0 for
        // an unknown key, and 0 is the expected result of many rows.
        QVERIFY2(values.contains(field), qPrintable(field));
        value = values.value(field);
    }
    QCOMPARE(value, read);
    // What was read is written back so that it reads again without a word.
    QDomDocument written;
    QDomElement again = written.createElement(QStringLiteral("Section"));
    // After a refusal the section holds a new record's value, so this pass also shows that those
    // values lie within their own ranges, such as 24 for TimeFilling with its bounds of 1 and 24.
    writeSection(written, again, section);
    Section reread;
    bool rereadWell = true;
    readSection(again, reread, &rereadWell);
    QVERIFY(rereadWell);
}

// Values and sub-records a record's element lacks keep a new record's
// values, without a word; records without an identifier get the smallest
// ones free after those the file gives.
void TestWaterSPRecords::missingValuesKeepNewRecordValues()
{
    QDomDocument doc;
    const QDomElement e = parseSection("<ConsumerParams><ConsumerParamId value=\"1\"/></ConsumerParams>", doc);
    // Constructed with 0 and then read directly, without a section around it. The sub-records are
    // absent from the element, so their values below can come only from the constructor.
    ConsumerParams c(0);
    bool wellFormed = true;
    readConsumerParams(e, c, &wellFormed);
    QVERIFY(wellFormed);
    QCOMPARE(c.Pool.ProcentFilling, 10.0);
    QCOMPARE(c.Pool.TimeFilling, 24.0);
    QCOMPARE(c.Pool.Volume, 0.0);
    QCOMPARE(c.WateringData.QuantityTap, 1);
    QCOMPARE(c.Enterprise.SeatsNumber, 1.0);

    QDomDocument onlyName;
    // The consumer without a number stands before the one that has number 1. This order matters:
    // handing out numbers while reading from top to bottom would give 1 to the first record and
    // collide with the second.
    const QDomElement section = parseSection(
        "<Section><SectionName value=\"A\"/><ConsumerParams><NumConsumers value=\"5\"/></ConsumerParams>"
        "<ConsumerParams><ConsumerParamId value=\"1\"/></ConsumerParams><ConsumerParams/>"
        "<SectionCirculation><Length value=\"3\"/></SectionCirculation></Section>",
        onlyName);
    Section read;
    readSection(section, read, &wellFormed);
    QVERIFY(wellFormed);
    QCOMPARE(read.TempDelta, 8.0);
    QCOMPARE(read.MaxExpense, 1.6);
    QCOMPARE(read.Consumers.size(), std::size_t(3));
    QStringList ids;
    for (const ConsumerParams& consumer : read.Consumers)
        ids << QStringLiteral("%1:%2").arg(consumer.ConsumerParamId).arg(consumer.NumConsumers);
    // Number 1 stays with the record that states it. The first consumer, with NumConsumers 5, gets
    // 2 and the empty one gets 3, in file order.
    QCOMPARE(ids, QStringList({"1:0", "2:5", "3:0"}));
    // Circulations are numbered apart from consumers: 1 is free here although a consumer bears it.
    QCOMPARE(read.Circulations.begin()->SectionCirculationId, 1u);
    QCOMPARE(read.Circulations.begin()->Length, 3.0);
    QCOMPARE(read.Circulations.begin()->Temp, 18.0);
}

// Every consumer and circulation pipe of a section is kept: a number an
// earlier record bears takes the smallest one free once the file's numbers
// are known, as a record without a number does, and is said; the first
// record keeps its number.
void TestWaterSPRecords::repeatedNumbersKeptUnderFreeOnes()
{
    QDomDocument doc;
    // NumConsumers (11, 22, 33, 44) and Length (5, 7) serve as marks that show which record of the
    // file ended up under which number.
    const QDomElement e = parseSection(
        "<Section><SectionName value=\"A\"/>"
        "<ConsumerParams><ConsumerParamId value=\"2\"/><NumConsumers value=\"11\"/></ConsumerParams>"
        "<ConsumerParams><ConsumerParamId value=\"2\"/><NumConsumers value=\"22\"/>"
        "<ConsumerName value=\"Душевые\"/></ConsumerParams>"
        "<ConsumerParams><NumConsumers value=\"33\"/></ConsumerParams>"
        "<ConsumerParams><ConsumerParamId value=\"2\"/><NumConsumers value=\"44\"/></ConsumerParams>"
        "<SectionCirculation><SectionCirculationId value=\"1\"/><Length value=\"5\"/></SectionCirculation>"
        "<SectionCirculation><SectionCirculationId value=\"1\"/><Length value=\"7\"/></SectionCirculation>"
        "</Section>",
        doc);
    Section section;
    bool wellFormed = true;
    std::vector<RenamedRecord> renamed;
    readSection(e, section, &wellFormed, &renamed);
    // A repeated number is not a refusal: the flag stays true and the change is told only through
    // the renamed list.
    QVERIFY(wellFormed);
    // Number 2 is the file's; 1, 3 and 4 are free, taken in file order.
    QStringList consumers;
    // The set is walked by number, not in file order, so the second record, now number 1, comes
    // before the first, which kept 2.
    for (const ConsumerParams& consumer : section.Consumers)
        consumers << QStringLiteral("%1:%2").arg(consumer.ConsumerParamId).arg(consumer.NumConsumers);
    QCOMPARE(consumers, QStringList({"1:22", "2:11", "3:33", "4:44"}));
    QStringList pipes;
    for (const SectionCirculation& pipe : section.Circulations)
        pipes << QStringLiteral("%1:%2").arg(pipe.SectionCirculationId).arg(pipe.Length);
    QCOMPARE(pipes, QStringList({"1:5", "2:7"}));
    // The record without a number is no repeat and is not said.
    QCOMPARE(renamedRecordsText(renamed),
             QStringLiteral("участок \"A\", потребитель \"Душевые\": номер 2 → 1\n"
                            "участок \"A\", потребитель \"\": номер 2 → 4\n"
                            "участок \"A\", участок циркуляции: номер 1 → 2"));
    // The second argument limits how many changes are spelled out; the others are only counted.
    // Three changes with a limit of 1 leave "ещё 2".
    QCOMPARE(renamedRecordsText(renamed, 1),
             QStringLiteral("участок \"A\", потребитель \"Душевые\": номер 2 → 1\n… и ещё 2"));
}

// Every section of the file is kept: a name an earlier section bears gets
// the next number in brackets that no section of the file bears, a second
// nameless section the name of a new section; the records renamed inside a
// renamed section name it as it is kept.
void TestWaterSPRecords::repeatedSectionNamesKeptUnderNewNames()
{
    QDomDocument project;
    // TempDelta differs in each section and marks its origin. "A (2)" and "Участок 3" stand after
    // sections that need a new name, so the names of the whole file must be known before any new
    // one is chosen.
    QVERIFY(project.setContent(QStringLiteral(
        "<root><QuorelWaterExpenceSP>"
        "<Section><SectionName value=\"A\"/><TempDelta value=\"5\"/></Section>"
        "<Section><SectionName value=\"A\"/><TempDelta value=\"9\"/>"
        "<SectionCirculation><SectionCirculationId value=\"3\"/></SectionCirculation>"
        "<SectionCirculation><SectionCirculationId value=\"3\"/></SectionCirculation></Section>"
        "<Section><SectionName value=\"A (2)\"/><TempDelta value=\"7\"/></Section>"
        "<Section><TempDelta value=\"4\"/></Section>"
        "<Section><TempDelta value=\"6\"/></Section>"
        "<Section><SectionName value=\"A\"/><TempDelta value=\"10\"/></Section>"
        "<Section><SectionName value=\"Участок 3\"/><TempDelta value=\"3\"/></Section>"
        "</QuorelWaterExpenceSP></root>")));
    std::set<Section> sections;
    std::vector<RenamedRecord> renamed;
    readModuleElement(project, sections, &renamed);
    QStringList kept;
    for (const Section& section : sections)
        kept << QStringLiteral("%1:%2").arg(section.SectionName).arg(section.TempDelta);
    // "A (2)" is the file's own: the copies of "A" take (3) and (4); the
    // largest number ending a name is 3, so the second nameless section is
    // "Участок 4".
    QCOMPARE(kept, QStringList({":4", "A:5", "A (2):7", "A (3):9", "A (4):10", "Участок 3:3", "Участок 4:6"}));
    // The messages follow the file, not the sorted set, and a section's own renaming comes before
    // those of its records. The first nameless section keeps its state and is not mentioned; only
    // the second one is.
    QCOMPARE(renamedRecordsText(renamed),
             QStringLiteral("участок \"A\" → \"A (3)\"\n"
                            "участок \"A (3)\", участок циркуляции: номер 3 → 1\n"
                            "участок \"\" → \"Участок 4\"\n"
                            "участок \"A\" → \"A (4)\""));

    // What is kept is written under names and numbers read back as they are.
    QDomDocument again;
    QVERIFY(again.setContent(QStringLiteral("<root>") + moduleElementText(sections) + QStringLiteral("</root>")));
    std::set<Section> reread;
    std::vector<RenamedRecord> none;
    readModuleElement(again, reread, &none);
    // Repairing is done once: after one pass, reading the written result finds nothing more to
    // rename, and the nameless section that was kept causes no message either.
    QVERIFY(none.empty());
    QCOMPARE(moduleElementText(reread), moduleElementText(sections));
}

void TestWaterSPRecords::nextIdsFillGaps()
{
    std::set<ConsumerParams> consumers{ConsumerParams(1), ConsumerParams(2), ConsumerParams(4)};
    // The gap at 3 is used, not 5, the number after the largest.
    QCOMPARE(nextConsumerId(consumers), 3u);
    std::set<SectionCirculation> pipes;
    // With no records the numbering starts at 1, not 0.
    QCOMPARE(nextCirculationId(pipes), 1u);
}

// The project file holds "Участок 1" as Windows-1251 bytes.
void TestWaterSPRecords::cyrillicBytesInProjectFile()
{
    // The directory and the file in it are removed when dir goes out of scope, so a run leaves
    // nothing behind.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.xml"));
    QDomDocument doc;
    writeModuleElement(doc, {Section(QStringLiteral("Участок 1"))});
    QVERIFY(QuorelAuxiliary::AppendDocumentToFile(path, doc));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Seven bytes for the seven letters show a single-byte encoding; UTF-8 would take two bytes
    // for each. The space after \xEA also ends that escape, so the digit 1 is not read as part of
    // it.
    QVERIFY(bytes.contains(QByteArray("value=\"\xD3\xF7\xE0\xF1\xF2\xEE\xEA 1\"")));
    // A question mark is the usual substitute for a letter the target encoding cannot hold, so
    // none may occur. The check covers the whole file, which means an XML declaration, with its
    // own question marks, would fail it too.
    QVERIFY(!bytes.contains('?'));
}

void TestWaterSPRecords::stripedItems()
{
    QTableWidget table(2, 1);
    setStripedItem(&table, 0, 0, QStringLiteral("a"));
    setStripedItem(&table, 1, 0, QStringLiteral("b"));
    // The shade follows the row: 240 for row 0 and the slightly darker 230 for row 1.
    QCOMPARE(table.item(0, 0)->background().color(), QColor(240, 240, 240));
    QCOMPARE(table.item(1, 0)->background().color(), QColor(230, 230, 230));
    QCOMPARE(table.item(0, 0)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
    clearTableSilently(&table);
    // Clearing removes the rows themselves, not just their text, so the table has to be given rows
    // again before new items can be set.
    QCOMPARE(table.rowCount(), 0);
}

// Supplies main() with an application object suited to the linked Qt modules; stripedItems needs a
// QApplication for its QTableWidget. The moc file is included last because the Q_OBJECT class is
// defined in this source file and must be known before its generated code.
QTEST_MAIN(TestWaterSPRecords)
#include "tst_watersp_records.moc"
