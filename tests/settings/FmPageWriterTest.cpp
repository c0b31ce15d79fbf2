#include "settings/FmPageWriter.h"
#include "tests/settings/SettingsWriterRig.h"

#include <functional>

namespace
{
// Region Europe, current 101.10 MHz on preset 3, presets 87.50 MHz upwards in
// 100 kHz steps, RDS AF on; the block's own tag in word 42 is never sent.
DeviceSettings Working(WORD productId)
{
    DeviceSettings working;
    working.m_productId = productId;
    working.m_settings[WORD_FM_REGION] = 4;
    working.m_settings[WORD_FM_BLOCK_MARKER] = 0x1234;
    working.m_settings[WORD_FM_FREQUENCY] = 10110;
    working.m_settings[WORD_FM_CURRENT_PRESET] = 3;
    for (int i = 0; i < 10; ++i)
        working.m_settings[WORD_FM_FIRST_PRESET + i] = 8750 + 10 * i;
    working.m_settings[WORD_FM_FIRST_PRESET + 9] = 0; // preset 10 cleared
    working.m_settings[WORD_RDS_AF] = 1;
    return working;
}

// The FM record of Working(): tag, current frequency and preset, ten presets, RDS AF, region.
std::vector<WORD> Record(WORD tag)
{
    return {tag,    0x277E, 0x0003, 0x222E, 0x2238, 0x2242, 0x224C, 0x2256,
            0x2260, 0x226A, 0x2274, 0x227E, 0x0000, 0x0001, 0x0004};
}
std::vector<WORD> SixPresetRecord()
{
    return {0x56E9, 0x277E, 0x0003, 0x222E, 0x2238, 0x2242, 0x224C, 0x2256, 0x2260, 0x0001, 0x0004};
}

std::vector<BYTE> Request(BYTE command, BYTE key, const std::vector<WORD>& words, bool highFirst)
{
    std::vector<BYTE> bytes = {0x01, command, key, static_cast<BYTE>(words.size())};
    for (WORD word : words)
    {
        BYTE hi = static_cast<BYTE>(word >> 8);
        BYTE lo = static_cast<BYTE>(word);
        bytes.insert(bytes.end(),
                     highFirst ? std::initializer_list<BYTE>{hi, lo} : std::initializer_list<BYTE>{lo, hi});
    }
    bytes.insert(bytes.end(), {0x00, 0x00});
    return bytes;
}

const std::vector<BYTE> VERSION_QUERY = {0x01, 0x01, 0x00, 0x00};
const std::vector<BYTE> STATE_QUERY = {0x01, 0x12, 0x00, 0x00};
} // namespace

TEST(FmPageWriterTest, CommandProtocolRequestsPerProductGroup)
{
    struct Row
    {
        const char* name;
        WORD productId;
        std::vector<std::vector<BYTE>> expected;
    };
    const Row rows[] = {
        {"single interface, interface version",
         0x3142,
         {VERSION_QUERY, Request(0x04, 0x15, Record(0x66E9), true)}},
        {"single interface, firmware version",
         0x5510,
         {VERSION_QUERY, Request(0x04, 0x15, Record(0x66E9), true)}},
        {"older tag with the follow-up",
         0x5416,
         {VERSION_QUERY, Request(0x04, 0x15, Record(0x56E9), true),
          Request(0x11, 0x15, Record(0x56E9), false)}},
        {"six presets: presets 7 to 10 not sent",
         0x6010,
         {VERSION_QUERY, Request(0x04, 0x15, SixPresetRecord(), true),
          Request(0x11, 0x15, SixPresetRecord(), false)}},
        {"state-checked", 0x3150, {STATE_QUERY, Request(0x04, 0x44, Record(0x66E9), true)}},
        {"state-checked without the query", 0x4D86, {Request(0x04, 0x44, Record(0x66E9), true)}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(row.productId);
        EXPECT_TRUE(WriteFmPageSettings(rig.m_device, Working(row.productId)));
        rig.ExpectRequests(device, row.expected);
    }
}

TEST(FmPageWriterTest, TwoInterfaceProductsWriteToTheSecondAfterBothVersionsMatched)
{
    SettingsWriterRig rig;
    SimulatedHidDevice& first = rig.AddHeadset(0x4210, {1, 2, 0, 0});
    SimulatedHidDevice& second = rig.AddSecondInterface(0x4210, {1, 0, 0, 0});
    EXPECT_TRUE(WriteFmPageSettings(rig.m_device, Working(0x4210)));
    rig.ExpectRequests(first, {VERSION_QUERY});
    rig.ExpectRequests(second, {VERSION_QUERY, Request(0x04, 0x15, Record(0x66E9), true)});

    rig.m_device.m_deviceSettings.m_deviceVersion02.m_minor = 1;
    EXPECT_FALSE(WriteFmPageSettings(rig.m_device, Working(0x4210)));
    EXPECT_EQ(second.ReceivedCommands(4).size(), 1u);
}

TEST(FmPageWriterTest, ReportProductSendsTheRecordLowByteFirst)
{
    SettingsWriterRig rig;
    SimulatedHidDevice& device = rig.AddHeadset(0x6806);
    EXPECT_TRUE(WriteFmPageSettings(rig.m_device, Working(0x6806)));
    std::vector<SimulatedTransfer> received = device.Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].kind, SimulatedTransfer::OUTPUT_REPORT);
    std::vector<BYTE> expected = Request(0x3C, 0x04, Record(0x66E9), false);
    expected[3] = 0x08; // the key takes the place of the count
    expected.resize(4 + 30);
    EXPECT_EQ(std::vector<BYTE>(received[0].bytes.begin(), received[0].bytes.begin() + 34), expected);
    EXPECT_EQ(std::count(received[0].bytes.begin() + 34, received[0].bytes.end(), 0), 62 - 34);
}

