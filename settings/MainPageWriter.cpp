#include "settings/MainPageWriter.h"

#include "device/DfuPersistentStore.h"
#include "gridrows/WithheldSettings.h"
#include "settings/ClassicSettingRows.h"
#include "settings/SettingsWriteRequests.h"

#include <algorithm>
#include <vector>

namespace
{
// Where a word of a request comes from: settings word n (its low 16 bits) of
// the working record for n >= 0, else one of these.
enum WordSource : int
{
    FEATURE_WORD = -1, // DeviceSettings::GetFeatureBitsWord of the working record
    AUTO_START = -2,   // DeviceSettings::IsAutoStartRecordingOn of the working record
    ZERO_WORD = -3,
};

constexpr int MAX_STEP_WORDS = 5;

// One word write of a group. reuse keeps the request of the step before and
// sets only command 4, key, count and words; followUp sends the request once
// more as command 17. A step with a version is sent only
// from that firmware version of the device record on.
struct WordWriteStep
{
    BYTE key;
    int count;
    int words[MAX_STEP_WORDS];
    BOOL reuse = FALSE;
    BOOL followUp = FALSE;
    int fromMajor = 0;
    int fromMinor = 0;
};

struct WordWriteGroup
{
    std::vector<WORD> productIds;
    std::vector<WordWriteStep> steps;
};

constexpr BOOL REUSE = TRUE;
constexpr BOOL FOLLOW_UP = TRUE;

// clang-format off
// Headsets whose version is compared with the recorded firmware version,
// after the re-find.
const WordWriteGroup g_firmwareVersionGroups[] = {
    {{0x5580, 0x5570, 0x5534, 0x5538, 0x3300, 0x6310, 0x6340, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330},
     {{4, 2, {FEATURE_WORD, 1}}}},
    {{0x5424, 0x5434, 0x5428, 0x5430, 0x5432, 0x5426},
     {{4, 2, {FEATURE_WORD, 1}}, {20, 1, {14}}, {3, 1, {16}}}},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5576, 0x5530, 0x5532, 0x5550, 0x5710, 0x5524, 0x5536,
      0x5522, 0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x5910, 0x5920},
     {{4, 2, {FEATURE_WORD, AUTO_START}}}},
    {{0x5520, 0x6112, 0x6114, 0x5526, 0x5720, 0x6400},
     {{4, 2, {FEATURE_WORD, AUTO_START}}, {20, 1, {14}}}},
    // the camera headset: its second camera block came with firmware 2.0
    {{0x5510},
     {{4, 2, {FEATURE_WORD, AUTO_START}}, {7, 2, {10, 11}}, {28, 2, {12, 13}, FALSE, FALSE, 2, 0}}},
    {{0x5622, 0x5624},
     {{4, 2, {FEATURE_WORD, AUTO_START}}, {3, 1, {16}}, {20, 1, {14}, FALSE, FALSE, 1, 1}}},
    {{0x5623},
     {{4, 2, {FEATURE_WORD, AUTO_START}}, {20, 1, {14}, FALSE, FALSE, 1, 1}}},
    {{0x5560, 0x5562},
     {{4, 2, {FEATURE_WORD, ZERO_WORD}, FALSE, FOLLOW_UP}}},
    {{0x5564, 0x4050},
     {{4, 2, {FEATURE_WORD, 1}, FALSE, FOLLOW_UP}}},
    {{0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416},
     {{4, 2, {FEATURE_WORD, ZERO_WORD}, FALSE, FOLLOW_UP}, {20, 1, {14}, REUSE, FOLLOW_UP},
      {3, 1, {16}, REUSE, FOLLOW_UP}}},
    {{0x6020, 0x6022, 0x6024},
     {{4, 4, {FEATURE_WORD, ZERO_WORD, ZERO_WORD, ZERO_WORD}, FALSE, FOLLOW_UP}, {18, 1, {14}, REUSE, FOLLOW_UP}}},
    {{0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
     {{4, 4, {FEATURE_WORD, ZERO_WORD, 2, ZERO_WORD}, FALSE, FOLLOW_UP}, {20, 1, {14}, REUSE, FOLLOW_UP}}},
};

