#pragma once

#include "QuorelExport.h"

#include "ProjectFileText.h"

#include <QByteArray>
#include <QIODevice>

namespace QuorelAuxiliary
{

// Windows-1251 bytes read as UTF-8, for the XML reader: every read converts
// as much of the input as fits into the buffer it is given, so the text is
// never held a second time, and a character whose UTF-8 form does not fit
// whole is finished by the next read. Opened for reading when made.
class QUOREL_COMMON_EXPORT CWindows1251AsUtf8 : public QIODevice
{
public:
    explicit CWindows1251AsUtf8(const QByteArray& bytes);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    // Bytes of the input converted so far.
    qint64 Consumed() const { return m_position; }
    // Reports how far the conversion has come every ProjectReadChunk bytes;
    // once the progress says stop, the input ends there.
    void SetProgress(CProjectReadProgress* progress);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray m_bytes;
    qint64 m_position = 0;
    char m_pending[4] = {};
    int m_pendingSize = 0;
    int m_pendingPosition = 0;
    CProjectReadProgress* m_progress = nullptr;
    qint64 m_nextReport = 0;
    bool m_stopped = false;
};

// Whether bytes are well-formed UTF-8: no byte out of its sequence, no
// overlong form, no surrogate, nothing above U+10FFFF.
QUOREL_COMMON_EXPORT bool IsUtf8(const char* data, qsizetype size);
inline bool IsUtf8(const QByteArray& bytes)
{
    return IsUtf8(bytes.constData(), bytes.size());
}

// Whether the bytes are Windows-1251 text that does not name its encoding
// (no byte-order mark, no encoding in the XML declaration, not UTF-8 with
// Cyrillic words), as this program writes project files: such a file is
// parsed from its bytes.
bool IsUndeclaredWindows1251(const QByteArray& bytes);

} // namespace QuorelAuxiliary
