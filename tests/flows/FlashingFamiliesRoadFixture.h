// The FIRMWARE UPDATE road of the product families that do not flash over
// plain HID transfers, in the real main window off screen: the server's list
// and the firmware file come from the local web server, the device side is
// the simulated headset (and camera), and the clock is fake. A worker's sleeps
// of one chosen length can be held, so that the page's timers tick while the
// worker sits in a known phase of its run.
#pragma once

#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "appservices/ServerAccess.h"
#include "device/HidTransport.h"
#include "firmware/CDialogNewUpdateFound.h"
#include "flashing/FlashLoaderCommandLine.h"
#include "model/ProductTables.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/flows/FlashingRunWait.h"
#include "tests/support/AwaitDeviceChecks.h"
#include "tests/support/AwaitRecognition.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FileDownloadWait.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ModalHook.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/PassTime.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A fake clock on which only the test moves the time: a worker thread's
// sleeps pass at once without moving it, so the page's timers fire only when
// the test ticks them. The first sleep of each chosen length made by a
// worker (while the condition holds, when one is given) is held until the
// test releases that length.
class HoldingClock : public FakeClock
{
public:
    void HoldSleepOf(DWORD milliseconds, std::function<bool()> condition = {})
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holds[milliseconds] = ARMED;
        m_conditions[milliseconds] = std::move(condition);
    }
    // True once a worker sleeps in the hold.
    bool WaitUntilHeld(DWORD milliseconds)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20),
                                  [&] { return m_holds[milliseconds] == HELD; });
    }
    void Release(DWORD milliseconds)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_holds[milliseconds] = RELEASED;
        }
        m_changed.notify_all();
    }
    void ReleaseAll()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (auto& hold : m_holds)
                hold.second = RELEASED;
        }
        m_changed.notify_all();
    }
    // The sleeps of the threads other than the test's so far, in order.
    std::vector<DWORD> WorkerWaits()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_workerWaits;
    }
    void SleepFor(DWORD milliseconds) override
    {
        if (std::this_thread::get_id() != m_testThread)
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_workerWaits.push_back(milliseconds);
            auto hold = m_holds.find(milliseconds);
            const std::function<bool()>& condition = m_conditions[milliseconds];
            if (hold != m_holds.end() && hold->second == ARMED && (!condition || condition()))
            {
                hold->second = HELD;
                m_changed.notify_all();
                m_changed.wait(lock, [&] { return m_holds[milliseconds] == RELEASED; });
            }
            return;
        }
        FakeClock::SleepFor(milliseconds);
    }

private:
    enum HoldState
    {
        ARMED,
        HELD,
        RELEASED,
    };
    const std::thread::id m_testThread = std::this_thread::get_id();
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<DWORD, HoldState> m_holds;
    std::map<DWORD, std::function<bool()>> m_conditions;
    std::vector<DWORD> m_workerWaits;
};

// The main window; for the families that this build's recognition does not
// identify, the recognition after the update is recorded instead of run.
class FlashingRoadMainWindow : public CUpdaterDlg
{
public:
    bool m_recordRecognitions = false;
    std::vector<int> m_recordedReturnPages;

protected:
    void RunRecognition(const DeviceSettings* recordToWrite, BOOL announce) override
    {
        if (!m_recordRecognitions)
            return CUpdaterDlg::RunRecognition(recordToWrite, announce);
        m_recordedReturnPages.push_back(m_recognitionPage.m_returnPage);
        RecognitionEnded(0, announce);
    }
};

