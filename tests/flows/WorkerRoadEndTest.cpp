// The program made to end while a flashing worker updates the headset: the
// signals of a logout or a terminal, and the loss of the display, reach a
// real child process that runs the program (AfxWinMain and the main window's
// own loop) over the simulated devices, on a clock twenty times faster than
// real time. One table per worker road: the end comes amid the road's step
// (the transfer, or the camera's card presented) and waits for the worker to
// have written the image's last block and the device's own end of the step,
// after which the road stops without its settle; or it comes while the worker
// waits for the archive notice's OK, before the transfer, and the headset
// stays untouched. A signal ends the process with 0; the configuration is kept.
#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "appservices/ServerAccess.h"
#include "device/HidTransport.h"
#include "flashing/FlashLoaderCommandLine.h"
#include "flashing/ReportImageTransfer.h"
#include "flashing/SettingsArchive.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/ProgramFolder.h"
#include "platform/serial/FtdiDevice.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/ProgramEnd.h"
#include "res/ResourceIds.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/flows/ChildProgram.h"
#include "tests/flows/RowName.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScaledClock.h"
#include "tests/support/SimulatedCamera.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SimulatedStm32BootLoader.h"
#include "tests/support/SingleInterfaceHeadset.h"
#include "tests/support/TempFolder.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr DWORD CLOCK_FACTOR = 20;
constexpr BYTE CMD_START = 5;
constexpr BYTE CMD_DATA = 6;
constexpr BYTE CMD_END = 7;
constexpr BYTE CMD_ACTIVATE = 8;
constexpr BYTE CMD_LAST_DATA = 14;
constexpr BYTE CMD_FIND_LOADER = 50;
constexpr BYTE CMD_LANGUAGE_CODE = 89;
constexpr BYTE STM32_WRITE_MEMORY = 0x31;
const char CHILD_VARIABLE[] = "DM_WORKER_ROAD_END_CHILD";
const char ROAD_VARIABLE[] = "DM_WORKER_ROAD";
const char CHILD_TEST[] = "WorkerRoadEndChild.RunsTheProgramThroughAWorkerRoad";
const char SERVER_FOLDER[] = "/veskbluetoothmanager/";
const char PACKAGE_FILE[] = "road.img";

// ---- The child: the program, driven into the worker's road ----

// What a device took of an image: the bytes of its data requests in order,
// and its starts and ends of an image (and activations).
struct ImageRecord
{
    std::vector<BYTE> bytes;
    int starts = 0;
    int ends = 0;
    int activations = 0;
    size_t blocks = 0;
};

// Over the command protocol: writes, the length at bytes 2-3, data from 4.
ImageRecord CommandRecord(const SimulatedHidDevice& device)
{
    ImageRecord record;
    for (const SimulatedTransfer& transfer : device.Received())
    {
        const std::vector<BYTE>& request = transfer.bytes;
        if (transfer.kind != SimulatedTransfer::WRITE || request.size() < 4)
            continue;
        record.starts += request[1] == CMD_START;
        record.ends += request[1] == CMD_END;
        record.activations += request[1] == CMD_ACTIVATE;
        if (request[1] != CMD_DATA && request[1] != CMD_LAST_DATA)
            continue;
        ++record.blocks;
        const size_t length = static_cast<size_t>(request[2]) << 8 | request[3];
        record.bytes.insert(record.bytes.end(), request.begin() + 4,
                            request.begin() + 4 + static_cast<long>(length));
    }
    return record;
}

// Over the report protocol: output reports, the command at byte 2, the length
// at 3, data from 4; the finish ends the image.
ImageRecord ReportRecord(const SimulatedHidDevice& device)
{
    ImageRecord record;
    for (const SimulatedTransfer& transfer : device.Received())
    {
        const std::vector<BYTE>& report = transfer.bytes;
        if (transfer.kind != SimulatedTransfer::OUTPUT_REPORT || report.size() < 4)
            continue;
        record.starts += report[2] == REPORT_CMD_START;
        record.ends += report[2] == REPORT_CMD_FINISH;
        if (report[2] != REPORT_CMD_DATA)
            continue;
        ++record.blocks;
        record.bytes.insert(record.bytes.end(), report.begin() + 4, report.begin() + 4 + report[3]);
    }
    return record;
}

