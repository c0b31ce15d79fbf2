/*
 * Checks archived rows for 0x5520 and for the ids 0x6112, 0x6114, 0x5534 and 0x5538. The first
 * test compares captions across firmware versions, release types and variants. The second words
 * every row of a 0x5534 list in English and spot checks Russian. Both tests build their expected
 * lists from the caption constants below.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// The captions every expected list is built from, so each spelling is written once.
const std::string kAudioBoost = "Audio Boost", kVoxPhone = "VOX Phone", kVoxIntercom = "VOX Intercom",
                  kRirurivu = "Rirurivu™", kSource = "Audio Source Priority", kHdVoice = "HD Voice",
                  kHdIntercom = "HD Intercom", kVoxSensitivity = "VOX Sensitivity",
                  kVoicePrompt = "Voice Prompt", kGuide = "FM Station Guide", kA2dp = "High Quality A2DP",
                  kSidetone = "Sidetone", kZarerozo = "Zarerozo™", kEqualizer = "Audio Equalizer",
                  kLanguage = "Headset Language";
} // namespace

TEST(ArchivedSettingsRows5520, ListsFollowTheFirmwareAndTheVariant)
{
    // listA to listC grow with 0x5520 firmware: 1.1 adds HD Intercom and 1.3 adds FM Station
    // Guide.
    const std::vector<std::string> listA = {kAudioBoost,  kVoxPhone, kVoxIntercom, kVoxSensitivity,
                                            kVoicePrompt, kA2dp,     kSidetone,    kZarerozo};
    const std::vector<std::string> listB = {kAudioBoost, kVoxPhone,       kVoxIntercom,
                                            kHdIntercom, kVoxSensitivity, kVoicePrompt,
                                            kA2dp,       kSidetone,       kZarerozo};
    const std::vector<std::string> listC = {kAudioBoost,     kVoxPhone,    kVoxIntercom, kHdIntercom,
                                            kVoxSensitivity, kVoicePrompt, kGuide,       kA2dp,
                                            kSidetone,       kZarerozo};
    // listD, used from 2.0, drops High Quality A2DP and adds Rirurivu, Audio Source Priority and
    // HD Voice.
    const std::vector<std::string> listD = {kAudioBoost,  kVoxPhone, kVoxIntercom, kRirurivu,
                                            kSource,      kHdVoice,  kHdIntercom,  kVoxSensitivity,
                                            kVoicePrompt, kGuide,    kSidetone,    kZarerozo};
    // listE is listD without Rirurivu, Audio Source Priority, HD Voice and HD Intercom.
    const std::vector<std::string> listE = {kAudioBoost,  kVoxPhone, kVoxIntercom, kVoxSensitivity,
                                            kVoicePrompt, kGuide,    kSidetone,    kZarerozo};
    // listF and listG start with Audio Equalizer instead of Audio Boost and show Headset Language
    // where listD has VOX Sensitivity; listG also has FM Station Guide.
    const std::vector<std::string> listF = {kEqualizer,   kVoxPhone, kVoxIntercom, kRirurivu,
                                            kSource,      kHdVoice,  kHdIntercom,  kLanguage,
                                            kVoicePrompt, kSidetone, kZarerozo};
    const std::vector<std::string> listG = {kEqualizer,   kVoxPhone, kVoxIntercom, kRirurivu,
                                            kSource,      kHdVoice,  kHdIntercom,  kLanguage,
                                            kVoicePrompt, kGuide,    kSidetone,    kZarerozo};
    struct Case
    {
        int productId;
        int major;
        int minor;
        int releaseType;
        int variantA;
        const std::vector<std::string>& captions;
    };
    // Minor versions compare as numbers, so 1.10 gets the 1.3 list, and 0x6112 at 0.1 still gets
    // listD.
    const Case cases[] = {
        {0x5520, 1, 0, 0, 3, listA},
        {0x5520, 1, 1, 0, 3, listB},
        {0x5520, 1, 3, RELEASE_TYPE_CANDIDATE, 3, listC}, // a release candidate of 1.3 counts as 1.3
        {0x5520, 1, 10, 0, 3, listC},
        {0x5520, 2, 0, 0, 4, listD}, // FM Station Guide whatever the variant
        {0x6112, 0, 1, 0, 4, listD},
        {0x6114, 9, 0, 0, 4, listE},
        {0x5534, 1, 0, 0, 4, listF},
        {0x5538, 1, 0, 0, 3, listG},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << std::dec << " v" << c.major << "."
                                        << c.minor << " variant " << c.variantA);
        ArchivedListCase fill{
            .productId = c.productId, .major = c.major, .minor = c.minor, .variantA = c.variantA};
        DeviceSettings s = ArchivedRecord(fill);
        // The release type is set on the record after ArchivedRecord builds it; version and
        // variant come from fill.
        s.m_firmwareVersion.m_releaseType = c.releaseType;
        EXPECT_EQ(FillArchivedList(fill, s).Captions(), c.captions);
    }
}

TEST(ArchivedSettingsRows5520, WordsTheValuesOfList5534InTheUiLanguage)
{
    ArchivedListCase c{.productId = 0x5534, .variantA = 3};
    DeviceSettings s = ArchivedRecord(c);
    // Word 1 carries both values: the preset in bits 5..8 (0x080 >> 5 is 4, Treble Boost) and the
    // language code 10 (Finnish) below them.
    s.m_settings[1] = 0x080 | 10; // equalizer preset 4, language code 10
    // 5 reads Enabled, as 1 does in the 0x5412 test.
    s.m_voxIntercom = 5;
    s.m_settings[23] = 0;
    s.m_settings[22] = 1;
    s.m_sidetone = 1;
    const ExpectedArchivedRows english = {
        {kEqualizer, "Treble Boost"}, {kVoxPhone, "Disabled"}, {kVoxIntercom, "Enabled"},
        {kRirurivu, "Disabled"},      {kSource, "Intercom"},   {kHdVoice, "Enabled"},
        {kHdIntercom, "Disabled"},    {kLanguage, "Finnish"},  {kVoicePrompt, "Enabled"},
        {kGuide, "Disabled"},         {kSidetone, "Enabled"},  {kZarerozo, "Enabled"},
    };
    EXPECT_EQ(RowsAsText(FillArchivedList(c, s)), RowsAsText(english));

    c.language = UI_LANG_RUSSIAN;
    RecordingArchivedList list = FillArchivedList(c, s);
    ASSERT_EQ(list.rows.size(), 12u);
    EXPECT_EQ(list.rows[0][2], g_textEqTrebleBoostOption[UI_LANG_RUSSIAN].GetString());
    EXPECT_EQ(list.rows[4][0], g_textAudioSourcePriorityCaption[UI_LANG_RUSSIAN].GetString());
    EXPECT_EQ(list.rows[4][2], g_textIntercomOption[UI_LANG_RUSSIAN].GetString());
    // Language names have 24 entries per language, and code 10 is used as the item index directly,
    // unlike levels, which use level - 1.
    EXPECT_EQ(list.rows[7][2], g_textVoicePromptLanguageNames[UI_LANG_RUSSIAN * 24 + 10].GetString());
}
