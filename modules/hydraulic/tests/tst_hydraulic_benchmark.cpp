// Measures the hydraulic network: the recalculation of every section, a
// branch of many sections shown in the branch dialog against the
// calculation of its sections alone, with the growth at 10 times the
// sections, and a project of 1,000 and 10,000 sections (100 and 1,000 in an
// ordinary run) opened and saved through the module manager against one
// QDomDocument. Measures only; it asserts no time.

#include "BenchReport.h"
#include "CBranchDialog.h"
#include "HD_Calculation.h"
#include "HD_DataTypes.h"
#include "HD_Message.h"
#include "HD_Xml.h"
#include "ProgramFixture.h"
#include "ProjectElementWriter.h"
#include "ProjectFileBench.h"
#include "ProjectFileText.h"

#include <QTableWidget>
#include <QtTest>

#include "ui_HD_CBranchDialog.h"

using namespace QuorelHydraulic;

namespace
{

// Builds input data only; no result is calculated here. The values follow from i by cycles of
// different length (7, 13, 2, 9, 5), so a branch of a given size is the same in every run. The
// names differ by i + 1, so the set, which is ordered by name, keeps every section;
// branchDialogGrowth counts its rows on that.
CBranchData Branch(const QString& name, int sections)
{
    CBranchData branch(name);
    for (int i = 0; i < sections; ++i)
    {
        CSectionData s(QStringLiteral("Участок %1").arg(i + 1));
        // The diameter runs from 12 to 36 mm and is never 0, because a section without a diameter
        // is not calculated at all. With the flow of 0.01 to 0.61 l/s and the two roughnesses the
        // sections fall into different friction regimes: i = 0 gives Re of about 1919 (laminar), i
        // = 1 gives Re of about 8638 and K of about 270 (transitional).
        s.DiameterInner = 12.0 + (i % 7) * 4.0;
        s.ExpenseVolume = 0.01 + (i % 13) * 0.05;
        s.Asperity = i % 2 ? 0.5 : 0.007;
        s.Viscosity = 0.5531;
        s.Compactness = 988.21;
        s.Length = 5.0 + i % 9;
        s.DifferenceHeights = (i % 5) - 2.0;
        // Ids 1 to 4 with sums 1.5, 3, 4.5 and 6, together 15. WriteProject relies on there being
        // at least two.
        for (int k = 1; k <= 4; ++k)
        {
            CKmsElementData e(k);
            e.KMSSumResult = 1.5 * k;
            s.Elements.insert(e);
        }
        branch.Sections.insert(s);
    }
    return branch;
}

// Every section calculated and the branch's sums, in place.
double Recalculate(TBranchSet& network)
{
    double check = 0.0;
    // The elements of a set cannot be changed in place, so each branch and section is copied,
    // calculated and put into a new set.
    TBranchSet result;
    for (const CBranchData& branch : network)
    {
        CBranchData calculated(branch.BranchName);
        for (CSectionData section : branch.Sections)
        {
            CalcSectionHydraulics(section);
            // The source is walked in name order and the name does not change, so the end is the
            // right hint and no search is needed.
            calculated.Sections.insert(calculated.Sections.end(), section);
        }
        UpdateBranchTotals(calculated);
        check += calculated.TotalLossesPressureBranch;
        result.insert(result.end(), calculated);
    }
    // Names and inputs are carried over unchanged, so the same network can be recalculated any
    // number of times with the same result.
    network.swap(result);
    return check;
}

// A project of n sections in branches of ten, each section with two local
// resistances, written by the module's own writers.
bool WriteProject(int sections, const QString& path)
{
    QDomDocument document;
    QDomElement module = document.createElement(XmlNames::Module());
    document.appendChild(module);
    QuorelAuxiliary::WriteValueElement(document, module, QStringLiteral("SystemType"), QStringLiteral("Отопление"));
    QuorelAuxiliary::WriteValueElement(document, module, QStringLiteral("ConnectionType"), QStringLiteral("Зависимое"));
    QuorelAuxiliary::WriteValueElement(document, module, QStringLiteral("CoolantType"), QStringLiteral("Вода"));
    QuorelAuxiliary::WriteValueElement(document, module, QStringLiteral("IndSteelNew"), 0.5);
    // The last branch takes the remainder: 25 sections give branches of 10, 10 and 5.
    for (int b = 0; b * 10 < sections; ++b)
    {
        CBranchData branch = Branch(QStringLiteral("Ветка %1").arg(b + 1), std::min(10, sections - b * 10));
        TSectionSet calculated;
        for (CSectionData section : branch.Sections)
        {
            // Keeps elements 1 and 2 (sum 1.5 + 3.0 = 4.5). This must come before the calculation,
            // or the stored losses would include elements that are not written.
            section.Elements.erase(std::next(section.Elements.begin(), 2), section.Elements.end());
            CalcSectionHydraulics(section);
            calculated.insert(calculated.end(), section);
        }
        branch.Sections.swap(calculated);
        // The totals are summed from the results stored in the sections, so the calculated set has
        // to be swapped in first.
        UpdateBranchTotals(branch);
        QDomElement element = document.createElement(XmlNames::Branch());
        WriteHydraulicBranch(document, element, branch);
        module.appendChild(element);
    }
    // The root tags enclose the module element only in this order; the first append that fails
    // ends the chain and makes the result false.
    return QuorelAuxiliary::AppendBytesToFile(path, "<root>\n")
        && QuorelAuxiliary::AppendBytesToFile(path, QuorelAuxiliary::ProjectElementBytes(document))
        && QuorelAuxiliary::AppendBytesToFile(path, "</root>\n");
}

} // namespace

