#include "SP_Message.h"

#include <QtTest>

using QuorelWaterExpenceSP::CMessage;

class TestWaterSPMessages : public QObject
{
    Q_OBJECT

private slots:
    void titleAndEntries();
    void absentNumbersAreEmpty_data();
    void absentNumbersAreEmpty();
    void argumentReplacesPlaceMarker();
};

void TestWaterSPMessages::titleAndEntries()
{
    CMessage messages;
    QCOMPARE(messages.GetTitle(), QStringLiteral("Модуль расчета СП 2012"));
    QCOMPARE(messages.GetText(8), QStringLiteral("Участок с таким именем уже существует!"));
    QCOMPARE(messages.GetText(27),
             QStringLiteral("Невозможно добавить участок циркуляции ГВС!\nИзмените тип циркуляции ГВС!"));
    QCOMPARE(messages.GetText(30), QStringLiteral("Время пополнения бассейна в сутки должно быть больше нуля!"));
    int count = 0;
    for (int number = -5; number < 100; ++number)
        count += messages.Contains(number) ? 1 : 0;
    QCOMPARE(messages.GetText(31, QStringLiteral("x")),
             QStringLiteral("Некоторые записи проекта имеют одинаковые имена или номера. Все записи прочитаны, "
                            "повторные переименованы:\nx"));
    QCOMPARE(messages.GetText(32),
             QStringLiteral("Изменения потребителя не сохранены. Закрыть окно и отказаться от них?"));
    QCOMPARE(count, 32);
}

void TestWaterSPMessages::absentNumbersAreEmpty_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("22") << 22;
    QTest::newRow("33") << 33;
    QTest::newRow("-1") << -1;
}

void TestWaterSPMessages::absentNumbersAreEmpty()
{
    QFETCH(int, number);
    CMessage messages;
    QVERIFY(messages.GetText(number).isEmpty());
    QVERIFY(messages.GetText(number, QStringLiteral("x")).isEmpty());
}

void TestWaterSPMessages::argumentReplacesPlaceMarker()
{
    CMessage messages;
    const QString& first = messages.GetText(20, QStringLiteral("/opt/a.so"));
    QCOMPARE(first, QStringLiteral("Модуль \"/opt/a.so\" не является подключаемым модулем менеджера отчетов комплекса Quorel."));
    messages.GetText(20, QStringLiteral("/opt/b.so"));
    // The reference from the first call shows the latest formatted text.
    QVERIFY(first.contains(QStringLiteral("/opt/b.so")));
}

QTEST_APPLESS_MAIN(TestWaterSPMessages)
#include "tst_watersp_messages.moc"
