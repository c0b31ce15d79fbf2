// Row tables of the value-cell rules: a layout lists the rows a click on
// changes nothing and, per handled row, the setting the row's check box
// stores; each setting has one way of storing the box's state and its own
// further effects on neighbouring rows. One interpreter reads every layout.
#pragma once

#include <initializer_list>

class GridValueClick;

enum class RowStore : unsigned char
{
    // clang-format off
    // Bits of words 2 and 4 of the 0x4210 family, through their setters
    VoxPhoneWord2,                   // word 2 bit 15 while unchecked
    SidetoneWord2,                   // word 2 bit 12 while unchecked
    NavigationAppSupport,            // word 2 bit 9 while unchecked
    AudioBoostWord2,                 // word 2 bit 7 while unchecked
    HdIntercomWord2,                 // word 2 bit 13 while unchecked
    EightWayIntercom,                // word 2 bit 6 while unchecked
    VoicePromptWord2,                // word 2 bit 10 while unchecked
    FmStationGuideWord2,             // word 2 bit 5 while unchecked
    ZarerozoWord2,                   // word 2 bit 8 while unchecked
    VoiceCommandWord2,               // word 2 bit 0 while unchecked
    WhiteLedAlwaysOn,                // word 4 bit 15 while unchecked
    RirurivuWord2,                   // word 2 bit 11 while unchecked; the next two rows are enabled while it is set
    RirurivuWord2OneDependent,       // the same, with the next row
    HdSpeakerAccessoryWord4,         // word 4 bit 15 while unchecked; clears Audio Boost (word 2 bit 7) above
    // Whole settings words and legacy fields
    AudioBoost,                      // word 18, 1 while checked
    AutoStartRecording,              // word 19, 1 while checked
    VoxPhone,                        // m_voxPhone, 1 while unchecked
    VoxIntercom,                     // m_voxIntercom, 1 while unchecked
    Rirurivu,                        // word 24, 1 while unchecked; the next three rows are disabled while it is 1
    RirurivuTwoDependents,           // the same, with the next two rows
    HdVoice,                         // word 22, 1 while unchecked
    HdIntercom,                      // word 20, 1 while unchecked
    VoicePrompt,                     // m_voicePrompt, 1 while checked
    FmStationGuide,                  // word 21, 1 while unchecked
    HighQualityA2dp,                 // m_highQualityA2dp, 1 while unchecked
    Sidetone,                        // m_sidetone, 1 while unchecked
    Zarerozo,                        // m_zarerozoOff, 1 while checked
    // Bits of settings words
    HdSpeakerAccessory,              // word 1 bit 0x2000 while unchecked; the equalizer row below is free while set
    HdSpeakerAccessoryWord1Bit9,     // word 1 bit 0x0200 while unchecked; forces word 18 on
    AdvancedFeatures,                // word 1 bit 0x1000 while unchecked
    AutoOffWord1,                    // word 1 bit 0x1000 while unchecked
    HdVoiceWord0,                    // word 0 bit 0x2000 while unchecked
    VoxPhoneWord0,                   // word 0 bit 0x0001 while unchecked
    VoicePromptWord0,                // word 0 bit 0x0002 while unchecked
    VaroduvWord0,                    // word 0 bit 0x0010 while unchecked
    // The camera's recording and its sources in word 10
    DateCaption,
    SpeakerSoundRecording,           // the four source rows below follow it
    RecordingMusic,
    RecordingFmRadio,
    RecordingIntercom,
    RecordingPhone,
    AutoCameraSleep,
    // Bits of words 0, 1 and 3 of the 0x31xx family
    AudioBoostBit,                   // word 0 bit 0x0400 while checked
    VoxPhoneBit,                     // word 0 bit 0x0001 while unchecked
    VoxIntercomBit,                  // word 0 bit 0x0002 while unchecked
    BluetoothIntercomRirurivuBit,    // word 1 bit 0x0800 while unchecked; the row below disabled while unchecked
    HdIntercomBit,                   // word 0 bit 0x0800 while unchecked
    VoicePromptBit,                  // word 0 bit 0x0008 while checked
    HighQualityA2dpBit,              // word 0 bit 0x0020 while unchecked
    SidetoneBit,                     // word 0 bit 0x0100 while unchecked
    ZarerozoBit,                     // word 0 bit 0x0200 while checked
    FmStationGuideBit,               // word 0 bit 0x1000 while unchecked
    GuestModeBit,                    // word 0 bit 0x8000 while unchecked
    VaroduvBit,                      // word 1 bit 0x0040 while unchecked
    VoiceCommandBit,                 // word 1 bit 0x0400 while unchecked
    HdSpeakerAccessoryBit,           // word 3 bit 0x0400 while unchecked; forces word 0 bit 0x0400 on
    RevuReachOutBit,                 // word 3 bit 0x4000 while unchecked
    HdVoiceWord3Bit10,               // word 3 bit 0x0400 while unchecked
    RevuReachOutWord3Bit10,          // word 3 bit 0x0400 while unchecked
    RirurivuVolumeManagementBit,     // word 1 bit 0x0040 while checked
    // Word-0 setters, whole words and bits of the later groups
    RirurivuAlone,                   // word 24, 1 while unchecked; no row follows it
    RirurivuOneDependent,            // word 24, 1 while unchecked; the next row is disabled while it is 1
    RirurivuRows1And2,               // word 24, 1 while unchecked; rows 1 and 2 are disabled while it is 1
    RirurivuRows1And6,               // word 24, 1 while unchecked; rows 1 and 6 are disabled while it is 1
    SmartNaviSystem,                 // word 30, 1 while unchecked
    AutoOnOffWord31,                 // word 31, 1 while unchecked
    FmRadioFeature,                  // word 39, 1 while unchecked
    SmartphoneConnection,            // word 40, 1 while unchecked
    AutoOffWord1Bit11,               // word 1 bit 0x0800 while unchecked
    SimpleMode,                      // word 1 bit 0x0400 while unchecked
    Word0Bit2,                       // word 0 bit 0x0004 while unchecked
    FmStationGuideWord0Bit3,         // word 0 bit 0x0008 while unchecked
    RevuReachOutWord0,               // word 0 bit 0x0020 while unchecked
    AdaptiveLight,                   // word 0 bit 0x0040 while unchecked
    AudioBoostWord0Bit7,             // word 0 bit 0x0080 while unchecked
    AutoOnOff,                       // word 0 bit 0x0100 while unchecked
    AutoPowerOffWord0,               // word 0 bit 0x0200 while unchecked
    VaroduvWord1Bit10,               // word 1 bit 0x0400 while unchecked
    RevuReachOutWord2Bit5,           // word 2 bit 0x0020 while unchecked
    RevuReachOutWord4Bit9,           // word 4 bit 0x0200 while unchecked
    VoiceAssistant,                  // word 4 bit 0x0100 while unchecked
    MicrophoneType,                  // word 4 bits 4 to 7: 8 while checked, 9 while unchecked
    SpeakerTypeAccessory,            // word 4 bits 0 to 3: 10 while checked, 8 while unchecked; forces word 0 bit 0x0400 on
    // Intercom settings that exclude each other: switching one on switches the others off and rebuilds the grid
    BluetoothIntercomRirurivuInterlock, // word 1 bit 0x0800 while unchecked; clears HD Intercom and HD Voice
    BluetoothIntercomRirurivuNoHdVoice, // the same without an HD Voice bit; then the row below disabled while unchecked
    HdIntercomInterlock,             // word 0 bit 0x0800 while unchecked; clears Bluetooth Intercom Rirurivu
    HdVoiceInterlock,                // word 3 bit 0x0400 while unchecked; clears Bluetooth Intercom Rirurivu
    // A row of the layout whose click stores nothing and only refreshes
    RefreshOnly,
    // clang-format on
};