const char* ImageState(const ImageRecord& record, const std::vector<BYTE>& whole)
{
    if (record.blocks == 0 && record.starts == 0)
        return "untouched";
    return record.bytes == whole && record.ends >= 1 ? "whole" : "cut";
}

std::vector<BYTE> Joined(const std::vector<BYTE>& first, const std::vector<BYTE>& second)
{
    std::vector<BYTE> joined = first;
    joined.insert(joined.end(), second.begin(), second.end());
    return joined;
}

// From the device's first take of command on, each answer takes
// milliseconds of the device's time: a transfer long enough to end amid it.
void SlowAnswersFrom(SimulatedHidDevice& device, BYTE command, DWORD milliseconds)
{
    device.AfterCommand(command, [&device, milliseconds] { device.Faults().answerDelayMs = milliseconds; });
}

// The devices of the road the child runs, and what it reads of them.
struct ChildRoad
{
    SimulatedHeadset headsets;
    std::unique_ptr<SimulatedCamera> camera;
    std::unique_ptr<SimulatedStm32BootLoader> controller;
    std::vector<FtdiAdapter> adapters;
    // The package the user chooses.
    std::string package;
    // This build's recognition identifies the headset; otherwise it is
    // entered on the update page as a recognition of another build leaves it.
    bool recognised = false;
    WORD productId = 0;
    WORD secondInterfaceId = 0; // opened too when not 0
    // The headset in its state at the start of the road (the version the
    // entry as recognised records).
    BYTE major = 1;
    BYTE minor = 2;
    // The moment the end is to be asked, watched from a thread of its own
    // (the devices' records and the flags it reads may be read from any thread).
    std::function<bool(CUpdaterDlg& main)> cue;
    // True while the step the end is to come amid goes on (the transfer, the
    // card presented, the wait for the OK); read once the runs are asked to stop.
    std::function<bool()> midway;
    // The fields of the line said at the process's end: "image=" with
    // untouched, whole or cut, and what else the road's devices took.
    std::function<std::string()> record;
    // The wait that follows the road's safe point (its settle); 0: none.
    DWORD settleMs = 0;
};

ChildRoad* g_road = nullptr;
std::atomic<int> g_settles{0};

// The child's fast clock, counting the road's settles waited out, whole
// sleeps and those that watch for a stop.
class SettleCountingClock : public ScaledClock
{
public:
    SettleCountingClock() : ScaledClock(CLOCK_FACTOR) {}
    void SleepFor(DWORD milliseconds) override
    {
        CountSettle(milliseconds);
        ScaledClock::SleepFor(milliseconds);
    }
    BOOL SleepForUnless(DWORD milliseconds, const std::atomic<bool>& stop) override
    {
        // Waited in slices through SleepFor, which are no settles.
        const BOOL waited = ScaledClock::SleepForUnless(milliseconds, stop);
        if (waited)
            CountSettle(milliseconds);
        return waited;
    }

private:
    static void CountSettle(DWORD milliseconds)
    {
        if (g_road && g_road->settleMs && milliseconds == g_road->settleMs)
            ++g_settles;
    }
};

// Registered before the program starts, so it runs last, however the process
// ends: the program's return, or an exit inside the window system's code.
extern "C" void SayRoadRecord()
{
    ChildSay("END " + g_road->record() + " settles=" + std::to_string(g_settles));
}

// The voice-prompt headset 0x3142 and its module: the module image, then the
// main images, their activation and the settle.
void SetUpVoicePrompt(ChildRoad& road)
{
    SimulatedHidDevice& headset =
        road.headsets.AddDevice(SingleInterfaceHeadsetSetup({1, 2, 0, 5, 9, 1, 0, 0}));
    SimulatedHidDevice& module = AddCompanion(road.headsets, headset);
    // Small images: the road stays short, its blocks many enough to end amid them.
    const std::vector<BYTE> mainA = PatternBytes(1019 * 40, 1), mainB = PatternBytes(300, 2),
                            moduleImage = PatternBytes(130, 3);
    road.package = BuildPackage(0x3142, {{0, 1, mainA, {}}, {1, 2, mainB, {}}, {0, 0, moduleImage, {}}});
    road.recognised = true;
    road.productId = 0x3142;
    road.settleMs = 65000;
    road.cue = [&headset](CUpdaterDlg&) { return CommandRecord(headset).blocks >= 5; };
    road.midway = [&headset] { return CommandRecord(headset).activations == 0; };
    SlowAnswersFrom(headset, CMD_START, 1000);
    road.record = [&headset, &module, mainImage = Joined(mainA, mainB), moduleImage]
    {
        const ImageRecord record = CommandRecord(headset);
        std::ostringstream line;
        line << "image=" << ImageState(record, mainImage)
             << " module=" << ImageState(CommandRecord(module), moduleImage) << " blocks=" << record.blocks
             << " activations=" << record.activations;
        return line.str();
    };
}

