/*
 * Tests RecognizeOverDfu, which finds a device both in a USB hardware scan (SimulatedHeadset) and
 * on the DFU library's bus (SimulatedChipBus). It reads the device's identity and settings keys
 * into a ConnectedDevice and reports a RECOGNITION_ code. Along the way a pass may give back held
 * keys or write a handed record, the radio configuration or power table, a reset FM block or a USB
 * identity. The device counts in the scan and on the bus must agree, and a pass that loses the
 * device at any read leaves every field it would set as it was. The fixture points removable-drive
 * lookup at its own list, so camera tests can supply or withhold a drive.
 */
#include "device/DfuRecognition.h"
#include "device/HeldDfuKeys.h"
#include "device/HidTransport.h"
#include "device/RecognitionResult.h"
#include "model/ConnectedDevice.h"
#include "model/ProductTables.h"
#include "platform/core/RemovableDrives.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>

namespace
{
// Key 0x0001 as the chip stores it for the address text "hhhhhh[llllll]".
std::vector<WORD> AddressKey(DWORD high, DWORD low)
{
    // For high 0x001A7D and low 0x123456, b is {12, 00, 56, 34, 7D, 00, 1A, 00} and the words are
    // {0x0012, 0x3456, 0x007D, 0x001A}; bytes 1 and 5 stay zero.
    BYTE b[8] = {};
    b[7] = static_cast<BYTE>(high >> 16);
    b[6] = static_cast<BYTE>(high >> 8);
    b[4] = static_cast<BYTE>(high);
    b[0] = static_cast<BYTE>(low >> 16);
    b[3] = static_cast<BYTE>(low >> 8);
    b[2] = static_cast<BYTE>(low);
    return {static_cast<WORD>(b[0] | b[1] << 8), static_cast<WORD>(b[2] | b[3] << 8),
            static_cast<WORD>(b[4] | b[5] << 8), static_cast<WORD>(b[6] | b[7] << 8)};
}

// Key 0x02A4: byte 0 the version code, byte 2 the number, byte 3 the release type.
std::vector<WORD> VersionKey(int code, int releaseType = 0, int number = 0)
{
    // VersionKey(43, 1, 7) gives {43, 0x0107}, which a pass reads as 4.3, release type 1, number
    // 7.
    return {static_cast<WORD>(code), static_cast<WORD>(number | releaseType << 8)};
}

std::vector<WORD> Keys(const std::vector<SimulatedChip::KeyWrite>& writes)
{
    std::vector<WORD> keys;
    for (const SimulatedChip::KeyWrite& write : writes)
        keys.push_back(write.key);
    return keys;
}

std::vector<WORD> Numbers(const char* text)
{
    std::vector<WORD> units;
    // One word per character and no terminator: "112" gives {'1', '1', '2'}.
    for (const char* c = text; *c; ++c)
        units.push_back(static_cast<BYTE>(*c));
    return units;
}

// A device an earlier pass recognised, with a value of its own in every field
// a pass sets.
ConnectedDevice RecognisedEarlier()
{
    ConnectedDevice device;
    device.m_productId = 0x6000;
    device.m_deviceRecognized = TRUE;
    device.m_deviceStatusWord = 0x1234;
    device.m_subPageCount = 2;
    device.m_subPageKinds[0] = 7;
    device.m_subPageKinds[1] = 8;
    device.m_subPageKinds[2] = 9;
    device.m_subPageIndex = 1;
    DeviceSettings& record = device.m_deviceSettings;
    record.m_productId = 0x6000;
    record.m_modelName = "before";
    record.m_buildNumber = "000000[000000]";
    record.m_firmwareVersion = {9, 8, 7, 6};
    record.m_voxIntercom = 1;
    record.m_settings[5] = 1234;
    record.m_settings[42] = 42;
    record.m_speedDialNumbers[0] = "999";
    return device;
}

// Every field a recognition pass sets.
void ExpectSameRecognition(const ConnectedDevice& actual, const ConnectedDevice& expected)
{
    EXPECT_EQ(actual.m_productId, expected.m_productId);
    EXPECT_EQ(actual.m_deviceRecognized, expected.m_deviceRecognized);
    EXPECT_EQ(actual.m_deviceStatusWord, expected.m_deviceStatusWord);
    EXPECT_EQ(actual.m_subPageCount, expected.m_subPageCount);
    EXPECT_EQ(std::vector<int>(std::begin(actual.m_subPageKinds), std::end(actual.m_subPageKinds)),
              std::vector<int>(std::begin(expected.m_subPageKinds), std::end(expected.m_subPageKinds)));
    EXPECT_EQ(actual.m_subPageIndex, expected.m_subPageIndex);
    const DeviceSettings& a = actual.m_deviceSettings;
    const DeviceSettings& e = expected.m_deviceSettings;
    EXPECT_EQ(a.m_productId, e.m_productId);
    EXPECT_EQ(a.m_modelName, e.m_modelName);
    EXPECT_EQ(a.m_buildNumber, e.m_buildNumber);
    // All four version parts are compared at once, and the comparison with the expected parts must
    // give 0.
    EXPECT_EQ(a.CompareFirmwareVersionFull(e.m_firmwareVersion.m_major, e.m_firmwareVersion.m_minor,
                                           e.m_firmwareVersion.m_releaseType, e.m_firmwareVersion.m_number),
              0);
    EXPECT_EQ((std::vector<int>{a.m_voxPhone, a.m_voxIntercom, a.m_plc, a.m_micBoost}),
              (std::vector<int>{e.m_voxPhone, e.m_voxIntercom, e.m_plc, e.m_micBoost}));
    EXPECT_EQ(std::vector<int>(std::begin(a.m_settings), std::end(a.m_settings)),
              std::vector<int>(std::begin(e.m_settings), std::end(e.m_settings)));
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        EXPECT_EQ(a.m_speedDialNumbers[i], e.m_speedDialNumbers[i]);
}
} // namespace

