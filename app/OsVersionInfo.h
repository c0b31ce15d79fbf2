// The operating system's account of itself, for the diagnostic report, and
// the report's classification of it. The classification knows the Windows
// families; any other system is named by its own name.
#pragma once

#include "platform/core/CString.h"

enum OsPlatform
{
    OS_PLATFORM_WIN9X, // the Windows 9x family
    OS_PLATFORM_NT,    // the Windows NT family
    OS_PLATFORM_OTHER, // any other system
};

struct OsVersionInfo
{
    OsPlatform platform = OS_PLATFORM_OTHER;
    int majorVersion = 0;
    int minorVersion = 0;
    int buildNumber = 0;
    // The service-pack text on Windows; elsewhere the release name of the
    // installed system ("Debian GNU/Linux 12 (bookworm)").
    CString csdVersion;
    // The NT family's extended version query succeeded.
    BOOL extendedQuery = FALSE;
    // The system's own name outside the Windows families ("Linux"); empty when unknown.
    CString systemName;
    // The system is a 64-bit one; FALSE also when it cannot tell.
    BOOL is64BitSystem = FALSE;
};

// The report's OS name and code: "Windows95" 1, "Windows98" 2, "WindowsME" 3,
// "WindowsNT" 4, "Windows2000" 5, "WindowsXP" 6 (every later NT version whose
// extended query worked), and code 0 for anything else, named by its system
// name or "???".
void ClassifyOperatingSystem(const OsVersionInfo& info, CString& name, int& code);

// The running system: its name, the kernel's version numbers, the installed
// release's name and its word size. FALSE when the system cannot be asked.
BOOL QueryOsVersion(OsVersionInfo& info);

// The leading numbers of a kernel release such as "6.1.0-18-amd64" (6, 1, 0);
// missing numbers are 0.
void ParseKernelRelease(const char* release, int& major, int& minor, int& patch);

// PRETTY_NAME of an os-release file, else NAME and VERSION joined by a blank;
// empty when the file cannot be read or names nothing.
CString ReadOsReleaseName(const char* path);
