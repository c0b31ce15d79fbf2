#include "platform/core/RemovableDrives.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace
{
std::atomic<const std::vector<CString>*> g_testRoots{nullptr};

bool IsOctalDigit(char c)
{
    return c >= '0' && c <= '7';
}

// Mount table fields write blanks, tabs, new lines and backslashes as \ooo.
std::string DecodeMountField(const std::string& field)
{
    std::string text;
    for (size_t i = 0; i < field.size(); ++i)
    {
        if (field[i] == '\\' && i + 3 < field.size() && IsOctalDigit(field[i + 1]) &&
            IsOctalDigit(field[i + 2]) && IsOctalDigit(field[i + 3]))
        {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                      (field[i + 3] - '0'));
            i += 3;
        }
        else
            text += field[i];
    }
    return text;
}

bool FileSaysOne(const std::string& path)
{
    std::ifstream file(path);
    char first = 0;
    return file.get(first) && first == '1';
}

bool IsRemovableBlockDevice(const std::string& device)
{
    struct stat info;
    if (stat(device.c_str(), &info) != 0 || !S_ISBLK(info.st_mode))
        return false;
    std::string link =
        "/sys/dev/block/" + std::to_string(major(info.st_rdev)) + ":" + std::to_string(minor(info.st_rdev));
    char resolved[PATH_MAX];
    if (!realpath(link.c_str(), resolved))
        return false;
    std::string sysPath = resolved;
    if (sysPath.find("/usb") != std::string::npos)
        return true;
    std::string parent = sysPath.substr(0, sysPath.rfind('/'));
    return FileSaysOne(sysPath + "/removable") || FileSaysOne(parent + "/removable");
}
} // namespace

std::vector<CString> GetRemovableDriveRoots()
{
    if (const std::vector<CString>* roots = g_testRoots.load())
        return *roots;
    std::vector<CString> roots;
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line))
    {
        std::istringstream fields(line);
        std::string device, folder;
        if (!(fields >> device >> folder) || device.rfind("/dev/", 0) != 0)
            continue;
        CString root = DecodeMountField(folder);
        if (IsRemovableBlockDevice(DecodeMountField(device)) &&
            std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
    }
    std::sort(roots.begin(), roots.end());
    return roots;
}

void SetRemovableDriveRootsForTesting(const std::vector<CString>* roots)
{
    g_testRoots = roots;
}
