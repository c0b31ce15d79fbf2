// The help texts of the DEVICE SETTING page: the English the page shows,
// the "[title]" line feed body shape, the placeholders each language holds
// and the languages that show English.
#include "text/HelpTexts.h"
#include "text/HelpTextsBoxSizes.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{

using HelpTextFunction = CString (*)(int language);

struct HelpTextRow
{
    const char* name;
    HelpTextFunction text;
    const char* title; // the English title with its brackets; nullptr for the one-line notes
    const char* body;  // the English body word for word; nullptr where it is free wording
};

CString VideoModeBefore2_0(int language)
{
    return GetHelpTextVideoMode(-1, language);
}

CString VideoModeFrom2_0(int language)
{
    return GetHelpTextVideoMode(0, language);
}

// clang-format off
const HelpTextRow kHelpTexts[] = {
    {"OnboardAudioNote", GetHelpTextOnboardAudioNote, nullptr, nullptr},
    {"ChangesAfterRestartNote", GetHelpTextChangesAfterRestartNote, nullptr, "NOTE: Changes will be applied after device restarts."},
    {"PacketLossConcealment", GetHelpTextPacketLossConcealment, "[Packet Loss Concealment]", nullptr},
    {"HighQualityA2dp", GetHelpTextHighQualityA2dp, "[High Quality A2DP]", "This option is enabled by default. Please disable it in case there are frequent audio disconnections while listening to music."},
    {"MicrophoneBoosting", GetHelpTextMicrophoneBoosting, "[Microphone Boosting]", nullptr},
    {"Sidetone", GetHelpTextSidetone, "[Sidetone]", "If enabled, this function allows the listening of your own voice during an intercom or phone conversation."},
    {"AdaptiveLight", GetHelpTextAdaptiveLight, "[Adaptive Light]", "When deceleration is detected, the LED taillight will automatically illuminate at maximum brightness for 2 seconds to alert any drivers behind you. The Adaptive Light works in all modes."},
    {"Zarerozo", GetHelpTextZarerozo, "[Zarerozo™]", "If enabled, this function reduces the background noise during an intercom conversation."},
    {"WhiteLedAlwaysOn", GetHelpTextWhiteLedAlwaysOn, "[White LED Always On]", "When White LED Always On is enabled, the status LED will remain solid white. Enabling White LED Always On on the headset will reduces battery usage time."},
    {"AutoGainControl", GetHelpTextAutoGainControl, "[Auto Gain Control]", nullptr},
    {"RadioTransmitGain", GetHelpTextRadioTransmitGain, "[Radio Transmit Gain]", "Radio Transmit Gain is to adjust the microphone gain (Low, Medium, High) for radio output amplification which is audio out from %s to connected two-way radio. Changing the Radio Transmit Gain does not affect the volume level of wired or wireless mobile phone connected to %s."},
    {"EnhancedDataRate", GetHelpTextEnhancedDataRate, "[Enhanced Data Rate]", "It is highly recommended to enable this option unless there are any Bluetooth compatibility problems. If there are such problems, please contact technical support (%s) to disable the EDR setting.\n"},
    {"AudioChannelTimeout", GetHelpTextAudioChannelTimeout, "[Audio Channel Timeout]", "Audio Channel Timeout is audio idle time condition to close Bluetooth Audio Channel between %s and Bluetooth headset. Audio Channel will automatically close if there is no audio signal coming back from %s for [Audio Channel Timeout] seconds. The default value is 5 seconds."},
    {"MotionSensorSensitivity", GetHelpTextMotionSensorSensitivity, "[Motion Sensor Sensitivity]", "This setting determines the sensitivity when you double tap on the surface of the %s to enter the voice command mode."},
    {"NavigationAppSupport", GetHelpTextNavigationAppSupport, "[Navigation App Support]", "When %s is enabled, this feature allows you to hear audible instructions from the smartphone's GPS app without lowering the volume. %s must be enabled to use this feature."},
    {"RirurivuBackgroundAudio", GetHelpTextRirurivuBackgroundAudio, "[Rirurivu™]", "%s enables you to have an intercom conversation while listening to music, %s, or GPS instructions. Other audio sources are played in the background at a lower volume whenever an intercom conversation starts. When the conversation ends, the other audio resumes at normal volume. If this feature is disabled, any incoming or outgoing intercom transmissions will interrupt audio playback."},
    {"RirurivuSimultaneousSources", GetHelpTextRirurivuSimultaneousSources, "[Rirurivu]", "The Rirurivu function allows you to simultaneously listen to audio coming from different sources."},
    {"IntercomOverlaySensitivityTenLevels", GetHelpTextIntercomOverlaySensitivityTenLevels, "[Intercom-Varoduv Sensitivity]", "When the %s setting is enabled, if you talk over the intercom while music is playing, then the music volume will be lowered to play in the background. You can adjust the intercom sensitivity to activate this background music mode. Level 1 has the lowest sensitivity and level 10 has the highest."},
    {"RevuReachOut", GetHelpTextRevuReachOut, "[Davo Reach-Out]", "When the Davo Reach-Out is enabled, Davo Reach-Out request messages can be sent or received. If the Davo Reach-Out is disabled, Davo Reach-Out request messages cannot be sent or received."},
    {"IntercomOverlaySensitivityMusicRadioGps", GetHelpTextIntercomOverlaySensitivityMusicRadioGps, "[Intercom-Varoduv Sensitivity]", nullptr},
    {"IntercomOverlaySensitivityMusicOnly", GetHelpTextIntercomOverlaySensitivityMusicOnly, "[Intercom-Varoduv Sensitivity]", nullptr},
    {"VoiceAssistant", GetHelpTextVoiceAssistant, "[Voice Assistant]", "If Voice Assistant is enabled, you can wake up Siri or Google Assistant using a voice command, such as “Hey Siri” or “Hey Google”. If you do not want to wake up Siri or Google Assistant with your voice, disable this feature."},
    {"FmRadioFeature", GetHelpTextFmRadioFeature, "[FM Radio]", "When the FM Radio is disabled, you cannot use the FM Radio."},
    {"SmartphoneConnection", GetHelpTextSmartphoneConnection, "[Smartphone Connection]", "When Smartphone Connection is disabled, you cannot connect to the smartphone."},
    {"MicrophoneSensitivity", GetHelpTextMicrophoneSensitivity, "[Microphone sensitivity]", "If your speech level is loud, please use level 1. If your speech level is low, please use a higher level."},
    {"AdvancedFeatures", GetHelpTextAdvancedFeatures, "[Advanced features]", "Advanced features activates the advanced features of headset buttons such as conference call, fm scan."},
    {"HeadsetLanguageWithVoiceCommand", GetHelpTextHeadsetLanguageWithVoiceCommand, "[Headset Language]", "Select your voice prompt and voice command language."},
    {"Language", GetHelpTextLanguage, "[Language]", "Select your voice prompt language."},
    {"UnitLanguage", GetHelpTextUnitLanguage, "[Unit Language]", "Select your voice prompt language."},
    {"HeadsetLanguage", GetHelpTextHeadsetLanguage, "[Headset Language]", "Select your voice prompt language."},
    {"ChannelSetting", GetHelpTextChannelSetting, "[Channel Setting]", "If the Davo intercom communication experiences interference because other groups are also using Davo, change the channel."},
    {"AutoStartRecording", GetHelpTextAutoStartRecording, "[Auto-start Recording]", "When the Auto-Start Recording setting is enabled, the camera will automatically start recording video when the FENDRICO is powered on."},
    {"AudioBoostMaximumLevels", GetHelpTextAudioBoostMaximumLevels, "[Audio Boost]", "If enabled, this function allows the audio exploitation to the maximum levels."},
    {"AudioBoostShort", GetHelpTextAudioBoostShort, "[Audio Boost]", "Audio Boost increases the overall maximum volume."},
    {"AudioBoostWithEqualizer", GetHelpTextAudioBoostWithEqualizer, "[Audio Boost]", nullptr},
    {"HdSpeakerAccessory", GetHelpTextHdSpeakerAccessory, "[HD Speaker Accessory]", "If the “HD Speaker Accessory” setting is activated, you can hear optimal sound from the connected HD speakers."},
    {"MicrophoneSelection", GetHelpTextMicrophoneSelection, "[Keldor Varn Mic]", "Select your microphone correctly to enjoy optimized audio quality."},
    {"SpeakerSelection", GetHelpTextSpeakerSelection, "[Speakers]", "Select your speakers correctly to enjoy optimized audio quality."},
    {"AudioEqualizerBasic", GetHelpTextAudioEqualizerBasic, "[Audio Equalizer]", nullptr},
    {"AudioEqualizerMusicPresets", GetHelpTextAudioEqualizerMusicPresets, "[Audio Equalizer]", nullptr},
    {"AudioEqualizerMusicPresetsNoRanges", GetHelpTextAudioEqualizerMusicPresetsNoRanges, "[Audio Equalizer]", nullptr},
    {"VoxSensitivityPhoneIntercom", GetHelpTextVoxSensitivityPhoneIntercom, "[VOX Sensitivity]", "This feature determines the sensitivity level for VOX Phone and VOX Intercom. Level 5 is the highest sensitivity setting and 1 is the lowest.\nDefault: 3"},
    {"RevuIntercomVoxSensitivity", GetHelpTextRevuIntercomVoxSensitivity, "[Davo Intercom Vox Sensitivity (Default: 3)]", nullptr},
    {"VoxSensitivityPhone", GetHelpTextVoxSensitivityPhone, "[VOX Sensitivity]", nullptr},
    {"VoxSensitivityFiveToOne", GetHelpTextVoxSensitivityFiveToOne, "[VOX Sensitivity]", "Setting of the sensitivity level for phone VOX and intercom VOX, from 5 (highest level of sensitivity) to 1 (lowest level)."},
    {"VoxSensitivityHighMediumLow", GetHelpTextVoxSensitivityHighMediumLow, "[VOX Sensitivity]", nullptr},
    {"VoxPhone", GetHelpTextVoxPhone, "[VOX Phone]", "If enabled, this function allows to answer incoming calls by uttering any word sufficiently loudly."},
    {"HdIntercom", GetHelpTextHdIntercom, "[HD Intercom]", "If enabled, this function turns the audio quality of the coupled  intercom from standard to HD (High Definition)"},
    {"EightWayIntercom", GetHelpTextEightWayIntercom, "[Eight-way Intercom]", "If %s is disabled, the default settings are optimized for four-way intercom transmission. When %s is enabled, the intercom settings are enhanced."},
    {"VoicePrompt", GetHelpTextVoicePrompt, "[Voice Prompt]", "If disabled, the audio messages of the system are reduced to essential and necessary messages."},
    {"VoxIntercom", GetHelpTextVoxIntercom, "[VOX Intercom]", "If enabled, and with systems already paired up, this function allows the intercom connection by uttering any word sufficiently loudly. "},
    {"PhotoMode", GetHelpTextPhotoMode, "[Photo Mode]", nullptr},
    {"VideoModeBefore2_0", VideoModeBefore2_0, "[Video Mode]", nullptr},
    {"VideoModeFrom2_0", VideoModeFrom2_0, "[Video Mode]", nullptr},
    {"VideoResolution", GetHelpTextVideoResolution, "[Video Resolution]", "You can select the video resolution to be 1080p/30fps, 720p/60fps, or 720p/30fps."},
    {"TimelapseInterval", GetHelpTextTimelapseInterval, "[Timelapse Interval]", "You can select the timelapse interval to be either 1 second or 10 seconds."},
    {"VideoTaggingInterval", GetHelpTextVideoTaggingInterval, "[Video Tagging Interval]", "You can select the video tagging interval to be 1 min, 3 mins, or 5 mins."},
    {"LoopRecordingInterval", GetHelpTextLoopRecordingInterval, "[Loop Recording Interval]", "You can select the loop recording interval to be 1 min, 3 mins, or 5 mins."},
    {"VideoMicrophoneGain", GetHelpTextVideoMicrophoneGain, "[Video Microphone Gain]", "You can select the microphone gain on your video to be low, medium, or high."},
    {"DateCaption", GetHelpTextDateCaption, "[Date Caption]", nullptr},
    {"SpeakerSoundRecording", GetHelpTextSpeakerSoundRecording, "[Speaker Sound Recording]", "You can choose to turn on %s and record everything you hear through your speakers as well as your voice during video recording. Turn off %s if you want to record your voice only."},
    {"AutoCameraSleep", GetHelpTextAutoCameraSleep, "[Auto Camera Sleep]", "You can choose to turn on %s and set the camera to automatically power off after five minutes of inactivity. Turn off %s if you do not want your camera to turn off automatically."},
    {"SmartVolumeControl", GetHelpTextSmartVolumeControl, "[Smart Volume Control]", nullptr},
    {"FmStationGuide", GetHelpTextFmStationGuide, "[FM Station Guide]", nullptr},
    {"HdVoice", GetHelpTextHdVoice, "[HD Voice]", "HD Voice converts Hands-Free audio quality from normal to HD."},
    {"AudioSourcePriority", GetHelpTextAudioSourcePriority, "[Audio Source Priority]", nullptr},
    {"RirurivuMusicRadioGps", GetHelpTextRirurivuMusicRadioGps, "[Rirurivu™]", nullptr},
    {"RirurivuMusicOnly", GetHelpTextRirurivuMusicOnly, "[Rirurivu™]", "Rirurivu™ enables you to have an intercom conversation and listen to music without interruption."},
    {"BackgroundVolume", GetHelpTextBackgroundVolume, "[Background Volume]", "When enabled, the background audio volume is automatically lowered during an intercom conversation."},
    {"VaroduvMusicRadioGps", GetHelpTextVaroduvMusicRadioGps, "[Varoduv™]", nullptr},
    {"VaroduvMusicGps", GetHelpTextVaroduvMusicGps, "[Varoduv™]", nullptr},
    {"BluetoothIntercomRirurivu", GetHelpTextBluetoothIntercomRirurivu, "[Bluetooth Intercom Rirurivu™]", nullptr},
    {"SmartNaviSystem", GetHelpTextSmartNaviSystem, "[Smart Navi System]", nullptr},
    {"AutoOnOff", GetHelpTextAutoOnOff, "[Auto On-Off]", "If the helmet is not in use for more than 60 seconds (or 120 seconds, according to the model), the system enters deep sleep mode. "},
    {"AutoOff", GetHelpTextAutoOff, "[AUTO OFF]", nullptr},
    {"AutomaticPowerOff", GetHelpTextAutomaticPowerOff, "[Automatic Power Off]", nullptr},
    {"SimpleMode", GetHelpTextSimpleMode, "[Simple Mode]", "If enabled, this function allows you to use the system in simple mode (please see the instruction manual)."},
    {"GuestMode", GetHelpTextGuestMode, "[Guest Mode]", nullptr},
    {"VaroduvVolumeManagementMusicRadioGps", GetHelpTextVaroduvVolumeManagementMusicRadioGps, "[Varoduv Volume Management]", nullptr},
    {"RirurivuVolumeManagement", GetHelpTextRirurivuVolumeManagement, "[Rirurivu™ Volume Management]", nullptr},
    {"VaroduvVolumeManagementMusicOnly", GetHelpTextVaroduvVolumeManagementMusicOnly, "[Varoduv Volume Management]", nullptr},
    {"VoiceCommand", GetHelpTextVoiceCommand, "[Voice Command]", nullptr},
    {"EssConfiguration", GetHelpTextEssConfiguration, "[ESS Configuration]", "From the drop down menu select the desired operating mode."},
    {"EssSensitivity", GetHelpTextEssSensitivity, "[ESS Sensitivity]", "Low level: the brake light is activated only if you brake hard.\nHigh level: the brake light  is activated even if you brake softly."},
};
// clang-format on

