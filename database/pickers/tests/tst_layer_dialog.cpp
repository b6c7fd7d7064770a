// The construction-layer picker of the material database: the groups and
// materials it offers under a conductivity limit, the result text it
// returns, a layer's resistance from its record and the database's
// conductivity of a layer's material.

#include "LayerData.h"
#include "LayerDialog.h"
#include "MaterialDatabase.h"
#include "ModalAnswerer.h"
#include "PickersTestSupport.h"
#include "TextFit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <limits>

using namespace QuorelMaterialDatabase;

namespace
{

QStringList Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void ClickOk()
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), 
        [](QDialog* dialog) { dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click(); });
}

} // namespace

class TestLayerDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        QUOREL_VERIFY_NO_UNEXPECTED_DIALOGS();
    }

    void initTestCase();
    void cleanupTestCase();
    void init();
    void filter_data();
    void filter();
    void resultText();
    void resultTextFedBack();
    void presetsNotFound_data();
    void presetsNotFound();
    void typedConductivityWins();
    void cancel();
    void badNumbersRefused_data();
    void badNumbersRefused();
    void noMaterialUnderLimit();
    void storedLayerKept_data();
    void storedLayerKept();
    void storedLayerChanged_data();
    void storedLayerChanged();
    void storedLayerPickedBack_data();
    void storedLayerPickedBack();
    void storedLayerCancelled();
    void newLayerAfterStoredLayer();
    void storedLayerTextsFit_data();
    void storedLayerTextsFit();
    void numberText_data();
    void numberText();
    void layerResistance_data();
    void layerResistance();
    void databaseLambda_data();
    void databaseLambda();
    void damagedTextsAreShownCut();
    void closingAsksAfterAChange_data();
    void closingAsksAfterAChange();
    void enterAcceptsTheLayer();

private:
    CMaterialDatabase* m_pDatabase = nullptr;
    CLayerDialog* Dialog() { return m_pDatabase->GetLayerDialog(); }
    // The picker shown on a new brick layer of 5 cm, as a module opens it
    // (whatever run an earlier case left open has ended).
    bool ShowBrickLayer()
    {
        Dialog()->done(QDialog::Rejected);
        Dialog()->setLayerValues(QStringLiteral("Кирпичная кладка"), QStringLiteral("Кирпич 1800"), 5.0, -1.0);
        Dialog()->show();
        QApplication::setActiveWindow(Dialog());
        QuorelTest::ClearAnswers();
        return QTest::qWaitForWindowActive(Dialog());
    }
};

void TestLayerDialog::initTestCase()
{
    QVERIFY(OpenMemoryDatabase(QStringLiteral("CREATE TABLE MATERIALS (SortID integer PRIMARY KEY, MaterialGroup varchar, "
                                      "MaterialName varchar, K1 varchar, K2 varchar)")));
    QSqlQuery query;
    const char* rows[][4] = {{"Утеплители", "", "", ""},
                             {"", "Минвата", "50", "0.045"},
                             {"Кирпичная кладка", "", "", ""},
                             {"", "Кирпич", "1800", "0.7"},
                             {"", "Бетон", "2400", "1.2"},
                             {"", "Пенопласт", "25", "0.04"},
                             {"", "Шлак", "1000", "нет"},
                             {"Металлы", "", "", ""},
                             {"", "Сталь", "7850", "58"}};
    for (const auto& row : rows)
    {
        query.prepare(QStringLiteral("INSERT INTO MATERIALS (MaterialGroup, MaterialName, K1, K2) VALUES (?, ?, ?, ?)"));
        for (const char* value : row)
            query.addBindValue(*value ? QVariant(QString::fromUtf8(value)) : QVariant(QVariant::String));
        QVERIFY(query.exec());
    }
    m_pDatabase = new CMaterialDatabase;
    QCOMPARE(int(m_pDatabase->GetMaterialGroups().size()), 3);
    QVERIFY(Dialog());
}

void TestLayerDialog::cleanupTestCase()
{
    delete m_pDatabase;
}

void TestLayerDialog::init()
{
    QuorelTest::ClearAnswers();
}

void TestLayerDialog::filter_data()
{
    QTest::addColumn<double>("limit");
    QTest::addColumn<QStringList>("materials");
    QTest::addColumn<QString>("comment");

    QTest::newRow("no limit") << -1.0
                              << QStringList{QStringLiteral("Кирпич 1800 (λ = 0.7)"), QStringLiteral("Бетон 2400 (λ = 1.2)"),
                                             QStringLiteral("Пенопласт 25 (λ = 0.04)"),
                                             QStringLiteral("Шлак 1000 (λ = нет)")}
                              << QString();
    // 1.2 itself is not below the limit; a conductivity that is no number
    // counts as 0 and is offered.
    QTest::newRow("limit 1.2") << 1.2
                               << QStringList{QStringLiteral("Кирпич 1800 (λ = 0.7)"),
                                              QStringLiteral("Пенопласт 25 (λ = 0.04)"),
                                              QStringLiteral("Шлак 1000 (λ = нет)")}
                               << QStringLiteral("Используются только материалы с λ < 1.2");
    QTest::newRow("limit 0.05") << 0.05
                                << QStringList{QStringLiteral("Пенопласт 25 (λ = 0.04)"),
                                               QStringLiteral("Шлак 1000 (λ = нет)")}
                                << QStringLiteral("Используются только материалы с λ < 0.05");
}

