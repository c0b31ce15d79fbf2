// A recognition run from the DEVICE RECOGNITION page in a stand-in main
// window, against the simulated headset on the vendor HID interface and the
// simulated chip behind the DFU library: the road it takes, what it reads into
// the main window, and what each result shows and which page it asks for.
#include "appservices/CDialogMessageBox.h"
#include "device/CDialogDeviceRecognition.h"
#include "device/RecognitionResult.h"
#include "model/ProductTables.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/RemovableDrives.h"
#include "platform/core/ShellOpen.h"
#include "platform/core/WindowThread.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowCore.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/device/HidRoadFixture.h"
#include "tests/support/AwaitRunReport.h"
#include "tests/support/CountingWnd.h"
#include "tests/support/ModalHook.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "tests/support/host/PageHostFake.h"
#include "text/HelpTexts.h"
#include "text/RecognitionPageTexts.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
using PageChanges = std::vector<std::string>;

// What a message box showed.
struct ShownBox
{
    std::string text;
    int iconKind;
    std::string cancelCaption; // empty: no Cancel button
    std::string okCaption;
    int width, height;
};
} // namespace

// A fake clock whose pauses off the window's thread (the run's) are noted and
// held until the test lets the run go on.
class HeldRunClock : public FakeClock
{
public:
    void SleepFor(DWORD milliseconds) override
    {
        if (!OnWindowThread())
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_pauses.push_back(milliseconds);
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return !m_holding; });
        }
        FakeClock::SleepFor(milliseconds);
    }
    // Waits (real time, bounded) until the run has paused count times.
    bool AwaitPauses(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_pauses.size() >= count; });
    }
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }
    std::vector<DWORD> Pauses()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_pauses;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<DWORD> m_pauses;
    bool m_holding = true;
};

// The headset 0x3142 of the HID road fixture is plugged in; the tests that
// want another road unplug it.
class RecognitionPageRunTest : public HidRoadTest
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        HidRoadTest::SetUp();
        CloseHandle(m_handle);
        m_handle = nullptr;
        SetRemovableDriveRootsForTesting(&m_driveRoots);
        SetShellOpenerForTesting(
            [this](const CString& target)
            {
                m_opened.push_back(target.str());
                return TRUE;
            });
        ASSERT_TRUE(m_main.Create());
        ASSERT_TRUE(m_page.Create(IDD_DEVICE_RECOGNITION, &m_main.m_pageArea));
        m_main.ShowWindow(SW_SHOW);
        PumpMessages();
        // WELCOME page's NEXT: this build's target product, then page 2.
        DeviceEdit(m_main)->m_productId = 0x4D10;
        EnterRecognitionPage();
    }
    void TearDown() override
    {
        SetShellOpenerForTesting(nullptr);
        SetRemovableDriveRootsForTesting(nullptr);
        HidRoadTest::TearDown();
    }

    // Page 2 entered as the main window enters it: the device forgotten, the
    // product kept, the page waiting for NEXT; the record of host calls starts anew.
    void EnterRecognitionPage()
    {
        {
            DeviceEdit device(m_main);
            device->ResetHidHandles();
            device->m_deviceRecognized = FALSE;
            ClearSettingSubPages(&device->m_subPageCount, device->m_subPageKinds, &device->m_subPageIndex);
            device->m_deviceStatusWord = 0;
            device->m_deviceSettings.ApplyModelDefaults(0, 0, 0);
        }
        m_main.PageShown(PAGE_RECOGNITION);
        m_page.ShowWindow(SW_SHOW);
        m_page.m_returnPage = 0;
        m_page.ResetPage(0);
        m_main.m_calls.clear();
        m_main.m_pageChanges.clear();
    }

    // Starts the recognition as NEXT on page 2 (or the main window after a
    // job) does and waits for its report, answering every box with answer
    // and recording it. The page changes the run asks for are in
    // m_main.m_pageChanges; the result is the one the main window was told.
    int Run(BOOL announce, const DeviceSettings* record = nullptr, int answer = IDOK)
    {
        ScopedModalHook hook(
            [this, answer](CDialog& dialog)
            {
                auto* box = dynamic_cast<CDialogMessageBox*>(&dialog);
                ASSERT_NE(box, nullptr);
                m_boxes.push_back({box->m_text.str(), box->m_iconKind,
                                   box->m_hasCancelButton ? box->m_cancelButtonText.str() : "",
                                   box->m_okButtonText.str(), static_cast<int>(box->m_size.cx),
                                   static_cast<int>(box->m_size.cy)});
                dialog.EndDialog(answer);
            });
        const size_t ended = m_main.m_recognitionResults.size();
        EXPECT_TRUE(m_page.RecognizeDevice(record, announce));
        EXPECT_TRUE(AwaitReport());
        EXPECT_FALSE(m_main.IsBusy()) << "the run always ends with the window no longer busy";
        if (m_main.m_recognitionResults.size() != ended + 1)
            return -1;
        return m_main.m_recognitionResults.back();
    }
    // Pumps until the page has handled its run's end.
    bool AwaitReport()
    {
        return AwaitRunReport([this] { return !m_page.IsRecognizing(); });
    }

    // A chip on the library's bus that the USB scan sees under scanId.
    SimulatedChip& AttachChip(WORD productId, WORD scanId)
    {
        m_headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, scanId, 0x0100));
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, productId);
        chip.SetKey(0x02A3, {productId});
        chip.SetKeyBytes(0x0108, "same");
        return chip;
    }

    std::string Status(int language) const { return m_main.GetStatusText(language).str(); }

    // The roads with and without the companion, on HID and over the library:
    // the window's thread never waits on them.
    NoWindowThreadWaits m_windowThreadWaitsNot;
    SimulatedChipBus m_bus;
    std::vector<CString> m_driveRoots;
    PageHostFake m_main;
    CDialogDeviceRecognition m_page{m_main};
    std::vector<std::string> m_opened;
    std::vector<ShownBox> m_boxes;
};