const HelpTextRow* FindRow(const std::string& name)
{
    for (const HelpTextRow& row : kHelpTexts)
        if (name == row.name)
            return &row;
    return nullptr;
}

// Per language in UiLanguage order (the first, English, is '.'): 'o' a text of
// its own, 'e' exactly the English text, 'x' another text checked on its own.
const char* EntriesOf(const std::string& name)
{
    struct Entries
    {
        const char* name;
        const char* entries;
    };
    // clang-format off
    static const Entries kExceptions[] = {
        {"RirurivuSimultaneousSources", ".oooeeooeeeee"},
        {"VoxSensitivityFiveToOne",     ".ooooooooooee"},
        {"SmartNaviSystem",             ".oooeeooeeeee"},
        {"AutoOnOff",                   ".oooxxooxxxee"},
        {"AutoOff",                     ".oooeeoxeeeee"},
        {"AutomaticPowerOff",           ".eeeoeeeexeee"},
        {"SimpleMode",                  ".oooeeoxeeeee"},
        {"EssConfiguration",            ".oooxxooxxxee"},
        {"EssSensitivity",              ".oooxxooxxxee"},
    };
    // clang-format on
    for (const Entries& e : kExceptions)
        if (name == e.name)
            return e.entries;
    return ".oooooooooooo";
}

