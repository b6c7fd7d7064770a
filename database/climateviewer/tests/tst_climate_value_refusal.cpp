// The value fields of the climate viewer refuse what their column cannot
// hold where the edit ends, keep the value in force, and a save writes
// exactly what the pages show. Driven by the keyboard on a copy of the
// fixture database that also holds Майкоп as the reference data gives it.

#include "ClimateViewerTestSupport.h"

#include <QSqlQuery>

using namespace ClimateViewerTest;

namespace
{

const char* const kRussia = "РОССИЙСКАЯ ФЕДЕРАЦИЯ";
const char* const kAdygea = "Республика Адыгея (Адыгея)";
const char* const kMaikop = "Майкоп";
const char* const kTitle = "Климатология";
const char* const kDone = "Все изменения успешно записаны на жесткий диск!";
const char* const kSaveQuestion = "Данные были изменены! Хотите сохранить изменения в базе данных?";

// Майкоп's cold season as the reference data gives it (the snow columns
// left empty).
const char* const kMaikopRows[] = {
    "INSERT INTO TABLE1 (Name) VALUES ('РОССИЙСКАЯ ФЕДЕРАЦИЯ')",
    "INSERT INTO TABLE1 (Name) VALUES ('Республика Адыгея (Адыгея)')",
    "INSERT INTO TABLE1 (Name, MostColdDay_Supply98, MostColdDay_Supply92, MostCold5Days_Supply98, "
    "MostCold5Days_Supply92, Supply94, AbsoluteCold, AverageDayTempAmplitude, "
    "AveragetempPairs_LessEqual0_uiDuration, AveragetempPairs_LessEqual0_Averagetemp, "
    "AveragetempPairs_LessEqual8_uiDuration, AveragetempPairs_LessEqual8_Averagetemp, "
    "AveragetempPairs_LessEqual10_uiDuration, AveragetempPairs_LessEqual10_Averagetemp, "
    "AverageMostColdMonthHumidity, AverageMostColdMonthHumidity15, Precipitations, WindDirection, "
    "MaxAverageWindSpeed, AverageWindSpeed8) VALUES ('Майкоп', '-27', '-22', '-21', '-19', '-6', '-34', '9.0', "
    "'40', '-1', '148', '2.3', '169', '3.1', '79', '72', '276', 'Ю', '5.7', '3')"};

// The captions of the cold page's fields the tests type into.
const char* const kDay92 = "Температура воздуха наиболее холодных суток, °С, обеспеченностью 0.92";
const char* const kFiveDays98 = "Температура воздуха наиболее холодной пятидневки, °С, обеспеченностью 0.98";

// The cell of Майкоп's row as an SQL literal (NULL, '' and '-22' apart).
QString MaikopCell(const char* column)
{
    QSqlQuery query(QSqlDatabase::database());
    query.prepare(QStringLiteral("SELECT quote(%1) FROM TABLE1 WHERE Name = :name").arg(QLatin1String(column)));
    query.bindValue(QStringLiteral(":name"), U(kMaikop));
    if (!query.exec() || !query.next())
        return QStringLiteral("<none>");
    return query.value(0).toString();
}

// Value n of the cold page's block (those the tests type), as a double.
double ColdValue(const CClimateColdSeason& b, int n)
{
    switch (n)
    {
    case 1: return b.MostColdDay_Supply98;
    case 2: return b.MostColdDay_Supply92;
    case 3: return b.MostCold5Days_Supply98;
    case 4: return b.MostCold5Days_Supply92;
    case 8: return double(b.AveragetempPairs_LessEqual0_uiDuration);
    case 7: return b.AverageDayTempAmplitude;
    case 14: return b.AverageMostColdMonthHumidity;
    case 18: return b.MaxAverageWindSpeed;
    case 21: return b.SnowFallIntensity;
    default: return -12345.0;
    }
}

// The refusal box's text for a field of Майкоп: the field, the settlement
// (its row of the table) and the reason quoting the text.
QString Refusal(const QString& caption, const QString& reason)
{
    return U("«%1» (Майкоп):\n%2").arg(caption, reason);
}

} // namespace

