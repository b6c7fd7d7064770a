// Adversarial bytes for the reading of project files: the Windows-1251 to
// UTF-8 converter that feeds the XML reader, and the parser of project files
// with the reader behind it. Built to run under the address and undefined
// behaviour sanitizers as well: every case must give the reference result
// without touching memory it does not own.

#include "ParseComparison.h"
#include "ProjectFileEncoding.h"
#include "ProjectFileText.h"

#include <QDomDocument>
#include <QRandomGenerator>
#include <QTextCodec>
#include <QtTest>

namespace
{

QByteArray Repeated(char byte, int count)
{
    return QByteArray(count, byte);
}

QByteArray Alternating(char first, char second, int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(i % 2 ? second : first);
    return bytes;
}

QByteArray EveryByteAbove(int first)
{
    QByteArray bytes;
    for (int byte = first; byte < 256; ++byte)
        bytes.append(char(byte));
    return bytes;
}

// The project particulars as the program writes them, in Windows-1251.
const QByteArray Particulars("<QuorelProjectManager>\n <CountryName value=\"\xD0\xCE\xD1\xD1\xC8\xDF\"/>\n"
                             " <BuildingType Id=\"1\" Name=\"\xC6\xE8\xEB\xEE\xE5\"/>\n</QuorelProjectManager>\n");

// The bytes as the code page's codec reads them, written as UTF-8: what the
// converter must give, worked out without it.
QByteArray ReferenceUtf8(const QByteArray& bytes)
{
    return QTextCodec::codecForName("Windows-1251")->toUnicode(bytes).toUtf8();
}

// Everything the converter gives, asked for in reads of the size given.
QByteArray ReadInPieces(const QByteArray& bytes, int pieceSize)
{
    QuorelAuxiliary::CWindows1251AsUtf8 device(bytes);
    QByteArray all;
    QByteArray piece(pieceSize, '\0');
    for (;;)
    {
        const qint64 got = device.read(piece.data(), pieceSize);
        if (got <= 0)
            break;
        all.append(piece.constData(), int(got));
    }
    return all;
}

// The fragments random files are made of: markup cut anywhere, references
// cut short, runs of letters of the code page.
QByteArray RandomFile(QRandomGenerator& random)
{
    static const char* const Fragments[] = {
        "<root>", "</root>", "<A", "<B", " a=\"", " b='", "\"", "'", "/>", ">", "</A>", "</B>", "<!--", "-->",
        "<![CDATA[", "]]>", "&#", "&#x", "1F600", "D800", "110000", "65", ";", "&amp;", "&lt", "&", "\r\n", "\n",
        "\t", " ", "<?xml version=\"1.0\"?>", "<!DOCTYPE root [<!ENTITY e \"x\">]>", "&e;", "<?pi data?>", "text",
        "=", "<", "]]", "--", "\x98", "\x88", "\xB9", "\xFF", "\xD0\xEE\xF1"};
    const int fragments = int(sizeof Fragments / sizeof Fragments[0]);
    QByteArray bytes;
    const int pieces = random.bounded(1, 40);
    for (int i = 0; i < pieces; ++i)
    {
        switch (random.bounded(6))
        {
        case 0: // a run of letters of the code page
        {
            const int run = random.bounded(1, 700);
            for (int k = 0; k < run; ++k)
                bytes.append(char(random.bounded(0x80, 0x100)));
            break;
        }
        case 1: // a run of printable ASCII
        {
            const int run = random.bounded(1, 300);
            for (int k = 0; k < run; ++k)
                bytes.append(char(random.bounded(0x20, 0x7F)));
            break;
        }
        default:
            bytes.append(Fragments[random.bounded(fragments)]);
            break;
        }
    }
    return bytes;
}

} // namespace

