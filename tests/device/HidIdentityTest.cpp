/*
 * Tests the HID identity stages against a simulated headset and its companion. IdentifyOverHid
 * fills the model name, the versions, the product id and the variants. It uses the name read
 * (command 3, key 0x1D), the version read (command 1), command 0x50 and the companion's version
 * read. ReadIdentityOverHid fills the address and the build text from command 2 on both devices.
 * Refused reads still succeed and fall back to defaults. A device that stops answering makes
 * either call return false and leaves the record and variants as they were, which MarkedRecord and
 * the 9s make visible.
 */
#include "device/HidIdentity.h"
#include "tests/device/HidRoadFixture.h"

namespace
{
// Answers the model-name read with these raw words and this count.
void AnswerName(SimulatedHidDevice& device, std::vector<WORD> words, int count)
{
    // The handler writes the count at answer[4] and then each word high byte first from answer[5].
    // Returning 0 is the success status, where Refuse in the fixture answers 2.
    device.OnCommand(
        3,
        [words, count](SimulatedHidDevice&, const std::vector<BYTE>& request, std::vector<BYTE>& answer)
        {
            // Byte 2 of a command request is the key, so this fails the test if the stage asks
            // command 3 for anything but the model name.
            EXPECT_EQ(request[2], 0x1D);
            answer[4] = static_cast<BYTE>(count);
            // The bound keeps both bytes of word i inside the answer. Words beyond it are dropped,
            // which is what cuts the 40-word row short.
            for (size_t i = 0; i < words.size() && 6 + 2 * i < answer.size(); ++i)
            {
                answer[5 + 2 * i] = static_cast<BYTE>(words[i] >> 8);
                answer[6 + 2 * i] = static_cast<BYTE>(words[i]);
            }
            return BYTE{0};
        });
}
} // namespace

TEST_F(HidRoadTest, IdentityFillsTheRecordHeadVersionsAndVariants)
{
    // Marked values and variants of 9 show which fields this stage writes and which it leaves
    // alone.
    DeviceSettings record = MarkedRecord();
    HidDeviceVariants variants{9, 9, 9, 9};
    DWORD start = GetTickCount();
    ASSERT_TRUE(IdentifyOverHid(m_handle, PRODUCT, record, variants));

    EXPECT_EQ(record.m_managerVersionMajor, 1);
    EXPECT_EQ(record.m_managerVersionMinor, 2);
    EXPECT_EQ(record.m_productId, PRODUCT);
    EXPECT_EQ(record.m_modelName, "ABCD");
    const FirmwareVersion& fw = record.m_firmwareVersion;
    EXPECT_EQ((std::vector<int>{fw.m_major, fw.m_minor, fw.m_releaseType, fw.m_number}),
              (std::vector<int>{2, 1, 0, 5}));
    EXPECT_EQ((std::vector<int>(record.m_versionExtra, record.m_versionExtra + 4)),
              (std::vector<int>{9, 1, 0, 0}));
    const FirmwareVersion& v1 = record.m_deviceVersion01;
    EXPECT_EQ((std::vector<int>{v1.m_major, v1.m_minor, v1.m_releaseType, v1.m_number,
                                record.m_deviceVersion01Extra}),
              (std::vector<int>{2, 1, 0, 5, 9}));
    const FirmwareVersion& v2 = record.m_deviceVersion02;
    EXPECT_EQ((std::vector<int>{v2.m_major, v2.m_minor, v2.m_releaseType, v2.m_number,
                                record.m_deviceVersion02Extra}),
              (std::vector<int>{3, 4, 0, 6, 7}));
    EXPECT_EQ(variants.variantA, 3);
    EXPECT_EQ(variants.variantB, 5);
    EXPECT_EQ(variants.variantLevel, 0);
    EXPECT_EQ(variants.mode, 0);
    // The companion answered at once after the 2 s settling wait.
    EXPECT_EQ(GetTickCount() - start, 2000u);
    // Fields the stage does not own keep their values.
    EXPECT_EQ(record.m_settings[0], 700);
    // The build number belongs to ReadIdentityOverHid, which writes it in the address tests below.
    EXPECT_EQ(record.m_buildNumber, "before");

    // The requests as sent: name, version, 0x50.
    ASSERT_EQ(m_device->ReceivedCommands(3).size(), 1u);
    std::vector<BYTE> nameRequest = m_device->ReceivedCommands(3)[0];
    // The name request goes out at 1023 bytes: id 1, command 3, key 0x1D, then a zero parameter.
    EXPECT_EQ(nameRequest.size(), 1023u);
    EXPECT_EQ((std::vector<BYTE>(nameRequest.begin(), nameRequest.begin() + 4)),
              (std::vector<BYTE>{1, 3, 0x1D, 0}));
    EXPECT_EQ(m_device->ReceivedCommands(1).size(), 1u);
    EXPECT_EQ(m_device->ReceivedCommands(0x50).size(), 1u);
    EXPECT_EQ(m_companion->ReceivedCommands(1).size(), 1u);
}