class TestClimateValueRefusal : public QObject, private CViewerFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void maikopReproducerKeepsTheReferenceData();
    void refusedTextKeepsTheValueInForce_data();
    void refusedTextKeepsTheValueInForce();
    void takenValueIsSavedExactly_data();
    void takenValueIsSavedExactly();
    void emptiedFieldIsAValueNotGiven();
    void saveRefusesWhatThePageDoesNotHold_data();
    void saveRefusesWhatThePageDoesNotHold();
    void leavingAsksOnlyForRealChanges_data();
    void leavingAsksOnlyForRealChanges();
    void fieldsWithoutSettlementAreReadOnly();
    void typedValueEndsAsItsFieldSays_data();
    void typedValueEndsAsItsFieldSays();
    void untouchedValueKeepsEveryDigit_data();
    void untouchedValueKeepsEveryDigit();

private:
    // The viewer on Майкоп's cold-season page.
    CClimateDatabaseViewer* OpenMaikop();
    CClimateSettlement* Maikop();
    // Saves by the viewer's button (the save confirmed), then reads the file
    // again into a new viewer on Майкоп's cold-season page.
    void SaveAndOpenAgain(CClimateDatabaseViewer*& viewer);
};

void TestClimateValueRefusal::init()
{
    Init();
    for (const char* statement : kMaikopRows)
        QVERIFY2(ExecOnDefault(U(statement)), statement);
    Reopen();
}

void TestClimateValueRefusal::cleanup()
{
    Cleanup();
}

CClimateSettlement* TestClimateValueRefusal::Maikop()
{
    return Settlement(m_db, U(kRussia), U(kAdygea), U(kMaikop));
}

CClimateDatabaseViewer* TestClimateValueRefusal::OpenMaikop()
{
    CClimateDatabaseViewer* viewer = OpenViewer();
    ShowPage(viewer, PageColdSeason);
    QTreeWidgetItem* item = Item(viewer, U(kRussia), U(kAdygea), U(kMaikop));
    if (!item)
        return viewer;
    Click(viewer, item);
    return viewer;
}

void TestClimateValueRefusal::SaveAndOpenAgain(CClimateDatabaseViewer*& viewer)
{
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, U(kDone));
    viewer->findChild<QPushButton*>(QStringLiteral("saveChangesBtn"))->click();
    QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{U(kDone)});
    viewer->hide();
    Reopen();
    m_db = Edition(0);
    viewer = OpenMaikop();
    QVERIFY(Maikop());
}

// Майкоп, «Холодный период»: 1005 + Tab in «… суток 0.92» and abc + Enter
// in «… пятидневки 0.98» are refused, each in a box naming the settlement
// and the field and quoting the text; the fields show −22 and −21 again,
// and the save leaves −22 and −21 in the database.
void TestClimateValueRefusal::maikopReproducerKeepsTheReferenceData()
{
    CClimateDatabaseViewer* viewer = OpenMaikop();
    QVERIFY(Maikop());
    QLineEdit* day92 = Edit(viewer, PageColdSeason, 2);
    QLineEdit* fiveDays98 = Edit(viewer, PageColdSeason, 3);
    QCOMPARE(day92->text(), QStringLiteral("-22"));
    QCOMPARE(fiveDays98->text(), QStringLiteral("-21"));

    FocusEdit(viewer, day92);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     U("«Температура воздуха"));
    QTest::keyClicks(day92, QStringLiteral("1005"));
    QTest::keyClick(day92, Qt::Key_Tab);
    QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, U(kTitle));
    QCOMPARE(shown[0].text,
             Refusal(U(kDay92), U("Значение 1005 вне допустимых пределов: от -100 до 70.")));
    QCOMPARE(day92->text(), QStringLiteral("-22"));
    QCOMPARE(Maikop()->GetColdSeason().MostColdDay_Supply92, -22.0);

    FocusEdit(viewer, fiveDays98);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     U("«Температура воздуха"));
    QTest::keyClicks(fiveDays98, QStringLiteral("abc"));
    QTest::keyClick(fiveDays98, Qt::Key_Return);
    shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].text, Refusal(U(kFiveDays98), U("Значение \"abc\" не является числом!")));
    QCOMPARE(fiveDays98->text(), QStringLiteral("-21"));
    QCOMPARE(Maikop()->GetColdSeason().MostCold5Days_Supply98, -21.0);
    QVERIFY(!viewer->IsModified());

    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Все изменения успешно записаны на жесткий диск!"));
    viewer->findChild<QPushButton*>(QStringLiteral("saveChangesBtn"))->click();
    shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].text, U(kDone));
    QCOMPARE(MaikopCell("MostColdDay_Supply92"), QStringLiteral("'-22'"));
    QCOMPARE(MaikopCell("MostCold5Days_Supply98"), QStringLiteral("'-21'"));
    viewer->hide();

    Reopen();
    m_db = Edition(0);
    QVERIFY(Maikop());
    QCOMPARE(Maikop()->GetColdSeason().MostColdDay_Supply92, -22.0);
    QCOMPARE(Maikop()->GetColdSeason().MostCold5Days_Supply98, -21.0);
}

