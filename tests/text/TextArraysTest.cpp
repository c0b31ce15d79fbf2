/*
 * Checks every TextArray against one table that lists each array once, with its exact English
 * items and the set of languages whose entries repeat the English. An array holds ItemCount items
 * for each UI language, English first, so item i of language l sits at l * ItemCount + i, and
 * array[i] alone is the English item. The generic tests walk that table: every entry filled,
 * printf conversions kept, and repeats exactly as listed. The specific tests cover arrays whose
 * rules a single set cannot state, such as the radio regions, the channels and the voice-prompt
 * names.
 */
#include "text/TextArrays.h"
#include "text/LanguageNames.h"
#include "text/VoicePromptLanguage.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{

// Sets of the twelve non-English languages.
constexpr unsigned Bit(int language)
{
    // Shifts 1 by the language index, so a set holds a language exactly when that bit is set.
    // Language values must stay below 32 for the shift to fit an unsigned.
    return 1u << language;
}
// English has no constant here. The repeat test starts at language 1, so no set ever needs its
// bit.
constexpr unsigned FR = Bit(UI_LANG_FRENCH), DE = Bit(UI_LANG_GERMAN), IT = Bit(UI_LANG_ITALIAN),
                   JA = Bit(UI_LANG_JAPANESE), KO = Bit(UI_LANG_KOREAN), ES = Bit(UI_LANG_SPANISH),
                   NL = Bit(UI_LANG_DUTCH), RU = Bit(UI_LANG_RUSSIAN), ZH = Bit(UI_LANG_CHINESE),
                   FI = Bit(UI_LANG_FINNISH), CS = Bit(UI_LANG_CZECH), PL = Bit(UI_LANG_POLISH);
constexpr unsigned NONE = 0;
// ALL means the twelve translations, never English.
constexpr unsigned ALL = FR | DE | IT | JA | KO | ES | NL | RU | ZH | FI | CS | PL;
// The seven languages whose ESS texts are English wordings of their own.
constexpr unsigned ESS_ENGLISH = JA | KO | RU | ZH | FI | CS | PL;

// One table row: the array's identifier as text for failure messages, a reference to the array
// itself, and its English items in order.
struct ArrayRow
{
    const char* name;
    const TextArray& array;
    std::vector<const char*> english;
    // The languages whose entries are the English text itself, item by item;
    // empty where a test of its own covers the array.
    std::optional<unsigned> sameAsEnglish;
};

// Stringizes the array identifier as the row name. The English vector is parenthesized at each
// call because its commas would otherwise split the macro arguments.
#define ROW(array, english, same)                                                                            \
    {                                                                                                        \
#array, array, english, same                                                                         \
    }
// Single-item form: wraps one English string in a vector.
#define ONE(array, english, same)                                                                            \
    {                                                                                                        \
#array, array, {english }, same                                                                      \
    }

