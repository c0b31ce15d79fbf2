/*
 * Builds the diagnostic report as three text parts and writes them to one file in order. The
 * device part comes from the caller's state and device record. The system and USB parts come from
 * queries made only while writing; when a query fails, its part becomes a "Failed to get
 * information" line. The version block shows one or two firmware versions, chosen by product id,
 * and USB hardware ids are filtered by length before they are listed.
 */
#include "app/DiagnosticReport.h"

#include "app/ManagerUpdateCheck.h"
#include "model/DeviceSettings.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/LocalTime.h"
#include "platform/usb/HidHandle.h"

#include <algorithm>
#include <iterator>

namespace
{
// The system gives at most this many bytes of a hardware id, its end included.
constexpr size_t HARDWARE_ID_BUFFER = 256;

constexpr const char* FAILED_TO_GET_INFORMATION = "Failed to get information\n";

// Products whose two units each carry a firmware version.
constexpr ProductId g_twoUnitProducts[] = {
    0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410,
};

// A linear search over the table; a product absent from it gets the single-version block.
BOOL HasTwoUnits(ProductId productId)
{
    return std::find(std::begin(g_twoUnitProducts), std::end(g_twoUnitProducts), productId) !=
           std::end(g_twoUnitProducts);
}

// Two-unit products show both units' versions and ignore m_firmwareVersion; all others show only
// m_firmwareVersion. Either block ends with a blank line, which separates it from the "[Windows
// Information]" heading that follows in the device part.
CString FormatVersionBlock(const DeviceSettings& device)
{
    if (HasTwoUnits(device.m_productId))
    {
        const FirmwareVersion& one = device.m_deviceVersion01;
        const FirmwareVersion& two = device.m_deviceVersion02;
        return CString::Formatted(
            "Device Version 01: %d.%d\nSecondary Version Type 01: %d\nSecondary Version 01: "
            "%d\nDevice Version 02: %d.%d\nSecondary Version Type 02: %d\nSecondary "
            "Version 02: %d\n\n",
            one.m_major, one.m_minor, one.m_releaseType, one.m_number, two.m_major, two.m_minor,
            two.m_releaseType, two.m_number);
    }
    const FirmwareVersion& version = device.m_firmwareVersion;
    return CString::Formatted("Device Version: %d.%d\nSecondary Version Type: %d\nSecondary Version: %d\n\n",
                              version.m_major, version.m_minor, version.m_releaseType, version.m_number);
}
} // namespace

CString GetDiagnosticLogFileName(std::time_t when)
{
    return CString::Formatted("%s_DiagnosticLog.kolvulog", FormatLocalTime("%Y%m%d%H%M%S", when));
}

CString FormatDiagnosticDevicePart(const DiagnosticManagerState& state, const DeviceSettings& device)
{
    return CString::Formatted(
        "[Manager Information]\nStatus: %s\nVersion: %d.%d%s\n\n[Device Information]\n"
        "Recognized: %d\nTarget Device: %04X\nUSB Status: %04X\nRecognized Device: %04X\n"
        "BD Address: %s\nHardwareVersion: %s\nDevice Name: %s\n%s[Windows Information]\n",
        state.statusText, MANAGER_VERSION_MAJOR, MANAGER_VERSION_MINOR, "", state.deviceRecognized,
        state.productId, state.deviceStatusWord, device.m_productId, device.m_buildNumber,
        device.m_hardwareVersionText, device.m_modelName, FormatVersionBlock(device));
}

CString FormatDiagnosticSystemPart(const OsVersionInfo* system)
{
    if (!system)
        return FAILED_TO_GET_INFORMATION;
    CString name;
    int code = 0;
    // Fills the name and numeric code printed on the "OS:" and "OS Version:" lines.
    ClassifyOperatingSystem(*system, name, code);
    return CString::Formatted("OS: %s\nOS Version: %d\nMajor Version: %d\nMinor Version: %d\nBuild Number: "
                              "%d\nCSD Version: %s\nWindows: %s\nApp Installed: %s\n\n[USB Information]\n",
                              name, code, system->majorVersion, system->minorVersion, system->buildNumber,
                              system->csdVersion, system->is64BitSystem ? "64bits" : "32bits", "64bit");
}

CString FormatDiagnosticUsbPart(const std::vector<UsbDeviceInfo>* devices)
{
    if (!devices)
        return FAILED_TO_GET_INFORMATION;
    CString lines;
    for (const UsbDeviceInfo& device : *devices)
    {
        // A 255-character id still fits the buffer with its end, so it is kept; one of 256
        // characters or more is left out, as is an empty one.
        if (device.hardwareId.empty() || device.hardwareId.size() >= HARDWARE_ID_BUFFER)
            continue;
        lines += CString(device.hardwareId) + "\n";
    }
    return lines;
}

BOOL WriteDiagnosticReport(const CString& path, const DiagnosticManagerState& state,
                           const DeviceSettings& device)
{
    CStdioFile file;
    // A failed open returns before any system or USB query is made.
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return FALSE;
    try
    {
        file.WriteString(FormatDiagnosticDevicePart(state, device));

        OsVersionInfo system;
        // This query and the USB one run only after the earlier parts were written; a failed write
        // throws past them.
        BOOL haveSystem = QueryOsVersion(system);
        file.WriteString(FormatDiagnosticSystemPart(haveSystem ? &system : nullptr));

        std::vector<UsbDeviceInfo> devices;
        BOOL haveDevices = UsbEnumerateDevices(devices);
        file.WriteString(FormatDiagnosticUsbPart(haveDevices ? &devices : nullptr));
        file.Close();
    }
    catch (const CFileException&)
    {
        return FALSE; // the file closes with its object
    }
    return TRUE;
}
