/*
 * Runs WriteMainPageSettings against simulated devices from SettingsWriterRig and checks, byte by
 * byte, what reaches them. HID headsets record each request, with byte 1 as the command number
 * (0x01 in VERSION_QUERY, 0x12 in STATE_QUERY, 4 for writes, 17 for their follow-ups), byte 2 as
 * the key and byte 3 as the word count. DFU-road chips record key writes, and the rig counts bus
 * init and deinit calls. Working gives each settings word a value that names its index, so the
 * expected bytes show which word went where. The tests cover each product group's request plan,
 * failures that must return FALSE and stop later writes, what the record adopts after a save, and
 * the words GetSettingsWordsNotWritten reports for older firmware.
 */
#include "settings/MainPageWriter.h"
#include "platform/ui/MessageLoop.h"
#include "tests/settings/SaveReportWindow.h"
#include "tests/settings/SettingsWriterRig.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SettleDeviceRuns.h"

#include <functional>

namespace
{
// Takes bits 8 to 15. For 0x1104 it gives 0x11, and for 0x00020001 it gives 0x00, because the cast
// drops everything above bit 15.
BYTE Hi(int word)
{
    return static_cast<BYTE>(word >> 8);
}
// Takes the low byte. Hi then Lo spells a word high byte first, as key-4 writes do; Lo then Hi
// spells it low byte first, as the command-17 follow-ups and the DFU key values do.
BYTE Lo(int word)
{
    return static_cast<BYTE>(word);
}

// A working record of product id whose settings word n holds 0x1100 + n and
// whose legacy switches give a non-zero feature word.
DeviceSettings Working(WORD productId, FirmwareVersion version)
{
    // Starts from a default record and fills word n with 0x1100 + n, so word 3 appears in a
    // request as 0x11 0x03 and its position can be read off the expected bytes.
    DeviceSettings working;
    working.m_productId = productId;
    working.m_firmwareVersion = version;
    for (int n = 0; n < SETTINGS_WORD_COUNT; ++n)
        working.m_settings[n] = 0x1100 + n;
    // VOX phone and PLC make GetFeatureBitsWord non-zero, so the feature bytes in a request cannot
    // be mistaken for zero fill.
    working.m_voxPhone = 1;
    working.m_plc = 1;
    return working;
}

// Sent before the writes of most products. The state query of 0x3150 and 0x5630 takes its place.
const std::vector<BYTE> VERSION_QUERY = {0x01, 0x01, 0x00, 0x00};
const std::vector<BYTE> STATE_QUERY = {0x01, 0x12, 0x00, 0x00};
} // namespace

