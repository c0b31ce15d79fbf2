// The help table of the settings grid: per model group, in the order the
// groups are tested, the cases by device mode, firmware version and variant,
// and per case the help text and box height of each row. The first group that
// names the product applies, in it the first case whose condition holds.
#pragma once

#include "gridrows/GridBuildInputs.h"

#include <span>

// The help texts a row can show; each stands for its GetHelpText function.
enum class HelpText : unsigned char
{
    VoicePrompt,
    VoxPhone,
    HdIntercom,
    Sidetone,
    Zarerozo,
    VoxIntercom,
    FmStationGuide,
    AudioBoostMaximumLevels,
    HdVoice,
    VoxSensitivityPhoneIntercom,
    SmartVolumeControl,
    AudioEqualizerBasic,
    VaroduvVolumeManagementMusicRadioGps,
    AudioSourcePriority,
    IntercomOverlaySensitivityMusicRadioGps,
    HighQualityA2dp,
    RirurivuMusicRadioGps,
    HeadsetLanguageWithVoiceCommand,
    BluetoothIntercomRirurivu,
    UnitLanguage,
    RevuReachOut,
    VoiceCommand,
    HeadsetLanguage,
    AudioEqualizerMusicPresets,
    RirurivuBackgroundAudio,
    IntercomOverlaySensitivityTenLevels,
    HdSpeakerAccessory,
    EightWayIntercom,
    VoxSensitivityPhone,
    VoiceAssistant,
    NavigationAppSupport,
    SpeakerSelection,
    VoxSensitivityFiveToOne,
    VaroduvMusicRadioGps,
    MotionSensorSensitivity,
    GuestMode,
    SmartNaviSystem,
    MicrophoneSelection,
    AdvancedFeatures,
    AudioBoostShort,
    VoxSensitivityHighMediumLow,
    PhotoMode,
    VideoMode,
    VideoResolution,
    TimelapseInterval,
    DateCaption,
    SpeakerSoundRecording,
    AutoCameraSleep,
    AutoOff,
    VideoTaggingInterval,
    LoopRecordingInterval,
    VideoMicrophoneGain,
    RirurivuMusicOnly,
    AutoOnOff,
    AudioBoostWithEqualizer,
    VaroduvMusicGps,
    EssConfiguration,
    EssSensitivity,
    ChannelSetting,
    EnhancedDataRate,
    AdaptiveLight,
    RevuIntercomVoxSensitivity,
    FmRadioFeature,
    SmartphoneConnection,
    RirurivuSimultaneousSources,
    WhiteLedAlwaysOn,
    AutoStartRecording,
    BackgroundVolume,
    SimpleMode,
    Language,
    AutomaticPowerOff,
    VaroduvVolumeManagementMusicOnly,
    IntercomOverlaySensitivityMusicOnly,
    AudioEqualizerMusicPresetsNoRanges,
    RirurivuVolumeManagement,
    MicrophoneSensitivity,
};

enum class HelpEntryKind : unsigned char
{
    Text,             // the text, in a box of its height
    IfSpeaker,        // text when the speaker type is the value, else otherText
    IfSpeakerOrBelow, // the same, or when the firmware is below the version
    MailBox,          // the EDR text with OK and SEND Email
    RefreshOtherRows, // a row the case does not list refreshes the page
};

struct HelpEntry
{
    int row = -1;
    HelpText text = HelpText::VoicePrompt;
    int height = 0; // 0: the text's own height
    HelpEntryKind kind = HelpEntryKind::Text;
    HelpText otherText = HelpText::VoicePrompt;
    int speaker = 0;
    int belowMajor = 0;
    int belowMinor = 0;
};

// A case's condition: every test that is set must hold.
struct HelpWhen
{
    enum : int
    {
        ANY = -1000
    };
    int mode = ANY; // 1, or -1 for "not 1"
    int fromMajor = ANY, fromMinor = 0;
    int belowMajor = ANY, belowMinor = 0;
    int fullVersion = 0; // -1 below 2.0 type 2 number 3, 1 from it
    int variantA = ANY;  // the value, or its negative for "not"
    int variantB = ANY;
    int levelLow = ANY, levelHigh = ANY;
    int productId = ANY;

    constexpr HelpWhen ModeOne() const { return With(&HelpWhen::mode, 1); }
    constexpr HelpWhen ModeNotOne() const { return With(&HelpWhen::mode, -1); }
    constexpr HelpWhen From(int major, int minor) const
    {
        return With(&HelpWhen::fromMajor, major).With(&HelpWhen::fromMinor, minor);
    }
    constexpr HelpWhen Below(int major, int minor) const
    {
        return With(&HelpWhen::belowMajor, major).With(&HelpWhen::belowMinor, minor);
    }
    constexpr HelpWhen FullVersionBelow203() const { return With(&HelpWhen::fullVersion, -1); }
    constexpr HelpWhen FullVersionFrom203() const { return With(&HelpWhen::fullVersion, 1); }
    constexpr HelpWhen VariantA(int value) const { return With(&HelpWhen::variantA, value); }
    constexpr HelpWhen VariantANot(int value) const { return With(&HelpWhen::variantA, -value); }
    constexpr HelpWhen VariantB(int value) const { return With(&HelpWhen::variantB, value); }
    constexpr HelpWhen Level(int low, int high) const
    {
        return With(&HelpWhen::levelLow, low).With(&HelpWhen::levelHigh, high);
    }
    constexpr HelpWhen Product(int id) const { return With(&HelpWhen::productId, id); }

private:
    constexpr HelpWhen With(int HelpWhen::*field, int value) const
    {
        HelpWhen copy = *this;
        copy.*field = value;
        return copy;
    }
};

struct HelpCase
{
    HelpWhen when;
    std::span<const HelpEntry> entries;
};

struct HelpGroup
{
    std::span<const int> productIds;
    std::span<const HelpCase> cases;
};

// The groups in the order they are tested.
std::span<const HelpGroup> GetHelpGroups();

// The entries of the case that applies to the device, or an empty span when
// no group names the product or no case holds.
std::span<const HelpEntry> FindHelpCase(const GridBuildInputs& device);
bool HelpCaseHolds(const HelpWhen& when, const GridBuildInputs& device);

// The box height a text has unless its row gives another.
int GetHelpTextHeight(HelpText text);