// Number of "%s" per language in UiLanguage order; by default as many as in English.
const char* PlaceholdersOf(const std::string& name)
{
    struct Placeholders
    {
        const char* name;
        const char* counts;
    };
    // clang-format off
    static const Placeholders kExceptions[] = {
        {"Zarerozo",                "0000110011111"},
        {"AudioBoostMaximumLevels", "0000110011111"},
        {"NavigationAppSupport",    "2222222222122"},
        {"HdIntercom",              "0000110011111"},
        {"VoxIntercom",             "0000220022222"},
    };
    // clang-format on
    for (const Placeholders& p : kExceptions)
        if (name == p.name)
            return p.counts;
    return nullptr;
}

// Czech titles that go on after the bracket with the feature's Czech name.
bool TitleGoesOn(const std::string& name, int language)
{
    return language == UI_LANG_CZECH && (name == "Zarerozo" || name == "RirurivuBackgroundAudio");
}

int CountOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::string FirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

TEST(HelpTexts, EnglishIsTheTextThePageShows)
{
    for (const HelpTextRow& row : kHelpTexts)
    {
        SCOPED_TRACE(row.name);
        const std::string english = row.text(UI_LANG_ENGLISH).str();
        if (row.title)
        {
            EXPECT_EQ(FirstLine(english), row.title);
        }
        if (!row.body)
            continue;
        std::string expected = row.title ? std::string(row.title) + "\n" + row.body : std::string(row.body);
        if (std::string(row.name) == "EnhancedDataRate")
            expected = CString::Formatted(expected.c_str(), GetTechnicalSupportEmailAddress()).str();
        EXPECT_EQ(english, expected);
    }
}

