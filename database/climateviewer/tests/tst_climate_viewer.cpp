// The climate viewer window, its tree, its four value pages and the
// exchange of values between the pages and the chosen settlement.

#include "ClimateViewerTestSupport.h"
#include "FieldValue.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTreeWidgetItemIterator>

#include <climits>

using namespace ClimateViewerTest;

namespace
{
// These names must match the fixture's rows letter for letter: they serve both as lookup keys in
// the holder and as the expected texts of the tree items. They are plain char literals, so the
// uses below pass them through U() to get a QString.
const char* const kRussia = "РОССИЙСКАЯ ФЕДЕРАЦИЯ";
const char* const kLeningrad = "Ленинградская область";
const char* const kMoscowRegion = "Московская область";
} // namespace

// Drives the viewer as a user would and checks the result on both sides: what the window shows,
// and what the holder behind m_db has stored. A test opens the viewer through the fixture, picks a
// tree item, reads or types into the numbered edits of a page, and then compares the holder with a
// copy taken before. Dialogs block the call that opens them, so their answers have to be queued
// first. The order of the slots carries no meaning, since init() and cleanup() run around every
// test function and every data row.
class TestClimateViewer : public QObject, private CViewerFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // QtTest runs the private slots as tests, apart from the reserved names init and cleanup. A
    // slot ending in _data is not a test itself: it fills the table for the slot of the same name
    // without the ending, which then runs once per row.
    void windowHasFormPagesAndButtons();
    void pagesHaveTheirValueEdits_data();
    void pagesHaveTheirValueEdits();
    void treeFollowsTheDatabase();
    void firstCountryOffersItsActions();
    void titleNamesTheEdition_data();
    void titleNamesTheEdition();
    void regionNamesAreNotCut();
    void longNamesFitAtOpeningSize_data();
    void longNamesFitAtOpeningSize();
    void settlementWithoutNameIsLeftOut();
    void settlementMissingFromTheDatabaseIsIgnored();
    void clickOffersActionsByLevel_data();
    void clickOffersActionsByLevel();
    void mouseClickChoosesSettlement();
    void keyboardMoveShowsTheCurrentItem();
    void rightClickActsOnTheClickedItem();
    void settlementValuesAreShown_data();
    void settlementValuesAreShown();
    void countryOrRegionShowsEmptyValues_data();
    void countryOrRegionShowsEmptyValues();
    void typingWritesThatValueAlone_data();
    void typingWritesThatValueAlone();
    void typingWithoutSettlementChangesNothing();
    void showingRoundsButKeepsTheStoredValue();
    void editingOnePageLeavesTheOthers();
    void redactorOnEmptyEditionAddsOneCountry();
    void leavingWithEditsAsksOnce_data();
    void leavingWithEditsAsksOnce();
    void redactorDiscardsEditsOnNo();
};

// QtTest finds this slot by its exact lower-case name; the work is done by the fixture's Init().
// Renaming it would turn it into an ordinary test and leave the others without their set-up.
void TestClimateViewer::init()
{
    Init();
}

// QtTest calls this after a failed test too, so what a test leaves behind when a check returns
// early is still handed to the fixture.
void TestClimateViewer::cleanup()
{
    Cleanup();
}

// Checks the fixed parts of the window first and changes nothing while doing so. Only the last
// block edits the tree, to show that the exit button goes through the same question about unsaved
// changes as closing the window.
void TestClimateViewer::windowHasFormPagesAndButtons()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    QCOMPARE(viewer->objectName(), QStringLiteral("CClimateFormDialog"));
    QCOMPARE(viewer->windowTitle(), U("База климатологии, редакция 1999 года"));
    // Qt can give a dialog a context help button in its title bar on its own; this window must
    // have that hint switched off.
    QVERIFY(!(viewer->windowFlags() & Qt::WindowContextHelpButtonHint));

    QTabWidget* tabs = Tabs(viewer);
    QCOMPARE(tabs->count(), 4);
    const QStringList titles = {U("Холодный период года"), U("Теплый период года"), U("Температура воздуха"),
                                U("Парциальное давление водяного пара")};
    // The tab position, the index given to GetPage() and the page's own index must be the same
    // number. The other tests rely on it when they switch to a page and then read its edits by one
    // index.
    for (int i = 0; i < 4; ++i)
    {
        QCOMPARE(tabs->tabText(i), titles[i]);
        // QCOMPARE takes two values of one type, hence the cast of the page to its QWidget base.
        QCOMPARE(tabs->widget(i), static_cast<QWidget*>(viewer->GetPage(i)));
        QCOMPARE(viewer->GetPage(i)->GetPageIndex(), i);
    }
    // "tab" and "tab_2" are the names Qt Designer gives to the first pages of a new tab widget.
    // Neither may remain beside the four real pages.
    QVERIFY(!viewer->findChild<QWidget*>(QStringLiteral("tab")));
    QVERIFY(!viewer->findChild<QWidget*>(QStringLiteral("tab_2")));

    QTreeWidget* tree = Tree(viewer);
    QCOMPARE(tree->columnCount(), 1);
    QVERIFY(tree->isHeaderHidden());
    QCOMPARE(tree->headerItem()->text(0), U("База климатологии"));
    // Under this policy Qt builds the context menu from the tree's own actions. Replacing those
    // actions when the current item changes is therefore enough to change the menu.
    QCOMPARE(tree->contextMenuPolicy(), Qt::ActionsContextMenu);

    // The buttons are found by object name, so renaming them in the form breaks this test and the
    // others that leave through okButton.
    auto* save = viewer->findChild<QPushButton*>(QStringLiteral("saveChangesBtn"));
    auto* quit = viewer->findChild<QPushButton*>(QStringLiteral("okButton"));
    QVERIFY(save && quit);
    QCOMPARE(save->text(), U("Сохранить изменения в базе данных"));
    QCOMPARE(quit->text(), U("Выйти"));
    QVERIFY(!save->icon().isNull());
    QVERIFY(!quit->icon().isNull());

    // "Выйти" after a tree edit asks first ("Нет" drops the edit).
    Click(viewer, Item(viewer, U(kRussia)));
    // Queued before the action is triggered, because the input dialog opens inside Trigger() and
    // would otherwise wait for a user.
    QuorelTest::AnswerNextInputDialog(U("Новгородская область"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить область")));
    QVERIFY(viewer->IsModified());
    // Starts the list of answered dialogs afresh, so that the size of 1 checked below counts the
    // question on leaving and not the input dialog for the region name.
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::No,
                                     QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе"));
    quit->click();
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    QVERIFY(!viewer->isVisible());
    // Leaving by this button ends the dialog as accepted even though the edits were dropped; the
    // result code does not tell whether anything was saved.
    QCOMPARE(viewer->result(), int(QDialog::Accepted));
    // The answer "Нет" has to undo the edit in the holder as well. Closing the window alone would
    // leave the added region in memory.
    QVERIFY(!m_db->FindCountry(U(kRussia))->FindRegion(U("Новгородская область")));
    QCOMPARE(QUOREL_ANSWERED_TEXT(0), U("Данные были изменены! Хотите сохранить изменения в базе данных?"));
}

// The count is the number of line edits on the page, and also the highest number an edit can have,
// because the numbering starts at 1.
void TestClimateViewer::pagesHaveTheirValueEdits_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("count");
    QTest::newRow("cold") << 0 << "CColdSeasonDialog" << 22;
    QTest::newRow("warm") << 1 << "CWarmSeasonDialog" << 12;
    QTest::newRow("temperature") << 2 << "CTemperatureDialog" << 13;
    QTest::newRow("pressure") << 3 << "CPressureDialog" << 13;
}

