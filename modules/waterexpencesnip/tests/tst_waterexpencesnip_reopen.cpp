// The manual's example with one stored value changed, opened and saved
// through the module manager as the program opens and saves projects, with
// the reference database the program ships:
// - more devices without hot water than devices in a group is refused in a
//   box naming the element, the attribute, the value and the rule, and the
//   rest of the module is read; the save holds what the box said;
// - a category, sub-category or kind of catering enterprise the lists lack
//   (an unknown name or an empty one) is said once when the project opens,
//   and kept as stored through the save and the next open.

#include "ModalAnswerer.h"
#include "ExampleFiles.h"
#include "ProgramFixture.h"
#include "ProjectFileText.h"

#include <QDomDocument>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace QuorelTest;

namespace
{

const QString kModuleName = QStringLiteral("Потребность в воде по СНиП");

QString ExamplePath()
{
    return ExampleProjectPath(QStringLiteral("watersnip.xml"));
}

// The value element of the occurrence-th group (0 first) of the example's
// section; of the section itself for occurrence -1.
QDomElement GroupValue(QDomDocument& document, int occurrence, const QString& name)
{
    const QDomElement section = document.documentElement()
                                    .firstChildElement(QStringLiteral("QuorelWaterExpenceSnip"))
                                    .firstChildElement(QStringLiteral("Section"));
    if (occurrence < 0)
        return section.firstChildElement(name);
    QDomElement group = section.firstChildElement(QStringLiteral("ConsumerParams"));
    for (int i = 0; i < occurrence && !group.isNull(); ++i)
        group = group.nextSiblingElement(QStringLiteral("ConsumerParams"));
    return group.firstChildElement(name);
}

// The example with the group's values changed, as project file bytes.
QByteArray ExampleWith(const QList<std::tuple<int, QString, QString>>& changes)
{
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(ExamplePath()))))
        return QByteArray();
    for (const auto& change : changes)
    {
        QDomElement value = GroupValue(document, std::get<0>(change), std::get<1>(change));
        if (value.isNull())
            return QByteArray();
        value.setAttribute(QStringLiteral("value"), std::get<2>(change));
    }
    return QuorelAuxiliary::ToProjectFileBytes(document.toString(1));
}

// The value the saved file holds there.
QString SavedValue(const QString& path, int occurrence, const QString& name)
{
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(path))))
        return QStringLiteral("(no project)");
    return GroupValue(document, occurrence, name).attribute(QStringLiteral("value"), QStringLiteral("(missing)"));
}

} // namespace

