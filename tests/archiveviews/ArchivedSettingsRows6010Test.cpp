/*
 * Checks FillArchivedList for 0x6010 and the other product ids of its tables, whose row list is
 * chosen by product id and the device firmware version in deviceVersion. Each case builds the
 * record with ArchivedRecord, may edit settings words or legacy fields, and compares captions or
 * caption/value pairs. The tests also check three other things: the speed-dial subpage gives no
 * rows and one hide call, word 2 drives the two ESS rows, and the rows are worded in Polish when
 * the case asks for it.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// Text arrays hold ItemCount entries per language back to back, so entry item of a language sits
// at language * ItemCount + item; with Polish and item 3 this picks the fourth level option.
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}

// Base list; the other expected lists are built from it by adding Smart Navi System at the front
// and the two ESS rows at the end.
const std::vector<std::string> kListA = {"Audio Boost",       "VOX Phone",       "VOX Intercom",
                                         "HD Intercom",       "VOX Sensitivity", "Voice Prompt",
                                         "High Quality A2DP", "Sidetone",        "Zarerozo™"};
} // namespace

TEST(ArchivedSettingsRows6010, ListsOfTheLastThreeChains)
{
    std::vector<std::string> listB = kListA;
    listB.insert(listB.begin(), "Smart Navi System");
    std::vector<std::string> listC = kListA;
    listC.push_back("ESS Configuration");
    listC.push_back("ESS Sensitivity");
    std::vector<std::string> listD = listC;
    listD.insert(listD.begin(), "Smart Navi System");
    const std::vector<std::string> listE = {
        "Rirurivu",    "Smart Navi System", "Auto On-Off",  "Audio Boost", "VOX Phone", "VOX Intercom",
        "HD Intercom", "VOX Sensitivity",   "Voice Prompt", "Sidetone",    "Zarerozo™"};
    std::vector<std::string> listF = listE;
    listF.push_back("ESS Configuration");
    listF.push_back("ESS Sensitivity");
    const std::vector<std::string> listG = {"Smart Navi System", "VOX Phone", "VOX Sensitivity",
                                            "Voice Prompt",      "Sidetone",  "Zarerozo™"};
    struct Case
    {
        int productId;
        FirmwareVersion device;
        const std::vector<std::string>& captions;
    };
    const FirmwareVersion v1_0{1, 0, 0, 0};
    const FirmwareVersion v1_1{1, 1, 0, 0};
    const FirmwareVersion v1_2{1, 2, 0, 0};
    const FirmwareVersion v1_2rc{1, 2, RELEASE_TYPE_CANDIDATE, 1};
    // At device 1.1, 0x6010 shows listC; at 1.2 it gains Smart Navi System at the front (listD).
    // 0x6018 gains the same row going from 1.0 to 1.1.
    const Case cases[] = {
        {0x6010, v1_1, listC}, {0x6010, v1_2, listD},  {0x6012, v1_2rc, listD}, {0x6014, v1_1, kListA},
        {0x6016, v1_2, listB}, {0x6026, v1_0, listB},  {0x6028, v1_0, listE},   {0x6036, v1_2, listE},
        {0x6034, v1_0, listF}, {0x6018, v1_0, kListA}, {0x6018, v1_1, listB},   {0x6020, v1_2, listG},
        {0x6024, v1_0, listG},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << std::dec << " device "
                                        << c.device.m_major << "." << c.device.m_minor);
        // The archived version plays no part.
        ArchivedListCase fill{.productId = c.productId, .major = 3, .deviceVersion = c.device};
        RecordingArchivedList list = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_EQ(list.Captions(), c.captions);

        // The speed-dial subpage must leave the list empty and hide it exactly once, for every
        // model in the table.
        fill.subPageKind = SUBPAGE_SPEED_DIAL;
        RecordingArchivedList hidden = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(hidden.rows.empty());
        EXPECT_EQ(hidden.hideCalls, 1);
    }
}

TEST(ArchivedSettingsRows6010, EssValuesFromWord2)
{
    struct Case
    {
        int word2;
        const char* configuration;
        const char* sensitivity;
    };
    // The low two bits of word 2 pick the configuration, from 0 to 3. Bits 2 and 3 pick the
    // sensitivity: 0x4 gives Low, 0xC gives High, and 0 or 0x8 gives Medium.
    const Case cases[] = {
        {0x0, "ESS LIGHT", "Medium"},
        {0x1, "Headlight + ESS", "Medium"},
        {0x2, "Flashing light + ESS", "Medium"},
        {0x3, "Disabled function.", "Medium"},
        {0x4, "ESS LIGHT", "Low"},
        {0x8, "ESS LIGHT", "Medium"}, // bit 3 without bit 2
        {0xC | 0x1, "Headlight + ESS", "High"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.word2);
        ArchivedListCase fill{.productId = 0x6034};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[2] = c.word2;
        RecordingArchivedList list = FillArchivedList(fill, s);
        // 0x6034 shows listF, whose last two rows, 11 and 12, are the ESS rows.
        ASSERT_EQ(list.rows.size(), 13u);
        EXPECT_EQ(list.rows[11][2], c.configuration);
        EXPECT_EQ(list.rows[12][2], c.sensitivity);
    }
}

TEST(ArchivedSettingsRows6010, WordsTheRowsInEnglishAndAnotherLanguage)
{
    ArchivedListCase c{.productId = 0x6030};
    DeviceSettings s = ArchivedRecord(c);
    // Word 24 = 1 enables Rirurivu, word 31 = 5 enables Auto On-Off, word 18 = 2 enables Audio
    // Boost and word 14 = 1 shows Level 1. A 1 in m_voicePrompt or m_zarerozoOff shows Disabled.
    s.m_settings[24] = 1;
    s.m_settings[31] = 5;
    s.m_settings[18] = 2;
    s.m_voxIntercom = 1;
    s.m_settings[14] = 1;
    s.m_voicePrompt = 1;
    s.m_zarerozoOff = 1;
    s.m_highQualityA2dp = 1; // not in this list
    const ExpectedArchivedRows english = {
        {"Rirurivu", "Enabled"},     {"Smart Navi System", "Disabled"}, {"Auto On-Off", "Enabled"},
        {"Audio Boost", "Enabled"},  {"VOX Phone", "Disabled"},         {"VOX Intercom", "Enabled"},
        {"HD Intercom", "Disabled"}, {"VOX Sensitivity", "Level 1"},    {"Voice Prompt", "Disabled"},
        {"Sidetone", "Disabled"},    {"Zarerozo™", "Disabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(english));

    const int l = UI_LANG_POLISH;
    // Word 14 = 4 shows item 3 of the level options, so the level text index is the word minus
    // one. The voice prompt and Zarerozo™ fields are left as built and show Enabled.
    ArchivedListCase p{.productId = 0x6022, .language = l};
    DeviceSettings t = ArchivedRecord(p);
    t.m_settings[30] = 1;
    t.m_voxPhone = 1;
    t.m_settings[14] = 4;
    t.m_sidetone = 1;
    const std::string enabled = GetTextEnabled(l).GetString();
    const ExpectedArchivedRows polish = {
        {Item(g_textSmartNaviSystemCaption, l), enabled},
        {Item(g_textVoxPhoneCaption, l), enabled},
        {Item(g_textVoxSensitivityCaption, l), Item(g_textLevelOptions, l, 3)},
        {Item(g_textVoicePromptCaption, l), enabled},
        {Item(g_textSidetoneCaption, l), enabled},
        {Item(g_textZarerozoCaption, l), enabled},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(p, t)), RowsAsText(polish));
}
