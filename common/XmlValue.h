#pragma once

#include "QuorelExport.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVariant>

namespace QuorelAuxiliary
{

// The common XML value element: a child element named after the field with
// one attribute "value". Bools are written as 1 or 0. A value of another type
// is logged as "ERROR AT: " with the source and line and the element is still
// written (with an empty value).
QUOREL_COMMON_EXPORT QDomElement WriteValueElement(QDomDocument& document, QDomElement& parent,
                                                   const QString& name, const QVariant& value,
                                                   const char* file = __builtin_FILE(),
                                                   int line = __builtin_LINE());

// A number of a project file as its text: the shortest text that reads back
// as the same double ("0.045", never "0.044999999999999998"), as
// WriteValueElement writes it. Every writer of a number into a project file
// goes through it (QDomElement::setAttribute with a double writes 17 digits).
QUOREL_COMMON_EXPORT QString ProjectNumberText(double value);
// Sets the attribute to ProjectNumberText(value).
QUOREL_COMMON_EXPORT void SetNumberAttribute(QDomElement& element, const QString& name, double value);

// The text of the "value" attribute of the first child element of that
// name; fallback when the element or its attribute is missing.
QUOREL_COMMON_EXPORT QString ReadValueText(const QDomElement& parent, const QString& name,
                                           const QString& fallback = QString());

// Finite double from an attribute text; fallback when missing, malformed,
// infinite or NaN.
QUOREL_COMMON_EXPORT double ParseDouble(const QString& text, double fallback = 0.0);

// Range-checked reading for the record readers of project elements. Every
// number a project file holds is kept within its physical range (areas,
// lengths and counts not negative and below a sane maximum, ids within
// their tables): a value outside [minimum, maximum], or text that is no
// finite number, reads fallback and clears *wellFormed, so the module can
// mark its element malformed. A missing element or attribute reads fallback
// and leaves *wellFormed alone (older files lack newer fields).
// A whole number is read whole: one stored as a double by older files
// (3.0, 3e0) reads 3; a fraction is refused as no whole number, never cut.
struct CValueRange
{
    double minimum;
    double maximum;
    // Only whole numbers (a count of pieces): a field bound to the range
    // refuses a fraction where it is typed.
    bool whole = false;
};
// Bounds shared by the plug-ins: a magnitude no stored value of a building
// reaches, so sums of many values stay finite.
constexpr double MaxProjectMagnitude = 1e9;
constexpr CValueRange AnyValue{-MaxProjectMagnitude, MaxProjectMagnitude};
constexpr CValueRange NonNegative{0.0, MaxProjectMagnitude};
constexpr CValueRange AreaRange{0.0, 1e6};        // m2
constexpr CValueRange LengthRange{0.0, 1e4};      // m
constexpr CValueRange CountRange{0.0, 1e6, true}; // pieces
constexpr CValueRange TemperatureRange{-100.0, 200.0}; // degC
constexpr CValueRange PercentRange{0.0, 100.0};
// A construction layer, wherever it is typed or read back: thickness up to
// 10 m, thermal conductivity up to 1000 W/(m K) (beyond every building
// material and metal).
constexpr CValueRange LayerThicknessRange{0.0, 1000.0};    // cm
constexpr CValueRange LayerConductivityRange{0.0, 1000.0}; // W/(m K)

QUOREL_COMMON_EXPORT double ReadValueDoubleInRange(const QDomElement& parent, const QString& name, CValueRange range,
                                                   bool* wellFormed, double fallback = 0.0);
QUOREL_COMMON_EXPORT int ReadValueIntInRange(const QDomElement& parent, const QString& name, CValueRange range,
                                             bool* wellFormed, int fallback = 0);
// The same for a number held in an attribute of the element itself.
QUOREL_COMMON_EXPORT double ReadAttributeDoubleInRange(const QDomElement& element, const QString& name,
                                                       CValueRange range, bool* wellFormed, double fallback = 0.0);
QUOREL_COMMON_EXPORT int ReadAttributeIntInRange(const QDomElement& element, const QString& name, CValueRange range,
                                                 bool* wellFormed, int fallback = 0);
// Why a module's element was not read cleanly: the first value a reader
// refused since the last ClearReadRefusal. The range readers above note
// every value they refuse; a reader that refuses a value by a check of its
// own notes it with NoteReadRefusal. The module manager clears the note
// before a module reads its element and names the refusal when the module
// reports its element malformed.
struct CReadRefusal
{
    QString element;   // path of the element below "root", "Module/Section/NumDevices"
    QString attribute; // the attribute read ("value" for a value element)
    QString text;      // what the file holds there (empty when missing)
    bool hasRange = false;
    CValueRange range{0.0, 0.0};
    QString reason;    // Russian, for the user; empty: "no number" or "out of range" from range
    // What the module took or kept in the value's place, as a clause for
    // the user ("принят диаметр коллектора петли 1, 25 мм"); empty: the new
    // project's value.
    QString taken;
};
// Notes a refused value unless one is noted already (the first one counts).
QUOREL_COMMON_EXPORT void NoteReadRefusal(const QDomElement& element, const QString& attribute,
                                          const QString& text, const CValueRange* range,
                                          const QString& reason = QString());
// Notes a refusal as it is: for readers without the element at hand.
QUOREL_COMMON_EXPORT void NoteReadRefusal(const CReadRefusal& refusal);
// Says what the module took or kept in the place of the refused value
// noted (CReadRefusal::taken); nothing without a note.
QUOREL_COMMON_EXPORT void NoteReadRefusalTaken(const QString& taken);
QUOREL_COMMON_EXPORT void ClearReadRefusal();
// The refusal noted since ClearReadRefusal; false when there is none.
QUOREL_COMMON_EXPORT bool LastReadRefusal(CReadRefusal* refusal);
// The path of an element below "root", parts joined with "/".
QUOREL_COMMON_EXPORT QString ElementPath(const QDomElement& element);
// The refusal said for the user: element, attribute, the value and what is
// accepted there, as one sentence.
QUOREL_COMMON_EXPORT QString ReadRefusalText(const CReadRefusal& refusal);
// A bound of a range as messages show it: plain digits, decimal comma.
QUOREL_COMMON_EXPORT QString RangeBoundText(double bound);

// A finite result of a sum or product, 0 for an infinite or undefined one.
QUOREL_COMMON_EXPORT double FiniteOrZero(double value);

// A product or a sum of values given with a few digits, without the noise of
// binary arithmetic in its last digits (0.083 x 10 is 0.8300000000000001 in
// doubles, and would be written so): rounded to 12 significant digits, far
// below the precision any quantity of a building is given or calculated with.
// Infinite and undefined values are returned as they are.
QUOREL_COMMON_EXPORT double WithoutArithmeticNoise(double value);

} // namespace QuorelAuxiliary
