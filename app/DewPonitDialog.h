#pragma once

#include "ui_DewPonitDialog.h"

#include "FieldValue.h"

#include <QDialog>

namespace Quorel
{

// Dew-point calculator: its two inputs are views of values of the tool's
// own; the dew point follows either input as it is typed.
class DewPonitDialog : public QDialog, public Ui_DewPonitDialog
{
    Q_OBJECT

public:
    explicit DewPonitDialog(QWidget* parent = nullptr);
    ~DewPonitDialog() override;

private:
    // Shows the dew point of the values in force, or, while typing is being
    // typed in with a text its field takes, of what the edit would commit.
    void ShowDewPoint(const QLineEdit* typing = nullptr);

    QuorelModuleSkeleton::CFieldValues m_values;
};

} // namespace Quorel
