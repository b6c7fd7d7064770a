// The records of the heating-devices module and their project element.

#include "HD_Xml.h"
#include "HeatingDevicesTestData.h"
#include "XmlValue.h"

#include <QtTest>

using namespace QuorelHeatingDevices;
using namespace HeatingDevicesTestData;

namespace
{

// Goes through the module's own text writer, so a test sees the element just as text. The text is
// the bare element with its line end; a caller that wants to parse it puts a root element around
// it first.
QString Written(const CHeatingDevicesData& data)
{
    return HeatingDevicesElementText(data);
}

// Parses the element inside a root and fills a fresh record. The verdicts of the parser and of the
// reader are both dropped, so a refused value shows here just by what the record holds. Tests that
// need the verdict call the reader themselves.
CHeatingDevicesData ReadBack(const QString& element)
{
    QDomDocument doc;
    doc.setContent(QStringLiteral("<root>") + element + QStringLiteral("</root>"));
    // Starts with the new-project values, not zeros. A field that comes back 0 was therefore set
    // by the reader: coolantTempOut begins at 90 and is read as 0 from "abc".
    CHeatingDevicesData data;
    ReadHeatingDevicesData(doc, data);
    return data;
}

} // namespace

// Checks the records by building them in memory, writing them as XML text and reading that text
// back, with no module, page or file involved. The class has no members, so the tests pass nothing
// to each other and may run in any order. Qt Test calls a slot whose name ends in _data before its
// namesake and then runs the namesake once per row.
class TestHeatingDevicesRecords : public QObject
{
    Q_OBJECT

private slots:
    // Pins what the constructors alone set. The writer and reader tests rely on these values: a
    // record that no test fills is written with them, and a project without the element must keep
    // them.
    void defaults()
    {
        const CHeatingDevicesData data;
        QCOMPARE(data.c, 4187.0);
        QCOMPARE(data.ro, 980.0);
        QCOMPARE(data.coolantTempOut, 90.0);
        QCOMPARE(data.coolantTempIn, 70.0);
        QVERIFY(!data.heatFluxConsider);
        // The number -1 stands beside a coolant name that is already filled in, so name and number
        // are set independently and a name doesn't imply a chosen coolant.
        QCOMPARE(data.coolantTypeId, -1);
        QCOMPARE(data.coolantType, QStringLiteral("Вода"));
        const CBranchData branch(QStringLiteral("Ветка 1"));
        QCOMPARE(branch.branchTypeIdx, 3);
        QCOMPARE(branch.branchTypeName, QStringLiteral("Однотрубная вертикальная"));
        const CDeviceData device(4);
        QCOMPARE(device.common.nomprib, 4);
        QCOMPARE(device.common.deviceType, QStringLiteral("Биметаллические секционные радиаторы"));
        QCOMPARE(device.common.deviceMarka, QStringLiteral("500/80"));
        QCOMPARE(device.common.direction, 1);
        QCOMPARE(device.common.deviceGroupId, -1);
        QCOMPARE(device.common.kPipe, 0.9);
        const CSectionData section(2);
        QCOMPARE(section.id, 2);
        QCOMPARE(section.izolationType, QStringLiteral("Полиэтилен вспененный"));
    }

    void defaultModuleElement()
    {
        // The whole text is compared, so the order of the attributes, the flag written as 0, whole
        // doubles without a decimal point, the self-closed tag and the final line end all count. A
        // new attribute in the writer has to be added here too.
        QCOMPARE(Written(CHeatingDevicesData()),
                 QStringLiteral("<QuorelHeatingDevices coolantType=\"Вода\" coolantTypeId=\"-1\" coolantTempOut=\"90\" "
                                "coolantTempIn=\"70\" heatFluxConsider=\"0\" c=\"4187\" ro=\"980\"/>\n"));
    }