// The same headset, whose settings archive cannot be written: the worker
// waits for the notice's OK when the end comes.
void SetUpBeforeTheTransfer(ChildRoad& road)
{
    SetUpVoicePrompt(road);
    CString archive;
    if (GetSettingsArchivePath(road.productId, archive))
        std::filesystem::create_directories((archive + ".part").str());
    road.cue = [](CUpdaterDlg& main) { return main.WorkerWaitsForOk(); };
}

// The same headset, which restarts once more after the worker has set its
// language and, though listed again, cannot be opened yet: the worker has
// ended, and the page's device-back checks look for the headset every half
// second (timer 205). The end comes once they have tried to open it twice.
void SetUpDeviceBack(ChildRoad& road)
{
    SetUpVoicePrompt(road);
    SimulatedHidDevice& headset = *road.headsets.FindDevice(0x3142);
    auto opensAtRestart = std::make_shared<std::atomic<int>>(-1);
    headset.AfterCommand(CMD_LANGUAGE_CODE,
                         [&headset, opensAtRestart]
                         {
                             if (*opensAtRestart >= 0)
                                 return;
                             *opensAtRestart = headset.OpenCount();
                             headset.Faults().openFault = SIM_OPEN_FAILS;
                         });
    road.cue = [&headset, opensAtRestart](CUpdaterDlg& main)
    {
        return main.m_updatePage.m_deviceBackTimer != 0 && *opensAtRestart >= 0 &&
               headset.OpenCount() >= *opensAtRestart + 2;
    };
    road.midway = [&headset, opensAtRestart] { return headset.OpenCount() > *opensAtRestart; };
}

// The report-protocol headset 0x6A01: one image in 58-byte reports, the
// verify, the finish, the restart and the check.
void SetUpReportProtocol(ChildRoad& road)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x6A01;
    setup.version = {1, 2, 0, 0, 0};
    SimulatedHidDevice& headset = road.headsets.AddDevice(setup);
    const std::vector<BYTE> image = PatternBytes(58 * 300, 4);
    road.package = BuildPackage(0x6A01, {{1, 0, image, {2, 0, 0, 0, 0}}});
    road.productId = 0x6A01;
    road.cue = [&headset](CUpdaterDlg&) { return ReportRecord(headset).blocks >= 30; };
    road.midway = [&headset] { return ReportRecord(headset).ends == 0; };
    SlowAnswersFrom(headset, REPORT_CMD_START, 200);
    road.record = [&headset, image]
    {
        const ImageRecord record = ReportRecord(headset);
        return std::string("image=") + ImageState(record, image) +
               " reports=" + std::to_string(record.blocks);
    };
}

// The ready-poll headset 0x5410: the restart into its update mode (found
// again as 0x3143), the image, the ready poll, the activation and the settle.
void SetUpReadyPoll(ChildRoad& road)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x5410;
    setup.version = {1, 2, 0, 0};
    SimulatedHidDevice& headset = road.headsets.AddDevice(setup);
    // Restarted, it comes back under its update id, which the package names.
    headset.AfterCommand(14,
                         [&headset]
                         {
                             headset.Unplug();
                             headset.SetProductId(0x3143);
                             headset.Plug();
                         });
    const std::vector<BYTE> image = PatternBytes(1019 * 30, 5);
    road.package = BuildPackage(0x3143, {{0, 1, image, {}}});
    road.productId = 0x5410;
    road.settleMs = 65000;
    road.cue = [&headset](CUpdaterDlg&) { return CommandRecord(headset).blocks >= 5; };
    road.midway = [&headset] { return CommandRecord(headset).activations == 0; };
    SlowAnswersFrom(headset, CMD_START, 1000);
    road.record = [&headset, image]
    {
        const ImageRecord record = CommandRecord(headset);
        return std::string("image=") + ImageState(record, image) +
               " blocks=" + std::to_string(record.blocks) +
               " activations=" + std::to_string(record.activations);
    };
}

