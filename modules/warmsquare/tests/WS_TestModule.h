#pragma once

// The snow-melting module as the tests lay it out: created on a parent,
// one reference held, CreateLayout with the given project and database
// holder (the box about the missing report manager answered); its element
// saved alone into a project file and opened from it.

#include "CQuorelWarmSquare.h"
#include "ModalAnswerer.h"
#include "ProjectFileText.h"

#include <QDomDocument>
#include <QFile>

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

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the module manager does around SaveData and OpenProject: the root
// element frame.
inline bool SaveProject(CQuorelWarmSquare& module, const QString& path)
{
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        file.write("<root>\n");
    }
    if (!module.SaveData(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::Append))
        return false;
    file.write("</root>\n");
    return true;
}

inline bool OpenProject(CQuorelWarmSquare& module, const QString& path)
{
    QDomDocument document;
    if (!document.setContent(QuorelAuxiliary::FromProjectFileBytes(ReadAll(path))))
        return false;
    return module.LoadData(&document);
}

} // namespace QuorelWarmSquare