void TestLayerDialog::filter()
{
    QFETCH(double, limit);
    QFETCH(QStringList, materials);
    QFETCH(QString, comment);

    Dialog()->setLayerValues(QStringLiteral("Кирпичная кладка"), QString(), 0.0, limit);
    QCOMPARE(Items(Field<QComboBox>(Dialog(), "m_pGroupLayerCmb")),
             (QStringList{QStringLiteral("Утеплители"), QStringLiteral("Кирпичная кладка"), QStringLiteral("Металлы")}));
    QCOMPARE(Field<QComboBox>(Dialog(), "m_pGroupLayerCmb")->currentText(), QStringLiteral("Кирпичная кладка"));
    QCOMPARE(Items(Field<QComboBox>(Dialog(), "m_pLayerCmb")), materials);
    QCOMPARE(Field<QLabel>(Dialog(), "m_pLabelComment")->text(), comment);
    QCOMPARE(Field<QLineEdit>(Dialog(), "m_pThickness")->text(), QStringLiteral("0"));

    // A thickness with more digits than two shows them all: 5 mm is not
    // "0.01".
    Dialog()->setLayerValues(QStringLiteral("Кирпичная кладка"), QString(), 0.005, limit);
    QCOMPARE(Field<QLineEdit>(Dialog(), "m_pThickness")->text(), QStringLiteral("0.005"));
}

void TestLayerDialog::resultText()
{
    ClickOk();
    QVERIFY(m_pDatabase->SelectLayerMaterial(QStringLiteral("Кирпичная кладка"), QStringLiteral("Кирпич 1800"), 3.456,
                                             -1.0));
    QCOMPARE(Field<QLineEdit>(Dialog(), "m_pWeight")->text(), QStringLiteral("1800"));
    QString material = QStringLiteral("unchanged");
    double lambda = -1.0;
    double thickness = -1.0;
    m_pDatabase->GetSelectedLayerMaterial(material, lambda, thickness);
    QCOMPARE(material, QStringLiteral("Кирпичная кладка: Кирпич 1800"));
    QCOMPARE(lambda, 0.7);
    QCOMPARE(thickness, 3.456);
}

void TestLayerDialog::resultTextFedBack()
{
    // A module splits the stored text at ":" and passes both parts back.
    const QStringList parts = QStringLiteral("Кирпичная кладка: Пенопласт 25").split(QLatin1Char(':'));
    QCOMPARE(parts.size(), 2);
    ClickOk();
    QVERIFY(m_pDatabase->SelectLayerMaterial(parts[0], parts[1], 12.0, 1.2));
    QCOMPARE(Field<QComboBox>(Dialog(), "m_pLayerCmb")->currentText(), QStringLiteral("Пенопласт 25 (λ = 0.04)"));
    QCOMPARE(Dialog()->getLayerMaterial(), QStringLiteral("Кирпичная кладка: Пенопласт 25"));
    QCOMPARE(Dialog()->getLambda(), 0.04);
    QCOMPARE(Dialog()->getThickness(), 12.0);
}

void TestLayerDialog::presetsNotFound_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("chosenGroup");
    QTest::addColumn<QString>("chosenMaterial");

    QTest::newRow("new layer") << QString() << QString() << QStringLiteral("Утеплители")
                               << QStringLiteral("Минвата 50 (λ = 0.045)");
    QTest::newRow("unknown group") << QStringLiteral("Дерево") << QStringLiteral("Кирпич 1800")
                                   << QStringLiteral("Утеплители") << QStringLiteral("Минвата 50 (λ = 0.045)");
    QTest::newRow("group in other case") << QStringLiteral("кирпичная кладка") << QString()
                                         << QStringLiteral("Утеплители") << QStringLiteral("Минвата 50 (λ = 0.045)");
    QTest::newRow("group with blanks") << QStringLiteral("  Кирпичная кладка ") << QStringLiteral(" Шлак 1000")
                                       << QStringLiteral("Кирпичная кладка") << QStringLiteral("Шлак 1000 (λ = нет)");
    QTest::newRow("unknown material") << QStringLiteral("Кирпичная кладка") << QStringLiteral("Минвата 50")
                                      << QStringLiteral("Кирпичная кладка") << QStringLiteral("Кирпич 1800 (λ = 0.7)");
}

void TestLayerDialog::presetsNotFound()
{
    QFETCH(QString, group);
    QFETCH(QString, material);
    QFETCH(QString, chosenGroup);
    QFETCH(QString, chosenMaterial);
    Dialog()->setLayerValues(group, material, 1.0, -1.0);
    QCOMPARE(Field<QComboBox>(Dialog(), "m_pGroupLayerCmb")->currentText(), chosenGroup);
    QCOMPARE(Field<QComboBox>(Dialog(), "m_pLayerCmb")->currentText(), chosenMaterial);
}

void TestLayerDialog::typedConductivityWins()
{
    QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("m_pK"))->setText(QStringLiteral("0,81"));
        dialog->findChild<QLineEdit*>(QStringLiteral("m_pThickness"))->setText(QStringLiteral("12.5"));
        dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    QVERIFY(m_pDatabase->SelectLayerMaterial(QStringLiteral("Кирпичная кладка"), QStringLiteral("Кирпич 1800"), 0.0,
                                             -1.0));
    QCOMPARE(Dialog()->getLambda(), 0.81);
    QCOMPARE(Dialog()->getThickness(), 12.5);
}

