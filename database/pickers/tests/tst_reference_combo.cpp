// The list from which a record's entry of a reference database is chosen:
// the database's names, the record's own selected, and a record's name the
// database lacks listed marked and selected, never replaced by another;
// a name only preferred gives way to the list's first.

#include "ReferenceCombo.h"

#include <QColor>
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

class TestReferenceCombo : public QObject
{
    Q_OBJECT

private slots:
    void fill_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("current");  // item text
        QTest::addColumn<QString>("name");     // its name

        const QStringList pipes{QStringLiteral("Сталь 15"), QStringLiteral("Медь 15"), QStringLiteral("Сталь 15")};
        const QStringList listed{QStringLiteral("Сталь 15"), QStringLiteral("Медь 15")};
        QTest::newRow("listed") << pipes << QStringLiteral("Медь 15") << true << listed << QStringLiteral("Медь 15")
                                << QStringLiteral("Медь 15");
        QTest::newRow("missing, kept") << pipes << QStringLiteral("PE-X 16") << true
                                       << (listed + QStringList{QStringLiteral("PE-X 16 (нет в базе)")})
                                       << QStringLiteral("PE-X 16 (нет в базе)") << QStringLiteral("PE-X 16");
        // No record's name, only one to prefer: the list's first when the
        // list lacks it.
        QTest::newRow("preferred, missing") << pipes << QStringLiteral("PE-X 16") << false << listed
                                            << QStringLiteral("Сталь 15") << QStringLiteral("Сталь 15");
        // A record without a name (a new one) takes the list's first.
        QTest::newRow("no record") << pipes << QString() << true << listed << QStringLiteral("Сталь 15")
                                   << QStringLiteral("Сталь 15");
        QTest::newRow("no name yet") << pipes << QString() << false << listed << QStringLiteral("Сталь 15")
                                     << QStringLiteral("Сталь 15");
        QTest::newRow("empty database, kept") << QStringList() << QStringLiteral("PE-X 16") << true
                                              << QStringList{QStringLiteral("PE-X 16 (нет в базе)")}
                                              << QStringLiteral("PE-X 16 (нет в базе)") << QStringLiteral("PE-X 16");
        QTest::newRow("empty database") << QStringList() << QStringLiteral("PE-X 16") << false << QStringList()
                                        << QString() << QString();
        // A damaged name of a megabyte is shown as a message quotes it (its
        // first 60 characters, then its length) and kept whole as the name;
        // a name of 1000 characters is still shown whole.
        const QString damaged = QString(1000000, QLatin1Char('x'));
        const QString damagedShown = QString(60, QLatin1Char('x')) + QStringLiteral("… (всего знаков: 1000000)");
        const QString thousand = QString(1000, QLatin1Char('z'));
        QTest::newRow("damaged name listed")
            << QStringList{QStringLiteral("Сталь 15"), damaged, thousand} << damaged << true
            << QStringList{QStringLiteral("Сталь 15"), damagedShown, thousand} << damagedShown << damaged;
        QTest::newRow("damaged name missing, kept")
            << listed << damaged << true
            << (listed + QStringList{damagedShown + QStringLiteral(" (нет в базе)")})
            << damagedShown + QStringLiteral(" (нет в базе)") << damaged;
    }

    void fill()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, record);
        QFETCH(bool, keep);
        QFETCH(QStringList, items);
        QFETCH(QString, current);
        QFETCH(QString, name);

        QComboBox combo;
        combo.addItem(QStringLiteral("старое"));
        QSignalSpy changed(&combo, QOverload<int>::of(&QComboBox::currentIndexChanged));
        QuorelDatabase::FillReferenceCombo(&combo, names, record, keep);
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
