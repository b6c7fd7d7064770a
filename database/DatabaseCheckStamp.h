#pragma once

#include "QuorelExport.h"

#include <QString>

// The integrity check of the reference database file (SQLite's quick check)
// reads the whole file; it is needed only when the file changed since its
// last good check. A small file beside the database ("<file>-checked")
// remembers what the file was like then: its size, its modification and
// status-change times to the nanosecond, its inode and device, and the
// change counter SQLite keeps in its header. Any write to the file, by
// SQLite or by anything else, changes one of these, and so does putting
// another file in its place; then the file is checked again. A file whose
// stamp cannot be written (a read-only folder) is checked at every load.
namespace QuorelDatabase
{

// Whether the file is exactly as it was at its last good check.
QUOREL_DATABASE_EXPORT bool IsUnchangedSinceGoodCheck(const QString& databaseFile);
// Remembers the file as it is now as checked and good.
QUOREL_DATABASE_EXPORT void RememberGoodCheck(const QString& databaseFile);
// Forgets any good check of the file.
QUOREL_DATABASE_EXPORT void ForgetGoodCheck(const QString& databaseFile);

} // namespace QuorelDatabase