void TestClimateViewer::pagesHaveTheirValueEdits()
{
    QFETCH(int, page);
    QFETCH(QString, form);
    QFETCH(int, count);
    CClimateDatabaseViewer* viewer = OpenViewer();
    CClimateValuePage* p = viewer->GetPage(page);
    QCOMPARE(p->objectName(), form);
    QCOMPARE(p->GetValueCount(), count);
    // A search through all children finds the same number, so the form has no line edit that the
    // page's own numbering leaves out.
    QCOMPARE(p->findChildren<QLineEdit*>().size(), count);
    // The labels' texts without the colon, alone and after their group
    // box's title.
    QStringList labels;
    for (const QLabel* label : p->findChildren<QLabel*>())
    {
        // simplified() turns line breaks and runs of spaces into single spaces, so a label wrapped
        // over several lines still compares equal to a one-line caption.
        QString text = label->text().simplified();
        // chop(0) removes nothing, so a label without a colon keeps its last letter. A label "X:"
        // in a box titled "G" gives the two entries "X" and "G: X".
        text.chop(text.endsWith(QLatin1Char(':')) ? 1 : 0);
        labels << text;
        if (const auto* group = qobject_cast<const QGroupBox*>(label->parentWidget()))
            labels << group->title() + QStringLiteral(": ") + text;
    }
    int views = 0;
    for (int n = 1; n <= count; ++n)
    {
        QLineEdit* edit = p->GetValueEdit(n);
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), QStringLiteral("lineEdit_%1").arg(n));
        // A validator would swallow keystrokes without a word. The fields accept the text and
        // leave the judging to the code that refuses a value under the field's caption.
        QVERIFY(!edit->validator());
        // The first country is current: no settlement holds what would be
        // typed, so the fields take no typing yet.
        QVERIFY(edit->isReadOnly());
        QVERIFY(edit->text().isEmpty());
        // Each field has the name its refusals give it: its label's, after
        // the title of its group box where the label names a month or a
        // period only.
        const QString caption = p->GetValueCaption(n);
        QVERIFY(!caption.isEmpty());
        QVERIFY(!caption.endsWith(QLatin1Char(':')));
        QVERIFY2(labels.contains(caption), qPrintable(caption));
        // A number field is a view of its field's value object (a wind
        // direction is a text field).
        if (const QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(edit))
        {
            // The caption has two sources, the page and the specification of the value object, and
            // they must agree, or a refusal would name the field differently from the page.
            QCOMPARE(value->Spec().Caption(), caption);
            // Each number may be left out: an emptied field means a value not given, not an error.
            QVERIFY(value->Spec().optional);
            ++views;
        }
    }
    // The first two pages have one wind direction field each, which is text and has no value
    // object. So 22 edits give 21 views and 12 give 11, while the two monthly pages have 13 of 13.
    QCOMPARE(views, page <= PageWarmSeason ? count - 1 : count);
    // Numbers just outside 1..count give null. Zero is outside as well, which catches an edit
    // looked up with a zero-based index.
    QVERIFY(!p->GetValueEdit(0));
    QVERIFY(!p->GetValueEdit(count + 1));
    // The labels write their numbers (the probabilities 0.98, 0.94...) with
    // the decimal point the values are shown with.
    static const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
    for (const QLabel* label : p->findChildren<QLabel*>())
        QVERIFY2(!label->text().contains(decimalComma), qPrintable(label->text()));
}

// Compares the tree with the holder and with the names the fixture is known to have. The fixed
// numbers matter: a holder that had read nothing would still agree with an empty tree.
void TestClimateViewer::treeFollowsTheDatabase()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    QTreeWidget* tree = Tree(viewer);
    const std::vector<CClimateCountry>& countries = m_db->GetCountries();
    QCOMPARE(tree->topLevelItemCount(), int(countries.size()));
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->text(0), U(kRussia));
    QCOMPARE(tree->topLevelItem(1)->text(0), U("УКРАИНА"));
    QTreeWidgetItem* russia = tree->topLevelItem(0);
    QCOMPARE(russia->childCount(), 2);
    QCOMPARE(russia->child(0)->text(0), U(kLeningrad));
    QCOMPARE(russia->child(0)->childCount(), 2);
    QCOMPARE(russia->child(0)->child(0)->text(0), U("Санкт-Петербург"));
    QCOMPARE(russia->child(0)->child(1)->text(0), U("Выборг"));
    QCOMPARE(russia->child(1)->child(0)->text(0), U("Москва"));
    // The first country is made current when the tree is built, without a click; the tests that
    // trigger a country's action right after opening depend on this.
    QCOMPARE(tree->currentItem(), russia);

    // Rebuilding gives the same tree, not a second copy.
    viewer->BuildClimateTree(m_db->GetCountries());
    // A rebuild that added items without clearing the old ones would give 4 countries here instead
    // of 2.
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(0)->childCount(), 2);
}

void TestClimateViewer::firstCountryOffersItsActions()
{
    // The first country is the current item from the start: a right click
    // on it offers its actions without a left click first.
    CClimateDatabaseViewer* viewer = OpenViewer();
    QCOMPARE(Tree(viewer)->currentItem(), Item(viewer, U(kRussia)));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The empty string is the entry without text that parts adding a region from the
    // actions on countries.
    QCOMPARE(OfferedActions(viewer), (QStringList{U("Добавить область"), QString(), U("Добавить страну"),
                                                  U("Изменить страну"), U("Удалить страну")}));
    // A country is current, but the current settlement stays null; callers have to test the
    // pointer before using it.
    QVERIFY(!viewer->GetCurrentSettlement());
    QVERIFY(!viewer->IsModified());
}

// The edition is an index, not a year: 0 opens the 1999 edition and 1 the 2013 one.
void TestClimateViewer::titleNamesTheEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("title");
    QTest::newRow("1999") << 0 << U("База климатологии, редакция 1999 года");
    QTest::newRow("2013") << 1 << U("База климатологии, редакция 2013 года");
}

