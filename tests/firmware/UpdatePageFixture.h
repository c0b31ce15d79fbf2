// The FIRMWARE UPDATE page in a stand-in of the main window, off screen, on a fake
// clock: the server is a local HTTP server, the device side the simulated
// headset (HID and the USB scan) and the simulated chip bus (DFU library).
#pragma once

#include "appservices/ServerAccess.h"
#include "flashing/FlashingRun.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/AwaitDeviceChecks.h"
#include "tests/support/AwaitFlashingRunEnd.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/PassTime.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/FirmwarePageHostFake.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

class UpdatePageFixture : public ::testing::Test
{
public:
    static constexpr const char* FIRMWARE_LIST = "/veskbluetoothmanager/Firmware";

protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        ASSERT_TRUE(m_main.Create());
        m_main.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        SetFileDialogHook(nullptr);
        SetServerOrigin(CString());
        g_offerNewerFirmware = 1;
    }

    CDialogFirmwareUpdate& Page() { return m_main.m_updatePage; }
    UpdateJob& Job() { return m_main.m_updatePage.m_job; }

    // Time passes, and the server lists the pages ask for meanwhile arrive.
    void Tick(DWORD milliseconds)
    {
        PassTime(m_clock, milliseconds);
        ASSERT_TRUE(SettleListDownloads());
        AwaitDeviceChecks(m_main.m_updatePage);
    }

    // A recognised device of productId with the firmware major.minor, then page 3 entered.
    void SetDevice(int productId, int major, int minor, int statusWord = -1)
    {
        DeviceEdit device(m_main);
        device->m_productId = productId;
        device->m_deviceRecognized = TRUE;
        device->m_deviceStatusWord = statusWord < 0 ? productId : statusWord;
        device->m_deviceSettings.m_productId = productId;
        device->m_deviceSettings.m_firmwareVersion = {major, minor, 0, 0};
    }
    // The host shows page 3, as the main window does, which enters the page.
    void EnterPage() { m_main.ShowFirmwareUpdatePage(TRUE); }
    // Enters page 3 and lets timer 201 load the list.
    void EnterAndLoad()
    {
        EnterPage();
        Tick(500);
    }

    static CString TextOf(const CWnd& wnd) { return UiText(wnd); }
    CString StatusLine() { return TextOf(m_main.m_statusText); }

    void AwaitFlashingRun() { AwaitFlashingRunEnd(Page()); }
    // ACTION on page 3, then the run's start on its thread, with the window's
    // thread never waiting on a device or the clock meanwhile.
    void StartUpdateAndAwaitRun()
    {
        NoWindowThreadWaits guard;
        Page().StartUpdate();
        AwaitFlashingRun();
    }

    FakeClock m_clock;
    TempProgramFolder m_programFolder;
    TempFolder m_folder;
    LocalHttpServer m_server;
    SimulatedHeadset m_headset;
    SimulatedChipBus m_bus;
    FirmwarePageHostFake m_main;

    // The window's thread never waits on a device or the clock on this road:
    // the device checks after a run report from their workers.
    NoWindowThreadWaits m_windowThreadWaitsNot;
};
