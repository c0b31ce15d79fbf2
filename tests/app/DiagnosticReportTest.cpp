/*
 * Tests the diagnostic report from its file name to the written file. The format functions are
 * checked one part at a time: device part, system part (with the OS name table, kernel release
 * parsing and os-release reading) and USB part. The last tests write whole reports with
 * WriteDiagnosticReport and compare them against the same parts. A SimulatedHeadset object
 * supplies the headsets and USB ids the report lists. TargetHeadset, RecognisedState and
 * kTargetDevicePart belong together: the first two are the inputs whose formatted device part is
 * the third.
 */
#include "app/DiagnosticReport.h"

#include "model/DeviceSettings.h"

#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace
{
// Drops every '\r', so report bytes with CRLF line ends can be compared with expected text written
// with '\n' alone. Call it only after HasOnlyCrLfLineEnds has passed, or a lone CR would vanish
// unnoticed.
std::string WithoutCarriageReturns(const std::string& bytes)
{
    std::string text;
    for (char c : bytes)
    {
        if (c != '\r')
            text += c;
    }
    return text;
}

// Every line feed of the file follows a carriage return, and no carriage return stands alone.
bool HasOnlyCrLfLineEnds(const std::string& bytes)
{
    // "a\r\n" passes; "a\n" fails at its '\n'; "a\r" fails at its last '\r'. An empty string
    // passes.
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
    }
    return true;
}

// A recognised headset of this build's target family, single firmware part.
DeviceSettings TargetHeadset()
{
    // Each field reappears in kTargetDevicePart: the product id as "Recognized Device: 4D10" and
    // the build number as "BD Address". The hardware text keeps its leading spaces after
    // "HardwareVersion: ". Firmware {4, 3, 1, 2} becomes "Device Version: 4.3" with secondary type
    // 1 and secondary version 2.
    DeviceSettings device;
    device.m_productId = 0x4D10;
    device.m_buildNumber = "0019B8[A1C2F3]";
    device.m_hardwareVersionText = "   |   H/W v1.0";
    device.m_modelName = "VELMIX 30K";
    device.m_firmwareVersion = {4, 3, 1, 2};
    return device;
}

DiagnosticManagerState RecognisedState()
{
    // productId prints as "Target Device", the status word as four hex digits after "USB Status",
    // and deviceRecognized as "Recognized: 1".
    DiagnosticManagerState state;
    state.statusText = "The device is recognized.";
    state.deviceRecognized = TRUE;
    state.productId = 0x4D10;
    state.deviceStatusWord = 0x0102;
    return state;
}

// "Version: 1.2" does not come from these inputs; it is the same for every state shown in this
// file. The part ends with the heading of the system part that follows it in a whole report.
const char* const kTargetDevicePart = "[Manager Information]\n"
                                      "Status: The device is recognized.\n"
                                      "Version: 1.2\n"
                                      "\n"
                                      "[Device Information]\n"
                                      "Recognized: 1\n"
                                      "Target Device: 4D10\n"
                                      "USB Status: 0102\n"
                                      "Recognized Device: 4D10\n"
                                      "BD Address: 0019B8[A1C2F3]\n"
                                      "HardwareVersion:    |   H/W v1.0\n"
                                      "Device Name: VELMIX 30K\n"
                                      "Device Version: 4.3\n"
                                      "Secondary Version Type: 1\n"
                                      "Secondary Version: 2\n"
                                      "\n"
                                      "[Windows Information]\n";