void TestClimateViewer::titleNamesTheEdition()
{
    QFETCH(int, edition);
    QFETCH(QString, title);
    QCOMPARE(OpenViewer(edition)->windowTitle(), title);
}

// Adds one very long region name through the viewer's own action and checks that the column grows
// with it. No click comes first, because the first country is already current and offers that
// action.
void TestClimateViewer::regionNamesAreNotCut()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    QuorelTest::AnswerNextInputDialog(U("Ханты-Мансийский автономный округ - Югра (Тюменская область)"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить область")));
    QTreeWidget* tree = Tree(viewer);
    // A region's row is hidden while its country is collapsed; expanding brings the long name into
    // the part of the tree that is laid out and measured.
    tree->expandAll();
    QTreeWidgetItem* region = Item(viewer, U(kRussia), U("Ханты-Мансийский автономный округ - Югра (Тюменская область)"));
    QVERIFY(region);
    // The column is as wide as its widest text, indentation included.
    const int needed = tree->indentation() + tree->fontMetrics().horizontalAdvance(region->text(0));
    // On failure the message gives both widths, the column's first and then the needed one, since
    // a bare "false" would not tell how much is missing.
    QVERIFY2(tree->columnWidth(0) >= needed, qPrintable(QStringLiteral("%1 < %2").arg(tree->columnWidth(0)).arg(needed)));
    // Keep the tree unchanged for the close.
    QuorelTest::AnswerNextMessageBox(QMessageBox::No,
                                     QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе"));
    // The question opens inside close(), so its answer had to be queued above.
    viewer->close();
}

// The same names take up different widths in different fonts, so the opening size is checked with
// two families.
void TestClimateViewer::longNamesFitAtOpeningSize_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("DejaVu Sans") << QStringLiteral("DejaVu Sans");
    QTest::newRow("Liberation Sans") << QStringLiteral("Liberation Sans");
}

// The longest region names of the 2013 edition, each with a settlement, are
// seen whole at the window's opening size: no name is cut and the tree needs
// no sideways scrolling, expanded or not.
void TestClimateViewer::longNamesFitAtOpeningSize()
{
    QFETCH(QString, family);
    // The application font is shared by the whole process. It is kept here so that the last line
    // can put it back, and the new one is set before the viewer opens so that the window is laid
    // out with it.
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(QFont(family, 9));

    // The regions go straight into the holder before the viewer opens, not through the viewer's
    // actions. They are therefore no edits of the window, and the close at the end needs no answer
    // queued.
    CClimateCountry* russia = Edition(0)->FindCountry(U(kRussia));
    QVERIFY(russia);
    for (const char* name : {"Ханты-Мансийский автономный округ - Югра", "Республика Северная Осетия - Алания",
                             "Кабардино-Балкарская Республика", "Республика Адыгея (Адыгея)"})
    {
        CClimateRegion region(U(name));
        region.AddSettlement(CClimateSettlement(U("Петропавловск-Камчатский")));
        russia->AddRegion(region);
    }
    CClimateDatabaseViewer* viewer = OpenViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTreeWidget* tree = Tree(viewer);
    // The collapsed state must come first: expandAll() is not undone within the loop.
    for (bool expanded : {false, true})
    {
        if (expanded)
            tree->expandAll();
        // Lets the posted layout and scroll bar updates run, so that the sizes read below belong
        // to the new state.
        QCoreApplication::processEvents();
        // A hidden bar and a bar with a maximum of 0 both mean that there is nothing to scroll to
        // sideways.
        QVERIFY2(!tree->horizontalScrollBar()->isVisible() || tree->horizontalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("%1 px shown of %2").arg(tree->viewport()->width()).arg(tree->columnWidth(0))));
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
        {
            // The iterator also visits items under collapsed parents, which have no place on
            // screen to measure. While collapsed, only the countries are checked.
            if (expanded || !(*it)->parent())
            {
                // The item's part of the column (indentation left out)
                // holds its whole text, and the column ends inside the tree.
                const QRect rect = tree->visualItemRect(*it);
                const int needed = tree->fontMetrics().horizontalAdvance((*it)->text(0));
                // right() is the last pixel inside the rectangle, so it must be strictly less than
                // the width: in a viewport 300 wide, the last column that can be seen is 299. The
                // second half compares the item's own width with its text.
                QVERIFY2(rect.right() < tree->viewport()->width() && rect.width() >= needed,
                         qPrintable((*it)->text(0) + QStringLiteral(": %1..%2 of %3")
                                                          .arg(rect.left())
                                                          .arg(rect.right())
                                                          .arg(tree->viewport()->width())));
            }
        }
    }
    viewer->close();
    QApplication::setFont(applicationFont);
}

void TestClimateViewer::settlementWithoutNameIsLeftOut()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    // A row with an empty name is read as a settlement without a name; it
    // stands in the first region of the first country, before every other.
    CClimateRegion* leningrad = m_db->FindCountry(U(kRussia))->FindRegion(U(kLeningrad));
    // Inserted at the front of the vector, so that a tree which stopped at the first nameless row,
    // or shifted its items by one, would lose or misplace the named settlements after it.
    leningrad->GetSettlements().insert(leningrad->GetSettlements().begin(), CClimateSettlement(QString()));
    m_db->FindCountry(U(kRussia))->FindRegion(U(kMoscowRegion))->AddSettlement(CClimateSettlement(QString()));

    // Only the log says so, once; no message box.
    QTest::ignoreMessage(QtWarningMsg, "Climate tree: 2 settlement row(s) without a name left out.");
    viewer->BuildClimateTree(m_db->GetCountries());
    QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());

    // Every named country, region and settlement is there, in order.
    QTreeWidget* tree = Tree(viewer);
    QCOMPARE(tree->topLevelItemCount(), 2);
    QCOMPARE(tree->topLevelItem(1)->text(0), U("УКРАИНА"));
    QCOMPARE(tree->topLevelItem(1)->childCount(), int(m_db->FindCountry(U("УКРАИНА"))->GetRegions().size()));
    QTreeWidgetItem* region = Item(viewer, U(kRussia), U(kLeningrad));
    // The holder now has three settlements in this region and the tree shows two; the nameless one
    // leaves no blank item.
    QCOMPARE(region->childCount(), 2);
    QCOMPARE(region->child(0)->text(0), U("Санкт-Петербург"));
    QCOMPARE(region->child(1)->text(0), U("Выборг"));
    // The holder has two settlements here, Moscow and the nameless one, and one of them is shown.
    QCOMPARE(Item(viewer, U(kRussia), U(kMoscowRegion))->childCount(), 1);
    QVERIFY(Item(viewer, U(kRussia), U(kMoscowRegion), U("Москва")));
    QCOMPARE(tree->currentItem(), Item(viewer, U(kRussia)));
}

