/*
 * Checks the 0x3340 family and a group of models whose list depends on variantA: the captions each
 * builds, the values it reads from whole settings words and legacy record fields, and what the
 * speed-dial and second views do. In this family the speed-dial view shows the archived numbers
 * and leaves the rows empty, while the models chosen by variant hide the list instead. The Item
 * helper builds expected strings in another UI language.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}

// kListC is the nine-row short list, and adding "FM Station Guide" gives the variantA 3 list.
const std::vector<std::string> kListC = {
    "Audio Equalizer", "VOX Phone",   "VOX Intercom",     "Rirurivu™",   "Audio Source Priority",
    "HD Voice",        "HD Intercom", "Headset Language", "Voice Prompt"};
} // namespace

TEST(ArchivedSettingsRows3340, TheFamilyListsAndTheSpeedDialView)
{
    const std::vector<std::string> listA = {
        "HD Speaker Accessory",  "Audio Equalizer", "VOX Phone",   "VOX Intercom",     "Rirurivu™",
        "Audio Source Priority", "HD Voice",        "HD Intercom", "Headset Language", "Voice Prompt",
        "Advanced features"};
    // 0x3400 inserts two rows more than it fills.
    std::vector<std::string> listB(listA.begin() + 2, listA.end());
    // The copy drops "HD Speaker Accessory" and "Audio Equalizer", and the two empty entries stand
    // for the extra rows.
    listB.push_back("");
    listB.push_back("");
    struct Case
    {
        int productId;
        const std::vector<std::string>& captions;
    };
    const Case cases[] = {
        {0x3340, listA}, {0x3420, listA}, {0x3430, listA}, {0x3341, listA}, {0x3400, listB}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId);
        ArchivedListCase fill{.productId = c.productId, .variantA = 4};
        RecordingArchivedList list = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_EQ(list.Captions(), c.captions);
        for (const RecordingArchivedList::Row& row : list.rows)
            EXPECT_EQ(row[1], ":");
        // Default records leave "Advanced features" at "Disabled"; for 0x3400 the last row is one
        // of the empty ones.
        EXPECT_EQ(list.rows.back()[2], c.productId == 0x3400 ? "" : "Disabled");

        // The speed-dial view shows the archived numbers instead, leaving the list alone.
        fill.subPageKind = SUBPAGE_SPEED_DIAL;
        RecordingArchivedList speedDial = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(speedDial.rows.empty());
        // Every model here expects exactly one speed-dial call and no hide call.
        EXPECT_EQ(speedDial.speedDialCalls, 1);
        EXPECT_EQ(speedDial.hideCalls, 0);

        fill.subPageKind = SUBPAGE_SECOND;
        RecordingArchivedList second = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(second.rows.empty());
        EXPECT_EQ(second.speedDialCalls, 0);
        // The second view does the opposite: no speed-dial call and one hide call.
        EXPECT_EQ(second.hideCalls, 1);
    }
}

TEST(ArchivedSettingsRows3340, TheLongListAndItsNeighboursChooseByVariant)
{
    std::vector<std::string> listD = kListC;
    listD.push_back("FM Station Guide");
    // 0x3085 is taken by the long list; 0x3052 to 0x3072 are the last group.
    for (int productId : {0x5590, 0x3085, 0x6322, 0x5445, 0x3052, 0x3082, 0x3072})
    {
        SCOPED_TRACE(testing::Message() << std::hex << productId);
        ArchivedListCase fill{.productId = productId, .variantA = 4};
        RecordingArchivedList short4 = FillArchivedList(fill, ArchivedRecord(fill));
        const std::vector<std::string> shortCaptions = short4.Captions();
        EXPECT_EQ(shortCaptions, kListC);

        // Changing only variantA on the same product switches from the short list to listD.
        fill.variantA = 3;
        RecordingArchivedList full = FillArchivedList(fill, ArchivedRecord(fill));
        const std::vector<std::string> fullCaptions = full.Captions();
        EXPECT_EQ(fullCaptions, listD);

        // The speed-dial view of these models hides the list.
        fill.subPageKind = SUBPAGE_SPEED_DIAL;
        RecordingArchivedList speedDial = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(speedDial.rows.empty());
        EXPECT_EQ(speedDial.speedDialCalls, 0);
        // The hide count is only bounded below, so more than one hide call also passes.
        EXPECT_GE(speedDial.hideCalls, 1);
    }
}

TEST(ArchivedSettingsRows3340, ListAWordsWholeWordsAndLegacyFields)
{
    ArchivedListCase c{.productId = 0x3340};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[1] = 0x2000 | 3; // HD Speaker Accessory on, language 3; Advanced features off
    s.m_settings[3] = 2 << 11;    // equalizer 2
    s.m_voxPhone = 1;
    s.m_voxIntercom = 0;
    s.m_settings[24] = 7;
    s.m_settings[23] = 0;
    s.m_settings[22] = 1;
    s.m_settings[20] = 0;
    // m_voicePrompt 1 is expected to read "Disabled" here, while 2 reads enabled in the French
    // test, so this field is not a plain non-zero flag.
    s.m_voicePrompt = 1;
    // Language 3 in word 1 names "Italian", and equalizer 2 names "Bass Boost", the third preset.
    const ExpectedArchivedRows expected = {
        {"HD Speaker Accessory", "Enabled"},
        {"Audio Equalizer", "Bass Boost"},
        {"VOX Phone", "Enabled"},
        {"VOX Intercom", "Disabled"},
        {"Rirurivu™", "Enabled"},
        {"Audio Source Priority", "Intercom"},
        {"HD Voice", "Enabled"},
        {"HD Intercom", "Disabled"},
        {"Headset Language", "Italian"},
        {"Voice Prompt", "Disabled"},
        {"Advanced features", "Disabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}

TEST(ArchivedSettingsRows3340, LongListValuesInAnotherLanguage)
{
    const int l = UI_LANG_FRENCH;
    ArchivedListCase c{.productId = 0x5590, .variantA = 3, .language = l};
    DeviceSettings s = ArchivedRecord(c);
    // The word is 0x80 | 11 = 0x8B.
    s.m_settings[1] = (4 << 5) | 11; // equalizer 4, language 11 (no name: English)
    s.m_settings[23] = 2;
    s.m_settings[21] = 1;
    s.m_voicePrompt = 2;
    const std::string enabled = GetTextEnabled(l).GetString();
    const std::string disabled = GetTextDisabled(l).GetString();
    const ExpectedArchivedRows expected = {
        {Item(g_textAudioEqualizerCaption, l), Item(g_textEqTrebleBoostOption, l)},
        {Item(g_textVoxPhoneCaption, l), disabled},
        {Item(g_textVoxIntercomCaption, l), disabled},
        {Item(g_textRirurivuCaption, l), disabled},
        {Item(g_textAudioSourcePriorityCaption, l), Item(g_textMusicOption, l)},
        {Item(g_textHdVoiceCaption, l), disabled},
        {Item(g_textHdIntercomCaption, l), disabled},
        {Item(g_textHeadsetLanguageCaption, l), Item(g_textVoicePromptLanguageNames, l, 0)},
        {Item(g_textVoicePromptCaption, l), enabled},
        {Item(g_textFmStationGuideCaption, l), enabled},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}

TEST(ArchivedSettingsRows3340, EqualizerPresetsOfWords1And3)
{
    // The same five presets serve both words; only the position of the code differs.
    const char* const presets[] = {"Off", "Balance", "Bass Boost", "Mid Boost", "Treble Boost"};
    for (int value = 0; value < 16; ++value)
    {
        SCOPED_TRACE(value);
        // Every code from 5 to 15 falls back to "Off".
        const char* expected = value <= 4 ? presets[value] : "Off";

        ArchivedListCase a{.productId = 0x3420};
        DeviceSettings word3 = ArchivedRecord(a);
        // Product 0x3420 reads bits 11 and up of word 3, and its equalizer is row 1 because "HD
        // Speaker Accessory" comes first.
        word3.m_settings[3] = value << 11;
        EXPECT_EQ(FillArchivedList(a, word3).rows[1][2], expected);

        ArchivedListCase c{.productId = 0x3072, .variantA = 4};
        DeviceSettings word1 = ArchivedRecord(c);
        // With variantA 4, 0x3072 reads bits 5 and up of word 1 and shows the equalizer in row 0;
        // value 15 gives 0x1E0.
        word1.m_settings[1] = value << 5;
        EXPECT_EQ(FillArchivedList(c, word1).rows[0][2], expected);
    }
}