class DfuRecognitionTest : public ::testing::Test
{
protected:
    // Drive lookup sees only m_driveRoots while the test runs; TearDown hands it back before the
    // vector is destroyed.
    void SetUp() override { SetRemovableDriveRootsForTesting(&m_driveRoots); }
    void TearDown() override { SetRemovableDriveRootsForTesting(nullptr); }

    // A chip on the library's bus that the USB scan sees under scanId.
    SimulatedChip& AttachChip(WORD productId, WORD scanId)
    {
        // The scan entry and the bus chip are added together, and scanId may differ from the id
        // the library sees.
        m_headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, scanId, 0x0100));
        return m_bus.Attach(MAKER_USB_VENDOR_ID, productId);
    }
    SimulatedChip& AttachChip(WORD productId) { return AttachChip(productId, productId); }

    // A run-mode device that answers its identity keys.
    SimulatedChip& AttachDevice(WORD productId, int versionCode, const char* name = "Rider's YORSKE")
    {
        SimulatedChip& chip = AttachChip(productId);
        chip.SetKey(0x02A3, {productId});
        chip.SetKey(0x0001, AddressKey(0x001A7D, 0x123456));
        chip.SetKeyBytes(0x0108, name);
        // Release type 1 and number 7 ride along with the version code.
        chip.SetKey(0x02A4, VersionKey(versionCode, 1, 7));
        return chip;
    }

    int Recognize(const DeviceSettings* settingsToWrite = nullptr)
    {
        // The result is passed by reference and stays RECOGNITION_NOTHING_FOUND if the pass sets
        // nothing.
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverDfu(m_device, settingsToWrite, result);
        return result;
    }

    SimulatedHeadset m_headset;
    SimulatedChipBus m_bus;
    ConnectedDevice m_device;
    std::vector<CString> m_driveRoots;
};

TEST_F(DfuRecognitionTest, NoDeviceInTheScanExaminesNothing)
{
    // The chip is on the bus, but the scan holds only an HID device and no USB hardware id, so no
    // key is read.
    SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10);
    SimulatedDeviceSetup setup;
    setup.productId = 0x3142;
    m_headset.AddDevice(setup);
    m_device.m_productId = 0x4D16;
    // The open HID handle must be null after the pass, while m_productId keeps 0x4D16.
    m_device.m_hidHandle = OpenHidDevice(0x3142);
    ASSERT_NE(m_device.m_hidHandle, nullptr);
    EXPECT_EQ(Recognize(), RECOGNITION_NOTHING_FOUND);
    EXPECT_EQ(m_device.m_productId, 0x4D16);
    EXPECT_EQ(m_device.m_hidHandle, nullptr);
    EXPECT_TRUE(chip.Reads().empty());
    // Even a pass that finds nothing inits and deinits the bus once and leaves the transport
    // closed.
    EXPECT_EQ(m_bus.InitCalls(), 1);
    EXPECT_EQ(m_bus.DeinitCalls(), 1);
    EXPECT_FALSE(DFUTransportUSB::IsOpen());
}

