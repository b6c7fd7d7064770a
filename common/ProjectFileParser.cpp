#include "ProjectFileText.h"

#include "ProjectFileCodePage.h"
#include "ProjectFileEncoding.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace QuorelAuxiliary
{

using namespace ProjectFileCodePage;

CProjectLimits& ProjectLimits()
{
    static CProjectLimits limits = DefaultProjectLimits;
    return limits;
}

QString ProjectFileTooLargeReason()
{
    return QCoreApplication::translate("QApplication", "файл больше %1 МБ")
        .arg(ProjectLimits().maxBytes / (1024 * 1024));
}

namespace
{

QString TooDeepReason()
{
    return QCoreApplication::translate("QApplication", "элементы вложены глубже %1 уровней")
        .arg(ProjectLimits().maxDepth);
}

QString TooManyElementsReason()
{
    return QCoreApplication::translate("QApplication", "в файле больше %1 элементов")
        .arg(ProjectLimits().maxElements);
}

// The XML reader's own words, said in Russian.
QString ParseReason(const QXmlStreamReader& reader)
{
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError)
        return QCoreApplication::translate("QApplication", "файл обрывается: документ не закончен");
    struct Said
    {
        const char* english;
        const char* russian;
    };
    static const Said Known[] = {
        {"Opening and ending tag mismatch.", "закрывающий тег не соответствует открывающему"},
        {"Extra content at end of document.", "после корневого элемента есть ещё текст"},
        {"Start tag expected.", "ожидался открывающий тег"},
        {"Invalid entity value.", "недопустимое значение сущности"},
        {"Invalid XML character.", "недопустимый символ"},
        {"Invalid XML name.", "недопустимое имя элемента или атрибута"},
        {"Invalid character reference.", "недопустимая ссылка на символ"},
        {"Expected character data.", "ожидался текст"},
        {"Invalid document.", "недопустимый документ"},
        {"Invalid processing instruction name.", "недопустимое имя инструкции обработки"},
        {"Sequence ']]>' not allowed in content.", "последовательность \"]]>\" недопустима в тексте"},
        {"Invalid XML version string.", "недопустимая версия XML"},
        {"Unsupported XML version.", "эта версия XML не поддерживается"},
        {"XML declaration not at start of document.", "объявление XML стоит не в начале файла"},
        {"Invalid attribute in XML declaration.", "недопустимый атрибут в объявлении XML"},
        {"Encountered incorrectly encoded content.", "текст записан не в своей кодировке"},
        {"Entity expands to more characters than the entity expansion limit.",
         "сущность раскрывается в слишком длинный текст"},
    };
    struct SaidStart
    {
        const char* start;
        const char* russian;
    };
    static const SaidStart KnownStarts[] = {
        {"Attribute '", "атрибут указан дважды"},
        {"Entity '", "ссылка на неизвестную сущность"},
        {"Reference to ", "ссылка на недопустимую сущность"},
        {"Length of XML attribute name", "имя атрибута слишком длинное"},
        {"Expected ", "нарушена разметка: здесь ожидалось другое"},
        {"Unexpected ", "неожиданный символ"},
    };
    const QString said = reader.errorString();
    for (const Said& known : Known)
    {
        if (said == QLatin1String(known.english))
            return QCoreApplication::translate("QApplication", known.russian);
    }
    for (const SaidStart& known : KnownStarts)
    {
        if (said.startsWith(QLatin1String(known.start)))
            return QCoreApplication::translate("QApplication", known.russian);
    }
    if (said.endsWith(QLatin1String("is an invalid encoding name.")))
        return QCoreApplication::translate("QApplication", "неизвестная кодировка");
    return QCoreApplication::translate("QApplication", "нарушена разметка XML");
}

// Element and attribute names, and short values, repeat throughout a
// project: one shared string each instead of one per node.
class CStringPool
{
public:
    QString Get(const QStringRef& text)
    {
        if (text.size() > MaxPooled)
            return text.toString();
        QString& slot = m_slots[qHash(text) & (SlotCount - 1)];
        if (slot.size() != text.size() || slot != text)
            slot = text.toString();
        return slot;
    }
    QString Get(QLatin1String text)
    {
        if (text.size() > MaxPooled)
            return QString(text);
        QString& slot = m_slots[qHash(text) & (SlotCount - 1)];
        if (slot.size() != text.size() || slot != text)
            slot = QString(text);
        return slot;
    }

private:
    static constexpr int MaxPooled = 24;
    static constexpr uint SlotCount = 4096;
    QString m_slots[SlotCount];
};

} // namespace