TEST_F(RecognitionPageRunTest, NothingConnectedStaysOnThePageWithCannotOpenUsb)
{
    m_device->Unplug();
    EXPECT_EQ(Run(TRUE), RECOGNITION_NOTHING_FOUND);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{}) << "stays on page 2";
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Failed to recognize device. Cannot open USB");
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(m_main.GetStatusText(language),
                  JoinFailureAndReason(GetTextPageFailed(PAGE_RECOGNITION, 0, language),
                                       GetTextCannotOpenUsb(language), language))
            << language;
    EXPECT_FALSE(m_main.StatusIsNormal());
}

TEST_F(RecognitionPageRunTest, HidHeadsetFromTheWelcomePageFillsTheMainWindowAndShowsTheUpdatePage)
{
    SimulatedChip& chip = AttachChip(0x4D10, 0x4D10);
    EXPECT_EQ(Run(TRUE), RECOGNITION_RECOGNIZED);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowFirmwareUpdatePage(0)"});
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(m_main.Device().m_productId, PRODUCT);
    EXPECT_EQ(m_main.Device().m_deviceStatusWord, PRODUCT);
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_productId, PRODUCT);
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_modelName, "ABCD");
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_settings[0], 0x1111);
    EXPECT_NE(m_main.Device().m_hidHandle, nullptr) << "the interface stays open for the setting pages";
    EXPECT_TRUE(chip.Reads().empty()) << "the HID road does not ask the library";
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(m_main.GetStatusText(language),
                  CString::Formatted(GetTextPageSucceeded(PAGE_RECOGNITION, 0, language),
                                     GetTextReadyForPage(PAGE_FIRMWARE_UPDATE, 0, language)))
            << language;
    EXPECT_TRUE(m_main.StatusIsNormal());
    EXPECT_TRUE(m_boxes.empty());
    // The run's start (its hold), the busy text and the controls first, the
    // run's end and the controls again, then the page change and the outcome
    // in the status line.
    const CString shown = m_main.GetStatusText(UI_LANG_ENGLISH);
    EXPECT_EQ(m_main.m_calls,
              (std::vector<std::string>{"RunStarted()", "ShowStatusText(0, On recognizing device.)",
                                        "UpdateControls(busy 1)", "RunEnded()", "UpdateControls(busy 0)",
                                        "ShowFirmwareUpdatePage(0)", "ShowStatusText(0, " + shown.str() + ")",
                                        "RecognitionEnded(0, 1)"}));
}