TEST_F(DfuRecognitionTest, RunModeDeviceFillsTheRecord)
{
    SimulatedChip& chip = AttachDevice(0x4D10, 43);
    chip.SetKey(0x028E, {0x0052}); // bits 1, 4 and 6
    chip.SetKey(0x2280, Numbers("112"));
    chip.SetKey(0x2282, Numbers("0049301234"));
    // These prefilled values show which fields a pass keeps: settings[5] and the Bluetooth address
    // survive, while settings[42], the hardware text and the sub-page fields are replaced.
    m_device.m_deviceSettings.m_settings[5] = 1234;
    m_device.m_deviceSettings.m_settings[42] = 99;
    m_device.m_deviceSettings.m_bluetoothAddress = "0123456789AB";
    m_device.m_deviceSettings.m_hardwareVersionText = "   |   H/W v1.0";
    m_device.m_deviceVariantA = 3;
    m_device.m_subPageKinds[2] = 9;
    m_device.m_subPageIndex = 5;

    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED);
    EXPECT_EQ(m_device.m_productId, 0x4D10);
    EXPECT_TRUE(m_device.m_deviceRecognized);
    // In run mode the status word equals the product id.
    EXPECT_EQ(m_device.m_deviceStatusWord, 0x4D10);
    const DeviceSettings& record = m_device.m_deviceSettings;
    EXPECT_EQ(record.m_managerVersionMajor, 1);
    EXPECT_EQ(record.m_managerVersionMinor, 2);
    EXPECT_EQ(record.m_productId, 0x4D10);
    EXPECT_EQ(record.m_modelName, "Rider's YORSKE");
    EXPECT_EQ(record.m_firmwareVersion.m_major, 4);
    EXPECT_EQ(record.m_firmwareVersion.m_minor, 3);
    EXPECT_EQ(record.m_firmwareVersion.m_releaseType, 1);
    EXPECT_EQ(record.m_firmwareVersion.m_number, 7);
    EXPECT_EQ(record.m_buildNumber, "001A7D[123456]");
    EXPECT_EQ(record.m_hardwareVersionText, "");
    EXPECT_EQ(record.m_bluetoothAddress, "0123456789AB");
    // Bit n of 0x028E lands in position n of this list: 0x0052 sets bits 1, 4 and 6, so VOX
    // Intercom, PLC and mic boost read 1.
    const int legacy[] = {record.m_voxPhone,    record.m_voxIntercom, record.m_edrOff,
                          record.m_voicePrompt, record.m_plc,         record.m_highQualityA2dp,
                          record.m_micBoost,    record.m_sidetone};
    EXPECT_EQ((std::vector<int>(std::begin(legacy), std::end(legacy))),
              (std::vector<int>{0, 1, 0, 0, 1, 0, 1, 0}));
    EXPECT_EQ(record.m_speedDialNumbers[0], "112");
    EXPECT_EQ(record.m_speedDialNumbers[1], "");
    EXPECT_EQ(record.m_speedDialNumbers[2], "0049301234");
    EXPECT_EQ(record.m_settings[5], 1234);
    EXPECT_EQ(record.m_settings[42], 0); // no FM block on this model
    int count = 0, kinds[MAX_SETTING_SUBPAGES] = {}, index = 0;
    // The expected sub-pages come from the same product, version 4.3 and the variant 3 set above.
    GetSettingSubPages(0x4D10, 4, 3, &count, kinds, &index, 3);
    EXPECT_EQ(m_device.m_subPageCount, count);
    EXPECT_EQ(std::vector<int>(std::begin(m_device.m_subPageKinds), std::end(m_device.m_subPageKinds)),
              std::vector<int>(std::begin(kinds), std::end(kinds)));
    EXPECT_EQ(m_device.m_subPageIndex, index);
    // Nothing is written to a unit below its address threshold without a record.
    EXPECT_TRUE(chip.Writes().empty());
    EXPECT_EQ(m_bus.DeinitCalls(), 1);
}

TEST_F(DfuRecognitionTest, NameInTheAnsiCodePage)
{
    AttachDevice(0x4D10, 43, "Caf\xE9 \x80");
    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED);
    // The bytes E9 and 80 are read as Windows-1252 and stored as UTF-8 é and €.
    EXPECT_EQ(m_device.m_deviceSettings.m_modelName, "Caf\xC3\xA9 \xE2\x82\xAC");
}

TEST_F(DfuRecognitionTest, UnitAboveItsThresholdGetsTheRadioConfiguration)
{
    SimulatedChip& chip = AttachDevice(0x4D10, 43);
    // 0x2C9BD2 is above the 0x4D10 threshold, as in IsAddressAboveThreshold, so the seven radio
    // keys are written even without a record.
    chip.SetKey(0x0001, AddressKey(0x001A7D, 0x2C9BD2));
    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED);
    EXPECT_EQ(Keys(chip.Writes()),
              (std::vector<WORD>{0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242}));
}

TEST_F(DfuRecognitionTest, PowerTableForUnitsAtOrBelowTheThreshold)
{
    struct PowerRow
    {
        DWORD low;
        std::vector<WORD> keys;
    };
    // At 0x2DD49E only the 30-word power table goes out (60 bytes). One address higher comes the
    // radio configuration, whose last key 0x0242 holds one word (2 bytes).
    const PowerRow rows[] = {
        {0x2DD49E, {0x0031}},
        {0x2DD49F, {0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242}},
    };
    for (const PowerRow& row : rows)
    {
        SCOPED_TRACE(row.low);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, 0x4D35, 0x100));
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, 0x4D35);
        chip.SetKey(0x02A3, {0x4D35});
        chip.SetKey(0x0001, AddressKey(0x001A7D, row.low));
        ConnectedDevice device;
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverDfu(device, nullptr, result);
        EXPECT_EQ(result, RECOGNITION_RECOGNIZED);
        EXPECT_EQ(Keys(chip.Writes()), row.keys);
        EXPECT_EQ(chip.Writes().back().bytes.size(), row.keys.size() == 1 ? 60u : 2u);
    }
}

