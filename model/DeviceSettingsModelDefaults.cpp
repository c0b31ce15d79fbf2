// The factory defaults of each model, applied on top of a copy of the
// device's own record: a product's rule names the members it sets, every other
// member keeps the device's value.
#include "model/DeviceSettings.h"

#include <initializer_list>

namespace
{
// A legacy setting a rule leaves as the device has it.
constexpr int KEEP = -1;

// The legacy settings a rule sets; the rest stay KEEP.
struct LegacyDefaults
{
    int voxPhone = KEEP;
    int voxIntercom = KEEP;
    int edrOff = KEEP;
    int voicePrompt = KEEP;
    int plc = KEEP;
    int highQualityA2dp = KEEP;
    int micBoost = KEEP;
    int sidetone = KEEP;
    int zarerozoOff = KEEP;
    int autoGainControlOff = KEEP;
    int radioTransmitGain = KEEP;
    int audioChannelTimeout = KEEP;
};

struct WordDefault
{
    int word;
    int value;
};

// What a rule does to the FM block (words 41..55).
enum FmDefaults
{
    FM_KEEP,
    FM10_RDS_OFF,         // region 0, marker, frequency and preset 0, ten presets empty; RDS off
    FM10_REGION1_RDS_OFF, // the same with region 1
    FM10_RDS_ON,          // the ten-preset block with RDS on
    FM6_RDS_ON,           // region to preset 6 only (presets 7..10 kept); RDS on
    FM_PRESETS_RDS_OFF,   // only the ten presets emptied and RDS off
    FM_RDS_ON,            // only RDS on
};

class ModelDefaults
{
public:
    ModelDefaults(DeviceSettings& settings, int major, int minor)
        : m_settings(settings), m_major(major), m_minor(minor)
    {
    }

    // The firmware major.minor is older than major.minor.
    bool Before(int major, int minor) const { return CompareVersion(m_major, m_minor, major, minor) < 0; }

    // The record's whole firmware version is older than the maintenance
    // release major.minor.number (so a release or release candidate of
    // major.minor is older).
    bool BeforeMaintenance(int major, int minor, int number) const
    {
        const FirmwareVersion& own = m_settings.m_firmwareVersion;
        return CompareFirmwareVersions(own.m_major, own.m_minor, own.m_releaseType, own.m_number, major,
                                       minor, RELEASE_TYPE_MAINTENANCE, number, FALSE) < 0;
    }

    void Apply(const LegacyDefaults& legacy, std::initializer_list<WordDefault> words = {},
               FmDefaults fm = FM_KEEP)
    {
        ApplyLegacy(legacy);
        for (const WordDefault& word : words)
            m_settings.m_settings[word.word] = word.value;
        ApplyFm(fm);
    }

private:
    static void Set(int& member, int value)
    {
        if (value != KEEP)
            member = value;
    }

    void ApplyLegacy(const LegacyDefaults& legacy)
    {
        Set(m_settings.m_voxPhone, legacy.voxPhone);
        Set(m_settings.m_voxIntercom, legacy.voxIntercom);
        Set(m_settings.m_edrOff, legacy.edrOff);
        Set(m_settings.m_voicePrompt, legacy.voicePrompt);
        Set(m_settings.m_plc, legacy.plc);
        Set(m_settings.m_highQualityA2dp, legacy.highQualityA2dp);
        Set(m_settings.m_micBoost, legacy.micBoost);
        Set(m_settings.m_sidetone, legacy.sidetone);
        Set(m_settings.m_zarerozoOff, legacy.zarerozoOff);
        Set(m_settings.m_autoGainControlOff, legacy.autoGainControlOff);
        Set(m_settings.m_radioTransmitGain, legacy.radioTransmitGain);
        Set(m_settings.m_audioChannelTimeout, legacy.audioChannelTimeout);
    }

    // Region, marker, frequency, current preset and the presets up to lastPreset.
    void ResetFmBand(int region, int lastPreset)
    {
        int* words = m_settings.m_settings;
        words[WORD_FM_REGION] = region;
        words[WORD_FM_BLOCK_MARKER] = FM_BLOCK_MARKER;
        words[WORD_FM_FREQUENCY] = 0;
        words[WORD_FM_CURRENT_PRESET] = 0;
        for (int i = WORD_FM_FIRST_PRESET; i <= lastPreset; ++i)
            words[i] = 0;
    }