void TestLayerDialog::cancel()
{
    QuorelTest::RejectNextDialog(QStringLiteral("Параметры слоя"));
    QVERIFY(!m_pDatabase->SelectLayerMaterial(QStringLiteral("Утеплители"), QString(), 4.0, -1.0));
    QCOMPARE(Dialog()->getLayerMaterial(), QString());
    QCOMPARE(Dialog()->getLambda(), 0.0);
    QCOMPARE(Dialog()->getThickness(), 4.0);
}

void TestLayerDialog::badNumbersRefused_data()
{
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("message");
    const QString lambdaMessage = QStringLiteral("Коэффициент теплопроводности слоя должен быть числом больше нуля!");
    const QString thicknessMessage = QStringLiteral("Толщина слоя должна быть числом больше нуля!");
    // A text that is no number, or a number beyond what a project's layer
    // reader takes back (200 m of wall, a conductivity of 1e308; a layer is
    // at most 1000 cm thick and conducts at most 1000 W/(m K)), is refused
    // naming its field and quoting the text.
    const QString lambdaField = QStringLiteral("«Коэффициент теплопроводности слоя, Вт/м К»:\n");
    const QString thicknessField = QStringLiteral("«Толщина слоя, см»:\n");
    QTest::newRow("conductivity text") << QStringLiteral("нет") << QStringLiteral("5")
                                       << lambdaField + QStringLiteral("Значение \"нет\" не является числом!");
    QTest::newRow("conductivity 0") << QStringLiteral("0") << QStringLiteral("5") << lambdaMessage;
    QTest::newRow("thickness text") << QStringLiteral("0.7") << QStringLiteral("пять")
                                    << thicknessField + QStringLiteral("Значение \"пять\" не является числом!");
    QTest::newRow("negative thickness") << QStringLiteral("0.7") << QStringLiteral("-1")
                                        << thicknessField
            + QStringLiteral("Значение -1 вне допустимых пределов: от 0 до 1000.");
    // A layer of no thickness is no layer, however it is written.
    QTest::newRow("zero thickness") << QStringLiteral("0.7") << QStringLiteral("0.00") << thicknessMessage;
    QTest::newRow("zero thickness, comma") << QStringLiteral("0.7") << QStringLiteral("0,0") << thicknessMessage;
    QTest::newRow("negative zero thickness") << QStringLiteral("0.7") << QStringLiteral("-0") << thicknessMessage;
    QTest::newRow("thickness beyond") << QStringLiteral("0.7") << QStringLiteral("20000")
                                      << thicknessField
            + QStringLiteral("Значение 20000 вне допустимых пределов: от 0 до 1000.");
    QTest::newRow("conductivity beyond") << QStringLiteral("1e308") << QStringLiteral("5")
                                         << lambdaField
            + QStringLiteral("Значение 1e308 вне допустимых пределов: от 0 до 1000.");
}

void TestLayerDialog::badNumbersRefused()
{
    QFETCH(QString, lambda);
    QFETCH(QString, thickness);
    QFETCH(QString, message);

    Dialog()->setLayerValues(QStringLiteral("Кирпичная кладка"), QStringLiteral("Кирпич 1800"), 2.0, -1.0);
    Dialog()->setResult(QDialog::Rejected);
    Field<QLineEdit>(Dialog(), "m_pK")->setText(lambda);
    Field<QLineEdit>(Dialog(), "m_pThickness")->setText(thickness);
    QuorelTest::ExpectMessageBox(message);
    Dialog()->slotClickedBtnOk();
    QCOMPARE(QuorelTest::AnsweredTexts(), QStringList{message});
    // The warning is titled as the picker the user is in.
    QCOMPARE(QUOREL_ANSWERED_DIALOG(-1).title, QStringLiteral("Параметры слоя"));
    QCOMPARE(Dialog()->result(), int(QDialog::Rejected));
    QCOMPARE(Dialog()->getLayerMaterial(), QString());
    QCOMPARE(Dialog()->getThickness(), 2.0);
}

void TestLayerDialog::noMaterialUnderLimit()
{
    // Steel conducts 58 W/(m K): under the limit 1.2 the group offers
    // nothing, the fields show 0 and OK asks for a conductivity.
    Dialog()->setLayerValues(QStringLiteral("Металлы"), QString(), 1.0, 1.2);
    QCOMPARE(Field<QComboBox>(Dialog(), "m_pLayerCmb")->count(), 0);
    QCOMPARE(Field<QLineEdit>(Dialog(), "m_pK")->text(), QStringLiteral("0"));
    QCOMPARE(Field<QLineEdit>(Dialog(), "m_pWeight")->text(), QStringLiteral("0"));
    QuorelTest::AnswerNextMessageBox(QMessageBox::Ok, QStringLiteral("Коэффициент теплопроводности слоя должен быть числом больше"));
    Dialog()->setResult(QDialog::Rejected);
    Dialog()->slotClickedBtnOk();
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
    QCOMPARE(Dialog()->result(), int(QDialog::Rejected));
}

