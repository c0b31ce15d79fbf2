/*
 * Checks the settings reads against the simulated headset. The main read asks key 4 for the
 * settings block and key 9 for two switch bits. The FM read asks key 0x15 and then keys 0x5A, 0x5B
 * and 0x5C for three speed-dial numbers, and the whole read runs the address command before both.
 * Most tests start from the fixture's marked record, whose untouched words show up as 700 + index,
 * and check both the record and the requests the device received. Refused keys give defaults
 * rather than failures, while a device that vanishes mid-read fails the read and leaves the record
 * as it was.
 */
#include "device/HidSettingsRead.h"
#include "tests/device/HidRoadFixture.h"

namespace
{
// Builds count consecutive words starting at first, so Words(3, 0x100) gives 0x100, 0x101, 0x102;
// a count of zero or less gives an empty vector.
std::vector<WORD> Words(int count, int first)
{
    std::vector<WORD> words;
    for (int i = 0; i < count; ++i)
        words.push_back(static_cast<WORD>(first + i));
    return words;
}
} // namespace

TEST_F(HidRoadTest, MainSettingsBlockAndSwitches)
{
    // The device answers key 4 with 25 words, 0x100 to 0x118. The checks below split them: words
    // 0–17 are taken, 18–24 are cleared to zero although the device sent them, and 25–29 keep
    // their marks because the answer ends at word 24.
    m_device->Setup().settings[4] = Words(25, 0x100);
    m_device->Setup().settings[9] = {0x0001}; // bytes 5, 6 = 00 01: FM Radio only
    DeviceSettings record = MarkedRecord();
    // Set to 1 here so the expectations below show that the settings read clears these fields
    // instead of leaving them as they were.
    record.m_plc = 1;
    record.m_micBoost = 1;
    ASSERT_TRUE(ReadSettingsOverHid(m_handle, record));
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(record.m_settings[i], 0x100 + i) << "word " << i;
    for (int i = 18; i <= 24; ++i)
        EXPECT_EQ(record.m_settings[i], 0) << "word " << i;
    for (int i = 25; i < 30; ++i)
        EXPECT_EQ(record.m_settings[i], 700 + i) << "word " << i;
    // Neither answer reaches words 30–38 here, yet they are expected to be zeroed, while word 41
    // onwards keeps its mark.
    for (int i = 30; i <= 38; ++i)
        EXPECT_EQ(record.m_settings[i], 0) << "word " << i;
    // Bit 0 of the key 9 word lands in word 39 and bit 1 in word 40.
    EXPECT_EQ(record.m_settings[39], 1);
    EXPECT_EQ(record.m_settings[40], 0);
    for (int i = 41; i < SETTINGS_WORD_COUNT; ++i)
        EXPECT_EQ(record.m_settings[i], 700 + i) << "word " << i;
    EXPECT_EQ(record.m_voxPhone, 0);
    EXPECT_EQ(record.m_edrOff, 0);
    EXPECT_EQ(record.m_plc, 0);
    EXPECT_EQ(record.m_micBoost, 0);
    EXPECT_EQ(record.m_radioTransmitGain, 0);
    EXPECT_EQ(record.m_audioChannelTimeout, 0);

    // Command 3 is the read. Each read starts 1, 3, key, 0, and the order key 4 then key 9 is part
    // of what is checked.
    std::vector<std::vector<BYTE>> reads = m_device->ReceivedCommands(3);
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ((std::vector<BYTE>(reads[0].begin(), reads[0].begin() + 4)), (std::vector<BYTE>{1, 3, 4, 0}));
    EXPECT_EQ((std::vector<BYTE>(reads[1].begin(), reads[1].begin() + 4)), (std::vector<BYTE>{1, 3, 9, 0}));
}

