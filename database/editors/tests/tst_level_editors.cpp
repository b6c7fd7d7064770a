// What the one-level editors share. The level bar of every editor whose
// level-1 entries are categories, types or records asks with its own titles
// and answers with one message set. The numbered groups of the heating-device
// and radiator-valve editors: names in name order, the id field, a new row
// numbered past the highest number, the rows keeping their numbers after a
// delete, and the groups keeping their order when their rows change.
#include "EditorCaseSupport.h"

#include "ConsumerRedactorDialog.h"
#include "CoolantRedactorDialog.h"
#include "DINRedactorDialog.h"
#include "HeatingDevicesRedactorDialog.h"
#include "KMSRedactorDialog.h"
#include "PipeRedactorDialog.h"
#include "RadiatorValvesRedactorDialog.h"

#include <QLineEdit>

#include <type_traits>

using QuorelConsumerDatabase::CConsumerRedactorDialog;
using QuorelCoolantDatabase::CCoolantRedactorDialog;
using QuorelDeviceDINDatabase::CDINRedactorDialog;
using QuorelHeatingDevicesDatabase::CHeatingDeviceGroup;
using QuorelHeatingDevicesDatabase::CHeatingDevicesRedactorDialog;
using QuorelKmsDatabase::CKMSRedactorDialog;
using QuorelPipeDatabase::CPipeRedactorDialog;
using QuorelRadiatorValvesDatabase::CRadiatorValveGroup;
using QuorelRadiatorValvesDatabase::CRadiatorValvesRedactorDialog;