void TestLayerDialog::storedLayerKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<double>("limit");
    QTest::addColumn<QString>("group");     // shown
    QTest::addColumn<QString>("material");  // shown
    QTest::addColumn<QString>("weight");    // shown
    QTest::addColumn<QString>("lambdaText");
    QTest::addColumn<QString>("thicknessText");
    QTest::addColumn<QString>("comment");

    const QString missing = QStringLiteral("Материала слоя нет в базе материалов:\nпоказаны название, "
                                           "теплопроводность и толщина слоя из проекта.");
    const QString limit = QStringLiteral("Используются только материалы с λ < 1.2");
    // The database gives brick 0.7; the project's 0.81 is the one shown.
    QTest::newRow("own conductivity") << QStringLiteral("Кирпичная кладка: Кирпич 1800") << 12.0 << 0.81 << -1.0
                                      << QStringLiteral("Кирпичная кладка") << QStringLiteral("Кирпич 1800 (λ = 0.7)")
                                      << QStringLiteral("1800") << QStringLiteral("0.81") << QStringLiteral("12")
                                      << QString();
    // More digits than the fields' decimals: shown whole.
    QTest::newRow("more digits") << QStringLiteral("Утеплители: Минвата 50") << 3.456 << 0.0456 << -1.0
                                 << QStringLiteral("Утеплители") << QStringLiteral("Минвата 50 (λ = 0.045)")
                                 << QStringLiteral("50") << QStringLiteral("0.0456") << QStringLiteral("3.456")
                                 << QString();
    // Written without the blank after ":" and with one at the end: found,
    // and given back as written.
    QTest::newRow("written otherwise") << QStringLiteral("Кирпичная кладка:Бетон 2400 ") << 20.0 << 1.2 << -1.0
                                       << QStringLiteral("Кирпичная кладка") << QStringLiteral("Бетон 2400 (λ = 1.2)")
                                       << QStringLiteral("2400") << QStringLiteral("1.2") << QStringLiteral("20")
                                       << QString();
    // Concrete conducts 1.2, not below the limit: a new layer could not be
    // of it, the stored one keeps it.
    QTest::newRow("beyond the limit") << QStringLiteral("Кирпичная кладка: Бетон 2400") << 10.0 << 1.5 << 1.2
                                      << QStringLiteral("Кирпичная кладка") << QStringLiteral("Бетон 2400 (λ = 1.2)")
                                      << QStringLiteral("2400") << QStringLiteral("1.5") << QStringLiteral("10")
                                      << limit;
    QTest::newRow("material not in database")
        << QStringLiteral("Кирпичная кладка: Силикатный кирпич") << 25.0 << 0.87 << -1.0
        << QStringLiteral("Кирпичная кладка") << QStringLiteral("Силикатный кирпич (нет в базе)")
        << QString() << QStringLiteral("0.87") << QStringLiteral("25") << missing;
    QTest::newRow("group not in database") << QStringLiteral("Дерево: Сосна") << 5.0 << 0.18 << 1.2
                                           << QStringLiteral("Дерево") << QStringLiteral("Сосна (нет в базе)")
                                           << QString() << QStringLiteral("0.18") << QStringLiteral("5")
                                           << limit + QLatin1Char('\n') + missing;
    QTest::newRow("no group") << QStringLiteral("Сосна") << 5.0 << 0.18 << -1.0 << QStringLiteral("(без группы)")
                              << QStringLiteral("Сосна (нет в базе)") << QString()
                              << QStringLiteral("0.18") << QStringLiteral("5") << missing;
    QTest::newRow("two colons") << QStringLiteral("Бетон: М200: плотный") << 8.0 << 1.1 << -1.0
                                << QStringLiteral("(без группы)")
                                << QStringLiteral("Бетон: М200: плотный (нет в базе)") << QString()
                                << QStringLiteral("1.1") << QStringLiteral("8") << missing;
}

void TestLayerDialog::storedLayerKept()
{
    QFETCH(QString, text);
    QFETCH(double, thickness);
    QFETCH(double, lambda);
    QFETCH(double, limit);
    QFETCH(QString, group);
    QFETCH(QString, material);
    QFETCH(QString, weight);
    QFETCH(QString, lambdaText);
    QFETCH(QString, thicknessText);
    QFETCH(QString, comment);

    // The picker opens with the layer as the project holds it; OK without a
    // change gives back exactly that.
    QStringList shown;
    QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [&shown](QDialog* dialog) {
        shown << Field<QComboBox>(dialog, "m_pGroupLayerCmb")->currentText()
              << Field<QComboBox>(dialog, "m_pLayerCmb")->currentText()
              << Field<QLineEdit>(dialog, "m_pWeight")->text() << Field<QLineEdit>(dialog, "m_pK")->text()
              << Field<QLineEdit>(dialog, "m_pThickness")->text()
              << Field<QLabel>(dialog, "m_pLabelComment")->text();
        Field<QPushButton>(dialog, "okButton")->click();
    });
    QString layerMaterial = text;
    double layerThickness = thickness;
    double layerLambda = lambda;
    QVERIFY(EditStoredLayer(*m_pDatabase, layerMaterial, layerThickness, layerLambda, limit));
    QCOMPARE(shown, (QStringList{group, material, weight, lambdaText, thicknessText, comment}));
    QCOMPARE(layerMaterial, text);
    QCOMPARE(layerThickness, thickness);
    QCOMPARE(layerLambda, lambda);
    QCOMPARE(QuorelTest::AnsweredDialogs().size(), 1);
}