TEST_F(DfuRecognitionTest, ManagementModeDeviceThatCannotBeConnected)
{
    // Seen as 0xCD10 in both the scan and the library, and holding no keys, the device is still
    // recognised with product 0x4D10 and status word 0xCD10, and nothing is read.
    SimulatedChip& chip = AttachChip(0xCD10);
    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED_MANAGEMENT_MODE);
    EXPECT_EQ(m_device.m_productId, 0x4D10);
    EXPECT_EQ(m_device.m_deviceStatusWord, 0xCD10);
    EXPECT_TRUE(m_device.m_deviceRecognized);
    EXPECT_EQ(m_device.m_deviceSettings.m_productId, 0x4D10);
    EXPECT_TRUE(chip.Reads().empty());
}

TEST_F(DfuRecognitionTest, UnconfiguredDeviceGetsItsUsbIdentity)
{
    // A chip reporting product 0x0001 with a known name gets the six identity keys that
    // WriteUsbIdentity writes for 0x4D10, and counts as activated, not recognised.
    SimulatedChip& chip = AttachChip(0x0001);
    chip.SetKeyBytes(0x0108, "YORSKE 2");
    EXPECT_EQ(Recognize(), RECOGNITION_ACTIVATED);
    std::vector<WORD> keys = Keys(chip.Writes());
    EXPECT_EQ(keys, (std::vector<WORD>{0x02BE, 0x02BF, 0x02CB, 0x02BD, 0x02C7, 0x02D4}));
    EXPECT_EQ(chip.Key(0x02BE), (std::vector<WORD>{MAKER_USB_VENDOR_ID}));
    EXPECT_EQ(chip.Key(0x02BF), (std::vector<WORD>{0x4D10}));
    EXPECT_EQ(chip.Key(0x02CB), (std::vector<WORD>{0xCD10}));
    EXPECT_FALSE(m_device.m_deviceRecognized);
}

TEST_F(DfuRecognitionTest, UnconfiguredDeviceWithoutAKnownIdentityIsNotActivated)
{
    SimulatedChip& chip = AttachChip(0x0001);
    chip.SetKeyBytes(0x0108, "some headset");
    // With an unknown name no identity is written, yet the pass reports RECOGNITION_RECOGNIZED.
    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED);
    EXPECT_TRUE(chip.Writes().empty());
}

TEST_F(DfuRecognitionTest, VersionRulesOfTheFirstModels)
{
    struct VersionRow
    {
        const char* name;
        int versionKey;   // byte 0 of 0x02A4, -1 unreadable
        int olderKey;     // byte 0 of 0x0293, -1 unreadable
        int major, minor; // expected
        int number;
        bool cleared;
    };
    // Codes read as tens and units (31 is 3.1, 25 is 2.5). An older code of 31 replaces a version
    // code of 30 and clears the version key; older codes of 2 or 3 do not. A zero version key
    // takes the older code, and the key is cleared for 25 but not for 40. The number 7 survives
    // only without an older key, and with neither key the version is 3.0.
    const VersionRow rows[] = {
        {"saved 3.2 wins", 32, 31, 3, 2, 0, false},
        {"older code replaces", 30, 31, 3, 1, 0, true},
        {"older code 3 keeps", 30, 3, 3, 0, 0, false},
        {"older code 2 keeps", 30, 2, 3, 0, 0, false},
        {"no older key", 30, -1, 3, 0, 7, false},
        {"version key zero", 0, 25, 2, 5, 0, true},
        {"version key zero, older 40", 0, 40, 4, 0, 0, false},
        {"neither key", -1, -1, 3, 0, 0, false},
    };
    for (const VersionRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, 0x4D10, 0x100));
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10);
        chip.SetKey(0x02A3, {0x4D10});
        // The version key gets number 7 with release type 0.
        if (row.versionKey >= 0)
            chip.SetKey(0x02A4, VersionKey(row.versionKey, 0, 7));
        if (row.olderKey >= 0)
            chip.SetKey(0x0293, {static_cast<WORD>(row.olderKey)});
        ConnectedDevice device;
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverDfu(device, nullptr, result);
        EXPECT_EQ(result, RECOGNITION_RECOGNIZED);
        EXPECT_EQ(device.m_deviceSettings.m_firmwareVersion.m_major, row.major);
        EXPECT_EQ(device.m_deviceSettings.m_firmwareVersion.m_minor, row.minor);
        EXPECT_EQ(device.m_deviceSettings.m_firmwareVersion.m_number, row.number);
        std::vector<WORD> keys = Keys(chip.Writes());
        EXPECT_EQ(std::count(keys.begin(), keys.end(), 0x02A4), row.cleared ? 1 : 0);
    }
}

