#include "settings/FmPageWriter.h"

#include "device/DfuPersistentStore.h"
#include "settings/SettingsWriteRequests.h"

#include <algorithm>

namespace
{
constexpr BYTE KEY_FM_BLOCK = 21;
constexpr BYTE KEY_FM_BLOCK_STATE_CHECKED = 68;
constexpr BYTE REPORT_KEY_FM_BLOCK = 8;
constexpr WORD DFU_KEY_FM_BLOCK = 0x029F;
constexpr int FM_RECORD_WORDS = 15;
constexpr WORD FM_RECORD_TAG = 0x66E9;
constexpr WORD FM_RECORD_TAG_OLD = 0x56E9;

// clang-format off
// Headsets with a second interface; the FM block goes to the second one.
const WORD g_twoInterfaceIds[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};
// Single-interface headsets whose version is compared with the first unit's.
const WORD g_interfaceVersionIds[] = {
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134,
    0x3136, 0x3140, 0x3142, 0x3143, 0x3144, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170,
    0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C,
    0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264, 0x3320, 0x3800, 0x3900,
};
// Single-interface headsets whose version is compared with the firmware version.
const WORD g_firmwareVersionIds[] = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3310, 0x3330, 0x5412, 0x5414, 0x5416,
    0x5418, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526,
    0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5560, 0x5562, 0x5570, 0x5576, 0x5580, 0x5610,
    0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112,
    0x6114, 0x6210, 0x6400,
};
// Of those, the ones with the older tag and the command-17 follow-up.
const WORD g_oldTagIds[] = {0x5412, 0x5414, 0x5416, 0x5418};
constexpr int REPORT_PRODUCT = 0x6806;
// Headsets behind the state query (all but the ones in g_noStateQueryIds).
const WORD g_stateCheckedIds[] = {
    0x3052, 0x3072, 0x3082, 0x3085, 0x3150, 0x321B, 0x3350, 0x3360, 0x3370, 0x3380, 0x3410, 0x3701,
    0x4023, 0x4D16, 0x4D86, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5552, 0x5553,
    0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x5596, 0x5597, 0x5598, 0x5600, 0x6038, 0x6039,
    0x6042, 0x6322, 0x6500, 0x6510, 0x6900, 0x6910,
};
const WORD g_noStateQueryIds[] = {0x4D16, 0x4D86};
// Headsets with six presets, the older tag and the follow-up.
const WORD g_sixPresetIds[] = {
    0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036,
};
// DFU road: the models that keep an FM block in their store.
const WORD g_dfuFmBlockIds[] = {0x4D15, 0x4D45, 0x4D65, 0x4D85, 0x5040, 0x5050};
// clang-format on

