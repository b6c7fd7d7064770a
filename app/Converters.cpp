/*
 * Computes dew points and converts between Kv and the resistance coefficient, and ties a tool's
 * line edits to its field values. The calculators' text overloads check what was typed and pass
 * plain numbers to the numeric overloads, which guard their own ranges. Both answer with a
 * CCalcResult, whose state tells whether value or message counts. BindToolFields routes the
 * signals of the edits to the tool's show callback, which can read its inputs through
 * ToolInputNumber; ReleaseToolFields silences those edits before the tool goes.
 */
#include "Converters.h"

#include "FieldValue.h"
#include "FieldWidth.h"
#include "UserNumber.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>

#include <cmath>

namespace Quorel
{

namespace
{

QString Tr(const char* text)
{
    // Texts are looked up in the "QApplication" context, and one without a translation comes back
    // as written.
    return QCoreApplication::translate("QApplication", text);
}

// A number typed with a decimal comma or point; false for anything else.
bool ReadNumber(const QString& text, double* value)
{
    return QuorelAuxiliary::ReadUserDouble(text, *value);
}

} // namespace

QString CCalcResult::ShownText() const
{
    // The digits the result has, up to two decimals, never a tail of zeros
    // (Kv 5, not 5.00).
    return state == Value ? QuorelAuxiliary::ShownValue(value, 2) : QString();
}

CCalcResult CCalcResult::MakeEmpty()
{
    return CCalcResult();
}

CCalcResult CCalcResult::MakeValue(double value)
{
    CCalcResult result;
    result.state = Value;
    result.value = value;
    return result;
}

CCalcResult CCalcResult::MakeError(const QString& message)
{
    CCalcResult result;
    result.state = Error;
    result.message = message;
    return result;
}

CCalcResult CDewPoint::Calculate(const QString& temperatureText, const QString& humidityText)
{
    // An empty field means "not entered yet"; 0 °C is a temperature like any other.
    if (temperatureText.trimmed().isEmpty() || humidityText.trimmed().isEmpty())
        return CCalcResult::MakeEmpty();
    double temperature = 0.0;
    double humidity = 0.0;
    if (!ReadNumber(temperatureText, &temperature))
        return CCalcResult::MakeError(Tr("Температура воздуха должна быть числом."));
    if (!ReadNumber(humidityText, &humidity))
        return CCalcResult::MakeError(Tr("Относительная влажность должна быть числом."));
    return Calculate(temperature, humidity);
}

// Example: 20 °C and 50 % give gamma = ln 0.5 + 17.27 * 20 / 257.7 = 0.647, so the dew point is
// 237.7 * 0.647 / 16.623, about 9.25 °C. At 100 % the logarithm is 0 and the result is the air
// temperature itself.
CCalcResult CDewPoint::Calculate(double temperature, double humidity)
{
    // Checked first, because NaN fails every comparison and would slip through the range checks
    // below.
    if (!std::isfinite(temperature) || !std::isfinite(humidity))
        return CCalcResult::MakeError(Tr("Для этих значений точка росы не определяется."));
    // Zero is excluded because its logarithm is minus infinity.
    if (humidity <= 0.0 || humidity > 100.0)
        return CCalcResult::MakeError(Tr("Относительная влажность должна быть больше 0 и не больше 100 %."));
    const double a = 17.27;
    const double b = 237.7;
    // At -b the divisor temperature + b is 0, and below it the sign flips.
    if (temperature <= -b)
        return CCalcResult::MakeError(Tr("Температура воздуха должна быть выше -237.7 °С."));
    const double gamma = std::log(humidity * 0.01) + a * temperature / (temperature + b);
    const double denominator = a - gamma;
    const double dewPoint = b * gamma / denominator;
    if (std::fabs(denominator) < 1e-12 || !std::isfinite(dewPoint))
        return CCalcResult::MakeError(Tr("Для этих значений точка росы не определяется."));
    return CCalcResult::MakeValue(dewPoint);
}

namespace
{

// The inputs of a conversion; without a diameter (empty or 0) there is no
// result.
CCalcResult ReadConversionInputs(const QString& diameterText, const QString& valueText, const char* valueName,
                                 double* diameter, double* value)
{
    *diameter = 0.0;
    *value = 0.0;
    // An empty diameter stays 0 and ends as an empty result below, while a wrong one is reported
    // even before the other value is typed.
    if (!diameterText.trimmed().isEmpty() && !ReadNumber(diameterText, diameter))
        return CCalcResult::MakeError(Tr("Внутренний диаметр должен быть числом."));
    if (*diameter < 0.0)
        return CCalcResult::MakeError(Tr("Внутренний диаметр не может быть отрицательным."));
    if (valueText.trimmed().isEmpty() || *diameter == 0.0)
        return CCalcResult::MakeEmpty();
    if (!ReadNumber(valueText, value))
        return CCalcResult::MakeError(Tr("%1 должен быть числом.").arg(Tr(valueName)));
    if (*value < 0.0)
        return CCalcResult::MakeError(Tr("%1 не может быть отрицательным.").arg(Tr(valueName)));
    // The 0.0 is no result: the state only says that both numbers were read, and they go back
    // through the pointers.
    return CCalcResult::MakeValue(0.0);
}

} // namespace

CCalcResult CKvConversion::ZetaFromKv(const QString& diameterText, const QString& kvText)
{
    double d = 0.0;
    double kv = 0.0;
    const CCalcResult read = ReadConversionInputs(diameterText, kvText, "Кv", &d, &kv);
    if (read.state != CCalcResult::Value)
        return read;
    return ZetaFromKv(d, kv);
}

CCalcResult CKvConversion::ZetaFromKv(double d, double kv)
{
    if (d <= 0.0 || kv <= 0.0)
        return CCalcResult::MakeEmpty();
    // Example: d = 50 and Kv = 100 give 0.001597 * 6250000 / 10000 = 0.998. The guard above keeps
    // the divisor from being 0.
    return CCalcResult::MakeValue(0.001597 * d * d * d * d / (kv * kv));
}

CCalcResult CKvConversion::KvFromZeta(const QString& diameterText, const QString& zetaText)
{
    double d = 0.0;
    double zeta = 0.0;
    const CCalcResult read = ReadConversionInputs(diameterText, zetaText, "КМС", &d, &zeta);
    if (read.state != CCalcResult::Value)
        return read;
    return KvFromZeta(d, zeta);
}

CCalcResult CKvConversion::KvFromZeta(double d, double zeta)
{
    if (d <= 0.0 || zeta <= 0.0)
        return CCalcResult::MakeEmpty();
    // Example: d = 50 and a coefficient of 1 give 0.04 * 2500 / 1 = 100. Converting there and back
    // comes close to the starting value, not exactly to it.
    return CCalcResult::MakeValue(0.04 * d * d / std::sqrt(zeta));
}

bool ToolInputNumber(const QLineEdit* edit, const QLineEdit* typing, double* number, bool* changed)
{
    using QuorelModuleSkeleton::CFieldValue;
    if (changed)
        *changed = false;
    const CFieldValue* value = QuorelModuleSkeleton::FieldValueOf(edit);
    if (!value)
        return false;
    *number = value->Value();
    // Any field but the one being typed in, and a text its field refuses, count with the value in
    // force.
    if (edit != typing || !value->Message(edit->text()).isEmpty())
        return value->IsGiven();
    // A text the field takes: what the edit would commit if it ended now.
    double typed = value->Value();
    bool given = true;
    // Called for the number and the given flag it fills in; the text has already passed the check
    // above.
    QuorelModuleSkeleton::FieldTextMessage(value->Spec(), edit->text(), typed, &given);
    // With 5 in force, typing 6 or clearing the field is a change, but typing 5 again is not.
    if (changed)
        *changed = given != value->IsGiven() || (given && typed != value->Value());
    *number = given ? typed : 0.0;
    return given;
}

void BindToolFields(QDialog* tool, QuorelModuleSkeleton::CFieldValues& values,
                    const QuorelModuleSkeleton::CFieldTable& fields, const std::vector<QLineEdit*>& edits,
                    const std::function<void(const QLineEdit* typing)>& show,
                    const std::function<void(QLineEdit* edit)>& committed)
{
    using QuorelModuleSkeleton::CFieldValue;
    // Edits and table rows are paired by index, so both must be in the same order; extra ones on
    // either side stay unbound.
    for (size_t i = 0; i < edits.size() && i < fields.Fields().size(); ++i)
    {
        QLineEdit* edit = edits[i];
        CFieldValue* value = values.Add(fields.Fields()[i]);
        value->SetTitle(tool->windowTitle());
        value->Bind(edit);
        QuorelModuleSkeleton::FitFieldToRange(edit, value->Spec().decimals);
        // textEdited comes only from the user's typing, not from setText, so show may write to the
        // edits without starting itself again.
        QObject::connect(edit, &QLineEdit::textEdited, tool, [show, edit] { show(edit); });
        // The callbacks are captured by copy, as the caller's may be gone by the time a signal
        // arrives. committed runs before show so that show can use what it records, such as the
        // field to convert from.
        QObject::connect(value, &CFieldValue::Committed, tool, [show, committed, edit] {
            if (committed)
                committed(edit);
            show(nullptr);
        });
        QObject::connect(value, &CFieldValue::Refused, tool, [show] { show(nullptr); });
        // Connected after the view's own: the edit has ended.
        QObject::connect(edit, &QLineEdit::editingFinished, tool, [show] { show(nullptr); });
    }
}

void ReleaseToolFields(const std::vector<QLineEdit*>& edits)
{
    for (QLineEdit* edit : edits)
        edit->blockSignals(true);
}

} // namespace Quorel
