#pragma once

#include "ui_KvConversionDialog.h"

#include <QDialog>
#include <QHash>

namespace Quorel
{

// Converts between the flow coefficient Kv and the local resistance
// coefficient for a given inner diameter.
class KvConversionDialog : public QDialog, public Ui_KvConversionDialog
{
    Q_OBJECT

public:
    explicit KvConversionDialog(QWidget* parent = nullptr);

private slots:
    void slotInnerD(const QString& text);
    void slotKV(const QString& text);
    void slotKMS(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The end of an edit of a field (Enter, or the keyboard leaving it): a
    // text that is no number within the field's range is refused aloud,
    // naming the field, and the field shows its text in force again. True
    // when refused.
    bool RefuseEndedEdit(QLineEdit* field);
    void WriteResults(const QString& kv, const QString& zeta, const QString& message);

    // The field the user typed into last (Kv or ζ), or null.
    QLineEdit* m_lastTyped = nullptr;
    // The text of each field when its edit began.
    QHash<QLineEdit*, QString> m_inForce;
    bool m_refusing = false;
};

} // namespace Quorel