TEST_F(DfuRecognitionTest, VersionsOfOtherProducts)
{
    struct VersionRow
    {
        WORD productId;
        std::vector<WORD> versionKey; // empty: unreadable
        int major, minor, releaseType, number;
    };
    // 0x4D20's code 51 reads as 5.1 with release type 2 and number 3. Rows without a readable key
    // get a fixed version per product, and so does 0x4D55 when its key holds 0.
    const VersionRow rows[] = {
        {0x4D35, {}, 1, 2, 0, 0},
        {0x5061, {}, 5, 2, 0, 0},
        {0x4D55, VersionKey(0), 2, 0, 0, 0},
        {0x4D20, VersionKey(51, 2, 3), 5, 1, 2, 3},
        {0x3010, {}, 1, 0, 0, 0},
        // The camera keeps four bytes the other way round.
        {0x3020, {0x0304, 0x0102}, 1, 2, 3, 4},
        {0x3020, {}, 1, 0, 1, 0},
    };
    const TempFolder drive;
    // The camera rows need a drive holding TOLVA.BIN; the one drive serves every row.
    drive.WriteFile("TOLVA.BIN", "");
    m_driveRoots = {drive.Path()};
    for (const VersionRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << row.productId);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, row.productId, 0x100));
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, row.productId);
        chip.SetKey(0x02A3, {row.productId});
        if (!row.versionKey.empty())
            chip.SetKey(0x02A4, row.versionKey);
        ConnectedDevice device;
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverDfu(device, nullptr, result);
        EXPECT_EQ(result, RECOGNITION_RECOGNIZED);
        const FirmwareVersion& version = device.m_deviceSettings.m_firmwareVersion;
        EXPECT_EQ(
            (std::vector<int>{version.m_major, version.m_minor, version.m_releaseType, version.m_number}),
            (std::vector<int>{row.major, row.minor, row.releaseType, row.number}));
    }
}

TEST_F(DfuRecognitionTest, CameraWithoutItsDrive)
{
    AttachDevice(0x3020, 0);
    const TempFolder drive;
    // With an empty drive the camera's pass ends with RECOGNITION_NO_CAMERA_DRIVE and an
    // unrecognised device, with the bus deinited and the transport closed.
    m_driveRoots = {drive.Path()};
    m_device.m_productId = 0x3020;
    EXPECT_EQ(Recognize(), RECOGNITION_NO_CAMERA_DRIVE);
    EXPECT_FALSE(m_device.m_deviceRecognized);
    EXPECT_EQ(m_bus.DeinitCalls(), 1);
    EXPECT_FALSE(DFUTransportUSB::IsOpen());
}

TEST_F(DfuRecognitionTest, FmBlock)
{
    struct FmRow
    {
        const char* name;
        std::vector<WORD> block; // empty: unreadable
        std::vector<int> words41To55;
        bool rewritten;
    };
    // The valid block starts with 0x66E9 and ends with 3.
    std::vector<WORD> valid = {0x66E9, 10110, 2, 8750, 8800, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3};
    std::vector<int> zeros(15, 0);
    std::vector<int> reset = zeros;
    reset[1] = 0x56E9;
    // A valid block comes in rotated: setting 41 takes its last word (3) and settings 42 to 55 its
    // first 14. A bad marker and an unreadable block both give the reset values, 0x56E9 in setting
    // 42, but only the bad marker is written back.
    const FmRow rows[] = {
        {"valid", valid, {3, 0x66E9, 10110, 2, 8750, 8800, 0, 0, 0, 0, 0, 0, 0, 0, 1}, false},
        {"bad marker", {0x1234, 10110, 2}, reset, true},
        {"unreadable", {}, reset, false},
    };
    for (const FmRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, 0x5040, 0x100));
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, 0x5040);
        chip.SetKey(0x02A3, {0x5040});
        if (!row.block.empty())
            chip.SetKey(0x029F, row.block);
        ConnectedDevice device;
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverDfu(device, nullptr, result);
        EXPECT_EQ(result, RECOGNITION_RECOGNIZED);
        const int* words = device.m_deviceSettings.m_settings;
        EXPECT_EQ(std::vector<int>(words + 41, words + 56), row.words41To55);
        // Setting 56 stays 0, so the block fills no further than setting 55.
        EXPECT_EQ(words[56], 0);
        std::vector<WORD> keys = Keys(chip.Writes());
        EXPECT_EQ(std::count(keys.begin(), keys.end(), 0x029F), row.rewritten ? 1 : 0);
    }
}

