#include "platform/dfu/UsbDfuInterfaces.h"

#include "platform/dfu/LittleEndianWords.h"

namespace
{
constexpr BYTE CLASS_WIRELESS = 0xE0;
constexpr BYTE SUBCLASS_RF = 0x01;
constexpr BYTE PROTOCOL_BLUETOOTH = 0x01;
constexpr BYTE CLASS_APPLICATION = 0xFE;
constexpr BYTE SUBCLASS_DFU = 0x01;
constexpr BYTE DESCRIPTOR_DFU_FUNCTIONAL = 0x21;
constexpr size_t FUNCTIONAL_SIZE = 7; // up to wTransferSize
} // namespace

const UsbInterfaceInfo* FindHciInterface(const UsbDeviceDescription& device)
{
    for (const UsbInterfaceInfo& info : device.interfaces)
    {
        if (info.interfaceClass == CLASS_WIRELESS && info.subClass == SUBCLASS_RF &&
            info.protocol == PROTOCOL_BLUETOOTH && info.interruptIn != 0)
            return &info;
    }
    return nullptr;
}

const UsbInterfaceInfo* FindDfuInterface(const UsbDeviceDescription& device, BYTE protocol)
{
    for (const UsbInterfaceInfo& info : device.interfaces)
    {
        if (info.interfaceClass == CLASS_APPLICATION && info.subClass == SUBCLASS_DFU &&
            info.protocol == protocol)
            return &info;
    }
    return nullptr;
}

bool IsInDfuMode(const UsbDeviceDescription& device)
{
    return FindDfuInterface(device, DFU_PROTOCOL_DFU_MODE) != nullptr;
}

bool IsDfuCapable(const UsbDeviceDescription& device)
{
    return FindHciInterface(device) || FindDfuInterface(device, DFU_PROTOCOL_RUN_TIME) || IsInDfuMode(device);
}

namespace
{
// The first functional descriptor in a run of descriptors: found, cut short or absent.
enum class Found
{
    Yes,
    CutShort,
    No,
};

Found FindFunctional(const std::vector<BYTE>& extra, DfuFunctionalDescriptor& descriptor)
{
    for (size_t at = 0; at + 1 < extra.size() && extra[at] >= 2; at += extra[at])
    {
        if (extra[at + 1] != DESCRIPTOR_DFU_FUNCTIONAL)
            continue;
        if (extra[at] < FUNCTIONAL_SIZE || at + FUNCTIONAL_SIZE > extra.size())
            return Found::CutShort;
        descriptor.attributes = extra[at + 2];
        descriptor.detachTimeout = WordAt(extra, at + 3);
        descriptor.transferSize = WordAt(extra, at + 5);
        return Found::Yes;
    }
    return Found::No;
}
} // namespace

bool ReadFunctionalDescriptor(const UsbDeviceDescription& device, const UsbInterfaceInfo& dfuInterface,
                              DfuFunctionalDescriptor& descriptor)
{
    for (const std::vector<BYTE>* extra :
         {&dfuInterface.extra, &dfuInterface.alternateExtra, &device.configurationExtra})
    {
        const Found found = FindFunctional(*extra, descriptor);
        if (found != Found::No)
            return found == Found::Yes;
    }
    return false;
}
