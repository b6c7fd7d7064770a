#pragma once

#include "QuorelExport.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QLatin1String>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QDomElement;
class QFile;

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

// Takes the text of a module's element as it is written, a piece at a time,
// and never holds it whole: it keeps a digest of the text (two texts with
// one digest are taken for the same text) and, when made with a file,
// appends the text to the file as ToProjectFileBytes gives it.
class QUOREL_COMMON_EXPORT CProjectElementOutput
{
public:
    // The digest only.
    CProjectElementOutput();
    // The digest, and the text appended to the file at path, which is opened
    // at once.
    explicit CProjectElementOutput(const QString& path);
    ~CProjectElementOutput();
    CProjectElementOutput(const CProjectElementOutput&) = delete;
    CProjectElementOutput& operator=(const CProjectElementOutput&) = delete;

    // The next piece of the text. A pair of surrogates may be split between
    // two pieces.
    void Append(const QString& text);
    // Writes what is still held and closes the file. False, with the reason
    // in errorText, when the file could not be opened or not all of the text
    // was written.
    bool Finish(QString* errorText = nullptr);
    // The digest of the text, taken once the text is complete: the digest
    // is worked out at the first call and stays as it is after it.
    QByteArray Digest() const;

private:
    void Encode(const QChar* characters, int size);
    bool WriteHeld();

    QCryptographicHash m_hash;
    std::unique_ptr<QFile> m_file;
    QByteArray m_bytes;
    QChar m_highSurrogate; // the first of a pair split between pieces
    bool m_failed = false;
    QString m_error;
};

// Writes an element as ProjectElementText writes a document holding it, but
// without building the document: every module writes the text of its save
// (and of its "modified" comparison) through it. Elements are started and
// ended in document order; the attributes of an element go before its first
// child and are written in the order of their names, as ProjectElementText
// writes them, or, for a file that keeps them so, in the order they were
// set (an attribute set twice keeps the last value, in its first place).
class QUOREL_COMMON_EXPORT CProjectElementWriter
{
public:
    enum class AttributeOrder
    {
        ByName,   // as ProjectElementText writes a document
        AsWritten // in the order of the Attribute calls
    };

    explicit CProjectElementWriter(QString* out, AttributeOrder order = AttributeOrder::ByName);
    // Writes into output, a piece at a time; what is still held goes to it
    // when the outermost element ends, on Flush and when the writer is
    // destroyed.
    explicit CProjectElementWriter(CProjectElementOutput* output, AttributeOrder order = AttributeOrder::ByName);
    ~CProjectElementWriter();
    CProjectElementWriter(const CProjectElementWriter&) = delete;
    CProjectElementWriter& operator=(const CProjectElementWriter&) = delete;

    void StartElement(const QString& name);
    void Attribute(const QString& name, const QString& value);
    // A number as the shortest text that reads back as the same double
    // ("2.8", "90"), as ValueElement writes it.
    void NumberAttribute(const QString& name, double value);
    void EndElement();
    // <name value="..."/>, as WriteValueElement appends it to the open
    // element (a value of another type with an empty value).
    void ValueElement(QLatin1String name, const QVariant& value);
    // A whole element built as a document's, written at the current place.
    void Element(const QDomElement& element);
    // Passes what is written so far to the output (nothing without one).
    void Flush();

private:
    // Writes the attributes of the open element and ends its start tag with
    // end (">\n" before its first child, "/>\n" when it has none).
    void CloseStartTag(const char* end = ">\n");

    // Passes the text held to the output once there is enough of it.
    void FlushWhenFull();

    QString m_buffer;
    QString& m_out;
    CProjectElementOutput* m_output = nullptr;
    std::vector<QString> m_open;
    std::vector<std::pair<QString, QString>> m_attributes;
    bool m_startTagOpen = false;
    AttributeOrder m_order = AttributeOrder::ByName;
    QString m_value;
};

// Gives element (of a document) what write writes into it through a
// writer: its attributes and its children, as a project file read back
// holds them. For callers that need as a document an element that is
// written as text.
QUOREL_COMMON_EXPORT void AppendWrittenElement(QDomElement& element,
                                               const std::function<void(CProjectElementWriter&)>& write,
                                               CProjectElementWriter::AttributeOrder order =
                                                   CProjectElementWriter::AttributeOrder::ByName);

} // namespace QuorelAuxiliary
