/*
 * Detects changes to a record by keeping a digest of it instead of its text. Marking stores the
 * digest, and Changed() makes a new one from the text or writer callback and compares them.
 */
#include "RecordTracker.h"

#include "ProjectElementWriter.h"

#include <QCryptographicHash>

namespace QuorelAuxiliary
{

void CRecordTracker::SetRecordText(CRecordText text)
{
    // Setting one source clears the other, as Now() would prefer a leftover writer.
    m_text = std::move(text);
    m_write = nullptr;
}

void CRecordTracker::SetRecordWriter(CRecordWriter write)
{
    m_write = std::move(write);
    m_text = nullptr;
}

QByteArray CRecordTracker::Now() const
{
    if (m_write)
    {
        CProjectElementOutput output;
        m_write(output);
        return output.Digest();
    }
    // With no source both digests are empty, so Changed() stays false after MarkShown().
    if (!m_text)
        return QByteArray();
    return TextDigest(m_text());
}

QByteArray CRecordTracker::TextDigest(const QString& text)
{
    // Hashes the string's own memory without a copy: 3 QChars give 6 bytes.
    return QCryptographicHash::hash(QByteArray::fromRawData(reinterpret_cast<const char*>(text.constData()),
                                                            text.size() * int(sizeof(QChar))),
                                    QCryptographicHash::Sha1);
}

void CRecordTracker::MarkShownText(const QString& text)
{
    m_shown = TextDigest(text);
    m_isShown = true;
}

void CRecordTracker::MarkShown()
{
    m_shown = Now();
    m_isShown = true;
}

void CRecordTracker::MarkShown(const CProjectElementOutput& written)
{
    m_shown = written.Digest();
    m_isShown = true;
}

bool CRecordTracker::Changed() const
{
    return m_isShown && Now() != m_shown;
}

} // namespace QuorelAuxiliary
