/*
 * Checks archived rows for 0x5524, 0x5536, 0x5522 and the 0x30xx ids, whose lists range from seven
 * rows down to one. The first test compares captions for each model, version and variant. On the
 * speed dial subpage it expects no rows, one hide call and no speed dial call. The second test
 * words the 2.0 list of 0x5524 in English and in Finnish, taking the Finnish text from the same
 * arrays the list uses.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// Entry item of language in a flat array holding ItemCount entries per language.
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}
} // namespace

TEST(ArchivedSettingsRows5524, ListsByModelVersionAndVariant)
{
    const std::vector<std::string> listA = {"Audio Boost", "Voice Prompt", "High Quality A2DP", "Zarerozo™"};
    const std::vector<std::string> listB = {"Audio Boost", "Voice Prompt", "FM Station Guide",
                                            "High Quality A2DP", "Zarerozo™"};
    const std::vector<std::string> listC = {"Audio Boost", "Rirurivu™",    "Audio Source Priority",
                                            "HD Voice",    "Voice Prompt", "FM Station Guide",
                                            "Zarerozo™"};
    const std::vector<std::string> listD = {"Voice Prompt", "FM Station Guide", "Zarerozo™"};
    const std::vector<std::string> listE = {"Voice Prompt", "Zarerozo™"};
    const std::vector<std::string> listF = {"Voice Prompt"};
    const std::vector<std::string> listG = {"Voice Prompt", "FM Station Guide"};
    struct Case
    {
        int productId;
        int major;
        int minor;
        int variantA;
        const std::vector<std::string>& captions;
    };
    // For 0x5524, 1.1 adds FM Station Guide and 2.0 swaps High Quality A2DP for Rirurivu, Audio
    // Source Priority and HD Voice; for 0x3050, 1.4 drops Zarerozo and variant 4 drops FM Station
    // Guide, while variant 4 keeps it for 0x5524 at 1.9.
    const Case cases[] = {
        {0x5524, 1, 0, 3, listA}, {0x5524, 1, 1, 3, listB}, {0x5524, 1, 9, 4, listB},
        {0x5524, 2, 0, 3, listC}, {0x5536, 0, 1, 4, listB}, {0x5536, 3, 0, 3, listB},
        {0x5522, 2, 5, 4, listB}, {0x3030, 1, 0, 4, listD}, {0x3060, 1, 0, 4, listD},
        {0x3040, 2, 0, 3, listD}, {0x3032, 1, 0, 4, listE}, {0x3032, 2, 0, 3, listD},
        {0x3050, 1, 3, 4, listE}, {0x3050, 1, 4, 4, listF}, {0x3050, 1, 3, 3, listD},
        {0x3050, 1, 4, 3, listG}, {0x3050, 2, 0, 0, listG},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << std::dec << " v" << c.major << "."
                                        << c.minor << " variant " << c.variantA);
        ArchivedListCase fill{
            .productId = c.productId, .major = c.major, .minor = c.minor, .variantA = c.variantA};
        RecordingArchivedList list = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_EQ(list.Captions(), c.captions);

        fill.subPageKind = SUBPAGE_SPEED_DIAL;
        RecordingArchivedList hidden = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(hidden.rows.empty());
        EXPECT_EQ(hidden.hideCalls, 1);
        // speedDialCalls must stay 0, so the speed dial subpage only hides the list.
        EXPECT_EQ(hidden.speedDialCalls, 0);
    }
}

TEST(ArchivedSettingsRows5524, ValuesOfTheLatest5524InEnglishAndAnotherLanguage)
{
    ArchivedListCase c{.productId = 0x5524, .major = 2, .minor = 0};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[18] = 1;
    s.m_settings[24] = 3;
    s.m_settings[23] = 0;
    // In these tests m_settings[22] = 0 reads Disabled for HD Voice, and m_settings[21] = 9 reads
    // Enabled for FM Station Guide, as 1 does for 0x5412.
    s.m_settings[22] = 0;
    s.m_voicePrompt = 2;
    s.m_settings[21] = 9;
    s.m_zarerozoOff = 1;
    s.m_highQualityA2dp = 1; // not shown from 2.0
    const ExpectedArchivedRows english = {
        {"Audio Boost", "Disabled"}, {"Rirurivu™", "Enabled"},    {"Audio Source Priority", "Intercom"},
        {"HD Voice", "Disabled"},    {"Voice Prompt", "Enabled"}, {"FM Station Guide", "Enabled"},
        {"Zarerozo™", "Disabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(english));

    const int l = UI_LANG_FINNISH;
    c.language = l;
    const std::string enabled = GetTextEnabled(l).GetString();
    const std::string disabled = GetTextDisabled(l).GetString();
    // Finnish rows keep the English order; only caption and value text are looked up per language.
    const ExpectedArchivedRows finnish = {
        {Item(g_textAudioBoostCaption, l), disabled},
        {Item(g_textRirurivuCaption, l), enabled},
        {Item(g_textAudioSourcePriorityCaption, l), Item(g_textIntercomOption, l)},
        {Item(g_textHdVoiceCaption, l), disabled},
        {Item(g_textVoicePromptCaption, l), enabled},
        {Item(g_textFmStationGuideCaption, l), enabled},
        {Item(g_textZarerozoCaption, l), disabled},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(finnish));
}
