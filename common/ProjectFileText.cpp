#include "ProjectFileText.h"

#include "ProjectFileCodePage.h"
#include "ProjectFileEncoding.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <iterator>
#include <memory>
#include <vector>

namespace QuorelAuxiliary
{

namespace
{

QTextCodec* Codec1251()
{
    static QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    return codec;
}

} // namespace

namespace ProjectFileCodePage
{

CCodePageTables::CCodePageTables()
{
    std::fill(std::begin(fromUnicode), std::end(fromUnicode), uchar(0));
    QTextCodec* codec = Codec1251();
    for (int byte = 0; byte < 256; ++byte)
    {
        const char one = char(byte);
        const QString decoded = codec->toUnicode(&one, 1);
        toUnicode[byte] = decoded.size() == 1 ? decoded.at(0).unicode() : ushort(QChar::ReplacementCharacter);
    }
    for (int byte = 0x80; byte < 256; ++byte)
    {
        const ushort code = toUnicode[byte];
        const QChar character(code);
        // Only a character that the codec writes back as the same byte.
        if (code >= 0x80 && !character.isSurrogate() && codec->canEncode(character)
            && codec->fromUnicode(QString(character)) == QByteArray(1, char(byte)))
            fromUnicode[code] = uchar(byte);
    }
}

const CCodePageTables& Tables()
{
    static const CCodePageTables tables;
    return tables;
}

namespace
{

void AppendCharacterReference(QByteArray& out, uint code)
{
    char digits[16];
    int n = 0;
    do
    {
        digits[n++] = char('0' + code % 10);
        code /= 10;
    } while (code);
    out.append("&#", 2);
    while (n)
        out.append(digits[--n]);
    out.append(';');
}

} // namespace

void AppendProjectFileBytes(const QChar* characters, int size, QByteArray& out)
{
    const CCodePageTables& tables = Tables();
    const int start = out.size();
    out.resize(start + size);
    char* data = out.data() + start;
    int written = 0;
    int i = 0;
    // ASCII and the code page's letters: a byte each.
    for (; i < size; ++i)
    {
        const ushort code = characters[i].unicode();
        if (code < 0x80)
            data[written++] = char(code);
        else if (const uchar byte = tables.fromUnicode[code])
            data[written++] = char(byte);
        else
            break;
    }
    out.truncate(start + written);
    if (i == size)
        return;
    out.reserve(start + size + 64);
    for (; i < size; ++i)
    {
        const ushort code = characters[i].unicode();
        if (code < 0x80)
        {
            out.append(char(code));
            continue;
        }
        if (const uchar byte = tables.fromUnicode[code])
        {
            out.append(char(byte));
            continue;
        }
        if (QChar::isHighSurrogate(code) && i + 1 < size && characters[i + 1].isLowSurrogate())
        {
            AppendCharacterReference(out, QChar::surrogateToUcs4(code, characters[i + 1].unicode()));
            ++i;
            continue;
        }
        // A surrogate without its pair is no character.
        AppendCharacterReference(out, QChar::isSurrogate(code) ? uint(QChar::ReplacementCharacter) : uint(code));
    }
}

} // namespace ProjectFileCodePage

using namespace ProjectFileCodePage;

QByteArray ToProjectFileBytes(const QString& text)
{
    QByteArray out;
    AppendProjectFileBytes(text.constData(), text.size(), out);
    return out;
}

QString FromProjectFileBytes(const QByteArray& bytes)
{
    const CCodePageTables& tables = Tables();
    const int size = bytes.size();
    const uchar* data = reinterpret_cast<const uchar*>(bytes.constData());
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (int i = 0; i < size; ++i)
        out[i] = QChar(tables.toUnicode[data[i]]);
    return text;
}

namespace
{

// Whether the text holds a word: two letters of the range in a row.
bool HasWord(const QString& text, ushort first, ushort last)
{
    auto inRange = [first, last](QChar c) { return c.unicode() >= first && c.unicode() <= last && c.isLetter(); };
    for (int i = 1; i < text.size(); ++i)
    {
        if (inRange(text[i - 1]) && inRange(text[i]))
            return true;
    }
    return false;
}

// The encoding named by the XML declaration at the start of the bytes, empty
// when there is none.
QByteArray DeclaredEncoding(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(256);
    if (!head.startsWith("<?xml"))
        return QByteArray();
    const int end = head.indexOf("?>");
    if (end < 0)
        return QByteArray();
    static const QRegularExpression pattern(QStringLiteral("\\sencoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(head.left(end)));
    return match.hasMatch() ? match.captured(2).toLatin1() : QByteArray();
}

bool DecodeWith(QTextCodec* codec, const QByteArray& bytes, QString* text)
{
    if (!codec)
        return false;
    QTextCodec::ConverterState state;
    *text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

} // namespace

namespace
{

// Whether the bytes are well-formed UTF-8; stops at the first sequence that
// is not, which in a Windows-1251 file with Cyrillic text comes at once.
bool IsUtf8(const QByteArray& bytes)
{
    const uchar* p = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* end = p + bytes.size();
    while (p < end)
    {
        const uchar c = *p;
        if (c < 0x80)
        {
            ++p;
            continue;
        }
        int more = 0;
        uint code = 0;
        uint least = 0;
        if ((c & 0xE0) == 0xC0)
        {
            more = 1;
            code = c & 0x1F;
            least = 0x80;
        }
        else if ((c & 0xF0) == 0xE0)
        {
            more = 2;
            code = c & 0x0F;
            least = 0x800;
        }
        else if ((c & 0xF8) == 0xF0)
        {
            more = 3;
            code = c & 0x07;
            least = 0x10000;
        }
        else
            return false;
        if (end - p <= more)
            return false;
        for (int k = 1; k <= more; ++k)
        {
            if ((p[k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[k] & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += more + 1;
    }
    return true;
}

bool IsAscii(const QByteArray& bytes)
{
    for (const char c : bytes)
    {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

namespace
{

// Bytes that are valid UTF-8 and read as UTF-8 text with Cyrillic words,
// while as Windows-1251 they hold no word of Cyrillic letters: a UTF-8 file
// that does not say so. The Windows-1251 reading of UTF-8 Cyrillic
// alternates Р or С with other signs, so it never holds two letters А..я in
// a row; a real Windows-1251 text with words always does.
bool LooksLikeUnmarkedUtf8(const QByteArray& bytes)
{
    return HasWord(QString::fromUtf8(bytes), 0x0400, 0x04FF) && !HasWord(FromProjectFileBytes(bytes), 0x0410, 0x044F);
}

// The UTF-8 form of every Windows-1251 byte.
struct CUtf8Forms
{
    char form[256][4];
    uchar size[256];
    CUtf8Forms()
    {
        const CCodePageTables& tables = Tables();
        for (int byte = 0; byte < 256; ++byte)
        {
            const QByteArray utf8 = QString(QChar(tables.toUnicode[byte])).toUtf8();
            size[byte] = uchar(utf8.size());
            std::memcpy(form[byte], utf8.constData(), std::size_t(utf8.size()));
        }
    }
};

const CUtf8Forms& Utf8Forms()
{
    static const CUtf8Forms forms;
    return forms;
}

} // namespace

bool DecodeProjectFile(const QByteArray& bytes, QString* text)
{
    // A byte-order mark names the encoding.
    if (QTextCodec* marked = QTextCodec::codecForUtfText(bytes, nullptr))
    {
        *text = marked->toUnicode(bytes);
        if (!text->isEmpty() && text->at(0) == QChar(0xFEFF))
            text->remove(0, 1);
        return true;
    }
    // Without a mark, NUL bytes are UTF-16 or UTF-32.
    if (bytes.contains('\0'))
        return false;
    const QByteArray declared = DeclaredEncoding(bytes);
    if (!declared.isEmpty())
        return DecodeWith(QTextCodec::codecForName(declared), bytes, text);

    if (IsAscii(bytes))
    {
        *text = QString::fromLatin1(bytes);
        return true;
    }
    if (IsUtf8(bytes) && LooksLikeUnmarkedUtf8(bytes))
    {
        text->clear();
        return false;
    }
    *text = FromProjectFileBytes(bytes);
    return true;
}

CWindows1251AsUtf8::CWindows1251AsUtf8(const QByteArray& bytes) : m_bytes(bytes)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 CWindows1251AsUtf8::bytesAvailable() const
{
    // At least a byte for every byte of the input still to convert.
    return (m_pendingSize - m_pendingPosition) + (m_bytes.size() - m_position) + QIODevice::bytesAvailable();
}

void CWindows1251AsUtf8::SetProgress(CProjectReadProgress* progress)
{
    m_progress = progress;
    m_nextReport = m_position;
}

qint64 CWindows1251AsUtf8::readData(char* data, qint64 maxSize)
{
    if (m_progress && m_position >= m_nextReport)
    {
        // Stopped: the reader finds the input at its end.
        if (m_stopped || !m_progress->Report(CProjectReadProgress::Parsing, m_position, m_bytes.size()))
        {
            m_stopped = true;
            return 0;
        }
        m_nextReport = m_position + ProjectReadChunk;
    }
    const CUtf8Forms& forms = Utf8Forms();
    qint64 written = 0;
    // The rest of a character cut by the end of the last buffer.
    while (m_pendingPosition < m_pendingSize && written < maxSize)
        data[written++] = m_pending[m_pendingPosition++];
    const uchar* in = reinterpret_cast<const uchar*>(m_bytes.constData());
    const qint64 size = m_bytes.size();
    while (written < maxSize && m_position < size)
    {
        const uchar byte = in[m_position];
        if (byte < 0x80)
        {
            // A run of ASCII as it is, as far as the buffer takes it.
            const qint64 room = std::min(maxSize - written, size - m_position);
            qint64 run = 1;
            while (run < room && in[m_position + run] < 0x80)
                ++run;
            std::memcpy(data + written, in + m_position, std::size_t(run));
            written += run;
            m_position += run;
            continue;
        }
        ++m_position;
        const int formSize = forms.size[byte];
        const int fits = int(std::min<qint64>(formSize, maxSize - written));
        std::memcpy(data + written, forms.form[byte], std::size_t(fits));
        written += fits;
        if (fits < formSize)
        {
            std::memcpy(m_pending, forms.form[byte], std::size_t(formSize));
            m_pendingSize = formSize;
            m_pendingPosition = fits;
        }
    }
    return written;
}

namespace
{
std::atomic<int> g_readDelay{0};
} // namespace

void SetProjectReadDelayForTests(int milliseconds)
{
    g_readDelay = milliseconds;
}

bool CProjectReadProgress::Report(Stage stage, qint64 done, qint64 total)
{
    if (const int delay = g_readDelay.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    m_stage = stage;
    m_total = total;
    m_done = done;
    return !m_cancelled;
}

bool ReadProjectFile(const QString& path, QByteArray* bytes, QString* reason, CProjectReadProgress* progress)
{
    bytes->clear();
    reason->clear();
    const qint64 maxBytes = ProjectLimits().maxBytes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    {
        *reason = file.errorString();
        return false;
    }
    const qint64 size = file.isSequential() ? 0 : file.size();
    // A file too large for a project is refused before it is read whole.
    if (size > maxBytes)
    {
        *reason = ProjectFileTooLargeReason();
        return false;
    }
    // Read into one buffer, a chunk at a time, until the end of the file
    // (which may differ from its size: a pipe, a file that grows), one byte
    // beyond the limit at most.
    QByteArray read;
    read.reserve(int(size + ProjectReadChunk));
    qint64 done = 0;
    for (;;)
    {
        if (progress && !progress->Report(CProjectReadProgress::Reading, done, std::max(size, done)))
            return false;
        const qint64 want = std::min<qint64>(ProjectReadChunk, maxBytes + 1 - done);
        if (want <= 0)
            break;
        read.resize(int(done + want));
        const qint64 got = file.read(read.data() + done, want);
        if (got < 0)
        {
            *reason = file.errorString();
            return false;
        }
        if (got == 0)
            break;
        done += got;
    }
    read.resize(int(done));
    if (done > maxBytes)
    {
        *reason = ProjectFileTooLargeReason();
        return false;
    }
    *bytes = read;
    return true;
}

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
    const bool plain = !QTextCodec::codecForUtfText(bytes, nullptr) && !bytes.contains('\0')
        && DeclaredEncoding(bytes).isEmpty() && !(IsUtf8(bytes) && LooksLikeUnmarkedUtf8(bytes));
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

QString ApplicationDir()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace QuorelAuxiliary
