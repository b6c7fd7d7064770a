/*
 * Turns project elements into indented XML text or project file bytes, and appends them to files.
 * There are two routes: CElementWriter walks a finished QDomDocument, while CProjectElementWriter
 * takes calls in document order and builds no document. Both escape attributes through
 * AppendEscaped, so they agree on the result. A CProjectElementWriter bound to a
 * CProjectElementOutput hands its text over in pieces; the output hashes them, encodes them and
 * writes them to its file. Finish must be called on an output with a file, as it writes the
 * remaining bytes and reports errors.
 */
#include "ProjectElementWriter.h"

#include "ProjectChanges.h"
#include "ProjectFileCodePage.h"
#include "ProjectFileText.h"

#include <QDomDocument>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace QuorelAuxiliary
{

using namespace ProjectFileCodePage;

namespace
{

// Output of the element writer as text.
class CTextSink
{
public:
    explicit CTextSink(QString& out) : m_out(out) {}
    void Char(char c) { m_out.append(QLatin1Char(c)); }
    void Ascii(const char* text) { m_out.append(QLatin1String(text)); }
    void Text(const QChar* text, int size) { m_out.append(text, size); }
    void Spaces(int count)
    {
        static const char spaces[] = "                                                                ";
        // The terminating zero is not a space, hence the 1 taken off; deeper indents are put
        // together from several chunks.
        const int chunk = int(sizeof spaces) - 1;
        for (; count > chunk; count -= chunk)
            m_out.append(QLatin1String(spaces, chunk));
        m_out.append(QLatin1String(spaces, count));
    }

private:
    QString& m_out;
};

// Output of the element writer as the bytes of a project file: the text in
// Windows-1251, characters outside it as character references, as
// ToProjectFileBytes writes them.
class CBytesSink
{
public:
    // While the sink lives, m_out is longer than what has been written and m_size marks the real
    // end. The destructor cuts the array to that length, so the bytes may be read only after the
    // sink is gone.
    explicit CBytesSink(QByteArray& out) : m_out(out), m_tables(Tables()) { m_out.resize(0); }
    ~CBytesSink() { m_out.truncate(m_size); }

    void Char(char c)
    {
        Reserve(1);
        m_out.data()[m_size++] = c;
    }
    void Ascii(const char* text)
    {
        const int size = int(std::strlen(text));
        Reserve(size);
        std::memcpy(m_out.data() + m_size, text, std::size_t(size));
        m_size += size;
    }
    void Spaces(int count)
    {
        Reserve(count);
        std::memset(m_out.data() + m_size, ' ', std::size_t(count));
        m_size += count;
    }
    void Text(const QChar* text, int size)
    {
        // One byte per character is enough for everything but character references, which reserve
        // more for themselves below.
        Reserve(size);
        char* data = m_out.data();
        for (int i = 0; i < size; ++i)
        {
            const ushort code = text[i].unicode();
            if (code < 0x80)
                data[m_size++] = char(code);
            else if (const uchar byte = m_tables.fromUnicode[code])
                data[m_size++] = char(byte);
            else
            {
                // Rare: through the general encoder, pairs of surrogates kept whole.
                const bool pair = QChar::isHighSurrogate(code) && i + 1 < size && text[i + 1].isLowSurrogate();
                const QByteArray reference = ToProjectFileBytes(QString(text + i, pair ? 2 : 1));
                i += pair ? 1 : 0;
                // Room for the reference and for the characters still to come, so that the
                // one-byte branches need no check of their own. The resize may move the array, so
                // data has to be fetched again.
                Reserve(reference.size() + (size - i));
                data = m_out.data();
                std::memcpy(data + m_size, reference.constData(), std::size_t(reference.size()));
                m_size += reference.size();
            }
        }
    }

private:
    void Reserve(int more)
    {
        if (m_size + more <= m_out.size())
            return;
        // Grows by more than double, so many small appends cause few copies: an empty array that
        // needs 10 bytes gets 4096, and one of 4096 that needs 4100 gets 12288.
        m_out.resize(std::max(m_size + more, m_out.size() * 2 + 4096));
    }

    QByteArray& m_out;
    const CCodePageTables& m_tables;
    int m_size = 0;
};

// Attribute values: < " & and > after ]] as entities, line breaks and tabs
// as character references, so they read back unchanged. Text: < & and >
// after ]], quotes outside elements, carriage returns. Characters XML cannot
// hold are left out of both.
template <class Sink>
void AppendEscaped(Sink& out, const QString& value, bool attribute, bool quotes)
{
    const QChar* data = value.constData();
    const int size = value.size();
    // Start of the run not yet written. For "a<b" the loop writes "a" and "&lt;" at index 1 and
    // sets plain to 2; the call after the loop writes "b".
    int plain = 0;
    for (int i = 0; i < size; ++i)
    {
        const ushort c = data[i].unicode();
        // Quick way out for most letters: every character handled below is either no greater than
        // '>' or one of the last two codes. Surrogates pass here unchanged.
        if (c > '>' && c < 0xFFFE)
            continue;
        const char* entity = nullptr;
        switch (c)
        {
        case '<':
            entity = "&lt;";
            break;
        case '"':
            entity = quotes ? "&quot;" : nullptr;
            break;
        case '&':
            entity = "&amp;";
            break;
        case '>':
            // XML does not allow "]]>" in plain text, so "a]]>b" becomes "a]]&gt;b"; any other '>'
            // stays as it is.
            if (i >= 2 && data[i - 1] == QLatin1Char(']') && data[i - 2] == QLatin1Char(']'))
                entity = "&gt;";
            break;
        case 0x0A:
            entity = attribute ? "&#xa;" : nullptr;
            break;
        case 0x0D:
            entity = "&#xd;";
            break;
        case 0x09:
            entity = attribute ? "&#x9;" : nullptr;
            break;
        default:
            // Other control characters, U+FFFE and U+FFFF are no characters
            // of XML, not even as references: a file holding one would not
            // open again, so they are left out.
            if (c < 0x20 || c >= 0xFFFE)
                entity = "";
            break;
        }
        if (!entity)
            continue;
        out.Text(data + plain, i - plain);
        out.Ascii(entity);
        plain = i + 1;
    }
    out.Text(data + plain, size - plain);
}

// One attribute, with the space before it.
template <class Sink>
void AppendAttribute(Sink& out, const QString& name, const QString& value)
{
    out.Char(' ');
    out.Text(name.constData(), name.size());
    out.Ascii("=\"");
    AppendEscaped(out, value, true, true);
    out.Char('"');
}

// The document's text as QDomDocument::toString(1) writes it, but with the
// attributes of an element in the order of their names (the document keeps
// them in a hash whose order changes from run to run).
template <class Sink>
class CElementWriter
{
public:
    explicit CElementWriter(Sink& out) : m_out(out) {}

    // False when the document holds a node this writer does not write.
    bool WriteChildren(const QDomNode& parent, int depth)
    {
        for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling())
        {
            if (!WriteNode(node, depth))
                return false;
        }
        return true;
    }

    // One node and what it holds, at that depth.
    bool WriteOne(const QDomNode& node, int depth) { return WriteNode(node, depth); }

private:
    static bool PreviousIsText(const QDomNode& node)
    {
        const QDomNode previous = node.previousSibling();
        return !previous.isNull() && previous.isText();
    }

    static bool NextIsText(const QDomNode& node)
    {
        const QDomNode next = node.nextSibling();
        return !next.isNull() && next.isText();
    }

    void WriteAttribute(const QString& name, const QString& value) { AppendAttribute(m_out, name, value); }

    bool WriteElement(const QDomElement& element, int depth)
    {
        // Elements and attributes with a namespace are refused. Part of the text may already be in
        // the sink by then, so a caller that gets false has to discard it, as ProjectElementText
        // and ProjectElementBytes do.
        if (!element.namespaceURI().isNull())
            return false;
        // Indents and line breaks are left out next to text, because they would be read back as
        // part of that text.
        if (!PreviousIsText(element))
            m_out.Spaces(depth);
        const QString name = element.tagName();
        m_out.Char('<');
        m_out.Text(name.constData(), name.size());

        const QDomNamedNodeMap attributes = element.attributes();
        const int count = attributes.count();
        // A single attribute needs no sorting, which spares the vector.
        if (count == 1)
        {
            const QDomAttr attribute = attributes.item(0).toAttr();
            if (!attribute.namespaceURI().isNull())
                return false;
            WriteAttribute(attribute.name(), attribute.value());
        }
        else if (count > 1)
        {
            std::vector<QDomAttr> sorted;
            sorted.reserve(std::size_t(count));
            for (int i = 0; i < count; ++i)
            {
                sorted.push_back(attributes.item(i).toAttr());
                if (!sorted.back().namespaceURI().isNull())
                    return false;
            }
            // Names are unique within an element, so the order is fully determined by them.
            std::sort(sorted.begin(), sorted.end(),
                      [](const QDomAttr& a, const QDomAttr& b) { return a.name() < b.name(); });
            for (const QDomAttr& attribute : sorted)
                WriteAttribute(attribute.name(), attribute.value());
        }

        const QDomNode first = element.firstChild();
        if (!first.isNull())
        {
            m_out.Char('>');
            // Text stays on the line of its tags, as in <a>text</a>; a child element starts on a
            // new line, one space deeper than its parent.
            if (!first.isText())
                m_out.Char('\n');
            if (!WriteChildren(element, depth + 1))
                return false;
            if (!element.lastChild().isText())
                m_out.Spaces(depth);
            m_out.Ascii("</");
            m_out.Text(name.constData(), name.size());
            m_out.Char('>');
        }
        else
            m_out.Ascii("/>");
        if (!NextIsText(element))
            m_out.Char('\n');
        return true;
    }

    bool WriteNode(const QDomNode& node, int depth)
    {
        switch (node.nodeType())
        {
        case QDomNode::ElementNode:
            return WriteElement(node.toElement(), depth);
        case QDomNode::TextNode:
            // Quotes need no escaping inside an element and are escaped when the text's parent is
            // something else.
            AppendEscaped(m_out, node.nodeValue(), false, !node.parentNode().isElement());
            return true;
        case QDomNode::CDATASectionNode:
        {
            QString value = node.nodeValue();
            // A CDATA section ends at the first "]]>", so the value is split over two sections
            // there: "a]]>b" is written as <![CDATA[a]]]]><![CDATA[>b]]>.
            value.replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>"));
            m_out.Ascii("<![CDATA[");
            m_out.Text(value.constData(), value.size());
            m_out.Ascii("]]>");
            return true;
        }
        case QDomNode::CommentNode:
        {
            if (!PreviousIsText(node))
                m_out.Spaces(depth);
            const QString value = node.nodeValue();
            m_out.Ascii("<!--");
            m_out.Text(value.constData(), value.size());
            // A value ending in '-' would give "--->", which is not allowed in XML; the space
            // keeps the hyphens apart.
            if (value.endsWith(QLatin1Char('-')))
                m_out.Char(' ');
            m_out.Ascii("-->");
            if (!NextIsText(node))
                m_out.Char('\n');
            return true;
        }
        case QDomNode::ProcessingInstructionNode:
        {
            const QDomProcessingInstruction instruction = node.toProcessingInstruction();
            const QString target = instruction.target();
            const QString data = instruction.data();
            m_out.Ascii("<?");
            m_out.Text(target.constData(), target.size());
            m_out.Char(' ');
            m_out.Text(data.constData(), data.size());
            m_out.Ascii("?>\n");
            return true;
        }
        default:
            // Other node types, such as entity references, end the walk, and the false goes up
            // through every level.
            return false;
        }
    }

    Sink& m_out;
};

} // namespace