    void ApplyFm(FmDefaults fm)
    {
        int* words = m_settings.m_settings;
        switch (fm)
        {
        case FM_KEEP:
            return;
        case FM10_RDS_OFF:
            ResetFmBand(0, WORD_FM_LAST_PRESET);
            words[WORD_RDS_AF] = 0;
            return;
        case FM10_REGION1_RDS_OFF:
            ResetFmBand(1, WORD_FM_LAST_PRESET);
            words[WORD_RDS_AF] = 0;
            return;
        case FM10_RDS_ON:
            ResetFmBand(0, WORD_FM_LAST_PRESET);
            words[WORD_RDS_AF] = 1;
            return;
        case FM6_RDS_ON:
            ResetFmBand(0, WORD_FM_FIRST_PRESET + 5);
            words[WORD_RDS_AF] = 1;
            return;
        case FM_PRESETS_RDS_OFF:
            for (int i = WORD_FM_FIRST_PRESET; i <= WORD_RDS_AF; ++i)
                words[i] = 0;
            return;
        case FM_RDS_ON:
            words[WORD_RDS_AF] = 1;
            return;
        }
    }

    DeviceSettings& m_settings;
    int m_major;
    int m_minor;
};

bool IsOneOf(ProductId id, std::initializer_list<ProductId> ids)
{
    for (ProductId candidate : ids)
    {
        if (candidate == id)
            return true;
    }
    return false;
}

// The rules below are tried in order; the first that lists the product applies.

// Models whose switches are the legacy on/off settings.
bool ApplyLegacySwitchModelDefaults(ModelDefaults& d, ProductId productId)
{
    // The target family of this build
    if (IsOneOf(productId, {0x4D10, 0x4D30, 0x4D40}))
    {
        if (d.Before(4, 0))
            d.Apply({.voxPhone = 0, .voxIntercom = 0, .edrOff = 0});
        else if (d.Before(4, 1))
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1});
        else if (d.Before(4, 2))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .plc = 1,
                     .highQualityA2dp = 1,
                     .micBoost = 1});
        else if (d.Before(5, 0))
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .micBoost = 1});
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .highQualityA2dp = 1,
                     .micBoost = 1,
                     .sidetone = 0});
        return true;
    }
    if (IsOneOf(productId, {0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070, 0x5030, 0x5080}))
    {
        if (d.Before(4, 0))
            d.Apply({.voxPhone = 0, .voxIntercom = 0, .edrOff = 0});
        else if (d.Before(4, 1))
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1});
        else if (d.Before(4, 2))
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1, .highQualityA2dp = 1});
        else if (d.Before(5, 0))
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1});
        else
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0});
        return true;
    }
    if (IsOneOf(productId, {0x5040, 0x5050}))
    {
        if (d.Before(4, 0))
            d.Apply({.voxPhone = 0, .voxIntercom = 0, .edrOff = 0}, {}, FM10_RDS_OFF);
        else if (d.Before(4, 1))
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1}, {}, FM10_RDS_OFF);
        else if (d.Before(4, 2))
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .plc = 1, .highQualityA2dp = 1}, {},
                    FM10_RDS_OFF);
        else if (d.Before(5, 0))
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1}, {}, FM10_RDS_OFF);
        else
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}, {},
                    FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x6000}))
    {
        d.Apply({.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0});
        return true;
    }
    if (IsOneOf(productId, {0x4D21}))
    {
        d.Apply({.sidetone = 1});
        return true;
    }
    if (IsOneOf(productId, {0x4D75, 0x5011}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0});
        return true;
    }
    if (IsOneOf(productId, {0x4040}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0});
        return true;
    }
    if (IsOneOf(productId, {0x2020}))
    {
        if (d.Before(1, 1))
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0});
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0});
        return true;
    }
    if (IsOneOf(productId, {0x6110, 0x6111, 0x6120, 0x6121}))
    {
        d.Apply({.edrOff = 0, .highQualityA2dp = 1, .sidetone = 0, .zarerozoOff = 0});
        return true;
    }
    if (IsOneOf(productId, {0x4110, 0x4111, 0x4112, 0x4113}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .highQualityA2dp = 1});
        return true;
    }
    if (IsOneOf(productId, {0x4120}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0,
                 .autoGainControlOff = 0});
        return true;
    }
    if (IsOneOf(productId, {0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450}))
    {
        d.Apply({.voxPhone = 1, .edrOff = 0});
        return true;
    }
    if (IsOneOf(productId, {0x6430, 0x4021, 0x2120}))
    {
        d.Apply({.voxPhone = 1});
        return true;
    }
    if (IsOneOf(productId, {0x4D05, 0x4D35, 0x4D55}))
    {
        if (d.Before(1, 2))
            d.Apply({.voxPhone = 1, .edrOff = 0, .plc = 1});
        else if (d.Before(2, 0))
            d.Apply({.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1});
        else
            d.Apply({.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0});
        return true;
    }
    if (IsOneOf(productId, {0x4D15, 0x4D45, 0x4D65}))
    {
        if (d.Before(1, 2))
            d.Apply({.voxPhone = 1, .edrOff = 0, .plc = 1}, {}, FM10_RDS_OFF);
        else if (d.Before(2, 0))
            d.Apply({.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1}, {}, FM10_RDS_OFF);
        else
            d.Apply({.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}, {}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x4D85}))
    {
        d.Apply({.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1, .sidetone = 0}, {}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010}))
    {
        d.Apply({.voxPhone = 1, .edrOff = 0, .highQualityA2dp = 1});
        return true;
    }
    if (IsOneOf(productId, {0x5210}))
    {
        d.Apply({.radioTransmitGain = 15, .audioChannelTimeout = 5});
        return true;
    }
    return false;
}