// clang-format off
const std::vector<ArrayRow>& AllArrays()
{
    // Built on first use and kept for the process. Rows hold references to the global arrays
    // rather than copies. The total number of rows must match the count checked in
    // EveryArrayIsListedOnce.
    static const std::vector<ArrayRow> rows = {
        ROW(g_textLowMediumHighOptions, (std::vector<const char*>{"Low", "Medium", "High"}), NONE),
        ROW(g_textRadioRegionOptions, (std::vector<const char*>{"Worldwide", "Americas", "Asia", "Australia", "Europe", "Japan"}), std::nullopt),
        ROW(g_textLevelOptions, (std::vector<const char*>{"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8", "Level 9", "Level 10"}), NONE),
        ROW(g_textChannelOptions, (std::vector<const char*>{"CH 1 (Common)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"}), std::nullopt),
        ROW(g_textVoicePromptLanguageNames, (std::vector<const char*>{"English", "French", "Spanish", "Italian", "German", "Dutch", "Russian", "Chinese", "Korean", "Japanese", "Finnish", "Czech", "Brazilian Portuguese", "Danish", "Norwegian", "Swedish", "Polish", "Turkish", "Hungarian", "European Portuguese", "Hebrew", "Greek", "Slovene", "Hindi"}), std::nullopt),

        ONE(g_textDateCaption, "Date", FR),
        ONE(g_textVoxIntercomCaption, "VOX Intercom", NONE),
        ONE(g_textVoxPhoneCaption, "VOX Phone", NONE),
        ONE(g_textEnhancedDataRateCaption, "EDR (Enhanced Data Rate)", NONE),
        ONE(g_textVoicePromptCaption, "Voice Prompt", NONE),
        ONE(g_textAdaptiveLightCaption, "Adaptive Light", NONE),
        ONE(g_textPacketLossConcealmentCaption, "PLC (Packet Loss Concealment)", DE | IT | FI),
        ONE(g_textHighQualityA2dpCaption, "High Quality A2DP", PL),
        ONE(g_textMicrophoneBoostingCaption, "Microphone Boosting", NONE),
        ONE(g_textSidetoneCaption, "Sidetone", IT),
        ONE(g_textZarerozoCaption, "Zarerozo™", ALL),
        ONE(g_textWhiteLedAlwaysOnCaption, "White LED Always On", NONE),
        ONE(g_textAutoGainControlCaption, "Auto Gain Control", NONE),
        ONE(g_textRadioTransmitGainCaption, "Radio Transmit Gain", NONE),
        ONE(g_textAudioChannelTimeoutCaption, "Audio Channel Timeout", NONE),
        ONE(g_textAudioBoostCaption, "Audio Boost", NONE),
        ONE(g_textHdSpeakerAccessoryCaption, "HD Speaker Accessory", NONE),
        ONE(g_textMicrophoneTypeCaption, "Keldor Varn Mic", NONE),
        ONE(g_textSpeakersCaption, "Speakers", NONE),
        ONE(g_textSpeakerOptionHd, "Vesk HD Speakers", NONE),
        ONE(g_textSpeakerOptionPremium, "Keldor Varn Speakers", NONE),
        ONE(g_textSpeakerOptionPremiumModelA, "Keldor Varn - Pardel Speakers", NONE),
        ONE(g_textSpeakerOptionPremiumModelB, "Keldor Varn - Corvane Speakers", NONE),
        ONE(g_textSpeakerOptionPremiumModelC, "Keldor Varn - Lumeth Speakers", NONE),
        ONE(g_textSpeakerOptionMotorcycleAudio, "Ostrel Spkrs", ALL),
        ONE(g_textSpeakerOptionBasic, "Basic Speakers", NONE),
        ONE(g_textAutoStartRecordingCaption, "Auto-start Recording", NONE),
        ONE(g_textAudioEqualizerCaption, "Audio Equalizer", NONE),
        ONE(g_textEqOffOption, "Off", NONE),
        ONE(g_textEqBalanceOption, "Balance", FR | DE | ES),
        ONE(g_textEqBassBoostOption, "Bass Boost", DE),
        ONE(g_textEqMidBoostOption, "Mid Boost", DE),
        ONE(g_textEqTrebleBoostOption, "Treble Boost", DE),
        ONE(g_textEqMusicBalanceOption, "Music Balance", NONE),
        ONE(g_textEqMusicEnhancedOption, "Music Enhanced", NONE),
        ONE(g_textEqVoiceOption, "Voice", NONE),
        ONE(g_textEqMusicBassBoostOption, "Bass Boost", NL),
        ONE(g_textEqMusicTrebleBoostOption, "Treble Boost", NL),
        ONE(g_textRadioRegionCaption, "Radio Region", NONE),
        ONE(g_textRegionCaption, "Region", DE | PL),
        ONE(g_textFmRadioPresetsCaption, "FM Radio Presets", NONE),
        ONE(g_textFmRadioSettingsInactiveNote, "The FM Radio settings are only active when the FM Radio feature is enabled.", NONE),
        ONE(g_textSpeedDialSettingsInactiveNote, "Speed Dial settings are active only when the Smartphone Connection feature is enabled.", NONE),
        ONE(g_textFmRadioCaption, "FM Radio", NONE),
        ONE(g_textBasicCaption, "Basic", DE),
        ONE(g_textSpeedDialCaption, "Speed Dial", NONE),
        ONE(g_textMoreCaption, "More...", NONE),
        ONE(g_textEmptyOption, "Empty", NONE),
        ONE(g_textRdsAlternativeFrequenciesCaption, "RDS AF (Alternative Frequencies)", NONE),
        ONE(g_textMotionSensorSensitivityCaption, "Motion Sensor Sensitivity", NONE),
        ONE(g_textRirurivuCaption, "Rirurivu™", ALL),
        ONE(g_textRirurivuPlainCaption, "Rirurivu", ALL & ~FR),
        ONE(g_textIntercomOverlaySensitivityCaption, "Intercom-Varoduv Sensitivity", NONE),
        ONE(g_textRevuIntercomVoxSensitivityCaption, "Davo Intercom Vox Sensitivity", NONE),
        ONE(g_textSmartphoneConnectionCaption, "Smartphone Connection", NONE),
        ONE(g_textFmRadioFeatureCaption, "FM Radio", NONE),
        ONE(g_textMicrophoneSensitivityCaption, "Microphone sensitivity", NONE),
        ONE(g_textAdvancedFeaturesCaption, "Advanced features", NONE),
        ONE(g_textNavigationAppSupportCaption, "Navigation App Support", NONE),
        ONE(g_textVoxSensitivityCaption, "VOX Sensitivity", NONE),
        ONE(g_textHdIntercomCaption, "HD Intercom", NONE),
        ONE(g_textEightWayIntercomCaption, "Eight-way Intercom", NONE),
        ONE(g_textPhotoModeCaption, "Photo Mode", NONE),
        ONE(g_textSingleShotOption, "Single Shot", NONE),
        ONE(g_textBurstShotOption, "Burst Shot", NONE),
        ONE(g_textVideoModeCaption, "Video Mode", NONE),
        ONE(g_textTimelapseModeOption, "Timelapse Mode", NONE),
        ONE(g_textLoopRecordingModeOption, "Loop Recording Mode", NONE),
        ONE(g_textVideoResolutionCaption, "Video Resolution", NONE),
        ONE(g_textResolution1080p30Option, "1080p/30fps", ALL & ~(FR | RU | CS)),
        ONE(g_textResolution720p60Option, "720p/60fps", ALL & ~(FR | RU | CS)),
        ONE(g_textResolution720p30Option, "720p/30fps", ALL & ~(FR | RU | CS)),
        ONE(g_textTimelapseIntervalCaption, "Timelapse Interval", NONE),

        ONE(g_textVideoTaggingIntervalCaption, "Video Tagging Interval", NONE),
        ONE(g_textLoopRecordingIntervalCaption, "Loop Recording Interval", NONE),
        ONE(g_textVideoMicrophoneGainCaption, "Video Microphone Gain", NONE),
        ONE(g_textOneMinuteOption, "1 min", FR | IT | ES | NL | FI | PL),
        ONE(g_textThreeMinutesOption, "3 mins", NONE),
        ONE(g_textFiveMinutesOption, "5 mins", NONE),
        ONE(g_textOneSecondOption, "1 sec", NL),
        ONE(g_textTenSecondsOption, "10 secs", NONE),
        ONE(g_textDateCaptionCaption, "Date Caption", NONE),
        ONE(g_textAutoCameraSleepCaption, "Auto Camera Sleep", NONE),
        ONE(g_textSpeakerSoundRecordingCaption, "Speaker Sound Recording", NONE),
        ONE(g_textMusicSubCaption, "▶ Music", NONE),
        ONE(g_textFmRadioSubCaption, "▶ FM Radio", NONE),
        ONE(g_textIntercomSubCaption, "▶ Intercom", FR | IT | NL),
        ONE(g_textPhoneSubCaption, "▶ Phone", NONE),
        ONE(g_textSmartVolumeControlCaption, "Smart Volume Control", NONE),
        ONE(g_textFmStationGuideCaption, "FM Station Guide", NONE),
        ONE(g_textHdVoiceCaption, "HD Voice", DE | IT | KO | RU | ZH),
        ONE(g_textAudioSourcePriorityCaption, "Audio Source Priority", NONE),
        ONE(g_textVaroduvCaption, "Varoduv™", ALL),
        ONE(g_textBluetoothIntercomRirurivuCaption, "Bluetooth Intercom Rirurivu™", NONE),
        ONE(g_textAutoOnOffCaption, "Auto On-Off", ALL),
        ONE(g_textAutoOffCaption, "AUTO OFF", ALL & ~NL),
        ONE(g_textAutomaticPowerOffCaption, "Automatic Power Off", ALL & ~JA),
        ONE(g_textSimpleModeCaption, "Simple Mode", RU),
        ONE(g_textRevuReachOutCaption, "Davo Reach-Out", NONE),
        ONE(g_textBackgroundVolumeCaption, "Background Volume", NONE),
        ONE(g_textSmartNaviSystemCaption, "Smart Navi System", ALL),
        ONE(g_textMusicOption, "Music", NONE),
        ONE(g_textIntercomOption, "Intercom", FR | IT | NL),
        ONE(g_textGuestModeCaption, "Guest Mode", NONE),
        ONE(g_textVoiceCommandCaption, "Voice Command", NONE),
        ONE(g_textVoiceAssistantCaption, "Voice Assistant", FI),
        ONE(g_textVaroduvVolumeManagementCaption, "Varoduv Volume Management", NONE),
        ONE(g_textRirurivuVolumeManagementCaption, "Rirurivu™ Volume Management", NONE),
        ONE(g_textHeadsetLanguageCaption, "Headset Language", NONE),
        ONE(g_textLanguageCaption, "Language", NONE),
        ONE(g_textUnitLanguageCaption, "Unit Language", NONE),
        ONE(g_textChannelSettingCaption, "Channel Setting", NONE),
        ONE(g_textChannelCaption, "Channel", NONE),
        ONE(g_textVolumeCaption, "Volume", FR | IT | NL),
        ONE(g_textMicrophoneSensitivityAltCaption, "Microphone sensitivity", NONE),
        ONE(g_textEssConfigurationCaption, "ESS Configuration", NONE),
        ONE(g_textEssLightOption, "ESS LIGHT", NONE),
        ONE(g_textHeadlightEssOption, "Headlight + ESS", NONE),
        ONE(g_textFlashingLightEssOption, "Flashing light + ESS", NONE),
        ONE(g_textDisabledFunctionOption, "Disabled function.", NONE),
        ONE(g_textEssSensitivityCaption, "ESS Sensitivity", ESS_ENGLISH),
        ONE(g_textHeaderNoDevice, "No device", NONE),
        ONE(g_textHeaderRecognized, "recognized", NONE),
        ONE(g_textHeaderFirmware, "Firmware", NL | CS),
        ONE(g_textHeaderManagement, "Management", DE),
    };
    return rows;
}
// clang-format on

