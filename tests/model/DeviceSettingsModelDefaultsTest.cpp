/*
 * Checks the factory-default rules DeviceSettings applies to a device record, and the copy helpers
 * that use them. Expectations are built by hand: a record filled with recognisable values is
 * copied, and words 0 to 15 and the speed-dial numbers are cleared. The product's rule, written in
 * a short notation, is then applied by ApplyNotation. The result must match, member by member in
 * ExpectSameRecord, what ApplyModelDefaults or a CopySettingsWith... helper makes from the same
 * device. MakeTargetLike gives the copy tests a target whose kept members already equal the
 * device's, so any other mismatch points at the copy itself.
 */
#include "model/DeviceSettings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
// A device record in which every member holds a recognisable value.
DeviceSettings MakeDeviceRecord(ProductId product, FirmwareVersion version)
{
    // Every value differs from the zero a new record starts with, so a member that the code under
    // test leaves alone stays visible in the comparison.
    DeviceSettings s;
    s.m_managerVersionMajor = 1;
    s.m_managerVersionMinor = 2;
    s.m_productId = product;
    s.m_buildNumber = "112233[445566]";
    s.m_hardwareVersionText = "   |   H/W v1.0";
    s.m_modelName = "Device";
    s.m_bluetoothAddress = "112233445566";
    s.m_firmwareVersion = version;
    s.m_versionExtra[1] = 1;
    s.m_deviceVersion01 = version;
    s.m_archiveTime = 1234;
    int* legacy[] = {&s.m_voxPhone,
                     &s.m_voxIntercom,
                     &s.m_edrOff,
                     &s.m_voicePrompt,
                     &s.m_plc,
                     &s.m_highQualityA2dp,
                     &s.m_micBoost,
                     &s.m_sidetone,
                     &s.m_zarerozoOff,
                     &s.m_autoGainControlOff,
                     &s.m_radioTransmitGain,
                     &s.m_audioChannelTimeout};
    // 77 is neither 0 nor 1, so a rule that sets a legacy member to either value always changes
    // it.
    for (int* member : legacy)
        *member = 77;
    // 1000 + i gives each word its own value; for example, word 45 holds 1045 until a rule clears
    // it.
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
        s.m_settings[i] = 1000 + i;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        s.m_speedDialNumbers[i] = CString::Formatted("555%d", i);
    return s;
}

// Compares the members the defaults code may change or must keep; the letters on the legacy checks
// match the notation, so a failing member can be found in the rule.
void ExpectSameRecord(const DeviceSettings& expected, const DeviceSettings& actual)
{
    EXPECT_EQ(expected.m_productId, actual.m_productId);
    EXPECT_EQ(expected.m_buildNumber, actual.m_buildNumber);
    EXPECT_EQ(expected.m_hardwareVersionText, actual.m_hardwareVersionText);
    EXPECT_EQ(expected.m_modelName, actual.m_modelName);
    EXPECT_EQ(expected.m_bluetoothAddress, actual.m_bluetoothAddress);
    EXPECT_EQ(expected.m_firmwareVersion.m_major, actual.m_firmwareVersion.m_major);
    EXPECT_EQ(expected.m_firmwareVersion.m_minor, actual.m_firmwareVersion.m_minor);
    EXPECT_EQ(expected.m_versionExtra[1], actual.m_versionExtra[1]);
    EXPECT_EQ(expected.m_archiveTime, actual.m_archiveTime);
    EXPECT_EQ(expected.m_voxPhone, actual.m_voxPhone) << "P";
    EXPECT_EQ(expected.m_voxIntercom, actual.m_voxIntercom) << "I";
    EXPECT_EQ(expected.m_edrOff, actual.m_edrOff) << "E";
    EXPECT_EQ(expected.m_voicePrompt, actual.m_voicePrompt) << "V";
    EXPECT_EQ(expected.m_plc, actual.m_plc) << "C";
    EXPECT_EQ(expected.m_highQualityA2dp, actual.m_highQualityA2dp) << "H";
    EXPECT_EQ(expected.m_micBoost, actual.m_micBoost) << "M";
    EXPECT_EQ(expected.m_sidetone, actual.m_sidetone) << "S";
    EXPECT_EQ(expected.m_zarerozoOff, actual.m_zarerozoOff) << "N";
    EXPECT_EQ(expected.m_autoGainControlOff, actual.m_autoGainControlOff) << "G";
    EXPECT_EQ(expected.m_radioTransmitGain, actual.m_radioTransmitGain);
    EXPECT_EQ(expected.m_audioChannelTimeout, actual.m_audioChannelTimeout);
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
        EXPECT_EQ(expected.m_settings[i], actual.m_settings[i]) << "word " << i;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        EXPECT_EQ(expected.m_speedDialNumbers[i], actual.m_speedDialNumbers[i]) << "speed dial " << i;
}

