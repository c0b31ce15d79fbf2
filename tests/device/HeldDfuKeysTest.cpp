// The keys an update cleared, held in the program folder's file per device
// address until their device gives its verdict: kept apart per device, never
// overwritten by a later run's cleared bytes, and settled on the first DFU
// device by what it runs.
#include "device/HeldDfuKeys.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr WORD KEY_VERSION = 0x02A4;
constexpr WORD KEY_VOX_INTERCOM = 0x0298;
constexpr WORD KEY_VOX_PHONE = 0x0299;
const BYTE VERSION_32[4] = {32, 0, 0, 0};
const BYTE ON[2] = {1, 0};
const BYTE OFF[2] = {0, 0};
// Key 0x0001 of the address text "BCDE9A[125634]".
const std::vector<WORD> ADDRESS = {0x0012, 0x5634, 0x789A, 0xBCDE};
constexpr const char* OWNER = "BCDE9A[125634]";

HeldDfuKeys Held(const char* owner, FirmwareVersion ran, bool withVersion)
{
    HeldDfuKeys held;
    held.m_owner = owner;
    held.m_ran = ran;
    if (withVersion)
        held.Add(KEY_VERSION, VERSION_32, 4);
    held.Add(KEY_VOX_INTERCOM, ON, 2);
    held.Add(KEY_VOX_PHONE, ON, 2);
    return held;
}

class HeldDfuKeysTest : public ::testing::Test
{
protected:
    TempProgramFolder m_folder;
};

TEST_F(HeldDfuKeysTest, KeysOfEachDeviceAreKeptApartUntilReleased)
{
    EXPECT_FALSE(HeldDfuKeys::AnyHeld());
    ASSERT_TRUE(Held("AAAAAA[111111]", {3, 2, 0, 0}, true).Save());
    ASSERT_TRUE(Held("BBBBBB[222222]", {3, 3, 1, 7}, false).Save());

    HeldDfuKeys first;
    ASSERT_TRUE(HeldDfuKeys::Load("AAAAAA[111111]", first));
    ASSERT_EQ(first.m_keys.size(), 3u);
    EXPECT_EQ(first.Find(KEY_VERSION)->bytes, std::vector<BYTE>(VERSION_32, VERSION_32 + 4));
    EXPECT_EQ(first.Find(KEY_VOX_PHONE)->bytes, std::vector<BYTE>(ON, ON + 2));
    EXPECT_EQ(first.m_ran.m_minor, 2);
    HeldDfuKeys second;
    ASSERT_TRUE(HeldDfuKeys::Load("BBBBBB[222222]", second));
    EXPECT_EQ(second.m_keys.size(), 2u);
    EXPECT_EQ(second.Find(KEY_VERSION), nullptr);
    EXPECT_EQ(second.m_ran.m_releaseType, 1);
    EXPECT_EQ(second.m_ran.m_number, 7);
    HeldDfuKeys none;
    EXPECT_FALSE(HeldDfuKeys::Load("CCCCCC[333333]", none));

    HeldDfuKeys::Release("AAAAAA[111111]");
    EXPECT_FALSE(HeldDfuKeys::Load("AAAAAA[111111]", first));
    EXPECT_TRUE(HeldDfuKeys::AnyHeld());
    HeldDfuKeys::Release("BBBBBB[222222]");
    EXPECT_FALSE(HeldDfuKeys::AnyHeld());
}

// A second run on a device whose keys an earlier run cleared and still holds:
// the earlier bytes stay, not the cleared ones.
TEST_F(HeldDfuKeysTest, AKeyHeldAlreadyKeepsItsEarlierBytes)
{
    HeldDfuKeys held = Held(OWNER, {3, 2, 0, 0}, false);
    held.Add(KEY_VOX_INTERCOM, OFF, 2);
    EXPECT_EQ(held.Find(KEY_VOX_INTERCOM)->bytes, std::vector<BYTE>(ON, ON + 2));
    EXPECT_EQ(held.m_keys.size(), 2u);
}

TEST_F(HeldDfuKeysTest, AFileThatIsNoListOfHeldKeysHoldsNothing)
{
    m_folder.WriteFile("HeldDeviceKeys.kolvukeys", "garbage\nBCDE9A[125634];3.2;0298;01\n;;;\n");
    EXPECT_FALSE(HeldDfuKeys::AnyHeld());
    HeldDfuKeys held;
    EXPECT_FALSE(HeldDfuKeys::Load(OWNER, held));
    ASSERT_TRUE(Held(OWNER, {3, 2, 0, 0}, false).Save());
    EXPECT_TRUE(HeldDfuKeys::Load(OWNER, held));
    EXPECT_EQ(held.m_keys.size(), 2u);
}