// Covers a tree that has fallen behind the holder: an item is clicked whose record no longer
// exists. The viewer must look the record up again, find nothing and stay as it was.
void TestClimateViewer::settlementMissingFromTheDatabaseIsIgnored()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    // The country is clicked first, so that there is a known offer of actions to compare with
    // after the failed choice.
    ShowPage(viewer, 0);
    Click(viewer, Item(viewer, U(kRussia)));
    const QStringList offered = OfferedActions(viewer);
    // The record goes while its item stays in the tree.
    m_db->FindCountry(U(kRussia))->FindRegion(U(kLeningrad))->RemoveSettlement(U("Выборг"));
    // The copy is taken after the removal; a difference found later can then only come from the
    // click or the typing.
    const std::vector<CClimateCountry> before = m_db->GetCountries();
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Выборг")));
    QVERIFY(!viewer->GetCurrentSettlement());
    // The menu still offers the country's actions. Offering a settlement's actions here would let
    // them run without a settlement.
    QCOMPARE(OfferedActions(viewer), offered);
    QCOMPARE(Edit(viewer, 0, 1)->text(), QString());
    // With no current settlement the typed text has nowhere to go, and the comparison below shows
    // that it reaches no other record either.
    Type(Edit(viewer, 0, 1), QStringLiteral("-50"));
    QVERIFY(SameTree(m_db->GetCountries(), before));
    QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
}

// Empty names stop the path at the level above: with both empty, the item is the country; with
// only the settlement empty, it is the region.
void TestClimateViewer::clickOffersActionsByLevel_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<bool>("current");
    QTest::newRow("country") << QString() << QString()
                             << QStringList{U("Добавить область"), QString(), U("Добавить страну"),
                                            U("Изменить страну"), U("Удалить страну")}
                             << false;
    QTest::newRow("region") << U(kLeningrad) << QString()
                            << QStringList{U("Добавить город"), QString(), U("Изменить область"),
                                           U("Удалить область")}
                            << false;
    QTest::newRow("settlement") << U(kLeningrad) << U("Выборг")
                                << QStringList{U("Изменить город"), U("Удалить город")} << true;
}

void TestClimateViewer::clickOffersActionsByLevel()
{
    QFETCH(QString, region);
    QFETCH(QString, settlement);
    QFETCH(QStringList, offered);
    QFETCH(bool, current);
    CClimateDatabaseViewer* viewer = OpenViewer();
    // A settlement first, so that every case starts from another offer.
    Click(viewer, Item(viewer, U(kRussia), U(kMoscowRegion), U("Москва")));
    Click(viewer, Item(viewer, U(kRussia), region, settlement));
    QCOMPARE(OfferedActions(viewer), offered);
    if (current)
    {
        QVERIFY(viewer->GetCurrentSettlement());
        QCOMPARE(viewer->GetCurrentSettlement()->GetName(), settlement);
        // The pointers are compared, not the contents: the viewer must work on the holder's own
        // record. A copy with equal values would pass the name check but lose the edits.
        QCOMPARE(viewer->GetCurrentSettlement(), Settlement(m_db, U(kRussia), region, settlement));
    }
    else
    {
        QVERIFY(!viewer->GetCurrentSettlement());
    }
}

// Sends a real mouse event instead of using the Click() helper, to show that the path from the
// tree widget's own event handling to the page works too.
void TestClimateViewer::mouseClickChoosesSettlement()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTreeWidget* tree = Tree(viewer);
    // An item under a collapsed parent has no rectangle to click into.
    tree->expandAll();
    QTreeWidgetItem* item = Item(viewer, U(kRussia), U(kLeningrad), U("Санкт-Петербург"));
    const QRect rect = tree->visualItemRect(item);
    QVERIFY(rect.isValid());
    // Item views take their mouse events on the viewport, and visualItemRect() gives its
    // coordinates there. Sent to the tree itself, the click would be off by the frame.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(), rect.center());
    QVERIFY(viewer->GetCurrentSettlement());
    QCOMPARE(viewer->GetCurrentSettlement()->GetName(), U("Санкт-Петербург"));
    QCOMPARE(Edit(viewer, 0, 1)->text(), QStringLiteral("-30"));
}

// Moving by keyboard changes the current item without any click, so the values, the current
// settlement and the offered actions must follow the current item and not the mouse.
void TestClimateViewer::keyboardMoveShowsTheCurrentItem()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Выборг")));
    QCOMPARE(Edit(viewer, 0, 1)->text(), QStringLiteral("-33"));
    QTreeWidget* tree = Tree(viewer);
    // Key_Down goes to the next visible row. With the Moscow region collapsed, the second press
    // would land on the next country instead of on Moscow.
    tree->expandAll();
    tree->setFocus();
    // Down from Vyborg: the Moscow region, then Moscow.
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(tree->currentItem(), Item(viewer, U(kRussia), U(kMoscowRegion)));
    QVERIFY(!viewer->GetCurrentSettlement());
    // Passing over a region empties the field, so Vyborg's -33 does not stay on view under another
    // item.
    QCOMPARE(Edit(viewer, 0, 1)->text(), QString());
    QCOMPARE(OfferedActions(viewer), (QStringList{U("Добавить город"), QString(), U("Изменить область"),
                                                  U("Удалить область")}));
    QTest::keyClick(tree, Qt::Key_Down);
    QVERIFY(viewer->GetCurrentSettlement());
    QCOMPARE(viewer->GetCurrentSettlement()->GetName(), U("Москва"));
    QCOMPARE(Edit(viewer, 0, 1)->text(), QStringLiteral("-32"));
    QCOMPARE(OfferedActions(viewer), (QStringList{U("Изменить город"), U("Удалить город")}));
    // Filling and emptying the fields while moving about must not count as editing, or leaving
    // would ask about changes nobody made.
    QVERIFY(!viewer->IsModified());
}

void TestClimateViewer::rightClickActsOnTheClickedItem()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    QTreeWidget* tree = Tree(viewer);
    tree->expandAll();
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Санкт-Петербург")));
    // The right button pressed on Vyborg: the menu offered is Vyborg's and
    // its delete removes Vyborg, not the settlement clicked before.
    QTreeWidgetItem* vyborg = Item(viewer, U(kRussia), U(kLeningrad), U("Выборг"));
    // The press alone has to make the item under the pointer current, because the menu is made of
    // the actions offered at that moment.
    QTest::mousePress(tree->viewport(), Qt::RightButton, Qt::KeyboardModifiers(), tree->visualItemRect(vyborg).center());
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, Qt::KeyboardModifiers(), tree->visualItemRect(vyborg).center());
    QCOMPARE(viewer->GetCurrentSettlement()->GetName(), U("Выборг"));
    QCOMPARE(OfferedActions(viewer), (QStringList{U("Изменить город"), U("Удалить город")}));
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление города?"));
    QVERIFY(Trigger(viewer, U("Удалить город")));
    QVERIFY(!Settlement(m_db, U(kRussia), U(kLeningrad), U("Выборг")));
    QVERIFY(Settlement(m_db, U(kRussia), U(kLeningrad), U("Санкт-Петербург")));
    QuorelTest::AnswerNextMessageBox(QMessageBox::No,
                                     QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе"));
    viewer->close();
    // The settlement removed above is back: answering "Нет" restores deleted records and not only
    // changed values.
    QVERIFY(Settlement(m_db, U(kRussia), U(kLeningrad), U("Выборг")));
}

