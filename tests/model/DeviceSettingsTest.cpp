/*
 * Checks the basic DeviceSettings record: its zeroed start state, CopyFrom with and without
 * versions, the block comparisons of settings words, two derived values and the clearing of speed
 * dials. MakeFilled gives every member a value derived from a seed. Records made from seeds 1 and
 * 5 therefore differ in every member, so a copied value can be told apart from one the target
 * kept. A second MakeFilled(5) serves as the untouched original when checking what the target
 * kept.
 */
#include "model/DeviceSettings.h"

#include <gtest/gtest.h>

namespace
{
// A record with every member set to a value derived from seed.
DeviceSettings MakeFilled(int seed)
{
    DeviceSettings s;
    // The offsets keep members apart from each other as well as between seeds; seed 1 gives legacy
    // members 41 to 52 and word i = 100 + i.
    s.m_managerVersionMajor = seed + 1;
    s.m_managerVersionMinor = seed + 2;
    s.m_productId = 0x4D10 + seed;
    s.m_buildNumber = CString::Formatted("build%d", seed);
    s.m_hardwareVersionText = CString::Formatted("hw%d", seed);
    s.m_modelName = CString::Formatted("model%d", seed);
    s.m_bluetoothAddress = CString::Formatted("address%d", seed);
    s.m_firmwareVersion = {seed + 3, seed + 4, 1, seed + 5};
    for (int i = 0; i < 4; ++i)
        s.m_versionExtra[i] = seed + 10 + i;
    s.m_deviceVersion01 = {seed + 20, seed + 21, 2, seed + 22};
    s.m_deviceVersion01Extra = seed + 23;
    s.m_deviceVersion02 = {seed + 30, seed + 31, 2, seed + 32};
    s.m_deviceVersion02Extra = seed + 33;
    s.m_archiveTime = 1700000000LL + seed;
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
    // 12 is the number of entries in legacy above.
    for (int i = 0; i < 12; ++i)
        *legacy[i] = seed + 40 + i;
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
        s.m_settings[i] = seed * 100 + i;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        s.m_speedDialNumbers[i] = CString::Formatted("+%d%d", seed, i);
    return s;
}

TEST(DeviceSettingsTest, NewRecordIsAllZeroAndEmpty)
{
    // A default-constructed record must start zeroed; MakeTargetLike in the defaults tests counts
    // on its untouched members staying 0.
    DeviceSettings s;
    EXPECT_EQ(0, s.m_managerVersionMajor);
    EXPECT_EQ(0, s.m_productId);
    EXPECT_TRUE(s.m_buildNumber.IsEmpty());
    EXPECT_TRUE(s.m_modelName.IsEmpty());
    EXPECT_EQ(0, s.m_firmwareVersion.m_major);
    EXPECT_EQ(0, s.m_deviceVersion02.m_number);
    EXPECT_EQ(0, s.m_versionExtra[3]);
    EXPECT_EQ(0, s.m_archiveTime);
    EXPECT_EQ(0, s.m_audioChannelTimeout);
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
        EXPECT_EQ(0, s.m_settings[i]) << "word " << i;
    for (const CString& number : s.m_speedDialNumbers)
        EXPECT_TRUE(number.IsEmpty());
}

TEST(DeviceSettingsTest, CopyFromCopiesAllButTheTargetsOwnMembers)
{
    const DeviceSettings source = MakeFilled(1);
    DeviceSettings target = MakeFilled(5);
    // TRUE makes CopyFrom bring the versions along as well; the FALSE test below checks the other
    // case.
    target.CopyFrom(source, TRUE);

    EXPECT_EQ(source.m_managerVersionMajor, target.m_managerVersionMajor);
    EXPECT_EQ(source.m_managerVersionMinor, target.m_managerVersionMinor);
    EXPECT_EQ(source.m_productId, target.m_productId);
    EXPECT_EQ(source.m_modelName, target.m_modelName);
    EXPECT_EQ(source.m_buildNumber, target.m_buildNumber);
    EXPECT_EQ(source.m_archiveTime, target.m_archiveTime);
    EXPECT_EQ(source.m_firmwareVersion.m_number, target.m_firmwareVersion.m_number);
    EXPECT_EQ(source.m_deviceVersion01.m_major, target.m_deviceVersion01.m_major);
    EXPECT_EQ(source.m_deviceVersion02.m_minor, target.m_deviceVersion02.m_minor);
    EXPECT_EQ(source.m_voxPhone, target.m_voxPhone);
    EXPECT_EQ(source.m_autoGainControlOff, target.m_autoGainControlOff);
    EXPECT_EQ(source.m_radioTransmitGain, target.m_radioTransmitGain);
    EXPECT_EQ(source.m_audioChannelTimeout, target.m_audioChannelTimeout);
    // Index 0 is left out because the target keeps its own value, checked further down.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(source.m_versionExtra[i], target.m_versionExtra[i]) << "extra " << i;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        EXPECT_EQ(source.m_speedDialNumbers[i], target.m_speedDialNumbers[i]);

    // Kept from the target.
    const DeviceSettings original = MakeFilled(5);
    EXPECT_EQ(original.m_hardwareVersionText, target.m_hardwareVersionText);
    EXPECT_EQ(original.m_bluetoothAddress, target.m_bluetoothAddress);
    EXPECT_EQ(original.m_versionExtra[0], target.m_versionExtra[0]);
    EXPECT_EQ(original.m_deviceVersion01Extra, target.m_deviceVersion01Extra);
    EXPECT_EQ(original.m_deviceVersion02Extra, target.m_deviceVersion02Extra);
    for (int i = 0; i < SETTINGS_WORD_COUNT; ++i)
    {
        // Words 26 to 29 stay the target's; all others, for example word 30 = 130, come from the
        // source.
        bool kept = i >= 26 && i <= 29;
        EXPECT_EQ(kept ? original.m_settings[i] : source.m_settings[i], target.m_settings[i]) << "word " << i;
    }
}

TEST(DeviceSettingsTest, CopyFromWithoutVersionKeepsTheVersions)
{
    const DeviceSettings source = MakeFilled(1);
    DeviceSettings target = MakeFilled(5);
    // With FALSE, the firmware and both device versions stay the target's, while the product,
    // versionExtra[1] and the settings still come from the source.
    target.CopyFrom(source, FALSE);
    const DeviceSettings original = MakeFilled(5);
    EXPECT_EQ(original.m_firmwareVersion.m_major, target.m_firmwareVersion.m_major);
    EXPECT_EQ(original.m_firmwareVersion.m_number, target.m_firmwareVersion.m_number);
    EXPECT_EQ(original.m_deviceVersion01.m_minor, target.m_deviceVersion01.m_minor);
    EXPECT_EQ(original.m_deviceVersion02.m_major, target.m_deviceVersion02.m_major);
    EXPECT_EQ(source.m_productId, target.m_productId);
    EXPECT_EQ(source.m_versionExtra[1], target.m_versionExtra[1]);
    EXPECT_EQ(source.m_settings[0], target.m_settings[0]);
}

TEST(DeviceSettingsTest, CompareWordBlocksReturnTheFirstDifference)
{
    DeviceSettings a, b;
    // Two zeroed records give 0.
    EXPECT_EQ(0, a.CompareWords0To9(b));
    a.m_settings[3] = 5;
    b.m_settings[3] = 2;
    a.m_settings[7] = 1;
    // The result is the difference at the first differing word, this record minus the other: word
    // 3 gives 5 - 2 = 3 before word 7 is reached, and swapping the sides gives -3.
    EXPECT_EQ(3, a.CompareWords0To9(b));
    EXPECT_EQ(-3, b.CompareWords0To9(a));

    // Each block looks only at its own words.
    struct Block
    {
        // A pointer to a const member function lets one loop drive each block's compare.
        int (DeviceSettings::*compare)(const DeviceSettings&) const;
        int first, last;
    };
    const Block blocks[] = {{&DeviceSettings::CompareWords0To9, 0, 9},
                            {&DeviceSettings::CompareWords10To13, 10, 13},
                            {&DeviceSettings::CompareWords14To15, 14, 15},
                            {&DeviceSettings::CompareWords16To17, 16, 17}};
    for (const Block& block : blocks)
    {
        for (int word = 0; word < SETTINGS_WORD_COUNT; ++word)
        {
            DeviceSettings x, y;
            x.m_settings[word] = 1;
            bool inside = word >= block.first && word <= block.last;
            // With one word set to 1 against zero, a block must return 1 if the word lies in its
            // range and 0 otherwise.
            EXPECT_EQ(inside ? 1 : 0, (x.*block.compare)(y)) << "block " << block.first << " word " << word;
        }
    }
}

TEST(DeviceSettingsTest, FmRadioSmartphoneWordAndAutoStartRecording)
{
    DeviceSettings s;
    // Word 39 adds 0x100 and word 40 adds 0x200 whenever non-zero, -1 included, and the two
    // combine to 0x300.
    EXPECT_EQ(0, s.GetFmRadioSmartphoneWord());
    s.m_settings[39] = 7;
    EXPECT_EQ(0x100, s.GetFmRadioSmartphoneWord());
    s.m_settings[40] = -1;
    EXPECT_EQ(0x300, s.GetFmRadioSmartphoneWord());
    s.m_settings[39] = 0;
    EXPECT_EQ(0x200, s.GetFmRadioSmartphoneWord());

    // Word 19 = 2 turns the result on only on 0x5576 here; 0x5570 with the same word gives 0, as
    // does 0x5576 once word 19 is cleared.
    s.m_settings[19] = 2;
    s.m_productId = 0x5576;
    EXPECT_EQ(1, s.IsAutoStartRecordingOn());
    s.m_productId = 0x5570;
    EXPECT_EQ(0, s.IsAutoStartRecordingOn());
    s.m_productId = 0x5576;
    s.m_settings[19] = 0;
    EXPECT_EQ(0, s.IsAutoStartRecordingOn());
}

TEST(DeviceSettingsTest, ClearSpeedDialNumbersEmptiesAllThree)
{
    DeviceSettings s = MakeFilled(2);
    s.ClearSpeedDialNumbers(0x4D10, 4, 2);
    for (const CString& number : s.m_speedDialNumbers)
        EXPECT_TRUE(number.IsEmpty());
    // A fresh MakeFilled(2) yields the same values, so comparing word 5 shows that the settings
    // words survive the clearing.
    EXPECT_EQ(MakeFilled(2).m_settings[5], s.m_settings[5]);
}
} // namespace