    // Inspects the document tree instead of the text, so a failure names the element that is out
    // of place. The expected order is sections before devices within a branch, and three fixed
    // parts within a device.
    void elementOrder()
    {
        CHeatingDevicesData data;
        CBranchData branch(QStringLiteral("Ветка 1"));
        branch.sections = {CSectionData(1), CSectionData(2)};
        branch.devices = {CDeviceData(1), CDeviceData(2), CDeviceData(3)};
        // The count is a field of its own that the list doesn't update, so it is set by hand to
        // match the three devices.
        branch.branchNumDevices = 3;
        data.branches = {branch};
        QDomDocument doc;
        WriteHeatingDevicesData(doc, data);
        const QDomElement element = doc.documentElement();
        QCOMPARE(element.tagName(), QStringLiteral("QuorelHeatingDevices"));
        QStringList children;
        for (QDomElement child = element.firstChildElement(QStringLiteral("Branch")).firstChildElement();
             !child.isNull(); child = child.nextSiblingElement())
            children << child.tagName();
        QCOMPARE(children, (QStringList{"Section", "Section", "Device", "Device", "Device"}));
        const QDomElement device = element.firstChildElement().firstChildElement(QStringLiteral("Device"));
        QStringList parts;
        for (QDomElement child = device.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            parts << child.tagName();
        QCOMPARE(parts, (QStringList{"DeviceCommon", "KLeaking", "HeatFluxCommon"}));
        // No pipe run: still an empty HeatFluxCommon with its sum.
        QCOMPARE(device.firstChildElement(QStringLiteral("HeatFluxCommon")).attribute(QStringLiteral("heatFluxSum")),
                 QStringLiteral("0"));
        // The sum is an attribute, so the element can carry it and still have no children when
        // there are no runs.
        QVERIFY(!device.firstChildElement(QStringLiteral("HeatFluxCommon")).hasChildNodes());
    }

    void roundTrip()
    {
        const CHeatingDevicesData original = Project();
        const QString text = Written(original);
        const CHeatingDevicesData read = ReadBack(text);
        VerifySame(read, original);
        // A failed check inside VerifySame leaves only that function, not this test. Without this
        // line the test would go on to index a list that may be empty.
        QVERIFY(!QTest::currentTestFailed());
        // The node key is not stored.
        QCOMPARE(read.branches[0].devices[0].leaking.nodeKey, 0);
        // A second write is the same text.
        QCOMPARE(Written(read), text);
        // The pipe run sits in a KLeaking element inside HeatFlux.
        QVERIFY(text.contains(QStringLiteral("<HeatFlux>\n     <KLeaking heatFlux=")));
    }

    // Numbers are written as the shortest text that reads back as the same
    // double, as in every project file: the catalogue's 0.3 and 0.85 as
    // typed, never 0.29999999999999999.
    void numbersWrittenAsTheirDigits()
    {
        const QString text = Written(Project());
        // The leading space in each pattern ties it to the start of an attribute name; without it
        // a longer name with the same ending would match as well.
        for (const char* attribute : {" nr=\"0.3\"", " nz=\"0.28\"", " kPipe=\"0.85\"", " koef_p=\"0.02\"",
                                      " t1_prib=\"86.66666666666667\"", " moshprib=\"1234.5\""})
            QVERIFY2(text.contains(QLatin1String(attribute)), attribute);
        // A run of eight nines or zeros is the mark of a double printed with 17 digits: 0.85 would
        // come out as 0.84999999999999998 and 0.28 as 0.28000000000000003. The project used here
        // must therefore hold no number with such a run of its own, such as 100000000.
        QVERIFY2(!text.contains(QStringLiteral("99999999")) && !text.contains(QStringLiteral("00000000")),
                 qPrintable(text));
    }

    // A project without the module's element keeps the new-project values.
    void absentElementKeepsDefaults()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<root><QuorelProjectManager/></root>")));
        CHeatingDevicesData data;
        ReadHeatingDevicesData(doc, data);
        VerifySame(data, CHeatingDevicesData());
        // A document with no root element at all. The record still holds the defaults from the
        // read above, so the two checks show that this read leaves them alone.
        QDomDocument noRoot;
        ReadHeatingDevicesData(noRoot, data);
        QCOMPARE(data.coolantTempOut, 90.0);
        QCOMPARE(data.coolantTempIn, 70.0);
    }

