// The construction-layer record and its "Layer" attributes.

#include "LayerData.h"

#include <QDomDocument>
#include <QtTest>

using QuorelMaterialDatabase::CLayerData;

// Pins down how a construction layer is written to XML attributes, read back, gathered into an
// ordered set and turned into a resistance. A slot ending in _data fills a table, and Qt Test runs
// the slot of the same name without that ending once per row. The readers answer false for bad
// input yet still fill in the layer, so the tests compare the fields as well as the result. What
// was refused is kept outside the layer, in state that outlives a call; a test that asks for it
// therefore clears it before reading.
class TestLayerData : public QObject
{
    Q_OBJECT

private slots:
    // QFETCH finds a column by its name and type, so a column renamed or retyped here must be
    // changed in attributesRoundTrip() too.
    void attributesRoundTrip_data()
    {
        QTest::addColumn<unsigned>("number");
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("lambda");
        // The texts the file holds: the digits given, as every number of a
        // project file is written (never 0.81000000000000005).
        QTest::addColumn<QString>("thicknessText");
        QTest::addColumn<QString>("lambdaText");
        QTest::newRow("brick") << 1u << QStringLiteral("Кирпичная кладка: Кирпич глиняный обыкновенный") << 12.5
                               << 0.81 << "12.5" << "0.81";
        QTest::newRow("insulation") << 2u << QStringLiteral("Утеплитель") << 0.3 << 0.045 << "0.3" << "0.045";
        // Zeros and a null material still have to produce all four attributes, because the count
        // of 4 is checked for this row as well.
        QTest::newRow("empty") << 0u << QString() << 0.0 << 0.0 << "0" << "0";
        // Pairs the largest number the reader accepts with a material holding a colon, an
        // ampersand and angle brackets, which must survive XML escaping and parsing.
        QTest::newRow("highest number") << 2147483647u << QStringLiteral("a: b & <c>") << 0.1 << 1e-3 << "0.1"
                                        << "0.001";
    }

    void attributesRoundTrip()
    {
        QFETCH(unsigned, number);
        QFETCH(QString, material);
        QFETCH(double, thickness);
        QFETCH(double, lambda);
        QFETCH(QString, thicknessText);
        QFETCH(QString, lambdaText);
        CLayerData layer;
        layer.LayerMaterialID = number;
        layer.LayerMaterial = material;
        layer.Thickness = thickness;
        layer.Lambda = lambda;

        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("Layer"));
        // The element must hang in the document, since toString() below writes out the document
        // tree and would otherwise give nothing to reread.
        doc.appendChild(element);
        QuorelMaterialDatabase::WriteLayerAttributes(element, layer);
        const QDomNamedNodeMap attributes = element.attributes();
        // An attribute added to the writer fails here until the round trip covers it too.
        QCOMPARE(attributes.count(), 4);
        QCOMPARE(element.attribute(QStringLiteral("LayerMaterialID")), QString::number(number));
        QCOMPARE(element.attribute(QStringLiteral("Thickness")), thicknessText);
        QCOMPARE(element.attribute(QStringLiteral("Lambda")), lambdaText);
        // Checks the serialized text as well as the DOM value, as the text is what ends up being
        // parsed again.
        QVERIFY2(doc.toString(1).contains(QStringLiteral("Lambda=\"%1\"").arg(lambdaText)), qPrintable(doc.toString(1)));

