// The main window on the chip vendor's road over the DFU library's USB
// backend: a simulated chip on a simulated USB bus behind the real backend,
// the USB scan following that bus and an empty firmware list on the server.
// The bus is paced: the engine's thread goes on with
// the device only once the window has handled its last report, as a real
// device's time allows; the window's timers move only while no engine step is
// under way, as they would for a user who waits for the device.
#pragma once

#include "platform/dfu/DfuFile.h"
#include "tests/flows/BusUsbScan.h"
#include "tests/flows/ChipPlayback.h"
#include "tests/flows/MainWindowRoadFixture.h"
#include "tests/support/SimulatedUsbDfu.h"

#include <chrono>
#include <string>
#include <thread>

class UsbDfuRoadFixture : public MainWindowRoadFixture
{
public:
    static constexpr WORD TARGET = 0x4D10;

protected:
    CUpdaterDlg& Main() override { return m_main; }

    void SetUp() override
    {
        m_usb.Bus().PaceWith(
            [this] {
                return std::this_thread::get_id() == m_windowThread ||
                       DfuReportQueueEmpty(m_main.m_updatePage);
            });
        m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
        MainWindowRoadFixture::SetUp();
    }
    void TearDown() override
    {
        m_usb.Bus().PaceWith(nullptr);
        MainWindowRoadFixture::TearDown();
    }

    // The target headset in run mode at firmware 3.2 with EDR enabled.
    SimulatedUsbChip& AttachTarget()
    {
        SimulatedUsbChip& chip = m_usb.Attach(TARGET);
        chip.SetKey(0x02A3, {TARGET});
        chip.SetKeyBytes(0x0108, "YORSKE");
        chip.SetKey(0x02A4, {32, 0});
        chip.SetKey(0x00EF, {0xFEFF, 0xFE8F, 0xFF98, 0x8359});
        return chip;
    }

    // WELCOME's start button, then NEXT on the recognition page.
    void StartAndRecognise()
    {
        ClickOn(m_main.m_selectionPage, IDC_WELCOME_START);
        ASSERT_EQ(m_main.m_page, PAGE_RECOGNITION);
        EXPECT_EQ(m_main.m_productId, TARGET);
        Click(IDC_NEXT);
    }
    // Puts a DFU file of the identification into the update page's field.
    void ChooseFile(const std::string& identification, const std::string& image)
    {
        m_files.WriteFile("update.dfu", DfuFile::Compose(identification, image));
        SetFileDialogHook(
            [this](CFileDialog&, CString& path)
            {
                path = m_files.File("update.dfu");
                return TRUE;
            });
        ClickOn(m_main.m_updatePage, IDC_UPDATE_BROWSE);
        SetFileDialogHook(nullptr);
    }
    // Handles the engine's reports as they come and ticks the timers while
    // no step runs, until the window is no longer busy with the job. A report
    // may take long to arrive on a loaded machine: up to 60 seconds. With a
    // chip, m_fullShown tells whether the progress bar showed 100, and
    // m_fullWhileNotInRunMode whether it did while that chip was not in run mode.
    void RunToEnd(const UpdateJob& job, SimulatedUsbChip* chip = nullptr)
    {
        m_fullShown = false;
        m_fullWhileNotInRunMode = false;
        for (int wait = 0; wait < 60000; ++wait)
        {
            PumpMessages();
            if (chip && m_main.m_progressPercent == 100)
            {
                m_fullShown = true;
                m_fullWhileNotInRunMode = m_fullWhileNotInRunMode || chip->InDfuMode() || !chip->IsOnBus();
            }
            if (m_usb.Idle() && DfuReportQueueEmpty(m_main.m_updatePage))
            {
                if (!m_main.m_busy && job.m_state == JOB_IDLE)
                    return;
                Tick(500);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "the update did not end";
    }

    bool m_fullShown = false;
    bool m_fullWhileNotInRunMode = false;
    const std::thread::id m_windowThread = std::this_thread::get_id();
    TempFolder m_files;
    SimulatedUsbDfu m_usb;
    BusUsbScan m_scan{m_usb.Bus()};
    CUpdaterDlg m_main;
};