void TestLayerDialog::storedLayerChanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("chooseGroup");     // empty: left as shown
    QTest::addColumn<QString>("chooseMaterial");  // empty: left as shown
    QTest::addColumn<QString>("typeLambda");      // empty: left as shown
    QTest::addColumn<QString>("shownLambda");     // after the choice
    QTest::addColumn<QString>("resultText");
    QTest::addColumn<double>("resultLambda");

    const QString brick = QStringLiteral("Кирпичная кладка: Кирпич 1800");
    // Another material: the database's conductivity with it.
    QTest::newRow("other material") << brick << QString() << QStringLiteral("Бетон 2400") << QString()
                                    << QStringLiteral("1.2") << QStringLiteral("Кирпичная кладка: Бетон 2400") << 1.2;
    QTest::newRow("other group") << brick << QStringLiteral("Утеплители") << QString() << QString()
                                 << QStringLiteral("0.045") << QStringLiteral("Утеплители: Минвата 50") << 0.045;
    // Back to the layer's own material: its own conductivity again.
    QTest::newRow("there and back") << brick << QString() << QStringLiteral("Кирпич 1800") << QString()
                                    << QStringLiteral("0.81") << brick << 0.81;
    // A conductivity typed: the layer keeps its name.
    QTest::newRow("typed conductivity") << brick << QString() << QString() << QStringLiteral("0,9")
                                        << QStringLiteral("0.81") << brick << 0.9;
    QTest::newRow("missing, typed") << QStringLiteral("Дерево: Сосна") << QString() << QString()
                                    << QStringLiteral("0.2") << QStringLiteral("0.81") << QStringLiteral("Дерево: Сосна")
                                    << 0.2;
    // The database's material chosen for one it lacks.
    QTest::newRow("missing, database material") << QStringLiteral("Дерево: Сосна") << QStringLiteral("Металлы")
                                                << QString() << QString() << QStringLiteral("58")
                                                << QStringLiteral("Металлы: Сталь 7850") << 58.0;
}

void TestLayerDialog::storedLayerChanged()
{
    QFETCH(QString, text);
    QFETCH(QString, chooseGroup);
    QFETCH(QString, chooseMaterial);
    QFETCH(QString, typeLambda);
    QFETCH(QString, shownLambda);
    QFETCH(QString, resultText);
    QFETCH(double, resultLambda);

    QString shown;
    QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [&](QDialog* dialog) {
        QComboBox* groups = Field<QComboBox>(dialog, "m_pGroupLayerCmb");
        QComboBox* materials = Field<QComboBox>(dialog, "m_pLayerCmb");
        if (!chooseGroup.isEmpty())
            groups->setCurrentIndex(groups->findText(chooseGroup));
        if (!chooseMaterial.isEmpty())
        {
            // Away and, for "there and back", back again.
            materials->setCurrentIndex(materials->findText(QStringLiteral("Шлак 1000 (λ = нет)")));
            materials->setCurrentIndex(Dialog()->findMaterialIndex(materials, chooseMaterial));
        }
        shown = Field<QLineEdit>(dialog, "m_pK")->text();
        if (!typeLambda.isEmpty())
            Field<QLineEdit>(dialog, "m_pK")->setText(typeLambda);
        Field<QPushButton>(dialog, "okButton")->click();
    });
    QString layerMaterial = text;
    double thickness = 7.5;
    double lambda = 0.81;
    QVERIFY(EditStoredLayer(*m_pDatabase, layerMaterial, thickness, lambda, -1.0));
    QCOMPARE(shown, shownLambda);
    QCOMPARE(layerMaterial, resultText);
    QCOMPARE(lambda, resultLambda);
    QCOMPARE(thickness, 7.5);
}

void TestLayerDialog::storedLayerPickedBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("away");       // the key that picks another entry
    QTest::addColumn<QString>("picked"); // the entry it picks
    QTest::addColumn<QString>("awayLambda");

    // Concrete, not the first of its group, so that a list refilled with
    // its first entry is seen.
    const QString concrete = QStringLiteral("Кирпичная кладка: Бетон 2400");
    const int down = Qt::Key_Down;
    const int up = Qt::Key_Up;
    // The layer holds 1.5 where the database gives concrete 1.2: foam
    // takes the database's 0.04, steel of the group after it 58.
    QTest::newRow("material") << concrete << 1.5 << QStringLiteral("m_pLayerCmb") << down
                              << QStringLiteral("Пенопласт 25 (λ = 0.04)") << QStringLiteral("0.04");
    QTest::newRow("group") << concrete << 1.5 << QStringLiteral("m_pGroupLayerCmb") << down
                           << QStringLiteral("Металлы") << QStringLiteral("58");
    QTest::newRow("group before") << concrete << 1.5 << QStringLiteral("m_pGroupLayerCmb") << up
                                  << QStringLiteral("Утеплители") << QStringLiteral("0.045");
    // A material the database lacks, listed marked after the group's:
    // slag before it has a conductivity that is no number, shown as the
    // database holds it.
    QTest::newRow("missing material") << QStringLiteral("Кирпичная кладка: Силикатный кирпич") << 0.87
                                      << QStringLiteral("m_pLayerCmb") << up << QStringLiteral("Шлак 1000 (λ = нет)")
                                      << QStringLiteral("нет");
    // A group the database lacks, listed first.
    QTest::newRow("missing group") << QStringLiteral("Дерево: Сосна") << 0.18 << QStringLiteral("m_pGroupLayerCmb")
                                   << down << QStringLiteral("Утеплители") << QStringLiteral("0.045");
}