// The n column is the edit's number on its page, starting at 1. The expected texts are written out
// by hand, so a change in how numbers are formatted shows up here.
void TestClimateViewer::settlementValuesAreShown_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    // Values as the fixture's tables hold them, in the general format.
    const QString spb = U("Санкт-Петербург");
    QTest::newRow("cold coldest day") << 0 << U(kLeningrad) << spb << 0 << 1 << "-30";
    QTest::newRow("cold amplitude") << 0 << U(kLeningrad) << spb << 0 << 7 << "5.5";
    QTest::newRow("cold days below 0") << 0 << U(kLeningrad) << spb << 0 << 8 << "137";
    QTest::newRow("cold days below 10") << 0 << U(kLeningrad) << spb << 0 << 12 << "240";
    QTest::newRow("cold -1.0 without zero") << 0 << U(kLeningrad) << spb << 0 << 13 << "-1";
    // The record keeps a wind direction as a number and the page shows it as letters, so this row
    // tests the translation and not the number format.
    QTest::newRow("cold wind") << 0 << U(kLeningrad) << spb << 0 << 17 << U("З");
    QTest::newRow("cold snowfall") << 0 << U(kLeningrad) << spb << 0 << 21 << "0.02";
    QTest::newRow("cold Vyborg wind") << 0 << U(kLeningrad) << U("Выборг") << 0 << 17 << U("ЮЗ");
    QTest::newRow("warm pressure") << 0 << U(kLeningrad) << spb << 1 << 1 << "1010";
    QTest::newRow("warm wind") << 0 << U(kMoscowRegion) << U("Москва") << 1 << 11 << U("С");
    // A known zero is shown as "0". Only a value that is missing leaves its field empty.
    QTest::newRow("warm zero speed") << 0 << U(kLeningrad) << spb << 1 << 12 << "0";
    QTest::newRow("temperature Jan") << 0 << U(kLeningrad) << spb << 2 << 1 << "-5.5";
    QTest::newRow("temperature year") << 0 << U(kMoscowRegion) << U("Москва") << 2 << 13 << "5.8";
    QTest::newRow("pressure Jul") << 0 << U(kLeningrad) << spb << 3 << 7 << "15.1";
    // The same settlement has other numbers in the 2013 edition: -32 instead of -30 here, and
    // 1010.5 instead of 1010 below. A viewer that read the wrong edition would fail on these rows.
    QTest::newRow("2013 cold coldest day") << 1 << U(kLeningrad) << spb << 0 << 1 << "-32";
    QTest::newRow("2013 warm pressure") << 1 << U(kLeningrad) << spb << 1 << 1 << "1010.5";
}

void TestClimateViewer::settlementValuesAreShown()
{
    QFETCH(int, edition);
    QFETCH(QString, region);
    QFETCH(QString, settlement);
    QFETCH(int, page);
    QFETCH(int, n);
    QFETCH(QString, text);
    CClimateDatabaseViewer* viewer = OpenViewer(edition);
    // A copy, not a reference: the record itself is compared with it after it has been shown.
    const CClimateSettlement before = *Settlement(m_db, U(kRussia), region, settlement);

    // Chosen on the first page, then shown on the page switched to.
    ShowPage(viewer, 0);
    Click(viewer, Item(viewer, U(kRussia), region, settlement));
    ShowPage(viewer, page);
    QCOMPARE(Edit(viewer, page, n)->text(), text);
    // Showing values of six or fewer digits leaves the record as it was.
    QVERIFY(SameSettlement(*Settlement(m_db, U(kRussia), region, settlement), before));
}

// Four pages with two kinds of item each make eight rows; addRow() builds their names in the
// manner of printf.
void TestClimateViewer::countryOrRegionShowsEmptyValues_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("region");
    for (int page = 0; page < 4; ++page)
    {
        QTest::addRow("page %d country", page) << page << false;
        QTest::addRow("page %d region", page) << page << true;
    }
}

void TestClimateViewer::countryOrRegionShowsEmptyValues()
{
    QFETCH(int, page);
    QFETCH(bool, region);
    CClimateDatabaseViewer* viewer = OpenViewer();
    ShowPage(viewer, page);
    // A settlement is chosen first to fill the fields. Without it they would be empty anyway and
    // the check below would prove nothing.
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Санкт-Петербург")));
    Click(viewer, region ? Item(viewer, U(kRussia), U(kLeningrad)) : Item(viewer, U(kRussia)));
    QVERIFY(!viewer->GetCurrentSettlement());
    const int count = viewer->GetPage(page)->GetValueCount();
    for (int n = 1; n <= count; ++n)
        QCOMPARE(Edit(viewer, page, n)->text(), QString());
}

// The expected value is a double for every kind of field, so that one column can hold reals, whole
// days and wind directions alike.
void TestClimateViewer::typingWritesThatValueAlone_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("shownAgain");
    QTest::newRow("real") << 0 << 1 << "-31.5" << -31.5 << "-31.5";
    // Clearing a real or a day count stores this marker for a missing value, not 0, which would be
    // a real temperature or duration.
    const double missing = MissingClimateValue;
    // An emptied field is a value not given, shown empty again.
    QTest::newRow("real cleared") << 2 << 13 << "" << missing << "";
    // A comma is accepted while typing, but the value comes back with a point: "1,5" is stored as
    // 1.5 and shown as "1.5".
    QTest::newRow("real with comma") << 2 << 1 << "1,5" << 1.5 << "1.5";
    // Days are whole; written with zero decimals they are the same days.
    QTest::newRow("days a whole year") << 0 << 8 << "366" << 366.0 << "366";
    QTest::newRow("days with zero decimals") << 0 << 10 << "150.00" << 150.0 << "150";
    QTest::newRow("days cleared") << 0 << 8 << "" << missing << "";
    // Directions are stored as numbers: "Ю" as 5 and "СЗ" as 8. An emptied direction is 0, unlike
    // the numeric fields, which get the marker for a missing value.
    QTest::newRow("wind upper case") << 0 << 17 << U("Ю") << 5.0 << U("Ю");
    QTest::newRow("wind north-west") << 1 << 11 << U("СЗ") << 8.0 << U("СЗ");
    QTest::newRow("wind cleared") << 1 << 11 << "" << 0.0 << "";
    // What a column cannot hold is refused where it is typed
    // (tst_climate_value_refusal).
}

