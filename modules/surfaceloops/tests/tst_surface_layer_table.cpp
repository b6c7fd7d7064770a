// The layer tables of the surface-heating modules and the layer picker run
// on one of their rows: the picker opens with the row's own values, and a
// row accepted as it was stays as it was.

#include "SL_LayerTable.h"
#include "ModalAnswerer.h"
#include "SL_ModuleTest.h"

#include <QLabel>
#include <QTableWidget>

using namespace SurfaceTest;

namespace
{

const QString Brick = QStringLiteral(
    "Кирпичная кладка из сплошного кирпича: Кирпич глиняный обыкновенный на цементно-песчаном растворе 1800");

QStringList RowTexts(const QTableWidget& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts << (table.item(row, column) ? table.item(row, column)->text() : QStringLiteral("(none)"));
    return texts;
}

const QuorelModuleSkeleton::CFieldTable& LayerFields()
{
    static const QuorelModuleSkeleton::CFieldTable fields{
        {"Thickness", "Слои: Толщина, см", QuorelMaterialDatabase::LayerThicknessRange, 3},
        {"Lambda", "Слои: λ, Вт/м К", QuorelMaterialDatabase::LayerConductivityRange, 3}};
    return fields;
}

// A layer table of three columns whose number cells are views of the
// layers' values.
struct CLayerTable
{
    QTableWidget table{0, 3};
    QuorelSurfaceLoops::CLayerTableValues values{&table, LayerFields().Field("Thickness"),
                                                 LayerFields().Field("Lambda"), QStringLiteral("Проверка"), nullptr};
};

} // namespace

class TestSurfaceLayerTable : public CModuleTest
{
    Q_OBJECT

private slots:
    void storedRowOpensAsStored_data();
    void storedRowOpensAsStored();
    void changedRowIsRewritten_data();
    void changedRowIsRewritten();
    void cancelledRowStays();
    void tableGivesLayersBack_data();
    void tableGivesLayersBack();
    void valuesNameTheirRow_data();
    void valuesNameTheirRow();
};

void TestSurfaceLayerTable::storedRowOpensAsStored_data()
{
    QTest::addColumn<QStringList>("row");      // name, thickness, conductivity as the table shows them
    QTest::addColumn<QStringList>("preset");   // the picker's material item, conductivity, thickness
    QTest::addColumn<bool>("missing");         // the picker says the database lacks the material

    // The database gives this brick 0.81; the project's 0.7 is the row's.
    QTest::newRow("in the database") << QStringList{Brick, QStringLiteral("38"), QStringLiteral("0.7")}
                                     << QStringList{QStringLiteral("Кирпич глиняный обыкновенный на цементно-песчаном "
                                                                   "растворе 1800 (λ = 0.81)"),
                                                    QStringLiteral("0.7"), QStringLiteral("38")}
                                     << false;
    // More digits than the picker's fields show.
    QTest::newRow("more digits")
        << QStringList{QStringLiteral("Теплоизоляционные материалы: Пенополистирол 40"), QStringLiteral("12.345"),
                       QStringLiteral("0.0415")}
        << QStringList{QStringLiteral("Пенополистирол 40 (λ = 0.05)"), QStringLiteral("0.0415"), QStringLiteral("12.345")}
        << false;
    QTest::newRow("not in the database")
        << QStringList{QStringLiteral("Дерево: Сосна поперёк волокон"), QStringLiteral("5"),
                       QStringLiteral("0.18")}
        << QStringList{QStringLiteral("Сосна поперёк волокон (нет в базе)"), QStringLiteral("0.18"),
                       QStringLiteral("5")}
        << true;
}

void TestSurfaceLayerTable::storedRowOpensAsStored()
{
    QFETCH(QStringList, row);
    QFETCH(QStringList, preset);
    QFETCH(bool, missing);

    CLayerTable layers;
    layers.values.Fill({QuorelMaterialDatabase::CLayerData(0, row.at(0), row.at(1).toDouble(), row.at(2).toDouble())});
    const QTableWidgetItem* lambdaItem = layers.table.item(0, 2);
    QStringList shown;
    QString comment;
    QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [&](QDialog* picker) {
        shown << Child<QComboBox>(picker, "m_pLayerCmb")->currentText() << Text(picker, "m_pK")
              << Text(picker, "m_pThickness");
        comment = Child<QLabel>(picker, "m_pLabelComment")->text();
        Click(picker, "okButton");
    });
    // Accepted as it opened: the table did not change.
    QVERIFY(!layers.values.Pick(m_holder.get(), 0, -1.0));
    QCOMPARE(shown, preset);
    QCOMPARE(comment.contains(QStringLiteral("нет в базе материалов")), missing);
    QCOMPARE(RowTexts(layers.table, 0), row);
    QCOMPARE(layers.table.item(0, 2), lambdaItem);
}

void TestSurfaceLayerTable::changedRowIsRewritten_data()
{
    QTest::addColumn<QString>("material");   // chosen in the picker; empty: as shown
    QTest::addColumn<QString>("lambda");     // typed; empty: as shown
    QTest::addColumn<QString>("thickness");  // typed; empty: as shown
    QTest::addColumn<QStringList>("row");

    QTest::newRow("thickness") << QString() << QString() << QStringLiteral("51")
                               << QStringList{Brick, QStringLiteral("51"), QStringLiteral("0.7")};
    QTest::newRow("conductivity") << QString() << QStringLiteral("0,75") << QString()
                                  << QStringList{Brick, QStringLiteral("38"), QStringLiteral("0.75")};
    // Another material brings the database's conductivity.
    QTest::newRow("material") << QStringLiteral("Железобетон 2500 (λ = 2.04)") << QString() << QString()
                              << QStringList{QStringLiteral("Бетоны на природных плотных заполнителях: Железобетон 2500"),
                                             QStringLiteral("38"), QStringLiteral("2.04")};
}