void TestClimateValueRefusal::refusedTextKeepsTheValueInForce_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter"); // the edit ends with Enter (else Tab)
    QTest::addColumn<QString>("inForce");
    QTest::addColumn<QString>("reason");
    // Each column's range is the loader's: temperatures -100 to 70 °C,
    // durations 0 to 366 whole days, humidity 0 to 100 %, wind 0 to 100 m/s.
    QTest::newRow("temperature far out") << 0 << 1 << "-1000" << false << "-27"
        << U("Значение -1000 вне допустимых пределов: от -100 до 70.");
    QTest::newRow("not finite") << 0 << 4 << "1e999" << true << "-19"
        << U("Значение \"1e999\" не является числом!");
    QTest::newRow("days with a fraction") << 0 << 8 << "40.5" << false << "40"
        << U("Значение \"40.5\" не является целым числом!");
    QTest::newRow("days negative") << 0 << 10 << "-5" << true << "148"
        << U("Значение -5 вне допустимых пределов: от 0 до 366.");
    QTest::newRow("days a word") << 0 << 12 << U("много") << false << "169"
        << U("Значение \"много\" не является числом!");
    QTest::newRow("humidity above 100") << 0 << 14 << "101" << true << "79"
        << U("Значение 101 вне допустимых пределов: от 0 до 100.");
    QTest::newRow("wind lower case") << 0 << 17 << U("ю") << false << U("Ю")
        << U("Значение \"ю\" не является направлением ветра. Введите одно из направлений С, СВ, В, ЮВ, Ю, ЮЗ, "
             "З, СЗ или оставьте поле пустым, если направление не задано.");
    QTest::newRow("wind a number") << 0 << 17 << "5" << true << U("Ю")
        << U("Значение \"5\" не является направлением ветра. Введите одно из направлений С, СВ, В, ЮВ, Ю, ЮЗ, "
             "З, СЗ или оставьте поле пустым, если направление не задано.");
    QTest::newRow("wind speed negative") << 0 << 18 << "-0.5" << false << "5.7"
        << U("Значение -0.5 вне допустимых пределов: от 0 до 100.");
}

void TestClimateValueRefusal::refusedTextKeepsTheValueInForce()
{
    QFETCH(int, page);
    QFETCH(int, n);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, inForce);
    QFETCH(QString, reason);
    CClimateDatabaseViewer* viewer = OpenMaikop();
    QVERIFY(Maikop());
    const CClimateSettlement before = *Maikop();
    QLineEdit* edit = Edit(viewer, page, n);
    QCOMPARE(edit->text(), inForce);

    FocusEdit(viewer, edit);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, U("» (Майкоп):\n"));
    TypeKeys(edit, typed);
    QCOMPARE(edit->text(), typed);
    QTest::keyClick(edit, enter ? Qt::Key_Return : Qt::Key_Tab);

    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, U(kTitle));
    const QString caption = viewer->GetPage(page)->GetValueCaption(n);
    QVERIFY(!caption.isEmpty());
    QCOMPARE(shown[0].text, Refusal(caption, reason));
    QCOMPARE(edit->text(), inForce);
    QVERIFY(SameSettlement(*Maikop(), before));
    QVERIFY(!viewer->IsModified());
}

void TestClimateValueRefusal::takenValueIsSavedExactly_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<double>("value");
    // The value is held with every digit typed and written as the
    // shortest text that reads back as it.
    QTest::newRow("nine decimals") << 2 << "-22.123456789" << "MostColdDay_Supply92" << "'-22.123456789'"
                                   << -22.123456789;
    QTest::newRow("fifteen digits") << 3 << "-21.0123456789012" << "MostCold5Days_Supply98"
                                    << "'-21.0123456789012'" << -21.0123456789012;
    QTest::newRow("decimal comma") << 4 << "-19,75" << "MostCold5Days_Supply92" << "'-19.75'" << -19.75;
    QTest::newRow("range bound") << 1 << "-100" << "MostColdDay_Supply98" << "'-100'" << -100.0;
    QTest::newRow("whole days") << 8 << "366" << "AveragetempPairs_LessEqual0_uiDuration" << "'366'" << 366.0;
    QTest::newRow("humidity fraction") << 14 << "79.5" << "AverageMostColdMonthHumidity" << "'79.5'" << 79.5;
}

