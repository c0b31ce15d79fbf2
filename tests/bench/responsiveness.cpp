// How the window's thread answers, on the real clock, while the program waits
// for a download or a device.
//
// Downloads: a worker downloads a 100 MiB firmware file from a local server
// that sends 2 MB a second (BENCH_FILE_MIB sets the size), the window's thread
// loads a 50 MB list that is refused, and asks for a list from a server that
// never answers, until the list bound ends the wait. A probe thread queues
// work for the window's thread every 5 ms; the longest wait of a probe is the
// figure.
//
// Device roads: the real main window with the simulated devices, driven as
// the road tests drive it but on the real clock, so every wait the program
// makes (the headset's restart, its settling, the looks for a device) takes
// its real time. For each road, on a real X server: the longest gap in
// painting and in a 1 ms Qt timer; a click, a key and a window manager's
// close sent through the X server every 200 ms, their longest wait and how
// many were lost or came twice; and the machine's load. The goal: 100 ms at
// most for each. BENCH_LATE_DFU_S sets how long the headset of the "no DFU
// device" road stays away (default 20 s; 600 or more: it never comes and the
// road runs its full 600 looks). BENCH_STALL_TRACE=<ms> prints the window's
// thread's stack whenever it goes that long without a heartbeat, to find
// where a gap comes from. Run it under Xvfb and a window manager:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" tests/app/run-in-x-session.sh
//         openbox env QT_QPA_PLATFORM=xcb build-bench/tests/bench/bench_responsiveness
//
// (one command line).
#include "appservices/FileDownloadWorker.h"
#include "appservices/HttpDownload.h"
#include "appservices/ListDownloadRun.h"
#include "flashing/WorkerSerialController.h"
#include "platform/dfu/DfuFile.h"
#include "platform/serial/FtdiDevice.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowCore.h"
#include "platform/usb/HidHandle.h"
#include "tests/bench/StallProbe.h"
#include "tests/bench/WindowProbes.h"
#include "tests/firmware/UpdatePageFixture.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/flows/DfuRestartRoadFixture.h"
#include "tests/flows/DfuRoadFixture.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SilentTcpServer.h"
#include "tests/support/SimulatedCamera.h"
#include "tests/support/SimulatedStm32BootLoader.h"
#include "tests/support/SingleInterfaceHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace
{
using SteadyClock = std::chrono::steady_clock;

constexpr UINT kDoneMessage = WM_USER + 1;
constexpr double kGoalMs = 100;

int EnvironmentNumber(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::max(1, std::atoi(value)) : fallback;
}

std::string Load()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// A window that notes the download's end message.
class DoneWindow : public CWnd
{
public:
    bool done = false;
    bool listDone = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kDoneMessage)
            done = true;
        if (message == WM_APP_LIST_DOWNLOAD)
            listDone = true;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// A window of the program that the window manager is asked to close during
// a road; it notes each close that reaches it and stays open.
class CloseProbe : public CWnd
{
public:
    explicit CloseProbe(WindowProbes& probes) : m_probes(probes)
    {
        CreateEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, CRect(60, 0, 100, 40), nullptr, 0);
    }
    ~CloseProbe() override { DestroyWindow(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_CLOSE)
            return CWnd::WindowProc(message, wParam, lParam);
        m_probes.CloseArrived();
        return 0;
    }

private:
    WindowProbes& m_probes;
};

std::string Figures(const char* name, const WindowProbes::Kind& kind)
{
    char line[160];
    std::snprintf(line, sizeof line, "%s %3d/%3d, longest %6.1f ms, lost %d, twice %d", name, kind.arrived,
                  kind.sent, WindowProbes::Ms(kind.longestWait), kind.sent - kind.arrived, kind.doubled);
    return line;
}

void ExpectAnswered(const char* road, const char* name, const WindowProbes::Kind& kind)
{
    EXPECT_GT(kind.sent, 0) << road << ": " << name;
    EXPECT_EQ(kind.arrived, kind.sent) << road << ": " << name << " lost";
    EXPECT_EQ(kind.doubled, 0) << road << ": " << name << " twice";
    EXPECT_LE(WindowProbes::Ms(kind.longestWait), kGoalMs) << road << ": " << name;
}

