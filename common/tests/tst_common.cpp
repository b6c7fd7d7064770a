#include "MessageTable.h"
#include "ProjectFileText.h"
#include "UserNumber.h"
#include "XmlValue.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
class CTestMessage : public QuorelInterfaces::CMessageTable
{
public:
    CTestMessage()
    {
        Add(0, "Заголовок");
        Add(8, "Модуль \"%1\".");
        Add(9, "Раскладка \"%1\" модуля \"%2\".");
    }
};
} // namespace

class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    void messageTable()
    {
        CTestMessage table;
        QCOMPARE(table.GetTitle(), QStringLiteral("Заголовок"));
        QCOMPARE(table.GetText(9, 2u, QStringLiteral("Сведения о проекте")),
                 QStringLiteral("Раскладка \"2\" модуля \"Сведения о проекте\"."));
        const QString& first = table.GetText(8, QStringLiteral("А"));
        const QString& second = table.GetText(8, QStringLiteral("Б"));
        QCOMPARE(&first, &second);
        QCOMPARE(first, QStringLiteral("Модуль \"Б\"."));
        QVERIFY(table.GetText(20).isEmpty());
        QVERIFY(table.GetText(20, QStringLiteral("x")).isEmpty());
    }

    void projectText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("<root/>") << QByteArray("<root/>");
        QTest::newRow("cyrillic") << QStringLiteral("Жилой дом") << QByteArray("\xC6\xE8\xEB\xEE\xE9 \xE4\xEE\xEC");
        QTest::newRow("outside code page") << QStringLiteral("λ=0,5 м²")
                                           << QByteArray("&#955;=0,5 \xEC&#178;");
        QTest::newRow("astral") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("&#128512;");
        QTest::newRow("euro sign in code page") << QStringLiteral("€") << QByteArray("\x88");
    }

    void projectText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QuorelAuxiliary::ToProjectFileBytes(text), bytes);
    }

    void outsideCodePageSurvivesXmlRoundTrip()
    {
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("root"));
        document.appendChild(root);
        const QString typed = QStringLiteral("Стена λ=0,04 — №5 ✓");
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("Name"), typed);
        const QByteArray bytes = QuorelAuxiliary::ToProjectFileBytes(document.toString(1));
        QDomDocument back;
        QVERIFY(back.setContent(QuorelAuxiliary::FromProjectFileBytes(bytes)));
        QCOMPARE(QuorelAuxiliary::ReadValueText(back.documentElement(), QStringLiteral("Name")), typed);
    }

    void valueElements()
    {
        QDomDocument document;
        QDomElement root = document.createElement(QStringLiteral("root"));
        document.appendChild(root);
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("B"), true);
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("I"), -7);
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("U"), 7u);
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("D"), 0.1);
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("X"), QVariant(QSize(1, 2)));
        QCOMPARE(root.firstChildElement("B").attribute("value"), QStringLiteral("1"));
        QCOMPARE(QuorelAuxiliary::ReadValueInt(root, "I"), -7);
        QCOMPARE(QuorelAuxiliary::ReadValueUInt(root, "U"), 7u);
        QCOMPARE(QuorelAuxiliary::ReadValueDouble(root, "D"), 0.1);
        QCOMPARE(root.firstChildElement("D").attribute("value"), QStringLiteral("0.1"));
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("E"), 2.8);
        QCOMPARE(root.firstChildElement("E").attribute("value"), QStringLiteral("2.8"));
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("F"), 1.0 / 3.0);
        QCOMPARE(QuorelAuxiliary::ReadValueDouble(root, "F"), 1.0 / 3.0);
        QVERIFY(QuorelAuxiliary::ReadValueBool(root, "B"));
        QVERIFY(!root.firstChildElement("X").isNull());
        QCOMPARE(QuorelAuxiliary::ReadValueDouble(root, "Missing", 3.5), 3.5);
        QCOMPARE(QuorelAuxiliary::ParseDouble(QStringLiteral("abc"), 1.0), 1.0);
        QCOMPARE(QuorelAuxiliary::ParseDouble(QStringLiteral("inf"), 1.0), 1.0);
        QCOMPARE(QuorelAuxiliary::ParseDouble(QStringLiteral("nan"), 2.0), 2.0);
    }

    void userNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("point") << "20.5" << true << 20.5;
        QTest::newRow("comma") << "20,5" << true << 20.5;
        QTest::newRow("blanks") << "  -3,25 " << true << -3.25;
        QTest::newRow("integer") << "7" << true << 7.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("word") << "abc" << false << 0.0;
        QTest::newRow("trailing text") << "12abc" << false << 0.0;
        QTest::newRow("group separator") << "1,000.5" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("infinite") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("overflow") << "1e999" << false << 0.0;
    }

    void userNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        double read = -99.0;
        QCOMPARE(QuorelAuxiliary::ReadUserDouble(text, read), ok);
        QCOMPARE(read, ok ? value : -99.0); // a refused text leaves the value alone
        QCOMPARE(QuorelAuxiliary::UserDoubleOr(text, -1.0), ok ? value : -1.0);
    }

    void userIntegers()
    {
        int read = 5;
        QVERIFY(QuorelAuxiliary::ReadUserInt(QStringLiteral(" 12 "), read));
        QCOMPARE(read, 12);
        QVERIFY(!QuorelAuxiliary::ReadUserInt(QStringLiteral("1,5"), read));
        QVERIFY(!QuorelAuxiliary::ReadUserInt(QStringLiteral("99999999999"), read));
        QCOMPARE(read, 12);
        QCOMPARE(QuorelAuxiliary::UserIntOr(QStringLiteral("x"), 3), 3);
    }

    void appendReportsFailure()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(!QuorelAuxiliary::AppendBytesToFile(dir.path() + "/no/such/dir/x.xml", "x", &error));
        QVERIFY(!error.isEmpty());
        const QString path = dir.path() + "/p.xml";
        QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "<root>"));
        QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "</root>"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<root></root>"));
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
