/*
 * Checks FillArchivedList for the product-id groups led by 0x6038, 0x4D16, 0x3150, 0x6801 and
 * 0x6800, and for ids that get no rows at all. The first test maps each id to its group's caption
 * list and counts hide calls, both on the main view and on SUBPAGE_SECOND. The other tests set
 * settings words 0 to 2 and check the value text. They cover Italian wording and how out-of-range
 * language and equalizer codes are shown.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// Same indexing as in the other tests: entry item of a language lies at language * ItemCount +
// item.
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}
} // namespace

TEST(ArchivedSettingsRows6038, EachGroupShowsItsRowList)
{
    // The 0x6038 list has eleven rows, the last six with empty captions; they are compared as
    // empty strings, so the row count still matters.
    const std::vector<std::string> list6038 = {"Audio Boost",
                                               "Smart Navi System",
                                               "AUTO OFF",
                                               "Headset Language",
                                               "Voice Prompt",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               ""};
    const std::vector<std::string> list4D16 = {"VOX Phone", "EDR (Enhanced Data Rate)", "High Quality A2DP",
                                               "Sidetone"};
    const std::vector<std::string> list3150 = {"Unit Language", "Voice Prompt", "FM Station Guide"};
    const std::vector<std::string> list6801 = {"Headset Language", "Voice Prompt"};
    const std::vector<std::string> list6800 = {"Headset Language",
                                               "Audio Equalizer",
                                               "VOX Phone",
                                               "Voice Prompt",
                                               "VOX Sensitivity",
                                               "Varoduv Volume Management",
                                               "Intercom-Varoduv Sensitivity"};
    const std::vector<std::string> none;
    struct Case
    {
        int productId;
        const std::vector<std::string>& captions;
    };
    // Ids paired with the none list get no rows, and their hideCalls stays 0 even on
    // SUBPAGE_SECOND, as checked below.
    const Case cases[] = {
        {0x6038, list6038}, {0x6039, list6038}, {0x4D16, list4D16}, {0x4D06, list4D16}, {0x3150, list3150},
        {0x6801, list6801}, {0x6831, list6801}, {0x6810, list6801}, {0x6808, list6801}, // taken before 0x6800
        {0x6800, list6800}, {0x6804, list6800}, {0x6A02, list6800}, {0x683A, list6800}, {0x6A04, none},
        {0x6A01, none},     {0x6841, none},     {0x6845, none},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId);
        ArchivedListCase fill{.productId = c.productId};
        RecordingArchivedList list = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_EQ(list.Captions(), c.captions);
        // On the main view no case in this table hides the list.
        EXPECT_EQ(list.hideCalls, 0);

        // Other views hide the list, except for the models without rows, which leave it alone.
        fill.subPageKind = SUBPAGE_SECOND;
        RecordingArchivedList second = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(second.rows.empty());
        EXPECT_EQ(second.hideCalls, c.captions.empty() ? 0 : 1);
    }
}

TEST(ArchivedSettingsRows6038, Rows6038And4D16WordTheirValues)
{
    ArchivedListCase c{.productId = 0x6038};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[18] = 2; // only 1 shows Disabled
    s.m_settings[30] = 1;
    // Word 1 supplies both the AUTO OFF value (Enabled) and the Headset Language code shown as
    // German; m_voicePrompt = 1 shows Disabled.
    s.m_settings[1] = 0x800 | 4;
    s.m_voicePrompt = 1;
    const ExpectedArchivedRows expected = {
        {"Audio Boost", "Enabled"},
        {"Smart Navi System", "Enabled"},
        {"AUTO OFF", "Enabled"},
        {"Headset Language", "German"},
        {"Voice Prompt", "Disabled"},
        {"", ""},
        {"", ""},
        {"", ""},
        {"", ""},
        {"", ""},
        {"", ""},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));

    // 0x4D86 is not in the table above but shows the same four rows as 0x4D16.
    ArchivedListCase d{.productId = 0x4D86};
    DeviceSettings edrOff = ArchivedRecord(d);
    // Word 0 alone drives all four rows: 0x0004 leaves every row Disabled and 0x0121 makes every
    // row Enabled.
    edrOff.m_settings[0] = 0x0004;
    const ExpectedArchivedRows allOff = {{"VOX Phone", "Disabled"},
                                         {"EDR (Enhanced Data Rate)", "Disabled"},
                                         {"High Quality A2DP", "Disabled"},
                                         {"Sidetone", "Disabled"}};
    EXPECT_EQ(RowsAsText(FillArchivedList(d, edrOff)), RowsAsText(allOff));
    DeviceSettings on = ArchivedRecord(d);
    on.m_settings[0] = 0x0121;
    const ExpectedArchivedRows allOn = {{"VOX Phone", "Enabled"},
                                        {"EDR (Enhanced Data Rate)", "Enabled"},
                                        {"High Quality A2DP", "Enabled"},
                                        {"Sidetone", "Enabled"}};
    EXPECT_EQ(RowsAsText(FillArchivedList(d, on)), RowsAsText(allOn));
}

TEST(ArchivedSettingsRows6038, The6800ListInAnotherLanguage)
{
    const int l = UI_LANG_ITALIAN;
    ArchivedListCase c{.productId = 0x6829, .language = l};
    DeviceSettings s = ArchivedRecord(c);
    // Word 2 = 9 shows item 9 of the language names, so for this group the code indexes the names
    // directly.
    s.m_settings[2] = 9;                                // language 9
    s.m_settings[0] = 0x0002 | 0x0010;                  // Voice Prompt, volume management
    // In this group the level field shows item 9 for a field of 9, without the minus one of the
    // 6510 group, and the overlay field appears as its plain number, 15.
    s.m_settings[1] = (3 << 4) | (9 << 8) | (15 << 12); // Mid Boost, level 10, overlay 15
    const std::string enabled = GetTextEnabled(l).GetString();
    const ExpectedArchivedRows expected = {
        {Item(g_textHeadsetLanguageCaption, l), Item(g_textVoicePromptLanguageNames, l, 9)},
        {Item(g_textAudioEqualizerCaption, l), Item(g_textEqMidBoostOption, l)},
        {Item(g_textVoxPhoneCaption, l), GetTextDisabled(l).GetString()},
        {Item(g_textVoicePromptCaption, l), enabled},
        {Item(g_textVoxSensitivityCaption, l), Item(g_textLevelOptions, l, 9)},
        {Item(g_textVaroduvVolumeManagementCaption, l), enabled},
        {Item(g_textIntercomOverlaySensitivityCaption, l), "15"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}

TEST(ArchivedSettingsRows6038, LanguageAndEqualizerCodesOutsideTheNamesShowTheFirstName)
{
    struct Case
    {
        int productId;
        int word;
        int value;
        // Index of the row whose value is checked: 0 for the language rows, 1 for the 0x6800
        // equalizer row.
        int row;
        const char* text;
    };
    // Codes past the names fall back to the first name, English. 0x3150 reads the language from
    // bit 4 up of word 1 (10 is Finnish, 11 and 15 are English), and 0x6801 reads it from word 2
    // (0xFFFF is English too). For 0x6800, equalizer code 4 is Treble Boost while 5 and 15 show
    // Off.
    const Case cases[] = {
        {0x3150, 1, 10 << 4, 0, "Finnish"},     {0x3150, 1, 11 << 4, 0, "English"},
        {0x3150, 1, 15 << 4, 0, "English"},     {0x6801, 2, 10, 0, "Finnish"},
        {0x6801, 2, 11, 0, "English"},          {0x6801, 2, 0xFFFF, 0, "English"},
        {0x6800, 1, 5 << 4, 1, "Off"},          {0x6800, 1, 15 << 4, 1, "Off"},
        {0x6800, 1, 4 << 4, 1, "Treble Boost"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << " " << c.value);
        ArchivedListCase fill{.productId = c.productId};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[c.word] = c.value;
        EXPECT_EQ(FillArchivedList(fill, s).rows[c.row][2], c.text);
    }
}