// Sets the time zone for one test and puts the previous one back.
class ScopedTimeZone
{
public:
    // TZ is saved only when it is set, so the destructor can unset it again. tzset makes the new
    // zone take effect for local time conversions.
    explicit ScopedTimeZone(const char* zone)
    {
        if (const char* old = std::getenv("TZ"))
            m_previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    // Objects restore in reverse order: a nested second zone puts the first one back, then the
    // first puts back the zone from before the test.
    ~ScopedTimeZone()
    {
        if (m_previous)
            setenv("TZ", m_previous->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was unset before.
    std::optional<std::string> m_previous;
};
} // namespace

TEST(DiagnosticReportTest, FileNameCarriesTheLocalDateAndTime)
{
    ScopedTimeZone utc("UTC");
    // The name is the local time as YYYYMMDDhhmmss followed by "_DiagnosticLog.kolvulog"; here the
    // instant reads 15:45:02.
    EXPECT_EQ(GetDiagnosticLogFileName(1706715902), "20240131154502_DiagnosticLog.kolvulog");
    ScopedTimeZone helsinki("EET-2");
    // The same instant in EET-2 reads two hours later, 17:45:02. This zone is restored before the
    // UTC one at the end of the test.
    EXPECT_EQ(GetDiagnosticLogFileName(1706715902), "20240131174502_DiagnosticLog.kolvulog");
    EXPECT_STREQ(DIAGNOSTIC_LOG_FILTER, "Diagnostic Log Files(*.kolvulog)|");
}

TEST(DiagnosticReportTest, DevicePartOfARecognisedHeadset)
{
    EXPECT_EQ(FormatDiagnosticDevicePart(RecognisedState(), TargetHeadset()), kTargetDevicePart);
}

TEST(DiagnosticReportTest, TwoUnitProductsListBothVersions)
{
    DeviceSettings device;
    device.m_productId = 0x4210;
    device.m_firmwareVersion = {9, 9, 0, 0}; // not shown for two-unit products
    device.m_deviceVersion01 = {1, 5, 0, 0};
    device.m_deviceVersion02 = {2, 11, 2, 3};
    // The empty status text gives "Status: " and the default recognised flag gives "Recognized:
    // 0". "Target Device" comes from the state (4D10), while "Recognized Device" comes from the
    // device (4210).
    DiagnosticManagerState state;
    state.productId = 0x4D10;
    state.deviceStatusWord = 0x8001;

    // Each unit gets its own "Device Version 0N" line with major.minor in decimal, then its type
    // and secondary version from the third and fourth numbers. {2, 11, 2, 3} therefore gives
    // "2.11", type 2 and secondary 3.
    EXPECT_EQ(FormatDiagnosticDevicePart(state, device), "[Manager Information]\n"
                                                         "Status: \n"
                                                         "Version: 1.2\n"
                                                         "\n"
                                                         "[Device Information]\n"
                                                         "Recognized: 0\n"
                                                         "Target Device: 4D10\n"
                                                         "USB Status: 8001\n"
                                                         "Recognized Device: 4210\n"
                                                         "BD Address: \n"
                                                         "HardwareVersion: \n"
                                                         "Device Name: \n"
                                                         "Device Version 01: 1.5\n"
                                                         "Secondary Version Type 01: 0\n"
                                                         "Secondary Version 01: 0\n"
                                                         "Device Version 02: 2.11\n"
                                                         "Secondary Version Type 02: 2\n"
                                                         "Secondary Version 02: 3\n"
                                                         "\n"
                                                         "[Windows Information]\n");

    // Each of these ids selects the two-unit layout.
    for (ProductId twoUnits :
         {0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410})
    {
        SCOPED_TRACE(twoUnits);
        device.m_productId = twoUnits;
        EXPECT_NE(FormatDiagnosticDevicePart(state, device).Find("Device Version 02: 2.11\n"), -1);
    }
    // Any other id, 0 included, falls back to the single "Device Version" line built from
    // m_firmwareVersion.
    for (ProductId oneUnit : {0x4D10, 0x4220, 0x3020, 0})
    {
        SCOPED_TRACE(oneUnit);
        device.m_productId = oneUnit;
        EXPECT_NE(FormatDiagnosticDevicePart(state, device).Find("Device Version: 9.9\n"), -1);
    }
}

TEST(DiagnosticReportTest, OperatingSystemNamesAndCodes)
{
    struct Row
    {
        OsPlatform platform;
        int major, minor;
        BOOL extendedQuery;
        const char* systemName;
        const char* name;
        int code;
    };
    // clang-format off
    const Row rows[] = {
        {OS_PLATFORM_WIN9X, 4, 0,  FALSE, "",      "Windows95",   1},
        {OS_PLATFORM_WIN9X, 4, 10, FALSE, "",      "Windows98",   2},
        {OS_PLATFORM_WIN9X, 4, 90, FALSE, "",      "WindowsME",   3},
        {OS_PLATFORM_WIN9X, 4, 20, FALSE, "",      "???",         0},
        {OS_PLATFORM_NT,    3, 51, FALSE, "",      "WindowsNT",   4},
        {OS_PLATFORM_NT,    4, 0,  TRUE,  "",      "WindowsNT",   4},
        {OS_PLATFORM_NT,    5, 0,  TRUE,  "",      "Windows2000", 5},
        {OS_PLATFORM_NT,    5, 1,  TRUE,  "",      "WindowsXP",   6},
        {OS_PLATFORM_NT,    10, 0, TRUE,  "",      "WindowsXP",   6},
        {OS_PLATFORM_NT,    6, 1,  FALSE, "",      "???",         0},
        {OS_PLATFORM_OTHER, 6, 1,  FALSE, "Linux", "Linux",       0},
        {OS_PLATFORM_OTHER, 4, 0,  FALSE, "",      "???",         0},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.platform << " " << row.major << "." << row.minor);
        OsVersionInfo info;
        info.platform = row.platform;
        info.majorVersion = row.major;
        info.minorVersion = row.minor;
        info.extendedQuery = row.extendedQuery;
        info.systemName = row.systemName;
        CString name = "unset";
        int code = -1;
        ClassifyOperatingSystem(info, name, code);
        EXPECT_EQ(name, row.name);
        EXPECT_EQ(code, row.code);
    }
}

TEST(DiagnosticReportTest, SystemPartLayout)
{
    // The extended query on NT 10 yields "WindowsXP", and its code 6 is printed as "OS Version".
    // The minor version, left unset, prints as 0. "App Installed: 64bit" appears for both systems
    // below.
    OsVersionInfo windows;
    windows.platform = OS_PLATFORM_NT;
    windows.majorVersion = 10;
    windows.buildNumber = 19045;
    windows.csdVersion = "Service Pack 3";
    windows.extendedQuery = TRUE;
    windows.is64BitSystem = TRUE;
    EXPECT_EQ(FormatDiagnosticSystemPart(&windows), "OS: WindowsXP\n"
                                                    "OS Version: 6\n"
                                                    "Major Version: 10\n"
                                                    "Minor Version: 0\n"
                                                    "Build Number: 19045\n"
                                                    "CSD Version: Service Pack 3\n"
                                                    "Windows: 64bits\n"
                                                    "App Installed: 64bit\n"
                                                    "\n"
                                                    "[USB Information]\n");

    // With no platform set, the name comes from systemName with code 0. Leaving is64BitSystem
    // unset prints "Windows: 32bits".
    OsVersionInfo linux32;
    linux32.systemName = "Linux";
    linux32.majorVersion = 6;
    linux32.minorVersion = 1;
    linux32.buildNumber = 76;
    linux32.csdVersion = "Debian GNU/Linux 12 (bookworm)";
    EXPECT_EQ(FormatDiagnosticSystemPart(&linux32), "OS: Linux\n"
                                                    "OS Version: 0\n"
                                                    "Major Version: 6\n"
                                                    "Minor Version: 1\n"
                                                    "Build Number: 76\n"
                                                    "CSD Version: Debian GNU/Linux 12 (bookworm)\n"
                                                    "Windows: 32bits\n"
                                                    "App Installed: 64bit\n"
                                                    "\n"
                                                    "[USB Information]\n");

    // Without information the part is a single failure line and carries no USB heading.
    EXPECT_EQ(FormatDiagnosticSystemPart(nullptr), "Failed to get information\n");
}

TEST(DiagnosticReportTest, RunningSystemIsReportedByItsOwnName)
{
    OsVersionInfo info;
    ASSERT_TRUE(QueryOsVersion(info));
    EXPECT_EQ(info.platform, OS_PLATFORM_OTHER);
    EXPECT_EQ(info.systemName, "Linux");
    EXPECT_GT(info.majorVersion, 2);
    // The 64-bit flag is checked only in a build with 8-byte pointers.
    if (sizeof(void*) == 8)
    {
        EXPECT_TRUE(info.is64BitSystem);
    }
    // The release name is compared only when the host's os-release yields one.
    CString release = ReadOsReleaseName("/etc/os-release");
    if (!release.IsEmpty())
    {
        EXPECT_EQ(info.csdVersion, release);
    }
}

TEST(DiagnosticReportTest, KernelReleaseNumbers)
{
    struct Row
    {
        const char* release;
        int major, minor, patch;
    };
    // Up to three leading dot-separated numbers are read. A missing or non-numeric part gives 0,
    // so "6.x" gives 6.0.0, and a fourth number such as the ".1" is dropped. A release that does
    // not start with a digit gives all zeros.
    const Row rows[] = {
        {"6.1.0-18-amd64", 6, 1, 0},
        {"5.15.153.1-microsoft-standard-WSL2", 5, 15, 153},
        {"4.19", 4, 19, 0},
        {"6", 6, 0, 0},
        {"6.x", 6, 0, 0},
        {"", 0, 0, 0},
        {"rc-1.2", 0, 0, 0},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.release);
        // Outputs start at -1, so every row shows all three are written, even on failure.
        int major = -1, minor = -1, patch = -1;
        ParseKernelRelease(row.release, major, minor, patch);
        EXPECT_EQ(major, row.major);
        EXPECT_EQ(minor, row.minor);
        EXPECT_EQ(patch, row.patch);
    }
}