TEST(HelpTexts, LanguagesOutsideOneToTwelveShowEnglish)
{
    for (const HelpTextRow& row : kHelpTexts)
    {
        SCOPED_TRACE(row.name);
        const CString english = row.text(UI_LANG_ENGLISH);
        for (int language : {UI_LANG_COUNT, -1, 100, INT_MAX})
            EXPECT_EQ(row.text(language), english) << "language " << language;
    }
}

TEST(HelpTexts, EveryLanguageHasItsOwnTextOrTheEnglishOneAsListed)
{
    for (const HelpTextRow& row : kHelpTexts)
    {
        const char* entries = EntriesOf(row.name);
        const CString english = row.text(UI_LANG_ENGLISH);
        for (int language = 1; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(std::string(row.name) + " language " + std::to_string(language));
            const CString text = row.text(language);
            EXPECT_FALSE(text.IsEmpty());
            if (entries[language] == 'o')
            {
                EXPECT_NE(text, english);
            }
            else if (entries[language] == 'e')
            {
                EXPECT_EQ(text, english);
            }
        }
    }
}

TEST(HelpTexts, EachTextIsTheBracketedTitleALineFeedAndTheBody)
{
    for (const HelpTextRow& row : kHelpTexts)
    {
        for (int language = 0; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(std::string(row.name) + " language " + std::to_string(language));
            const std::string text = row.text(language).str();
            EXPECT_EQ(text.find('\r'), std::string::npos);
            if (!row.title)
            {
                // The notes are one line without a title.
                EXPECT_EQ(text.find_first_of("\n[]"), std::string::npos);
                continue;
            }
            const size_t lineFeed = text.find('\n');
            ASSERT_NE(lineFeed, std::string::npos);
            const std::string title = text.substr(0, lineFeed);
            EXPECT_EQ(title.front(), '[');
            EXPECT_GT(title.find(']'), 1u);
            if (TitleGoesOn(row.name, language))
            {
                EXPECT_EQ(title.rfind(std::string(row.title) + " (", 0), 0u);
                EXPECT_EQ(title.back(), ')');
            }
            else
            {
                EXPECT_EQ(title.back(), ']');
            }
            EXPECT_GT(text.size(), lineFeed + 1) << "empty body";
        }
    }
}

TEST(HelpTexts, EachLanguageHoldsThePlaceholdersOfItsCallersAndNoOtherPercentSign)
{
    for (const HelpTextRow& row : kHelpTexts)
    {
        const char* counts = PlaceholdersOf(row.name);
        const int englishCount = CountOf(row.text(UI_LANG_ENGLISH).str(), "%s");
        for (int language = 0; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(std::string(row.name) + " language " + std::to_string(language));
            const std::string text = row.text(language).str();
            const int expected = counts ? counts[language] - '0' : englishCount;
            EXPECT_EQ(CountOf(text, "%s"), expected);
            EXPECT_EQ(CountOf(text, "%"), CountOf(text, "%s")) << "a per-cent sign outside a placeholder";
        }
    }
}

