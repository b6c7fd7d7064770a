#pragma once

#include <QColor>

class QLineEdit;

namespace QuorelHeatLoss
{

// Message of a number field whose text is not a number (%1: the text).
constexpr int kMessageNotNumber = 100;

// Background of table row `row` (counted from 0) of the pages and dialogs.
QColor TableRowColour(int row);

// The colours of a read-only result edit: light grey, greyer when disabled.
void SetResultEditColours(QLineEdit* edit);

} // namespace QuorelHeatLoss