#undef ROW
#undef ONE

const CString& Entry(const TextArray& array, int language, int item = 0)
{
    // Entries are stored language by language. For a four-item array, item 2 of language 3 sits at
    // 3 * 4 + 2 = 14.
    return array[language * array.ItemCount() + item];
}

// The printf conversions of a text, in order ("%s", "%d", "%%" ...).
std::vector<std::string> Conversions(const CString& text)
{
    std::vector<std::string> found;
    const std::string& s = text.str();
    for (size_t i = s.find('%'); i != std::string::npos; i = s.find('%', i))
    {
        size_t end = i + 1;
        // Skips flags, width, precision, the positional $ and the l/h length letters, then takes
        // the next character as the conversion.
        while (end < s.size() && std::string("0123456789.-+ #$lh").find(s[end]) != std::string::npos)
            ++end;
        // For "%5.2f%%" the first pass stops end at 'f', index 4, and takes "%5.2f"; the next pass
        // takes "%%". A lone % at the very end yields "%" because substr stops at the string's
        // end.
        found.push_back(s.substr(i, end + 1 - i));
        // Resumes past the conversion character, so the second % of "%%" is never read as a new
        // start.
        i = end + 1;
    }
    return found;
}

} // namespace

TEST(TextArrays, EveryArrayIsListedOnce)
{
    // Both the array address and the name must be unique. The expected count must change with
    // every row added.
    std::set<const TextArray*> arrays;
    std::set<std::string> names;
    for (const ArrayRow& row : AllArrays())
    {
        EXPECT_TRUE(arrays.insert(&row.array).second) << row.name;
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
    }
    EXPECT_EQ(arrays.size(), 130u);
}

