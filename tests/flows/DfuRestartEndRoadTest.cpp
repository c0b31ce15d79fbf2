// The program made to end while a headset of the 0x6020 family is on its way
// into DFU mode or takes its new image there: the signals of a logout or a
// terminal, and the loss of the display, reach a real child process that runs
// the program (AfxWinMain and the main window's own loop) on a clock ten
// times faster than real time. The headset runs in run mode on its vendor
// interface; told to restart, it leaves it and shows up in DFU mode under its
// DFU-mode id, on USB and as a chip on the bus behind the library's USB
// transport, which takes the image over USB DFU. Ended during the restart's
// waits, or before the headset has shown up in DFU mode, the run sends it back
// to its run mode with the image it had, and the process ends within two
// seconds; ended during the download, the session takes the image to its end,
// the manifestation and the reset, and the process ends right after: the
// headset runs the new image. It is never left waiting in DFU mode.
#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "appservices/ServerAccess.h"
#include "device/HidTransport.h"
#include "model/ProductTables.h"
#include "platform/core/DeviceRuns.h"
#include "platform/core/ProgramFolder.h"
#include "platform/dfu/DfuFile.h"
#include "platform/ui/ProgramEnd.h"
#include "res/ResourceIds.h"
#include "tests/flows/ChildProgram.h"
#include "tests/flows/ChipDfuResets.h"
#include "tests/flows/RowName.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScaledClock.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SimulatedUsbDfu.h"
#include "tests/support/TempFolder.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr WORD PRODUCT = 0x6020;
constexpr WORD DFU_MODE_ID = 0x6021;
constexpr BYTE CMD_RESTART = 14;
constexpr DWORD CLOCK_FACTOR = 10;
constexpr size_t BLOCK = SimulatedUsbChip::TRANSFER_SIZE;
constexpr size_t IMAGE_BLOCKS = 378; // the last one short
const char CHILD_VARIABLE[] = "DM_DFU_RESTART_END_CHILD";
const char STAGE_VARIABLE[] = "DM_DFU_RESTART_END_STAGE";
const char CHILD_TEST[] = "DfuRestartEndChild.RunsTheProgramToTheStage";
const char SERVER_FOLDER[] = "/veskbluetoothmanager/";
const char FILE_NAME[] = "restart.dfu";

// Where the update is when the end is asked.
struct Stage
{
    const char* name;
    SimulatedUsbChip::Dfu dfu;
    DWORD arrivalMs;   // from the restart command until the headset shows up in DFU mode
    size_t cueAtBytes; // received when the end is asked; 0: as soon as the restart command is taken
    // The headset at the end: "old" (the image it had, nothing downloaded) or "new".
    const char* image;
    // The end comes outside a transfer: the process ends within 2 s of it.
    bool endsAtOnce;
};

// clang-format off
const Stage kStages[] = {
    // In DFU mode at once, the run amid its 11 s of restart waits.
    {"RestartWaits",   {.dfuProductId = DFU_MODE_ID},                                   0,    0,          "old", true},
    // Not yet there when the end comes: it shows up 8 s after the command.
    {"BeforeArrival",  {.dfuProductId = DFU_MODE_ID},                                   8000, 0,          "old", true},
    // 100 ms a block: the download lasts about four seconds of real time.
    {"Download",       {.blockMs = 100, .manifestMs = 3000, .dfuProductId = DFU_MODE_ID}, 0,  15 * BLOCK, "new", false},
};
// clang-format on

const Stage* FindStage(const std::string& name)
{
    for (const Stage& stage : kStages)
    {
        if (name == stage.name)
            return &stage;
    }
    return nullptr;
}

std::string Identification()
{
    CString key;
    GetProductName(key, PRODUCT, TRUE);
    char id[8];
    std::snprintf(id, sizeof id, "#%04X", PRODUCT);
    return key.str() + id;
}

std::string Image()
{
    return std::string((IMAGE_BLOCKS - 1) * BLOCK + 100, 'r');
}

// ---- The child: the program, driven into the restart ----

SimulatedUsbChip* g_chip = nullptr;
SimulatedHidDevice* g_runMode = nullptr;
ScaledClock* g_clock = nullptr;
std::string g_payload; // the image the file carries

