// The step-1 and step-3 pages of the snow-melting module driven headless:
// the climate of the project's settlement with values the edition lacks,
// a load that keeps edited snow-transfer values, layers through the picker,
// the tables and a save, the area and size factor from the width, the
// hydraulic question once per finished edit, collectors without a diameter
// or a density, and the range-checked reading of the project element.

#include "FieldKeys.h"
#include "CQuorelWarmSquare.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CTab_03.h"
#include "ClimateDatabase.h"
#include "ClimateRecords.h"
#include "CommonDatabaseSet.h"
#include "FieldRange.h"
#include "HostileTranslator.h"
#include "ModalAnswerer.h"
#include "ProjectData.h"
#include "ProjectFileText.h"
#include "SL_LayerTable.h"
#include "SL_TableRows.h"
#include "ui_SL_CLoopsPage.h"
#include "ui_WS_CTab01.h"
#include "WS_Calculation.h"
#include "WS_Message.h"
#include "WS_References.h"
#include "WS_TestModule.h"
#include "WidgetPlaces.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace QuorelWarmSquare;
using QuorelClimateDatabase::ClimateValueKnown;
using QuorelCoolantDatabase::CLoopData;
using ColdSeason = QuorelClimateDatabase::CClimateColdSeason;

namespace
{

// Puts a settlement's cold season back when the test ends, passed or not.
struct CRestoreColdSeason
{
    QuorelClimateDatabase::CClimateSettlement* settlement;
    QuorelClimateDatabase::CClimateColdSeason cold;
    ~CRestoreColdSeason() { settlement->SetColdSeason(cold); }
};

// A copy of the fixture database at path, changed by an SQL statement. A
// test function checks it (QVERIFY).
void MakeChangedDatabase(const QString& path, const QString& statement)
{
    QVERIFY(QFile::copy(QStringLiteral(QUOREL_FIXTURE_DATABASE), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("damage"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("damage"));
}

// The databases of the file at path (the faults it finds are listed at
// start, without holding up the test).
std::unique_ptr<CCommonDatabaseSet> OpenDatabases(const QString& path)
{
    std::unique_ptr<CCommonDatabaseSet> holder(new CCommonDatabaseSet(path));
    QuorelTest::ClearAnswers();
    return holder;
}

// The record with an area of 10 x 10 m and pipes of 20 x 16 mm (λ 0.35)
// at 15 cm.
CSquareData SmallArea(CSquareData area)
{
    area.SquareWidth = area.SquareLength = 10.0;
    area.SquareSquare = 100.0;
    area.PipeStep = 15.0;
    area.PipeDiamOutside = 20.0;
    area.PipeDiamInside = 16.0;
    area.PipeLambda = 0.35;
    return area;
}

CLoopData Loop(unsigned int id, unsigned int collector, double diameter, double loss)
{
    CLoopData loop(id);
    loop.IdCollector = collector;
    loop.DiamCollector = diameter;
    loop.LoopLength = 40.0;
    loop.PipeLengthM = 40.0;
    loop.Expenditure = 0.05;
    loop.LoopPressureLoss = loss;
    return loop;
}

// The climate notice of step 1 as the page shows it; empty while hidden.
QString Notice(CTab_01* page)
{
    const QLabel* notice = page->Form()->m_pClimateNotice;
    return notice->isVisibleTo(page) ? notice->text() : QString();
}

// The field's text replaced and the edit finished, as leaving the field
// does: the record takes what the field takes.
void Committed(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    QuorelTest::LeaveField(edit);
}

// The field's text typed over and the edit finished, a box it raises
// answered: the text the field showed before.
QString TypedAndFinished(QLineEdit* edit, const QString& typed)
{
    const QString before = edit->text();
    // The refusal quotes what was typed; an emptied field is named.
    QuorelTest::ExpectMessageBox(typed.trimmed().isEmpty() ? QStringLiteral("»:\nЗначение") : typed);
    QuorelTest::TypeOverAndLeave(edit, typed);
    return before;
}

// The climate fields of step 1 marked as waiting for a value: in the
// notice's colour.
QStringList MarkedFields(CTab_01* page)
{
    const QColor notice = page->Form()->m_pClimateNotice->palette().color(QPalette::Window);
    QStringList marked;
    for (QLineEdit* edit : page->Form()->groupBox_2->findChildren<QLineEdit*>())
        if (edit->palette().color(QPalette::Base) == notice)
            marked << edit->objectName();
    std::sort(marked.begin(), marked.end());
    return marked;
}

// The texts of a page that do not fit where they are shown: labels,
// buttons and check boxes, group-box titles, header sections, and number
// fields too narrow for their text or for the bounds of their range as the
// page shows numbers (two decimals).
QStringList CutTexts(QWidget* page)
{
    QStringList cut;
    const auto note = [&cut](const QWidget* widget, const QString& text) {
        cut << QStringLiteral("%1: \"%2\"").arg(widget->objectName(), text);
    };
    for (QLabel* label : page->findChildren<QLabel*>())
    {
        if (!label->isVisible() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            continue;
        const int width = label->contentsRect().width() - 2 * label->margin() - label->indent();
        if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                              : label->fontMetrics().horizontalAdvance(label->text()) > width)
            note(label, label->text());
    }
    for (QAbstractButton* button : page->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty() && button->sizeHint().width() > button->width())
            note(button, button->text());
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
    {
        // The title with the check box of a checkable group.
        const int indicator = box->isCheckable() ? box->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6 : 0;
        if (box->isVisible() && box->fontMetrics().horizontalAdvance(box->title()) + indicator + 12 > box->width())
            note(box, box->title());
    }
    for (QHeaderView* header : page->findChildren<QHeaderView*>())
    {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal)
            continue;
        for (int section = 0; section < header->count(); ++section)
        {
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            // The size the style needs for the section's text.
            if (!header->isSectionHidden(section) && !text.isEmpty()
                && header->sectionSize(section) < header->sectionSizeHint(section))
                note(header, text);
        }
    }
    for (QLineEdit* edit : page->findChildren<QLineEdit*>())
    {
        if (!edit->isVisible())
            continue;
        QStringList texts{edit->text()};
        bool bound = false;
        const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
        if (bound)
            texts << QString::number(range.minimum, 'f', 2) << QString::number(range.maximum, 'f', 2);
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        frame.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const int width =
            edit->style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width() - 4;
        for (const QString& text : texts)
            if (edit->fontMetrics().horizontalAdvance(text) > width)
                note(edit, text);
    }
    return cut;
}

} // namespace

// Laid out without the report manager, the answered boxes forgotten.
class TestWarmSquarePages : public QuorelTest::CModuleFixture<CQuorelWarmSquare>
{
    Q_OBJECT

public:
    TestWarmSquarePages() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private:
    // Laid out on the fixture's database or on holder.
    ModulePtr Laid(CCommonDatabaseSet* holder = nullptr)
    {
        return LaidOutWith(m_project, holder ? holder : m_holder.get());
    }

    // A module laid out with a new project, step 1 shown; null when
    // CreateLayout failed.
    ModulePtr OnStep1OfANewProject()
    {
        ModulePtr module = Laid();
        if (!module)
            return module;
        module->ResetData();
        module->GetTab1()->OnActivated(1);
        return module;
    }

    // A module laid out with a new project of 120 m2 at a pipe pitch of
    // 15 cm, step 3 shown; null when CreateLayout failed.
    ModulePtr OnStep3OfAnArea()
    {
        ModulePtr module = Laid();
        if (!module)
            return module;
        module->ResetData();
        module->GetData().SquareSquare = 120.0;
        module->GetData().PipeStep = 15.0;
        module->GetTab3()->OnActivated(1);
        return module;
    }

    // The fixture's holder opened again, taking the default connection back.
    void ReopenFixtureDatabase()
    {
        m_holder.reset();
        QVERIFY(OpenDatabase());
    }

    QuorelClimateDatabase::CClimateSettlement* ProjectSettlement()
    {
        return m_holder->GetClimateDatabase()
            ->FindCountry(m_project.CountryName)
            ->FindRegion(m_project.RegionName)
            ->FindSettlement(m_project.settlementName);
    }

    // The project's settlement as an edition lacking the cold-season values
    // named, until the returned guard puts them back.
    CRestoreColdSeason LackingColdSeasonValues(
        std::initializer_list<double QuorelClimateDatabase::CClimateColdSeason::*> missing)
    {
        QuorelClimateDatabase::CClimateSettlement* settlement = ProjectSettlement();
        const QuorelClimateDatabase::CClimateColdSeason kept = settlement->GetColdSeason();
        for (double QuorelClimateDatabase::CClimateColdSeason::*value : missing)
            settlement->GetColdSeason().*value = QuorelClimateDatabase::MissingClimateValue;
        return CRestoreColdSeason{settlement, kept};
    }

private slots:
    void initTestCase()
    {
        CModuleTest::initTestCase();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(ProjectSettlement());
    }

