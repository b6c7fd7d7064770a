// Adding, renaming and deleting countries, regions and settlements through
// the tree actions of the climate viewer, and what the pages write to after
// such an edit.

#include "ClimateViewerTestSupport.h"

#include <QApplication>
#include <QInputDialog>

#include <functional>

using namespace ClimateViewerTest;

namespace
{
// The strings stay narrow literals, and each use wraps them in U() to get a QString. The two
// country names are in capitals because the viewer stores country names upper-cased, so lookups by
// name have to use this form.
const char* const kRussia = "РОССИЙСКАЯ ФЕДЕРАЦИЯ";
const char* const kUkraine = "УКРАИНА";
const char* const kLeningrad = "Ленинградская область";
const char* const kMoscowRegion = "Московская область";
const char* const kTitle = "Климатология";

// Returns the names in stored order, so comparing with an expected list checks the count, the
// contents and the order of the records at once. The rename tests depend on the order.
QStringList Names(const std::vector<CClimateCountry>& countries)
{
    QStringList names;
    for (const CClimateCountry& c : countries)
        names << c.GetName();
    return names;
}

QStringList Names(const std::vector<CClimateRegion>& regions)
{
    QStringList names;
    for (const CClimateRegion& r : regions)
        names << r.GetName();
    return names;
}

QStringList Names(const std::vector<CClimateSettlement>& settlements)
{
    QStringList names;
    for (const CClimateSettlement& s : settlements)
        names << s.GetName();
    return names;
}

// Returns the texts of the direct children in the order the tree shows them; deeper levels are not
// visited. A null item, which is what Item gives for a path not in the tree, yields an empty list,
// so the comparison fails instead of the test crashing.
QStringList ChildTexts(QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

} // namespace

// Q_OBJECT lets Qt Test find the private slots and run them as tests; QObject has to stay the
// first base for moc to accept the class. The fixture base supplies m_db and the viewer.
class TestClimateTreeEditing : public QObject, private CViewerFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after every test function, and again for each data
    // row. The tests count on a fresh start: they expect two countries although others add or
    // delete some.
    void init();
    void cleanup();

    void addCountryIsUpperCasedAndDuplicatesRefused();
    void addRegionAndSettlement();
    // A slot named like a test plus _data fills the table for that test, which then runs once per
    // row. The two names must be changed together, or the test runs without its rows.
    void addRefusesDuplicates_data();
    void addRefusesDuplicates();
    void cancelledOrEmptyPromptDoesNothing_data();
    void cancelledOrEmptyPromptDoesNothing();
    void regionNamesReadBackAsCountriesAreRefused_data();
    void regionNamesReadBackAsCountriesAreRefused();
    void renameMovesRecordToTheEnd_data();
    void renameMovesRecordToTheEnd();
    void renameToTheSameNameIsRefused_data();
    void renameToTheSameNameIsRefused();
    void deleteAsksAndRemovesTheSubtree_data();
    void deleteAsksAndRemovesTheSubtree();
    void countryActionOnSettlementItemFindsNoCountry();
    void typingAfterTreeEditsReachesTheRightSettlement_data();
    void typingAfterTreeEditsReachesTheRightSettlement();

private:
    // Declared outside the slots so that Qt Test does not run it as a test of its own.
    void ExpectMessage(const QString& text);
};

void TestClimateTreeEditing::init()
{
    Init();
}

void TestClimateTreeEditing::cleanup()
{
    Cleanup();
}

// The last box answered was a critical message of the viewer with that text.
void TestClimateTreeEditing::ExpectMessage(const QString& text)
{
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    // Guards the calls to last() below, which need a non-empty list. A failed check returns from
    // this helper alone: the test is recorded as failed, but the calling function carries on.
    QVERIFY(!shown.isEmpty());
    QCOMPARE(shown.last().className, QStringLiteral("QMessageBox"));
    QCOMPARE(shown.last().title, U(kTitle));
    QCOMPARE(shown.last().text, text);
    QCOMPARE(shown.last().icon, int(QMessageBox::Critical));
}

