/*
 * Checks archived rows for 0x5526 and the ids 0x5720, 0x5610, 0x5611, 0x5612, 0x5620 and 0x5621 by
 * version and release type. It then words each value of the 0x5526 2.1 list in English and spot
 * checks Dutch.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

TEST(ArchivedSettingsRows5526, ListsFollowTheArchivedFirmware)
{
    // listA is the 0x5526 list before 2.0; listB, from 2.0, drops High Quality A2DP and adds
    // Rirurivu, Audio Source Priority and HD Voice.
    const std::vector<std::string> listA = {
        "Audio Boost",  "VOX Phone",        "VOX Intercom",      "HD Intercom", "VOX Sensitivity",
        "Voice Prompt", "FM Station Guide", "High Quality A2DP", "Sidetone",    "Zarerozo™"};
    const std::vector<std::string> listB = {
        "Audio Boost",           "VOX Phone",        "VOX Intercom", "Rirurivu™",
        "Audio Source Priority", "HD Voice",         "HD Intercom",  "VOX Sensitivity",
        "Voice Prompt",          "FM Station Guide", "Sidetone",     "Zarerozo™"};
    // listC to listE have no VOX Sensitivity: listD adds HD Intercom, and listE drops High Quality
    // A2DP and adds Rirurivu, Audio Source Priority, HD Voice and FM Station Guide.
    const std::vector<std::string> listC = {"Audio Boost",       "VOX Phone", "VOX Intercom", "Voice Prompt",
                                            "High Quality A2DP", "Sidetone",  "Zarerozo™"};
    const std::vector<std::string> listD = {"Audio Boost", "VOX Phone",    "VOX Intercom",
                                            "HD Intercom", "Voice Prompt", "High Quality A2DP",
                                            "Sidetone",    "Zarerozo™"};
    const std::vector<std::string> listE = {
        "Audio Boost",           "VOX Phone", "VOX Intercom", "Rirurivu™",
        "Audio Source Priority", "HD Voice",  "HD Intercom",  "Voice Prompt",
        "FM Station Guide",      "Sidetone",  "Zarerozo™"};
    struct Case
    {
        int productId;
        int major;
        int minor;
        int releaseType;
        const std::vector<std::string>& captions;
    };
    // 0x5720 at 3.0 still gets listA, 0x5621 at 0.0 gets listC, and 0x5611 at 1.1 and 0x5612 at
    // 1.10 both get listD.
    const Case cases[] = {
        {0x5526, 1, 9, 0, listA},
        {0x5526, 2, 0, RELEASE_TYPE_CANDIDATE, listB}, // a release candidate of 2.0 counts as 2.0
        {0x5720, 3, 0, 0, listA},
        {0x5610, 1, 0, 0, listC},
        {0x5611, 1, 1, 0, listD},
        {0x5612, 1, 10, 0, listD},
        {0x5620, 2, 0, 0, listE},
        {0x5621, 0, 0, 0, listC},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.productId << std::dec << " v" << c.major << "." << c.minor);
        ArchivedListCase fill{.productId = c.productId, .major = c.major, .minor = c.minor};
        DeviceSettings s = ArchivedRecord(fill);
        // The release type is written on the record after ArchivedRecord builds it; version comes
        // from fill.
        s.m_firmwareVersion.m_releaseType = c.releaseType;
        EXPECT_EQ(FillArchivedList(fill, s).Captions(), c.captions);
    }
}

TEST(ArchivedSettingsRows5526, WordsTheValuesOfTheLatestList)
{
    ArchivedListCase c{.productId = 0x5526, .major = 2, .minor = 1};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[18] = 1;
    s.m_voxPhone = 2;
    // -1 reads Enabled for Rirurivu, as 3 does for 0x5524, and m_settings[23] = 2 reads Music.
    s.m_settings[24] = -1;
    s.m_settings[23] = 2;
    s.m_settings[14] = 4;
    s.m_voicePrompt = 1;
    s.m_highQualityA2dp = 1; // not in this list
    const ExpectedArchivedRows expected = {
        {"Audio Boost", "Disabled"},      {"VOX Phone", "Enabled"},           {"VOX Intercom", "Disabled"},
        {"Rirurivu™", "Enabled"},         {"Audio Source Priority", "Music"}, {"HD Voice", "Disabled"},
        {"HD Intercom", "Disabled"},      {"VOX Sensitivity", "Level 4"},     {"Voice Prompt", "Disabled"},
        {"FM Station Guide", "Disabled"}, {"Sidetone", "Disabled"},           {"Zarerozo™", "Enabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));

    c.language = UI_LANG_DUTCH;
    RecordingArchivedList list = FillArchivedList(c, s);
    ASSERT_EQ(list.rows.size(), 12u);
    EXPECT_EQ(list.rows[0][2], GetTextDisabled(UI_LANG_DUTCH).GetString());
    EXPECT_EQ(list.rows[4][2], g_textMusicOption[UI_LANG_DUTCH].GetString());
    // Level 4 is item 3 of the ten levels per language.
    EXPECT_EQ(list.rows[7][2], g_textLevelOptions[UI_LANG_DUTCH * 10 + 3].GetString());
}