namespace
{

template <class Dialog>
struct CTag
{
    using Type = Dialog;
};

enum EEditor
{
    Consumer,
    Coolant,
    DIN,
    HeatingDevices,
    KMS,
    Pipe,
    RadiatorValves
};

// Runs test with the tag of the editor's dialog class.
template <class Test>
void ForEditor(int editor, Test test)
{
    switch (editor)
    {
    case Consumer:
        return test(CTag<CConsumerRedactorDialog>());
    case Coolant:
        return test(CTag<CCoolantRedactorDialog>());
    case DIN:
        return test(CTag<CDINRedactorDialog>());
    case HeatingDevices:
        return test(CTag<CHeatingDevicesRedactorDialog>());
    case KMS:
        return test(CTag<CKMSRedactorDialog>());
    case Pipe:
        return test(CTag<CPipeRedactorDialog>());
    default:
        return test(CTag<CRadiatorValvesRedactorDialog>());
    }
}

// The same for the editors of numbered groups.
template <class Test>
void ForNumberedGroupEditor(int editor, Test test)
{
    if (editor == HeatingDevices)
        return test(CTag<CHeatingDevicesRedactorDialog>());
    return test(CTag<CRadiatorValvesRedactorDialog>());
}

template <class Dialog>
using Records = std::decay_t<decltype(std::declval<Dialog&>().GetEditedRecords())>;

std::vector<QuorelHeatingDevicesDatabase::CHeatingDeviceEntry>& Items(CHeatingDeviceGroup& group)
{
    return group.devices;
}

std::vector<QuorelRadiatorValvesDatabase::CRadiatorValveEntry>& Items(CRadiatorValveGroup& group)
{
    return group.valves;
}

// A group with one item per model text, numbered as given.
template <class Group>
Group MakeGroup(const QString& name, int groupId, const std::vector<std::pair<int, QString>>& items = {})
{
    Group group(name, groupId);
    for (const auto& [id, model] : items)
    {
        Items(group).emplace_back(id);
        Items(group).back().model = model;
    }
    return group;
}

// The items of a group as "id:model".
template <class Group>
QStringList ItemTexts(Group& group)
{
    QStringList texts;
    for (const auto& item : Items(group))
        texts << QString::number(item.id) + QLatin1Char(':') + item.model;
    return texts;
}

template <class Dialog>
QStringList GroupNames(Dialog& dialog)
{
    QStringList names;
    for (const auto& group : dialog.GetEditedRecords())
        names << group.groupName;
    return names;
}

template <class Dialog>
using GroupOf = typename Records<Dialog>::value_type;

// Stored order "б", "А", "а": the combo lists them by UTF-16 code units
// ("А" U+0410, "а" U+0430, "б" U+0431), the records keep their order, the
// id field shows the number of the group chosen.
template <class Dialog>
void NamesInNameOrder()
{
    Dialog dialog;
    dialog.LoadRecords({MakeGroup<GroupOf<Dialog>>(QStringLiteral("б"), 1),
                        MakeGroup<GroupOf<Dialog>>(QStringLiteral("А"), 2),
                        MakeGroup<GroupOf<Dialog>>(QStringLiteral("а"), -1)});
    QCOMPARE(ComboItems(dialog.m_pComboBox1), (QStringList{QStringLiteral("А"), QStringLiteral("а"), QStringLiteral("б")}));
    QCOMPARE(GroupNames(dialog), (QStringList{QStringLiteral("б"), QStringLiteral("А"), QStringLiteral("а")}));
    QCOMPARE(dialog.m_lineEditId->text(), QStringLiteral("2"));
    QVERIFY(ChooseItem(dialog.m_pComboBox1, QStringLiteral("а")));
    QCOMPARE(dialog.m_lineEditId->text(), QString());
    QVERIFY(ChooseItem(dialog.m_pComboBox1, QStringLiteral("б")));
    QCOMPARE(dialog.m_lineEditId->text(), QStringLiteral("1"));
}

// The typed number goes into the group shown when the edit ends (never a
// text on its way to it); an emptied field is no number (-1). Typing a
// number moves nothing.
template <class Dialog>
void IdFieldWritesGroupNumber()
{
    Dialog dialog;
    dialog.LoadRecords(
        {MakeGroup<GroupOf<Dialog>>(QStringLiteral("А"), 3), MakeGroup<GroupOf<Dialog>>(QStringLiteral("Б"), 4)});
    QVERIFY(ChooseItem(dialog.m_pComboBox1, QStringLiteral("Б")));
    dialog.m_lineEditId->selectAll();
    QTest::keyClick(dialog.m_lineEditId, Qt::Key_Delete);
    QCOMPARE(dialog.GetEditedRecords()[1].groupId, 4);
    QTest::keyClick(dialog.m_lineEditId, Qt::Key_Return);
    QCOMPARE(dialog.GetEditedRecords()[1].groupId, -1);
    QTest::keyClicks(dialog.m_lineEditId, QStringLiteral("1"));
    QCOMPARE(dialog.GetEditedRecords()[1].groupId, -1);
    QTest::keyClicks(dialog.m_lineEditId, QStringLiteral("2"));
    QTest::keyClick(dialog.m_lineEditId, Qt::Key_Return);
    QCOMPARE(dialog.GetEditedRecords()[1].groupId, 12);
    QCOMPARE(dialog.GetEditedRecords()[0].groupId, 3);
    QCOMPARE(GroupNames(dialog), (QStringList{QStringLiteral("А"), QStringLiteral("Б")}));
}

// Items numbered 1 and 4: the new one is 5 (one past the highest, not the
// count 2), shown as a third row; the groups keep their order.
template <class Dialog>
void NewRowNumberedPastHighest()
{
    Dialog dialog;
    dialog.LoadRecords({MakeGroup<GroupOf<Dialog>>(QStringLiteral("А"), 1, {{1, "a"}, {4, "b"}}),
                        MakeGroup<GroupOf<Dialog>>(QStringLiteral("Б"), 2)});
    QCOMPARE(dialog.m_pComboBox1->currentText(), QStringLiteral("А"));
    dialog.m_pAdd2->click();
    QCOMPARE(GroupNames(dialog), (QStringList{QStringLiteral("А"), QStringLiteral("Б")}));
    QCOMPARE(ItemTexts(dialog.GetEditedRecords().front()), (QStringList{"1:a", "4:b", "5:"}));
    QCOMPARE(dialog.m_pDataTableWidget->rowCount(), 3);
    QCOMPARE(Cell(dialog.m_pDataTableWidget, 2, 0), QStringLiteral("5"));
}

// The row chosen goes after Yes, whatever the numbers; the rest keep their
// numbers and the groups keep their order. No changes nothing.
template <class Dialog>
void DeletedRowKeepsNumbers()
{
    Dialog dialog;
    dialog.LoadRecords({MakeGroup<GroupOf<Dialog>>(QStringLiteral("А"), 1, {{3, "a"}, {5, "b"}, {7, "c"}}),
                        MakeGroup<GroupOf<Dialog>>(QStringLiteral("Б"), 2)});
    dialog.m_pDataTableWidget->setCurrentCell(1, 1);
    QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление"));
    dialog.m_pDel2->click();
    QCOMPARE(GroupNames(dialog), (QStringList{QStringLiteral("А"), QStringLiteral("Б")}));
    QCOMPARE(ItemTexts(dialog.GetEditedRecords().front()), (QStringList{"3:a", "5:b", "7:c"}));

    dialog.m_pDataTableWidget->setCurrentCell(1, 1);
    QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление"));
    dialog.m_pDel2->click();
    QCOMPARE(GroupNames(dialog), (QStringList{QStringLiteral("А"), QStringLiteral("Б")}));
    QCOMPARE(ItemTexts(dialog.GetEditedRecords().front()), (QStringList{"3:a", "7:c"}));
    QCOMPARE(dialog.m_pDataTableWidget->rowCount(), 2);
}

enum EScenario
{
    NamesInNameOrderScenario,
    IdFieldScenario,
    NewRowScenario,
    DeletedRowScenario
};

template <class Dialog>
void RunScenario(int scenario)
{
    switch (scenario)
    {
    case NamesInNameOrderScenario:
        return NamesInNameOrder<Dialog>();
    case IdFieldScenario:
        return IdFieldWritesGroupNumber<Dialog>();
    case NewRowScenario:
        return NewRowNumberedPastHighest<Dialog>();
    default:
        return DeletedRowKeepsNumbers<Dialog>();
    }
}

} // namespace