TEST(TextArrays, EnglishItemsAreExact)
{
    for (const ArrayRow& row : AllArrays())
    {
        SCOPED_TRACE(row.name);
        // A count that disagrees stops the whole test, because indexing the English list by the
        // array's count would run past it.
        ASSERT_EQ(row.array.ItemCount(), static_cast<int>(row.english.size()));
        for (int item = 0; item < row.array.ItemCount(); ++item)
            EXPECT_EQ(row.array[item], row.english[item]) << "item " << item;
    }
}

TEST(TextArrays, EveryEntryIsFilledAndKeepsTheEnglishPlaceholders)
{
    for (const ArrayRow& row : AllArrays())
    {
        for (int language = 0; language < UI_LANG_COUNT; ++language)
        {
            for (int item = 0; item < row.array.ItemCount(); ++item)
            {
                SCOPED_TRACE(testing::Message()
                             << row.name << ", language " << language << ", item " << item);
                const CString& text = Entry(row.array, language, item);
                // An empty entry ends the test at once, since the checks below read its first and
                // last characters.
                ASSERT_FALSE(text.IsEmpty());
                EXPECT_NE(text.GetAt(0), ' ');
                EXPECT_NE(text.GetAt(text.GetLength() - 1), ' ');
                // Each translation must carry the English conversions in the same order, so
                // arguments passed for the English text fit every language.
                EXPECT_EQ(Conversions(text), Conversions(Entry(row.array, UI_LANG_ENGLISH, item)));
            }
        }
    }
}

