#pragma once

// The snow-melting module as the tests lay it out: created on a parent,
// one reference held, CreateLayout with the given project and database
// holder (the box about the missing report manager answered); its element
// saved alone into a new project file and opened from it. The module object
// and its project files are those of every plug-in's module test
// (tests/support).

#include "CQuorelWarmSquare.h"
#include "ModuleTest.h"

namespace QuorelWarmSquare
{

using ModulePtr = QuorelTest::TModulePtr<CQuorelWarmSquare>;
using QuorelTest::ReadAll;

// Null when CreateLayout fails.
inline ModulePtr LaidModule(QWidget* parent, QuorelInterfaces::ProjectData* project, CCommonDatabaseSet* holder)
{
    ModulePtr module(new CQuorelWarmSquare(parent));
    module->AddRef();
    QuorelTest::AnswerNextMessageBox(); // no report manager beside the test
    if (!module->CreateLayout(project, holder))
        return ModulePtr();
    return module;
}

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
