// Every number field of the snow-melting steps typed by key events, as a
// user types: a value the field takes, Tab, then a number past the field's
// range whose beginning the range takes ("1005" for a wind of at most
// 100 m/s: "100" is valid while it is typed), Tab. The refusal is said once,
// and the field, every other field of the step, the record and the saved
// project are back at the value in force before the refused edit.

#include "FieldKeys.h"
#include "CQuorelWarmSquare.h"
#include "CTab_01.h"
#include "CTab_02.h"
#include "CTab_03.h"
#include "ExampleValues.h"
#include "ModalAnswerer.h"
#include "NumberProbe.h"
#include "WS_DataTypes.h"
#include "WS_TestModule.h"

#include <QApplication>
#include <QMessageBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace QuorelWarmSquare;

namespace
{

QString ExamplePath()
{
    return qEnvironmentVariable("QUOREL_SOURCE_DIR") + QStringLiteral("/manual/examples/warmsquare.xml");
}

// A field's text as the value it stands for: "-7" and "-7.00" alike.
QString ValueOf(const QString& text)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    return number ? QString::number(value, 'g', 15) : text;
}

// What the step's fields show, by object name.
QStringList FieldTexts(QWidget* step)
{
    QStringList texts;
    for (const QLineEdit* edit : step->findChildren<QLineEdit*>())
        texts << edit->objectName() + QLatin1Char('=') + ValueOf(edit->text());
    texts.sort();
    return texts;
}

void TypeAndTab(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// The record's member of a step-1 number field, by its key in the module's
// field table; null for the snow-transfer temperatures (texts) and the
// layers.
double CSquareData::*NumberMember(const QString& key)
{
    static const std::pair<const char*, double CSquareData::*> members[] = {
        {"TempSnowFall", &CSquareData::TempSnowFall},
        {"WinvelocitySnowFall", &CSquareData::WinvelocitySnowFall},
        {"HumiditySnowFall", &CSquareData::HumiditySnowFall},
        {"IntensitySnowFall", &CSquareData::IntensitySnowFall},
        {"TemCalcUnderShowFall", &CSquareData::TemCalcUnderShowFall},
        {"WinvelocitySnowMove", &CSquareData::WinvelocitySnowMove},
        {"HumidityTempCalc", &CSquareData::HumidityTempCalc},
        {"IntensitySnowWind", &CSquareData::IntensitySnowWind},
        {"PipeStep", &CSquareData::PipeStep},
        {"SquareWidth", &CSquareData::SquareWidth},
        {"SquareLength", &CSquareData::SquareLength},
        {"SquareHeight", &CSquareData::SquareHeight},
        {"SquareSquare", &CSquareData::SquareSquare}};
    for (const auto& member : members)
        if (key == QLatin1String(member.first))
            return member.second;
    return nullptr;
}

QString* TransferText(CSquareData& d, const QString& key)
{
    return key == QLatin1String("TempCalc")               ? &d.TempCalc
           : key == QLatin1String("TemCalcUnderShowMove") ? &d.TemCalcUnderShowMove
                                                          : nullptr;
}

// The layer set of a layer key ("LayerMaterialOver@Thickness").
QuorelMaterialDatabase::TLayerSet& LayersOfKey(CSquareData& d, const QString& key)
{
    return key.startsWith(QLatin1String("LayerMaterialOver")) ? d.LayersOver : d.LayersUnder;
}

// What the record holds for the key (the first layer's value for a layer
// key); NaN for nothing.
double RecordValue(CSquareData d, const QString& key)
{
    if (double CSquareData::*member = NumberMember(key))
        return d.*member;
    double value = std::nan("");
    if (const QString* text = TransferText(d, key))
        TransferTemperature(*text, value);
    else if (!LayersOfKey(d, key).empty())
        value = key.endsWith(QLatin1String("Thickness")) ? LayersOfKey(d, key).begin()->Thickness
                                                         : LayersOfKey(d, key).begin()->Lambda;
    return value;
}

void SetRecordValue(CSquareData& d, const QString& key, double value)
{
    if (double CSquareData::*member = NumberMember(key))
    {
        d.*member = value;
    }
    else if (QString* text = TransferText(d, key))
    {
        *text = QString::number(value);
    }
    else
    {
        QuorelMaterialDatabase::TLayerSet& layers = LayersOfKey(d, key);
        QuorelMaterialDatabase::CLayerData first = *layers.begin();
        (key.endsWith(QLatin1String("Thickness")) ? first.Thickness : first.Lambda) = value;
        layers.erase(layers.begin());
        layers.insert(first);
    }
}

} // namespace

