// The feature bits word that heads the settings packet, and the per-product
// test for unsaved changes.
#include "model/DeviceSettings.h"

#include <initializer_list>

namespace
{
// Marks a bit among bits 10..15 that no settings word feeds. GetFeatureBitsWord skips such
// entries, so the bit is then set only by another source (bit 10 by m_autoGainControlOff) or stays
// clear.
constexpr int NO_WORD = -1;

// The settings words behind bits 10..15 of the feature bits word.
struct FeatureSources
{
    // Entry i names the m_settings index whose non-zero value sets bit 10 + i. So word[0] feeds
    // bit 10 and word[5] feeds bit 15.
    int word[6];
    // Bit 11 takes word 20 only from firmware 1.1 on.
    bool bit11From11 = false;
};

// Linear scan of the listed ids. An empty list gives false.
bool IsOneOf(ProductId id, std::initializer_list<ProductId> ids)
{
    for (ProductId candidate : ids)
    {
        if (candidate == id)
            return true;
    }
    return false;
}

// The lists are tried in order and the first that holds the product wins, so moving an id into an
// earlier list changes its bits.
FeatureSources GetFeatureSources(ProductId id)
{
    if (IsOneOf(id, {0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3342, 0x3343, 0x3350, 0x3360,
                     0x3370, 0x3380, 0x3410, 0x3420, 0x3430, 0x3701, 0x4023, 0x5410, 0x5412, 0x5414, 0x5416,
                     0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442,
                     0x5443, 0x5444, 0x5445, 0x5451, 0x5526, 0x5530, 0x5534, 0x5538, 0x5550, 0x5570, 0x5576,
                     0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x5622,
                     0x6042, 0x6112, 0x6210, 0x6322, 0x6400, 0x6900, 0x6910}))
        return {{18, 20, 21, 22, 23, 24}};
    // Same words as the list above, but bit11From11 is set. On firmware older than 1.1,
    // GetFeatureBitsWord therefore drops word 20 as the source of bit 11.
    if (IsOneOf(id, {0x5510, 0x5520, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621}))
        return {{18, 20, 21, 22, 23, 24}, true};
    if (IsOneOf(id, {0x3400, 0x5532, 0x5710, 0x5720, 0x5910, 0x5920}))
        return {{18, 20, 21, 22, NO_WORD, NO_WORD}};
    if (IsOneOf(id, {0x5623, 0x5624, 0x6461, 0x6481, 0x6491, 0x6620}))
        return {{18, 20, NO_WORD, 22, 23, 24}};
    // Example: 0x5524 takes bit 10 from word 18 and bits 12..15 from words 21..24, and nothing
    // ever sets its bit 11.
    if (IsOneOf(id, {0x5524}))
        return {{18, NO_WORD, 21, 22, 23, 24}};
    if (IsOneOf(id, {0x5522, 0x5536, 0x6114}))
        return {{18, NO_WORD, 21, 22, NO_WORD, NO_WORD}};
    if (IsOneOf(id, {0x3300}))
        return {{NO_WORD, 20, 21, 22, 23, 24}};
    if (IsOneOf(id, {0x6320, 0x6330, 0x6335}))
        return {{NO_WORD, 20, NO_WORD, 22, NO_WORD, NO_WORD}};
    if (IsOneOf(id, {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x5560, 0x5562}))
        return {{NO_WORD, NO_WORD, 21, 22, NO_WORD, NO_WORD}};
    // From here on some lists take bit 13 from word 30 instead of word 22.
    if (IsOneOf(id, {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026}))
        return {{18, 20, NO_WORD, 30, NO_WORD, NO_WORD}};
    // Here bit 14 also comes from word 31 rather than word 23.
    if (IsOneOf(id, {0x6028, 0x6030, 0x6032, 0x6034, 0x6036}))
        return {{18, 20, NO_WORD, 30, 31, 24}};
    if (IsOneOf(id, {0x6020, 0x6022, 0x6024}))
        return {{NO_WORD, NO_WORD, NO_WORD, 30, NO_WORD, NO_WORD}};
    // Bit 14 comes from word 30, and bit 15 has no source.
    if (IsOneOf(id, {0x6038, 0x6039}))
        return {{18, 20, 21, 22, 30, NO_WORD}};
    // Every other product: only the HD Voice switch (word 22) in bit 13.
    return {{NO_WORD, NO_WORD, NO_WORD, 22, NO_WORD, NO_WORD}};
}

// What DiffersFrom compares.
enum ChangeItem : unsigned
{
    // Each item is one bit, so a product's set is a mask. DiffersFrom tests the bits in ascending
    // order and stops after CHANGE_RADIO_LEGACY, which makes that the highest bit it ever checks.
    CHANGE_FEATURE_WORD = 1u << 0,
    CHANGE_WORDS_0_TO_9 = 1u << 1,
    CHANGE_WORDS_10_TO_13 = 1u << 2,
    CHANGE_WORDS_14_TO_15 = 1u << 3,
    CHANGE_WORDS_16_TO_17 = 1u << 4,
    CHANGE_FM_BLOCK = 1u << 5,       // words 41..55, with includeFmRadio only
    CHANGE_FM_SIX_PRESETS = 1u << 6, // words 41..50 and 55, with includeFmRadio only
    CHANGE_WORD_1 = 1u << 7,
    CHANGE_WORD_25 = 1u << 8,
    CHANGE_WORDS_39_TO_40 = 1u << 9,
    CHANGE_AUTO_START_RECORDING = 1u << 10,
    CHANGE_RADIO_LEGACY = 1u << 11, // Radio Transmit Gain and Audio Channel Timeout
};

// The items a product compares: always, and from a firmware version on.
struct ChangeItems
{
    // Items compared on every firmware version.
    unsigned always;
    // Items added only when the device firmware is at or above major.minor. A value of 0 means
    // there are none, and major and minor are then not read.
    unsigned fromVersion = 0;
    int major = 0;
    int minor = 0;
};

// The first list holding the product wins. The final {0} makes DiffersFrom report no difference
// for any product not listed here.
ChangeItems GetChangeItems(ProductId id)
{
    // For these products only the feature bits word counts, so a change in a settings word that no
    // bit reads is not reported.
    if (IsOneOf(id, {0x2010, 0x2011, 0x2020, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021,
                     0x4030, 0x4040, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D20,
                     0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D50, 0x4D55, 0x4D75, 0x5010, 0x5011, 0x5020,
                     0x5030, 0x5060, 0x5061, 0x5070, 0x5080, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121,
                     0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}))
        return {CHANGE_FEATURE_WORD};
    if (IsOneOf(id, {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040,
                     0x5050, 0x5522, 0x5524, 0x5530, 0x5532, 0x5536, 0x5550, 0x5560, 0x5562, 0x5610,
                     0x5611, 0x5612, 0x5620, 0x5621, 0x5710, 0x5910, 0x5920, 0x6210}))
        return {CHANGE_FEATURE_WORD | CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x2030, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128,
                     0x3130, 0x3132, 0x3134, 0x3140, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154,
                     0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216,
                     0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233,
                     0x3240, 0x3260, 0x3264, 0x3310, 0x3320, 0x3330, 0x3800, 0x3900, 0x4210, 0x4310,
                     0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D76,
                     0x4D86, 0x5552, 0x5553, 0x5600, 0x5630, 0x5632, 0x6500, 0x6510}))
        return {CHANGE_WORDS_0_TO_9 | CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x3052, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085, 0x321B, 0x3350, 0x3360,
                     0x3370, 0x3380, 0x3410, 0x3701, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443,
                     0x5444, 0x5445, 0x5451, 0x5534, 0x5538, 0x5590, 0x5591, 0x5592, 0x5593,
                     0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x6322, 0x6900, 0x6910}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_0_TO_9 | CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x3300, 0x3340, 0x3341, 0x3342, 0x3343, 0x3400, 0x3420, 0x3430, 0x4050, 0x5564, 0x6310,
                     0x6320, 0x6330, 0x6335, 0x6340}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_0_TO_9};
    if (IsOneOf(id, {0x5520, 0x5526, 0x5720, 0x6112, 0x6114, 0x6400}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_14_TO_15 | CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x5510}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_10_TO_13 | CHANGE_FM_BLOCK};
    // On firmware 2.6 or later, words 0..9 are compared as well. On 2.5, CompareFirmwareVersion(2,
    // 6) is negative and they are ignored.
    if (IsOneOf(id, {0x5580}))
        return {CHANGE_FEATURE_WORD | CHANGE_FM_BLOCK, CHANGE_WORDS_0_TO_9, 2, 6};
    if (IsOneOf(id, {0x5570}))
        return {CHANGE_FEATURE_WORD | CHANGE_FM_BLOCK, CHANGE_WORDS_0_TO_9, 1, 4};
    if (IsOneOf(id, {0x5576}))
        return {CHANGE_FEATURE_WORD | CHANGE_AUTO_START_RECORDING | CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_0_TO_9 | CHANGE_WORDS_14_TO_15 | CHANGE_WORDS_16_TO_17 |
                CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x6042}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORD_1 | CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x6461, 0x6481, 0x6491, 0x6620}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORD_25 | CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x6038, 0x6039}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_0_TO_9 | CHANGE_WORDS_14_TO_15 | CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_0_TO_9 | CHANGE_WORDS_14_TO_15 | CHANGE_FM_SIX_PRESETS};
    if (IsOneOf(id, {0x6020, 0x6022, 0x6024}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_14_TO_15};
    if (IsOneOf(id, {0x3136, 0x3142, 0x3143}))
        return {CHANGE_WORDS_0_TO_9 | CHANGE_WORDS_39_TO_40 | CHANGE_FM_BLOCK};
    if (IsOneOf(id, {0x3500, 0x3540, 0x3560, 0x3570, 0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805,
                     0x6807, 0x6808, 0x6810, 0x6811, 0x6812, 0x6814, 0x6815, 0x6816, 0x6817, 0x6821,
                     0x6822, 0x6824, 0x6825, 0x6828, 0x6829, 0x6830, 0x6831, 0x6838, 0x6839, 0x683A,
                     0x6840, 0x6846, 0x6847, 0x6848, 0x6A01, 0x6A02, 0x6A03, 0x6A04}))
        return {CHANGE_WORDS_0_TO_9};
    if (IsOneOf(id, {0x6806}))
        return {CHANGE_WORDS_0_TO_9 | CHANGE_FM_SIX_PRESETS};
    // Example: 0x5623 compares words 14..15 only from firmware 1.1 on.
    if (IsOneOf(id, {0x5623}))
        return {CHANGE_FEATURE_WORD | CHANGE_FM_BLOCK, CHANGE_WORDS_14_TO_15, 1, 1};
    if (IsOneOf(id, {0x5622, 0x5624}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_16_TO_17 | CHANGE_FM_BLOCK, CHANGE_WORDS_14_TO_15, 1, 1};
    if (IsOneOf(id, {0x5410}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_14_TO_15 | CHANGE_WORDS_16_TO_17};
    if (IsOneOf(id, {0x5412, 0x5414, 0x5416, 0x5418, 0x5420}))
        return {CHANGE_FEATURE_WORD | CHANGE_WORDS_14_TO_15 | CHANGE_WORDS_16_TO_17 | CHANGE_FM_BLOCK};
    // Only the two radio members are compared, and GetFeatureBitsWord never reads them.
    if (IsOneOf(id, {0x5210}))
        return {CHANGE_RADIO_LEGACY};
    // Every other product has no setting that counts as a change.
    return {0};
}

// Compares m_settings of both objects over the inclusive range first..last and stops at the first
// mismatch. A range with first greater than last gives false.
bool WordsDiffer(const DeviceSettings& mine, const DeviceSettings& theirs, int first, int last)
{
    for (int i = first; i <= last; ++i)
    {
        if (mine.m_settings[i] != theirs.m_settings[i])
            return true;
    }
    return false;
}

// Maps one item bit to its comparison. A value the switch does not list, such as a mask of two
// items, reaches the final false.
bool ItemDiffers(ChangeItem item, const DeviceSettings& mine, const DeviceSettings& theirs)
{
    switch (item)
    {
    case CHANGE_FEATURE_WORD:
        // Compares the assembled word, so only members that GetFeatureBitsWord reads count here.
        // Two different non-zero values of one switch, such as 1 and 2, set the same bit and so
        // compare equal.
        return mine.GetFeatureBitsWord() != theirs.GetFeatureBitsWord();
    case CHANGE_WORDS_0_TO_9:
        // The Compare methods are judged only by whether they return non-zero.
        return mine.CompareWords0To9(theirs) != 0;
    case CHANGE_WORDS_10_TO_13:
        return mine.CompareWords10To13(theirs) != 0;
    case CHANGE_WORDS_14_TO_15:
        return mine.CompareWords14To15(theirs) != 0;
    case CHANGE_WORDS_16_TO_17:
        return mine.CompareWords16To17(theirs) != 0;
    case CHANGE_FM_BLOCK:
        return WordsDiffer(mine, theirs, WORD_FM_REGION, WORD_RDS_AF);
    case CHANGE_FM_SIX_PRESETS:
        // Checks from the region word through the sixth preset, then the RDS word alone, so
        // presets 7..10 are left out.
        return WordsDiffer(mine, theirs, WORD_FM_REGION, WORD_FM_FIRST_PRESET + 5) ||
               WordsDiffer(mine, theirs, WORD_RDS_AF, WORD_RDS_AF);
    case CHANGE_WORD_1:
        return WordsDiffer(mine, theirs, 1, 1);
    case CHANGE_WORD_25:
        return WordsDiffer(mine, theirs, WORD_BACKGROUND_VOLUME, WORD_BACKGROUND_VOLUME);
    case CHANGE_WORDS_39_TO_40:
        return WordsDiffer(mine, theirs, WORD_FM_RADIO, WORD_SMARTPHONE_CONNECTION);
    case CHANGE_AUTO_START_RECORDING:
        // A switch: any two non-zero values are the same setting.
        return mine.IsAutoStartRecordingOn() != (theirs.m_settings[WORD_AUTO_START_RECORDING] != 0 ? 1 : 0);
    case CHANGE_RADIO_LEGACY:
        // Compared by exact value, unlike the switch members that are folded into the feature word
        // as single bits.
        return mine.m_radioTransmitGain != theirs.m_radioTransmitGain ||
               mine.m_audioChannelTimeout != theirs.m_audioChannelTimeout;
    }
    return false;
}
} // namespace

WORD DeviceSettings::GetFeatureBitsWord() const
{
    // The array index is the bit number: bit 0 is m_voxPhone, bit 9 is m_zarerozoOff, and bit 7 is
    // always 0.
    const int legacy[10] = {m_voxPhone,        m_voxIntercom, m_edrOff, m_voicePrompt, m_plc,
                            m_highQualityA2dp, m_micBoost,    0,        m_sidetone,    m_zarerozoOff};
    unsigned word = 0;
    for (int bit = 0; bit < 10; ++bit)
    {
        // Any non-zero member sets its bit, whatever its value.
        if (legacy[bit] != 0)
            word |= 1u << bit;
    }

    // The source table is copied by value, so clearing an entry below affects only this call.
    FeatureSources sources = GetFeatureSources(m_productId);
    // Example: a 0x5610 on firmware 1.0 with word 20 non-zero still gets no bit 11, because
    // word[1] is cleared here.
    if (sources.bit11From11 && CompareFirmwareVersion(1, 1) < 0)
        sources.word[1] = NO_WORD;
    // Auto Gain Control sets bit 10 on every product; a product's word 18 sets it too.
    if (m_autoGainControlOff != 0)
        word |= 1u << 10;
    // Example: sources {18, 20, 21, 22, NO_WORD, NO_WORD} with words 18 and 22 non-zero set bits
    // 10 and 13, which adds 0x2400 to the legacy bits.
    for (int i = 0; i < 6; ++i)
    {
        if (sources.word[i] != NO_WORD && m_settings[sources.word[i]] != 0)
            word |= 1u << (10 + i);
    }
    // Only bits 0..15 can be set, so the cast to WORD drops none of them.
    return static_cast<WORD>(word);
}

// Returns 1 as soon as one selected item differs, otherwise 0. The result says whether anything
// differs, not what differs.
int DeviceSettings::DiffersFrom(const DeviceSettings& other, BOOL includeFmRadio) const
{
    ChangeItems change = GetChangeItems(m_productId);
    unsigned items = change.always;
    // CompareFirmwareVersion is called on this object, so the version-dependent items follow this
    // side's firmware, not other's.
    if (change.fromVersion != 0 && CompareFirmwareVersion(change.major, change.minor) >= 0)
        items |= change.fromVersion;
    // Without includeFmRadio, both FM items are removed from the mask, so FM differences never
    // count.
    if (!includeFmRadio)
        items &= ~(CHANGE_FM_BLOCK | CHANGE_FM_SIX_PRESETS);

    // Walks the single bits 1, 2, 4 and so on up to CHANGE_RADIO_LEGACY, so items are tested in
    // enum order and each cast below names one enumerator.
    for (unsigned bit = 1; bit <= CHANGE_RADIO_LEGACY; bit <<= 1)
    {
        if ((items & bit) != 0 && ItemDiffers(static_cast<ChangeItem>(bit), *this, other))
            return 1;
    }
    return 0;
}