namespace
{

// A duration as a double; a missing one as a missing value.
double Days(unsigned int days)
{
    // Day counts are unsigned and have a marker of their own for a missing value. Converted
    // directly, it would become an ordinary number and not compare equal to MissingClimateValue.
    return ClimateValueKnown(days) ? double(days) : MissingClimateValue;
}

// Value n of page's block of the settlement, as a double.
double StoredValue(const CClimateSettlement& s, int page, int n)
{
    switch (page)
    {
    case 0:
    {
        const CClimateColdSeason& b = s.GetColdSeason();
        // Lists only the edits that the rows above write or compare. A new row for another number
        // of this page needs its own case here.
        switch (n)
        {
        case 1: return b.MostColdDay_Supply98;
        case 2: return b.MostColdDay_Supply92;
        case 8: return Days(b.AveragetempPairs_LessEqual0_uiDuration);
        case 10: return Days(b.AveragetempPairs_LessEqual8_uiDuration);
        case 12: return Days(b.AveragetempPairs_LessEqual10_uiDuration);
        case 17: return b.WindDirection;
        default: break;
        }
        break;
    }
    case 1:
        if (n == 11)
            return s.GetWarmSeason().Direction;
        break;
    case 2:
    case 3:
    {
        const CClimateMonthlyValues& m = page == 2 ? s.GetTemperature() : s.GetVapourPressure();
        // The fields are put in the order of the edits, so edit 1 is January, edit 12 December and
        // edit 13 the year. Both monthly pages share the type and thus this order.
        const double months[13] = {m.Jan, m.Feb, m.Mar, m.Apr, m.May, m.Jun, m.Jul,
                                   m.Aug, m.Sep, m.Oct, m.Nov, m.Dec, m.Year};
        if (n >= 1 && n <= 13)
            return months[n - 1];
        break;
    }
    default:
        break;
    }
    // Stands for a pair of page and number not listed above. No row expects it as a stored value,
    // so a new row without a case here fails instead of passing by chance.
    return -12345.0;
}

} // namespace

// Types one value and then checks its own field, a neighbour on the same page, the other blocks
// and another settlement, since writing a whole page back at once could damage any of them.
void TestClimateViewer::typingWritesThatValueAlone()
{
    QFETCH(int, page);
    QFETCH(int, n);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, shownAgain);
    CClimateDatabaseViewer* viewer = OpenViewer();
    const QString spb = U("Санкт-Петербург");
    ShowPage(viewer, page);
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), spb));
    // Both settlements are copied before typing, because the later lookups return the live
    // records.
    const CClimateSettlement before = *Settlement(m_db, U(kRussia), U(kLeningrad), spb);
    const CClimateSettlement vyborg = *Settlement(m_db, U(kRussia), U(kLeningrad), U("Выборг"));

    // Another edit of the page is changed behind the page's back first: a
    // text never typed is no edit, and the typing writes the value typed
    // alone; the other keeps what the record holds.
    const int other = n == 1 ? 2 : 1;
    // Blocked signals keep setText() from reaching the page as a change. In the row that types 366
    // into edit 8, edit 1 shows 44 while the record still holds -30; the typing must leave that
    // -30 and not save the 44 with it.
    Edit(viewer, page, other)->blockSignals(true);
    Edit(viewer, page, other)->setText(QStringLiteral("44"));
    Edit(viewer, page, other)->blockSignals(false);

    Type(Edit(viewer, page, n), typed);
    const CClimateSettlement& after = *Settlement(m_db, U(kRussia), U(kLeningrad), spb);
    // The value is read from the record straight after the typing: it is written at once and does
    // not wait for the save button or a change of page.
    QCOMPARE(StoredValue(after, page, n), stored);
    const double otherBefore = StoredValue(before, page, other);
    const double otherAfter = StoredValue(after, page, other);
    QVERIFY(SameClimateValue(otherAfter, otherBefore));
    // Other blocks and other settlements are untouched; a value edit is an
    // edit to be saved or discarded.
    if (page != 0)
        QVERIFY(after.GetColdSeason() == before.GetColdSeason());
    if (page != 2)
        QVERIFY(after.GetTemperature() == before.GetTemperature());
    QVERIFY(SameSettlement(*Settlement(m_db, U(kRussia), U(kLeningrad), U("Выборг")), vyborg));
    QVERIFY(viewer->IsModified());

    // Showing the settlement again displays what was stored.
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Выборг")));
    // Going to Vyborg and back makes the page fill its fields from the record, so the text
    // compared next comes from what was stored and not from what was typed.
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), spb));
    QCOMPARE(Edit(viewer, page, n)->text(), shownAgain);
}

void TestClimateViewer::typingWithoutSettlementChangesNothing()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    const std::vector<CClimateCountry> before = m_db->GetCountries();
    // A region is chosen: its settlements exist in the holder, so a value that went to some
    // default one would show up in the comparison.
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad)));
    // The fields take no typing: nothing would hold it.
    for (int page = 0; page < 4; ++page)
    {
        ShowPage(viewer, page);
        QVERIFY(Edit(viewer, page, 1)->isReadOnly());
        Type(Edit(viewer, page, 1), QStringLiteral("42"));
    }
    QString difference;
    // SameTree() fills in the difference for the failure message, because two unequal trees alone
    // would not tell where to look.
    QVERIFY2(SameTree(m_db->GetCountries(), before, &difference), qPrintable(difference));
    // The typed text is replaced at the next showing.
    ShowPage(viewer, 0);
    // The loop ended on the last page, so going back to the first one shows it anew, and the text
    // typed there is gone.
    QCOMPARE(Edit(viewer, 0, 1)->text(), QString());
    QVERIFY(!viewer->IsModified());
}

