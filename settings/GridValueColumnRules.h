// The check-box settings of the headsets whose every on/off setting is one bit
// of a settings word, and the layouts that map grid rows to them. Bluetooth
// Intercom Rirurivu on one side and HD Intercom and HD Voice on the other
// exclude each other: switching one side on switches the other off and
// rebuilds the grid.
#pragma once

#include <initializer_list>
#include <span>

class GridValueClick;

enum class BitSetting : unsigned char
{
    VoxPhone,         // word 0 bit 0x0001 while unchecked
    VoxIntercom,      // word 0 bit 0x0002 while unchecked
    Rirurivu,         // word 1 bit 0x0800 while unchecked; excludes HD Intercom and HD Voice
    HdIntercom,       // word 0 bit 0x0800 while unchecked; excludes Rirurivu
    HdVoice,          // word 3 bit 0x0400 while unchecked; excludes Rirurivu
    VoicePrompt,      // word 0 bit 0x0008 while checked
    HighQualityA2dp,  // word 0 bit 0x0020 while unchecked
    Sidetone,         // word 0 bit 0x0100 while unchecked
    Zarerozo,         // word 0 bit 0x0200 while checked
    AudioBoost,       // word 0 bit 0x0400 while checked
    FmStationGuide,   // word 0 bit 0x1000 while unchecked
    GuestMode,        // word 0 bit 0x8000 while unchecked
    Varoduv,          // word 1 bit 0x0040 while unchecked
    VoiceCommand,     // word 1 bit 0x0400 while unchecked
    AdvancedFeatures, // word 1 bit 0x1000 while unchecked
    VoiceAssistant,   // word 4 bit 0x0100 while unchecked
    DavoReachOut,     // word 4 bit 0x0200 while unchecked
    MicrophoneType,   // word 4 bits 4 to 7: 9 while unchecked, 8 while checked
    // Word 1 bit 0x2000 while unchecked; the Audio Equalizer row below is
    // disabled while the accessory is off.
    HdSpeakerAccessoryEqualizerBelow,
    // Word 1 bit 0x0800 while unchecked, without the exclusion; the HD
    // Intercom row below is disabled while Rirurivu is on.
    RirurivuHdIntercomBelow,
};

struct BitRowRule
{
    int row;
    BitSetting setting;
};

// Skipped rows change nothing; any other row counts as a change, and a row of
// the rules stores the clicked box's new state.
void ApplyBitLayout(GridValueClick& click, std::initializer_list<int> skippedRows,
                    std::span<const BitRowRule> rules);