void TestClimateValueRefusal::takenValueIsSavedExactly()
{
    QFETCH(int, n);
    QFETCH(QString, typed);
    QFETCH(QString, column);
    QFETCH(QString, cell);
    QFETCH(double, value);
    CClimateDatabaseViewer* viewer = OpenMaikop();
    QVERIFY(Maikop());
    QLineEdit* edit = Edit(viewer, PageColdSeason, n);
    FocusEdit(viewer, edit);
    TypeKeys(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    // The field shows the value taken (a decimal comma as a point).
    QCOMPARE(edit->text(), QString(cell).remove(QLatin1Char('\'')));
    QVERIFY(viewer->IsModified());

    SaveAndOpenAgain(viewer);
    const QByteArray name = column.toLatin1();
    QCOMPARE(MaikopCell(name.constData()), cell);
    QCOMPARE(ColdValue(Maikop()->GetColdSeason(), n), value);
    // Shown again as the shortest text of the value: the typed digits.
    QCOMPARE(Edit(viewer, PageColdSeason, n)->text(), QString(cell).remove(QLatin1Char('\'')));
}

// An emptied field is taken as a value not given: it stays empty on the
// page, the record holds the missing value, the save writes an empty
// (NULL) cell, and the next load reads no value and shows the field empty.
// Nothing else is written in its place.
void TestClimateValueRefusal::emptiedFieldIsAValueNotGiven()
{
    CClimateDatabaseViewer* viewer = OpenMaikop();
    QVERIFY(Maikop());
    QLineEdit* day92 = Edit(viewer, PageColdSeason, 2);
    FocusEdit(viewer, day92);
    QTest::keyClick(day92, Qt::Key_Delete);
    QCOMPARE(day92->text(), QString());
    QTest::keyClick(day92, Qt::Key_Tab);
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    QCOMPARE(day92->text(), QString());
    QVERIFY(!ClimateValueKnown(Maikop()->GetColdSeason().MostColdDay_Supply92));
    QVERIFY(viewer->IsModified());

    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Все изменения успешно записаны на жесткий диск!"));
    viewer->findChild<QPushButton*>(QStringLiteral("saveChangesBtn"))->click();
    QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{U(kDone)});
    QCOMPARE(MaikopCell("MostColdDay_Supply92"), QStringLiteral("NULL"));
    QCOMPARE(MaikopCell("MostColdDay_Supply98"), QStringLiteral("'-27'"));
    viewer->hide();

    Reopen();
    m_db = Edition(0);
    viewer = OpenMaikop();
    QVERIFY(Maikop());
    QVERIFY(!ClimateValueKnown(Maikop()->GetColdSeason().MostColdDay_Supply92));
    QCOMPARE(Edit(viewer, PageColdSeason, 2)->text(), QString());
    QCOMPARE(Edit(viewer, PageColdSeason, 1)->text(), QStringLiteral("-27"));
}

void TestClimateValueRefusal::saveRefusesWhatThePageDoesNotHold_data()
{
    QTest::addColumn<QString>("shown"); // set behind the viewer's back
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");
    QTest::newRow("a refused text") << "1005" << int(QMessageBox::Warning)
        << Refusal(U(kDay92), U("Значение 1005 вне допустимых пределов: от -100 до 70."));
    QTest::newRow("another value") << "-5" << int(QMessageBox::Critical)
        << U("Поле \"%1\" города \"Майкоп\" показывало \"-5\", а в базу данных было бы записано \"-22\". "
             "Изменения не записаны; поле снова показывает \"-22\".").arg(U(kDay92));
}