TEST(FmPageWriterTest, DfuRoadWritesTheBlockWhereTheModelKeepsOne)
{
    {
        SettingsWriterRig rig;
        SimulatedChip& chip = rig.AddDfuDevice(0x4D85, {1, 0, 0, 0}, {});
        EXPECT_TRUE(WriteFmPageSettings(rig.m_device, Working(0x4D85)));
        std::vector<BYTE> bytes;
        for (WORD word : Record(0x66E9))
            bytes.insert(bytes.end(), {static_cast<BYTE>(word), static_cast<BYTE>(word >> 8)});
        EXPECT_EQ(rig.KeyWrites(chip), (std::vector<std::pair<WORD, std::vector<BYTE>>>{{0x029F, bytes}}));
    }
    {
        SettingsWriterRig rig;
        SimulatedChip& chip = rig.AddDfuDevice(0x4D10, {3, 0, 0, 0}, {30, 0});
        EXPECT_TRUE(WriteFmPageSettings(rig.m_device, Working(0x4D10)));
        EXPECT_TRUE(chip.Writes().empty());
        EXPECT_EQ(chip.Reads().size(), 2u);
    }
}

TEST(FmPageWriterTest, FailuresAreReported)
{
    struct Row
    {
        const char* name;
        WORD productId;
        std::function<void(SettingsWriterRig& rig, SimulatedHidDevice& device)> fault;
        size_t writesSent;
    };
    const Row rows[] = {
        {"device gone", 0x3142, [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Unplug(); }, 0},
        {"another product", 0x3142,
         [](SettingsWriterRig& rig, SimulatedHidDevice&) { rig.m_device.m_productId = 0x3143; }, 0},
        {"other version", 0x5510,
         [](SettingsWriterRig& rig, SimulatedHidDevice&) {
             rig.m_device.m_deviceSettings.m_firmwareVersion = {0, 9};
         },
         0},
        {"write refused", 0x3142,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { SettingsWriterRig::Refuse(device, 4); }, 1},
        {"unplugged before the follow-up", 0x5416,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().unplugAfterRequests = 3; }, 2},
        {"six presets, follow-up refused", 0x6010,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { SettingsWriterRig::Refuse(device, 17); }, 2},
        {"state query refused", 0x3150,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { SettingsWriterRig::Refuse(device, 18); }, 0},
        {"state-checked write unanswered", 0x4D16,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().noAnswer = true; }, 1},
        {"report refused", 0x6806,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { SettingsWriterRig::RefuseReport(device, 4); },
         1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(row.productId);
        row.fault(rig, device);
        EXPECT_FALSE(WriteFmPageSettings(rig.m_device, Working(row.productId)));
        size_t writes = device.ReceivedCommands(4).size() + device.ReceivedCommands(17).size();
        EXPECT_EQ(writes, row.writesSent);
    }
}

TEST(FmPageWriterTest, DfuFailuresAreReported)
{
    for (bool refuse : {true, false})
    {
        SCOPED_TRACE(refuse);
        SettingsWriterRig rig;
        SimulatedChip& chip = rig.AddDfuDevice(0x4D85, {1, 0, 0, 0}, {});
        if (refuse)
            chip.RefuseWrites(true);
        else
            chip.SetKey(DFU_KEY_PRODUCT_ID, {0x4D65});
        EXPECT_FALSE(WriteFmPageSettings(rig.m_device, Working(0x4D85)));
        EXPECT_EQ(chip.Writes().size(), refuse ? 1u : 0u);
    }
}