TEST(TextArrays, LanguagesThatRepeatTheEnglishTextAndNoOthers)
{
    for (const ArrayRow& row : AllArrays())
    {
        // Rows without a set are skipped, because tests of their own check them.
        if (!row.sameAsEnglish)
            continue;
        for (int language = 1; language < UI_LANG_COUNT; ++language)
        {
            for (int item = 0; item < row.array.ItemCount(); ++item)
            {
                SCOPED_TRACE(testing::Message()
                             << row.name << ", language " << language << ", item " << item);
                // The entry must equal the English item exactly when its language is in the set.
                // With FR for the date caption, French repeats "Date" and every other language
                // must differ from it.
                const bool repeats = (*row.sameAsEnglish & Bit(language)) != 0;
                EXPECT_EQ(Entry(row.array, language, item) == row.array[item], repeats)
                    << Entry(row.array, language, item).GetString();
            }
        }
    }
}

TEST(TextArrays, RadioRegionsKeepTheirOrderAndTheGivenEnglishWords)
{
    // For each item, the languages that write the English word.
    const unsigned sameAsEnglish[6] = {NONE, NONE, IT | ES, IT | ES | FI | PL, FR, DE | NL};
    // Item by item, the listed languages write the English word and the others must differ.
    // Italian and Spanish keep the third item, four languages keep the fourth, and the first two
    // items are translated everywhere.
    for (int language = 1; language < UI_LANG_COUNT; ++language)
    {
        for (int item = 0; item < 6; ++item)
        {
            SCOPED_TRACE(testing::Message() << "language " << language << ", item " << item);
            EXPECT_EQ(Entry(g_textRadioRegionOptions, language, item) == g_textRadioRegionOptions[item],
                      (sameAsEnglish[item] & Bit(language)) != 0);
        }
    }
    // Two exact spellings anchor the item order, so swapped translations are caught even where
    // both differ from English.
    EXPECT_EQ(Entry(g_textRadioRegionOptions, UI_LANG_GERMAN, 4), "Europa");
    EXPECT_EQ(Entry(g_textRadioRegionOptions, UI_LANG_JAPANESE, 5), "日本");
}

