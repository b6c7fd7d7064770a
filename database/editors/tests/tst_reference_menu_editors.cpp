// The reference menu's entries for the DIN devices, chemical resistance,
// SNiP and SP consumers and KMS: each opens its own editor, captioned with
// the database's name, and Cancel leaves the file as it was.
#include "EditorCaseSupport.h"

#include "ChemicalResistanceRedactorDialog.h"
#include "ConsumerRedactorDialog.h"
#include "ConsumerSPRedactorDialog.h"
#include "DINRedactorDialog.h"
#include "KMSRedactorDialog.h"

namespace
{

QuorelInterfaces::IQuorelCommonDatabase* MenuEntry(CCommonDatabaseSet& holder, int type)
{
    for (QuorelInterfaces::IQuorelCommonDatabase* database : holder.GetDatabases())
        if (database && database->GetDatabaseType() == type)
            return database;
    return nullptr;
}

} // namespace

class TestReferenceMenuEditors : public QObject
{
    Q_OBJECT

private slots:
    void init() { QuorelTest::ClearAnswers(); }

    void entryOpensEditor_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        QTest::newRow("DIN") << int(QuorelInterfaces::DatabaseDevicesDIN)
                             << "QuorelDeviceDINDatabase::CDINRedactorDialog" << "Приборы по DIN";
        QTest::newRow("chemical resistance")
            << int(QuorelInterfaces::DatabaseChemicalResistance)
            << "QuorelChemicalResistanceDatabase::CChemicalResistanceRedactorDialog" << "Химическая стойкость";
        QTest::newRow("SNiP consumers") << int(QuorelInterfaces::DatabaseConsumers)
                                        << "QuorelConsumerDatabase::CConsumerRedactorDialog" << "Потребители";
        QTest::newRow("SP consumers") << int(QuorelInterfaces::DatabaseConsumersSP)
                                      << "QuorelConsumerSPDatabase::CConsumerSPRedactorDialog"
                                      << "Потребители СП 2012";
        QTest::newRow("KMS") << int(QuorelInterfaces::DatabaseKms) << "QuorelKmsDatabase::CKMSRedactorDialog"
                             << "КМС";
    }

    void entryOpensEditor()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        CEditorFixture fixture;
        const QByteArray before = fixture.Bytes();
        QuorelInterfaces::IQuorelCommonDatabase* entry = MenuEntry(fixture.Holder(), type);
        QVERIFY(entry);
        QCOMPARE(entry->GetDatabaseName(), caption);
        QString opened;
        QString title;
        QuorelTest::AnswerNextDialog([&](QDialog* dialog) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            title = dialog->windowTitle();
            dialog->reject();
        });
        entry->ShowRedactor();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(opened, className);
        QCOMPARE(title, QStringLiteral("Диалоговое окно редактирования базы \"%1\"").arg(caption));
        QCOMPARE(fixture.Bytes(), before);
    }
};

QTEST_MAIN(TestReferenceMenuEditors)
#include "tst_reference_menu_editors.moc"