QString ProjectElementText(const QDomDocument& document)
{
    QString text;
    CTextSink sink(text);
    CElementWriter<CTextSink> writer(sink);
    // A document type or a node the writer refuses sends the whole document through Qt's own
    // writer. The partial text is dropped, and the order of attributes is then Qt's.
    if (!document.doctype().name().isEmpty() || !writer.WriteChildren(document, 0))
        return document.toString(1);
    return text;
}

QByteArray ProjectElementBytes(const QDomDocument& document)
{
    QByteArray bytes;
    // Kept outside the inner block because bytes has its final length only after the sink's
    // destructor has run, and the result must be chosen after that.
    bool written = false;
    {
        CBytesSink sink(bytes);
        CElementWriter<CBytesSink> writer(sink);
        written = document.doctype().name().isEmpty() && writer.WriteChildren(document, 0);
    }
    return written ? bytes : ToProjectFileBytes(document.toString(1));
}

bool ValueAttributeText(const QVariant& value, QString* text)
{
    switch (value.userType())
    {
    case QMetaType::Bool:
        *text = QString::number(value.toBool() ? 1 : 0);
        return true;
    case QMetaType::Int:
        *text = QString::number(value.toInt());
        return true;
    case QMetaType::UInt:
        *text = QString::number(value.toUInt());
        return true;
    case QMetaType::Double:
        // The shortest text that reads back as the same double ("2.8", not
        // "2.7999999999999998").
        *text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        return true;
    case QMetaType::QString:
        *text = value.toString();
        return true;
    default:
        // The type has to match exactly, nothing is converted: a float or a qint64 ends here too.
        text->clear();
        return false;
    }
}

