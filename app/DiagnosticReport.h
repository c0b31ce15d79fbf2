// The diagnostic report that the user saves from the main window's context
// menu and sends to support: the manager's state, the recognised device's
// identity and versions, the operating system and the hardware id of every
// USB device present. A text file with CR LF line ends.
#pragma once

#include "app/OsVersionInfo.h"
#include "platform/usb/HidBackend.h"

#include <ctime>
#include <vector>

class DeviceSettings;

// The save dialog's filter.
constexpr const char* DIAGNOSTIC_LOG_FILTER = "Diagnostic Log Files(*.kolvulog)|";

// The proposed file name: the local date and time of the moment (now when 0)
// as "%Y%m%d%H%M%S", then "_DiagnosticLog.kolvulog".
CString GetDiagnosticLogFileName(std::time_t when = 0);

// The main window's values that the report shows.
struct DiagnosticManagerState
{
    CString statusText; // the status line as it is shown now
    BOOL deviceRecognized = FALSE;
    int productId = 0; // the target product
    int deviceStatusWord = 0;
};

// The manager and device part with its version block, up to and including
// the "[Windows Information]" heading. The device values come from the
// record as it stands, recognised or not.
CString FormatDiagnosticDevicePart(const DiagnosticManagerState& state, const DeviceSettings& device);

// The system part, ending with the "[USB Information]" heading; with no
// information (null) the single line "Failed to get information".
CString FormatDiagnosticSystemPart(const OsVersionInfo* system);

// One hardware-id line per USB device, in list order; devices whose id is
// empty or does not fit 256 bytes are left out. With no list (null) the
// single line "Failed to get information".
CString FormatDiagnosticUsbPart(const std::vector<UsbDeviceInfo>* devices);

// Creates or truncates the file at path and writes the report: the device
// part, then the running system's part, then the present USB devices. FALSE,
// with nothing asked of the system, when the file cannot be created; FALSE
// also when a write fails.
BOOL WriteDiagnosticReport(const CString& path, const DiagnosticManagerState& state,
                           const DeviceSettings& device);
