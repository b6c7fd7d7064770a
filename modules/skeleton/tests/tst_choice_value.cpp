// A choice and a tick of a record: read by the one reader rule, shown by a
// combo box and a check box that are their views, a choice picked again
// bringing back what follows it; and the one record tracker that tells a
// record as shown from the record now.

#include "ChoiceValue.h"
#include "FieldKeys.h"
#include "FieldValue.h"
#include "ModalAnswerer.h"
#include "ProjectElementWriter.h"
#include "RecordDialog.h"
#include "RecordTracker.h"
#include "XmlValue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using QuorelModuleSkeleton::CChoiceSpec;
using QuorelModuleSkeleton::CChoiceValue;
using QuorelModuleSkeleton::CFieldTable;
using QuorelModuleSkeleton::CFieldValue;
using QuorelModuleSkeleton::CFlagValue;
using QuorelModuleSkeleton::CKeptName;
using QuorelModuleSkeleton::EChoiceRead;
using QuorelModuleSkeleton::EUnknownName;

namespace
{

QStringList Materials()
{
    return {QStringLiteral("Минвата"), QStringLiteral("Пенополистирол"), QStringLiteral("Кирпич")};
}

const CFieldTable kTable(
    {
        {"Lambda", "Теплопроводность, Вт/(м °С)", QuorelAuxiliary::CValueRange{0.0, 1000.0}, 3, false},
        {"Length", "Длина, м", QuorelAuxiliary::LengthRange, 2, false},
    },
    {
        {"Material", "материал", Materials, EUnknownName::Keep},
        {"Kind", "вид", Materials, EUnknownName::Refuse},
        {"Coolant", "теплоноситель", nullptr, EUnknownName::Keep},
    },
    {
        {"Corner", "угловое"},
    });

QDomElement Parse(QDomDocument& document, const QString& xml)
{
    document.setContent(QStringLiteral("<root>") + xml + QStringLiteral("</root>"));
    return document.documentElement().firstChildElement();
}

// A layer record: its material (a choice whose λ follows it), its length,
// its corner tick.
struct CLayer
{
    QString material = QStringLiteral("Минвата");
    double lambda = 0.045;
    double length = 2.5;
    bool corner = false;

    bool operator==(const CLayer& o) const
    {
        return material == o.material && lambda == o.lambda && length == o.length && corner == o.corner;
    }
};

// λ of a material as the reference base gives it.
double BaseLambda(const QString& material)
{
    return material == QStringLiteral("Кирпич") ? 0.81 : material == QStringLiteral("Пенополистирол") ? 0.041 : 0.05;
}

// A record dialog whose widgets are views of the record's values: a pick
// writes the record and fills λ from the base; the material picked again
// brings λ back as shown, with no code of the dialog's own for it.
class CLayerDialog : public QuorelModuleSkeleton::CRecordDialog
{
public:
    explicit CLayerDialog(const CLayer& layer) : values(this, &kTable, QStringLiteral("Слой")), record(layer)
    {
        auto* layout = new QVBoxLayout(this);
        combo = new QComboBox(this);
        lambdaEdit = new QLineEdit(this);
        lengthEdit = new QLineEdit(this);
        tick = new QCheckBox(QStringLiteral("Угловое"), this);
        ok = new QPushButton(QStringLiteral("Принять"), this);
        for (QWidget* widget : std::initializer_list<QWidget*>{combo, lambdaEdit, lengthEdit, tick, ok})
            layout->addWidget(widget);
        connect(ok, &QPushButton::clicked, this, [this] {
            if (values.FinishEdits())
                accept();
        });
        SetAcceptButton(ok);

        material = values.Choice("Material");
        lambda = values["Lambda"];
        length = values["Length"];
        corner = values.Flag("Corner");
        lambda->SetValue(record.lambda);
        length->SetValue(record.length);
        corner->SetValue(record.corner);
        material->SetValue(record.material);
        material->AddDependent(lambda);
        material->Bind(combo);
        lambda->Bind(lambdaEdit);
        length->Bind(lengthEdit);
        corner->Bind(tick);
        connect(material, &CChoiceValue::Chosen, this, [this](const QString& name) { record.material = name; });
        connect(material, &CChoiceValue::Picked, this, [this](const QString& name) {
            lambda->SetValue(BaseLambda(name));
            record.lambda = lambda->Value();
        });
        connect(lambda, &CFieldValue::Committed, this, [this](double value) { record.lambda = value; });
        connect(length, &CFieldValue::Committed, this, [this](double value) { record.length = value; });
        connect(corner, &CFlagValue::Committed, this, [this](bool on) { record.corner = on; });
    }