namespace
{

// Characters of element text an output-bound writer holds before it passes
// them on.
constexpr int FlushSize = 1 << 15;

} // namespace

// Text is added after what the string already holds. The writer keeps a reference, so the string
// has to outlive it; with no output set, Flush and FlushWhenFull do nothing.
CProjectElementWriter::CProjectElementWriter(QString* out, AttributeOrder order) : m_out(*out), m_order(order)
{
    m_open.reserve(16);
}

// Here m_out refers to the writer's own buffer, so the writing methods are the same for both
// constructors. The output has to outlive the writer, whose destructor still passes text to it.
CProjectElementWriter::CProjectElementWriter(CProjectElementOutput* output, AttributeOrder order)
    : m_out(m_buffer), m_output(output), m_order(order)
{
    m_open.reserve(16);
    // The extra room lets the element that crosses the flush limit usually fit without a new
    // allocation.
    m_buffer.reserve(FlushSize + 4096);
}

CProjectElementWriter::~CProjectElementWriter()
{
    // Passes on the text held but ends no elements: each StartElement still needs its own
    // EndElement.
    Flush();
}

void CProjectElementWriter::Flush()
{
    if (!m_output || m_buffer.isEmpty())
        return;
    m_output->Append(m_buffer);
    // Empties the buffer but keeps its memory for the next piece.
    m_buffer.resize(0);
}