TEST(HelpTexts, FeatureNameTitlesStayTheSameInEveryLanguage)
{
    for (const HelpTextRow& row : kHelpTexts)
    {
        if (!row.title || std::string(row.title).find("™]") == std::string::npos ||
            std::string(row.title).find(' ') != std::string::npos)
            continue;
        for (int language = 0; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(std::string(row.name) + " language " + std::to_string(language));
            const std::string title = FirstLine(row.text(language).str());
            EXPECT_EQ(title.substr(0, std::string(row.title).size()), row.title);
        }
    }
}

TEST(HelpTexts, SpelledOutLanguagesIgnoreTheCaptionOthersShowIt)
{
    for (const char* name : {"Zarerozo", "AudioBoostMaximumLevels"})
    {
        const HelpTextRow* row = FindRow(name);
        ASSERT_NE(row, nullptr);
        const CString english = row->text(UI_LANG_ENGLISH);
        EXPECT_EQ(CString::Formatted(english, "CAPTION"), english) << name;
        EXPECT_EQ(CountOf(CString::Formatted(row->text(UI_LANG_JAPANESE), "CAPTION").str(), "CAPTION"), 1)
            << name;
    }
}

TEST(HelpTexts, FinnishNavigationAppSupportShowsOnlyTheFirstValue)
{
    const std::string filled =
        CString::Formatted(GetHelpTextNavigationAppSupport(UI_LANG_FINNISH), "FIRST", "SECOND").str();
    EXPECT_EQ(CountOf(filled, "FIRST"), 1);
    EXPECT_EQ(CountOf(filled, "SECOND"), 0);
}

TEST(HelpTexts, RirurivuBackgroundAudioNamesTheFeatureBeforeTheRadio)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        const std::string filled =
            CString::Formatted(GetHelpTextRirurivuBackgroundAudio(language), "FEATURE", "RADIO").str();
        const size_t feature = filled.find("FEATURE");
        ASSERT_NE(feature, std::string::npos);
        EXPECT_LT(feature, filled.find("RADIO"));
    }
}

TEST(HelpTexts, EnhancedDataRateNamesTheSupportAddressItself)
{
    const std::string address = GetTechnicalSupportEmailAddress().str();
    ASSERT_NE(address.find('@'), std::string::npos);
    EXPECT_EQ(address.find('%'), std::string::npos);
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        const std::string text = GetHelpTextEnhancedDataRate(language).str();
        EXPECT_NE(text.find("(" + address + ")"), std::string::npos);
        // Only the English text ends with a line feed.
        EXPECT_EQ(text.back() == '\n', language == UI_LANG_ENGLISH);
    }
}

TEST(HelpTexts, SummarisedTextsEndWithTheLineGivenWordForWord)
{
    const std::string phone = GetHelpTextVoxSensitivityPhone(UI_LANG_ENGLISH).str();
    EXPECT_EQ(phone.substr(phone.rfind('\n')), "\nDefault: 3.");
    const std::string highMediumLow = GetHelpTextVoxSensitivityHighMediumLow(UI_LANG_ENGLISH).str();
    EXPECT_EQ(highMediumLow.substr(highMediumLow.rfind('\n')), "\nDefault setting: Medium");
}

TEST(HelpTexts, VoxIntercomNamesTheFeatureTwiceWhereItHasPlaceholders)
{
    const CString english = GetHelpTextVoxIntercom(UI_LANG_ENGLISH);
    EXPECT_EQ(CString::Formatted(english, "VOX", "VOX"), english);
    const std::string korean =
        CString::Formatted(GetHelpTextVoxIntercom(UI_LANG_KOREAN), "CAPTION", "CAPTION").str();
    EXPECT_EQ(CountOf(korean, "CAPTION"), 2);
}

TEST(HelpTexts, VideoModeExplainsLoopRecordingFromFirmwareTwoOn)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        const CString twoModes = GetHelpTextVideoMode(-1, language);
        const CString threeModes = GetHelpTextVideoMode(0, language);
        EXPECT_EQ(GetHelpTextVideoMode(1, language), threeModes);
        // Polish keeps the shorter wording for every firmware.
        if (language == UI_LANG_POLISH)
        {
            EXPECT_EQ(threeModes, twoModes);
        }
        else
        {
            EXPECT_GT(threeModes.GetLength(), twoModes.GetLength());
        }
    }
    EXPECT_NE(GetHelpTextVideoMode(0, UI_LANG_ENGLISH).Find("loop recording"), -1);
    EXPECT_EQ(GetHelpTextVideoMode(-1, UI_LANG_ENGLISH).Find("loop recording"), -1);
}

TEST(HelpTexts, AutoOnOffHasASecondEnglishWordingForFiveLanguages)
{
    const char* secondEnglish =
        "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the ULMAR system goes into "
        "\u201Cdeep sleep\u201D mode.";
    for (int language : {UI_LANG_JAPANESE, UI_LANG_KOREAN, UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_FINNISH})
        EXPECT_EQ(GetHelpTextAutoOnOff(language), secondEnglish) << "language " << language;
}

