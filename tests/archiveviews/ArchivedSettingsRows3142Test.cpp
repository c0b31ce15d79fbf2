/*
 * Checks 0x3142 and the 0x5622, 0x5623, 0x5624 and 0x5710 lists, which change with the archived
 * firmware version. It also checks how single settings words and record fields such as
 * m_voicePrompt and m_voxPhone read as values. Each test clears a record with ArchivedRecord, sets
 * fields, fills a recording list and compares captions or values, using Item for texts in other UI
 * languages.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// Entries are stored language by language, so language l item i is entry l * ItemCount() + i.
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}
} // namespace

// 0x3142 lists seven rows, two of them from the named smartphone-connection and FM-radio words.
TEST(ArchivedSettingsRows3142, Model3142WordsItsSevenRows)
{
    ArchivedListCase c{.productId = 0x3142};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[3] = 12;                // no name: English
    s.m_settings[0] = 0x0100;            // Sidetone
    // Here a set 0x40 bit reads Varoduv Volume Management Disabled, while in the 0x3110 tests it
    // reads Enabled.
    s.m_settings[1] = 0x0040 | (6 << 7); // volume management stored inverted; 6 reads as 3
    s.m_settings[WORD_SMARTPHONE_CONNECTION] = 2;
    const ExpectedArchivedRows expected = {
        {"Unit Language", "English"},         {"Sidetone", "Enabled"},
        {"FM Station Guide", "Disabled"},     {"Varoduv Volume Management", "Disabled"},
        {"Microphone sensitivity", "3"},      {"FM Radio", "Disabled"},
        {"Smartphone Connection", "Enabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));

    // Clearing word 1 turns volume management Enabled and also zeroes the microphone sensitivity;
    // only rows 3 and 5 are checked.
    s.m_settings[1] = 0;
    s.m_settings[WORD_FM_RADIO] = 1;
    RecordingArchivedList list = FillArchivedList(c, s);
    EXPECT_EQ(list.rows[3][2], "Enabled");
    EXPECT_EQ(list.rows[5][2], "Enabled");
}

// Captions depend on the archived version: 0x5710 gains FM Station Guide at 1.2, 0x5623 and 0x5622
// gain VOX Sensitivity at 1.1, and each switches to a longer list at 2.0. 0x5710 at 1.10 gives
// listB like 1.2, so the minor number compares as an integer, not as a decimal fraction.
TEST(ArchivedSettingsRows3142, ListsChangeWithTheArchivedFirmware)
{
    const std::vector<std::string> listA = {"Audio Boost", "VOX Phone",    "VOX Intercom",
                                            "HD Intercom", "Voice Prompt", "High Quality A2DP",
                                            "Sidetone",    "Zarerozo™"};
    const std::vector<std::string> listB = {"Audio Boost",       "VOX Phone",    "VOX Intercom",
                                            "HD Intercom",       "Voice Prompt", "FM Station Guide",
                                            "High Quality A2DP", "Sidetone",     "Zarerozo™"};
    const std::vector<std::string> listC = {"Audio Boost",       "VOX Phone",       "VOX Intercom",
                                            "HD Intercom",       "VOX Sensitivity", "Voice Prompt",
                                            "High Quality A2DP", "Sidetone",        "Zarerozo™"};
    const std::vector<std::string> listD = {
        "Audio Boost",           "VOX Phone", "VOX Intercom", "Rirurivu™",
        "Audio Source Priority", "HD Voice",  "HD Intercom",  "VOX Sensitivity",
        "Voice Prompt",          "Sidetone",  "Zarerozo™"};
    const std::vector<std::string> listE = {
        "Audio Boost", "Smart Volume Control", "VOX Phone",         "VOX Intercom",
        "HD Intercom", "Voice Prompt",         "High Quality A2DP", "Zarerozo™"};
    const std::vector<std::string> listF = {"Audio Boost",  "Smart Volume Control", "VOX Phone",
                                            "VOX Intercom", "HD Intercom",          "VOX Sensitivity",
                                            "Voice Prompt", "High Quality A2DP",    "Zarerozo™"};
    const std::vector<std::string> listG = {
        "Audio Boost",     "Smart Volume Control",  "VOX Phone",        "VOX Intercom",
        "Rirurivu™",       "Audio Source Priority", "HD Voice",         "HD Intercom",
        "VOX Sensitivity", "Voice Prompt",          "FM Station Guide", "Zarerozo™"};
    const std::vector<std::string> listH = {
        "Audio Boost", "Smart Volume Control", "VOX Phone",       "VOX Intercom", "Audio Source Priority",
        "HD Voice",    "HD Intercom",          "VOX Sensitivity", "Voice Prompt", "Zarerozo™"};
    struct Case
    {
        int productId;
        int major;
        int minor;
        int releaseType;
        const std::vector<std::string>& captions;
    };
    const Case cases[] = {
        {0x5710, 1, 1, 0, listA},  {0x5710, 1, 2, 0, listB},
        {0x5710, 1, 10, 0, listB}, {0x5623, 1, 0, 0, listA},
        {0x5623, 1, 1, 0, listC},  {0x5623, 1, 9, 0, listC},
        {0x5623, 2, 0, 0, listD},  {0x5623, 2, 0, RELEASE_TYPE_CANDIDATE, listD},
        {0x5622, 1, 0, 0, listE},  {0x5622, 1, 1, 0, listF},
        {0x5622, 2, 0, 0, listG},  {0x5624, 1, 0, 0, listE},
        {0x5624, 1, 9, 0, listF},  {0x5624, 2, 0, 0, listH},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.productId << std::dec << " v" << c.major << "." << c.minor);
        ArchivedListCase fill{.productId = c.productId, .major = c.major, .minor = c.minor};
        DeviceSettings s = ArchivedRecord(fill);
        // Set on the record only. The candidate case shows that this release type leaves the 2.0
        // list of 0x5623 unchanged.
        s.m_firmwareVersion.m_releaseType = c.releaseType;
        RecordingArchivedList list = FillArchivedList(fill, s);
        EXPECT_EQ(list.Captions(), c.captions);

        // The same record shown in the second view must hide the list and add no rows.
        fill.subPageKind = SUBPAGE_SECOND;
        RecordingArchivedList hidden = FillArchivedList(fill, s);
        EXPECT_TRUE(hidden.rows.empty());
        EXPECT_EQ(hidden.hideCalls, 1);
    }
}

// 0x5622 at 2.0 shows listG's 12 rows. For audio boost, voice prompt and Zarerozo only 1 reads
// Disabled, while 0 and 2 read Enabled. Smart volume 1 to 3 reads Low to High and -4 reads High.
// VOX levels 1 to 3 read Low to High, and 0 or 4 give no text. Priorities 1 and -1 read Music and
// 0 reads Intercom.
TEST(ArchivedSettingsRows3142, OnlyTheTestedValueFlipsARow)
{
    struct Case
    {
        int audioBoost;  // word 18
        int voicePrompt; // m_voicePrompt
        int zarerozoOff; // m_zarerozoOff
        int smartVolume; // word 16
        int voxLevel;    // word 14
        int priority;    // word 23
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 1, 0, {"Disabled", "Disabled", "Disabled", "Disabled", "Low", "Intercom"}},
        {2, 2, 2, 1, 2, 1, {"Enabled", "Enabled", "Enabled", "Low", "Medium", "Music"}},
        {0, 0, 0, 2, 3, -1, {"Enabled", "Enabled", "Enabled", "Medium", "High", "Music"}},
        {0, 0, 0, 3, 0, 0, {"Enabled", "Enabled", "Enabled", "High", "", "Intercom"}},
        {0, 0, 0, -4, 4, 0, {"Enabled", "Enabled", "Enabled", "High", "", "Intercom"}},
    };
    for (const Case& c : cases)
    {
        // Smart volume differs in every case, so it names the failing one.
        SCOPED_TRACE(c.smartVolume);
        ArchivedListCase fill{.productId = 0x5622, .major = 2, .minor = 0};
        DeviceSettings s = ArchivedRecord(fill);
        s.m_settings[18] = c.audioBoost;
        s.m_voicePrompt = c.voicePrompt;
        s.m_zarerozoOff = c.zarerozoOff;
        s.m_settings[16] = c.smartVolume;
        s.m_settings[14] = c.voxLevel;
        s.m_settings[23] = c.priority;
        RecordingArchivedList list = FillArchivedList(fill, s);
        ASSERT_EQ(list.rows.size(), 12u);
        // Picks rows in the order of Case's fields: Audio Boost, Voice Prompt, Zarerozo™, Smart
        // Volume Control, VOX Sensitivity and Audio Source Priority.
        const std::vector<std::string> values = {list.rows[0][2], list.rows[9][2], list.rows[11][2],
                                                 list.rows[1][2], list.rows[8][2], list.rows[5][2]};
        EXPECT_EQ(values, c.values);
    }
}

// 0x5623 at 2.1 shows the same 11 captions as listD. m_voxPhone and m_sidetone read 1 as Enabled,
// while m_voicePrompt left at 0 also reads Enabled. VOX level 3 picks item 2 of the
// low-medium-high options, and priority 1 picks the music option.
TEST(ArchivedSettingsRows3142, WordsTheRowsInAnotherLanguage)
{
    const int l = UI_LANG_DUTCH;
    ArchivedListCase c{.productId = 0x5623, .major = 2, .minor = 1, .language = l};
    DeviceSettings s = ArchivedRecord(c);
    s.m_voxPhone = 1;
    s.m_settings[24] = 1;
    s.m_settings[23] = 1;
    s.m_settings[20] = 1;
    s.m_settings[14] = 3;
    s.m_sidetone = 1;
    const std::string enabled = GetTextEnabled(l).GetString();
    const std::string disabled = GetTextDisabled(l).GetString();
    const ExpectedArchivedRows expected = {
        {Item(g_textAudioBoostCaption, l), enabled},
        {Item(g_textVoxPhoneCaption, l), enabled},
        {Item(g_textVoxIntercomCaption, l), disabled},
        {Item(g_textRirurivuCaption, l), enabled},
        {Item(g_textAudioSourcePriorityCaption, l), Item(g_textMusicOption, l)},
        {Item(g_textHdVoiceCaption, l), disabled},
        {Item(g_textHdIntercomCaption, l), enabled},
        {Item(g_textVoxSensitivityCaption, l), Item(g_textLowMediumHighOptions, l, 2)},
        {Item(g_textVoicePromptCaption, l), enabled},
        {Item(g_textSidetoneCaption, l), enabled},
        {Item(g_textZarerozoCaption, l), enabled},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}
