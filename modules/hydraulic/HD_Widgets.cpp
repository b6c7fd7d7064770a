/*
 * Turns the module's numbers into the texts its views and reports share, and sets up the look of
 * boxes, tables and dialogs. Typed quantities take their decimals from the field table, so a
 * change there reaches the dialogs and the reports alike. The helpers keep no state and work on
 * the widget they are given, which must not be null.
 */
#include "HD_Widgets.h"

#include "HD_Calculation.h"
#include "HD_Fields.h"
#include "UserNumber.h"
#include "FieldWidth.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace QuorelHydraulic
{

int DecimalsOf(double value, int fewest, int most)
{
    return QuorelAuxiliary::ShownDecimals(value, fewest, most);
}

QString DiameterText(double value)
{
    return QuorelModuleSkeleton::FieldValueText(value, Fields().Field("DiameterInner").decimals);
}

QString LengthText(double value)
{
    return QuorelModuleSkeleton::FieldValueText(value, Fields().Field("Length").decimals);
}

QString TemperatureText(double value)
{
    return QuorelModuleSkeleton::FieldValueText(value, Fields().Field("Temperature").decimals);
}

namespace
{
// A flow the user gave is shown with the decimals of its field, a calculated one as a result.
QString FlowText(double value, bool given, const char* key)
{
    return given ? QuorelModuleSkeleton::FieldValueText(value, Fields().Field(key).decimals) : ResultText(value);
}
} // namespace

QString VolumeFlowText(const CSectionData& section)
{
    // If only the mass flow is given, the volume flow counts as calculated and is shown as a
    // result; with Both, each is shown as typed.
    const GivenFlow given = SectionGivenFlow(section);
    return FlowText(section.ExpenseVolume, given == GivenFlow::Volume || given == GivenFlow::Both, "ExpenseVolume");
}

QString MassFlowText(const CSectionData& section)
{
    const GivenFlow given = SectionGivenFlow(section);
    return FlowText(section.ExpenseMass, given == GivenFlow::Mass || given == GivenFlow::Both, "ExpenseMass");
}

QString KmsText(double value)
{
    return QuorelAuxiliary::ShownValue(value, 4);
}

void SetBoxEditable(QLineEdit* box, bool editable)
{
    QPalette palette = box->palette();
    const QColor base = editable ? QColor(255, 255, 255) : QColor(211, 211, 211);
    // Active and Inactive get the same colour, so the box does not change when its window loses
    // the focus.
    palette.setColor(QPalette::Active, QPalette::Base, base);
    palette.setColor(QPalette::Inactive, QPalette::Base, base);
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(236, 233, 216));
    box->setPalette(palette);
    box->setReadOnly(!editable);
}

// The row must already exist, as setItem adds none. Surplus texts are dropped, and columns without
// a text keep their items.
void FillTableRow(QTableWidget* table, int row, const QStringList& texts, bool fit)
{
    const QColor colour = row % 2 == 0 ? QColor(255, 255, 222) : QColor(255, 255, 191);
    for (int column = 0; column < texts.size() && column < table->columnCount(); ++column)
    {
        auto* item = new QTableWidgetItem(texts.at(column));
        item->setBackground(colour);
        item->setToolTip(texts.at(column));
        // The table takes ownership of the item and deletes the one it replaces.
        table->setItem(row, column, item);
    }
    if (fit)
        FitTableToContents(table);
}

void FitTableToContents(QTableWidget* table)
{
    // Columns widen to what they show and never narrow: a row added or
    // accepted does not move the others.
    QuorelModuleSkeleton::WidenColumnsToContents(table);
    table->resizeRowsToContents();
}

// Unlike FitTableToContents, this may also narrow columns. Rows come second because the height of
// wrapped text depends on the column width.
void FitTableAnew(QTableWidget* table)
{
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
}

void FitColumnsToHeader(QTableWidget* table)
{
    QHeaderView* header = table->horizontalHeader();
    if (header->isHidden())
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics(header->font());
    for (int column = 0; column < table->columnCount(); ++column)
    {
        if (table->isColumnHidden(column))
            continue;
        const QTableWidgetItem* item = table->horizontalHeaderItem(column);
        if (!item)
            continue;
        // With a size hint of 60, a text 58 wide and a margin of 4, 66 is needed: a column of 50
        // is widened and one of 80 stays.
        const int needed =
            std::max(header->sectionSizeHint(column), metrics.horizontalAdvance(item->text()) + 2 * margin);
        if (table->columnWidth(column) < needed)
            table->setColumnWidth(column, needed);
    }
}

void ClearTableRows(QTableWidget* table)
{
    // Deletes the rows with their items but keeps the columns and their header, which clear()
    // would empty.
    table->setRowCount(0);
}

void CentreOnScreen(QWidget* dialog, QWidget* reference)
{
    QScreen* screen = reference ? reference->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The area's own origin is added because a second screen need not start at 0. On an area 1920
    // wide from x = 0, a dialog 800 wide goes to x = 560. The dialog needs its final size before
    // this call.
    dialog->move(area.x() + (area.width() - dialog->width()) / 2, area.y() + (area.height() - dialog->height()) / 2);
}

} // namespace QuorelHydraulic
