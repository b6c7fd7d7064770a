#include "ProjectFileText.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QTextCodec>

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

bool AppendDocumentToFile(const QString& path, const QDomDocument& document, QString* errorText)
{
    return AppendBytesToFile(path, ToProjectFileBytes(document.toString(1)), errorText);
}

QString ApplicationDir()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace QuorelAuxiliary