// The group or the material of a stored layer picked away by keys and
// picked back: the layer's own conductivity is shown again, the picker is
// no longer changed (Cancel closes without a word) and "Принять" gives back
// the layer exactly as the project holds it.
void TestLayerDialog::storedLayerPickedBack()
{
    QFETCH(QString, text);
    QFETCH(double, lambda);
    QFETCH(QString, combo);
    QFETCH(int, away);
    QFETCH(QString, picked);
    QFETCH(QString, awayLambda);

    Dialog()->done(QDialog::Rejected);
    Dialog()->setStoredLayer(text, 7.5, lambda, -1.0);
    Dialog()->show();
    QApplication::setActiveWindow(Dialog());
    QVERIFY(QTest::qWaitForWindowActive(Dialog()));
    auto* box = Field<QComboBox>(Dialog(), combo.toLatin1().constData());
    auto* conductivity = Field<QLineEdit>(Dialog(), "m_pK");
    const QString shown = box->currentText();
    const QString ownLambda = QString::number(lambda);
    QCOMPARE(conductivity->text(), ownLambda);
    QVERIFY(!Dialog()->HasChanges());

    box->setFocus();
    QTest::keyClick(box, Qt::Key(away));
    QCOMPARE(box->currentText(), picked);
    QCOMPARE(conductivity->text(), awayLambda);
    QVERIFY(Dialog()->HasChanges());

    QTest::keyClick(box, away == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(box->currentText(), shown);
    QCOMPARE(conductivity->text(), ownLambda);
    QVERIFY2(!Dialog()->HasChanges(), "picked back, the layer is the one shown");

    QTest::mouseClick(Field<QPushButton>(Dialog(), "okButton"), Qt::LeftButton);
    QCOMPARE(Dialog()->result(), int(QDialog::Accepted));
    QCOMPARE(Dialog()->getLayerMaterial(), text);
    QCOMPARE(Dialog()->getLambda(), lambda);
    QCOMPARE(Dialog()->getThickness(), 7.5);
    QVERIFY(QuorelTest::AnsweredDialogs().isEmpty());
}

void TestLayerDialog::storedLayerCancelled()
{
    QuorelTest::RejectNextDialog(QStringLiteral("Параметры слоя"));
    QString layerMaterial = QStringLiteral("Дерево: Сосна");
    double thickness = 5.0;
    double lambda = 0.18;
    QVERIFY(!EditStoredLayer(*m_pDatabase, layerMaterial, thickness, lambda, -1.0));
    QCOMPARE(layerMaterial, QStringLiteral("Дерево: Сосна"));
    QCOMPARE(thickness, 5.0);
    QCOMPARE(lambda, 0.18);
}

void TestLayerDialog::newLayerAfterStoredLayer()
{
    // A run on a stored layer the database lacks leaves nothing behind for
    // the next new layer.
    QuorelTest::RejectNextDialog(QStringLiteral("Параметры слоя"));
    QString layerMaterial = QStringLiteral("Дерево: Сосна");
    double thickness = 5.0;
    double lambda = 0.18;
    QVERIFY(!EditStoredLayer(*m_pDatabase, layerMaterial, thickness, lambda, -1.0));

    ClickOk();
    QVERIFY(m_pDatabase->SelectLayerMaterial(QString(), QString(), 2.0, -1.0));
    QCOMPARE(Items(Field<QComboBox>(Dialog(), "m_pGroupLayerCmb")),
             (QStringList{QStringLiteral("Утеплители"), QStringLiteral("Кирпичная кладка"), QStringLiteral("Металлы")}));
    QCOMPARE(Field<QLabel>(Dialog(), "m_pLabelComment")->text(), QString());
    QCOMPARE(Dialog()->getLayerMaterial(), QStringLiteral("Утеплители: Минвата 50"));
    QCOMPARE(Dialog()->getLambda(), 0.045);
}

void TestLayerDialog::storedLayerTextsFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("limit");
    QTest::newRow("in the database") << QStringLiteral("Кирпичная кладка: Кирпич 1800") << -1.0;
    // The comment line says the limit and that the material is missing.
    QTest::newRow("missing, with a limit") << QStringLiteral("Дерево: Сосна поперёк волокон") << 1.2;
}

void TestLayerDialog::storedLayerTextsFit()
{
    QFETCH(QString, text);
    QFETCH(double, limit);
    // Every text of the picker whole at the size it opens with.
    QStringList cut;
    QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [&cut](QDialog* dialog) {
        cut = QuorelTest::CutTexts(dialog, dialog->size(), {}, false);
        dialog->reject();
    });
    QString layerMaterial = text;
    double thickness = 5.0;
    double lambda = 0.18;
    QVERIFY(!EditStoredLayer(*m_pDatabase, layerMaterial, thickness, lambda, limit));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestLayerDialog::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    // The digits a value has, no tail of zeros.
    QTest::newRow("whole") << 12.0 << 2 << QStringLiteral("12");
    QTest::newRow("within the decimals") << 0.81 << 3 << QStringLiteral("0.81");
    QTest::newRow("all the decimals") << 0.934 << 3 << QStringLiteral("0.934");
    QTest::newRow("a half") << 7.5 << 3 << QStringLiteral("7.5");
    QTest::newRow("more digits") << 0.0456 << 3 << QStringLiteral("0.0456");
    QTest::newRow("more digits, thickness") << 3.456 << 2 << QStringLiteral("3.456");
    QTest::newRow("zero") << 0.0 << 3 << QStringLiteral("0");
    QTest::newRow("not finite") << std::numeric_limits<double>::quiet_NaN() << 3 << QString();
}

void TestLayerDialog::numberText()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(LayerNumberText(value, decimals), text);
    if (!text.isEmpty())
        QCOMPARE(text.toDouble(), value);
}

