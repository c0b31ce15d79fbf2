#include "platform/core/ProgramFolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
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

// The user's home folder in the user database; looked up once, as it stays the
// same while the program runs (and getpwuid is neither cheap nor thread-safe).
const CString& PasswordFileHome()
{
    static const CString home = []
    {
        const passwd* user = getpwuid(getuid());
        return user && user->pw_dir && user->pw_dir[0] == '/' ? CString(user->pw_dir) : CString();
    }();
    return home;
}

CString HomeFolder()
{
    const char* home = std::getenv("HOME");
    return home && home[0] == '/' ? CString(home) : PasswordFileHome();
}

// $XDG_DATA_HOME when it is an absolute path (a relative one is ignored, as the
// base directory rules ask), else ~/.local/share.
CString UserDataFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return dataHome;
    CString home = HomeFolder();
    return home.IsEmpty() ? CString() : AppendPath(home, ".local/share");
}

// Each missing folder of the path, made readable by the user only.
bool MakeFolders(const CString& path)
{
    for (int at = path.Find('/', 1); at >= 0; at = path.Find('/', at + 1))
    {
        if (mkdir(path.Left(at), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat status;
    return (mkdir(path, 0700) == 0 || errno == EEXIST) && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}
} // namespace

CString GetModuleFileName()
{
    return ExecutablePath();
}

CString GetModuleFolder()
{
    CString path = ExecutablePath();
    int slash = path.ReverseFind('/');
    return slash <= 0 ? CString(".") : path.Left(slash);
}

CString GetProgramFolder()
{
    {
        std::lock_guard<std::mutex> lock(g_guard);
        if (!g_override.IsEmpty())
            return g_override;
    }
    CString dataFolder = UserDataFolder();
    return dataFolder.IsEmpty() ? CString() : AppendPath(dataFolder, PROGRAM_FOLDER_NAME);
}

BOOL PrepareProgramFolder()
{
    CString folder = GetProgramFolder();
    return !folder.IsEmpty() && MakeFolders(AppendPath(folder, "IMG"));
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
