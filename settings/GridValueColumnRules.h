// The check-box settings of the headsets whose on/off settings are single bits
// of settings words, whole settings words or legacy fields of the record, and
// the layouts that map grid rows to them. Within a family every setting keeps
// one place and one polarity, the one the grid builder shows. Bluetooth
// Intercom Rirurivu on one side and HD Intercom and HD Voice on the other
// exclude each other: switching one side on switches the other off and
// rebuilds the grid.
#pragma once

#include <initializer_list>
#include <span>

class GridValueClick;

enum class ColumnSetting : unsigned char
{
    VoxPhone,         // word 0 bit 0x0001 while unchecked
    VoxIntercom,      // word 0 bit 0x0002 while unchecked
    Rirurivu,         // word 1 bit 0x0800 while unchecked; excludes the HD settings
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
    // Word 1 bit 0x2000 while unchecked; the Audio Equalizer row below is
    // disabled while the accessory is off.
    HdSpeakerAccessoryEqualizerBelow,
    // Word 1 bit 0x0800 while unchecked, without the exclusion; the HD
    // Intercom row below is disabled while Rirurivu is on.
    RirurivuHdIntercomBelow,
    RirurivuVolumeManagement,   // word 1 bit 0x0040 while checked
    DavoReachOutWord3,          // word 3 bit 0x0400 while unchecked
    FmRadioWord39,              // word 39 is 1 while unchecked
    SmartphoneConnectionWord40, // word 40 is 1 while unchecked

    // Legacy fields and whole words, exactly 0 or 1.
    AudioBoostWord18,     // 1 while checked
    VoxPhoneField,        // m_voxPhone, 1 while unchecked
    VoxIntercomField,     // m_voxIntercom, 1 while unchecked
    HdIntercomWord20,     // 1 while unchecked
    VoicePromptField,     // m_voicePrompt, 1 while checked
    HighQualityA2dpField, // m_highQualityA2dp, 1 while unchecked
    SidetoneField,        // m_sidetone, 1 while unchecked
    ZarerozoOffField,     // m_zarerozoOff, 1 while checked
    FmStationGuideWord21, // 1 while unchecked
    HdVoiceWord22,        // 1 while unchecked
    // Word 24 (Rirurivu or Varoduv), 1 while unchecked; the rows named
    // below are disabled while it is on.
    Word24TwoBelow,
    Word24ThreeBelow,
    Word24Alone,    // Varoduv without dependent rows
    Word24OneBelow, // Varoduv with HD Voice below it
    // Rirurivu with Smart Navi System (the row below) and HD Intercom (six
    // rows below) as its dependent rows.
    Word24SmartNaviAndHdIntercom,
    SmartNaviSystemWord30, // 1 while unchecked
    AutoOnOffWord31,       // 1 while unchecked
};

struct ColumnRowRule
{
    int row;
    ColumnSetting setting;
};

// Skipped rows change nothing; any other row counts as a change, and a row of
// the rules stores the clicked box's new state.
void ApplyColumnLayout(GridValueClick& click, std::initializer_list<int> skippedRows,
                       std::span<const ColumnRowRule> rules);
// Only rows 0 to rowCount - 1 go on, except the skipped ones.
void ApplyColumnRange(GridValueClick& click, int rowCount, std::initializer_list<int> skippedRows,
                      std::span<const ColumnRowRule> rules);
