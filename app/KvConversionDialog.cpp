#include "KvConversionDialog.h"

#include "Converters.h"

#include "TypedNumber.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScopedValueRollback>

namespace Quorel
{

KvConversionDialog::KvConversionDialog(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pMessageLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Room for a message of three lines, so the buttons never cover it; the
    // window grows with its contents.
    m_pMessageLabel->setMinimumHeight(3 * m_pMessageLabel->fontMetrics().lineSpacing());
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    connect(m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(lineEdit_1, &QLineEdit::textChanged, this, &KvConversionDialog::slotInnerD);
    connect(lineEdit_2, &QLineEdit::textChanged, this, &KvConversionDialog::slotKV);
    connect(lineEdit_3, &QLineEdit::textChanged, this, &KvConversionDialog::slotKMS);
    for (QLineEdit* field : {lineEdit_1, lineEdit_2, lineEdit_3})
    {
        m_inForce.insert(field, field->text());
        field->installEventFilter(this);
    }
}

namespace
{

// The values a field takes: an inner diameter up to 10 m, a Kv up to
// 10000 m3/h, a coefficient up to 100000 (as the reference database's).
QuorelAuxiliary::CValueRange RangeOf(const KvConversionDialog* dialog, const QLineEdit* field)
{
    if (field == dialog->lineEdit_1)
        return {0.0, 10000.0};
    if (field == dialog->lineEdit_2)
        return {0.0, 10000.0};
    return {0.0, 100000.0};
}

// The field's name as its label shows it, without the colon.
QString FieldName(const QLabel* label)
{
    QString name = label->text().trimmed();
    if (name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

} // namespace

bool KvConversionDialog::RefuseEndedEdit(QLineEdit* field)
{
    if (m_refusing)
        return false;
    const QString text = field->text();
    double value = 0.0;
    const QuorelAuxiliary::CValueRange range = RangeOf(this, field);
    const QuorelAuxiliary::FieldNumber read = text.trimmed().isEmpty()
                                                  ? QuorelAuxiliary::FieldNumber::Ok
                                                  : QuorelAuxiliary::ReadNumberInRange(text, range, value);
    if (read == QuorelAuxiliary::FieldNumber::Ok)
    {
        m_inForce[field] = text;
        return false;
    }
    QScopedValueRollback<bool> once(m_refusing, true);
    const QLabel* caption = field == lineEdit_1 ? label : field == lineEdit_2 ? label_2 : label_3;
    const QString message = QCoreApplication::translate("QApplication", "Значение поля \"%1\" не принято. %2")
                                .arg(FieldName(caption), QuorelAuxiliary::FieldNumberMessage(read, text, range));
    // The field, and the results computed from it, return to the value in
    // force when the edit began.
    field->setText(m_inForce.value(field));
    QMessageBox::warning(this, windowTitle(), message, QMessageBox::Ok);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return true;
}

bool KvConversionDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field || !m_inForce.contains(field))
        return QDialog::eventFilter(watched, event);
    switch (event->type())
    {
    case QEvent::FocusIn:
        if (!m_refusing)
            m_inForce[field] = field->text();
        break;
    case QEvent::FocusOut:
    {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            RefuseEndedEdit(field);
        break;
    }
    case QEvent::KeyPress:
    {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter on a refused text is the refusal's: the tool stays open.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && RefuseEndedEdit(field))
            return true;
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Writes both fields without letting one conversion trigger the other.
void KvConversionDialog::WriteResults(const QString& kv, const QString& zeta, const QString& message)
{
    lineEdit_2->blockSignals(true);
    lineEdit_3->blockSignals(true);
    lineEdit_2->setText(kv);
    lineEdit_3->setText(zeta);
    lineEdit_2->blockSignals(false);
    lineEdit_3->blockSignals(false);
    m_pMessageLabel->setText(message);
}

void KvConversionDialog::slotInnerD(const QString&)
{
    // A new diameter: converted again from the value the user typed last.
    if (m_lastTyped == lineEdit_2)
        slotKV(lineEdit_2->text());
    else if (m_lastTyped == lineEdit_3)
        slotKMS(lineEdit_3->text());
    else
        WriteResults(lineEdit_2->text(), lineEdit_3->text(), QString());
}

void KvConversionDialog::slotKV(const QString&)
{
    m_lastTyped = lineEdit_2;
    const CCalcResult zeta = CKvConversion::ZetaFromKv(lineEdit_1->text(), lineEdit_2->text());
    WriteResults(lineEdit_2->text(), zeta.ShownText(), zeta.message);
}

void KvConversionDialog::slotKMS(const QString&)
{
    m_lastTyped = lineEdit_3;
    const CCalcResult kv = CKvConversion::KvFromZeta(lineEdit_1->text(), lineEdit_3->text());
    WriteResults(kv.ShownText(), lineEdit_3->text(), kv.message);
}

} // namespace Quorel
