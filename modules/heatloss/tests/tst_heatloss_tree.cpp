// The construction tree of step 2: resistances and coefficients of walls,
// ground floors and ceilings, the name dialog, layers through the layer
// picker, refusals, the default names and the context menu; the dialogs its
// context menu and double-click open show their texts whole.

#include "CConstructionInputDialog.h"
#include "CommonDatabaseSet.h"
#include "FixtureDatabase.h"
#include "HL_Calculation.h"
#include "HL_Message.h"
#include "ModalAnswerer.h"
#include "QConstructionTree.h"
#include "TextFit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace QuorelHeatLoss;
using QuorelMaterialDatabase::CLayerData;

namespace
{

const QString kWallLabel = QStringLiteral("Наличие вентилируемой воздушной прослойки: ");

TCeilingKinds CeilingKinds()
{
    TCeilingKinds kinds;
    kinds[QStringLiteral("Покрытие бесчердачное")] = std::make_pair(23.0, 1.0);
    kinds[QStringLiteral("Перекрытие чердачное")] = std::make_pair(12.0, 0.9);
    return kinds;
}

// Answers the next construction name dialog: the name, then the variant by
// index (walls, floors) or by text (ceilings), then OK or Cancel. With held,
// the OK is to be refused with a message box: what the dialog holds after
// the refusal (whether it is still open, the name, the variant's index) goes
// to held, and the dialog is cancelled.
void AnswerNameDialog(const QString& name, int index = -1, const QString& kindText = QString(),
                      bool accept = true, QStringList* held = nullptr)
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Конструкция"), [=](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("comboBox"));
        if (!edit || !combo)
        {
            dialog->reject();
            return;
        }
        edit->setText(name);
        if (index >= 0)
            combo->setCurrentIndex(index);
        if (!kindText.isEmpty())
            combo->setCurrentIndex(combo->findText(kindText));
        if (held) // an empty name, or one the collection holds
            QuorelTest::ExpectMessageBox(name.trimmed().isEmpty()
                                             ? QStringLiteral("Вы не ввели название конструкции!")
                                             : QStringLiteral("Конструкция \"%1\" уже присутствует").arg(name));
        if (accept)
        {
            dialog->findChild<QPushButton*>(QStringLiteral("m_pOkBtn"))->click();
        }
        else
        {
            // What was typed is thrown away: said first.
            if (static_cast<CConstructionInputDialog*>(dialog)->HasChanges())
                QuorelTest::ExpectMessageBox(QuorelModuleSkeleton::CRecordDialog::DefaultDiscardQuestion(),
                                             QMessageBox::Yes);
            dialog->findChild<QPushButton*>(QStringLiteral("m_pCancelBtn"))->click();
        }
        if (!held)
            return;
        *held << (dialog->isVisible() ? QStringLiteral("open") : QStringLiteral("closed")) << edit->text()
              << QString::number(combo->currentIndex());
        // Cancelled without the question of what was typed.
        dialog->done(QDialog::Rejected);
    });
}

// The same, for a name that OK refuses.
void AnswerRefusedNameDialog(const QString& name, int index, QStringList* held)
{
    AnswerNameDialog(name, index, QString(), true, held);
}

// Answers the next layer picker with a conductivity and a thickness (cm).
void AnswerLayerPicker(const QString& lambda, const QString& thickness)
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [=](QDialog* dialog) {
        auto* k = dialog->findChild<QLineEdit*>(QStringLiteral("m_pK"));
        auto* t = dialog->findChild<QLineEdit*>(QStringLiteral("m_pThickness"));
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okButton"));
        if (!k || !t || !ok)
        {
            dialog->reject();
            return;
        }
        k->setText(lambda);
        t->setText(thickness);
        ok->click();
    });
}

QStringList Texts(const QTreeWidgetItem* item, int first, int last)
{
    QStringList texts;
    for (int column = first; column <= last; ++column)
        texts << item->text(column);
    return texts;
}

