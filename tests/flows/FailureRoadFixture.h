// The real main window, off screen on a fake clock, driven as the user does
// when things go wrong: the simulated headset and chip with their faults, the
// local HTTP server with its missing paths and cut bodies, real files in a
// temporary program folder. Every message box is answered with OK and kept.
#pragma once

#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "appservices/ServerAccess.h"
#include "flashing/DfuDeviceLoop.h"
#include "platform/core/CSingleLock.h"
#include "platform/core/RemovableDrives.h"
#include "platform/core/ShellOpen.h"
#include "platform/dfu/DfuFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/flows/FlashingRunWait.h"
#include "tests/support/AwaitDeviceChecks.h"
#include "tests/support/AwaitRecognition.h"
#include "tests/support/AwaitRunReport.h"
#include "tests/support/ChipPlayback.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ModalHook.h"
#include "tests/support/SettleListDownloads.h"
#include "tests/support/SettleSettingsSaves.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// The headset's USB scan also lists the chips on the DFU bus as they are
// now, so it sees a chip leave, restart in DFU mode or come back.
class BusFollowingHeadset : public SimulatedHeadset
{
public:
    explicit BusFollowingHeadset(const SimulatedChipBus& bus) : m_bus(bus) {}
    BOOL EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices) override
    {
        if (!SimulatedHeadset::EnumerateUsbDevices(devices))
            return FALSE;
        for (const auto& [vendorId, productId] : m_bus.UsbDevices())
            devices.push_back({0, 0, 0, FormatUsbHardwareId(vendorId, productId, 0x0100)});
        return TRUE;
    }

private:
    const SimulatedChipBus& m_bus;
};

// A fake clock whose long pauses on other threads also take a real
// millisecond, so a worker polling a flag once a second cannot run the clock
// weeks ahead of the window's timers while the test answers its notice.
class PacedFakeClock : public FakeClock
{
public:
    void SleepFor(DWORD milliseconds) override
    {
        FakeClock::SleepFor(milliseconds);
        if (milliseconds >= 1000 && std::this_thread::get_id() != m_windowThread)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    const std::thread::id m_windowThread = std::this_thread::get_id();
};

class FailureRoadFixture : public ::testing::Test
{
public:
    static constexpr const char* FIRMWARE_LIST = "/veskbluetoothmanager/Firmware";
    static constexpr const char* REVISIONS_LIST = "/veskbluetoothmanager/Revisions";
    static constexpr WORD TARGET = 0x4D10; // this build's target product, key name YORSKE

protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        SetRemovableDriveRootsForTesting(&m_driveRoots);
        SetShellOpenerForTesting([](const CString&) { return TRUE; });
    }
    void TearDown() override
    {
        if (m_main && m_main->m_hWnd)
            m_main->DestroyWindow();
        m_main.reset();
        SetFileDialogHook(nullptr);
        SetShellOpenerForTesting(nullptr);
        SetRemovableDriveRootsForTesting(nullptr);
        SetServerOrigin(CString());
    }

public:
    // The program starts: the configuration is read, timer 1 shows the WELCOME page.
    void StartProgram()
    {
        m_main = std::make_unique<CUpdaterDlg>();
        ASSERT_TRUE(m_main->Create(IDD_UPDATER_DIALOG));
        m_main->ShowWindow(SW_SHOW);
        Tick(100);
        ASSERT_EQ(m_main->Page(), PAGE_WELCOME);
    }
    CUpdaterDlg& Main() { return *m_main; }

    // Time passes; the server lists the pages ask for meanwhile arrive, and a
    // recognition it starts has reported.
    void Tick(DWORD milliseconds)
    {
        m_clock.Advance(milliseconds);
        PumpMessages();
        ASSERT_TRUE(SettleListDownloads());
        AwaitDeviceChecks(Main().m_updatePage);
        AwaitRecognition(Main());
    }

