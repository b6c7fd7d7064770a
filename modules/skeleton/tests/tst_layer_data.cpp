// The construction-layer record and its "Layer" attributes.

#include "LayerData.h"

#include <QDomDocument>
#include <QtTest>

using QuorelMaterialDatabase::CLayerData;

class TestLayerData : public QObject
{
    Q_OBJECT

private slots:
    void attributesRoundTrip_data()
    {
        QTest::addColumn<unsigned>("number");
        QTest::addColumn<QString>("material");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("lambda");
        QTest::newRow("brick") << 1u << QStringLiteral("Кирпичная кладка: Кирпич глиняный обыкновенный") << 12.5
                               << 0.81;
        QTest::newRow("empty") << 0u << QString() << 0.0 << 0.0;
        QTest::newRow("high number") << 3000000000u << QStringLiteral("a: b & <c>") << 0.1 << 1e-3;
    }

    void attributesRoundTrip()
    {
        QFETCH(unsigned, number);
        QFETCH(QString, material);
        QFETCH(double, thickness);
        QFETCH(double, lambda);
        CLayerData layer;
        layer.LayerMaterialID = number;
        layer.LayerMaterial = material;
        layer.Thickness = thickness;
        layer.Lambda = lambda;

        QDomDocument doc;
        QDomElement element = doc.createElement(QStringLiteral("Layer"));
        doc.appendChild(element);
        QuorelMaterialDatabase::WriteLayerAttributes(element, layer);
        const QDomNamedNodeMap attributes = element.attributes();
        QCOMPARE(attributes.count(), 4);
        QCOMPARE(element.attribute(QStringLiteral("LayerMaterialID")), QString::number(number));

        QDomDocument reread;
        QVERIFY(reread.setContent(doc.toString(1)));
        CLayerData back(7, QStringLiteral("x"), 1, 1);
        QuorelMaterialDatabase::ReadLayerAttributes(reread.documentElement(), back);
        QCOMPARE(back.LayerMaterialID, number);
        QCOMPARE(back.LayerMaterial, material);
        QCOMPARE(back.Thickness, thickness);
        QCOMPARE(back.Lambda, lambda);
    }

    void missingAttributesReadAsZero()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<Layer Thickness=\"abc\" Lambda=\"\"/>")));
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
        QTest::newRow("upper bounds") << "1000" << "1000" << true << 1000.0 << 1000.0;
        QTest::newRow("copper") << "0.5" << "384" << true << 0.5 << 384.0;
        QTest::newRow("thicker than 10 m") << "1000.5" << "0.81" << false << 0.0 << 0.81;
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
        QCOMPARE(QuorelMaterialDatabase::LayerThicknessRange.maximum, 1000.0);
        QCOMPARE(QuorelMaterialDatabase::LayerConductivityRange.maximum, 1000.0);
        QDomDocument doc;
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
        QTest::newRow("zero thickness") << 0.0 << 0.81 << 0.0 << true;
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

    void numberFromDouble()
    {
        QCOMPARE(CLayerData(3.99, QString(), 0, 0).LayerMaterialID, 3u);
        QCOMPARE(CLayerData(-1.0, QString(), 0, 0).LayerMaterialID, 0u);
        QCOMPARE(CLayerData(std::nan(""), QString(), 0, 0).LayerMaterialID, 0u);
    }
};

QTEST_MAIN(TestLayerData)
#include "tst_layer_data.moc"
