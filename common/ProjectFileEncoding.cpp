#include "ProjectFileEncoding.h"

#include "ProjectFileCodePage.h"

#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <cstring>
#include <iterator>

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

// Stops at the first sequence that is not UTF-8, which in a Windows-1251
// file with Cyrillic text comes at once.
bool IsUtf8(const char* data, qsizetype size)
{
    const uchar* p = reinterpret_cast<const uchar*>(data);
    const uchar* end = p + size;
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

namespace
{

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


bool IsUndeclaredWindows1251(const QByteArray& bytes)
{
    return !QTextCodec::codecForUtfText(bytes, nullptr) && !bytes.contains('\0') && DeclaredEncoding(bytes).isEmpty()
        && !(IsUtf8(bytes) && LooksLikeUnmarkedUtf8(bytes));
}

} // namespace QuorelAuxiliary