    // The opposite of an absent element: once the element is there, a missing or unreadable
    // attribute replaces the default with zero or empty text instead of keeping it.
    void missingAttributesReadAsZero()
    {
        const CHeatingDevicesData data =
            ReadBack(QStringLiteral("<QuorelHeatingDevices coolantTempOut=\"abc\"><Branch><Device/></Branch>"
                                    "</QuorelHeatingDevices>"));
        QCOMPARE(data.coolantTempOut, 0.0);
        QVERIFY(data.coolantType.isEmpty());
        QCOMPARE(data.branches.size(), std::size_t(1));
        // The device has none of its child elements, yet it is still counted and its fields are
        // zeroed: kPipe is 0 where a new device has 0.9, and deviceGroupId is 0 where a new one
        // has -1. Using at() makes an empty list throw instead of being read past its end.
        const CDeviceData& device = data.branches[0].devices.at(0);
        QCOMPARE(device.common.kPipe, 0.0);
        QCOMPARE(device.common.deviceGroupId, 0);
        QVERIFY(device.heatFlux.runs.empty());
        // Text that is no finite number never becomes one.
        const CHeatingDevicesData nan = ReadBack(QStringLiteral("<QuorelHeatingDevices c=\"nan\" ro=\"inf\"/>"));
        // QString's conversion to double accepts "nan" and "inf" as successful, so the reader
        // can't rely on the success flag alone. The defaults 4187 and 980 must not survive either.
        QCOMPARE(nan.c, 0.0);
        QCOMPARE(nan.ro, 0.0);
    }

    // A file whose count disagrees with its device list opens with the list's count.
    // Values the program writes read back well formed: a long panel (its
    // recommended length in mm beyond ten metres), temperatures below zero,
    // the "no group" and "no coolant" numbers -1.
    void largeAndNegativeValuesTheProgramWrites()
    {
        CHeatingDevicesData data;
        CBranchData branch(QStringLiteral("Ветка 1"));
        CDeviceData device(1);
        // In millimetres, so this is a panel of 25 m.
        device.common.rek_dlina = 25000;
        device.common.t_pom = -5;
        branch.devices = {device};
        branch.branchNumDevices = 1;
        data.branches = {branch};
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<root>") + Written(data) + QStringLiteral("</root>")));
        CHeatingDevicesData read;
        // The verdict matters as much as the values: true means that nothing was taken as out of
        // range. ReadBack would hide this, so the reader is called directly.
        QVERIFY(ReadHeatingDevicesData(doc, read));
        QCOMPARE(read.coolantTypeId, -1);
        QCOMPARE(read.branches.front().devices.front().common.rek_dlina, 25000.0);
        QCOMPARE(read.branches.front().devices.front().common.t_pom, -5.0);
        QCOMPARE(read.branches.front().devices.front().common.deviceGroupId, -1);
    }

    // The stored count is corrected both ways: 5 with two devices becomes 2, and 0 with one device
    // becomes 1.
    void deviceCountFromTheList()
    {
        const CHeatingDevicesData data = ReadBack(QStringLiteral(
            "<QuorelHeatingDevices><Branch branchNumDevices=\"5\"><Device/><Device/></Branch>"
            "<Branch branchNumDevices=\"0\"><Device/></Branch></QuorelHeatingDevices>"));
        QCOMPARE(data.branches[0].branchNumDevices, 2);
        QCOMPARE(data.branches[1].branchNumDevices, 1);
    }