const char* ChipMode(SimulatedUsbChip& chip)
{
    if (chip.InDfuMode())
        return "dfu";
    return chip.IsOnBus() ? "run" : "gone";
}

// Registered before the program starts, so it runs after the DFU library's
// own wait at exit, however the process ends.
extern "C" void SayHeadsetRecord()
{
    const ChipDfuResets resets(*g_chip);
    const std::string installed = g_chip->InstalledImage();
    const char* image = installed == g_payload ? "new" : installed.empty() ? "old" : "other";
    const DWORD sinceReset = resets.RealMillisecondsSince(*g_clock);
    std::ostringstream line;
    line << "END mode=" << ChipMode(*g_chip) << " image=" << image << " dfuResets=" << resets.count
         << " realMsSinceReset=" << sinceReset
         << " restarts=" << g_runMode->ReceivedCommands(CMD_RESTART).size();
    ChildSay(line.str());
}

// The update page with the headset as a recognition of another build leaves
// it, the DFU file chosen, ACTION; true once the update has reached the stage.
bool DriveToStage(CUpdaterDlg& main, const CString& file, const Stage& stage)
{
    if (!ChildAwait([&] { return main.Page() == PAGE_WELCOME; }))
        return false;
    {
        DeviceEdit device(main);
        device->m_productId = PRODUCT;
        device->m_deviceRecognized = TRUE;
        device->m_deviceStatusWord = PRODUCT;
        device->m_deviceSettings.m_productId = PRODUCT;
        device->m_deviceSettings.m_firmwareVersion = {1, 2, 2, 0};
        device->m_hidHandle = OpenHidDevice(PRODUCT);
    }
    main.ShowFirmwareUpdatePage(TRUE);
    if (!ChildAwait([&] { return main.Page() == PAGE_FIRMWARE_UPDATE && !main.IsBusy(); }))
        return false;
    ChildBrowseAndAct(main, file);
    return ChildAwait(
        [&stage]
        {
            return stage.cueAtBytes ? g_chip->ReceivedBytes() >= stage.cueAtBytes
                                    : !g_runMode->ReceivedCommands(CMD_RESTART).empty() &&
                                          (stage.arrivalMs != 0 || g_chip->InDfuMode());
        });
}