    QString EditedState() const override
    {
        return record.material + QLatin1Char('\n') + QString::number(record.lambda, 'g', 17) + QLatin1Char('\n')
            + QString::number(record.length, 'g', 17) + QLatin1Char('\n') + QString::number(record.corner);
    }

    QuorelModuleSkeleton::CFieldValues values;
    CLayer record;
    CChoiceValue* material = nullptr;
    CFieldValue* lambda = nullptr;
    CFieldValue* length = nullptr;
    CFlagValue* corner = nullptr;
    QComboBox* combo = nullptr;
    QLineEdit* lambdaEdit = nullptr;
    QLineEdit* lengthEdit = nullptr;
    QCheckBox* tick = nullptr;
    QPushButton* ok = nullptr;
};

void TypeInto(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QuorelTest::LeaveField(edit);
}

// Picks by the keyboard the item of that name.
void PickByKeys(QComboBox* combo, const QString& name)
{
    combo->setFocus();
    const int target = combo->findData(name);
    QVERIFY2(target >= 0, qPrintable(name));
    while (combo->currentIndex() != target)
    {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before < target ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(combo->currentIndex() != before);
    }
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

class TestChoiceValue : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QuorelTest::ClearAnswers();
        QuorelAuxiliary::ClearReadRefusal();
    }
    void cleanup() { QuorelTest::ClearAnswers(); }

    // A stored name: one of the list taken; one it lacks, or an empty one,
    // kept and noted (Keep) or refused aloud naming element and attribute
    // (Refuse), the value in force staying; never the list's first in its
    // place; a missing element keeps the value without a word.
    void readChoice_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("wellFormed");
        QTest::addColumn<QString>("said");

