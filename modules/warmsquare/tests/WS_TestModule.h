#pragma once

// The snow-melting module's element saved alone into a new project file and
// opened from it. The module object, laid out by the module fixture, and its
// project files are those of every plug-in's module test (tests/support).

#include "CQuorelWarmSquare.h"
#include "ModuleTest.h"

namespace QuorelWarmSquare
{

using ModulePtr = QuorelTest::TModulePtr<CQuorelWarmSquare>;
using QuorelTest::ReadAll;

// A file at path before is replaced.
inline bool SaveProject(CQuorelWarmSquare& module, const QString& path)
{
    return !QuorelTest::SaveNewProject(module, path).isEmpty();
}

inline bool OpenProject(CQuorelWarmSquare& module, const QString& path)
{
    return QuorelTest::LoadProject(module, path);
}

} // namespace QuorelWarmSquare