TEST_F(RecognitionPageRunTest, HidIdentityShowsTheWaitCursorUntilTheCompanionIsRead)
{
    // Notes at every pause of the run whether the wait cursor is up: the
    // window's thread looks once it has handled what the run posted before
    // the pause.
    struct CursorClock : FakeClock
    {
        std::vector<std::pair<DWORD, bool>> pauses; // window's thread only
        void SleepFor(DWORD milliseconds) override
        {
            RunOnUiThread([this, milliseconds]
                          { pauses.emplace_back(milliseconds, CWnd::IsWaitCursorShown() != FALSE); });
            FakeClock::SleepFor(milliseconds);
        }
    };
    m_companion->Faults().openFault = SIM_OPEN_FAILS;
    {
        CursorClock clock;
        EXPECT_EQ(Run(TRUE), RECOGNITION_RECOGNIZED);
        std::map<DWORD, std::pair<int, int>> shownAndNot; // by pause length
        for (const auto& [milliseconds, shown] : clock.pauses)
            (shown ? shownAndNot[milliseconds].first : shownAndNot[milliseconds].second)++;
        EXPECT_EQ(shownAndNot[2000], std::make_pair(1, 0)) << "after command 0x50";
        EXPECT_EQ(shownAndNot[500], std::make_pair(20, 0)) << "looking for the companion's version";
        EXPECT_EQ(shownAndNot[1000], std::make_pair(0, 20)) << "looking for the companion's address";
    }
    SetClock(&m_clock);
    EXPECT_FALSE(CWnd::IsWaitCursorShown());
}

// The run waits on a worker: while the companion is looked for, the window is
// busy and answers (posted messages, timers), a second start is refused and
// the window holds none of the device's handles; the waits are the companion's
// settle and retries, with and without a companion that shows up.
TEST_F(RecognitionPageRunTest, TheRunWaitsOnAWorkerWhileTheWindowAnswers)
{
    std::vector<DWORD> withoutCompanion(1, 2000);
    withoutCompanion.insert(withoutCompanion.end(), 20, 500);
    withoutCompanion.insert(withoutCompanion.end(), 20, 1000);
    struct Case
    {
        const char* name;
        bool companionShows;
        std::vector<DWORD> pauses;
        const char* addressTextEnd;
    };
    const Case cases[] = {
        {"with the companion", true, {2000}, "_ 001A7D[ABCDEF]"},
        {"without the companion", false, withoutCompanion, " _ "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EnterRecognitionPage();
        m_main.m_recognitionResults.clear();
        m_companion->Faults().openFault = c.companionShows ? SIM_OPEN_OK : SIM_OPEN_FAILS;
        HeldRunClock clock;
        // However the case ends, the run ends before the clock goes.
        struct RunEnd
        {
            std::function<void()> end;
            ~RunEnd() { end(); }
        } runEnd{[this, &clock]
                 {
                     clock.Release();
                     AwaitReport();
                 }};
        CountingWnd other;
        ASSERT_TRUE(other.CreateShown());

        ASSERT_TRUE(m_page.RecognizeDevice(nullptr, TRUE));
        ASSERT_TRUE(clock.AwaitPauses(1)) << "the settle after command 0x50";
        EXPECT_TRUE(m_main.IsBusy());
        EXPECT_TRUE(m_page.IsRecognizing());
        EXPECT_EQ(m_main.Device().m_hidHandle, nullptr) << "the run holds the device's handles";
        EXPECT_FALSE(m_page.RecognizeDevice(nullptr, TRUE)) << "one run at a time";
        other.QueueWork(50);
        clock.Advance(50);
        PumpMessages();
        EXPECT_EQ(other.posted, 1) << "posted messages reach their window during the run";
        EXPECT_EQ(other.timers, 1) << "timers fire during the run";
        EXPECT_TRUE(m_main.m_recognitionResults.empty());

        clock.Release();
        ASSERT_TRUE(AwaitReport());
        EXPECT_EQ(m_main.m_recognitionResults, std::vector<int>{RECOGNITION_RECOGNIZED});
        EXPECT_EQ(clock.Pauses(), c.pauses);
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_NE(m_main.Device().m_hidHandle, nullptr) << "handed back with the device";
        const std::string address = m_main.Device().m_deviceSettings.m_buildNumber.str();
        const std::string end = c.addressTextEnd;
        EXPECT_TRUE(address.size() >= end.size() &&
                    address.compare(address.size() - end.size(), end.size(), end) == 0)
            << address;
    }
    SetClock(&m_clock);
}

namespace
{
// A clock whose time moves only by the run's sleeps, passed in slices as the
// real clock's are; it tells when a given tick has passed.
class EndingClock : public Clock
{
public:
    explicit EndingClock(DWORD endAt) : m_endAt(endAt) { SetClock(this); }
    ~EndingClock() override
    {
        Stopped();
        SetClock(nullptr);
    }
    DWORD TickCount() override { return m_now; }
    bool IsFake() const override { return true; }
    // Once the end is due, the run's next sleep waits until the window's
    // thread has asked it to stop, as a real clock would let it.
    void SleepFor(DWORD milliseconds) override
    {
        m_now += milliseconds;
        if (m_now < m_endAt)
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_due = true;
        m_changed.wait(lock, [this] { return m_stopped; });
    }
    bool EndIsDue()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_due;
    }
    void Stopped()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        m_changed.notify_all();
    }

private:
    std::atomic<DWORD> m_now{1000};
    const DWORD m_endAt;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_due = false;
    bool m_stopped = false;
};
} // namespace

