// The main window on the chip vendor's road over the DFU library's USB
// backend: a simulated chip on a simulated USB bus behind the real backend,
// the USB scan following that bus and an empty firmware list on the server.
// The bus is paced: the engine's thread goes on with
// the device only once the window has handled its last report, as a real
// device's time allows. Time moves while the engine waits for the device and
// while no step is under way, in steps the window's timers follow: the page
// ticks while the engine waits, as on a real clock.
#pragma once

#include "platform/dfu/DfuFile.h"
#include "tests/flows/BusUsbScan.h"
#include "tests/flows/MainWindowRoadFixture.h"
#include "tests/support/AwaitRunReport.h"
#include "tests/support/ChipPlayback.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SimulatedUsbDfu.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

// The window's fake clock as the engine's thread sees it: a sleep there lasts
// until the window has moved the time that far. Sleeps of the window's thread
// move the time themselves; so do those of any thread once the clock is freed
// (the window no longer ticks), though at a pace of 10 microseconds of real
// time a millisecond, so that a window being closed acts before a minute of
// the device's time has passed.
class EngineWaitClock : public Clock
{
public:
    explicit EngineWaitClock(FakeClock& time) : m_time(time) { SetClock(this); }
    ~EngineWaitClock() override { SetClock(&m_time); }
    EngineWaitClock(const EngineWaitClock&) = delete;
    EngineWaitClock& operator=(const EngineWaitClock&) = delete;

    DWORD TickCount() override { return m_time.TickCount(); }
    bool IsFake() const override { return true; }
    void SleepFor(DWORD milliseconds) override
    {
        if (std::this_thread::get_id() == m_windowThread)
            return m_time.SleepFor(milliseconds);
        if (m_free)
        {
            // Still at a pace that leaves the window's thread time to act.
            std::this_thread::sleep_for(std::chrono::microseconds(10 * milliseconds));
            return m_time.Advance(milliseconds);
        }
        const DWORD until = m_time.TickCount() + milliseconds;
        ++m_sleepers;
        // A window that stops ticking for a minute of real time is not waited for.
        for (int wait = 0; wait < 600000 && !m_free && static_cast<int>(until - m_time.TickCount()) > 0;
             ++wait)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        --m_sleepers;
        if (static_cast<int>(until - m_time.TickCount()) > 0)
            m_time.Advance(until - m_time.TickCount());
    }
    // True while a thread other than the window's waits for the time to move.
    bool EngineWaits() const { return m_sleepers.load() > 0; }
    void SetFree(bool free) { m_free = free; }

private:
    FakeClock& m_time;
    const std::thread::id m_windowThread = std::this_thread::get_id();
    std::atomic<int> m_sleepers{0};
    std::atomic<bool> m_free{false};
};

class UsbDfuRoadFixture : public MainWindowRoadFixture
{
public:
    static constexpr WORD TARGET = 0x4D10;

protected:
    CUpdaterDlg& Main() override { return m_main; }

    void SetUp() override
    {
        Pace();
        m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
        MainWindowRoadFixture::SetUp();
    }
    void TearDown() override
    {
        m_usb.Bus().PaceWith(nullptr);
        m_engineClock.SetFree(true);
        MainWindowRoadFixture::TearDown();
    }
    // A save's worker waits for the chip's answers on its own: the time moves
    // with its sleeps while the test waits for it.
    void SaveWaitStarts() override { m_engineClock.SetFree(true); }
    void SaveWaitEnds() override { m_engineClock.SetFree(false); }
    void Pace()
    {
        m_usb.Bus().PaceWith(
            [this] {
                return std::this_thread::get_id() == m_windowThread ||
                       DfuReportQueueEmpty(m_main.m_updatePage);
            });
    }
    // The user closes the program (its window is destroyed, as at the end of
    // the program), does whileClosed, then starts it again on the WELCOME page.
    void CloseAndStartAgain(const std::function<void()>& whileClosed = nullptr)
    {
        m_usb.Bus().PaceWith(nullptr);
        m_engineClock.SetFree(true);
        m_main.SendMessage(WM_CLOSE);
        m_window.reset();
        if (whileClosed)
            whileClosed();
        m_engineClock.SetFree(false);
        m_window.emplace();
        Pace();
        MainWindowRoadFixture::SetUp();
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

    // The recognition's worker waits on the device's time as the engine does:
    // the time moves on while it waits.
    void AwaitRuns() override
    {
        EXPECT_TRUE(AwaitRunReport(
            [this]
            {
                if (m_engineClock.EngineWaits())
                    m_clock.Advance(100);
                return !m_main.m_recognitionPage.IsRecognizing();
            }))
            << "the recognition did not report";
    }

    // WELCOME's start button, then NEXT on the recognition page.
    void StartAndRecognise()
    {
        ClickOn(m_main.m_selectionPage, IDC_WELCOME_START);
        ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
        EXPECT_EQ(m_main.Device().m_productId, TARGET);
        Click(IDC_NEXT);
    }
    // The engine's clock moves only with the window's: a run's thread that
    // sleeps waits for the test to tick.
    void PassRunTime() override
    {
        if (m_engineClock.EngineWaits())
            Tick(100);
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
    // Handles the engine's reports as they come and ticks the timers while no
    // step runs (half a second a tick) and while the engine waits for the
    // device (100 ms a tick), until the window is no longer busy with the job. A report
    // may take long to arrive on a loaded machine: up to 60 seconds. With a
    // chip, m_fullShown tells whether the progress bar showed 100, and
    // m_fullWhileNotInRunMode whether it did while that chip was not in run mode.
    void RunToEnd(const UpdateJob& job, SimulatedUsbChip* chip = nullptr)
    {
        m_fullShown = false;
        m_fullWhileNotInRunMode = false;
        for (int wait = 0; wait < 300000; ++wait)
        {
            PumpMessages();
            if (chip && m_main.ProgressPercent() == 100)
            {
                m_fullShown = true;
                m_fullWhileNotInRunMode = m_fullWhileNotInRunMode || chip->InDfuMode() || !chip->IsOnBus();
            }
            if (!DfuReportQueueEmpty(m_main.m_updatePage))
                continue;
            if (m_usb.Idle())
            {
                if (!m_main.IsBusy() && job.m_state == JOB_IDLE)
                    return;
                Tick(500);
            }
            else if (m_engineClock.EngineWaits())
            {
                Tick(100);
                continue;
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
    EngineWaitClock m_engineClock{m_clock};
    // The program's window; closing the program destroys it and starting
    // it again makes a new one in its place.
    std::optional<CUpdaterDlg> m_window{std::in_place};
    CUpdaterDlg& m_main = *m_window;

    // The window's thread never waits on a device or the clock on this road:
    // the device checks after a run report from their workers.
    NoWindowThreadWaits m_windowThreadWaitsNot;
};
