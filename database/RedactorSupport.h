#pragma once

#include "QuorelExport.h"

#include <QDialog>
#include <QString>

// How a database runs its editor dialog. Every editor of a reference
// database follows one protocol: constructed without a parent, filled with a
// copy of the database's records through LoadRecords, its window title
// "Диалоговое окно редактирования базы %1" completed with the database's
// caption in double quotation marks, run modally, and on Accepted the edited
// records are read back through GetEditedRecords.
//
// An editor class is switched on in its database's source when its header
// editors/<Name>RedactorDialog.h is present (see each class's ShowRedactor).
namespace QuorelDatabase
{

// Runs the editor on a copy of records. When the user accepts, records
// receives the edited records and the result is true; otherwise records is
// untouched and the result is false.
template <class Dialog, class Container>
bool RunRedactor(Container& records, const QString& caption)
{
    Dialog dialog(nullptr);
    dialog.LoadRecords(records);
    dialog.setWindowTitle(dialog.windowTitle().arg(QLatin1Char('"') + caption + QLatin1Char('"')));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    records = dialog.GetEditedRecords();
    return true;
}

} // namespace QuorelDatabase

class QWidget;

namespace QuorelDatabase
{

// Moves a dialog, keeping its size, to the middle of the available area of
// the primary screen, measured from the screen's origin.
QUOREL_DATABASE_EXPORT void CentreOnPrimaryScreen(QWidget* dialog);

} // namespace QuorelDatabase
