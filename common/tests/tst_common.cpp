/*
 * Checks the shared library code that turns project data into Windows-1251 XML text and back,
 * together with its number parsing, number formatting and message table, as a Qt Test program
 * without a window. Most checks send a value down two routes, such as a QDomDocument and the
 * streaming writer, or bytes and decoded text, and demand the same result. Expected texts are
 * spelled out where a format must not drift. The project limits and the last read refusal are
 * state shared across the process, so a test that changes them puts them back for the tests that
 * run after it.
 */
#include "MessageTable.h"
#include "ParseComparison.h"
#include "ProjectElementWriter.h"
#include "ProjectFileText.h"
#include "UserNumber.h"
#include "ValueElements.h"
#include "XmlValue.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cmath>
#include <limits>

namespace
{
// A small table with gaps in its numbers. messageTable relies on 20 not being among them, so a new
// entry must not take that number.
class CTestMessage : public QuorelInterfaces::CMessageTable
{
public:
    CTestMessage()
    {
        // Number 0 is the one GetTitle answers with in messageTable.
        Add(0, "Заголовок");
        Add(8, "Модуль \"%1\".");
        Add(9, "Раскладка \"%1\" модуля \"%2\".");
    }
};
} // namespace

// Qt Test runs the private slots as tests in the order they are declared. A slot whose name ends
// in _data is no test itself: it fills the table of rows for the slot of the same name without the
// ending, which then runs once a row and takes its values with QFETCH. Column names and types
// there must match the QFETCH lines, or the run stops.
class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    // Covers how a text is looked up and filled, and how long the returned reference can be relied
    // on.
    void messageTable()
    {
        CTestMessage table;
        QCOMPARE(table.GetTitle(), QStringLiteral("Заголовок"));
        // Arguments fill the places in the order given: the unsigned 2 goes to %1 as "2" and the
        // string to %2.
        QCOMPARE(table.GetText(9, 2u, QStringLiteral("Сведения о проекте")),
                 QStringLiteral("Раскладка \"2\" модуля \"Сведения о проекте\"."));
        const QString& first = table.GetText(8, QStringLiteral("А"));
        const QString& second = table.GetText(8, QStringLiteral("Б"));
        // The addresses are compared, not the texts: both calls hand out the same string object,
        // which the second call has filled anew. That is why first reads "Б" below although it was
        // asked for with "А". A caller that needs two texts at once has to copy the first.
        QCOMPARE(&first, &second);
        QCOMPARE(first, QStringLiteral("Модуль \"Б\"."));
        // A number the table does not hold gives an empty text, with arguments as well as without.
        QVERIFY(table.GetText(20).isEmpty());
        QVERIFY(table.GetText(20, QStringLiteral("x")).isEmpty());
    }

    // Rows pair a text with the exact bytes of the file. A character the code page holds takes one
    // byte; any other becomes a decimal XML character reference.
    void projectText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << QStringLiteral("<root/>") << QByteArray("<root/>");
        QTest::newRow("cyrillic") << QStringLiteral("Жилой дом") << QByteArray("\xC6\xE8\xEB\xEE\xE9 \xE4\xEE\xEC");
        // λ is U+03BB, 3 x 256 + 187 = 955, and ² is U+00B2, 178. Neither is in the code page,
        // while м between them is and stays the single byte EC.
        QTest::newRow("outside code page") << QStringLiteral("λ=0,5 м²")
                                           << QByteArray("&#955;=0,5 \xEC&#178;");
        // One character held as two UTF-16 units, D83D and DE00. They have to be joined before the
        // reference is written: 0x10000 + 0x3D x 0x400 + 0x200 = 0x1F600 = 128512. Two references,
        // one for each half, would name no character.
        QTest::newRow("astral") << QString::fromUtf8("\xF0\x9F\x98\x80") << QByteArray("&#128512;");
        QTest::newRow("euro sign in code page") << QStringLiteral("€") << QByteArray("\x88");
    }

    void projectText()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QuorelAuxiliary::ToProjectFileBytes(text), bytes);
    }

    // Follows a typed text through a save and a load. λ and ✓ leave as character references, and
    // FromProjectFileBytes only decodes bytes, so it is the XML parser in setContent that turns
    // them back into characters. The dash and № are in the code page and travel as single bytes.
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

    // Compares the conversion with Qt's own codec for the whole range instead of a few samples, so
    // that a single wrong table entry shows up. Differences are counted and judged once at the
    // end, which lets one run report several of them.
    void codePageTablesAgreeWithTheCodec()
    {
        // Every character of the Basic Multilingual Plane, one at a time, as
        // the codec writes it (or a character reference when it cannot).
        QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
        QVERIFY(codec);
        int differences = 0;
        for (uint code = 0; code < 0x10000; ++code)
        {
            const QChar character{ushort(code)};
            // Half of a surrogate pair is no character by itself, so the codec gives nothing to
            // compare with; the last check of this test covers that case.
            if (character.isSurrogate())
                continue;
            const QString one(character);
            QByteArray expected;
            // ASCII is its own byte. The markup characters are in this range too: at this level <
            // and & are passed through, as escaping them belongs to the code that writes elements.
            if (code < 0x80)
                expected = QByteArray(1, char(code));
            else if (codec->canEncode(one) && codec->toUnicode(codec->fromUnicode(one)) == one)
                expected = codec->fromUnicode(one);
            else
                expected = "&#" + QByteArray::number(code) + ';';
            // The count goes up only when the bytes differ, because && stops at the first false
            // operand. The first four differences are printed, the rest are only counted.
            if (QuorelAuxiliary::ToProjectFileBytes(one) != expected && ++differences < 5)
                qWarning("U+%04X: %s", code, QuorelAuxiliary::ToProjectFileBytes(one).toHex().constData());
        }
        QCOMPARE(differences, 0);
        // And every byte back.
        QByteArray all;
        // All 256 values, the unassigned 98 included, so that decoding is held to whatever the
        // codec makes of that byte as well.
        for (int byte = 0; byte < 256; ++byte)
            all.append(char(byte));
        QCOMPARE(QuorelAuxiliary::FromProjectFileBytes(all), codec->toUnicode(all));
        // A surrogate without its pair is no character.
        QCOMPARE(QuorelAuxiliary::ToProjectFileBytes(QString(QChar(0xD800)) + QLatin1Char('a')),
                 QByteArray("&#65533;a"));
    }

    void elementTextAsTheDocumentWritesIt_data()
    {
        // Documents whose elements hold at most one attribute: the order of
        // attributes plays no part, so the text equals the document's own.
        QTest::addColumn<QString>("xml");
        QTest::newRow("value elements") << QStringLiteral(
            "<Module><Name value=\"Жилой дом №5\"/><Empty value=\"\"/><Group><Room value=\"1\"/>"
            "<Walls><Wall value=\"С\"/></Walls></Group><Leaf/></Module>");
        QTest::newRow("special characters") << QStringLiteral(
            "<M><A value=\"a&lt;b&amp;c&quot;d&gt;e ]]&gt; '\"/><B value=\"line&#xa;next&#xd;&#x9;tab\"/></M>");
        QTest::newRow("text and comments") << QStringLiteral(
            "<M><T>text &lt; \"quoted\" ]]&gt; a&#xd;</T><!-- note -->"
            "<P>a<b/>c</P><C><![CDATA[x < y]]></C><?pi data?></M>");
        QTest::newRow("empty") << QString();
    }

    // The document's own toString with an indent of one is the measure, so indentation, escaping
    // and empty elements have to match it character for character.
    void elementTextAsTheDocumentWritesIt()
    {
        QFETCH(QString, xml);
        QDomDocument document;
        // An empty string is not well-formed XML and setContent would refuse it, so that row
        // compares the text of a document with nothing in it.
        if (!xml.isEmpty())
            QVERIFY(document.setContent(xml));
        QCOMPARE(QuorelAuxiliary::ProjectElementText(document), document.toString(1));
    }

    // ProjectElementBytes has to give what two steps give: the element's text first, then its
    // conversion to the code page. The test checks that equality, then two pieces of the bytes
    // themselves, then that the values come back.
    void elementBytesAreTheTextInTheCodePage()
    {
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("Module"));
        document.appendChild(element);
        const QStringList values{QStringLiteral("Жилой дом №5 — «Север» €"), QStringLiteral("λ=0,04 м² ✓"),
                                 QString::fromUtf8("\xF0\x9F\x98\x80 astral"), QStringLiteral("a<b&c\"d\n")};
        // Four siblings with the same name, told apart only by their order, which the reading loop
        // below depends on.
        for (const QString& value : values)
            QuorelAuxiliary::WriteValueElement(document, element, QStringLiteral("Name"), value);
        const QByteArray bytes = QuorelAuxiliary::ProjectElementBytes(document);
        QCOMPARE(bytes, QuorelAuxiliary::ToProjectFileBytes(QuorelAuxiliary::ProjectElementText(document)));
        // The м is the byte EC, while λ, ² and ✓ are references; ✓ is U+2713 = 10003. This holds
        // the bytes to a written-out answer, where the comparison above would also pass if both
        // sides were wrong in the same way.
        QVERIFY(bytes.contains("&#955;=0,04 \xEC&#178; &#10003;"));
        QVERIFY(bytes.contains("&#128512; astral"));
        // What the bytes say reads back as typed.
        QDomDocument back;
        QuorelAuxiliary::CProjectParseFailure failure;
        QVERIFY(QuorelAuxiliary::ParseProjectFile(bytes, &back, &failure));
        QStringList read;
        for (QDomElement e = back.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            read << e.attribute(QStringLiteral("value"));
        // The last value ends in a line break, so this also shows that the break comes back as one
        // and not as a space.
        QCOMPARE(read, values);
    }

    // Characters XML cannot hold (control characters other than tab and
    // line breaks, U+FFFE and U+FFFF), such as a vertical tab pasted from a
    // word processor, do not make the saved file unreadable.
    void charactersXmlCannotHoldReopen_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        // The literal is split because a hex escape in C++ takes as many hex digits as follow: in
        // one piece the digits of 101 would be read as part of the escape.
        QTest::newRow("vertical tab") << QStringLiteral("Комната\x0B" "101") << QStringLiteral("Комната101");
        // The row has 01, 08, 0C, 0E and 1F removed but 7F kept, since XML 1.0 allows that one.
        // The b stands in a literal of its own for the same reason as 101 above: it is a hex
        // digit.
        QTest::newRow("controls") << QString::fromLatin1("a\x01\x08\x0C\x0E\x1F\x7F" "b")
                                  << QString::fromLatin1("a\x7F" "b");
        QTest::newRow("non-characters") << QString(QChar(0xFFFE)) + QChar(0xFFFF) + QStringLiteral("ок")
                                        << QStringLiteral("ок");
        // The three control characters XML does allow must not be dropped along with the others.
        QTest::newRow("tab and line breaks kept") << QStringLiteral("a\tb\nc\rd") << QStringLiteral("a\tb\nc\rd");
    }

    // Puts the value both into an attribute and into a text node, as the two are escaped under
    // different rules, and expects the forbidden characters to be gone from both after reading.
    void charactersXmlCannotHoldReopen()
    {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("Module"));
        document.appendChild(element);
        QuorelAuxiliary::WriteValueElement(document, element, QStringLiteral("Name"), value);
        QDomElement text = document.createElement(QStringLiteral("Note"));
        text.appendChild(document.createTextNode(value));
        element.appendChild(text);
        const QByteArray bytes = QuorelAuxiliary::ProjectElementBytes(document);
        QDomDocument back;
        QuorelAuxiliary::CProjectParseFailure failure;
        // A failing row prints the parser's reason, which tells more than the row name about the
        // character that got through.
        QVERIFY2(QuorelAuxiliary::ParseProjectFile(bytes, &back, &failure), qPrintable(failure.reason));
        const QDomElement root = back.documentElement();
        QCOMPARE(root.firstChildElement(QStringLiteral("Name")).attribute(QStringLiteral("value")), readBack);
        // The carriage return of the last row is the delicate one here: an XML parser reads a bare
        // one in text as a line feed, so it has to reach the file as a reference.
        QCOMPARE(root.firstChildElement(QStringLiteral("Note")).text(), readBack);
        // A second save of what was read writes the same bytes.
        QCOMPARE(QuorelAuxiliary::ProjectElementBytes(back), bytes);
    }

    // Every step is done twice, on the document and on the writer, and the two texts are compared
    // at the end. A step added to one side needs its twin on the other, at the same place in the
    // order.
    void elementWriterWritesTheDocumentsText()
    {
        // The same element once as a document, once through the writer.
        QDomDocument document;
        QDomElement module = document.createElement(QStringLiteral("Module"));
        document.appendChild(module);
        QString text;
        QuorelAuxiliary::CProjectElementWriter writer(&text);
        writer.StartElement(QStringLiteral("Module"));

        // The edge of each type: the greatest 32-bit unsigned number, which would show as -1 if
        // taken as signed, a sum with binary noise, a negative zero, a very small number, a text
        // with markup and line breaks, a null string. The list must stay last, because the final
        // check looks for its empty value directly before BuildingType.
        const QVariant values[] = {QVariant(true), QVariant(-7), QVariant(4294967295u), QVariant(0.1 + 0.2),
                                   QVariant(-0.0), QVariant(1e-300), QVariant(QStringLiteral("a<b&c\"d]]>\n\t\r λ")),
                                   QVariant(QString()), QVariant(QStringList())};
        // The list is no value type: logged, written with an empty value.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^ERROR AT: ")));
        // The expected message has to be announced before this loop: Qt Test matches it against
        // output that comes later and fails the test if it never does.
        for (const QVariant& value : values)
        {
            QuorelAuxiliary::WriteValueElement(document, module, QStringLiteral("Value"), value);
            writer.ValueElement(QLatin1String("Value"), value);
        }

        // Attributes in any order, one set twice; an empty element, a nested
        // one, one with attributes and children.
        QDomElement type = document.createElement(QStringLiteral("BuildingType"));
        // A QDomElement is a handle to a shared node, so the attributes and children set below
        // still reach the document although type is already in it.
        module.appendChild(type);
        type.setAttribute(QStringLiteral("Vent"), QStringLiteral("old"));
        type.setAttribute(QStringLiteral("Name"), QStringLiteral("Жилое \"А\""));
        type.setAttribute(QStringLiteral("Air"), QStringLiteral("0.5"));
        type.setAttribute(QStringLiteral("Vent"), QStringLiteral("5"));
        QDomElement inner = document.createElement(QStringLiteral("Inner"));
        type.appendChild(inner);
        inner.appendChild(document.createElement(QStringLiteral("Leaf")));
        module.appendChild(document.createElement(QStringLiteral("Empty")));

        // Attributes are given while the start tag is still open, before the first child. In the
        // writer's default order they are sorted by name, so Vent, Name, Air come out as Air,
        // Name, Vent, with the second value of Vent.
        writer.StartElement(QStringLiteral("BuildingType"));
        writer.Attribute(QStringLiteral("Vent"), QStringLiteral("old"));
        writer.Attribute(QStringLiteral("Name"), QStringLiteral("Жилое \"А\""));
        writer.Attribute(QStringLiteral("Air"), QStringLiteral("0.5"));
        writer.Attribute(QStringLiteral("Vent"), QStringLiteral("5"));
        writer.StartElement(QStringLiteral("Inner"));
        writer.StartElement(QStringLiteral("Leaf"));
        // These three close Leaf, Inner and BuildingType, innermost first. EndElement takes no
        // name, so the number and order of the calls alone decide what is closed.
        writer.EndElement();
        writer.EndElement();
        writer.EndElement();
        writer.StartElement(QStringLiteral("Empty"));
        writer.EndElement();

        // A whole element of another document.
        QDomDocument other;
        // Built in another document to show that the writer takes an element whatever document
        // owns it. The DOM side cannot simply append such a node and needs the deep copy that
        // importNode makes below.
        QDomElement layer = other.createElement(QStringLiteral("Layer"));
        layer.setAttribute(QStringLiteral("Thickness"), 0.1 + 0.2);
        layer.setAttribute(QStringLiteral("LayerMaterial"), QStringLiteral("Кирпич"));
        layer.appendChild(other.createElement(QStringLiteral("Part")));
        module.appendChild(document.importNode(layer, true));
        writer.Element(layer);
        // Closes Module, opened at the start of the test. The writer is still alive when the text
        // is compared next, so this last end has to leave the text complete.
        writer.EndElement();

        QCOMPARE(text, QuorelAuxiliary::ProjectElementText(document));
        // Fixes the sorted order and the quotes written as &quot; in plain sight, apart from the
        // comparison of the two routes.
        QVERIFY(text.contains(QStringLiteral("<BuildingType Air=\"0.5\" Name=\"Жилое &quot;А&quot;\" Vent=\"5\">\n")));
        QVERIFY(text.contains(QStringLiteral("\n <Empty/>\n")));
        // Only the last Value stands directly before BuildingType, and that is the string list: an
        // unsupported value keeps its element and has an empty attribute, it is not left out.
        QVERIFY(text.contains(QStringLiteral("\n <Value value=\"\"/>\n <BuildingType")));
    }

    // A file that keeps attributes in the order they are set: the writer
    // writes them so, one set twice in its first place with the last value;
    // numbers as the shortest text that reads back as the same double.
    void elementWriterKeepsAttributesAsWritten()
    {
        // The text is declared outside the block below, so it outlives the writer that holds its
        // address and is compared once the writer is gone.
        QString text;
        {
            QuorelAuxiliary::CProjectElementWriter writer(
                &text, QuorelAuxiliary::CProjectElementWriter::AttributeOrder::AsWritten);
            writer.StartElement(QStringLiteral("Device"));
            writer.Attribute(QStringLiteral("type"), QStringLiteral("Радиатор"));
            writer.NumberAttribute(QStringLiteral("t1"), 90.0);
            writer.NumberAttribute(QStringLiteral("c"), 0.1 + 0.2);
            // Second setting of type: the new value takes the place of the first one, ahead of t1,
            // and does not move to the end. Its < is escaped and its > is not, as the expected
            // text shows.
            writer.Attribute(QStringLiteral("type"), QStringLiteral("Конвектор <1>"));
            writer.NumberAttribute(QStringLiteral("n"), 2.8);
            writer.NumberAttribute(QStringLiteral("tiny"), 1e-300);
            writer.StartElement(QStringLiteral("Section"));
            // The order z, a is the reverse of the sorted one, which shows that the setting holds
            // for nested elements too.
            writer.Attribute(QStringLiteral("z"), QStringLiteral("1"));
            writer.Attribute(QStringLiteral("a"), QStringLiteral("2"));
            writer.EndElement();
            writer.EndElement();
        }
        // 0.1 + 0.2 is 0.30000000000000004 (the double next above 0.3).
        QCOMPARE(text, QStringLiteral("<Device type=\"Конвектор &lt;1>\" t1=\"90\" c=\"0.30000000000000004\" n=\"2.8\" "
                                      "tiny=\"1e-300\">\n <Section z=\"1\" a=\"2\"/>\n</Device>\n"));
    }

    // An element written through the writer, given to a document's element:
    // the document then writes the text the writer wrote.
    void writtenElementBecomesTheDocuments()
    {
        // Writes only what belongs inside an element, its attributes and then its children, and
        // neither starts nor ends that element. This lets the same steps run between StartElement
        // and EndElement of a plain writer and within AppendWrittenElement, where the element
        // already exists.
        const auto write = [](QuorelAuxiliary::CProjectElementWriter& writer) {
            writer.Attribute(QStringLiteral("Name"), QStringLiteral("Жилое \"А\"\n2"));
            writer.NumberAttribute(QStringLiteral("Air"), 0.5);
            writer.ValueElement(QLatin1String("Power"), 12.5);
            writer.StartElement(QStringLiteral("Section"));
            writer.Attribute(QStringLiteral("type"), QStringLiteral("a&b"));
            writer.EndElement();
        };
        QString text;
        {
            QuorelAuxiliary::CProjectElementWriter writer(&text);
            writer.StartElement(QStringLiteral("Module"));
            write(writer);
            writer.EndElement();
        }
        QDomDocument document;
        QDomElement module = document.createElement(QStringLiteral("Module"));
        document.appendChild(module);
        // The attributes written by the function land on module itself and the elements become its
        // children, as the checks below read them. The start tag in the other route has to be
        // named Module as well for the texts to agree.
        QuorelAuxiliary::AppendWrittenElement(module, write);
        QCOMPARE(QuorelAuxiliary::ProjectElementText(document), text);
        QCOMPARE(module.attribute(QStringLiteral("Name")), QStringLiteral("Жилое \"А\"\n2"));
        QCOMPARE(module.firstChildElement(QStringLiteral("Section")).attribute(QStringLiteral("type")),
                 QStringLiteral("a&b"));
    }

    void plainFileParsesAsTheReaderParses_data()
    {
        // Files as the program writes them are parsed from their bytes; the
        // document (or the failure) must be the reader's, whatever the file.
        QTest::addColumn<QByteArray>("bytes");
        // The name in the first element is РОССИЯ in Windows-1251 bytes, so the row passes only if
        // parsing from bytes decodes values as the text route does.
        QTest::newRow("project") << QByteArray(
            "<root>\n<QuorelProjectManager>\n <CountryName value=\"\xD0\xCE\xD1\xD1\xC8\xDF\"/>\n"
            " <BuildingType Id=\"1\" Name=\"\xC6\xE8\xEB\xEE\xE5\"/>\n</QuorelProjectManager>\n"
            "<Module>\n <Empty/>\n <Deep><Deeper><Deepest a='1'/></Deeper></Deep>\n</Module>\n</root>\n");
        // Decimal and hexadecimal references, the five named entities, ]]> and an unescaped quote
        // of the other kind inside a value, and the byte 98, which the code page leaves
        // unassigned.
        QTest::newRow("references") << QByteArray(
            "<root><A value=\"&lt;&gt;&amp;&quot;&apos; &#955;&#x416;&#xd;&#xa;&#x9;&#128512; ]]> '\"/>"
            "<B v='\"double\" &#65533; \x98'/></root>");
        QTest::newRow("spaces in tags") << QByteArray("  <root  a = \"1\"\n\tb=\"2\" ><e\r\n/></root \n>\r\n");
        QTest::newRow("line break as such in a value") << QByteArray("<root a=\"x\ny\r\nz\tw\"/>");
        QTest::newRow("text") << QByteArray("<root><T>text</T></root>");
        QTest::newRow("comment") << QByteArray("<root><!-- c --><A/></root>");
        QTest::newRow("declaration") << QByteArray("<?xml version=\"1.0\"?>\n<root/>");
        QTest::newRow("prefixed names") << QByteArray("<root xmlns:q=\"urn:q\"><q:Item q:value=\"1\"/></root>");
        // From here most rows are broken in one way each. The two routes must then agree on the
        // kind, line, column and reason of the failure and not just on the fact that there is one.
        QTest::newRow("duplicate attribute") << QByteArray("<root><A a=\"1\" a=\"2\"/></root>");
        QTest::newRow("no space between attributes") << QByteArray("<root><A a=\"1\"b=\"2\"/></root>");
        QTest::newRow("mismatched end tag") << QByteArray("<root>\n<A>\n</B>\n</root>");
        QTest::newRow("file ends early") << QByteArray("<root>\n<A value=\"1\"/>\n");
        QTest::newRow("second root") << QByteArray("<root/><root/>");
        QTest::newRow("less-than in a value") << QByteArray("<root a=\"<\"/>");
        QTest::newRow("unknown entity") << QByteArray("<root a=\"&nbsp;\"/>");
        QTest::newRow("reference to no character") << QByteArray("<root a=\"&#1;\"/>");
        QTest::newRow("control character") << QByteArray("<root a=\"\x01\"/>");
        QTest::newRow("name starting with a digit") << QByteArray("<root><1A/></root>");
        QTest::newRow("empty file") << QByteArray("");
        // Five levels counting root, against the four the test allows for this row. The test
        // recognises it by the start of its name, so renaming the row would leave it under the
        // usual limits.
        QTest::newRow("nested deeper than allowed") << QByteArray("<root><a><b><c><d/></c></b></a></root>");
        // Five elements counting root, against the four allowed here; this row too is recognised
        // by the start of its name.
        QTest::newRow("more elements than allowed") << QByteArray("<root><a/><b/><c/><d/></root>");
    }

    // Parses the same content twice, once from the bytes and once from the text they decode to,
    // under the same limits, and compares outcome, failure and document.
    void plainFileParsesAsTheReaderParses()
    {
        QFETCH(QByteArray, bytes);
        // A copy by value. ProjectLimits gives access to the limits in force for the whole
        // process, so a reference kept here would change together with them and nothing could be
        // put back.
        const QuorelAuxiliary::CProjectLimits saved = QuorelAuxiliary::ProjectLimits();
        if (QByteArray(QTest::currentDataTag()).startsWith("nested"))
            QuorelAuxiliary::ProjectLimits().maxDepth = 4;
        if (QByteArray(QTest::currentDataTag()).startsWith("more elements"))
            QuorelAuxiliary::ProjectLimits().maxElements = 4;
        const QuorelCommonTest::CParse fromBytes = QuorelCommonTest::ParseFile(bytes);
        const QuorelCommonTest::CParse fromText =
            QuorelCommonTest::ParseText(QuorelAuxiliary::FromProjectFileBytes(bytes));
        // Put back before anything is compared, so a difference found in this row cannot leave the
        // small limits to later tests.
        QuorelAuxiliary::ProjectLimits() = saved;
        QuorelCommonTest::CompareParses(fromBytes, fromText);
    }

    // Appends a long text to a file that already has content, and compares the file with the same
    // text converted in one go. Cutting the text into pieces must leave no trace in the bytes.
    void textAppendedPieceByPieceIsItsBytes()
    {
        // Longer than two pieces of 65,536 characters, a pair of surrogates
        // across the end of the first piece, Cyrillic, characters outside
        // the code page and a surrogate without its pair at the end.
        QString text = QStringLiteral("Жилой дом λ ✓ ").repeated(5000);
        // Cut to 65,535 units, so the pair added next takes places 65,535 and 65,536. The first
        // piece of 65,536 units then ends after the first half of the pair, and the second half
        // opens the next piece.
        text.truncate(65535);
        text += QString::fromUtf8("\xF0\x9F\x98\x80");
        // Eleven characters 7,000 times are 77,000 more. With the 65,537 before them and the lone
        // surrogate the text has 142,538 units, past the 131,072 of two pieces.
        text += QStringLiteral("Север «А» €").repeated(7000) + QChar(0xD800);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("text.xml"));
        QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "<root>"));
        QVERIFY(QuorelAuxiliary::AppendTextToFile(path, text));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<root>") + QuorelAuxiliary::ToProjectFileBytes(text));
        QString reason;
        // A missing folder is not created: the call returns false and gives a reason.
        QVERIFY(!QuorelAuxiliary::AppendTextToFile(dir.filePath(QStringLiteral("no/such/folder.xml")), text, &reason));
        QVERIFY(!reason.isEmpty());
    }

    void outputTakesTheTextInAnyPieces_data()
    {
        QTest::addColumn<int>("piece");
        QTest::newRow("a character a piece") << 1;
        QTest::newRow("seven characters") << 7;
        QTest::newRow("pieces ending inside pairs") << 65535;
        // 0 stands for the whole text in one piece; the test turns it into the length of the text,
        // which also keeps its loop moving forward.
        QTest::newRow("whole") << 0;
    }

    // CProjectElementOutput is fed the text in pieces, and both the file and the digest must be
    // those of the whole text. How the caller cuts the text must make no difference.
    void outputTakesTheTextInAnyPieces()
    {
        // Pairs of surrogates at even and odd places, so pieces of every size
        // split some of them; Cyrillic, characters outside the code page and
        // a surrogate without its pair at the end.
        QFETCH(int, piece);
        // One repeat has 19 units, with pairs at places 14 and 17. Pieces of seven cut into some
        // of them: the thirteenth ends after 91 units, which is 4 x 19 + 15, between the halves of
        // a pair. For pieces of one character the text is shorter, 9,501 units instead of 171,001,
        // since each unit is a call of its own.
        QString text = (QStringLiteral("Жилой дом λ ✓ ") + QString::fromUtf8("\xF0\x9F\x98\x80")
                        + QStringLiteral("x") + QString::fromUtf8("\xF0\x9F\x98\x81"))
                           .repeated(piece == 1 ? 500 : 9000)
            + QChar(0xD800);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("text.xml"));
        QVERIFY(QuorelAuxiliary::AppendBytesToFile(path, "<root>"));
        // With a path the output adds to the file, after the <root> already there. Without one, as
        // in the next line, it writes no file and only forms the digest.
        QuorelAuxiliary::CProjectElementOutput toFile(path);
        QuorelAuxiliary::CProjectElementOutput digestOnly;
        const int size = piece > 0 ? piece : text.size();
        // mid gives just what is left when fewer than size characters remain, so the last piece
        // needs no case of its own.
        for (int from = 0; from < text.size(); from += size)
            toFile.Append(text.mid(from, size));
        digestOnly.Append(text);
        QString reason;
        // Finish has to come before the file is read: toFile is still alive at that point, so its
        // destructor cannot be what completes the file.
        QVERIFY(toFile.Finish(&reason));
        QVERIFY(reason.isEmpty());
        QVERIFY(digestOnly.Finish());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<root>") + QuorelAuxiliary::ToProjectFileBytes(text));
        QCOMPARE(toFile.Digest(), digestOnly.Digest());

        // One character changed: another digest.
        QString changed = text;
        // Flipping the lowest bit changes exactly one unit and keeps the length. The middle of the
        // text falls on the first letter of a repeat in both lengths (85,500 = 19 x 4,500 and
        // 4,750 = 19 x 250), so Ж, U+0416, becomes З, U+0417, and the text stays valid.
        changed[text.size() / 2] = QChar(changed.at(text.size() / 2).unicode() ^ 1);
        QuorelAuxiliary::CProjectElementOutput other;
        other.Append(changed);
        QVERIFY(other.Digest() != digestOnly.Digest());
    }

    // Neither the constructor nor Append returns a result, so Finish is where a caller learns that
    // the file could not be written. Leaving its result unread would lose the failure.
    void outputSaysWhyItCouldNotWrite()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QuorelAuxiliary::CProjectElementOutput output(dir.filePath(QStringLiteral("no/such/folder.xml")));
        output.Append(QStringLiteral("<Module/>\n"));
        QString reason;
        QVERIFY(!output.Finish(&reason));
        QVERIFY(!reason.isEmpty());
    }

    void writerToOutputWritesItsText()
    {
        // An element far longer than what the writer holds before it passes
        // text on, written once into a text and once into a file.
        QString text;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("module.xml"));
        // Declared outside the block below because the writer holds its address: the output must
        // outlive the writer, and Finish is called only once the writer is gone.
        QuorelAuxiliary::CProjectElementOutput output(path);
        {
            QuorelAuxiliary::CProjectElementWriter toText(&text);
            QuorelAuxiliary::CProjectElementWriter toOutput(&output);
            // Both writers get the same calls in the same order, so any difference in the results
            // comes from where the text goes.
            for (QuorelAuxiliary::CProjectElementWriter* writer : {&toText, &toOutput})
            {
                writer->StartElement(QStringLiteral("Module"));
                for (int room = 0; room < 3000; ++room)
                {
                    writer->StartElement(QStringLiteral("Room"));
                    writer->Attribute(QStringLiteral("Id"), QString::number(room));
                    writer->ValueElement(QLatin1String("Name"), QStringLiteral("Комната %1 λ ✓").arg(room));
                    writer->ValueElement(QLatin1String("Area"), 12.5 + room);
                    writer->EndElement();
                }
                writer->EndElement();
            }
        }
        QVERIFY(output.Finish());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Makes sure the text really is long. The shortest room, number 0, takes 79 characters
        // over its four lines, so 3,000 rooms come to at least 237,000. Far fewer rooms would
        // weaken the test without making it fail elsewhere.
        QVERIFY(text.size() > 100000);
        QCOMPARE(file.readAll(), QuorelAuxiliary::ToProjectFileBytes(text));
        QuorelAuxiliary::CProjectElementOutput digest;
        // The digest of the text given in one call equals that of the pieces the writer passed on,
        // so a digest can be compared without knowing how the text was produced.
        digest.Append(text);
        QCOMPARE(output.Digest(), digest.Digest());
    }

    void parseFileReadsAsDecoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("parsed");
        QTest::newRow("ASCII") << QByteArray("<root><A value=\"1\"/></root>") << true;
        QTest::newRow("Windows-1251, every byte above 0x7F")
            << QByteArray("<root><A value=\"") + [] {
                   // Built in place by a function called at once. Byte 98 is left out because
                   // Windows-1251 assigns it no character, which leaves 127 bytes.
                   QByteArray all;
                   for (int byte = 0x80; byte < 0x100; ++byte)
                       if (byte != 0x98)
                           all.append(char(byte));
                   return all;
               }() + QByteArray("\"/></root>")
            << true;
        // D0 96 is Ж in UTF-8. Only the declaration tells the reader to take the two bytes as one
        // character.
        QTest::newRow("declared UTF-8") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><root a=\"\xD0\x96\"/>")
                                        << true;
        QTest::newRow("declared Windows-1251") << QByteArray("<?xml version='1.0' encoding='windows-1251'?><root a='\xC6'/>")
                                               << true;
        // These bytes would also decode as Windows-1251, into four wrong characters. The file has
        // to be refused instead of being read as garbled text.
        QTest::newRow("UTF-8 that does not say so") << QByteArray("<root a=\"\xD0\x96\xD0\xB8\"/>") << false;
    }

    // ParseProjectFile and DecodeProjectFile must judge a file's encoding alike: either both
    // accept it, and the decoded text parses to the same document, or both refuse it.
    void parseFileReadsAsDecoded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, parsed);
        QDomDocument document;
        QuorelAuxiliary::CProjectParseFailure failure;
        QCOMPARE(QuorelAuxiliary::ParseProjectFile(bytes, &document, &failure), parsed);
        QString text;
        QCOMPARE(QuorelAuxiliary::DecodeProjectFile(bytes, &text), parsed);
        if (!parsed)
        {
            // The refusal has to be put down to the encoding, not to malformed XML. No text is
            // decoded in that case, so the comparison below is left out.
            QCOMPARE(int(failure.kind), int(QuorelAuxiliary::CProjectParseFailure::Encoding));
            return;
        }
        QDomDocument fromText;
        QVERIFY(QuorelAuxiliary::ParseProjectText(text, &fromText, &failure));
        QCOMPARE(QuorelAuxiliary::ProjectElementText(document), QuorelAuxiliary::ProjectElementText(fromText));
    }

    // Attributes come out sorted by name, whatever order they were set in. QDomDocument itself
    // promises no order, so without the sorting the same data could give different files.
    void elementTextOrdersAttributesByName()
    {
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("BuildingType"));
        document.appendChild(element);
        element.setAttribute(QStringLiteral("Id"), 3);
        element.setAttribute(QStringLiteral("Name"), QStringLiteral("Лечебное учреждение"));
        element.setAttribute(QStringLiteral("Air"), 0.5);
        element.setAttribute(QStringLiteral("Vent"), 5.0);
        QCOMPARE(QuorelAuxiliary::ProjectElementText(document),
                 QStringLiteral("<BuildingType Air=\"0.5\" Id=\"3\" Name=\"Лечебное учреждение\" Vent=\"5\"/>\n"));
        // The same element built in another order writes the same text.
        QDomDocument other;
        QDomElement again = other.createElement(QStringLiteral("BuildingType"));
        other.appendChild(again);
        // Copies the attribute texts in an order that is neither the first one nor the sorted one.
        for (const char* name : {"Vent", "Air", "Name", "Id"})
            again.setAttribute(QLatin1String(name), element.attribute(QLatin1String(name)));
        QCOMPARE(QuorelAuxiliary::ProjectElementText(other), QuorelAuxiliary::ProjectElementText(document));
    }

    void parseOnceAsTheDocumentParses_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("project") << QStringLiteral(
            "<root><QuorelProjectManager>\n <CountryName value=\"РОССИЯ\"/>\n <BuildingType Id=\"1\" Name=\"Жилое\"/>\n"
            "</QuorelProjectManager>\n<TestAlpha>\n <Text value=\"a&amp;b &#955; &#x416;\"/>\n</TestAlpha>\n</root>");
        QTest::newRow("declaration, comment, text") << QStringLiteral(
            "<?xml version=\"1.0\"?>\n<root><!-- c --><T>x &lt; y<![CDATA[ <z> ]]></T>\n  <E a=\"1\" b='2'/></root>");
        // The prefix has to stay part of the name, as in a QDomDocument read without namespace
        // processing.
        QTest::newRow("prefixed names, no namespace processing")
            << QStringLiteral("<root xmlns:q=\"urn:q\"><q:Item q:value=\"1\"/></root>");
    }

    void parseOnceAsTheDocumentParses()
    {
        QFETCH(QString, xml);
        QDomDocument expected;
        // The false turns namespace processing off, so q:Item is kept as a plain name and xmlns:q
        // as an ordinary attribute, the form ParseProjectText is held to.
        QVERIFY(expected.setContent(xml, false));
        QDomDocument parsed;
        QuorelAuxiliary::CProjectParseFailure failure;
        QVERIFY(QuorelAuxiliary::ParseProjectText(xml, &parsed, &failure));
        QCOMPARE(int(failure.kind), int(QuorelAuxiliary::CProjectParseFailure::None));
        // QDomDocument keeps the XML declaration as a node and the project parser does not, so its
        // line is taken off the expected text. For rows without a declaration the expression
        // matches nothing.
        QCOMPARE(QuorelAuxiliary::ProjectElementText(parsed),
                 QuorelAuxiliary::ProjectElementText(expected).remove(QRegularExpression(QStringLiteral("^<\\?xml[^\\n]*\\n"))));
        QCOMPARE(parsed.documentElement().tagName(), QStringLiteral("root"));
    }

    void parseFailures_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("line");
        const int malformed = QuorelAuxiliary::CProjectParseFailure::Malformed;
        const int overLimit = QuorelAuxiliary::CProjectParseFailure::OverLimit;
        QTest::newRow("empty") << QString() << malformed << QStringLiteral("файл обрывается: документ не закончен") << 1;
        QTest::newRow("cut off") << QStringLiteral("<root>\n<A>\n <Text value=\"x\"/>\n") << malformed
                                 << QStringLiteral("файл обрывается: документ не закончен") << 4;
        QTest::newRow("cut inside a tag") << QStringLiteral("<root>\n<A>\n <Text val") << malformed
                                          << QStringLiteral("файл обрывается: документ не закончен") << 3;
        QTest::newRow("mismatched tags") << QStringLiteral("<root>\n<A></B>\n</root>") << malformed
                                         << QStringLiteral("закрывающий тег не соответствует открывающему") << 2;
        QTest::newRow("two roots") << QStringLiteral("<root/>\n<root/>") << malformed
                                   << QStringLiteral("после корневого элемента есть ещё текст") << 2;
        QTest::newRow("attribute twice") << QStringLiteral("<root a=\"1\" a=\"2\"/>") << malformed
                                         << QStringLiteral("атрибут указан дважды") << 1;
        // One level past the usual limit of 256. The row needs the usual limits in force, so it
        // depends on the earlier tests having put theirs back.
        QTest::newRow("257 levels") << QStringLiteral("<a>").repeated(257) + QStringLiteral("</a>").repeated(257)
                                    << overLimit << QStringLiteral("элементы вложены глубже 256 уровней") << 1;
        // The text is cut off as well, yet the expected failure is the limit: it is reached at
        // level 257, long before the end. The parser thus never follows input down to whatever
        // depth it has.
        QTest::newRow("30000 levels, cut off") << QStringLiteral("<a>").repeated(30000) << overLimit
                                               << QStringLiteral("элементы вложены глубже 256 уровней") << 1;
    }

    void parseFailures()
    {
        QFETCH(QString, xml);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QFETCH(int, line);
        QDomDocument document;
        // The document starts out with content, so the last check shows that a failed parse leaves
        // it empty and not with the old element, which a caller could take for the file just read.
        QVERIFY(document.setContent(QStringLiteral("<old/>")));
        QuorelAuxiliary::CProjectParseFailure failure;
        QVERIFY(!QuorelAuxiliary::ParseProjectText(xml, &document, &failure));
        QCOMPARE(int(failure.kind), kind);
        QCOMPARE(failure.reason, reason);
        QCOMPARE(int(failure.line), line);
        QVERIFY(failure.column >= 1);
        QVERIFY(document.documentElement().isNull());
    }

    // Sets small limits and checks them in both places that apply them: ParseProjectText on a text
    // and ProjectFileWithinLimits on a file. Both must count alike and give the same reason for
    // too many elements.
    void limitsAreThoseInForce()
    {
        const QuorelAuxiliary::CProjectLimits saved = QuorelAuxiliary::ProjectLimits();
        // In order: the size of a file in bytes, the number of elements, the depth. The messages
        // checked below show which is which.
        QuorelAuxiliary::ProjectLimits() = QuorelAuxiliary::CProjectLimits{100, 3, 2};
        QuorelAuxiliary::CProjectParseFailure failure;
        QDomDocument document;
        // Two levels and three elements pass; a third level or a fourth element do not.
        const bool fits = QuorelAuxiliary::ParseProjectText(QStringLiteral("<r><a/><b/></r>"), &document, &failure);
        // Three elements, which is allowed, on three levels, which is not, so only the depth can
        // be the cause. In the same way the next text has four elements on two levels.
        const bool deep = QuorelAuxiliary::ParseProjectText(QStringLiteral("<r><a><b/></a></r>"), &document, &failure);
        // Copied at once because the next parse uses the same failure object.
        const QString deepReason = failure.reason;
        const bool many = QuorelAuxiliary::ParseProjectText(QStringLiteral("<r><a/><b/><c/></r>"), &document, &failure);
        const QString manyReason = failure.reason;

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        // Opening with WriteOnly empties the file first, so each call replaces the former content.
        // The QFile closes when the lambda returns, so the bytes are on disk before the limits are
        // checked.
        auto write = [&path](const QByteArray& bytes) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QString reason;
        // The comment does not count as an element: r, a and b make three, just within the limit.
        QVERIFY(write("<r><!-- x --><a/><b/></r>"));
        const bool fileFits = QuorelAuxiliary::ProjectFileWithinLimits(path, &reason);
        QVERIFY(write("<r><a/><b/><c/></r>"));
        const bool fileMany = QuorelAuxiliary::ProjectFileWithinLimits(path, &reason);
        const QString fileManyReason = reason;
        // 3 + 100 + 4 = 107 bytes against a limit of 100, with a single element, so only the size
        // can be refused.
        QVERIFY(write("<r>" + QByteArray(100, ' ') + "</r>"));
        const bool fileLarge = QuorelAuxiliary::ProjectFileWithinLimits(path, &reason);
        const QString fileLargeReason = reason;
        // The outcomes above are kept in variables and judged only after this line, because a
        // check that fails returns from the test at once and would leave the small limits in
        // force.
        QuorelAuxiliary::ProjectLimits() = saved;

        QVERIFY(fits);
        QVERIFY(!deep);
        QCOMPARE(deepReason, QStringLiteral("элементы вложены глубже 2 уровней"));
        QVERIFY(!many);
        QCOMPARE(manyReason, QStringLiteral("в файле больше 3 элементов"));
        QVERIFY(fileFits);
        QVERIFY(!fileMany);
        QCOMPARE(fileManyReason, QStringLiteral("в файле больше 3 элементов"));
        QVERIFY(!fileLarge);
        // The limit is shown in whole megabytes, so 100 bytes appear as 0.
        QCOMPARE(fileLargeReason, QStringLiteral("файл больше 0 МБ"));
    }

    // A whole-number value reads back only as the whole number it is: a
    // fraction is refused and named (the file is not read as 2 for 2.5).
    void wholeNumberReader_data()
    {
        // The 9 in the refused rows is the fallback the test passes in, a number that stands in
        // none of the texts. 2.00 is accepted, since the value counts and not the way it is
        // written.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("whole") << "2" << 2 << "";
        QTest::newRow("zero decimals") << "2.00" << 2 << "";
        QTest::newRow("fraction") << "2.5" << 9 << "элемент <N>, атрибут \"value\": значение 2.5 не является целым числом.";
        QTest::newRow("negative fraction") << "-0.5" << 9 << "элемент <N>, атрибут \"value\": значение -0.5 не является целым числом.";
        QTest::newRow("beyond") << "100001" << 9
                                << "элемент <N>, атрибут \"value\": значение 100001 вне допустимых пределов (допустимо от -100000 до 100000).";
    }

    void wholeNumberReader()
    {
        QFETCH(QString, text);
        QFETCH(int, read);
        QFETCH(QString, refusal);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><N value=\"%1\"/></root>").arg(text)));
        // The last refusal is remembered outside the call that caused it. Without clearing it
        // first, a refusal from an earlier row would be taken for one of this row.
        QuorelAuxiliary::ClearReadRefusal();
        bool wellFormed = true;
        const QuorelAuxiliary::CValueRange range{-100000.0, 100000.0};
        QCOMPARE(QuorelAuxiliary::ReadValueIntInRange(document.documentElement(), QStringLiteral("N"), range,
                                                      &wellFormed, 9),
                 read);
        // Three signs of a refusal have to agree: wellFormed turns false, LastReadRefusal returns
        // true, and the text names the element, the attribute, the value and, when out of range,
        // the bounds.
        QCOMPARE(wellFormed, refusal.isEmpty());
        QuorelAuxiliary::CReadRefusal noted;
        QCOMPARE(QuorelAuxiliary::LastReadRefusal(&noted), !refusal.isEmpty());
        if (!refusal.isEmpty())
            QCOMPARE(QuorelAuxiliary::ReadRefusalText(noted), refusal);
        QuorelAuxiliary::ClearReadRefusal();
    }

    // A number attribute of a project file is the shortest text that reads
    // back as the same double, however it is written; a product of a few
    // digits loses the noise of its arithmetic.
    void numberAttributes_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("lambda 0.045") << 0.045 << "0.045";
        QTest::newRow("lambda 0.81") << 0.81 << "0.81";
        QTest::newRow("nr 0.3") << 0.3 << "0.3";
        QTest::newRow("kPipe 0.9") << 0.9 << "0.9";
        QTest::newRow("whole") << 90.0 << "90";
        QTest::newRow("negative") << -12.25 << "-12.25";
        // Sixteen digits are the shortest text that reads back as this double.
        QTest::newRow("third") << 1.0 / 3.0 << "0.3333333333333333";
        // The exponent is written with at least two digits, so 1e-7 becomes 1e-07.
        QTest::newRow("small") << 1e-7 << "1e-07";
        // 0.083 l/s x 10 devices, as the doubles multiply it.
        QTest::newRow("product") << QuorelAuxiliary::WithoutArithmeticNoise(0.083 * 10) << "0.83";
        QTest::newRow("product of halves") << QuorelAuxiliary::WithoutArithmeticNoise(0.1 + 0.2) << "0.3";
    }

    // Takes one number through the formatter alone, through an attribute in the document's text,
    // and through the file's bytes back to a double.
    void numberAttributes()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(QuorelAuxiliary::ProjectNumberText(value), text);
        QDomDocument document;
        QDomElement element = document.createElement(QStringLiteral("Layer"));
        document.appendChild(element);
        QuorelAuxiliary::SetNumberAttribute(element, QStringLiteral("Lambda"), value);
        const QString file = QuorelAuxiliary::ProjectElementText(document);
        QVERIFY2(file.contains(QStringLiteral("Lambda=\"%1\"").arg(text)), qPrintable(file));
        // Written and read back through the file's bytes: the same double.
        QDomDocument back;
        QVERIFY(back.setContent(QuorelAuxiliary::FromProjectFileBytes(QuorelAuxiliary::ToProjectFileBytes(file))));
        bool wellFormed = true;
        QCOMPARE(QuorelAuxiliary::ReadAttributeDoubleInRange(back.documentElement(), QStringLiteral("Lambda"),
                                                             QuorelAuxiliary::AnyValue, &wellFormed),
                 value);
        QVERIFY(wellFormed);
    }

    void arithmeticNoise()
    {
        // The noise is in the doubles themselves (what a file would hold).
        QCOMPARE(QString::number(0.083 * 10, 'g', QLocale::FloatingPointShortest), QStringLiteral("0.8300000000000001"));
        QCOMPARE(QuorelAuxiliary::WithoutArithmeticNoise(0.083 * 10), 0.83);
        // A value with many digits of its own keeps twelve of them.
        QCOMPARE(QuorelAuxiliary::WithoutArithmeticNoise(1234.56789012345), 1234.56789012);
        // Zero has no leading digit to count twelve from, and NaN has no digits at all; both have
        // to come back as they went in.
        QCOMPARE(QuorelAuxiliary::WithoutArithmeticNoise(0.0), 0.0);
        QVERIFY(std::isnan(QuorelAuxiliary::WithoutArithmeticNoise(std::nan(""))));
    }

    // Writes one element of each value type and reads it back, then shows the two cases in which a
    // reader gives its fallback: an element that is missing and one whose value is no number.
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
        // Read back by the ranged readers, the one rule of every number.
        using QuorelAuxiliary::AnyValue;
        using QuorelAuxiliary::FlagRange;
        using QuorelAuxiliary::RecordNumberRange;
        bool wellFormed = true;
        QCOMPARE(QuorelAuxiliary::ReadValueIntInRange(root, "I", AnyValue, &wellFormed), -7);
        QCOMPARE(QuorelAuxiliary::ReadValueIntInRange(root, "U", RecordNumberRange, &wellFormed), 7);
        QCOMPARE(QuorelAuxiliary::ReadValueDoubleInRange(root, "D", AnyValue, &wellFormed), 0.1);
        QCOMPARE(root.firstChildElement("D").attribute("value"), QStringLiteral("0.1"));
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("E"), 2.8);
        QCOMPARE(root.firstChildElement("E").attribute("value"), QStringLiteral("2.8"));
        QuorelAuxiliary::WriteValueElement(document, root, QStringLiteral("F"), 1.0 / 3.0);
        QCOMPARE(QuorelAuxiliary::ReadValueDoubleInRange(root, "F", AnyValue, &wellFormed), 1.0 / 3.0);
        QCOMPARE(QuorelAuxiliary::ReadValueIntInRange(root, "B", FlagRange, &wellFormed), 1);
        QVERIFY(!root.firstChildElement("X").isNull());
        // A missing element is no error: the fallback 3.5 is returned and wellFormed stays true,
        // as the next line checks.
        QCOMPARE(QuorelAuxiliary::ReadValueDoubleInRange(root, "Missing", AnyValue, &wellFormed, 3.5), 3.5);
        QVERIFY(wellFormed);
        // The unsupported value was written without a value: no number.
        QCOMPARE(QuorelAuxiliary::ReadValueIntInRange(root, "X", AnyValue, &wellFormed, 5), 5);
        QVERIFY(!wellFormed);
        // The read of X has just noted a refusal, which must not be left for later tests.
        QuorelAuxiliary::ClearReadRefusal();
        QCOMPARE(QuorelAuxiliary::ParseDouble(QStringLiteral("abc"), 1.0), 1.0);
        // Qt's own conversion accepts inf and nan as numbers, so ParseDouble has to turn them away
        // itself and return the fallback.
        QCOMPARE(QuorelAuxiliary::ParseDouble(QStringLiteral("inf"), 1.0), 1.0);
        QCOMPARE(QuorelAuxiliary::ParseDouble(QStringLiteral("nan"), 2.0), 2.0);
    }

    // What a person may type: point or comma as the decimal sign and blanks around the number.
    // Everything doubtful is refused, not guessed at.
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
        // Here the comma would be a thousands separator. It is refused because a comma counts as
        // the decimal sign, and the text would then have two of them.
        QTest::newRow("group separator") << "1,000.5" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("infinite") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        // Far above the greatest double, about 1.8e308, so it has no finite value.
        QTest::newRow("overflow") << "1e999" << false << 0.0;
    }

    void userNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // A value found in no row, so that a refused text which still wrote to the variable, even
        // a 0, would be noticed.
        double read = -99.0;
        QCOMPARE(QuorelAuxiliary::ReadUserDouble(text, read), ok);
        QCOMPARE(read, ok ? value : -99.0); // a refused text leaves the value alone
    }

    // The rows with 0.0000049 and 0.0000051 lie on either side of the limit and fix it most
    // closely. Infinity and NaN do not count as zero.
    void roundsToZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("zero");
        // |x| < 0.000005: the value shows as 0.00000 with five decimals, signed or not.
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("-0") << -0.0 << true;
        QTest::newRow("0.000004") << 0.000004 << true;
        QTest::newRow("-0.000004") << -0.000004 << true;
        QTest::newRow("0.0000049") << 0.0000049 << true;
        QTest::newRow("0.0000051") << 0.0000051 << false;
        QTest::newRow("0.00001") << 0.00001 << false;
        QTest::newRow("-0.00001") << -0.00001 << false;
        QTest::newRow("1") << 1.0 << false;
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
    }

    void roundsToZero()
    {
        QFETCH(double, value);
        QFETCH(bool, zero);
        QCOMPARE(QuorelAuxiliary::RoundsToZero(value), zero);
    }

    void shownNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // Below 1: up to four significant digits, never fewer decimals than
        // the column's, never more digits than the value has.
        // 0.077 = 7.7e-2, leading digit at 10^-2, 3 - (-2) = 5 decimals at
        // most, the value has 3.
        QTest::newRow("zeta 0.077") << 0.077 << 2 << "0.077";
        // 0.1335: leading digit at 10^-1, 4 decimals at most, it has 4.
        QTest::newRow("flow 0.1335") << 0.1335 << 2 << "0.1335";
        // 0.01194: leading digit at 10^-2, 5 decimals, it has 5.
        QTest::newRow("flow 0.01194") << 0.01194 << 2 << "0.01194";
        // With the column's two decimals alone this would lose its only digit, which is why small
        // values may have more.
        QTest::newRow("height 0.005") << 0.005 << 2 << "0.005";
        QTest::newRow("roughness 0.007") << 0.007 << 2 << "0.007";
        // Leading digit at 10^-3, so up to 6 decimals; the value has 4.
        QTest::newRow("roughness 0.0015") << 0.0015 << 2 << "0.0015";
        // 1/3 = 0.3333...: 4 decimals give four significant digits.
        QTest::newRow("third") << 1.0 / 3.0 << 2 << "0.3333";
        // 0.69799 to four significant digits is 0.6980: the trailing zero
        // past the column's decimals is left out.
        QTest::newRow("trailing zero") << 0.69799 << 2 << "0.698";
        // 0.99999 to four significant digits is 1.0000: the column's 1.00.
        QTest::newRow("rounds up to 1") << 0.99999 << 2 << "1.00";
        // 0.000123456: leading digit at 10^-4, 7 decimals: 0.0001235.
        QTest::newRow("small quotient") << 0.000123456 << 2 << "0.0001235";
        // 0.1 + 0.2 is 0.30000000000000004 in binary: two decimals hold it.
        QTest::newRow("sum of tenths") << 0.1 + 0.2 << 2 << "0.30";
        // One decimal would hold the value, but the column's two are the least that is shown.
        QTest::newRow("half") << 0.5 << 2 << "0.50";
        // From 1 up the column's decimals: 123.456 as 123.46, 4.736 as 4.74.
        QTest::newRow("large keeps the column") << 123.456 << 2 << "123.46";
        QTest::newRow("above 1 keeps the column") << 4.736 << 2 << "4.74";
        QTest::newRow("whole keeps the column") << 25.0 << 2 << "25.00";
        QTest::newRow("zero") << 0.0 << 2 << "0.00";
        QTest::newRow("negative zero") << -0.0 << 2 << "0.00";
        // Taken as zero before any digits are counted: by the rule for small values it would have
        // up to 18 decimals. The minus sign goes too.
        QTest::newRow("negative rounding to zero") << -1e-15 << 2 << "0.00";
        QTest::newRow("negative") << -0.077 << 2 << "-0.077";
        QTest::newRow("three decimals") << 0.0005 << 3 << "0.0005";
        // With the column's zero decimals it would print as a whole number, so a value below 1
        // takes the one decimal it has.
        QTest::newRow("no decimals") << 0.5 << 0 << "0.5";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << "";
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 2 << "";
    }

    void shownNumbers()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(QuorelAuxiliary::ShownNumber(value, decimals), text);
        if (!text.isEmpty())
        {
            const int point = text.indexOf(QLatin1Char('.'));
            // The decimals are counted in the text itself: 0.077 has its point at place 1 and five
            // characters, 5 - 1 - 1 = 3. This ties the two functions together, so a change to the
            // rule in one has to be made in the other. Values that are not finite have no text and
            // are left out.
            QCOMPARE(QuorelAuxiliary::ShownNumberDecimals(value, decimals), point < 0 ? 0 : text.size() - point - 1);
        }
    }

    // A value with the digits it has and no more, below 1 with four
    // significant digits; never a tail of zeros.
    void shownValues_data()
    {
        // The middle column is the most decimals a value from 1 up may have. Below 1 the rule of
        // four significant digits goes past it: 0.01083 keeps five decimals although the row says
        // 3.
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("most");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half") << 7.5 << 5 << "7.5";
        QTest::newRow("whole") << 12.0 << 3 << "12";
        QTest::newRow("catalogue") << 180.0 << 4 << "180";
        QTest::newRow("four decimals") << 50.8544 << 5 << "50.8544";
        QTest::newRow("rounded") << 3.91967 << 2 << "3.92";
        // To two decimals this is 4.00, and the zeros are then dropped along with the point. Zeros
        // before the point stay, as in 180.
        QTest::newRow("rounded to whole") << 3.99999 << 2 << "4";
        QTest::newRow("small") << 0.01083 << 3 << "0.01083";
        QTest::newRow("small rounded") << 0.0686312 << 2 << "0.06863";
        QTest::newRow("negative") << -0.5 << 2 << "-0.5";
        QTest::newRow("zero") << 0.0 << 2 << "0";
        QTest::newRow("binary noise") << 0.1 + 0.2 << 6 << "0.3";
    }

    void shownValues()
    {
        QFETCH(double, value);
        QFETCH(int, most);
        QFETCH(QString, shown);
        QCOMPARE(QuorelAuxiliary::ShownValue(value, most), shown);
        // NaN gives an empty text whatever number of decimals is asked for; it is repeated for
        // each row.
        QVERIFY(QuorelAuxiliary::ShownValue(std::nan(""), most).isEmpty());
    }

    // The decimals of a page's text of a number: what a report cell is
    // written with to print that text.
    void shownTextDecimals_data()
    {
        // -1 says that the text is not a plain decimal number, which differs from 0, a whole
        // number. Zeros at the end count, as 15.000 has to print with all three. A comma is
        // refused here, although ReadUserDouble accepts one.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("decimals");
        QTest::newRow("whole") << "45" << 0;
        QTest::newRow("three") << "96.889" << 3;
        QTest::newRow("tail of zeros") << "15.000" << 3;
        QTest::newRow("negative") << "-3.50" << 2;
        QTest::newRow("small") << "0.01136" << 5;
        QTest::newRow("blanks around") << " 57 " << 0;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("exponent") << "1e-05" << -1;
        QTest::newRow("word") << "Вт" << -1;
        QTest::newRow("with a unit") << "813.29 Вт" << -1;
        QTest::newRow("point alone") << "." << -1;
        QTest::newRow("trailing point") << "12." << -1;
        QTest::newRow("leading point") << ".5" << -1;
        QTest::newRow("minus alone") << "-" << -1;
        QTest::newRow("comma") << "1,5" << -1;
    }

    void shownTextDecimals()
    {
        QFETCH(QString, text);
        QFETCH(int, decimals);
        QCOMPARE(QuorelAuxiliary::ShownTextDecimals(text), decimals);
    }

    // The second argument is the least number of decimals and the third the most. 0.8926 needs 4,
    // within 1 to 6; 0.5 needs one and is raised to 2; 0.1234567 needs seven and is held to 4.
    // Infinity has no digits to count and gets the least.
    void shownDecimals()
    {
        QCOMPARE(QuorelAuxiliary::ShownDecimals(0.8926, 1, 6), 4);
        QCOMPARE(QuorelAuxiliary::ShownDecimals(0.5, 2, 6), 2);
        QCOMPARE(QuorelAuxiliary::ShownDecimals(0.1234567, 2, 4), 4);
        QCOMPARE(QuorelAuxiliary::ShownDecimals(std::numeric_limits<double>::infinity(), 2, 4), 2);
    }

    void userIntegers()
    {
        int read = 5;
        QVERIFY(QuorelAuxiliary::ReadUserInt(QStringLiteral(" 12 "), read));
        QCOMPARE(read, 12);
        QVERIFY(!QuorelAuxiliary::ReadUserInt(QStringLiteral("1,5"), read));
        // Larger than the greatest 32-bit int, 2147483647. It has to be refused and not wrapped
        // around, and read keeps the 12 of the first call.
        QVERIFY(!QuorelAuxiliary::ReadUserInt(QStringLiteral("99999999999"), read));
        QCOMPARE(read, 12);
    }

    // The first call on a new path creates the file and the next one adds to it. The whole content
    // can be read straight afterwards, so no call leaves bytes waiting in a buffer.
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

// Supplies main with a QCoreApplication, so the tests run without a display. The include after it
// brings in the moc output, needed because a class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestCommon)
#include "tst_common.moc"