// The camera headset 0x5510: the camera's image through its card, presented
// to the computer meanwhile, then the headset's images, the ready poll, the
// activation and the settle. The end comes once the card is presented.
void SetUpCameraDrive(ChildRoad& road)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x5510;
    SimulatedHidDevice& headset = road.headsets.AddDevice(setup);
    road.camera = std::make_unique<SimulatedCamera>(headset, "ZANTO.VER", "FWCARCAM.bin", "1.0");
    road.camera->SetInstallVersion("2.5");
    const std::vector<BYTE> mainA = PatternBytes(1019 * 20, 1), mainB = PatternBytes(200, 2),
                            cameraImage = PatternBytes(3000, 3);
    road.package = BuildPackage(0x5510, {{0, 1, mainA, {}}, {2, 2, mainB, {}}, {5, 0, cameraImage, {2, 5}}});
    road.productId = 0x5510;
    road.settleMs = 65000;
    road.major = 1;
    road.minor = 0;
    SimulatedCamera& camera = *road.camera;
    road.cue = [&camera](CUpdaterDlg&) { return camera.Presented(); };
    road.midway = [&camera] { return camera.Presented(); };
    road.record = [&headset, &camera, mainImage = Joined(mainA, mainB), cameraImage]
    {
        const ImageRecord record = CommandRecord(headset);
        const bool installed = camera.Installed() ==
                               std::vector<std::string>{std::string(cameraImage.begin(), cameraImage.end())};
        return std::string("image=") + ImageState(record, mainImage) +
               " camera=" + (installed ? "installed" : "none") +
               " card=" + (camera.Presented() ? "presented" : "back") +
               " blocks=" + std::to_string(record.blocks);
    };
}

// Intel hex records of the bytes from address 0, 16 a record, and the end record.
std::string IntelHex(const std::vector<BYTE>& bytes)
{
    std::string hex;
    char text[64];
    for (size_t at = 0; at < bytes.size(); at += 16)
    {
        const size_t count = std::min<size_t>(16, bytes.size() - at);
        unsigned sum = static_cast<unsigned>(count + (at >> 8) + (at & 0xFF));
        std::snprintf(text, sizeof text, ":%02X%04X00", static_cast<unsigned>(count),
                      static_cast<unsigned>(at));
        hex += text;
        for (size_t i = 0; i < count; ++i)
        {
            std::snprintf(text, sizeof text, "%02X", bytes[at + i]);
            hex += text;
            sum += bytes[at + i];
        }
        std::snprintf(text, sizeof text, "%02X\r\n", (0x100 - (sum & 0xFF)) & 0xFF);
        hex += text;
    }
    return hex + ":00000001FF\r\n";
}

// The serial-controller headset 0x5345 and its second interface 0x5346: the
// controller's image through the converter and the flash loader into the
// controller chip, then the Bluetooth image to both interfaces and their
// activation. The end comes amid the loader's flash writes.
void SetUpSerialLoader(ChildRoad& road)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x5345;
    SimulatedHidDevice& first = road.headsets.AddDevice(setup);
    setup.productId = 0x5346;
    SimulatedHidDevice& second = road.headsets.AddDevice(setup);
    // The second interface serves the loader.
    second.OnCommand(CMD_FIND_LOADER,
                     [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                     {
                         answer[3] = 1;
                         return BYTE{0};
                     });
    road.controller = std::make_unique<SimulatedStm32BootLoader>();
    road.adapters = {{"/sys/devices/usb1/1-4", road.controller->PortNode()}};
    SetFtdiAdaptersForTesting(&road.adapters);
    SetFlashLoaderSettings(PTY_FLASH_LOADER_PATH, 0);
    const std::vector<BYTE> controllerImage = PatternBytes(4096, 6), bluetooth = PatternBytes(1019 * 12, 3);
    const std::string hex = IntelHex(controllerImage);
    road.package = BuildPackage(0x5345, {{0, 3, bluetooth, {}},
                                         {1, 0, std::vector<BYTE>(hex.begin(), hex.end()), {}},
                                         {0, 9, PatternBytes(40, 5), {}}});
    road.productId = 0x5345;
    road.settleMs = 10000; // the wait for the pair after the activation
    road.secondInterfaceId = 0x5346;
    road.major = 1;
    road.minor = 0;
    SimulatedStm32BootLoader& controller = *road.controller;
    road.cue = [&controller](CUpdaterDlg&)
    {
        const std::vector<uint8_t> commands = controller.Commands();
        return std::count(commands.begin(), commands.end(), STM32_WRITE_MEMORY) >= 8;
    };
    road.midway = [&first] { return CommandRecord(first).blocks == 0; };
    SlowAnswersFrom(first, CMD_START, 1000);
    SlowAnswersFrom(second, CMD_START, 1000);
    road.record = [&first, &second, &controller, controllerImage, bluetooth]
    {
        const std::vector<uint8_t> flash = controller.Flash();
        const bool flashed = std::equal(controllerImage.begin(), controllerImage.end(), flash.begin());
        const ImageRecord one = CommandRecord(first), two = CommandRecord(second);
        const char* firstState = ImageState(one, bluetooth);
        const char* secondState = ImageState(two, bluetooth);
        const bool whole = flashed && std::string(firstState) == "whole" &&
                           std::string(secondState) == "whole" && one.activations >= 1 &&
                           two.activations >= 1;
        return std::string("image=") + (whole ? "whole" : "cut") +
               " controller=" + (flashed ? "whole" : "cut") + " first=" + firstState +
               " second=" + secondState;
    };
}

