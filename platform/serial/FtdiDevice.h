// The FTDI USB-to-serial converters (USB vendor 0x0403) and the serial port the
// system gave each. Shaped like the converter maker's own library as the
// flashing code uses it: open a converter by index, ask its serial port,
// close. The port is the converter's tty device node ("/dev/ttyUSB0"), which
// stands where the COM port number stood.
#pragma once

#include "platform/core/CString.h"

#include <vector>

constexpr WORD FTDI_USB_VENDOR_ID = 0x0403;

// One converter as the system lists it.
struct FtdiAdapter
{
    CString usbPath;  // the USB device's system path; it orders the list
    CString portNode; // its tty device node; empty when no serial driver serves it
};

// The present converters, sorted by USB path, each once.
std::vector<FtdiAdapter> EnumerateFtdiAdapters();
// Replaces the list with a fixed one (nullptr restores the system's). The
// caller keeps the list alive while it is installed.
void SetFtdiAdaptersForTesting(const std::vector<FtdiAdapter>* adapters);

class FtdiDevice
{
public:
    // Takes the index-th present converter; FALSE when there is no such one.
    BOOL Open(int index);
    // The device node of the open converter's serial port; FALSE when no
    // converter is open or the system gave it no port.
    BOOL GetComPort(CString& portNode) const;
    void Close();

private:
    BOOL m_open = FALSE;
    FtdiAdapter m_adapter;
};