// The probes of one road, and its line of figures.
class RoadMeasure
{
public:
    void Start()
    {
        InitUiApplication();
        m_probesWindow = std::make_unique<WindowProbes>();
        m_closeWindow = std::make_unique<CloseProbe>(*m_probesWindow);
        PumpMessagesUntil([] { return false; }, 300); // mapped by the window manager
        ASSERT_TRUE(m_probesWindow->XServerReached()) << "run under an X server with XTest (see the header)";
        m_load = Load();
        m_probesWindow->Start(m_closeWindow.get());
        m_started = SteadyClock::now();
    }
    void End(const char* road)
    {
        const double seconds = std::chrono::duration<double>(SteadyClock::now() - m_started).count();
        WindowProbes& probes = *m_probesWindow;
        probes.Stop();
        const double paint = probes.LongestPaintGapMs();
        const double beat = probes.LongestBeatGapMs();
        std::printf(
            "%-46s %6.1f s | gaps: paint %5.1f ms, timer %5.1f ms %s | %s | %s | %s | load %s -> %s\n", road,
            seconds, paint, beat, std::max(paint, beat) <= kGoalMs ? "ok" : "OVER",
            Figures("clicks", probes.Clicks()).c_str(), Figures("keys", probes.Keys()).c_str(),
            Figures("closes", probes.Closes()).c_str(), m_load.c_str(), Load().c_str());
        std::fflush(stdout);
        EXPECT_LE(paint, kGoalMs) << road;
        EXPECT_LE(beat, kGoalMs) << road;
        ExpectAnswered(road, "clicks", probes.Clicks());
        ExpectAnswered(road, "keys", probes.Keys());
        ExpectAnswered(road, "closes", probes.Closes());
        m_closeWindow.reset();
        m_probesWindow.reset();
    }

private:
    std::unique_ptr<WindowProbes> m_probesWindow;
    std::unique_ptr<CloseProbe> m_closeWindow;
    SteadyClock::time_point m_started;
    std::string m_load;
};

// Installed after a fixture's fake clock: the road runs on the real clock.
struct RealClockInUse
{
    RealClockInUse() { SetClock(nullptr); }
};

// The single-interface headset 0x3142 and its companion on the vendor HID
// interface, recognised from the WELCOME page.
class HidHeadsetRoad : public MainWindowRoadFixture
{
protected:
    CUpdaterDlg& Main() override { return m_main; }
    void SetUp() override
    {
        MainWindowRoadFixture::SetUp();
        PumpMessagesUntil([this] { return m_main.Page() == PAGE_WELCOME; }, 5000);
        m_device = &m_headset.AddDevice(FullHeadsetSetup());
        m_companion = &AddCompanion(m_headset, *m_device);
    }
    void TearDown() override
    {
        m_main.DestroyWindow();
        MainWindowRoadFixture::TearDown();
    }
    // NEXT on the WELCOME page, then NEXT on the recognition page, measured.
    void Recognize(const char* road)
    {
        Click(IDC_NEXT);
        ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
        m_measure.Start();
        Click(IDC_NEXT);
        PumpMessagesUntil([this] { return m_main.Page() == PAGE_FIRMWARE_UPDATE && !m_main.IsBusy(); },
                          120000);
        m_measure.End(road);
        EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine();
    }

    RealClockInUse m_realClock;
    SimulatedHeadset m_headset;
    SimulatedChipBus m_bus;
    SimulatedHidDevice* m_device = nullptr;
    SimulatedHidDevice* m_companion = nullptr;
    CUpdaterDlg m_main;
    RoadMeasure m_measure;
};

TEST_F(HidHeadsetRoad, RecognitionWithTheCompanion)
{
    Recognize("recognition with the companion (0x3142)");
}

