/*
 * Checks FillArchivedList for 0x6210 and the other ids of its table, whose row list depends on the
 * model and on the archived firmware version, release type included. Each case builds the record
 * with ArchivedRecord, sets the release type on the record itself and compares captions. It also
 * checks that SUBPAGE_SECOND gives no rows and one hide call. Further tests pin the VOX
 * Sensitivity levels of word 14, the Unit Language names of word 1 and the Chinese wording of
 * 0x5410.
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
} // namespace

TEST(ArchivedSettingsRows6210, ListsByModelAndArchivedVersion)
{
    const std::vector<std::string> listA = {"Audio Boost",       "VOX Phone",    "VOX Intercom",
                                            "HD Intercom",       "Voice Prompt", "FM Station Guide",
                                            "High Quality A2DP", "Zarerozo™"};
    const std::vector<std::string> listB = {
        "Audio Boost", "VOX Phone",   "VOX Intercom", "Rirurivu™",        "Audio Source Priority",
        "HD Voice",    "HD Intercom", "Voice Prompt", "FM Station Guide", "Zarerozo™"};
    std::vector<std::string> listC = listB;
    // VOX Sensitivity goes in at index 7, just before Voice Prompt, which puts it at row 7 for
    // 0x6400 as the level test reads it.
    listC.insert(listC.begin() + 7, "VOX Sensitivity");
    const std::vector<std::string> listD = {"Audio Boost", "VOX Phone",    "VOX Intercom",
                                            "HD Intercom", "Voice Prompt", "High Quality A2DP",
                                            "Sidetone",    "Zarerozo™"};
    std::vector<std::string> listE = listD;
    // FM Station Guide goes in at index 5, before High Quality A2DP.
    listE.insert(listE.begin() + 5, "FM Station Guide");
    const std::vector<std::string> listF = {"FM Station Guide"};
    const std::vector<std::string> unit = {"Unit Language"};
    const std::vector<std::string> listG = {"Audio Boost", "Smart Volume Control", "VOX Phone",
                                            "Varoduv™",    "VOX Sensitivity",      "Voice Prompt",
                                            "Sidetone"};
    std::vector<std::string> listH = listG;
    // HD Voice goes in at index 4, before VOX Sensitivity, which moves that row to index 5.
    listH.insert(listH.begin() + 4, "HD Voice");
    const std::vector<std::string> listI = {
        "Audio Boost",     "Smart Volume Control",  "VOX Phone", "VOX Intercom",
        "Varoduv™",        "Audio Source Priority", "HD Voice",  "HD Intercom",
        "VOX Sensitivity", "Voice Prompt",          "Sidetone",  "Zarerozo™"};
    struct Case
    {
        int productId;
        int major;
        int minor;
        int releaseType;
        const std::vector<std::string>& captions;
    };
    // 0x6210 moves from listA at 1.9 to listB at 2.0, whether or not the release is a candidate.
    // 0x5410 uses listG at 1.0, listH from 1.1 through 1.9 and listI at 2.0.
    const Case cases[] = {
        {0x6210, 1, 9, 0, listA}, {0x6210, 2, 0, 0, listB}, {0x6210, 2, 0, RELEASE_TYPE_CANDIDATE, listB},
        {0x6400, 1, 0, 0, listC}, {0x5910, 1, 0, 0, listD}, {0x5910, 1, 1, 0, listE},
        {0x5920, 1, 0, 0, listD}, {0x5920, 3, 0, 0, listE}, {0x5560, 1, 0, 0, listF},
        {0x5562, 2, 0, 0, listF}, {0x5564, 1, 0, 0, unit},  {0x4050, 1, 0, 0, unit},
        {0x5410, 1, 0, 0, listG}, {0x5410, 1, 1, 0, listH}, {0x5410, 1, 9, 0, listH},
        {0x5410, 2, 0, 0, listI},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.productId << std::dec << " v" << c.major << "." << c.minor);
        ArchivedListCase fill{.productId = c.productId, .major = c.major, .minor = c.minor};
        DeviceSettings s = ArchivedRecord(fill);
        // Written onto the record after ArchivedRecord has built it from fill.
        s.m_firmwareVersion.m_releaseType = c.releaseType;
        EXPECT_EQ(FillArchivedList(fill, s).Captions(), c.captions);

        fill.subPageKind = SUBPAGE_SECOND;
        RecordingArchivedList hidden = FillArchivedList(fill, s);
        EXPECT_TRUE(hidden.rows.empty());
        EXPECT_EQ(hidden.hideCalls, 1);
    }
}

TEST(ArchivedSettingsRows6210, VoxSensitivityHasThreeLevelsOn6400AndTenOn5410)
{
    struct Case
    {
        int word14;
        const char* text6400;
        const char* text5410;
    };
    // For 0x6400, word 14 maps 1 to Low and 3 to High, and anything past 3 shows empty text.
    // 0x5410 shows Level 1 to Level 10. Both show empty text for 0 and 11.
    const Case cases[] = {
        {1, "Low", "Level 1"}, {3, "High", "Level 3"}, {4, "", "Level 4"}, {10, "", "Level 10"},
        {0, "", ""},           {11, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.word14);
        ArchivedListCase fill6400{.productId = 0x6400};
        DeviceSettings s = ArchivedRecord(fill6400);
        s.m_settings[14] = c.word14;
        // Rows 7 and 8 are the VOX Sensitivity rows of listC (0x6400) and listI (0x5410 at 2.0).
        EXPECT_EQ(FillArchivedList(fill6400, s).rows[7][2], c.text6400);

        ArchivedListCase fill5410{.productId = 0x5410, .major = 2};
        DeviceSettings t = ArchivedRecord(fill5410);
        t.m_settings[14] = c.word14;
        EXPECT_EQ(FillArchivedList(fill5410, t).rows[8][2], c.text5410);
    }
}

TEST(ArchivedSettingsRows6210, UnitLanguageOf5564And4050)
{
    for (int productId : {0x5564, 0x4050})
    {
        for (int code : {0, 7, 10, 11, 13})
        {
            SCOPED_TRACE(testing::Message() << std::hex << productId << std::dec << " " << code);
            ArchivedListCase fill{.productId = productId};
            DeviceSettings s = ArchivedRecord(fill);
            s.m_settings[1] = code;
            const char* const names[] = {"English", "French",  "Spanish", "Italian",  "German", "Dutch",
                                         "Russian", "Chinese", "Korean",  "Japanese", "Finnish"};
            // Codes 0 to 10 index the names in order, so 7 shows Chinese; 11 and 13 fall back to
            // English.
            EXPECT_EQ(FillArchivedList(fill, s).rows[0][2], code <= 10 ? names[code] : "English");
        }
    }
}

TEST(ArchivedSettingsRows6210, Model5410InAnotherLanguage)
{
    const int l = UI_LANG_CHINESE;
    ArchivedListCase c{.productId = 0x5410, .major = 1, .minor = 5, .language = l};
    DeviceSettings s = ArchivedRecord(c);
    // Word 16 = 2 shows item 1 of the low/medium/high options and word 14 = 6 shows level item 5,
    // both one below the stored value. m_voxPhone = 3 shows Enabled and word 24 = 1 enables
    // Varoduv™.
    s.m_settings[16] = 2;
    s.m_voxPhone = 3;
    s.m_settings[24] = 1;
    s.m_settings[14] = 6;
    s.m_voicePrompt = 1;
    const std::string enabled = GetTextEnabled(l).GetString();
    const std::string disabled = GetTextDisabled(l).GetString();
    const ExpectedArchivedRows expected = {
        {Item(g_textAudioBoostCaption, l), enabled},
        {Item(g_textSmartVolumeControlCaption, l), Item(g_textLowMediumHighOptions, l, 1)},
        {Item(g_textVoxPhoneCaption, l), enabled},
        {Item(g_textVaroduvCaption, l), enabled},
        {Item(g_textHdVoiceCaption, l), disabled},
        {Item(g_textVoxSensitivityCaption, l), Item(g_textLevelOptions, l, 5)},
        {Item(g_textVoicePromptCaption, l), disabled},
        {Item(g_textSidetoneCaption, l), disabled},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}