// A layer's resistance comes from its record, never from the text of a
// table's cell: a layer table's cell holding "пять" or "нет" once read as 0
// and took the layer out of the sum without a word. Records hold numbers:
// 5 cm at 0.93 and 2 cm at 0.05 give 0.05 / 0.93 + 0.02 / 0.05 = 0.453763;
// a layer without a usable conductivity (none given, 0) adds nothing and is
// no silent 0 of a typed text (the picker refuses such a text aloud).
void TestLayerDialog::layerResistance_data()
{
    QTest::addColumn<QList<double>>("layers"); // thickness (cm), conductivity per layer
    QTest::addColumn<double>("expected");

    QTest::newRow("two layers") << QList<double>{5, 0.93, 2, 0.05} << 0.05 / 0.93 + 0.02 / 0.05;
    QTest::newRow("no layers") << QList<double>{} << 0.0;
    QTest::newRow("zero conductivity") << QList<double>{5, 0, 2, 0.05} << 0.4;
    QTest::newRow("no conductivity") << QList<double>{5, std::numeric_limits<double>::quiet_NaN(), 2, 0.05} << 0.4;
}

void TestLayerDialog::layerResistance()
{
    QFETCH(QList<double>, layers);
    QFETCH(double, expected);
    TLayerSet set;
    for (int i = 0; i + 1 < layers.size(); i += 2)
        set.insert(CLayerData(i / 2, QStringLiteral("Слой"), layers[i], layers[i + 1]));
    QCOMPARE(LayerSetResistance(set), expected);
}

// The conductivity the database gives a layer's material, by the layer's
// text as the picker writes it: the group's material's value; none for a
// material or group the database lacks, a text without its group, or a
// value that is no number ("нет" of Шлак).
void TestLayerDialog::databaseLambda_data()
{
    QTest::addColumn<QString>("layer");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("lambda");

    QTest::newRow("brick") << QStringLiteral("Кирпичная кладка: Кирпич 1800") << true << 0.7;
    QTest::newRow("blanks") << QStringLiteral(" Утеплители :  Минвата 50 ") << true << 0.045;
    QTest::newRow("no such material") << QStringLiteral("Кирпичная кладка: Мрамор 2800") << false << 0.0;
    QTest::newRow("no such group") << QStringLiteral("Камни: Кирпич 1800") << false << 0.0;
    QTest::newRow("no group") << QStringLiteral("Кирпич 1800") << false << 0.0;
    QTest::newRow("no number") << QStringLiteral("Кирпичная кладка: Шлак 1000") << false << 0.0;
}

void TestLayerDialog::databaseLambda()
{
    QFETCH(QString, layer);
    QFETCH(bool, found);
    QFETCH(double, lambda);
    const std::optional<double> value = DatabaseLayerLambda(m_pDatabase, layer);
    QCOMPARE(value.has_value(), found);
    if (found)
        QCOMPARE(*value, lambda);
    QVERIFY(!DatabaseLayerLambda(nullptr, layer));
}

// A group and a material named with a megabyte more and a conductivity of
// a megabyte of letters: the lists and the fields show them as a message
// quotes them (the first 60 characters and the length), the layer chosen
// carries the whole names.
void TestLayerDialog::damagedTextsAreShownCut()
{
    const QString group = QStringLiteral("Плиты ") + QString(1000000, QChar(0x433));     // г
    const QString name = QStringLiteral("Плита ") + QString(1000000, QChar(0x43C));      // м
    const QString conductivity = QString(1000000, QLatin1Char('x'));
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("SELECT max(SortID) FROM MATERIALS")) && query.next());
    const int last = query.value(0).toInt();
    const QList<QStringList> rows{{group, QString(), QString(), QString()},
                                  {QString(), name, QStringLiteral("150"), QStringLiteral("0.05")},
                                  {QString(), QStringLiteral("Вата"), QStringLiteral("50"), conductivity}};
    for (const QStringList& row : rows)
    {
        query.prepare(QStringLiteral("INSERT INTO MATERIALS (MaterialGroup, MaterialName, K1, K2) VALUES (?, ?, ?, ?)"));
        for (const QString& value : row)
            query.addBindValue(value.isEmpty() ? QVariant(QVariant::String) : QVariant(value));
        QVERIFY(query.exec());
    }
    CMaterialDatabase damaged;
    QVERIFY(query.exec(QStringLiteral("DELETE FROM MATERIALS WHERE SortID > %1").arg(last)));
    QCOMPARE(int(damaged.GetMaterialGroups().size()), 4);

    // The material is listed with its density: "Плита ", a million letters,
    // " 150", 1,000,010 characters. "Плиты " and 54 letters are the first 60
    // of the group's 1,000,006 characters.
    const QString material = name + QStringLiteral(" 150");
    QCOMPARE(damaged.GetMaterialGroups()[3].GetMaterials()[0].GetName(), material);
    const QString groupShown =
        QStringLiteral("Плиты ") + QString(54, QChar(0x433)) + QStringLiteral("… (всего знаков: 1000006)");
    const QString nameShown =
        QStringLiteral("Плита ") + QString(54, QChar(0x43C)) + QStringLiteral("… (всего знаков: 1000010)");
    ClickOk();
    QVERIFY(damaged.SelectLayerMaterial(group, material, 5.0, -1.0));
    CLayerDialog* dialog = damaged.GetLayerDialog();
    auto* groups = Field<QComboBox>(dialog, "m_pGroupLayerCmb");
    auto* materials = Field<QComboBox>(dialog, "m_pLayerCmb");
    QCOMPARE(Items(groups).value(3), groupShown);
    QCOMPARE(groups->itemData(3).toString(), group);
    QCOMPARE(groups->currentIndex(), 3);
    QCOMPARE(Items(materials),
             (QStringList{nameShown + QStringLiteral(" (λ = 0.05)"),
                          QStringLiteral("Вата 50 (λ = ") + QString(60, QLatin1Char('x'))
                              + QStringLiteral("… (всего знаков: 1000000))")}));
    QCOMPARE(Field<QLineEdit>(dialog, "m_pWeight")->text(), QStringLiteral("150"));
    QCOMPARE(dialog->getLayerMaterial(), group + QStringLiteral(": ") + material);
    QCOMPARE(dialog->getLambda(), 0.05);

    // The material whose conductivity is no number shows it cut and is
    // refused as before.
    materials->setCurrentIndex(1);
    QCOMPARE(Field<QLineEdit>(dialog, "m_pK")->text(),
             QString(60, QLatin1Char('x')) + QStringLiteral("… (всего знаков: 1000000)"));
    QCOMPARE(Field<QLineEdit>(dialog, "m_pWeight")->text(), QStringLiteral("50"));
}

