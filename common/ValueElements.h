#pragma once

#include "QuorelExport.h"
#include "XmlValue.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVariant>

#include <vector>

namespace QuorelAuxiliary
{

class CProjectElementWriter;

// A record written as value elements (<name value="..."/>) and child record
// elements. Both outputs take the same calls, so one function template of a
// module lists a record's values once for the document and for the text of
// a save; CValueReader reads them back. Value elements named in left are
// left out.

// Appends value and record elements to one element of a document.
class QUOREL_COMMON_EXPORT CDocumentOutput
{
public:
    CDocumentOutput(QDomDocument& document, const QDomElement& element, const std::vector<QString>* left = nullptr);

    CDocumentOutput& operator()(const char* name, const QVariant& value);
    // A child record element, appended; Close() ends it.
    CDocumentOutput Child(const QString& name, const std::vector<QString>* left = nullptr);
    void Close() {}

    // The element written into.
    QDomElement Element() const { return m_element; }

private:
    QDomDocument& m_document;
    QDomElement m_element;
    const std::vector<QString>* m_left;
};

// Writes value and record elements into the element text being written.
class QUOREL_COMMON_EXPORT CWriterOutput
{
public:
    explicit CWriterOutput(CProjectElementWriter& writer, const std::vector<QString>* left = nullptr);

    CWriterOutput& operator()(const char* name, const QVariant& value);
    // A child record element, started; Close() ends it.
    CWriterOutput Child(const QString& name, const std::vector<QString>* left = nullptr);
    void Close();

    CProjectElementWriter& Writer() const { return m_writer; }

private:
    CProjectElementWriter& m_writer;
    const std::vector<QString>* m_left;
};

// Record numbers (whole, not negative) and flags (0 or 1) of the records
// CValueReader reads.
constexpr CValueRange RecordNumberRange{0.0, 2147483647.0, true};
constexpr CValueRange FlagRange{0.0, 1.0, true};

// Reads value elements of one record element. Every number is kept within
// its range; a value outside it reads 0 and the record is not well formed.
// A value is the "value" attribute of the first child element of its name,
// as ReadValue... read it; the children are listed once and each search
// starts after the value found last, so values read in the order they were
// written are found at once.
class QUOREL_COMMON_EXPORT CValueReader
{
public:
    explicit CValueReader(const QDomElement& element);

    QString Text(const char* name) const;
    // A missing value element reads 0; one without its value, or with text
    // that is no number in range, reads 0 and the record is not well formed.
    double Double(const char* name, CValueRange range = AnyValue) const;
    // The same for a whole number: a fraction (a whole number written as a
    // double, 3.0, is whole) is refused as well, never cut.
    int Int(const char* name, CValueRange range = AnyValue) const;
    // Record numbers: a whole number within the range; a missing value
    // element reads 0; other text, a fraction or a number outside the
    // range reads 0 and is refused as Int refuses it.
    unsigned UInt(const char* name, CValueRange range = RecordNumberRange) const;
    // Stored as 1 or 0; a missing value element reads false; any other
    // text reads false and is refused as Int refuses it.
    bool Bool(const char* name) const;

    bool WellFormed() const { return m_wellFormed; }

    // Calls each with every child element of that name, in document order.
    template <class Each>
    void ForEachChild(const QString& name, Each each) const
    {
        const uint hash = NameHash(name);
        for (const CChild& child : m_children)
            if (child.hash == hash && child.element.tagName() == name)
                each(child.element);
    }

private:
    struct CChild
    {
        uint hash;
        QDomElement element;
    };

    // FNV-1a over the UTF-16 units of a name.
    template <class Text>
    static uint NameHash(const Text& name)
    {
        uint hash = 2166136261u;
        for (int i = 0; i < name.size(); ++i)
            hash = (hash ^ uint(QChar(name.at(i)).unicode())) * 16777619u;
        return hash;
    }

    // A value element without its attribute: the empty text is no number,
    // refused as such.
    double NoNumber(const QDomElement& child, CValueRange range) const;
    // The first child element of that name; null when there is none.
    QDomElement Child(const char* name) const;

    std::vector<CChild> m_children;
    std::vector<uint> m_repeated;
    mutable std::size_t m_next = 0;
    mutable bool m_wellFormed = true;
};

} // namespace QuorelAuxiliary