TEST(TextArrays, GivenEntriesInOtherLanguages)
{
    struct Row
    {
        const char* name;
        const TextArray& array;
        int language;
        int item;
        const char* expected;
    };
    // clang-format off
    const Row rows[] = {
        {"Bass Boost", g_textEqBassBoostOption, UI_LANG_GERMAN, 0, "Bass Boost"},
        {"Bass Boost", g_textEqBassBoostOption, UI_LANG_DUTCH, 0, "Bass boost"},
        {"Bass Boost", g_textEqBassBoostOption, UI_LANG_FINNISH, 0, "Matalien äänien korostus"},
        {"music Bass Boost", g_textEqMusicBassBoostOption, UI_LANG_GERMAN, 0, "Bassboost"},
        {"music Bass Boost", g_textEqMusicBassBoostOption, UI_LANG_DUTCH, 0, "Bass Boost"},
        {"music Bass Boost", g_textEqMusicBassBoostOption, UI_LANG_FINNISH, 0, "Bassokorostus"},
        {"Treble Boost", g_textEqTrebleBoostOption, UI_LANG_FRENCH, 0, "Accentuation des aigus"},
        {"Treble Boost", g_textEqTrebleBoostOption, UI_LANG_GERMAN, 0, "Treble Boost"},
        {"Treble Boost", g_textEqTrebleBoostOption, UI_LANG_DUTCH, 0, "Treble boost"},
        {"Treble Boost", g_textEqTrebleBoostOption, UI_LANG_FINNISH, 0, "Korkeiden äänien korostus"},
        {"music Treble Boost", g_textEqMusicTrebleBoostOption, UI_LANG_FRENCH, 0, "Amplification des aigus"},
        {"music Treble Boost", g_textEqMusicTrebleBoostOption, UI_LANG_GERMAN, 0, "Höhenboost"},
        {"music Treble Boost", g_textEqMusicTrebleBoostOption, UI_LANG_DUTCH, 0, "Treble Boost"},
        {"music Treble Boost", g_textEqMusicTrebleBoostOption, UI_LANG_FINNISH, 0, "Diskanttikorostus"},
        {"FM sub-page", g_textFmRadioCaption, UI_LANG_GERMAN, 0, "UKW-Radio"},
        {"FM feature", g_textFmRadioFeatureCaption, UI_LANG_GERMAN, 0, "FM-Radio"},
        {"AUTO OFF", g_textAutoOffCaption, UI_LANG_DUTCH, 0, "AUTO UIT"},
        {"level", g_textLevelOptions, UI_LANG_KOREAN, 0, "1단계"},
        {"level", g_textLevelOptions, UI_LANG_CHINESE, 0, "1 级"},
        {"header", g_textHeaderNoDevice, UI_LANG_FRENCH, 0, "Aucun appareil"},
        {"header", g_textHeaderRecognized, UI_LANG_FRENCH, 0, "n'est reconnu"},
        {"header", g_textHeaderFirmware, UI_LANG_FRENCH, 0, "Gestion"},
        {"header", g_textHeaderManagement, UI_LANG_FRENCH, 0, "du micrologiciel"},
        {"header", g_textHeaderNoDevice, UI_LANG_GERMAN, 0, "Kein Gerät"},
        {"header", g_textHeaderRecognized, UI_LANG_GERMAN, 0, "erkannt"},
        {"header", g_textHeaderFirmware, UI_LANG_GERMAN, 0, "Firmware-"},
        {"header", g_textHeaderManagement, UI_LANG_GERMAN, 0, "Management"},
        {"header", g_textHeaderFirmware, UI_LANG_ITALIAN, 0, "Gestione"},
        {"header", g_textHeaderManagement, UI_LANG_ITALIAN, 0, "Firmware"},
        {"header", g_textHeaderFirmware, UI_LANG_SPANISH, 0, "Gestión"},
        {"header", g_textHeaderManagement, UI_LANG_SPANISH, 0, "firmware"},
        {"header", g_textHeaderNoDevice, UI_LANG_JAPANESE, 0, "デバイスが"},
        {"header", g_textHeaderRecognized, UI_LANG_JAPANESE, 0, "ありません"},
        {"header", g_textHeaderFirmware, UI_LANG_JAPANESE, 0, "ファームウェア"},
        {"header", g_textHeaderManagement, UI_LANG_JAPANESE, 0, "管理"},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.name << ", language " << row.language);
        // Each row pins item 0 of a single-item array. The header rows show that each language
        // splits the header between the two arrays in its own word order, as French puts its
        // firmware word in the second array.
        EXPECT_EQ(Entry(row.array, row.language, row.item), row.expected);
    }
}

TEST(TextArrays, TwinsDifferOnlyWhereTheirWordingsDo)
{
    struct Twin
    {
        const char* name;
        const TextArray& first;
        const TextArray& second;
        unsigned differIn;
    };
    const Twin twins[] = {
        {"Bass Boost", g_textEqBassBoostOption, g_textEqMusicBassBoostOption, DE | NL | FI},
        {"Treble Boost", g_textEqTrebleBoostOption, g_textEqMusicTrebleBoostOption, FR | DE | NL | FI},
        {"FM Radio", g_textFmRadioCaption, g_textFmRadioFeatureCaption, DE},
        {"Microphone sensitivity", g_textMicrophoneSensitivityCaption, g_textMicrophoneSensitivityAltCaption,
         NONE},
    };
    for (const Twin& twin : twins)
    {
        for (int language = 0; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(testing::Message() << twin.name << ", language " << language);
            // The two arrays must differ exactly in the languages of the set. English, never in a
            // set, must match, and the microphone-sensitivity pair must match everywhere.
            EXPECT_EQ(twin.first[language] != twin.second[language], (twin.differIn & Bit(language)) != 0);
        }
    }
}