void TestLayerDialog::closingAsksAfterAChange_data()
{
    QuorelTest::AddClosingRows({QStringLiteral("conductivity typed"), QStringLiteral("thickness being typed"),
                                QStringLiteral("material picked"), QStringLiteral("group picked"),
                                QStringLiteral("none")});
}

// A layer changed in the picker - a conductivity typed and taken, a
// thickness still being typed, another material or group picked by keys -
// is asked about before Cancel, Escape or the window's close button throw
// the change away. «Да» closes the picker with no layer given; «Нет» keeps
// it open with the change as it was made, and "Принять" then takes it.
// Untouched, it closes without a word.
void TestLayerDialog::closingAsksAfterAChange()
{
    QFETCH(QString, change);
    QFETCH(QString, close);
    QFETCH(int, answer);

    QVERIFY(ShowBrickLayer());
    QCOMPARE(Field<QComboBox>(Dialog(), "m_pLayerCmb")->currentText(), QStringLiteral("Кирпич 1800 (λ = 0.7)"));
    auto* lambda = Field<QLineEdit>(Dialog(), "m_pK");
    auto* thickness = Field<QLineEdit>(Dialog(), "m_pThickness");
    const auto typeInto = [](QLineEdit* edit, const QString& text, bool finish) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        if (finish)
            QTest::keyClick(edit, Qt::Key_Tab);
    };
    // Down picks the entry after the one shown.
    const auto pickNext = [](QComboBox* combo) {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
    };
    if (change == QLatin1String("conductivity typed"))
        typeInto(lambda, QStringLiteral("0.81"), true);
    else if (change == QLatin1String("thickness being typed"))
        typeInto(thickness, QStringLiteral("12.5"), false);
    else if (change == QLatin1String("material picked"))
        pickNext(Field<QComboBox>(Dialog(), "m_pLayerCmb"));
    else if (change == QLatin1String("group picked"))
        pickNext(Field<QComboBox>(Dialog(), "m_pGroupLayerCmb"));
    QVERIFY(QuorelTest::AnsweredTexts().isEmpty());

    if (!KeptOpenAfterClosing(Dialog(), change, close, answer))
    {
        QCOMPARE(Dialog()->getLayerMaterial(), QString());
        return;
    }

    // Kept open with the change as it was made; "Принять" takes it: the
    // material picked with the database's conductivity (concrete 1.2, steel
    // 58), or the number typed.
    if (change == QLatin1String("conductivity typed"))
        QCOMPARE(lambda->text(), QStringLiteral("0.81"));
    if (change == QLatin1String("thickness being typed"))
        QCOMPARE(thickness->text(), QStringLiteral("12.5"));
    QTest::mouseClick(Field<QPushButton>(Dialog(), "okButton"), Qt::LeftButton);
    QVERIFY(QuorelTest::AnsweredTexts().size() == 1);
    QVERIFY(!Dialog()->isVisible());
    QCOMPARE(Dialog()->result(), int(QDialog::Accepted));
    const QMap<QString, QString> material = {{QStringLiteral("material picked"), QStringLiteral("Кирпичная кладка: Бетон 2400")},
                                             {QStringLiteral("group picked"), QStringLiteral("Металлы: Сталь 7850")}};
    const QMap<QString, double> conductivity = {{QStringLiteral("conductivity typed"), 0.81},
                                                {QStringLiteral("material picked"), 1.2},
                                                {QStringLiteral("group picked"), 58.0}};
    QCOMPARE(Dialog()->getLayerMaterial(), material.value(change, QStringLiteral("Кирпичная кладка: Кирпич 1800")));
    QCOMPARE(Dialog()->getLambda(), conductivity.value(change, 0.7));
    QCOMPARE(Dialog()->getThickness(), change == QLatin1String("thickness being typed") ? 12.5 : 5.0);
}

// Enter on a thickness typed takes it and presses "Принять", the picker's
// one default button.
void TestLayerDialog::enterAcceptsTheLayer()
{
    QVERIFY(ShowBrickLayer());
    TypeAndEnter(Dialog(), Field<QLineEdit>(Dialog(), "m_pThickness"), QStringLiteral("12.5"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Dialog()->getLayerMaterial(), QStringLiteral("Кирпичная кладка: Кирпич 1800"));
    QCOMPARE(Dialog()->getLambda(), 0.7);
    QCOMPARE(Dialog()->getThickness(), 12.5);
}

QTEST_MAIN(TestLayerDialog)
#include "tst_layer_dialog.moc"