// The headset takes 250 ms for every answer; the program ends 3 s into the
// recognition. The run asks nothing more and reports within a second of the
// end on the clock.
TEST_F(RecognitionPageRunTest, TheProgramsEndEndsARecognitionWithSlowAnswersWithinASecond)
{
    m_device->Faults().answerDelayMs = 250;
    DWORD reportedAt = 0;
    DWORD endedAt = 0;
    bool ended = false;
    {
        EndingClock clock(1000 + 3000);
        ASSERT_TRUE(m_page.RecognizeDevice(nullptr, TRUE));
        // The program's end, as the window's end asks it, once 3 s have passed;
        // the window's messages are handled meanwhile (a fake clock's pump
        // looks only once).
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!clock.EndIsDue() && m_main.WindowRuns().Going() && std::chrono::steady_clock::now() < giveUp)
        {
            PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ended = clock.EndIsDue();
        endedAt = GetTickCount();
        m_main.WindowRuns().StopAll();
        clock.Stopped();
        EXPECT_TRUE(AwaitReport());
        reportedAt = GetTickCount();
    }
    SetClock(&m_clock);
    ResetDeviceRunsForTest();
    ASSERT_TRUE(ended) << "the recognition ended before the program's end came";
    EXPECT_LE(reportedAt - endedAt, 1000u);
    EXPECT_EQ(m_main.m_recognitionResults, std::vector<int>{RECOGNITION_NOTHING_FOUND});
}

// The program's end asks every run to stop: the run is the window's while it
// goes on, and once asked it no longer waits for a companion that is not there
// nor asks the device anything more, so the end comes after the settle alone;
// a device not read is not taken for recognised.
TEST_F(RecognitionPageRunTest, TheProgramsEndCutsTheLookForAMissingCompanionShort)
{
    m_companion->Faults().openFault = SIM_OPEN_FAILS;
    size_t askedBeforeTheEnd = 0;
    {
        HeldRunClock clock;
        ASSERT_TRUE(m_page.RecognizeDevice(nullptr, TRUE));
        EXPECT_TRUE(clock.AwaitPauses(1));
        EXPECT_EQ(m_main.WindowRuns().Going(), 1);
        EXPECT_EQ(DeviceRunsInProgress(), 0) << "the window's run is the window's alone";
        askedBeforeTheEnd = m_device->Received().size();
        // As the program's end asks: the window's runs and those no owner keeps.
        m_main.WindowRuns().StopAll();
        StopDeviceRunsAtSafePoints();
        clock.Release();
        EXPECT_TRUE(AwaitReport());
        EXPECT_EQ(clock.Pauses(), std::vector<DWORD>{2000});
    }
    SetClock(&m_clock);
    ResetDeviceRunsForTest();
    EXPECT_EQ(m_main.WindowRuns().Going(), 0);
    EXPECT_EQ(m_device->Received().size(), askedBeforeTheEnd) << "nothing asked after the stop";
    EXPECT_EQ(m_main.m_recognitionResults, std::vector<int>{RECOGNITION_NOTHING_FOUND});
    EXPECT_FALSE(m_main.Device().m_deviceRecognized);
}