TEST(TextArrays, LanguageCaptionReadsAsHeadsetLanguageInSevenLanguages)
{
    for (int language = 1; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(testing::Message() << "language " << language);
        // The general language caption must equal the headset one exactly in the ESS_ENGLISH
        // languages, and differ in the other translations.
        EXPECT_EQ(g_textLanguageCaption[language] == g_textHeadsetLanguageCaption[language],
                  (ESS_ENGLISH & Bit(language)) != 0);
    }
}

TEST(TextArrays, EssTextsOfTheSevenLanguagesWithEnglishWordings)
{
    const TextArray* const rows[] = {&g_textEssConfigurationCaption, &g_textEssLightOption,
                                     &g_textHeadlightEssOption,      &g_textFlashingLightEssOption,
                                     &g_textDisabledFunctionOption,  &g_textEssSensitivityCaption};
    const char* const expected[] = {"ESS STATUS",         "ESS ON",  "Position Light + ESS ON",
                                    "Fog Light + ESS ON", "ESS OFF", "ESS Sensitivity"};
    for (int language = 1; language < UI_LANG_COUNT; ++language)
    {
        // Only the ESS_ENGLISH languages are checked. For five of the six rows the expected word
        // differs from the English item; the sensitivity row matches it, as that row's ESS_ENGLISH
        // set in the table also states.
        if (!(ESS_ENGLISH & Bit(language)))
            continue;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ((*rows[i])[language], expected[i]) << "language " << language << ", row " << i;
    }
}

TEST(TextArrays, SpeakerModelsDifferAndNameTheirModelInEveryLanguage)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(testing::Message() << "language " << language);
        const CString& a = g_textSpeakerOptionPremiumModelA[language];
        const CString& b = g_textSpeakerOptionPremiumModelB[language];
        const CString& c = g_textSpeakerOptionPremiumModelC[language];
        // The three speaker-model entries must differ in each language, and each must keep its
        // model's name as written in English.
        EXPECT_TRUE(a != b && b != c && a != c);
        EXPECT_GE(a.Find("Pardel"), 0);
        EXPECT_GE(b.Find("Corvane"), 0);
        EXPECT_GE(c.Find("Lumeth"), 0);
    }
}

TEST(TextArrays, SignsKeptInEveryLanguage)
{
    const TextArray* const subRows[] = {&g_textMusicSubCaption, &g_textFmRadioSubCaption,
                                        &g_textIntercomSubCaption, &g_textPhoneSubCaption};
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(testing::Message() << "language " << language);
        // Each sub-caption starts with the triangle and a space at index 0 in every language. The
        // trademark sign stays in the two captions that carry it, while the other
        // volume-management caption keeps its name without the sign.
        for (const TextArray* row : subRows)
            EXPECT_EQ((*row)[language].Find("▶ "), 0) << (*row)[language].GetString();
        EXPECT_GE(g_textBluetoothIntercomRirurivuCaption[language].Find("Rirurivu™"), 0);
        EXPECT_GE(g_textRirurivuVolumeManagementCaption[language].Find("Rirurivu™"), 0);
        EXPECT_EQ(g_textVaroduvVolumeManagementCaption[language].Find("™"), -1);
        EXPECT_GE(g_textVaroduvVolumeManagementCaption[language].Find("Varoduv"), 0);
    }
}

TEST(TextArrays, LevelsCountOneToTenInEveryLanguage)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        for (int item = 0; item < 10; ++item)
        {
            CString digits;
            // Collects every ASCII digit of the entry, so "1단계" gives 1 and "Level 10" gives 10.
            // Any other digit in a translation would join the number and fail the check.
            for (char ch : Entry(g_textLevelOptions, language, item).str())
            {
                if (ch >= '0' && ch <= '9')
                    digits += ch;
            }
            EXPECT_EQ(_wtoi(digits), item + 1) << "language " << language << ", item " << item;
        }
    }
}