TEST(DiagnosticReportTest, ReleaseNameFromOsRelease)
{
    struct Row
    {
        const char* name;
        const char* file;
        const char* expected;
    };
    // PRETTY_NAME wins, with double or single quotes stripped and a CR before the LF ignored.
    // Without it, NAME and VERSION are joined by a space. Lines starting with '#' and keys with no
    // name are ignored, and a file with nothing usable gives an empty string.
    const Row rows[] = {
        {"pretty name, quoted", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"single quotes, CR LF", "PRETTY_NAME='Fedora Linux 40'\r\nNAME=Fedora\r\n", "Fedora Linux 40"},
        {"name and version", "NAME=Alpine\nVERSION=3.19\n# PRETTY_NAME=\"comment\"\n", "Alpine 3.19"},
        {"name only", "NAME=Gentoo\n", "Gentoo"},
        {"nothing useful", "garbage\n=value\nID=x\n", ""},
    };
    TempFolder folder;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The same file is rewritten for each row.
        folder.WriteFile("os-release", row.file);
        EXPECT_EQ(ReadOsReleaseName(folder.File("os-release")), row.expected);
    }
    EXPECT_EQ(ReadOsReleaseName(folder.File("missing")), "");
}

TEST(DiagnosticReportTest, UsbPartListsEveryReadableHardwareId)
{
    // Only the hardware id text reaches the report; the numbers beside it are not printed.
    std::vector<UsbDeviceInfo> devices = {
        {0x2E7A, 0x4D10, 0x0100, "USB\\VID_2E7A&PID_4D10&REV_0100"},
        {0, 0, 0, ""},                    // its id could not be read
        {0, 0, 0, std::string(256, 'A')}, // too long for the id buffer
        {0, 0, 0, std::string(255, 'B')}, // just fits
        {0x8087, 0x0026, 0x0001, "USB\\VID_8087&PID_0026&REV_0001"},
    };
    // The empty id and the 256-character id are left out while the 255-character one is kept, and
    // each kept id ends with '\n'.
    EXPECT_EQ(FormatDiagnosticUsbPart(&devices), "USB\\VID_2E7A&PID_4D10&REV_0100\n" + std::string(255, 'B') +
                                                     "\nUSB\\VID_8087&PID_0026&REV_0001\n");
    std::vector<UsbDeviceInfo> none;
    EXPECT_EQ(FormatDiagnosticUsbPart(&none), "");
    // An empty list gives empty text, but no list at all gives the failure line.
    EXPECT_EQ(FormatDiagnosticUsbPart(nullptr), "Failed to get information\n");
}