TEST(HelpTexts, EssTextsShowTheirIdentifiersInFiveLanguages)
{
    for (int language : {UI_LANG_JAPANESE, UI_LANG_KOREAN, UI_LANG_RUSSIAN, UI_LANG_CHINESE, UI_LANG_FINNISH})
    {
        SCOPED_TRACE(language);
        EXPECT_EQ(GetHelpTextEssConfiguration(language), "[ESSStatusInfo]\nESSStatusInfo");
        EXPECT_EQ(GetHelpTextEssSensitivity(language), "[ESSSensitivity]\nESSSensitivityInfo");
    }
}

TEST(HelpTexts, DutchGivesTwoTextsATitleOfItsOwnOverTheEnglishBody)
{
    struct DutchTitle
    {
        HelpTextFunction text;
        const char* title;
    };
    for (const DutchTitle& row : {DutchTitle{GetHelpTextAutoOff, "[AUTO UIT]"},
                                  DutchTitle{GetHelpTextSimpleMode, "[Vereenvoudigde gebruikersinterface]"}})
    {
        SCOPED_TRACE(row.title);
        const std::string english = row.text(UI_LANG_ENGLISH).str();
        EXPECT_EQ(row.text(UI_LANG_DUTCH), row.title + english.substr(english.find('\n')));
    }
}

TEST(HelpTexts, ChineseAutomaticPowerOffKeepsTheEnglishTitleOverItsOwnBody)
{
    const std::string english = GetHelpTextAutomaticPowerOff(UI_LANG_ENGLISH).str();
    const std::string chinese = GetHelpTextAutomaticPowerOff(UI_LANG_CHINESE).str();
    EXPECT_EQ(FirstLine(chinese), "[Automatic Power Off]");
    EXPECT_NE(chinese.substr(chinese.find('\n')), english.substr(english.find('\n')));
}

