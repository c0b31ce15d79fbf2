/*
 * Checks the rows FillArchivedList builds for 0x4210 across firmware generations and for the
 * 0x4310 family, using DeviceSettings setters instead of raw words where the tests name a field.
 * Each case fixes the archived version through ArchivedListCase, sometimes adjusts the record's
 * release type, and compares captions, single cells or RowsAsText output. Several values use their
 * own small text sets, such as the motion sensor and smart volume levels, and the last test checks
 * the Japanese texts.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

TEST(ArchivedSettingsRows4210, EachFirmwareGenerationOf4210ShowsItsOwnRows)
{
    struct Case
    {
        int major;
        int minor;
        int releaseType;
        std::vector<std::string> captions;
    };
    const std::vector<std::string> from1_2 = {"Rirurivu™",
                                              "Intercom-Varoduv Sensitivity",
                                              "Navigation App Support",
                                              "Audio Boost",
                                              "Motion Sensor Sensitivity",
                                              "VOX Phone",
                                              "HD Intercom",
                                              "Eight-way Intercom",
                                              "Voice Prompt",
                                              "Sidetone",
                                              "Zarerozo™"};
    const std::vector<std::string> from1_5 = {"Rirurivu™",
                                              "Intercom-Varoduv Sensitivity",
                                              "Navigation App Support",
                                              "Audio Boost",
                                              "Smart Volume Control",
                                              "Motion Sensor Sensitivity",
                                              "VOX Phone",
                                              "HD Intercom",
                                              "Eight-way Intercom",
                                              "Voice Prompt",
                                              "FM Station Guide",
                                              "Sidetone",
                                              "Zarerozo™"};
    const std::vector<std::string> from1_1 = {"VOX Phone",
                                              "Sidetone",
                                              "Motion Sensor Sensitivity",
                                              "Rirurivu™",
                                              "Intercom-Varoduv Sensitivity",
                                              "Navigation App Support"};
    const std::vector<std::string> before1_1 = {"VOX Phone", "Sidetone", "Rirurivu™",
                                                "Intercom-Varoduv Sensitivity"};
    // Generations split at 1.1, 1.2 and 1.5: 0.9 and 1.0 give four rows, 1.2 to 1.4 give eleven,
    // and 1.5 onward gives thirteen.
    const Case cases[] = {
        {0, 9, 0, before1_1},
        {1, 0, 0, before1_1},
        {1, 1, RELEASE_TYPE_CANDIDATE, from1_1}, // a release candidate of 1.1 counts as 1.1
        {1, 2, 0, from1_2},
        {1, 4, 0, from1_2},
        {1, 5, 0, from1_5},
        {1, 10, 0, from1_5}, // minor numbers compare as numbers
        {2, 0, 0, from1_5},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        ArchivedListCase fill{.productId = 0x4210, .major = c.major, .minor = c.minor};
        DeviceSettings archived = ArchivedRecord(fill);
        // The release type is set on the archived record after ArchivedRecord, so the version
        // compared against 1.1 carries the candidate flag.
        archived.m_firmwareVersion.m_releaseType = c.releaseType;
        EXPECT_EQ(FillArchivedList(fill, archived).Captions(), c.captions);
    }
}

TEST(ArchivedSettingsRows4210, LatestGenerationWordsEveryValueFromWords0To3)
{
    ArchivedListCase c{.productId = 0x4210, .major = 1, .minor = 5};
    DeviceSettings s = ArchivedRecord(c);
    // Only the fields set here read "Enabled" or a level; every other row keeps the default
    // record's value and reads "Disabled".
    s.SetRirurivu(1);
    // Overlay sensitivity 12 reads "-1" here and 1 reads "10" in the last test, and both fit 11
    // minus the stored value.
    s.SetOverlaySensitivityWord0(12);
    // Smart volume 2 reads "Medium", and motion level 1 reads the motion sensor's own "Disable"
    // text.
    s.SetSmartVolumeControlWord2Bits1To4(2);
    s.SetMotionSensorSensitivity(1);
    s.SetHdIntercom(1);
    s.SetFmStationGuideWord2Bit5(1);
    s.SetZarerozo(1);

    const ExpectedArchivedRows expected = {
        {"Rirurivu™", "Enabled"},
        {"Intercom-Varoduv Sensitivity", "-1"},
        {"Navigation App Support", "Disabled"},
        {"Audio Boost", "Disabled"},
        {"Smart Volume Control", "Medium"},
        {"Motion Sensor Sensitivity", "Disable"},
        {"VOX Phone", "Disabled"},
        {"HD Intercom", "Enabled"},
        {"Eight-way Intercom", "Disabled"},
        {"Voice Prompt", "Disabled"},
        {"FM Station Guide", "Enabled"},
        {"Sidetone", "Disabled"},
        {"Zarerozo™", "Enabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}

TEST(ArchivedSettingsRows4210, MotionSensorAndSmartVolumeShowTheirFewTexts)
{
    struct Case
    {
        int motion;
        int smartVolumeBits; // word 2 bits 1..4 as stored
        const char* motionText;
        const char* smartVolumeText;
    };
    // Motion levels 1 and 2 read "Disable" and "Low", while 0, 3 and 7 read "High"; smart volume 0
    // to 3 reads Disabled, Low, Medium and High, and 5 falls back to "Disabled".
    const Case cases[] = {
        {0, 0, "High", "Disabled"}, {1, 1, "Disable", "Low"},   {2, 2, "Low", "Medium"},
        {3, 3, "High", "High"},     {7, 5, "High", "Disabled"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.motion);
        ArchivedListCase fill{.productId = 0x4210, .major = 2, .minor = 0};
        DeviceSettings s = ArchivedRecord(fill);
        // Motion is written as the whole of word 3, and smart volume is shifted into bits 1 to 4
        // of word 2, so 3 becomes 6.
        s.m_settings[3] = c.motion;
        s.m_settings[2] = c.smartVolumeBits << 1;
        RecordingArchivedList list = FillArchivedList(fill, s);
        // Firmware 2.0 gives the thirteen-row list, where row 4 is smart volume and row 5 is the
        // motion sensor.
        ASSERT_EQ(list.rows.size(), 13u);
        EXPECT_EQ(list.rows[5][2], c.motionText);
        EXPECT_EQ(list.rows[4][2], c.smartVolumeText);
    }
}

TEST(ArchivedSettingsRows4210, The4310FamilyShowsBit9AsVolumeManagement)
{
    const std::vector<std::string> family4310 = {"Rirurivu™",
                                                 "Intercom-Varoduv Sensitivity",
                                                 "Varoduv Volume Management",
                                                 "Audio Boost",
                                                 "Smart Volume Control",
                                                 "VOX Phone",
                                                 "HD Intercom",
                                                 "Eight-way Intercom",
                                                 "Voice Prompt",
                                                 "FM Station Guide",
                                                 "Sidetone",
                                                 "Zarerozo™",
                                                 "Voice Command"};
    std::vector<std::string> with4610 = family4310;
    with4610.push_back("White LED Always On");
    std::vector<std::string> without4410 = family4310;
    // Index 5 is "VOX Phone", which 0x4410 and 0x4430 drop.
    without4410.erase(without4410.begin() + 5);

    struct Case
    {
        int productId;
        const std::vector<std::string>& captions;
    };
    const Case cases[] = {{0x4310, family4310}, {0x4350, family4310},  {0x4330, family4310},
                          {0x4510, family4310}, {0x4530, family4310},  {0x2030, family4310},
                          {0x4610, with4610},   {0x4410, without4410}, {0x4430, without4410}};
    for (const Case& c : cases)
    {
        // Majors 0, 1 and 9 must give the same list, so this family is not gated by firmware.
        for (int major : {0, 1, 9})
        {
            SCOPED_TRACE(testing::Message() << std::hex << c.productId << " v" << major);
            ArchivedListCase fill{.productId = c.productId, .major = major, .variantA = 4};
            DeviceSettings s = ArchivedRecord(fill);
            // Row 2 is captioned "Varoduv Volume Management" here, yet it reads the value set
            // through SetNavigationAppSupport, which the 0x4210 list captions "Navigation App
            // Support".
            s.SetNavigationAppSupport(1);
            s.SetHdSpeakerAccessoryWord4Bit15(1);
            s.SetVoiceCommand(1);
            RecordingArchivedList list = FillArchivedList(fill, s);
            ASSERT_EQ(list.Captions(), c.captions);
            EXPECT_EQ(list.rows[2][2], "Enabled");
            // The last row is "Voice Command" for most models and "White LED Always On" for
            // 0x4610; setting both sources makes either one read "Enabled".
            EXPECT_EQ(list.rows.back()[2], "Enabled");
        }
    }
}

TEST(ArchivedSettingsRows4210, WordsTheRowsInTheUiLanguage)
{
    ArchivedListCase c{.productId = 0x4610, .language = UI_LANG_JAPANESE};
    DeviceSettings s = ArchivedRecord(c);
    s.SetSmartVolumeControlWord2Bits1To4(3);
    s.SetHdSpeakerAccessoryWord4Bit15(1);
    s.SetOverlaySensitivityWord0(1);
    RecordingArchivedList list = FillArchivedList(c, s);
    // Fourteen rows match the with4610 list, whose last row is the White LED one.
    ASSERT_EQ(list.rows.size(), 14u);
    EXPECT_EQ(list.rows[1][2], "10");
    EXPECT_EQ(list.rows[4][0], g_textSmartVolumeControlCaption[UI_LANG_JAPANESE].GetString());
    // There are three options per language, so smart volume 3 reads item 2, the highest level, at
    // UI_LANG_JAPANESE * 3 + 2.
    EXPECT_EQ(list.rows[4][2], g_textLowMediumHighOptions[UI_LANG_JAPANESE * 3 + 2].GetString());
    EXPECT_EQ(list.rows[13][0], g_textWhiteLedAlwaysOnCaption[UI_LANG_JAPANESE].GetString());
    EXPECT_EQ(list.rows[13][2], GetTextEnabled(UI_LANG_JAPANESE).GetString());
    // Row 12 is Voice Command and was left unset, while row 13 reads word 4 bit 15, set through
    // SetHdSpeakerAccessoryWord4Bit15.
    EXPECT_EQ(list.rows[12][2], GetTextDisabled(UI_LANG_JAPANESE).GetString());
}