TEST(MainPageWriterTest, CommandProtocolRequestsPerProductGroup)
{
    struct Row
    {
        const char* name;
        WORD productId;
        FirmwareVersion version;
        // The requests expected, built from the working record and its feature word.
        std::function<std::vector<std::vector<BYTE>>(const DeviceSettings& w, int f)> expected;
    };
    // Reads word n of the record passed to the lambda, which is the record after the loop has set
    // the radio words.
    auto word = [](const DeviceSettings& w, int n) { return w.m_settings[n]; };
    const Row rows[] = {
        {"single interface, four words, radio switches first",
         0x3142,
         {1, 0, 0, 0},
         [&](const DeviceSettings&, int)
         {
             // After the version query, key 9 takes the radio switches. Key 4 then takes words 0
             // to 3, each high byte first, and the request ends with two zero bytes.
             return std::vector<std::vector<BYTE>>{
                 VERSION_QUERY,
                 // FM radio (0x100) and smartphone (0x200) low byte first, not swapped
                 {0x01, 0x04, 0x09, 0x01, 0x00, 0x03, 0x00},
                 {0x01, 0x04, 0x04, 0x04, 0x11, 0x00, 0x11, 0x01, 0x11, 0x02, 0x11, 0x03, 0x00, 0x00},
             };
         }},
        {"0x3110 before 2.1 sends two words",
         0x3110,
         {2, 0, 0, 0},
         [&](const DeviceSettings&, int)
         {
             // Before 2.1, 0x3110 puts only words 0 and 1 into key 4, matching its not-written
             // list {2, 3} in the last test.
             return std::vector<std::vector<BYTE>>{
                 VERSION_QUERY, {0x01, 0x04, 0x04, 0x02, 0x11, 0x00, 0x11, 0x01, 0x00, 0x00}};
         }},
        {"0x3210 from 1.1 sends five words",
         0x3210,
         {1, 1, 0, 0},
         [&](const DeviceSettings&, int)
         {
             // From 1.1, 0x3210 sends words 0 to 4 in a single key-4 request.
             return std::vector<std::vector<BYTE>>{VERSION_QUERY,
                                                   {0x01, 0x04, 0x04, 0x05, 0x11, 0x00, 0x11, 0x01, 0x11,
                                                    0x02, 0x11, 0x03, 0x11, 0x04, 0x00, 0x00}};
         }},
        {"0x3560 before 1.4.3 leaves out key 30",
         0x3560,
         {1, 4, 0, 2},
         [&](const DeviceSettings&, int)
         {
             return std::vector<std::vector<BYTE>>{VERSION_QUERY,
                                                   {0x01, 0x04, 0x20, 0x01, 0x11, 0x00, 0x00},
                                                   {0x01, 0x04, 0x1F, 0x01, 0x11, 0x01, 0x00}};
         }},
        {"0x3560 from 1.4.3 adds key 30",
         0x3560,
         {1, 4, 0, 3},
         [&](const DeviceSettings&, int)
         {
             // One build number later, word 2 follows with key 0x1E (30).
             return std::vector<std::vector<BYTE>>{VERSION_QUERY,
                                                   {0x01, 0x04, 0x20, 0x01, 0x11, 0x00, 0x00},
                                                   {0x01, 0x04, 0x1F, 0x01, 0x11, 0x01, 0x00},
                                                   {0x01, 0x04, 0x1E, 0x01, 0x11, 0x02, 0x00}};
         }},
        {"0x5510 from 2.0 adds the second camera block",
         0x5510,
         {2, 0, 0, 0},
         [&](const DeviceSettings& w, int f)
         {
             // Key 4 carries f and a zero word, key 7 carries words 10 and 11, and from 2.0 key
             // 0x1C (28) carries words 12 and 13. Each request ends with a zero byte that the 1.9
             // requests lack.
             return std::vector<std::vector<BYTE>>{VERSION_QUERY,
                                                   {0x01, 0x04, 0x04, 0x02, Hi(f), Lo(f), 0x00, 0x00, 0x00},
                                                   {0x01, 0x04, 0x07, 0x02, Hi(word(w, 10)), Lo(word(w, 10)),
                                                    Hi(word(w, 11)), Lo(word(w, 11)), 0x00},
                                                   {0x01, 0x04, 0x1C, 0x02, Hi(word(w, 12)), Lo(word(w, 12)),
                                                    Hi(word(w, 13)), Lo(word(w, 13)), 0x00}};
         }},
        {"0x5510 before 2.0",
         0x5510,
         {1, 9, 0, 0},
         [&](const DeviceSettings& w, int f)
         {
             // At 1.9 there is no key-28 request, and the key-4 and key-7 requests are one byte
             // shorter.
             return std::vector<std::vector<BYTE>>{VERSION_QUERY,
                                                   {0x01, 0x04, 0x04, 0x02, Hi(f), Lo(f), 0x00, 0x00},
                                                   {0x01, 0x04, 0x07, 0x02, Hi(word(w, 10)), Lo(word(w, 10)),
                                                    Hi(word(w, 11)), Lo(word(w, 11))}};
         }},
        {"0x5416: each write followed by 17, the next a write reusing the request",
         0x5416,
         {1, 0, 0, 0},
         [&](const DeviceSettings& w, int f)
         {
             // Each command-4 write is followed by a command-17 (0x11) copy with the same key and
             // count but each word low byte first. For example, word 14 (0x110E) is sent as 0x11
             // 0x0E and then repeated as 0x0E 0x11.
             return std::vector<std::vector<BYTE>>{
                 VERSION_QUERY,
                 {0x01, 0x04, 0x04, 0x02, Hi(f), Lo(f), 0x00, 0x00, 0x00},
                 {0x01, 0x11, 0x04, 0x02, Lo(f), Hi(f), 0x00, 0x00, 0x00},
                 {0x01, 0x04, 0x14, 0x01, Hi(word(w, 14)), Lo(word(w, 14)), 0x00, 0x00},
                 {0x01, 0x11, 0x14, 0x01, Lo(word(w, 14)), Hi(word(w, 14)), 0x00, 0x00},
                 {0x01, 0x04, 0x03, 0x01, Hi(word(w, 16)), Lo(word(w, 16)), 0x00, 0x00},
                 {0x01, 0x11, 0x03, 0x01, Lo(word(w, 16)), Hi(word(w, 16)), 0x00, 0x00}};
         }},
        {"0x6010: four words with word 2",
         0x6010,
         {1, 0, 0, 0},
         [&](const DeviceSettings& w, int f)
         {
             // Key 4 takes four words: f, zero, word 2, zero. Key 0x14 (20) then takes word 14
             // with no trailing bytes, and each write has its command-17 copy.
             return std::vector<std::vector<BYTE>>{
                 VERSION_QUERY,
                 {0x01, 0x04, 0x04, 0x04, Hi(f), Lo(f), 0x00, 0x00, Hi(word(w, 2)), Lo(word(w, 2)), 0x00,
                  0x00},
                 {0x01, 0x11, 0x04, 0x04, Lo(f), Hi(f), 0x00, 0x00, Lo(word(w, 2)), Hi(word(w, 2)), 0x00,
                  0x00},
                 {0x01, 0x04, 0x14, 0x01, Hi(word(w, 14)), Lo(word(w, 14))},
                 {0x01, 0x11, 0x14, 0x01, Lo(word(w, 14)), Hi(word(w, 14))}};
         }},
        {"0x4D16: key 54 without checks",
         0x4D16,
         {1, 0, 0, 0},
         [&](const DeviceSettings&, int) {
             // The single key-0x36 (54) write of words 0 and 1 goes out without any version or
             // state query before it.
             return std::vector<std::vector<BYTE>>{{0x01, 0x04, 0x36, 0x02, 0x11, 0x00, 0x11, 0x01, 0x00}};
         }},
        {"0x5590: key 23 reuses the key-54 request",
         0x5590,
         {1, 0, 0, 0},
         [&](const DeviceSettings& w, int f)
         {
             // The key-54 request opens with f instead of word 0. The key-0x17 (23) request
             // rewrites only its key, count and first word, so the bytes 0x11 0x01 0x00 left over
             // from the key-54 request follow word 14.
             return std::vector<std::vector<BYTE>>{
                 {0x01, 0x04, 0x36, 0x02, Hi(f), Lo(f), 0x11, 0x01, 0x00},
                 {0x01, 0x04, 0x17, 0x01, Hi(word(w, 14)), Lo(word(w, 14)), 0x11, 0x01, 0x00}};
         }},
        {"0x3150 behind the state query",
         0x3150,
         {1, 0, 0, 0},
         [&](const DeviceSettings&, int)
         {
             // The state query stands where the version query would be, and the key-54 write of
             // words 0 and 1 follows it.
             return std::vector<std::vector<BYTE>>{STATE_QUERY,
                                                   {0x01, 0x04, 0x36, 0x02, 0x11, 0x00, 0x11, 0x01, 0x00}};
         }},
        {"0x5630 behind the state query, five words",
         0x5630,
         {1, 0, 0, 0},
         [&](const DeviceSettings&, int)
         {
             // After the same state query, key 54 carries the five words 0x1100 to 0x1104 in one
             // request.
             return std::vector<std::vector<BYTE>>{
                 STATE_QUERY,
                 {0x01, 0x04, 0x36, 0x05, 0x11, 0x00, 0x11, 0x01, 0x11, 0x02, 0x11, 0x03, 0x11, 0x04, 0x00}};
         }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(row.productId, row.version);
        DeviceSettings working = Working(row.productId, row.version);
        // Both radio words are 1, so key 9 of 0x3142 carries 0x0300 (FM radio 0x100 plus
        // smartphone 0x200).
        working.m_settings[WORD_FM_RADIO] = 1;
        working.m_settings[WORD_SMARTPHONE_CONNECTION] = 1;
        // Read after the radio words are set, so f matches what the writer computes from this same
        // record.
        int feature = working.GetFeatureBitsWord();
        ASSERT_NE(feature, 0);
        EXPECT_TRUE(WriteMainPageSettings(rig.m_device, working));
        // Compares the requests the device recorded, in order, with the row's expected list.
        rig.ExpectRequests(device, row.expected(working, feature));
    }
}

TEST(MainPageWriterTest, TwoInterfaceProductsCheckBothVersionsAndWriteToTheSecond)
{
    struct Row
    {
        FirmwareVersion version;
        BYTE words;
    };
    for (const Row& row :
         {Row{{1, 0, 0, 0}, 3}, Row{{1, 1, 0, 0}, 4}, Row{{1, 2, 0, 0}, 10}, Row{{2, 0, 0, 0}, 10}})
    {
        SCOPED_TRACE(row.words);
        SettingsWriterRig rig;
        SimulatedHidDevice& first = rig.AddHeadset(0x4210, row.version);
        // The second interface reports 3.1 in every row, so the write's word count (3, 4, 10, 10)
        // follows the first interface's version alone.
        SimulatedHidDevice& second = rig.AddSecondInterface(0x4210, {3, 1, 0, 0});
        EXPECT_TRUE(WriteMainPageSettings(rig.m_device, Working(0x4210, row.version)));
        // The first interface is only asked for its version, and the write goes to the second
        // interface.
        rig.ExpectRequests(first, {VERSION_QUERY});
        // At 1.0, for example, the loop below yields 0x01 0x04 0x04 0x03 0x11 0x00 0x11 0x01 0x11
        // 0x02 0x00.
        std::vector<BYTE> write = {0x01, 0x04, 0x04, row.words};
        for (int n = 0; n < row.words; ++n)
            write.insert(write.end(), {0x11, static_cast<BYTE>(n)});
        write.push_back(0x00);
        rig.ExpectRequests(second, {VERSION_QUERY, write});
    }
}

TEST(MainPageWriterTest, KeySixtyThreeBlockCarriesTheDeviceUnitsAndTheWorkingVolume)
{
    SettingsWriterRig rig;
    SimulatedHidDevice& device = rig.AddHeadset(0x6481);
    DeviceSettings& record = rig.m_device.m_deviceSettings;
    // Each of words 26 to 29 holds two 16-bit units with the low half first: word 26 holds 1 and
    // 2, and so on up to word 29, which holds 7 and 8.
    record.m_settings[26] = 0x00020001;
    record.m_settings[27] = 0x00040003;
    record.m_settings[28] = 0x00060005;
    record.m_settings[29] = 0x00080007;
    DeviceSettings working = Working(0x6481, {1, 0, 0, 0});
    working.m_settings[WORD_BACKGROUND_VOLUME] = 0x0009;
    // Only the background volume (9) and the high half of word 29 (0x0004) come from working. The
    // other units come from the device record.
    working.m_settings[29] = 0x00040000;
    int f = working.GetFeatureBitsWord();

    EXPECT_TRUE(WriteMainPageSettings(rig.m_device, working));
    // Key 0x3F (63) carries eight units, each high byte first: 1 to 7 from the record, then the
    // working volume 9 in place of 8, then a zero byte.
    rig.ExpectRequests(device, {{0x01, 0x04, 0x36, 0x02, Hi(f), Lo(f), 0x11, 0x01},
                                {0x01, 0x04, 0x3F, 0x08, 0x00, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00,
                                 0x04, 0x00, 0x05, 0x00, 0x06, 0x00, 0x07, 0x00, 0x09, 0x00}});
    // After the accepted write, word 29 combines working's high half 0x0004 with the record's low
    // half 0x0007, and the record's background volume becomes 9.
    EXPECT_EQ(record.m_settings[29], 0x00040007);
    EXPECT_EQ(record.m_settings[WORD_BACKGROUND_VOLUME], 0x0009);

    // A refused block leaves the record as read.
    record.m_settings[29] = 0x00080007;
    // Reset, so that a failed save can be told apart from a repeat of the adoption checked above.
    record.m_settings[WORD_BACKGROUND_VOLUME] = 0;
    // Status 2 refuses only the key-63 write, while the key-54 write before it is still answered
    // with 0.
    device.OnCommand(4, [](SimulatedHidDevice&, const std::vector<BYTE>& request, std::vector<BYTE>&)
                     { return BYTE{request[2] == 63 ? BYTE{2} : BYTE{0}}; });
    EXPECT_FALSE(WriteMainPageSettings(rig.m_device, working));
    // With the key-63 block refused, the save returns FALSE and word 29 and the volume keep the
    // values the record was read with.
    EXPECT_EQ(record.m_settings[29], 0x00080007);
    EXPECT_EQ(record.m_settings[WORD_BACKGROUND_VOLUME], 0);
}

TEST(MainPageWriterTest, ReportProductsSendWordsZeroToTwoLowByteFirst)
{
    for (WORD productId : {0x6A02, 0x6806})
    {
        SCOPED_TRACE(productId);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(productId);
        EXPECT_TRUE(WriteMainPageSettings(rig.m_device, Working(productId, {1, 0, 0, 0})));
        std::vector<SimulatedTransfer> received = device.Received();
        // A single output report is sent, with no version query and no command requests before it.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].kind, SimulatedTransfer::OUTPUT_REPORT);
        // Only the first 11 of the 62 bytes are checked: 0x01 0x3C, key 4, count 3, then words 0
        // to 2 low byte first (0x1100 as 0x00 0x11), then 0x00.
        ASSERT_EQ(received[0].bytes.size(), 62u);
        EXPECT_EQ(std::vector<BYTE>(received[0].bytes.begin(), received[0].bytes.begin() + 11),
                  (std::vector<BYTE>{0x01, 0x3C, 0x04, 0x03, 0x00, 0x11, 0x01, 0x11, 0x02, 0x11, 0x00}));
    }
}

TEST(MainPageWriterTest, ProductsWithoutWritableSettingsSendNothing)
{
    SettingsWriterRig rig;
    SimulatedHidDevice& device = rig.AddHeadset(0x6841);
    // 0x6841 has nothing to write, so the save returns TRUE without sending a single transfer.
    EXPECT_TRUE(WriteMainPageSettings(rig.m_device, Working(0x6841, {1, 0, 0, 0})));
    EXPECT_TRUE(device.Received().empty());
}

TEST(MainPageWriterTest, HidFailuresAreReportedAndStopTheWrites)
{
    struct Row
    {
        const char* name;
        WORD productId;
        std::function<void(SettingsWriterRig& test, SimulatedHidDevice& device)> fault;
        // write requests (command 4 or 17) that still reach the device
        size_t writesSent;
    };
    // The first five rows fail at the identity and version checks, before any write. "write
    // refused" counts the one refused write and nothing after it. The 0x5416 rows count a write
    // plus its command-17 follow-up.
    const Row rows[] = {
        {"device gone before the write", 0x3142,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Unplug(); }, 0},
        {"another product connected", 0x5510,
         [](SettingsWriterRig& test, SimulatedHidDevice&) { test.m_device.m_productId = 0x5520; }, 0},
        {"other firmware version", 0x5510,
         [](SettingsWriterRig& test, SimulatedHidDevice&)
         { test.m_device.m_deviceSettings.m_firmwareVersion.m_minor = 1; },
         0},
        {"other release type", 0x3142,
         [](SettingsWriterRig& test, SimulatedHidDevice&)
         { test.m_device.m_deviceSettings.m_deviceVersion01.m_releaseType = 1; },
         0},
        {"version query unanswered", 0x5510,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().noAnswer = true; }, 0},
        {"write refused", 0x5510,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { SettingsWriterRig::Refuse(device, 4); }, 1},
        {"follow-up refused", 0x5416,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { SettingsWriterRig::Refuse(device, 17); }, 2},
        {"unplugged after the first write", 0x5416,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().unplugAfterRequests = 3; }, 2},
        {"device busy for ever", 0x4D16,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().busyForever = true; }, 1},
        {"state answers not ready", 0x3150,
         [](SettingsWriterRig&, SimulatedHidDevice& device)
         {
             device.OnCommand(18,
                              [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                              {
                                  // The handler sets byte 3 of the state answer to 1 while
                                  // accepting the command with status 0, and the row expects no
                                  // write to follow.
                                  answer[3] = 1;
                                  return BYTE{0};
                              });
         },
         0},
        {"acknowledged report refused", 0x6A01,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { SettingsWriterRig::RefuseReport(device, 4); },
         1},
        {"acknowledged report unanswered", 0x6A01,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().noAnswer = true; }, 1},
        {"table report with a wrong echo", 0x6800,
         [](SettingsWriterRig&, SimulatedHidDevice& device) { device.Faults().wrongEcho = true; }, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(row.productId);
        // The fault is set after the headset is added and before the save, so each row starts from
        // a working device.
        row.fault(rig, device);
        // GetTickCount counts milliseconds, so a failing save may take at most 200 s. The unsigned
        // difference stays correct across a tick-count wrap.
        DWORD start = GetTickCount();
        EXPECT_FALSE(WriteMainPageSettings(rig.m_device, Working(row.productId, {1, 0, 0, 0})));
        EXPECT_LE(GetTickCount() - start, 200000u);
        // Both write commands are counted, so a refused follow-up still shows as the second write
        // of its pair.
        size_t writes = device.ReceivedCommands(4).size() + device.ReceivedCommands(17).size();
        EXPECT_EQ(writes, row.writesSent);
    }
}