// Headsets written without re-find or version check.
const WordWriteGroup g_uncheckedGroups[] = {
    {{0x4D16, 0x4D06, 0x4D76, 0x4D86},
     {{54, 2, {0, 1}}}},
    {{0x5590, 0x6042, 0x321B, 0x3085, 0x6900, 0x6910, 0x3350, 0x3360, 0x3370, 0x3410, 0x3380, 0x3701,
      0x5440, 0x5441, 0x5451, 0x5442, 0x5443, 0x5444, 0x5445, 0x3420, 0x3430, 0x3340, 0x3341, 0x3342,
      0x3343, 0x3400, 0x4023, 0x6322, 0x3052, 0x3072, 0x3082, 0x6038, 0x6039, 0x5591, 0x5592, 0x5593,
      0x5594, 0x5595, 0x5596, 0x5597, 0x5598},
     {{54, 2, {FEATURE_WORD, 1}}, {23, 1, {14}, REUSE}}},
};

// Headsets behind the state query.
const WordWriteGroup g_stateCheckedGroups[] = {
    {{0x6510, 0x6500, 0x3150}, {{54, 2, {0, 1}}}},
    {{0x5630, 0x5632}, {{54, 5, {0, 1, 2, 3, 4}}}},
    {{0x5600, 0x5553, 0x5552}, {{54, 3, {0, 1, 2}}}},
};

// Headsets with a second interface; the settings go to the second one.
const WORD g_twoInterfaceIds[] = {0x4210, 0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430};

// Single-interface headsets whose version is compared with the first unit's.
const WORD g_soundBarIds[] = {0x3560, 0x3570, 0x3500, 0x3540};
const WORD g_fourWordIds[] = {
    0x3146, 0x3140, 0x3156, 0x3800, 0x321D, 0x3116, 0x3136, 0x3118, 0x3130, 0x3142, 0x3143, 0x3128,
    0x3124, 0x3126, 0x3144, 0x3152, 0x3162, 0x3900, 0x3320, 0x3310, 0x3330,
};
// four words before firmware 1.1, five from 1.1 on
const WORD g_fiveWordsFrom11Ids[] = {0x3134, 0x3210, 0x321C, 0x3218, 0x3211, 0x3215, 0x3132};
const WORD g_fiveWordIds[] = {
    0x321A, 0x3212, 0x3216, 0x3219, 0x3221, 0x3264, 0x3223, 0x3214, 0x3217, 0x3232, 0x3233, 0x3260,
    0x3240, 0x3213, 0x3148, 0x3154,
};
// the FM radio and smartphone switches go first, in a key of their own
const WORD g_radioSwitchWordIds[] = {0x3142, 0x3143, 0x3136};

// 62-byte report headsets.
const WORD g_acknowledgedReportIds[] = {0x6A01, 0x6A02, 0x6A03, 0x6A04};
const WORD g_tableReportIds[] = {
    0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6806, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812,
    0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828, 0x6829, 0x6830, 0x6831,
    0x6838, 0x6839, 0x683A, 0x6840, 0x6846, 0x6847, 0x6848,
};
const WORD g_nothingToWriteIds[] = {0x6841, 0x6845};

// Headsets with the key-63 block after the key-54 words.
const WORD g_key63BlockIds[] = {0x6481, 0x6491, 0x6620, 0x6461};

// DFU road: the models that kept VOX in keys of their own before firmware 4.0.
const WORD g_dfuVoxKeyIds[] = {
    0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070, 0x5030, 0x5080,
    0x5040, 0x5050,
};
// DFU road: the models with only the feature word.
const WORD g_dfuFeatureWordIds[] = {
    0x6000, 0x4D21, 0x4D75, 0x5011, 0x4040, 0x2020, 0x6110, 0x6111, 0x6120, 0x6121, 0x4110, 0x4111,
    0x4112, 0x4113, 0x4120, 0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450, 0x6430, 0x4D05,
    0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x4020, 0x4021, 0x2310, 0x2010, 0x2011, 0x2110,
    0x2120, 0x2210, 0x4030, 0x4010,
};
constexpr int DFU_RADIO_GAIN_PRODUCT = 0x5210;