void CProjectElementWriter::FlushWhenFull()
{
    // An empty m_open means the outermost element has ended, so a finished element reaches the
    // output however short it is. Otherwise text waits until 32768 characters are held.
    if (m_output && (m_buffer.size() >= FlushSize || m_open.empty()))
        Flush();
}

// Ends the parent's start tag first, since this is its child. The new tag is left without its '>'
// so that attributes can still be added; CloseStartTag writes them when a child comes or the
// element ends. The indent is the number of open ancestors, taken before the name is pushed.
void CProjectElementWriter::StartElement(const QString& name)
{
    CloseStartTag();
    CTextSink sink(m_out);
    sink.Spaces(int(m_open.size()));
    sink.Char('<');
    sink.Text(name.constData(), name.size());
    m_open.push_back(name);
    m_startTagOpen = true;
}

void CProjectElementWriter::Attribute(const QString& name, const QString& value)
{
    // Attributes are held back, not written, which makes replacing a value and sorting possible.
    // The search is linear and keeps names unique.
    for (auto& attribute : m_attributes)
    {
        if (attribute.first == name)
        {
            attribute.second = value;
            return;
        }
    }
    m_attributes.emplace_back(name, value);
}

void CProjectElementWriter::NumberAttribute(const QString& name, double value)
{
    // m_value is a scratch string shared with ValueElement; its content matters only until the
    // next call.
    ValueAttributeText(QVariant(value), &m_value);
    Attribute(name, m_value);
}

void CProjectElementWriter::CloseStartTag(const char* end)
{
    // Does nothing once the tag is closed, so every method that writes a child can call it without
    // checking.
    if (!m_startTagOpen)
        return;
    CTextSink sink(m_out);
    if (m_order == AttributeOrder::ByName)
        std::stable_sort(m_attributes.begin(), m_attributes.end(),
                         [](const std::pair<QString, QString>& a, const std::pair<QString, QString>& b) {
                             return a.first < b.first;
                         });
    for (const auto& attribute : m_attributes)
        AppendAttribute(sink, attribute.first, attribute.second);
    // Cleared here so that the next element starts with no attributes.
    m_attributes.clear();
    sink.Ascii(end);
    m_startTagOpen = false;
}

// For example StartElement("a"), ValueElement("b", 2.8) and EndElement give <a>, then <b
// value="2.8"/> indented by one space, then </a>, each on its own line. Without the middle call
// the result is <a/>.
void CProjectElementWriter::EndElement()
{
    // A call with no element open is ignored.
    if (m_open.empty())
        return;
    CTextSink sink(m_out);
    if (m_startTagOpen)
        CloseStartTag("/>\n"); // no child: the start tag closes the element
    else
    {
        const QString& name = m_open.back();
        // The name is still on the stack, so one is taken off to line the end tag up with its
        // start tag. The reference to it is valid until pop_back below.
        sink.Spaces(int(m_open.size()) - 1);
        sink.Ascii("</");
        sink.Text(name.constData(), name.size());
        sink.Ascii(">\n");
    }
    m_open.pop_back();
    FlushWhenFull();
}

