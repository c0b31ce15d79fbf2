/*
 * Tests WriteSpeedDialSettings for each product group against the rig's simulated headsets and
 * chip. Word-write products get one command-4 request per number with its count and a zero word.
 * Report products get one output report per number carrying text and a zero. The DFU road gets
 * three 40-byte key writes. Failure rows check that the writer reports false and how many number
 * writes reached the device before it stopped.
 */
#include "settings/SpeedDialWriter.h"
#include "tests/settings/SettingsWriterRig.h"

#include <functional>

namespace
{
// Twenty digits is the longest number used, and it exactly fills the DFU road's twenty units.
const char* const TWENTY_DIGITS = "12345678901234567890";

// Only the product id and the three numbers are filled; every other field keeps its default.
DeviceSettings Working(WORD productId, const char* first, const char* second, const char* third)
{
    DeviceSettings working;
    working.m_productId = productId;
    working.m_speedDialNumbers[0] = first;
    working.m_speedDialNumbers[1] = second;
    working.m_speedDialNumbers[2] = third;
    return working;
}

// A word write of a number's characters, high byte first, and the zero after it.
std::vector<BYTE> NumberRequest(BYTE key, const std::string& number, BYTE count)
{
    // The header is 0x01, command 0x04, key and count; each character follows as a zero byte and
    // the character. For example, "112" with count 3 gives 01 04 5A 03 00 31 00 31 00 32 00 00.
    std::vector<BYTE> bytes = {0x01, 0x04, key, count};
    for (char c : number)
        bytes.insert(bytes.end(), {0x00, static_cast<BYTE>(c)});
    bytes.insert(bytes.end(), {0x00, 0x00});
    return bytes;
}

const std::vector<BYTE> VERSION_QUERY = {0x01, 0x01, 0x00, 0x00};
// Command 0x12 is 18, the command the "state not ready" row refuses.
const std::vector<BYTE> STATE_QUERY = {0x01, 0x12, 0x00, 0x00};
} // namespace

// This product sends an empty number with count 0, and its second interface gets only the version
// query.
TEST(SpeedDialWriterTest, TwoInterfaceProductsSendCountsAsTheyAreToTheFirstInterface)
{
    SettingsWriterRig rig;
    SimulatedHidDevice& first = rig.AddHeadset(0x4210, {1, 2, 0, 0});
    SimulatedHidDevice& second = rig.AddSecondInterface(0x4210, {1, 0, 0, 0});
    EXPECT_TRUE(WriteSpeedDialSettings(rig.m_device, Working(0x4210, "112", "", TWENTY_DIGITS)));
    rig.ExpectRequests(first, {VERSION_QUERY, NumberRequest(0x5A, "112", 3), NumberRequest(0x5B, "", 0),
                               NumberRequest(0x5C, TWENTY_DIGITS, 20)});
    rig.ExpectRequests(second, {VERSION_QUERY});
}