// Adds a country in mixed case and expects it in capitals at the end of the list. The second
// attempt uses another mix of cases that upper-cases to the same name, so it must be refused.
void TestClimateTreeEditing::addCountryIsUpperCasedAndDuplicatesRefused()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    Click(viewer, Item(viewer, U(kRussia)));
    // The answer has to be queued before the action is triggered, because the prompt opens and is
    // answered inside Trigger: right after it the dialog is already listed as answered.
    QuorelTest::AnswerNextInputDialog(U("Латвия"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить страну")));
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    QCOMPARE(QUOREL_ANSWERED_DIALOG(0).title, U("Введите название"));
    QCOMPARE(Names(m_db->GetCountries()), (QStringList{U(kRussia), U(kUkraine), U("ЛАТВИЯ")}));
    QVERIFY(m_db->GetCountries().back().GetRegions().empty());
    QVERIFY(Item(viewer, U("ЛАТВИЯ")));
    QVERIFY(viewer->IsModified());

    // "латВИЯ" becomes "ЛАТВИЯ", which the first half of the test has just stored. Two dialogs
    // follow each other here, the prompt and then the refusal, so their answers are queued in that
    // order.
    QuorelTest::AnswerNextInputDialog(U("латВИЯ"), true, QStringLiteral("Введите название"));
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Страна с таким именем уже существует!"));
    QVERIFY(Trigger(viewer, U("Добавить страну")));
    ExpectMessage(U("Страна с таким именем уже существует!"));
    // Two countries from the fixture and one added make three. Both the database and the tree are
    // counted, since a refused name must not leave an item in the tree without a record.
    QCOMPARE(int(m_db->GetCountries().size()), 3);
    QCOMPARE(Tree(viewer)->topLevelItemCount(), 3);
}

// Builds a branch from the top down, first a region under a country and then a settlement under
// that region. After the first addition, records and tree items must list the same names in the
// same order.
void TestClimateTreeEditing::addRegionAndSettlement()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    Click(viewer, Item(viewer, U(kUkraine)));
    QuorelTest::AnswerNextInputDialog(U("Львовская область"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить область")));
    QCOMPARE(Names(m_db->FindCountry(U(kUkraine))->GetRegions()),
             (QStringList{U("Киевская область"), U("Львовская область")}));
    QCOMPARE(ChildTexts(Item(viewer, U(kUkraine))), (QStringList{U("Киевская область"), U("Львовская область")}));
    QVERIFY(viewer->IsModified());

    // The settlement goes under the region chosen in the tree, so the new region has to be chosen
    // before the action is triggered.
    Click(viewer, Item(viewer, U(kUkraine), U("Львовская область")));
    QuorelTest::AnswerNextInputDialog(U("Львов"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить город")));
    // This points at the record inside the database. It is used before the next addition and not
    // after it, because a growing vector may move its elements and leave the pointer dangling.
    const CClimateSettlement* lviv = Settlement(m_db, U(kUkraine), U("Львовская область"), U("Львов"));
    QVERIFY(lviv);
    // A new settlement must equal one constructed from its name alone, so nothing is carried over
    // from another record.
    QVERIFY(SameSettlement(*lviv, CClimateSettlement(U("Львов"))));
    QVERIFY(Item(viewer, U(kUkraine), U("Львовская область"), U("Львов")));

    // Names differing only in letter case are different records.
    QuorelTest::AnswerNextInputDialog(U("львов"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить город")));
    QCOMPARE(Names(m_db->FindCountry(U(kUkraine))->FindRegion(U("Львовская область"))->GetSettlements()),
             (QStringList{U("Львов"), U("львов")}));
    Click(viewer, Item(viewer, U(kUkraine)));
    QuorelTest::AnswerNextInputDialog(U("львовская область"), true, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, U("Добавить область")));
    // The fixture's one region plus "Львовская область" and "львовская область" make three.
    // Countries behave differently: their names are upper-cased first, so spellings that differ in
    // case collide.
    QCOMPARE(int(m_db->FindCountry(U(kUkraine))->GetRegions().size()), 3);
}

// An empty region means that the country item itself is clicked, which suits adding a country or a
// region; adding a settlement needs a region. The country row types "украина" in small letters to
// show that the duplicate check works on the upper-cased name.
void TestClimateTreeEditing::addRefusesDuplicates_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("country") << QString() << U("Добавить страну") << U("украина")
                             << U("Страна с таким именем уже существует!");
    QTest::newRow("region") << QString() << U("Добавить область") << U(kMoscowRegion)
                            << U("Регион с таким именем уже существует!");
    QTest::newRow("settlement") << U(kLeningrad) << U("Добавить город") << U("Выборг")
                                << U("Город с таким именем уже существует!");
}

void TestClimateTreeEditing::addRefusesDuplicates()
{
    QFETCH(QString, region);
    QFETCH(QString, action);
    QFETCH(QString, name);
    QFETCH(QString, message);
    CClimateDatabaseViewer* viewer = OpenViewer();
    // A copy by value, so that later edits of the database cannot reach it and the comparison at
    // the end means something.
    const std::vector<CClimateCountry> before = m_db->GetCountries();
    Click(viewer, Item(viewer, U(kRussia), region));
    QuorelTest::AnswerNextInputDialog(name, true, QStringLiteral("Введите название"));
    // This fragment is common to the messages for countries, regions and settlements, so one
    // expectation serves each row. The exact wording is checked by ExpectMessage afterwards.
    QuorelTest::ExpectMessageBox(QStringLiteral("с таким именем уже существует!"));
    QVERIFY(Trigger(viewer, action));
    ExpectMessage(message);
    QVERIFY(SameTree(m_db->GetCountries(), before));
    QVERIFY(!viewer->IsModified());
    QCOMPARE(Tree(viewer)->topLevelItemCount(), 2);
    // The same number fits each row: Russia has two regions, and the Leningrad region has two
    // settlements.
    QCOMPARE(Item(viewer, U(kRussia), region)->childCount(), 2);
}

// There are two ways to back out: cancelling the prompt, and accepting it with no text. The
// cancelled rows still type a usable name, so an action that read the text without looking at the
// result of the dialog would be caught.
void TestClimateTreeEditing::cancelledOrEmptyPromptDoesNothing_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    const QString spb = U("Санкт-Петербург");
    QTest::newRow("add country cancelled") << QString() << QString() << U("Добавить страну") << U("ЛИТВА") << false;
    QTest::newRow("add country empty") << QString() << QString() << U("Добавить страну") << QString() << true;
    QTest::newRow("add region cancelled") << QString() << QString() << U("Добавить область") << U("Область")
                                          << false;
    QTest::newRow("rename region emptied") << U(kLeningrad) << QString() << U("Изменить область") << QString()
                                           << true;
    QTest::newRow("add city empty") << U(kLeningrad) << QString() << U("Добавить город") << QString() << true;
    QTest::newRow("rename city cancelled") << U(kLeningrad) << spb << U("Изменить город") << U("Питер") << false;
    QTest::newRow("rename city emptied") << U(kLeningrad) << spb << U("Изменить город") << QString() << true;
    QTest::newRow("rename country emptied") << QString() << QString() << U("Изменить страну") << QString() << true;
}

void TestClimateTreeEditing::cancelledOrEmptyPromptDoesNothing()
{
    QFETCH(QString, region);
    QFETCH(QString, settlement);
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    CClimateDatabaseViewer* viewer = OpenViewer();
    const std::vector<CClimateCountry> before = m_db->GetCountries();
    Click(viewer, Item(viewer, U(kRussia), region, settlement));
    QuorelTest::AnswerNextInputDialog(typed, accept, QStringLiteral("Введите название"));
    QVERIFY(Trigger(viewer, action));
    // One dialog means the prompt and nothing after it: an empty name is dropped silently, without
    // an error message.
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    QVERIFY(SameTree(m_db->GetCountries(), before));
    QVERIFY(!viewer->IsModified());
}

// When the database is read, a name without small letters is taken for a country. That covers
// capitals, and also names with no letters at all such as "47" or "-", so these must be refused as
// region names both when adding and when renaming.
void TestClimateTreeEditing::regionNamesReadBackAsCountriesAreRefused_data()
{
    QTest::addColumn<bool>("rename");
    QTest::addColumn<QString>("name");
    QTest::newRow("add abbreviation") << false << U("ЛО");
    QTest::newRow("add capitals") << false << U("НОВГОРОДСКАЯ ОБЛАСТЬ");
    QTest::newRow("add digits") << false << QStringLiteral("47");
    QTest::newRow("add punctuation") << false << QStringLiteral("-");
    QTest::newRow("rename capitals") << true << U("ЛЕНИНГРАДСКАЯ ОБЛАСТЬ");
    QTest::newRow("rename digits and capitals") << true << U("47 РЕГИОН");
}

void TestClimateTreeEditing::regionNamesReadBackAsCountriesAreRefused()
{
    QFETCH(bool, rename);
    QFETCH(QString, name);
    CClimateDatabaseViewer* viewer = OpenViewer();
    const std::vector<CClimateCountry> before = m_db->GetCountries();
    // Renaming acts on the region itself, while adding acts on the country that will hold the new
    // region.
    Click(viewer, rename ? Item(viewer, U(kRussia), U(kLeningrad)) : Item(viewer, U(kRussia)));
    QuorelTest::AnswerNextInputDialog(name, true, QStringLiteral("Введите название"));
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Название области должно содержать строчные буквы: название,"));
    QVERIFY(Trigger(viewer, rename ? U("Изменить область") : U("Добавить область")));
    ExpectMessage(U("Название области должно содержать строчные буквы: название, написанное только заглавными "
                    "буквами или без букв, база данных прочтет как название страны."));
    QVERIFY(SameTree(m_db->GetCountries(), before));
    QCOMPARE(ChildTexts(Item(viewer, U(kRussia))), (QStringList{U(kLeningrad), U(kMoscowRegion)}));
    QVERIFY(!viewer->IsModified());

    // A name with a small letter is taken.
    QuorelTest::AnswerNextInputDialog(name + U(" край"), true, QStringLiteral("Введите название"));
    // There is no second click: after the refusal the same item must still be current. In the row
    // with "47" the name is now "47 край", whose small letters mark it as a region; the capitals
    // or digits in front of them do no harm.
    QVERIFY(Trigger(viewer, rename ? U("Изменить область") : U("Добавить область")));
    QVERIFY(m_db->FindCountry(U(kRussia))->FindRegion(name + U(" край")));
    QVERIFY(viewer->IsModified());
}

// The typed and stored names differ just for the country, which is upper-cased. The last column is
// the expected order of the records: with Russia and Ukraine in the list, renaming Russia gives
// Ukraine first and "РОССИЯ" second.
void TestClimateTreeEditing::renameMovesRecordToTheEnd_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("country") << QString() << QString() << U("Изменить страну") << U("Россия") << U("РОССИЯ")
                             << QStringList{U(kUkraine), U("РОССИЯ")};
    QTest::newRow("region") << U(kLeningrad) << QString() << U("Изменить область") << U("Ленобласть")
                            << U("Ленобласть") << QStringList{U(kMoscowRegion), U("Ленобласть")};
    QTest::newRow("settlement") << U(kLeningrad) << U("Санкт-Петербург") << U("Изменить город") << U("Петербург")
                                << U("Петербург") << QStringList{U("Выборг"), U("Петербург")};
}

void TestClimateTreeEditing::renameMovesRecordToTheEnd()
{
    QFETCH(QString, region);
    QFETCH(QString, settlement);
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QStringList, order);
    CClimateDatabaseViewer* viewer = OpenViewer();
    // Copied before the rename, because the record is about to move within its list and a pointer
    // to it could then show another settlement.
    const CClimateSettlement spb = *Settlement(m_db, U(kRussia), U(kLeningrad), U("Санкт-Петербург"));
    QTreeWidgetItem* item = Item(viewer, U(kRussia), region, settlement);
    // A country item has no parent item, so its position has to be asked from the tree widget;
    // other items are found through their parent.
    QTreeWidgetItem* parent = item->parent();
    const int position = parent ? parent->indexOfChild(item) : Tree(viewer)->indexOfTopLevelItem(item);
    Click(viewer, item);
    // The prompt starts with the current name.
    QString prompted;
    // The handler runs while Trigger is executing, so the locals it captures by reference are
    // still alive. It reads the text before replacing it, as the initial value would be lost
    // otherwise.
    QuorelTest::AnswerNextDialogOf<QInputDialog>([&](QInputDialog* input) {
        prompted = input->textValue();
        input->setTextValue(typed);
        input->accept();
    });
    QVERIFY(Trigger(viewer, action));
    // The deepest level that is filled in names the item being renamed: the settlement if given,
    // else the region, else Russia.
    QCOMPARE(prompted, settlement.isEmpty() ? (region.isEmpty() ? U(kRussia) : region) : settlement);
    QVERIFY(viewer->IsModified());
    // The item keeps its place; the record goes to the end of its list.
    QCOMPARE(item->text(0), stored);
    // Each row renames a first entry, so the item stays at position 0 while its record ends up at
    // index 1. Until the tree is rebuilt the two orders differ, so code must not match items to
    // records by index.
    QCOMPARE(parent ? parent->indexOfChild(item) : Tree(viewer)->indexOfTopLevelItem(item), position);
    if (region.isEmpty())
    {
        QCOMPARE(Names(m_db->GetCountries()), order);
        // The regions must move along with the renamed country, in their old order; the next
        // branch checks the same for the settlements of a region.
        QCOMPARE(Names(m_db->GetCountries().back().GetRegions()), (QStringList{U(kLeningrad), U(kMoscowRegion)}));
    }
    else if (settlement.isEmpty())
    {
        QCOMPARE(Names(m_db->FindCountry(U(kRussia))->GetRegions()), order);
        QCOMPARE(Names(m_db->FindCountry(U(kRussia))->GetRegions().back().GetSettlements()),
                 (QStringList{U("Санкт-Петербург"), U("Выборг")}));
    }
    else
    {
        QCOMPARE(Names(m_db->FindCountry(U(kRussia))->FindRegion(U(kLeningrad))->GetSettlements()), order);
        // The old name is put back on a copy, so that the comparison with the settlement saved
        // earlier covers the climate data and does not fail on the name.
        CClimateSettlement renamed = *Settlement(m_db, U(kRussia), U(kLeningrad), stored);
        renamed.SetName(spb.GetName());
        QVERIFY(SameSettlement(renamed, spb));
    }
    // Reopening follows the database's order.
    viewer->BuildClimateTree(m_db->GetCountries());
    // Items are looked up again from here on, since the pointers taken before the rebuild may no
    // longer be valid. The renamed country is now at index 1, the last of two.
    if (region.isEmpty())
        QCOMPARE(Tree(viewer)->topLevelItem(1)->text(0), stored);
    else if (settlement.isEmpty())
        QCOMPARE(ChildTexts(Item(viewer, U(kRussia))), order);
    else
        QCOMPARE(ChildTexts(Item(viewer, U(kRussia), U(kLeningrad))), order);
}

// The record being renamed is not left out of the duplicate check, so its own unchanged name is
// refused like that of a neighbour. "Украина" collides with the stored capitals after
// upper-casing.
void TestClimateTreeEditing::renameToTheSameNameIsRefused_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("country own name") << QString() << QString() << U("Изменить страну") << U(kRussia)
                                      << U("Страна с таким именем уже существует!");
    QTest::newRow("country other") << QString() << QString() << U("Изменить страну") << U("Украина")
                                   << U("Страна с таким именем уже существует!");
    QTest::newRow("region other") << U(kLeningrad) << QString() << U("Изменить область") << U(kMoscowRegion)
                                  << U("Регион с таким именем уже существует!");
    QTest::newRow("settlement own name") << U(kLeningrad) << U("Выборг") << U("Изменить город") << U("Выборг")
                                         << U("Город с таким именем уже существует!");
}