struct RowRule
{
    int row;
    RowStore store;
};

// On a closed layout a click on a row past its rows (or below row 0) changes
// nothing, as on a skipped row; on an open layout it only refreshes.
enum class LayoutEnd : unsigned char
{
    Open,
    Closed,
};

// One layout of the grid: the rows a click on changes nothing, the handled
// rows, whether the layout is closed, and the layout whose handled rows it
// also has. A layout's rows are its skipped rows and the handled rows of it
// and of the layouts it shares; any other row only refreshes (open layout).
struct RowLayout
{
    std::initializer_list<int> skippedRows;
    std::initializer_list<RowRule> rules;
    LayoutEnd end = LayoutEnd::Open;
    const RowLayout* sharedRules = nullptr;
};

// The layout of products whose grid has no value row a click changes.
extern const RowLayout kNoValueRows;

// The layout of variant A 4, or the other one.
const RowLayout& ByVariantA(const GridValueClick& c, const RowLayout& variant4, const RowLayout& other);

// The layout of variant levels 0 to 7 or of levels 8 to 15; at any other
// level none, and every click is skipped.
const RowLayout& ByLevel(const GridValueClick& c, const RowLayout& low, const RowLayout& high);

// Runs the rule of the clicked row of the layout; false when there is no
// layout (no group of the block names the product).
bool ApplyLayout(GridValueClick& c, const RowLayout* layout);