TEST_F(DfuRecognitionTest, LegacySettingsOfOlderFirmwareAndUnreadableKeys)
{
    struct LegacyRow
    {
        const char* name;
        WORD productId;
        int versionCode;
        std::map<WORD, std::vector<WORD>> keys;
        std::vector<int> expected; // vox phone, vox intercom, EDR off, PLC, sidetone, gain, timeout
    };
    // Rows below 4.0 read VOX Intercom from 0x0298, VOX Phone from 0x0299 and EDR from the mask.
    // For 0x5210 the gain maps 13 to 12, 16 to 15 and 17 to 17, and an unreadable gain gives 15.
    // The timeout maps 30000 to 30, 2999 and 61000 to 5, and an unreadable timeout gives 5.
    const LegacyRow rows[] = {
        {"EDR enabled mask",
         0x4D10,
         30,
         {{0x0298, {1}}, {0x0299, {0}}, {0x00EF, {0xFEFF, 0xFE8F, 0xFF98, 0x8359}}},
         {0, 1, 1, 0, 0, 0, 0}},
        {"EDR disabled mask",
         0x4D10,
         30,
         {{0x0298, {0}}, {0x0299, {1}}, {0x00EF, {0xFEFF, 0xF88F, 0x1E18, 0x8359}}},
         {1, 0, 0, 0, 0, 0, 0}},
        {"feature bits unreadable", 0x4D10, 43, {}, {1, 0, 0, 1, 0, 0, 0}},
        {"sidetone of 0x4D21 unreadable", 0x4D21, 0, {}, {0, 0, 0, 0, 1, 0, 0}},
        {"radio values", 0x5210, 0, {{0x02AC, {13}}, {0x02AA, {30000}}}, {0, 0, 0, 0, 0, 12, 30}},
        {"radio values high", 0x5210, 0, {{0x02AC, {17}}, {0x02AA, {61000}}}, {0, 0, 0, 0, 0, 17, 5}},
        {"radio values medium", 0x5210, 0, {{0x02AC, {16}}, {0x02AA, {2999}}}, {0, 0, 0, 0, 0, 15, 5}},
        {"radio values unreadable", 0x5210, 0, {}, {0, 0, 0, 0, 0, 15, 5}},
    };
    for (const LegacyRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, row.productId, 0x100));
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, row.productId);
        chip.SetKey(0x02A3, {row.productId});
        // A code of 0 leaves the version key unset.
        if (row.versionCode)
            chip.SetKey(0x02A4, VersionKey(row.versionCode));
        for (const auto& [key, words] : row.keys)
            chip.SetKey(key, words);
        ConnectedDevice device;
        // The 7s would survive if a pass left unread fields alone; every row expects 0 or 1
        // instead, with VOX Phone and PLC at 1 where the feature bits cannot be read.
        device.m_deviceSettings.m_voxPhone = 7;
        device.m_deviceSettings.m_plc = 7;
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverDfu(device, nullptr, result);
        EXPECT_EQ(result, RECOGNITION_RECOGNIZED);
        const DeviceSettings& s = device.m_deviceSettings;
        EXPECT_EQ((std::vector<int>{s.m_voxPhone, s.m_voxIntercom, s.m_edrOff, s.m_plc, s.m_sidetone,
                                    s.m_radioTransmitGain, s.m_audioChannelTimeout}),
                  row.expected);
    }
}

TEST_F(DfuRecognitionTest, HandedRecordIsWrittenBeforeTheSettingsAreRead)
{
    SimulatedChip& chip = AttachDevice(0x4D10, 43);
    // The chip starts with every feature bit clear, so a 1 read later can only come from the
    // record's write.
    chip.SetKey(0x028E, {0x0000});
    DeviceSettings archived;
    archived.m_firmwareVersion = {4, 3, 0, 0};
    archived.m_voxIntercom = 1;
    archived.m_speedDialNumbers[1] = "555";
    EXPECT_EQ(Recognize(&archived), RECOGNITION_RECOGNIZED);
    // These are the keys the write-back sends for 4.3 on 0x4D10.
    EXPECT_EQ(Keys(chip.Writes()), (std::vector<WORD>{0x028E, 0x2280, 0x2281, 0x2282}));
    // Read back after the write.
    EXPECT_EQ(m_device.m_deviceSettings.m_voxIntercom, 1);
    EXPECT_EQ(m_device.m_deviceSettings.m_speedDialNumbers[1], "555");
    std::vector<WORD> reads = chip.Reads();
    // The version key is still read after the write.
    EXPECT_NE(std::find(reads.begin(), reads.end(), 0x02A4), reads.end());
}

TEST_F(DfuRecognitionTest, OtherModelIsRejected)
{
    SimulatedChip& chip = AttachDevice(0x4D10, 43);
    // The product key says 0x4D20 on a chip scanned as 0x4D10, so the device is rejected and the
    // record's model name is left as it was.
    chip.SetKey(0x02A3, {0x4D20});
    m_device.m_deviceSettings.m_modelName = "before";
    EXPECT_EQ(Recognize(), RECOGNITION_OTHER_DEVICE);
    EXPECT_FALSE(m_device.m_deviceRecognized);
    EXPECT_EQ(m_device.m_deviceSettings.m_modelName, "before");
}