struct WorkerRoad
{
    const char* name;
    void (*setUp)(ChildRoad& road);
    // The headset's image at the end: "whole", or "untouched" where the end
    // comes before the transfer.
    const char* image;
    // The end comes after the worker's road, while the page waits for the
    // headset to come back: the road's settle was waited out before it, and
    // with no transfer left the process ends within 2 s.
    bool afterTheRoad = false;
};

// clang-format off
const WorkerRoad kRoads[] = {
    {"VoicePrompt3142",        SetUpVoicePrompt,       "whole"},
    {"ReportProtocol6A01",     SetUpReportProtocol,    "whole"},
    {"ReadyPoll5410",          SetUpReadyPoll,         "whole"},
    {"SerialLoader5345",       SetUpSerialLoader,      "whole"},
    {"CameraDrive5510",        SetUpCameraDrive,       "whole"},
    {"BeforeTheTransfer3142",  SetUpBeforeTheTransfer, "untouched"},
    {"DeviceBackCheck3142",    SetUpDeviceBack,        "whole",     true},
};
// clang-format on

const WorkerRoad* FindRoad(const std::string& name)
{
    for (const WorkerRoad& road : kRoads)
    {
        if (name == road.name)
            return &road;
    }
    return nullptr;
}

// The update page with the headset on it: WELCOME's start and the
// recognition, or the entry as recognised.
bool ReachTheUpdatePage(CUpdaterDlg& main, const ChildRoad& road)
{
    if (!ChildAwait([&] { return main.Page() == PAGE_WELCOME; }))
        return false;
    if (road.recognised)
    {
        ChildClick(main.m_selectionPage, IDC_WELCOME_START);
        if (!ChildAwait([&] { return main.Page() == PAGE_RECOGNITION && !main.IsBusy(); }))
            return false;
        ChildClick(main, IDC_NEXT);
    }
    else
    {
        {
            DeviceEdit device(main);
            device->m_productId = road.productId;
            device->m_deviceRecognized = TRUE;
            device->m_deviceStatusWord = road.productId;
            device->m_deviceSettings.m_productId = road.productId;
            device->m_deviceSettings.m_firmwareVersion = {road.major, road.minor, 0, 0};
            device->m_hidHandle = OpenHidDevice(road.productId);
            if (road.secondInterfaceId)
                device->m_hidHandle2 = OpenHidDevice(road.secondInterfaceId);
        }
        main.ShowFirmwareUpdatePage(TRUE);
    }
    return ChildAwait([&] { return main.Page() == PAGE_FIRMWARE_UPDATE && !main.IsBusy(); });
}

// The package chosen on the update page, ACTION; true once the run has started.
bool DriveIntoTheRoad(CUpdaterDlg& main, ChildRoad& road, const CString& file)
{
    if (!ReachTheUpdatePage(main, road))
        return false;
    ChildSay("STEP update page");
    ChildBrowseAndAct(main, file);
    ChildSay("STEP action");
    return main.IsBusy();
}

