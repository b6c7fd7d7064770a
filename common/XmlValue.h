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

// Reading helpers: the "value" attribute of the first child element of that
// name. A missing element or a malformed number gives the fallback.
QUOREL_COMMON_EXPORT QString ReadValueText(const QDomElement& parent, const QString& name,
                                           const QString& fallback = QString());
QUOREL_COMMON_EXPORT double ReadValueDouble(const QDomElement& parent, const QString& name,
                                            double fallback = 0.0);
QUOREL_COMMON_EXPORT int ReadValueInt(const QDomElement& parent, const QString& name,
                                      int fallback = 0);
QUOREL_COMMON_EXPORT unsigned ReadValueUInt(const QDomElement& parent, const QString& name,
                                            unsigned fallback = 0);
QUOREL_COMMON_EXPORT bool ReadValueBool(const QDomElement& parent, const QString& name,
                                        bool fallback = false);

// Finite double from an attribute text; fallback when missing, malformed,
// infinite or NaN.
QUOREL_COMMON_EXPORT double ParseDouble(const QString& text, double fallback = 0.0);

} // namespace QuorelAuxiliary
