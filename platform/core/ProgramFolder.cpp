#include "platform/core/ProgramFolder.h"

#include <climits>
#include <mutex>
#include <unistd.h>

namespace
{
std::mutex g_guard;
CString g_override;

CString ExecutablePath()
{
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? CString(buffer, static_cast<int>(n)) : CString();
}
} // namespace

CString GetModuleFileName()
{
    return ExecutablePath();
}

CString GetProgramFolder()
{
    {
        std::lock_guard<std::mutex> lock(g_guard);
        if (!g_override.IsEmpty())
            return g_override;
    }
    CString path = ExecutablePath();
    int slash = path.ReverseFind('/');
    return slash <= 0 ? CString(".") : path.Left(slash);
}

void SetProgramFolderForTesting(const CString& folder)
{
    std::lock_guard<std::mutex> lock(g_guard);
    g_override = folder;
}

CString AppendPath(const CString& folder, const CString& name)
{
    CString a = folder;
    CString b = name;
    a.TrimRight("/");
    b.TrimLeft("/");
    if (a.IsEmpty())
        return folder.Left(1) == "/" ? "/" + b : b;
    return a + "/" + b;
}
