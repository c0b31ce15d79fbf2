/*
 * Checks the rows FillArchivedList builds for the 0x3320 family and its neighbours 0x3800, 0x3136
 * and 0x3118, and for model 0x3116, whose list depends on the connected device's firmware rather
 * than on the record. Each test makes a record with ArchivedRecord, may set settings words or
 * version flags, and compares captions or RowsAsText output. The tests also check that the second
 * sub-page hides the list once, that 0x3130 is left untouched in every view, and how the stored
 * unit-language code maps to a name.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// The same language-major lookup is used here: item i of language L is at L * ItemCount() + i.
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}

// kListG is the 16-row list of 0x3320, and kListK is the 16-row list 0x3116 shows on device
// firmware 2.0 and later.
const std::vector<std::string> kListG = {"Unit Language",
                                         "Audio Equalizer",
                                         "VOX Phone",
                                         "VOX Intercom",
                                         "Bluetooth Intercom Rirurivu™",
                                         "HD Intercom",
                                         "HD Voice",
                                         "Voice Prompt",
                                         "Sidetone",
                                         "Zarerozo™",
                                         "FM Station Guide",
                                         "VOX Sensitivity",
                                         "Smart Volume Control",
                                         "Varoduv Volume Management",
                                         "Intercom-Varoduv Sensitivity",
                                         "Advanced features"};
const std::vector<std::string> kListK = {"Unit Language",
                                         "Audio Boost",
                                         "VOX Phone",
                                         "VOX Intercom",
                                         "Bluetooth Intercom Rirurivu™",
                                         "HD Intercom",
                                         "Voice Prompt",
                                         "High Quality A2DP",
                                         "Sidetone",
                                         "Zarerozo™",
                                         "FM Station Guide",
                                         "VOX Sensitivity",
                                         "Smart Volume Control",
                                         "Varoduv Volume Management",
                                         "Intercom-Varoduv Sensitivity",
                                         "Voice Command"};
} // namespace

TEST(ArchivedSettingsRows3320, EachModelShowsItsRowList)
{
    std::vector<std::string> listH = kListG;
    // "HD Speaker Accessory" goes in at index 1, right after "Unit Language", which gives 17 rows
    // for 0x3310 and 0x3330.
    listH.insert(listH.begin() + 1, "HD Speaker Accessory");
    // Six filled rows are followed by four rows whose captions stay empty.
    const std::vector<std::string> listM = {"Unit Language",
                                            "Voice Prompt",
                                            "Sidetone",
                                            "FM Station Guide",
                                            "Varoduv Volume Management",
                                            "Intercom-Varoduv Sensitivity",
                                            "",
                                            "",
                                            "",
                                            ""};
    const std::vector<std::string> listN = {"Unit Language",
                                            "Audio Boost",
                                            "VOX Phone",
                                            "HD Intercom",
                                            "Voice Prompt",
                                            "Zarerozo™",
                                            "FM Station Guide",
                                            "VOX Sensitivity",
                                            "Varoduv Volume Management",
                                            "Intercom-Varoduv Sensitivity"};
    struct Case
    {
        int productId;
        const std::vector<std::string>& captions;
    };
    const Case cases[] = {{0x3320, kListG}, {0x3310, listH}, {0x3330, listH},
                          {0x3800, listM},  {0x3136, listM}, {0x3118, listN}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId);
        ArchivedListCase fill{.productId = c.productId};
        RecordingArchivedList list = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_EQ(list.Captions(), c.captions);
        // Every row, blank ones included, carries ":" in its middle column.
        for (const RecordingArchivedList::Row& row : list.rows)
            EXPECT_EQ(row[1], ":");

        // The second sub-page empties the list and hides it exactly once for each of these models.
        fill.subPageKind = SUBPAGE_SECOND;
        RecordingArchivedList hidden = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(hidden.rows.empty());
        EXPECT_EQ(hidden.hideCalls, 1);
    }
}

TEST(ArchivedSettingsRows3320, Model3116FollowsTheConnectedDevicesFirmware)
{
    std::vector<std::string> listJ = kListK;
    // Guest Mode sits at index 11, before "VOX Sensitivity", so listJ has 17 rows.
    listJ.insert(listJ.begin() + 11, "Guest Mode");
    struct Case
    {
        FirmwareVersion device;
        int archivedMajor;
        const std::vector<std::string>& captions;
    };
    // The archived major does not choose the list: records with major 3 still get listJ on device
    // 1.x, and a record with major 0 gets kListK on device 2.0.
    const Case cases[] = {
        {{1, 9, 0, 0}, 3, listJ},
        {{1, 10, 0, 0}, 3, listJ},
        {{2, 0, RELEASE_TYPE_CANDIDATE, 1}, 1, kListK}, // a release candidate of 2.0 counts as 2.0
        {{2, 0, 0, 0}, 0, kListK},
        {{3, 1, 0, 0}, 1, kListK},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.device.m_major << "." << c.device.m_minor);
        ArchivedListCase fill{.productId = 0x3116, .major = c.archivedMajor, .deviceVersion = c.device};
        DeviceSettings s = ArchivedRecord(fill);
        // This sets word 0 bit 15; with listJ, the Guest Mode row is expected to read "Enabled".
        s.m_settings[0] = 0x8000;
        RecordingArchivedList list = FillArchivedList(fill, s);
        EXPECT_EQ(list.Captions(), c.captions);
        // Only listJ has 17 rows, so the Guest Mode check runs only where that row exists.
        if (list.rows.size() == 17)
        {
            EXPECT_EQ(list.rows[11][2], "Enabled");
        }
    }
}

TEST(ArchivedSettingsRows3320, Model3130LeavesTheListAloneInEveryView)
{
    for (int kind : {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND})
    {
        SCOPED_TRACE(kind);
        ArchivedListCase fill{.productId = 0x3130, .subPageKind = kind};
        RecordingArchivedList list = FillArchivedList(fill, ArchivedRecord(fill));
        // Model 0x3130 produces no rows, no hide call and no speed-dial call in the basic,
        // speed-dial and second views alike.
        EXPECT_TRUE(list.rows.empty());
        EXPECT_EQ(list.hideCalls, 0);
        EXPECT_EQ(list.speedDialCalls, 0);
    }
}

TEST(ArchivedSettingsRows3320, UnitLanguageMappings)
{
    struct Case
    {
        int productId;
        int versionExtra; // the record's language-list flag: non-zero keeps code 6
        int code;
        const char* name;
    };
    const Case cases[] = {
        // 0x3320, 0x3310 and 0x3330 skip the sixth name ("Russian").
        {0x3320, 1, 5, "Dutch"},
        {0x3320, 1, 6, "Chinese"},
        {0x3330, 1, 10, "Czech"},
        {0x3310, 1, 11, "English"},
        // With the flag clear the accessor lowers the codes above 5 first.
        {0x3320, 0, 6, "Dutch"},
        {0x3320, 0, 7, "Chinese"},
        {0x3310, 0, 11, "Czech"},
        {0x3310, 0, 12, "English"},
        // The others name the first eleven languages.
        {0x3118, 1, 6, "Russian"},
        {0x3800, 1, 10, "Finnish"},
        {0x3136, 1, 11, "English"},
    };
    // For 0x3320 with the flag clear and code 7, the accessor lowers the code to 6, and skipping
    // "Russian" then lands on "Chinese", the same name code 6 gives with the flag set.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << " " << std::dec << c.code);
        ArchivedListCase fill{.productId = c.productId};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_versionExtra[VERSION_EXTRA_LANGUAGE_LIST] = c.versionExtra;
        // The code sits in the low bits of word 3, and every other bit of that word is zero.
        s.m_settings[3] = c.code;
        EXPECT_EQ(FillArchivedList(fill, s).rows[0][2], c.name);
    }
}

TEST(ArchivedSettingsRows3320, WordsTheRowsInAnotherLanguage)
{
    const int l = UI_LANG_SPANISH;
    // 0x3118 shows the ten rows of listN, so the expected list has no blank rows.
    ArchivedListCase c{.productId = 0x3118, .language = l};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[0] = 0x0400 | 0x0001 | 0x1000; // Audio Boost off, VOX Phone, FM Station Guide
    s.m_settings[1] = 0x0040 | 2 | (4 << 7);
    // Code 2 picks item 2 of the language names directly, since 0x3118 skips no name.
    s.m_settings[3] = 2;
    // The enabled and disabled texts come in Spanish, matching the caption lookups made through
    // Item.
    const std::string enabled = GetTextEnabled(l).GetString();
    const std::string disabled = GetTextDisabled(l).GetString();
    const ExpectedArchivedRows expected = {
        {Item(g_textUnitLanguageCaption, l), Item(g_textVoicePromptLanguageNames, l, 2)},
        {Item(g_textAudioBoostCaption, l), disabled},
        {Item(g_textVoxPhoneCaption, l), enabled},
        {Item(g_textHdIntercomCaption, l), disabled},
        {Item(g_textVoicePromptCaption, l), enabled},
        {Item(g_textZarerozoCaption, l), enabled},
        {Item(g_textFmStationGuideCaption, l), enabled},
        {Item(g_textVoxSensitivityCaption, l), Item(g_textLevelOptions, l, 1)},
        {Item(g_textVaroduvVolumeManagementCaption, l), enabled},
        {Item(g_textIntercomOverlaySensitivityCaption, l), "4"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}
