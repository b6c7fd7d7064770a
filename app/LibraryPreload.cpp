#include "LibraryPreload.h"

#include <QFile>

#include <dlfcn.h>

namespace Quorel
{

void CLibraryPreload::Start(std::function<QStringList()> paths, std::function<void()> done)
{
    if (IsStarted())
        return;
    m_thread = std::thread([this, paths = std::move(paths), done = std::move(done)] {
        // Loaded as QLibrary loads a library, so that its later load is the
        // same library.
        for (const QString& path : paths())
        {
            if (void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_LAZY | RTLD_LOCAL))
                m_handles.push_back(handle);
        }
        if (done)
            done();
    });
}

void CLibraryPreload::Wait()
{
    if (m_thread.joinable())
        m_thread.join();
}

void CLibraryPreload::Release()
{
    Wait();
    for (void* handle : m_handles)
        dlclose(handle);
    m_handles.clear();
}

} // namespace Quorel
