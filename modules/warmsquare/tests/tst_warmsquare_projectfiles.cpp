// The manual's snow-melting example with one stored value changed, opened
// and saved through the module manager as the program does. A value the
// reader refuses, or a choice the reference data lacks, is said in the box
// on opening, quoting what the file holds and saying what the module took
// or kept in its place; the save holds what was said, opens again without a
// word and saves alike. Results the project stored are never worked out
// again with a value put in silently.

#include "ExampleFiles.h"
#include "ProgramFixture.h"
#include "ProjectFileText.h"

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelTest;

using TStoredValues = QMap<QString, QString>;

namespace
{

const char* const Element = "QuorelWarmSquare";

QString ExamplePath()
{
    return ExampleProjectPath(QStringLiteral("warmsquare.xml"));
}

// The example's project text with the attribute of the nth element of that
// name under the module's element set to text; empty when it lacks it.
QByteArray ExampleWith(const QString& name, int nth, const QString& attribute, const QString& text)
{
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(ExamplePath()))))
        return QByteArray();
    QDomElement at = document.documentElement().firstChildElement(QLatin1String(Element)).firstChildElement(name);
    for (int i = 0; i < nth && !at.isNull(); ++i)
        at = at.nextSiblingElement(name);
    if (at.isNull() || !at.hasAttribute(attribute))
        return QByteArray();
    at.setAttribute(attribute, text);
    return QuorelAuxiliary::ToProjectFileBytes(document.toString(1));
}

// Every attribute of the module's element by "element[n]@attribute".
QMap<QString, QString> Stored(const QByteArray& project)
{
    QMap<QString, QString> values;
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(project)))
        return values;
    QMap<QString, int> counts;
    const QDomElement module = document.documentElement().firstChildElement(QLatin1String(Element));
    for (QDomElement e = module.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
    {
        const int n = counts[e.tagName()]++;
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i)
            values.insert(QStringLiteral("%1[%2]@%3").arg(e.tagName()).arg(n).arg(attributes.item(i).nodeName()),
                          attributes.item(i).nodeValue());
    }
    return values;
}

} // namespace

