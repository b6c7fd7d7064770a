// Every entry of the reference menu (the holder's twelve non-climate
// databases) opens its editor, titled with the database's caption; closing
// it leaves the file byte for byte as it was.
#include "EditorTestSupport.h"

namespace
{

// Which editors this build carries.
#if __has_include("KMSRedactorDialog.h")
constexpr bool HasKMS = true;
#else
constexpr bool HasKMS = false;
#endif
#if __has_include("PipeRedactorDialog.h")
constexpr bool HasPipe = true;
#else
constexpr bool HasPipe = false;
#endif
#if __has_include("CoolantRedactorDialog.h")
constexpr bool HasCoolant = true;
#else
constexpr bool HasCoolant = false;
#endif
#if __has_include("ConsumerRedactorDialog.h")
constexpr bool HasConsumer = true;
#else
constexpr bool HasConsumer = false;
#endif
#if __has_include("ConsumerSPRedactorDialog.h")
constexpr bool HasConsumerSP = true;
#else
constexpr bool HasConsumerSP = false;
#endif
#if __has_include("MaterialRedactorDialog.h")
constexpr bool HasMaterial = true;
#else
constexpr bool HasMaterial = false;
#endif
#if __has_include("EmbrasureRedactorDialog.h")
constexpr bool HasEmbrasure = true;
#else
constexpr bool HasEmbrasure = false;
#endif
#if __has_include("DINRedactorDialog.h")
constexpr bool HasDIN = true;
#else
constexpr bool HasDIN = false;
#endif
#if __has_include("HeatingDevicesRedactorDialog.h")
constexpr bool HasHeatingDevices = true;
#else
constexpr bool HasHeatingDevices = false;
#endif
#if __has_include("ConnectionNodesRedactorDialog.h")
constexpr bool HasConnectionNodes = true;
#else
constexpr bool HasConnectionNodes = false;
#endif
#if __has_include("RadiatorValvesRedactorDialog.h")
constexpr bool HasRadiatorValves = true;
#else
constexpr bool HasRadiatorValves = false;
#endif
#if __has_include("ChemicalResistanceRedactorDialog.h")
constexpr bool HasChemicalResistance = true;
#else
constexpr bool HasChemicalResistance = false;
#endif

struct CEntry
{
    const char* editor;  // class name of the editor
    bool present;        // whether this build carries it
};

// Menu order: KMS, pipes, coolants, SNiP consumers, SP consumers, materials,
// openings, DIN devices, heating devices, connection nodes, radiator valves,
// chemical resistance.
const std::vector<CEntry>& Entries()
{
    static const std::vector<CEntry> entries = {
        {"QuorelKmsDatabase::CKMSRedactorDialog", HasKMS},
        {"QuorelPipeDatabase::CPipeRedactorDialog", HasPipe},
        {"QuorelCoolantDatabase::CCoolantRedactorDialog", HasCoolant},
        {"QuorelConsumerDatabase::CConsumerRedactorDialog", HasConsumer},
        {"QuorelConsumerSPDatabase::CConsumerSPRedactorDialog", HasConsumerSP},
        {"QuorelMaterialDatabase::CMaterialRedactorDialog", HasMaterial},
        {"QuorelEmbrasureDatabase::CEmbrasureRedactorDialog", HasEmbrasure},
        {"QuorelDeviceDINDatabase::CDINRedactorDialog", HasDIN},
        {"QuorelHeatingDevicesDatabase::CHeatingDevicesRedactorDialog",
         HasHeatingDevices},
        {"QuorelConnectionNodesDatabase::CConnectionNodesRedactorDialog",
         HasConnectionNodes},
        {"QuorelRadiatorValvesDatabase::CRadiatorValvesRedactorDialog",
         HasRadiatorValves},
        {"QuorelChemicalResistanceDatabase::CChemicalResistanceRedactorDialog",
         HasChemicalResistance},
    };
    return entries;
}

} // namespace

class TestReferenceMenuEditors : public QObject
{
    Q_OBJECT

private slots:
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
        if (!Entries()[index].present)
            QSKIP("This build carries no such editor yet.");
        CEditorFixture fixture;
        const QByteArray before = fixture.Bytes();
        QCOMPARE(int(fixture.Holder().GetDatabases().size()), 12);
        QuorelInterfaces::IQuorelCommonDatabase* database = fixture.Holder().GetDatabases()[index];
        QString className;
        QString title;
        bool modal = false;
        QuorelTest::AnswerNextDialog([&](QDialog* dialog) {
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