TEST(TextArrays, ChannelListTranslatesOnlyTheFirstItemsBracket)
{
    for (int language = 1; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(testing::Message() << "language " << language);
        const CString& first = Entry(g_textChannelOptions, language, 0);
        // Only the first item has words to translate. It must differ from English yet start with
        // "CH 1 " and end with the closing bracket, while the other eight items stay exactly
        // English.
        EXPECT_NE(first, g_textChannelOptions[0]);
        EXPECT_EQ(first.Left(5), "CH 1 ");
        EXPECT_EQ(first.Right(1), ")");
        for (int item = 1; item < 9; ++item)
            EXPECT_EQ(Entry(g_textChannelOptions, language, item), g_textChannelOptions[item]);
    }
}

TEST(TextArrays, VoicePromptNamesAreTheLanguageNames)
{
    // VoicePromptLanguage item -> LanguageNameId, -1 where the item has none.
    // clang-format off
    const int nameIds[VP_LANG_COUNT] = {
        UI_LANG_ENGLISH, UI_LANG_FRENCH, UI_LANG_SPANISH, UI_LANG_ITALIAN, UI_LANG_GERMAN, UI_LANG_DUTCH,
        UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_KOREAN, UI_LANG_JAPANESE, UI_LANG_FINNISH, UI_LANG_CZECH,
        -1, LANG_NAME_DANISH, LANG_NAME_NORWEGIAN, LANG_NAME_SWEDISH, UI_LANG_POLISH, LANG_NAME_TURKISH,
        LANG_NAME_HUNGARIAN, LANG_NAME_PORTUGUESE, LANG_NAME_HEBREW, LANG_NAME_GREEK, LANG_NAME_SLOVENE, -1};
    // clang-format on
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        for (int item = 0; item < VP_LANG_COUNT; ++item)
        {
            SCOPED_TRACE(testing::Message() << "language " << language << ", item " << item);
            const CString& name = Entry(g_textVoicePromptLanguageNames, language, item);
            // Slovene reads "Slovene" in every language, where GetLanguageName would give the word
            // for English. European Portuguese in English reads "European Portuguese", while
            // GetLanguageName gives "Portuguese"; elsewhere it matches the language's name for
            // Portuguese. Items without an id are checked after the loop.
            if (item == VP_LANG_SLOVENE)
            {
                EXPECT_EQ(name, "Slovene");
            }
            else if (item == VP_LANG_EUROPEAN_PORTUGUESE && language == UI_LANG_ENGLISH)
            {
                EXPECT_EQ(name, "European Portuguese");
            }
            else if (nameIds[item] >= 0)
            {
                EXPECT_EQ(name, GetLanguageName(nameIds[item], language));
            }
        }
        // Brazilian Portuguese and Hindi have words of their own; Hindi stays Latin in Latin script.
        const CString& hindi = Entry(g_textVoicePromptLanguageNames, language, VP_LANG_HINDI);
        // Japanese, Korean, Russian and Chinese write Hindi in their own script, and every other
        // language keeps the Latin word. Brazilian Portuguese is translated in every language
        // except English.
        const bool ownScript = language == UI_LANG_JAPANESE || language == UI_LANG_KOREAN ||
                               language == UI_LANG_RUSSIAN || language == UI_LANG_CHINESE;
        EXPECT_EQ(hindi == "Hindi", !ownScript) << "language " << language;
        EXPECT_EQ(Entry(g_textVoicePromptLanguageNames, language, VP_LANG_BRAZILIAN_PORTUGUESE) ==
                      "Brazilian Portuguese",
                  language == UI_LANG_ENGLISH)
            << "language " << language;
    }
    // The English row is what the look-up by English name finds, but for three items.
    for (int item = 0; item < VP_LANG_COUNT; ++item)
    {
        // On the English row, Brazilian Portuguese, European Portuguese and Hindi find nothing:
        // the first and last have no id, and the middle does not match "Portuguese" exactly. Every
        // other item returns its id.
        const int id = FindLanguageNameId(g_textVoicePromptLanguageNames[item], FALSE);
        EXPECT_EQ(id, nameIds[item] == LANG_NAME_PORTUGUESE ? -1 : nameIds[item]) << "item " << item;
    }
}
