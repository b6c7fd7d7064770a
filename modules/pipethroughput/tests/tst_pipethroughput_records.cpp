// The settings record of the pipe-throughput module: its comparison, its
// element in a project file, and elements with missing or malformed values.

#include "PT_Xml.h"
#include "ProjectFileText.h"
#include "XmlValue.h"

#include <QtTest>

using namespace QuorelPipeThroughput;

namespace
{
// Apart from Velocity, which is 1.5 in both, these values differ from NewProject(). A field that a
// read fails to set therefore still shows the new-project value and the comparison catches it.
PipeThroughputSettings Heating()
{
    PipeThroughputSettings settings;
    settings.Velocity = 1.5;
    settings.Delta = 25.5;
    settings.AutoSystemType = false;
    settings.PipeType = QStringLiteral("Стальные водогазопроводные");
    settings.SystemType = QStringLiteral("Отопление жилых зданий на участках без регулировочной арматуры");
    return settings;
}

// The new-project values the page stores after a reset.
PipeThroughputSettings NewProject()
{
    PipeThroughputSettings settings;
    settings.Velocity = 1.5;
    settings.Delta = 0.0;
    settings.AutoSystemType = true;
    settings.PipeType = QStringLiteral("Металлополимерные PEX-AL-PEX");
    settings.SystemType = QStringLiteral("Водопровод холодной воды");
    return settings;
}

// The caller supplies the document because a QDomElement only refers into the document's tree, so
// the document has to outlive the returned element. The children are inserted as markup without
// escaping, so they must be well-formed XML.
QDomElement ProjectData(QDomDocument& document, const QString& children)
{
    document.setContent(QStringLiteral("<ProjectData>%1</ProjectData>").arg(children));
    return document.documentElement();
}
} // namespace

