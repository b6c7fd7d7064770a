#include "HL_DialogSupport.h"

#include "HL_ListRoutines.h"
#include "HL_StepPages.h"
#include "UserNumber.h"

#include "FieldValue.h"
#include "FieldWidth.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace QuorelHeatLoss
{

void SetResultLook(QLineEdit* edit)
{
    if (!edit)
        return;
    edit->setReadOnly(true);
    SetResultEditColours(edit);
}

void PrepareElementTable(QTableWidget* table)
{
    if (!table)
        return;
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnHidden(0, true);
    // The name column takes the room the others leave, a long name shortened
    // with "…" and read whole in its tool tip; the others as wide as their
    // header and entries. So a row added or changed never moves a column
    // nor pushes one out of view.
    QuorelModuleSkeleton::GiveRestToColumn(table, table->horizontalHeader(), 1);
    QuorelModuleSkeleton::ReserveRowNumbers(table);
    table->resizeRowsToContents();
}

void CentreOnScreen(QWidget* dialog, const QWidget* reference)
{
    if (!dialog)
        return;
    QScreen* screen = reference ? reference->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    dialog->move(area.left() + (area.width() - dialog->width()) / 2,
                 area.top() + (area.height() - dialog->height()) / 2);
}

QString FormatValue(double value)
{
    // At most two decimals, no tail of zeros (6155, 12.35, 0.5).
    return QuorelAuxiliary::ShownValue(std::isfinite(value) ? value : 0.0, 2);
}

double WorkedOutValue(double value)
{
    if (!std::isfinite(value))
        return value;
    // Twelve significant digits hold every digit a typed measure gives a
    // product; the digits beyond are the arithmetic's.
    return QString::number(value, 'g', 12).toDouble();
}

void BindFields(QuorelModuleSkeleton::CFieldValues& values, QObject* receiver,
                std::initializer_list<CFieldBinding> fields)
{
    for (const CFieldBinding& field : fields)
    {
        QuorelModuleSkeleton::CFieldValue* value = values[field.key];
        value->Bind(field.edit);
        QObject::connect(value, &QuorelModuleSkeleton::CFieldValue::Committed, receiver, field.take);
    }
}

void ShowInformation(QWidget* parent, CMessage& messages, int number)
{
    QMessageBox::information(parent, messages.GetTitle(), messages.GetText(number), QMessageBox::Ok);
}

void ShowCritical(QWidget* parent, CMessage& messages, int number, const QString& argument)
{
    QMessageBox::critical(parent, messages.GetTitle(), messages.GetText(number, argument), QMessageBox::Ok);
}

bool AskQuestion(QWidget* parent, CMessage& messages, int number)
{
    return QMessageBox::question(parent, messages.GetTitle(), messages.GetText(number),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
           == QMessageBox::Yes;
}

void FillOpeningTable(QTableWidget* table, const TEmbrasureSet& openings)
{
    ClearTableRows(table);
    for (const CEmbrasureData& opening : openings)
    {
        table->insertRow(table->rowCount());
        SetEmbrasureTableRow(table, table->rowCount() - 1, opening, false);
    }
    QuorelModuleSkeleton::WidenColumnsToContents(table);
    table->resizeRowsToContents();
}

namespace
{
// The opening of the table's current row; false without a row, and after
// message 23 when the set lacks it.
bool CurrentOpening(QWidget* parent, CMessage& messages, QTableWidget* table, const TEmbrasureSet& openings,
                    int& row, TEmbrasureSet::const_iterator& found)
{
    row = table->currentRow();
    if (row < 0 || !table->item(row, 0))
        return false;
    // The row's opening by the number kept with the row; the message names
    // its type as the table shows it.
    found = openings.find(CEmbrasureData(RowRecordId(table, row)));
    if (found != openings.end())
        return true;
    ShowCritical(parent, messages, 23, OpeningTypeText(RowRecordName(table, row)));
    return false;
}

// The openings of the set, the one being replaced taken out and the new one
// put in, fit into the element (equality fits).
bool OpeningFits(QWidget* parent, CMessage& messages, const TEmbrasureSet& openings, double removed,
                 double added, double grossArea, int tooLarge)
{
    CEmbrasureTotals start;
    start.RemovedSquare = removed;
    start.AddedSquare = added;
    start.ElementSquare = grossArea;
    if (!CopyOpeningsWithResults(openings.begin(), openings.end(), start).ExceedsElement())
        return true;
    ShowInformation(parent, messages, tooLarge);
    return false;
}
} // namespace

bool AddOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings,
                double grossArea, const CEmbrasureData& defaultOpening, int tooLarge, const TOpeningDialogRun& run,
                bool upperHeightShown)
{
    // The first opening is proposed from the default, later ones copy the last.
    CEmbrasureData proposal = openings.empty() ? defaultOpening : *openings.rbegin();
    if (!upperHeightShown)
        proposal.EmbrasureUpperHeight = 0.0;
    CEmbrasureData opening;
    if (!run(proposal, opening))
        return false;
    opening.EmbrasureId = unsigned(NextFreeEmbrasureId(openings));
    if (!OpeningFits(parent, messages, openings, 0.0, opening.EmbrasureSquare, grossArea, tooLarge))
        return false;
    table->insertRow(table->rowCount());
    SetEmbrasureTableRow(table, table->rowCount() - 1, opening);
    openings.insert(opening);
    return true;
}

bool ModifyOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings,
                   double grossArea, int tooLarge, const TOpeningDialogRun& run)
{
    int row = -1;
    TEmbrasureSet::const_iterator found;
    if (!CurrentOpening(parent, messages, table, openings, row, found))
        return false;
    CEmbrasureData changed;
    if (!run(*found, changed))
        return false;
    if (!OpeningFits(parent, messages, openings, found->EmbrasureSquare, changed.EmbrasureSquare, grossArea,
                     tooLarge))
        return false;
    SetEmbrasureTableRow(table, row, changed);
    openings.erase(found);
    openings.insert(changed);
    return true;
}

