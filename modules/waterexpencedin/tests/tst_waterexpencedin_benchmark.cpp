// Opening and saving projects of 1,000 and 10,000 device rows through the
// module manager against one QDomDocument (10 and 100 rows in an ordinary
// run), and the page filled with them. Measured only; no time is asserted.

#include "CQuorelWaterExpenceDin.h"
#include "CTab_01.h"
#include "ModuleTest.h"
#include "ProjectOpenSaveBench.h"

#include <QtTest>

using namespace QuorelWaterExpenceDin;

namespace
{

// Device rows of a building with many kinds of draw-off points (devices the
// database lacks keep the flows the project gives).
CDinValues ManyRows(int rows)
{
    CDinValues values;
    values.consumerNumber = 10 * rows;
    for (int i = 1; i <= rows; ++i)
    {
        const int count = 1 + i % 5;
        values.devices.insert({QStringLiteral("Прибор %1").arg(i), count, 0.07 * count, 0.05 * count});
    }
    return values;
}

} // namespace

class BenchWaterDin : public QuorelTest::CModuleFixture<CQuorelWaterExpenceDin>
{
    Q_OBJECT

public:
    BenchWaterDin() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private slots:
    void openAndSave()
    {
        QuorelTest::CProjectBench bench;
        QVERIFY(bench.SetUp(&m_tabs, Holder(),
                            {QStringLiteral("QuorelWaterExpenceDin.so"), QStringLiteral("QuorelProjectManager.so")}));
        QVERIFY(bench.MeasureGrowth(QStringLiteral("a DIN water project of device rows"),
                                    [this](int rows, const QString& seed) {
                                        ModulePtr module = LaidOut();
                                        if (!module)
                                            return false;
                                        module->GetPage()->SetValues(ManyRows(rows));
                                        module->GetPage()->activatePage();
                                        return QuorelTest::SaveProject(*module, seed);
                                    }));
    }

    // The page filled with the rows, as when it becomes the current tab.
    void pageShowsRows()
    {
        const int base = QuorelTest::BenchSize(1000, 10);
        const int runs = QuorelTest::BenchRuns(5, 1);
        std::vector<std::pair<double, std::vector<double>>> bySize;
        for (const int rows : {base, 10 * base})
        {
            auto module = LaidOut();
            QVERIFY(module);
            CTab_01* page = module->GetPage();
            page->SetValues(ManyRows(rows));
            page->resize(980, 700);
            page->show();
            bySize.emplace_back(rows, QuorelTest::BenchSamples(runs, [&] {
                                    page->activatePage();
                                    QCoreApplication::processEvents();
                                }));
            QCOMPARE(page->Form().m_pDevicesTable->rowCount(), rows);
            page->hide();
        }
        QuorelTest::ReportGrowth(QStringLiteral("DIN page filled with device rows from %1").arg(base), bySize);
    }
};

QTEST_MAIN(BenchWaterDin)
#include "tst_waterexpencedin_benchmark.moc"
