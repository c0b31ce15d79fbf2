/*
 * Checks the recording list that FillArchivedList builds from an archived settings record, for
 * 0x5580 and the other product ids in its tables. Each case fills an ArchivedListCase and derives
 * a DeviceSettings from the same case with ArchivedRecord, so the two agree. It then compares
 * either the ordered captions or the value column, rows[i][2], against text. The first test pins
 * the row list for each product id, archived major.minor and variantA; the second edits single
 * settings words and checks the wording they produce, in English and in Finnish.
 */
#include "ArchivedSettingsRecordingList.h"

#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

namespace
{
// Expected captions shared by the lists below; the ™ sign is part of the compared text, so a
// caption without it fails the match.
const std::string kAutoStart = "Auto-start Recording", kAudioBoost = "Audio Boost", kVoxPhone = "VOX Phone",
                  kVoxIntercom = "VOX Intercom", kRirurivu = "Rirurivu™", kSource = "Audio Source Priority",
                  kHdVoice = "HD Voice", kHdIntercom = "HD Intercom", kVoicePrompt = "Voice Prompt",
                  kGuide = "FM Station Guide", kA2dp = "High Quality A2DP", kSidetone = "Sidetone",
                  kZarerozo = "Zarerozo™", kSpeaker = "HD Speaker Accessory", kEqualizer = "Audio Equalizer";
} // namespace

TEST(ArchivedSettingsRows5580, ListsFollowTheFirmwareAndTheVariant)
{
    using Captions = std::vector<std::string>;
    const Captions listA = {kAudioBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kVoicePrompt,
                            kGuide,      kA2dp,     kSidetone,    kZarerozo};
    const Captions listB = {kAudioBoost, kVoxPhone,    kVoxIntercom, kRirurivu, kSource,  kHdVoice,
                            kHdIntercom, kVoicePrompt, kGuide,       kSidetone, kZarerozo};
    // Against listB, Audio Boost moves after Zarerozo™ and two rows are added at the end, which
    // puts Audio Boost at index 10 as the second test expects.
    const Captions listC = {kVoxPhone,   kVoxIntercom, kRirurivu, kSource,   kHdVoice,
                            kHdIntercom, kVoicePrompt, kGuide,    kSidetone, kZarerozo,
                            kAudioBoost, kSpeaker,     kEqualizer};
    // This is listC without FM Station Guide; 0x5570 at 1.4 gets this list with variantA 4 but
    // listC with variantA 3, so the variant alone decides that row.
    const Captions listD = {kVoxPhone,    kVoxIntercom, kRirurivu, kSource,     kHdVoice, kHdIntercom,
                            kVoicePrompt, kSidetone,    kZarerozo, kAudioBoost, kSpeaker, kEqualizer};
    const Captions listE = {kAutoStart, kAudioBoost, kVoxPhone,    kVoxIntercom, kRirurivu, kSource,
                            kHdVoice,   kHdIntercom, kVoicePrompt, kGuide,       kSidetone, kZarerozo};
    const Captions listF = {kAudioBoost,  kVoxPhone, kVoxIntercom, kHdIntercom,
                            kVoicePrompt, kA2dp,     kSidetone,    kZarerozo};
    const Captions listG = {kAudioBoost,  kVoxPhone, kVoxIntercom, kHdVoice,  kHdIntercom,
                            kVoicePrompt, kGuide,    kA2dp,        kSidetone, kZarerozo};
    const Captions listH = {kAudioBoost, kVoxPhone,   kVoxIntercom, kRirurivu, kSource,
                            kHdVoice,    kHdIntercom, kVoicePrompt, kSidetone, kZarerozo};
    const Captions listI = {kAudioBoost, kHdIntercom, kVoicePrompt, kGuide, kA2dp, kZarerozo};
    const Captions listJ = {kAudioBoost, kVoicePrompt, kGuide, kA2dp, kZarerozo};
    const Captions listK = {kAudioBoost, kRirurivu, kSource, kHdVoice, kVoicePrompt, kGuide, kZarerozo};
    struct Case
    {
        int productId;
        int major;
        int minor;
        int variantA;
        const Captions& captions;
    };
    const Case cases[] = {
        {0x5580, 1, 9, 4, listA},  {0x5580, 2, 0, 4, listB}, {0x5580, 2, 6, 4, listC},
        {0x5580, 2, 10, 3, listC}, {0x5570, 1, 3, 4, listB}, {0x5570, 1, 4, 4, listD},
        {0x5570, 1, 4, 3, listC},  {0x5576, 0, 0, 4, listE}, {0x5530, 1, 3, 4, listF},
        {0x5530, 1, 4, 4, listG},  {0x5530, 2, 0, 4, listB}, {0x5530, 2, 1, 4, listH},
        {0x5530, 2, 1, 3, listB},  {0x5532, 5, 0, 4, listG}, {0x5550, 1, 1, 4, listI},
        {0x5550, 1, 2, 4, listJ},  {0x5550, 2, 0, 4, listK},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << std::dec << " v" << c.major << "."
                                        << c.minor << " variant " << c.variantA);
        // Only the named fields are set and the rest keep their defaults, which yield the English
        // captions expected here.
        ArchivedListCase fill{
            .productId = c.productId, .major = c.major, .minor = c.minor, .variantA = c.variantA};
        // Captions() is compared as a whole vector, so a row in the wrong place fails just as a
        // missing one does.
        EXPECT_EQ(FillArchivedList(fill, ArchivedRecord(fill)).Captions(), c.captions);
    }
}

