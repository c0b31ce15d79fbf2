// The main window on the chip vendor's DFU road: a simulated chip on the
// library's bus that the USB scan sees as long as it is on the bus, the local
// server with the firmware lists and files, the IMG folder in a temporary
// program folder and a fake clock. Steps are taken as the user takes them:
// clicks on the main window's and the pages' buttons, timers run by the clock.
#pragma once

#include "app/CDialogMessageBox.h"
#include "app/CUpdaterDlg.h"
#include "app/ServerAccess.h"
#include "firmware/CDialogNewUpdateFound.h"
#include "platform/core/CSingleLock.h"
#include "platform/dfu/DfuFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/usb/HidBackend.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "res/FirmwareRestoreIds.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/flows/ChipPlayback.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ModalHook.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// The USB scan lists the chips on the bus: a chip that leaves the bus during
// an update leaves the scan too, and comes back under the ids it returns with.
class ChipBusUsbScan : public SimulatedHeadset
{
public:
    explicit ChipBusUsbScan(const SimulatedChipBus& bus) : m_bus(bus) {}

    BOOL EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices) override
    {
        for (const auto& [vendorId, productId] : m_bus.UsbDevices())
            devices.push_back(
                {vendorId, productId, 0x0100, FormatUsbHardwareId(vendorId, productId, 0x0100)});
        return TRUE;
    }

private:
    const SimulatedChipBus& m_bus;
};

class DfuRoadFixture : public ::testing::Test
{
public:
    static constexpr const char* SERVER_FOLDER = "/veskbluetoothmanager/";

    // Key 0x00EF as the chip stores the two EDR masks (bytes low first in each word).
    static std::vector<WORD> EdrMask(bool enabled)
    {
        return enabled ? std::vector<WORD>{0xFEFF, 0xFE8F, 0xFF98, 0x8359}
                       : std::vector<WORD>{0xFEFF, 0xF88F, 0x1E18, 0x8359};
    }
    // Key 0x02A4: byte 0 the version code (major * 10 + minor).
    static std::vector<WORD> VersionKey(int major, int minor)
    {
        return {static_cast<WORD>(major * 10 + minor), 0};
    }

protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        ASSERT_TRUE(m_main.Create(IDD_UPDATER_DIALOG));
        m_main.ShowWindow(SW_SHOW);
        Tick(100); // timer 1 enters the WELCOME page
    }
    void TearDown() override
    {
        SetFileDialogHook(nullptr);
        SetServerOrigin(CString());
    }

    // A headset of productId in run mode with its identity, firmware and older settings keys.
    SimulatedChip& Attach(WORD productId, const char* name, int major, int minor)
    {
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, productId);
        chip.SetKey(0x02A3, {productId});
        chip.SetKeyBytes(0x0108, name);
        chip.SetKey(0x02A4, VersionKey(major, minor));
        return chip;
    }

    void Tick(DWORD milliseconds)
    {
        m_clock.Advance(milliseconds);
        PumpMessages();
    }
    // A button of the main window clicked.
    void Click(int id) { ClickOn(m_main, id); }
    static void ClickOn(CWnd& window, int id)
    {
        window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(window.GetDlgItem(id)->m_hWnd));
        PumpMessages();
    }
    CButton& SettingRadio(int id) { return static_cast<CButton&>(*m_main.m_settingPage.GetDlgItem(id)); }

    static CString TextOf(const CWnd& wnd)
    {
        CString text;
        wnd.GetWindowText(text);
        return text;
    }
    CString StatusLine() { return TextOf(m_main.m_statusText); }
    CString HeaderName() { return TextOf(m_main.m_deviceNameText); }
    CString HeaderVersion() { return TextOf(m_main.m_deviceVersionText); }
    // Summary row n (0..5) of the restore page: "label|value", or empty when hidden.
    CString RestoreRow(int n)
    {
        CWnd* label = m_main.m_restorePage.GetDlgItem(IDC_RESTORE_FIRST_ROW + 2 * n);
        CWnd* value = m_main.m_restorePage.GetDlgItem(IDC_RESTORE_FIRST_ROW + 2 * n + 1);
        if (!label->IsWindowVisible())
            return CString();
        return TextOf(*label) + "|" + TextOf(*value);
    }

    void PlayChip(SimulatedChip& chip) { ::PlayChip(chip, m_main.m_updatePage); }
    // Ticks the timers until the window is no longer busy with the job.
    void RunToEnd(const UpdateJob& job, int maxTicks = 60)
    {
        for (int i = 0; i < maxTicks && (m_main.m_busy || job.m_state != JOB_IDLE); ++i)
        {
            Tick(500);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // ACTION on the update page with a local DFU file of the identification
    // text; the chip plays the procedure and comes back with the version and
    // the feature word the new firmware reports.
    void UpdateFromLocalFile(SimulatedChip& chip, const std::string& identification, int major, int minor,
                             WORD featureWord)
    {
        m_downloads.WriteFile("update.img", DfuFile::Compose(identification, "image"));
        SetFileDialogHook(
            [this](CFileDialog&, CString& path)
            {
                path = m_downloads.File("update.img");
                return TRUE;
            });
        ClickOn(m_main.m_updatePage, IDC_UPDATE_BROWSE);
        chip.HoldEvents(true);
        Click(IDC_ACTION);
        ASSERT_TRUE(m_main.m_busy);
        PlayChip(chip);
        EXPECT_EQ(chip.InstalledFirmware(), identification);
        chip.SetKey(0x02A4, VersionKey(major, minor));
        chip.SetKey(0x028E, {featureWord, 0});
        RunToEnd(m_main.m_updatePage.m_job);
        EXPECT_EQ(StatusLine(), "Firmware updated successfully");
        EXPECT_FALSE(m_main.m_busy);
        EXPECT_EQ(m_main.m_page, PAGE_FIRMWARE_UPDATE);
    }
    // Waits (really) until the restore page's download thread has reported.
    void WaitForBackupDownload()
    {
        const UpdateJob& job = m_main.m_restorePage.m_job;
        for (int i = 0; i < 30000; ++i)
        {
            PumpMessages();
            if (!m_main.m_busy || (job.m_state != JOB_STARTING && job.m_state != JOB_DOWNLOADING))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "the backup download did not end";
    }

    FakeClock m_clock;
    TempProgramFolder m_programFolder;
    TempFolder m_downloads;
    LocalHttpServer m_server;
    SimulatedChipBus m_bus;
    ChipBusUsbScan m_usb{m_bus};
    // Every dialog that goes modal: its text, answered with boxAnswer, or with
    // Cancel for the new-firmware notice while declineOffer is set.
    bool m_declineOffer = true;
    int m_boxAnswer = IDOK;
    std::vector<CString> m_boxes;
    std::vector<CString> m_statusAtBox; // the status line while each box was up
    ScopedModalHook m_modal{[this](CDialog& dialog)
                            {
                                m_statusAtBox.push_back(StatusLine());
                                auto* box = dynamic_cast<CDialogMessageBox*>(&dialog);
                                m_boxes.push_back(box ? box->m_text : CString("other dialog"));
                                if (dynamic_cast<CDialogNewUpdateFound*>(&dialog))
                                    dialog.EndDialog(m_declineOffer ? IDCANCEL : IDOK);
                                else
                                    dialog.EndDialog(m_boxAnswer);
                            }};
    CUpdaterDlg m_main;
};
