// ACTION on page 3 through to the end of the job: the chip vendor's DFU road
// driven by the simulated chip's reports (one handled per posted message), a
// worker family on its thread, and the progress timer's arithmetic.
#include "device/HidTransport.h"
#include "flashing/DfuDeviceLoop.h"
#include "flashing/FlashingRun.h"
#include "flashing/HidImageTransfer.h"
#include "platform/core/CSingleLock.h"
#include "platform/core/RemovableDrives.h"
#include "platform/dfu/DfuFile.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/firmware/UpdatePageFixture.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/support/ChipPlayback.h"
#include "tests/support/ModalHook.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>

namespace
{
// Builds the instance path the simulated headset lists for a USB device of the maker's vendor id.
// The product id is printed as four upper-case hex digits, so 0x4D10 gives "PID_4D10". The 64-byte
// buffer holds the whole fixed-width text.
std::string UsbId(WORD productId)
{
    char text[64];
    std::snprintf(text, sizeof text, "USB\\VID_%04X&PID_%04X\\1", MAKER_USB_VENDOR_ID, productId);
    return text;
}

// Fixture helpers for the update page's flashing tests. PreparePage and WriteDfuFile set up the
// page and its file, PlayChip feeds held chip reports to it, and RunToEnd drives its timers until
// the job is over.
class UpdatePageFlashingTest : public UpdatePageFixture
{
protected:
    // A device of the DFU road in run mode at firmware 3.2, on USB and as a chip.
    SimulatedChip& AddDfuDevice(WORD productId)
    {
        // The device must be listed on USB and attached as a chip on the bus. Its product-id key
        // must hold the same id, so both views name one device.
        m_headset.AddUsbDevice(UsbId(productId));
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, productId);
        chip.SetKey(DFU_KEY_PRODUCT_ID, {productId});
        chip.SetKey(DFU_KEY_VERSION, {32, 0});
        return chip;
    }
    // Page 3 of a recognised productId with its list loaded (none on the server) and file chosen.
    void PreparePage(WORD productId, const CString& file)
    {
        // The file name is set only after the page has been entered and its list loaded.
        SetDevice(productId, 3, 2);
        EnterAndLoad();
        Page().m_firmwareFileEdit.SetWindowText(file);
    }
    CString WriteDfuFile(const std::string& identification)
    {
        // Every call writes the same file name, so each call replaces the previous file. The
        // returned path is what the page's edit box gets.
        m_folder.WriteFile("firmware.dfu", DfuFile::Compose(identification, "image bytes"));
        return m_folder.File("firmware.dfu");
    }
    bool QueueEmpty() { return DfuReportQueueEmpty(Page()); }
    void PlayChip(SimulatedChip& chip) { ::PlayChip(chip, Page()); }
    // Ticks the page's timers until the job has ended (timer 203 made it idle).
    void RunToEnd(int maxTicks = 40)
    {
        // Stops as soon as the window is no longer busy and the job is idle, or after maxTicks
        // ticks of 500 ms each (20 s at the default of 40). It does not fail on its own when the
        // limit is reached; the test's later expectations show that. The 1 ms sleep lets worker
        // and library threads move between ticks.
        for (int i = 0; i < maxTicks && (m_main.IsBusy() || Job().m_state != JOB_IDLE); ++i)
        {
            Tick(500);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(UpdatePageFlashingTest, DfuRoadUpdateRunsThroughTheCallbackQueueToSuccess)
{
    SimulatedChip& chip = AddDfuDevice(0x4D10);
    // Held events stay in the chip until PlayChip. This lets the test look at the page while it is
    // still in the preparing phase.
    chip.HoldEvents(true);
    PreparePage(0x4D10, WriteDfuFile("YORSKE#4D10"));
    CString advice;
    // Every modal box is closed with OK, and the text of its message control is kept. The test
    // later expects exactly one box, with the pairing advice.
    ScopedModalHook notices(
        [&](CDialog& dialog)
        {
            dialog.GetDlgItem(IDC_MESSAGE_TEXT)->GetWindowText(advice);
            dialog.EndDialog(IDOK);
        });

    StartUpdateAndAwaitRun();
    EXPECT_TRUE(m_main.IsBusy());
    EXPECT_EQ(Job().m_state, JOB_DFU_PREPARING);
    EXPECT_EQ(Page().m_dfuPhase, 1);
    // The page has placed this file in the program folder before any chip report has been played.
    EXPECT_TRUE(m_programFolder.Exists("IMG/YORSKE.kolvuarch"));

    PlayChip(chip); // reconfigure, download, manifest
    // After manifest the job waits for the device to come back. The device-back timer is armed and
    // a popup is open.
    EXPECT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    EXPECT_EQ(Page().m_deviceBackTimer, UPDATE_TIMER_DEVICE_BACK);
    EXPECT_NE(Job().m_popup, nullptr);
    RunToEnd();

    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE#4D10");
    // One started step for each of reconfigure, download and manifest.
    ASSERT_EQ(chip.StartedSteps().size(), 3u);
    EXPECT_EQ(Job().m_popup, nullptr);
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_EQ(notices.Count(), 1);
    EXPECT_EQ(advice, Page().GetTextPairingAdvice());
    EXPECT_FALSE(Page().m_engineCreated);
    // The device is recognised again, with no settings to write after an update.
    ASSERT_EQ(m_main.m_recognitions.size(), 1u);
    EXPECT_EQ(m_main.m_recognitions[0].recordToWrite, nullptr);
    EXPECT_EQ(m_main.m_recognitions[0].returnPage, PAGE_FIRMWARE_UPDATE);
}

TEST_F(UpdatePageFlashingTest, FailingDfuStepsEndWithTheirFailureTexts)
{
    struct Row
    {
        const char* name;
        bool attachChip;
        SimulatedChip::Step failing;
        int code;
        const char* status;
    };
    // Each row names the step made to fail and the code it fails with, plus the status line
    // expected. The last row attaches no chip, so its step and code are never used.
    const Row rows[] = {
        {"download refused mid-way", true, SimulatedChip::Step::Download, DFUEngine::Result::BAD_FILE,
         "Failed to update firmware. Cannot update firmware"},
        {"device never entered DFU mode", true, SimulatedChip::Step::Reconfigure,
         DFUEngine::Result::DFU_MODE_TIMEOUT,
         "Failed to update firmware. The device did not enter firmware management mode"},
        {"device stopped answering on its way to DFU mode", true, SimulatedChip::Step::Reconfigure,
         DFUEngine::Result::NO_ANSWER, "Failed to update firmware. The device stopped answering"},
        {"manifest without an answer", true, SimulatedChip::Step::Manifest, DFUEngine::Result::NO_ANSWER,
         "Failed to update firmware. Cannot update firmware"},
        {"no DFU device for the engines", false, SimulatedChip::Step::Download, 0,
         "Failed to update firmware. Cannot get device[8][2]"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedChipBus bus;
        SimulatedHeadset headset;
        headset.AddUsbDevice(UsbId(0x4D10));
        SimulatedChip* chip = nullptr;
        if (row.attachChip)
        {
            chip = &bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10);
            chip->SetKey(DFU_KEY_PRODUCT_ID, {0x4D10});
            chip->SetKey(DFU_KEY_VERSION, {32, 0});
            // The chosen step fails with this code instead of completing.
            chip->FailStep(row.failing, row.code);
            chip->HoldEvents(true);
        }
        PreparePage(0x4D10, WriteDfuFile("YORSKE#4D10"));
        ScopedModalHook boxes([](CDialog& dialog) { dialog.EndDialog(IDOK); });
        StartUpdateAndAwaitRun();
        // Without a chip there are no held reports to play; the failure has to come from the run
        // itself.
        if (chip)
            PlayChip(*chip);
        RunToEnd();
        EXPECT_EQ(StatusLine(), row.status);
        EXPECT_FALSE(m_main.StatusIsNormal());
        EXPECT_FALSE(m_main.IsBusy());
        // A failure ends with a status line only; no modal box is shown.
        EXPECT_EQ(boxes.Count(), 0);
        EXPECT_EQ(Job().m_popup, nullptr);
        if (chip)
        {
            // Nothing may be installed after any failed step.
            EXPECT_EQ(chip->InstalledFirmware(), "");
        }
    }
}

TEST_F(UpdatePageFlashingTest, FileForAnotherModelIsRefusedBeforeTheEnginesStart)
{
    SimulatedChip& chip = AddDfuDevice(0x4D10);
    // The file's identification does not match the device's product id. The page must refuse it
    // before any engine step starts.
    PreparePage(0x4D10, WriteDfuFile("OTHER#1234"));
    StartUpdateAndAwaitRun();
    RunToEnd();
    EXPECT_EQ(StatusLine(),
              CString("Failed to update firmware. ") + GetTextFirmwareNotForModel(0x4D10, 0) + "[9][6]");
    EXPECT_FALSE(m_main.StatusIsNormal());
    // No chip step was started, so the check ran before the engines did.
    EXPECT_TRUE(chip.StartedSteps().empty());
}

TEST_F(UpdatePageFlashingTest, TwoPartProductNeedsBothDevices)
{
    m_headset.AddUsbDevice(UsbId(0x5310));
    m_headset.AddUsbDevice(UsbId(0xD310));
    // Only the second part is attached as a chip.
    m_bus.Attach(MAKER_USB_VENDOR_ID, 0xD310);
    // The fourth argument is 0x8000 | 0x5310 = 0xD310, the id of the second USB device.
    SetDevice(0x5310, 3, 2, 0x8000 | 0x5310);
    EnterAndLoad();
    Page().m_firmwareFileEdit.SetWindowText(WriteDfuFile("LIMBRA#5310"));
    ScopedModalHook boxes([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    StartUpdateAndAwaitRun();
    RunToEnd();
    // The expected status line for this case.
    EXPECT_EQ(StatusLine(), "Failed to update firmware. USB not match(1)");
}

TEST_F(UpdatePageFlashingTest, StatusReportsWaitOnlyInAnEmptyQueue)
{
    SetDevice(0x4D10, 3, 2);
    EnterAndLoad();
    // The page itself is the library's callback object. It is called here from another thread, as
    // the library would call it.
    DFUEngine::Callback& callback = Page();
    DFUEngine::Status transferring(DFUEngine::STEP_DOWNLOAD, DFUEngine::Result(),
                                   DFUEngine::ACTIVITY_TRANSFERRING);
    DFUEngine::Status restart(DFUEngine::STEP_MANIFEST, DFUEngine::Result(),
                              DFUEngine::ACTIVITY_WAITING_FOR_RESTART);
    std::thread library(
        [&]
        {
            callback.OnEngineStatus(10, transferring);
            // Because the first status report is still waiting, this one is not queued.
            callback.OnEngineStatus(20, transferring); // dropped: the first one waits
            // A notice is queued even while a status report waits, so the queue ends up with two
            // entries.
            callback.OnEngineNotice(0, restart);
        });
    library.join();
    {
        // The queue is read under the same lock the callback thread used to fill it.
        CSingleLock lock(&Page().m_queueLock, TRUE);
        ASSERT_EQ(Page().m_callbackQueue.size(), 2u);
        EXPECT_EQ(Page().m_callbackQueue.front()->m_value, 10);
        EXPECT_EQ(Page().m_callbackQueue.back()->m_kind, 0);
    }
    // Handles the posted messages, one queued report per message, until the queue is empty.
    PumpMessages();
    // The notice came back as a status report and was handled.
    EXPECT_TRUE(QueueEmpty());
    EXPECT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    EXPECT_TRUE(Page().m_deviceBackAllowed);
    EXPECT_NE(Job().m_popup, nullptr);
    // Closes the popup the notice opened so the test leaves no window behind.
    Job().ClosePopup();
}

TEST_F(UpdatePageFlashingTest, ProgressOfTheTargetFamilysPhases)
{
    SetDevice(0x4D10, 3, 2);
    EnterAndLoad();
    // A job without a run: nothing holds the window.
    Page().SetTimer(UPDATE_TIMER_PROGRESS, 1000);
    Page().m_progressAllowed = TRUE;
    Job().m_progress = 0;

    Job().m_state = JOB_DFU_PREPARING;
    std::vector<int> percents;
    // Twenty-five one-second ticks in the preparing phase, one percent read per tick.
    for (int tick = 0; tick < 25; ++tick)
    {
        Tick(1000);
        percents.push_back(m_main.ProgressPercent());
    }
    EXPECT_EQ(percents.front(), 5);
    EXPECT_EQ(percents[19], 9); // 20 * 100 / 460 + 5
    // After 25 ticks the formula gives 25 * 100 / 460 + 5 = 10. The test expects 9, so the
    // preparing phase is held below 10.
    EXPECT_EQ(percents.back(), 9);

    Job().m_state = JOB_FLASHING;
    Job().m_progressTicks = 0;
    Tick(1000);
    EXPECT_EQ(m_main.ProgressPercent(), 15);
    // From 15 at the start of flashing, a count of 419 reaches 90 on the next tick. That is the
    // top of the flashing range, before the device wait begins at 95.
    Job().m_progressTicks = 419;
    Tick(1000);
    EXPECT_EQ(m_main.ProgressPercent(), 90);

    Job().m_state = JOB_WAITING_FOR_DEVICE;
    Job().m_progressTicks = 0;
    percents.clear();
    for (int tick = 0; tick < 12; ++tick)
    {
        Tick(1000);
        percents.push_back(m_main.ProgressPercent());
    }
    // The wait starts at 95 and moves to 98 on the next tick. It stays at 98 for ten ticks, then
    // reaches 100 and marks the job done.
    EXPECT_EQ(percents[0], 95);
    EXPECT_EQ(percents[1], 98);
    EXPECT_EQ(percents[10], 98);
    EXPECT_EQ(percents[11], 100); // no device-back report: success after the wait at 98
    EXPECT_TRUE(Job().m_done);
    // The hook is installed only now, so it counts just the box shown on the tick that ends the
    // job.
    ScopedModalHook advice([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    Tick(1000);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(advice.Count(), 1);
}

// While the DFU engine's last step runs, the wait at 98 percent does not end
// the job; an engine silent past its step's bound fails it, never a success.
TEST_F(UpdatePageFlashingTest, TheHoldAt98LastsWhileTheDfuEngineRunsUpToItsBound)
{
    SetDevice(0x4D10, 3, 2);
    EnterAndLoad();
    // A job without a run: nothing holds the window.
    Page().SetTimer(UPDATE_TIMER_PROGRESS, 1000);
    Job().m_progress = 90;
    // The page counts a DFU step as running. This is what keeps the wait at 98 from ending the job
    // as a success.
    Page().m_dfuStepRunning = TRUE; // the manifest step was started
    DFUEngine::Callback& callback = Page();
    std::thread library(
        [&]
        {
            callback.OnEngineNotice(0, DFUEngine::Status(DFUEngine::STEP_MANIFEST, DFUEngine::Result(),
                                                         DFUEngine::ACTIVITY_WAITING_FOR_RESTART));
        });
    library.join();
    PumpMessages();
    ASSERT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    // Integer division gives the step's bound in whole seconds; each loop pass is one second.
    const DWORD seconds = DFUEngine::LONGEST_MANIFEST_STEP_MS / 1000;
    int highest = 0;
    for (DWORD tick = 0; tick < seconds; ++tick)
    {
        Tick(1000);
        highest = std::max(highest, m_main.ProgressPercent());
    }
    // The wait never passes 98 while the step's bound has not run out.
    EXPECT_EQ(highest, 98);
    EXPECT_FALSE(Job().m_done) << "ended while the engine's step still ran";
    Tick(1000);
    // Two more seconds pass the bound, and the silent engine fails the job instead of ending it as
    // a success.
    Tick(1000);
    EXPECT_EQ(StatusLine(), "Failed to update firmware. Cannot update firmware");
    EXPECT_NE(m_main.ProgressPercent(), 100);
    EXPECT_FALSE(m_main.IsBusy());
}

TEST_F(UpdatePageFlashingTest, WorkerFamilyUpdateEndsWhenTheDeviceIsBack)
{
    // Only the first five of the eight version bytes are given; the rest are zero.
    const std::array<BYTE, 8> version = {1, 2, 0, 3, 4};
    SimulatedDeviceSetup setup;
    setup.productId = 0x6A01;
    setup.version = version;
    m_headset.AddDevice(setup);
    SimulatedDeviceSetup other;
    other.productId = 0x3142; // another headset, not the one flashed
    m_headset.AddDevice(other);
    // The image's version is copied from the device's first FIRMWARE_IMAGE_VERSION_NUMBERS bytes,
    // so the package carries the version the device already reports.
    PackageImageSpec image{1, 1, PatternBytes(100, 1), {}};
    for (int i = 0; i < FIRMWARE_IMAGE_VERSION_NUMBERS; ++i)
        image.version[i] = version[i];
    m_folder.WriteFile("package.img", BuildPackage(0x6A01, {image}));
    SetDevice(0x6A01, 1, 2);
    EnterAndLoad();
    Page().m_firmwareFileEdit.SetWindowText(m_folder.File("package.img"));
    // The loader-wait workers set the device's language only when the page offers a choice.
    Page().m_voicePromptLanguageCombo.AddString("English");
    Page().m_voicePromptLanguageCombo.AddString("French");

    // StartUpdate is called directly so the run's context can be read right after it starts.
    Page().StartUpdate();
    const FlashingRun* run = Page().LatestFlashingRun();
    ASSERT_NE(run, nullptr);
    const WorkerContext& context = run->Context();
    // The count follows the two entries added to the page's combo box above.
    EXPECT_EQ(context.voicePromptLanguageCount, 2);
    EXPECT_EQ(context.updatePageJob, &Page().m_job);
    EXPECT_EQ(context.restorePageJob, &m_main.m_restorePage.m_job);
    EXPECT_NE(context.device, &m_main.Device()) << "the run works on its own copy of the device";
    // The serial loader's log is kept by the page.
    ASSERT_TRUE(context.processLogWritten);
    // The log callback in the run's context stores the loader's text on the page unchanged.
    context.processLogWritten("[SUCCESS]\r\nflashed");
    EXPECT_EQ(Page().m_processLog, "[SUCCESS]\r\nflashed");
    // Polls for at most 400 × 2 ms for the worker to reach the device wait or end the job.
    for (int i = 0; i < 400 && Job().m_state != JOB_WAITING_FOR_DEVICE && !Job().m_done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the worker returns
    RunToEnd();

    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_TRUE(m_main.StatusIsNormal());
    // The device-back timer is cleared once the job has ended.
    EXPECT_EQ(Page().m_deviceBackTimer, 0u);
    EXPECT_EQ(m_main.m_recognitions.size(), 1u);
    // The other headset, 0x3142, is not the one recognised.
    EXPECT_EQ(m_main.Device().m_productId, 0x6A01) << "the flashed device is the one found again";
}

TEST_F(UpdatePageFlashingTest, ReportProtocolDeviceIsFoundAgainUnderItsOwnId)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x6A02;
    setup.version = {1, 2, 0, 3, 4};
    m_headset.AddDevice(setup);
    PackageImageSpec image{1, 1, PatternBytes(100, 1), {}};
    for (int i = 0; i < FIRMWARE_IMAGE_VERSION_NUMBERS; ++i)
        image.version[i] = setup.version[i];
    m_folder.WriteFile("package.img", BuildPackage(0x6A02, {image}));
    SetDevice(0x6A02, 1, 2);
    EnterAndLoad();
    Page().m_firmwareFileEdit.SetWindowText(m_folder.File("package.img"));

    StartUpdateAndAwaitRun();
    for (int i = 0; i < 400 && Job().m_state != JOB_WAITING_FOR_DEVICE && !Job().m_done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the worker returns
    // The job must reach the device wait before the timers are run.
    ASSERT_EQ(Job().m_state, JOB_WAITING_FOR_DEVICE);
    RunToEnd();

    // The job has to end without waiting for a device of another model.
    EXPECT_FALSE(m_main.IsBusy()) << "the run must not wait for a device of another model";
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_EQ(m_main.Device().m_productId, 0x6A02);
    EXPECT_EQ(m_main.m_recognitions.size(), 1u);
}
} // namespace

namespace
{
TEST_F(UpdatePageFlashingTest, RestartIntoUpdateModeMustFindTheSameDeviceAgain)
{
    struct Row
    {
        const char* name;
        bool comesBack;
        std::array<BYTE, 8> versionAfter;
    };
    // In one row the device vanishes after the restart command. In the other, a device of another
    // id and version appears in its place; both rows must fail the same way.
    const Row rows[] = {
        {"the device does not come back", false, {}},
        {"another version comes back", true, {1, 3, 0, 0}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHeadset headset;
        SimulatedDeviceSetup setup;
        setup.productId = 0x5410;
        setup.version = {1, 2, 0, 0};
        SimulatedHidDevice& device = headset.AddDevice(setup);
        // The action runs after the device handles command 14. The lambda captures the row and
        // headset by reference, so it must fire before this loop pass ends.
        device.AfterCommand(14,
                            [&]
                            {
                                device.Unplug();
                                if (!row.comesBack)
                                    return;
                                SimulatedDeviceSetup restarted;
                                restarted.productId = 0x3142;
                                restarted.version = row.versionAfter;
                                headset.AddDevice(restarted);
                            });
        SetDevice(0x5410, 1, 2);
        EnterAndLoad();
        // The window's device gets an open HID handle to the 0x5410 device. It is closed at the
        // end of the row so the next row starts without it.
        DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(0x5410);
        Page().m_firmwareFileEdit.SetWindowText(m_folder.File("package.img"));
        StartUpdateAndAwaitRun();
        // The restart command is sent exactly once.
        EXPECT_EQ(device.ReceivedCommands(14).size(), 1u);
        RunToEnd();
        EXPECT_EQ(StatusLine(), "Failed to update firmware. Not the recognized device");
        EXPECT_FALSE(m_main.StatusIsNormal());
        EXPECT_FALSE(m_main.IsBusy());
        DeviceEdit(m_main)->CloseHidHandles();
    }
}
} // namespace

namespace
{
// The ready-poll headset 0x5410 restarts into its update mode and is found
// again as 0x3143, which its package names. The run does that on its own copy
// of the device: while it works, the window's device stays 0x5410 and the
// progress follows 0x5410's rule (ticks up to 77 over 250 s of transfer, not
// 0x3143's 700 s); the window learns 0x3143 as the run's device steps end,
// from the run's reports handled on the window's thread, and the device-back
// check finds it under that id.
TEST_F(UpdatePageFlashingTest, ReadyPollRunWorksOnItsOwnCopyOfTheDevice)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x5410;
    setup.version = {1, 2, 0, 0};
    SimulatedHidDevice& device = m_headset.AddDevice(setup);
    // After command 14 the same simulated device unplugs and comes back under 0x3143.
    device.AfterCommand(14,
                        [&device]
                        {
                            device.Unplug();
                            device.SetProductId(0x3143);
                            device.Plug();
                        });
    // The headset says it is ready only once the test has looked at the page
    // (or gives up on it).
    std::mutex lock;
    std::condition_variable changed;
    bool polled = false;
    bool ready = false;
    // Sets ready under the lock, then wakes the blocked poll handler.
    auto letGo = [&]
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            ready = true;
        }
        changed.notify_all();
    };
    // The destructor calls letGo on every way out, including a failed ASSERT. That keeps the poll
    // handler from blocking the worker thread forever.
    struct LetGoAtEnd
    {
        std::function<void()> letGo;
        ~LetGoAtEnd() { letGo(); }
    } letGoAtEnd{letGo};
    // The poll handler reports that it was polled, then blocks on the worker's thread until ready
    // is set. Only then does it answer ready (byte 3 set to 1).
    device.OnCommand(HID_CMD_POLL_READY,
                     [&](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                     {
                         std::unique_lock<std::mutex> hold(lock);
                         polled = true;
                         changed.notify_all();
                         changed.wait(hold, [&] { return ready; });
                         answer[3] = 1;
                         return HID_STATUS_DONE;
                     });
    // The package names 0x3143, the id the device has after its restart.
    m_folder.WriteFile("package.img", BuildPackage(0x3143, {{0, 1, PatternBytes(3000, 5), {}}}));
    SetDevice(0x5410, 1, 2);
    EnterAndLoad();
    DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(0x5410);
    Page().m_firmwareFileEdit.SetWindowText(m_folder.File("package.img"));

    Page().StartUpdate();
    {
        std::unique_lock<std::mutex> hold(lock);
        // Waits up to 30 s for the worker to reach the ready poll; the test stops if it never
        // does.
        ASSERT_TRUE(changed.wait_for(hold, std::chrono::seconds(30), [&] { return polled; }));
    }
    PumpMessages();
    for (int tick = 0; tick < 30; ++tick)
        Tick(1000);
    EXPECT_EQ(Job().m_state, JOB_FLASHING);
    EXPECT_EQ(m_main.Device().m_productId, 0x5410);
    EXPECT_GE(Job().m_progressTicks, 20);
    // With 20 ticks, 0x5410's rule gives 20 * 100 / 260 + 2 = 9. 0x3143's rule would give 20 * 100
    // / 765 + 2 = 4.
    EXPECT_EQ(Job().m_progress, Job().m_progressTicks * 100 / 260 + 2) << "0x5410's rule";
    EXPECT_NE(Job().m_progress, Job().m_progressTicks * 100 / 765 + 2) << "not 0x3143's";
    // Releases the poll so the run can go on to transfer and restart.
    letGo();
    AwaitFlashingRun();
    // 200 ticks of 500 ms allow up to 100 s for the rest of the run.
    RunToEnd(200);

    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_EQ(m_main.Device().m_productId, 0x3143);
    ASSERT_FALSE(m_main.m_foundByRun.empty());
    // Each device found by the run was reported on the window thread, under the new id.
    for (const FirmwarePageHostFake::FoundByRun& found : m_main.m_foundByRun)
    {
        EXPECT_TRUE(found.onWindowThread);
        EXPECT_EQ(found.productId, 0x3143);
    }
    DeviceEdit(m_main)->CloseHidHandles();
}

TEST_F(UpdatePageFlashingTest, TwoPartProductFlashesOneDeviceAfterTheOther)
{
    m_headset.AddUsbDevice(UsbId(0x5310));
    m_headset.AddUsbDevice(UsbId(0xD310));
    SimulatedChip& first = m_bus.Attach(MAKER_USB_VENDOR_ID, 0x5310);
    first.SetKey(DFU_KEY_PRODUCT_ID, {0x5310});
    first.SetKey(DFU_KEY_VERSION, {32, 0});
    SimulatedChip& second = m_bus.Attach(MAKER_USB_VENDOR_ID, 0xD310);
    // Both chips hold their reports, so the test plays each one in turn.
    first.HoldEvents(true);
    second.HoldEvents(true);
    PreparePage(0x5310, WriteDfuFile("LIMBRA#5310"));
    CString advice;
    ScopedModalHook notices(
        [&](CDialog& dialog)
        {
            dialog.GetDlgItem(IDC_MESSAGE_TEXT)->GetWindowText(advice);
            dialog.EndDialog(IDOK);
        });

    StartUpdateAndAwaitRun();
    ASSERT_EQ(Page().m_dfuPhase, 1);
    Tick(1000);
    // The first device fills the first half: the preparing phase's 5 to 15
    // percent, halved. (The progress timer may have ticked once more while
    // the run's thread passed its pause.)
    EXPECT_GE(m_main.ProgressPercent(), 5 / 2);
    EXPECT_LE(m_main.ProgressPercent(), 15 / 2);
    PlayChip(first);
    EXPECT_EQ(Job().m_popup, nullptr); // this product has no press-and-hold notices
    // The first device's return starts the second phase, which begins at 50 percent.
    Tick(500);                         // the first device is back: the second one starts
    EXPECT_EQ(Page().m_dfuPhase, 2);
    EXPECT_EQ(Job().m_progress, 50);
    PlayChip(second);
    Tick(500);
    EXPECT_GE(m_main.ProgressPercent(), 50);
    // Up to 80 ticks of 500 ms, 40 s, for the second device's end.
    RunToEnd(80);

    EXPECT_EQ(first.InstalledFirmware(), "LIMBRA#5310");
    EXPECT_EQ(second.InstalledFirmware(), "LIMBRA#5310");
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    // The final notice tells the user how to apply the new firmware to the product.
    EXPECT_EQ(advice, "Firmware updated successfully.\nPower off and power on LIMBRA to apply new firmware.");
}
} // namespace

namespace
{
TEST_F(UpdatePageFlashingTest, CameraModelsFirmwareGoesToTheDriveWithItsMarker)
{
    m_headset.AddUsbDevice(UsbId(0x3020));
    // Two drive roots are faked, and only the camera folder holds the marker file. The firmware
    // must go to that drive alone.
    TempFolder other, camera;
    camera.WriteFile("tolva.bin", "marker");
    const std::vector<CString> roots = {other.Path(), camera.Path()};
    // The drive list is replaced for the test and cleared again with nullptr once the device is
    // back.
    SetRemovableDriveRootsForTesting(&roots);
    m_programFolder.WriteFile("IMG/__tolva_firmware__.bin", "camera firmware");
    m_programFolder.WriteFile("IMG/__tolva_dfu_bluetooth__.img", "bluetooth image");
    SetDevice(0x3020, 1, 0);
    EnterAndLoad();
    // A job without a run: nothing holds the window.
    Page().SetTimer(UPDATE_TIMER_PROGRESS, 1000);
    Job().m_state = JOB_WAITING_FOR_DEVICE;
    Job().m_progress = 90;
    DFUEngine::Callback& callback = Page();
    // The status report is called on the test thread here, not on a library thread.
    callback.OnEngineStatus(
        50, DFUEngine::Status(DFUEngine::STEP_MANIFEST, DFUEngine::Result(), DFUEngine::ACTIVITY_RESTARTING));
    PumpMessages(); // the report arms timer 205
    BOOL holdWhileShown = FALSE;
    CString instructions;
    ScopedModalHook boxes(
        [&](CDialog& dialog)
        {
            // Records whether the box's OK is being held at the moment the box is shown.
            holdWhileShown = m_main.HoldsNextConfirm();
            dialog.GetDlgItem(IDC_MESSAGE_TEXT)->GetWindowText(instructions);
            dialog.EndDialog(IDOK);
        });
    Tick(500); // the device is back
    SetRemovableDriveRootsForTesting(nullptr);

    // The firmware is copied to the marked drive under another name. Both source files are removed
    // from the program folder.
    EXPECT_EQ(camera.ReadFile("lofta_100.bin"), "camera firmware");
    EXPECT_FALSE(other.Exists("lofta_100.bin"));
    EXPECT_FALSE(m_programFolder.Exists("IMG/__tolva_firmware__.bin"));
    EXPECT_FALSE(m_programFolder.Exists("IMG/__tolva_dfu_bluetooth__.img"));
    EXPECT_TRUE(Job().m_done);
    // The next tick ends the job, showing the cable instructions in one box.
    Tick(500);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(instructions, Page().GetTextCableInstructions());
    EXPECT_TRUE(holdWhileShown); // the box's OK is held for a while
}
} // namespace