class TestProjectFileFuzz : public QObject
{
    Q_OBJECT

private:
    static void AdversarialRows()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("all high, one byte") << QByteArray("\xD0");
        QTest::newRow("all high, 600 bytes") << Repeated('\xD0', 600);
        QTest::newRow("all high, every byte") << EveryByteAbove(0x80).repeated(40);
        QTest::newRow("all high, three-byte forms") << (QByteArray("\x88\x98\xB9").repeated(700));
        QTest::newRow("all low") << Repeated('a', 5000);
        QTest::newRow("every byte but NUL") << EveryByteAbove(1).repeated(8);
        QTest::newRow("alternating high and low") << Alternating('\xD0', 'a', 3001);
        QTest::newRow("alternating three-byte form and low") << Alternating('\x98', '<', 3001);
        QTest::newRow("high run, then a long low tail") << Repeated('\xEF', 1000) + Repeated('b', 4000);
        // Cyrillic first, ASCII after it, behind a comment that sends the
        // file past the fast parser to the reader.
        QTest::newRow("comment over Cyrillic, particulars after it")
            << QByteArray("<root><!--") + Repeated('\xD0', 600) + QByteArray("-->") + Particulars
                   + QByteArray("</root>");
        QTest::newRow("comment tail cut off") << QByteArray("<root><!--") + Repeated('\xD0', 600) + "--";
        QTest::newRow("CDATA over Cyrillic, particulars after it")
            << QByteArray("<root><T><![CDATA[") + Repeated('\xE0', 900) + QByteArray("]]></T>") + Particulars
                   + QByteArray("</root>");
        QTest::newRow("CDATA tail cut off") << QByteArray("<root><T><![CDATA[") + Repeated('\xE0', 900) + "]]";
        QTest::newRow("CDATA of three-byte forms, ASCII after it")
            << QByteArray("<root><![CDATA[") + Repeated('\x98', 2000) + QByteArray("]]>") + Repeated('x', 5000)
                   + QByteArray("</root>");
        QTest::newRow("reference cut short at the end") << QByteArray("<root a=\"") + Repeated('\xD0', 300) + "&#1281";
        QTest::newRow("hexadecimal reference cut short") << QByteArray("<root a=\"\xD0&#x1F6");
        QTest::newRow("reference beyond the planes") << QByteArray("<root a=\"&#x110000;\"/>");
        QTest::newRow("reference to a surrogate") << QByteArray("<root a=\"&#xD800;&#55296;\"/>");
        QTest::newRow("reference with too many digits") << QByteArray("<root a=\"&#00000065;&#x00000041;\"/>");
        QTest::newRow("reference without digits") << QByteArray("<root a=\"&#;&#x;\"/>");
        QTest::newRow("references beyond the BMP, many")
            << QByteArray("<root a=\"") + QByteArray("&#128512;\xD0").repeated(500) + QByteArray("\"/>");
        QTest::newRow("name then end of file") << QByteArray("<root><QuorelProjectManager");
        QTest::newRow("attribute value never closed") << QByteArray("<root a=\"") + Repeated('\xC0', 2000);
        QTest::newRow("equals sign at the end") << QByteArray("<root a=");
        QTest::newRow("lone less-than") << QByteArray("<");
        QTest::newRow("end tag cut off") << QByteArray("<root></");
        QTest::newRow("text of high bytes in the root") << QByteArray("<root>") + Repeated('\xF0', 5000) + "</root>";
        QTest::newRow("declaration, then Cyrillic")
            << QByteArray("<?xml version=\"1.0\"?><root><!--") + Repeated('\xD0', 600) + "--></root>";
    }

private slots:
    void converterGivesTheCodecsUtf8_data() { AdversarialRows(); }

    void converterGivesTheCodecsUtf8()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray expected = ReferenceUtf8(bytes);
        // Reads of every size, down to one byte: a form cut by the end of a
        // read is finished by the next.
        for (const int pieceSize : {1, 2, 3, 5, 7, 4096, 16384, 1 << 20})
            QCOMPARE(ReadInPieces(bytes, pieceSize), expected);
        QuorelAuxiliary::CWindows1251AsUtf8 device(bytes);
        QCOMPARE(device.readAll(), expected);
        QCOMPARE(device.Consumed(), qint64(bytes.size()));
        QVERIFY(device.atEnd());
    }

    void fileParsesAsItsTextParses_data() { AdversarialRows(); }

    void fileParsesAsItsTextParses()
    {
        QFETCH(QByteArray, bytes);
        CompareWithText(bytes);
    }

    void randomFilesParseAsTheirTextParses()
    {
        QRandomGenerator random(20240611);
        for (int run = 0; run < 3000; ++run)
        {
            const QByteArray bytes = RandomFile(random);
            CompareWithText(bytes);
            if (QTest::currentTestFailed())
            {
                qWarning("run %d: %s", run, bytes.toHex().constData());
                return;
            }
        }
    }

private:
    // A Windows-1251 file parsed from its bytes (by the fast parser or
    // through the converter) gives the document or the failure that the
    // reader gives for its text.
    static void CompareWithText(const QByteArray& bytes)
    {
        const QuorelCommonTest::CParse fromBytes = QuorelCommonTest::ParseFile(bytes);
        QString text;
        if (fromBytes.failure.kind == QuorelAuxiliary::CProjectParseFailure::Encoding)
        {
            // Bytes that read as UTF-8 text without saying so.
            QVERIFY(!QuorelAuxiliary::DecodeProjectFile(bytes, &text));
            return;
        }
        QVERIFY(QuorelAuxiliary::DecodeProjectFile(bytes, &text));
        QuorelCommonTest::CompareParses(fromBytes, QuorelCommonTest::ParseText(text));
    }
};

QTEST_GUILESS_MAIN(TestProjectFileFuzz)
#include "tst_projectfile_fuzz.moc"