void TestClimateViewer::showingRoundsButKeepsTheStoredValue()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    CClimateSettlement* moscow = Settlement(m_db, U(kRussia), U(kMoscowRegion), U("Москва"));
    QVERIFY(moscow);
    // The block is fetched as a copy, changed and put back with SetTemperature(); changing the
    // copy alone would not reach the record.
    CClimateMonthlyValues temperature = moscow->GetTemperature();
    temperature.Jan = 12.345678;
    temperature.Year = 5.8;
    moscow->SetTemperature(temperature);

    // The page showed another settlement before, so the fill changes every
    // text; the page shows every digit a value has.
    ShowPage(viewer, 2);
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Санкт-Петербург")));
    Click(viewer, Item(viewer, U(kRussia), U(kMoscowRegion), U("Москва")));
    // The value has eight significant digits. The general format with its usual six would show
    // 12.3457, and reading that back would spoil the record.
    QCOMPARE(Edit(viewer, 2, 1)->text(), QStringLiteral("12.345678"));
    QCOMPARE(Edit(viewer, 2, 13)->text(), QStringLiteral("5.8"));
    // Every edit shows the stored value, not one read back half-filled.
    QCOMPARE(Edit(viewer, 2, 2)->text(), QStringLiteral("-6.7"));
    QCOMPARE(Edit(viewer, 2, 12)->text(), QStringLiteral("-5.2"));
    // Showing is no edit: the record keeps every digit.
    moscow = Settlement(m_db, U(kRussia), U(kMoscowRegion), U("Москва"));
    QCOMPARE(moscow->GetTemperature().Jan, 12.345678);
    // QCOMPARE allows doubles a tiny relative difference; the == of the block is used in addition,
    // and it covers the other months too.
    QVERIFY(moscow->GetTemperature() == temperature);

    // Typing another value of the page changes that value alone.
    Type(Edit(viewer, 2, 2), QStringLiteral("-6,5"));
    // Only February goes from -6.7 to -6.5. January next to it must keep the digits beyond the
    // sixth, which a page written back through rounded text would lose.
    QCOMPARE(moscow->GetTemperature().Feb, -6.5);
    QCOMPARE(moscow->GetTemperature().Jan, 12.345678);
    QCOMPARE(moscow->GetTemperature().Dec, -5.2);
    QCOMPARE(moscow->GetTemperature().Year, 5.8);
    // Typing over the shown text gives the typed value, even the shown one.
    Type(Edit(viewer, 2, 1), QStringLiteral("12.345"));
    QCOMPARE(moscow->GetTemperature().Jan, 12.345);
    // 12.3457 is what 12.345678 looks like when rounded to six digits. Typed by hand it is a value
    // like any other and must be stored.
    Type(Edit(viewer, 2, 1), QStringLiteral("12.3457"));
    QCOMPARE(moscow->GetTemperature().Jan, 12.3457);

    // Clicking the settlement already shown changes no text and writes
    // nothing.
    temperature = moscow->GetTemperature();
    // The record is changed behind the page, which still shows -6.5 for February. Clicking the
    // same settlement must bring the new value into the field, and the old text must not be
    // written over it.
    temperature.Feb = 1.234567;
    moscow->SetTemperature(temperature);
    Click(viewer, Item(viewer, U(kRussia), U(kMoscowRegion), U("Москва")));
    QCOMPARE(Edit(viewer, 2, 2)->text(), QStringLiteral("1.234567"));
    QCOMPARE(moscow->GetTemperature().Feb, 1.234567);
}

// Temperature and vapour pressure use the same type for their thirteen values, so a mix-up of the
// two pages would compile. The test edits one and watches the other, both in the record and on
// screen.
void TestClimateViewer::editingOnePageLeavesTheOthers()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    const QString spb = U("Санкт-Петербург");
    ShowPage(viewer, 3);
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), spb));
    QCOMPARE(Edit(viewer, 3, 1)->text(), QStringLiteral("3.5"));
    ShowPage(viewer, 2);
    const CClimateMonthlyValues pressure = Settlement(m_db, U(kRussia), U(kLeningrad), spb)->GetVapourPressure();
    Type(Edit(viewer, 2, 1), QStringLiteral("-9"));
    QCOMPARE(Settlement(m_db, U(kRussia), U(kLeningrad), spb)->GetTemperature().Jan, -9.0);
    QVERIFY(Settlement(m_db, U(kRussia), U(kLeningrad), spb)->GetVapourPressure() == pressure);
    ShowPage(viewer, 3);
    // Still 3.5 and not the -9 typed into the edit with the same number on the temperature page.
    QCOMPARE(Edit(viewer, 3, 1)->text(), QStringLiteral("3.5"));
}