TEST_F(HidHeadsetRoad, RecognitionWithoutTheCompanion)
{
    m_companion->Faults().openFault = SIM_OPEN_FAILS;
    Recognize("recognition, the companion never shows");
}

TEST_F(HidHeadsetRoad, DefaultAndSave)
{
    Click(IDC_NEXT);
    Click(IDC_NEXT);
    ASSERT_TRUE(PumpMessagesUntil([this] { return m_main.Page() == PAGE_FIRMWARE_UPDATE; }, 60000));
    PassTime(m_clock, 600); // timer 201: the server's list
    Click(IDC_NEXT);
    ASSERT_EQ(m_main.Page(), PAGE_DEVICE_SETTING) << StatusLine();
    UiClick(m_main.m_settingPage.m_defaultButton);
    PumpMessages();
    ASSERT_TRUE(m_main.m_actionButton.IsWindowEnabled()) << "the defaults differ from the headset's";
    m_measure.Start();
    Click(IDC_ACTION);
    PumpMessagesUntil([this] { return !m_main.IsBusy(); }, 60000);
    m_measure.End("settings DEFAULT + SAVE (0x3142)");
    EXPECT_EQ(StatusLine(), "Device setting saved successfully");
}

// The chip vendor's DFU road of this build's target: the update from a local
// file, then the restore of the archive the update made.
class ChipRoad : public DfuRoadFixture
{
protected:
    void SetUp() override
    {
        DfuRoadFixture::SetUp();
        PumpMessagesUntil([this] { return m_main.Page() == PAGE_WELCOME; }, 5000);
    }
    RealClockInUse m_realClock;
    RoadMeasure m_measure;
};

TEST_F(ChipRoad, UsbDfuUpdateAndRestore)
{
    SimulatedChip& chip = Attach(0x4D10, "YORSKE", 3, 2);
    chip.SetKey(0x00EF, EdrMask(false));
    m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    m_server.Serve(std::string(SERVER_FOLDER) + "Revisions", "YORSKE:v3.2:English:YORSKE_v3.2.img\n");
    m_server.Serve(std::string(SERVER_FOLDER) + "YORSKE_v3.2.img", DfuFile::Compose("YORSKE#4D10", "3.2"));
    ClickOn(m_main.m_selectionPage, IDC_WELCOME_START);
    ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
    Click(IDC_NEXT);
    ASSERT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE) << StatusLine().str();
    Tick(600); // timer 201: the server's list

    m_measure.Start();
    UpdateFromLocalFile(chip, "YORSKE#4D10", 4, 2, 0x0004);
    m_measure.End("USB DFU update (0x4D10)");

    Click(IDC_PAGE_RESTORE);
    Tick(600); // timer 202: archive and backup list
    ASSERT_TRUE(m_main.m_restorePage.m_job.m_backupAvailable) << StatusLine().str();
    m_measure.Start();
    chip.HoldEvents(true);
    Click(IDC_ACTION);
    WaitForBackupDownload();
    PlayChip(chip);
    chip.SetKey(0x02A4, VersionKey(3, 2));
    RunToEnd(m_main.m_restorePage.m_job);
    m_measure.End("USB DFU restore (0x4D10)");
    EXPECT_EQ(StatusLine(), "Firmware restored successfully");
}

// A headset of the family that restarts from its run mode into DFU mode:
// told to restart, it shows up in DFU mode on USB and, after the given time,
// to the DFU library.
class RestartRoad : public DfuRestartRoadFixture
{
protected:
    static constexpr WORD PRODUCT = 0x6020;