TEST_F(RecognitionPageRunTest, AfterARestoreTheRecordIsWrittenAndTheRestorePageReturns)
{
    DeviceSettings archived = m_main.Device().m_deviceSettings;
    archived.m_settings[0] = 0x0A0B;
    m_page.m_returnPage = PAGE_FIRMWARE_RESTORE;
    EXPECT_EQ(Run(FALSE, &archived), RECOGNITION_RECOGNIZED);
    EXPECT_FALSE(m_device->ReceivedCommands(4).empty()) << "the archived settings were written";
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowFirmwareRestorePage(0)"});
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Firmware restored successfully");
    EXPECT_EQ(m_main.GetStatusText(UI_LANG_GERMAN),
              GetTextPageSucceeded(PAGE_FIRMWARE_RESTORE, 0, UI_LANG_GERMAN));
    EXPECT_TRUE(m_main.StatusIsNormal());
}

TEST_F(RecognitionPageRunTest, ReturnPagesAfterAJobOrASettingsWrite)
{
    struct Row
    {
        int returnPage;
        const char* pageChange;
        const char* status;
    };
    const Row rows[] = {
        {PAGE_FIRMWARE_UPDATE, "ShowFirmwareUpdatePage(0)", "Firmware updated successfully"},
        {PAGE_DEVICE_SETTING, "ShowDeviceSettingPage(0)", "Device setting saved successfully"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.returnPage);
        EnterRecognitionPage();
        m_page.m_returnPage = row.returnPage;
        EXPECT_EQ(Run(FALSE), RECOGNITION_RECOGNIZED);
        EXPECT_EQ(m_main.m_pageChanges, PageChanges{row.pageChange});
        EXPECT_EQ(Status(UI_LANG_ENGLISH), row.status);
        EXPECT_TRUE(m_main.StatusIsNormal());
    }
}

TEST_F(RecognitionPageRunTest, ManagementModeDeviceShowsTheUpdatePageWithTheErrorStyle)
{
    m_device->Unplug();
    AttachChip(0xCD10, 0xCD10);
    EXPECT_EQ(Run(TRUE), RECOGNITION_RECOGNIZED_MANAGEMENT_MODE);
    EXPECT_EQ(m_main.Device().m_deviceStatusWord, 0xCD10);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowFirmwareUpdatePage(0)"});
    EXPECT_EQ(
        Status(UI_LANG_ENGLISH),
        ("Firmware management mode. " + GetTextReadyForPage(PAGE_FIRMWARE_UPDATE, 0, UI_LANG_ENGLISH)).str());
    EXPECT_FALSE(m_main.StatusIsNormal());
}

TEST_F(RecognitionPageRunTest, CountFailuresAreSilentUnlessAnnounced)
{
    m_device->Unplug();
    AttachChip(0x5310, 0x5310); // a pair with one device in the scan: fewer obtained
    m_main.SetStatusText("before", UI_LANG_ENGLISH);
    EXPECT_EQ(Run(FALSE), RECOGNITION_FEWER_OBTAINED);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{}) << "stays on page 2";
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "On recognizing device.") << "only the run's own busy text";

    EXPECT_EQ(Run(TRUE, nullptr, IDCANCEL), RECOGNITION_FEWER_OBTAINED);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, GetTextUsbInterfaceCountMismatch(TRUE, 5, UI_LANG_ENGLISH).str());
    EXPECT_EQ(m_boxes[0].iconKind, 1);
    EXPECT_EQ(m_boxes[0].cancelCaption, "SEND Email");
    EXPECT_EQ(m_boxes[0].okCaption, GetTextOk(UI_LANG_ENGLISH).str());
    EXPECT_EQ(m_boxes[0].width, 520);
    EXPECT_EQ(m_boxes[0].height, 180);
    EXPECT_EQ(m_opened, std::vector<std::string>{"mailto:" + GetTechnicalSupportEmailAddress().str()});
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"GoToPage(1)"});
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Failed to recognize device. less USB interface(s)");
    EXPECT_FALSE(m_main.StatusIsNormal());
}

