// The main window on the chip vendor's DFU road: a simulated chip on the
// library's bus that the USB scan sees as long as it is on the bus, and a
// folder for the files the user downloads or picks. The server's firmware
// lists and files are served by each test.
#pragma once

#include "firmware/CDialogNewUpdateFound.h"
#include "platform/core/CSingleLock.h"
#include "platform/dfu/DfuFile.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "res/FirmwareRestoreIds.h"
#include "tests/flows/BusUsbScan.h"
#include "tests/flows/MainWindowRoadFixture.h"
#include "tests/support/ChipPlayback.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SimulatedChipBus.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

class DfuRoadFixture : public MainWindowRoadFixture
{
public:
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
    CUpdaterDlg& Main() override { return m_main; }
    int AnswerTo(CDialog& dialog) override
    {
        if (dynamic_cast<CDialogNewUpdateFound*>(&dialog))
            return m_declineOffer ? IDCANCEL : IDOK;
        return m_boxAnswer;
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

    // Summary row n (0..5) of the restore page: "label|value", or empty when hidden.
    CString RestoreRow(int n)
    {
        CWnd* label = m_main.m_restorePage.GetDlgItem(IDC_RESTORE_FIRST_ROW + 2 * n);
        CWnd* value = m_main.m_restorePage.GetDlgItem(IDC_RESTORE_FIRST_ROW + 2 * n + 1);
        if (!label->IsWindowVisible())
            return CString();
        return UiText(*label) + "|" + UiText(*value);
    }

    void PlayChip(SimulatedChip& chip) { ::PlayChip(chip, m_main.m_updatePage); }
    // Ticks the timers until the window is no longer busy with the job.
    void RunToEnd(const UpdateJob& job, int maxTicks = 60)
    {
        for (int i = 0; i < maxTicks && (m_main.IsBusy() || job.m_state != JOB_IDLE); ++i)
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
        ASSERT_TRUE(m_main.IsBusy());
        PlayChip(chip);
        EXPECT_EQ(chip.InstalledFirmware(), identification);
        chip.SetKey(0x02A4, VersionKey(major, minor));
        chip.SetKey(0x028E, {featureWord, 0});
        RunToEnd(m_main.m_updatePage.m_job);
        EXPECT_EQ(StatusLine(), "Firmware updated successfully");
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    }
    // Waits (really) until the restore page's download thread has reported.
    void WaitForBackupDownload()
    {
        const UpdateJob& job = m_main.m_restorePage.m_job;
        for (int i = 0; i < 30000; ++i)
        {
            PumpMessages();
            if (!m_main.IsBusy() || (job.m_state != JOB_STARTING && job.m_state != JOB_DOWNLOADING))
            {
                AwaitFlashingStart(m_main);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "the backup download did not end";
    }

    TempFolder m_downloads;
    SimulatedChipBus m_bus;
    BusUsbScan m_usb{m_bus};
    // The new-firmware notice is answered with Cancel while this is set.
    bool m_declineOffer = true;
    CUpdaterDlg m_main;

    // The window's thread never waits on a device or the clock on this road:
    // the device checks after a run report from their workers.
    NoWindowThreadWaits m_windowThreadWaitsNot;
};