void TestSurfaceLayerTable::changedRowIsRewritten()
{
    QFETCH(QString, material);
    QFETCH(QString, lambda);
    QFETCH(QString, thickness);
    QFETCH(QStringList, row);

    CLayerTable layers;
    layers.values.Fill({QuorelMaterialDatabase::CLayerData(0, Brick, 38.0, 0.7)});
    QuorelTest::AnswerNextDialog(QStringLiteral("Параметры слоя"), [&](QDialog* picker) {
        if (!material.isEmpty())
        {
            Choose(picker, "m_pGroupLayerCmb", QStringLiteral("Бетоны на природных плотных заполнителях"));
            Choose(picker, "m_pLayerCmb", material);
        }
        if (!lambda.isEmpty())
            Type(picker, "m_pK", lambda);
        if (!thickness.isEmpty())
            Type(picker, "m_pThickness", thickness);
        Click(picker, "okButton");
    });
    QVERIFY(layers.values.Pick(m_holder.get(), 0, -1.0));
    QCOMPARE(RowTexts(layers.table, 0), row);
}

void TestSurfaceLayerTable::cancelledRowStays()
{
    CLayerTable layers;
    layers.values.Fill({QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Дерево: Сосна"), 5.0, 0.18)});
    const QStringList row{QStringLiteral("Дерево: Сосна"), QStringLiteral("5"), QStringLiteral("0.18")};
    QCOMPARE(RowTexts(layers.table, 0), row);
    QuorelTest::RejectNextDialog(QStringLiteral("Параметры слоя"));
    QVERIFY(!layers.values.Pick(m_holder.get(), 0, -1.0));
    QCOMPARE(RowTexts(layers.table, 0), row);
}

void TestSurfaceLayerTable::tableGivesLayersBack_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<double>("lambda");
    QTest::addColumn<QStringList>("cells");

    // The digits a value has, no tail of zeros.
    QTest::newRow("its digits") << 38.0 << 0.81 << QStringList{QStringLiteral("38"), QStringLiteral("0.81")};
    // A project written elsewhere holds more digits: shown and taken back
    // whole, not rounded to three decimals.
    QTest::newRow("more digits") << 3.4567 << 0.0456 << QStringList{QStringLiteral("3.4567"), QStringLiteral("0.0456")};
    QTest::newRow("tiny") << 0.0001 << 0.00035 << QStringList{QStringLiteral("0.0001"), QStringLiteral("0.00035")};
}

void TestSurfaceLayerTable::tableGivesLayersBack()
{
    QFETCH(double, thickness);
    QFETCH(double, lambda);
    QFETCH(QStringList, cells);

    CLayerTable layers;
    layers.values.Fill({QuorelMaterialDatabase::CLayerData(0, Brick, thickness, lambda)});
    QCOMPARE(RowTexts(layers.table, 0), (QStringList{Brick} + cells));
    const QuorelMaterialDatabase::TLayerSet back = layers.values.Layers();
    QCOMPARE(back.size(), std::size_t(1));
    QCOMPARE(back.begin()->LayerMaterial, Brick);
    QCOMPARE(back.begin()->Thickness, thickness);
    QCOMPARE(back.begin()->Lambda, lambda);
}

// The cells of a table of values: a number past the range typed into the
// second row is refused naming the table's column and that row, the layer
// keeps its value; once the first row is removed the same layer is named
// by its new row, and the layers keep every digit.
void TestSurfaceLayerTable::valuesNameTheirRow_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("caption");
    QTest::newRow("thickness") << 1 << QStringLiteral("Слои: Толщина, см");
    QTest::newRow("conductivity") << 2 << QStringLiteral("Слои: λ, Вт/м К");
}

void TestSurfaceLayerTable::valuesNameTheirRow()
{
    QFETCH(int, column);
    QFETCH(QString, caption);
    CLayerTable layerTable;
    QTableWidget& table = layerTable.table;
    QuorelSurfaceLoops::CLayerTableValues& values = layerTable.values;
    values.Fill({QuorelMaterialDatabase::CLayerData(0, QStringLiteral("Штукатурка"), 2.3456, 0.93456),
                 QuorelMaterialDatabase::CLayerData(1, Brick, 38.12345, 0.70123)});
    QCOMPARE(RowTexts(table, 1), (QStringList{Brick, QStringLiteral("38.12345"), QStringLiteral("0.70123")}));
    const QString shown = table.item(1, column)->text();
    for (int row : {1, 0})
    {
        const QString said = QStringLiteral("«%1» (строка %2):\nЗначение 100005 вне допустимых пределов: от 0 до 1000.")
                                 .arg(caption)
                                 .arg(row + 1);
        QuorelTest::ExpectMessageBox(said);
        table.item(row, column)->setText(QStringLiteral("100005"));
        QCOMPARE(QuorelTest::PendingAnswers(), 0);
        QCOMPARE(QUOREL_ANSWERED_TEXT(-1), said);
        QCOMPARE(table.item(row, column)->text(), shown);
        if (row == 1)
            values.RemoveRow(0);
    }
    const QuorelMaterialDatabase::TLayerSet layers = values.Layers();
    QCOMPARE(layers.size(), std::size_t(1));
    QCOMPARE(layers.begin()->LayerMaterial, Brick);
    QCOMPARE(layers.begin()->Thickness, 38.12345);
    QCOMPARE(layers.begin()->Lambda, 0.70123);
}

QTEST_MAIN(TestSurfaceLayerTable)
#include "tst_surface_layer_table.moc"