TEST_F(HidRoadTest, ModelNameAnswers)
{
    struct NameRow
    {
        const char* name;
        std::vector<WORD> words;
        int count;
        const char* expected;
    };
    std::vector<WORD> long40(40, 'x');
    // The words past the first each give their low byte as one name byte, read as UTF-8. A count
    // of 0 gives the default name and a count of 1 gives an empty one. A byte that cannot start
    // valid UTF-8 becomes EF BF BD, the replacement character.
    const NameRow rows[] = {
        {"first word is not part of the name", {0x0041, 0x0042, 0x0043}, 3, "BC"},
        {"count 0", {0x0000, 0x0041}, 0, HID_DEFAULT_MODEL_NAME},
        {"count 1", {0x0000, 0x0041}, 1, ""},
        {"UTF-8", {0x0000, 0x00C3, 0x00A4}, 3, "\xC3\xA4"},
        {"malformed UTF-8", {0x0000, 0x0041, 0x00FF}, 3, "A\xEF\xBF\xBD"},
        {"high byte ignored", {0x0000, 0x7F41}, 2, "A"},
        // A count beyond the 31 words of the answer reads 30 name bytes at most.
        {"count beyond the answer", long40, 40, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
    };
    for (const NameRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Each row installs its own name answer and starts from a default record, so rows do not
        // see each other's names.
        AnswerName(*m_device, row.words, row.count);
        DeviceSettings record;
        HidDeviceVariants variants;
        ASSERT_TRUE(IdentifyOverHid(m_handle, PRODUCT, record, variants));
        EXPECT_EQ(record.m_modelName, row.expected);
    }
}

TEST_F(HidRoadTest, RefusedReadsGiveDefaults)
{
    // Refusing the name, the version and the companion's version still lets the call succeed, with
    // the default name and version 1.0.0.
    Refuse(*m_device, 3);
    Refuse(*m_device, 1);
    Refuse(*m_companion, 1);
    DeviceSettings record;
    HidDeviceVariants variants;
    ASSERT_TRUE(IdentifyOverHid(m_handle, PRODUCT, record, variants));
    EXPECT_EQ(record.m_modelName, HID_DEFAULT_MODEL_NAME);
    EXPECT_EQ(record.m_firmwareVersion.m_major, 1);
    EXPECT_EQ(record.m_firmwareVersion.m_minor, 0);
    EXPECT_EQ(record.m_firmwareVersion.m_number, 0);
    EXPECT_EQ(record.m_versionExtra[0], 0);
    EXPECT_EQ(record.m_deviceVersion01.m_major, 1);
    EXPECT_EQ(record.m_deviceVersion02.m_major, 1);
    EXPECT_EQ(record.m_deviceVersion02.m_minor, 0);
    EXPECT_EQ(record.m_deviceVersion02Extra, 0);
}

TEST_F(HidRoadTest, CompanionWaits)
{
    struct CompanionRow
    {
        const char* name;
        bool appears;
        int failedOpens;
        DWORD elapsed;
        int companionMajor;
    };
    // The timing is 2000 ms of settling plus 500 ms per failed look. Two failed opens give 3000 ms
    // and companion major 3, while twenty looks without a companion give 12000 ms and the default
    // major 1.
    const CompanionRow rows[] = {
        {"found at the third attempt", true, 2, 2000 + 2 * 500, 3},
        {"never found", false, 0, 2000 + 20 * 500, 1},
    };
    for (const CompanionRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        m_companion->Unplug();
        // The companion is plugged but its first opens fail, so the stage has to look again.
        m_companion->Faults().failFirstOpens = row.failedOpens;
        // The companion appears or stays gone only once the headset has seen command 0x50, as the
        // stage's sequence requires.
        m_device->AfterCommand(0x50,
                               [this, row] { row.appears ? m_companion->Plug() : m_companion->Unplug(); });
        DeviceSettings record;
        HidDeviceVariants variants;
        DWORD start = GetTickCount();
        ASSERT_TRUE(IdentifyOverHid(m_handle, PRODUCT, record, variants));
        EXPECT_EQ(GetTickCount() - start, row.elapsed);
        EXPECT_EQ(record.m_deviceVersion02.m_major, row.companionMajor);
    }
}

TEST_F(HidRoadTest, IdentityOfADeviceThatStopsAnsweringLeavesEverything)
{
    struct FaultRow
    {
        const char* name;
        SimulatedFaults faults;
    };
    SimulatedFaults silent;
    silent.noAnswer = true;
    SimulatedFaults unplugged; // gone with the version request
    unplugged.unplugAfterRequests = 2;
    SimulatedFaults busy;
    busy.busyForever = true;
    SimulatedFaults garbled;
    garbled.shortAnswerBytes = 20;
    const FaultRow rows[] = {
        {"no answer", silent}, {"unplugged", unplugged}, {"busy for ever", busy}, {"short answers", garbled}};
    for (const FaultRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A fresh device with the row's faults replaces the unplugged fixture device, so
        // OpenHidDevice finds only the faulty one.
        SimulatedHidDevice& device = m_headset.AddDevice(HeadsetSetup());
        m_device->Unplug();
        device.Faults() = row.faults;
        HANDLE handle = OpenHidDevice(PRODUCT);
        ASSERT_NE(handle, nullptr);
        DeviceSettings record = MarkedRecord();
        HidDeviceVariants variants{9, 9, 9, 9};
        EXPECT_FALSE(IdentifyOverHid(handle, PRODUCT, record, variants));
        // ExpectSameRecord compares every field the recognition writes, so a partial write before
        // the failure would show here.
        ExpectSameRecord(MarkedRecord(), record);
        EXPECT_EQ(variants.variantA, 9);
        EXPECT_EQ(variants.mode, 9);
        CloseHandle(handle);
        // Unplugging this row's device keeps the next row's OpenHidDevice from finding it.
        device.Unplug();
    }
}

TEST_F(HidRoadTest, AddressesOfTheDeviceAndItsCompanion)
{
    m_companion->Plug();
    DeviceSettings record = MarkedRecord();
    ASSERT_TRUE(ReadIdentityOverHid(m_handle, record));
    // The address is twelve hex digits. The build text gives each device's digits with the last
    // six in brackets, device first, joined by " _ ", which is 14 + 3 + 14 = 31 characters.
    EXPECT_EQ(record.m_bluetoothAddress, "001A7D123456");
    EXPECT_EQ(record.m_buildNumber, "001A7D[123456] _ 001A7D[ABCDEF]");
    EXPECT_EQ(record.m_buildNumber.GetLength(), 31);
    std::vector<BYTE> request = m_device->ReceivedCommands(2).at(0);
    // Past the first two bytes, 1021 bytes are zero, so the address request carries no key or
    // parameter.
    EXPECT_EQ(std::count(request.begin() + 2, request.end(), 0), 1021);
    // The companion receives the byte-for-byte same request.
    EXPECT_EQ(m_companion->ReceivedCommands(2).at(0), request);
    // Nothing else is touched.
    EXPECT_EQ(record.m_modelName, "before");
    EXPECT_EQ(record.m_settings[0], 700);
}

TEST_F(HidRoadTest, RefusedAddressKeepsTheDigitsAndEmptiesTheText)
{
    m_companion->Plug();
    Refuse(*m_device, 2);
    DeviceSettings record = MarkedRecord();
    ASSERT_TRUE(ReadIdentityOverHid(m_handle, record));
    // The marked address survives the refusal, and the device's part of the build text is empty
    // while the companion's part remains.
    EXPECT_EQ(record.m_bluetoothAddress, "0123456789AB");
    EXPECT_EQ(record.m_buildNumber, " _ 001A7D[ABCDEF]");
}

TEST_F(HidRoadTest, MissingCompanionCostsTwentySeconds)
{
    DeviceSettings record;
    DWORD start = GetTickCount();
    ASSERT_TRUE(ReadIdentityOverHid(m_handle, record));
    // Without command 0x50 the companion never appears. The wait costs 20 s and leaves an empty
    // companion part after " _ ".
    EXPECT_EQ(GetTickCount() - start, 20u * 1000u);
    EXPECT_EQ(record.m_buildNumber, "001A7D[123456] _ ");
}

TEST_F(HidRoadTest, AddressOfAGoneDeviceLeavesTheRecord)
{
    m_companion->Plug();
    m_device->Unplug();
    DeviceSettings record = MarkedRecord();
    // The companion is plugged, yet the gone headset alone makes the call fail and keeps every
    // field.
    EXPECT_FALSE(ReadIdentityOverHid(m_handle, record));
    ExpectSameRecord(MarkedRecord(), record);
}