TEST(DiagnosticReportTest, ReportFileWithTheHeadsetsOnUsb)
{
    // The simulated headset with revision 0x0217 is listed first, ahead of the ids added after it.
    // The 300-character id is dropped as too long.
    SimulatedHeadset headsets;
    SimulatedDeviceSetup setup;
    setup.productId = 0x4D10;
    setup.revision = 0x0217;
    headsets.AddDevice(setup);
    headsets.AddUsbDevice("USB\\VID_8087&PID_0026&REV_0001");
    headsets.AddUsbDevice(std::string(300, 'X'));
    headsets.AddUsbDevice("USB\\VID_1D6B&PID_0002&REV_0601");

    TempFolder folder;
    // The text after the USB heading must end with the three ids below, which shows the longer old
    // content did not survive.
    folder.WriteFile("report.kolvulog", std::string(5000, 'z')); // an older, longer report is replaced
    ASSERT_TRUE(WriteDiagnosticReport(folder.File("report.kolvulog"), RecognisedState(), TargetHeadset()));

    std::string bytes = folder.ReadFile("report.kolvulog");
    EXPECT_TRUE(HasOnlyCrLfLineEnds(bytes));
    std::string text = WithoutCarriageReturns(bytes);

    const std::string devicePart = kTargetDevicePart;
    // A whole report begins with the device part exactly as FormatDiagnosticDevicePart gives it.
    ASSERT_EQ(text.substr(0, devicePart.size()), devicePart);
    const std::string usbHeading = "\n[USB Information]\n";
    size_t usb = text.find(usbHeading);
    ASSERT_NE(usb, std::string::npos);
    EXPECT_EQ(text.substr(usb + usbHeading.size()), "USB\\VID_2E7A&PID_4D10&REV_0217\n"
                                                    "USB\\VID_8087&PID_0026&REV_0001\n"
                                                    "USB\\VID_1D6B&PID_0002&REV_0601\n");

    // Between them the running system, in the report's keys.
    OsVersionInfo system;
    ASSERT_TRUE(QueryOsVersion(system));
    // The system part ends with the USB heading, whose leading '\n' is the blank line that closes
    // it, so the slice runs to the end of that heading.
    std::string systemPart = text.substr(devicePart.size(), usb + usbHeading.size() - devicePart.size());
    EXPECT_EQ(systemPart, FormatDiagnosticSystemPart(&system).str());
    // An rfind from position 0 returning 0 is a prefix test.
    EXPECT_EQ(systemPart.rfind("OS: Linux\nOS Version: 0\nMajor Version: ", 0), 0u);
}