// Key 0x00EF: the chip's feature mask with Enhanced Data Rate on or off.
const BYTE g_edrOnMask[8] = {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};
const BYTE g_edrOffMask[8] = {0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83};
// clang-format on

constexpr BYTE KEY_MAIN_BLOCK = 4;
// the settings block of the headsets written without re-find
constexpr BYTE KEY_UNCHECKED_BLOCK = 54;
constexpr BYTE KEY_RADIO_SWITCHES = 9;
constexpr BYTE REPORT_KEY_SETTINGS = 3;
constexpr BYTE KEY_63_BLOCK = 63;
constexpr int KEY_63_BLOCK_WORDS = 8;
constexpr int KEY_63_FIRST_WORD = 26;
constexpr int KEY_63_LAST_WORD = 29;

constexpr WORD DFU_KEY_EDR_MASK = 0x00EF;
constexpr WORD DFU_KEY_FEATURE_WORD = 0x028E;
constexpr WORD DFU_KEY_VOX_INTERCOM = 0x0298;
constexpr WORD DFU_KEY_VOX_PHONE = 0x0299;
constexpr WORD DFU_KEY_RADIO_TRANSMIT_GAIN = 0x02AC;
constexpr WORD DFU_KEY_AUDIO_CHANNEL_TIMEOUT = 0x02AA;

