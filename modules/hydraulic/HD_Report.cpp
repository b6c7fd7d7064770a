/*
 * Lays out two reports as workbook cells: the network's branches with their local resistances, and
 * the elements of one section. Rows below the fixed headers come from a CReportRowCursor, which is
 * asked for blocks of rows that stay together. The page count functions list the same blocks in
 * the same order without writing anything, so a change to a writer's blocks needs the same change
 * in its count. Losses and sums are printed as the data holds them, so the calculation has to come
 * before the report.
 */
#include "HD_Report.h"

#include "CQuorelHydraulic.h"
#include "HD_KmsLookup.h"
#include "HD_Widgets.h"
#include "IReportManager.h"
#include "ReportCursor.h"
#include "ReportValue.h"
#include "UserNumber.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <algorithm>
#include <cmath>
#include <vector>

namespace QuorelHydraulic
{

using QuorelInterfaces::IReportManager;
using QuorelKmsDatabase::CKmsDatabase;
using QuorelModuleSkeleton::CReportPageGeometry;
using QuorelModuleSkeleton::CReportRowCursor;
using QuorelModuleSkeleton::CReportValue;

namespace
{

// First row of the branch table (below its three header rows) and of the
// element table of the section report.
constexpr int BranchTableFirstRow = 9;
constexpr int SectionTableFirstRow = 8;
// Rows taken by one line of a table. Pair() writes row + 1 outright, so this number cannot change
// without it.
constexpr int PairRows = 2;

QString Tr(const char* text)
{
    return QCoreApplication::translate("QApplication", text);
}

// A number as the dialogs and the page show it: the text the module's
// display function gives for it.
void WriteShown(IReportManager* m, int border, const QString& range, double value, QString (*shown)(double),
                int size, bool centred, bool emphasised)
{
    CReportValue::Shown(value, shown(value)).Write(m, border, range, size, centred, emphasised, emphasised);
}

// The range of columns over a pair of rows: "C9:D10".
QString Pair(const char* first, const char* last, int row)
{
    return QStringLiteral("%1%2:%3%4").arg(QLatin1String(first)).arg(row).arg(QLatin1String(last)).arg(row + 1);
}

void WriteBranchHeader(IReportManager* m, const CNetworkFacts& network)
{
    // Each title over cells of its own, wide enough for its text: merged
    // ranges that shared a row undid each other in the workbook and left
    // the texts clipped to one column.
    m->WriteCell(0, QStringLiteral("A3:D3"), Tr("1. Исходные данные:"), 10, false, true, false);
    m->WriteCell(0, QStringLiteral("E3:J3"), Tr("Тип системы: ") + network.systemType, 10, false, true, false);
    m->WriteCell(0, QStringLiteral("K3:Q3"), Tr("Присоединение: ") + network.connectionType, 10, false, true, false);
    m->WriteCell(0, QStringLiteral("R3:Y3"), Tr("Теплоноситель: ") + network.coolantType, 10, false, true, false);
    m->WriteCell(0, QStringLiteral("A4:K5"), Tr("2. Расчет"), 10, false, true, false);
    // The titles fill rows 6 to 8 and end right above BranchTableFirstRow. The flow title stops at
    // row 7, which leaves row 8 for the units of its two columns.
    const struct
    {
        const char* range;
        QString text;
        int size;
    } headers[] = {{"A6:B8", Tr("Ветка (кольцо)"), 9},
                   {"C6:D8", Tr("Участок"), 9},
                   {"E6:G8", Tr("Материал труб"), 9},
                   {"H6:H8", QStringLiteral("Ø") + Tr(" внутр. мм"), 8},
                   {"I6:I8", Tr("Темп. °С"), 9},
                   {"J6:J8", Tr("Вязк. мм2/с"), 9},
                   {"K6:L8", Tr("Теплоемк. Дж/кг К"), 9},
                   {"M6:M8", Tr("Плот. кг/м3"), 9},
                   {"N6:O7", Tr("Расход"), 9},
                   {"N8:N8", Tr("л/с"), 8},
                   {"O8:O8", Tr("кг/с"), 8},
                   {"P6:P8", Tr("Длина уч. м"), 9},
                   {"Q6:Q8", Tr("Скор. м/с"), 9},
                   {"R6:S8", Tr("Лин. потери давл., Па"), 9},
                   {"T6:U8", Tr("Потери на КМС Па"), 9},
                   {"V6:W8", Tr("Гравит. потери Па"), 9},
                   {"X6:Y8", Tr("Общие потери давл., Па"), 9}};
    for (const auto& header : headers)
        m->WriteCell(3, QLatin1String(header.range), header.text, header.size, true, true, false);
}

// Fills columns C to Y of one pair of rows. A and B stay free for the branch name, which
// WriteBranchReport writes once it knows how far the branch reaches.
void WriteSectionPair(IReportManager* m, int row, const CSectionData& s)
{
    m->WriteCell(1, Pair("C", "D", row), s.SectionName, 8, true, false, false);
    m->WriteCell(1, Pair("E", "G", row), s.PipeMaterial, 8, true, false, false);
    // The medium's properties, shown in no dialog, with the digits they
    // have; the workbook keeps every number at full precision.
    const struct
    {
        const char* first;
        const char* last;
        double value;
        int decimals;
    } medium[] = {{"J", "J", s.Viscosity, DecimalsOf(s.Viscosity, 1, 4)},
                  {"K", "L", s.HeatCapacity, DecimalsOf(s.HeatCapacity, 1, 2)},
                  {"M", "M", s.Compactness, DecimalsOf(s.Compactness, 1, 2)}};
    for (const auto& cell : medium)
        m->WriteNumber(1, Pair(cell.first, cell.last, row), cell.value, cell.decimals, 8, true, false, false);
    // The rest as the section dialog shows them.
    const struct
    {
        const char* first;
        const char* last;
        double value;
        QString shown;
    } cells[] = {{"H", "H", s.DiameterInner, DiameterText(s.DiameterInner)},
                 {"I", "I", s.Temperature, TemperatureText(s.Temperature)},
                 {"N", "N", s.ExpenseVolume, VolumeFlowText(s)},
                 {"O", "O", s.ExpenseMass, MassFlowText(s)},
                 {"P", "P", s.Length, LengthText(s.Length)},
                 {"Q", "Q", s.Speed, SpeedText(s.Speed)},
                 {"R", "S", s.LinearLossesPressure, PressureText(s.LinearLossesPressure)},
                 {"T", "U", s.LossesLocalResistance, PressureText(s.LossesLocalResistance)},
                 {"V", "W", s.GravitationalLosses, PressureText(s.GravitationalLosses)},
                 {"X", "Y", s.TotalLossesPressure, PressureText(s.TotalLossesPressure)}};
    // The number and its text go in together. The texts are made beforehand because the two flows
    // need the whole section: their digits depend on which flow was given.
    for (const auto& cell : cells)
        CReportValue::Shown(cell.value, cell.shown).Write(m, 1, Pair(cell.first, cell.last, row), 8, true, false, false);
}

// Closes a branch with the totals stored in it. The caption covers C to O, so the length and the
// losses land under the same columns as in the section rows.
void WriteBranchTotal(IReportManager* m, int row, const CBranchData& b)
{
    m->WriteCell(3, Pair("C", "O", row), Tr("ИТОГО"), 10, false, true, true);
    // The losses as the branch dialog shows them, the length as a section's.
    WriteShown(m, 3, Pair("P", "P", row), b.TotalLength, LengthText, 10, true, true);
    // Speeds have no total. The empty cell is still written, with the border argument of its
    // neighbours.
    m->WriteCell(3, Pair("Q", "Q", row), QString(), 8, true, false, false);
    WriteShown(m, 3, Pair("R", "S", row), b.TotalLinearLossesPressure, ResultText, 10, true, true);
    WriteShown(m, 3, Pair("T", "U", row), b.TotalLossesPressureLocalResistance, ResultText, 10, true, true);
    WriteShown(m, 3, Pair("V", "W", row), b.TotalGravitationalLossesPressure, ResultText, 10, true, true);
    WriteShown(m, 3, Pair("X", "Y", row), b.TotalLossesPressureBranch, ResultText, 10, true, true);
}

// The rows of the local-resistance part: its title and column header, then
// per section with elements a caption pair (the branch and section, the sum
// of the section's coefficients) and a pair per element. The title, the
// header, the first caption and its first element stay together; a caption
// stays with its first element.
constexpr int ResistanceTitleRows = 2 * PairRows;

// Gives the heights of the blocks that WriteLocalResistances will ask the cursor for, in the same
// order. Two sections with 3 and 1 elements give 8, 2, 2 and 4: the first caption block holds the
// title and header (4 rows), the caption (2) and the first element (2), and the last one only a
// caption and its element.
std::vector<int> LocalResistanceBlocks(const TBranchSet& branches)
{
    std::vector<int> blocks;
    for (const CBranchData& branch : branches)
        for (const CSectionData& section : branch.Sections)
        {
            // Besides having nothing to print, an empty section would make size() - 1 below wrap
            // round to a huge count.
            if (section.Elements.empty())
                continue;
            // While the list is empty, this is the first section with elements, the one that
            // carries the title. The writer tells the same case by its flag first.
            const int caption = 2 * PairRows + (blocks.empty() ? ResistanceTitleRows : 0);
            blocks.push_back(caption);
            blocks.insert(blocks.end(), section.Elements.size() - 1, PairRows);
        }
    return blocks;
}

void WriteElementPair(IReportManager* m, int row, const CKmsElementData& e, const CKmsDatabase* kms)
{
    m->WriteCell(1, Pair("A", "D", row), e.TypeDevice, 8, false, false, false);
    m->WriteCell(1, Pair("E", "Q", row), KmsElementName(kms, e), 8, false, false, false);
    m->WriteCell(1, Pair("R", "V", row), e.DiameterPass, 8, false, false, false);
    WriteShown(m, 1, Pair("W", "W", row), e.KMSElement, KmsText, 8, true, false);
    m->WriteNumber(1, Pair("X", "X", row), e.QuantityHomogeneousElement, 0, 8, true, false, false);
    WriteShown(m, 1, Pair("Y", "Y", row), e.KMSSumResult, KmsText, 8, true, false);
}

// Writes the third part of the branch report, going on with the cursor of the branch table. When
// no section has elements, nothing is placed and the title is left out too.
void WriteLocalResistances(IReportManager* m, CReportRowCursor& cursor, const TBranchSet& branches,
                           const CKmsDatabase* kms)
{
    bool first = true;
    for (const CBranchData& branch : branches)
        for (const CSectionData& section : branch.Sections)
        {
            if (section.Elements.empty())
                continue;
            // One request covers the caption and its first element, plus the title and header the
            // first time, so that no page break falls between them. Inside the block the row is
            // moved on by hand: from row 20 the title is at 20, the header at 22, the caption at
            // 24 and the first element at 26.
            int row = cursor.Place(2 * PairRows + (first ? ResistanceTitleRows : 0));
            if (first)
            {
                m->WriteCell(0, Pair("A", "K", row), Tr("3. Местные сопротивления участков"), 10, false, true, false);
                row += PairRows;
                m->WriteCell(3, Pair("A", "D", row), Tr("Группа"), 9, true, true, false);
                m->WriteCell(3, Pair("E", "Q", row), Tr("Элемент"), 9, true, true, false);
                m->WriteCell(3, Pair("R", "V", row), Tr("Соед. ") + QStringLiteral("Ø") + Tr(", мм"), 9, true,
                             true, false);
                m->WriteCell(3, Pair("W", "W", row), Tr("КМС элем."), 8, true, true, false);
                m->WriteCell(3, Pair("X", "X", row), Tr("К-во элем."), 8, true, true, false);
                m->WriteCell(3, Pair("Y", "Y", row), Tr("КМС узла"), 8, true, true, false);
                row += PairRows;
                // Cleared only here, after a section with elements was met, so leading sections
                // without elements do not use up the title.
                first = false;
            }
            m->WriteCell(3, Pair("A", "V", row),
                         Tr("%1, %2: сумма КМС").arg(branch.BranchName, section.SectionName), 9, false, true, true);
            WriteShown(m, 3, Pair("W", "Y", row), section.SumKMS, KmsText, 9, true, true);
            auto element = section.Elements.begin();
            // The first element's rows are already part of the caption's block. Asking the cursor
            // for them again would leave a gap and upset the page count; only the later elements
            // ask for a pair of their own.
            WriteElementPair(m, row + PairRows, *element, kms);
            for (++element; element != section.Elements.end(); ++element)
                WriteElementPair(m, cursor.Place(PairRows), *element, kms);
        }
}

} // namespace

// Counts the pages WriteBranchReport will fill. Each branch gives a pair per section and one for
// its total, so branches with 3 and 2 sections give 4 + 3 = 7 pairs, or 14 rows, before the blocks
// of the local resistances follow.
int BranchReportPageCount(const TBranchSet& branches)
{
    std::vector<int> blocks;
    for (const CBranchData& branch : branches)
        blocks.insert(blocks.end(), branch.Sections.size() + 1, PairRows);
    const std::vector<int> resistances = LocalResistanceBlocks(branches);
    blocks.insert(blocks.end(), resistances.begin(), resistances.end());
    // The flag and the first row must be those the writer gives its cursor, or the two would break
    // pages at different places.
    return CReportPageGeometry::PageCount(blocks, true, BranchTableFirstRow);
}

void WriteBranchReport(IReportManager* manager, const TBranchSet& branches, const CNetworkFacts& network,
                       const CKmsDatabase* kms)
{
    if (!manager)
        return;
    manager->ResetPageNumber();
    // Without branches not even the header is written, but the report is still shown.
    if (branches.empty())
    {
        manager->ShowReport();
        return;
    }
    WriteBranchHeader(manager, network);
    CReportRowCursor cursor(manager, true, BranchTableFirstRow);
    for (const CBranchData& branch : branches)
    {
        // The branch name spans the branch's rows on the page its total lands on.
        int nameFirstRow = -1;
        int namePage = 0;
        // Takes the next pair of rows and keeps track of where the branch name has to start. The
        // first call sets the start, and so does each change of page, so the merged name cell does
        // not reach across a page break. All rows of a branch must be taken through this function,
        // not from the cursor directly.
        auto place = [&]() {
            const int row = cursor.Place(PairRows);
            if (nameFirstRow < 0 || cursor.Page() != namePage)
            {
                nameFirstRow = row;
                namePage = cursor.Page();
            }
            return row;
        };
        for (const CSectionData& section : branch.Sections)
            WriteSectionPair(manager, place(), section);
        // The total is placed even for a branch without sections, so nameFirstRow is set by the
        // time the name is written.
        const int totalRow = place();
        WriteBranchTotal(manager, totalRow, branch);
        // Written last because its end is known only now. Three sections from row 9 on one page
        // take rows 9, 11 and 13 and the total takes 15, which gives A9:B16.
        manager->WriteCell(3, QStringLiteral("A%1:B%2").arg(nameFirstRow).arg(totalRow + 1), branch.BranchName, 8,
                           true, false, false);
    }
    // The same cursor goes on, so the local resistances start below the last total, just as
    // BranchReportPageCount appends their blocks.
    WriteLocalResistances(manager, cursor, branches, kms);
    manager->ShowReport();
}

int SectionReportPageCount(const CSectionData& section)
{
    // The two extra pairs are the sum of the coefficients and the pressure loss: 5 elements make 7
    // pairs, or 14 rows. The round brackets ask for that many copies of PairRows.
    const std::vector<int> blocks(section.Elements.size() + 2, PairRows);
    return CReportPageGeometry::PageCount(blocks, true, SectionTableFirstRow);
}

// Writes one section's elements and, below them, two closing lines. The element rows use the same
// columns as WriteElementPair but larger text, so a change of columns belongs in both places.
void WriteSectionReport(IReportManager* manager, const CSectionData& s, const CKmsDatabase* kms)
{
    if (!manager)
        return;
    manager->ResetPageNumber();
    // A section without elements gets neither header nor sums, but the report is still shown.
    if (s.Elements.empty())
    {
        manager->ShowReport();
        return;
    }
    manager->WriteCell(0, QStringLiteral("C4:K5"), Tr("Участок: ") + s.SectionName, 10, false, true, true);
    manager->WriteCell(0, QStringLiteral("L4:Y5"), Tr("Динамическое давление, Па: ") + ResultText(s.DynamicPressure),
                       10, false, true, true);
    manager->WriteCell(3, QStringLiteral("A6:D7"), Tr("Группа"), 10, true, true, false);
    manager->WriteCell(3, QStringLiteral("E6:Q7"), Tr("Элемент"), 10, true, true, false);
    manager->WriteCell(3, QStringLiteral("R6:V7"), Tr("Соед. ") + QStringLiteral("Ø") + Tr(", мм"), 10, true, true,
                       false);
    manager->WriteCell(3, QStringLiteral("W6:W7"), Tr("КМС элем."), 8, true, true, false);
    manager->WriteCell(3, QStringLiteral("X6:X7"), Tr("К-во элем."), 8, true, true, false);
    manager->WriteCell(3, QStringLiteral("Y6:Y7"), Tr("КМС узла"), 8, true, true, false);

    CReportRowCursor cursor(manager, true, SectionTableFirstRow);
    for (const CKmsElementData& e : s.Elements)
    {
        const int row = cursor.Place(PairRows);
        manager->WriteCell(1, Pair("A", "D", row), e.TypeDevice, 10, false, false, false);
        manager->WriteCell(1, Pair("E", "Q", row), KmsElementName(kms, e), 10, false, false, false);
        manager->WriteCell(1, Pair("R", "V", row), e.DiameterPass, 10, false, false, false);
        WriteShown(manager, 1, Pair("W", "W", row), e.KMSElement, KmsText, 8, true, false);
        manager->WriteNumber(1, Pair("X", "X", row), e.QuantityHomogeneousElement, 0, 8, true, false, false);
        WriteShown(manager, 1, Pair("Y", "Y", row), e.KMSSumResult, KmsText, 8, true, false);
    }
    // The closing lines are placed as separate pairs, as SectionReportPageCount counts them, so a
    // page may end between them.
    int row = cursor.Place(PairRows);
    manager->WriteCell(3, Pair("A", "V", row), Tr("Сумма КМС: "), 10, false, true, true);
    WriteShown(manager, 3, Pair("W", "Y", row), s.SumKMS, KmsText, 10, false, true);
    row = cursor.Place(PairRows);
    manager->WriteCell(3, Pair("A", "V", row), Tr("Потери давления на местные сопротивления, Па: "), 10, false,
                       true, true);
    WriteShown(manager, 3, Pair("W", "Y", row), s.LossesLocalResistance, PressureText, 10, false, true);
    manager->ShowReport();
}

// Names made only of spaces count as empty. When both are, the result is an empty string, which
// RunModuleReport takes to mean the whole network.
QString SectionReportRecord(const QString& branchName, const QString& sectionName)
{
    QStringList names;
    for (const QString& name : {branchName.trimmed(), sectionName.trimmed()})
        if (!name.isEmpty())
            names << name;
    return names.join(QStringLiteral(", "));
}

// Starts a report in the order the manager needs: reset, record, generation, then the cells. The
// page count comes from the caller and should be that of the matching count function for the same
// data.
void RunModuleReport(CQuorelHydraulic* module, QWidget* parent, QuorelInterfaces::ReportOutput kind, int section, int pageCount,
                     const std::function<void(IReportManager*)>& workbookWriter, const QString& record)
{
    IReportManager* manager = module ? module->GetReportManager() : nullptr;
    if (!manager)
    {
        // Without a module there is no message table to title the box, so the call ends silently.
        if (module)
            QMessageBox::critical(parent, module->GetMessage()->GetTitle(),
                                  QuorelModuleSkeleton::SkeletonMessageText(QuorelModuleSkeleton::SkeletonMessage::NoReportInstance), QMessageBox::Ok);
        return;
    }
    manager->Reset();
    manager->SetReportRecord(record);
    manager->GenerateReport(module->GetReportData(), kind, module->GetProjectData(), section, pageCount, true);
    // For other kinds of output the writer is not called. For a workbook it must hold a function,
    // since calling an empty std::function throws.
    if (kind == QuorelInterfaces::ReportWorkbook)
        workbookWriter(manager);
}

} // namespace QuorelHydraulic
