/*
 * Checks the short lists of 0x6310 and related ids, each led by Unit Language, and the Korean
 * wording of 0x6330. Every case uses the same record setup, so each model shows only the rows it
 * has.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

TEST(ArchivedSettingsRows6310, ShortListsLedByTheUnitLanguage)
{
    struct Case
    {
        int productId;
        int variantA;
        ExpectedArchivedRows rows;
    };
    // 0x3070 gains FM Station Guide only with variantA 3, placed before Sidetone.
    const Case cases[] = {
        {0x6310, 3, {{"Unit Language", "English"}, {"Voice Prompt", "Disabled"}}},
        {0x6340, 4, {{"Unit Language", "English"}, {"Voice Prompt", "Disabled"}}},
        {0x3080, 3, {{"Unit Language", "English"}, {"Voice Prompt", "Disabled"}, {"Sidetone", "Enabled"}}},
        {0x3070, 4, {{"Unit Language", "English"}, {"Voice Prompt", "Disabled"}, {"Sidetone", "Enabled"}}},
        {0x3070,
         3,
         {{"Unit Language", "English"},
          {"Voice Prompt", "Disabled"},
          {"FM Station Guide", "Enabled"},
          {"Sidetone", "Enabled"}}},
        {0x6335,
         4,
         {{"Unit Language", "English"},
          {"VOX Phone", "Enabled"},
          {"HD Voice", "Disabled"},
          {"HD Intercom", "Enabled"},
          {"Voice Prompt", "Disabled"},
          {"Zarerozo™", "Enabled"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << " variant " << c.variantA);
        ArchivedListCase fill{.productId = c.productId, .variantA = c.variantA};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[1] = 11; // codes above 10 show English
        // A 1 in m_voicePrompt shows Disabled, while m_sidetone = 1 and m_voxPhone = 1 show
        // Enabled. Word 21 = 4, word 20 = 1 and m_zarerozoOff = 2 are set for the rows of 0x6335,
        // which show HD Intercom and Zarerozo™ as Enabled.
        s.m_voicePrompt = 1;
        s.m_sidetone = 1;
        s.m_settings[21] = 4;
        s.m_voxPhone = 1;
        s.m_settings[20] = 1;
        s.m_zarerozoOff = 2;
        EXPECT_EQ(RowsAsText(FillArchivedList(fill, s)), RowsAsText(c.rows));
    }
}

TEST(ArchivedSettingsRows6310, WordsTheRowsInTheUiLanguage)
{
    ArchivedListCase c{.productId = 0x6330, .language = UI_LANG_KOREAN};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[1] = 8;
    s.m_settings[22] = 1;
    RecordingArchivedList list = FillArchivedList(c, s);
    ASSERT_EQ(list.rows.size(), 6u);
    EXPECT_EQ(list.rows[0][0], g_textUnitLanguageCaption[UI_LANG_KOREAN].GetString());
    // The language names hold 24 entries per language, so word 1 = 8 shows entry UI_LANG_KOREAN *
    // 24 + 8.
    EXPECT_EQ(list.rows[0][2], g_textVoicePromptLanguageNames[UI_LANG_KOREAN * 24 + 8].GetString());
    // Word 22 = 1 shows HD Voice, row 2, as Enabled.
    EXPECT_EQ(list.rows[2][0], g_textHdVoiceCaption[UI_LANG_KOREAN].GetString());
    EXPECT_EQ(list.rows[2][2], GetTextEnabled(UI_LANG_KOREAN).GetString());
    EXPECT_EQ(list.rows[5][2], GetTextEnabled(UI_LANG_KOREAN).GetString());
}
