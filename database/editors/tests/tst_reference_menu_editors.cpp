// Every entry of the reference menu (the holder's twelve non-climate
// databases) opens its editor, titled with the database's caption; closing
// it leaves the file byte for byte as it was.
#include "EditorTestSupport.h"

namespace
{

struct CEntry
{
    const char* editor;  // class name of the editor
};

// Menu order: KMS, pipes, coolants, SNiP consumers, SP consumers, materials,
// openings, DIN devices, heating devices, connection nodes, radiator valves,
// chemical resistance.
const std::vector<CEntry>& Entries()
{
    static const std::vector<CEntry> entries = {
        {"QuorelKmsDatabase::CKMSRedactorDialog"},
        {"QuorelPipeDatabase::CPipeRedactorDialog"},
        {"QuorelCoolantDatabase::CCoolantRedactorDialog"},
        {"QuorelConsumerDatabase::CConsumerRedactorDialog"},
        {"QuorelConsumerSPDatabase::CConsumerSPRedactorDialog"},
        {"QuorelMaterialDatabase::CMaterialRedactorDialog"},
        {"QuorelEmbrasureDatabase::CEmbrasureRedactorDialog"},
        {"QuorelDeviceDINDatabase::CDINRedactorDialog"},
        {"QuorelHeatingDevicesDatabase::CHeatingDevicesRedactorDialog"},
        {"QuorelConnectionNodesDatabase::CConnectionNodesRedactorDialog"},
        {"QuorelRadiatorValvesDatabase::CRadiatorValvesRedactorDialog"},
        {"QuorelChemicalResistanceDatabase::CChemicalResistanceRedactorDialog"},
    };
    return entries;
}

} // namespace

class TestReferenceMenuEditors : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init() { QuorelTest::ClearAnswers(); }

    void opensEditor_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(Entries().size()); ++i)
            QTest::newRow(Entries()[i].editor) << i;
    }

    void opensEditor()
    {
        QFETCH(int, index);
        CEditorFixture fixture;
        const QByteArray before = fixture.Bytes();
        QCOMPARE(int(fixture.Holder().GetDatabases().size()), 12);
        QuorelInterfaces::IQuorelCommonDatabase* database = fixture.Holder().GetDatabases()[index];
        QString className;
        QString title;
        bool modal = false;
        QuorelTest::AnswerNextDialog(QStringLiteral("Диалоговое окно редактирования базы \""), [&](QDialog* dialog) {
            className = QString::fromLatin1(dialog->metaObject()->className());
            title = dialog->windowTitle();
            modal = dialog->isModal();
            dialog->reject();
        });
        database->ShowRedactor();
        QCOMPARE(className, QString::fromLatin1(Entries()[index].editor));
        QCOMPARE(title, QStringLiteral("Диалоговое окно редактирования базы \"%1\"").arg(database->GetDatabaseName()));
        QVERIFY(modal);
        QCOMPARE(fixture.Bytes(), before);
    }
};

QTEST_MAIN(TestReferenceMenuEditors)
#include "tst_reference_menu_editors.moc"
