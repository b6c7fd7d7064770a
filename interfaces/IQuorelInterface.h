#pragma once

#include "QuorelExport.h"

namespace QuorelInterfaces
{

// Base of every object that crosses a library boundary. Objects are
// reference counted and delete themselves when the count reaches zero.
class QUOREL_INTERFACE IQuorelInterface
{
public:
    virtual ~IQuorelInterface() = default;
    virtual void AddRef() = 0;
    virtual void Release() = 0;
};

} // namespace QuorelInterfaces