void TestClimateTreeEditing::renameToTheSameNameIsRefused()
{
    QFETCH(QString, region);
    QFETCH(QString, settlement);
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CClimateDatabaseViewer* viewer = OpenViewer();
    const std::vector<CClimateCountry> before = m_db->GetCountries();
    Click(viewer, Item(viewer, U(kRussia), region, settlement));
    QuorelTest::AnswerNextInputDialog(typed, true, QStringLiteral("Введите название"));
    // The prompt is answered first and the refusal second; a rename that went through would show
    // no such box.
    QuorelTest::ExpectMessageBox(QStringLiteral("с таким именем уже существует!"));
    QVERIFY(Trigger(viewer, action));
    ExpectMessage(message);
    QVERIFY(SameTree(m_db->GetCountries(), before));
    QVERIFY(!viewer->IsModified());
}

// Each level is tried with both answers. The question text differs by level, which shows that the
// action triggered is the one meant for that level.
void TestClimateTreeEditing::deleteAsksAndRemovesTheSubtree_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("settlement");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("yes");
    QTest::newRow("country yes") << QString() << QString() << U("Удалить страну")
                                 << U("Подтверждаете удаление страны?") << true;
    QTest::newRow("country no") << QString() << QString() << U("Удалить страну")
                                << U("Подтверждаете удаление страны?") << false;
    QTest::newRow("region yes") << U(kLeningrad) << QString() << U("Удалить область")
                                << U("Подтверждаете удаление региона?") << true;
    QTest::newRow("region no") << U(kLeningrad) << QString() << U("Удалить область")
                               << U("Подтверждаете удаление региона?") << false;
    QTest::newRow("settlement yes") << U(kLeningrad) << U("Санкт-Петербург") << U("Удалить город")
                                    << U("Подтверждаете удаление города?") << true;
    QTest::newRow("settlement no") << U(kLeningrad) << U("Санкт-Петербург") << U("Удалить город")
                                   << U("Подтверждаете удаление города?") << false;
}