class FlashingFamiliesRoadFixture : public ::testing::Test
{
protected:
    static constexpr const char* SERVER_FOLDER = "/veskbluetoothmanager/";

    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        SetFileDialogHook(
            [this](CFileDialog& dialog, CString& path)
            {
                ++m_fileDialogs;
                path = m_downloads.File(dialog.DefaultFileName().GetString());
                return TRUE;
            });
        ASSERT_TRUE(m_main.Create(IDD_UPDATER_DIALOG));
        m_main.ShowWindow(SW_SHOW);
        Tick(100); // timer 1 enters the WELCOME page
    }
    void TearDown() override
    {
        // A worker still held or running must not outlive the stand-ins it uses.
        m_clock.ReleaseAll();
        WaitForWorkerEnd();
        m_main.DestroyWindow();
        SetFileDialogHook(nullptr);
        SetServerOrigin(CString());
        g_offerNewerFirmware = 1;
        SetFlashLoaderSettings(CString(), 0);
    }

    CDialogFirmwareUpdate& Page() { return m_main.m_updatePage; }
    UpdateJob& Job() { return m_main.m_updatePage.m_job; }

    // Time passes; the server lists the pages ask for meanwhile arrive, and a
    // recognition it starts has reported.
    void Tick(DWORD milliseconds)
    {
        PassTime(m_clock, milliseconds);
        ASSERT_TRUE(SettleListDownloads());
        AwaitDeviceChecks(m_main.m_updatePage);
        AwaitRecognition(m_main);
    }
    static void Pause(int milliseconds)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

    // The server lists version for the product's key name with the file, and serves the file.
    void ServeFirmware(int productId, const char* version, const std::string& fileName,
                       const std::string& bytes)
    {
        CString key;
        GetProductName(key, productId, TRUE);
        m_server.Serve(std::string(SERVER_FOLDER) + "Firmware",
                       key.str() + ":" + version + ":" + fileName + "\n");
        m_server.Serve(SERVER_FOLDER + fileName, bytes);
    }

    // A device this build's recognition does not identify, as a recognition
    // of another build leaves the main window: recognised, its vendor
    // interface open, then page 3 entered.
    void EnterPageAsRecognized(WORD productId, BYTE major, BYTE minor)
    {
        m_main.m_recordRecognitions = true;
        DeviceEdit(m_main)->m_productId = productId;
        DeviceEdit(m_main)->m_deviceRecognized = TRUE;
        DeviceEdit(m_main)->m_deviceStatusWord = productId;
        DeviceEdit(m_main)->m_deviceSettings.m_productId = productId;
        DeviceEdit(m_main)->m_deviceSettings.m_firmwareVersion = {major, minor, 2, 0};
        DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(productId);
        ASSERT_NE(m_main.Device().m_hidHandle, nullptr);
        m_main.ShowFirmwareUpdatePage(TRUE);
    }

    // On page 3: timer 201 loads the list and offers the newer firmware, the
    // user takes the offer and chooses where the file goes, timer 206
    // downloads it and posts ACTION, which starts the update.
    void TakeOfferAndStart()
    {
        const int offersBefore = m_offers, dialogsBefore = m_fileDialogs;
        ScopedModalHook offers(
            [this](CDialog& dialog)
            {
                if (dynamic_cast<CDialogNewUpdateFound*>(&dialog))
                    ++m_offers;
                dialog.EndDialog(IDOK);
            });
        ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
        Tick(500); // the list, the offer, the file dialog
        Tick(500); // the download, then ACTION
        WaitForFileDownload(m_main.m_updatePage.m_job);
        PumpMessages();
        AwaitFlashingStart(m_main);
        ASSERT_EQ(m_offers, offersBefore + 1);
        ASSERT_EQ(m_fileDialogs, dialogsBefore + 1);
        ASSERT_TRUE(m_main.IsBusy()) << "ACTION started the update";
    }

    // The notice the page shows now, empty when none.
    CString Notice() { return Job().m_popup ? Job().m_popup->m_text : CString(); }
    CString StatusLine() { return UiText(m_main.m_statusText); }

    // Ticks of the progress timer with the worker held in one phase: the
    // percent the bar shows after each.
    std::vector<int> ProgressTicks(int count)
    {
        std::vector<int> percents;
        for (int i = 0; i < count; ++i)
        {
            Tick(1000);
            percents.push_back(m_main.m_progressBar.GetPos());
        }
        return percents;
    }

    // Waits (in real time, the window answering its run's reports and never
    // waiting itself) until the worker has handed over to timer 205 or ended
    // as failed, and its run has ended.
    bool WaitForWorkerEnd()
    {
        NoWindowThreadWaits guard;
        for (int i = 0; i < 30000; ++i)
        {
            PumpMessages();
            const FlashingRun* run = Page().LatestFlashingRun();
            if ((Page().m_deviceBackTimer != 0 || Job().m_done || !m_main.IsBusy()) &&
                (!run || !run->IsRunning()))
            {
                PumpMessages();
                return true;
            }
            Pause(1);
        }
        return false;
    }

    // Ticks until the job has ended and the page is idle again, answering
    // every modal box with OK and keeping its text.
    void RunToEnd(int maxTicks = 60)
    {
        ScopedModalHook boxes(
            [this](CDialog& dialog)
            {
                if (auto* box = dynamic_cast<CDialogMessageBox*>(&dialog))
                {
                    m_boxes.push_back(box->m_text);
                    if (m_clickOk)
                    {
                        {
                            // OK returns at once, also when the box holds it.
                            NoWindowThreadWaits guard;
                            UiClick(*dialog.GetDlgItem(IDOK));
                        }
                        // A held OK keeps its button disabled until the box's timer ends the hold.
                        for (int i = 0; i < 200 && !dialog.GetDlgItem(IDOK)->IsWindowEnabled(); ++i)
                            PassTime(m_clock, 100);
                        return;
                    }
                }
                else if (dynamic_cast<CDialogNewUpdateFound*>(&dialog))
                    ++m_offers;
                dialog.EndDialog(IDOK);
            });
        for (int i = 0; i < maxTicks && (m_main.IsBusy() || Job().m_state != JOB_IDLE); ++i)
        {
            Tick(500);
            Pause(1);
        }
    }

    HoldingClock m_clock;
    TempProgramFolder m_programFolder;
    TempFolder m_downloads;
    LocalHttpServer m_server;
    SimulatedHeadset m_headset;
    SimulatedChipBus m_bus;
    FlashingRoadMainWindow m_main;
    int m_offers = 0;
    int m_fileDialogs = 0;
    std::vector<CString> m_boxes;
    // Boxes are answered by a click on their OK button, not just ended.
    bool m_clickOk = false;

    // The window's thread never waits on a device or the clock on this road:
    // the device checks after a run report from their workers.
    NoWindowThreadWaits m_windowThreadWaitsNot;
};