// Qt Test runs the private slots and pairs a slot ending in _data with the test of the same name,
// which then runs once for every row. The tests build their own settings and documents and share
// no members. The one state outside them that a test touches is the last read refusal.
class TestPipeThroughputRecords : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const PipeThroughputSettings settings;
        // QCOMPARE allows doubles a relative tolerance, which shrinks to nothing against 0.0, so
        // only an exact zero passes here.
        QCOMPARE(settings.Velocity, 0.0);
        QCOMPARE(settings.Delta, 0.0);
        QVERIFY(settings.AutoSystemType);
        // isNull() is stricter than isEmpty(): a default of "" would fail.
        QVERIFY(settings.PipeType.isNull());
        QVERIFY(settings.SystemType.isNull());
    }

    // b is set back to a before every further change, so a failure points at the one field just
    // altered.
    void comparison()
    {
        PipeThroughputSettings a = Heating();
        PipeThroughputSettings b = a;
        QVERIFY(a == b);
        // The flag takes no part in equality, but in the stored state.
        b.AutoSystemType = !a.AutoSystemType;
        QVERIFY(a == b);
        QVERIFY(!a.SameStoredState(b));
        b = a;
        // The difference is one ten-millionth, so a comparison with a coarser tolerance would take
        // the two for equal.
        b.Velocity = 1.5000001;
        QVERIFY(a != b);
        b = a;
        // Only the letter case changes, so names have to be compared case-sensitively.
        b.SystemType = b.SystemType.toUpper();
        QVERIFY(a != b);
        b = a;
        b.Delta = 0.0;
        QVERIFY(a != b);
    }

    void elementText()
    {
        // The whole text is pinned: the order of the fields, one space of indent per level, the
        // decimal point, the flag as 0 and the closing line break. The two literals of the system
        // type join into a single value.
        const QString text = PipeThroughputElementText(Heating());
        QCOMPARE(text,
                 QStringLiteral("<QuorelPipeThroughput>\n"
                                " <ProjectData>\n"
                                "  <Velocity value=\"1.5\"/>\n"
                                "  <Delta value=\"25.5\"/>\n"
                                "  <PipeType value=\"Стальные водогазопроводные\"/>\n"
                                "  <SystemType value=\"Отопление жилых зданий на участках без регулировочной "
                                "арматуры\"/>\n"
                                "  <AutoSystemType value=\"0\"/>\n"
                                " </ProjectData>\n"
                                "</QuorelPipeThroughput>\n"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<double>("velocity");
        // Neither velocity is the 1.5 of NewProject(), so a velocity lost on the way cannot pass
        // as one that was read.
        QTest::newRow("typed velocity") << false << 2.3;
        QTest::newRow("preset") << true << 0.5;
    }

    void roundTrip()
    {
        QFETCH(bool, automatic);
        QFETCH(double, velocity);
        PipeThroughputSettings written = Heating();
        written.AutoSystemType = automatic;
        written.Velocity = velocity;
        // Through the project file's bytes (Windows-1251) and back.
        const QByteArray bytes = QuorelAuxiliary::ToProjectFileBytes(PipeThroughputElementText(written));
        // One byte per letter, eight in all; UTF-8 would take two for every Cyrillic letter and
        // fail here.
        QVERIFY(bytes.contains("\xD1\xF2\xE0\xEB\xFC\xED\xFB\xE5")); // "Стальные"
        QDomDocument document;
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(bytes)));
        // Reading starts from other values than those written, so agreement afterwards has to come
        // from the element.
        PipeThroughputSettings read = NewProject();
        QVERIFY(ReadProjectData(document.documentElement().firstChildElement(ProjectDataElementName()), read));
        QVERIFY(read.SameStoredState(written));
        // Writing the read settings again must give the same text, so repeated saving and loading
        // does not drift.
        QCOMPARE(PipeThroughputElementText(read), PipeThroughputElementText(written));
    }

    // A value that is no number or out of its range keeps the new-project
    // value and the element is reported; the other fields are read.
    void malformedValues_data()
    {
        QTest::addColumn<QString>("velocity");
        QTest::addColumn<QString>("delta");
        QTest::addColumn<QString>("automatic");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<double>("readVelocity");
        QTest::addColumn<double>("readDelta");
        QTest::addColumn<bool>("readAutomatic");
        // The good values 2, 15 and 0 differ from the new-project 1.5, 0.0 and true. In the rows
        // below, an expected 1.5 or 0.0 therefore means that the value was refused and the old one
        // stayed.
        QTest::newRow("good") << "2" << "15" << "0" << true << 2.0 << 15.0 << false;
        QTest::newRow("velocity no number") << "abc" << "15" << "0" << false << 1.5 << 15.0 << false;
        QTest::newRow("velocity negative") << "-1" << "15" << "0" << false << 1.5 << 15.0 << false;
        QTest::newRow("velocity inf") << "inf" << "15" << "0" << false << 1.5 << 15.0 << false;
        QTest::newRow("delta nan") << "2" << "nan" << "0" << false << 2.0 << 0.0 << false;
        // 1e300 is an ordinary finite double; only a range check can refuse it.
        QTest::newRow("delta huge") << "2" << "1e300" << "0" << false << 2.0 << 0.0 << false;
        // The value is refused whole, not cut to 2 at the comma, so the velocity stays 1.5.
        QTest::newRow("decimal comma") << "2,5" << "15" << "1" << false << 1.5 << 15.0 << true;
        // For the flag only 0 and 1 count; "yes" and 2 leave the new-project true.
        QTest::newRow("flag no number") << "2" << "15" << "yes" << false << 2.0 << 15.0 << true;
        QTest::newRow("flag 2") << "2" << "15" << "2" << false << 2.0 << 15.0 << true;
    }

    void malformedValues()
    {
        QFETCH(QString, velocity);
        QFETCH(QString, delta);
        QFETCH(QString, automatic);
        QDomDocument document;
        // arg() with three strings fills the places in one pass, so a percent sign inside a value
        // is not taken for another place.
        const QDomElement data = ProjectData(
            document, QStringLiteral("<Velocity value=\"%1\"/><Delta value=\"%2\"/><PipeType value=\"Медные\"/>"
                                     "<SystemType value=\"Системы встроенного обогрева\"/>"
                                     "<AutoSystemType value=\"%3\"/>")
                          .arg(velocity, delta, automatic));
        PipeThroughputSettings settings = NewProject();
        // QTEST compares with the named column of the current row. This call has to come first
        // because it fills the settings checked below.
        QTEST(ReadProjectData(data, settings), "wellFormed");
        QTEST(settings.Velocity, "readVelocity");
        QTEST(settings.Delta, "readDelta");
        QTEST(settings.AutoSystemType, "readAutomatic");
        // Both names stand after the velocity and delta in the element, so a reader that stopped
        // at the first bad value would leave the new-project names here.
        QCOMPARE(settings.PipeType, QStringLiteral("Медные"));
        QCOMPARE(settings.SystemType, QStringLiteral("Системы встроенного обогрева"));
    }

    // A pipe type or system type the program does not know (a file of
    // another installation, a hand-edited one) is refused with its name and
    // the new-project value stays; an empty one is refused as well.
    void unknownNamesRefused_data()
    {
        QTest::addColumn<QString>("pipe");
        QTest::addColumn<QString>("system");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<QString>("readPipe");
        QTest::addColumn<QString>("readSystem");
        QTest::addColumn<QString>("refused");
        // pex and cold are the names NewProject() holds, expected wherever a name is refused;
        // copper and floor are known names that differ from them.
        const QString pex = QStringLiteral("Металлополимерные PEX-AL-PEX");
        const QString cold = QStringLiteral("Водопровод холодной воды");
        const QString copper = QStringLiteral("Медные");
        const QString floor = QStringLiteral("Системы встроенного обогрева");
        QTest::newRow("known") << copper << floor << true << copper << floor << QString();
        QTest::newRow("pipe unknown") << "Чугунные" << floor << false << pex << floor
                                      << "ProjectData/PipeType: тип труб \"Чугунные\" программе неизвестен";
        QTest::newRow("system unknown") << copper << "Пар" << false << copper << cold
                                        << "ProjectData/SystemType: тип системы \"Пар\" программе неизвестен";
        // Names must match in letter case too: "медные" is not "Медные".
        QTest::newRow("pipe another case") << "медные" << floor << false << pex << floor
                                           << "ProjectData/PipeType: тип труб \"медные\" программе неизвестен";
        // An empty name names no type either: refused as well (the first
        // refusal is said).
        QTest::newRow("empty") << "" << "" << false << pex << cold << "ProjectData/PipeType: тип труб не задан";
        QTest::newRow("system empty") << copper << "" << false << copper << cold
                                      << "ProjectData/SystemType: тип системы не задан";
    }

    void unknownNamesRefused()
    {
        QFETCH(QString, pipe);
        QFETCH(QString, system);
        QDomDocument document;
        const QDomElement data =
            ProjectData(document, QStringLiteral("<PipeType value=\"%1\"/><SystemType value=\"%2\"/>").arg(pipe, system));
        PipeThroughputSettings settings = NewProject();
        // The refusal is kept outside the settings and outlives a read. Without clearing it, one
        // left by an earlier test or row could be taken for this one's, and the "known" row
        // expects none.
        QuorelAuxiliary::ClearReadRefusal();
        QTEST(ReadProjectData(data, settings), "wellFormed");
        QTEST(settings.PipeType, "readPipe");
        QTEST(settings.SystemType, "readSystem");
        QuorelAuxiliary::CReadRefusal refusal;
        // The refusal's fields are used only when there is one; otherwise the text stays empty, as
        // the "known" row expects.
        const QString said = QuorelAuxiliary::LastReadRefusal(&refusal)
                                 ? refusal.element + QStringLiteral(": ") + refusal.reason
                                 : QString();
        QTEST(said, "refused");
    }

    // Missing values keep the new-project values instead of reading zeros.
    void missingValuesKeepNewProjectValues()
    {
        QDomDocument document;
        PipeThroughputSettings settings = NewProject();
        // An empty element counts as well-formed: a missing value is no error, unlike an empty
        // name.
        QVERIFY(ReadProjectData(ProjectData(document, QString()), settings));
        QVERIFY(settings.SameStoredState(NewProject()));

        // Start afresh, so that the second read does not build on the result of the first.
        settings = NewProject();
        QVERIFY(ReadProjectData(ProjectData(document, QStringLiteral("<Delta value=\"20\"/>")), settings));
        QCOMPARE(settings.Velocity, 1.5);
        QCOMPARE(settings.Delta, 20.0);
        QVERIFY(settings.AutoSystemType);
        QCOMPARE(settings.PipeType, QStringLiteral("Металлополимерные PEX-AL-PEX"));
    }
};

// No application object is created, as these tests need neither widgets nor an event loop. The moc
// include below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_APPLESS_MAIN(TestPipeThroughputRecords)
#include "tst_pipethroughput_records.moc"
