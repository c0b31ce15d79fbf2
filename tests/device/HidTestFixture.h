// A fake clock and a simulated headset with one vendor interface of product
// 0x3142, opened through the transport, for the device tests.
#pragma once

#include "device/HidTransport.h"
#include "platform/usb/HidHandle.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/WindowThreadWaitsAllowed.h"

#include <gtest/gtest.h>

class HidTest : public ::testing::Test
{
protected:
    static constexpr WORD PRODUCT = 0x3142;

    void SetUp() override
    {
        SimulatedDeviceSetup setup;
        setup.productId = PRODUCT;
        m_device = &m_headset.AddDevice(setup);
        m_handle = OpenHidDevice(PRODUCT);
        ASSERT_NE(m_handle, nullptr);
    }
    void TearDown() override
    {
        if (m_handle)
            CloseHandle(m_handle);
    }

    static HidCommandRequest Request(std::initializer_list<BYTE> head)
    {
        HidCommandRequest request{};
        std::copy(head.begin(), head.end(), request.begin());
        return request;
    }

    // Unit tests of the device layer: they call it straight from the test's
    // thread, which stands in for the worker of a run.
    WindowThreadWaitsAllowed m_deviceLayerWaits;
    FakeClock m_clock;
    SimulatedHeadset m_headset;
    SimulatedHidDevice* m_device = nullptr;
    HANDLE m_handle = nullptr;
};