    void SetUp() override
    {
        DfuRestartRoadFixture::SetUp();
        PumpMessagesUntil([this] { return m_main.Page() == PAGE_WELCOME; }, 5000);
    }
    void Run(const char* road, int libraryLateMs)
    {
        m_chipInLibrary = libraryLateMs == 0;
        PlugHeadset(PRODUCT);
        if (libraryLateMs > 0)
            m_runMode->AfterCommand(
                CMD_RESTART,
                [this, libraryLateMs]
                {
                    // The restart command comes from the run's thread; the
                    // headset's return is timed on the window's.
                    RunOnUiThread(
                        [this, libraryLateMs]
                        { QTimer::singleShot(libraryLateMs, [this] { AttachDfuModeChip(PRODUCT); }); });
                });
        ServeFirmware(PRODUCT, "v1.3", "restart.img", DfuFile::Compose(Identification(PRODUCT), "image"));
        EnterPageAsRecognized(PRODUCT, 1, 2);
        m_measure.Start(); // after the offer and the download
        TakeOfferAndStart();
        PumpMessagesUntil([this] { return m_chip || !m_main.IsBusy(); }, 700000);
        if (m_chip)
            PlayUpdateAndComeBack();
        PumpMessagesUntil([this] { return !m_main.IsBusy() && Job().m_state == JOB_IDLE; }, 120000);
        m_measure.End(road);
        std::printf("%46s status: %s\n", "", StatusLine().str().c_str());
    }

    RealClockInUse m_realClock;
    RoadMeasure m_measure;
};

TEST_F(RestartRoad, RestartIntoDfuMode)
{
    Run("restart into DFU mode (0x6020)", 0);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
}

TEST_F(RestartRoad, DfuStartWithNoDfuDevice)
{
    const int lateSeconds = EnvironmentNumber("BENCH_LATE_DFU_S", 20);
    const std::string road = "DFU start, no DFU device for " + std::to_string(lateSeconds) + " s (0x6020)";
    Run(road.c_str(), lateSeconds >= 600 ? 3600 * 1000 : lateSeconds * 1000);
}

// The single-interface headset 0x3142 of the voice-prompt family, updated
// over HID from WELCOME on: recognition, the offer taken (a French voice-prompt
// file), the module and main images on the worker, the settle, the language
// code, and the recognition that follows.
class VoicePromptRoad : public FlashingFamiliesRoadFixture
{
protected:
    void SetUp() override
    {
        FlashingFamiliesRoadFixture::SetUp();
        PumpMessagesUntil([this] { return m_main.Page() == PAGE_WELCOME; }, 5000);
    }
    RealClockInUse m_realClock;
    RoadMeasure m_measure;
};

TEST_F(VoicePromptRoad, HidImageUpdateInTheChosenVoicePromptLanguage)
{
    constexpr BYTE CMD_MODULE_UP = 0x50;
    constexpr BYTE CMD_ACTIVATE = 8;
    SimulatedHidDevice& headset = m_headset.AddDevice(SingleInterfaceHeadsetSetup({1, 2, 0, 5, 9, 1, 0, 0}));
    SimulatedDeviceSetup moduleSetup;
    moduleSetup.productId = 0x3120;
    moduleSetup.version = {3, 4, 0, 6, 7, 0, 0, 0};
    SimulatedHidDevice& module = m_headset.AddDevice(moduleSetup);
    module.Unplug();
    headset.AfterCommand(CMD_MODULE_UP, [&module] { module.Plug(); });
    headset.AfterCommand(CMD_ACTIVATE, [&headset] { headset.Setup().version = {2, 0, 0, 5, 9, 1, 0, 0}; });
    ServeFirmware(0x3142, "v2.0", "vp3142-fr.img",
                  BuildPackage(0x3142, {{0, 1, PatternBytes(1500, 1), {}},
                                        {1, 2, PatternBytes(300, 2), {}},
                                        {0, 0, PatternBytes(130, 3), {}}}));
    // The offer of the newer firmware is taken, the file saved where offered.
    ScopedModalHook offers([](CDialog& dialog) { dialog.EndDialog(IDOK); });
    m_measure.Start();
    UiClick(m_main.m_nextButton); // WELCOME: this build's target, then page 2
    UiClick(m_main.m_nextButton); // the recognition; then the list, the offer, the download, ACTION
    // The road ends with the new firmware recognised.
    PumpMessagesUntil(
        [this]
        {
            return !m_main.IsBusy() && Job().m_state == JOB_IDLE &&
                   m_main.Device().m_deviceSettings.m_firmwareVersion.m_major == 2;
        },
        300000);
    m_measure.End("HID image update, French voice prompts (0x3142)");
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_major, 2);
}

