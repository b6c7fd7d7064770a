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

// Reading a project file. A file that names its encoding (a byte-order mark
// or the encoding of its XML declaration) is read in that encoding; any
// other file is Windows-1251, unless its bytes read as UTF-8 text with
// Cyrillic words while as Windows-1251 they hold no word of Cyrillic letters
// (a UTF-8 file that does not say so). Returns false for such a file, for an
// encoding this system does not know and for UTF-16 without a byte-order mark.
QUOREL_COMMON_EXPORT bool DecodeProjectFile(const QByteArray& bytes, QString* text);

// Limits that a project file must keep before it is parsed into a document.
constexpr qint64 MaxProjectFileSize = 64 * 1024 * 1024;
constexpr int MaxProjectDepth = 256;
constexpr qint64 MaxProjectElements = 2000000;

// One streaming pass over a project text: false, with the reason for the
// user in reason, when elements nest deeper than MaxProjectDepth or there
// are more than MaxProjectElements. Malformed text passes; the parser that
// follows reports it with its line and column.
QUOREL_COMMON_EXPORT bool CheckProjectStructure(const QString& text, QString* reason);
// The reason given for a file larger than MaxProjectFileSize.
QUOREL_COMMON_EXPORT QString ProjectFileTooLargeReason();

// The text of a module's element document as a project file holds it
// (indent 1). Modules compare it to tell whether a save would change the file.
QUOREL_COMMON_EXPORT QString ProjectElementText(const QDomDocument& document);

// Appends the document's text (ProjectElementText) to the file. Returns false, with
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