TEST(WorkerRoadEndChild, RunsTheProgramThroughAWorkerRoad)
{
    const char* dataFolder = std::getenv(CHILD_VARIABLE);
    const char* roadName = std::getenv(ROAD_VARIABLE);
    if (!dataFolder || !roadName)
        GTEST_SKIP() << "runs only as the child process of WorkerRoadEndTest";
    const WorkerRoad* row = FindRoad(roadName);
    ASSERT_NE(row, nullptr) << roadName;
    // As main does, before the server's and the devices' threads start.
    BlockProgramEndSignals();
    SettleCountingClock clock;
    LocalHttpServer server;
    server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    server.Serve(std::string(SERVER_FOLDER) + "Software", "");
    SetServerOrigin(server.Origin());
    setenv("XDG_DATA_HOME", dataFolder, 1);
    PrepareProgramFolder();
    ChildRoad road;
    row->setUp(road);
    g_road = &road;
    const CString file = AppendPath(dataFolder, PACKAGE_FILE);
    std::ofstream(file.str(), std::ios::binary) << road.package;
    std::atexit(SayRoadRecord);

    ChildRunProgram(
        [&road, &file](CUpdaterDlg& main)
        {
            if (!DriveIntoTheRoad(main, road, file))
            {
                CString status;
                main.m_statusText.GetWindowText(status);
                ChildSay("ROAD FAILED busy=" + std::to_string(main.IsBusy()) +
                         " page=" + std::to_string(main.Page()) + " state=" +
                         std::to_string(main.m_updatePage.m_job.m_state) + " status=" + status.str() +
                         " job=" + main.m_updatePage.m_job.m_messages.Get(0).str());
                std::_Exit(3);
            }
            // Said as soon as it holds, whatever the window's thread does meanwhile.
            std::thread(
                [&main, &road]
                {
                    ChildSayCue([&main, &road] { return road.cue(main); });
                    // Where the road is when the program's end asks the runs to stop.
                    while (!DeviceRunsStopping())
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ChildSay(std::string("STOPPING midway=") + (road.midway() ? "1" : "0"));
                })
                .detach();
        });
}

// ---- The parent: starts the child, ends it, reads what it said ----

// clang-format off
const ProgramEnd kEnds[] = {
    {"LogoutSigtermThenSighup", {SIGTERM, SIGHUP}, false, 0},
    {"Sigterm",                 {SIGTERM},         false, 0},
    {"Sigint",                  {SIGINT},          false, 0},
    {"DisplayLost",             {},                true,  1},
};
// clang-format on

void CheckOutcome(const WorkerRoad& road, const ProgramEnd& row, const ChildOutcome& outcome)
{
    ASSERT_NO_FATAL_FAILURE(CheckChildEnded(row, outcome, "the road's cue"));
    const std::string end = outcome.LastLine("END ");
    std::printf("[ %s / %s ] %s, ended %lld ms after the end was asked\n", road.name, row.name, end.c_str(),
                outcome.EndMilliseconds());
    EXPECT_EQ(FieldText(end, "image"), road.image) << end;
    // The runs were asked to stop amid the road's step, and the road stopped
    // at its safe point after it: the settle that follows was not waited out
    // (once the road is over, it was, before the end).
    EXPECT_EQ(FieldText(outcome.LastLine("STOPPING "), "midway"), "1") << outcome.AllLines();
    EXPECT_EQ(FieldText(end, "settles"), road.afterTheRoad ? "1" : "0") << outcome.AllLines();
    if (road.afterTheRoad)
    {
        EXPECT_LT(outcome.EndMilliseconds(), 2000) << end;
    }
    EXPECT_TRUE(outcome.configurationKept);
}

class WorkerRoadEndTest : public ::testing::TestWithParam<WorkerRoad>
{
};

// Every way the program is made to end during the road, each in its own
// process, all at once.
TEST_P(WorkerRoadEndTest, EndsOnlyAtTheRoadsSafePoint)
{
    const WorkerRoad& road = GetParam();
    EndEachInItsOwnChild(
        kEnds, std::size(kEnds),
        [&road](const ProgramEnd& end)
        {
            TempFolder data;
            return RunChildProgram(end, CHILD_TEST, CHILD_VARIABLE, data, {{ROAD_VARIABLE, road.name}},
                                   "CUE");
        },
        [&road](const ProgramEnd& end, const ChildOutcome& outcome) { CheckOutcome(road, end, outcome); });
}

INSTANTIATE_TEST_SUITE_P(Roads, WorkerRoadEndTest, ::testing::ValuesIn(kRoads), RowName());
} // namespace
