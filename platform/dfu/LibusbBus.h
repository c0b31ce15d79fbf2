// The real USB bus, through libusb-1.0. The library is started on first use;
// where it cannot start (no USB file system, e.g. in a sandbox) the bus lists
// no device and opens none.
#pragma once

#include "platform/dfu/UsbBus.h"

#include <memory>
#include <mutex>

class LibusbBus : public UsbBus
{
public:
    LibusbBus();
    ~LibusbBus() override;
    LibusbBus(const LibusbBus&) = delete;
    LibusbBus& operator=(const LibusbBus&) = delete;

    bool ListDevices(WORD vendorId, std::vector<UsbDeviceDescription>& devices) override;
    std::unique_ptr<UsbDeviceHandle> Open(const std::string& location, UsbStatus& status) override;

private:
    struct Library;
    // The started library, or nullptr when it cannot start.
    Library* Started();

    std::mutex m_mutex;
    bool m_tried = false;
    std::unique_ptr<Library> m_library;
};