// A field that shows what the record does not hold (set without the
// viewer seeing it) stops the save before anything is written.
void TestClimateValueRefusal::saveRefusesWhatThePageDoesNotHold()
{
    QFETCH(QString, shown);
    QFETCH(int, icon);
    QFETCH(QString, message);
    CClimateDatabaseViewer* viewer = OpenMaikop();
    QVERIFY(Maikop());
    const QByteArray before = m_fixture->Bytes();
    QLineEdit* day92 = Edit(viewer, PageColdSeason, 2);
    {
        const QSignalBlocker blocker(day92);
        day92->setText(shown);
    }
    QuorelTest::ExpectMessageBox(message);
    QVERIFY(!viewer->SaveTables());
    const QList<QuorelTest::ShownDialog> boxes = QuorelTest::AnsweredDialogs();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, U(kTitle));
    QCOMPARE(boxes[0].icon, icon);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(m_fixture->Bytes(), before);
    QCOMPARE(Maikop()->GetColdSeason().MostColdDay_Supply92, -22.0);
    QCOMPARE(day92->text(), QStringLiteral("-22"));
    // Saved again, the file holds what the page shows.
    QuorelTest::ClearAnswers();
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok,
                                     QStringLiteral("Все изменения успешно записаны на жесткий диск!"));
    QVERIFY(viewer->SaveTables());
    QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{U(kDone)});
    QCOMPARE(MaikopCell("MostColdDay_Supply92"), QStringLiteral("'-22'"));
}

void TestClimateValueRefusal::leavingAsksOnlyForRealChanges_data()
{
    QTest::addColumn<QStringList>("typed"); // texts typed into «… суток 0.92», each edit ended by Tab
    QTest::addColumn<QString>("pending");   // typed last without ending the edit
    QTest::addColumn<bool>("treeEdit");     // a region added and deleted again
    QTest::addColumn<bool>("escape");       // Escape in the field, else the window's close button
    QTest::addColumn<bool>("asked");
    QTest::newRow("nothing") << QStringList() << QString() << false << false << false;
    QTest::newRow("the same value") << QStringList{"-22"} << QString() << false << true << false;
    QTest::newRow("the same value, other digits") << QStringList{"-22.0"} << QString() << false << false << false;
    QTest::newRow("changed and back") << QStringList{"-30", "-22"} << QString() << false << true << false;
    QTest::newRow("region added and deleted") << QStringList() << QString() << true << false << false;
    QTest::newRow("refused text under way") << QStringList() << "1005" << false << true << false;
    QTest::newRow("taken text under way") << QStringList() << "-30" << false << true << true;
    QTest::newRow("a changed value") << QStringList{"-30"} << QString() << false << false << true;
}

void TestClimateValueRefusal::leavingAsksOnlyForRealChanges()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, pending);
    QFETCH(bool, treeEdit);
    QFETCH(bool, escape);
    QFETCH(bool, asked);
    CClimateDatabaseViewer* viewer = OpenMaikop();
    QVERIFY(Maikop());
    const QByteArray before = m_fixture->Bytes();
    QLineEdit* day92 = Edit(viewer, PageColdSeason, 2);
    if (treeEdit)
    {
        Click(viewer, Item(viewer, U(kRussia)));
        QuorelTest::AnswerNextInputDialog(U("Тверская область"), true, QStringLiteral("Введите название"));
        QVERIFY(Trigger(viewer, U("Добавить область")));
        QTreeWidgetItem* region = Item(viewer, U(kRussia), U("Тверская область"));
        QVERIFY(region);
        Click(viewer, region);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление региона?"));
        QVERIFY(Trigger(viewer, U("Удалить область")));
        QVERIFY(!Item(viewer, U(kRussia), U("Тверская область")));
        Click(viewer, Item(viewer, U(kRussia), U(kAdygea), U(kMaikop)));
    }
    for (const QString& text : typed)
    {
        FocusEdit(viewer, day92);
        TypeKeys(day92, text);
        QTest::keyClick(day92, Qt::Key_Tab);
    }
    FocusEdit(viewer, day92);
    if (!pending.isEmpty())
        TypeKeys(day92, pending);
    QuorelTest::ClearAnswers();
    if (asked)
        QuorelTest::AnswerNextMessageBox(QMessageBox::No,
                                         QStringLiteral("Данные были изменены! Хотите сохранить изменения в базе"));
    if (escape)
        QTest::keyClick(day92, Qt::Key_Escape);
    else
        viewer->close();

    QVERIFY(!viewer->isVisible());
    const QList<QuorelTest::ShownDialog> shown = QuorelTest::AnsweredDialogs();
    if (asked)
    {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, U(kSaveQuestion));
    }
    else
    {
        QVERIFY2(shown.isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join(QLatin1Char('\n'))));
    }
    // Either way the records are what the file holds, and the file is
    // untouched.
    QCOMPARE(Maikop()->GetColdSeason().MostColdDay_Supply92, -22.0);
    QCOMPARE(m_fixture->Bytes(), before);
    // The page stays in its tab: Escape in a field left the viewer, not the
    // page.
    QVERIFY(viewer->GetPage(PageColdSeason)->isVisibleTo(viewer));
}

