// The value object of a reference table's cell while its typed text is
// committed: made from the column's field as the editor's field table
// declares it (caption, range, decimals), or from the column's header where
// none is declared; the delegate of the table being edited holds it, so a
// table edited nowhere has none.
#include "EditorKeys.h"
#include "FieldValue.h"
#include "ShortTextDelegate.h"

#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

const QuorelModuleSkeleton::CFieldTable kColumns{
    {"K2", "", {0.0, 1000.0}, 4, false},
};

// What the table's change signal found while the cell was committed.
struct CSeen
{
    bool found = false;
    QString key;
    double maximum = 0.0;
    int decimals = 0;
    QString said;
    double inForce = 0.0;
    bool otherTableHasOne = true;
    bool otherTableCommits = true;
};

QTableWidget* NewTable(QDialog* dialog, const QString& header)
{
    auto* table = new QTableWidget(1, 2, dialog);
    table->setHorizontalHeaderLabels({QStringLiteral("Плотность, кг/м3"), header});
    table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("1800")));
    table->setItem(0, 1, new QTableWidgetItem(QStringLiteral("0.5")));
    dialog->layout()->addWidget(table);
    return table;
}

} // namespace

class TestCellCommitValue : public QObject
{
    Q_OBJECT

private slots:
    void cellValueTakesItsColumnsField_data()
    {
        QTest::addColumn<bool>("declared");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::newRow("declared by the field table") << true << "K2" << 1000.0 << 4;
        QTest::newRow("no field declared: the header names it") << false << QuorelRedactor::UndeclaredColumnKey()
                                                                  << QuorelAuxiliary::AnyValue.maximum << 12;
    }

    void cellValueTakesItsColumnsField()
    {
        QFETCH(bool, declared);
        QFETCH(QString, key);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QDialog dialog;
        new QVBoxLayout(&dialog);
        QTableWidget* edited = NewTable(&dialog, QStringLiteral("λ, Вт/(м·°С)"));
        QTableWidget* other = NewTable(&dialog, QStringLiteral("λ, Вт/(м·°С)"));
        for (QTableWidget* table : {edited, other})
        {
            auto* delegate = new QuorelRedactor::CShortTextDelegate(table);
            if (declared)
                delegate->SetColumnFields([](int column) -> const QuorelModuleSkeleton::CFieldSpec* {
                    return column == 1 ? &kColumns.Fields().front() : nullptr;
                });
            table->setItemDelegate(delegate);
        }
        CSeen seen;
        connect(edited, &QTableWidget::itemChanged, &dialog, [&](QTableWidgetItem* item) {
            const QuorelModuleSkeleton::CFieldValue* value =
                QuorelRedactor::EditedCellValue(edited, item->row(), item->column());
            seen.found = value != nullptr;
            if (value)
            {
                seen.key = QString::fromLatin1(value->Spec().key);
                seen.maximum = value->Spec().range.maximum;
                seen.decimals = value->Spec().decimals;
                seen.said = value->RefusalText(QStringLiteral("abc"));
                seen.inForce = value->Value();
            }
            seen.otherTableHasOne = QuorelRedactor::EditedCellValue(other, item->row(), item->column()) != nullptr;
            seen.otherTableCommits = QuorelRedactor::IsCellEditCommitting(other, item->row(), item->column());
        });
        QVERIFY(ShowActive(&dialog));

        TypeIntoCellByKeys(&dialog, edited, 0, 1, QStringLiteral("0.75"));
        QVERIFY(seen.found);
        QCOMPARE(seen.key, key);
        QCOMPARE(seen.maximum, maximum);
        QCOMPARE(seen.decimals, decimals);
        // Named by the column's header (the field table leaves the caption
        // to it), holding the number the cell showed.
        QVERIFY2(seen.said.startsWith(QStringLiteral("«λ, Вт/(м·°С)»:\n")), qPrintable(seen.said));
        QCOMPARE(seen.inForce, 0.5);
        QVERIFY(!seen.otherTableHasOne);
        QVERIFY(!seen.otherTableCommits);
        QCOMPARE(edited->item(0, 1)->text(), QStringLiteral("0.75"));
        // The commit over, no cell has a value.
        QVERIFY(!QuorelRedactor::EditedCellValue(edited, 0, 1));
        QVERIFY(!QuorelRedactor::IsCellEditCommitting(edited, 0, 1));
    }
};

QTEST_MAIN(TestCellCommitValue)
#include "tst_cell_commit_value.moc"