    // Section occurs under both Branch and Device, and KLeaking under both Device and HeatFlux. A
    // search by tag through the whole subtree would give the branch two sections, 7 and 9, so each
    // level has to look at its direct children only.
    void onlyDirectChildren()
    {
        const CHeatingDevicesData data = ReadBack(QStringLiteral(
            "<QuorelHeatingDevices><Branch><Section><SectionData id=\"7\"/></Section>"
            "<Device><KLeaking kLeaking=\"0.4\"/><Section><SectionData id=\"9\"/></Section>"
            "<HeatFluxCommon heatFluxSum=\"5\"><HeatFlux><KLeaking heatFlux=\"5\" pipeType=\"Медь\"/></HeatFlux>"
            "</HeatFluxCommon></Device></Branch></QuorelHeatingDevices>"));
        const CBranchData& branch = data.branches.at(0);
        QCOMPARE(branch.sections.size(), std::size_t(1));
        QCOMPARE(branch.sections[0].id, 7);
        const CDeviceData& device = branch.devices.at(0);
        QCOMPARE(device.sections.size(), std::size_t(1));
        QCOMPARE(device.sections[0].id, 9);
        // The run's KLeaking has no kLeaking attribute, so taking that element for the device's
        // own would give 0 here instead of 0.4.
        QCOMPARE(device.leaking.kLeaking, 0.4);
        QCOMPARE(device.heatFlux.runs.at(0).pipeType, QStringLiteral("Медь"));
        QCOMPARE(device.heatFlux.runs.at(0).heatFlux, 5.0);
    }

    // A stored name the list lacks, or an empty one, is kept as stored
    // (never a default in its place) and noted once with its element,
    // attribute and text; a listed one is taken without a word. The system
    // type's list is the program's; the device types' the one the module
    // gives the reader (its device base). A tick that is no 0 or 1 is
    // refused naming its element and attribute.
    void storedNamesKeptAndNoted_data()
    {
        QTest::addColumn<QString>("branchType");
        QTest::addColumn<QString>("deviceType");
        // The text comes last, so an empty stored name leaves the entry ending in a bar. Each row
        // spoils at most one of the two names, which makes the expected list one entry at most.
        QTest::addColumn<QStringList>("noted"); // element|attribute|text

        const QString listedBranch = QStringLiteral("Двухтрубная вертикальная");
        const QString listedDevice = QStringLiteral("Конвекторы");
        QTest::newRow("listed") << listedBranch << listedDevice << QStringList();
        QTest::newRow("branch type unknown")
            << QStringLiteral("Двухтрубная прежняя") << listedDevice
            << QStringList{QStringLiteral("QuorelHeatingDevices/Branch|branchTypeName|Двухтрубная прежняя")};
        QTest::newRow("branch type empty")
            << QString() << listedDevice << QStringList{QStringLiteral("QuorelHeatingDevices/Branch|branchTypeName|")};
        QTest::newRow("device type unknown")
            << listedBranch << QStringLiteral("Радиаторы прежние")
            << QStringList{QStringLiteral("QuorelHeatingDevices/Branch/Device/DeviceCommon|deviceType|Радиаторы прежние")};
        QTest::newRow("device type empty")
            << listedBranch << QString()
            << QStringList{QStringLiteral("QuorelHeatingDevices/Branch/Device/DeviceCommon|deviceType|")};
    }

