#pragma once

#include "ui_DewPonitDialog.h"

#include <QDialog>

namespace Quorel
{

// Dew-point calculator: recalculated on every change of either input field.
class DewPonitDialog : public QDialog, public Ui_DewPonitDialog
{
    Q_OBJECT

public:
    explicit DewPonitDialog(QWidget* parent = nullptr);

private slots:
    void slotCalc(const QString& text);
};

} // namespace Quorel