        const QString inForce = QStringLiteral("Кирпич");
        QTest::newRow("listed") << "Material" << "<Material value=\"Пенополистирол\"/>" << int(EChoiceRead::Listed)
                                << "Пенополистирол" << true << "";
        QTest::newRow("unknown, kept") << "Material" << "<Material value=\"Нечто\"/>" << int(EChoiceRead::Kept)
                                       << "Нечто" << true << "Material: Нечто";
        QTest::newRow("empty, kept") << "Material" << "<Material value=\"\"/>" << int(EChoiceRead::Kept) << ""
                                     << true << "Material: ";
        QTest::newRow("missing") << "Material" << "<Other value=\"Нечто\"/>" << int(EChoiceRead::Missing) << inForce
                                 << true << "";
        QTest::newRow("unknown, refused") << "Kind" << "<Kind value=\"Нечто\"/>" << int(EChoiceRead::Refused)
                                          << inForce << false << "Kind: вид \"Нечто\" программе неизвестен";
        QTest::newRow("empty, refused") << "Kind" << "<Kind value=\"\"/>" << int(EChoiceRead::Refused) << inForce
                                        << false << "Kind: вид не задан";
        QTest::newRow("case differs, refused") << "Kind" << "<Kind value=\"кирпич\"/>" << int(EChoiceRead::Refused)
                                               << inForce << false << "Kind: вид \"кирпич\" программе неизвестен";
        QTest::newRow("reference, listed") << "Coolant" << "<Coolant value=\"Вода\"/>" << int(EChoiceRead::Listed)
                                           << "Вода" << true << "";
        QTest::newRow("reference, unknown kept") << "Coolant" << "<Coolant value=\"Нечто\"/>"
                                                 << int(EChoiceRead::Kept) << "Нечто" << true << "Coolant: Нечто";
    }
    void readChoice()
    {
        QFETCH(QString, key);
        QFETCH(QString, xml);
        QFETCH(int, result);
        QFETCH(QString, value);
        QFETCH(bool, wellFormed);
        QFETCH(QString, said);

        QDomDocument document;
        document.setContent(QStringLiteral("<root><Module>") + xml + QStringLiteral("</Module></root>"));
        const QDomElement module = document.documentElement().firstChildElement();
        QString read = QStringLiteral("Кирпич");
        bool formed = true;
        std::vector<CKeptName> kept;
        const QStringList coolants{QStringLiteral("Вода"), QStringLiteral("Этиленгликоль 40%")};
        const EChoiceRead got = QuorelModuleSkeleton::ReadChoiceValue(
            module, kTable.Choice(qPrintable(key)), key == QLatin1String("Coolant") ? coolants : QStringList(), read,
            &formed, &kept);
        QCOMPARE(int(got), result);
        QCOMPARE(read, value);
        QCOMPARE(formed, wellFormed);
        QuorelAuxiliary::CReadRefusal refusal;
        const bool refused = QuorelAuxiliary::LastReadRefusal(&refusal);
        QCOMPARE(refused, result == int(EChoiceRead::Refused));
        if (refused)
        {
            QCOMPARE(refusal.element, QStringLiteral("Module/") + key);
            QCOMPARE(refusal.attribute, QStringLiteral("value"));
            QCOMPARE(key + QStringLiteral(": ") + refusal.reason, said);
        }
        QCOMPARE(kept.size(), size_t(result == int(EChoiceRead::Kept) ? 1 : 0));
        if (!kept.empty())
        {
            QCOMPARE(kept.front().element, QStringLiteral("Module/") + key);
            QCOMPARE(key + QStringLiteral(": ") + kept.front().text, said);
            QVERIFY(QuorelModuleSkeleton::KeptNameText(kept.front()).contains(kept.front().element));
        }
    }

    // The same rule for a name held in an attribute of the record's element.
    void readChoiceAttribute()
    {
        QDomDocument document;
        const QDomElement layer = Parse(document, QStringLiteral("<Layer Kind=\"Нечто\" Material=\"Нечто\"/>"));
        QString kind = QStringLiteral("Кирпич");
        QString material = QStringLiteral("Кирпич");
        bool formed = true;
        QCOMPARE(int(QuorelModuleSkeleton::ReadChoiceAttribute(layer, kTable.Choice("Material"), QStringList(),
                                                               material, &formed)),
                 int(EChoiceRead::Kept));
        QCOMPARE(material, QStringLiteral("Нечто"));
        QVERIFY(formed);
        QCOMPARE(int(QuorelModuleSkeleton::ReadChoiceAttribute(layer, kTable.Choice("Kind"), QStringList(), kind,
                                                               &formed)),
                 int(EChoiceRead::Refused));
        QCOMPARE(kind, QStringLiteral("Кирпич"));
        QVERIFY(!formed);
        QuorelAuxiliary::CReadRefusal refusal;
        QVERIFY(QuorelAuxiliary::LastReadRefusal(&refusal));
        QCOMPARE(refusal.element, QStringLiteral("Layer"));
        QCOMPARE(refusal.attribute, QStringLiteral("Kind"));
    }

    // A tick is 0 or 1; anything else is refused with its element and
    // attribute and the tick in force stays.
    void readFlag_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("value");
        QTest::newRow("0") << "0" << true << false;
        QTest::newRow("1") << "1" << true << true;
        QTest::newRow("2") << "2" << false << true;
        QTest::newRow("-1") << "-1" << false << true;
        QTest::newRow("0.5") << "0.5" << false << true;
        QTest::newRow("2.5") << "2.5" << false << true;
        QTest::newRow("text") << "да" << false << true;
        QTest::newRow("empty") << "" << false << true;
        QTest::newRow("nan") << "nan" << false << true;
    }
    void readFlag()
    {
        QFETCH(QString, stored);
        QFETCH(bool, taken);
        QFETCH(bool, value);
        for (const bool attribute : {false, true})
        {
            QuorelAuxiliary::ClearReadRefusal();
            QDomDocument document;
            const QDomElement module =
                Parse(document, attribute ? QStringLiteral("<Module Corner=\"%1\"/>").arg(stored)
                                          : QStringLiteral("<Module><Corner value=\"%1\"/></Module>").arg(stored));
            bool corner = true;
            bool formed = true;
            const bool read = attribute
                ? QuorelModuleSkeleton::ReadFlagAttribute(module, kTable.Flag("Corner"), corner, &formed)
                : QuorelModuleSkeleton::ReadFlagValue(module, kTable.Flag("Corner"), corner, &formed);
            QCOMPARE(read, taken);
            QCOMPARE(formed, taken);
            QCOMPARE(corner, value);
            QuorelAuxiliary::CReadRefusal refusal;
            QCOMPARE(QuorelAuxiliary::LastReadRefusal(&refusal), !taken);
            if (!taken)
            {
                QCOMPARE(refusal.element, attribute ? QStringLiteral("Module") : QStringLiteral("Module/Corner"));
                QCOMPARE(refusal.attribute, attribute ? QStringLiteral("Corner") : QStringLiteral("value"));
                QCOMPARE(refusal.text, stored);
            }
        }
        // Missing: the tick in force, no word.
        QuorelAuxiliary::ClearReadRefusal();
        QDomDocument document;
        const QDomElement module = Parse(document, QStringLiteral("<Module/>"));
        bool corner = true;
        bool formed = true;
        QVERIFY(QuorelModuleSkeleton::ReadFlagValue(module, kTable.Flag("Corner"), corner, &formed));
        QVERIFY(corner && formed);
        QVERIFY(!QuorelAuxiliary::LastReadRefusal(nullptr));
    }

    // The combo box is a view: the list's names, a name it lacks listed
    // last marked and current, an empty one none current; never the first
    // item in its place.
    void comboShowsTheValue_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("current");
        const QStringList listed = Materials();
        QTest::newRow("listed") << "Кирпич" << listed << 2;
        QTest::newRow("unknown") << "Нечто" << (listed + QStringList{QStringLiteral("Нечто (нет в базе)")}) << 3;
        QTest::newRow("empty") << "" << listed << -1;
    }
    void comboShowsTheValue()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, items);
        QFETCH(int, current);
        QComboBox combo;
        CChoiceValue value(kTable.Choice("Material"));
        value.SetValue(stored);
        QSignalSpy chosen(&value, &CChoiceValue::Chosen);
        value.Bind(&combo);
        QCOMPARE(Items(&combo), items);
        QCOMPARE(combo.currentIndex(), current);
        QCOMPARE(value.Value(), stored);
        QCOMPARE(value.IsListed(), current >= 0 && current < Materials().size());
        QCOMPARE(QuorelModuleSkeleton::ChoiceValueOf(&combo), &value);
        QCOMPARE(chosen.count(), 0);
        // The reference names given later fill the view again, the name kept.
        value.SetNames({QStringLiteral("Кирпич")});
        QCOMPARE(combo.itemData(combo.currentIndex()).toString(), stored);
        QCOMPARE(value.Value(), stored);
        QCOMPARE(chosen.count(), 0);
    }

    // A name the list lacks stays to be picked again after another was
    // picked, and picked again it is the record's once more.
    void unknownNamePickedAgain()
    {
        QComboBox combo;
        CChoiceValue value(kTable.Choice("Material"));
        value.SetValue(QStringLiteral("Нечто"));
        value.Bind(&combo);
        QSignalSpy chosen(&value, &CChoiceValue::Chosen);
        QSignalSpy putBack(&value, &CChoiceValue::PutBack);
        PickByKeys(&combo, QStringLiteral("Кирпич"));
        QCOMPARE(value.Value(), QStringLiteral("Кирпич"));
        PickByKeys(&combo, QStringLiteral("Нечто"));
        QCOMPARE(value.Value(), QStringLiteral("Нечто"));
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.last().at(0).toString(), QStringLiteral("Нечто"));
        QCOMPARE(putBack.count(), 1);
    }

    // A record's name set anew (another record shown, or a list that
    // followed another choice) is the name shown: the name shown before,
    // which the list lacks, is listed no more.
    void nameSetAnewDropsTheNameShownBefore()
    {
        QComboBox combo;
        CChoiceValue value(kTable.Choice("Material"));
        value.SetValue(QStringLiteral("Нечто"));
        value.Bind(&combo);
        QVERIFY(Items(&combo).contains(QStringLiteral("Нечто") + QuorelModuleSkeleton::UnknownNameMark()));
        value.SetValue(QStringLiteral("Кирпич"));
        QCOMPARE(combo.currentText(), QStringLiteral("Кирпич"));
        for (const QString& item : Items(&combo))
            QVERIFY2(!item.endsWith(QuorelModuleSkeleton::UnknownNameMark()), qPrintable(item));
    }

    // A list that follows another choice offers only its own names: the
    // name shown, once another list replaced the one that held it, is not
    // listed marked as one the program lacks; a list that holds it again
    // offers it, and picked it is put back.
    void followingListOffersOnlyItsNames()
    {
        QComboBox combo;
        CChoiceValue value(kTable.Choice("Material"));
        value.SetNames({QStringLiteral("Кирпич"), QStringLiteral("Бетон")});
        value.SetValue(QStringLiteral("Бетон"));
        value.SetOffersShownName(false);
        value.Bind(&combo);
        value.SetNames({QStringLiteral("Дерево")});
        value.ShowValue(QStringLiteral("Дерево"));
        QCOMPARE(Items(&combo), QStringList{QStringLiteral("Дерево")});
        // Offered as by default, the shown name would be listed marked.
        value.SetOffersShownName(true);
        QCOMPARE(combo.count(), 2);
        value.SetOffersShownName(false);
        QSignalSpy putBack(&value, &CChoiceValue::PutBack);
        value.SetNames({QStringLiteral("Кирпич"), QStringLiteral("Бетон")});
        PickByKeys(&combo, QStringLiteral("Бетон"));
        QCOMPARE(value.Value(), QStringLiteral("Бетон"));
        QCOMPARE(putBack.count(), 1);
    }

    // A level of a cascade: its list follows the level above, so the name
    // it was shown with is not offered, marked, in another level's list;
    // a list that holds it offers it, and so does one while it is the value.
    void listFollowingAnotherOffersTheShownNameOnlyWhereListed()
    {
        for (const bool follows : {false, true})
        {
            QComboBox combo;
            CChoiceValue value(kTable.Choice("Coolant"));
            value.SetOffersShownName(!follows);
            value.SetNames({QStringLiteral("Вода"), QStringLiteral("Рассол")});
            value.SetValue(QStringLiteral("Вода"));
            value.Bind(&combo);
            value.SetNames({QStringLiteral("Гликоль"), QStringLiteral("Антифриз")});
            value.ShowValue(QStringLiteral("Гликоль"));
            QCOMPARE(combo.count(), follows ? 2 : 3);
            QCOMPARE(combo.findData(QStringLiteral("Вода")) >= 0, !follows);
            value.SetNames({QStringLiteral("Вода"), QStringLiteral("Гликоль")});
            QCOMPARE(combo.count(), 2);
            value.SetNames({QStringLiteral("Антифриз")});
            value.ShowValue(QStringLiteral("Вода"));
            QCOMPARE(combo.currentText(), QStringLiteral("Вода") + QuorelModuleSkeleton::UnknownNameMark());
        }
    }

    // A number typed back to the value the record was shown with brings
    // back what followed it (its dependents), before Committed; another
    // value does not; a record shown anew is remembered anew.
    void numberTypedBackBringsItsDependentsBack()
    {
        QLineEdit edit;
        CFieldValue value(kTable.Field("Length"));
        value.Bind(&edit);
        double follower = 7.0;
        value.AddDependent([&follower] {
            const double shown = follower;
            return std::function<void()>([&follower, shown] { follower = shown; });
        });
        value.SetValue(5.0);
        value.MarkShown();
        QVERIFY(value.IsShownValue());
        double atCommit = -1.0;
        connect(&value, &CFieldValue::Committed, this, [&] {
            atCommit = follower;
            if (!value.IsShownValue())
                follower = value.Value() * 10.0;
        });
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        const auto type = [&edit](const QString& text) {
            edit.setFocus();
            edit.selectAll();
            QTest::keyClicks(&edit, text);
            QTest::keyClick(&edit, Qt::Key_Return);
        };
        type(QStringLiteral("6"));
        QVERIFY(!value.IsShownValue());
        QCOMPARE(follower, 60.0);
        type(QStringLiteral("5"));
        QVERIFY(value.IsShownValue());
        QCOMPARE(atCommit, 7.0);
        QCOMPARE(follower, 7.0);
        type(QStringLiteral("6"));
        QCOMPARE(follower, 60.0);
        value.MarkShown();
        type(QStringLiteral("5"));
        QCOMPARE(follower, 50.0);
        type(QStringLiteral("6"));
        QCOMPARE(atCommit, 60.0);
        QVERIFY(value.IsShownValue());
    }

    // A list may say in its own words what the name it lacks is: the item
    // reads so while it is shown and after another name was picked.
    void unknownNameInTheListsOwnWords()
    {
        QComboBox combo;
        CChoiceValue value(kTable.Choice("Material"));
        value.SetUnknownItemText([](const QString& name) { return name + QStringLiteral(" (нет в каталоге)"); });
        value.SetValue(QStringLiteral("Нечто"));
        value.Bind(&combo);
        QCOMPARE(Items(&combo), Materials() + QStringList{QStringLiteral("Нечто (нет в каталоге)")});
        PickByKeys(&combo, QStringLiteral("Кирпич"));
        QCOMPARE(combo.itemText(combo.count() - 1), QStringLiteral("Нечто (нет в каталоге)"));
        QCOMPARE(combo.currentText(), QStringLiteral("Кирпич"));
    }

    // An empty name listed: current while it is the value, there to be
    // picked again after another name; a record shown anew with another
    // list leaves no name of the one before listed.
    void emptyNameListed()
    {
        QComboBox combo;
        CChoiceValue value(kTable.Choice("Material"));
        value.SetEmptyListed(true);
        value.SetValue(QString());
        value.Bind(&combo);
        QCOMPARE(Items(&combo), Materials() + QStringList{QStringLiteral("\"\" (нет в базе)")});
        QCOMPARE(combo.currentIndex(), Materials().size());
        QSignalSpy putBack(&value, &CChoiceValue::PutBack);
        PickByKeys(&combo, QStringLiteral("Кирпич"));
        QCOMPARE(value.Value(), QStringLiteral("Кирпич"));
        QCOMPARE(combo.count(), Materials().size() + 1);
        PickByKeys(&combo, QString());
        QCOMPARE(value.Value(), QString());
        QCOMPARE(putBack.count(), 1);

        value.SetNames({QStringLiteral("Кирпич")});
        value.SetValue(QStringLiteral("Кирпич"));
        QCOMPARE(Items(&combo), QStringList{QStringLiteral("Кирпич")});
    }

    // A value shown with another record (a dialog kept and filled again)
    // lists no name of the record shown before: a name the list lacks that
    // the last record held, picked away from, is not offered again.
    void anotherRecordForgetsTheNameShownBefore()
    {
        QComboBox combo;
        CChoiceValue value(kTable.Choice("Material"));
        value.SetValue(QStringLiteral("Нечто"));
        value.Bind(&combo);
        PickByKeys(&combo, QStringLiteral("Кирпич"));
        QCOMPARE(combo.count(), Materials().size() + 1);
        value.SetValue(Materials().first());
        QCOMPARE(Items(&combo), Materials());
        QCOMPARE(combo.currentIndex(), 0);
        QCOMPARE(value.ShownValue(), Materials().first());
    }

    // The check box is the view of the tick: a toggle of the user writes
    // the record; the program's value shows without a signal.
    void checkBoxIsTheTicksView()
    {
        QCheckBox box;
        CFlagValue flag(kTable.Flag("Corner"));
        flag.SetValue(true);
        flag.Bind(&box);
        QVERIFY(box.isChecked());
        QSignalSpy committed(&flag, &CFlagValue::Committed);
        flag.SetValue(false);
        QVERIFY(!box.isChecked());
        QCOMPARE(committed.count(), 0);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Space);
        QVERIFY(flag.Value());
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.last().at(0).toBool(), true);
        QCOMPARE(QuorelModuleSkeleton::FlagValueOf(&box), &flag);
    }

    // A «Нет»/«Да» list and a pair of radio buttons are views of a tick as
    // a check box is: the program's value shows in every view without a
    // signal; a key on any view switches the tick (Committed), the others
    // follow; a key on either button of the pair switches it back.
    void otherViewsOfTheTick()
    {
        QWidget window;
        auto* list = new QComboBox(&window);
        list->addItems({QStringLiteral("Нет"), QStringLiteral("Да")});
        auto* on = new QRadioButton(&window);
        auto* off = new QRadioButton(&window);
        CFlagValue flag(kTable.Flag("Corner"));
        flag.Bind(list);
        flag.Bind(on);
        flag.BindOff(off);
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(!on->isChecked() && off->isChecked());
        QSignalSpy committed(&flag, &CFlagValue::Committed);
        flag.SetValue(true);
        QVERIFY(list->currentIndex() == 1 && on->isChecked() && !off->isChecked());
        QCOMPARE(committed.count(), 0);
        QCOMPARE(QuorelModuleSkeleton::FlagValueOf(list), &flag);

        list->setFocus();
        QTest::keyClick(list, Qt::Key_Up);
        QVERIFY(!flag.Value());
        QVERIFY(!on->isChecked() && off->isChecked());
        QCOMPARE(committed.count(), 1);
        on->setFocus();
        QTest::keyClick(on, Qt::Key_Space);
        QVERIFY(flag.Value());
        QVERIFY(list->currentIndex() == 1 && on->isChecked() && !off->isChecked());
        QTest::keyClick(on, Qt::Key_Space);
        QVERIFY(!flag.Value());
        QVERIFY(!on->isChecked() && off->isChecked());
        off->setFocus();
        QTest::keyClick(off, Qt::Key_Space);
        QVERIFY(flag.Value());
        QVERIFY(on->isChecked() && !off->isChecked());
        QCOMPARE(committed.count(), 4);
    }

    // A material picked fills λ from the base; the material the record was
    // shown with picked again brings its stored λ back, in the view and in
    // the record, and the dialog is unchanged; OK then returns the stored
    // record.
    void choicePickedAgainBringsItsValuesBack_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("listed") << "Минвата";
        QTest::newRow("unknown") << "Нечто";
    }
    void choicePickedAgainBringsItsValuesBack()
    {
        QFETCH(QString, stored);
        CLayer layer;
        layer.material = stored;
        layer.lambda = 0.045; // the user's, not the base's 0.05
        CLayerDialog dialog(layer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.HasChanges());

        PickByKeys(dialog.combo, QStringLiteral("Кирпич"));
        QCOMPARE(dialog.record.material, QStringLiteral("Кирпич"));
        QCOMPARE(dialog.record.lambda, 0.81);
        QCOMPARE(dialog.lambdaEdit->text(), QStringLiteral("0.81"));
        QVERIFY(dialog.HasChanges());

        PickByKeys(dialog.combo, stored);
        QCOMPARE(dialog.record.material, stored);
        QCOMPARE(dialog.record.lambda, 0.045);
        QCOMPARE(dialog.lambdaEdit->text(), QStringLiteral("0.045"));
        QVERIFY(!dialog.HasChanges());

        QTest::keyClick(dialog.ok, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.record == layer);
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // Changed means the record differs from the record as shown: a tick
    // toggled twice, a value typed back, a choice put back are no change;
    // each left changed is one, and Escape asks.
    void trackerSeesTheRecordOnly_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("tick toggled twice") << 0;
        QTest::newRow("value typed back") << 1;
        QTest::newRow("choice put back") << 2;
    }
    void trackerSeesTheRecordOnly()
    {
        QFETCH(int, change);
        const CLayer layer;
        CLayerDialog dialog(layer);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto changeOnce = [&](bool back) {
            switch (change)
            {
            case 0:
                dialog.tick->setFocus();
                QTest::keyClick(dialog.tick, Qt::Key_Space);
                break;
            case 1:
                TypeInto(dialog.lengthEdit, back ? QStringLiteral("2.5") : QStringLiteral("7"));
                break;
            default:
                PickByKeys(dialog.combo, back ? layer.material : QStringLiteral("Пенополистирол"));
                break;
            }
        };
        changeOnce(false);
        QVERIFY(dialog.HasChanges());
        QVERIFY(!(dialog.record == layer));
        changeOnce(true);
        QVERIFY(dialog.record == layer);
        QVERIFY(!dialog.HasChanges());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(QuorelTest::AnsweredTexts().isEmpty());
    }

    // A dialog whose record is its values compares their values, never its
    // widgets: a text typed into a widget that is no view changes nothing.
    void valuesAreTheDefaultRecord()
    {
        class CValuesDialog : public QuorelModuleSkeleton::CRecordDialog
        {
        public:
            CValuesDialog() : values(this, &kTable)
            {
                auto* layout = new QVBoxLayout(this);
                combo = new QComboBox(this);
                note = new QLineEdit(this);
                tick = new QCheckBox(this);
                layout->addWidget(combo);
                layout->addWidget(note);
                layout->addWidget(tick);
                values.Choice("Material")->SetValue(QStringLiteral("Кирпич"));
                values.Choice("Material")->Bind(combo);
                values.Flag("Corner")->Bind(tick);
            }
            QuorelModuleSkeleton::CFieldValues values;
            QComboBox* combo;
            QLineEdit* note;
            QCheckBox* tick;
        } dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClicks(dialog.note, QStringLiteral("Riser"));
        QVERIFY(!dialog.HasChanges());
        dialog.tick->setFocus();
        QTest::keyClick(dialog.tick, Qt::Key_Space);
        QVERIFY(dialog.HasChanges());
        QTest::keyClick(dialog.tick, Qt::Key_Space);
        QVERIFY(!dialog.HasChanges());
        PickByKeys(dialog.combo, QStringLiteral("Минвата"));
        QVERIFY(dialog.HasChanges());
        PickByKeys(dialog.combo, QStringLiteral("Кирпич"));
        QVERIFY(!dialog.HasChanges());
    }

    // The tracker itself: shown against now, by text or by the element
    // written a piece at a time; nothing while no record is shown.
    void recordTracker()
    {
        QString record = QStringLiteral("<Layer Material=\"Кирпич\"/>");
        QuorelAuxiliary::CRecordTracker byText;
        byText.SetRecordText([&record] { return record; });
        QVERIFY(!byText.IsShown());
        QVERIFY(!byText.Changed());
        byText.MarkShown();
        QVERIFY(!byText.Changed());
        record = QStringLiteral("<Layer Material=\"Минвата\"/>");
        QVERIFY(byText.Changed());
        record = QStringLiteral("<Layer Material=\"Кирпич\"/>");
        QVERIFY(!byText.Changed());
        byText.MarkShownText(QStringLiteral("other"));
        QVERIFY(byText.Changed());
        byText.Forget();
        QVERIFY(!byText.Changed());

        QuorelAuxiliary::CRecordTracker byWriter;
        byWriter.SetRecordWriter([&record](QuorelAuxiliary::CProjectElementOutput& output) {
            output.Append(record.left(5));
            output.Append(record.mid(5));
        });
        byWriter.MarkShown();
        QVERIFY(!byWriter.Changed());
        QuorelAuxiliary::CProjectElementOutput saved;
        saved.Append(QStringLiteral("<Layer/>"));
        byWriter.MarkShown(saved);
        QVERIFY(byWriter.Changed());
        record = QStringLiteral("<Layer/>");
        QVERIFY(!byWriter.Changed());
    }
};

QTEST_MAIN(TestChoiceValue)
#include "tst_choice_value.moc"
