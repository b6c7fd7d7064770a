/*
 * Shared helpers of the module's dialogs that format numbers, style widgets and table rows, and
 * read a pipe's database texts as numbers. Formatting goes through QuorelAuxiliary, and results
 * differ from given values here in their fixed limit of decimals. The helpers keep no state of
 * their own and change the widgets or variables handed to them.
 */
#include "HD_DialogSupport.h"

#include "HD_Message.h"
#include "MaterialDatabase.h"
#include "PipeDatabase.h"
#include "ReferenceNumber.h"
#include "ReferenceRanges.h"
#include "UserNumber.h"
#include "WidgetWidth.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>

#include <cmath>

namespace QuorelHeatingDevices
{

int GivenDecimals(double value, int most)
{
    return QuorelAuxiliary::ShownValueDecimals(value, most);
}

QString GivenNumber(double value, int most)
{
    return QuorelAuxiliary::ShownValue(value, most);
}

QString ResultNumber(double value)
{
    return QuorelAuxiliary::ShownValue(value, ResultDecimals);
}

void EmphasiseGroupTitlesOnly(QWidget* root)
{
    const QList<QGroupBox*> boxes = root->findChildren<QGroupBox*>();
    // findChildren lists a box before the boxes nested in it, so a nested title made plain by the
    // outer box becomes bold italic again on its own turn.
    for (QGroupBox* box : boxes)
    {
        QFont title = box->font();
        title.setBold(true);
        title.setItalic(true);
        box->setFont(title);
        const QList<QWidget*> children = box->findChildren<QWidget*>();
        for (QWidget* child : children)
        {
            QFont font = child->font();
            // Children inherit the box's font, so bold and italic must be switched off on each
            // one.
            font.setBold(false);
            font.setItalic(false);
            child->setFont(font);
        }
    }
}

void SetReadOnlyLook(QLineEdit* edit, int grey)
{
    edit->setReadOnly(true);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Active, QPalette::Base, QColor(grey, grey, grey));
    palette.setColor(QPalette::Inactive, QPalette::Base, QColor(grey, grey, grey));
    // A disabled field gets 240 whatever `grey` is.
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(240, 240, 240));
    edit->setPalette(palette);
}

void SetRowItem(QTableWidget* table, int row, int column, const QString& text)
{
    QTableWidgetItem* item = table->item(row, column);
    // An existing item is reused, which keeps its other data; a new one belongs to the table after
    // setItem.
    if (!item)
    {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setText(text);
    item->setBackground(row % 2 == 0 ? EvenRowColour : OddRowColour);
}

QString InsulationGroupName()
{
    return QApplication::translate("QApplication", "УТЕПЛИТЕЛИ");
}

void ReadPipeNumbers(const QuorelPipeDatabase::CPipeEntry& pipe, QuorelDatabase::CReferenceNumbers& numbers,
                     double& outside, double& inside, double& lambda)
{
    namespace Ranges = QuorelDatabase::Ranges;
    // All three texts are read whatever the first gives, so one call can collect several bad ones.
    outside = numbers.Read(pipe.d_outside, Ranges::PipeDiameter, pipe.pipeType, QStringLiteral("d_outside"));
    inside = numbers.Read(pipe.d_inside, Ranges::PipeDiameter, pipe.pipeType, QStringLiteral("d_inside"));
    lambda = numbers.Read(pipe.lamda, Ranges::PipeWallConductivity, pipe.pipeType, QStringLiteral("lamda"));
}

} // namespace QuorelHeatingDevices
