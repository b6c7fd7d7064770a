#pragma once

#include "IQuorelInterface.h"

#include <QString>

namespace QuorelInterfaces
{

// Identity of a plug-in module. The texts are set once in the constructor.
class QUOREL_INTERFACE IQuorelModule : public IQuorelInterface
{
public:
    virtual const QString& GetVersion() const = 0;
    virtual const QString& GetSubgroup() const = 0;
    virtual const QString& GetGroup() const = 0;
    virtual const QString& GetDescription() const = 0;
    virtual const QString& GetName() const = 0;
    virtual int GetModuleType() const = 0;
};

} // namespace QuorelInterfaces
