// The products that restart from their run mode into DFU mode for an update
// (0x6020, 0x6022, 0x6024), from the FIRMWARE UPDATE page of the real main
// window: the headset in run mode on its vendor interface asked for its
// version, told to restart, found again in DFU mode under its DFU-mode id on
// USB and as a chip behind the library, flashed through the library's steps,
// and seen back in run mode on its vendor interface.
#include "tests/flows/DfuRestartRoadFixture.h"

#include "platform/dfu/DfuFile.h"

#include <functional>
#include <string>

namespace
{
class DfuRestartRoadTest : public DfuRestartRoadFixture, public ::testing::WithParamInterface<WORD>
{
};

TEST_P(DfuRestartRoadTest, RestartsIntoDfuModeIsFlashedAndComesBack)
{
    const WORD productId = GetParam();
    const std::string identification = Identification(productId);
    PlugHeadset(productId);
    const std::string file = DfuFile::Compose(identification, "image");
    ServeFirmware(productId, "v1.3", "restart.img", file);
    EnterPageAsRecognized(productId, 1, 2);
    TakeOfferAndStart();
    EXPECT_EQ(Job().m_state, JOB_DFU_PREPARING) << StatusLine();
    EXPECT_EQ(m_main.Device().m_deviceStatusWord, productId + 1);
    EXPECT_EQ(m_runMode->ReceivedCommands(CMD_RESTART).size(), 1u);

    PlayUpdateAndComeBack();
    const int opensBefore = m_runMode->OpenCount();
    RunToEnd();
    EXPECT_GT(m_runMode->OpenCount(), opensBefore) << "seen back on its vendor interface";

    EXPECT_EQ(m_chip->InstalledFirmware(), identification);
    EXPECT_EQ(StatusLine(), "Firmware updated successfully");
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_EQ(m_main.m_recordedReturnPages, std::vector<int>{PAGE_FIRMWARE_UPDATE});
}

INSTANTIATE_TEST_SUITE_P(Products, DfuRestartRoadTest, ::testing::Values(0x6020, 0x6022, 0x6024));

// The restart's faults end the run before the library starts a step.
struct RestartFaultRow
{
    const char* name;
    std::function<void(DfuRestartRoadTest& road)> arrange;
    const char* status;
    size_t restarts; // command 14 requests the headset took
};

// clang-format off
const RestartFaultRow g_restartFaultRows[] = {
    {"another version than the recorded one", [](DfuRestartRoadTest& road) { road.m_runMode->Setup().version = {1, 1, 2, 0}; },
     "Failed to update firmware. Not the recognized device", 0},
    {"gone before the restart", [](DfuRestartRoadTest& road) { road.m_runMode->Unplug(); },
     "Failed to update firmware. Not the recognized device", 0},
    {"never shows up in DFU mode", [](DfuRestartRoadTest& road) { road.m_showsUpInDfuMode = false; },
     "Failed to update firmware. Not the recognized device[9][2]o", 1},
};
// clang-format on

class DfuRestartFaultTest : public DfuRestartRoadTest
{
};

TEST_F(DfuRestartFaultTest, EachFaultEndsBeforeTheLibraryStarts)
{
    for (const RestartFaultRow& row : g_restartFaultRows)
    {
        SCOPED_TRACE(row.name);
        m_main.ShowWelcomePage();
        m_chip = nullptr;
        m_showsUpInDfuMode = true;
        PlugHeadset(0x6020);
        ServeFirmware(0x6020, "v1.3", "restart.img", DfuFile::Compose(Identification(0x6020), "image"));
        EnterPageAsRecognized(0x6020, 1, 2);
        row.arrange(*this);
        TakeOfferAndStart();
        RunToEnd();

        EXPECT_EQ(StatusLine(), row.status);
        EXPECT_FALSE(m_main.IsBusy());
        EXPECT_EQ(m_runMode->ReceivedCommands(CMD_RESTART).size(), row.restarts);
        EXPECT_EQ(m_chip, nullptr);
        m_runMode->Unplug();
        m_dfuMode->Unplug();
    }
}
// The run's thread waits as long as ever for the headset to restart and to
// show up in DFU mode, while the window's thread never waits: 3 + 4 + 3 + 1 s
// after the restart command, 3 s before the library's first look, and a
// second between its looks while it finds no chip.
TEST_F(DfuRestartFaultTest, TheRestartWaitsKeepTheirLengths)
{
    struct Row
    {
        bool chipInLibrary;
        std::vector<DWORD> waits;
        const char* status;
    };
    std::vector<DWORD> neverThere = {3000, 4000, 3000, 1000, 3000};
    neverThere.insert(neverThere.end(), 599, 1000); // 600 looks in all
    // The chip found stays on the library's bus, so the road without it comes first.
    const Row rows[] = {
        {false, neverThere, "Failed to update firmware. Cannot get device[8][0]"},
        {true, {3000, 4000, 3000, 1000, 3000}, "Firmware updated successfully"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.chipInLibrary ? "the library finds the chip" : "the library finds no chip");
        m_main.ShowWelcomePage();
        m_chip = nullptr;
        m_chipInLibrary = row.chipInLibrary;
        PlugHeadset(0x6020);
        ServeFirmware(0x6020, "v1.3", "restart.img", DfuFile::Compose(Identification(0x6020), "image"));
        EnterPageAsRecognized(0x6020, 1, 2);
        const size_t before = m_clock.WorkerWaits().size();
        TakeOfferAndStart();
        const std::vector<DWORD> waits = m_clock.WorkerWaits();
        std::vector<DWORD> longWaits;
        for (size_t i = before; i < waits.size(); ++i)
            if (waits[i] >= 1000)
                longWaits.push_back(waits[i]);
        EXPECT_EQ(longWaits, row.waits);
        if (row.chipInLibrary)
            PlayUpdateAndComeBack();
        RunToEnd();
        EXPECT_EQ(StatusLine(), row.status);
        EXPECT_FALSE(m_main.IsBusy());
        m_runMode->Unplug();
        m_dfuMode->Unplug();
    }
}

} // namespace