struct FateRow
{
    const char* name;
    bool withVersion;
    bool versionKeyEmpty;
    FirmwareVersion running;
    HeldKeysMoment moment;
    HeldKeysFate fate;
};

class HeldDfuKeysFateTest : public HeldDfuKeysTest, public ::testing::WithParamInterface<FateRow>
{
};

TEST_P(HeldDfuKeysFateTest, FollowsWhatTheDeviceRuns)
{
    const FateRow& row = GetParam();
    EXPECT_EQ(Held(OWNER, {3, 3, 0, 0}, row.withVersion).FateOn(row.versionKeyEmpty, row.running, row.moment),
              row.fate);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(HeldDfuKeys, HeldDfuKeysFateTest, ::testing::Values(
    // With the version key: an empty key is the firmware that ran, new firmware writes its own.
    FateRow{"VersionKeyEmpty",         true,  true,  {4, 2, 0, 0}, HELD_KEYS_BEFORE_VERDICT, HELD_KEYS_GIVE_BACK},
    FateRow{"VersionKeyWritten",       true,  false, {3, 3, 0, 0}, HELD_KEYS_AFTER_FAILURE,  HELD_KEYS_RELEASE},
    // Without it, the version shown tells; the same version may have been sent again.
    FateRow{"SameVersionBeforeVerdict",false, false, {3, 3, 0, 0}, HELD_KEYS_BEFORE_VERDICT, HELD_KEYS_KEEP},
    FateRow{"SameVersionAfterFailure", false, false, {3, 3, 0, 0}, HELD_KEYS_AFTER_FAILURE,  HELD_KEYS_GIVE_BACK},
    FateRow{"OtherNumber",             false, false, {3, 3, 0, 2}, HELD_KEYS_AFTER_FAILURE,  HELD_KEYS_RELEASE},
    FateRow{"OtherVersion",            false, false, {4, 2, 0, 0}, HELD_KEYS_BEFORE_VERDICT, HELD_KEYS_RELEASE}),
    [](const ::testing::TestParamInfo<FateRow>& info) { return std::string(info.param.name); });
// clang-format on

// Settled on the first DFU device: given back to the device they were held
// for while its version key is empty, left for another device, kept while
// none can be reached.
TEST_F(HeldDfuKeysTest, SettledOnTheFirstDfuDeviceOnlyWhenItIsTheirs)
{
    ASSERT_TRUE(Held(OWNER, {3, 2, 0, 0}, true).Save());
    EXPECT_FALSE(SettleHeldDfuKeys(HELD_KEYS_AFTER_FAILURE)) << "no device";
    EXPECT_TRUE(HeldDfuKeys::AnyHeld());

    SimulatedChipBus bus;
    SimulatedChip& other = bus.Attach(MAKER_USB_VENDOR_ID, 0x5070);
    other.SetKey(0x02A3, {0x5070});
    other.SetKey(0x0001, {0x0099, 0x5634, 0x789A, 0xBCDE});
    other.SetKey(KEY_VERSION, {0, 0});
    EXPECT_TRUE(SettleHeldDfuKeys(HELD_KEYS_AFTER_FAILURE));
    EXPECT_TRUE(other.Writes().empty()) << "another device's keys";
    EXPECT_TRUE(HeldDfuKeys::AnyHeld());
    other.SetKey(0x0001, ADDRESS);
    other.SetKey(KEY_VOX_INTERCOM, {0});
    other.SetKey(KEY_VOX_PHONE, {0});
    EXPECT_TRUE(SettleHeldDfuKeys(HELD_KEYS_BEFORE_VERDICT));
    EXPECT_EQ(other.Key(KEY_VERSION), (std::vector<WORD>{32, 0}));
    EXPECT_EQ(other.Key(KEY_VOX_INTERCOM), std::vector<WORD>{1});
    EXPECT_EQ(other.Key(KEY_VOX_PHONE), std::vector<WORD>{1});
    EXPECT_FALSE(HeldDfuKeys::AnyHeld());
}
} // namespace