template <size_t N> bool Contains(const WORD (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

const WordWriteGroup* FindGroup(const WordWriteGroup* groups, size_t count, int productId)
{
    for (const WordWriteGroup* group = groups; group != groups + count; ++group)
    {
        if (std::find(group->productIds.begin(), group->productIds.end(), productId) !=
            group->productIds.end())
            return group;
    }
    return nullptr;
}

const WordWriteGroup* FindFirmwareVersionGroup(int id)
{
    return FindGroup(g_firmwareVersionGroups, std::size(g_firmwareVersionGroups), id);
}

const WordWriteGroup* FindUncheckedGroup(int id)
{
    return FindGroup(g_uncheckedGroups, std::size(g_uncheckedGroups), id);
}

const WordWriteGroup* FindStateCheckedGroup(int id)
{
    return FindGroup(g_stateCheckedGroups, std::size(g_stateCheckedGroups), id);
}

WORD ResolveWord(int source, const DeviceSettings& working)
{
    switch (source)
    {
    case FEATURE_WORD:
        return working.GetFeatureBitsWord();
    case AUTO_START:
        return static_cast<WORD>(working.IsAutoStartRecordingOn());
    case ZERO_WORD:
        return 0;
    default:
        return static_cast<WORD>(working.m_settings[source]);
    }
}

// The device record's firmware is older than major.minor.
bool IsOlderThan(const DeviceSettings& device, int major, int minor)
{
    return device.CompareFirmwareVersion(major, minor) < 0;
}

// A step with a version is sent only from that version of the device record on.
bool StepApplies(const WordWriteStep& step, const DeviceSettings& device)
{
    return !(step.fromMajor || step.fromMinor) || !IsOlderThan(device, step.fromMajor, step.fromMinor);
}

void AddGroupRequests(std::vector<SettingsRequest>& requests, const WordWriteGroup& group,
                      const DeviceSettings& device, const DeviceSettings& working)
{
    for (const WordWriteStep& step : group.steps)
    {
        if (!StepApplies(step, device))
            continue;
        std::vector<WORD> words;
        for (int i = 0; i < step.count; ++i)
            words.push_back(ResolveWord(step.words[i], working));
        SettingsRequest request =
            MakeWordsRequest(SETTINGS_REQUEST_FIRST_INTERFACE, step.key, std::move(words));
        request.reuse = step.reuse;
        request.followUp = step.followUp;
        requests.push_back(std::move(request));
    }
}

// Settings words first..first+count-1 of the working record.
std::vector<WORD> WordsOf(const DeviceSettings& working, int first, int count)
{
    std::vector<WORD> words;
    for (int i = first; i < first + count; ++i)
        words.push_back(static_cast<WORD>(working.m_settings[i]));
    return words;
}

// The number of words 0.. that a two-interface headset is written.
int TwoInterfaceWordCount(int id, const DeviceSettings& device)
{
    if (id == 0x4210)
        return IsOlderThan(device, 1, 1) ? 3 : IsOlderThan(device, 1, 2) ? 4 : 10;
    return 10;
}

// The number of words 0.. that a single-interface headset keeps in its main
// block; 0 for a product outside that family.
int MainBlockWordCount(int id, const DeviceSettings& device)
{
    if (id == 0x3127)
        return 2;
    if (id == 0x3110)
        return IsOlderThan(device, 2, 1) ? 2 : 4;
    if (id == 0x3170)
        return IsOlderThan(device, 1, 2) ? 2 : 5;
    if (id == 0x3112 || id == 0x3114)
        return IsOlderThan(device, 3, 0) ? 3 : 4;
    if (Contains(g_fourWordIds, id))
        return 4;
    if (Contains(g_fiveWordsFrom11Ids, id))
        return IsOlderThan(device, 1, 1) ? 4 : 5;
    if (Contains(g_fiveWordIds, id))
        return 5;
    return 0;
}

// A sound bar takes words 0, 1 and 2 one by one, each under a key of its own.
constexpr BYTE g_soundBarKeys[] = {32, 31, 30};

// The number of words 0.. that a sound bar is written.
int SoundBarWordCount(int id, const DeviceSettings& device)
{
    if (id == 0x3500 || id == 0x3540)
        return 1;
    bool beforeThirdKey = device.CompareFirmwareVersionWithNumber(1, 4, 3) < 0;
    if (id == 0x3570 && beforeThirdKey)
        return 1;
    return beforeThirdKey ? 2 : 3;
}

void AddSingleInterfaceRequests(std::vector<SettingsRequest>& requests, int id, const DeviceSettings& device,
                                const DeviceSettings& working)
{
    if (Contains(g_soundBarIds, id))
    {
        for (int word = 0; word < SoundBarWordCount(id, device); ++word)
            requests.push_back(MakeWordsRequest(SETTINGS_REQUEST_FIRST_INTERFACE, g_soundBarKeys[word],
                                                WordsOf(working, word, 1)));
        return;
    }
    // The FM radio and smartphone switches as one word, low byte first.
    if (Contains(g_radioSwitchWordIds, id))
        requests.push_back(MakeWordsRequest(SETTINGS_REQUEST_UNTURNED_UNCHECKED, KEY_RADIO_SWITCHES,
                                            {working.GetFmRadioSmartphoneWord()}));
    requests.push_back(MakeWordsRequest(SETTINGS_REQUEST_FIRST_INTERFACE, KEY_MAIN_BLOCK,
                                        WordsOf(working, 0, MainBlockWordCount(id, device))));
}

// The 16-bit unit n (0..7) of the key-63 block, as the device record keeps it
// in settings words 26..29, two units per word, low half first.
WORD Key63Unit(const DeviceSettings& record, int n)
{
    int word = record.m_settings[KEY_63_FIRST_WORD + n / 2];
    return static_cast<WORD>(n % 2 == 0 ? word : word >> 16);
}

// The key-54 words, then the key-63 block in the same buffer: the device's
// own first seven units and the working Background Volume.
void AddKey63Requests(std::vector<SettingsRequest>& requests, const DeviceSettings& device,
                      const DeviceSettings& working)
{
    requests.push_back(
        MakeWordsRequest(SETTINGS_REQUEST_FIRST_INTERFACE, KEY_UNCHECKED_BLOCK,
                         {working.GetFeatureBitsWord(), static_cast<WORD>(working.m_settings[1])}));
    SettingsRequest block = MakeWordsRequest(SETTINGS_REQUEST_FIRST_INTERFACE, KEY_63_BLOCK, {});
    for (int n = 0; n + 1 < KEY_63_BLOCK_WORDS; ++n)
        block.words.push_back(Key63Unit(device, n));
    block.words.push_back(static_cast<WORD>(working.m_settings[WORD_BACKGROUND_VOLUME]));
    block.reuse = TRUE;
    requests.push_back(std::move(block));
}

// The device now holds the working value in both places; the record follows
// only once it does, so a refused block leaves the record as read.
void AdoptKey63Units(DeviceSettings& device, const DeviceSettings& working)
{
    int& lastWord = device.m_settings[KEY_63_LAST_WORD];
    lastWord = (lastWord & 0xFFFF) | (working.m_settings[KEY_63_LAST_WORD] & ~0xFFFF);
    device.m_settings[WORD_BACKGROUND_VOLUME] = working.m_settings[WORD_BACKGROUND_VOLUME];
}

void AddReportRequest(std::vector<SettingsRequest>& requests, int id, const DeviceSettings& working)
{
    SettingsRequestRoute route = Contains(g_acknowledgedReportIds, id) ? SETTINGS_REQUEST_ACKNOWLEDGED_REPORT
                                                                       : SETTINGS_REQUEST_TABLE_REPORT;
    requests.push_back(MakeWordsRequest(route, REPORT_KEY_SETTINGS, WordsOf(working, 0, 3)));
}

SettingsRequest StoreWord(WORD key, int value)
{
    return MakeStoreKeyRequest(key, {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)});
}

// The keys of each DFU device: only what differs from the device record.
void AddDfuRequests(std::vector<SettingsRequest>& requests, int id, const DeviceSettings& device,
                    const DeviceSettings& working)
{
    if (working.m_edrOff != device.m_edrOff)
    {
        // Older firmware of three families keeps 1 for an enabled EDR in the record.
        BOOL edrOn = IsEdrRecordReversed(id, device) ? working.m_edrOff != 0 : working.m_edrOff == 0;
        const BYTE* mask = edrOn ? g_edrOnMask : g_edrOffMask;
        requests.push_back(MakeStoreKeyRequest(DFU_KEY_EDR_MASK, {mask, mask + sizeof g_edrOnMask}));
    }
    BOOL voxKeys = Contains(g_dfuVoxKeyIds, id) && IsOlderThan(device, 4, 0);
    BOOL featureWord = !voxKeys && (Contains(g_dfuVoxKeyIds, id) || Contains(g_dfuFeatureWordIds, id));
    if (voxKeys)
    {
        if (working.m_voxIntercom != device.m_voxIntercom)
            requests.push_back(StoreWord(DFU_KEY_VOX_INTERCOM, working.m_voxIntercom));
        if (working.m_voxPhone != device.m_voxPhone)
            requests.push_back(StoreWord(DFU_KEY_VOX_PHONE, working.m_voxPhone));
    }
    if (featureWord && working.GetFeatureBitsWord() != device.GetFeatureBitsWord())
    {
        // The feature word, then a zero word.
        SettingsRequest request = StoreWord(DFU_KEY_FEATURE_WORD, working.GetFeatureBitsWord());
        request.bytes.resize(4, 0);
        requests.push_back(std::move(request));
    }
    if (id == DFU_RADIO_GAIN_PRODUCT)
    {
        if (working.m_radioTransmitGain != device.m_radioTransmitGain)
            requests.push_back(StoreWord(DFU_KEY_RADIO_TRANSMIT_GAIN, working.m_radioTransmitGain));
        if (working.m_audioChannelTimeout != device.m_audioChannelTimeout)
            requests.push_back(
                StoreWord(DFU_KEY_AUDIO_CHANNEL_TIMEOUT, working.m_audioChannelTimeout * 1000));
    }
}

// How the save reaches a product; the single-interface headsets take the
// interface-version road.
SettingsSaveRoad GetMainPageRoad(int id, const DeviceSettings& device)
{
    if (Contains(g_twoInterfaceIds, id))
        return SAVE_ROAD_TWO_INTERFACES;
    if (Contains(g_soundBarIds, id) || MainBlockWordCount(id, device) > 0)
        return SAVE_ROAD_INTERFACE_VERSION;
    if (FindFirmwareVersionGroup(id))
        return SAVE_ROAD_FIRMWARE_VERSION;
    if (FindUncheckedGroup(id) || Contains(g_key63BlockIds, id) || Contains(g_acknowledgedReportIds, id) ||
        Contains(g_tableReportIds, id) || Contains(g_nothingToWriteIds, id))
        return SAVE_ROAD_UNCHECKED;
    if (FindStateCheckedGroup(id))
        return SAVE_ROAD_STATE_CHECKED;
    return SAVE_ROAD_DFU;
}
} // namespace