void TestClimateTreeEditing::deleteAsksAndRemovesTheSubtree()
{
    QFETCH(QString, region);
    QFETCH(QString, settlement);
    QFETCH(QString, action);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    CClimateDatabaseViewer* viewer = OpenViewer();
    const std::vector<CClimateCountry> before = m_db->GetCountries();
    Click(viewer, Item(viewer, U(kRussia), region, settlement));
    QuorelTest::AnswerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No,
                                     QStringLiteral("Подтверждаете удаление"));
    QVERIFY(Trigger(viewer, action));
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, U(kTitle));
    QCOMPARE(shown[0].text, question);
    QCOMPARE(shown[0].icon, int(QMessageBox::Question));
    // After a No the record, the item and the unmodified state must all be as before. The return
    // keeps this case away from the checks below, which expect the item to be gone.
    if (!yes)
    {
        QVERIFY(SameTree(m_db->GetCountries(), before));
        QVERIFY(Item(viewer, U(kRussia), region, settlement));
        QVERIFY(!viewer->IsModified());
        return;
    }
    QVERIFY(viewer->IsModified());
    // Item gives null for a path that no longer exists. The branches below then make sure that the
    // neighbours have survived in both the database and the tree.
    QVERIFY(!Item(viewer, U(kRussia), region, settlement));
    if (region.isEmpty())
    {
        QCOMPARE(Names(m_db->GetCountries()), QStringList{U(kUkraine)});
        QCOMPARE(Tree(viewer)->topLevelItemCount(), 1);
    }
    else if (settlement.isEmpty())
    {
        QCOMPARE(Names(m_db->FindCountry(U(kRussia))->GetRegions()), QStringList{U(kMoscowRegion)});
        QCOMPARE(ChildTexts(Item(viewer, U(kRussia))), QStringList{U(kMoscowRegion)});
    }
    else
    {
        QCOMPARE(Names(m_db->FindCountry(U(kRussia))->FindRegion(U(kLeningrad))->GetSettlements()),
                 QStringList{U("Выборг")});
        QCOMPARE(ChildTexts(Item(viewer, U(kRussia), U(kLeningrad))), QStringList{U("Выборг")});
    }
}

