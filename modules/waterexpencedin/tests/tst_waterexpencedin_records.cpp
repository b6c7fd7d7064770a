// The purpose table's telling rows and the project element's round trip.

#include "DIN_Xml.h"
#include "ProjectFileText.h"

#include <QtTest>

using namespace QuorelWaterExpenceDin;

class TestWaterExpenceDinRecords : public QObject
{
    Q_OBJECT

private slots:
    void purposeTable()
    {
        // Binds to the set the module returns, so size, order and lookups below are checked on the
        // same table.
        const PurposeSet& purposes = BuildingPurposes();
        QCOMPARE(int(purposes.size()), 15);
        // Ordered by name: "Больница" comes first, "Школа" last.
        QCOMPARE(purposes.begin()->name, QStringLiteral("Больница"));
        QCOMPARE(purposes.rbegin()->name, QStringLiteral("Школа"));
        const BuildingPurpose* hotel = FindPurpose(QStringLiteral("Гостиница люкс"));
        QVERIFY(hotel);
        // The ids are pinned beside the names because the set is ordered by name: the last id
        // checked, 15, belongs to the first row.
        QCOMPARE(hotel->id, 4);
        QCOMPARE(hotel->unit, QStringLiteral("номер"));
        QCOMPARE(hotel->dailyNormMin, 1100);
        QCOMPARE(hotel->dailyNormMax, 1100);
        const BuildingPurpose* dwelling = FindPurpose(DefaultPurposeName());
        QVERIFY(dwelling);
        QCOMPARE(dwelling->id, 1);
        QCOMPARE(dwelling->dailyNormMin, 120);
        QCOMPARE(dwelling->dailyNormMax, 200);
        const BuildingPurpose* hospital = FindPurpose(QStringLiteral("Больница"));
        QVERIFY(hospital);
        QCOMPARE(hospital->id, 15);
        QCOMPARE(hospital->unit, QStringLiteral("больной"));
        QCOMPARE(hospital->dailyNormMax, 650);
        const BuildingPurpose* trade = FindPurpose(QStringLiteral("Торговый центр"));
        QVERIFY(trade);
        QCOMPARE(trade->unit, QStringLiteral("м2"));
        QCOMPARE(trade->dailyNormMin, 3);
        // The lookup is exact in letter case: "Школа" is in the table, "школа" is not found. A
        // null name gives a null pointer too, so callers have to test the result before using it.
        QVERIFY(!FindPurpose(QStringLiteral("школа")));
        QVERIFY(!FindPurpose(QString()));
    }

    void roundTrip()
    {
        CDinValues values;
        // Fractions such as 0.5, 0.25 and 0.125 are exact in binary, while 1.2345678 and 0.84 are
        // not. The latter come back equal only if the text carries enough digits.
        values.consumerNumber = 120;
        values.expColdWaterMin = 9600.5;
        values.expHotWaterMin = 4800.25;
        values.expColdWaterMax = 16000.0;
        values.expHotWaterMax = 8000.125;
        values.expenditureCalcCold = 1.2345678;
        values.expenditureCalcHot = 0.75;
        values.buildingType = QStringLiteral("Детский сад");
        // By the alphabet "Ванна" would come before "Умывальник", so inserting them this way round
        // exposes a container or writer that sorts devices by name.
        values.devices.insert({QStringLiteral("Умывальник"), 12, 0.84, 0.84});
        values.devices.insert({QStringLiteral("Ванна"), 3, 0.45, 0.45});

        const QString text = DinElementText(values);
        QDomDocument document;
        // The text passes through the project file's byte conversion both ways before parsing, so
        // the Cyrillic names are tested in that form as well.
        QVERIFY(document.setContent(QuorelAuxiliary::FromProjectFileBytes(QuorelAuxiliary::ToProjectFileBytes(text))));
        CDinValues read;
        QVERIFY(ReadDinElement(document.documentElement(), read));
        QVERIFY(read == values);
        // Writing the values just read has to give the same text, which also catches a difference
        // in order or number format that comparing the values could miss.
        QCOMPARE(DinElementText(read), text);
        // Devices in the order they were listed: "Умывальник" before "Ванна".
        QVERIFY(text.indexOf(QStringLiteral("Умывальник")) < text.indexOf(QStringLiteral("Ванна")));
        QCOMPARE(read.devices.begin()->name, QStringLiteral("Умывальник"));
        // Doubles in their shortest exact form.
        QVERIFY(text.contains(QStringLiteral("<ExpenditureCalcCold value=\"1.2345678\"/>")));
        QVERIFY(text.contains(QStringLiteral("ExpenditureCold=\"0.84\"")));
    }

    void emptyElementKeepsNewProjectValues()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral("<QuorelWaterExpenceDin/>")));
        CDinValues read;
        // An element without children counts as well formed: reading returns true and leaves the
        // defaults of a new CDinValues in place.
        QVERIFY(ReadDinElement(document.documentElement(), read));
        QCOMPARE(read.buildingType, QStringLiteral("Жилое с ванными"));
        QVERIFY(read == CDinValues());
    }

    void malformedNumbersReported()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QStringLiteral(
            "<QuorelWaterExpenceDin><ConsumerNumber value=\"-4\"/>"
            "<Device Name=\"x\" Count=\"1\" ExpenditureCold=\"abc\" ExpenditureHot=\"0.1\"/></QuorelWaterExpenceDin>")));
        CDinValues read;
        // A false result reports bad numbers but does not stop the reading. The count "-4" becomes
        // 0, and the device with the cold flow "abc" is still listed, with 0.0 for that flow.
        QVERIFY(!ReadDinElement(document.documentElement(), read));
        QCOMPARE(read.consumerNumber, 0);
        QCOMPARE(int(read.devices.size()), 1);
        QCOMPARE(read.devices.begin()->coldFlow, 0.0);
    }
};

QTEST_MAIN(TestWaterExpenceDinRecords)
#include "tst_waterexpencedin_records.moc"
