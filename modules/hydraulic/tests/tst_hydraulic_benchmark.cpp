// Recalculates a network of 1,000 sections (ten branches of 100) and prints
// the time per section. Measures only; it asserts no time.

#include "HD_Calculation.h"
#include "HD_DataTypes.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace QuorelHydraulic;

class TestHydraulicBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void thousandSections()
    {
        TBranchSet network;
        for (int b = 0; b < 10; ++b)
        {
            CBranchData branch(QStringLiteral("Ветка %1").arg(b + 1));
            for (int i = 0; i < 100; ++i)
            {
                CSectionData s(QStringLiteral("Участок %1").arg(i + 1));
                s.DiameterInner = 12.0 + (i % 7) * 4.0;
                s.ExpenseVolume = 0.01 + (i % 13) * 0.05;
                s.Asperity = i % 2 ? 0.5 : 0.007;
                s.Viscosity = 0.5531;
                s.Compactness = 988.21;
                s.Length = 5.0 + i % 9;
                s.DifferenceHeights = (i % 5) - 2.0;
                for (int k = 1; k <= 4; ++k)
                {
                    CKmsElementData e(k);
                    e.KMSSumResult = 1.5 * k;
                    s.Elements.insert(e);
                }
                branch.Sections.insert(s);
            }
            network.insert(branch);
        }

        const int rounds = 50;
        QElapsedTimer timer;
        timer.start();
        double check = 0.0;
        for (int round = 0; round < rounds; ++round)
        {
            TBranchSet copy = network;
            TBranchSet result;
            for (const CBranchData& branch : copy)
            {
                CBranchData calculated(branch.BranchName);
                for (CSectionData section : branch.Sections)
                {
                    CalcSectionHydraulics(section);
                    calculated.Sections.insert(section);
                }
                UpdateBranchTotals(calculated);
                check += calculated.TotalLossesPressureBranch;
                result.insert(calculated);
            }
        }
        const qint64 ns = timer.nsecsElapsed();
        QVERIFY(std::isfinite(check));
        const double perSection = double(ns) / (rounds * 1000.0);
        qInfo("1000 sections recalculated %d times: %.3f ms per network, %.0f ns per section (copying included)",
              rounds, ns / 1e6 / rounds, perSection);
    }
};

QTEST_GUILESS_MAIN(TestHydraulicBenchmark)
#include "tst_hydraulic_benchmark.moc"