void TestClimateTreeEditing::countryActionOnSettlementItemFindsNoCountry()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    Click(viewer, Item(viewer, U(kRussia)));
    // The country actions stay offered while the keyboard moves to a
    // settlement; they then act on that settlement's item.
    Tree(viewer)->setCurrentItem(Item(viewer, U(kRussia), U(kLeningrad), U("Выборг")));
    const std::vector<CClimateCountry> before = m_db->GetCountries();
    // The question comes before the lookup, so two boxes appear in this order. Even after a Yes
    // nothing may change, because "Выборг" is not the name of a country.
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление страны?"));
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось найти страну!"));
    QVERIFY(Trigger(viewer, U("Удалить страну")));
    ExpectMessage(U("Не удалось найти страну!"));
    QVERIFY(SameTree(m_db->GetCountries(), before));
    QVERIFY(!viewer->IsModified());
}

namespace
{

// One tree edit made while "Выборг" (second settlement of the Leningrad
// region) is shown on the cold-season page.
struct CTreeEdit
{
    // The path of the item to select, below Russia. An empty settlement stops at the region, and
    // an empty region stops at Russia itself.
    QString region;
    QString settlement;
    QString action;
    QStringList answers; // input texts, or "yes" for a question
    // With more than one round the round number is appended to each answer, giving "Город0" to
    // "Город19" for 20 rounds; the same name would be refused the second time.
    int repeat = 1;
};

} // namespace

