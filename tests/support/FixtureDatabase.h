#pragma once

// The fixture database of the tests: a small reference database built from
// the schema and the test fixture, at the path the build hands every test;
// and the reference database the program ships. A test opens copies of its
// own of them (made once per run, in a temporary folder): the library writes
// its check note beside a database it opens, and a test may store into it,
// so copies of one test running side by side never share a file, nor touch
// the build's. Opening them needs the database library (CommonDatabaseSet.h).

#include "CommonDatabaseSet.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace QuorelTest
{

// The copy for this run of the database file at original, named name; made
// at the first call. A copy that cannot be made leaves a path to no file, so
// that opening it fails with its message.
inline QString RunCopyOf(const QString& original, const QString& name)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        return original + QStringLiteral(" (no temporary folder for its copy)");
    const QString copy = folder.filePath(name);
    if (!QFileInfo::exists(copy) && QFile::copy(original, copy))
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

inline QString FixtureDatabasePath()
{
    return RunCopyOf(QStringLiteral(QUOREL_FIXTURE_DATABASE), QStringLiteral("FixtureDatabase.sqlite"));
}

// The fixture database opened as the program opens its reference database;
// check IsOpen().
inline std::unique_ptr<CCommonDatabaseSet> OpenFixtureDatabase()
{
    return std::unique_ptr<CCommonDatabaseSet>(new CCommonDatabaseSet(FixtureDatabasePath()));
}

// The reference database the running program opens, from the program's
// folder.
inline QString ProgramDatabasePath()
{
    return RunCopyOf(qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/QuorelCommonDatabase.sqlite"),
                     QStringLiteral("QuorelCommonDatabase.sqlite"));
}

// That database opened as the program opens it; check IsOpen().
inline std::unique_ptr<CCommonDatabaseSet> OpenProgramDatabase()
{
    return std::unique_ptr<CCommonDatabaseSet>(new CCommonDatabaseSet(ProgramDatabasePath()));
}

} // namespace QuorelTest
