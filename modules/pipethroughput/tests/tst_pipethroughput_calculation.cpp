// The pipe-throughput tables and the calculation of flow, power and pressure
// loss for every pipe type, against values worked out by hand.

#include "PT_Calculation.h"

#include <QtTest>

#include <cmath>

using namespace QuorelPipeThroughput;

class TestPipeThroughputCalculation : public QObject
{
    Q_OBJECT

private slots:
    void tables()
    {
        const QVector<SystemTypeInfo> systems = BuildSystemTypes();
        QCOMPARE(systems.size(), 8);
        QCOMPARE(systems[3].velocity, 0.5);
        QCOMPARE(systems[7].velocity, 3.0);
        QCOMPARE(systems[0].name, QStringLiteral("Водопровод холодной воды"));
        const QVector<PipeTypeInfo> pipes = BuildPipeTypes();
        QCOMPARE(pipes.size(), 6);
        int sizes = 0;
        for (const PipeTypeInfo& type : pipes)
            sizes += type.sizes.size();
        QCOMPARE(sizes, 47);
        QCOMPARE(pipes[0].name, QStringLiteral("Металлополимерные PEX-AL-PEX"));
        QCOMPARE(pipes[1].name, QStringLiteral("Пластиковые \u0420\u0415\u0425")); // Cyrillic
        QCOMPARE(pipes[3].roughness, 0.11);
        QCOMPARE(pipes[3].sizes[12].designation, QStringLiteral("54\u04452")); // Cyrillic "х"
        QCOMPARE(pipes[3].sizes[12].innerDiameter, 50.0);
        QCOMPARE(pipes[5].sizes[3].designation, QStringLiteral("1 1/4"));
        QCOMPARE(pipes[5].sizes.last().innerDiameter, 80.5);
        QCOMPARE(pipes[5].roughness, 0.2);
    }

    void everyPipeType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("delta");
        QTest::addColumn<double>("flow");
        QTest::addColumn<double>("loss");
        QTest::addColumn<double>("power");
        // flow = (d/100)^2 * 7.85 v; Re = v d 0.001 / 1.01e-6; q = 500 v^2;
        // b = 1 + lg Re / lg(500 d / k); A = lg(3.7 d / k);
        // lambda = (0.5 (b/2 + (2 - b) 1.312 A / (lg Re - 1)) / A)^2; loss = lambda 1000 q / d; power = flow 4.187 dt
        // PEX-AL-PEX 16x2.0, d 12, k 0.01, v 1.5, dt 20: flow 0.0144 * 11.775 = 0.16956; Re 17821.78,
        // b 1.73569, A 3.64738, lambda 0.029688, loss 0.029688 * 1125000 / 12 = 2783.25; power 14.1990
        QTest::newRow("pex-al-pex") << 0 << 0 << 1.5 << 20.0 << 0.16956 << 2783.25 << 14.1990;
        // PEX 20x2.0, d 16, v 1.0: flow 0.0256 * 7.85 = 0.20096; Re 15841.58, b = 1 + 4.19980 / 5.90309 = 1.71146,
        // A = lg 5920 = 3.77232, lambda 0.018614 -> loss 0.018614 * 500000 / 16 = 930.71; power 16.8284
        QTest::newRow("pex") << 1 << 1 << 1.0 << 20.0 << 0.20096 << 930.71 << 16.8284;
        // PP 20x3.4, d 13.2, v 1.5: flow 0.017424 * 11.775 = 0.205168; loss 2464.50; power 17.1807
        QTest::newRow("polypropylene") << 2 << 0 << 1.5 << 20.0 << 0.205168 << 2464.50 << 17.1807;
        // copper 8x1, d 6, k 0.11, v 0.5: flow 0.0036 * 3.925 = 0.01413; Re 2970.3; loss 1312.18; power 1.18325
        QTest::newRow("copper") << 3 << 0 << 0.5 << 20.0 << 0.01413 << 1312.18 << 1.18325;
        // stainless 22x1, d 20, k 0.11, v 1.0, dt 10: flow 0.04 * 7.85 = 0.314; loss 917.52; power 13.1472
        QTest::newRow("stainless") << 4 << 3 << 1.0 << 10.0 << 0.314 << 917.52 << 13.1472;
        // steel 3", d 80.5, k 0.2, v 5: flow 0.648025 * 39.25 = 25.43498; b 2.0559 > 2; loss 3683.17
        QTest::newRow("steel above b 2") << 5 << 7 << 5.0 << 20.0 << 25.43498 << 3683.17 << 2129.9253;
        // steel 1/2", d 15.7, v 1.5: flow 0.024649 * 11.775 = 0.290242; loss 3087.97; power 24.3049
        QTest::newRow("steel") << 5 << 0 << 1.5 << 20.0 << 0.290242 << 3087.97 << 24.3049;
        // water supply: dt 0 gives no power, flow and loss as for PEX-AL-PEX above
        QTest::newRow("no delta") << 0 << 0 << 1.5 << 0.0 << 0.16956 << 2783.25 << 0.0;
        // no velocity: nothing flows, no NaN
        QTest::newRow("no velocity") << 3 << 0 << 0.0 << 20.0 << 0.0 << 0.0 << 0.0;
    }

    void everyPipeType()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(double, velocity);
        QFETCH(double, delta);
        QFETCH(double, flow);
        QFETCH(double, loss);
        QFETCH(double, power);
        QVector<PipeTypeInfo> pipes = BuildPipeTypes();
        CalcPipeThroughput(velocity, delta, pipes[type].name, &pipes);
        const PipeSize& s = pipes[type].sizes[size];
        QVERIFY2(std::abs(s.flow - flow) < 5e-5, qPrintable(QString::number(s.flow, 'f', 6)));
        QVERIFY2(std::abs(s.pressureLoss - loss) < 5e-3, qPrintable(QString::number(s.pressureLoss, 'f', 4)));
        QVERIFY2(std::abs(s.power - power) < 5e-4, qPrintable(QString::number(s.power, 'f', 5)));
        for (const PipeSize& each : pipes[type].sizes)
            QVERIFY(std::isfinite(each.flow) && std::isfinite(each.pressureLoss) && std::isfinite(each.power));
    }

    void otherTypesKeepResults()
    {
        QVector<PipeTypeInfo> pipes = BuildPipeTypes();
        CalcPipeThroughput(1.5, 20.0, pipes[0].name, &pipes);
        const double flow = pipes[0].sizes[0].flow;
        // Latin "PEX" for type 2 matches nothing.
        CalcPipeThroughput(1.0, 20.0, QStringLiteral("Пластиковые PEX"), &pipes);
        QCOMPARE(pipes[0].sizes[0].flow, flow);
        QCOMPARE(pipes[1].sizes[0].flow, 0.0);
        CalcPipeThroughput(1.5, 20.0, pipes[0].name, &pipes);
        QCOMPARE(pipes[0].sizes[0].flow, flow);
    }
};

QTEST_APPLESS_MAIN(TestPipeThroughputCalculation)
#include "tst_pipethroughput_calculation.moc"
