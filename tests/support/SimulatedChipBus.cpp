/*
 * Implements the DFU backend over a list of simulated chips. The constructor installs this bus as
 * the backend and keeps what SetDfuBackend returned, and the destructor reinstalls that value.
 * Every lookup (names, paths, USB ids, connect, bind, leaving DFU mode) works on a snapshot of the
 * chips on the bus, taken under the mutex, so chip calls run without the bus's lock held. Connect
 * and Bind hand out link and session objects that share ownership of the chip.
 */
#include "tests/support/SimulatedChipBus.h"

#include "platform/dfu/Device.h"
#include "tests/support/SimulatedChipEngine.h"
#include "tests/support/SimulatedChipLink.h"

#include <cstring>

namespace
{
using Result = DFUEngine::Result;

// Compares both paths after the same canonicalisation, so two spellings that canonicalise alike
// count as one path.
bool SamePath(const CStringX& a, const CStringX& b)
{
    return std::strcmp(Device::Canonicalise(a, true), Device::Canonicalise(b, true)) == 0;
}
} // namespace

SimulatedChipBus::SimulatedChipBus() : m_replaced(SetDfuBackend(this)) {}

SimulatedChipBus::~SimulatedChipBus()
{
    SetDfuBackend(m_replaced);
}

SimulatedChip& SimulatedChipBus::Attach(WORD vendorId, WORD productId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Numbers count every chip ever attached, including those now off the bus: the third Attach
    // always names its chip "dfu-3".
    const CString name = CString::Formatted("dfu-%d", static_cast<int>(m_chips.size()) + 1);
    m_chips.push_back(std::make_shared<SimulatedChip>(CStringX(name), vendorId, productId));
    // The reference stays valid while the bus lives, since the vector keeps a shared_ptr to each
    // chip and nothing here removes one.
    return *m_chips.back();
}

std::vector<std::shared_ptr<SimulatedChip>> SimulatedChipBus::ChipsOnBus() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::shared_ptr<SimulatedChip>> present;
    for (const auto& chip : m_chips)
        if (chip->IsOnBus())
            present.push_back(chip);
    return present;
}

std::shared_ptr<SimulatedChip> SimulatedChipBus::FindByName(const CStringX& name) const
{
    // Only chips on the bus are searched, so the name of a chip off the bus gives nullptr and
    // callers answer NO_DEVICE.
    for (const auto& chip : ChipsOnBus())
        if (chip->Name() == name)
            return chip;
    return nullptr;
}

std::vector<std::pair<WORD, WORD>> SimulatedChipBus::UsbDevices() const
{
    std::vector<std::pair<WORD, WORD>> ids;
    for (const auto& chip : ChipsOnBus())
        ids.emplace_back(chip->VendorId(), chip->UsbProductId());
    return ids;
}

std::vector<CStringX> SimulatedChipBus::DeviceNames()
{
    std::vector<CStringX> names;
    for (const auto& chip : ChipsOnBus())
        names.push_back(chip->Name());
    return names;
}

CStringX SimulatedChipBus::DevicePath(const CStringX& name)
{
    auto chip = FindByName(name);
    return chip ? chip->Path() : CStringX();
}

Result SimulatedChipBus::Connect(const CStringX& path, std::shared_ptr<DfuDeviceLink>& link)
{
    for (const auto& chip : ChipsOnBus())
    {
        if (!SamePath(chip->Path(), path))
            continue;
        // The chip sets the generation under which it accepted this connection, and the link
        // passes it on every key access.
        int generation = 0;
        Result result = chip->Connect(generation);
        // Only a successful connect replaces the caller's link; on failure it is left as it was.
        if (result)
            link = std::make_shared<SimulatedChipLink>(chip, generation);
        return result;
    }
    return Result(Result::NO_DEVICE, "No device has this path");
}

Result SimulatedChipBus::LeaveDfuMode(const CStringX& name)
{
    auto chip = FindByName(name);
    return chip ? chip->LeaveDfuMode() : Result(Result::NO_DEVICE, "No device has this name");
}

Result SimulatedChipBus::Bind(const CStringX& name, std::unique_ptr<DfuEngineSession>& session)
{
    auto chip = FindByName(name);
    if (!chip)
        return Result(Result::NO_DEVICE, "No device has this name");
    // Binding asks the chip nothing; each step is checked only when the session starts it.
    session = std::make_unique<SimulatedChipEngine>(chip);
    return Result();
}
