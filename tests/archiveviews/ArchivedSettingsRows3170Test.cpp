/*
 * Checks how FillArchivedList turns an archived DeviceSettings record into caption, separator and
 * value rows for the 0x3170 product group and its neighbours. Each test builds an
 * ArchivedListCase, gets a default record from ArchivedRecord, overwrites settings words where
 * needed, then compares captions or the rows rendered by RowsAsText. The RecordingArchivedList
 * result also counts hide and speed-dial calls, so the tests can check which views leave the list
 * alone. The Item helper fetches one localized string, so expected rows can be built in any UI
 * language.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// TextArray keeps ItemCount() strings per language back to back, so item i of language L sits at L
// * ItemCount() + i; with five items, language 2 item 1 is index 11.
std::string Item(const TextArray& array, int language, int item = 0)
{
    return array[language * array.ItemCount() + item].GetString();
}
} // namespace

TEST(ArchivedSettingsRows3170, EachGroupShowsItsRowList)
{
    // listC is the shared base, and the other lists are built from it by small edits so each
    // group's difference stays visible.
    const std::vector<std::string> listC = {"Headset Language",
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
                                            "Intercom-Varoduv Sensitivity"};
    std::vector<std::string> listB = listC;
    listB.push_back("Davo Reach-Out");
    std::vector<std::string> listD = listC;
    // Index 10 is "FM Station Guide", so listD is listC without that row.
    listD.erase(listD.begin() + 10);
    std::vector<std::string> listF = listC;
    // Groups using listF show "Unit Language" first and end with two rows whose captions are
    // empty, which matches the two empty pairs expected in the Korean test below.
    listF[0] = "Unit Language";
    listF.push_back("");
    listF.push_back("");
    struct Case
    {
        int productId;
        // A reference is enough because the lists are declared earlier in this scope and outlive
        // the cases array.
        const std::vector<std::string>& captions;
    };
    const Case cases[] = {
        {0x3170, listB}, {0x3217, listB}, {0x3134, listC}, {0x3132, listC}, {0x3264, listC}, {0x321A, listC},
        {0x3211, listD}, {0x3215, listD}, {0x3156, listC}, {0x3240, listC}, {0x3148, listF}, {0x3154, listF},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId);
        ArchivedListCase fill{.productId = c.productId, .variantA = 4};
        RecordingArchivedList list = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_EQ(list.Captions(), c.captions);
        // The basic view fills the list without hiding it.
        EXPECT_EQ(list.hideCalls, 0);

        // Unlike the 0x3340 family, the speed-dial view of these groups hides the list once and
        // never shows the archived numbers.
        fill.subPageKind = SUBPAGE_SPEED_DIAL;
        RecordingArchivedList hidden = FillArchivedList(fill, ArchivedRecord(fill));
        EXPECT_TRUE(hidden.rows.empty());
        EXPECT_EQ(hidden.hideCalls, 1);
        EXPECT_EQ(hidden.speedDialCalls, 0);
    }
}

TEST(ArchivedSettingsRows3170, EqualizerNamesDependOnTheGroup)
{
    const char* const first[] = {"Off", "Balance", "Bass Boost", "Mid Boost", "Treble Boost"};
    const char* const music[] = {"Music Balance", "Music Enhanced", "Voice", "Bass Boost", "Treble Boost"};
    for (int value : {0, 1, 2, 3, 4, 5, 15})
    {
        SCOPED_TRACE(value);
        // Codes above 4 have no name and fall back to index 0, so 5 and 15 expect "Off" or "Music
        // Balance".
        const int index = value <= 4 ? value : 0;
        // 0x3264 is taken by the group with the first names.
        struct Case
        {
            int productId;
            const char* text;
        };
        for (const Case& c :
             {Case{0x3264, first[index]}, Case{0x3148, first[index]}, Case{0x3170, first[index]},
              Case{0x3213, music[index]}, Case{0x3211, music[index]}})
        {
            SCOPED_TRACE(testing::Message() << std::hex << c.productId);
            ArchivedListCase fill{.productId = c.productId};
            DeviceSettings s = ArchivedRecord(fill);
            // The shift places the code in bits 11 and up of word 3; value 3 gives 0x1800 and 15
            // gives 0x7800.
            s.m_settings[3] = value << 11;
            // Row 1 is the Audio Equalizer row, and column 2 holds the value after the ":" column.
            EXPECT_EQ(FillArchivedList(fill, s).rows[1][2], c.text);
        }
    }
}

TEST(ArchivedSettingsRows3170, HeadsetLanguageMappingsOf3170And3217)
{
    struct Case
    {
        int model;         // the main window's model code
        int recordProduct; // the archived record's own product id
        int code;          // word 3 bits 0..3
        const char* name;
    };
    const Case cases[] = {
        // 0x3170 names 0..8, 11 and 12; its own records read 11 and 12 as 9 and 10.
        {0x3170, 0x3170, 8, "Korean"},
        {0x3170, 0x3170, 9, "English"},
        {0x3170, 0x3170, 11, "English"},
        {0x3170, 0x3170, 12, "English"},
        {0x3170, 0x3134, 11, "Czech"},
        {0x3170, 0x3134, 12, "Brazilian Portuguese"},
        {0x3170, 0x3134, 10, "English"},
        // 0x3217 names 0..10.
        {0x3217, 0x3217, 10, "Finnish"},
        {0x3217, 0x3217, 11, "Japanese"},
        {0x3217, 0x3217, 12, "Finnish"},
        {0x3217, 0x3217, 13, "English"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.model << " " << c.recordProduct << " " << std::dec << c.code);
        ArchivedListCase fill{.productId = c.model};
        DeviceSettings s = ArchivedRecord(fill);
        // Overriding the record's own product separates it from the model used to fill: under
        // model 0x3170, code 11 reads "English" on a 0x3170 record but "Czech" on a 0x3134 record.
        s.m_productId = c.recordProduct;
        s.m_settings[3] = c.code;
        EXPECT_EQ(FillArchivedList(fill, s).rows[0][2], c.name);
    }
}

TEST(ArchivedSettingsRows3170, WordsEveryRowInAnotherLanguage)
{
    const int l = UI_LANG_KOREAN;
    ArchivedListCase c{.productId = 0x3154, .language = l};
    DeviceSettings s = ArchivedRecord(c);
    s.m_settings[0] =
        0x0001 | 0x0800 | 0x0008 | 0x0200; // VOX Phone, HD Intercom on; Voice Prompt, Zarerozo off
    s.m_settings[1] = 0x0800 | 0x0040 | 4 | (1 << 3) | (2 << 7);
    // The word is 0x0400 | 0x1800 | 1 = 0x1C01, and code 1 selects item 1 of the language names.
    s.m_settings[3] = 0x0400 | (3 << 11) | 1; // HD Voice, Mid Boost, French
    // The enabled and disabled texts come from the same language, so the expected rows hold no
    // English literals.
    const std::string enabled = GetTextEnabled(l).GetString();
    const std::string disabled = GetTextDisabled(l).GetString();
    const ExpectedArchivedRows expected = {
        {Item(g_textUnitLanguageCaption, l), Item(g_textVoicePromptLanguageNames, l, 1)},
        {Item(g_textAudioEqualizerCaption, l), Item(g_textEqMidBoostOption, l)},
        {Item(g_textVoxPhoneCaption, l), enabled},
        {Item(g_textVoxIntercomCaption, l), disabled},
        {Item(g_textBluetoothIntercomRirurivuCaption, l), enabled},
        {Item(g_textHdIntercomCaption, l), enabled},
        {Item(g_textHdVoiceCaption, l), enabled},
        {Item(g_textVoicePromptCaption, l), disabled},
        {Item(g_textSidetoneCaption, l), disabled},
        {Item(g_textZarerozoCaption, l), disabled},
        {Item(g_textFmStationGuideCaption, l), disabled},
        {Item(g_textVoxSensitivityCaption, l), Item(g_textLevelOptions, l, 3)},
        {Item(g_textSmartVolumeControlCaption, l), Item(g_textLowMediumHighOptions, l, 0)},
        {Item(g_textVaroduvVolumeManagementCaption, l), enabled},
        {Item(g_textIntercomOverlaySensitivityCaption, l), "2"},
        {"", ""},
        {"", ""},
    };
    // Both sides go through RowsAsText, so the comparison is on the same text form.
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(expected));
}