TEST(SpeedDialWriterTest, CommandProtocolGroupsSendAnEmptyNumberAsOneZeroWord)
{
    struct Row
    {
        const char* name;
        WORD productId;
        std::vector<std::vector<BYTE>> expected;
    };
    // Here an empty number still carries a single zero word but is sent with count 1. Two products
    // use keys 0x5A to 0x5C after a version query, and two use keys 0x37 to 0x39, one of them
    // without the state query.
    const Row rows[] = {
        {"interface version",
         0x3136,
         {VERSION_QUERY, NumberRequest(0x5A, "+4930", 5), NumberRequest(0x5B, "", 1),
          NumberRequest(0x5C, "*#1", 3)}},
        {"firmware version",
         0x5510,
         {VERSION_QUERY, NumberRequest(0x5A, "+4930", 5), NumberRequest(0x5B, "", 1),
          NumberRequest(0x5C, "*#1", 3)}},
        {"state-checked",
         0x6500,
         {STATE_QUERY, NumberRequest(0x37, "+4930", 5), NumberRequest(0x38, "", 1),
          NumberRequest(0x39, "*#1", 3)}},
        {"state-checked without the query",
         0x6481,
         {NumberRequest(0x37, "+4930", 5), NumberRequest(0x38, "", 1), NumberRequest(0x39, "*#1", 3)}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(row.productId);
        EXPECT_TRUE(WriteSpeedDialSettings(rig.m_device, Working(row.productId, "+4930", "", "*#1")));
        rig.ExpectRequests(device, row.expected);
    }
}

TEST(SpeedDialWriterTest, ReportProductsSendEachNumberAsTextWithItsZero)
{
    // Each report starts 01 3C 04 followed by the number's index 05, 06 or 07, then the text and
    // one zero.
    for (WORD productId : {0x6A02, 0x3126})
    {
        SCOPED_TRACE(productId);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(productId);
        EXPECT_TRUE(WriteSpeedDialSettings(rig.m_device, Working(productId, "112", "", TWENTY_DIGITS)));
        std::vector<SimulatedTransfer> received = device.Received();
        ASSERT_EQ(received.size(), 3u);
        std::vector<BYTE> third = {0x01, 0x3C, 0x04, 0x07};
        third.insert(third.end(), TWENTY_DIGITS, TWENTY_DIGITS + 20);
        third.push_back(0x00);
        const std::vector<BYTE> expected[] = {
            {0x01, 0x3C, 0x04, 0x05, '1', '1', '2', 0x00}, {0x01, 0x3C, 0x04, 0x06, 0x00}, third};
        for (size_t i = 0; i < 3; ++i)
        {
            EXPECT_EQ(received[i].kind, SimulatedTransfer::OUTPUT_REPORT);
            EXPECT_EQ(
                std::vector<BYTE>(received[i].bytes.begin(), received[i].bytes.begin() + expected[i].size()),
                expected[i]);
            // The tail must hold 62 minus the prefix length zero bytes; after the 8-byte first
            // report that is 54.
            EXPECT_EQ(std::count(received[i].bytes.begin() + expected[i].size(), received[i].bytes.end(), 0),
                      static_cast<long>(62 - expected[i].size()));
        }
    }
}

TEST(SpeedDialWriterTest, ProductsWithoutNumbersSendNothing)
{
    SettingsWriterRig rig;
    // This product takes no numbers: nothing is sent, yet the writer still reports success.
    SimulatedHidDevice& device = rig.AddHeadset(0x6841);
    EXPECT_TRUE(WriteSpeedDialSettings(rig.m_device, Working(0x6841, "1", "2", "3")));
    EXPECT_TRUE(device.Received().empty());
}

TEST(SpeedDialWriterTest, DfuRoadWritesThreeKeysOfTwentyUnits)
{
    SettingsWriterRig rig;
    // Keys 0x2280 to 0x2282 each receive 40 bytes, which is twenty two-byte units with the
    // character in the low byte. The empty number is all zeros, and twenty digits leave no room
    // for a zero.
    SimulatedChip& chip = rig.AddDfuDevice(0x4D10, {4, 3, 0, 0}, {43, 0});
    EXPECT_TRUE(WriteSpeedDialSettings(rig.m_device, Working(0x4D10, "112", "", TWENTY_DIGITS)));
    std::vector<BYTE> first(40, 0);
    first[0] = first[2] = '1';
    first[4] = '2';
    std::vector<BYTE> third(40, 0);
    for (int i = 0; i < 20; ++i)
        third[2 * i] = static_cast<BYTE>(TWENTY_DIGITS[i]);
    EXPECT_EQ(rig.KeyWrites(chip),
              (std::vector<std::pair<WORD, std::vector<BYTE>>>{
                  {0x2280, first}, {0x2281, std::vector<BYTE>(40, 0)}, {0x2282, third}}));
}

TEST(SpeedDialWriterTest, FailuresAreReportedAndStopTheNumbers)
{
    struct Row
    {
        const char* name;
        WORD productId;
        std::function<void(SettingsWriterRig& rig, SimulatedHidDevice& device)> fault;
        size_t writesSent; // word writes or reports that reached the device
    };
    // Refuses only the report whose index byte is 6, the second number. That refused report still
    // counts as reached, which gives 2.
    auto refuseSecondReport = [](SettingsWriterRig&, SimulatedHidDevice& device)
    {
        device.OnReport(4, [](SimulatedHidDevice&, const std::vector<BYTE>& report, std::vector<BYTE>&)
                        { return report[3] == 6 ? BYTE{2} : BYTE{0}; });
    };
    // With unplugAfterRequests 3, the version query and two writes get through, which gives 2. A
    // changed product id or device version stops the writer before any number is written.
    const Row rows[] = {
        {"device gone", 0x3136, [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Unplug(); }, 0},
        {"another product", 0x5510,
         [](SettingsWriterRig& rig, SimulatedHidDevice&) { rig.m_device.m_productId = 0x5520; }, 0},
        {"other version", 0x3136,
         [](SettingsWriterRig& rig, SimulatedHidDevice&) {
             rig.m_device.m_deviceSettings.m_deviceVersion01 = {1, 1};
         },
         0},
        {"first number refused", 0x3136,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { SettingsWriterRig::Refuse(device, 4); }, 1},
        {"unplugged after the first number", 0x5510,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().unplugAfterRequests = 3; }, 2},
        {"state not ready", 0x6500,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { SettingsWriterRig::Refuse(device, 18); }, 0},
        {"acknowledged report refused", 0x6A02, refuseSecondReport, 2},
        {"table report refused", 0x6800, refuseSecondReport, 2},
        {"unplugged after the first report", 0x6A02,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().unplugAfterRequests = 2; }, 2},
        {"report unanswered", 0x6A02,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().noAnswer = true; }, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(row.productId);
        row.fault(rig, device);
        EXPECT_FALSE(WriteSpeedDialSettings(rig.m_device, Working(row.productId, "1", "2", "3")));
        size_t sent = 0;
        for (const SimulatedTransfer& transfer : device.Received())
        {
            // Word writes carry the command in byte 1 and reports in byte 2, after 01 3C.
            BYTE command = transfer.kind == SimulatedTransfer::WRITE ? transfer.bytes[1] : transfer.bytes[2];
            sent += command == 4 ? 1 : 0;
        }
        EXPECT_EQ(sent, row.writesSent);
    }
}

TEST(SpeedDialWriterTest, DfuFailuresAreReported)
{
    // The chip leaves the bus after 0 or 1 key writes, and the writer must stop there, so the key
    // writes seen equal leaveAfter.
    for (int leaveAfter : {0, 1})
    {
        SCOPED_TRACE(leaveAfter);
        SettingsWriterRig rig;
        SimulatedChip& chip = rig.AddDfuDevice(0x4D10, {4, 3, 0, 0}, {43, 0});
        chip.LeaveBusAfterWrites(leaveAfter);
        EXPECT_FALSE(WriteSpeedDialSettings(rig.m_device, Working(0x4D10, "1", "2", "3")));
        EXPECT_EQ(chip.Writes().size(), static_cast<size_t>(leaveAfter));
    }
}