// Models with switch words 18..24 and word-coded settings.
bool ApplySwitchWordModelDefaults(ModelDefaults& d, ProductId productId)
{
    // Products of two units
    if (IsOneOf(productId, {0x4210}))
    {
        if (d.Before(1, 1))
            d.Apply({}, {{0, 5}, {1, 3}, {2, 0xEC00}}, FM10_RDS_OFF);
        else if (d.Before(1, 2))
            d.Apply({}, {{0, 5}, {1, 3}, {2, 0xEC00}, {3, 3}}, FM10_REGION1_RDS_OFF);
        else if (d.Before(1, 5))
            d.Apply({}, {{0, 5}, {1, 3}, {2, 0xED80}, {3, 3}}, FM10_REGION1_RDS_OFF);
        else if (d.Before(1, 6))
            d.Apply({}, {{0, 5}, {1, 3}, {2, 0xEDA0}, {3, 3}}, FM10_REGION1_RDS_OFF);
        else
            d.Apply({}, {{0, 5}, {1, 3}, {2, 0xED20}, {3, 2}}, FM10_REGION1_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430}))
    {
        d.Apply({}, {{0, 5}, {1, 3}, {2, 0xED21}, {3, 2}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}))
    {
        if (d.Before(1, 1))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 0}}, FM10_RDS_OFF);
        else if (d.Before(2, 0))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 1}, {20, 1}}, FM10_RDS_OFF);
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5424, 0x5434, 0x5430, 0x5432, 0x5428, 0x5426}))
    {
        d.Apply(
            {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
            {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3300}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
                {{20, 1}, {22, 1}, {23, 0}, {24, 0}}, FM_PRESETS_RDS_OFF);
        return true;
    }
    // Three-number bound: the maintenance release 1.0.1 turns Audio Boost on
    if (IsOneOf(productId, {0x5520}))
    {
        if (d.BeforeMaintenance(1, 0, 1))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{14, 3}, {18, 0}}, FM10_RDS_OFF);
        else if (d.Before(1, 1))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{14, 3}, {18, 1}}, FM10_RDS_OFF);
        else if (d.Before(1, 3))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{14, 3}, {18, 1}, {20, 1}}, FM10_RDS_OFF);
        else if (d.Before(2, 0))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{14, 3}, {18, 1}, {20, 1}, {21, 1}}, FM10_RDS_OFF);
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x6112}))
    {
        d.Apply(
            {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
            {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x6114}))
    {
        d.Apply(
            {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
            {{14, 3}, {18, 1}, {21, 1}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5534, 0x5538, 0x3085, 0x3350, 0x3360, 0x3370, 0x3410, 0x3701, 0x3380, 0x6900,
                            0x6910, 0x5440, 0x5442, 0x5443, 0x5444, 0x5445}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
                {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId,
                {0x3340, 0x3420, 0x3430, 0x3341, 0x3342, 0x3343, 0x4023, 0x3052, 0x3072, 0x3082, 0x6322}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
                {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}});
        return true;
    }
    if (IsOneOf(productId, {0x3400}))
    {
        d.Apply({.voxPhone = 1, .voicePrompt = 0, .sidetone = 0}, {{18, 1}, {20, 1}, {21, 1}, {22, 1}});
        return true;
    }
    if (IsOneOf(productId, {0x5590, 0x321B}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
                {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}, {56, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x6042}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
                {{0, 0x3C21}, {18, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5441, 0x5451}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
                {{1, 0x0600}, {20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5591, 0x5597, 0x5595, 0x5598, 0x6481, 0x6491, 0x6620, 0x6461, 0x5596, 0x5592,
                            0x5593, 0x5594}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
                {{20, 1}, {21, 1}, {22, 1}, {23, 0}, {24, 0}, {25, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x6038, 0x6039}))
    {
        d.Apply({.voicePrompt = 0}, {{18, 1}, {30, 0}});
        return true;
    }
    if (IsOneOf(productId, {0x6310, 0x6340}))
    {
        d.Apply({.voicePrompt = 0}, {}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3080}))
    {
        d.Apply({.voicePrompt = 0, .sidetone = 0}, {}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3070}))
    {
        d.Apply({.voicePrompt = 0, .sidetone = 0}, {{21, 1}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x6320, 0x6335, 0x6330}))
    {
        d.Apply({.voxPhone = 1, .voicePrompt = 0, .zarerozoOff = 0}, {{20, 1}, {22, 1}});
        return true;
    }
    if (IsOneOf(productId, {0x5526}))
    {
        if (d.Before(2, 0))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{14, 3}, {18, 1}, {20, 1}, {21, 1}}, FM10_RDS_OFF);
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{14, 3}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5720}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{14, 3}, {18, 1}, {20, 1}, {21, 1}}, FM10_RDS_OFF);
        return true;
    }
    // Three-number bound: the maintenance release 1.0.3 turns Audio Boost on
    if (IsOneOf(productId, {0x5510}))
    {
        if (d.BeforeMaintenance(1, 0, 3))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{10, 0x07C0}, {18, 0}}, FM10_RDS_OFF);
        else if (d.Before(2, 0))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{10, 0x07C0}, {18, 1}}, FM10_RDS_OFF);
        else if (d.Before(2, 2))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}}, FM10_RDS_OFF);
        else if (d.Before(3, 0))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}, {21, 1}}, FM10_RDS_OFF);
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{10, 0x07C0}, {12, 20}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
                    FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5580}))
    {
        if (d.Before(2, 0))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 1}, {20, 1}, {21, 1}}, FM10_RDS_OFF);
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5570}))
    {
        d.Apply(
            {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
            {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5576}))
    {
        d.Apply(
            {.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
            {{18, 0}, {19, 0}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5530}))
    {
        if (d.Before(1, 4))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 1}, {20, 1}}, FM10_RDS_OFF);
        else if (d.Before(2, 0))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 1}, {20, 1}, {21, 1}, {22, 0}}, FM10_RDS_OFF);
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5532}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{18, 1}, {20, 1}, {21, 1}, {22, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5550}))
    {
        if (d.Before(2, 0))
            d.Apply({.voicePrompt = 0, .highQualityA2dp = 1, .zarerozoOff = 0}, {{18, 1}, {21, 1}},
                    FM10_RDS_OFF);
        else
            d.Apply({.voicePrompt = 0, .zarerozoOff = 0}, {{18, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
                    FM10_RDS_OFF);
        return true;
    }
    return false;
}

// Models whose settings are packed into words 0..4.
bool ApplyWordBlockModelDefaults(ModelDefaults& d, ProductId productId)
{
    if (IsOneOf(productId, {0x3560}))
    {
        d.Apply({}, {{0, 1}, {1, 10}});
        return true;
    }
    if (IsOneOf(productId, {0x3570, 0x3540}))
    {
        d.Apply({}, {{0, 1}});
        return true;
    }
    if (IsOneOf(productId, {0x3500}))
    {
        if (!d.Before(2, 2))
            d.Apply({}, {{0, 1}});
        return true;
    }
    if (IsOneOf(productId, {0x3110}))
    {
        d.Apply({}, {{0, 0x1C21}, {1, 0x0583}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3146, 0x3128, 0x3124, 0x3127, 0x3126, 0x3144, 0x3152, 0x3170, 0x321D, 0x3320,
                            0x3310, 0x3330}))
    {
        d.Apply({}, {{0, 0x1C21}, {1, 0x0583}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3140}))
    {
        d.Apply({}, {{0, 0x1821}, {1, 0x0583}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3112, 0x3114}))
    {
        d.Apply({}, {{0, 0x1C21}, {1, 0x0583}, {2, 102}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x4D16, 0x4D86, 0x5564, 0x4050}))
    {
        d.Apply({}, {}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x6806}))
    {
        d.Apply({}, {{0, 3}, {1, 0x2200}}, FM_RDS_ON);
        return true;
    }
    if (IsOneOf(productId,
                {0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6812, 0x6810, 0x6808, 0x6821, 0x6825, 0x6804,
                 0x6815, 0x6822, 0x6811, 0x6802, 0x6803, 0x6824, 0x6814, 0x6831, 0x6800, 0x683A, 0x6846,
                 0x6847, 0x6848, 0x6839, 0x6840, 0x6828, 0x6A04, 0x6A01, 0x6A02, 0x6A03}))
    {
        d.Apply({}, {{0, 3}, {1, 0x2200}});
        return true;
    }
    if (IsOneOf(productId, {0x6838}))
    {
        d.Apply({}, {{0, 0x020B}, {1, 0x2200}});
        return true;
    }
    if (IsOneOf(productId, {0x6510, 0x6500, 0x5553, 0x5630, 0x5632, 0x5600, 0x5552}))
    {
        d.Apply({}, {{0, 0x1C21}, {1, 0x1980}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3150}))
    {
        d.Apply({}, {{0, 0x1C21}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3132, 0x3210, 0x321C, 0x3218, 0x3223, 0x3221, 0x3214, 0x3217, 0x3212,
                            0x3216, 0x321A, 0x3219, 0x3211, 0x3215, 0x3264, 0x3232, 0x3233, 0x3240,
                            0x3156, 0x3213, 0x3134, 0x3162, 0x3900, 0x3260, 0x3154, 0x3148}))
    {
        d.Apply({}, {{0, 0x1C21}, {1, 0x0583}, {4, 0x0111}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3116, 0x3130, 0x3118, 0x3800, 0x3136}))
    {
        d.Apply({}, {{0, 0x1C21}, {1, 0x0583}, {39, 1}, {40, 1}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3142, 0x3143}))
    {
        d.Apply({}, {{0, 0x1D21}, {1, 0x0183}, {39, 1}, {40, 1}}, FM10_RDS_OFF);
        return true;
    }
    return false;
}

