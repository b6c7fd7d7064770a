#include "ProjectFileText.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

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

QByteArray ToProjectFileBytes(const QString& text)
{
    QTextCodec* codec = Codec1251();
    QByteArray out;
    out.reserve(text.size());
    const QVector<uint> ucs4 = text.toUcs4();
    for (uint code : ucs4)
    {
        if (code < 0x80)
        {
            out.append(char(code));
            continue;
        }
        const QString one = QString::fromUcs4(&code, 1);
        if (code <= 0xFFFF && codec->canEncode(one))
            out.append(codec->fromUnicode(one));
        else
            out.append("&#" + QByteArray::number(code) + ';');
    }
    return out;
}

QString FromProjectFileBytes(const QByteArray& bytes)
{
    return Codec1251()->toUnicode(bytes);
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

    QString asUtf8;
    if (DecodeWith(QTextCodec::codecForName("UTF-8"), bytes, &asUtf8))
    {
        const QString as1251 = FromProjectFileBytes(bytes);
        // The Windows-1251 reading of UTF-8 Cyrillic alternates Р or С with
        // other signs, so it never holds two letters А..я in a row; a real
        // Windows-1251 text with words always does.
        if (HasWord(asUtf8, 0x0400, 0x04FF) && !HasWord(as1251, 0x0410, 0x044F))
            return false;
    }
    *text = FromProjectFileBytes(bytes);
    return true;
}

bool CheckProjectStructure(const QString& text, QString* reason)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    qint64 elements = 0;
    while (!reader.atEnd())
    {
        switch (reader.readNext())
        {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxProjectDepth)
            {
                if (reason)
                    *reason = QCoreApplication::translate("QApplication", "элементы вложены глубже %1 уровней")
                                  .arg(MaxProjectDepth);
                return false;
            }
            if (++elements > MaxProjectElements)
            {
                if (reason)
                    *reason = QCoreApplication::translate("QApplication", "в файле больше %1 элементов")
                                  .arg(MaxProjectElements);
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

QString ProjectFileTooLargeReason()
{
    return QCoreApplication::translate("QApplication", "файл больше %1 МБ").arg(MaxProjectFileSize / (1024 * 1024));
}

bool AppendBytesToFile(const QString& path, const QByteArray& bytes, QString* errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::Append))
    {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    const qint64 written = file.write(bytes);
    const bool flushed = file.flush();
    if (written != bytes.size() || !flushed)
    {
        if (errorText)
            *errorText = file.errorString();
        file.close();
        return false;
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
    {
        if (errorText)
            *errorText = file.errorString();
        return false;
    }
    return true;
}

QString ProjectElementText(const QDomDocument& document)
{
    return document.toString(1);
}

bool AppendDocumentToFile(const QString& path, const QDomDocument& document, QString* errorText)
{
    return AppendBytesToFile(path, ToProjectFileBytes(ProjectElementText(document)), errorText);
}

QString ApplicationDir()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace QuorelAuxiliary