// The worker families entered on the update page as a recognition of another
// build leaves it: the package chosen, the family's worker on the simulated
// devices, the device back.
class WorkerFamilyRoad : public FlashingFamiliesRoadFixture
{
protected:
    void SetUp() override
    {
        FlashingFamiliesRoadFixture::SetUp();
        PumpMessagesUntil([this] { return m_main.Page() == PAGE_WELCOME; }, 5000);
    }
    // From the start of the update with package to its end, measured.
    void RunRoad(const char* road, WORD productId, BYTE major, BYTE minor, const std::string& package)
    {
        m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
        m_downloads.WriteFile("package.img", package);
        EnterPageAsRecognized(productId, major, minor);
        if (m_secondInterface)
            DeviceEdit(m_main)->m_hidHandle2 = OpenHidDevice(m_secondInterface);
        PumpMessagesUntil([this] { return !m_main.IsBusy() && Job().m_state == JOB_IDLE; }, 60000);
        Page().m_firmwareFileEdit.SetWindowText(m_downloads.File("package.img"));
        m_measure.Start();
        Page().StartUpdate();
        PumpMessagesUntil([this] { return m_main.IsBusy(); }, 60000);
        PumpMessagesUntil([this] { return !m_main.IsBusy() && Job().m_state == JOB_IDLE; }, 600000);
        m_measure.End(road);
        std::printf("%46s status: %s\n", "", StatusLine().str().c_str());
    }
    SimulatedHidDevice& AddDevice(WORD productId)
    {
        SimulatedDeviceSetup setup;
        setup.productId = productId;
        return m_headset.AddDevice(setup);
    }

    RealClockInUse m_realClock;
    RoadMeasure m_measure;
    WORD m_secondInterface = 0;
};

// The serial-controller headset 0x5345 and its second interface: the
// controller's image through the converter and the flash loader into the
// controller chip (a simulated boot loader on a pseudo-terminal), then the
// Bluetooth image to both interfaces, their activation and the pair back.
TEST_F(WorkerFamilyRoad, SerialLoader)
{
    AddDevice(0x5345);
    SimulatedHidDevice& second = AddDevice(0x5346);
    second.OnCommand(50, // the loader's interface
                     [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                     {
                         answer[3] = 1;
                         return BYTE{0};
                     });
    SimulatedStm32BootLoader controller;
    const std::vector<FtdiAdapter> adapters = {{"/sys/devices/usb1/1-4", controller.PortNode()}};
    SetFtdiAdaptersForTesting(&adapters);
    SetFlashLoaderSettings(PTY_FLASH_LOADER_PATH, 0);
    const std::string hex = ":100000000102030405060708090A0B0C0D0E0F1068\r\n:00000001FF\r\n";
    m_secondInterface = 0x5346;
    RunRoad("serial loader (0x5345)", 0x5345, 1, 0,
            BuildPackage(0x5345, {{0, 3, PatternBytes(2100, 3), {}},
                                  {1, 0, std::vector<BYTE>(hex.begin(), hex.end()), {}},
                                  {0, 9, PatternBytes(40, 5), {}}}));
    SetFtdiAdaptersForTesting(nullptr);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    for (HANDLE& handle : g_serialControllerHidHandles)
    {
        if (handle)
            CloseHandle(handle);
        handle = nullptr;
    }
}

// The camera headset 0x5510: the camera's image through its card, presented to
// the computer as a removable drive, then the headset's images, the ready
// poll, the activation, the settle and the headset back.
TEST_F(WorkerFamilyRoad, CameraDrive)
{
    SimulatedHidDevice& headset = AddDevice(0x5510);
    SimulatedCamera camera(headset, "ZANTO.VER", "FWCARCAM.bin", "1.0");
    camera.SetInstallVersion("2.5");
    RunRoad("camera drive (0x5510)", 0x5510, 1, 0,
            BuildPackage(0x5510, {{0, 1, PatternBytes(1100, 1), {}},
                                  {2, 2, PatternBytes(200, 2), {}},
                                  {5, 0, PatternBytes(3000, 3), {2, 5}}}));
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_EQ(camera.Card().ReadFile("ZANTO.VER"), "2.5");
}

// The family that restarts into its update mode and is polled until ready
// (0x5410): the wait after the restart, here with a headset that does not
// come back, so the run ends after it.
class ReadyPollRoad : public UpdatePageFixture
{
protected:
    RealClockInUse m_realClock;
    RoadMeasure m_measure;
};

TEST_F(ReadyPollRoad, RestartIntoUpdateMode)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x5410;
    setup.version = {1, 2, 0, 0};
    SimulatedHidDevice& device = m_headset.AddDevice(setup);
    device.AfterCommand(14, [&] { device.Unplug(); });
    SetDevice(0x5410, 1, 2);
    EnterAndLoad();
    DeviceEdit(m_main)->m_hidHandle = OpenHidDevice(0x5410);
    Page().m_firmwareFileEdit.SetWindowText(m_folder.File("package.img"));
    m_measure.Start();
    Page().StartUpdate();
    PumpMessagesUntil([this] { return !m_main.IsBusy(); }, 60000);
    m_measure.End("ready-poll restart (0x5410)");
    EXPECT_EQ(StatusLine(), "Failed to update firmware. Not the recognized device");
    DeviceEdit(m_main)->CloseHidHandles();
}
} // namespace

