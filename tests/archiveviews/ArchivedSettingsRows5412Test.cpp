/*
 * Checks the archived settings list for 0x5412 and nearby product ids, built by FillArchivedList
 * from an ArchivedListCase and a DeviceSettings record made by ArchivedRecord. The first test
 * walks a table of product, archived version, variant and connected device version and compares
 * only the row captions. It then repeats each case on the speed dial subpage, where the list must
 * stay empty and be hidden once. The second test sets one value per row and compares caption and
 * value text in English and in Czech, reading the Czech strings from the same text arrays the list
 * uses.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Text arrays hold ItemCount entries per language back to back, so entry item of language sits at
// language * ItemCount + item; with three options, language 2 and item 2 this is index 8.
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}

// Thirteen captions in display order; every other expected list here is this one with rows
// removed, so each keeps this order.
const std::vector<std::string> kFull = {
    "Audio Boost",     "Smart Volume Control",  "VOX Phone",        "VOX Intercom",
    "Varoduv™",        "Audio Source Priority", "HD Voice",         "HD Intercom",
    "VOX Sensitivity", "Voice Prompt",          "FM Station Guide", "Sidetone",
    "Zarerozo™"};

// Takes captions by value, so the caller's vector, kFull included, is left as it is; only the
// first match is removed.
std::vector<std::string> Without(std::vector<std::string> captions, const std::string& caption)
{
    captions.erase(std::find(captions.begin(), captions.end(), caption));
    return captions;
}
} // namespace

TEST(ArchivedSettingsRows5412, ListsByVersionVariantAndConnectedDevice)
{
    // listA lacks HD Voice and Varoduv, listB lacks HD Voice, listC is the full list and listD
    // lacks FM Station Guide.
    const std::vector<std::string> listA = Without(Without(kFull, "HD Voice"), "Varoduv™");
    const std::vector<std::string> listB = Without(kFull, "HD Voice");
    const std::vector<std::string>& listC = kFull;
    const std::vector<std::string> listD = Without(kFull, "FM Station Guide");
    struct Case
    {
        int productId;
        int major; // archived
        int minor;
        int variantA;
        FirmwareVersion device;
        // A reference is enough because every list outlives the cases array and the loop.
        const std::vector<std::string>& captions;
    };
    const FirmwareVersion v1_0{1, 0, 0, 0};
    const FirmwareVersion v1_1{1, 1, 0, 0};
    const FirmwareVersion v1_2{1, 2, 0, 0};
    // Same 1.2 as v1_2 but as release candidate 3; the 0x5416 case below expects the same full
    // list for both, so the candidate counts as 1.2.
    const FirmwareVersion v1_2rc{1, 2, RELEASE_TYPE_CANDIDATE, 3};
    const Case cases[] = {
        {0x5412, 1, 0, 4, v1_2, listB},
        {0x5412, 1, 1, 4, v1_0, listC},
        {0x5412, 1, 1, 3, v1_0, listC},
        {0x5412, 1, 2, 4, v1_0, listD},
        {0x5412, 1, 2, 3, v1_0, listC},
        {0x5412, 2, 0, 0, v1_0, listC},
        {0x5414, 1, 0, 4, v1_2, listB},
        {0x5414, 1, 1, 4, v1_0, listC},
        {0x5420, 0, 1, 4, v1_0, listC},
        {0x5418, 1, 0, 4, v1_0, listD},
        {0x5418, 3, 0, 3, v1_0, listC},
        // 0x5416 follows the connected device, not the archive.
        {0x5416, 1, 2, 4, v1_0, listA},
        {0x5416, 1, 0, 4, v1_1, listB},
        {0x5416, 1, 0, 4, v1_2, listC},
        {0x5416, 1, 0, 4, v1_2rc, listC},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << std::dec << " v" << c.major << "."
                                        << c.minor << " variant " << c.variantA << " device "
                                        << c.device.m_major << "." << c.device.m_minor);
        // The same fill is reused below with only subPageKind changed, so both results come from
        // identical version, variant and device.
        ArchivedListCase fill{.productId = c.productId,
                              .major = c.major,
                              .minor = c.minor,
                              .variantA = c.variantA,
                              .deviceVersion = c.device};
        EXPECT_EQ(FillArchivedList(fill, ArchivedRecord(fill)).Captions(), c.captions);

        // On the speed dial subpage every case must give no rows and exactly one hide call.
        fill.subPageKind = SUBPAGE_SPEED_DIAL;
        RecordingArchivedList hidden = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(hidden.rows.empty());
        EXPECT_EQ(hidden.hideCalls, 1);
    }
}

TEST(ArchivedSettingsRows5412, WordsTheFullListInEnglishAndAnotherLanguage)
{
    ArchivedListCase c{.productId = 0x5420};
    DeviceSettings s = ArchivedRecord(c);
    // Each assignment sets one row's value: m_settings[18] = 1 reads Disabled for Audio Boost,
    // m_settings[16] = 7 reads High, m_settings[14] = 10 reads Level 10 and m_zarerozoOff = 2
    // reads Enabled.
    s.m_settings[18] = 1;
    s.m_settings[16] = 7;
    s.m_voxIntercom = 1;
    s.m_settings[23] = 4;
    s.m_settings[22] = 1;
    s.m_settings[14] = 10;
    s.m_settings[21] = 1;
    s.m_sidetone = 1;
    s.m_zarerozoOff = 2;
    const ExpectedArchivedRows english = {
        {"Audio Boost", "Disabled"}, {"Smart Volume Control", "High"}, {"VOX Phone", "Disabled"},
        {"VOX Intercom", "Enabled"}, {"Varoduv™", "Disabled"},         {"Audio Source Priority", "Music"},
        {"HD Voice", "Enabled"},     {"HD Intercom", "Disabled"},      {"VOX Sensitivity", "Level 10"},
        {"Voice Prompt", "Enabled"}, {"FM Station Guide", "Enabled"},  {"Sidetone", "Enabled"},
        {"Zarerozo™", "Enabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(english));

    // The Czech expectations come from the text tables rather than written words, so this checks
    // that each row uses the right array and item, not the wording itself.
    const int l = UI_LANG_CZECH;
    c.language = l;
    // The Czech list keeps the same row order as the English one.
    const std::string enabled = GetTextEnabled(l).GetString();
    const std::string disabled = GetTextDisabled(l).GetString();
    // Smart volume High is item 2 of the three low, medium, high options, and Level 10 is item 9
    // of the level options, so level n maps to item n - 1.
    const ExpectedArchivedRows czech = {
        {Item(g_textAudioBoostCaption, l), disabled},
        {Item(g_textSmartVolumeControlCaption, l), Item(g_textLowMediumHighOptions, l, 2)},
        {Item(g_textVoxPhoneCaption, l), disabled},
        {Item(g_textVoxIntercomCaption, l), enabled},
        {Item(g_textVaroduvCaption, l), disabled},
        {Item(g_textAudioSourcePriorityCaption, l), Item(g_textMusicOption, l)},
        {Item(g_textHdVoiceCaption, l), enabled},
        {Item(g_textHdIntercomCaption, l), disabled},
        {Item(g_textVoxSensitivityCaption, l), Item(g_textLevelOptions, l, 9)},
        {Item(g_textVoicePromptCaption, l), enabled},
        {Item(g_textFmStationGuideCaption, l), enabled},
        {Item(g_textSidetoneCaption, l), enabled},
        {Item(g_textZarerozoCaption, l), enabled},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(czech));
}