TEST_F(RecognitionPageRunTest, EveryFailureResultShowsItsTexts)
{
    m_device->Unplug();
    struct Row
    {
        const char* name;
        std::vector<std::pair<WORD, WORD>> chips; // library id, scan id
        std::vector<WORD> scanOnly;
        int result;
        PageChanges pageChanges; // the page change asked for afterwards
        std::string box;
        int iconKind;
        bool sendEmail;
        std::string status; // English
    };
    const Row rows[] = {
        {"more obtained",
         {{0x4D10, 0x4D10}},
         {0x4D10},
         RECOGNITION_MORE_OBTAINED,
         {"GoToPage(1)"},
         GetTextUsbInterfaceCountMismatch(TRUE, 6, 0).str(),
         1,
         true,
         "Failed to recognize device. more USB interface(s)"},
        {"more found",
         {{0x4D10, 0x4D10}, {0x4D10, 0}},
         {},
         RECOGNITION_MORE_FOUND,
         {"GoToPage(1)"},
         GetTextUsbInterfaceCountMismatch(FALSE, 8, 0).str(),
         1,
         true,
         "Failed to recognize device. more USB interface(s) [2]"},
        {"fewer found",
         {{0x5310, 0x5310}},
         {0x5310},
         RECOGNITION_FEWER_FOUND,
         {"GoToPage(1)"},
         GetTextUsbInterfaceCountMismatch(FALSE, 7, 0).str(),
         1,
         true,
         "Failed to recognize device. less USB interface(s) [2]"},
        {"odd interfaces",
         {{0x4D10, 0xCD10}},
         {},
         RECOGNITION_ODD_INTERFACES,
         {"GoToPage(1)"},
         GetTextUsbInterfaceProblem(0).str(),
         1,
         true,
         "Failed to recognize device. odd USB interface(s)"},
        {"activated",
         {{0x0001, 0x0001}},
         {},
         RECOGNITION_ACTIVATED,
         {},
         CString::Formatted(GetTextActivatedRecognizeAgain(0), GetTextReconnectInstructions(1, 0)).str(),
         0,
         false,
         ("Device activated. " + GetTextReadyForPage(PAGE_RECOGNITION, 1, 0)).str()},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        for (const auto& [libraryId, scanId] : row.chips)
        {
            SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, libraryId);
            chip.SetKey(0x02A3, {libraryId});
            chip.SetKeyBytes(0x0108, libraryId == 0x0001 ? "YORSKE 2" : "same");
            if (scanId)
                headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, scanId, 0x100));
        }
        for (WORD scanId : row.scanOnly)
            headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, scanId, 0x100));
        DeviceEdit(m_main)->m_productId = 0x4D10;
        EnterRecognitionPage();
        m_boxes.clear();
        EXPECT_EQ(Run(TRUE), row.result);
        EXPECT_EQ(m_main.m_pageChanges, row.pageChanges);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, row.box);
        EXPECT_EQ(m_boxes[0].iconKind, row.iconKind);
        EXPECT_EQ(m_boxes[0].cancelCaption, row.sendEmail ? "SEND Email" : "");
        EXPECT_EQ(Status(UI_LANG_ENGLISH), row.status);
    }
    EXPECT_TRUE(m_opened.empty()) << "OK opens no mail";
}