std::vector<int> GetSettingsWordsNotWritten(int productId, const DeviceSettings& device)
{
    return GetWithheldSettingsWords(productId, device.m_firmwareVersion);
}

std::vector<SettingsRequest> GetMainPageRequests(const ConnectedDevice& connected,
                                                 const DeviceSettings& working)
{
    const int id = connected.m_productId;
    const DeviceSettings& device = connected.m_deviceSettings;
    std::vector<SettingsRequest> requests;
    if (Contains(g_twoInterfaceIds, id))
        requests.push_back(MakeWordsRequest(SETTINGS_REQUEST_SECOND_INTERFACE, KEY_MAIN_BLOCK,
                                            WordsOf(working, 0, TwoInterfaceWordCount(id, device))));
    else if (GetMainPageRoad(id, device) == SAVE_ROAD_INTERFACE_VERSION)
        AddSingleInterfaceRequests(requests, id, device, working);
    else if (const WordWriteGroup* group = FindFirmwareVersionGroup(id))
        AddGroupRequests(requests, *group, device, working);
    else if (const WordWriteGroup* group = FindUncheckedGroup(id))
        AddGroupRequests(requests, *group, device, working);
    else if (Contains(g_key63BlockIds, id))
        AddKey63Requests(requests, device, working);
    else if (const WordWriteGroup* group = FindStateCheckedGroup(id))
        AddGroupRequests(requests, *group, device, working);
    else if (Contains(g_acknowledgedReportIds, id) || Contains(g_tableReportIds, id))
        AddReportRequest(requests, id, working);
    else if (!Contains(g_nothingToWriteIds, id))
        AddDfuRequests(requests, id, device, working);
    return requests;
}

BOOL MainPageSaveDiffers(const ConnectedDevice& device, const DeviceSettings& working)
{
    return GetMainPageRequests(device, working) != GetMainPageRequests(device, device.m_deviceSettings);
}

BOOL WriteMainPageSettings(ConnectedDevice& device, const DeviceSettings& working)
{
    const SettingsSaveRoad road = GetMainPageRoad(device.m_productId, device.m_deviceSettings);
    const std::vector<SettingsRequest> requests = GetMainPageRequests(device, working);
    if (road == SAVE_ROAD_DFU)
        return WriteSettingsOverDfu(device, [&](DfuPersistentStore& store)
                                    { return WriteSettingsRequests(store, requests); });
    // One product's first unit's version is checked without a re-find.
    const BOOL refind = device.m_productId != 0x321A;
    if (!CheckSettingsSaveRoad(device, road, refind) || !SendSettingsRequests(device, requests))
        return FALSE;
    if (Contains(g_key63BlockIds, device.m_productId))
        AdoptKey63Units(device.m_deviceSettings, working);
    return TRUE;
}
