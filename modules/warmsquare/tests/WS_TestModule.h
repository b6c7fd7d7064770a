#pragma once

// The snow-melting module as the tests lay it out: created on a parent,
// one reference held, CreateLayout with the given project and database
// holder (the box about the missing report manager answered).

#include "CQuorelWarmSquare.h"
#include "ModalAnswerer.h"

#include <memory>

namespace QuorelWarmSquare
{

struct ModuleDeleter
{
    void operator()(CQuorelWarmSquare* module) const { module->Release(); }
};
using ModulePtr = std::unique_ptr<CQuorelWarmSquare, ModuleDeleter>;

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

} // namespace QuorelWarmSquare