TEST(DiagnosticReportTest, ReportWithoutAUsbList)
{
    SimulatedHeadset headsets;
    // With the USB list failing, the report ends with the failure line after the heading. The
    // default state and settings print every id as 0000.
    headsets.SetUsbListFails(true);
    TempFolder folder;
    ASSERT_TRUE(
        WriteDiagnosticReport(folder.File("report.kolvulog"), DiagnosticManagerState(), DeviceSettings()));
    std::string text = WithoutCarriageReturns(folder.ReadFile("report.kolvulog"));
    const std::string ending = "\n[USB Information]\nFailed to get information\n";
    ASSERT_GE(text.size(), ending.size());
    EXPECT_EQ(text.substr(text.size() - ending.size()), ending);
    EXPECT_EQ(
        text.rfind("[Manager Information]\nStatus: \nVersion: 1.2\n\n[Device Information]\nRecognized: 0\n"
                   "Target Device: 0000\nUSB Status: 0000\nRecognized Device: 0000\n",
                   0),
        0u);
}

TEST(DiagnosticReportTest, AFileThatCannotBeCreatedIsReportedAndLeftAlone)
{
    SimulatedHeadset headsets;
    TempFolder folder;
    // A path whose folder does not exist makes the write fail, and the folder is not created.
    EXPECT_FALSE(WriteDiagnosticReport(folder.File("no-such-folder/report.kolvulog"), RecognisedState(),
                                       TargetHeadset()));
    EXPECT_FALSE(folder.Exists("no-such-folder"));
    // A path naming an existing folder fails too.
    EXPECT_FALSE(WriteDiagnosticReport(folder.Path(), RecognisedState(), TargetHeadset())); // a folder
}