// Models the FM items: the region goes into word 41, a fixed value into word 42, and words 43, 44
// and the presets from 45 to lastPreset are cleared; word 55 is left to a separate RDS item.
void ResetFm(DeviceSettings& s, int region, int lastPreset)
{
    s.m_settings[41] = region;
    s.m_settings[42] = 0x56E9;
    s.m_settings[43] = 0;
    s.m_settings[44] = 0;
    // lastPreset is 54 for FM10 and 50 for FM6, so FM6 leaves words 51 to 54 with the device's
    // values.
    for (int i = 45; i <= lastPreset; ++i)
        s.m_settings[i] = 0;
}

// Applies a rule written in the short form of the factory-defaults list:
// legacy letters ("P=1 E=0"; R and T for radio transmit gain and audio channel
// timeout), words ("w14=3"), "FM10", "FM10(1)", "FM6", "RDS n" and "P45-55"
// (presets and RDS cleared), separated by blanks.
void ApplyNotation(DeviceSettings& s, const std::string& rule)
{
    // Items are separated by blanks; an empty rule applies nothing, which is the expectation for
    // products without defaults.
    std::istringstream items(rule);
    std::string item;
    while (items >> item)
    {
        // The exact matches must come before the single-letter fallback: "P45-55" starts with P
        // and would otherwise set m_voxPhone to stoi("5-55"), which is 5.
        if (item == "FM10")
            ResetFm(s, 0, 54);
        else if (item == "FM10(1)")
            ResetFm(s, 1, 54);
        else if (item == "FM6")
            ResetFm(s, 0, 50);
        else if (item == "P45-55")
            for (int i = 45; i <= 55; ++i)
                s.m_settings[i] = 0;
        else if (item == "RDS")
        {
            // RDS takes its value from the next item, so "RDS 1" sets word 55 to 1.
            items >> s.m_settings[55];
        }
        else if (item[0] == 'w')
        {
            // For "w14=3" the index is the text between 'w' and '=' (14) and the value is the text
            // after '='; base 0 lets "w2=0xEC00" be read as hex.
            size_t equals = item.find('=');
            s.m_settings[std::stoi(item.substr(1, equals - 1))] =
                std::stoi(item.substr(equals + 1), nullptr, 0);
        }
        else
        {
            // Skips the letter and the '=', so "S=0" gives 0 for the switch below.
            int value = std::stoi(item.substr(2));
            switch (item[0])
            {
            case 'P':
                s.m_voxPhone = value;
                break;
            case 'I':
                s.m_voxIntercom = value;
                break;
            case 'E':
                s.m_edrOff = value;
                break;
            case 'V':
                s.m_voicePrompt = value;
                break;
            case 'C':
                s.m_plc = value;
                break;
            case 'H':
                s.m_highQualityA2dp = value;
                break;
            case 'M':
                s.m_micBoost = value;
                break;
            case 'S':
                s.m_sidetone = value;
                break;
            case 'N':
                s.m_zarerozoOff = value;
                break;
            case 'G':
                s.m_autoGainControlOff = value;
                break;
            case 'R':
                s.m_radioTransmitGain = value;
                break;
            case 'T':
                s.m_audioChannelTimeout = value;
                break;
            default:
                // FAIL returns from this void function at once, so the items after an unknown
                // letter are not applied.
                FAIL() << "unknown item " << item;
            }
        }
    }
}