TEST_F(HidRoadTest, SwitchWords)
{
    struct SwitchRow
    {
        WORD word;
        int fmRadio;
        int smartphone;
    };
    // Each row pairs a key 9 word with the expected words 39 and 40. 0x0003 sets both, while bit 8
    // alone (0x0100) sets neither.
    const SwitchRow rows[] = {{0x0000, 0, 0}, {0x0001, 1, 0}, {0x0002, 0, 1}, {0x0003, 1, 1}, {0x0100, 0, 0}};
    for (const SwitchRow& row : rows)
    {
        SCOPED_TRACE(row.word);
        m_device->Setup().settings[9] = {row.word};
        // A default record rather than a marked one; the row checks only the two switch words.
        DeviceSettings record;
        ASSERT_TRUE(ReadSettingsOverHid(m_handle, record));
        EXPECT_EQ(record.m_settings[39], row.fmRadio);
        EXPECT_EQ(record.m_settings[40], row.smartphone);
    }
}

TEST_F(HidRoadTest, RefusedSettingsReadsGiveDefaults)
{
    // With key 4 refused the read still succeeds. Words 0 and 1 take default values, word 2 keeps
    // its mark, and both reads are still sent.
    RefuseKey(*m_device, 4);
    DeviceSettings record = MarkedRecord();
    ASSERT_TRUE(ReadSettingsOverHid(m_handle, record));
    EXPECT_EQ(record.m_settings[0], 0x1D21);
    EXPECT_EQ(record.m_settings[1], 0x183);
    EXPECT_EQ(record.m_settings[2], 702);
    EXPECT_EQ(record.m_settings[39], 1); // key 9 is still read
    EXPECT_EQ(m_device->ReceivedCommands(3).size(), 2u);

    // With key 9 refused, word 0 carries 0x1111 instead of the key 4 default above, and both
    // switch words drop to zero.
    RefuseKey(*m_device, 9);
    record = MarkedRecord();
    ASSERT_TRUE(ReadSettingsOverHid(m_handle, record));
    EXPECT_EQ(record.m_settings[0], 0x1111);
    EXPECT_EQ(record.m_settings[39], 0);
    EXPECT_EQ(record.m_settings[40], 0);
}

TEST_F(HidRoadTest, SettingsWordCountBeyondTheAnswerIsCut)
{
    // Word 25 is taken from the answer here, while it kept its mark when only 25 words were
    // offered, so how far the copy reaches depends on the answer's length.
    m_device->Setup().settings[4] = Words(60, 0x200);
    DeviceSettings record = MarkedRecord();
    ASSERT_TRUE(ReadSettingsOverHid(m_handle, record));
    EXPECT_EQ(record.m_settings[17], 0x200 + 17);
    EXPECT_EQ(record.m_settings[25], 0x200 + 25);
    // The answer holds 31 words: word 31 onwards is not read from beyond it.
    EXPECT_EQ(record.m_settings[41], 741);
}

TEST_F(HidRoadTest, FmBlockAndSpeedDialNumbers)
{
    // The FM read fills exactly words 41–55 from the fixture's key 0x15 answer and leaves its
    // neighbours 40 and 56 marked. It then reads the three speed-dial numbers from keys 0x5A, 0x5B
    // and 0x5C in that order.
    DeviceSettings record = MarkedRecord();
    ASSERT_TRUE(ReadFmAndSpeedDialOverHid(m_handle, record));
    const int expected[] = {4,    0x66E9, 10110, 3,    8750, 8800, 8850, 8900,
                            8950, 9000,   9050,  9100, 9150, 9200, 1};
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(record.m_settings[41 + i], expected[i]) << "word " << 41 + i;
    EXPECT_EQ(record.m_settings[40], 740);
    EXPECT_EQ(record.m_settings[56], 756);
    EXPECT_EQ(record.m_speedDialNumbers[0], "123");
    EXPECT_EQ(record.m_speedDialNumbers[1], "45");
    EXPECT_EQ(record.m_speedDialNumbers[2], "+6");
    std::vector<std::vector<BYTE>> reads = m_device->ReceivedCommands(3);
    ASSERT_EQ(reads.size(), 4u);
    const BYTE keys[] = {0x15, 0x5A, 0x5B, 0x5C};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(reads[i][2], keys[i]);
}