TEST(ArchivedSettingsRows5580, WordsTheRowsOf5576AndTheMovedAudioBoost)
{
    // With only productId set, 0x5576 gives listE: twelve rows with Auto-start Recording first.
    ArchivedListCase c{.productId = 0x5576};
    DeviceSettings s = ArchivedRecord(c);
    // Word 19 = 1 shows Disabled on row 0, word 18 = 3 shows Enabled on Audio Boost (row 1), and
    // word 23 = 1 shows Music on Audio Source Priority (row 5).
    s.m_settings[19] = 1;
    s.m_settings[18] = 3;
    s.m_settings[23] = 1;
    RecordingArchivedList list = FillArchivedList(c, s);
    ASSERT_EQ(list.rows.size(), 12u);
    EXPECT_EQ(list.rows[0][2], "Disabled");
    EXPECT_EQ(list.rows[1][2], "Enabled");
    EXPECT_EQ(list.rows[5][2], "Music");

    // Setting word 19 to 2 turns row 0 to Enabled, so the row follows the word rather than a fixed
    // text.
    s.m_settings[19] = 2;
    EXPECT_EQ(FillArchivedList(c, s).rows[0][2], "Enabled");

    ArchivedListCase latest{.productId = 0x5580, .major = 2, .minor = 6, .language = UI_LANG_FINNISH};
    DeviceSettings r = ArchivedRecord(latest);
    // Word 18 = 1 shows Disabled on Audio Boost, which this list places at row 10.
    r.m_settings[18] = 1;
    r.m_settings[1] = 0x200 | 0x040; // speaker accessory bit 9, equalizer preset 2
    list = FillArchivedList(latest, r);
    ASSERT_EQ(list.rows.size(), 13u);
    // Captions are taken straight from the text arrays at index UI_LANG_FINNISH, so the list must
    // be worded in the case's language.
    EXPECT_EQ(list.rows[10][0], g_textAudioBoostCaption[UI_LANG_FINNISH].GetString());
    EXPECT_EQ(list.rows[10][2], GetTextDisabled(UI_LANG_FINNISH).GetString());
    EXPECT_EQ(list.rows[11][0], g_textHdSpeakerAccessoryCaption[UI_LANG_FINNISH].GetString());
    EXPECT_EQ(list.rows[11][2], GetTextEnabled(UI_LANG_FINNISH).GetString());
    EXPECT_EQ(list.rows[12][2], g_textEqBassBoostOption[UI_LANG_FINNISH].GetString());
}