TEST(MainPageWriterTest, RefusedRadioSwitchWordDoesNotStopTheWrite)
{
    SettingsWriterRig rig;
    SimulatedHidDevice& device = rig.AddHeadset(0x3136);
    // Status 2 refuses only the request with key 9, the radio-switch word.
    device.OnCommand(4, [](SimulatedHidDevice&, const std::vector<BYTE>& request, std::vector<BYTE>&)
                     { return request[2] == 9 ? BYTE{2} : BYTE{0}; });
    EXPECT_TRUE(WriteMainPageSettings(rig.m_device, Working(0x3136, {1, 0, 0, 0})));
    // Two command-4 requests arrive, the refused key 9 and the key-4 write, and the save still
    // returns TRUE.
    EXPECT_EQ(device.ReceivedCommands(4).size(), 2u);
}

TEST(MainPageWriterTest, DfuRoadWritesOnlyTheChangedKeys)
{
    // versionKey goes to AddDfuDevice together with the firmware. expected lists (key, bytes)
    // pairs in the order the chip must receive them.
    struct Row
    {
        const char* name;
        WORD productId;
        FirmwareVersion version;
        std::vector<WORD> versionKey;
        std::function<void(DeviceSettings& working)> change;
        std::function<std::vector<std::pair<WORD, std::vector<BYTE>>>(const DeviceSettings& working)>
            expected;
    };
    using Writes = std::vector<std::pair<WORD, std::vector<BYTE>>>;
    const Row rows[] = {
        {"0x4D10 before 4.0 unchanged",
         0x4D10,
         {3, 0, 0, 0},
         {30, 0},
         [](DeviceSettings&) {},
         [](const DeviceSettings&) { return Writes{}; }},
        {"0x4D10 before 4.0: EDR on (1 in these records) and both VOX",
         0x4D10,
         {3, 0, 0, 0},
         {30, 0},
         [](DeviceSettings& w)
         {
             w.m_edrOff = 1;
             w.m_voxIntercom = 1;
             w.m_voxPhone = 1;
         },
         [](const DeviceSettings&)
         {
             // Key 0x00EF takes the eight-byte EDR mask, and the VOX keys 0x0298 and 0x0299 each
             // take 1 low byte first. At 3.0 no feature-word key is written.
             return Writes{{0x00EF, {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83}},
                           {0x0298, {0x01, 0x00}},
                           {0x0299, {0x01, 0x00}}};
         }},
        {"0x4D10 from 4.0: the feature word only when it changed",
         0x4D10,
         {4, 0, 0, 0},
         {40, 0},
         [](DeviceSettings& w) { w.m_plc = 1; },
         [](const DeviceSettings& w)
         {
             WORD f = w.GetFeatureBitsWord();
             // From 4.0 the feature word goes to key 0x028E, low byte first and padded with two
             // zero bytes.
             return Writes{{0x028E, {Lo(f), Hi(f), 0x00, 0x00}}};
         }},
        {"0x4D10 from 4.0: VOX alone changes the feature word",
         0x4D10,
         {4, 1, 0, 0},
         {41, 0},
         [](DeviceSettings& w) { w.m_voxIntercom = 1; },
         [](const DeviceSettings& w)
         {
             WORD f = w.GetFeatureBitsWord();
             // At 4.1 a VOX intercom change alone reaches the chip only through the key-0x028E
             // feature word.
             return Writes{{0x028E, {Lo(f), Hi(f), 0x00, 0x00}}};
         }},
        {"0x4D55 EDR back on",
         0x4D55,
         {2, 0, 0, 0},
         {20, 0},
         [](DeviceSettings& w) { w.m_edrOff = 0; },
         [](const DeviceSettings& w)
         {
             WORD f = w.GetFeatureBitsWord();
             // For the single EDR change, 0x4D55 at 2.0 writes both the EDR mask and the feature
             // word.
             return Writes{{0x00EF, {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83}},
                           {0x028E, {Lo(f), Hi(f), 0x00, 0x00}}};
         }},
        {"0x5210 radio gain and a 60 s timeout",
         0x5210,
         {1, 0, 0, 0},
         {10, 0},
         [](DeviceSettings& w)
         {
             w.m_radioTransmitGain = 17;
             w.m_audioChannelTimeout = 60;
         },
         [](const DeviceSettings&) {
             // Gain 17 goes to key 0x02AC as 17, 0. The 60 s timeout goes to key 0x02AA as 0x60
             // 0xEA, which is 60000 = 0xEA60 low byte first. Both differ from the record's 12 and
             // 10, so both are written.
             return Writes{{0x02AC, {17, 0x00}}, {0x02AA, {0x60, 0xEA}}};
         }},
        {"0x3010 has nothing beyond EDR",
         0x3010,
         {1, 0, 0, 0},
         {10, 0},
         [](DeviceSettings& w) { w.m_plc = 1; },
         [](const DeviceSettings&) { return Writes{}; }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsWriterRig rig;
        SimulatedChip& chip = rig.AddDfuDevice(row.productId, row.version, row.versionKey);
        DeviceSettings& record = rig.m_device.m_deviceSettings;
        // Only 0x4D55 starts with m_edrOff 1, so that its row can switch EDR back on by setting 0.
        record.m_edrOff = row.productId == 0x4D55 ? 1 : 0;
        record.m_radioTransmitGain = 12;
        record.m_audioChannelTimeout = 10;
        // Working is a copy of the record, so the only differences are those row.change makes, and
        // only their keys may be written.
        DeviceSettings working = record;
        row.change(working);
        EXPECT_TRUE(WriteMainPageSettings(rig.m_device, working));
        EXPECT_EQ(rig.KeyWrites(chip), row.expected(working));
        // The bus is initialised and released exactly once per save, including when no key is
        // written.
        EXPECT_EQ(rig.m_bus.InitCalls(), 1);
        EXPECT_EQ(rig.m_bus.DeinitCalls(), 1);
    }
}

// The recognition reads key 0x00EF of these families before firmware 4.0 as 1
// for an enabled EDR; the write sends the mask that the record means.
TEST(MainPageWriterTest, OlderFirmwareRecordsHoldOneForAnEnabledEdr)
{
    // The two masks differ only in bytes 3 to 5.
    const std::vector<BYTE> on = {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};
    const std::vector<BYTE> off = {0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83};
    struct Row
    {
        WORD productId;
        FirmwareVersion version;
        WORD versionCode;
        int recorded, wanted;
        std::vector<BYTE> mask;
    };
    // Before 4.0 a wanted 1 sends the on mask; from 4.0 a wanted 1 sends the off mask, and 0 the
    // on mask.
    const Row rows[] = {
        {0x4D10, {3, 0, 0, 0}, 30, 1, 0, off}, {0x4D10, {3, 0, 0, 0}, 30, 0, 1, on},
        {0x5020, {3, 3, 0, 0}, 33, 1, 0, off}, {0x5050, {3, 9, 0, 0}, 39, 0, 1, on},
        {0x4D10, {4, 0, 0, 0}, 40, 0, 1, off}, {0x4D10, {4, 0, 0, 0}, 40, 1, 0, on},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << row.productId << " " << row.version.m_major << "."
                                        << row.version.m_minor << " to " << row.wanted);
        SettingsWriterRig rig;
        SimulatedChip& chip = rig.AddDfuDevice(row.productId, row.version, {row.versionCode, 0});
        rig.m_device.m_deviceSettings.m_edrOff = row.recorded;
        DeviceSettings working = rig.m_device.m_deviceSettings;
        working.m_edrOff = row.wanted;
        EXPECT_TRUE(WriteMainPageSettings(rig.m_device, working));
        auto writes = rig.KeyWrites(chip);
        ASSERT_FALSE(writes.empty());
        EXPECT_EQ(writes[0].first, 0x00EF);
        // Only the first key write is checked, and it must be key 0x00EF with the row's mask.
        EXPECT_EQ(writes[0].second, row.mask);
    }
}

