#pragma once

#include "QuorelExport.h"

#include <QLatin1String>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

class QDomElement;

namespace QuorelAuxiliary
{

// The text of the "value" attribute that WriteValueElement writes for the
// value: bools as 1 or 0, numbers as QDomElement writes them, doubles as the
// shortest text that reads back as the same double. False (and an empty
// text) for a value of another type.
QUOREL_COMMON_EXPORT bool ValueAttributeText(const QVariant& value, QString* text);

// Appends the text to the file as ToProjectFileBytes gives it, encoded a
// piece at a time (no copy of the whole text in bytes). Returns false, with
// the reason in errorText, when the file cannot be opened or the write is
// incomplete.
QUOREL_COMMON_EXPORT bool AppendTextToFile(const QString& path, const QString& text, QString* errorText = nullptr);

// Writes an element as ProjectElementText writes a document holding it, but
// without building the document: a module with a large element writes the
// text of its save (and of its "modified" comparison) directly. Elements are
// started and ended in document order; the attributes of an element go
// before its first child and are written in the order of their names, as
// ProjectElementText writes them (an attribute set twice keeps the last
// value, as in the document).
class QUOREL_COMMON_EXPORT CProjectElementWriter
{
public:
    explicit CProjectElementWriter(QString* out);
    ~CProjectElementWriter();
    CProjectElementWriter(const CProjectElementWriter&) = delete;
    CProjectElementWriter& operator=(const CProjectElementWriter&) = delete;

    void StartElement(const QString& name);
    void Attribute(const QString& name, const QString& value);
    void EndElement();
    // <name value="..."/>, as WriteValueElement appends it to the open
    // element (a value of another type with an empty value).
    void ValueElement(QLatin1String name, const QVariant& value);
    // A whole element built as a document's, written at the current place.
    void Element(const QDomElement& element);

private:
    // Writes the attributes of the open element and ends its start tag with
    // end (">\n" before its first child, "/>\n" when it has none).
    void CloseStartTag(const char* end = ">\n");

    QString& m_out;
    std::vector<QString> m_open;
    std::vector<std::pair<QString, QString>> m_attributes;
    bool m_startTagOpen = false;
    QString m_value;
};

} // namespace QuorelAuxiliary