// Later models with switch words.
bool ApplyLaterModelDefaults(ModelDefaults& d, ProductId productId)
{
    if (IsOneOf(productId, {0x5710}))
    {
        if (d.Before(1, 2))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 1}, {20, 1}}, FM10_RDS_OFF);
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{18, 1}, {20, 1}, {21, 1}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5623}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{14, 2}, {18, 1}, {20, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5622, 0x5624}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{14, 2}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
                FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5524}))
    {
        d.Apply({.voicePrompt = 0, .highQualityA2dp = 1, .zarerozoOff = 0},
                {{18, 0}, {21, 1}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5536}))
    {
        d.Apply({.voicePrompt = 0, .highQualityA2dp = 1, .zarerozoOff = 0}, {{18, 0}, {21, 1}, {22, 0}},
                FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5522}))
    {
        d.Apply({.edrOff = 0, .voicePrompt = 0, .highQualityA2dp = 1, .zarerozoOff = 0}, {{18, 0}, {21, 1}},
                FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x3030, 0x3032, 0x3050, 0x3060, 0x3040}))
    {
        d.Apply({.voicePrompt = 0, .zarerozoOff = 0}, {{21, 1}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x6210}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .zarerozoOff = 0},
                {{18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x6400}))
    {
        d.Apply({.voxPhone = 1, .voxIntercom = 0, .edrOff = 0, .voicePrompt = 0, .zarerozoOff = 0},
                {{14, 2}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5910, 0x5920}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{18, 1}, {20, 1}, {21, 1}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5560, 0x5562}))
    {
        d.Apply({}, {{21, 1}}, FM10_RDS_OFF);
        return true;
    }
    if (IsOneOf(productId, {0x5410}))
    {
        if (d.Before(1, 1))
            d.Apply({.voxPhone = 1, .voicePrompt = 0, .sidetone = 0},
                    {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {24, 0}});
        else if (d.Before(2, 0))
            d.Apply({.voxPhone = 1, .voicePrompt = 0, .sidetone = 0},
                    {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {22, 0}, {24, 0}});
        else
            d.Apply({.voxPhone = 1, .voxIntercom = 0, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0},
                    {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {22, 0}, {23, 0}, {24, 0}});
        return true;
    }
    if (IsOneOf(productId, {0x5412, 0x5414}))
    {
        if (d.Before(1, 1))
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {23, 0}, {24, 0}}, FM10_RDS_ON);
        else
            d.Apply({.voxPhone = 1,
                     .voxIntercom = 0,
                     .edrOff = 0,
                     .voicePrompt = 0,
                     .highQualityA2dp = 1,
                     .sidetone = 0,
                     .zarerozoOff = 0},
                    {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
                    FM10_RDS_ON);
        return true;
    }
    if (IsOneOf(productId, {0x5420, 0x5418, 0x5416}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{14, 3}, {16, 0}, {17, 0}, {18, 1}, {20, 1}, {21, 1}, {22, 0}, {23, 0}, {24, 0}},
                FM10_RDS_ON);
        return true;
    }
    if (IsOneOf(productId, {0x6010, 0x6012}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{2, 104}, {14, 2}, {18, 1}, {20, 1}, {30, 0}}, FM6_RDS_ON);
        return true;
    }
    if (IsOneOf(productId, {0x6020, 0x6022, 0x6024}))
    {
        d.Apply({.voxPhone = 1, .voicePrompt = 0, .sidetone = 0, .zarerozoOff = 0}, {{14, 2}, {30, 0}},
                FM6_RDS_ON);
        return true;
    }
    if (IsOneOf(productId, {0x6014, 0x6018, 0x6016, 0x6026}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{2, 107}, {14, 2}, {18, 1}, {20, 1}, {30, 0}}, FM6_RDS_ON);
        return true;
    }
    if (IsOneOf(productId, {0x6028, 0x6030, 0x6032, 0x6036}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{2, 107}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {30, 0}, {31, 1}}, FM6_RDS_ON);
        return true;
    }
    if (IsOneOf(productId, {0x6034}))
    {
        d.Apply({.voxPhone = 1,
                 .voxIntercom = 0,
                 .edrOff = 0,
                 .voicePrompt = 0,
                 .highQualityA2dp = 1,
                 .sidetone = 0,
                 .zarerozoOff = 0},
                {{2, 104}, {14, 2}, {18, 1}, {20, 1}, {24, 0}, {30, 0}, {31, 1}}, FM6_RDS_ON);
        return true;
    }

    return false;
}
} // namespace

