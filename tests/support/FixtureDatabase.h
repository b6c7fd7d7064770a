#pragma once

// The fixture database of the tests: a small reference database built from
// the schema and the test fixture, at the path the build hands every test;
// and the reference database the program ships. Opening them needs the
// database library (CommonDatabaseSet.h).

#include "CommonDatabaseSet.h"

#include <QString>

#include <memory>

namespace QuorelTest
{

inline QString FixtureDatabasePath()
{
    return QStringLiteral(QUOREL_FIXTURE_DATABASE);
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
    return qEnvironmentVariable("QUOREL_APP_DIR") + QStringLiteral("/QuorelCommonDatabase.sqlite");
}

// That database opened as the program opens it; check IsOpen().
inline std::unique_ptr<CCommonDatabaseSet> OpenProgramDatabase()
{
    return std::unique_ptr<CCommonDatabaseSet>(new CCommonDatabaseSet(ProgramDatabasePath()));
}

} // namespace QuorelTest
