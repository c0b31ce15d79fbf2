// A firmware package that names the right model but carries no image, offered
// by the server and started from the FIRMWARE UPDATE page of the real main
// window, for one product of every worker family: the run ends as "Firmware
// corrupted" before the transfer starts, and nothing but the family's own
// questions before the package check reaches the device.
#include "tests/flows/FlashingFamiliesRoadFixture.h"

#include "tests/flashing/FirmwarePackageBuilder.h"

#include <string>

namespace
{
// The minimum-version family reads its hardware value first.
constexpr BYTE CMD_READ_WORDS = 3;

struct EmptyPackageRow
{
    const char* family;
    WORD productId;
    BYTE asks; // the one command the family sends before it reads the package; 0 for none
};

// clang-format off
const EmptyPackageRow g_emptyPackageRows[] = {
    {"minimum version", 0x4210, CMD_READ_WORDS},
    {"two interfaces", 0x4310, 0},
    {"prepared", 0x3052, 0},
    {"reopen and check", 0x3342, 0},
    {"staged", 0x3340, 0},
    {"dual processor", 0x3150, 0},
    {"loader, two images", 0x5630, 0},
    {"loader", 0x5552, 0},
    {"reports with verify", 0x6A01, 0},
    {"reports with table answers", 0x6800, 0},
    {"camera two-stage", 0x3132, 0},
    {"loader wait", 0x3210, 0},
    {"voice prompt", 0x3110, 0},
    {"camera drive, plain activate", 0x6400, 0},
    {"camera drive, ready poll", 0x5520, 0},
    {"camera drive, card group", 0x5570, 0},
};
// clang-format on

class EmptyPackageRoadTest : public FlashingFamiliesRoadFixture,
                             public ::testing::WithParamInterface<EmptyPackageRow>
{
};

TEST_P(EmptyPackageRoadTest, IsCorruptedBeforeTheTransferStarts)
{
    const EmptyPackageRow& row = GetParam();
    SCOPED_TRACE(row.family);
    SimulatedDeviceSetup setup;
    setup.productId = row.productId;
    SimulatedHidDevice& device = m_headset.AddDevice(setup);
    ServeFirmware(row.productId, "v9.9", "empty.img", BuildPackage(row.productId, {}));
    EnterPageAsRecognized(row.productId, 1, 0);
    const size_t requestsBefore = device.Received().size();
    TakeOfferAndStart();
    ASSERT_TRUE(WaitForWorkerEnd());
    RunToEnd();

    EXPECT_EQ(StatusLine(), "Failed to update firmware. Firmware corrupted");
    EXPECT_FALSE(m_main.IsBusy());
    EXPECT_NE(m_main.m_progressBar.GetPos(), 100);
    EXPECT_TRUE(m_main.m_recordedReturnPages.empty()) << "no recognition after a run that flashed nothing";
    const std::vector<SimulatedTransfer> received = device.Received();
    for (size_t i = requestsBefore; i < received.size(); ++i)
        EXPECT_EQ(received[i].bytes.at(1), row.asks) << "request " << i;
}

INSTANTIATE_TEST_SUITE_P(Families, EmptyPackageRoadTest, ::testing::ValuesIn(g_emptyPackageRows));
} // namespace