void CProjectElementWriter::ValueElement(QLatin1String name, const QVariant& value)
{
    // The value element is written whole and never enters m_open, so it needs no EndElement and
    // cannot take further attributes.
    CloseStartTag();
    ValueAttributeText(value, &m_value);
    CTextSink sink(m_out);
    sink.Spaces(int(m_open.size()));
    sink.Char('<');
    m_out.append(name);
    sink.Ascii(" value=\"");
    AppendEscaped(sink, m_value, true, true);
    sink.Ascii("\"/>\n");
    FlushWhenFull();
}

void CProjectElementWriter::Element(const QDomElement& element)
{
    CloseStartTag();
    CTextSink sink(m_out);
    // Starts at the current depth so that the element lines up with its siblings. CElementWriter
    // sorts attributes by name whatever order this writer was given.
    CElementWriter<CTextSink>(sink).WriteOne(element, int(m_open.size()));
    FlushWhenFull();
}

namespace
{

// Opens the file for appending, lets write put its bytes and closes it;
// false, with the reason, when it cannot be opened or not all was written.
template <class Write>
bool AppendToFile(const QString& path, QString* errorText, Write write)
{
    QFile file(path);
    // Unbuffered: a large element goes to the file at once, not through a
    // copy in the file's buffer.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
    {
        // The caller may pass null when it does not want the reason.
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    const bool written = write(file);
    // Flushed even after a failed write; both results have to be good.
    const bool flushed = file.flush();
    if (!written || !flushed)
    {
        // Read before close, which can reset the file's error.
        if (errorText)
            *errorText = file.errorString();
        file.close();
        return false;
    }
    file.close();
    // Closing can fail by itself, even when the write and flush went well.
    if (file.error() != QFileDevice::NoError)
    {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

} // namespace

bool AppendBytesToFile(const QString& path, const QByteArray& bytes, QString* errorText)
{
    // QFile::write returns the number of bytes written, or -1 on error, so a short write counts as
    // a failure too.
    return AppendToFile(path, errorText, [&bytes](QFile& file) { return file.write(bytes) == bytes.size(); });
}

bool AppendTextToFile(const QString& path, const QString& text, QString* errorText)
{
    // A file that cannot be opened shows up in Finish, as Append then skips the file. The output
    // also adds one to the count of ProjectElementOutputsMade.
    CProjectElementOutput output(path);
    output.Append(text);
    return output.Finish(errorText);
}

namespace
{
// Atomic, so outputs made on several threads are all counted.
std::atomic<qint64> g_elementOutputsMade{0};
} // namespace

qint64 ProjectElementOutputsMade()
{
    return g_elementOutputsMade.load();
}

// Without a file m_file stays null: Append only hashes and Finish succeeds.
CProjectElementOutput::CProjectElementOutput() : m_hash(QCryptographicHash::Sha1)
{
    ++g_elementOutputsMade;
}

CProjectElementOutput::CProjectElementOutput(const QString& path)
    : m_hash(QCryptographicHash::Sha1), m_file(new QFile(path))
{
    ++g_elementOutputsMade;
    // Unbuffered: the pieces are written as they are encoded, without a copy
    // in the file's buffer.
    if (!m_file->open(QIODevice::Append | QIODevice::Unbuffered))
    {
        // A constructor returns nothing, so the failure is kept and Finish reports it.
        m_failed = true;
        m_error = m_file->errorString();
    }
    else
        m_bytes.reserve(FlushSize * 2);
}

// Defined here, where QFile is a complete type, as the unique_ptr needs it to delete the file.
// Bytes still held are not written, so Finish has to come first.
CProjectElementOutput::~CProjectElementOutput() = default;

void CProjectElementOutput::Append(const QString& text)
{
    const QChar* characters = text.constData();
    int size = text.size();
    if (size == 0)
        return;
    // Hashes the UTF-16 text as it lies in memory, before any encoding. The digest therefore does
    // not depend on how the text was cut into pieces, and it stays complete even when the file has
    // failed.
    m_hash.addData(reinterpret_cast<const char*>(characters), size * int(sizeof(QChar)));
    if (!m_file || m_failed)
        return;
    // A pair split between pieces is encoded with the piece of its second
    // half.
    if (!m_highSurrogate.isNull())
    {
        const QChar pair[2] = {m_highSurrogate, characters[0]};
        m_highSurrogate = QChar();
        // If no second half follows, the held one is encoded alone and the first character of this
        // piece stays in place for the steps below.
        const bool whole = pair[1].isLowSurrogate();
        Encode(pair, whole ? 2 : 1);
        if (whole)
        {
            ++characters;
            --size;
        }
    }
    // When a piece ends in the first half of a pair, that half waits for the next call. With "A"
    // and a first half in one piece, and the second half and "B" in the next, "A" is encoded at
    // once, then the pair, then "B". The size is checked again because the step above may have
    // used up the only character.
    if (size > 0 && characters[size - 1].isHighSurrogate())
    {
        m_highSurrogate = characters[size - 1];
        --size;
    }
    // Encoded and written a part at a time: the bytes held stay small
    // whatever the size of the piece.
    while (size > 0 && !m_failed)
    {
        int part = std::min(size, FlushSize);
        // Leaves a first half for the next part, so that no pair is cut in two. The part cannot
        // become empty, because it is 32768 characters long whenever this applies.
        if (part < size && characters[part - 1].isHighSurrogate())
            --part;
        Encode(characters, part);
        characters += part;
        size -= part;
        // A smaller rest stays in m_bytes for a later Append or for Finish.
        if (m_bytes.size() >= FlushSize)
            WriteHeld();
    }
}

void CProjectElementOutput::Encode(const QChar* characters, int size)
{
    AppendProjectFileBytes(characters, size, m_bytes);
}

bool CProjectElementOutput::WriteHeld()
{
    // Holding nothing is a success unless an earlier step failed. After a failure nothing more is
    // written, so m_error keeps the first reason.
    if (m_failed || m_bytes.isEmpty())
        return !m_failed;
    if (m_file->write(m_bytes) != m_bytes.size())
    {
        m_failed = true;
        m_error = m_file->errorString();
    }
    // The bytes are dropped whether or not they were written; there is no second attempt.
    m_bytes.resize(0);
    return !m_failed;
}

bool CProjectElementOutput::Finish(QString* errorText)
{
    // The order matters: the waiting half character goes into m_bytes first, then the bytes go to
    // the file, then it is flushed and closed.
    if (m_file && !m_failed)
    {
        // A first half of a pair that never got its second is no character.
        if (!m_highSurrogate.isNull())
        {
            Encode(&m_highSurrogate, 1);
            m_highSurrogate = QChar();
        }
        if (WriteHeld() && !m_file->flush())
        {
            m_failed = true;
            m_error = m_file->errorString();
        }
    }
    // A file that failed while writing is closed as well, but an error from closing does not
    // replace the earlier reason.
    if (m_file && m_file->isOpen())
    {
        m_file->close();
        if (!m_failed && m_file->error() != QFileDevice::NoError)
        {
            m_failed = true;
            m_error = m_file->errorString();
        }
    }
    if (m_failed && errorText)
        *errorText = m_error;
    return !m_failed;
}

QByteArray CProjectElementOutput::Digest() const
{
    return m_hash.result();
}

// Writes the element as text and parses that text again, so the result is what a reader of the
// file would get. Attributes with the same name are overwritten, and new children go after those
// the element already has.
void AppendWrittenElement(QDomElement& element, const std::function<void(CProjectElementWriter&)>& write,
                          CProjectElementWriter::AttributeOrder order)
{
    QString text;
    {
        CProjectElementWriter writer(&text, order);
        // The element's own tag serves as the single root that the parser needs; only its
        // attributes and children are taken over.
        writer.StartElement(element.tagName());
        write(writer);
        writer.EndElement();
    }
    QDomDocument written;
    CProjectParseFailure failure;
    // Nothing has been changed yet, so text that does not parse leaves the element as it was.
    if (!ParseProjectText(text, &written, &failure))
        return;
    const QDomElement top = written.documentElement();
    const QDomNamedNodeMap attributes = top.attributes();
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QDomAttr attribute = attributes.item(i).toAttr();
        element.setAttribute(attribute.name(), attribute.value());
    }
    QDomDocument owner = element.ownerDocument();
    // The children belong to the parsed document, so deep copies are made for the element's own
    // document. The originals stay in place, which keeps nextSibling working during the loop.
    for (QDomNode child = top.firstChild(); !child.isNull(); child = child.nextSibling())
        element.appendChild(owner.importNode(child, true));
}

bool AppendDocumentToFile(const QString& path, const QDomDocument& document, QString* errorText)
{
    // All the bytes are made in memory before the file is opened, unlike AppendTextToFile, which
    // encodes part by part.
    return AppendBytesToFile(path, ProjectElementBytes(document), errorText);
}

} // namespace QuorelAuxiliary
