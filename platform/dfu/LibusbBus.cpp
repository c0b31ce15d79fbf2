#include "platform/dfu/LibusbBus.h"

#include <libusb.h>

#include <string>
#include <utility>

struct LibusbBus::Library
{
    libusb_context* context = nullptr;
};

namespace
{
UsbStatus StatusOf(int error)
{
    switch (error)
    {
    case LIBUSB_SUCCESS:
        return USB_OK;
    case LIBUSB_ERROR_TIMEOUT:
        return USB_TIMEOUT;
    case LIBUSB_ERROR_PIPE:
        return USB_STALL;
    case LIBUSB_ERROR_NO_DEVICE:
    case LIBUSB_ERROR_NOT_FOUND:
        return USB_GONE;
    case LIBUSB_ERROR_ACCESS:
        return USB_NO_ACCESS;
    case LIBUSB_ERROR_BUSY:
        return USB_BUSY;
    default:
        return USB_FAILED;
    }
}

std::string LocationOf(libusb_device* device)
{
    uint8_t ports[8];
    const int count = libusb_get_port_numbers(device, ports, sizeof ports);
    std::string location = std::to_string(libusb_get_bus_number(device));
    for (int i = 0; i < count; ++i)
        location += (i == 0 ? "-" : ".") + std::to_string(ports[i]);
    return location;
}

UsbInterfaceInfo InterfaceOf(const libusb_interface_descriptor& descriptor)
{
    UsbInterfaceInfo info;
    info.number = descriptor.bInterfaceNumber;
    info.interfaceClass = descriptor.bInterfaceClass;
    info.subClass = descriptor.bInterfaceSubClass;
    info.protocol = descriptor.bInterfaceProtocol;
    for (int i = 0; i < descriptor.bNumEndpoints && info.interruptIn == 0; ++i)
    {
        const libusb_endpoint_descriptor& endpoint = descriptor.endpoint[i];
        if ((endpoint.bmAttributes & 0x03) == LIBUSB_TRANSFER_TYPE_INTERRUPT &&
            (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_IN))
            info.interruptIn = endpoint.bEndpointAddress;
    }
    if (descriptor.extra && descriptor.extra_length > 0)
        info.extra.assign(descriptor.extra, descriptor.extra + descriptor.extra_length);
    return info;
}

// False for a device of another vendor or one whose descriptor cannot be read.
bool Describe(libusb_device* device, WORD vendorId, UsbDeviceDescription& description)
{
    libusb_device_descriptor deviceDescriptor;
    if (libusb_get_device_descriptor(device, &deviceDescriptor) != LIBUSB_SUCCESS ||
        deviceDescriptor.idVendor != vendorId)
        return false;
    description.location = LocationOf(device);
    description.vendorId = deviceDescriptor.idVendor;
    description.productId = deviceDescriptor.idProduct;
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(device, &config) != LIBUSB_SUCCESS)
        return true; // unconfigured: listed without interfaces
    if (config->extra && config->extra_length > 0)
        description.configurationExtra.assign(config->extra, config->extra + config->extra_length);
    for (int i = 0; i < config->bNumInterfaces; ++i)
    {
        const libusb_interface& usbInterface = config->interface[i];
        if (usbInterface.num_altsetting <= 0)
            continue;
        UsbInterfaceInfo info = InterfaceOf(usbInterface.altsetting[0]);
        for (int alternate = 1; alternate < usbInterface.num_altsetting; ++alternate)
        {
            const libusb_interface_descriptor& setting = usbInterface.altsetting[alternate];
            if (setting.extra && setting.extra_length > 0)
                info.alternateExtra.insert(info.alternateExtra.end(), setting.extra,
                                           setting.extra + setting.extra_length);
        }
        description.interfaces.push_back(std::move(info));
    }
    libusb_free_config_descriptor(config);
    return true;
}