TEST(DfuRestartEndChild, RunsTheProgramToTheStage)
{
    const char* dataFolder = std::getenv(CHILD_VARIABLE);
    const char* stageName = std::getenv(STAGE_VARIABLE);
    if (!dataFolder || !stageName || !FindStage(stageName))
        GTEST_SKIP() << "runs only as the child process of DfuRestartEndRoadTest";
    const Stage& stage = *FindStage(stageName);
    // As main does, before the server's and the devices' threads start.
    BlockProgramEndSignals();
    ScaledClock clock(CLOCK_FACTOR);
    LocalHttpServer server;
    server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    SetServerOrigin(server.Origin());
    // In run mode on its vendor interface; in DFU mode under its DFU-mode id
    // on USB, and on the library's USB bus, off it while it runs its firmware.
    SimulatedHeadset headset;
    SimulatedDeviceSetup run;
    run.productId = PRODUCT;
    run.version = {1, 2, 2, 0};
    SimulatedHidDevice& runMode = headset.AddDevice(run);
    SimulatedDeviceSetup dfu;
    dfu.productId = DFU_MODE_ID;
    SimulatedHidDevice& dfuMode = headset.AddDevice(dfu);
    dfuMode.Unplug();
    SimulatedUsbDfu usb;
    SimulatedUsbChip& chip = usb.Attach(PRODUCT);
    chip.SetDfu(stage.dfu);
    chip.Unplug();
    runMode.AfterCommand(CMD_RESTART,
                         [&runMode, &dfuMode, &chip, &stage]
                         {
                             runMode.Unplug();
                             dfuMode.Plug();
                             chip.RestartIntoDfuMode(stage.arrivalMs);
                         });
    const CString file = AppendPath(dataFolder, FILE_NAME);
    DfuFile::ReadPayload(file, g_payload);
    g_chip = &chip;
    g_runMode = &runMode;
    g_clock = &clock;
    std::atexit(SayHeadsetRecord);

    // As main does, in the data folder the parent looks at.
    setenv("XDG_DATA_HOME", dataFolder, 1);
    PrepareProgramFolder();
    ChildRunProgram(
        [&file, &stage](CUpdaterDlg& main)
        {
            if (!DriveToStage(main, file, stage))
            {
                CString status;
                main.m_statusText.GetWindowText(status);
                ChildSay("ROAD FAILED status=" + status.str());
                std::_Exit(3);
            }
            ChildSay(std::string("AT mode=") + ChipMode(*g_chip) +
                     " receivedBytes=" + std::to_string(g_chip->ReceivedBytes()));
            ChildSay("CUE");
            // Where the headset is when the program's end asks the runs to stop.
            std::thread(
                []
                {
                    while (!DeviceRunsStopping())
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ChildSay(std::string("STOPPING mode=") + ChipMode(*g_chip) +
                             " receivedBytes=" + std::to_string(g_chip->ReceivedBytes()));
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

void CheckOutcome(const Stage& stage, const ProgramEnd& row, const ChildOutcome& outcome)
{
    ASSERT_NO_FATAL_FAILURE(CheckChildEnded(row, outcome, "the stage"));
    const std::string end = outcome.LastLine("END ");
    const std::string stopping = outcome.LastLine("STOPPING ");
    std::printf("[ %s / %s ] %s; %s, ended %lld ms after the end was asked\n", stage.name, row.name,
                outcome.LastLine("AT ").c_str(), end.c_str(), outcome.EndMilliseconds());
    // The end was asked where the stage says: before the headset showed up,
    // in DFU mode before the download, or amid the download.
    const std::string atCue = outcome.LastLine("AT ");
    if (stage.cueAtBytes)
    {
        EXPECT_GE(Field(atCue, "receivedBytes"), static_cast<long>(stage.cueAtBytes)) << atCue;
        EXPECT_LT(Field(atCue, "receivedBytes"), static_cast<long>(Image().size())) << "after the download";
    }
    else
    {
        EXPECT_EQ(FieldText(atCue, "mode"), stage.arrivalMs ? "gone" : "dfu") << atCue;
        EXPECT_EQ(Field(stopping, "receivedBytes"), 0) << "a download began after the end was asked";
    }
    // Back in run mode, never left in DFU mode, with its old or its new image.
    EXPECT_EQ(FieldText(end, "mode"), "run") << end;
    EXPECT_EQ(FieldText(end, "image"), stage.image) << end;
    EXPECT_EQ(Field(end, "restarts"), 1) << end;
    // One reset in DFU mode: the one that sends it back, or the manifestation's.
    EXPECT_EQ(Field(end, "dfuResets"), 1) << end;
    if (stage.endsAtOnce)
    {
        EXPECT_LT(outcome.EndMilliseconds(), 2000) << end;
    }
    else // right after the chip's reset
    {
        EXPECT_LT(Field(end, "realMsSinceReset"), 2000) << end;
    }
    if (!row.displayLost)
    {
        EXPECT_TRUE(outcome.configurationKept);
    }
}

class DfuRestartEndRoadTest : public ::testing::TestWithParam<Stage>
{
};

// Every way the program is made to end at the stage, each in its own
// process, all at once.
TEST_P(DfuRestartEndRoadTest, LeavesTheHeadsetInRunMode)
{
    const Stage& stage = GetParam();
    EndEachInItsOwnChild(
        kEnds, std::size(kEnds),
        [&stage](const ProgramEnd& end)
        {
            TempFolder data;
            data.WriteFile(FILE_NAME, DfuFile::Compose(Identification(), Image()));
            return RunChildProgram(end, CHILD_TEST, CHILD_VARIABLE, data, {{STAGE_VARIABLE, stage.name}},
                                   "CUE");
        },
        [&stage](const ProgramEnd& end, const ChildOutcome& outcome) { CheckOutcome(stage, end, outcome); });
}

INSTANTIATE_TEST_SUITE_P(Stages, DfuRestartEndRoadTest, ::testing::ValuesIn(kStages), RowName());
} // namespace