class TestLevelEditors : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void init() { QuorelTest::ClearAnswers(); }

    // On an empty database: add "Новая" (the add title asks), add it once
    // more (refused), rename it "Другая" (the rename title asks), delete it
    // (the question, naming it), and delete once more with the combo empty
    // (the question alone, then the entry of the empty name is not found).
    void levelBarTexts_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("addTitle");
        QTest::addColumn<QString>("renameTitle");
        QTest::newRow("consumers") << int(Consumer) << QStringLiteral("Добавление нового потребителя")
                                   << QStringLiteral("Изменение потребителя");
        QTest::newRow("coolants") << int(Coolant) << QStringLiteral("Добавление нового теплоносителя")
                                  << QStringLiteral("Изменение теплоносителя");
        QTest::newRow("DIN devices") << int(DIN) << QStringLiteral("Добавление нового прибора")
                                     << QStringLiteral("Изменение типа прибора");
        QTest::newRow("heating devices") << int(HeatingDevices) << QStringLiteral("Добавление нового типа прибора")
                                         << QStringLiteral("Изменение типа прибора");
        QTest::newRow("KMS") << int(KMS) << QStringLiteral("Добавление новой категории")
                             << QStringLiteral("Изменение категории");
        QTest::newRow("pipes") << int(Pipe) << QStringLiteral("Добавление нового типа трубы")
                               << QStringLiteral("Изменение типа трубы");
        QTest::newRow("radiator valves") << int(RadiatorValves) << QStringLiteral("Добавление нового типа прибора")
                                         << QStringLiteral("Изменение типа арматуры");
    }

    void levelBarTexts()
    {
        QFETCH(int, editor);
        QFETCH(QString, addTitle);
        QFETCH(QString, renameTitle);
        ForEditor(editor, [&](auto tag) {
            using Dialog = typename decltype(tag)::Type;
            Dialog dialog;
            dialog.LoadRecords(Records<Dialog>());
            const QString name = QStringLiteral("Новая");
            QuorelTest::AnswerNextInputDialog(name, true, QStringLiteral("Добавление ново"));
            dialog.m_pAdd1->click();
            QCOMPARE(ComboItems(dialog.m_pComboBox1), QStringList{name});
            QuorelTest::AnswerNextInputDialog(name, true, QStringLiteral("Добавление ново"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Категория с таким именем уже существует!"));
            dialog.m_pAdd1->click();
            QuorelTest::AnswerNextInputDialog(QStringLiteral("Другая"), true, QStringLiteral("Изменение"));
            dialog.m_pMod1->click();
            QCOMPARE(ComboItems(dialog.m_pComboBox1), QStringList{QStringLiteral("Другая")});
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
            dialog.m_pDel1->click();
            QCOMPARE(dialog.m_pComboBox1->count(), 0);
            QVERIFY(dialog.GetEditedRecords().empty());
            QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление категории?"));
            QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Не удалось найти категорию !"));
            dialog.m_pDel1->click();
            QCOMPARE(QuorelTest::PendingAnswers(), 0);

            QStringList shown;
            for (const QuorelTest::ShownDialog& box : QuorelTest::AnsweredDialogs())
                shown << (box.className == QLatin1String("QMessageBox") ? box.text : box.title);
            const QStringList expected = {addTitle,
                                          addTitle,
                                          QStringLiteral("Категория с таким именем уже существует!"),
                                          renameTitle,
                                          QStringLiteral("Подтверждаете удаление категории?\nДругая"),
                                          QStringLiteral("Подтверждаете удаление категории?"),
                                          QStringLiteral("Не удалось найти категорию !")};
            QCOMPARE(shown, expected);
        });
    }

    void numberedGroups_data()
    {
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("scenario");
        const std::pair<const char*, int> editors[] = {{"heating devices", HeatingDevices},
                                                       {"radiator valves", RadiatorValves}};
        const std::pair<const char*, int> scenarios[] = {{"names in name order", NamesInNameOrderScenario},
                                                         {"id field writes the group number", IdFieldScenario},
                                                         {"new row numbered past the highest", NewRowScenario},
                                                         {"deleted row keeps numbers", DeletedRowScenario}};
        for (const auto& [editorName, editor] : editors)
            for (const auto& [scenarioName, scenario] : scenarios)
                QTest::addRow("%s: %s", editorName, scenarioName) << editor << scenario;
    }

    void numberedGroups()
    {
        QFETCH(int, editor);
        QFETCH(int, scenario);
        ForNumberedGroupEditor(editor, [&](auto tag) { RunScenario<typename decltype(tag)::Type>(scenario); });
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
    }
};

QTEST_MAIN(TestLevelEditors)
#include "tst_level_editors.moc"