TEST_F(HidRoadTest, RefusedFmAndSpeedDialReads)
{
    // A refused FM read still succeeds and overwrites words 41–55 with a default block, zero
    // except word 42, so no marks survive there.
    RefuseKey(*m_device, 0x15);
    DeviceSettings record = MarkedRecord();
    ASSERT_TRUE(ReadFmAndSpeedDialOverHid(m_handle, record));
    for (int i = 41; i <= 55; ++i)
        EXPECT_EQ(record.m_settings[i], i == 42 ? 0x56E9 : 0) << "word " << i;

    // A refused speed-dial key empties only its own number; the other two are still read.
    RefuseKey(*m_device, 0x5B);
    record = MarkedRecord();
    ASSERT_TRUE(ReadFmAndSpeedDialOverHid(m_handle, record));
    EXPECT_EQ(record.m_speedDialNumbers[0], "123");
    EXPECT_EQ(record.m_speedDialNumbers[1], "");
    EXPECT_EQ(record.m_speedDialNumbers[2], "+6");
}

TEST_F(HidRoadTest, ReadsOfADeviceThatStopsAnsweringLeaveTheRecord)
{
    // Each row names a read, the function to run and the request count at which the device
    // disappears. Counts follow the request order, so 7 in the whole read is key 0x5C, after the
    // address, keys 4, 9, 0x15, 0x5A and 0x5B.
    struct StopRow
    {
        const char* name;
        BOOL (*read)(HANDLE&, DeviceSettings&);
        int requestsBeforeUnplug; // the request that finds the device gone
    };
    const StopRow rows[] = {
        {"settings, first read", ReadSettingsOverHid, 1},
        {"settings, key 9", ReadSettingsOverHid, 2},
        {"FM block", ReadFmAndSpeedDialOverHid, 1},
        {"third speed-dial number", ReadFmAndSpeedDialOverHid, 4},
        {"whole read, address", ReadDeviceOverHid, 1},
        {"whole read, last number", ReadDeviceOverHid, 7},
    };
    for (const StopRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A fresh device per row, with m_device unplugged, so OpenHidDevice finds only the device
        // that carries this row's fault.
        SimulatedHidDevice& device = m_headset.AddDevice(HeadsetSetup());
        m_device->Unplug();
        device.Faults().unplugAfterRequests = row.requestsBeforeUnplug;
        HANDLE handle = OpenHidDevice(PRODUCT);
        ASSERT_NE(handle, nullptr);
        DeviceSettings record = MarkedRecord();
        // The read fails and the record must equal a new marked record, so even when request 7
        // fails, nothing from the six earlier answers reaches it.
        EXPECT_FALSE(row.read(handle, record));
        ExpectSameRecord(MarkedRecord(), record);
        CloseHandle(handle);
        // Unplugged so that the next row's open does not find this device.
        device.Unplug();
    }
}

TEST_F(HidRoadTest, WholeReadRunsAddressSettingsFmAndSpeedDialInOrder)
{
    // The companion is plugged so the address text carries two addresses, the headset's and the
    // companion's, joined by " _ ".
    m_companion->Plug();
    DeviceSettings record = MarkedRecord();
    ASSERT_TRUE(ReadDeviceOverHid(m_handle, record));
    EXPECT_EQ(record.m_buildNumber, "001A7D[123456] _ 001A7D[ABCDEF]");
    EXPECT_EQ(record.m_settings[3], 0x4444);
    EXPECT_EQ(record.m_settings[42], 0x66E9);
    EXPECT_EQ(record.m_speedDialNumbers[2], "+6");
    std::vector<BYTE> order;
    for (const SimulatedTransfer& transfer : m_device->Received())
        order.push_back(transfer.bytes[1] == 3 ? transfer.bytes[2] : transfer.bytes[1]);
    EXPECT_EQ(order, (std::vector<BYTE>{2, 4, 9, 0x15, 0x5A, 0x5B, 0x5C}));
}
