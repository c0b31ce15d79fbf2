#include "tests/support/SimulatedUsbHandle.h"

#include "platform/core/Clock.h"
#include "tests/support/SimulatedUsbBus.h"

#include <utility>

SimulatedUsbHandle::SimulatedUsbHandle(const SimulatedUsbBus& bus, std::shared_ptr<SimulatedUsbChip> chip,
                                       int generation)
    : m_bus(bus), m_chip(std::move(chip)), m_generation(generation)
{
}

SimulatedUsbHandle::~SimulatedUsbHandle()
{
    for (const auto& [number, taken] : m_claims)
        m_chip->Release(number, taken);
}

UsbStatus SimulatedUsbHandle::ClaimInterface(BYTE number, bool takeFromKernelDriver)
{
    m_bus.Pace();
    UsbStatus status = m_chip->Claim(m_generation, number, takeFromKernelDriver);
    if (status == USB_OK)
        m_claims.emplace_back(number, takeFromKernelDriver);
    return status;
}

UsbStatus SimulatedUsbHandle::ControlTransfer(BYTE requestType, BYTE request, WORD value, WORD index,
                                              BYTE* data, WORD length, int& transferred, unsigned timeoutMs)
{
    m_bus.Pace();
    DWORD waited = 0;
    UsbStatus status = m_chip->Control(m_generation, requestType, request, value, index, data, length,
                                       transferred, timeoutMs, waited);
    CurrentClock().SleepFor(waited);
    return status;
}

UsbStatus SimulatedUsbHandle::InterruptRead(BYTE endpoint, BYTE* data, int length, int& transferred,
                                            unsigned timeoutMs)
{
    m_bus.Pace();
    DWORD waited = 0;
    UsbStatus status =
        m_chip->InterruptRead(m_generation, endpoint, data, length, transferred, timeoutMs, waited);
    CurrentClock().SleepFor(waited);
    return status;
}

UsbStatus SimulatedUsbHandle::Reset()
{
    m_bus.Pace();
    return m_chip->Reset(m_generation);
}
