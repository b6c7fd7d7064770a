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

// What a project file may hold: open refuses a file beyond these limits and
// save warns before writing one. The element count bounds the memory of the
// parsed document (about 550 bytes an element: 10 million elements take
// some 5.5 GB); the depth keeps the document's own recursive code (copy,
// text, destruction) within the stack.
struct CProjectLimits
{
    qint64 maxBytes;
    qint64 maxElements;
    int maxDepth;
};
constexpr CProjectLimits DefaultProjectLimits{512LL * 1024 * 1024, 10000000, 256};
// The limits in force: DefaultProjectLimits unless a test set others.
QUOREL_COMMON_EXPORT CProjectLimits& ProjectLimits();

// The reason given for a file larger than ProjectLimits().maxBytes.
QUOREL_COMMON_EXPORT QString ProjectFileTooLargeReason();

// Why a project text did not become a document.
struct CProjectParseFailure
{
    enum Kind
    {
        None,
        Malformed, // not well-formed XML: line, column and reason tell where and what
        OverLimit, // nested deeper or more elements than ProjectLimits(): reason tells which
        Encoding   // the bytes are in no encoding DecodeProjectFile reads
    };
    Kind kind = None;
    qint64 line = 0;
    qint64 column = 0;
    QString reason; // Russian, for the user
};

// Parses a project text into document in one pass, without namespace
// processing (project files use none). Elements nested deeper than
// ProjectLimits().maxDepth or more than maxElements elements stop the parse.
// Whitespace between elements is not kept. On failure the document is left
// empty and failure says why.
QUOREL_COMMON_EXPORT bool ParseProjectText(const QString& text, QDomDocument* document,
                                           CProjectParseFailure* failure);
// The same for the bytes of a project file, read as DecodeProjectFile reads
// them. A Windows-1251 file (the usual one) is parsed from its bytes without
// being held whole as a string.
QUOREL_COMMON_EXPORT bool ParseProjectFile(const QByteArray& bytes, QDomDocument* document,
                                           CProjectParseFailure* failure);

// Whether a project file just written stays within ProjectLimits(), so it
// will open again; reason says which limit is passed (or why the file could
// not be read). The elements are counted from the tags, without parsing.
QUOREL_COMMON_EXPORT bool ProjectFileWithinLimits(const QString& path, QString* reason);

// The text of a module's element document as a project file holds it: one
// space of indentation per level, a line per element, attributes in the
// order of their names, so one element always gives one text. Modules
// compare it to tell whether a save would change the file.
QUOREL_COMMON_EXPORT QString ProjectElementText(const QDomDocument& document);
// The same text as the bytes of the file (ToProjectFileBytes of it), written
// in one pass.
QUOREL_COMMON_EXPORT QByteArray ProjectElementBytes(const QDomDocument& document);

// Appends the document's text (ProjectElementBytes) to the file. Returns
// false, with the reason in errorText, when the file cannot be opened or the
// write is incomplete.
QUOREL_COMMON_EXPORT bool AppendDocumentToFile(const QString& path, const QDomDocument& document,
                                               QString* errorText = nullptr);

// Appends raw bytes to the file; false when not all of them were written.
QUOREL_COMMON_EXPORT bool AppendBytesToFile(const QString& path, const QByteArray& bytes,
                                            QString* errorText = nullptr);

// Directory of the running program; every file the suite uses is found
// relative to it.
QUOREL_COMMON_EXPORT QString ApplicationDir();

} // namespace QuorelAuxiliary