QStringList ActionTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QAction* action : widget.actions())
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// A right click at pos of the tree's viewport: what the menu that opens
// offers (the menu is closed again).
QStringList MenuAt(QConstructionTree& tree, const QPoint& pos)
{
    QStringList offered;
    bool closed = false;
    std::function<void()> answer;
    answer = [&] {
        for (QWidget* widget : QApplication::topLevelWidgets())
        {
            auto* menu = qobject_cast<QMenu*>(widget);
            if (!menu || !menu->isVisible())
                continue;
            for (const QAction* action : menu->actions())
                offered << (action->isSeparator() ? QStringLiteral("|") : action->text());
            menu->close();
            closed = true;
            return;
        }
        QTimer::singleShot(10, answer);
    };
    QTimer::singleShot(0, answer);
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, tree.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(tree.viewport(), &event);
    if (!closed)
        offered << QStringLiteral("(no menu)");
    return offered;
}

CConstructionData Construction(const QString& name, std::initializer_list<CLayerData> layers)
{
    CConstructionData construction(name);
    for (const CLayerData& layer : layers)
        construction.Layers.insert(layer);
    return construction;
}

} // namespace

class TestConstructionTree : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<CCommonDatabaseSet> m_holder;
    QSharedPointer<CMessage> m_messages = QSharedPointer<CMessage>::create();

    void Init(QConstructionTree& tree, int kind, const TConstructionSet& set = TConstructionSet())
    {
        tree.Initialize(m_messages, m_holder->GetMaterialDatabase(), CeilingKinds(), set, kWallLabel, kind);
        tree.FillConstructionTree();
    }