TEST(HelpTexts, SecondsRangeLabelPutsTheRangeAfterTheWordForSeconds)
{
    EXPECT_EQ(GetTextSecondsRangeLabel(UI_LANG_ENGLISH), "seconds (3 ~ 60)");
    EXPECT_EQ(GetTextSecondsRangeLabel(-1), "seconds (3 ~ 60)");
    for (int language = 1; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(GetTextSecondsRangeLabel(language), GetTextSeconds(language) + " (3 ~ 60)") << language;
}

TEST(HelpTexts, MicrophoneBoostingBoxIsLargerOnlyForJapanese)
{
    for (int language = -1; language <= UI_LANG_COUNT; ++language)
    {
        const CSize size = GetMicrophoneBoostingHelpBoxSize(language);
        const CSize expected = language == UI_LANG_JAPANESE ? CSize(550, 250) : CSize(510, 210);
        EXPECT_EQ(size.cx, expected.cx) << language;
        EXPECT_EQ(size.cy, expected.cy) << language;
    }
}

// An equalizer help text explains the presets one line each, "name: what it does" (Chinese
// with a full-width colon), under the line of the title and, for the first set, an opening
// sentence. The names must be the choices the equalizer's list offers, in the list's order.
std::vector<std::string> PresetNamesExplained(const std::string& text)
{
    std::vector<std::string> names;
    size_t start = text.find('\n');
    while (start != std::string::npos)
    {
        const size_t end = text.find('\n', start + 1);
        const std::string line = text.substr(start + 1, end == std::string::npos ? end : end - start - 1);
        size_t colon = std::min(line.find(':'), line.find("\uff1a"));
        if (colon != std::string::npos)
        {
            std::string name = line.substr(0, colon);
            while (!name.empty() && name.back() == ' ')
                name.pop_back();
            names.push_back(name);
        }
        start = end;
    }
    return names;
}

TEST(HelpTexts, EqualizerTextsNameThePresetsAsTheirListShowsThem)
{
    const std::vector<const TextArray*> firstSet = {&g_textEqOffOption, &g_textEqBalanceOption,
                                                    &g_textEqBassBoostOption, &g_textEqMidBoostOption,
                                                    &g_textEqTrebleBoostOption};
    const std::vector<const TextArray*> musicSet = {&g_textEqMusicBalanceOption, &g_textEqMusicEnhancedOption,
                                                    &g_textEqVoiceOption, &g_textEqMusicBassBoostOption,
                                                    &g_textEqMusicTrebleBoostOption};
    const struct
    {
        const char* name;
        HelpTextFunction text;
        const std::vector<const TextArray*>& presets;
    } texts[] = {
        {"AudioEqualizerBasic", GetHelpTextAudioEqualizerBasic, firstSet},
        {"AudioEqualizerMusicPresets", GetHelpTextAudioEqualizerMusicPresets, musicSet},
        {"AudioEqualizerMusicPresetsNoRanges", GetHelpTextAudioEqualizerMusicPresetsNoRanges, musicSet},
    };
    for (const auto& text : texts)
        for (int language = 0; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(std::string(text.name) + " language " + std::to_string(language));
            std::vector<std::string> listed;
            for (const TextArray* preset : text.presets)
                listed.push_back((*preset)[language].str());
            EXPECT_EQ(PresetNamesExplained(text.text(language).str()), listed);
        }
}

// A help box's title names the setting as the row or the page control it explains: the
// setting's caption in the same language. Where a language shows the English text, or
// where a language's title is an identifier kept as it stands (keptIn, one bit per
// language), the caption cannot be matched.
struct TitledHelpText
{
    HelpTextFunction text;
    const TextArray& caption;
    unsigned keptIn = 0;
};

constexpr unsigned Bit(int language)
{
    return 1u << language;
}
constexpr unsigned kEssIdentifierTitles = Bit(UI_LANG_JAPANESE) | Bit(UI_LANG_KOREAN) | Bit(UI_LANG_RUSSIAN) |
                                          Bit(UI_LANG_CHINESE) | Bit(UI_LANG_FINNISH);

TEST(HelpTexts, TitlesNameTheSettingAsItsCaptionDoes)
{
    // clang-format off
    const TitledHelpText texts[] = {
        {GetHelpTextAudioBoostShort, g_textAudioBoostCaption},
        {GetHelpTextAudioBoostWithEqualizer, g_textAudioBoostCaption},
        {GetHelpTextHdSpeakerAccessory, g_textHdSpeakerAccessoryCaption},
        {GetHelpTextMicrophoneSelection, g_textMicrophoneTypeCaption},
        {GetHelpTextSpeakerSelection, g_textSpeakersCaption},
        {GetHelpTextAudioEqualizerBasic, g_textAudioEqualizerCaption},
        {GetHelpTextAudioEqualizerMusicPresets, g_textAudioEqualizerCaption},
        {GetHelpTextAudioEqualizerMusicPresetsNoRanges, g_textAudioEqualizerCaption},
        {GetHelpTextPhotoMode, g_textPhotoModeCaption},
        {VideoModeBefore2_0, g_textVideoModeCaption},
        {VideoModeFrom2_0, g_textVideoModeCaption},
        {GetHelpTextVideoResolution, g_textVideoResolutionCaption},
        {GetHelpTextTimelapseInterval, g_textTimelapseIntervalCaption},
        {GetHelpTextVideoTaggingInterval, g_textVideoTaggingIntervalCaption},
        {GetHelpTextLoopRecordingInterval, g_textLoopRecordingIntervalCaption},
        {GetHelpTextVideoMicrophoneGain, g_textVideoMicrophoneGainCaption},
        {GetHelpTextDateCaption, g_textDateCaptionCaption},
        {GetHelpTextSpeakerSoundRecording, g_textSpeakerSoundRecordingCaption},
        {GetHelpTextAutoCameraSleep, g_textAutoCameraSleepCaption},
        {GetHelpTextHighQualityA2dp, g_textHighQualityA2dpCaption},
        {GetHelpTextMicrophoneBoosting, g_textMicrophoneBoostingCaption},
        {GetHelpTextSidetone, g_textSidetoneCaption},
        {GetHelpTextZarerozo, g_textZarerozoCaption},
        {GetHelpTextAutoGainControl, g_textAutoGainControlCaption},
        {GetHelpTextRadioTransmitGain, g_textRadioTransmitGainCaption},
        {GetHelpTextAudioChannelTimeout, g_textAudioChannelTimeoutCaption},
        {GetHelpTextMotionSensorSensitivity, g_textMotionSensorSensitivityCaption},
        {GetHelpTextNavigationAppSupport, g_textNavigationAppSupportCaption},
        {GetHelpTextRirurivuBackgroundAudio, g_textRirurivuCaption},
        {GetHelpTextIntercomOverlaySensitivityTenLevels, g_textIntercomOverlaySensitivityCaption},
        {GetHelpTextAudioBoostMaximumLevels, g_textAudioBoostCaption},
        {GetHelpTextAdaptiveLight, g_textAdaptiveLightCaption},
        {GetHelpTextWhiteLedAlwaysOn, g_textWhiteLedAlwaysOnCaption},
        {GetHelpTextRirurivuSimultaneousSources, g_textRirurivuPlainCaption},
        {GetHelpTextRevuReachOut, g_textRevuReachOutCaption},
        {GetHelpTextIntercomOverlaySensitivityMusicRadioGps, g_textIntercomOverlaySensitivityCaption},
        {GetHelpTextIntercomOverlaySensitivityMusicOnly, g_textIntercomOverlaySensitivityCaption},
        {GetHelpTextVoiceAssistant, g_textVoiceAssistantCaption},
        {GetHelpTextFmRadioFeature, g_textFmRadioFeatureCaption},
        {GetHelpTextSmartphoneConnection, g_textSmartphoneConnectionCaption},
        {GetHelpTextMicrophoneSensitivity, g_textMicrophoneSensitivityCaption},
        {GetHelpTextAdvancedFeatures, g_textAdvancedFeaturesCaption},
        {GetHelpTextHeadsetLanguageWithVoiceCommand, g_textHeadsetLanguageCaption},
        {GetHelpTextLanguage, g_textLanguageCaption},
        {GetHelpTextUnitLanguage, g_textUnitLanguageCaption},
        {GetHelpTextHeadsetLanguage, g_textHeadsetLanguageCaption},
        {GetHelpTextChannelSetting, g_textChannelSettingCaption},
        {GetHelpTextAutoStartRecording, g_textAutoStartRecordingCaption},
        {GetHelpTextVoxSensitivityPhoneIntercom, g_textVoxSensitivityCaption},
        {GetHelpTextSmartVolumeControl, g_textSmartVolumeControlCaption},
        {GetHelpTextFmStationGuide, g_textFmStationGuideCaption},
        {GetHelpTextAudioSourcePriority, g_textAudioSourcePriorityCaption},
        {GetHelpTextRirurivuMusicRadioGps, g_textRirurivuCaption},
        {GetHelpTextRirurivuMusicOnly, g_textRirurivuCaption},
        {GetHelpTextBackgroundVolume, g_textBackgroundVolumeCaption},
        {GetHelpTextVaroduvMusicRadioGps, g_textVaroduvCaption},
        {GetHelpTextVaroduvMusicGps, g_textVaroduvCaption},
        {GetHelpTextBluetoothIntercomRirurivu, g_textBluetoothIntercomRirurivuCaption},
        {GetHelpTextVaroduvVolumeManagementMusicRadioGps, g_textVaroduvVolumeManagementCaption},
        {GetHelpTextRirurivuVolumeManagement, g_textRirurivuVolumeManagementCaption},
        {GetHelpTextVaroduvVolumeManagementMusicOnly, g_textVaroduvVolumeManagementCaption},
        {GetHelpTextSmartNaviSystem, g_textSmartNaviSystemCaption},
        {GetHelpTextAutoOnOff, g_textAutoOnOffCaption},
        {GetHelpTextAutoOff, g_textAutoOffCaption},
        {GetHelpTextAutomaticPowerOff, g_textAutomaticPowerOffCaption},
        {GetHelpTextSimpleMode, g_textSimpleModeCaption, Bit(UI_LANG_DUTCH)},
        {GetHelpTextGuestMode, g_textGuestModeCaption},
        {GetHelpTextEssConfiguration, g_textEssConfigurationCaption, kEssIdentifierTitles},
        {GetHelpTextEssSensitivity, g_textEssSensitivityCaption, kEssIdentifierTitles},
        {GetHelpTextVoxSensitivityPhone, g_textVoxSensitivityCaption},
        {GetHelpTextVoxSensitivityFiveToOne, g_textVoxSensitivityCaption},
        {GetHelpTextVoxSensitivityHighMediumLow, g_textVoxSensitivityCaption},
        {GetHelpTextVoxPhone, g_textVoxPhoneCaption},
        {GetHelpTextHdIntercom, g_textHdIntercomCaption},
        {GetHelpTextEightWayIntercom, g_textEightWayIntercomCaption},
        {GetHelpTextVoicePrompt, g_textVoicePromptCaption},
        {GetHelpTextVoxIntercom, g_textVoxIntercomCaption},
        {GetHelpTextHdVoice, g_textHdVoiceCaption},
        {GetHelpTextVoiceCommand, g_textVoiceCommandCaption},
    };
    // clang-format on
    for (const TitledHelpText& row : texts)
        for (int language = 0; language < UI_LANG_COUNT; ++language)
        {
            const std::string caption = row.caption[language].str();
            SCOPED_TRACE(row.caption[UI_LANG_ENGLISH].str() + " language " + std::to_string(language));
            const CString text = row.text(language);
            if ((language != UI_LANG_ENGLISH && text == row.text(UI_LANG_ENGLISH)) ||
                (row.keptIn & Bit(language)))
                continue;
            const std::string title = FirstLine(text.str());
            EXPECT_EQ(title.substr(0, title.find(']') + 1), "[" + caption + "]");
        }
}
} // namespace

