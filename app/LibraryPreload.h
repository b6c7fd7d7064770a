#pragma once

#include <QStringList>

#include <functional>
#include <thread>
#include <vector>

namespace Quorel
{

// Maps shared libraries on a thread of its own while the program goes on,
// so that loading them afterwards (QLibrary, Qt's plug-in loaders) finds
// them mapped, relocated and initialised. The libraries are held until
// Release(); a library that cannot be mapped is left to whoever loads it
// later to report.
class CLibraryPreload
{
public:
    CLibraryPreload() = default;
    ~CLibraryPreload() { Release(); }

    CLibraryPreload(const CLibraryPreload&) = delete;
    CLibraryPreload& operator=(const CLibraryPreload&) = delete;

    // Starts mapping the files paths() lists (it runs on the thread too);
    // done runs on the thread once they are mapped. Nothing happens while
    // an earlier start still holds its libraries.
    void Start(std::function<QStringList()> paths, std::function<void()> done = {});
    // Whether a start holds (or is mapping) its libraries.
    bool IsStarted() const { return m_thread.joinable() || !m_handles.empty(); }
    // Waits until the libraries are mapped.
    void Wait();
    // Waits, then lets go of the libraries: whoever loaded them since keeps
    // them loaded.
    void Release();

private:
    std::thread m_thread;
    std::vector<void*> m_handles;
};

} // namespace Quorel
