#pragma once

#include "IQuorelAddonModule.h"

#include <QString>

#include <set>
#include <vector>

class QWidget;
class CCommonDatabaseSet;

namespace QuorelModuleManager
{

// One loaded module, ordered by module type alone.
struct ModuleKey
{
    unsigned int type = 0;
    QuorelInterfaces::IQuorelAddonModule* module = nullptr;
    QString path;

    bool operator<(const ModuleKey& other) const { return type < other.type; }
};

} // namespace QuorelModuleManager

namespace QuorelInterfaces
{

class QUOREL_INTERFACE IQuorelModuleManager : public IQuorelInterface
{
public:
    virtual IQuorelAddonModule* GetModuleByType(unsigned int type) = 0;
    virtual const std::set<QuorelModuleManager::ModuleKey>* GetModules() = 0;
    virtual const std::vector<Layout*>* GetModuleLayouts(const QString& name) = 0;
    // The project commands report whether the whole file was read or written.
    virtual bool OpenProject(const QString& path) = 0;
    virtual bool SaveProject(const QString& path) = 0;
    virtual void NewProject() = 0;
    // Whether the last OpenProject handed the file to the modules; false when
    // the file was refused before any module was touched.
    virtual bool LastOpenReachedModules() const = 0;
};

} // namespace QuorelInterfaces

typedef QuorelInterfaces::IQuorelModuleManager* (*CreateQuorelModuleManagerFunc)(QWidget* parent,
                                                                                   CCommonDatabaseSet* holder);