TEST(MainPageWriterTest, DfuRoadFailuresAreReported)
{
    struct Row
    {
        const char* name;
        std::function<void(SettingsWriterRig& rig, SimulatedChip& chip)> fault;
        // key writes that still reach the chip
        size_t writesSent;
    };
    // The chip records refused writes too, so "writes refused" shows all three attempts.
    // "unplugged after the first key" stops at one.
    const Row rows[] = {
        {"USB list unavailable",
         [](SettingsWriterRig& rig, SimulatedChip&) { rig.m_headset.SetUsbListFails(true); }, 0},
        {"recognised in DFU mode",
         [](SettingsWriterRig& rig, SimulatedChip&) { rig.m_device.m_deviceStatusWord = 0xCD10; }, 0},
        {"another product in the store",
         [](SettingsWriterRig&, SimulatedChip& chip) { chip.SetKey(DFU_KEY_PRODUCT_ID, {0x4D30}); }, 0},
        {"unreadable product counts as 0x4D10 and fails for 0x4D30",
         [](SettingsWriterRig& rig, SimulatedChip& chip)
         {
             chip.MakeKeyUnreadable(DFU_KEY_PRODUCT_ID);
             rig.m_device.m_productId = 0x4D30;
             rig.m_device.m_deviceSettings.m_productId = 0x4D30;
         },
         0},
        {"other firmware version",
         [](SettingsWriterRig& rig, SimulatedChip&) {
             rig.m_device.m_deviceSettings.m_firmwareVersion = {3, 1};
         },
         0},
        {"device does not connect", [](SettingsWriterRig&, SimulatedChip& chip) { chip.RefuseConnect(true); },
         0},
        {"writes refused", [](SettingsWriterRig&, SimulatedChip& chip) { chip.RefuseWrites(true); }, 3},
        {"unplugged after the first key",
         [](SettingsWriterRig&, SimulatedChip& chip) { chip.LeaveBusAfterWrites(1); }, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SettingsWriterRig rig;
        SimulatedChip& chip = rig.AddDfuDevice(0x4D10, {3, 0, 0, 0}, {30, 0});
        row.fault(rig, chip);
        DeviceSettings working = rig.m_device.m_deviceSettings;
        // These three changes would write keys 0x00EF, 0x0298 and 0x0299 on a clean run, which is
        // where the count of 3 comes from.
        working.m_edrOff = 1;
        working.m_voxIntercom = 1;
        working.m_voxPhone = 1;
        EXPECT_FALSE(WriteMainPageSettings(rig.m_device, working));
        EXPECT_EQ(chip.Writes().size(), row.writesSent);
        // Init and deinit counts must match, so every failure path that opened the bus closes it
        // again.
        EXPECT_EQ(rig.m_bus.InitCalls(), rig.m_bus.DeinitCalls());
    }
}

TEST(MainPageWriterTest, TwoPartProductNeedsBothDevicesAndWritesToAtMostTwo)
{
    SettingsWriterRig rig;
    SimulatedChip& first = rig.AddDfuDevice(0x5310, {1, 0, 0, 0}, {});
    DeviceSettings working = rig.m_device.m_deviceSettings;
    working.m_edrOff = 1;
    // With only one of its two devices present, 0x5310 fails before writing anything.
    EXPECT_FALSE(WriteMainPageSettings(rig.m_device, working));
    EXPECT_TRUE(first.Writes().empty());

    SimulatedChip& second = rig.AddDfuDevice(0x5310, {1, 0, 0, 0}, {});
    SimulatedChip& third = rig.AddDfuDevice(0x5310, {1, 0, 0, 0}, {});
    // With three devices present, the first two get one write each and the third none.
    EXPECT_TRUE(WriteMainPageSettings(rig.m_device, working));
    EXPECT_EQ(first.Writes().size(), 1u);
    EXPECT_EQ(second.Writes().size(), 1u);
    EXPECT_TRUE(third.Writes().empty());
}

TEST(MainPageWriterTest, OtherDfuProductsWriteToOneDeviceOnly)
{
    SettingsWriterRig rig;
    SimulatedChip& first = rig.AddDfuDevice(0x4D10, {3, 0, 0, 0}, {30, 0});
    SimulatedChip& second = rig.AddDfuDevice(0x4D10, {3, 0, 0, 0}, {30, 0});
    DeviceSettings working = rig.m_device.m_deviceSettings;
    working.m_voxPhone = 1;
    // Of two 0x4D10 chips, only the first receives the write.
    EXPECT_TRUE(WriteMainPageSettings(rig.m_device, working));
    EXPECT_EQ(first.Writes().size(), 1u);
    EXPECT_TRUE(second.Writes().empty());
}

TEST(MainPageWriterTest, OnlyTheReFindTellsADeviceThatCannotBeOpenedAgain)
{
    struct Row
    {
        WORD productId;
        BOOL written;
    };
    // 0x321A is written without the re-find.
    for (const Row& row : {Row{0x3212, FALSE}, Row{0x321A, TRUE}})
    {
        SCOPED_TRACE(row.productId);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(row.productId);
        // Reopening the device fails. For 0x3212 the save reports FALSE with no write; 0x321A
        // still sends its one command-4 write.
        device.Faults().openFault = SIM_OPEN_FAILS;
        EXPECT_EQ(WriteMainPageSettings(rig.m_device, Working(row.productId, {1, 0, 0, 0})), row.written);
        EXPECT_EQ(device.ReceivedCommands(4).size(), row.written ? 1u : 0u);
    }
}

TEST(MainPageWriterTest, OneSettingChangedReachesTheDeviceAsItsBits)
{
    struct Row
    {
        const char* setting;
        WORD productId;
        std::function<void(DeviceSettings& working)> change;
        // the words of the key-4 write, high byte first
        std::vector<BYTE> words;
    };
    const Row rows[] = {
        {"overlay sensitivity 0 -> 7",
         0x3142,
         [](DeviceSettings& w) { w.SetOverlaySensitivityWord0(7); },
         {0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"navigation app support off -> on",
         0x3142,
         [](DeviceSettings& w) { w.SetNavigationAppSupport(1); },
         {0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}},
        {"sidetone off -> on",
         0x3142,
         [](DeviceSettings& w) { w.SetSidetone(1); },
         {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00}},
        {"motion sensor sensitivity 0 -> 5",
         0x3142,
         [](DeviceSettings& w) { w.SetMotionSensorSensitivity(5); },
         {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05}},
        {"VOX phone off -> on",
         0x5580,
         [](DeviceSettings& w) { w.m_voxPhone = 1; },
         {0x00, 0x01, 0x00, 0x00}},
        {"EDR on -> off", 0x5580, [](DeviceSettings& w) { w.m_edrOff = 1; }, {0x00, 0x04, 0x00, 0x00}},
        {"sidetone (legacy) off -> on",
         0x5580,
         [](DeviceSettings& w) { w.m_sidetone = 1; },
         {0x01, 0x00, 0x00, 0x00}},
        {"volume word 1 0 -> 0x0203",
         0x5580,
         [](DeviceSettings& w) { w.SetVolume(0x0203); },
         {0x00, 0x00, 0x02, 0x03}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.setting);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(row.productId);
        DeviceSettings working = rig.m_device.m_deviceSettings;
        // The change is applied to a copy of the rig's record, so only the row's setting differs
        // from what the device holds.
        row.change(working);
        EXPECT_TRUE(WriteMainPageSettings(rig.m_device, working));
        std::vector<std::vector<BYTE>> writes = device.ReceivedCommands(4);
        ASSERT_FALSE(writes.empty());
        // 0x3142 sends key 9 before key 4, so the last command-4 request is the key-4 write.
        const std::vector<BYTE>& write = writes.back();
        // The header is 0x01 0x04, key 4, then the word count, which is half the byte count of
        // row.words: 4 words for 0x3142 and 2 for 0x5580.
        EXPECT_EQ(std::vector<BYTE>(write.begin(), write.begin() + 4),
                  (std::vector<BYTE>{0x01, 0x04, 0x04, static_cast<BYTE>(row.words.size() / 2)}));
        EXPECT_EQ(std::vector<BYTE>(write.begin() + 4, write.begin() + 4 + row.words.size()), row.words);
    }
}

TEST(MainPageWriterTest, WholeWriteAdoptsTheRecordOnlyWhenTheDeviceTookIt)
{
    for (bool unplug : {false, true})
    {
        SCOPED_TRACE(unplug);
        SettingsWriterRig rig;
        SimulatedHidDevice& device = rig.AddHeadset(0x3142, {1, 3, 0, 0});
        // In the unplug case the device leaves partway through the save; otherwise the value is
        // -1.
        device.Faults().unplugAfterRequests = unplug ? 3 : -1;
        DeviceSettings working = rig.m_device.m_deviceSettings;
        working.SetSidetone(1);
        RecordingHost host;
        InitUiApplication();
        SaveReportWindow page;
        ASSERT_TRUE(page.CreateHidden());
        {
            NoWindowThreadWaits guard;
            // The page runs the save through WriteMainPageSettings. The guard is held until
            // SettleDeviceRuns has let the device runs finish.
            ASSERT_TRUE(page.Start(host, rig.m_device, working, 0, 5, WriteMainPageSettings));
            ASSERT_TRUE(SettleDeviceRuns());
        }
        // Exactly one finished call must arrive, TRUE only when the device took the write.
        EXPECT_EQ(page.finished, std::vector<BOOL>{unplug ? FALSE : TRUE});
        // The rig's record adopts sidetone 1 only on success; after the unplug it keeps 0.
        EXPECT_EQ(rig.m_device.m_deviceSettings.GetSidetone(), unplug ? 0 : 1);
        // The last host call must be the re-recognition with 5, the value passed to Start, or the
        // failure status.
        EXPECT_EQ(host.m_calls.back(), unplug ? "failure status" : "recognise 5");
        if (!unplug)
        {
            // Settings word 2 on the device holds 0x1000, the sidetone bit the key-4 test above
            // expects as 0x10 0x00.
            EXPECT_EQ(device.SettingWords(4).at(2), 0x1000);
        }
    }
}

TEST(MainPageWriterTest, HdVoiceReachesADfuHeadsetOnlyWithTheFeatureWordOf40)
{
    // Before 4.0 the DFU-road headsets keep VOX in keys of their own and are
    // not written the feature word, whose bit 13 carries HD Voice (word 22).
    const struct
    {
        FirmwareVersion version;
        BYTE versionCode;
        bool sent;
    } rows[] = {{{3, 0, 0, 0}, 30, false}, {{3, 9, 0, 0}, 39, false}, {{4, 0, 0, 0}, 40, true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.versionCode);
        SettingsWriterRig rig;
        SimulatedChip& chip = rig.AddDfuDevice(0x4D10, row.version, {row.versionCode, 0});
        DeviceSettings working = rig.m_device.m_deviceSettings;
        working.m_settings[22] = 1;
        // Checked on the record as read: below 4.0 word 22 is reported as not written, and from
        // 4.0 no word is.
        EXPECT_EQ(GetSettingsWordsNotWritten(0x4D10, rig.m_device.m_deviceSettings),
                  row.sent ? std::vector<int>{} : std::vector<int>{22});
        EXPECT_TRUE(WriteMainPageSettings(rig.m_device, working));
        // Before 4.0, setting word 22 produces no key write at all. At 4.0 the feature word 0x2000
        // goes to key 0x028E as 0x00 0x20.
        EXPECT_EQ(chip.Writes().empty(), !row.sent);
        if (row.sent)
        {
            EXPECT_EQ(SettingsWriterRig::KeyWrites(chip),
                      (std::vector<std::pair<WORD, std::vector<BYTE>>>{{0x028E, {0x00, 0x20, 0x00, 0x00}}}));
        }
    }
}

TEST(MainPageWriterTest, WordsNotWrittenToOlderFirmwareAreThoseItsSaveLeavesOut)
{
    struct Row
    {
        const char* name;
        WORD productId;
        FirmwareVersion version;
        std::vector<int> notWritten;
    };
    // For example, 0x4210 at 1.0 sends words 0 to 2 of ten, so words 3 to 9 are listed. The 0x5510
    // row at 1.0 combines the missing camera-block words 12 and 13 with word 20.
    const Row rows[] = {
        {"0x3170 before 1.2: words 0 and 1 of five", 0x3170, {1, 1, 0, 0}, {2, 3, 4}},
        {"0x3170 from 1.2", 0x3170, {1, 2, 0, 0}, {}},
        {"0x3215 before 1.1: words 0 to 3 of five", 0x3215, {1, 0, 0, 0}, {4}},
        {"0x3215 from 1.1", 0x3215, {1, 1, 0, 0}, {}},
        {"0x3110 before 2.1: words 0 and 1 of four", 0x3110, {2, 0, 0, 0}, {2, 3}},
        {"0x3112 before 3.0: words 0 to 2 of four", 0x3112, {2, 6, 0, 0}, {3}},
        {"0x4210 before 1.1: words 0 to 2 of ten", 0x4210, {1, 0, 0, 0}, {3, 4, 5, 6, 7, 8, 9}},
        {"0x4210 before 1.2: words 0 to 3 of ten", 0x4210, {1, 1, 0, 0}, {4, 5, 6, 7, 8, 9}},
        {"0x3570 before 1.4.3: word 0 of three", 0x3570, {1, 4, 0, 2}, {1, 2}},
        {"0x3560 before 1.4.3: words 0 and 1 of three", 0x3560, {1, 4, 0, 2}, {2}},
        {"0x5510 before 2.0: no second camera block", 0x5510, {1, 5, 0, 0}, {12, 13}},
        {"0x5510 before 1.1: HD Intercom not yet in the feature word", 0x5510, {1, 0, 0, 0}, {12, 13, 20}},
        {"0x5520 before 1.1: HD Intercom not yet in the feature word", 0x5520, {1, 0, 0, 0}, {20}},
        {"0x5610 before 1.1: HD Intercom not yet in the feature word", 0x5610, {1, 0, 0, 0}, {20}},
        {"0x5610 from 1.1", 0x5610, {1, 1, 0, 0}, {}},
        {"0x5623 before 1.1: no key 20", 0x5623, {1, 0, 0, 0}, {14}},
        {"0x3142: the same words at every version", 0x3142, {1, 0, 0, 0}, {}},
    };
    // The requests both interfaces of a headset at the row's version receive
    // from the save of working.
    auto sent = [](const Row& row, const DeviceSettings& working)
    {
        // Each call uses a fresh rig so nothing carries over, and adds both interfaces so that
        // products writing to the second one are covered.
        SettingsWriterRig rig;
        SimulatedHidDevice& first = rig.AddHeadset(row.productId, row.version);
        SimulatedHidDevice& second = rig.AddSecondInterface(row.productId, row.version);
        EXPECT_TRUE(WriteMainPageSettings(rig.m_device, working));
        std::vector<std::vector<BYTE>> requests;
        for (const SimulatedHidDevice* device : {&first, &second})
            for (const SimulatedTransfer& transfer : device->Received())
                requests.push_back(transfer.bytes);
        return requests;
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        DeviceSettings device;
        device.m_productId = row.productId;
        device.m_firmwareVersion = row.version;
        // The reported list must equal the row's list, in the same order.
        EXPECT_EQ(GetSettingsWordsNotWritten(row.productId, device), row.notWritten);
        // Whatever such a word holds (cleared from the working record's
        // non-zero value, which a feature bit also tells), the save sends the
        // same requests; at the newest firmware it is sent.
        const DeviceSettings working = Working(row.productId, row.version);
        const std::vector<std::vector<BYTE>> requests = sent(row, working);
        for (int word : row.notWritten)
        {
            DeviceSettings changed = working;
            // Working holds 0x1100 + word there, so setting 0 is a real change.
            changed.m_settings[word] = 0;
            // At the row's own version, zeroing a not-written word must leave every request
            // unchanged.
            EXPECT_EQ(sent(row, changed), requests) << "word " << word;
            Row newest = row;
            newest.version = {9, 9, 0, 9};
            DeviceSettings newestWorking = working, newestChanged = changed;
            newestWorking.m_firmwareVersion = newestChanged.m_firmwareVersion = newest.version;
            EXPECT_NE(sent(newest, newestChanged), sent(newest, newestWorking)) << "word " << word;
        }
    }
}
