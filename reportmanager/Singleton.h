#pragma once

#include <new>

namespace QuorelAuxiliary
{

// Holds the one process-wide instance of T. The instance is created on the
// first request and forgets itself when it is destroyed, so that a later
// request creates a new one.
template <class T>
class CSingleton
{
public:
    static T* Instance() { return s_pInstance; }

    static T* CreateInstance()
    {
        if (!s_pInstance)
            s_pInstance = new (std::nothrow) T;
        return s_pInstance;
    }

protected:
    CSingleton() = default;
    virtual ~CSingleton() { s_pInstance = nullptr; }

    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

private:
    static inline T* s_pInstance = nullptr;
};

} // namespace QuorelAuxiliary