    // The fixture's Санкт-Петербург (edition 1999): snowfall 0.02 m/h at
    // -3.5 °C, blizzard 0.4, humidity 86 % and 84 %, five coldest days -26,
    // wind 2.7 m/s (a third is 0.9, raised to 1 for the snowfall).
    void climateOfTheSettlement()
    {
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        const CSquareData& d = module->GetData();
        QCOMPARE(d.settlement, m_project.settlementName);
        QCOMPARE(d.IntensitySnowFall, 0.02);
        QCOMPARE(d.IntensitySnowWind, 0.4);
        QCOMPARE(d.TempSnowFall, -3.5);
        QCOMPARE(d.TemCalcUnderShowFall, -3.5);
        QCOMPARE(d.HumiditySnowFall, 86.0);
        QCOMPARE(d.HumidityTempCalc, 84.0);
        QCOMPARE(d.TempCalc, QStringLiteral("-26"));
        QCOMPARE(d.TemCalcUnderShowMove, QStringLiteral("-26"));
        QCOMPARE(d.WinvelocitySnowMove, 2.7);
        QCOMPARE(d.WinvelocitySnowFall, 1.0);
        QCOMPARE(page->Form()->lineEdit_8->text(), QStringLiteral("0.02"));
        QCOMPARE(page->Form()->lineEdit_4->text(), QStringLiteral("1"));
        QCOMPARE(page->Form()->lineEdit_1->text(), m_project.settlementName);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    // Most settlements lack the snowfall columns: those fields stay empty
    // for the user, marked, and a notice in the page names them all (no
    // message box); they are stored empty and come back empty; the notice
    // shrinks as the user types them and is gone once all are there.
    void missingClimateValues()
    {
        const CRestoreColdSeason restore = LackingColdSeasonValues(
            {&ColdSeason::SnowFallIntensity, &ColdSeason::SnowMoveIntensity, &ColdSeason::SnowFallTemperature});

        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        // The values run on in one paragraph, so the page fits a small screen.
        const QString notice = QStringLiteral("В базе климата для населённого пункта \"%1\" нет значений:\n"
                                              "Интенсивность снегопада, м/час; "
                                              "Снегопад: температура воздуха, t°С; "
                                              "Снегопад: температура воздуха под площадкой, t°С; "
                                              "Интенсивность метели, м3/м час\n"
                                              "Введите их вручную.")
                                   .arg(m_project.settlementName);
        const QStringList fields = {QStringLiteral("lineEdit_10"), QStringLiteral("lineEdit_11"),
                                    QStringLiteral("lineEdit_12"), QStringLiteral("lineEdit_2"),
                                    QStringLiteral("lineEdit_8")};
        {
            ModulePtr module = Laid();
            QVERIFY(module);
            module->ResetData();
            CTab_01* page = module->GetTab1();
            QCOMPARE(Notice(page), notice);
            page->OnActivated(1);
            QVERIFY(QuorelTest::AnsweredDialogs().isEmpty()); // no box
            QCOMPARE(Notice(page), notice);
            QCOMPARE(MarkedFields(page), fields);
            const CSquareData& d = module->GetData();
            QVERIFY(!ClimateValueKnown(d.IntensitySnowFall));
            QVERIFY(!ClimateValueKnown(d.IntensitySnowWind));
            QVERIFY(!ClimateValueKnown(d.TempSnowFall));
            QCOMPARE(d.HumiditySnowFall, 86.0); // what the edition has is taken
            for (QLineEdit* box : {page->Form()->lineEdit_8, page->Form()->lineEdit_10, page->Form()->lineEdit_11,
                                   page->Form()->lineEdit_2, page->Form()->lineEdit_12})
                QCOMPARE(box->text(), QString());
            page->OnActivated(0);
            page->OnActivated(1);
            QCOMPARE(Notice(page), notice); // still missing, still said
            QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());

            QVERIFY(SaveProject(*module, first));
            const QByteArray text1 = ReadAll(first);
            QVERIFY(text1.contains("<IntensitySnowFall value=\"\"/>"));
            QVERIFY(!text1.toLower().contains("nan"));

            ModulePtr other = Laid();
            QVERIFY(OpenProject(*other, first));
            QVERIFY(!ClimateValueKnown(other->GetData().IntensitySnowFall));
            QCOMPARE(other->GetTab1()->Form()->lineEdit_8->text(), QString());
            QCOMPARE(Notice(other->GetTab1()), notice);
            QVERIFY(SaveProject(*other, second));
            QCOMPARE(ReadAll(second), text1);
            QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());

            // Not typed yet: the heat balance is refused as missing input
            // (message 12) and the results stay as they were.
            CSquareData area = SmallArea(module->GetData());
            area.Results.Q_raschet = 7.0;
            const ESnowMeltStatus status = CalculateSnowMelt(area, 0.5, 0.1);
            QCOMPARE(int(status), int(ESnowMeltStatus::MissingInput));
            QCOMPARE(MessageNumberFor(status), 12);
            QCOMPARE(area.Results.Q_raschet, 7.0);
            // Nor is the recalculation run with it.
            QVERIFY(MissingSnowMeltInput(area));

            // Typed by the user, the value is taken and leaves the notice.
            QLineEdit* snowfall = page->Form()->lineEdit_8;
            QuorelTest::TypeOverAndLeave(snowfall, QStringLiteral("0,03"));
            QCOMPARE(module->GetData().IntensitySnowFall, 0.03);
            QVERIFY(!Notice(page).contains(QStringLiteral("Интенсивность снегопада")));
            QVERIFY(Notice(page).contains(QStringLiteral("Интенсивность метели")));
            QVERIFY(!MarkedFields(page).contains(QStringLiteral("lineEdit_8")));
            // A text that is no number is no value: refused, still missing.
            const QString refusal =
                QStringLiteral("«Снегопад: температура воздуха, t°С»:\nЗначение \"минус\" не является числом!");
            QuorelTest::ExpectMessageBox(refusal);
            Committed(page->Form()->lineEdit_2, QStringLiteral("минус"));
            QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
            QuorelTest::ClearAnswers();
            QVERIFY(Notice(page).contains(QStringLiteral("Снегопад: температура воздуха, t°С")));
            Committed(page->Form()->lineEdit_2, QStringLiteral("-5")); // the air under the area follows
            Committed(page->Form()->lineEdit_10, QStringLiteral("0.4")); // so does the transfer's blizzard
            QCOMPARE(Notice(page), QString());
            QVERIFY(page->Form()->m_pClimateNotice->isHidden());
            QCOMPARE(MarkedFields(page), QStringList());
            QVERIFY(!MissingSnowMeltInput(SmallArea(module->GetData())));
            QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        }
    }

    // The project's settlement missing from the edition: every climate
    // field waits for a value and the notice says the settlement is not
    // there, without a box; typed values stay.
    void settlementMissingFromTheEdition()
    {
        QuorelInterfaces::ProjectData project = m_project;
        project.settlementName = QStringLiteral("Нигдеград");
        ModulePtr module = LaidOutWith(project, m_holder.get());
        QVERIFY(module);
        module->ResetData();
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QCOMPARE(Notice(page), QStringLiteral("Населённый пункт проекта \"Нигдеград\" не найден в базе климата.\n"
                                              "Климатические данные введите вручную."));
        QCOMPARE(MarkedFields(page).size(), 11); // both columns but the looked-up snowfall of the transfer
        QVERIFY(!MarkedFields(page).contains(QStringLiteral("lineEdit_9")));
        Committed(page->Form()->lineEdit_2, QStringLiteral("-5"));
        Committed(page->Form()->lineEdit_6, QStringLiteral("85"));
        Committed(page->Form()->lineEdit_8, QStringLiteral("0.02"));
        Committed(page->Form()->lineEdit_10, QStringLiteral("0.4"));
        Committed(page->Form()->lineEdit_5, QStringLiteral("3"));
        Committed(page->Form()->lineEdit_7, QStringLiteral("84"));
        QVERIFY(!Notice(page).isEmpty());
        Committed(page->Form()->lineEdit_3, QStringLiteral("-26"));
        QCOMPARE(Notice(page), QString());
        QCOMPARE(MarkedFields(page), QStringList());
        page->done(0);
        page->done(1);
        QCOMPARE(Notice(page), QString());
        QCOMPARE(module->GetData().TemCalcUnderShowMove, QStringLiteral("-26"));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
    }

    void missingTransferTemperature_data()
    {
        QTest::addColumn<bool>("transfer");
        QTest::addColumn<bool>("refused");
        QTest::newRow("transfer on") << true << true;
        QTest::newRow("transfer off") << false << false;
    }

    // The coldest five days missing from the edition: with snow transfer on
    // its air temperature is empty and the balance is refused; with the
    // transfer off the snowfall alone counts.
    void missingTransferTemperature()
    {
        QFETCH(bool, transfer);
        QFETCH(bool, refused);
        const CRestoreColdSeason restore = LackingColdSeasonValues({&ColdSeason::MostCold5Days_Supply92});
        {
            ModulePtr module = Laid();
            QVERIFY(module);
            module->ResetData();
            CTab_01* page = module->GetTab1();
            page->OnActivated(1);
            QVERIFY(Notice(page).contains(QStringLiteral("Снегоперенос: температура воздуха")));
            QCOMPARE(MarkedFields(page), (QStringList{QStringLiteral("lineEdit_13"), QStringLiteral("lineEdit_3")}));
            QCOMPARE(page->Form()->lineEdit_3->text(), QString());
            if (!transfer)
            {
                page->Form()->groupBox_3->setChecked(false);
                page->OnEnableSnowMove(false);
            }
            // Without the transfer nothing is missing.
            QCOMPARE(Notice(page).isEmpty(), !transfer);
            QCOMPARE(MarkedFields(page).isEmpty(), !transfer);
            QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
            CSquareData area = SmallArea(module->GetData());
            QCOMPARE(CalculateSnowMelt(area, 0.5, 0.1) == ESnowMeltStatus::MissingInput, refused);
        }
    }

    // A load sets only the snow-transfer check state: the project's values
    // stay, not refreshed from the climate.
    void loadKeepsTransferValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        Committed(page->Form()->lineEdit_5, QStringLiteral("7.5"));
        Committed(page->Form()->lineEdit_7, QStringLiteral("55"));
        Committed(page->Form()->lineEdit_3, QStringLiteral("-31"));
        QCOMPARE(module->GetData().WinvelocitySnowMove, 7.5);
        QCOMPARE(module->GetData().WinvelocitySnowFall, 2.5);
        QVERIFY(SaveProject(*module, path));

        ModulePtr other = Laid();
        QVERIFY(OpenProject(*other, path));
        const CSquareData& d = other->GetData();
        QVERIFY(d.SnowMoveEnabled);
        QCOMPARE(d.WinvelocitySnowMove, 7.5);
        QCOMPARE(d.HumidityTempCalc, 55.0);
        QCOMPARE(d.TempCalc, QStringLiteral("-31"));
        QCOMPARE(other->GetTab1()->Form()->lineEdit_5->text(), QStringLiteral("7.5"));
        QVERIFY(other->GetTab1()->Form()->groupBox_3->isChecked());
        QVERIFY(other->GetTab1()->Form()->lineEdit_5->isEnabled());