class TestWarmSquareProjectFiles : public CProgramTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        CProgramTest::initTestCase();
        QVERIFY2(ProjectManagerBuilt(), "the project settings module is not built");
        QVERIFY2(QFile::exists(ExamplePath()), qPrintable(ExamplePath()));
    }

    void cleanupTestCase() { CProgramTest::cleanupTestCase(); }
    void init() { CProgramTest::init(); }
    void cleanup() { CProgramTest::cleanup(); }

    void storedValueSaidOnOpening_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nth");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("text");
        // What the box says: the stored value quoted, and what is taken.
        QTest::addColumn<QStringList>("said");
        // What the save holds there ("element[n]@attribute" = value); every
        // other value as the example stores it but those named here.
        QTest::addColumn<TStoredValues>("saved");
        // Whether the value is kept as stored (said again at every opening)
        // or something else taken (the save opens without a word).
        QTest::addColumn<bool>("kept");

        // A coolant the coolant base lacks, or none, is kept with the
        // properties the project stores (water at 57 °C: c 4182.8,
        // ρ 984.89, ν 0.4956), and said.
        QTest::newRow("coolant unknown")
            << "CoolantType" << 0 << "value" << "Нечто"
            << QStringList{QStringLiteral("Проект хранит теплоноситель \"Нечто\" (элемент QuorelWarmSquare/CoolantType, "
                                          "атрибут value), которого нет в базе теплоносителей. Проект сохраняет его "
                                          "со свойствами, записанными в проекте: c 4182.8, ρ 984.89, ν 0.4956 при 57 °С.")}
            << TStoredValues{{"CoolantType[0]@value", "Нечто"}} << true;
        QTest::newRow("coolant empty")
            << "CoolantType" << 0 << "value" << ""
            << QStringList{QStringLiteral("(элемент QuorelWarmSquare/CoolantType, атрибут value), которого нет в базе "
                                          "теплоносителей. Проект сохраняет его")}
            << TStoredValues{{"CoolantType[0]@value", ""}} << true;
        // A fence scheme or a base the program's list lacks, or none, is
        // kept with the values the project stores with it (the
        // scheme's coefficients, ...), and said naming the element, the
        // attribute and the value.
        const auto keptName = [](const char* caption, const char* element, const char* value) {
            return QStringList{QStringLiteral("Проект хранит значения, которых нет в списках программы"),
                               QStringLiteral("%1: \"%2\" нет в списке программы, сохранено как записано (элемент "
                                              "<QuorelWarmSquare/%3>, атрибут \"value\")")
                                   .arg(QString::fromUtf8(caption), QString::fromUtf8(value),
                                        QString::fromUtf8(element))};
        };
        QTest::newRow("scheme unknown") << "Description" << 0 << "value" << "Нечто"
                                        << keptName("Схема площадки", "Description", "Нечто")
                                        << TStoredValues{{"Description[0]@value", "Нечто"}} << true;
        QTest::newRow("scheme empty") << "Description" << 0 << "value" << ""
                                      << keptName("Схема площадки", "Description", "")
                                      << TStoredValues{{"Description[0]@value", ""}} << true;
        QTest::newRow("base unknown") << "SquareTypeTypeS" << 0 << "value" << "Нечто"
                                      << keptName("Тип площадки", "SquareTypeTypeS", "Нечто")
                                      << TStoredValues{{"SquareTypeTypeS[0]@value", "Нечто"}} << true;
        // A settlement other than the project's: the project's, with the
        // climate values the element stores (-26 °C, 2.7 m/s), never the
        // edition's (-24 °C) in their place.
        QTest::newRow("settlement unknown")
            << "settlement" << 0 << "value" << "Нечто"
            << QStringList{QStringLiteral("населённый пункт \"Нечто\" не тот, что выбран в проекте (\"Санкт-Петербург\")"),
                           QStringLiteral("принят населённый пункт проекта \"Санкт-Петербург\", климатические "
                                          "значения проекта сохранены")}
            << TStoredValues{{"settlement[0]@value", "Санкт-Петербург"}} << false;
        // A density of 0 is no liquid's (the base holds it above 0): refused,
        // and the row of the coolant at 57 °C taken from the base, said.
        QTest::newRow("density 0")
            << "CoolantParams_R" << 0 << "value" << "0"
            << QStringList{QStringLiteral("значение 0 не больше 0"),
                           QStringLiteral("свойства теплоносителя \"Вода\" при 57 °С взяты из базы")}
            << TStoredValues{{"CoolantParams_R[0]@value", "984.89"}} << false;
        // A loop of the area lies wholly in its one zone: a zone length of
        // 0 beside a loop of 60 m is said and the loop's length taken.
        QTest::newRow("loop 1 zone length 0")
            << "Loop" << 0 << "PipeLengthM" << "0"
            << QStringList{QStringLiteral("у петли 1 длиной 60 м длина трубы в зоне 0 м"),
                           QStringLiteral("петле 1 принята длина трубы в зоне 60 м, длина петли")}
            << TStoredValues{{"Loop[0]@PipeLengthM", "60"}} << false;
        // A refused heat per metre of pipe leaves the results of step 2 out
        // of date (written empty) and the loops with the eight results they
        // were stored with, never worked out again with 0.
        QTest::newRow("heat per metre -1")
            << "Q_pog" << 0 << "value" << "-1"
            << QStringList{QStringLiteral("значение -1 вне допустимых пределов"),
                           QStringLiteral("результаты расчёта этапа 2 отмечены устаревшими до нового расчёта")}
            << TStoredValues{{"Q_pog[0]@value", ""}} << false;
        QTest::newRow("heat per metre nan")
            << "Q_pog" << 0 << "value" << "nan"
            << QStringList{QStringLiteral("\"nan\" не является числом"),
                           QStringLiteral("петли сохранены с их результатами, как записаны")}
            << TStoredValues{{"Q_pog[0]@value", ""}} << false;
        // A refused loop length is the length of the loop's pipe the project
        // stores (60 m): its gross length 60 m and loss 9654.5 Pa hold.
        QTest::newRow("loop 1 length nan")
            << "Loop" << 0 << "LoopLength" << "nan"
            << QStringList{QStringLiteral("\"nan\""), QStringLiteral("петле 1 принята длина 60 м")}
            << TStoredValues{{"Loop[0]@LoopLength", "60"}} << false;
        // One collector, one diameter: loop 2's 2.5 quoted, loop 1's 25 taken.
        QTest::newRow("loop 2 collector 2.5")
            << "Loop" << 1 << "DiamCollector" << "2.5"
            << QStringList{QStringLiteral("петля 2 хранит диаметр коллектора 2.5 мм, петля 1 того же коллектора 1 — 25 мм"),
                           QStringLiteral("петле 2 принят диаметр коллектора 1 петли 1, 25 мм")}
            << TStoredValues{{"Loop[1]@DiamCollector", "25"}} << false;
    }

    void storedValueSaidOnOpening()
    {
        QFETCH(QString, name);
        QFETCH(int, nth);
        QFETCH(QString, attribute);
        QFETCH(QString, text);
        QFETCH(QStringList, said);
        QFETCH(TStoredValues, saved);
        QFETCH(bool, kept);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray project = ExampleWith(name, nth, attribute, text);
        QVERIFY2(!project.isEmpty(), qPrintable(name));
        const QString path = dir.filePath(QStringLiteral("spoilt.xml"));
        QVERIFY(WriteFileBytes(path, project));

        QuorelInterfaces::IQuorelModuleManager* manager = nullptr;
        OpenProgramModules(dir, QStringLiteral("QuorelWarmSquare.so"), &m_tabs, m_holder.get(), manager);
        if (QTest::currentTestFailed())
            return;
        std::unique_ptr<QuorelInterfaces::IQuorelModuleManager> owner(manager);

        const QStringList boxes = OpenAnswering(manager, path);
        QCOMPARE(boxes.size(), 1);
        const QString box = boxes.first();
        // The first words say what happened: the module read its element
        // but a value; never that the document did not open, nor that a new
        // project's value took a place where another was taken or kept.
        // A value kept is said as kept.
        QVERIFY2(!box.contains(QStringLiteral("значением нового проекта")), qPrintable(box));
        if (kept)
        {
            QVERIFY2(box.startsWith(QStringLiteral("Проект хранит")), qPrintable(box));
        }
        else
        {
            QVERIFY2(box.startsWith(QStringLiteral("Проект открыт, одно значение не принято.\nМодуль \"Обогрев площадок\"")),
                     qPrintable(box));
            QVERIFY2(box.contains(QStringLiteral("<QuorelWarmSquare/%1>").arg(name)), qPrintable(box));
            QVERIFY2(box.contains(QStringLiteral("\"%1\"").arg(attribute)), qPrintable(box));
        }
        for (const QString& words : said)
            QVERIFY2(box.contains(words), qPrintable(box + QStringLiteral("\n-- lacks --\n") + words));

        const QString first = dir.filePath(QStringLiteral("first.xml"));
        QVERIFY(manager->SaveProject(first));
        QMap<QString, QString> values = Stored(ReadFileBytes(first));
        QMap<QString, QString> example = Stored(ReadFileBytes(ExamplePath()));
        for (auto it = saved.cbegin(); it != saved.cend(); ++it)
        {
            QVERIFY2(values.contains(it.key()), qPrintable(it.key()));
            QCOMPARE(values.value(it.key()), it.value());
            values.remove(it.key());
            example.remove(it.key());
        }
        // Everything else as stored: the results of step 2 and every result
        // of both loops included.
        for (auto it = example.cbegin(); it != example.cend(); ++it)
            QVERIFY2(values.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: %2, stored %3").arg(it.key(), values.value(it.key()), it.value())));
        QCOMPARE(values.size(), example.size());

        // The save opens again, a value kept saying the same, any other
        // without a word, and saves alike.
        const QStringList again = OpenAnswering(manager, first);
        if (kept)
            QCOMPARE(again, boxes);
        else
            QVERIFY2(again.isEmpty(), qPrintable(again.join(QLatin1Char('\n'))));
        const QString second = dir.filePath(QStringLiteral("second.xml"));
        QVERIFY(manager->SaveProject(second));
        QCOMPARE(ModuleElement(ReadFileBytes(second), Element), ModuleElement(ReadFileBytes(first), Element));
    }
};

QTEST_MAIN(TestWarmSquareProjectFiles)
#include "tst_warmsquare_projectfiles.moc"