// Without a settlement (a country or a region chosen) the fields show no
// values and take no typing: nothing would hold it.
void TestClimateValueRefusal::fieldsWithoutSettlementAreReadOnly()
{
    CClimateDatabaseViewer* viewer = OpenMaikop();
    QVERIFY(!Edit(viewer, PageColdSeason, 2)->isReadOnly());
    Click(viewer, Item(viewer, U(kRussia), U(kAdygea)));
    for (int page = PageColdSeason; page <= PagePressure; ++page)
    {
        ShowPage(viewer, page);
        for (int n = 1; n <= viewer->GetPage(page)->GetValueCount(); ++n)
        {
            QCOMPARE(Edit(viewer, page, n)->text(), QString());
            QVERIFY(Edit(viewer, page, n)->isReadOnly());
        }
    }
    ShowPage(viewer, PageColdSeason);
    Click(viewer, Item(viewer, U(kRussia), U(kAdygea), U(kMaikop)));
    QVERIFY(!Edit(viewer, PageColdSeason, 2)->isReadOnly());
    QCOMPARE(Edit(viewer, PageColdSeason, 2)->text(), QStringLiteral("-22"));
}

void TestClimateValueRefusal::typedValueEndsAsItsFieldSays_data()
{
    QTest::addColumn<int>("n");          // the field of the cold page
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");     // the edit ends with Enter (else Tab)
    QTest::addColumn<QString>("reason"); // the refusal's reason; empty: taken
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("cell");   // Майкоп's cell after the save
    QTest::addColumn<QString>("shown");  // the field afterwards
    // Refused: the field and Майкоп named, the text quoted; the value in
    // force stays in the field, in the record and in the file.
    QTest::newRow("past a temperature's range") << 2 << "100005" << false
        << U("Значение 100005 вне допустимых пределов: от -100 до 70.") << "MostColdDay_Supply92" << "'-22'" << "-22";
    QTest::newRow("past a duration's range") << 8 << "100005" << false
        << U("Значение 100005 вне допустимых пределов: от 0 до 366.") << "AveragetempPairs_LessEqual0_uiDuration"
        << "'40'" << "40";
    QTest::newRow("past the humidity's range") << 14 << "100005" << false
        << U("Значение 100005 вне допустимых пределов: от 0 до 100.") << "AverageMostColdMonthHumidity" << "'79'"
        << "79";
    QTest::newRow("abc, Enter") << 3 << "abc" << true << U("Значение \"abc\" не является числом!")
        << "MostCold5Days_Supply98" << "'-21'" << "-21";
    QTest::newRow("abc in days, Enter") << 10 << "abc" << true << U("Значение \"abc\" не является числом!")
        << "AveragetempPairs_LessEqual8_uiDuration" << "'148'" << "148";
    // Taken: an emptied field is no value (an empty cell); a value with
    // more digits than the field shows is held and saved whole.
    QTest::newRow("emptied") << 7 << "" << false << QString() << "AverageDayTempAmplitude" << "NULL" << "";
    QTest::newRow("many digits") << 2 << "-22.37194628" << false << QString() << "MostColdDay_Supply92"
                                 << "'-22.37194628'" << "-22.37194628";
    QTest::newRow("many digits, Enter") << 18 << "5.71946" << true << QString() << "MaxAverageWindSpeed" << "'5.71946'"
                                        << "5.71946";
}