class LibusbDeviceHandle : public UsbDeviceHandle
{
public:
    explicit LibusbDeviceHandle(libusb_device_handle* handle) : m_handle(handle) {}
    ~LibusbDeviceHandle() override
    {
        for (const Claim& claim : m_claims)
        {
            libusb_release_interface(m_handle, claim.number);
            if (claim.driverDetached)
                libusb_attach_kernel_driver(m_handle, claim.number);
        }
        libusb_close(m_handle);
    }

    UsbStatus ClaimInterface(BYTE number, bool takeFromKernelDriver) override
    {
        Claim claim{number, false};
        if (takeFromKernelDriver && libusb_kernel_driver_active(m_handle, number) == 1)
        {
            const int error = libusb_detach_kernel_driver(m_handle, number);
            if (error != LIBUSB_SUCCESS)
                return StatusOf(error);
            claim.driverDetached = true;
        }
        const int error = libusb_claim_interface(m_handle, number);
        if (error != LIBUSB_SUCCESS)
        {
            if (claim.driverDetached)
                libusb_attach_kernel_driver(m_handle, number);
            return StatusOf(error);
        }
        m_claims.push_back(claim);
        return USB_OK;
    }
    UsbStatus ControlTransfer(BYTE requestType, BYTE request, WORD value, WORD index, BYTE* data, WORD length,
                              int& transferred, unsigned timeoutMs) override
    {
        transferred = 0;
        const int result =
            libusb_control_transfer(m_handle, requestType, request, value, index, data, length, timeoutMs);
        if (result < 0)
            return StatusOf(result);
        transferred = result;
        return USB_OK;
    }
    UsbStatus InterruptRead(BYTE endpoint, BYTE* data, int length, int& transferred,
                            unsigned timeoutMs) override
    {
        transferred = 0;
        return StatusOf(libusb_interrupt_transfer(m_handle, endpoint, data, length, &transferred, timeoutMs));
    }
    UsbStatus Reset() override { return StatusOf(libusb_reset_device(m_handle)); }

private:
    struct Claim
    {
        int number;
        bool driverDetached; // bound again after the release
    };

    libusb_device_handle* m_handle;
    std::vector<Claim> m_claims;
};
} // namespace

LibusbBus::LibusbBus() = default;

LibusbBus::~LibusbBus()
{
    if (m_library)
        libusb_exit(m_library->context);
}

LibusbBus::Library* LibusbBus::Started()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_tried)
    {
        m_tried = true;
        auto library = std::make_unique<Library>();
        if (libusb_init(&library->context) == LIBUSB_SUCCESS)
            m_library = std::move(library);
    }
    return m_library.get();
}

bool LibusbBus::ListDevices(WORD vendorId, std::vector<UsbDeviceDescription>& devices)
{
    devices.clear();
    Library* library = Started();
    if (!library)
        return false;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(library->context, &list);
    if (count < 0)
        return false;
    for (ssize_t i = 0; i < count; ++i)
    {
        UsbDeviceDescription description;
        if (Describe(list[i], vendorId, description))
            devices.push_back(std::move(description));
    }
    libusb_free_device_list(list, 1);
    return true;
}

std::unique_ptr<UsbDeviceHandle> LibusbBus::Open(const std::string& location, UsbStatus& status)
{
    status = USB_GONE;
    Library* library = Started();
    if (!library)
        return nullptr;
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(library->context, &list);
    std::unique_ptr<UsbDeviceHandle> opened;
    for (ssize_t i = 0; i < count && !opened && status == USB_GONE; ++i)
    {
        if (LocationOf(list[i]) != location)
            continue;
        libusb_device_handle* handle = nullptr;
        status = StatusOf(libusb_open(list[i], &handle));
        if (status == USB_OK)
            opened = std::make_unique<LibusbDeviceHandle>(handle);
    }
    if (count >= 0)
        libusb_free_device_list(list, 1);
    return opened;
}
