// The program made to end while its headset takes new firmware over USB DFU:
// the signals of a logout or a terminal, and the loss of the display, reach a
// real child process that runs the program (AfxWinMain and the main window's
// own loop) over a simulated chip, on a clock ten times faster than real
// time, at one of two stages: the chip manifesting (asking 60 s), or the
// download at its 15th block of 378. The engine's session takes the image to
// its end, the manifestation and the reset; the process ends only once the
// chip has had its reset, and right after it, the chip running the whole new
// image in run mode. On a signal the window stays up and answers meanwhile,
// its status line saying that the headset is finishing, and the
// configuration is kept as a close keeps it.
#include "app/CUpdaterApp.h"
#include "app/CUpdaterDlg.h"
#include "appservices/ServerAccess.h"
#include "platform/core/ProgramFolder.h"
#include "platform/dfu/DfuFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/WindowCore.h"
#include "res/ResourceIds.h"
#include "tests/flows/BusUsbScan.h"
#include "tests/flows/ChildProgram.h"
#include "tests/flows/ChipDfuResets.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScaledClock.h"
#include "tests/support/SimulatedUsbDfu.h"
#include "tests/support/TempFolder.h"
#include "text/StatusTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr WORD TARGET = 0x4D10;
constexpr DWORD CLOCK_FACTOR = 10;
constexpr size_t BLOCK = SimulatedUsbChip::TRANSFER_SIZE;
// Set for the child: the user data folder it runs in, and the stage.
const char CHILD_VARIABLE[] = "DM_PROGRAM_END_CHILD";
const char STAGE_VARIABLE[] = "DM_PROGRAM_END_STAGE";
const char CHILD_TEST[] = "ProgramEndChild.RunsTheProgramToTheStage";
const char SERVER_FOLDER[] = "/veskbluetoothmanager/";

// Where the update is when the end is asked.
struct Stage
{
    const char* name;
    SimulatedUsbChip::Dfu dfu;
    size_t blocks;     // of the image, the last one short
    size_t cueAtBytes; // received when the end is asked; 0: once the chip manifests
    const char* cue;   // the child's line that asks for the end
};