TEST_F(RecognitionPageRunTest, OtherDeviceShowsItsBoxEvenUnannounced)
{
    m_device->Unplug();
    SimulatedChip& chip = AttachChip(0x4D10, 0x4D10);
    chip.SetKey(0x02A3, {0x4D20});
    EXPECT_EQ(Run(FALSE), RECOGNITION_OTHER_DEVICE);
    ASSERT_EQ(m_boxes.size(), 1u);
    CString name;
    GetProductName(name, 0x4D10, FALSE);
    EXPECT_EQ(m_boxes[0].text, CString::Formatted(GetTextOtherDeviceRecognized(UI_LANG_ENGLISH), name).str());
    EXPECT_EQ(m_boxes[0].iconKind, 1);
    EXPECT_EQ(m_boxes[0].cancelCaption, "");
    EXPECT_EQ(m_boxes[0].okCaption, GetTextOk(UI_LANG_ENGLISH).str());
    EXPECT_EQ(m_boxes[0].width, 440);
    EXPECT_EQ(m_boxes[0].height, 130);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"GoToPage(1)"});
}

TEST_F(RecognitionPageRunTest, MissingCameraDriveStaysOnThePage)
{
    m_device->Unplug();
    SimulatedChip& chip = AttachChip(0x3020, 0x3020);
    chip.SetKey(0x0001, {0x3456, 0x0012, 0x1A00, 0x007D});
    chip.SetKey(0x02A4, {0, 0x0107});
    DeviceEdit(m_main)->m_productId = 0x3020;
    EXPECT_EQ(Run(TRUE), RECOGNITION_NO_CAMERA_DRIVE);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{}) << "stays on page 2";
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Failed to recognize device. Check your SD Card.");
    EXPECT_FALSE(m_main.StatusIsNormal());
}

TEST_F(RecognitionPageRunTest, LeftoverProductWhoseInterfaceDoesNotAnswerIsForgotten)
{
    // 0x4D16 left from before the run, its interface open, no 0x3142 or 0x3143.
    m_device->SetProductId(0x4D16);
    DeviceEdit(m_main)->m_productId = 0x4D16;
    DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(0x4D16);
    ASSERT_NE(m_main.Device().m_hidHandle, nullptr);
    m_device->OnCommand(0x12,
                        [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                        {
                            answer[3] = 0;
                            return BYTE{0};
                        });
    EXPECT_EQ(Run(TRUE), RECOGNITION_NOTHING_FOUND);
    EXPECT_EQ(m_device->ReceivedCommands(0x12).size(), 1u);
    EXPECT_EQ(m_main.Device().m_hidHandle, nullptr);
    EXPECT_EQ(m_main.Device().m_productId, 0) << "the library road starts without the old product";
}

TEST_F(RecognitionPageRunTest, LeftoverProductThatAnswersIsKept)
{
    m_device->SetProductId(0x4D16);
    DeviceEdit(m_main)->m_productId = 0x4D16;
    DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(0x4D16);
    ASSERT_NE(m_main.Device().m_hidHandle, nullptr);
    m_device->OnCommand(0x12,
                        [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                        {
                            answer[3] = 1;
                            return BYTE{0};
                        });
    Run(TRUE);
    EXPECT_EQ(m_device->ReceivedCommands(0x12).size(), 1u);
    EXPECT_EQ(m_main.Device().m_productId, 0x4D16);
}

// The recognition as NEXT runs it: announced, with no record to write.
TEST_F(RecognitionPageRunTest, NextOnThePageRunsTheRecognition)
{
    ASSERT_TRUE(m_page.RecognizeDevice(nullptr, TRUE));
    ASSERT_TRUE(AwaitReport());
    EXPECT_EQ(m_main.m_recognitionResults, std::vector<int>{RECOGNITION_RECOGNIZED});
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowFirmwareUpdatePage(0)"});
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_productId, PRODUCT);
}

TEST_F(RecognitionPageRunTest, SettingsWriteRecognisesAgainAndReturnsToTheSettingPage)
{
    ASSERT_EQ(Run(TRUE), RECOGNITION_RECOGNIZED);
    // The write's ShowRecognitionPage(FALSE, nullptr, 5): page 2 entered, then a silent run.
    EnterRecognitionPage();
    m_page.m_returnPage = PAGE_DEVICE_SETTING;
    EXPECT_EQ(Run(FALSE), RECOGNITION_RECOGNIZED);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowDeviceSettingPage(0)"});
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Device setting saved successfully");
    EXPECT_TRUE(m_device->ReceivedCommands(4).empty()) << "no record is written after a settings write";
}