TEST_F(DfuRecognitionTest, DeviceCounts)
{
    struct CountRow
    {
        const char* name;
        std::vector<std::pair<WORD, WORD>> chips; // library id, scan id (0: not in the scan)
        std::vector<WORD> scanOnly;
        int result;
    };
    // For 0x4D10, a second scan entry gives MORE_OBTAINED and a second library chip MORE_FOUND.
    // For the pair product 0x5310, one chip gives FEWER_OBTAINED, and one chip with a second scan
    // entry gives FEWER_FOUND. A scan id of 0xCD10 against library id 0x4D10 gives ODD_INTERFACES.
    const CountRow rows[] = {
        {"one device", {{0x4D10, 0x4D10}}, {}, RECOGNITION_RECOGNIZED},
        {"two in the scan", {{0x4D10, 0x4D10}}, {0x4D10}, RECOGNITION_MORE_OBTAINED},
        {"two in the library", {{0x4D10, 0x4D10}, {0x4D10, 0}}, {}, RECOGNITION_MORE_FOUND},
        {"pair with one in the scan", {{0x5310, 0x5310}}, {}, RECOGNITION_FEWER_OBTAINED},
        {"pair with one in the library", {{0x5310, 0x5310}}, {0x5310}, RECOGNITION_FEWER_FOUND},
        {"scan says management mode", {{0x4D10, 0xCD10}}, {}, RECOGNITION_ODD_INTERFACES},
    };
    for (const CountRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        for (const auto& [libraryId, scanId] : row.chips)
        {
            SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, libraryId);
            chip.SetKey(0x02A3, {libraryId});
            chip.SetKeyBytes(0x0108, "same");
            // A scan id of 0 keeps the chip out of the scan.
            if (scanId)
                headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, scanId, 0x100));
        }
        for (WORD scanId : row.scanOnly)
            headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, scanId, 0x100));
        ConnectedDevice device;
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverDfu(device, nullptr, result);
        EXPECT_EQ(result, row.result);
    }
}

TEST_F(DfuRecognitionTest, PairOfDevices)
{
    SimulatedChip& first = AttachDevice(0x5310, 10, "pair");
    SimulatedChip& second = AttachDevice(0x5310, 10, "pair");
    second.SetKey(0x0001, AddressKey(0x001A7D, 0xABCDEF));
    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED);
    // Both halves' addresses, joined by " _ ".
    EXPECT_EQ(m_device.m_deviceSettings.m_buildNumber, "001A7D[123456] _ 001A7D[ABCDEF]");
    EXPECT_EQ(m_device.m_deviceStatusWord, 0x5310);

    second.SetKeyBytes(0x0108, "other");
    // A fresh device, so nothing from the first pass carries over.
    m_device = ConnectedDevice();
    // Halves with different names fall to management mode with status word 0xD310, which is 0x5310
    // with bit 15 set; the device is still recognised and the first half was read.
    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED_MANAGEMENT_MODE);
    EXPECT_EQ(m_device.m_deviceStatusWord, 0xD310);
    EXPECT_TRUE(m_device.m_deviceRecognized);
    EXPECT_FALSE(first.Reads().empty());
}

TEST_F(DfuRecognitionTest, DeviceLostDuringThePassChangesNothing)
{
    struct LostRow
    {
        const char* name;
        int readsBefore;
    };
    // readsBefore is how many key reads succeed before the chip leaves, so the rows give the read
    // order, with the three speed-dial keys as reads 6 to 8.
    const LostRow rows[] = {
        {"product key", 0},
        {"address", 1},
        {"name", 2},
        {"version", 3},
        {"older version", 4},
        {"feature bits", 5},
        {"last speed-dial number", 8},
    };
    for (const LostRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, 0x4D10, 0x100));
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10);
        chip.SetKey(0x02A3, {0x4D10});
        chip.SetKey(0x02A4, VersionKey(43));
        chip.SetKey(0x028E, {0x7F});
        chip.LeaveBusAfterReads(row.readsBefore);
        ConnectedDevice device = RecognisedEarlier();
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverDfu(device, nullptr, result);
        EXPECT_EQ(result, RECOGNITION_NOTHING_FOUND);
        ExpectSameRecognition(device, RecognisedEarlier());
        // The failing read is logged too, hence readsBefore + 1.
        EXPECT_EQ(chip.Reads().size(), static_cast<size_t>(row.readsBefore + 1));
        // Losing the device still deinits the bus once.
        EXPECT_EQ(bus.DeinitCalls(), 1);
    }
}

// The first half of a pair is read and stored whole before the second half
// leaves the bus (at its product key, name or version): none of it reaches
// the device.
TEST_F(DfuRecognitionTest, PairWhoseSecondHalfIsLostChangesNothing)
{
    // 0, 2 and 3 lose the second half at its product key, its name and its version.
    for (int readsBefore : {0, 2, 3})
    {
        SCOPED_TRACE(readsBefore);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        std::vector<SimulatedChip*> halves;
        for (int i = 0; i < 2; ++i)
        {
            headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, 0x5310, 0x100));
            SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, 0x5310);
            chip.SetKey(0x02A3, {0x5310});
            chip.SetKeyBytes(0x0108, "pair");
            chip.SetKey(0x02A4, VersionKey(10));
            halves.push_back(&chip);
        }
        halves[1]->LeaveBusAfterReads(readsBefore);
        ConnectedDevice device = RecognisedEarlier();
        int result = RECOGNITION_NOTHING_FOUND;
        RecognizeOverDfu(device, nullptr, result);
        EXPECT_EQ(result, RECOGNITION_NOTHING_FOUND);
        // The first half was read, yet none of it reaches the device.
        EXPECT_FALSE(halves[0]->Reads().empty());
        ExpectSameRecognition(device, RecognisedEarlier());
    }
}