private slots:
    void initTestCase()
    {
        m_holder = QuorelTest::OpenFixtureDatabase();
        QVERIFY(m_holder->IsOpen());
        QVERIFY(m_holder->GetMaterialDatabase());
    }

    void init() { QuorelTest::ClearAnswers(); }

    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QuorelTest::ClearAnswers();
    }

    // A construction without layers, by kind and variant, each value with
    // the digits it has up to three decimals (four significant digits
    // below 1). By hand: walls R = 0.158 / 0.198 / 0.23, K = 1/R = 6.329 /
    // 5.051 / 4.348; ground floors R = 2.1, 4.3, 8.6, 14.2 (x 1.18 on joists:
    // 2.478, 5.074, 10.148, 16.756), K = 0.47619, 0.23256, 0.11628, 0.070423
    // (0.40355, 0.19708, 0.098542, 0.059680); ceilings R = 1/alpha + 0.115:
    // 1/23 + 0.115 = 0.15848 (K 6.31001), 1/12 + 0.115 = 0.19833 (K 5.042).
    void layerlessValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("ceilingKind");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("outer wall") << 0 << 0 << QString() << QStringList{"0.158", "6.329"};
        QTest::newRow("wall with air gap") << 0 << 1 << QString() << QStringList{"0.198", "5.051"};
        QTest::newRow("inner wall") << 0 << 2 << QString() << QStringList{"0.23", "4.348"};
        QTest::newRow("ground floor")
            << 1 << 0 << QString()
            << QStringList{"2.1", "0.4762", "4.3", "0.2326", "8.6", "0.1163", "14.2", "0.07042"};
        QTest::newRow("floor on joists")
            << 1 << 1 << QString()
            << QStringList{"2.478", "0.4036", "5.074", "0.1971", "10.148", "0.09854", "16.756", "0.05968"};
        QTest::newRow("covering") << 2 << -1 << QStringLiteral("Покрытие бесчердачное")
                                  << QStringList{"0.1585", "6.31"};
        QTest::newRow("loft ceiling") << 2 << -1 << QStringLiteral("Перекрытие чердачное")
                                      << QStringList{"0.1983", "5.042"};
    }

    void layerlessValues()
    {
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(QString, ceilingKind);
        QFETCH(QStringList, values);

        QConstructionTree tree;
        Init(tree, kind);
        QSignalSpy changed(&tree, &QConstructionTree::treeChanged);
        AnswerNameDialog(QStringLiteral("Конструкция А"), index, ceilingKind);
        tree.OnAddConstruction();

        QCOMPARE(changed.count(), 1);
        QCOMPARE(tree.topLevelItemCount(), 1);
        const QTreeWidgetItem* item = tree.topLevelItem(0);
        QCOMPARE(item->text(0), QStringLiteral("Конструкция А"));
        QCOMPARE(Texts(item, 2, 1 + values.size()), values);

        QCOMPARE(tree.GetConstructions().size(), std::size_t(1));
        const CConstructionData& stored = *tree.GetConstructions().begin();
        QCOMPARE(stored.ThermalResistanceReduced.size(), std::size_t(values.size() / 2));
        QCOMPARE(stored.ConstructionKind, kind);
        if (kind == 2)
        {
            QCOMPARE(stored.ConstructionTypeName, ceilingKind);
            QCOMPARE(stored.ConstructionAlpha, CeilingKinds()[ceilingKind].first);
            QCOMPARE(stored.ConstructionKn, CeilingKinds()[ceilingKind].second);
        }
        else
        {
            QCOMPARE(stored.ConstructionParamIdx, index);
        }
    }

    // A wall of one layer 20 cm thick with conductivity 0.5: S = 0.2 / 0.5 =
    // 0.4, R = 0.4 + 0.158 = 0.558, K = 1 / 0.558 = 1.79211. Deleting the
    // layer returns it to R = 0.158.
    void layerAddedThroughPickerAndDeleted()
    {
        QConstructionTree tree;
        Init(tree, 0, {Construction(QStringLiteral("Стена 1"), {})});
        QSignalSpy changed(&tree, &QConstructionTree::treeChanged);
        QTreeWidgetItem* item = tree.topLevelItem(0);
        tree.setCurrentItem(item);

        AnswerLayerPicker(QStringLiteral("0,5"), QStringLiteral("20"));
        tree.OnAddLayer();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(item->childCount(), 1);
        QCOMPARE(item->child(0)->text(1), QStringLiteral("1"));
        QCOMPARE(Texts(item, 2, 3), (QStringList{"0.558", "1.792"}));
        const CConstructionData& stored = *tree.GetConstructions().begin();
        QCOMPARE(stored.Layers.size(), std::size_t(1));
        QCOMPARE(stored.Layers.begin()->Lambda, 0.5);
        QCOMPARE(stored.Layers.begin()->Thickness, 20.0);
        QVERIFY(qAbs(stored.ConstructionLayerResistance - 0.4) < 1e-12);
        // The row: thickness and conductivity before the material.
        QCOMPARE(item->child(0)->text(0), QStringLiteral("20 см, λ 0.5 — ") + stored.Layers.begin()->LayerMaterial);

        tree.setCurrentItem(item->child(0));
        QuorelTest::ExpectMessageBox(m_messages->GetText(8), QMessageBox::Yes);
        tree.OnDelLayer();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), m_messages->GetText(8));
        QCOMPARE(item->childCount(), 0);
        QCOMPARE(Texts(item, 2, 3), (QStringList{"0.158", "6.329"}));
        QCOMPARE(changed.count(), 2);
    }

    // Layers 1, 2, 3; deleting 2 leaves 1 and 3, a new layer takes 4.
    void layerNumbersAreKept()
    {
        QConstructionTree tree;
        Init(tree, 0,
             {Construction(QStringLiteral("Стена 1"),
                           {CLayerData(1, "a: b", 10, 1), CLayerData(2, "a: c", 10, 1), CLayerData(3, "a: d", 10, 1)})});
        QTreeWidgetItem* item = tree.topLevelItem(0);
        QCOMPARE(item->childCount(), 3);
        tree.setCurrentItem(item->child(1));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление слоя?"));
        tree.OnDelLayer();
        QCOMPARE(item->childCount(), 2);
        QCOMPARE(item->child(0)->text(1), QStringLiteral("1"));
        QCOMPARE(item->child(1)->text(1), QStringLiteral("3"));

        tree.setCurrentItem(item);
        AnswerLayerPicker(QStringLiteral("1"), QStringLiteral("10"));
        tree.OnAddLayer();
        QCOMPARE(item->child(2)->text(1), QStringLiteral("4"));
        // 3 layers of 0.1 m / 1 = 0.3, + 0.158.
        QCOMPARE(Texts(item, 2, 3), (QStringList{"0.458", "2.183"}));
    }

    // A layer with conductivity 0 (from an old project file) gives the
    // construction no result: K stays 0, never inf, and the cells are empty.
    void zeroConductivityGivesNoResult_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("values");
        QTest::newRow("wall") << 0 << 2;
        QTest::newRow("ground floor") << 1 << 8;
        QTest::newRow("ceiling") << 2 << 2;
    }

    void zeroConductivityGivesNoResult()
    {
        QFETCH(int, kind);
        QFETCH(int, values);
        CConstructionData construction =
            Construction(QStringLiteral("Х 1"), {CLayerData(1, "a: zero", 10, 0.0), CLayerData(2, "a: b", 20, 0.5)});
        construction.ConstructionAlpha = 23.0;
        QConstructionTree tree;
        Init(tree, kind, {construction});
        QTreeWidgetItem* item = tree.topLevelItem(0);
        // Deleting the usable layer recalculates with the zero one alone.
        tree.setCurrentItem(item->child(1));
        QuorelTest::AnswerNextMessageBox(QMessageBox::Yes, QStringLiteral("Подтверждаете удаление слоя?"));
        tree.OnDelLayer();

        const CConstructionData& stored = *tree.GetConstructions().begin();
        QCOMPARE(int(stored.KHeatTransmission.size()) * 2, values);
        for (double k : stored.KHeatTransmission)
            QCOMPARE(k, 0.0);
        for (double r : stored.ThermalResistanceReduced)
            QCOMPARE(r, 0.0);
        QStringList empty;
        for (int column = 0; column < values; ++column)
            empty << QString();
        QCOMPARE(Texts(item, 2, 1 + values), empty);
    }

    // An empty name is refused with message 12; nothing is added, nothing
    // renamed.
    void emptyNameRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks") << QStringLiteral("   ");
    }

    void emptyNameRefused()
    {
        QFETCH(QString, name);
        QConstructionTree tree;
        Init(tree, 0, {Construction(QStringLiteral("Стена 1"), {})});
        QSignalSpy changed(&tree, &QConstructionTree::treeChanged);

        // Refused where it is typed: the dialog stays open with the name and
        // the variant chosen.
        QStringList held;
        AnswerRefusedNameDialog(name, 1, &held);
        tree.OnAddConstruction();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), m_messages->GetText(12));
        QCOMPARE(held, (QStringList{QStringLiteral("open"), name, QStringLiteral("1")}));
        QCOMPARE(tree.GetConstructions().size(), std::size_t(1));
        QCOMPARE(tree.topLevelItemCount(), 1);

        tree.setCurrentItem(tree.topLevelItem(0));
        held.clear();
        AnswerRefusedNameDialog(name, 2, &held);
        tree.OnModConstruction();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), m_messages->GetText(12));
        QCOMPARE(held, (QStringList{QStringLiteral("open"), name, QStringLiteral("2")}));
        QCOMPARE(tree.GetConstructions().begin()->ConstructionName, QStringLiteral("Стена 1"));
        QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("Стена 1"));
        QCOMPARE(changed.count(), 0);
    }

    // A name another construction bears: message 35 where it is typed,
    // nothing changes; a construction may keep its own name.
    void duplicateNameRefused()
    {
        QConstructionTree tree;
        Init(tree, 0, {Construction(QStringLiteral("Стена 1"), {}), Construction(QStringLiteral("Стена 2"), {})});
        QStringList held;
        AnswerRefusedNameDialog(QStringLiteral("Стена 1"), 1, &held);
        tree.OnAddConstruction();
        QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).icon, int(QMessageBox::Critical));
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), m_messages->GetText(35, QStringLiteral("Стена 1")));
        QCOMPARE(held, (QStringList{QStringLiteral("open"), QStringLiteral("Стена 1"), QStringLiteral("1")}));
        QCOMPARE(tree.GetConstructions().size(), std::size_t(2));

        tree.setCurrentItem(tree.topLevelItem(1));
        held.clear();
        AnswerRefusedNameDialog(QStringLiteral("Стена 1"), 1, &held);
        tree.OnModConstruction();
        QCOMPARE(held, (QStringList{QStringLiteral("open"), QStringLiteral("Стена 1"), QStringLiteral("1")}));
        QCOMPARE(tree.topLevelItem(1)->text(0), QStringLiteral("Стена 2"));

        // Same name, other variant: accepted and recalculated.
        AnswerNameDialog(QStringLiteral("Стена 2"), 2);
        tree.OnModConstruction();
        QCOMPARE(tree.topLevelItem(1)->text(2), QStringLiteral("0.23"));
        QCOMPARE(tree.GetConstructions().rbegin()->ConstructionParamIdx, 2);

        // Renamed: the set follows, the layer items stay.
        AnswerNameDialog(QStringLiteral("Стена наружная"), 2);
        tree.OnModConstruction();
        QCOMPARE(tree.topLevelItem(1)->text(0), QStringLiteral("Стена наружная"));
        QCOMPARE(tree.GetConstructions().count(CConstructionData(QStringLiteral("Стена 2"))), std::size_t(0));
        QCOMPARE(tree.GetConstructions().count(CConstructionData(QStringLiteral("Стена наружная"))), std::size_t(1));
    }

    // The name dialog accepted as it opened leaves the construction, and so
    // the project, as it is: no change is reported. Another variant is one.
    void untouchedConstructionIsNoChange()
    {
        // Stored as the calculation gives it: a layer of 20 cm and 0.5 W/(m K).
        CConstructionData stored = Construction(QStringLiteral("Стена 1"), {CLayerData(1, QStringLiteral("Кирпич"), 20.0, 0.5)});
        stored.ConstructionKind = CConstructionData::KindWall;
        CalculateConstruction(stored);
        QConstructionTree tree;
        Init(tree, 0, {stored});
        tree.TakeChange();
        tree.setCurrentItem(tree.topLevelItem(0));
        QSignalSpy changed(&tree, &QConstructionTree::treeChanged);
        QString shownName;
        QuorelTest::AnswerNextDialogOf(CConstructionInputDialog::staticMetaObject, [&shownName](QDialog* dialog) {
            shownName = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text();
            QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit")), Qt::Key_Return);
            if (dialog->isVisible())
                dialog->done(QDialog::Rejected);
        });
        tree.OnModConstruction();
        QCOMPARE(shownName, QStringLiteral("Стена 1"));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!tree.TakeChange());

        AnswerNameDialog(QStringLiteral("Стена 1"), 1);
        tree.OnModConstruction();
        QCOMPARE(changed.count(), 1);
        QVERIFY(tree.TakeChange());
        QCOMPARE(tree.GetConstructions().begin()->ConstructionParamIdx, 1);
    }

    void defaultNames_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("empty wall tree") << 0 << QStringList() << QStringLiteral("Стена 1");
        QTest::newRow("largest last number") << 0 << QStringList{"Стена 2", "Наружная стена 7"}
                                             << QStringLiteral("Стена 8");
        QTest::newRow("no number counts 0") << 1 << QStringList{"Пол утеплённый"} << QStringLiteral("Пол 1");
        QTest::newRow("ceilings") << 2 << QStringList{"Перекрытие 3"} << QStringLiteral("Перекрытие 4");
    }

    void defaultNames()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, existing);
        QFETCH(QString, proposed);
        TConstructionSet set;
        for (const QString& name : existing)
            set.insert(CConstructionData(name));
        QConstructionTree tree;
        Init(tree, kind, set);
        QCOMPARE(tree.DefaultConstructionName(), proposed);

        // The name dialog opens with it; cancelling changes nothing.
        QString shown;
        QuorelTest::AnswerNextDialog(QStringLiteral("Конструкция"), [&shown](QDialog* dialog) {
            shown = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text();
            dialog->reject();
        });
        QSignalSpy changed(&tree, &QConstructionTree::treeChanged);
        tree.OnAddConstruction();
        QCOMPARE(shown, proposed);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(tree.GetConstructions().size(), std::size_t(existing.size()));
    }

    // Cancelling the layer picker still reports a change.
    void cancelledPickerEmitsChange()
    {
        QConstructionTree tree;
        Init(tree, 1, {Construction(QStringLiteral("Пол 1"), {})});
        tree.setCurrentItem(tree.topLevelItem(0));
        QSignalSpy changed(&tree, &QConstructionTree::treeChanged);
        QuorelTest::RejectNextDialog(QStringLiteral("Параметры слоя"));
        tree.OnAddLayer();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(tree.topLevelItem(0)->childCount(), 0);
    }

    void contextMenu()
    {
        QConstructionTree walls;
        Init(walls, 0);
        QCOMPARE(ActionTexts(walls), QStringList{"Добавить конструкцию..."});
        QConstructionTree floors;
        Init(floors, 1);
        QCOMPARE(ActionTexts(floors), (QStringList{"Добавить конструкцию...", "|", "Пояснение..."}));

        AnswerNameDialog(QStringLiteral("Пол 1"), 0);
        floors.OnAddConstruction();
        QTreeWidgetItem* item = floors.topLevelItem(0);
        floors.OnClickTree(item, 0);
        QCOMPARE(ActionTexts(floors),
                 (QStringList{"Добавить слой...", "|", "Добавить конструкцию...", "Изменить конструкцию...",
                              "Удалить конструкцию", "|", "Пояснение..."}));
        auto* layer = new QTreeWidgetItem(item, QStringList{"a: b", "1"});
        floors.OnClickTree(layer, 0);
        QCOMPARE(ActionTexts(floors), (QStringList{"Изменить слой...", "Удалить слой", "|", "Пояснение..."}));

        // Deleting the last construction: No keeps it, Yes removes it and
        // the empty tree's actions come back.
        floors.setCurrentItem(item);
        QuorelTest::AnswerNextMessageBox(QMessageBox::No, QStringLiteral("Подтверждаете удаление конструкции?"));
        floors.OnDelConstruction();
        QCOMPARE(floors.topLevelItemCount(), 1);
        QuorelTest::ExpectMessageBox(m_messages->GetText(4), QMessageBox::Yes);
        floors.OnDelConstruction();
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), m_messages->GetText(4));
        QCOMPARE(floors.topLevelItemCount(), 0);
        QVERIFY(floors.GetConstructions().empty());
        QCOMPARE(ActionTexts(floors), (QStringList{"Добавить конструкцию...", "|", "Пояснение..."}));
    }

    // A right click offers what the item under the pointer allows, whichever
    // item was current or clicked before; the item becomes the current one.
    void contextMenuFollowsPointer()
    {
        QConstructionTree walls;
        Init(walls, 0, {Construction(QStringLiteral("Стена 1"), {CLayerData(1, QStringLiteral("a: b"), 10.0, 0.5)})});
        walls.resize(400, 300);
        walls.show();
        QVERIFY(QTest::qWaitForWindowExposed(&walls));
        AnswerNameDialog(QStringLiteral("Стена 2"), 0);
        walls.OnAddConstruction();
        QCOMPARE(walls.topLevelItemCount(), 2);
        QTreeWidgetItem* added = walls.topLevelItem(1);
        QCOMPARE(added->text(0), QStringLiteral("Стена 2"));
        QVERIFY(walls.currentItem() != added);

        const QStringList constructionMenu{"Добавить слой...", "|", "Добавить конструкцию...",
                                           "Изменить конструкцию...", "Удалить конструкцию"};
        QCOMPARE(MenuAt(walls, walls.visualItemRect(added).center()), constructionMenu);
        QCOMPARE(walls.currentItem(), added);

        QTreeWidgetItem* first = walls.topLevelItem(0);
        first->setExpanded(true);
        QTreeWidgetItem* layer = first->child(0);
        QCOMPARE(MenuAt(walls, walls.visualItemRect(layer).center()),
                 (QStringList{"Изменить слой...", "Удалить слой"}));
        QCOMPARE(walls.currentItem(), layer);

        // Beside the items: only a new construction.
        const QPoint below(10, walls.viewport()->height() - 5);
        QVERIFY(!walls.itemAt(below));
        QCOMPARE(MenuAt(walls, below), QStringList{"Добавить конструкцию..."});

        // The menu's "Добавить слой..." acts on the item right-clicked.
        QCOMPARE(MenuAt(walls, walls.visualItemRect(added).center()), constructionMenu);
        AnswerLayerPicker(QStringLiteral("0,5"), QStringLiteral("10"));
        walls.OnAddLayer();
        QCOMPARE(added->childCount(), 1);
        QCOMPARE(first->childCount(), 1);
    }

    // The ceiling name dialog lists the ceiling kinds and keeps the chosen one.
    void ceilingKindPreselected()
    {
        CConstructionData construction(QStringLiteral("Перекрытие 1"));
        construction.ConstructionTypeName = QStringLiteral("Перекрытие чердачное");
        construction.ConstructionAlpha = 12.0;
        construction.ConstructionKn = 0.9;
        QConstructionTree tree;
        Init(tree, 2, {construction});
        tree.setCurrentItem(tree.topLevelItem(0));
        QStringList items;
        QString current;
        QuorelTest::AnswerNextDialog(QStringLiteral("Конструкция"), [&](QDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("comboBox"));
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            current = combo->currentText();
            dialog->reject();
        });
        tree.OnModConstruction();
        QCOMPARE(items, (QStringList{"Перекрытие чердачное", "Покрытие бесчердачное"}));
        QCOMPARE(current, QStringLiteral("Перекрытие чердачное"));
    }

    // Layer picker preselection: a layer text without exactly one ":" opens
    // the picker without one; the changed layer keeps its number.
    void layerChanged()
    {
        QConstructionTree tree;
        Init(tree, 0, {Construction(QStringLiteral("Стена 1"), {CLayerData(5, "без двоеточия", 10, 1)})});
        QTreeWidgetItem* layer = tree.topLevelItem(0)->child(0);
        tree.setCurrentItem(layer);
        AnswerLayerPicker(QStringLiteral("0.25"), QStringLiteral("5"));
        tree.OnModLayer();
        const CConstructionData& stored = *tree.GetConstructions().begin();
        QCOMPARE(stored.Layers.size(), std::size_t(1));
        QCOMPARE(stored.Layers.begin()->LayerMaterialID, 5u);
        // 0.05 / 0.25 = 0.2; + 0.158 = 0.358; K = 2.793.
        QCOMPARE(Texts(tree.topLevelItem(0), 2, 3), (QStringList{"0.358", "2.793"}));
        QCOMPARE(layer->text(0), QConstructionTree::LayerItemText(*stored.Layers.begin()));
        QVERIFY(layer->text(0).endsWith(stored.Layers.begin()->LayerMaterial));
    }

    // "Изменить слой..." opens the picker with the layer as the project
    // holds it (not the database's conductivity: the fixture gives the brick
    // 0.81 and the concrete 1.86); OK without a change leaves the layer and
    // the construction's values as they were. The concrete of a ground floor
    // lies beyond the floors' limit 1.2 and is listed all the same.
    void storedLayerKept_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("thickness");
        QTest::addColumn<double>("lambda");
        QTest::addColumn<QStringList>("shown");  // material item, conductivity, thickness
        QTest::addColumn<QStringList>("values");

        // 0.38 / 0.7 = 0.54286; + 0.158 = 0.70086; K = 1.42682.
        QTest::newRow("wall") << 0
                              << QStringLiteral("Кирпичная кладка из сплошного кирпича: Кирпич глиняный обыкновенный "
                                                "на цементно-песчаном растворе 1800")
                              << 38.0 << 0.7
                              << QStringList{QStringLiteral("Кирпич глиняный обыкновенный на цементно-песчаном "
                                                            "растворе 1800 (λ = 0.81)"),
                                             QStringLiteral("0.7"), QStringLiteral("38")}
                              << QStringList{QStringLiteral("0.7009"), QStringLiteral("1.427")};
        // 0.2 / 1.7 = 0.11765; zone I: 2.1 + 0.11765 = 2.21765, K = 0.45093.
        QTest::newRow("ground floor beyond the limit")
            << 1 << QStringLiteral("Бетоны на природных плотных заполнителях: Бетон на гравии или щебне из природного "
                                   "камня 2400")
            << 20.0 << 1.7
            << QStringList{QStringLiteral("Бетон на гравии или щебне из природного камня 2400 (λ = 1.86)"),
                           QStringLiteral("1.7"), QStringLiteral("20")}
            << QStringList{QStringLiteral("2.218"), QStringLiteral("0.4509")};
        // 0.05 / 0.18 = 0.27778; + 0.158 = 0.43578; K = 2.29475.
        QTest::newRow("not in the database") << 0 << QStringLiteral("Дерево: Сосна") << 5.0 << 0.18
                                             << QStringList{QStringLiteral("Сосна (нет в базе)"),
                                                            QStringLiteral("0.18"), QStringLiteral("5")}
                                             << QStringList{QStringLiteral("0.4358"), QStringLiteral("2.295")};
    }

    void storedLayerKept()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(double, thickness);
        QFETCH(double, lambda);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, values);

        // As a project holds it: calculated when it was last changed.
        CConstructionData construction = Construction(QStringLiteral("К 1"), {CLayerData(3, text, thickness, lambda)});
        construction.ConstructionKind = kind;
        CalculateConstruction(construction);
        QConstructionTree tree;
        Init(tree, kind, {construction});
        QTreeWidgetItem* item = tree.topLevelItem(0);
        QCOMPARE(Texts(item, 2, 3), values);
        tree.setCurrentItem(item->child(0));
        QStringList preset;
        QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [&preset](QDialog* dialog) {
            preset << dialog->findChild<QComboBox*>(QStringLiteral("m_pLayerCmb"))->currentText()
                   << dialog->findChild<QLineEdit*>(QStringLiteral("m_pK"))->text()
                   << dialog->findChild<QLineEdit*>(QStringLiteral("m_pThickness"))->text();
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        tree.OnModLayer();
        QCOMPARE(preset, shown);
        const CConstructionData& stored = *tree.GetConstructions().begin();
        QCOMPARE(stored.Layers.size(), std::size_t(1));
        const CLayerData& layer = *stored.Layers.begin();
        QCOMPARE(layer.LayerMaterialID, 3u);
        QCOMPARE(layer.LayerMaterial, text);
        QCOMPARE(layer.Thickness, thickness);
        QCOMPARE(layer.Lambda, lambda);
        QCOMPARE(item->child(0)->text(0), QConstructionTree::LayerItemText(layer));
        QVERIFY(item->child(0)->text(0).endsWith(QStringLiteral(" — ") + text));
        QCOMPARE(Texts(item, 2, 3), values);
    }

    // The name dialog of each kind and the layer picker, as the context menu
    // or a double-click opens them from step 2, show every text whole at
    // their opening size (the labels of the step-2 trees).
    void menuDialogsFit_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("layer");
        QTest::newRow("wall name") << 0 << QStringLiteral("Наличие вентилируемой воздушной прослойки: ") << false;
        QTest::newRow("floor name") << 1 << QStringLiteral("Наличие лаг: ") << false;
        QTest::newRow("ceiling name") << 2 << QStringLiteral("Выберите тип перекрытия: ") << false;
        QTest::newRow("layer picker") << 0 << QStringLiteral("Наличие вентилируемой воздушной прослойки: ") << true;
    }

    void menuDialogsFit()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(bool, layer);
        CConstructionData construction(QStringLiteral("Конструкция 1"));
        construction.ConstructionTypeName = QStringLiteral("Перекрытие чердачное");
        QConstructionTree tree;
        tree.Initialize(m_messages, m_holder->GetMaterialDatabase(), CeilingKinds(), {construction}, label, kind);
        tree.FillConstructionTree();
        tree.setCurrentItem(tree.topLevelItem(0));
        QStringList cut;
        bool shown = false;
        QuorelTest::AnswerNextDialog(layer ? QStringLiteral("Параметры слоя") : QStringLiteral("Конструкция"),
                                     [&](QDialog* dialog) {
            shown = true;
            cut = QuorelTest::CutTexts(dialog, dialog->size(), {}, false);
            dialog->reject();
        });
        if (layer)
            tree.OnAddLayer();
        else
            tree.OnDblClickTree(tree.topLevelItem(0), 0);
        QVERIFY(shown);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void clearAndRefill()
    {
        QConstructionTree tree;
        Init(tree, 0, {Construction(QStringLiteral("Стена 1"), {CLayerData(1, "a: b", 10, 1)})});
        QCOMPARE(tree.topLevelItemCount(), 1);
        tree.ClearConstructions();
        QCOMPARE(tree.topLevelItemCount(), 0);
        QVERIFY(tree.GetConstructions().empty());
    }
};

QTEST_MAIN(TestConstructionTree)
#include "tst_heatloss_tree.moc"
