#pragma once

#include "QuorelExport.h"

#include <QByteArray>
#include <QString>

class QDomDocument;

namespace QuorelAuxiliary
{

// Project files are Windows-1251 text. Characters outside that code page
// are written as XML character references, so nothing typed is lost.
QUOREL_COMMON_EXPORT QByteArray ToProjectFileBytes(const QString& text);
QUOREL_COMMON_EXPORT QString FromProjectFileBytes(const QByteArray& bytes);

// Appends the document's text (indent 1) to the file. Returns false, with
// the reason in errorText, when the file cannot be opened or the write is
// incomplete.
QUOREL_COMMON_EXPORT bool AppendDocumentToFile(const QString& path, const QDomDocument& document,
                                               QString* errorText = nullptr);

// Appends raw bytes to the file; false when not all of them were written.
QUOREL_COMMON_EXPORT bool AppendBytesToFile(const QString& path, const QByteArray& bytes,
                                            QString* errorText = nullptr);

// Directory of the running program; every file the suite uses is found
// relative to it.
QUOREL_COMMON_EXPORT QString ApplicationDir();

} // namespace QuorelAuxiliary
