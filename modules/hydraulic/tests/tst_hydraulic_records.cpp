// The hydraulic records in their project-file form: every value back after
// a write and a read, the two Asperity children, key order and dropped
// duplicates, and missing values.

#include "HD_Xml.h"
#include "HydraulicTestData.h"

#include <QtTest>

using namespace QuorelHydraulic;
using namespace HydraulicTestData;

namespace
{
// Makes the branch element the root of doc, so a caller can reach it both through the returned
// element and through doc.documentElement() after turning doc into text.
QDomElement WrittenBranch(QDomDocument& doc, const CBranchData& branch)
{
    QDomElement element = doc.createElement(XmlNames::Branch());
    doc.appendChild(element);
    WriteHydraulicBranch(doc, element, branch);
    return element;
}

// Lists the direct child tags in document order and keeps repeats, so one comparison checks order
// and count together. Grandchildren are left out.
QStringList ChildNames(const QDomElement& element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}
} // namespace

// Each slot builds its own documents and records, so the tests share no state and can run alone or
// in any order.
class TestHydraulicRecords : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip()
    {
        for (const CBranchData& branch : Network())
        {
            QDomDocument doc;
            const QDomElement element = WrittenBranch(doc, branch);
            // Through the text form, as a project file holds it.
            QDomDocument reread;
            // A failed QVERIFY leaves the whole slot, so the first branch that does not parse also
            // ends the check of those after it.
            QVERIFY(reread.setContent(doc.toString(1)));
            CBranchData read;
            ReadHydraulicBranch(reread.documentElement(), read);
            VerifySame(read, branch);
            Q_UNUSED(element);
        }
    }

    void elementLayout()
    {
        QDomDocument doc;
        const QDomElement branch = WrittenBranch(doc, *Network().begin());
        // The name and five totals come first, then one Section per section, two in this branch.
        QCOMPARE(ChildNames(branch),
                 QStringList({"BranchName", "TotalLinearLossesPressure", "TotalLossesPressureLocalResistance",
                              "TotalGravitationalLossesPressure", "TotalLossesPressureBranch", "TotalLength",
                              "Section", "Section"}));
        const QDomElement section = branch.firstChildElement(QStringLiteral("Section"));
        const QStringList sectionChildren = ChildNames(section);
        QCOMPARE(sectionChildren.mid(0, 6), QStringList({"SectionName", "PipeMaterial", "Asperity", "Asperity",
                                                         "DiameterInner", "Temperature"}));
        // 26 children stand before the first KMS, with Asperity counted twice, and this section
        // has two elements. Index 24 is therefore LossesLocalResistance, and mid(24) gives the
        // last four tags. A new field in the record shifts both numbers.
        QCOMPARE(sectionChildren.size(), 26 + 2);
        QCOMPARE(sectionChildren.mid(24), QStringList({"LossesLocalResistance", "SumKMS", "KMS", "KMS"}));
        // The two Asperity children: the mode text, then the roughness.
        const QDomElement mode = section.firstChildElement(QStringLiteral("Asperity"));
        QCOMPARE(mode.attribute(QStringLiteral("value")), QStringLiteral("Другой"));
        // Compared as a number, so the test does not depend on how the writer formats the digits.
        QCOMPARE(mode.nextSiblingElement(QStringLiteral("Asperity")).attribute(QStringLiteral("value")).toDouble(),
                 0.0125);
        // Elements in id order (1 before 3) whatever order they came in.
        const QDomElement kms = section.firstChildElement(QStringLiteral("KMS"));
        QCOMPARE(ChildNames(kms), QStringList({"KMSId", "TypeDevice", "SubTypeDevice", "DiameterPass", "Type_Number",
                                               "QuantityHomogeneousElement", "KMSSumResult", "KMSElement"}));
        QCOMPARE(kms.firstChildElement(QStringLiteral("KMSId")).attribute(QStringLiteral("value")), QStringLiteral("1"));
        // Sections by name in code-unit order: "Участок 1" before "Участок 10".
        QCOMPARE(section.firstChildElement(QStringLiteral("SectionName")).attribute(QStringLiteral("value")),
                 QStringLiteral("Участок 1"));
    }

    void branchesInCodeUnitOrder()
    {
        // The names first differ after the space, where "1" sorts below "2", so 10 comes before 2.
        // Listing "Ветка 2" first shows that the set orders them, not the insertion.
        const TBranchSet branches = {CBranchData(QStringLiteral("Ветка 2")), CBranchData(QStringLiteral("Ветка 10"))};
        QCOMPARE(branches.begin()->BranchName, QStringLiteral("Ветка 10"));
    }

    void duplicatesAndMissingValues()
    {
        QDomDocument doc;
        // Both repeats carry values unlike the first ones (9 against 1.5, 5 against "x"), so the
        // checks below can tell which of the two was kept.
        QVERIFY(doc.setContent(QStringLiteral(
            "<Branch><BranchName value=\"Кольцо\"/>"
            "<Section><SectionName value=\"А\"/><Asperity value=\"По СНиП\"/><Asperity value=\"0.2\"/>"
            "<Length value=\"x\"/>"
            "<KMS><KMSId value=\"2\"/><KMSElement value=\"1.5\"/></KMS>"
            "<KMS><KMSId value=\"2\"/><KMSElement value=\"9\"/></KMS></Section>"
            "<Section><SectionName value=\"А\"/><Length value=\"5\"/></Section>"
            "</Branch>")));
        CBranchData branch;
        ReadHydraulicBranch(doc.documentElement(), branch);
        QCOMPARE(branch.BranchName, QStringLiteral("Кольцо"));
        QCOMPARE(branch.TotalLength, 0.0);
        // Must pass before begin() is dereferenced, since that is undefined for an empty set. The
        // Elements size check below does the same.
        QCOMPARE(branch.Sections.size(), std::size_t(1));
        const CSectionData& section = *branch.Sections.begin();
        QCOMPARE(section.AsperityMode, QStringLiteral("По СНиП"));
        QCOMPARE(section.Asperity, 0.2);
        QCOMPARE(section.Length, 0.0);   // not a number, and the first section stays
        QCOMPARE(section.DeltaC, 0.0);   // missing: what is read replaces the default
        QCOMPARE(section.Elements.size(), std::size_t(1));
        // The first element with id 2 stays, and the later one with 9 is dropped.
        QCOMPARE(section.Elements.begin()->KMSElement, 1.5);
        QCOMPARE(section.Elements.begin()->QuantityHomogeneousElement, 0);
    }

    void emptyBranch()
    {
        QDomDocument doc;
        const QDomElement element = WrittenBranch(doc, CBranchData(QStringLiteral("Пустая")));
        // The name and five totals are written even without sections, and no Section follows.
        QCOMPARE(ChildNames(element).size(), 6);
        CBranchData read;
        ReadHydraulicBranch(element, read);
        QVERIFY(read.Sections.empty());
    }
};

// Runs without a GUI application, so a test that creates widgets would need QTEST_MAIN here.
QTEST_GUILESS_MAIN(TestHydraulicRecords)
#include "tst_hydraulic_records.moc"