// clang-format off
const Stage kStages[] = {
    // 60 s of manifestation.
    {"manifestation", {.manifestMs = 60000},                  8,   0,          "MANIFESTING"},
    // 100 ms a block: the download lasts about four seconds of real time.
    {"download",      {.blockMs = 100, .manifestMs = 3000},   378, 15 * BLOCK, "DOWNLOADING"},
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

// The image of the stage's file: blocks of the chip's transfer size, the last one short.
std::string StageImage(const Stage& stage)
{
    return std::string((stage.blocks - 1) * BLOCK + 100, 'n');
}

// ---- The child: the program, driven to the chip's manifestation ----

// What the record at the process's end reads.
SimulatedUsbChip* g_chip = nullptr;
ScaledClock* g_clock = nullptr;
std::string g_payload;       // the image the file carries
HWND g_mainWindow = nullptr; // the window's thread alone

// Registered before the program starts, so it runs after the DFU library's
// own wait at exit, however the process ends: the program's return, or an
// exit inside the window system's code.
extern "C" void SayChipRecord()
{
    const ChipDfuResets resets(*g_chip);
    const DWORD sinceReset = resets.RealMillisecondsSince(*g_clock);
    std::ostringstream line;
    line << "END dfuResets=" << resets.count
         << " manifestedMs=" << (resets.lastAt - g_chip->ManifestationStart())
         << " realMsSinceReset=" << sinceReset
         << " newImage=" << (g_chip->InstalledImage() == g_payload ? 1 : 0)
         << " dfuMode=" << (g_chip->InDfuMode() ? 1 : 0);
    ChildSay(line.str());
}

// The user's road: WELCOME's start, NEXT once the headset is recognised, the
// DFU file chosen on the update page, ACTION; true once the update has
// reached the stage. The parent's data folder holds the file.
bool DriveToStage(CUpdaterDlg& main, const CString& file, const Stage& stage)
{
    if (!ChildAwait([&] { return main.Page() == PAGE_WELCOME; }))
        return false;
    ChildClick(main.m_selectionPage, IDC_WELCOME_START);
    if (!ChildAwait(
            [&] {
                return main.Page() == PAGE_RECOGNITION && main.Device().m_productId == TARGET &&
                       !main.IsBusy();
            }))
        return false;
    ChildClick(main, IDC_NEXT);
    if (!ChildAwait([&] { return main.Page() == PAGE_FIRMWARE_UPDATE && !main.IsBusy(); }))
        return false;
    ChildBrowseAndAct(main, file);
    return ChildAwait(
        [&stage]
        {
            return stage.cueAtBytes ? g_chip->ReceivedBytes() >= stage.cueAtBytes
                                    : g_chip->ManifestationStart() != 0;
        });
}

// Asks the window's thread for the status line every 50 ms and says what it
// read and how long the answer took.
void ProbeTheWindow()
{
    for (;;)
    {
        auto answered = std::make_shared<std::atomic<bool>>(false);
        auto read = std::make_shared<std::string>();
        const auto asked = std::chrono::steady_clock::now();
        RunOnUiThread(
            [answered, read]
            {
                // Nothing once the main window is destroyed.
                if (auto* main = dynamic_cast<CUpdaterDlg*>(CWnd::FromHandlePermanent(g_mainWindow)))
                {
                    CString status;
                    main->m_statusText.GetWindowText(status);
                    *read = std::string(" visible=") + (main->IsWindowVisible() ? "1" : "0") +
                            " status=" + status.str();
                }
                *answered = true;
            });
        while (!*answered)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked);
        if (!read->empty())
            ChildSay("PROBE waitMs=" + std::to_string(waited.count()) + *read);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

TEST(ProgramEndChild, RunsTheProgramToTheStage)
{
    const char* dataFolder = std::getenv(CHILD_VARIABLE);
    const char* stageName = std::getenv(STAGE_VARIABLE);
    if (!dataFolder || !stageName || !FindStage(stageName))
        GTEST_SKIP() << "runs only as the child process of ProgramEndRoadTest";
    const Stage& stage = *FindStage(stageName);
    // As main does, before the server's and the devices' threads start.
    BlockProgramEndSignals();
    ScaledClock clock(CLOCK_FACTOR);
    LocalHttpServer server;
    server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
    SetServerOrigin(server.Origin());
    SimulatedUsbDfu usb;
    BusUsbScan scan{usb.Bus()};
    SimulatedUsbChip& chip = usb.Attach(TARGET);
    chip.SetKey(0x02A3, {TARGET});
    chip.SetKeyBytes(0x0108, "YORSKE");
    chip.SetKey(0x02A4, {32, 0});
    chip.SetKey(0x00EF, {0xFEFF, 0xFE8F, 0xFF98, 0x8359});
    chip.SetDfu(stage.dfu);
    const CString file = AppendPath(dataFolder, "update.dfu");
    DfuFile::ReadPayload(file, g_payload);
    g_chip = &chip;
    g_clock = &clock;
    std::atexit(SayChipRecord);

    // As main does, in the data folder the parent looks at.
    setenv("XDG_DATA_HOME", dataFolder, 1);
    PrepareProgramFolder();
    ChildRunProgram(
        [&file, &stage](CUpdaterDlg& main)
        {
            g_mainWindow = main.m_hWnd;
            if (!DriveToStage(main, file, stage))
            {
                ChildSay("ROAD FAILED");
                std::_Exit(3);
            }
            ChildSay("AT receivedBytes=" + std::to_string(g_chip->ReceivedBytes()));
            ChildSay(stage.cue);
            std::thread(ProbeTheWindow).detach();
        });
}

// ---- The parent: starts the child, ends it, reads what it said ----

ChildOutcome RunChild(const ProgramEnd& row, const Stage& stage)
{
    TempFolder data;
    data.WriteFile("update.dfu", DfuFile::Compose("YORSKE#4D10", StageImage(stage)));
    return RunChildProgram(row, CHILD_TEST, CHILD_VARIABLE, data, {{STAGE_VARIABLE, stage.name}}, stage.cue);
}

// clang-format off
const ProgramEnd kEnds[] = {
    {"LogoutSigtermThenSighup", {SIGTERM, SIGHUP}, false, 0},
    {"Sigterm",                 {SIGTERM},         false, 0},
    {"Sighup",                  {SIGHUP},          false, 0},
    {"Sigint",                  {SIGINT},          false, 0},
    {"DisplayLost",             {},                true,  1},
};
// A logout and the lost display during the download.
const ProgramEnd kDownloadEnds[] = {kEnds[0], kEnds[4]};
// clang-format on

// What one child said and how it ended, against the row.
void CheckOutcome(const ProgramEnd& row, const Stage& stage, const ChildOutcome& outcome)
{
    const std::string end = outcome.LastLine("END ");
    std::vector<ChildLine> probes;
    for (const ChildLine& said : outcome.lines)
    {
        if (outcome.cued && said.line.rfind("PROBE ", 0) == 0 && said.at > outcome.endAsked)
            probes.push_back(said);
    }
    ASSERT_NO_FATAL_FAILURE(CheckChildEnded(row, outcome, std::string("the ") + stage.name));
    std::printf("[ %s, %s ] %s, %s, %zu probes after the end was asked; exit %lld ms after the end was "
                "asked\n",
                stage.name, row.name, outcome.LastLine("AT ").c_str(), end.c_str(), probes.size(),
                outcome.EndMilliseconds());
    EXPECT_EQ(Field(end, "dfuResets"), 1) << "the chip is left waiting for its reset";
    EXPECT_GE(Field(end, "manifestedMs"), static_cast<long>(stage.dfu.manifestMs)) << "reset before its time";
    EXPECT_EQ(Field(end, "newImage"), 1) << "the chip does not run the whole new image";
    EXPECT_EQ(Field(end, "dfuMode"), 0) << "the chip is left in DFU mode";
    if (stage.cueAtBytes)
    {
        const long atCue = Field(outcome.LastLine("AT "), "receivedBytes");
        EXPECT_LT(atCue, static_cast<long>(StageImage(stage).size())) << "the end came after the download";
    }
    // Right after: a run-mode wait or the manifestation's bound would be seconds.
    EXPECT_LT(Field(end, "realMsSinceReset"), 2000) << end;
    if (row.displayLost)
        return;
    EXPECT_TRUE(outcome.configurationKept);
    // The window answers throughout; a window held by the wait would leave a
    // probe unanswered for the rest of the chip's time (seconds here).
    ASSERT_GE(probes.size(), 10u) << "the window stopped answering";
    long longestWait = 0;
    for (const ChildLine& probe : probes)
    {
        longestWait = std::max(longestWait, Field(probe.line, "waitMs"));
        EXPECT_NE(probe.line.find(" visible=1 "), std::string::npos) << probe.line;
    }
    std::printf("[ %s, %s ] the longest wait of the window's answer after the end was asked: %ld ms\n",
                stage.name, row.name, longestWait);
    EXPECT_LT(longestWait, 1000);
    const std::string& last = probes.back().line;
    EXPECT_EQ(last.substr(last.find(" status=") + 8), GetTextHeadsetFinishingUpdate(0).str());
}

// Every ending of the rows at the stage, each in its own process, all at once.
void EndEachAt(const Stage& stage, const ProgramEnd* rows, size_t count)
{
    EndEachInItsOwnChild(
        rows, count, [&stage](const ProgramEnd& row) { return RunChild(row, stage); },
        [&stage](const ProgramEnd& row, const ChildOutcome& outcome) { CheckOutcome(row, stage, outcome); });
}

// Every way the program is made to end during manifestation.
TEST(ProgramEndRoadTest, EndsOnlyAfterTheChipsResetAndRightAfterIt)
{
    EndEachAt(kStages[0], kEnds, std::size(kEnds));
}

// A logout or the lost display at the 15th block of the download: the
// session sends the rest of the image, manifests it and resets the chip,
// which runs the new image in run mode; the process ends right after.
TEST(ProgramEndRoadTest, ADownloadEndedMidwayEndsInTheNewImageInRunMode)
{
    EndEachAt(kStages[1], kDownloadEnds, std::size(kDownloadEnds));
}
} // namespace