        // Switched off by the user: the record's marker and zeros, the
        // temperature boxes empty; on again: the climate.
        CTab_01* otherPage = other->GetTab1();
        otherPage->Form()->groupBox_3->setChecked(false);
        otherPage->OnEnableSnowMove(false);
        QCOMPARE(other->GetData().TempCalc, QStringLiteral("NO"));
        QVERIFY(otherPage->Form()->lineEdit_3->text().isEmpty());
        QVERIFY(otherPage->Form()->lineEdit_13->text().isEmpty());
        QCOMPARE(other->GetData().WinvelocitySnowMove, 0.0);
        otherPage->Form()->groupBox_3->setChecked(true);
        otherPage->OnEnableSnowMove(true);
        QCOMPARE(other->GetData().TempCalc, QStringLiteral("-26"));
        QCOMPARE(other->GetData().WinvelocitySnowMove, 2.7);
    }

    // With snow transfer off its temperatures show empty, on every way the
    // page is filled; an edit elsewhere keeps the marker in the record, and
    // the project keeps it through a save and an open.
    void transferOffShowsEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.xml"));
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        page->Form()->groupBox_3->setChecked(false);
        page->OnEnableSnowMove(false);
        const auto verifyEmpty = [](CTab_01* shown) {
            for (QLineEdit* box : shown->findChildren<QLineEdit*>())
                QVERIFY2(box->text() != QStringLiteral("NO"), qPrintable(box->objectName()));
            QVERIFY(shown->Form()->lineEdit_3->text().isEmpty());
            QVERIFY(shown->Form()->lineEdit_13->text().isEmpty());
        };
        verifyEmpty(page);
        Committed(page->Form()->lineEdit_14, QStringLiteral("8"));
        QCOMPARE(module->GetData().SquareWidth, 8.0);
        QCOMPARE(module->GetData().TempCalc, QStringLiteral("NO"));
        QCOMPARE(module->GetData().TemCalcUnderShowMove, QStringLiteral("NO"));
        page->OnActivated(0);
        page->OnActivated(1);
        verifyEmpty(page);
        QVERIFY(SaveProject(*module, path));
        QVERIFY(ReadAll(path).contains("<TempCalc value=\"NO\"/>"));

        ModulePtr other = Laid();
        QVERIFY(OpenProject(*other, path));
        QVERIFY(!other->GetData().SnowMoveEnabled);
        QCOMPARE(other->GetData().TempCalc, QStringLiteral("NO"));
        verifyEmpty(other->GetTab1());
        other->GetTab1()->OnActivated(1);
        verifyEmpty(other->GetTab1());
    }

    void sizeFactor_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<double>("ksize");
        QTest::newRow("6 m") << QStringLiteral("6") << 1.0;
        QTest::newRow("12 m") << QStringLiteral("12") << 0.5;
        QTest::newRow("40 m: 0.15 raised") << QStringLiteral("40") << 0.2;
        QTest::newRow("decimal comma") << QStringLiteral("7,5") << 0.8;
    }

    // Width and length give the area; the width gives the size factor
    // 6 / width between 0.2 and 1.
    void sizeFactor()
    {
        QFETCH(QString, width);
        QFETCH(double, ksize);
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        Committed(page->Form()->lineEdit_15, QStringLiteral("10"));
        Committed(page->Form()->lineEdit_14, width);
        const CSquareData& d = module->GetData();
        QVERIFY(std::fabs(d.KSize - ksize) < 1e-12);
        QVERIFY(std::fabs(d.SquareSquare - 10.0 * d.SquareWidth) < 1e-12);
        QCOMPARE(page->Form()->lineEdit_17->text(), QuorelModuleSkeleton::FieldValueText(d.SquareSquare, 4));
    }

    // A text that is no number is said once the edit is finished and the
    // value in force comes back; nothing is read as 0.
    void textThatIsNoNumber()
    {
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        QuorelTest::TypeOverAndLeave(page->Form()->lineEdit_14, QStringLiteral("8"));
        QuorelTest::TypeOver(page->Form()->lineEdit_14, QStringLiteral("8 m"));
        QCOMPARE(module->GetData().SquareWidth, 8.0);
        const QString refusal = QStringLiteral("«Ширина площадки, м»:\nЗначение \"8 m\" не является числом!");
        QuorelTest::ExpectMessageBox(refusal);
        QuorelTest::LeaveField(page->Form()->lineEdit_14);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
        QCOMPARE(page->Form()->lineEdit_14->text(), QStringLiteral("8"));
        QCOMPARE(module->GetData().SquareWidth, 8.0);
    }

    // With loops, a finished edit asks once whether to drop the hydraulic
    // data (not at every typed character); a scheme choice asks at once;
    // the coolant never asks; filling the page asks nothing.
    void hydraulicQuestion()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        module->GetData().Loops.insert(CLoopData(1));
        CTab_01* page = module->GetTab1();
        page->OnActivated(1);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        // "1", then "12": two keys, one edit.
        QuorelTest::TypeOver(page->Form()->lineEdit_14, QStringLiteral("12"));
        QuorelTest::ExpectMessageBox(QStringLiteral("Удалить данные гидравлического расчета?"), QMessageBox::No);
        QuorelTest::LeaveField(page->Form()->lineEdit_14);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{QStringLiteral("Удалить данные гидравлического расчета?")});
        QCOMPARE(module->GetData().Loops.size(), std::size_t(1));
        QuorelTest::PressEnterIn(page->Form()->lineEdit_14); // nothing typed since
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QComboBox* coolants = page->Form()->m_pCoolantTypeCmb;
        QVERIFY(coolants->count() > 1);
        coolants->setCurrentIndex(coolants->currentIndex() == 0 ? 1 : 0);
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Удалить данные гидравлического расчета?"));
        page->Form()->m_pSquareSchemaCmb->setCurrentIndex(page->Form()->m_pSquareSchemaCmb->findText(
            QStringLiteral("Сплошное ограждение")));
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 2);
        QVERIFY(module->GetData().Loops.empty());
        QCOMPARE(module->GetData().Scheme.SquareSchemaID, 9u);
        QCOMPARE(module->GetData().Scheme.K2, 0.12);
        // The canopy variant of the same scheme.
        page->Form()->m_pWithCoverChB->setChecked(true);
        QCOMPARE(module->GetData().Scheme.SquareSchemaID, 99u);
        QVERIFY(module->GetData().Scheme.PicturePath.endsWith(QStringLiteral("/Modules/QuorelWarmSquare/99.bmp")));
    }

    // The canopy tick is the record's: Space on the box takes the canopy
    // variant of the scheme (9 -> 99) and marks the module; Space again
    // takes the scheme back and the mark goes.
    void canopyTickedByKeyboard()
    {
        QTemporaryDir dir;
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        QComboBox* schemes = page->Form()->m_pSquareSchemaCmb;
        schemes->setCurrentIndex(schemes->findData(QStringLiteral("Сплошное ограждение")));
        QCOMPARE(module->GetData().Scheme.SquareSchemaID, 9u);
        QVERIFY(SaveProject(*module, dir.filePath(QStringLiteral("p.xml"))));
        QVERIFY(!module->IsModified());
        QCheckBox* canopy = page->Form()->m_pWithCoverChB;
        QVERIFY(!canopy->isChecked());
        canopy->setFocus();
        QTest::keyClick(canopy, Qt::Key_Space);
        QVERIFY(module->GetData().Scheme.WithCover);
        QCOMPARE(module->GetData().Scheme.SquareSchemaID, 99u);
        QVERIFY(module->HasChanges());
        QVERIFY(module->IsModified());
        QTest::keyClick(canopy, Qt::Key_Space);
        QVERIFY(!module->GetData().Scheme.WithCover);
        QCOMPARE(module->GetData().Scheme.SquareSchemaID, 9u);
        QVERIFY(!module->IsModified());
        QVERIFY(!module->HasChanges());
    }

    // The kind of area is the record's, and the underside choice follows
    // it: off on the ground, on for any other kind; the kind picked back
    // leaves the module unmarked.
    void areaKindPickedByKeyboard()
    {
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        QComboBox* kinds = page->Form()->m_pSquareTypeCmb;
        QComboBox* downside = page->Form()->m_pSquareDownsideCmb;
        QCOMPARE(module->GetData().SquareType.SquareTypeTypeS, QStringLiteral("По грунту"));
        QVERIFY(!downside->isEnabled());
        QVERIFY(kinds->count() > 1);
        const bool first = kinds->currentIndex() == 0;
        const QString other = kinds->itemData(kinds->currentIndex() + (first ? 1 : -1)).toString();
        kinds->setFocus();
        QTest::keyClick(kinds, first ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(module->GetData().SquareType.SquareTypeTypeS, other);
        QVERIFY(downside->isEnabled());
        QVERIFY(module->IsModified());
        QTest::keyClick(kinds, first ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(module->GetData().SquareType.SquareTypeTypeS, QStringLiteral("По грунту"));
        QVERIFY(!downside->isEnabled());
        QVERIFY(!module->IsModified());
        QVERIFY(!module->HasChanges());
    }

    // Snow transfer is the record's tick: Space on the group's box turns it
    // off (the record's marker, the fields off) and on again (the
    // settlement's transfer climate, the fields on), which is the new
    // project's record again: no mark.
    void snowTransferTickedByKeyboard()
    {
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        QGroupBox* transfer = page->Form()->groupBox_3;
        QVERIFY(module->GetData().SnowMoveEnabled);
        QVERIFY(page->Form()->lineEdit_5->isEnabled());
        transfer->setFocus();
        QTest::keyClick(transfer, Qt::Key_Space);
        QVERIFY(!module->GetData().SnowMoveEnabled);
        QCOMPARE(module->GetData().TempCalc, QStringLiteral("NO"));
        QVERIFY(!page->Form()->lineEdit_5->isEnabled());
        QVERIFY(module->IsModified());
        QTest::keyClick(transfer, Qt::Key_Space);
        QVERIFY(module->GetData().SnowMoveEnabled);
        QCOMPARE(module->GetData().TempCalc, QStringLiteral("-26"));
        QVERIFY(page->Form()->lineEdit_5->isEnabled());
        QVERIFY(!module->IsModified());
        QVERIFY(!module->HasChanges());
    }

    // A translation of the program's texts changes neither what the page
    // takes for an area on the ground nor for the scheme without a fence.
    void groundAndSchemeUnderTranslation()
    {
        const QuorelTest::CHostileTranslator translator(
            {{QStringLiteral("По грунту"), QStringLiteral("On the ground")},
             {QStringLiteral("Без ограждений"), QStringLiteral("Without a fence")}});
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        QCOMPARE(page->Form()->m_pSquareTypeCmb->currentText(), QStringLiteral("По грунту"));
        QVERIFY(!page->Form()->m_pSquareDownsideCmb->isEnabled());
        QCOMPARE(module->GetData().Scheme.Description, QStringLiteral("Без ограждений"));
        // Without a fence there is no fence height.
        Committed(page->Form()->lineEdit_16, QStringLiteral("2.5"));
        QCOMPARE(page->Form()->lineEdit_16->text(), QStringLiteral("0"));
        QCOMPARE(module->GetData().SquareHeight, 0.0);
    }

    // On the ground the underside choice is off and the picker under the
    // pipes offers only materials with λ below 1.2. Layers go through the
    // tables into the record on save and come back in the tables.
    void layersThroughThePage()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        QCOMPARE(page->Form()->m_pSquareTypeCmb->currentText(), QStringLiteral("По грунту"));
        QVERIFY(!page->Form()->m_pSquareDownsideCmb->isEnabled());
        QString remark;
        const auto pick = [&remark](const QString& lambda, const QString& thickness) {
            return [&remark, lambda, thickness](QDialog* picker) {
                remark = picker->findChild<QLabel*>(QStringLiteral("m_pLabelComment"))->text();
                picker->findChild<QLineEdit*>(QStringLiteral("m_pK"))->setText(lambda);
                picker->findChild<QLineEdit*>(QStringLiteral("m_pThickness"))->setText(thickness);
                QMetaObject::invokeMethod(picker, "slotClickedBtnOk");
                if (picker->isVisible())
                    picker->reject();
            };
        };
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), pick(QStringLiteral("0.04"), QStringLiteral("10")));
        page->OnBnClickedBtnUAdd();
        QCOMPARE(remark, QStringLiteral("Используются только материалы с λ < 1.2"));
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), pick(QStringLiteral("1.86"), QStringLiteral("8")));
        page->OnBnClickedBtnOAdd();
        QVERIFY(remark.isEmpty());
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), pick(QStringLiteral("0.93"), QStringLiteral("3")));
        page->OnBnClickedBtnOAdd();
        QTableWidget* over = page->LayerOverTable();
        QCOMPARE(over->rowCount(), 2);
        QCOMPARE(page->LayerUnderTable()->rowCount(), 1);
        QVERIFY(module->IsModified()); // seen before the tables are collected

        // A number edited in place; a text that is none is taken back.
        QuorelTest::ClearAnswers();
        over->item(1, 1)->setText(QStringLiteral("4,5"));
        // The refusal names the column and the row.
        const QString refusal =
            QStringLiteral("«Слои над трубами: λ, Вт/м К» (строка 2):\nЗначение \"abc\" не является числом!");
        QuorelTest::ExpectMessageBox(refusal);
        over->item(1, 2)->setText(QStringLiteral("abc"));
        QCOMPARE(over->item(1, 2)->text(), QStringLiteral("0.93"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});

        // Deleting asks first; No keeps the row.
        over->setCurrentCell(0, 1);
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление слоя?"));
        page->OnBnClickedBtnODelete();
        QCOMPARE(over->rowCount(), 2);

        QVERIFY(SaveProject(*module, first));
        const CSquareData& d = module->GetData();
        QCOMPARE(d.LayersOver.size(), std::size_t(2));
        QCOMPARE(d.LayersUnder.size(), std::size_t(1));
        QCOMPARE(std::next(d.LayersOver.begin())->Thickness, 4.5);
        QCOMPARE(std::next(d.LayersOver.begin())->LayerMaterialID, 1u);
        QCOMPARE(d.LayersUnder.begin()->Lambda, 0.04);
        QVERIFY(!module->IsModified());

        ModulePtr other = Laid();
        QVERIFY(OpenProject(*other, first));
        QCOMPARE(other->GetTab1()->LayerOverTable()->rowCount(), 2);
        QCOMPARE(other->GetTab1()->LayerOverTable()->item(1, 1)->text(), QStringLiteral("4.5"));
        QCOMPARE(other->GetTab1()->LayerUnderTable()->item(0, 0)->text(), d.LayersUnder.begin()->LayerMaterial);
        QVERIFY(!other->IsModified());
        QVERIFY(SaveProject(*other, second));
        QCOMPARE(ReadAll(second), ReadAll(first));
    }

    void layerRowsAreSelected_data()
    {
        QTest::addColumn<bool>("over");
        QTest::newRow("layers over the pipes") << true;
        QTest::newRow("layers under the pipes") << false;
    }

    // A click on a layer row, on its name or on a number, selects the row;
    // "Изменить" opens the picker on it and rewrites that row; without a
    // selected row "Изменить" and "Удалить" say so and change nothing.
    void layerRowsAreSelected()
    {
        QFETCH(bool, over);
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        CSquareData& d = module->GetData();
        QuorelMaterialDatabase::TLayerSet& layers = over ? d.LayersOver : d.LayersUnder;
        for (unsigned int id : {0u, 1u})
        {
            QuorelMaterialDatabase::CLayerData layer;
            layer.LayerMaterialID = id;
            layer.LayerMaterial = id == 0 ? QStringLiteral("Бетоны: Бетон") : QStringLiteral("Грунты: Песок");
            layer.Thickness = id == 0 ? 10.0 : 20.0;
            layer.Lambda = id == 0 ? 1.86 : 0.58;
            layers.insert(layer);
        }
        CTab_01* page = module->GetTab1();
        page->resize(1400, 900);
        page->show();
        page->done(1);
        page->show();
        QTableWidget* table = over ? page->LayerOverTable() : page->LayerUnderTable();
        const auto modify = [page, over] { over ? page->OnBnClickedBtnOModify() : page->OnBnClickedBtnUModify(); };
        const auto remove = [page, over] { over ? page->OnBnClickedBtnODelete() : page->OnBnClickedBtnUDelete(); };
        QCOMPARE(table->rowCount(), 2);

        const QString noRow = QStringLiteral("Не выбран слой!\nВыберите строку слоя в таблице.");
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не выбран слой!"));
        modify();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не выбран слой!"));
        remove();
        QCOMPARE(QuorelTest::AnsweredTexts(), (QStringList{noRow, noRow}));
        QCOMPARE(table->rowCount(), 2);

        // A click on the name cell of the second row.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(1, 0)).center());
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().first().row(), 1);
        QuorelTest::ClearAnswers();
        QString presetThickness;
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [&presetThickness](QDialog* picker) {
            QLineEdit* thickness = picker->findChild<QLineEdit*>(QStringLiteral("m_pThickness"));
            presetThickness = thickness->text();
            picker->findChild<QLineEdit*>(QStringLiteral("m_pK"))->setText(QStringLiteral("0.5"));
            thickness->setText(QStringLiteral("25"));
            QMetaObject::invokeMethod(picker, "slotClickedBtnOk");
            if (picker->isVisible())
                picker->reject();
        });
        modify();
        QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
        QVERIFY2(presetThickness.startsWith(QStringLiteral("20")), qPrintable(presetThickness));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("25"));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("0.5"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("10"));

        // A click on a number cell of the first row selects that row.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(0, 2)).center());
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().first().row(), 0);
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление слоя?"));
        remove();
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("25"));
        page->hide();
    }

    void textsFit_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("notice");
        // The page at the size its form opens with, and in the tab of a
        // main window on a 1280 x 800 screen; step 1 also with the notice of
        // the climate values an edition lacks.
        for (int step : {1, 2, 3})
        {
            QTest::addRow("step %d, opening size", step) << step << QSize() << false;
            QTest::addRow("step %d, 1280 x 800", step) << step << QSize(1240, 640) << false;
        }
        QTest::newRow("step 1 with the climate notice, opening size") << 1 << QSize() << true;
        QTest::newRow("step 1 with the climate notice, 1280 x 800") << 1 << QSize(1240, 640) << true;
    }

    // Every text of the three pages fits where it is shown, every number
    // field is wide enough for the bounds of its range.
    void textsFit()
    {
        QFETCH(int, step);
        QFETCH(QSize, size);
        QFETCH(bool, notice);
        const CRestoreColdSeason restore =
            notice ? LackingColdSeasonValues({&ColdSeason::SnowFallIntensity, &ColdSeason::SnowMoveIntensity,
                                              &ColdSeason::SnowFallTemperature, &ColdSeason::AverageWindSpeed8,
                                              &ColdSeason::MostCold5Days_Supply92})
                   : LackingColdSeasonValues({});
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        QDialog* page = step == 1 ? static_cast<QDialog*>(module->GetTab1())
            : step == 2            ? static_cast<QDialog*>(module->GetTab2())
                                   : static_cast<QDialog*>(module->GetTab3());
        if (size.isValid())
            page->resize(size.expandedTo(page->minimumSizeHint()));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->done(1);
        page->show();
        QCoreApplication::processEvents();
        if (notice)
            QVERIFY(module->GetTab1()->Form()->m_pClimateNotice->isVisible());
        const QStringList cut = CutTexts(page);
        page->hide();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

    // Step 1 in the tab area of the main window on a 1280 x 800 screen
    // (942 x 758) with the notice of every climate value the edition lacks:
    // the page needs no more room than that, and typing the values the
    // notice asks for moves no field (the notice keeps its room).
    void stepOneFitsAndStaysWhileTyping()
    {
        const CRestoreColdSeason restore = LackingColdSeasonValues(
            {&ColdSeason::SnowFallIntensity, &ColdSeason::SnowMoveIntensity, &ColdSeason::SnowFallTemperature,
             &ColdSeason::AverageWindSpeed8, &ColdSeason::AverageMostColdMonthHumidity,
             &ColdSeason::AverageMostColdMonthHumidity15, &ColdSeason::MostCold5Days_Supply92});
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        CTab_01* page = module->GetTab1();
        const QSize tab(942, 758);
        page->resize(tab);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->done(1);
        page->show();
        QCoreApplication::processEvents();
        QVERIFY(page->Form()->m_pClimateNotice->isVisible());
        QVERIFY2(page->minimumSizeHint().height() <= tab.height(),
                 qPrintable(QString::number(page->minimumSizeHint().height())));
        QVERIFY2(page->minimumSizeHint().width() <= tab.width(),
                 qPrintable(QString::number(page->minimumSizeHint().width())));
        QCOMPARE(page->size(), tab);

        const auto places = [page] {
            const QWidget* notice = page->Form()->m_pClimateNotice;
            return QuorelTest::VisibleWidgetPlaces(page, [notice](const QWidget* widget) { return widget == notice; });
        };
        const QStringList before = places();
        const auto type = [](QLineEdit* edit, const QString& text) {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            QTest::keyClick(edit, Qt::Key_Tab);
            if (QuorelModuleSkeleton::FieldValueOf(edit)->IsEditing())
                QuorelTest::LeaveField(edit); // an offscreen window kept the focus
            QCoreApplication::processEvents();
        };
        const QPoint area = page->Form()->groupBox->mapTo(page, QPoint());
        Ui::WS_CTab01& form = *page->Form();
        type(form.lineEdit_2, QStringLiteral("-5"));
        type(form.lineEdit_5, QStringLiteral("3"));
        type(form.lineEdit_6, QStringLiteral("85"));
        type(form.lineEdit_7, QStringLiteral("84"));
        type(form.lineEdit_8, QStringLiteral("0.03"));
        type(form.lineEdit_10, QStringLiteral("0.4"));
        type(form.lineEdit_3, QStringLiteral("-26"));
        QCOMPARE(Notice(page), QString());
        QCOMPARE(page->Form()->groupBox->mapTo(page, QPoint()), area);
        QCOMPARE(places(), before);
        QCOMPARE(page->size(), tab);
        page->hide();
    }

    // Step 1 in the tab area of the main window on a 1280 x 800 screen
    // (942 x 758): each layer table shows three layers whole, and a layer
    // being entered (its thickness cell in edit) leaves the thickness and
    // the conductivity in view beside a long material name.
    void layerTablesShowTheirLayers()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        const QString name = QStringLiteral("ТЕПЛОИЗОЛЯЦИОННЫЕ МАТЕРИАЛЫ: Плиты минераловатные на синтетическом "
                                            "связующем повышенной жёсткости 200");
        CSquareData& d = module->GetData();
        for (unsigned int i = 0; i < 3; ++i)
        {
            d.LayersOver.insert(QuorelMaterialDatabase::CLayerData(i, name, 5.0, 0.045));
            d.LayersUnder.insert(QuorelMaterialDatabase::CLayerData(i, name, 12.5, 0.05));
        }
        CTab_01* page = module->GetTab1();
        page->resize(942, 758);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->done(1);
        page->show();
        QCoreApplication::processEvents();
        for (QTableWidget* table : {page->LayerOverTable(), page->LayerUnderTable()})
        {
            QCOMPARE(table->rowCount(), 3);
            const int bottom = table->rowViewportPosition(2) + table->rowHeight(2);
            QVERIFY2(bottom <= table->viewport()->height(),
                     qPrintable(QStringLiteral("%1 of %2").arg(bottom).arg(table->viewport()->height())));
            table->setCurrentCell(0, 1);
            table->editItem(table->item(0, 1));
            QCoreApplication::processEvents();
            const QHeaderView* header = table->horizontalHeader();
            for (int column : {1, 2})
                QVERIFY2(header->sectionPosition(column) + header->sectionSize(column) <= header->viewport()->width(),
                         qPrintable(table->horizontalHeaderItem(column)->text()));
            QTest::keyClick(table->viewport()->focusWidget() ? table->viewport()->focusWidget() : table, Qt::Key_Escape);
        }
        page->hide();
    }

    // A long material name leaves the thickness and the conductivity in
    // view (the name whole in its tooltip), and the pipe list shows its
    // entries whole, at the page's opening size.
    void longNamesKeepTheNumbersInView()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        CTab_01* page = module->GetTab1();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        page->done(1);
        page->show();
        QCoreApplication::processEvents();
        const QString name = QStringLiteral("ТЕПЛОИЗОЛЯЦИОННЫЕ МАТЕРИАЛЫ: Плиты минераловатные на синтетическом "
                                            "связующем повышенной жёсткости 200");
        for (QTableWidget* table : {page->LayerOverTable(), page->LayerUnderTable()})
        {
            table->setRowCount(1);
            QuorelSurfaceLoops::WriteLayerRow(table, 0, name, 5.0, 0.045);
            QCoreApplication::processEvents();
            const QHeaderView* header = table->horizontalHeader();
            for (int column : {1, 2})
                QVERIFY2(header->sectionPosition(column) + header->sectionSize(column) <= header->viewport()->width(),
                         qPrintable(table->horizontalHeaderItem(column)->text()));
            QCOMPARE(table->item(0, 0)->toolTip(), name);
        }
        QComboBox* pipes = page->Form()->m_pPipeMaterialCmb;
        QVERIFY(pipes->count() > 0);
        for (int i = 0; i < pipes->count(); ++i)
            QVERIFY2(pipes->view()->fontMetrics().horizontalAdvance(pipes->itemText(i)) < pipes->view()->minimumWidth(),
                     qPrintable(pipes->itemText(i)));
        page->hide();
    }

    // A snowfall intensity shows the digits it has after reopening
    // (0.005 m/h, not "0.01"), in the unit the report gives it too.
    void snowfallIntensityKeepsItsDigits()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("snowfall.xml"));
        {
            ModulePtr module = Laid();
            QVERIFY(module);
            module->ResetData();
            module->GetData().IntensitySnowFall = 0.005;
            QVERIFY(SaveProject(*module, path));
        }
        ModulePtr module = Laid();
        QVERIFY(module);
        QVERIFY(OpenProject(*module, path));
        QCOMPARE(module->GetData().IntensitySnowFall, 0.005);
        Ui::WS_CTab01& form = *module->GetTab1()->Form();
        QCOMPARE(form.lineEdit_8->text(), QStringLiteral("0.005"));
        QCOMPARE(form.label_5->text(), QStringLiteral("Интенсивность снегопада, м/час:"));
        QCOMPARE(form.label_8->text(), QStringLiteral("Интенсивность метели, м3/м час:"));
        // Step 2's design snow layers are metres of snow an hour as well.
        for (const char* name : {"label_8", "label_9"})
            QCOMPARE(module->GetTab2()->findChild<QLabel*>(QLatin1String(name))->text(), QStringLiteral("м/час"));
        // Shown again untouched, the value stays as stored.
        QuorelTest::LeaveField(form.lineEdit_8);
        QCOMPARE(module->GetData().IntensitySnowFall, 0.005);
        QCOMPARE(QuorelSurfaceLoops::NumberWithItsDigits(0.02), QStringLiteral("0.02"));
        QCOMPARE(QuorelSurfaceLoops::NumberWithItsDigits(2.5), QStringLiteral("2.50"));
        QCOMPARE(QuorelSurfaceLoops::NumberWithItsDigits(0.1 + 0.2), QStringLiteral("0.30"));
        QCOMPARE(QuorelSurfaceLoops::NumberWithItsDigits(0.0012345, 2, 4), QStringLiteral("0.0012"));
    }

    void collectorWithoutFlow_data()
    {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("density");
        QTest::addColumn<bool>("shown");
        QTest::newRow("diameter 0") << 0.0 << 1000.0 << false;
        QTest::newRow("density 0") << 25.0 << 0.0 << false;
        QTest::newRow("both given") << 25.0 << 1000.0 << true;
    }

    // A collector without a diameter, or a coolant without a density, has
    // no velocity and loss: their cells are empty (no division by zero).
    // With 0.1 kg/s, 25 mm and 1000 kg/m3: v = 4·0.1/(1000·π·0.025²)
    // = 0.2037 m/s; loss 1.5·1000·v² = 62.25 Pa plus the largest loop loss.
    void collectorWithoutFlow()
    {
        QFETCH(double, diameter);
        QFETCH(double, density);
        QFETCH(bool, shown);
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        CSquareData& d = module->GetData();
        d.Loops.insert(Loop(1, 1, diameter, 1000.0));
        d.Loops.insert(Loop(2, 1, diameter, 2500.0));
        d.CoolantParams.RO = density;
        CTab_03* page = module->GetTab3();
        // Without the loop dialog's recalculation: the table of the loops as stored.
        page->ResetPage();
        page->QuorelSurfaceLoops::CLoopsPage::OnActivated(1);
        QTableWidget* collectors = page->Form()->m_pCollectorsTable;
        QCOMPARE(collectors->rowCount(), 6); // loop, loop, ИТОГО, separator, separator, ВСЕГО
        QCOMPARE(collectors->item(2, 0)->text(), QStringLiteral("ИТОГО"));
        QCOMPARE(collectors->item(1, 8)->text(), QStringLiteral("100"));
        QCOMPARE(collectors->item(0, 8)->text(), QStringLiteral("40"));
        if (shown)
        {
            QCOMPARE(collectors->item(2, 6)->text(), QStringLiteral("0.2037"));
            QCOMPARE(collectors->item(2, 7)->text(), QStringLiteral("2562.252"));
        }
        else
        {
            QCOMPARE(collectors->item(2, 6)->text(), QString());
            QCOMPARE(collectors->item(2, 7)->text(), QString());
        }
        for (int row = 0; row < collectors->rowCount(); ++row)
            for (int column = 0; column < collectors->columnCount(); ++column)
                if (const QTableWidgetItem* item = collectors->item(row, column))
                {
                    QVERIFY(!item->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive));
                    QVERIFY(!item->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive));
                }
    }

    // Step 3 recalculates the stored loops on their records, however often:
    // a loop of 12.345 m on a collector of 20.5 mm keeps both. The area has
    // no edge zone, so the loop lies wholly in the main zone: 12.345 m at
    // 10 W/m = 123.45 W; the area's coolant (c = 4180 J/(kg K)) with 10 K:
    // G = 123.45 / (4180 * 10) = 0.002953349 kg/s; with 12.5 K, every digit
    // of the difference taken: G = 123.45 / (4180 * 12.5) = 0.002362679 kg/s.
    void recalculationKeepsStoredValues_data()
    {
        QTest::addColumn<double>("tempDiff");
        QTest::addColumn<double>("flow");
        QTest::newRow("10 K") << 10.0 << 0.002953349;
        QTest::newRow("12.5 K") << 12.5 << 0.002362679;
    }

    void recalculationKeepsStoredValues()
    {
        QFETCH(double, tempDiff);
        QFETCH(double, flow);
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        CSquareData& d = module->GetData();
        d.CoolantType = QStringLiteral("Вода");
        d.TempDiff = tempDiff;
        d.Results.Temp_prin = 40.0;
        d.CoolantParams = QuorelCoolantDatabase::CCoolantRow(40, 4180.0, 992.0, 0.66);
        d.Results.Q_pog = 10.0;
        d.PipeDiamInside = 12.0;
        d.PipeUndulation = 0.007;
        CLoopData loop = Loop(1, 1, 20.5, 0.0);
        loop.LoopLength = 12.345;
        loop.PipeLengthM = 0.0;
        d.Loops = {loop};
        CTab_03* page = module->GetTab3();
        page->OnActivated(1);
        for (int i = 0; i < 2; ++i)
        {
            QVERIFY(page->RecalculateLoops());
            const CLoopData& stored = *d.Loops.begin();
            QCOMPARE(stored.LoopLength, 12.345);
            QCOMPARE(stored.DiamCollector, 20.5);
            QCOMPARE(stored.PipeLengthM, 12.345);
            QVERIFY(std::fabs(stored.LoopHeatLoad - 123.45) < 1e-9);
            QVERIFY2(std::fabs(stored.Expenditure - flow) < 1e-9, qPrintable(QString::number(stored.Expenditure, 'g', 10)));
        }
        QCOMPARE(page->Form()->m_pLoopsTable->item(0, 2)->text(), QStringLiteral("12.345"));
    }

    // The loop dialog of the area, which has no edge zone: the zone choice
    // is hidden and the loop's own inputs and results take the dialog's
    // width, none of it left empty beside them.
    void loopDialogUsesItsWidth()
    {
        ModulePtr module = OnStep3OfAnArea();
        QVERIFY(module);
        // How far the right edge of the inputs stays from the dialog's right
        // edge, at the opening size and at 1200 px wide; the layout's own
        // margin is all there may be.
        QList<int> gaps;
        int margin = -1;
        bool zonesShown = true;
        QuorelTest::AnswerNextDialog(QStringLiteral("Петли и коллекторы"), [&](QDialog* d) {
            QWidget* inputs = d->findChild<QWidget*>(QStringLiteral("groupBox_2"));
            QWidget* results = d->findChild<QWidget*>(QStringLiteral("groupBox_4"));
            zonesShown = d->findChild<QWidget*>(QStringLiteral("groupBox_3"))->isVisibleTo(d);
            margin = d->layout()->contentsMargins().right();
            const auto gap = [d](QWidget* box) { return d->width() - box->mapTo(d, QPoint(box->width(), 0)).x(); };
            QCoreApplication::processEvents();
            gaps << gap(inputs) << gap(results);
            d->resize(1200, d->height());
            QCoreApplication::processEvents();
            gaps << gap(inputs) << gap(results);
            d->reject();
        });
        module->GetTab3()->OnBnClickedBtnLoopAdd();
        QVERIFY(!zonesShown);
        QCOMPARE(gaps, (QList<int>{margin, margin, margin, margin}));
    }

    // Step 3 shows the net pipe length from the area and the pitch while
    // none is typed (120 m2 at 15 cm: 800 m), without storing it (entering
    // the page changes nothing), and keeps a typed one.
    void pipeLengthOnEntry()
    {
        ModulePtr module = OnStep3OfAnArea();
        QVERIFY(module);
        CSquareData& d = module->GetData();
        CTab_03* page = module->GetTab3();
        QCOMPARE(d.PipeLengthCommon, 0.0);
        QCOMPARE(page->Form()->m_pCommonPipeLength->text(), QStringLiteral("800"));
        QCOMPARE(page->Form()->m_pTempDiff->text(), QStringLiteral("15"));
        QuorelTest::TypeOverAndLeave(page->Form()->m_pCommonPipeLength, QStringLiteral("500,5"));
        QCOMPARE(d.PipeLengthCommon, 500.5);
        page->OnActivated(1);
        QCOMPARE(d.PipeLengthCommon, 500.5);
        QuorelTest::TypeOver(page->Form()->m_pTempDiff, QStringLiteral("zehn"));
        const QString refusal = QStringLiteral("«Расчётный перепад температур»:\nЗначение \"zehn\" не является числом!");
        QuorelTest::ExpectMessageBox(refusal);
        QuorelTest::LeaveField(page->Form()->m_pTempDiff);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{refusal});
        QCOMPARE(d.TempDiff, 15.0);
        QCOMPARE(page->Form()->m_pTempDiff->text(), QStringLiteral("15"));
        QVERIFY(page->Form()->m_pLoopsTable->isColumnHidden(0));
        QVERIFY(page->Form()->m_pCoolantTypeCmb->isHidden());
    }

    void sameSaveWhetherPagesOpened_data()
    {
        QTest::addColumn<bool>("complete");
        QTest::newRow("an edition with every value") << true;
        QTest::newRow("an edition without snowfall values") << false;
    }

    // A new project writes the same element whether or not its pages were
    // ever opened: the module holds the climate of the project's
    // settlement, the pipe and the coolant; what the edition lacks is
    // written empty, never 0. Opening the pages marks nothing modified, and
    // a save, an open and a save again write the same bytes.
    void sameSaveWhetherPagesOpened()
    {
        QFETCH(bool, complete);
        const CRestoreColdSeason restore =
            complete ? LackingColdSeasonValues({})
                     : LackingColdSeasonValues({&ColdSeason::SnowFallIntensity, &ColdSeason::SnowMoveIntensity,
                                                &ColdSeason::SnowFallTemperature});

        QTemporaryDir dir;
        const QString never = dir.filePath(QStringLiteral("never.xml"));
        const QString opened = dir.filePath(QStringLiteral("opened.xml"));
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        QVERIFY(!module->IsModified());
        QVERIFY(SaveProject(*module, never));
        const QByteArray written = ReadAll(never);

        // The new project's values: the fixture's Санкт-Петербург, its
        // first pipe (the default one is not there) and its first coolant
        // by name (nor is the default one).
        QVERIFY(written.contains(QuorelAuxiliary::ToProjectFileBytes(QStringLiteral(
            "<settlement value=\"Санкт-Петербург\"/>"))));
        QVERIFY(written.contains("<TempCalc value=\"-26\"/>"));
        QVERIFY(written.contains("<WinvelocitySnowMove value=\"2.7\"/>"));
        QVERIFY(written.contains("<HumidityTempCalc value=\"84\"/>"));
        QVERIFY(written.contains(QuorelAuxiliary::ToProjectFileBytes(QStringLiteral(
            "<PipeType value=\"Сталь ВГП 15\"/>"))));
        QVERIFY(written.contains(QuorelAuxiliary::ToProjectFileBytes(QStringLiteral("<CoolantType value=\"Вода\"/>"))));
        QVERIFY(!written.contains("<PipeDiamOutside value=\"0\"/>"));
        if (complete)
            QVERIFY(written.contains("<IntensitySnowFall value=\"0.02\"/>"));
        else
            for (const char* name : {"IntensitySnowFall", "IntensitySnowWind", "TempSnowFall", "TemCalcUnderShowFall"})
                QVERIFY2(written.contains(QByteArray("<") + name + " value=\"\"/>"), name);

        // The pages opened as the main window opens them, and left again:
        // the values the edition lacks are said on step 1 itself.
        for (QDialog* page : std::initializer_list<QDialog*>{module->GetTab1(), module->GetTab2(), module->GetTab3()})
        {
            page->done(1);
            page->done(0);
        }
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QCOMPARE(Notice(module->GetTab1()).isEmpty(), complete);
        QVERIFY(!module->IsModified());
        QVERIFY(SaveProject(*module, opened));
        QCOMPARE(ReadAll(opened), written);

        ModulePtr other = Laid();
        QVERIFY(OpenProject(*other, never));
        QVERIFY(!other->IsModified());
        QVERIFY(SaveProject(*other, again));
        QCOMPARE(ReadAll(again), written);
        for (QDialog* page : std::initializer_list<QDialog*>{other->GetTab1(), other->GetTab2(), other->GetTab3()})
        {
            page->done(1);
            page->done(0);
        }
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QCOMPARE(Notice(other->GetTab1()).isEmpty(), complete);
        QVERIFY(!other->IsModified());
        QVERIFY(SaveProject(*other, again));
        QCOMPARE(ReadAll(again), written);
    }

    // Values stored in a project stay as stored when it is opened; the
    // edition fills only what the project does not hold. Opening a project
    // raises no box; step 1 names the missing values in its notice.
    void storedValuesStayOnLoad()
    {
        const CRestoreColdSeason restore = LackingColdSeasonValues({&ColdSeason::SnowFallIntensity});

        // Typed values other than the edition's, the snowfall left empty,
        // and no blizzard value stored at all (an older file).
        QDomDocument document;
        QVERIFY(document.setContent(
            QStringLiteral("<root><QuorelWarmSquare><settlement value=\"%1\"/><TempCalc value=\"-31,5\"/>"
                           "<TemCalcUnderShowMove value=\"-31,5\"/><WinvelocitySnowMove value=\"7.5\"/>"
                           "<TempSnowFall value=\"-12\"/><HumiditySnowFall value=\"55\"/>"
                           "<IntensitySnowFall value=\"\"/><SnowMoveEnabled value=\"1\"/>"
                           "</QuorelWarmSquare></root>")
                .arg(m_project.settlementName)));
        ModulePtr module = Laid();
        QVERIFY(module);
        QVERIFY(module->LoadData(&document));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty()); // opening says nothing
        const CSquareData& d = module->GetData();
        QCOMPARE(d.TempCalc, QStringLiteral("-31,5"));
        QCOMPARE(d.WinvelocitySnowMove, 7.5);
        QCOMPARE(d.TempSnowFall, -12.0);
        QCOMPARE(d.HumiditySnowFall, 55.0);
        QVERIFY(!ClimateValueKnown(d.IntensitySnowFall)); // the edition lacks it too
        QCOMPARE(d.IntensitySnowWind, 0.4);                // not held: the edition's
        QVERIFY(!module->IsModified());

        CTab_01* page = module->GetTab1();
        page->done(1);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QCOMPARE(Notice(page),
                 QStringLiteral("В базе климата для населённого пункта \"%1\" нет значений:\n"
                                "Интенсивность снегопада, м/час\nВведите их вручную.")
                     .arg(m_project.settlementName));
        QCOMPARE(page->Form()->lineEdit_3->text(), QStringLiteral("-31.5"));
        QCOMPARE(page->Form()->lineEdit_2->text(), QStringLiteral("-12"));
        page->done(0);
        page->done(1);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QVERIFY(!module->IsModified());

        // The typed comma temperature counts in the balance as -31.5.
        double temperature = 0.0;
        QVERIFY(TransferTemperature(d.TempCalc, temperature));
        QCOMPARE(temperature, -31.5);
    }

    // A project that never used the module opens without a word, with the
    // new-project values, unmodified.
    void projectWithoutTheModuleSaysNothing()
    {
        const CRestoreColdSeason restore = LackingColdSeasonValues({&ColdSeason::SnowFallIntensity});
        ModulePtr module = Laid();
        QVERIFY(module);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelHeatLoss/></root>")));
        QVERIFY(module->LoadData(&document));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QVERIFY(!module->IsModified());
        QCOMPARE(module->GetData().settlement, m_project.settlementName);
    }

    void fieldRangesAreReaderRanges_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("element");
        const struct
        {
            int step;
            const char* field;
            const char* element;
        } rows[] = {
            {1, "lineEdit_2", "TempSnowFall"},          {1, "lineEdit_4", "WinvelocitySnowFall"},
            {1, "lineEdit_6", "HumiditySnowFall"},      {1, "lineEdit_8", "IntensitySnowFall"},
            {1, "lineEdit_12", "TemCalcUnderShowFall"}, {1, "lineEdit_3", "TempCalc"},
            {1, "lineEdit_5", "WinvelocitySnowMove"},   {1, "lineEdit_7", "HumidityTempCalc"},
            {1, "lineEdit_9", "IntensitySnowMove"},     {1, "lineEdit_11", "IntensitySnowWind"},
            {1, "lineEdit_10", "IntensitySnowWind"},    {1, "lineEdit_13", "TemCalcUnderShowMove"},
            {1, "lineEdit_14", "SquareWidth"},          {1, "lineEdit_15", "SquareLength"},
            {1, "lineEdit_16", "SquareHeight"},         {1, "lineEdit_17", "SquareSquare"},
            {1, "lineEdit_20", "PipeStep"},             {1, "m_pDiamOutside", "PipeDiamOutside"},
            {1, "m_pDiamInside", "PipeDiamInside"},     {1, "m_pUndulation", "PipeUndulation"},
            {1, "m_pLambda", "PipeLambda"},             {2, "lineEdit_24", "Temp_prin"},
            {3, "m_pTempDiff", "TempDiff"},             {3, "m_pCommonPipeLength", "PipeLengthCommon"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.field) << row.step << QString::fromLatin1(row.field)
                                     << QString::fromLatin1(row.element);
    }

    // One range per quantity: every number field of the three pages is
    // bound to a range, and the project reader takes exactly that range back
    // (its bounds, nothing beyond them, no "nan", "inf" or 1e308).
    void fieldRangesAreReaderRanges()
    {
        QFETCH(int, step);
        QFETCH(QString, field);
        QFETCH(QString, element);
        ModulePtr module = Laid();
        QVERIFY(module);
        QWidget* page = step == 1 ? static_cast<QWidget*>(module->GetTab1())
                                  : step == 2 ? static_cast<QWidget*>(module->GetTab2())
                                              : static_cast<QWidget*>(module->GetTab3());
        QLineEdit* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        bool bound = false;
        const QuorelAuxiliary::CValueRange range = QuorelModuleSkeleton::GetFieldRange(edit, &bound);
        QVERIFY(bound);
        QVERIFY(range.minimum < range.maximum);
        const auto reads = [&element](const QString& text) {
            QDomDocument document;
            document.setContent(QStringLiteral("<QuorelWarmSquare><%1 value=\"%2\"/></QuorelWarmSquare>")
                                    .arg(element, text));
            CSquareData d;
            return ReadSquareData(document.documentElement(), d);
        };
        const auto text = [](double value) { return QString::number(value, 'g', 17); };
        const auto beyond = [](double bound, double direction) {
            return bound + direction * std::max(1e-6, std::fabs(bound) * 1e-9);
        };
        QVERIFY(reads(text(range.minimum)));
        QVERIFY(reads(text(range.maximum)));
        QVERIFY(reads(text((range.minimum + range.maximum) / 2.0)));
        QVERIFY(!reads(text(beyond(range.minimum, -1.0))));
        QVERIFY(!reads(text(beyond(range.maximum, 1.0))));
        for (const char* refused : {"nan", "inf", "-inf", "1e308", "abc"})
            QVERIFY2(!reads(QLatin1String(refused)), refused);
    }

    // Every line edit of the three pages that shows a number is in the
    // table above (the settlement's name is the one text).
    void everyNumberFieldHasARange()
    {
        ModulePtr module = Laid();
        QVERIFY(module);
        for (QWidget* page : std::initializer_list<QWidget*>{module->GetTab1(), module->GetTab2(), module->GetTab3()})
            for (QLineEdit* edit : page->findChildren<QLineEdit*>())
            {
                if (edit->objectName() == QLatin1String("lineEdit_1") && page == module->GetTab1())
                    continue;
                // Step 2's results are shown only; its one input is the target.
                if (page == module->GetTab2() && edit->isReadOnly())
                    continue;
                bool bound = false;
                QuorelModuleSkeleton::GetFieldRange(edit, &bound);
                QVERIFY2(bound, qPrintable(edit->objectName()));
            }
    }

    void typedOutOfRange_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        const QString width = QStringLiteral("«Ширина площадки, м»:\n");
        const QString transfer = QStringLiteral("«Снегоперенос: температура воздуха, t°С»:\n");
        QTest::newRow("negative width") << "lineEdit_14" << "-5"
                                        << width + "Значение -5 вне допустимых пределов: от 0 до 1000.";
        QTest::newRow("width 1e308") << "lineEdit_14" << "1e308"
                                     << width + "Значение 1e308 вне допустимых пределов: от 0 до 1000.";
        QTest::newRow("negative length") << "lineEdit_15" << "-5"
                                         << "«Длина площадки, м»:\nЗначение -5 вне допустимых пределов: от 0 до 1000.";
        QTest::newRow("negative pipe step") << "lineEdit_20" << "-5"
                                            << "«Шаг труб, см»:\nЗначение -5 вне допустимых пределов: от 0 до 1000.";
        QTest::newRow("area 1e308") << "lineEdit_17" << "1e308"
                                    << "«Площадь площадки, м2»:\nЗначение 1e308 вне допустимых пределов: от 0 до "
                                       "1000000.";
        QTest::newRow("design temperature nan") << "lineEdit_3" << "nan"
                                                << transfer + "Значение \"nan\" не является числом!";
        QTest::newRow("design temperature inf") << "lineEdit_3" << "inf"
                                                << transfer + "Значение \"inf\" не является числом!";
        QTest::newRow("design temperature -300") << "lineEdit_3" << "-300"
                                                 << transfer + "Значение -300 вне допустимых пределов: от -100 до 200.";
        QTest::newRow("humidity 140") << "lineEdit_6" << "140"
                                      << "«Снегопад: влажность воздуха, %»:\nЗначение 140 вне допустимых пределов: "
                                         "от 0 до 100.";
        // Emptied, a field outside the climate is refused as not given.
        QTest::newRow("width emptied") << "lineEdit_14" << "" << width + "Значение не задано.";
        QTest::newRow("pipe step blank") << "lineEdit_20" << "  " << "«Шаг труб, см»:\nЗначение не задано.";
    }

    // A value outside the field's range is refused where it is typed: the
    // message names the range, the value in force comes back, the record
    // keeps it, and nothing derived from it becomes infinite.
    void typedOutOfRange()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        CTab_01* page = module->GetTab1();
        page->done(1);
        for (const auto& value : {std::make_pair(page->Form()->lineEdit_14, "12"),
                                  std::make_pair(page->Form()->lineEdit_15, "20"),
                                  std::make_pair(page->Form()->lineEdit_20, "15")})
        {
            QuorelTest::TypeOverAndLeave(value.first, QLatin1String(value.second));
        }
        page->done(0);
        page->done(1); // every field as the page shows the record
        const CSquareData before = module->GetData();
        QLineEdit* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        const QString inForce = TypedAndFinished(edit, typed);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(edit->text(), inForce);
        const CSquareData& d = module->GetData();
        QCOMPARE(d.SquareWidth, before.SquareWidth);
        QCOMPARE(d.SquareLength, before.SquareLength);
        QCOMPARE(d.SquareSquare, 240.0);
        QCOMPARE(d.PipeStep, before.PipeStep);
        QCOMPARE(d.TempCalc, before.TempCalc);
        QCOMPARE(d.HumiditySnowFall, before.HumiditySnowFall);
        QVERIFY(std::isfinite(d.KSize));
    }

    void emptiedClimateField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("snowfall humidity emptied") << "lineEdit_6" << "";
        QTest::newRow("design temperature blank") << "lineEdit_3" << " ";
    }

    // An emptied climate field is a value still missing, not a refused
    // text: no box, the field shows no value, the record lacks the value
    // and the notice names it.
    void emptiedClimateField()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        ModulePtr module = OnStep1OfANewProject();
        QVERIFY(module);
        CTab_01* page = module->GetTab1();
        QVERIFY(Notice(page).isEmpty());
        QLineEdit* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QVERIFY(!edit->text().isEmpty());
        QuorelTest::TypeOverAndLeave(edit, typed);
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        QCOMPARE(edit->text(), QString());
        QVERIFY(MarkedFields(page).contains(field));
        QVERIFY(!Notice(page).isEmpty());
        const CSquareData& d = module->GetData();
        if (field == QLatin1String("lineEdit_6"))
            QVERIFY(!ClimateValueKnown(d.HumiditySnowFall));
        else
            QVERIFY(d.TempCalc.trimmed().isEmpty());
    }

    void stepThreeRefusal_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        const QString length = QStringLiteral("«Общая длина (нетто) труб ТП, м»:\n");
        QTest::newRow("temperature difference 150")
            << "m_pTempDiff" << "150"
            << "«Расчётный перепад температур»:\nЗначение 150 вне допустимых пределов: от 0 до 100.";
        QTest::newRow("pipe length negative")
            << "m_pCommonPipeLength" << "-1" << length + "Значение -1 вне допустимых пределов: от 0 до 1000000.";
        QTest::newRow("pipe length emptied") << "m_pCommonPipeLength" << "" << length + "Значение не задано.";
    }

    // Step 3 refuses a temperature difference or a pipe length outside its
    // range where it is typed: the range is named, the value in force comes
    // back, the record and the module stay unchanged.
    void stepThreeRefusal()
    {
        ModulePtr module = OnStep3OfAnArea();
        QVERIFY(module);
        CSquareData& d = module->GetData();
        CTab_03* page = module->GetTab3();
        QVERIFY(!module->HasChanges());
        const CSquareData before = d;
        QFETCH(QString, field);
        QLineEdit* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QFETCH(QString, typed);
        const QString inForce = TypedAndFinished(edit, typed);
        QCOMPARE(inForce, field == QLatin1String("m_pTempDiff") ? QStringLiteral("15") : QStringLiteral("800"));
        QFETCH(QString, said);
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{said});
        QCOMPARE(edit->text(), inForce);
        QVERIFY(d == before);
        QVERIFY(!module->HasChanges());
    }

    void missingReferenceTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("no pipes") << QStringLiteral("PIPES");
        QTest::newRow("no coolants") << QStringLiteral("COOLANTS");
    }

    // A reference database without its pipes or its coolants: a project
    // keeps the pipe's diameters, roughness and λ, the coolant's name and
    // properties it stores; step 1 shows them marked as not in the database,
    // and a save writes what was read.
    void missingReferenceTable()
    {
        QFETCH(QString, table);
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("damaged.sqlite"));
        MakeChangedDatabase(damaged, QStringLiteral("DROP TABLE %1").arg(table));
        if (QTest::currentTestFailed())
            return;

        const QString first = dir.filePath(QStringLiteral("first.xml"));
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral(
            "<root><QuorelWarmSquare><settlement value=\"%1\"/><PipeType value=\"PE-Xa 20x2.0\"/>"
            "<PipeDiamOutside value=\"20\"/><PipeDiamInside value=\"16\"/><PipeUndulation value=\"0.007\"/>"
            "<PipeLambda value=\"0.35\"/><CoolantType value=\"Этиленгликоль 30%\"/>"
            "<CoolantParams_C value=\"3600\"/><CoolantParams_R value=\"1040\"/><CoolantParams_T value=\"40\"/>"
            "<CoolantParams_V value=\"1.5\"/></QuorelWarmSquare></root>")
                                        .arg(m_project.settlementName)));

        std::unique_ptr<CCommonDatabaseSet> holder = OpenDatabases(damaged);
        {
            ModulePtr module = Laid(holder.get());
            QVERIFY(module);
            QVERIFY(module->LoadData(&document));
            CTab_01* page = module->GetTab1();
            page->done(1);
            page->done(0);
            QuorelTest::ClearAnswers();
            const CSquareData& d = module->GetData();
            QCOMPARE(d.PipeType, QStringLiteral("PE-Xa 20x2.0"));
            QCOMPARE(d.PipeDiamOutside, 20.0);
            QCOMPARE(d.PipeDiamInside, 16.0);
            QCOMPARE(d.PipeLambda, 0.35);
            QCOMPARE(d.CoolantType, QStringLiteral("Этиленгликоль 30%"));
            QCOMPARE(d.CoolantParams.RO, 1040.0);
            QComboBox* missing =
                table == QLatin1String("PIPES") ? page->Form()->m_pPipeMaterialCmb : page->Form()->m_pCoolantTypeCmb;
            const QString name = table == QLatin1String("PIPES") ? d.PipeType : d.CoolantType;
            QCOMPARE(missing->currentData().toString(), name);
            QVERIFY2(missing->currentText().contains(QStringLiteral("нет в базе")), qPrintable(missing->currentText()));
            QCOMPARE(page->Form()->m_pLambda->text(), QStringLiteral("0.35"));
            QVERIFY(!module->IsModified());
            QVERIFY(SaveProject(*module, first));

            // The heat balance and a typed target keep the coolant's row.
            module->GetTab2()->OnTargetCommitted(55.0);
            QCOMPARE(d.CoolantParams.RO, table == QLatin1String("COOLANTS") ? 1040.0 : d.CoolantParams.RO);
        }
        const QByteArray text = ReadAll(first);
        QVERIFY(text.contains("<PipeDiamOutside value=\"20\"/>"));
        QVERIFY(text.contains("<PipeLambda value=\"0.35\"/>"));
        QVERIFY(text.contains("<CoolantParams_R value=\"1040\"/>"));
        QVERIFY(text.contains(QuorelAuxiliary::ToProjectFileBytes(
            QStringLiteral("<CoolantType value=\"Этиленгликоль 30%\"/>"))));
        {
            ModulePtr other = Laid(holder.get());
            QVERIFY(other);
            QVERIFY(OpenProject(*other, first));
            QVERIFY(SaveProject(*other, second));
            QCOMPARE(ReadAll(second), text);

            // A new project: the default pipe's numbers are unknown and
            // written empty, never 0.
            other->ResetData();
            QVERIFY(SaveProject(*other, second));
            const QByteArray fresh = ReadAll(second);
            if (table == QLatin1String("PIPES"))
                for (const char* name : {"PipeDiamOutside", "PipeDiamInside", "PipeUndulation", "PipeLambda"})
                    QVERIFY2(fresh.contains(QByteArray("<") + name + " value=\"\"/>"), name);
            QVERIFY(!fresh.contains("<PipeDiamOutside value=\"0\"/>"));
        }
        holder.reset();
        ReopenFixtureDatabase();
    }

    // Step 1's pipe: the project's pipe the database lacks keeps the
    // numbers the project stores, also when it is chosen again after
    // another; a pipe of the database gives its own numbers; a pipe whose
    // database values are unusable is not offered.
    void pipeChoiceKeepsTheProjectsNumbers()
    {
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("unusable.sqlite"));
        MakeChangedDatabase(damaged, QStringLiteral("INSERT INTO PIPES VALUES (6, 'Сломанная 20', '20', '16', "
                                                    "'0.007', 'abc')"));
        if (QTest::currentTestFailed())
            return;
        QDomDocument document;
        QVERIFY(document.setContent(
            QStringLiteral("<root><QuorelWarmSquare><settlement value=\"%1\"/><PipeType value=\"Металлопластик 16\"/>"
                           "<PipeDiamOutside value=\"16\"/><PipeDiamInside value=\"12\"/>"
                           "<PipeUndulation value=\"0.01\"/><PipeLambda value=\"0.4\"/></QuorelWarmSquare></root>")
                .arg(m_project.settlementName)));

        std::unique_ptr<CCommonDatabaseSet> holder = OpenDatabases(damaged);
        {
            ModulePtr module = Laid(holder.get());
            QVERIFY(module);
            QVERIFY(module->LoadData(&document));
            CTab_01* page = module->GetTab1();
            page->done(1);
            QuorelTest::ClearAnswers();
            const CSquareData& d = module->GetData();
            QComboBox* pipes = page->Form()->m_pPipeMaterialCmb;
            QVERIFY(pipes->currentText().contains(QStringLiteral("нет в базе")));
            const auto choose = [pipes](const QString& name) {
                const int index = pipes->findData(name);
                QVERIFY(index >= 0);
                pipes->setCurrentIndex(index);
            };
            const auto numbers = [&d] {
                return QVector<double>{d.PipeDiamOutside, d.PipeDiamInside, d.PipeUndulation, d.PipeLambda};
            };
            choose(QStringLiteral("Медь 15x1"));
            QCOMPARE(numbers(), (QVector<double>{15.0, 13.0, 0.0015, 390.0}));
            QCOMPARE(page->Form()->m_pLambda->text(), QStringLiteral("390"));
            choose(QStringLiteral("Металлопластик 16"));
            QCOMPARE(numbers(), (QVector<double>{16.0, 12.0, 0.01, 0.4}));
            QCOMPARE(pipes->findData(QStringLiteral("Сломанная 20")), -1);
            QCOMPARE(pipes->findText(QStringLiteral("Сломанная 20"), Qt::MatchContains), -1);
            QVERIFY(page->Form()->m_pPipeNotice->isHidden());
            page->done(0);
        }
        holder.reset();
        ReopenFixtureDatabase();
    }

    void choicePickedBackBringsItsValues_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::newRow("pipe: its numbers") << "m_pPipeMaterialCmb";
        QTest::newRow("coolant: its properties") << "m_pCoolantTypeCmb";
        QTest::newRow("fence scheme: its coefficients and the fence's height") << "m_pSquareSchemaCmb";
        QTest::newRow("base: its kind") << "m_pSquareTypeCmb";
        QTest::newRow("underside: its resistance") << "m_pSquareDownsideCmb";
    }

    // Each choice of step 1 picked away by the keyboard fills what follows
    // it from its list; picked back, it brings back what the project
    // stores with it, though the list gives other values (the pipe's
    // 15.5 / 13.2 / 0.002 / 380 where the database has 15 / 13 / 0.0015 /
    // 390, water of c 4000 at 50 °C where the base gives 4217.5 at 0 °C,
    // the scheme's K1 0.3, K2 0.4 where the table has 0.23, 0.27, with the
    // 1.5 m fence, a slab's kind 1 where the table has 0, the underside's
    // 0.2 where the table has 0.115): the module is unmarked and saves the
    // same bytes. A list changed without the user (signals blocked) is no
    // change of the record.
    void choicePickedBackBringsItsValues()
    {
        QFETCH(QString, combo);
        QDomDocument document;
        QVERIFY(document.setContent(
            QStringLiteral("<root><QuorelWarmSquare><settlement value=\"%1\"/>"
                           "<PipeType value=\"Медь 15x1\"/><PipeDiamOutside value=\"15.5\"/>"
                           "<PipeDiamInside value=\"13.2\"/><PipeUndulation value=\"0.002\"/>"
                           "<PipeLambda value=\"380\"/><CoolantType value=\"Вода\"/>"
                           "<CoolantParams_C value=\"4000\"/><CoolantParams_R value=\"990\"/>"
                           "<CoolantParams_T value=\"50\"/><CoolantParams_V value=\"0.6\"/>"
                           "<SquareHeight value=\"1.5\"/><SquareSchemaID value=\"3\"/><K1 value=\"0.3\"/>"
                           "<K2 value=\"0.4\"/><WithCover value=\"0\"/>"
                           "<Description value=\"Одно длинное ограждение\"/><NeedDelOnHeight value=\"1\"/>"
                           "<SquareTypeTypeS value=\"По перекрытию или покрытию\"/><SquareTypeTypeN value=\"1\"/>"
                           "<SquareDownsideType value=\"В помещении\"/><SquareDownsideK value=\"0.2\"/>"
                           "</QuorelWarmSquare></root>")
                .arg(m_project.settlementName)));
        ModulePtr module = Laid();
        QVERIFY(module);
        QVERIFY(module->LoadData(&document));
        QVERIFY2(QuorelTest::AnsweredDialogs().isEmpty(), qPrintable(QuorelTest::AnsweredTexts().join('\n')));
        CTab_01* page = module->GetTab1();
        page->done(1);
        const CSquareData& d = module->GetData();
        const auto held = [&d, combo] {
            if (combo == QLatin1String("m_pPipeMaterialCmb"))
                return QVector<double>{d.PipeDiamOutside, d.PipeDiamInside, d.PipeUndulation, d.PipeLambda};
            if (combo == QLatin1String("m_pCoolantTypeCmb"))
                return QVector<double>{d.CoolantParams.C, d.CoolantParams.RO, double(d.CoolantParams.T),
                                       d.CoolantParams.VZK};
            if (combo == QLatin1String("m_pSquareSchemaCmb"))
                return QVector<double>{d.Scheme.K1, d.Scheme.K2, double(d.Scheme.SquareSchemaID), d.SquareHeight};
            if (combo == QLatin1String("m_pSquareTypeCmb"))
                return QVector<double>{double(d.SquareType.SquareTypeTypeN),
                                       d.SquareType.SquareTypeTypeS == QStringLiteral("По грунту") ? 1.0 : 0.0};
            return QVector<double>{d.Downside.SquareDownsideK};
        };
        const QMap<QString, QVector<double>> stored = {
            {QStringLiteral("m_pPipeMaterialCmb"), {15.5, 13.2, 0.002, 380.0}},
            {QStringLiteral("m_pCoolantTypeCmb"), {4000.0, 990.0, 50.0, 0.6}},
            {QStringLiteral("m_pSquareSchemaCmb"), {0.3, 0.4, 3.0, 1.5}},
            {QStringLiteral("m_pSquareTypeCmb"), {1.0, 0.0}},
            {QStringLiteral("m_pSquareDownsideCmb"), {0.2}}};
        QCOMPARE(held(), stored.value(combo));
        QTemporaryDir dir;
        const QString before = dir.filePath(QStringLiteral("before.xml"));
        const QString after = dir.filePath(QStringLiteral("after.xml"));
        QVERIFY(SaveProject(*module, before));
        QComboBox* list = page->findChild<QComboBox*>(combo);
        QVERIFY(list);
        QVERIFY2(list->isEnabled() && list->count() > 1, qPrintable(combo));
        const int shown = list->currentIndex();
        const QString name = list->currentData().toString();

        // Moved without the user: neither the record nor the mark follows.
        {
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(shown + 1 < list->count() ? shown + 1 : shown - 1);
        }
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());
        QCOMPARE(held(), stored.value(combo));
        {
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(shown);
        }

        const bool down = shown + 1 < list->count();
        list->setFocus();
        QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(list->currentData().toString() != name);
        QVERIFY2(held() != stored.value(combo), qPrintable(combo));
        QVERIFY(module->HasChanges());
        QTest::keyClick(list, down ? Qt::Key_Up : Qt::Key_Down);
        QCOMPARE(list->currentData().toString(), name);
        QCOMPARE(held(), stored.value(combo));
        QVERIFY(!module->HasChanges());
        QVERIFY(!module->IsModified());
        QVERIFY(SaveProject(*module, after));
        QCOMPARE(ReadAll(after), ReadAll(before));
        QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
        page->done(0);
    }

    void unusablePipes_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::newRow("a pipe added with a conductivity that is no number")
            << QStringLiteral("INSERT INTO PIPES VALUES (6, 'Сломанная 20', '20', '16', '0.007', 'abc')");
        QTest::newRow("the first pipe with a negative inner diameter")
            << QStringLiteral("UPDATE PIPES SET d_inside = '-15.7' WHERE pipeType = 'Сталь ВГП 15'");
    }

    // Pipes whose values the database holds as no number or out of range
    // are not offered on step 1 and a new project does not take one; a
    // project that stores such a pipe opens with it, marked in the list, a
    // notice in the pipe group and the numbers the project stores, and
    // stays as it was. Chosen again after another pipe, it gives the
    // project's numbers back.
    void unusablePipes()
    {
        QFETCH(QString, statement);
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("unusable.sqlite"));
        MakeChangedDatabase(damaged, statement);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<CCommonDatabaseSet> holder = OpenDatabases(damaged);
        const QString unusable = statement.startsWith(QLatin1String("INSERT")) ? QStringLiteral("Сломанная 20")
                                                                               : QStringLiteral("Сталь ВГП 15");
        QVERIFY(PipeUnusable(holder.get(), unusable));
        QVERIFY(!UsablePipeTypes(holder.get()).contains(unusable));
        {
            // A new project: the first usable pipe, with its numbers.
            ModulePtr module = Laid(holder.get());
            QVERIFY(module);
            module->ResetData();
            CTab_01* page = module->GetTab1();
            page->done(1);
            QComboBox* pipes = page->Form()->m_pPipeMaterialCmb;
            QCOMPARE(pipes->findText(unusable, Qt::MatchContains), -1);
            QCOMPARE(pipes->count(), UsablePipeTypes(holder.get()).size());
            const CSquareData& d = module->GetData();
            const QString first = unusable == QStringLiteral("Сталь ВГП 15") ? QStringLiteral("Сталь ВГП 20")
                                                                              : QStringLiteral("Сталь ВГП 15");
            QCOMPARE(d.PipeType, first);
            QCOMPARE(pipes->currentText(), first);
            QVERIFY(d.PipeDiamOutside > 20.0 && d.PipeLambda == 58.0);
            QVERIFY(page->Form()->m_pPipeNotice->isHidden());
            page->done(0);

            // A project that stores the pipe.
            QDomDocument document;
            QVERIFY(document.setContent(
                QStringLiteral("<root><QuorelWarmSquare><settlement value=\"%1\"/><PipeType value=\"%2\"/>"
                               "<PipeDiamOutside value=\"20\"/><PipeDiamInside value=\"16\"/>"
                               "<PipeUndulation value=\"0.007\"/><PipeLambda value=\"0.35\"/>"
                               "</QuorelWarmSquare></root>")
                    .arg(m_project.settlementName, unusable)));
            ModulePtr other = Laid(holder.get());
            QVERIFY(other);
            QVERIFY(other->LoadData(&document));
            const QString path = dir.filePath(QStringLiteral("opened.xml"));
            const QString again = dir.filePath(QStringLiteral("again.xml"));
            QVERIFY(SaveProject(*other, path));
            CTab_01* otherPage = other->GetTab1();
            otherPage->done(1);
            QVERIFY(QuorelTest::AnsweredDialogs().isEmpty()); // no box while opening
            QComboBox* stored = otherPage->Form()->m_pPipeMaterialCmb;
            QCOMPARE(stored->currentText(), unusable + QStringLiteral(" (ошибка в базе)"));
            QCOMPARE(stored->currentData().toString(), unusable);
            QCOMPARE(stored->itemData(stored->currentIndex(), Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkRed));
            QVERIFY(!otherPage->Form()->m_pPipeNotice->isHidden());
            // The marked name and the notice fit at the page's opening size.
            otherPage->show();
            QVERIFY(QTest::qWaitForWindowExposed(otherPage));
            const QStringList cut = CutTexts(otherPage);
            otherPage->hide();
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
            QCOMPARE(otherPage->Form()->m_pPipeNotice->text(),
                     QStringLiteral("Данные трубы \"%1\" в базе труб неверны, для выбора она не предлагается.\n"
                                    "Её значения взяты из проекта.")
                         .arg(unusable));
            const CSquareData& o = other->GetData();
            const auto numbers = [&o] {
                return QVector<double>{o.PipeDiamOutside, o.PipeDiamInside, o.PipeUndulation, o.PipeLambda};
            };
            const QVector<double> kept{20.0, 16.0, 0.007, 0.35};
            QCOMPARE(o.PipeType, unusable);
            QCOMPARE(numbers(), kept);
            QCOMPARE(otherPage->Form()->m_pDiamOutside->text(), QStringLiteral("20"));
            otherPage->done(0);
            QVERIFY(!other->IsModified());
            QVERIFY(SaveProject(*other, again));
            QCOMPARE(ReadAll(again), ReadAll(path));

            // Another pipe: its numbers, no notice; the stored one again: the
            // project's numbers and the notice.
            otherPage->done(1);
            stored->setCurrentIndex(stored->findData(QStringLiteral("Медь 15x1")));
            QCOMPARE(numbers(), (QVector<double>{15.0, 13.0, 0.0015, 390.0}));
            QVERIFY(otherPage->Form()->m_pPipeNotice->isHidden());
            stored->setCurrentIndex(stored->findData(unusable));
            QCOMPARE(o.PipeType, unusable);
            QCOMPARE(numbers(), kept);
            QVERIFY(!otherPage->Form()->m_pPipeNotice->isHidden());
            QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
            otherPage->done(0);
        }
        holder.reset();
        ReopenFixtureDatabase();
    }

    void rangeChecked_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("field");
        QTest::newRow("negative width") << QStringLiteral("<SquareWidth value=\"-3\"/>") << QStringLiteral("width");
        QTest::newRow("negative snowfall") << QStringLiteral("<IntensitySnowFall value=\"-0.02\"/>")
                                           << QStringLiteral("snowfall");
        QTest::newRow("negative blizzard") << QStringLiteral("<IntensitySnowWind value=\"-1\"/>")
                                           << QStringLiteral("blizzard");
        QTest::newRow("base type 2") << QStringLiteral("<SquareTypeTypeN value=\"2\"/>") << QStringLiteral("base");
        QTest::newRow("humidity 140 %") << QStringLiteral("<HumiditySnowFall value=\"140\"/>")
                                        << QStringLiteral("humidity");
        QTest::newRow("K2 above 1") << QStringLiteral("<K2 value=\"3.5\"/>") << QStringLiteral("k2");
        QTest::newRow("scheme 250") << QStringLiteral("<SquareSchemaID value=\"250\"/>") << QStringLiteral("scheme");
        QTest::newRow("width not finite") << QStringLiteral("<SquareWidth value=\"inf\"/>") << QStringLiteral("width");
        QTest::newRow("negative layer thickness")
            << QStringLiteral("<LayerMaterialOver LayerMaterialID=\"0\" LayerMaterial=\"a: b\" Thickness=\"-4\" "
                              "Lambda=\"1\"/>")
            << QStringLiteral("layer");
        QTest::newRow("negative loop length")
            << QStringLiteral("<Loop LoopId=\"1\" LoopLength=\"-40\"/>") << QStringLiteral("loop");
    }

    // Values outside their physical range are refused: they read as the
    // new record has them (0 for these but the base type) and the element
    // is marked malformed (the load reports it); the rest is read.
    void rangeChecked()
    {
        QFETCH(QString, element);
        QFETCH(QString, field);
        ModulePtr module = Laid();
        QVERIFY(module);
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<root><QuorelWarmSquare><SquareLength value=\"9\"/>%1"
                                                   "</QuorelWarmSquare></root>")
                                        .arg(element)));
        QVERIFY(!module->LoadData(&document));
        // The record as read (the page then refreshes its looked-up values).
        CSquareData d;
        QVERIFY(!ReadSquareData(document.documentElement().firstChildElement(), d));
        QCOMPARE(d.SquareLength, 9.0);
        if (field == QLatin1String("width"))
            QCOMPARE(d.SquareWidth, 0.0);
        else if (field == QLatin1String("snowfall"))
            QCOMPARE(d.IntensitySnowFall, 0.0);
        else if (field == QLatin1String("blizzard"))
            QCOMPARE(d.IntensitySnowWind, 0.0);
        else if (field == QLatin1String("base"))
            QCOMPARE(d.SquareType.SquareTypeTypeN, CSquareTypeData().SquareTypeTypeN); // a new record's
        else if (field == QLatin1String("humidity"))
            QCOMPARE(d.HumiditySnowFall, 0.0);
        else if (field == QLatin1String("k2"))
            QCOMPARE(d.Scheme.K2, 0.0);
        else if (field == QLatin1String("scheme"))
            QCOMPARE(d.Scheme.SquareSchemaID, 0u);
        else if (field == QLatin1String("layer"))
            QCOMPARE(d.LayersOver.begin()->Thickness, 0.0);
        else if (field == QLatin1String("loop"))
            QCOMPARE(d.Loops.begin()->LoopLength, 0.0);
    }

    // What the program writes reads back well-formed and unchanged:
    // negative temperatures, a fractional temperature difference, the
    // canopy scheme, layers and loops.
    void writtenFileIsWellFormed()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.xml"));
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        ModulePtr module = Laid();
        QVERIFY(module);
        module->ResetData();
        module->GetTab1()->OnActivated(1);
        CSquareData& d = module->GetData();
        d.TempDiff = 9.9;
        d.SquareWidth = 12.5;
        d.Results.Temp_tn = -0.4;
        d.Results.Q_konv_sneg = -12.5;
        d.Loops.insert(Loop(1, 2, 20.0, 1500.0));
        module->GetTab3()->OnActivated(1); // the loop as the loop dialog calculates it
        QVERIFY(SaveProject(*module, first));
        ModulePtr other = Laid();
        QVERIFY(OpenProject(*other, first));
        QCOMPARE(other->GetData().TempDiff, 9.9);
        QCOMPARE(other->GetData().Results.Q_konv_sneg, -12.5);
        QCOMPARE(other->GetData().TempSnowFall, -3.5);
        QVERIFY(SaveProject(*other, second));
        QCOMPARE(ReadAll(second), ReadAll(first));
    }
};

QTEST_MAIN(TestWarmSquarePages)
#include "tst_warmsquare_pages.moc"