// A record holding the members that CopyFrom keeps, equal to the device's.
DeviceSettings MakeTargetLike(const DeviceSettings& device)
{
    // Holds the hardware text, the address and words 26 to 29 that CopyFrom leaves in the target
    // (see DeviceSettingsTest); everything else starts at zero, so only a real copy can make it
    // match the device.
    DeviceSettings target;
    target.m_hardwareVersionText = device.m_hardwareVersionText;
    target.m_bluetoothAddress = device.m_bluetoothAddress;
    for (int i = 26; i <= 29; ++i)
        target.m_settings[i] = device.m_settings[i];
    return target;
}

struct DefaultsRow
{
    ProductId product;
    FirmwareVersion version;
    const char* rule;
};

// clang-format off
const DefaultsRow kDefaultsRows[] = {
    {0x4D10, {4, 1, 0, 0}, "P=1 I=0 E=0 C=1 H=1 M=1"},
    {0x4D40, {3, 9, 0, 0}, "P=0 I=0 E=0"},
    {0x4D30, {5, 0, 0, 0}, "P=1 I=0 E=0 H=1 M=1 S=0"},
    {0x5080, {4, 10, 0, 0}, "P=1 I=0 E=0 H=1"},
    {0x5050, {4, 2, 0, 0}, "P=1 I=0 E=0 H=1 FM10 RDS 0"},
    {0x4D21, {1, 0, 0, 0}, "S=1"},
    {0x4120, {9, 9, 0, 0}, "P=1 I=0 E=0 H=1 S=0 N=0 G=0"},
    {0x2020, {1, 0, 0, 0}, "P=1 I=0 E=0 H=1 S=0"},
    {0x2020, {1, 1, 0, 0}, "P=1 I=0 E=0 H=1 S=0 N=0"},
    {0x4D55, {1, 2, 1, 1}, "P=1 E=0 H=1"},
    {0x4D65, {2, 0, 0, 0}, "P=1 E=0 H=1 S=0 FM10 RDS 0"},
    {0x5210, {1, 0, 0, 0}, "R=15 T=5"},
    {0x4210, {1, 0, 0, 0}, "w0=5 w1=3 w2=0xEC00 FM10 RDS 0"},
    {0x4210, {1, 1, 0, 0}, "w0=5 w1=3 w2=0xEC00 w3=3 FM10(1) RDS 0"},
    {0x4210, {1, 5, 0, 0}, "w0=5 w1=3 w2=0xEDA0 w3=3 FM10(1) RDS 0"},
    {0x4210, {1, 6, 0, 0}, "w0=5 w1=3 w2=0xED20 w3=2 FM10(1) RDS 0"},
    {0x4210, {3, 0, 0, 0}, "w0=5 w1=3 w2=0xED20 w3=2 FM10(1) RDS 0"},
    {0x2030, {1, 0, 0, 0}, "w0=5 w1=3 w2=0xED21 w3=2 FM10 RDS 0"},
    {0x5621, {2, 0, 0, 0}, "P=1 I=0 E=0 V=0 S=0 N=0 w18=1 w20=1 w21=1 w22=0 w23=0 w24=0 FM10 RDS 0"},
    {0x3300, {1, 0, 0, 0}, "P=1 I=0 V=0 S=0 N=0 w20=1 w22=1 w23=0 w24=0 P45-55"},
    {0x5520, {1, 0, 0, 0}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w14=3 w18=0 FM10 RDS 0"},
    {0x5520, {1, 0, 1, 5}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w14=3 w18=0 FM10 RDS 0"},
    {0x5520, {1, 0, 2, 1}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w14=3 w18=1 FM10 RDS 0"},
    {0x5520, {1, 3, 0, 0}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w14=3 w18=1 w20=1 w21=1 FM10 RDS 0"},
    {0x5510, {1, 0, 2, 2}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w10=0x07C0 w18=0 FM10 RDS 0"},
    {0x5510, {1, 0, 2, 3}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w10=0x07C0 w18=1 FM10 RDS 0"},
    {0x5510, {3, 0, 0, 0}, "P=1 I=0 E=0 V=0 S=0 N=0 w10=0x07C0 w12=20 w18=1 w20=1 w21=1 w22=0 w23=0 w24=0 FM10 RDS 0"},
    {0x3400, {1, 0, 0, 0}, "P=1 V=0 S=0 w18=1 w20=1 w21=1 w22=1"},
    {0x5590, {1, 0, 0, 0}, "P=1 I=0 V=0 S=0 N=0 w20=1 w21=1 w22=1 w23=0 w24=0 w56=0 FM10 RDS 0"},
    {0x6038, {1, 0, 0, 0}, "V=0 w18=1 w30=0"},
    {0x5576, {1, 0, 0, 0}, "P=1 I=0 E=0 V=0 S=0 N=0 w18=0 w19=0 w20=1 w21=1 w22=0 w23=0 w24=0 FM10 RDS 0"},
    {0x5550, {2, 0, 0, 0}, "V=0 N=0 w18=1 w21=1 w22=0 w23=0 w24=0 FM10 RDS 0"},
    {0x3500, {2, 1, 0, 0}, ""},
    {0x3500, {2, 2, 0, 0}, "w0=1"},
    {0x3560, {1, 0, 0, 0}, "w0=1 w1=10"},
    {0x3112, {1, 0, 0, 0}, "w0=0x1C21 w1=0x0583 w2=102 FM10 RDS 0"},
    {0x4050, {1, 0, 0, 0}, "FM10 RDS 0"},
    {0x6806, {1, 0, 0, 0}, "w0=3 w1=0x2200 RDS 1"},
    {0x6A04, {1, 0, 0, 0}, "w0=3 w1=0x2200"},
    {0x6838, {1, 0, 0, 0}, "w0=0x020B w1=0x2200"},
    {0x3148, {1, 0, 0, 0}, "w0=0x1C21 w1=0x0583 w4=0x0111 FM10 RDS 0"},
    {0x3142, {1, 0, 0, 0}, "w0=0x1D21 w1=0x0183 w39=1 w40=1 FM10 RDS 0"},
    {0x5710, {1, 2, 0, 0}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w18=1 w20=1 w21=1 FM10 RDS 0"},
    {0x5522, {1, 0, 0, 0}, "E=0 V=0 H=1 N=0 w18=0 w21=1 FM10 RDS 0"},
    {0x5410, {1, 1, 0, 0}, "P=1 V=0 S=0 w14=3 w16=0 w17=0 w18=1 w22=0 w24=0"},
    {0x5414, {1, 0, 0, 0}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w14=3 w16=0 w17=0 w18=1 w20=1 w21=1 w23=0 w24=0 FM10 RDS 1"},
    {0x6012, {1, 0, 0, 0}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w2=104 w14=2 w18=1 w20=1 w30=0 FM6 RDS 1"},
    {0x6024, {1, 0, 0, 0}, "P=1 V=0 S=0 N=0 w14=2 w30=0 FM6 RDS 1"},
    {0x6034, {1, 0, 0, 0}, "P=1 I=0 E=0 V=0 H=1 S=0 N=0 w2=104 w14=2 w18=1 w20=1 w24=0 w30=0 w31=1 FM6 RDS 1"},
    {0x1234, {1, 0, 0, 0}, ""},
    {0, {0, 0, 0, 0}, ""},
};
// clang-format on

TEST(DeviceSettingsModelDefaultsTest, AppliesTheProductsRuleOverTheDeviceValues)
{
    // Worked row: 0x4210 at 1.0 expects words 0 to 15 zero, then w0=5, w1=3, w2=0xEC00, word 41 =
    // 0, word 42 set, words 43 to 54 zero and word 55 = 0, while words 16 to 40 and 56 onward keep
    // 1000 + i. The last two rows, product 0x1234 and product 0, expect only the clearing.
    for (const DefaultsRow& row : kDefaultsRows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << row.product << std::dec << " "
                                        << row.version.m_major << "." << row.version.m_minor << " type "
                                        << row.version.m_releaseType << " number " << row.version.m_number);
        const DeviceSettings device = MakeDeviceRecord(row.product, row.version);
        DeviceSettings expected = device;
        // Words 0 to 15 and the speed dials are cleared for every row before the rule is applied,
        // including the rows with an empty rule.
        for (int i = 0; i <= 15; ++i)
            expected.m_settings[i] = 0;
        for (CString& number : expected.m_speedDialNumbers)
            number.Empty();
        ApplyNotation(expected, row.rule);

        DeviceSettings actual = device;
        // Only major and minor are passed, yet the 0x5520 and 0x5510 rows at 1.0 expect different
        // word 18 values by release type and number, so the expectation rests on the record's own
        // m_firmwareVersion as well.
        actual.ApplyModelDefaults(row.product, row.version.m_major, row.version.m_minor);
        ExpectSameRecord(expected, actual);
    }
}

TEST(DeviceSettingsModelDefaultsTest, CopiesWithModelDefaultsOfTheSource)
{
    const DeviceSettings device = MakeDeviceRecord(0x4D10, {4, 1, 0, 0});
    DeviceSettings target = MakeDeviceRecord(0x4D10, {3, 0, 0, 0});
    target.m_hardwareVersionText = "mine";
    // Word 27 lies in the 26 to 29 range that CopyFrom keeps, so this 5 must survive the copy
    // along with the hardware text.
    target.m_settings[27] = 5;
    CopySettingsWithModelDefaults(target, device);

    DeviceSettings expected = device;
    expected.m_hardwareVersionText = "mine";
    expected.m_settings[27] = 5;
    for (int i = 0; i <= 15; ++i)
        expected.m_settings[i] = 0;
    for (CString& number : expected.m_speedDialNumbers)
        number.Empty();
    ApplyNotation(expected, "P=1 I=0 E=0 C=1 H=1 M=1"); // the rule of firmware 4.1, not 3.0
    ExpectSameRecord(expected, target);
}

TEST(DeviceSettingsModelDefaultsTest, FmRadioDefaultsSetRegionAndClearPresets)
{
    struct Row
    {
        ProductId product;
        int major, minor;
        int region;
    };
    // Region per row: 0x4210 expects 0 at 1.0 but 1 from 1.1 upward, while 0x5040 and 0x4D15
    // expect 0.
    const Row rows[] = {
        {0x4210, 1, 0, 0}, {0x4210, 1, 1, 1}, {0x4210, 2, 0, 1}, {0x5040, 4, 2, 0}, {0x4D15, 1, 2, 0}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << row.product << std::dec << " " << row.major << "." << row.minor);
        const DeviceSettings device = MakeDeviceRecord(row.product, {row.major, row.minor, 0, 0});
        // Unlike FM10 in ApplyNotation, only word 41 and presets 45 to 55 change; words 42 to 44,
        // words 0 to 15 and the speed dials keep the device's values.
        DeviceSettings expected = device;
        expected.m_settings[41] = row.region;
        for (int i = 45; i <= 55; ++i)
            expected.m_settings[i] = 0;

        // Starting from a target that is mostly zero shows that the helper copies the whole device
        // before applying the FM defaults.
        DeviceSettings target = MakeTargetLike(device);
        CopySettingsWithFmRadioDefaults(target, device);
        ExpectSameRecord(expected, target);
    }
}

TEST(DeviceSettingsModelDefaultsTest, SpeedDialDefaultsClearOnlyTheNumbers)
{
    const DeviceSettings device = MakeDeviceRecord(0x4D10, {4, 2, 0, 0});
    DeviceSettings target = MakeTargetLike(device);
    CopySettingsWithSpeedDialDefaults(target, device);

    // Everything but the speed-dial numbers must match the device, including words 0 to 15 and the
    // FM words, which the other defaults change.
    DeviceSettings expected = device;
    for (CString& number : expected.m_speedDialNumbers)
        number.Empty();
    ExpectSameRecord(expected, target);
}
} // namespace