namespace
{

// Tokens read between two questions whether to go on.
constexpr int TokensBetweenChecks = 1024;

// Builds the document from the reader's tokens, refusing what the limits
// refuse as soon as it comes. carryOn (when given) is asked every so many
// tokens whether to go on; when it says no, the parse fails as Cancelled.
bool BuildDocument(QXmlStreamReader& reader, QDomDocument* document, CProjectParseFailure* failure,
                   const std::function<bool()>& carryOn = std::function<bool()>())
{
    const CProjectLimits limits = ProjectLimits();
    CProjectParseFailure result;
    QDomDocument built{QDomDocumentType()};
    std::unique_ptr<CStringPool> pool(new CStringPool);
    std::vector<QDomNode> open;
    open.reserve(64);
    open.push_back(built);
    qint64 elements = 0;

    reader.setNamespaceProcessing(false);
    int tokens = 0;
    while (!reader.atEnd() && result.kind == CProjectParseFailure::None)
    {
        if (carryOn && ++tokens == TokensBetweenChecks)
        {
            tokens = 0;
            if (!carryOn())
            {
                result.kind = CProjectParseFailure::Cancelled;
                break;
            }
        }
        switch (reader.readNext())
        {
        case QXmlStreamReader::StartElement:
        {
            if (int(open.size()) > limits.maxDepth)
            {
                result.kind = CProjectParseFailure::OverLimit;
                result.reason = TooDeepReason();
                break;
            }
            if (++elements > limits.maxElements)
            {
                result.kind = CProjectParseFailure::OverLimit;
                result.reason = TooManyElementsReason();
                break;
            }
            QDomElement element = built.createElement(pool->Get(reader.qualifiedName()));
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& attribute : attributes)
                element.setAttribute(pool->Get(attribute.qualifiedName()), pool->Get(attribute.value()));
            open.back().appendChild(element);
            open.push_back(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                open.back().appendChild(built.createCDATASection(reader.text().toString()));
            else if (!reader.isWhitespace() && open.size() > 1)
            {
                QDomNode last = open.back().lastChild();
                if (last.isText() && !last.isCDATASection())
                {
                    QDomText previous = last.toText();
                    previous.appendData(reader.text().toString());
                }
                else
                    open.back().appendChild(built.createTextNode(reader.text().toString()));
            }
            break;
        case QXmlStreamReader::Comment:
            open.back().appendChild(built.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            open.back().appendChild(built.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                                       reader.processingInstructionData().toString()));
            break;
        default:
            break;
        }
    }
    // A reader whose input was cut off by a cancel fails for that reason.
    if (carryOn && result.kind != CProjectParseFailure::Cancelled && !carryOn())
        result.kind = CProjectParseFailure::Cancelled;
    if (result.kind == CProjectParseFailure::None && reader.hasError())
    {
        result.kind = CProjectParseFailure::Malformed;
        result.reason = ParseReason(reader);
    }
    if (result.kind != CProjectParseFailure::None)
    {
        // Where the text ends too early, the place after its last character;
        // otherwise the character at which it went wrong.
        result.line = reader.lineNumber();
        result.column = reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
            ? reader.columnNumber() + 1
            : std::max<qint64>(reader.columnNumber(), 1);
        // The partly built document goes leaf by leaf, never deeper than the
        // limit allowed it to grow.
        open.clear();
        built.clear();
        if (failure)
            *failure = result;
        if (document)
            *document = QDomDocument();
        return false;
    }
    open.clear();
    pool.reset();
    if (document)
        *document = built;
    if (failure)
        *failure = result;
    return true;
}

// A project file as this program writes it, parsed straight from its
// Windows-1251 bytes: elements with attributes and nothing but white space
// between the tags. Names are ASCII names without a colon; attribute values
// hold no line break or tab as such (the reader would make them spaces) and
// only the five named entities and character references. Anything else, a
// file that is not well formed or one beyond ProjectLimits() included, is
// left to the XML reader: false, and the document is not touched. What this
// parser builds is what BuildDocument builds from the same file.
class CPlainProjectParser
{
public:
    // rootElements: where the parsed file's elements under the root lie
    // (none: not asked for).
    // progress: told how far the parse has come (none: not told).
    CPlainProjectParser(const QByteArray& bytes, std::vector<CProjectElementSpan>* rootElements,
                        CProjectReadProgress* progress)
        : m_begin(reinterpret_cast<const uchar*>(bytes.constData())),
          m_p(m_begin),
          m_end(m_p + bytes.size()),
          m_rootElements(rootElements),
          m_progress(progress),
          m_nextReport(m_begin),
          m_tables(Tables()),
          m_limits(ProjectLimits())
    {
    }

    // The parse was stopped through its progress.
    bool Cancelled() const { return m_cancelled; }

    bool Parse(QDomDocument* document)
    {
        QDomDocument built{QDomDocumentType()};
        std::unique_ptr<CStringPool> pool(new CStringPool);
        m_pool = pool.get();
        m_built = &built;
        m_open.reserve(64);
        bool rootDone = false;
        for (;;)
        {
            SkipSpace();
            if (m_progress && m_p >= m_nextReport)
            {
                if (!m_progress->Report(CProjectReadProgress::Parsing, m_p - m_begin, m_end - m_begin))
                {
                    m_cancelled = true;
                    return false;
                }
                m_nextReport = m_p + std::min<qint64>(ProjectReadChunk, m_end - m_p);
            }
            if (m_p == m_end)
                break;
            m_tagStart = m_p;
            if (*m_p != '<' || ++m_p == m_end)
                return false;
            if (*m_p == '/')
            {
                if (!EndTag())
                    return false;
                rootDone = m_open.empty();
                continue;
            }
            if (rootDone || !StartTag())
                return false;
            rootDone = m_open.empty();
        }
        if (!rootDone)
            return false;
        m_open.clear();
        *document = built;
        return true;
    }

private:
    struct COpen
    {
        QDomElement element;
        const uchar* name;
        int nameSize;
    };

    static bool IsSpace(uchar c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
    static bool IsNameStart(uchar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
    static bool IsNameChar(uchar c)
    {
        return IsNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
    }
    // XML's characters: no other control character, no surrogate, no U+FFFE
    // or U+FFFF.
    static bool IsXmlCharacter(uint code)
    {
        return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
            || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    }

    void SkipSpace()
    {
        while (m_p != m_end && IsSpace(*m_p))
            ++m_p;
    }

    // The name at m_p (none: empty).
    QLatin1String Name()
    {
        const uchar* start = m_p;
        if (m_p == m_end || !IsNameStart(*m_p))
            return QLatin1String();
        while (++m_p != m_end && IsNameChar(*m_p))
        {
        }
        return QLatin1String(reinterpret_cast<const char*>(start), int(m_p - start));
    }

    // After "</".
    bool EndTag()
    {
        ++m_p;
        const QLatin1String name = Name();
        if (m_open.empty() || name.size() != m_open.back().nameSize
            || std::memcmp(name.data(), m_open.back().name, std::size_t(name.size())) != 0)
            return false;
        SkipSpace();
        if (m_p == m_end || *m_p != '>')
            return false;
        ++m_p;
        m_open.pop_back();
        if (m_open.size() == 1)
            NoteRootElement();
        return true;
    }

    // An element under the root ends at m_p.
    void NoteRootElement()
    {
        if (m_rootElements)
            m_rootElements->push_back(CProjectElementSpan{m_elementStart - m_begin, m_p - m_elementStart});
    }

    // After "<".
    bool StartTag()
    {
        const QLatin1String name = Name();
        if (name.isEmpty())
            return false;
        // The limits as BuildDocument counts them (its list of open nodes
        // holds the document too).
        if (int(m_open.size()) + 1 > m_limits.maxDepth || ++m_elements > m_limits.maxElements)
            return false;
        QDomElement element = m_built->createElement(m_pool->Get(name));
        if (m_open.size() == 1)
            m_elementStart = m_tagStart;
        m_names.clear();
        for (;;)
        {
            const uchar* before = m_p;
            SkipSpace();
            if (m_p == m_end)
                return false;
            if (*m_p == '>' || *m_p == '/')
                break;
            if (m_p == before || !Attribute(element))
                return false;
        }
        const bool empty = *m_p == '/';
        if (empty && (++m_p == m_end || *m_p != '>'))
            return false;
        ++m_p;
        if (m_open.empty())
            m_built->appendChild(element);
        else
            m_open.back().element.appendChild(element);
        if (!empty)
            m_open.push_back(COpen{element, reinterpret_cast<const uchar*>(name.data()), name.size()});
        else if (m_open.size() == 1)
            NoteRootElement();
        return true;
    }

    bool Attribute(QDomElement& element)
    {
        const QLatin1String name = Name();
        // Namespace declarations are the reader's own business.
        if (name.isEmpty() || name.startsWith(QLatin1String("xmlns")))
            return false;
        for (const QLatin1String& earlier : m_names)
            if (earlier == name)
                return false;
        m_names.push_back(name);
        SkipSpace();
        if (m_p == m_end || *m_p != '=')
            return false;
        ++m_p;
        SkipSpace();
        if (m_p == m_end || (*m_p != '"' && *m_p != '\''))
            return false;
        const uchar quote = *m_p++;
        const uchar* close = static_cast<const uchar*>(std::memchr(m_p, quote, std::size_t(m_end - m_p)));
        if (!close)
            return false;
        // A byte gives at most one character; a reference to one beyond
        // the BMP takes more bytes than its two.
        m_value.resize(int(close - m_p));
        QChar* out = m_value.data();
        int written = 0;
        while (m_p != close)
        {
            const uchar c = *m_p++;
            if (c >= 0x80)
                out[written++] = QChar(m_tables.toUnicode[c]);
            else if (c == '&')
            {
                uint code = 0;
                if (!Reference(close, &code))
                    return false;
                if (QChar::requiresSurrogates(code))
                {
                    out[written++] = QChar(QChar::highSurrogate(code));
                    out[written++] = QChar(QChar::lowSurrogate(code));
                }
                else
                    out[written++] = QChar(ushort(code));
            }
            else if (c < 0x20 || c == '<')
                return false;
            else
                out[written++] = QLatin1Char(char(c));
        }
        ++m_p;
        element.setAttribute(m_pool->Get(name), m_pool->Get(QStringRef(&m_value, 0, written)));
        return true;
    }

    // After "&", up to the closing quote at close.
    bool Reference(const uchar* close, uint* code)
    {
        static const struct
        {
            const char* name;
            char character;
        } Named[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
        const std::size_t left = std::size_t(close - m_p);
        for (const auto& named : Named)
        {
            const std::size_t size = std::strlen(named.name);
            if (left >= size && std::memcmp(m_p, named.name, size) == 0)
            {
                m_p += size;
                *code = uint(uchar(named.character));
                return true;
            }
        }
        if (m_p == close || *m_p != '#')
            return false;
        ++m_p;
        const bool hex = m_p != close && *m_p == 'x';
        if (hex)
            ++m_p;
        uint value = 0;
        int digits = 0;
        for (; m_p != close && *m_p != ';'; ++m_p, ++digits)
        {
            const uchar c = *m_p;
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0 || digits >= 7)
                return false;
            value = value * (hex ? 16 : 10) + uint(digit);
        }
        if (m_p == close || digits == 0 || !IsXmlCharacter(value))
            return false;
        ++m_p;
        *code = value;
        return true;
    }

    const uchar* const m_begin;
    const uchar* m_p;
    const uchar* const m_end;
    std::vector<CProjectElementSpan>* const m_rootElements;
    CProjectReadProgress* const m_progress;
    const uchar* m_nextReport;
    bool m_cancelled = false;
    // Where the tag being read starts, and the element under the root.
    const uchar* m_tagStart = nullptr;
    const uchar* m_elementStart = nullptr;
    const CCodePageTables& m_tables;
    const CProjectLimits m_limits;
    CStringPool* m_pool = nullptr;
    QDomDocument* m_built = nullptr;
    std::vector<COpen> m_open;
    std::vector<QLatin1String> m_names;
    QString m_value;
    qint64 m_elements = 0;
};

} // namespace

namespace
{

// A failure the parse did not get to say: the document is left empty.
bool Failed(CProjectParseFailure::Kind kind, QDomDocument* document, CProjectParseFailure* failure)
{
    if (document)
        *document = QDomDocument();
    if (failure)
    {
        *failure = CProjectParseFailure();
        failure->kind = kind;
    }
    return false;
}

// The text of a file of total bytes, parsed with its progress told in the
// file's bytes.
bool ParseText(const QString& text, QDomDocument* document, CProjectParseFailure* failure,
               CProjectReadProgress* progress, qint64 total)
{
    QXmlStreamReader reader(text);
    if (!progress)
        return BuildDocument(reader, document, failure);
    const double bytesPerCharacter = text.isEmpty() ? 0.0 : double(total) / text.size();
    return BuildDocument(reader, document, failure, [&reader, progress, bytesPerCharacter, total] {
        return progress->Report(CProjectReadProgress::Parsing,
                                std::min(total, qint64(double(reader.characterOffset()) * bytesPerCharacter)), total);
    });
}

} // namespace

bool ParseProjectText(const QString& text, QDomDocument* document, CProjectParseFailure* failure)
{
    return ParseText(text, document, failure, nullptr, 0);
}

bool ParseProjectFile(const QByteArray& bytes, QDomDocument* document, CProjectParseFailure* failure)
{
    return ParseProjectFile(bytes, document, failure, CProjectParseOptions());
}

bool ParseProjectFile(const QByteArray& bytes, QDomDocument* document, CProjectParseFailure* failure,
                      const CProjectParseOptions& options)
{
    if (options.rootElements)
        options.rootElements->clear();
    CProjectReadProgress* const progress = options.progress;
    const qint64 total = bytes.size();
    const bool plain = IsUndeclaredWindows1251(bytes);
    if (plain)
    {
        // Windows-1251 without a declaration: a file as this program writes
        // it is parsed from its bytes; any other is given to the reader as
        // UTF-8 (its own encoding when none is declared), a table lookup a
        // byte, so the text is never held whole as a string.
        QDomDocument plainDocument;
        CPlainProjectParser parser(bytes, options.rootElements, progress);
        if (parser.Parse(&plainDocument))
        {
            if (document)
                *document = plainDocument;
            if (failure)
                *failure = CProjectParseFailure();
            return true;
        }
        if (options.rootElements)
            options.rootElements->clear();
        if (parser.Cancelled())
            return Failed(CProjectParseFailure::Cancelled, document, failure);
    }
    // The reader takes bytes only from the fourth on (it first looks for the
    // encoding): a shorter file is read as text, so that it fails as its
    // text fails.
    if (plain && bytes.size() >= 4)
    {
        CWindows1251AsUtf8 utf8(bytes);
        utf8.SetProgress(progress);
        QXmlStreamReader reader(&utf8);
        if (!progress)
            return BuildDocument(reader, document, failure);
        return BuildDocument(reader, document, failure, [progress] { return !progress->IsCancelled(); });
    }
    QString text;
    if (!DecodeProjectFile(bytes, &text))
        return Failed(CProjectParseFailure::Encoding, document, failure);
    return ParseText(text, document, failure, progress, total);
}

bool ProjectFileWithinLimits(const QString& path, QString* reason)
{
    const CProjectLimits limits = ProjectLimits();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    if (file.size() > limits.maxBytes)
    {
        if (reason)
            *reason = ProjectFileTooLargeReason();
        return false;
    }
    // A start tag is "<" followed by a name; end tags, comments, declarations
    // and processing instructions are not counted.
    qint64 elements = 0;
    bool tagOpen = false;
    char chunk[1 << 16];
    qint64 got = 0;
    while ((got = file.read(chunk, sizeof chunk)) > 0)
    {
        const char* p = chunk;
        const char* end = chunk + got;
        if (tagOpen && *p != '/' && *p != '!' && *p != '?')
            ++elements;
        tagOpen = false;
        while ((p = static_cast<const char*>(std::memchr(p, '<', std::size_t(end - p)))) != nullptr)
        {
            ++p;
            if (p == end)
                tagOpen = true;
            else if (*p != '/' && *p != '!' && *p != '?')
                ++elements;
        }
    }
    if (file.error() != QFileDevice::NoError)
    {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    if (elements > limits.maxElements)
    {
        if (reason)
            *reason = TooManyElementsReason();
        return false;
    }
    return true;
}


} // namespace QuorelAuxiliary
