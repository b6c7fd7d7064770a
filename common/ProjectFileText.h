#pragma once

#include "QuorelExport.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <vector>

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
        Encoding,  // the bytes are in no encoding DecodeProjectFile reads
        Cancelled  // stopped through the progress of the read (CProjectReadProgress::Cancel)
    };
    Kind kind = None;
    qint64 line = 0;
    qint64 column = 0;
    QString reason; // Russian, for the user
};

// How far the reading of a project file has come, shared between the thread
// that reads the file and the one that shows the progress: the reader
// reports every chunk of bytes it has read or parsed, and stops at the next
// report once Cancel has been called.
class QUOREL_COMMON_EXPORT CProjectReadProgress
{
public:
    enum Stage
    {
        Reading, // the file's bytes are read
        Parsing  // the bytes become the document
    };

    // Called by the reader: the stage and how many of the file's total bytes
    // it has done. False when the read is to stop.
    bool Report(Stage stage, qint64 done, qint64 total);
    // Asks the reader to stop (from any thread).
    void Cancel() { m_cancelled = true; }
    bool IsCancelled() const { return m_cancelled; }

    Stage CurrentStage() const { return Stage(m_stage.load()); }
    qint64 Done() const { return m_done; }
    qint64 Total() const { return m_total; }

private:
    std::atomic<int> m_stage{Reading};
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
    std::atomic<bool> m_cancelled{false};
};

// Bytes read or parsed between two reports.
constexpr qint64 ProjectReadChunk = 64 * 1024;

// For tests of the progress of long reads: every report waits this many
// milliseconds. The program never sets it (0: no wait).
QUOREL_COMMON_EXPORT void SetProjectReadDelayForTests(int milliseconds);

// Reads the bytes of a project file a chunk at a time, reporting each to
// progress (may be null). A file larger than ProjectLimits().maxBytes is
// refused before it is read whole. False with the reason (the file's error,
// or ProjectFileTooLargeReason()); after a cancel, false with no reason.
QUOREL_COMMON_EXPORT bool ReadProjectFile(const QString& path, QByteArray* bytes, QString* reason,
                                          CProjectReadProgress* progress = nullptr);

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

// Where an element lies in the bytes of a file: from its "<" to its last ">".
struct CProjectElementSpan
{
    qint64 offset = 0;
    qint64 size = 0;
};

// What ParseProjectFile may tell besides the document.
struct CProjectParseOptions
{
    // For a file parsed straight from its Windows-1251 bytes (a file as
    // this program writes it): where each element under the root lies in
    // the bytes, in document order. Left empty for any other file.
    std::vector<CProjectElementSpan>* rootElements = nullptr;
    // Told how far the parse has come; a cancel stops the parse, which then
    // fails as Cancelled.
    CProjectReadProgress* progress = nullptr;
};
QUOREL_COMMON_EXPORT bool ParseProjectFile(const QByteArray& bytes, QDomDocument* document,
                                           CProjectParseFailure* failure, const CProjectParseOptions& options);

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
// Makes dir the program's directory for ApplicationDir, for a process that
// runs the suite from a folder laid out as an application folder of its own
// (a test, the picture program); an empty text goes back to the folder of
// the executable.
QUOREL_COMMON_EXPORT void SetApplicationDir(const QString& dir);

} // namespace QuorelAuxiliary