void DeviceSettings::ApplyModelDefaults(ProductId productId, int major, int minor)
{
    for (int i = 0; i <= 9; ++i)
        m_settings[i] = 0;
    m_settings[14] = 0;
    m_settings[15] = 0;
    for (int i = 10; i <= 13; ++i)
        m_settings[i] = 0;

    ModelDefaults defaults(*this, major, minor);
    ApplyLegacySwitchModelDefaults(defaults, productId) ||
        ApplySwitchWordModelDefaults(defaults, productId) ||
        ApplyWordBlockModelDefaults(defaults, productId) || ApplyLaterModelDefaults(defaults, productId);

    ClearSpeedDialNumbers(productId, major, minor);
}

void DeviceSettings::ApplyFmRadioDefaults(ProductId productId, int major, int minor)
{
    // The 0x4210 from firmware 1.1 on starts in the Americas region.
    m_settings[WORD_FM_REGION] = productId == 0x4210 && CompareVersion(major, minor, 1, 1) >= 0 ? 1 : 0;
    for (int i = WORD_FM_FIRST_PRESET; i <= WORD_RDS_AF; ++i)
        m_settings[i] = 0;
}

void CopySettingsWithModelDefaults(DeviceSettings& target, const DeviceSettings& source)
{
    target.CopyFrom(source, TRUE);
    target.ApplyModelDefaults(source.m_productId, source.m_firmwareVersion.m_major,
                              source.m_firmwareVersion.m_minor);
}

void CopySettingsWithFmRadioDefaults(DeviceSettings& target, const DeviceSettings& source)
{
    target.CopyFrom(source, TRUE);
    target.ApplyFmRadioDefaults(source.m_productId, source.m_firmwareVersion.m_major,
                                source.m_firmwareVersion.m_minor);
}

void CopySettingsWithSpeedDialDefaults(DeviceSettings& target, const DeviceSettings& source)
{
    target.CopyFrom(source, TRUE);
    target.ClearSpeedDialNumbers(source.m_productId, source.m_firmwareVersion.m_major,
                                 source.m_firmwareVersion.m_minor);
}