    // A button of the main window as its click sends it.
    void Click(int id)
    {
        CWnd* button = Main().GetDlgItem(id);
        Main().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button->m_hWnd));
        PumpMessages();
        // A save the click started writes on its worker; the user waits for it.
        ASSERT_TRUE(SettleSettingsSaves());
        AwaitRecognition(Main());
        AwaitFlashingStart(Main());
    }
    bool Enabled(int id) { return Main().GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    // The target device in run mode at firmware 4.3, on USB and behind the DFU library.
    SimulatedChip& AttachTarget()
    {
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, TARGET);
        chip.SetKey(DFU_KEY_PRODUCT_ID, {TARGET});
        chip.SetKey(DFU_KEY_VERSION, {43, 0});
        chip.SetKeyBytes(0x0108, "Rider's YORSKE");
        chip.SetKey(0x028E, {0x0052});
        return chip;
    }

    // WELCOME's NEXT, then NEXT on the recognition page: the real recognition.
    void RecognizeFromWelcome()
    {
        Click(IDC_NEXT);
        ASSERT_EQ(Main().Page(), PAGE_RECOGNITION);
        Click(IDC_NEXT);
    }
    // The road to page 3 with its list loaded.
    void ReachUpdatePage()
    {
        RecognizeFromWelcome();
        ASSERT_EQ(Main().Page(), PAGE_FIRMWARE_UPDATE);
        Tick(500); // timer 201 loads the "Firmware" list
        ASSERT_FALSE(Main().IsBusy());
    }

    CString WriteDfuFile(const char* name, const std::string& identification,
                         size_t keepBytes = std::string::npos)
    {
        std::string bytes = DfuFile::Compose(identification, std::string(4096, 'i'));
        m_files.WriteFile(name, bytes.substr(0, keepBytes));
        return m_files.File(name);
    }
    // Every file dialog is answered with path.
    static void AnswerFileDialogsWith(const CString& path)
    {
        SetFileDialogHook(
            [path](CFileDialog&, CString& chosen)
            {
                chosen = path;
                return TRUE;
            });
    }
    // Puts the file into the update page's field as Browse does.
    void ChooseFile(const CString& path)
    {
        AnswerFileDialogsWith(path);
        Main().m_updatePage.SendMessage(WM_COMMAND, MAKEWPARAM(1029, BN_CLICKED));
        SetFileDialogHook(nullptr);
    }

    // The report-protocol headset 0x6A02 at firmware 1.2.
    SimulatedHidDevice& AddReportHeadset()
    {
        SimulatedDeviceSetup setup;
        setup.productId = 0x6A02;
        setup.version = {1, 2, 0, 3, 4};
        return m_headset.AddDevice(setup);
    }
    // The program started with the headset recognised as a recognition leaves
    // the window (no real recognition exists for it), then page 3 entered and
    // its list loaded.
    void StartOnUpdatePageWithReportHeadset()
    {
        StartProgram();
        DeviceEdit(Main())->m_productId = 0x6A02;
        DeviceEdit(Main())->m_deviceRecognized = TRUE;
        DeviceEdit(Main())->m_deviceStatusWord = 0x6A02;
        DeviceEdit(Main())->m_deviceSettings.m_productId = 0x6A02;
        DeviceEdit(Main())->m_deviceSettings.m_firmwareVersion = {1, 2, 0, 0};
        Main().ShowFirmwareUpdatePage(TRUE);
        Tick(500);
    }
    // FIRMWARE RESTORE entered: timer 202 reads the archive and the "Revisions" list.
    void EnterRestorePage()
    {
        Main().GoToPage(PAGE_FIRMWARE_RESTORE);
        Tick(500);
    }

    void PlayChip(SimulatedChip& chip) { ::PlayChip(chip, Main().m_updatePage); }
    // Waits (in real time, at most 30 seconds) until the worker has brought
    // about the condition.
    static void WaitForWorker(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 30000 && !condition(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // ACTION on the restore page: the window handles its messages until the
    // worker has put the device into DFU mode or ended.
    void WaitForRestoreToPrepare()
    {
        const UpdateJob& job = Main().m_restorePage.m_job;
        for (int i = 0; i < 30000 && job.m_state != JOB_DFU_PREPARING && !job.m_done; ++i)
        {
            PumpMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Ticks the timers until the job has ended and the window is idle again.
    void RunJobToEnd(int maxTicks = 60)
    {
        UpdateJob& job =
            Main().Page() == PAGE_FIRMWARE_UPDATE ? Main().m_updatePage.m_job : Main().m_restorePage.m_job;
        const auto ended = [&] { return !Main().IsBusy() && job.m_state == JOB_IDLE; };
        for (int i = 0; i < maxTicks && !ended(); ++i)
        {
            Tick(500);
            // The run's thread goes at its own pace: on a loaded machine it
            // may need real time to post what the tick let it do.
            AwaitRunReport(ended, 50);
        }
    }

    CString StatusLine() { return UiText(Main().m_statusText); }
    // The status line is kept in every language, each its own text.
    void ExpectStatusInEveryLanguage()
    {
        for (int language = 1; language < UI_LANG_COUNT; ++language)
        {
            EXPECT_FALSE(Main().GetStatusText(language).IsEmpty()) << language;
            EXPECT_NE(Main().GetStatusText(language), Main().GetStatusText(UI_LANG_ENGLISH)) << language;
        }
    }
    std::string Status(int language) { return Main().GetStatusText(language).str(); }
    // A failure on the status line, in English and German and kept in every
    // language, and the window no longer busy.
    void ExpectFailureShown(const char* english, const char* german)
    {
        EXPECT_EQ(StatusLine(), english);
        EXPECT_EQ(Status(UI_LANG_GERMAN), german);
        ExpectStatusInEveryLanguage();
        EXPECT_FALSE(Main().StatusIsNormal());
        EXPECT_FALSE(Main().IsBusy());
    }

    PacedFakeClock m_clock;
    TempProgramFolder m_programFolder;
    TempFolder m_files;
    LocalHttpServer m_server;
    SimulatedChipBus m_bus;
    BusFollowingHeadset m_headset{m_bus};
    std::vector<CString> m_driveRoots;
    // Every modal box's text and the status line while it was shown, answered
    // by m_answer (OK unless a test says otherwise).
    std::vector<std::string> m_boxes;
    std::vector<std::string> m_statusAtBox;
    std::vector<std::string> m_germanStatusAtBox;
    std::function<int(const std::string&)> m_answer = [](const std::string&) { return IDOK; };
    ScopedModalHook m_boxHook{[this](CDialog& dialog)
                              {
                                  auto* box = dynamic_cast<CDialogMessageBox*>(&dialog);
                                  m_boxes.push_back(box ? box->m_text.str() : "(dialog)");
                                  m_statusAtBox.push_back(m_main ? StatusLine().str() : "");
                                  m_germanStatusAtBox.push_back(m_main ? Status(UI_LANG_GERMAN) : "");
                                  dialog.EndDialog(m_answer(m_boxes.back()));
                              }};
    std::unique_ptr<CUpdaterDlg> m_main;
};
