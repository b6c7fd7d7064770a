// The list from which a record's entry of a reference database is chosen:
// the database's names, the record's own selected, and a record's name the
// database lacks listed marked and selected, never replaced by another.

#include "ChoiceValue.h"
#include "ReferenceCombo.h"

#include <QColor>
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

class TestReferenceCombo : public QObject
{
    Q_OBJECT

private slots:
    // A reference choice's view: each name once, the record's selected, a
    // name the database lacks listed marked and selected, an empty one none
    // (never the list's first in its place).
    void fill_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("record");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("current");  // item text
        QTest::addColumn<QString>("name");     // its name

        const QStringList pipes{QStringLiteral("Сталь 15"), QStringLiteral("Медь 15"), QStringLiteral("Сталь 15")};
        const QStringList listed{QStringLiteral("Сталь 15"), QStringLiteral("Медь 15")};
        QTest::newRow("listed") << pipes << QStringLiteral("Медь 15") << listed << QStringLiteral("Медь 15")
                                << QStringLiteral("Медь 15");
        QTest::newRow("missing, kept") << pipes << QStringLiteral("PE-X 16")
                                       << (listed + QStringList{QStringLiteral("PE-X 16 (нет в базе)")})
                                       << QStringLiteral("PE-X 16 (нет в базе)") << QStringLiteral("PE-X 16");
        // A record without a name: no item, not the list's first.
        QTest::newRow("no name") << pipes << QString() << listed << QString() << QString();
        QTest::newRow("empty database, kept") << QStringList() << QStringLiteral("PE-X 16")
                                              << QStringList{QStringLiteral("PE-X 16 (нет в базе)")}
                                              << QStringLiteral("PE-X 16 (нет в базе)") << QStringLiteral("PE-X 16");
        // A damaged name of a megabyte is shown as a message quotes it (its
        // first 60 characters, then its length) and kept whole as the name;
        // a name of 1000 characters is still shown whole.
        const QString damaged = QString(1000000, QLatin1Char('x'));
        const QString damagedShown = QString(60, QLatin1Char('x')) + QStringLiteral("… (всего знаков: 1000000)");
        const QString thousand = QString(1000, QLatin1Char('z'));
        QTest::newRow("damaged name listed")
            << QStringList{QStringLiteral("Сталь 15"), damaged, thousand} << damaged
            << QStringList{QStringLiteral("Сталь 15"), damagedShown, thousand} << damagedShown << damaged;
        QTest::newRow("damaged name missing, kept")
            << listed << damaged << (listed + QStringList{damagedShown + QStringLiteral(" (нет в базе)")})
            << damagedShown + QStringLiteral(" (нет в базе)") << damaged;
    }

    void fill()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, record);
        QFETCH(QStringList, items);
        QFETCH(QString, current);
        QFETCH(QString, name);

        QComboBox combo;
        combo.addItem(QStringLiteral("старое"));
        QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
        const QuorelModuleSkeleton::CChoiceSpec spec{"PipeType", "Труба", nullptr,
                                                     QuorelModuleSkeleton::EUnknownName::Keep};
        QuorelModuleSkeleton::CChoiceValue value(spec);
        value.SetItemText(&QuorelDatabase::ReferenceItemText);
        value.SetNames(names);
        value.SetValue(record);
        value.Bind(&combo);
        QCOMPARE(changed.count(), 0);
        QStringList shown;
        for (int i = 0; i < combo.count(); ++i)
            shown << combo.itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(combo.currentText(), current);
        QCOMPARE(QuorelDatabase::ReferenceComboName(&combo), name);
        QCOMPARE(QuorelDatabase::ReferenceComboName(&combo, -1), QString());
    }

    // A record's entry appended to a list whose items show other text than
    // their names: shown marked, its data the name, no signal.
    void addMissing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");

        QTest::newRow("shown as its name") << QStringLiteral("PE-X 16") << QString()
                                           << QStringLiteral("PE-X 16 (нет в базе)");
        QTest::newRow("shown otherwise") << QStringLiteral("Окно: прежнее: : ") << QStringLiteral("Окно: прежнее")
                                         << QStringLiteral("Окно: прежнее (нет в базе)");
        QTest::newRow("damaged, shown cut") << QString(1000000, QLatin1Char('y')) << QString()
                                            << QString(60, QLatin1Char('y'))
                                                   + QStringLiteral("… (всего знаков: 1000000) (нет в базе)");
    }

    void addMissing()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, text);

        for (const QStringList& before : {QStringList(), QStringList{QStringLiteral("Сталь 15")}})
        {
            QComboBox combo;
            for (const QString& item : before)
                combo.addItem(item, item);
            QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
            const int index = QuorelDatabase::AddMissingReferenceItem(&combo, name, shown);
            QCOMPARE(index, before.size());
            QCOMPARE(combo.count(), before.size() + 1);
            QCOMPARE(combo.itemText(index), text);
            QCOMPARE(QuorelDatabase::ReferenceComboName(&combo, index), name);
            QCOMPARE(combo.itemData(index, Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkRed));
            QCOMPARE(changed.count(), 0);
        }
    }
};

QTEST_MAIN(TestReferenceCombo)
#include "tst_reference_combo.moc"