class TestWarmSquareTyping : public QuorelTest::CModuleFixture<CQuorelWarmSquare>
{
    Q_OBJECT

public:
    TestWarmSquareTyping() : CModuleFixture(QuorelTest::LayoutPlace::WithoutReportManagerForgotten) {}

private:
    QTemporaryDir m_dir;

private slots:
    // The example's width typed over by keys, 10 → 12.3456 m, with the loops
    // the example holds: when the edit ends the page asks whether to drop
    // the hydraulic data. «Да» takes the width with its area (12.3456 · 12 =
    // 148.1472 m²) and drops the loops; «Нет» brings the width back whole
    // with its results: the area 10 · 12 = 120 m² and the loops worked out
    // for it, and the element a save writes is the example's.
    void hydraulicQuestionTakesTheWidthOrBringsItBack_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void hydraulicQuestionTakesTheWidthOrBringsItBack()
    {
        QFETCH(int, answer);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(OpenProject(*module, ExamplePath()));
        CTab_01* page = module->GetTab1();
        page->done(1);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        const CSquareData before = module->GetData();
        QCOMPARE(before.SquareWidth, 10.0);
        QCOMPARE(before.SquareLength, 12.0);
        QCOMPARE(before.SquareSquare, 120.0);
        QCOMPARE(before.Loops.size(), std::size_t(2));
        QuorelTest::ClearAnswers();
        const QString question = QStringLiteral("Удалить данные гидравлического расчета?");
        QuorelTest::ExpectMessageBox(question, QMessageBox::StandardButton(answer));
        QLineEdit* width = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_14"));
        QLineEdit* area = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_17"));
        QVERIFY(width && area);
        QuorelTest::TypeOverAndTab(width, QStringLiteral("12.3456"));
        QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{question});
        const CSquareData& d = module->GetData();
        if (answer == QMessageBox::Yes)
        {
            QCOMPARE(d.SquareWidth, 12.3456);
            QVERIFY(std::fabs(d.SquareSquare - 148.1472) < 1e-9);
            QVERIFY(d.Loops.empty());
            QCOMPARE(width->text(), QStringLiteral("12.3456"));
            page->hide();
            return;
        }
        QVERIFY(d == before);
        QCOMPARE(ValueOf(width->text()), QStringLiteral("10"));
        QCOMPARE(ValueOf(area->text()), QStringLiteral("120"));
        const QString saved = m_dir.filePath(QStringLiteral("no.xml"));
        QVERIFY(SaveProject(*module, saved));
        QCOMPARE(QuorelTest::ElementBytes(ReadAll(saved), "QuorelWarmSquare"),
                 QuorelTest::ElementBytes(QuorelTest::ExampleProjectBytes(QStringLiteral("warmsquare.xml")),
                                          "QuorelWarmSquare"));
        page->hide();
    }

    // Every input of step 1 typed by keys (the fields, and the first row's
    // cells of the layer tables), the project storing a value with more
    // digits than the page's two in it: the input shows the value whole and
    // keeps it whole when the edit ends untouched; 100005 + Tab (a number
    // past the range whose beginning it takes) is refused naming the field
    // (a cell: the table, the column and the row) and quoting the text; a
    // field that must hold a value, emptied + Tab, is refused naming it. The
    // record and the element a save writes keep the stored value, the loops
    // of the example are not asked about, nothing counts as changed.
    void stepOneInputsKeepTheStoredValue_data()
    {
        QTest::addColumn<QString>("input"); // a field, or a layer table and a column
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("typed"); // null: the edit ends untouched
        QTest::addColumn<QString>("said");
        const struct
        {
            const char* input;
            const char* key;
            const char* caption;
            const char* range;
            bool optional;
        } inputs[] = {
            {"lineEdit_2", "TempSnowFall", "Снегопад: температура воздуха, t°С", "от -100 до 200", true},
            {"lineEdit_4", "WinvelocitySnowFall", "Снегопад: скорость ветра, м/с", "от 0 до 100", true},
            {"lineEdit_6", "HumiditySnowFall", "Снегопад: влажность воздуха, %", "от 0 до 100", true},
            {"lineEdit_8", "IntensitySnowFall", "Снегопад: интенсивность снегопада, м/час", "от 0 до 10", true},
            {"lineEdit_12", "TemCalcUnderShowFall", "Снегопад: темп. воздуха под площадкой, t°С", "от -100 до 200",
             true},
            {"lineEdit_10", "IntensitySnowWind", "Интенсивность метели, м3/м час", "от 0 до 1000", true},
            {"lineEdit_3", "TempCalc", "Снегоперенос: температура воздуха, t°С", "от -100 до 200", true},
            {"lineEdit_5", "WinvelocitySnowMove", "Снегоперенос: скорость ветра, м/с", "от 0 до 100", true},
            {"lineEdit_7", "HumidityTempCalc", "Снегоперенос: влажность воздуха, %", "от 0 до 100", true},
            {"lineEdit_11", "IntensitySnowWind", "Интенсивность метели, м3/м час", "от 0 до 1000", true},
            {"lineEdit_13", "TemCalcUnderShowMove", "Снегоперенос: темп. воздуха под площадкой, t°С",
             "от -100 до 200", true},
            {"lineEdit_20", "PipeStep", "Шаг труб, см", "от 0 до 1000", false},
            {"lineEdit_14", "SquareWidth", "Ширина площадки, м", "от 0 до 1000", false},
            {"lineEdit_15", "SquareLength", "Длина площадки, м", "от 0 до 1000", false},
            {"lineEdit_16", "SquareHeight", "Высота ограждения, м", "от 0 до 100", false},
            {"lineEdit_17", "SquareSquare", "Площадь площадки, м2", "от 0 до 1000000", false},
            {"m_pLayerOverTable 1", "LayerMaterialOver@Thickness", "Слои над трубами: Толщина, см", "от 0 до 1000",
             false},
            {"m_pLayerOverTable 2", "LayerMaterialOver@Lambda", "Слои над трубами: λ, Вт/м К", "от 0 до 1000", false},
            {"m_pLayerUnderTable 1", "LayerMaterialUnder@Thickness", "Слои под трубами: Толщина, см", "от 0 до 1000",
             false},
            {"m_pLayerUnderTable 2", "LayerMaterialUnder@Lambda", "Слои под трубами: λ, Вт/м К", "от 0 до 1000",
             false},
        };
        for (const auto& in : inputs)
        {
            const QString input = QString::fromLatin1(in.input);
            const QString key = QString::fromLatin1(in.key);
            // A snowfall of at most 10 m/h holds 1.23456.
            const double stored = key == QLatin1String("IntensitySnowFall") ? 1.23456 : 12.3456;
            const QString named = input.contains(QLatin1Char(' '))
                ? QStringLiteral("«%1» (строка 1):\n").arg(QString::fromUtf8(in.caption))
                : QStringLiteral("«%1»:\n").arg(QString::fromUtf8(in.caption));
            // The area takes up to 1000000 m2: 1000005 is past it.
            const QString past = key == QLatin1String("SquareSquare") ? QStringLiteral("1000005")
                                                                      : QStringLiteral("100005");
            QTest::addRow("%s untouched", in.input) << input << key << stored << QString() << QString();
            QTest::addRow("%s %s", in.input, qPrintable(past))
                << input << key << stored << past
                << named + QStringLiteral("Значение %1 вне допустимых пределов: %2.").arg(past, QString::fromUtf8(in.range));
            if (!in.optional)
                QTest::addRow("%s emptied", in.input)
                    << input << key << stored << QStringLiteral("\b") << named + QStringLiteral("Значение не задано.");
        }
    }

    void stepOneInputsKeepTheStoredValue()
    {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(double, stored);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        // The example with the value stored in it.
        const QString storedPath = m_dir.filePath(QStringLiteral("stored.xml"));
        {
            ModulePtr writer = LaidOut();
            QVERIFY(writer);
            QVERIFY(OpenProject(*writer, ExamplePath()));
            SetRecordValue(writer->GetData(), key, stored);
            QVERIFY(SaveProject(*writer, storedPath));
        }
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(OpenProject(*module, storedPath));
        QCOMPARE(RecordValue(module->GetData(), key), stored);
        QVERIFY(!module->GetData().Loops.empty());
        CTab_01* page = module->GetTab1();
        page->done(1);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));

        QuorelTest::CNumberInput probe;
        const QStringList parts = input.split(QLatin1Char(' '));
        if (parts.size() == 2)
        {
            probe.kind = QuorelTest::CNumberInput::EKind::Cell;
            probe.widget = page->findChild<QTableWidget*>(parts.at(0));
            probe.column = parts.at(1).toInt();
        }
        else
        {
            probe.widget = page->findChild<QLineEdit*>(input);
        }
        QVERIFY(probe.widget);
        const auto shown = [&probe]() -> QString {
            if (auto* table = qobject_cast<QTableWidget*>(probe.widget.data()))
                return table->item(0, probe.column)->text();
            return static_cast<QLineEdit*>(probe.widget.data())->text();
        };
        const QString whole = QString::number(stored, 'g', 15);
        QCOMPARE(shown(), whole);

        if (!said.isEmpty())
            QuorelTest::ExpectMessageBox(said);
        QString why;
        QVERIFY2(QuorelTest::TypeInto(probe, typed, Qt::Key_Tab, why), qPrintable(why));
        if (auto* edit = qobject_cast<QLineEdit*>(probe.widget.data()))
            if (QuorelModuleSkeleton::FieldValueOf(edit)->IsEditing())
                QuorelTest::LeaveField(edit); // an offscreen window kept the focus
        QCOMPARE(QuorelTest::AnsweredTexts(), said.isEmpty() ? QStringList() : QStringList{said});
        QCOMPARE(shown(), whole);
        QCOMPARE(RecordValue(module->GetData(), key), stored);
        QVERIFY(!module->IsModified());
        page->hide();

        const QString saved = m_dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(SaveProject(*module, saved));
        ModulePtr reopened = LaidOut();
        QVERIFY(reopened);
        QVERIFY(OpenProject(*reopened, saved));
        QCOMPARE(RecordValue(reopened->GetData(), key), stored);
    }

    void refusedPastTheRangeKeepsTheValueInForce_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("refused");
        // Step 1: the snowfall column, the snow-transfer column, the area.
        QTest::newRow("snowfall air temperature") << 1 << "lineEdit_2" << "-7" << "2005";
        QTest::newRow("snowfall wind") << 1 << "lineEdit_4" << "3" << "1005";
        QTest::newRow("snowfall humidity") << 1 << "lineEdit_6" << "80" << "1005";
        QTest::newRow("snowfall intensity") << 1 << "lineEdit_8" << "0.05" << "105";
        QTest::newRow("snowfall air under the snow") << 1 << "lineEdit_12" << "-4" << "2005";
        QTest::newRow("transfer wind") << 1 << "lineEdit_5" << "5" << "1005";
        QTest::newRow("transfer humidity") << 1 << "lineEdit_7" << "70" << "1005";
        QTest::newRow("blizzard intensity") << 1 << "lineEdit_11" << "0.5" << "10005";
        QTest::newRow("blizzard intensity of the snowfall") << 1 << "lineEdit_10" << "0.6" << "10005";
        QTest::newRow("transfer design temperature") << 1 << "lineEdit_3" << "-30" << "2005";
        QTest::newRow("transfer air under the snow") << 1 << "lineEdit_13" << "-28" << "2005";
        QTest::newRow("pipe pitch") << 1 << "lineEdit_20" << "20" << "10005";
        QTest::newRow("width") << 1 << "lineEdit_14" << "12" << "10005";
        QTest::newRow("length") << 1 << "lineEdit_15" << "14" << "10005";
        QTest::newRow("fence height") << 1 << "lineEdit_16" << "1.2" << "1005";
        QTest::newRow("area") << 1 << "lineEdit_17" << "150" << "10000005";
        // Step 2: the coolant temperature aimed at.
        QTest::newRow("coolant target") << 2 << "lineEdit_24" << "45" << "2005";
        // Step 3: the temperature difference and the net pipe length.
        QTest::newRow("temperature difference") << 3 << "m_pTempDiff" << "12" << "1005";
        QTest::newRow("net pipe length") << 3 << "m_pCommonPipeLength" << "300" << "10000005";
    }

    void refusedPastTheRangeKeepsTheValueInForce()
    {
        QFETCH(int, step);
        QFETCH(QString, field);
        QFETCH(QString, valid);
        QFETCH(QString, refused);
        ModulePtr module = LaidOut();
        QVERIFY(module);
        QVERIFY(OpenProject(*module, ExamplePath()));
        QDialog* page = step == 1   ? static_cast<QDialog*>(module->GetTab1())
                        : step == 2 ? static_cast<QDialog*>(module->GetTab2())
                                    : static_cast<QDialog*>(module->GetTab3());
        // The hydraulic results the example holds are asked about once a
        // value they depend on changes: kept.
        for (int i = 0; i < 8; ++i)
            QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Удалить данные гидравлического расчета?"));
        page->done(1);
        page->show();
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        QLineEdit* edit = page->findChild<QLineEdit*>(field);
        QVERIFY(edit);
        QVERIFY2(edit->isEnabled() && !edit->isReadOnly(), qPrintable(field));

        TypeAndTab(edit, valid);
        const QStringList validSaid = QuorelTest::AnsweredTexts();
        for (const QString& said : validSaid)
            QVERIFY2(!said.contains(QStringLiteral("Значение")), qPrintable(said));
        const QString inForce = edit->text();
        const QStringList shown = FieldTexts(page);
        const QString first = m_dir.filePath(QStringLiteral("valid.xml"));
        QVERIFY(SaveProject(*module, first));
        const QByteArray held = ReadAll(first);
        QVERIFY(!held.isEmpty());

        // A box the valid edit raised took the window's activation along.
        page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page));
        QuorelTest::ClearAnswers();
        QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, refused);
        TypeAndTab(edit, refused);
        const QStringList said = QuorelTest::AnsweredTexts();
        QuorelTest::ClearAnswers();
        QVERIFY2(said.size() == 1 && said.first().contains(refused),
                 qPrintable(QStringLiteral("field shows \"%1\", said: %2")
                                .arg(edit->text(), said.join(QLatin1Char('\n')))));
        QCOMPARE(ValueOf(edit->text()), ValueOf(inForce));
        QCOMPARE(FieldTexts(page), shown);
        const QString second = m_dir.filePath(QStringLiteral("refused.xml"));
        QVERIFY(SaveProject(*module, second));
        QCOMPARE(QString::fromLatin1(ReadAll(second)), QString::fromLatin1(held));
        page->hide();
    }
};

QTEST_MAIN(TestWarmSquareTyping)
#include "tst_warmsquare_typing.moc"
