#include "KvConversionDialog.h"

#include "Converters.h"

#include <QLayout>

namespace Quorel
{

namespace
{

using QuorelModuleSkeleton::CFieldTable;

// The tool's inputs, each empty ("not given") until it is typed: an inner
// diameter up to 10 m, a Kv up to 10000 m3/h, a coefficient up to 100000 (as
// the reference database's).
const CFieldTable KvFields{
    {"Diameter", "Внутренний диаметр трубопровода, мм", {0.0, 10000.0}, 2, true},
    {"Kv", "Кv, м3/час", {0.0, 10000.0}, 2, true},
    {"Zeta", "КМС", {0.0, 100000.0}, 2, true},
};

} // namespace

KvConversionDialog::KvConversionDialog(QWidget* parent) : QDialog(parent), m_values(this)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_pMessageLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Room for a message of three lines, so the buttons never cover it; the
    // window grows with its contents.
    m_pMessageLabel->setMinimumHeight(3 * m_pMessageLabel->fontMetrics().lineSpacing());
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    connect(m_pOkBtn, &QPushButton::clicked, this, &QDialog::accept);

    // A refused text is said naming the field when its edit ends; the field
    // and the converted value show the value in force again.
    BindToolFields(
        this, m_values, KvFields, {lineEdit_1, lineEdit_2, lineEdit_3},
        [this](const QLineEdit* typing) { ShowConversion(typing); },
        [this](QLineEdit* edit) {
            if (edit != lineEdit_1)
                m_pSource = edit;
        });
}

KvConversionDialog::~KvConversionDialog()
{
    ReleaseToolFields({lineEdit_1, lineEdit_2, lineEdit_3});
}

void KvConversionDialog::ShowConversion(const QLineEdit* typing)
{
    // The field converted from: the one being typed in with another value,
    // or the one given last.
    double typed = 0.0;
    bool changed = false;
    if (typing)
        ToolInputNumber(typing, typing, &typed, &changed);
    const QLineEdit* source = m_pSource;
    if (changed && (typing == lineEdit_2 || typing == lineEdit_3))
        source = typing;
    const QLineEdit* target = source == lineEdit_2 ? lineEdit_3 : source == lineEdit_3 ? lineEdit_2 : nullptr;

    CCalcResult result;
    double diameter = 0.0;
    double given = 0.0;
    if (source && ToolInputNumber(lineEdit_1, typing, &diameter) && ToolInputNumber(source, typing, &given))
        result = source == lineEdit_2 ? CKvConversion::ZetaFromKv(diameter, given)
                                      : CKvConversion::KvFromZeta(diameter, given);
    m_pMessageLabel->setText(result.message);

    // Every field not being typed in shows its value; the converted one
    // holds the result as shown, so that leaving it untouched changes
    // nothing.
    for (QLineEdit* edit : {lineEdit_1, lineEdit_2, lineEdit_3})
    {
        if (edit == typing)
            continue;
        QuorelModuleSkeleton::CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(edit);
        if (edit == target && target == m_pSource)
        {
            // The value given last, converted back while the other is typed:
            // shown, not taken, until that edit ends.
            edit->setText(result.ShownText());
            continue;
        }
        if (edit == target && result.state == CCalcResult::Value)
            value->SetValue(result.ShownText().toDouble());
        else if (edit == target || !value->IsGiven())
            value->SetNotGiven();
        else
            value->SetValue(value->Value());
    }
}

} // namespace Quorel