TEST(Downloads, TheWindowsThreadWaitsForNoDownload)
{
    InitUiApplication();
    const size_t fileMiB = static_cast<size_t>(EnvironmentNumber("BENCH_FILE_MIB", 100));
    LocalHttpServer server;
    TempFolder folder;
    std::string body(fileMiB * 1024 * 1024, '\0');
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7919 >> 3);
    server.ServeThrottled("/big.img", std::move(body), 2 * 1000 * 1000);
    server.Serve("/Firmware", std::string(50 * 1000 * 1000, 'x'));

    DoneWindow window;
    window.CreateEx(0, "Probe", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 730, 486), nullptr, 0);
    FileDownloadWorker download(server.Url("/big.img"), folder.File("big.img"), window.GetSafeHwnd(),
                                kDoneMessage);
    StallProbe fileProbe;
    auto started = SteadyClock::now();
    download.Start();
    PumpMessagesUntil([&] { return window.done; }, 3600 * 1000);
    double fileStall = fileProbe.Finish();
    double fileSeconds = std::chrono::duration<double>(SteadyClock::now() - started).count();
    std::printf(
        "%zu MiB file at 2 MB/s on a worker: %d in %.1f s; longest stall of the window's thread %.1f ms\n",
        fileMiB, download.Result(), fileSeconds, fileStall);

    StallProbe listProbe;
    ListDownloadRun list(server.Url("/Firmware"), window.GetSafeHwnd());
    list.Start();
    PumpMessagesUntil([&] { return window.listDone; }, 60000);
    double listStall = listProbe.Finish();
    std::printf("Refused 50 MB list on a worker: %d; longest stall of the window's thread %.1f ms\n",
                list.Result(), listStall);

    SilentTcpServer silent;
    StallProbe silentProbe;
    window.listDone = false;
    started = SteadyClock::now();
    ListDownloadRun silentList(silent.Url("/Firmware"), window.GetSafeHwnd());
    silentList.Start();
    PumpMessagesUntil([&] { return window.listDone; }, 120000);
    double silentSeconds = std::chrono::duration<double>(SteadyClock::now() - started).count();
    double silentStall = silentProbe.Finish();
    std::printf("List from a server that never answers, on a worker: %d after %.1f s (bound %.1f s); "
                "longest stall of the window's thread %.1f ms\n",
                silentList.Result(), silentSeconds, LIST_DOWNLOAD_LIMITS.totalMilliseconds / 1000.0,
                silentStall);
    window.DestroyWindow();
}