class TestHydraulicBenchmark : public QuorelTest::CProgramTest
{
    Q_OBJECT

private slots:
    void openAndSave()
    {
        QuorelTest::MeasureProgramProjects(*this, QStringLiteral("QuorelHydraulic.so"), QuorelInterfaces::ModuleHydraulic,
                                           QStringLiteral("Гидравлика"), QStringLiteral("hydraulic sections"),
                                           WriteProject);
    }

    // Ten branches of 100 sections recalculated.
    void thousandSections()
    {
        TBranchSet network;
        for (int b = 0; b < 10; ++b)
            network.insert(Branch(QStringLiteral("Ветка %1").arg(b + 1), 100));
        double check = 0.0;
        const std::vector<double> program =
            QuorelTest::BenchSamples(QuorelTest::BenchRuns(), [&] { check += Recalculate(network); });
        QVERIFY(std::isfinite(check));
        // The anchor calculates copies of the same sections without rebuilding the sets or summing
        // the branches, so the ratio shows what that work around the formulas costs.
        const std::vector<double> anchor = QuorelTest::BenchSamples(QuorelTest::BenchRuns(), [&] {
            for (const CBranchData& branch : network)
                for (const CSectionData& section : branch.Sections)
                {
                    CSectionData copy = section;
                    CalcSectionHydraulics(copy);
                    check += copy.TotalLossesPressure;
                }
        });
        QuorelTest::ReportBench(QStringLiteral("hydraulics: 1,000 sections recalculated (network / sections alone)"),
                                program, anchor);
    }

    // A branch shown in the branch dialog: its section table filled once.
    void branchDialogGrowth()
    {
        // Declared before the dialog, which is given its address, so that it is destroyed after
        // it.
        CMessage messages;
        CBranchDialog dialog(nullptr, &messages);
        std::vector<std::pair<double, std::vector<double>>> bySize;
        for (int sections : {1000, QuorelTest::BenchSize(10000, 3000)})
        {
            const CBranchData branch = Branch(QStringLiteral("Ветка 1"), sections);
            std::vector<double> shown = QuorelTest::BenchSamples(QuorelTest::BenchRuns(5, 1), [&] {
                dialog.SetBranchData(branch, 0.2, QStringLiteral("Вода"));
            });
            // The dialog has been filled several times by now, so an equal count also shows that
            // each fill replaces the earlier rows instead of adding to them.
            QCOMPARE(dialog.Form()->m_pSectionsTable->rowCount(), sections);
            TBranchSet network{branch};
            const std::vector<double> calculated =
                QuorelTest::BenchSamples(QuorelTest::BenchRuns(5, 1), [&] { Recalculate(network); });
            QuorelTest::ReportBench(QStringLiteral("hydraulics: branch of %1 sections shown in the branch dialog "
                                                   "(dialog / calculation of its sections)")
                                        .arg(sections),
                                    shown, calculated);
            bySize.emplace_back(double(sections), shown);
        }
        QuorelTest::ReportGrowth(QStringLiteral("hydraulics: branch shown in the branch dialog"), bySize);
    }
};

// The dialog needs the QApplication that this macro creates; the moc include below it is needed
// because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestHydraulicBenchmark)
#include "tst_hydraulic_benchmark.moc"