namespace
{
// The text of item `item` of a list in the language.
std::string ListItem(const TextArray& list, int language, int item = 0)
{
    return list[language * list.ItemCount() + item].str();
}

TEST(HelpTexts, ChoicesAndAbbreviatedCaptionsAreNamedAsTheListsAndCaptionsShowThem)
{
    struct Row
    {
        HelpTextFunction text;
        int language;
        std::vector<std::string> named;
    };
    const TextArray& levels = g_textLowMediumHighOptions;
    const Row rows[] = {
        {GetHelpTextPhotoMode,
         UI_LANG_JAPANESE,
         {ListItem(g_textSingleShotOption, UI_LANG_JAPANESE),
          ListItem(g_textBurstShotOption, UI_LANG_JAPANESE)}},
        {VideoModeFrom2_0, UI_LANG_GERMAN, {ListItem(g_textLoopRecordingModeOption, UI_LANG_GERMAN)}},
        {GetHelpTextVoxSensitivityHighMediumLow,
         UI_LANG_FRENCH,
         {ListItem(levels, UI_LANG_FRENCH, 2) + ", " + ListItem(levels, UI_LANG_FRENCH, 1) + " ou " +
              ListItem(levels, UI_LANG_FRENCH, 0),
          ": " + ListItem(levels, UI_LANG_FRENCH, 1)}},
    };
    for (const Row& row : rows)
    {
        const std::string text = row.text(row.language).str();
        for (const std::string& name : row.named)
            EXPECT_NE(text.find(name), std::string::npos) << name << " in " << text;
    }
    // "PLC (...)" and "EDR (...)": the title is the caption's words in brackets.
    const std::pair<HelpTextFunction, const TextArray*> abbreviated[] = {
        {GetHelpTextPacketLossConcealment, &g_textPacketLossConcealmentCaption},
        {GetHelpTextEnhancedDataRate, &g_textEnhancedDataRateCaption},
    };
    for (const auto& [text, caption] : abbreviated)
        for (int language : {UI_LANG_JAPANESE, UI_LANG_KOREAN, UI_LANG_CHINESE})
        {
            const std::string words = ListItem(*caption, language);
            const size_t open = words.find(" (");
            ASSERT_NE(open, std::string::npos) << words;
            EXPECT_EQ(FirstLine(text(language).str()),
                      "[" + words.substr(open + 2, words.size() - open - 3) + "]");
        }
}
} // namespace