template <size_t N> bool Contains(const WORD (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The FM record as the device takes it: the block tag, settings words 43 and
// 44, the presets (ten, or the first six), word 55 and the region (word 41),
// each the low 16 bits. Returns the word count.
int BuildFmRecord(WORD (&record)[FM_RECORD_WORDS], const DeviceSettings& working, WORD tag, BOOL sixPresets)
{
    int presets = sixPresets ? 6 : 10;
    int count = 0;
    record[count++] = tag;
    record[count++] = static_cast<WORD>(working.m_settings[WORD_FM_FREQUENCY]);
    record[count++] = static_cast<WORD>(working.m_settings[WORD_FM_CURRENT_PRESET]);
    for (int i = 0; i < presets; ++i)
        record[count++] = static_cast<WORD>(working.m_settings[WORD_FM_FIRST_PRESET + i]);
    record[count++] = static_cast<WORD>(working.m_settings[WORD_RDS_AF]);
    record[count++] = static_cast<WORD>(working.m_settings[WORD_FM_REGION]);
    std::fill(record + count, record + FM_RECORD_WORDS, 0);
    return count;
}

// The FM record as a key write (or report) of its used words.
SettingsRequest FmRecordRequest(SettingsRequestRoute route, WORD key, const DeviceSettings& working, WORD tag,
                                BOOL sixPresets, BOOL followUp)
{
    WORD record[FM_RECORD_WORDS];
    int count = BuildFmRecord(record, working, tag, sixPresets);
    SettingsRequest request = MakeWordsRequest(route, key, {record, record + count});
    request.followUp = followUp;
    return request;
}

// The whole record, unused words 0, as the store key holds it.
SettingsRequest FmStoreKeyRequest(const DeviceSettings& working)
{
    WORD record[FM_RECORD_WORDS];
    BuildFmRecord(record, working, FM_RECORD_TAG, FALSE);
    std::vector<BYTE> bytes;
    for (WORD word : record)
    {
        bytes.push_back(static_cast<BYTE>(word));
        bytes.push_back(static_cast<BYTE>(word >> 8));
    }
    return MakeStoreKeyRequest(DFU_KEY_FM_BLOCK, std::move(bytes));
}

// How the FM block reaches a product.
SettingsSaveRoad GetFmPageRoad(int id)
{
    if (Contains(g_twoInterfaceIds, id))
        return SAVE_ROAD_TWO_INTERFACES;
    if (Contains(g_interfaceVersionIds, id))
        return SAVE_ROAD_INTERFACE_VERSION;
    if (Contains(g_firmwareVersionIds, id) || Contains(g_sixPresetIds, id))
        return SAVE_ROAD_FIRMWARE_VERSION;
    if (id == REPORT_PRODUCT || Contains(g_noStateQueryIds, id))
        return SAVE_ROAD_UNCHECKED;
    if (Contains(g_stateCheckedIds, id))
        return SAVE_ROAD_STATE_CHECKED;
    return SAVE_ROAD_DFU;
}

} // namespace

std::vector<SettingsRequest> GetFmPageRequests(const ConnectedDevice& device, const DeviceSettings& working)
{
    int id = device.m_productId;
    if (Contains(g_twoInterfaceIds, id))
        return {FmRecordRequest(SETTINGS_REQUEST_SECOND_INTERFACE, KEY_FM_BLOCK, working, FM_RECORD_TAG,
                                FALSE, FALSE)};
    if (Contains(g_interfaceVersionIds, id))
        return {FmRecordRequest(SETTINGS_REQUEST_FIRST_INTERFACE, KEY_FM_BLOCK, working, FM_RECORD_TAG, FALSE,
                                FALSE)};
    if (Contains(g_firmwareVersionIds, id))
    {
        BOOL oldTag = Contains(g_oldTagIds, id);
        return {FmRecordRequest(SETTINGS_REQUEST_FIRST_INTERFACE, KEY_FM_BLOCK, working,
                                oldTag ? FM_RECORD_TAG_OLD : FM_RECORD_TAG, FALSE, oldTag)};
    }
    if (id == REPORT_PRODUCT)
        return {FmRecordRequest(SETTINGS_REQUEST_TABLE_REPORT, REPORT_KEY_FM_BLOCK, working, FM_RECORD_TAG,
                                FALSE, FALSE)};
    if (Contains(g_stateCheckedIds, id))
        return {FmRecordRequest(SETTINGS_REQUEST_FIRST_INTERFACE, KEY_FM_BLOCK_STATE_CHECKED, working,
                                FM_RECORD_TAG, FALSE, FALSE)};
    if (Contains(g_sixPresetIds, id))
        return {FmRecordRequest(SETTINGS_REQUEST_FIRST_INTERFACE, KEY_FM_BLOCK, working, FM_RECORD_TAG_OLD,
                                TRUE, TRUE)};
    if (Contains(g_dfuFmBlockIds, id))
        return {FmStoreKeyRequest(working)};
    return {};
}

BOOL FmPageSaveDiffers(const ConnectedDevice& device, const DeviceSettings& working)
{
    return GetFmPageRequests(device, working) != GetFmPageRequests(device, device.m_deviceSettings);
}

BOOL WriteFmPageSettings(ConnectedDevice& device, const DeviceSettings& working)
{
    const SettingsSaveRoad road = GetFmPageRoad(device.m_productId);
    const std::vector<SettingsRequest> requests = GetFmPageRequests(device, working);
    if (road == SAVE_ROAD_DFU)
        return WriteSettingsOverDfu(device, [&](DfuPersistentStore& store)
                                    { return WriteSettingsRequests(store, requests); });
    return CheckSettingsSaveRoad(device, road, TRUE) && SendSettingsRequests(device, requests);
}