// Needed for the struct to be used as a test data column. The macro must stand at global scope,
// after the complete type and before the first function that uses it.
Q_DECLARE_METATYPE(CTreeEdit)

void TestClimateTreeEditing::typingAfterTreeEditsReachesTheRightSettlement_data()
{
    // Twenty additions to a list this short are likely to make its vector reallocate, which moves
    // the records while the page is showing one of them. The single edits instead rename or remove
    // the settlement, something above it or a neighbour.
    QTest::addColumn<CTreeEdit>("edit");
    // Where the typed value must land: country, region, settlement; an
    // empty country means nowhere.
    QTest::addColumn<QStringList>("target");
    const QString russia = U(kRussia);
    const QString leningrad = U(kLeningrad);
    const QString vyborg = U("Выборг");
    QTest::newRow("settlements added to its region")
        << CTreeEdit{leningrad, QString(), U("Добавить город"), {U("Город")}, 20}
        << QStringList{russia, leningrad, vyborg};
    QTest::newRow("regions added to its country")
        << CTreeEdit{QString(), QString(), U("Добавить область"), {U("Область")}, 20}
        << QStringList{russia, leningrad, vyborg};
    QTest::newRow("countries added")
        << CTreeEdit{QString(), QString(), U("Добавить страну"), {U("Страна")}, 20}
        << QStringList{russia, leningrad, vyborg};
    QTest::newRow("settlement before it renamed")
        << CTreeEdit{leningrad, U("Санкт-Петербург"), U("Изменить город"), {U("Петербург")}, 1}
        << QStringList{russia, leningrad, vyborg};
    QTest::newRow("settlement before it deleted")
        << CTreeEdit{leningrad, U("Санкт-Петербург"), U("Удалить город"), {QStringLiteral("yes")}, 1}
        << QStringList{russia, leningrad, vyborg};
    QTest::newRow("itself renamed")
        << CTreeEdit{leningrad, vyborg, U("Изменить город"), {U("Выборг-2")}, 1}
        << QStringList{russia, leningrad, U("Выборг-2")};
    QTest::newRow("its region renamed")
        << CTreeEdit{leningrad, QString(), U("Изменить область"), {U("Ленобласть")}, 1}
        << QStringList{russia, U("Ленобласть"), vyborg};
    QTest::newRow("its country renamed")
        << CTreeEdit{QString(), QString(), U("Изменить страну"), {U("Россия")}, 1}
        << QStringList{U("РОССИЯ"), leningrad, vyborg};
    QTest::newRow("other region deleted")
        << CTreeEdit{U(kMoscowRegion), QString(), U("Удалить область"), {QStringLiteral("yes")}, 1}
        << QStringList{russia, leningrad, vyborg};
    QTest::newRow("itself deleted")
        << CTreeEdit{leningrad, vyborg, U("Удалить город"), {QStringLiteral("yes")}, 1} << QStringList();
    QTest::newRow("its region deleted")
        << CTreeEdit{leningrad, QString(), U("Удалить область"), {QStringLiteral("yes")}, 1} << QStringList();
    QTest::newRow("its country deleted")
        << CTreeEdit{QString(), QString(), U("Удалить страну"), {QStringLiteral("yes")}, 1} << QStringList();
}