void TestClimateViewer::redactorOnEmptyEditionAddsOneCountry()
{
    // An edition whose tables are empty.
    m_holder.reset();
    {
        // A holder of its own gives ExecOnDefault() an open database. Its scope ends before the
        // test's holder is created again, so that one reads the tables already emptied.
        CCommonDatabaseSet holder(m_fixture->Path());
        for (const char* table : {"TABLE1", "TABLE2", "TABLE3", "TABLE5"})
            QVERIFY(ExecOnDefault(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    }
    m_holder.reset(new CCommonDatabaseSet(m_fixture->Path()));
    // Taken anew from the new holder, since the one that m_db came from was reset above.
    m_db = m_holder->GetClimateDatabase1999().data();
    // Makes sure that the edition really starts empty, so the country found later was added by
    // opening the window.
    QVERIFY(m_db->GetCountries().empty());

    CClimateDatabaseViewer* viewer = m_db->GetViewer();
    QStringList topLevel;
    QString current;
    QStringList offered;
    // ShowRedactor() blocks while its window is open, so this function runs from inside that call.
    // It only gathers what it sees; the comparisons follow after the call, where a failing one
    // leaves the test itself and not just the lambda.
    QuorelTest::AnswerNextDialog(QStringLiteral("База климатологии, редакция 1999 года"), [&](QDialog* dialog) {
        QCOMPARE(dialog, static_cast<QDialog*>(viewer));
        QTreeWidget* tree = Tree(viewer);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            topLevel << tree->topLevelItem(i)->text(0);
        current = tree->currentItem() ? tree->currentItem()->text(0) : QString();
        offered = OfferedActions(viewer);
        // Closes the window; without it ShowRedactor() would not return. No answer about saving is
        // queued, because the country added on opening is not an edit to ask about.
        viewer->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    m_db->ShowRedactor();
    QCOMPARE(topLevel, QStringList{U(kRussia)});
    QCOMPARE(current, U(kRussia));
    // The current country's actions are offered from the start.
    QCOMPARE(offered.first(), U("Добавить область"));
    // Exactly one country and, below, no regions: opening the window gives the user a place to
    // start and makes up nothing more.
    QCOMPARE(int(m_db->GetCountries().size()), 1);
    QCOMPARE(m_db->GetCountries()[0].GetName(), U(kRussia));
    QVERIFY(m_db->GetCountries()[0].GetRegions().empty());
}

void TestClimateViewer::leavingWithEditsAsksOnce_data()
{
    QTest::addColumn<QString>("edit");   // "", "value" or "tree"
    QTest::addColumn<QString>("leave");  // "exit", "close" or "escape"
    QTest::addColumn<int>("answer");
    // NoButton marks the rows in which no question may appear at all.
    const int none = int(QMessageBox::NoButton);
    QTest::newRow("nothing edited, exit") << "" << "exit" << none;
    QTest::newRow("nothing edited, close") << "" << "close" << none;
    QTest::newRow("value, exit, No") << "value" << "exit" << int(QMessageBox::No);
    QTest::newRow("value, close, No") << "value" << "close" << int(QMessageBox::No);
    QTest::newRow("value, escape, Cancel") << "value" << "escape" << int(QMessageBox::Cancel);
    QTest::newRow("value, exit, Yes") << "value" << "exit" << int(QMessageBox::Yes);
    QTest::newRow("tree, exit, No") << "tree" << "exit" << int(QMessageBox::No);
    QTest::newRow("tree, close, Yes") << "tree" << "close" << int(QMessageBox::Yes);
    QTest::newRow("tree, close, Cancel") << "tree" << "close" << int(QMessageBox::Cancel);
}

void TestClimateViewer::leavingWithEditsAsksOnce()
{
    QFETCH(QString, edit);
    QFETCH(QString, leave);
    QFETCH(int, answer);
    CClimateDatabaseViewer* viewer = OpenViewer();
    // Two independent records of the start: the tree in memory and the bytes of the file. Dropping
    // the edits must bring back the first without touching the second.
    const std::vector<CClimateCountry> held = m_db->GetCountries();
    const QByteArray fileBefore = m_fixture->Bytes();
    ShowPage(viewer, 0);
    Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Выборг")));
    if (edit == QLatin1String("value"))
        Type(Edit(viewer, 0, 1), QStringLiteral("-40"));
    if (edit == QLatin1String("tree"))
    {
        // Adding a region is offered only while a country is current, and Vyborg was chosen above.
        Click(viewer, Item(viewer, U(kRussia)));
        QuorelTest::AnswerNextInputDialog(U("Тверская область"), true, QStringLiteral("Введите название"));
        QVERIFY(Trigger(viewer, U("Добавить область")));
    }
    QCOMPARE(viewer->IsModified(), !edit.isEmpty());
    // Copied after the edits, as the state that Cancel has to keep and that Yes has to write.
    const std::vector<CClimateCountry> edited = m_db->GetCountries();

    // Removes the input dialog of the tree edit from the list, so that shown[0] is the question on
    // leaving.
    QuorelTest::ClearAnswers();
    if (answer != int(QMessageBox::NoButton))
        QuorelTest::AnswerNextMessageBox(QMessageBox::StandardButton(answer),
                                         QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе"));
    // A successful save reports itself in a second message box, which needs its own answer, queued
    // after the first one.
    if (answer == int(QMessageBox::Yes))
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                         QStringLiteral("Все изменения успешно записаны на жесткий диск!"));
    // The three ways out reach the dialog by different handlers: the button's click, the close
    // event, and the Escape key, which the tree passes on to the window. Each has to ask the same
    // question.
    if (leave == QLatin1String("exit"))
        viewer->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    else if (leave == QLatin1String("close"))
        viewer->close();
    else
        QTest::keyClick(Tree(viewer), Qt::Key_Escape);

    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    if (edit.isEmpty())
    {
        QVERIFY(shown.isEmpty());
        QVERIFY(!viewer->isVisible());
        QCOMPARE(fileBefore, m_fixture->Bytes());
        return;
    }
    // Guards the access to shown[0]: if no question came, the test stops here instead of reading
    // past the end of an empty list.
    QVERIFY(shown.size() >= 1);
    QCOMPARE(shown[0].title, U("Климатология"));
    QCOMPARE(shown[0].text, U("Данные были изменены! Хотите сохранить изменения в базе данных?"));
    QString difference;
    if (answer == int(QMessageBox::Cancel))
    {
        // The window stays, with the edits.
        QCOMPARE(shown.size(), 1);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->IsModified());
        QVERIFY2(SameTree(m_db->GetCountries(), edited, &difference), qPrintable(difference));
        // The window is still open with its edits, so the next close asks again. This time "Нет"
        // is given, to end the test with the holder as it was at the start.
        QuorelTest::AnswerNextMessageBox(QMessageBox::No,
                                         QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе"));
        viewer->close();
        QVERIFY(!viewer->isVisible());
        QVERIFY2(SameTree(m_db->GetCountries(), held, &difference), qPrintable(difference));
        return;
    }
    QVERIFY(!viewer->isVisible());
    if (answer == int(QMessageBox::No))
    {
        // The edits are gone: the holder has what the file holds.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(fileBefore, m_fixture->Bytes());
        QVERIFY(!viewer->IsModified());
        QVERIFY2(SameTree(m_db->GetCountries(), held, &difference), qPrintable(difference));
        return;
    }
    // First the question, then the report of success, and no third box in between.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].text, U("Все изменения успешно записаны на жесткий диск!"));
    QVERIFY(!viewer->IsModified());
    QVERIFY(fileBefore != m_fixture->Bytes());
    QVERIFY2(SameTree(m_db->GetCountries(), edited, &difference), qPrintable(difference));
    // The comparison before this one only proves that memory has the edits. After reopening, the
    // tree is read from the file, so this one proves that the save was complete.
    Reopen();
    m_db = Edition(0);
    QVERIFY2(SameTree(m_db->GetCountries(), edited, &difference), qPrintable(difference));
}

// Unlike the previous test, this one goes through ShowRedactor() and makes two kinds of edit in
// one session, a changed value and a deleted settlement, which a single "Нет" must undo together.
void TestClimateViewer::redactorDiscardsEditsOnNo()
{
    // Through the reference menu's modal window: a deleted settlement and a
    // changed value are both gone after "Выйти" and "Нет".
    m_db = Edition(0);
    // Copied before the window opens, because both edits below go into the holder at once.
    const std::vector<CClimateCountry> held = m_db->GetCountries();
    CClimateDatabaseViewer* viewer = m_db->GetViewer();
    QuorelTest::AnswerNextDialog(QStringLiteral("База климатологии, редакция 1999 года"), [&](QDialog*) {
        ShowPage(viewer, 0);
        Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Санкт-Петербург")));
        Type(Edit(viewer, 0, 1), QStringLiteral("-99"));
        Click(viewer, Item(viewer, U(kRussia), U(kLeningrad), U("Выборг")));
        // The confirmation opens during Trigger() and the question about saving during the click
        // on the exit button, so the answers are queued in that order, each just before its use.
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление города?"));
        Trigger(viewer, U("Удалить город"));
        QuorelTest::AnswerNextMessageBox(QMessageBox::No,
                                         QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе"));
        viewer->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    m_db->ShowRedactor();
    QVERIFY(!viewer->isVisible());
    // The three are the viewer's window itself, the confirmation of the delete and the question on
    // leaving; a repeated question would make four.
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 3);
    QString difference;
    QVERIFY2(SameTree(m_db->GetCountries(), held, &difference), qPrintable(difference));
    // The typed -99 is gone and the fixture's -30 is back, checked by name in addition to the
    // comparison of the whole trees.
    QCOMPARE(Settlement(m_db, U(kRussia), U(kLeningrad), U("Санкт-Петербург"))->GetColdSeason().MostColdDay_Supply98,
             -30.0);
}

// Creates the application object that widgets need and runs the slots. The class with Q_OBJECT is
// defined in this source file and not in a header, so the generated .moc has to be included below
// it.
QTEST_MAIN(TestClimateViewer)
#include "tst_climate_viewer.moc"
