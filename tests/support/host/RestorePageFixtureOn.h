// The FIRMWARE RESTORE page in a window that holds it (Host: the main window
// or a stand-in of it), off screen, on a fake clock: the settings archive in
// a temporary program folder, the server a local HTTP server, the device side
// the simulated headset and chip bus.
#pragma once

#include "appservices/ServerAccess.h"
#include "firmware/CDialogFirmwareRestore.h"
#include "firmware/CDialogFirmwareUpdate.h"
#include "flashing/DfuDeviceLoop.h"
#include "flashing/FlashingRun.h"
#include "platform/ui/MessageLoop.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "res/FirmwareRestoreIds.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/AwaitDeviceChecks.h"
#include "tests/support/AwaitFlashingRunEnd.h"
#include "tests/support/CompleteSettingsArchive.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

template <class Host> class RestorePageFixtureOn : public ::testing::Test
{
public:
    static constexpr const char* REVISIONS_LIST = "/veskbluetoothmanager/Revisions";
    static constexpr const char* SERVER_FOLDER = "/veskbluetoothmanager/";

protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        ShowHost();
    }
    void TearDown() override { SetServerOrigin(CString()); }
    // Creates and shows the window that holds the page.
    virtual void ShowHost() = 0;

    CDialogFirmwareRestore& Page() { return m_main.m_restorePage; }
    UpdateJob& Job() { return m_main.m_restorePage.m_job; }

    // Time passes, and the server lists the pages ask for meanwhile arrive.
    void Tick(DWORD milliseconds)
    {
        m_clock.Advance(milliseconds);
        PumpMessages();
        ASSERT_TRUE(SettleListDownloads());
        AwaitDeviceChecks(m_main.m_updatePage);
    }

    // A recognised device of productId with the firmware major.minor.
    void SetDevice(int productId, int major, int minor)
    {
        DeviceEdit device(m_main);
        device->m_productId = productId;
        device->m_deviceRecognized = TRUE;
        device->m_deviceStatusWord = productId;
        device->m_deviceSettings.m_productId = productId;
        device->m_deviceSettings.m_firmwareVersion = {major, minor, 0, 0};
    }
    // A device of the chip vendor's DFU road in run mode at firmware 4.3, on USB and as a chip.
    SimulatedChip& AttachChip(WORD productId)
    {
        char usbId[64];
        std::snprintf(usbId, sizeof usbId, "USB\\VID_%04X&PID_%04X\\1", MAKER_USB_VENDOR_ID, productId);
        m_headset.AddUsbDevice(usbId);
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, productId);
        chip.SetKey(DFU_KEY_PRODUCT_ID, {productId});
        chip.SetKey(DFU_KEY_VERSION, {43, 0});
        return chip;
    }
    // The complete archive of productId at firmware version "major.minor":
    // every key at 0, then further key=value lines, which overwrite them.
    void WriteArchive(const char* keyName, int productId, const char* version, const std::string& lines = "")
    {
        std::string text = CompleteSettingsArchive() +
                           "keyManagerVersion=1.0\r\nkeyDeviceRecognized=" + std::to_string(productId) +
                           "\r\nkeyDeviceVersion=" + version + "\r\nkeyDateArchived=12/21/2012 17:35:56\r\n" +
                           lines;
        m_programFolder.WriteFile((std::string("IMG/") + keyName + ".kolvuarch").c_str(), text);
    }
    // Shows page 4 and lets timer 202 read the archive and the list.
    void EnterAndLoad(BOOL refreshStatus = TRUE)
    {
        m_main.ShowFirmwareRestorePage(refreshStatus);
        Tick(500);
    }
    // Waits (really) until the download thread's message has been handled.
    void WaitForDownload()
    {
        for (int i = 0; i < 5000; ++i)
        {
            PumpMessages();
            int state = Job().m_state;
            if (!m_main.IsBusy() || Job().m_done || (state != JOB_STARTING && state != JOB_DOWNLOADING))
                return AwaitFlashingRun();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "the download did not end";
    }
    // Lets the flashing run the arrived backup started go on until its thread
    // has ended, handling its reports, with the window's thread never waiting
    // on a device or the clock meanwhile.
    void AwaitFlashingRun()
    {
        NoWindowThreadWaits guard;
        AwaitFlashingRunEnd(m_main.m_updatePage);
    }

    static CString TextOf(const CWnd& wnd) { return UiText(wnd); }
    CString StatusLine() { return TextOf(m_main.m_statusText); }
    bool Shown(int id) { return Page().GetDlgItem(id)->IsWindowVisible(); }

    FakeClock m_clock;
    TempProgramFolder m_programFolder;
    LocalHttpServer m_server;
    SimulatedHeadset m_headset;
    SimulatedChipBus m_bus;
    Host m_main;
};
