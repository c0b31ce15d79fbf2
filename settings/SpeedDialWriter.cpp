#include "settings/SpeedDialWriter.h"

#include "device/DfuPersistentStore.h"
#include "model/SpeedDialNumber.h"
#include "settings/SettingsWriteRequests.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr BYTE KEY_FIRST_NUMBER = 0x5A;
constexpr BYTE KEY_FIRST_NUMBER_STATE_CHECKED = 0x37;
constexpr BYTE REPORT_KEY_FIRST_NUMBER = 5;
constexpr WORD DFU_KEY_FIRST_NUMBER = 0x2280;
// Report bytes after the key that a number and its terminating zero may fill.
constexpr size_t REPORT_NUMBER_BYTES = HID_REPORT_SIZE - 4;

// clang-format off
// Headsets with a second interface; the numbers go to the first one.
const WORD g_twoInterfaceIds[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};
// Single-interface headsets whose version is compared with the first unit's.
const WORD g_interfaceVersionIds[] = {
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3127, 0x3130, 0x3132, 0x3134, 0x3136, 0x3140, 0x3142,
    0x3143, 0x3146, 0x3148, 0x3154, 0x3156, 0x3162, 0x3170, 0x3210, 0x3211, 0x3212, 0x3213, 0x3214,
    0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233,
    0x3240, 0x3260, 0x3264, 0x3320, 0x3800, 0x3900,
};
// Single-interface headsets whose version is compared with the firmware version.
const WORD g_firmwareVersionIds[] = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3300, 0x3310, 0x3330, 0x5410, 0x5412, 0x5414, 0x5416,
    0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522, 0x5524,
    0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611,
    0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012,
    0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036,
    0x6112, 0x6114, 0x6210, 0x6400,
};
// 62-byte report headsets that acknowledge each report.
const WORD g_acknowledgedReportIds[] = {0x6A01, 0x6A02, 0x6A03, 0x6A04};
const WORD g_nothingToWriteIds[] = {0x6841, 0x6845};
// 62-byte report headsets answered by the table lengths.
const WORD g_tableReportIds[] = {
    0x3126, 0x3144, 0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6806, 0x6807, 0x6808, 0x6810, 0x6811,
    0x6814, 0x6816, 0x6821, 0x6824, 0x6825, 0x6828, 0x6829, 0x6830, 0x6831, 0x6838, 0x6839, 0x683A,
    0x6840, 0x6846, 0x6847, 0x6848,
};
// Headsets with keys 0x37..0x39, behind the state query unless in g_noStateQueryIds.
const WORD g_stateCheckedIds[] = {
    0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3341, 0x3342, 0x3343, 0x3350, 0x3360, 0x3370,
    0x3380, 0x3410, 0x3420, 0x3430, 0x3701, 0x4023, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5440, 0x5441,
    0x5442, 0x5443, 0x5444, 0x5445, 0x5451, 0x5552, 0x5553, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594,
    0x5595, 0x5596, 0x5597, 0x5598, 0x5600, 0x6038, 0x6039, 0x6042, 0x6322, 0x6461, 0x6481, 0x6491,
    0x6500, 0x6510, 0x6600, 0x6610, 0x6620, 0x6700, 0x6900, 0x6910,
};
const WORD g_noStateQueryIds[] = {
    0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6620, 0x6700,
};
// clang-format on

template <size_t N> bool Contains(const WORD (&ids)[N], int id)
{
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The three numbers as key writes from firstKey on handle, each as its
// characters' code units; an empty number goes as one zero word when
// emptyAsZeroWord, else as no word at all.
BOOL ExchangeNumbers(HANDLE& handle, BYTE firstKey, const DeviceSettings& working, BOOL emptyAsZeroWord)
{
    for (int slot = 0; slot < SPEED_DIAL_COUNT; ++slot)
    {
        WORD units[SPEED_DIAL_UNITS];
        int count = EncodeSpeedDialNumber(units, working.m_speedDialNumbers[slot]) / 2;
        if (count == 0 && emptyAsZeroWord)
            count = 1;
        HidCommandRequest request{};
        BeginSettingsWordWrite(request, static_cast<BYTE>(firstKey + slot), units, count);
        if (!ExchangeSettingsWords(handle, request))
            return FALSE;
    }
    return TRUE;
}

// The three numbers as 62-byte reports, each as text with its terminating zero.
BOOL SendNumberReports(HANDLE& handle, const DeviceSettings& working, BOOL acknowledged)
{
    for (int slot = 0; slot < SPEED_DIAL_COUNT; ++slot)
    {
        HidOutputReport report{};
        BeginSettingsReport(report, static_cast<BYTE>(REPORT_KEY_FIRST_NUMBER + slot));
        const CString& number = working.m_speedDialNumbers[slot];
        // The page keeps numbers to 20 characters; a longer text is cut to fit the report.
        size_t length = std::min(static_cast<size_t>(number.GetLength()), REPORT_NUMBER_BYTES - 1);
        std::memcpy(&report[4], number.GetString(), length);
        BOOL taken = acknowledged ? SendAcknowledgedSettingsReport(handle, report)
                                  : SendTableSettingsReport(handle, report);
        if (!taken)
            return FALSE;
    }
    return TRUE;
}

BOOL WriteNumbersOverDfu(DfuPersistentStore& store, const DeviceSettings& working)
{
    for (int slot = 0; slot < SPEED_DIAL_COUNT; ++slot)
    {
        WORD units[SPEED_DIAL_UNITS];
        EncodeSpeedDialNumber(units, working.m_speedDialNumbers[slot]);
        if (!store.WriteWords(static_cast<WORD>(DFU_KEY_FIRST_NUMBER + slot), units, SPEED_DIAL_UNITS,
                              2 * SPEED_DIAL_UNITS))
            return FALSE;
    }
    return TRUE;
}
} // namespace

BOOL WriteSpeedDialSettings(ConnectedDevice& device, const DeviceSettings& working)
{
    int id = device.m_productId;
    if (Contains(g_twoInterfaceIds, id))
        return CheckSettingsHidDevice(device, SETTINGS_CHECK_TWO_INTERFACES, TRUE) &&
               ExchangeNumbers(device.m_hidHandle, KEY_FIRST_NUMBER, working, FALSE);
    if (Contains(g_interfaceVersionIds, id))
        return CheckSettingsHidDevice(device, SETTINGS_CHECK_INTERFACE_VERSION, TRUE) &&
               ExchangeNumbers(device.m_hidHandle, KEY_FIRST_NUMBER, working, TRUE);
    if (Contains(g_firmwareVersionIds, id))
        return CheckSettingsHidDevice(device, SETTINGS_CHECK_FIRMWARE_VERSION, TRUE) &&
               ExchangeNumbers(device.m_hidHandle, KEY_FIRST_NUMBER, working, TRUE);
    if (Contains(g_acknowledgedReportIds, id))
        return SendNumberReports(device.m_hidHandle, working, TRUE);
    if (Contains(g_nothingToWriteIds, id))
        return TRUE;
    if (Contains(g_tableReportIds, id))
        return SendNumberReports(device.m_hidHandle, working, FALSE);
    if (Contains(g_stateCheckedIds, id))
    {
        if (!Contains(g_noStateQueryIds, id) && !CheckSettingsDeviceState(device.m_hidHandle))
            return FALSE;
        return ExchangeNumbers(device.m_hidHandle, KEY_FIRST_NUMBER_STATE_CHECKED, working, TRUE);
    }
    return WriteSettingsOverDfu(device, [&](DfuPersistentStore& store)
                                { return WriteNumbersOverDfu(store, working); });
}