// The keys an update cleared go back to a device that still runs the firmware
// it ran (its version key empty), before its settings are read; when the
// device is lost right after, the record stays as it was but the keys stay
// given back and are held no more.
TEST_F(DfuRecognitionTest, HeldKeysGivenBackBeforeTheDeviceIsLost)
{
    TempProgramFolder folder;
    // Version code 0 leaves the version key empty, and the chip leaves after 4 reads.
    SimulatedChip& chip = AttachDevice(0x4D10, 0);
    chip.LeaveBusAfterReads(4);
    HeldDfuKeys held;
    // The owner matches the address that AttachDevice stores.
    held.m_owner = "001A7D[123456]";
    held.m_ran = {4, 3, 1, 7};
    // The bytes follow the 0x02A4 layout: code 43, number 7 at byte 2 and release type 1 at byte
    // 3, so the chip ends with VersionKey(43, 1, 7).
    const BYTE version[4] = {43, 0, 7, 1};
    const BYTE on[2] = {1, 0};
    held.Add(0x02A4, version, 4);
    held.Add(0x0298, on, 2);
    held.Add(0x0299, on, 2);
    ASSERT_TRUE(held.Save());
    ConnectedDevice device = RecognisedEarlier();
    int result = RECOGNITION_NOTHING_FOUND;
    RecognizeOverDfu(device, nullptr, result);
    EXPECT_EQ(result, RECOGNITION_NOTHING_FOUND);
    EXPECT_EQ(chip.Key(0x02A4), VersionKey(43, 1, 7));
    EXPECT_EQ(chip.Key(0x0298), std::vector<WORD>{1});
    EXPECT_EQ(chip.Key(0x0299), std::vector<WORD>{1});
    EXPECT_FALSE(HeldDfuKeys::AnyHeld());
    ExpectSameRecognition(device, RecognisedEarlier());
}

// Keys held without the version key: the version the device shows tells
// whether it still runs the firmware it ran. A device of another address
// leaves them held.
struct HeldVoxRow
{
    const char* name;
    int versionCode; // what the device's version key holds
    const char* owner;
    int voxRead; // VOX Intercom and Phone as read
    // Whether the keys are still held after the pass.
    bool stillHeld;
};

// Runs the held-VOX cases on the recognition fixture, one instance per HeldVoxRow.
class DfuRecognitionHeldVoxTest : public DfuRecognitionTest, public ::testing::WithParamInterface<HeldVoxRow>
{
};

TEST_P(DfuRecognitionHeldVoxTest, GoBackOnlyToTheirDeviceRunningTheFirmwareItRan)
{
    const HeldVoxRow& row = GetParam();
    TempProgramFolder folder;
    SimulatedChip& chip = AttachDevice(0x5020, row.versionCode, "VARDAL-P");
    // Rewrites the version key with release type 0 and number 0, so the device shows only the
    // row's code.
    chip.SetKey(0x02A4, VersionKey(row.versionCode));
    chip.SetKey(0x0298, {0});
    chip.SetKey(0x0299, {0});
    HeldDfuKeys held;
    held.m_owner = row.owner;
    // The keys are held against 3.3. A device showing code 33 gets both keys back and reads 1.
    // Code 34 leaves them unwritten but drops them, and reads 0. A device of another owner reads 0
    // and leaves them held.
    held.m_ran = {3, 3, 0, 0};
    const BYTE on[2] = {1, 0};
    held.Add(0x0298, on, 2);
    held.Add(0x0299, on, 2);
    ASSERT_TRUE(held.Save());
    m_device.m_productId = 0x5020;
    EXPECT_EQ(Recognize(), RECOGNITION_RECOGNIZED);
    EXPECT_EQ(m_device.m_deviceSettings.m_voxIntercom, row.voxRead);
    EXPECT_EQ(m_device.m_deviceSettings.m_voxPhone, row.voxRead);
    EXPECT_EQ(chip.Key(0x0298), std::vector<WORD>{static_cast<WORD>(row.voxRead)});
    EXPECT_EQ(HeldDfuKeys::AnyHeld(), row.stillHeld);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DfuRecognition, DfuRecognitionHeldVoxTest, ::testing::Values(
    HeldVoxRow{"SameFirmware",   33, "001A7D[123456]", 1, false},
    HeldVoxRow{"OtherFirmware",  34, "001A7D[123456]", 0, false},
    HeldVoxRow{"OtherDevice",    33, "001A7D[654321]", 0, true}),
    [](const ::testing::TestParamInfo<HeldVoxRow>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(DfuRecognitionTest, GarbledPathIsSkipped)
{
    SimulatedChip& chip = AttachDevice(0x4D10, 43);
    // With the path cut short, the chip is skipped without a single read.
    chip.SetPath("usb#vid_2e7a&pid_4d");
    EXPECT_EQ(Recognize(), RECOGNITION_NOTHING_FOUND);
    EXPECT_TRUE(chip.Reads().empty());
}