    void storedNamesKeptAndNoted()
    {
        QFETCH(QString, branchType);
        QFETCH(QString, deviceType);
        QFETCH(QStringList, noted);
        CHeatingDevicesData data;
        CBranchData branch(QStringLiteral("Ст-1"));
        // The type number stays the same in every row while the name changes. This shows that the
        // reader neither derives the number from the name nor corrects the name from the number.
        branch.branchTypeIdx = BranchTwoPipeVertical;
        branch.branchTypeName = branchType;
        CDeviceData device(1);
        device.common.deviceType = deviceType;
        branch.devices.push_back(device);
        branch.branchNumDevices = 1;
        data.branches.push_back(branch);
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<root>") + Written(data) + QStringLiteral("</root>")));

        CChoiceReading reading;
        // The reading object works in both directions: the caller puts in the allowed names under
        // the attribute's name, and the reader adds the names it kept. No list is given for
        // branchTypeName, since the reader has its own.
        reading.lists.insert(QStringLiteral("deviceType"),
                             {QStringLiteral("Конвекторы"), QStringLiteral("Чугунные секционные радиаторы")});
        CHeatingDevicesData read;
        // This reader takes the module's element itself, hence the step down from the root. It
        // returns true even for an unlisted name: such a name is noted, not refused.
        QVERIFY(ReadHeatingDevicesElement(doc.documentElement().firstChildElement(), read, &reading));
        QCOMPARE(read.branches.size(), std::size_t(1));
        // Kept as stored: the type number stays what the branch is
        // calculated with.
        QCOMPARE(read.branches[0].branchTypeName, branchType);
        QCOMPARE(read.branches[0].branchTypeIdx, int(BranchTwoPipeVertical));
        QCOMPARE(read.branches[0].devices.at(0).common.deviceType, deviceType);
        QStringList got;
        for (const QuorelModuleSkeleton::CKeptName& kept : reading.kept)
        {
            got << kept.element + QLatin1Char('|') + kept.attribute + QLatin1Char('|') + kept.text;
            // Said naming the element, the attribute and the text.
            const QString said = QuorelModuleSkeleton::KeptNameText(kept);
            // The text is looked for together with its quotes because any string contains an empty
            // one. With them, an empty name has to appear as a visible pair of quotes.
            QVERIFY2(said.contains(kept.element) && said.contains(kept.attribute)
                         && said.contains(QLatin1Char('"') + kept.text + QLatin1Char('"')),
                     qPrintable(said));
        }
        // Comparing whole lists also fails on a name noted twice or on a note nobody expected.
        QCOMPARE(got, noted);
        // Written back as read.
        QCOMPARE(Written(read), Written(data));
    }

    void tickThatIsNoFlagRefused()
    {
        // The last refusal is kept outside the record and outlives a read, so it is cleared first;
        // otherwise one left by an earlier test could pass for this one.
        QuorelAuxiliary::ClearReadRefusal();
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<root><QuorelHeatingDevices heatFluxConsider=\"2\"/></root>")));
        CHeatingDevicesData data;
        QVERIFY(!ReadHeatingDevicesData(doc, data));
        // A refused 2 leaves the flag off; it isn't taken as true for being non-zero.
        QVERIFY(!data.heatFluxConsider);
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, QStringLiteral("QuorelHeatingDevices"));
        QCOMPARE(refusal.attribute, QStringLiteral("heatFluxConsider"));
        QCOMPARE(refusal.text, QStringLiteral("2"));
    }

    void nextFreeSectionId_data()
    {
        QTest::addColumn<QVector<int>>("ids");
        QTest::addColumn<int>("next");
        // The lowest free number from 1 upwards is wanted, not the highest plus one: 1, 2, 4 gives
        // 3 and not 5.
        QTest::newRow("1 2 4") << QVector<int>{1, 2, 4} << 3;
        QTest::newRow("empty") << QVector<int>{} << 1;
        QTest::newRow("2 3") << QVector<int>{2, 3} << 1;
    }

    void nextFreeSectionId()
    {
        QFETCH(QVector<int>, ids);
        QFETCH(int, next);
        std::vector<CSectionData> sections;
        for (int id : ids)
            sections.emplace_back(id);
        QCOMPARE(NextFreeSectionId(sections), next);
    }

    void nextDefaultBranchName()
    {
        QCOMPARE(NextDefaultBranchName({}), QStringLiteral("Ветка 1"));
        std::vector<CBranchData> branches = {CBranchData(QStringLiteral("Ветка 1")),
                                             CBranchData(QStringLiteral("Ветка 3"))};
        // The gap is filled here too. Counting the branches and adding one would give "Ветка 3",
        // which is already taken.
        QCOMPARE(NextDefaultBranchName(branches), QStringLiteral("Ветка 2"));
        // Names are compared with regard to case, so the lower-case name doesn't occupy number 2
        // and the answer stays the same.
        branches.emplace_back(QStringLiteral("ветка 2"));
        QCOMPARE(NextDefaultBranchName(branches), QStringLiteral("Ветка 2"));
    }
};

// Supplies main, which creates the Qt application and runs the slots. The include after it has to
// stay: the class with Q_OBJECT is defined in this source file, so its generated meta-object code
// is compiled in from here.
QTEST_MAIN(TestHeatingDevicesRecords)
#include "tst_heatingdevices_records.moc"