// Shows a settlement, edits the tree, then types a value and compares the whole database with a
// prediction. A value written to a wrong or outdated record therefore shows up wherever it lands.
void TestClimateTreeEditing::typingAfterTreeEditsReachesTheRightSettlement()
{
    QFETCH(CTreeEdit, edit);
    QFETCH(QStringList, target);
    CClimateDatabaseViewer* viewer = OpenViewer();
    const QString russia = U(kRussia);
    ShowPage(viewer, 0);
    Click(viewer, Item(viewer, russia, U(kLeningrad), U("Выборг")));
    // This field shows MostColdDay_Supply98 of the cold season, which is -33 for Vyborg. The check
    // proves that the page was filled before the edits begin.
    QCOMPARE(Edit(viewer, 0, 1)->text(), QStringLiteral("-33"));
    const CClimateSettlement vyborg = *Settlement(m_db, russia, U(kLeningrad), U("Выборг"));

    for (int i = 0; i < edit.repeat; ++i)
    {
        // Selected anew in each round, so that an edit does not depend on which item the previous
        // one left current. Renames and deletions run once, because their path is gone afterwards.
        Tree(viewer)->setCurrentItem(Item(viewer, russia, edit.region, edit.settlement));
        for (const QString& answer : edit.answers)
        {
            if (answer == QLatin1String("yes"))
                QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление"));
            else
                QuorelTest::AnswerNextInputDialog(edit.repeat > 1 ? answer + QString::number(i) : answer, true, QStringLiteral("Введите название"));
        }
        QVERIFY(Trigger(viewer, edit.action));
        QVERIFY(viewer->IsModified());
    }

    // The pages show the tree's current item, whatever the edits moved.
    {
        QTreeWidgetItem* item = Tree(viewer)->currentItem();
        // A settlement is on the third level, so its item has both a parent and a grandparent. For
        // a country or a region, or with no current item, the viewer must report no settlement.
        const bool settlementItem = item && item->parent() && item->parent()->parent();
        const CClimateSettlement* shown = viewer->GetCurrentSettlement();
        if (settlementItem && shown)
            QCOMPARE(shown->GetName(), item->text(0));
        else
            QVERIFY(!shown);
    }

    // Everything but the target, as it is now.
    std::vector<CClimateCountry> expected = m_db->GetCountries();
    if (!target.isEmpty())
    {
        // The user goes back to the settlement: the records may have moved.
        Click(viewer, Item(viewer, target[0], target[1], target[2]));
        const CClimateSettlement* current = viewer->GetCurrentSettlement();
        QVERIFY(current);
        // Compares addresses, not contents: the viewer has to hold the record that is in the
        // database now, as a copy or an old pointer would lose what is typed.
        QCOMPARE(current, Settlement(m_db, target[0], target[1], target[2]));
        CClimateSettlement renamed = *current;
        renamed.SetName(vyborg.GetName());
        QVERIFY(SameSettlement(renamed, vyborg));
        QCOMPARE(Edit(viewer, 0, 1)->text(), QStringLiteral("-33"));
        // Starts from the data saved before the edits and changes one field from -33 to -44, so
        // the prediction also fails if typing disturbs any other value of the cold season.
        CClimateColdSeason cold = vyborg.GetColdSeason();
        cold.MostColdDay_Supply98 = -44;
        for (CClimateCountry& c : expected)
        {
            if (c.GetName() != target[0])
                continue;
            // The results need no null check: the same path has just been found in the database,
            // and this list is a copy of it.
            c.FindRegion(target[1])->FindSettlement(target[2])->SetColdSeason(cold);
        }
    }
    else
    {
        // Vyborg is gone; with a country chosen no settlement is shown.
        QVERIFY(!Settlement(m_db, russia, U(kLeningrad), U("Выборг")));
        // When Russia itself was deleted there is nothing to click, and the viewer must already be
        // without a settlement.
        if (m_db->FindCountry(russia))
            Click(viewer, Item(viewer, russia));
        QVERIFY(!viewer->GetCurrentSettlement());
        QCOMPARE(Edit(viewer, 0, 1)->text(), QString());
    }

    // With a target this must change that one field. Without one the prediction is the untouched
    // copy, so the typed value must not be written anywhere.
    Type(Edit(viewer, 0, 1), QStringLiteral("-44"));
    QString difference;
    QVERIFY2(SameTree(m_db->GetCountries(), expected, &difference), qPrintable(difference));
}

// Creates the application object that the widgets need and runs the test slots. The moc output is
// included after the class because Q_OBJECT is used in a source file, not a header.
QTEST_MAIN(TestClimateTreeEditing)
#include "tst_climate_tree_editing.moc"
