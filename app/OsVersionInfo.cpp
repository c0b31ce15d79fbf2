/*
 * Fills an OsVersionInfo on a POSIX system and turns one into the report's OS name and code.
 * QueryOsVersion takes the system name and machine from uname, splits the kernel release into
 * three numbers, and reads the release name from /etc/os-release, falling back to
 * /usr/lib/os-release. It never sets platform, so the info keeps OS_PLATFORM_OTHER.
 * ClassifyOperatingSystem therefore gives such info code 0, named by its system name.
 */
#include "app/OsVersionInfo.h"

#include "platform/core/CStdioFile.h"

#include <cstdlib>
#include <sys/utsname.h>

namespace
{
// os-release values may be quoted with " or '; backslash escapes are rare
// in names and are kept as they stand.
CString Unquote(CString value)
{
    // Trimming first lets quotes behind blanks still be seen; both ends must hold the same quote,
    // so "'x'" gives x while a lone " stays as it is.
    value.Trim();
    int length = value.GetLength();
    if (length >= 2 && (value[0] == '"' || value[0] == '\'') && value[length - 1] == value[0])
        return value.Mid(1, length - 2);
    return value;
}

struct OsName
{
    const char* name; // nullptr: none of the Windows versions below
    int code;
};

OsName ClassifyWindows(const OsVersionInfo& info)
{
    BOOL win9x = info.platform == OS_PLATFORM_WIN9X;
    BOOL nt = info.platform == OS_PLATFORM_NT;
    int major = info.majorVersion;
    int minor = info.minorVersion;
    // The 9x family needs an exact minor; NT 4 and older is WindowsNT, 5.0 Windows2000.
    if (win9x && major == 4 && minor == 0)
        return {"Windows95", 1};
    if (win9x && major == 4 && minor == 10)
        return {"Windows98", 2};
    if (win9x && major == 4 && minor == 90)
        return {"WindowsME", 3};
    if (nt && major <= 4)
        return {"WindowsNT", 4};
    if (nt && major == 5 && minor == 0)
        return {"Windows2000", 5};
    // Every later NT version, the newest included, counts as XP.
    if (nt && info.extendedQuery)
        return {"WindowsXP", 6};
    // An NT version above 5.0 whose extended query failed lands here with code 0, like any
    // non-Windows system.
    return {nullptr, 0};
}

BOOL Is64BitMachine(const char* machine)
{
    // A 64-bit build always counts as 64-bit; otherwise a machine string such as "x86_64" or
    // "aarch64" does.
    return sizeof(void*) == 8 || CString(machine).Find("64") >= 0;
}
} // namespace

void ClassifyOperatingSystem(const OsVersionInfo& info, CString& name, int& code)
{
    OsName known = ClassifyWindows(info);
    if (known.name)
        name = known.name;
    else
        name = info.systemName.IsEmpty() ? CString("???") : info.systemName;
    code = known.code;
}

void ParseKernelRelease(const char* release, int& major, int& minor, int& patch)
{
    // All three are zeroed first, so a stop leaves the remaining numbers at 0.
    int* parts[] = {&major, &minor, &patch};
    for (int* part : parts)
        *part = 0;
    const char* p = release ? release : "";
    for (int* part : parts)
    {
        // Each part must begin with a digit, so strtol never skips blanks or takes a sign.
        // "6.1.0-18-amd64" gives 6, 1, 0 and stops at '-'; "5" gives 5, 0, 0.
        if (*p < '0' || *p > '9')
            break;
        char* end = nullptr;
        *part = static_cast<int>(std::strtol(p, &end, 10));
        p = end;
        if (*p != '.')
            break;
        ++p;
    }
}

CString ReadOsReleaseName(const char* path)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return CString();
    CString prettyName, name, version;
    CString line;
    while (file.ReadString(line))
    {
        int equals = line.Find('=');
        // Lines without '=' or with an empty key are skipped; a key that repeats keeps its last
        // value.
        if (equals <= 0)
            continue;
        CString key = line.Left(equals);
        CString value = Unquote(line.Mid(equals + 1));
        if (key == "PRETTY_NAME")
            prettyName = value;
        else if (key == "NAME")
            name = value;
        else if (key == "VERSION")
            version = value;
    }
    if (!prettyName.IsEmpty())
        return prettyName;
    // With NAME "Debian" alone, "Debian " trims to "Debian"; with neither key the lone blank trims
    // to empty.
    CString joined = name + " " + version;
    return joined.Trim();
}

BOOL QueryOsVersion(OsVersionInfo& info)
{
    struct utsname system;
    if (uname(&system) != 0)
        return FALSE;
    // The reset comes after uname succeeds, so a failure leaves the caller's info untouched.
    info = OsVersionInfo();
    info.systemName = system.sysname;
    ParseKernelRelease(system.release, info.majorVersion, info.minorVersion, info.buildNumber);
    info.csdVersion = ReadOsReleaseName("/etc/os-release");
    if (info.csdVersion.IsEmpty())
        info.csdVersion = ReadOsReleaseName("/usr/lib/os-release");
    info.is64BitSystem = Is64BitMachine(system.machine);
    return TRUE;
}