// Typed by the keyboard into a field of Майкоп's cold page, the edit
// ended by Tab or Enter, then saved: the record and the file hold the value
// in force after a refusal, the value typed (every digit) after a taken
// text, and no value after the field was emptied.
void TestClimateValueRefusal::typedValueEndsAsItsFieldSays()
{
    QFETCH(int, n);
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(QString, reason);
    QFETCH(QString, column);
    QFETCH(QString, cell);
    QFETCH(QString, shown);
    CClimateDatabaseViewer* viewer = OpenMaikop();
    QVERIFY(Maikop());
    const CClimateSettlement before = *Maikop();
    const QByteArray name = column.toLatin1();
    const QString cellBefore = MaikopCell(name.constData());
    QLineEdit* edit = Edit(viewer, PageColdSeason, n);
    const QString caption = viewer->GetPage(PageColdSeason)->GetValueCaption(n);
    QVERIFY(!caption.isEmpty());

    FocusEdit(viewer, edit);
    if (!reason.isEmpty())
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, Refusal(caption, reason));
    if (typed.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        TypeKeys(edit, typed);
    QCOMPARE(edit->text(), typed);
    QTest::keyClick(edit, enter ? Qt::Key_Return : Qt::Key_Tab);
    QCOMPARE(edit->text(), shown);
    // Enter presses no button of the viewer: it stays open.
    QVERIFY(viewer->isVisible());

    if (!reason.isEmpty())
    {
        const QList<QuorelTest::ShownDialog> boxes = QuorelTest::AnsweredDialogs();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, U(kTitle));
        QCOMPARE(boxes[0].text, Refusal(caption, reason));
        QVERIFY(SameSettlement(*Maikop(), before));
        QVERIFY(!viewer->IsModified());
        QCOMPARE(MaikopCell(name.constData()), cellBefore);
    }
    else
    {
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
        QVERIFY(viewer->IsModified());
    }
    // Read again, the file holds and the field shows what was saved.
    SaveAndOpenAgain(viewer);
    QCOMPARE(MaikopCell(name.constData()), cell);
    QCOMPARE(Edit(viewer, PageColdSeason, n)->text(), shown);
}

void TestClimateValueRefusal::untouchedValueKeepsEveryDigit_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored"); // the cell's text in the file
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // A field shows every digit a value has, more than its decimals (the
    // snow intensity shows two, the wind speed one, the humidity none),
    // and never a tail of zeros.
    QTest::newRow("four decimals in a field of two") << 21 << "SnowFallIntensity" << "'12.3456'" << 12.3456
                                                     << "12.3456";
    QTest::newRow("two decimals in a field of one") << 18 << "MaxAverageWindSpeed" << "'5.75'" << 5.75 << "5.75";
    QTest::newRow("a fraction in a field of none") << 14 << "AverageMostColdMonthHumidity" << "'79.25'" << 79.25
                                                   << "79.25";
    QTest::newRow("a tail of zeros") << 7 << "AverageDayTempAmplitude" << "'9.0'" << 9.0 << "9";
}

// A value of the file that no one typed over stays as it is: the field
// shows it whole, and a save after another field was changed writes the
// cell back as the file held it.
void TestClimateValueRefusal::untouchedValueKeepsEveryDigit()
{
    QFETCH(int, n);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(double, value);
    QFETCH(QString, shown);
    const QByteArray name = column.toLatin1();
    QVERIFY(ExecOnDefault(QStringLiteral("UPDATE TABLE1 SET %1 = %2 WHERE Name = '%3'")
                              .arg(column, stored, U(kMaikop))));
    Reopen();
    m_db = Edition(0);
    CClimateDatabaseViewer* viewer = OpenMaikop();
    QVERIFY(Maikop());
    QLineEdit* edit = Edit(viewer, PageColdSeason, n);
    QCOMPARE(edit->text(), shown);

    // Passed through by the keyboard, and another field typed over.
    FocusEdit(viewer, edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    QLineEdit* day98 = Edit(viewer, PageColdSeason, 1);
    FocusEdit(viewer, day98);
    TypeKeys(day98, QStringLiteral("-28"));
    QTest::keyClick(day98, Qt::Key_Tab);
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    QCOMPARE(edit->text(), shown);

    SaveAndOpenAgain(viewer);
    QCOMPARE(MaikopCell(name.constData()), stored);
    QCOMPARE(MaikopCell("MostColdDay_Supply98"), QStringLiteral("'-28'"));
    QCOMPARE(ColdValue(Maikop()->GetColdSeason(), n), value);
    QCOMPARE(Edit(viewer, PageColdSeason, n)->text(), shown);
}

QTEST_MAIN(TestClimateValueRefusal)
#include "tst_climate_value_refusal.moc"