bool DeleteOpening(QWidget* parent, CMessage& messages, QTableWidget* table, TEmbrasureSet& openings)
{
    if (table->currentRow() < 0 || !AskQuestion(parent, messages, 5))
        return false;
    int row = -1;
    TEmbrasureSet::const_iterator found;
    if (!CurrentOpening(parent, messages, table, openings, row, found))
        return false;
    table->removeRow(row);
    openings.erase(found);
    return true;
}

void ShowLayerList(const QSharedPointer<QuorelMaterialDatabase::CMaterialDatabase>& materials,
                   const QuorelMaterialDatabase::TLayerSet& layers, QWidget* parent)
{
    Q_UNUSED(materials);
    auto tr = [](const char* text) { return QApplication::translate("CMaterialDatabase", text); };
    QDialog window(parent);
    window.setWindowFlags(window.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    window.setWindowTitle(tr("Состав конструкции"));
    window.resize(640, 300);
    auto* layout = new QVBoxLayout(&window);
    auto* table = new QTableWidget(int(layers.size()), 3, &window);
    table->setObjectName(QStringLiteral("m_pLayersTable"));
    table->setHorizontalHeaderLabels({tr("Материал"), tr("Толщина, см"), tr("Теплопроводность, Вт/(м К)")});
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The material takes what the numbers leave; a long name is shortened,
    // whole in its tool tip.
    QuorelModuleSkeleton::GiveRestToColumn(table, table->horizontalHeader(), 0);
    int row = 0;
    for (const QuorelMaterialDatabase::CLayerData& layer : layers)
    {
        auto* name = new QTableWidgetItem(layer.LayerMaterial);
        name->setToolTip(layer.LayerMaterial);
        table->setItem(row, 0, name);
        // Stored values: every digit they have, no tail of zeros.
        table->setItem(row, 1, new QTableWidgetItem(QuorelModuleSkeleton::FieldValueText(layer.Thickness, 2)));
        table->setItem(row, 2, new QTableWidgetItem(QuorelModuleSkeleton::FieldValueText(layer.Lambda, 3)));
        ++row;
    }
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);
    window.exec();
}

} // namespace QuorelHeatLoss