class TestWaterSnipReopen : public QuorelTest::CProgramTest
{
    Q_OBJECT

private slots:
    void withoutHotWaterBeyondDevices_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rule");
        // Group 1 has 200 devices; group 3 (watering) 4 devices, all without hot water.
        QTest::newRow("WithoutGVS 1000000 on 200 devices")
            << 0 << QStringLiteral("WithoutGVS") << QStringLiteral("1000000")
            << QStringLiteral("приборов без ГВС 1000000 больше, чем приборов в группе (NumberDevice 200)");
        QTest::newRow("WithoutGVS 201 on 200 devices")
            << 0 << QStringLiteral("WithoutGVS") << QStringLiteral("201")
            << QStringLiteral("приборов без ГВС 201 больше, чем приборов в группе (NumberDevice 200)");
        QTest::newRow("NumberDevice 0 beside WithoutGVS 4")
            << 2 << QStringLiteral("NumberDevice") << QStringLiteral("0")
            << QStringLiteral("приборов без ГВС 4 больше, чем приборов в группе (NumberDevice 0)");
    }

    void withoutHotWaterBeyondDevices()
    {
        QFETCH(int, group);
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(QString, rule);
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelWaterExpenceSnip.so"), 12, kModuleName, program))
            return;
        const QByteArray project = ExampleWith({std::make_tuple(group, element, text)});
        QVERIFY(!project.isEmpty());
        const QString odd = dir.filePath(QStringLiteral("odd.xml"));
        QVERIFY(WriteFileBytes(odd, project));

        bool opened = true;
        const QStringList said = OpenAnswering(program.manager, odd, QString(), &opened);
        QVERIFY(!opened);
        QVERIFY2(said.size() == 1, qPrintable(said.join(QStringLiteral("\n---\n"))));
        const QString named = QStringLiteral("элемент <QuorelWaterExpenceSnip/Section/ConsumerParams/WithoutGVS>, "
                                             "атрибут \"value\": ")
            + rule + QStringLiteral(": приборов без ГВС не может быть больше, чем приборов.");
        QVERIFY2(said.first().contains(named), qPrintable(said.first() + QStringLiteral("\nexpected: ") + named));
        QVERIFY(said.first().contains(QStringLiteral("Остальные данные модуля прочитаны")));

        // The rest of the module is read: the section, its four groups and its run.
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(program.manager->SaveProject(saved));
        QCOMPARE(SavedValue(saved, 0, QStringLiteral("NumberDevice")), QStringLiteral("200"));
        if (element != QLatin1String("WithoutGVS"))
            QCOMPARE(SavedValue(saved, group, element), text);
        // The count refused takes a new group's: none without hot water, as the box said.
        QCOMPARE(SavedValue(saved, group, QStringLiteral("WithoutGVS")), QStringLiteral("0"));
        QCOMPARE(SavedValue(saved, 3, QStringLiteral("SubCategoryName")), QStringLiteral("Пополнение бассейна"));
        const QString savedText = QuorelAuxiliary::FromProjectFileBytes(ReadFileBytes(saved));
        QCOMPARE(savedText.count(QStringLiteral("<SectionCirculation>")), 1);

        // The save opens without a word and saves the same bytes.
        QVERIFY(OpenAnswering(program.manager, saved, QString(), &opened).isEmpty());
        QVERIFY(opened);
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(program.manager->SaveProject(again));
        QCOMPARE(ReadFileBytes(again), ReadFileBytes(saved));
    }

    void storedChoiceUnknown_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("what");
        for (const QString& text : {QStringLiteral("Нечто"), QString()})
        {
            const QString shown = text.isEmpty() ? QStringLiteral("empty") : text;
            QTest::newRow(qPrintable(QStringLiteral("CategoryName %1").arg(shown)))
                << 0 << QStringLiteral("CategoryName") << text << QStringLiteral("категория потребителей");
            QTest::newRow(qPrintable(QStringLiteral("SubCategoryName %1").arg(shown)))
                << 0 << QStringLiteral("SubCategoryName") << text << QStringLiteral("подкатегория потребителей");
            // Group 2 is the restaurant.
            QTest::newRow(qPrintable(QStringLiteral("TypeEnterprise %1").arg(shown)))
                << 1 << QStringLiteral("TypeEnterprise") << text
                << QStringLiteral("тип предприятия общественного питания");
        }
        // The section's circulation kind and position (-1: the section's
        // own element); an empty one is one never given, which the section
        // dialog shows as the list's first.
        QTest::newRow("ViewCirculation Нечто")
            << -1 << QStringLiteral("ViewCirculation") << QStringLiteral("Нечто")
            << QStringLiteral("тип циркуляции ГВС");
        QTest::newRow("TypeCirculation Нечто")
            << -1 << QStringLiteral("TypeCirculation") << QStringLiteral("Нечто")
            << QStringLiteral("положение участка");
    }

    void storedChoiceUnknown()
    {
        QFETCH(int, group);
        QFETCH(QString, element);
        QFETCH(QString, text);
        QFETCH(QString, what);
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelWaterExpenceSnip.so"), 12, kModuleName, program))
            return;
        const QByteArray project = ExampleWith({std::make_tuple(group, element, text)});
        QVERIFY(!project.isEmpty());
        const QString odd = dir.filePath(QStringLiteral("odd.xml"));
        QVERIFY(WriteFileBytes(odd, project));

        // Said once when the project opens, naming the value, what it is,
        // the group and where the file holds it; the project opens.
        bool opened = false;
        const QStringList said = OpenAnswering(program.manager, odd, QString(), &opened);
        QVERIFY(opened);
        QVERIFY2(said.size() == 1, qPrintable(said.join(QStringLiteral("\n---\n"))));
        const QString line = QStringLiteral("«%1» — %2 (участок «Жилой дом»; элемент "
                                            "QuorelWaterExpenceSnip/Section/%3%4, атрибут value)")
                                 .arg(text, what,
                                      group < 0 ? QString() : QStringLiteral("ConsumerParams/"), element);
        QVERIFY2(said.first().startsWith(QStringLiteral("Проект хранит значения, которых нет в списках:\n") + line + '\n'),
                 qPrintable(said.first() + QStringLiteral("\nexpected: ") + line));
        QVERIFY(!program.module->IsModified());

        // Kept as stored through the save; said again when the save opens.
        const QString saved = dir.filePath(QStringLiteral("saved.xml"));
        QVERIFY(program.manager->SaveProject(saved));
        QCOMPARE(SavedValue(saved, group, element), text);
        QCOMPARE(OpenAnswering(program.manager, saved, QString(), &opened), said);
        QVERIFY(opened);
        const QString again = dir.filePath(QStringLiteral("again.xml"));
        QVERIFY(program.manager->SaveProject(again));
        QCOMPARE(ReadFileBytes(again), ReadFileBytes(saved));
    }

    // The example itself opens without a word.
    void exampleOpensSilently()
    {
        QTemporaryDir dir;
        QuorelTest::CProgramModule program;
        if (!OpenProgramModule(dir, QStringLiteral("QuorelWaterExpenceSnip.so"), 12, kModuleName, program))
            return;
        bool opened = false;
        const QStringList said = OpenAnswering(program.manager, ExamplePath(), QString(), &opened);
        QVERIFY(opened);
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QStringLiteral("\n---\n"))));
    }
};

QTEST_MAIN(TestWaterSnipReopen)
#include "tst_waterexpencesnip_reopen.moc"