        QDomDocument reread;
        QVERIFY(reread.setContent(doc.toString(1)));
        // Starts from values that differ from the rows, so a field the reader leaves untouched
        // shows up as a mismatch.
        CLayerData back(7, QStringLiteral("x"), 1, 1);
        QVERIFY(QuorelMaterialDatabase::ReadLayerAttributes(reread.documentElement(), back));
        QCOMPARE(back.LayerMaterialID, number);
        QCOMPARE(back.LayerMaterial, material);
        // QCOMPARE compares doubles with a relative tolerance, so this is not a bit-for-bit check;
        // the exact digits are covered by the text columns above.
        QCOMPARE(back.Thickness, thickness);
        QCOMPARE(back.Lambda, lambda);
    }

    // A layer number is read by the rule of every whole number: a fraction,
    // a negative number, one past the range or no number is refused and
    // noted with its element and attribute, never cast to a large unsigned
    // number or cut to the whole number below.
    void numberReadWholeOrRefused_data()
    {
        QTest::addColumn<QString>("text");
        // Well formed and numbered are separate answers: a missing attribute is well formed but
        // gives no number, while a refused one is neither.
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<bool>("numbered");
        QTest::addColumn<unsigned>("number");
        QTest::addColumn<QString>("said");
        QTest::newRow("zero") << "0" << true << true << 0u << QString();
        QTest::newRow("spaces around") << " 3 " << true << true << 3u << QString();
        QTest::newRow("largest") << "2147483647" << true << true << 2147483647u << QString();
        // A null string means the attribute is left off altogether, whereas the "" of the next row
        // is empty but not null and is written as an empty attribute. The first is accepted in
        // silence, the second is refused.
        QTest::newRow("missing") << QString() << true << false << 0u << QString();
        QTest::newRow("empty") << "" << false << false << 0u << "значение не задано";
        QTest::newRow("blank") << "  " << false << false << 0u << "значение не задано";
        QTest::newRow("minus one") << "-1" << false << false << 0u << "значение -1 вне допустимых пределов";
        QTest::newRow("fraction") << "2.5" << false << false << 0u << "значение 2.5 не является целым числом";
        QTest::newRow("past the range") << "1e12" << false << false << 0u << "значение 1e12 вне допустимых пределов";
        // 4294967295 would fit a 32-bit unsigned field, yet it is refused: the accepted range ends
        // at 2147483647, as the "largest" row shows.
        QTest::newRow("past 32 bits") << "4294967295" << false << false << 0u
                                      << "значение 4294967295 вне допустимых пределов";
        QTest::newRow("nan") << "nan" << false << false << 0u << "значение \"nan\" не является числом";
        QTest::newRow("letters") << "abc" << false << false << 0u << "значение \"abc\" не является числом";
    }

    void numberReadWholeOrRefused()
    {
        QFETCH(QString, text);
        QFETCH(bool, wellFormed);
        QFETCH(bool, numbered);
        QFETCH(unsigned, number);
        QFETCH(QString, said);
        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("root"));
        doc.appendChild(root);
        // The nesting matters for the message: the expected path names the module and the element
        // but leaves out the document root.
        QDomElement module = doc.createElement(QStringLiteral("QuorelWarmSquare"));
        root.appendChild(module);
        QDomElement element = doc.createElement(QStringLiteral("LayerMaterialOver"));
        module.appendChild(element);
        if (!text.isNull())
            element.setAttribute(QStringLiteral("LayerMaterialID"), text);
        // Thickness and Lambda are valid in every row, so a refusal can only come from the number.
        element.setAttribute(QStringLiteral("Thickness"), QStringLiteral("3"));
        element.setAttribute(QStringLiteral("Lambda"), QStringLiteral("0.93"));
        QuorelAuxiliary::ClearReadRefusal();
        CLayerData layer(7, QString(), 0, 0);
        // Preset to the opposite of the expected answer, so the test fails if the reader never
        // writes the flag.
        bool wasNumbered = !numbered;
        QCOMPARE(QuorelMaterialDatabase::ReadLayerAttributes(element, layer, &wasNumbered), wellFormed);
        QCOMPARE(wasNumbered, numbered);
        // The layer began with number 7, so the 0 expected for a missing or refused number has to
        // be stored by the reader.
        QCOMPARE(layer.LayerMaterialID, number);
        // A refused number must not stop the remaining attributes from being read.
        QCOMPARE(layer.Thickness, 3.0);
        QuorelAuxiliary::CReadRefusal refusal;
        // A refusal must be on record exactly when the row expects a message, so accepted input
        // has to leave none behind.
        QCOMPARE(QuorelAuxiliary::LastReadRefusal(&refusal), !said.isEmpty());
        if (said.isEmpty())
            return;
        const QString sentence = QuorelAuxiliary::ReadRefusalText(refusal);
        QVERIFY2(sentence.startsWith(QStringLiteral(
                     "элемент <QuorelWarmSquare/LayerMaterialOver>, атрибут \"LayerMaterialID\": "))
                     && sentence.contains(said),
                 qPrintable(sentence));
    }

    // A set of layers loses and moves none for its number: a layer without
    // one, with a refused one or with one an earlier layer holds keeps its
    // place after the element before it (the first one at the top) and
    // takes the number of that place; a number so reached moves up.
    void layerSetKeepsEveryLayer_data()
    {
        QTest::addColumn<QString>("numbers"); // of the elements, "_" where the attribute is missing, "~" empty
        // Matters when the first element has no usable number: "_ _ _" gives 0, 1, 2 from 0 but 1,
        // 2, 3 from 1. A set whose first element is numbered keeps that number, as "1 1 2" from 0
        // still begins at 1.
        QTest::addColumn<uint>("first");      // the number a set starts from
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<QString>("read");    // number=material of the set, in order
        QTest::newRow("clean") << "0 1 2" << 0u << true << "0=a 1=b 2=c";
        // The letters follow document order and the result follows the numbers, so a, numbered 2,
        // comes out last.
        QTest::newRow("out of order") << "2 0 1" << 0u << true << "0=b 1=c 2=a";
        // b takes 1, the place after a, and c keeps its 3: gaps in the numbering are not closed.
        QTest::newRow("second refused") << "0 2.5 3" << 0u << false << "0=a 1=b 3=c";
        // b takes 1 after a; c held 1 and moves to 2, which in turn pushes d from 2 to 3.
        QTest::newRow("second refused, no room") << "0 2.5 1 2" << 0u << false << "0=a 1=b 2=c 3=d";
        QTest::newRow("first minus one") << "-1 1" << 0u << false << "0=a 1=b";
        QTest::newRow("first empty") << "~ 1" << 0u << false << "0=a 1=b";
        QTest::newRow("first empty, no room") << "~ 0 1" << 0u << false << "0=a 1=b 2=c";
        QTest::newRow("middle empty") << "0 ~ 2" << 0u << false << "0=a 1=b 2=c";
        QTest::newRow("last empty") << "0 1 ~" << 0u << false << "0=a 1=b 2=c";
        QTest::newRow("all refused") << "-1 nan 1e12" << 0u << false << "0=a 1=b 2=c";
        // A missing number is no error, even though b has to move from 0 to 1 to make room for a.
        QTest::newRow("one missing") << "_ 0" << 0u << true << "0=a 1=b";
        QTest::newRow("none numbered") << "_ _ _" << 0u << true << "0=a 1=b 2=c";
        QTest::newRow("none numbered from 1") << "_ _ _" << 1u << true << "1=a 2=b 3=c";
        QTest::newRow("first empty from 1") << "~ 2 3" << 1u << false << "1=a 2=b 3=c";
        // a keeps 1, b repeats it and goes to 2, and c is pushed from 2 to 3. In the next row c
        // already stands at 3 and stays.
        QTest::newRow("repeated") << "1 1 2" << 0u << false << "1=a 2=b 3=c";
        QTest::newRow("repeated, room below") << "1 1 3" << 0u << false << "1=a 2=b 3=c";
        // b belongs after a, but no number follows 2147483647 within the range. The set is
        // numbered anew as 0, 1, 2, keeping the order c, a, b.
        QTest::newRow("at the end of the range") << "2147483647 -1 0" << 0u << false << "0=c 1=a 2=b";
    }

    void layerSetKeepsEveryLayer()
    {
        QFETCH(QString, numbers);
        QFETCH(uint, first);
        QFETCH(bool, wellFormed);
        QFETCH(QString, read);
        QDomDocument doc;
        QDomElement parent = doc.createElement(QStringLiteral("Wall"));
        doc.appendChild(parent);
        const QStringList texts = numbers.split(QLatin1Char(' '));
        for (int i = 0; i < texts.size(); ++i)
        {
            QDomElement element = doc.createElement(QStringLiteral("LayerMaterialUnder"));
            // Here the attribute is present with an empty value, unlike "_", for which none is
            // set.
            if (texts[i] == QLatin1String("~"))
                element.setAttribute(QStringLiteral("LayerMaterialID"), QString());
            else if (texts[i] != QLatin1String("_"))
                element.setAttribute(QStringLiteral("LayerMaterialID"), texts[i]);
            // The material is a letter for the position in the document (0 is a, 1 is b), which
            // lets the result show where each element ended up.
            element.setAttribute(QStringLiteral("LayerMaterial"), QString(QChar('a' + i)));
            element.setAttribute(QStringLiteral("Thickness"), QStringLiteral("2"));
            element.setAttribute(QStringLiteral("Lambda"), QStringLiteral("0.5"));
            parent.appendChild(element);
            // An element of another name after each layer proves that the set takes only the name
            // asked for; picking these up would add layers without a material.
            parent.appendChild(doc.createElement(QStringLiteral("LayerMaterialOver")));
        }
        QuorelAuxiliary::ClearReadRefusal();
        QuorelMaterialDatabase::TLayerSet layers;
        QCOMPARE(QuorelMaterialDatabase::ReadLayerSet(parent, QStringLiteral("LayerMaterialUnder"), layers, first),
                 wellFormed);
        // With a null pointer the call only tells whether a refusal is on record, which must agree
        // with the returned result.
        QCOMPARE(QuorelAuxiliary::LastReadRefusal(nullptr), !wellFormed);
        QStringList got;
        // The layers are listed in the set's own order without sorting, so the comparison checks
        // the order along with the numbers.
        for (const CLayerData& layer : layers)
            got << QStringLiteral("%1=%2").arg(layer.LayerMaterialID).arg(layer.LayerMaterial);
        QCOMPARE(got.join(QLatin1Char(' ')), read);
    }

    void repeatedNumberIsSaid()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<root><QuorelWarmFloor><Room>"
                                              "<LayerMaterialOver LayerMaterialID=\"4\" LayerMaterial=\"A: a\"/>"
                                              "<LayerMaterialOver LayerMaterialID=\"4\" LayerMaterial=\"B: b\"/>"
                                              "</Room></QuorelWarmFloor></root>")));
        QuorelAuxiliary::ClearReadRefusal();
        QuorelMaterialDatabase::TLayerSet layers;
        // The path runs from the root to its first child, the module, and then to Room, whose
        // direct children are the layers.
        const QDomElement room =
            doc.documentElement().firstChildElement().firstChildElement(QStringLiteral("Room"));
        QVERIFY(!QuorelMaterialDatabase::ReadLayerSet(room, QStringLiteral("LayerMaterialOver"), layers));
        // The first keeps the number, the second its place after it.
        QCOMPARE(layers.size(), std::size_t(2));
        QCOMPARE(layers.begin()->LayerMaterial, QStringLiteral("A: a"));
        QCOMPARE(layers.begin()->LayerMaterialID, 4u);
        QCOMPARE(layers.rbegin()->LayerMaterial, QStringLiteral("B: b"));
        // 4 is taken by the first layer, so the second gets 4 + 1 = 5.
        QCOMPARE(layers.rbegin()->LayerMaterialID, 5u);
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        // Compared as a whole sentence: it must name the path without the root, the attribute and
        // the repeated number 4, not the 5 given in its place.
        QCOMPARE(QuorelAuxiliary::ReadRefusalText(refusal),
                 QStringLiteral("элемент <QuorelWarmFloor/Room/LayerMaterialOver>, атрибут \"LayerMaterialID\": "
                                "номер слоя 4 уже занят другим слоем конструкции."));
    }

    void missingAttributesReadAsZero()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<Layer Thickness=\"abc\" Lambda=\"\"/>")));
        // All four fields start out filled, so the zeros and the empty text below show that the
        // reader overwrites old values. This holds for absent attributes, for the unreadable "abc"
        // and for the empty Lambda.
        CLayerData layer(5, QStringLiteral("x"), 2, 3);
        QuorelMaterialDatabase::ReadLayerAttributes(doc.documentElement(), layer);
        QCOMPARE(layer.LayerMaterialID, 0u);
        QVERIFY(layer.LayerMaterial.isEmpty());
        QCOMPARE(layer.Thickness, 0.0);
        QCOMPARE(layer.Lambda, 0.0);
    }

    // One range per quantity for every layer: thickness 0 to 1000 cm,
    // conductivity 0 to 1000 W/(m K); a value beyond is read as 0 and
    // reported.
    void readerTakesTheLayerRanges_data()
    {
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QString>("lambda");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<double>("readThickness");
        QTest::addColumn<double>("readLambda");
        // Both upper bounds belong to the range: 1000 itself is accepted.
        QTest::newRow("upper bounds") << "1000" << "1000" << true << 1000.0 << 1000.0;
        QTest::newRow("copper") << "0.5" << "384" << true << 0.5 << 384.0;
        QTest::newRow("thicker than 10 m") << "1000.5" << "0.81" << false << 0.0 << 0.81;
        // The two quantities are judged separately: Lambda falls to 0 while the valid thickness of
        // 12 is kept.
        QTest::newRow("conductivity beyond") << "12" << "1001" << false << 12.0 << 0.0;
        QTest::newRow("negative") << "-1" << "0.81" << false << 0.0 << 0.81;
    }

    void readerTakesTheLayerRanges()
    {
        QFETCH(QString, thickness);
        QFETCH(QString, lambda);
        QFETCH(bool, wellFormed);
        QFETCH(double, readThickness);
        QFETCH(double, readLambda);
        // The rows above are built on these limits, so changing either constant means changing the
        // rows with it.
        QCOMPARE(QuorelMaterialDatabase::LayerThicknessRange.maximum, 1000.0);
        QCOMPARE(QuorelMaterialDatabase::LayerConductivityRange.maximum, 1000.0);
        QDomDocument doc;
        // The layer has no number, which is well formed by itself, so a false result here comes
        // from Thickness or Lambda.
        QVERIFY(doc.setContent(QStringLiteral("<Layer Thickness=\"%1\" Lambda=\"%2\"/>").arg(thickness, lambda)));
        CLayerData layer;
        QCOMPARE(QuorelMaterialDatabase::ReadLayerAttributes(doc.documentElement(), layer), wellFormed);
        QCOMPARE(layer.Thickness, readThickness);
        QCOMPARE(layer.Lambda, readLambda);
    }

    void resistance_data()
    {
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<double>("resistance");
        QTest::addColumn<bool>("usable");
        // 12.5 cm at 0.81: 0.125 / 0.81 = 0.154321
        QTest::newRow("brick") << 12.5 << 0.81 << 0.125 / 0.81 << true;
        // A resistance of 0 is valid here but stands for an unusable layer in the next two rows.
        // The number alone cannot tell them apart; IsLayerUsable() does.
        QTest::newRow("zero thickness") << 0.0 << 0.81 << 0.0 << true;
        // The division is not carried out for a conductivity of zero or below: the result is 0,
        // not infinity or a negative resistance.
        QTest::newRow("zero lambda") << 10.0 << 0.0 << 0.0 << false;
        QTest::newRow("negative lambda") << 10.0 << -1.0 << 0.0 << false;
    }

    void resistance()
    {
        QFETCH(double, thickness);
        QFETCH(double, lambda);
        QFETCH(double, resistance);
        QFETCH(bool, usable);
        const CLayerData layer(1, QString(), thickness, lambda);
        QCOMPARE(QuorelMaterialDatabase::LayerResistance(layer), resistance);
        QCOMPARE(QuorelMaterialDatabase::IsLayerUsable(layer), usable);
    }

    // The constructor takes the number as a double and is more lenient than the attribute reader:
    // 3.99 is cut to 3, where the reader refuses 2.5. Negative and NaN input become 0, since
    // converting them directly to unsigned is undefined in C++.
    void numberFromDouble()
    {
        QCOMPARE(CLayerData(3.99, QString(), 0, 0).LayerMaterialID, 3u);
        QCOMPARE(CLayerData(-1.0, QString(), 0, 0).LayerMaterialID, 0u);
        QCOMPARE(CLayerData(std::nan(""), QString(), 0, 0).LayerMaterialID, 0u);
    }
};

// Generates main(), which runs the slots above. The moc output is included after the class because
// Q_OBJECT is used in a source file, and the generated code needs the full class definition.
QTEST_MAIN(TestLayerData)
#include "tst_layer_data.moc"
