#include "device/DfuRecognition.h"

#include "device/DfuRecognitionVersionCodes.h"

#include "device/DeviceStateQueries.h"
#include "device/DeviceText.h"
#include "device/DfuPersistentStore.h"
#include "device/HeldDfuKeys.h"
#include "device/HidDeviceLookup.h"
#include "device/RecognitionResult.h"
#include "model/ProductTables.h"
#include "model/SpeedDialNumber.h"
#include "platform/core/CFileFind.h"
#include "platform/core/Clock.h"
#include "platform/core/ProgramFolder.h"
#include "platform/core/RemovableDrives.h"
#include "platform/core/RunStopBinding.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/usb/MakerUsbVendorId.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace
{
constexpr int SCAN_CAPACITY = 2;
constexpr int FIRMWARE_MODE_BIT = 0x8000;
constexpr int RUN_MODE_LAST_ID = 0x7FFF;
constexpr int ID_UNCONFIGURED = 0x0001;
constexpr int ID_NOT_CONNECTABLE = 0xFFFF;
constexpr int PRODUCT_PAIR = 0x5310;
constexpr int PRODUCT_PAIR_MANAGEMENT = 0xD310;
constexpr int PRODUCT_CAMERA = 0x3020;
constexpr int PRODUCT_NAME_FALLBACK = 0x4D10;
constexpr int PRODUCT_NAME_SECOND = 0x5010;
constexpr int PRODUCT_SIDETONE_ON = 0x4D21;

constexpr WORD KEY_NAME = 0x0108;
constexpr WORD KEY_FEATURE_BITS = 0x028E;
constexpr WORD KEY_VOX_INTERCOM = 0x0298;
constexpr WORD KEY_VOX_PHONE = 0x0299;
constexpr WORD KEY_EDR_MASK = 0x00EF;
constexpr WORD KEY_FM_BLOCK = 0x029F;
constexpr WORD KEY_SPEED_DIAL_FIRST = 0x2280;
constexpr WORD KEY_RADIO_TRANSMIT_GAIN = 0x02AC;
constexpr WORD KEY_AUDIO_CHANNEL_TIMEOUT = 0x02AA;

constexpr UINT NAME_BYTES = 256;
constexpr UINT VERSION_BYTES = 4;
constexpr UINT EDR_MASK_BYTES = 8;
constexpr int FM_BLOCK_WORDS = 15;
constexpr int FM_MARKER_OTHER = 0x66E9;
// A device that restarts once more after an update is off the bus for a
// moment: the pass after a run is tried again this often, this far apart.
constexpr int SETTLING_PASSES = 20;
constexpr DWORD SETTLING_PAUSE_MS = 250;

// The EDR mask of key 0x00EF with EDR enabled and disabled, as stored.
const BYTE g_edrEnabledMask[EDR_MASK_BYTES] = {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};

// The legacy on/off settings and the two values of the radio models.
struct LegacySettings
{
    int voxPhone = 0;
    int voxIntercom = 0;
    int edrOff = 0;
    int voicePrompt = 0;
    int plc = 0;
    int highQualityA2dp = 0;
    int micBoost = 0;
    int sidetone = 0;
    int zarerozoOff = 0;
    int autoGainControlOff = 0;
    int radioTransmitGain = 0;
    int audioChannelTimeout = 0;
};

// One bit of the feature-bits word: the setting it holds and the setting's
// value when the key cannot be read.
struct FeatureBit
{
    int bit;
    int LegacySettings::*field;
    int unreadValue;
};

// clang-format off
const FeatureBit g_featureBits[] = {
    {0, &LegacySettings::voxPhone, 1},
    {1, &LegacySettings::voxIntercom, 0},
    {2, &LegacySettings::edrOff, 0},
    {3, &LegacySettings::voicePrompt, 0},
    {4, &LegacySettings::plc, 1},
    {5, &LegacySettings::highQualityA2dp, 1},
    {6, &LegacySettings::micBoost, 1},
    {8, &LegacySettings::sidetone, 0},
    {9, &LegacySettings::zarerozoOff, 0},
    {10, &LegacySettings::autoGainControlOff, 0},
};

// Bits of the feature-bits word that a product group keeps.
constexpr int BITS_0_TO_5 = 0x03F;
constexpr int BITS_0_TO_6 = 0x07F;
constexpr int BITS_0_TO_6_8 = 0x17F;
constexpr int BITS_0_TO_6_8_9 = 0x37F;

// clang-format on

bool IsOneOf(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Exactly four hexadecimal digits at text[at]; -1 otherwise.
int FourHexDigits(const CString& text, int at)
{
    if (at < 0 || at + 4 > text.GetLength())
        return -1;
    int value = 0;
    for (int i = at; i < at + 4; ++i)
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c))
            return -1;
        value = value * 16 + (std::isdigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
}

// The vendor and product ids written in a device path, "VID_" past the first
// character, "PID_" after it, each followed by four hexadecimal digits.
bool ParsePathIds(const CString& path, int& vendorId, int& productId)
{
    CString upper = path;
    upper.MakeUpper();
    int vendorAt = upper.Find("VID_");
    if (vendorAt < 1)
        return false;
    int productAt = upper.Find("PID_", vendorAt);
    if (productAt < 0)
        return false;
    vendorId = FourHexDigits(upper, vendorAt + 4);
    productId = FourHexDigits(upper, productAt + 4);
    return vendorId >= 0 && productId >= 0;
}

// A removable drive holding the camera's marker file in its root; names
// compare without regard to case, as on the camera's card.
bool CameraDriveFound()
{
    for (const CString& root : GetRemovableDriveRoots())
    {
        CFileFind find;
        BOOL more = find.FindFile(AppendPath(root, "*"));
        while (more)
        {
            more = find.FindNextFile();
            if (!find.IsDirectory() && find.GetFileName().CompareNoCase(CAMERA_DRIVE_MARKER) == 0)
                return true;
        }
    }
    return false;
}

CString LowAddress(const BYTE* address)
{
    return CString::Formatted("%02X%02X%02X", address[0], address[3], address[2]);
}

// One pass over the library's devices. Works on one copy of the connected
// device and hands it back whole at the end, unless a device was lost on the
// way: a lost pass leaves no half-read record behind.
class DfuRecognitionPass
{
public:
    DfuRecognitionPass(ConnectedDevice& device, const DeviceSettings* settingsToWrite, int result)
        : m_connectedDevice(device), m_settingsToWrite(settingsToWrite), m_result(result)
    {
    }

    int Run();
    // A handed record was written to every device examined, and each took it.
    bool SettingsWritten() const { return m_writeBacks > 0 && !m_writeBackRefused; }

private:
    // Values that every device starts afresh.
    struct DeviceValues
    {
        int productWord = 0;
        bool keyMissing = false;
        int versionCode = 0;
        int releaseType = 0;
        int number = 0;
        LegacySettings legacy;
        int fm[FM_BLOCK_WORDS] = {};
    };

    void ListDevices();
    // false when the pass ends with this device.
    bool Examine(const CStringX& name);
    bool ExamineConnected();
    bool ExamineNotConnected();
    bool ReadIdentity();
    void ReadAddress();
    void ReadName();
    void ReadVersion();
    void ReadVersionOf(const BYTE (&version)[VERSION_BYTES], bool read);
    void SettleHeldKeys(const HeldDfuKeys& held, bool versionKeyEmpty);
    void ReadVersionOfOlderFirmware(bool fromVersionKey);
    void ReadSettings();
    void ReadFeatureBits(int bits);
    void ReadOldVoxAndEdr();
    void ReadSpeedDialNumbers();
    void ReadFmBlock();
    void ReadRadioValues();
    void ReadPowerTableAddress();
    void CompareWithFirstOfPair();
    void Store();
    void CheckCounts();

    bool ReadKey(WORD key, BYTE* buffer, UINT length);
    bool ReadWord(WORD key, int& value);
    int& ScanIdOfDevice();
    bool VersionBelow(int major, int minor) const
    {
        return CompareVersion(m_major, m_minor, major, minor) < 0;
    }
    bool VersionAbove(int major, int minor) const
    {
        return CompareVersion(m_major, m_minor, major, minor) > 0;
    }

    ConnectedDevice& m_connectedDevice;
    const DeviceSettings* m_settingsToWrite;
    int m_result;
    bool m_linkLost = false;
    int m_writeBacks = 0;
    bool m_writeBackRefused = false;
    DFUTransportCOM m_transport;

    // The connected device as this pass finds it, taken once its HID handles
    // are closed.
    ConnectedDevice m_found;

    int m_scanIds[SCAN_CAPACITY] = {};
    int m_scanCount = 0;
    int m_accepted = 0;
    int m_connected = 0;
    int m_notConnected = 0;
    bool m_pairMismatch = false;
    bool m_identityKnown = true;

    // Kept from one device to the next.
    CString m_name;
    CString m_addressText;
    int m_major = 0;
    int m_minor = 0;
    CString m_speedDialNumbers[SPEED_DIAL_COUNT];

    DeviceValues m_device;
};

int DfuRecognitionPass::Run()
{
    m_connectedDevice.CloseHidHandles();
    m_found = m_connectedDevice;
    DFUTransportUSB::init();
    ListDevices();
    DFUTransportUSB::deinit();
    if (m_linkLost)
        return RECOGNITION_NOTHING_FOUND;
    if (m_result == RECOGNITION_RECOGNIZED || m_result == RECOGNITION_RECOGNIZED_MANAGEMENT_MODE)
        CheckCounts();
    m_connectedDevice = m_found;
    return m_result;
}

void DfuRecognitionPass::ListDevices()
{
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    m_scanCount = ScanUsbDevices(m_scanIds, SCAN_CAPACITY);
    if (m_scanCount == 0)
        return;
    m_found.m_productId = 0;
    for (CStringListX::Position position = names.GetHeadPosition(); static_cast<CStringX*>(position);)
    {
        if (!Examine(names.GetNext(position)))
            return;
    }
}

bool DfuRecognitionPass::Examine(const CStringX& name)
{
    CString path = DFUTransportUSB::PathInternal(name).GetBuffer();
    int vendorId = 0;
    int pathProductId = 0;
    if (!ParsePathIds(path, vendorId, pathProductId) || vendorId != MAKER_USB_VENDOR_ID ||
        !IsScanAcceptedProductId(pathProductId))
        return true;
    ++m_accepted;
    if (m_found.m_productId == 0)
        m_found.m_productId =
            pathProductId >= FIRMWARE_MODE_BIT ? pathProductId - FIRMWARE_MODE_BIT : pathProductId;
    if (m_accepted > (m_found.m_productId == PRODUCT_PAIR ? 2 : 1))
    {
        m_result = RECOGNITION_MORE_FOUND;
        return false;
    }
    m_device = DeviceValues();
    if (pathProductId != ID_NOT_CONNECTABLE && DFURequestsUSB::ConnectDevice(path.GetString(), m_transport))
    {
        if (!ExamineConnected())
            return false;
    }
    else if (!ExamineNotConnected())
        return false;
    // The second half of a pair whose first half is in firmware-management mode is not stored.
    if (m_found.m_productId == PRODUCT_PAIR && m_accepted == 2 && m_scanIds[0] == PRODUCT_PAIR_MANAGEMENT)
        return true;
    Store();
    return true;
}

bool DfuRecognitionPass::ExamineConnected()
{
    ++m_connected;
    if (!ReadIdentity())
        return false;
    ReadVersion();
    if (m_settingsToWrite && !m_linkLost)
    {
        ++m_writeBacks;
        m_writeBackRefused |= !WriteBackSettingsOverDfu(m_transport, m_found.m_productId, *m_settingsToWrite);
    }
    ReadSettings();
    if (m_linkLost)
        return false;
    if (!IsTargetProduct(m_found.m_productId, m_device.productWord))
    {
        m_result = RECOGNITION_OTHER_DEVICE;
        return false;
    }
    m_result = RECOGNITION_RECOGNIZED;
    if (ScanIdOfDevice() == ID_UNCONFIGURED && m_identityKnown)
    {
        WriteUsbIdentity(m_transport, m_device.productWord);
        m_result = RECOGNITION_ACTIVATED;
        return false;
    }
    if (m_found.m_productId == PRODUCT_PAIR && m_accepted == 2)
        CompareWithFirstOfPair();
    return true;
}

// Firmware-management mode, or a device that cannot be connected: no key is read or written.
bool DfuRecognitionPass::ExamineNotConnected()
{
    ++m_notConnected;
    int scanId = ScanIdOfDevice();
    if (scanId != ID_NOT_CONNECTABLE && !IsTargetProduct(m_found.m_productId, scanId - FIRMWARE_MODE_BIT))
    {
        if ((m_scanIds[0] == PRODUCT_PAIR_MANAGEMENT) == (m_scanIds[1] == PRODUCT_PAIR_MANAGEMENT))
        {
            m_result = RECOGNITION_OTHER_DEVICE;
            return false;
        }
        m_found.m_deviceRecognized = TRUE;
        m_device.productWord = m_found.m_productId;
        m_found.m_deviceStatusWord = m_found.m_productId;
        m_result = RECOGNITION_RECOGNIZED_MANAGEMENT_MODE;
        return true;
    }
    m_found.m_deviceRecognized = TRUE;
    int runId = scanId - FIRMWARE_MODE_BIT;
    m_device.productWord = IsOneOf(runId, {0x4D35, 0x4D55, 0x4D45, 0x4D65, 0x5050, 0x4D30, 0x4D40, 0x5060,
                                           0x5061, 0x5070, 0x5080})
                               ? runId
                               : m_found.m_productId;
    m_found.m_deviceStatusWord = scanId;
    m_result = RECOGNITION_RECOGNIZED_MANAGEMENT_MODE;
    return true;
}

// The product word, the camera's drive, the address and the name; false when
// the pass ends here.
bool DfuRecognitionPass::ReadIdentity()
{
    if (!ReadWord(DFU_KEY_PRODUCT_ID, m_device.productWord))
    {
        m_device.productWord = PRODUCT_NAME_FALLBACK;
        m_identityKnown = false;
        m_device.keyMissing = true;
    }
    if (m_linkLost)
        return false;
    if (m_found.m_productId == ID_UNCONFIGURED || m_found.m_productId == ID_NOT_CONNECTABLE)
        m_found.m_productId = m_device.productWord;
    if (m_device.productWord == PRODUCT_CAMERA && !CameraDriveFound())
    {
        m_result = RECOGNITION_NO_CAMERA_DRIVE;
        return false;
    }
    ReadAddress();
    ReadName();
    return true;
}

void DfuRecognitionPass::ReadAddress()
{
    BYTE address[DFU_ADDRESS_BYTES];
    if (!ReadKey(DFU_KEY_ADDRESS, address, DFU_ADDRESS_BYTES))
    {
        m_addressText.Empty();
        return;
    }
    m_addressText = FormatDfuAddressText(address);
    if (IsAddressAboveThreshold(m_found.m_productId, LowAddress(address)))
        WriteRadioConfiguration(m_transport, m_found.m_productId);
}

void DfuRecognitionPass::ReadName()
{
    CString fallbackName;
    GetProductName(fallbackName, PRODUCT_NAME_FALLBACK, FALSE);
    BYTE name[NAME_BYTES];
    if (!ReadKey(KEY_NAME, name, NAME_BYTES))
    {
        m_name = fallbackName;
        m_identityKnown = false;
        return;
    }
    m_name = DecodeAnsiDeviceText(name, NAME_BYTES);
    if (!m_device.keyMissing)
        return;
    // Without the product key, the model text inside the name tells the product.
    CString secondName;
    GetProductName(secondName, PRODUCT_NAME_SECOND, FALSE);
    if (!fallbackName.IsEmpty() && m_name.Find(fallbackName) >= 0)
    {
        m_device.productWord = PRODUCT_NAME_FALLBACK;
        m_identityKnown = true;
    }
    else if (!secondName.IsEmpty() && m_name.Find(secondName) >= 0)
    {
        m_device.productWord = PRODUCT_NAME_SECOND;
        m_identityKnown = true;
    }
}

void DfuRecognitionPass::ReadVersion()
{
    BYTE version[VERSION_BYTES];
    bool read = ReadKey(DFU_KEY_VERSION, version, VERSION_BYTES);
    const bool keyEmpty = !read || version[0] == 0;
    HeldDfuKeys held;
    const bool holds =
        m_device.productWord != PRODUCT_CAMERA && !m_linkLost && HeldDfuKeys::Load(m_addressText, held);
    // With the version key among them, the key alone tells what the device
    // runs: they are settled before anything else is read, and an empty key
    // reads as the held version, the firmware the device still runs.
    const HeldDfuKey* heldVersion = holds ? held.Find(DFU_KEY_VERSION) : nullptr;
    if (heldVersion)
        SettleHeldKeys(held, keyEmpty);
    if (heldVersion && keyEmpty && heldVersion->bytes.size() == VERSION_BYTES)
    {
        std::copy_n(heldVersion->bytes.begin(), VERSION_BYTES, version);
        read = true;
    }
    ReadVersionOf(version, read);
    if (holds && !heldVersion)
        SettleHeldKeys(held, keyEmpty);
}

void DfuRecognitionPass::ReadVersionOf(const BYTE (&version)[VERSION_BYTES], bool read)
{
    if (m_device.productWord == PRODUCT_CAMERA)
    {
        // The camera numbers its version the other way round.
        m_major = read ? version[3] : 1;
        m_minor = read ? version[2] : 0;
        m_device.releaseType = read ? version[1] : 1;
        m_device.number = read ? version[0] : 0;
        return;
    }
    if (read && version[0] != 0)
    {
        m_device.versionCode = version[0];
        m_device.releaseType = version[3];
        m_device.number = version[2];
    }
    if (IsOneOf(m_device.productWord, {0x4D10, 0x4D30, 0x4D40}))
        ReadVersionOfOlderFirmware(read && version[0] != 0);
    else if (!read || version[0] == 0)
        m_device.versionCode = GetDfuDefaultVersionCode(m_device.productWord);
    m_major = m_device.versionCode / 10;
    m_minor = m_device.versionCode % 10;
}

// The keys an update cleared on this device before a run that did not end
// updated: a device that runs the firmware it ran then gets them back before
// its settings are read; one that runs other firmware keeps that firmware's.
// A device that does not take them keeps them held for its next recognition.
void DfuRecognitionPass::SettleHeldKeys(const HeldDfuKeys& held, bool versionKeyEmpty)
{
    const FirmwareVersion running{m_major, m_minor, m_device.releaseType, m_device.number};
    switch (held.FateOn(versionKeyEmpty, running, HELD_KEYS_AFTER_FAILURE))
    {
    case HELD_KEYS_GIVE_BACK:
        if (m_linkLost || !held.WriteBack(m_transport))
            return;
        break;
    case HELD_KEYS_RELEASE:
        break;
    case HELD_KEYS_KEEP:
        return;
    }
    HeldDfuKeys::Release(held.m_owner);
}

// Key 0x0293 of the first models: codes 4 to 31 there replace the version key,
// which is then cleared.
void DfuRecognitionPass::ReadVersionOfOlderFirmware(bool fromVersionKey)
{
    BYTE older[VERSION_BYTES];
    bool read = ReadKey(DFU_KEY_VERSION_CODE, older, VERSION_BYTES);
    int code = older[0];
    bool replaces = code >= 4 && code <= 31;
    if (fromVersionKey)
    {
        if (!read)
            return;
        int saved = m_device.versionCode;
        m_device.releaseType = 0;
        m_device.number = 0;
        if (code == 3 || saved == 32 || !replaces)
            return;
        ClearVersionKey(m_transport);
        m_device.versionCode = code;
        return;
    }
    if (!read)
    {
        m_device.versionCode = GetDfuDefaultVersionCode(m_device.productWord);
        return;
    }
    m_device.versionCode = code;
    if (replaces)
        ClearVersionKey(m_transport);
}

void DfuRecognitionPass::ReadSettings()
{
    int product = m_device.productWord;
    if (IsOneOf(product, {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070,
                          0x5030, 0x5080, 0x5040, 0x5050}))
    {
        if (VersionBelow(4, 0))
            ReadOldVoxAndEdr();
        else if (VersionBelow(5, 0))
        {
            ReadFeatureBits(BITS_0_TO_6);
            if (VersionAbove(4, 2))
                ReadSpeedDialNumbers();
        }
        else
        {
            ReadFeatureBits(BITS_0_TO_6_8);
            ReadSpeedDialNumbers();
        }
        if (IsOneOf(product, {0x5040, 0x5050}))
            ReadFmBlock();
    }
    else if (product == 0x6000)
    {
        ReadFeatureBits(0x17D);
        ReadSpeedDialNumbers();
    }
    else if (product == 0x4D21)
    {
        ReadFeatureBits(0x100);
        ReadSpeedDialNumbers();
    }
    else if (IsOneOf(product, {0x4D75, 0x5011}))
    {
        ReadFeatureBits(BITS_0_TO_6_8);
        ReadSpeedDialNumbers();
    }
    else if (product == 0x4040)
        ReadFeatureBits(BITS_0_TO_6_8_9);
    else if (product == 0x2020)
    {
        ReadFeatureBits(VersionBelow(1, 1) ? BITS_0_TO_6_8 : BITS_0_TO_6_8_9);
        ReadSpeedDialNumbers();
    }
    else if (IsOneOf(product, {0x6110, 0x6111, 0x6120, 0x6121}))
    {
        ReadFeatureBits(0x37C);
        ReadSpeedDialNumbers();
    }
    else if (IsOneOf(product, {0x4110, 0x4111, 0x4112, 0x4113}))
    {
        ReadFeatureBits(BITS_0_TO_6);
        ReadSpeedDialNumbers();
    }
    else if (product == 0x4120)
    {
        ReadFeatureBits(0x77F);
        ReadSpeedDialNumbers();
    }
    else if (IsOneOf(product, {0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450}))
    {
        ReadFeatureBits(0x005);
        ReadSpeedDialNumbers();
    }
    else if (product == 0x6430)
    {
        ReadFeatureBits(0x001);
        ReadSpeedDialNumbers();
    }
    else if (IsOneOf(product, {0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65}))
    {
        ReadFeatureBits(VersionBelow(2, 0) ? BITS_0_TO_5 : BITS_0_TO_5 | 0x100);
        if (IsOneOf(product, {0x4D35, 0x4D55}))
            ReadPowerTableAddress();
        if (VersionAbove(1, 2))
            ReadSpeedDialNumbers();
        if (IsOneOf(product, {0x4D15, 0x4D45, 0x4D65}))
            ReadFmBlock();
    }
    else if (product == 0x4D85)
    {
        ReadFeatureBits(BITS_0_TO_5 | 0x100);
        ReadSpeedDialNumbers();
        ReadFmBlock();
    }
    else if (IsOneOf(product, {0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010}))
        ReadFeatureBits(BITS_0_TO_5);
    else if (product == 0x4021)
        ReadFeatureBits(0x001);
    else if (product == 0x5210)
        ReadRadioValues();
}

void DfuRecognitionPass::ReadFeatureBits(int bits)
{
    int word = 0;
    bool read = ReadWord(KEY_FEATURE_BITS, word);
    for (const FeatureBit& feature : g_featureBits)
    {
        if (!(bits & (1 << feature.bit)))
            continue;
        int unread = feature.unreadValue;
        if (feature.bit == 8 && m_device.productWord == PRODUCT_SIDETONE_ON)
            unread = 1;
        m_device.legacy.*feature.field = read ? (word >> feature.bit) & 1 : unread;
    }
}

// Before firmware 4.0: VOX in words of their own, EDR from its feature mask.
void DfuRecognitionPass::ReadOldVoxAndEdr()
{
    if (!ReadWord(KEY_VOX_INTERCOM, m_device.legacy.voxIntercom))
        m_device.legacy.voxIntercom = 0;
    if (!ReadWord(KEY_VOX_PHONE, m_device.legacy.voxPhone))
        m_device.legacy.voxPhone = 0;
    // These families keep 1 for an enabled EDR here, and the setting page reads it so.
    BYTE mask[EDR_MASK_BYTES];
    bool read = ReadKey(KEY_EDR_MASK, mask, EDR_MASK_BYTES);
    m_device.legacy.edrOff = read && std::equal(mask, mask + EDR_MASK_BYTES, g_edrEnabledMask) ? 1 : 0;
}

void DfuRecognitionPass::ReadSpeedDialNumbers()
{
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
    {
        BYTE units[2 * SPEED_DIAL_UNITS];
        m_speedDialNumbers[i].Empty();
        if (ReadKey(static_cast<WORD>(KEY_SPEED_DIAL_FIRST + i), units, sizeof units))
            DecodeSpeedDialNumber(m_speedDialNumbers[i], units);
    }
}

void DfuRecognitionPass::ReadFmBlock()
{
    BYTE block[2 * FM_BLOCK_WORDS];
    bool read = ReadKey(KEY_FM_BLOCK, block, sizeof block);
    for (int i = 0; i < FM_BLOCK_WORDS; ++i)
        m_device.fm[i] = block[2 * i] | block[2 * i + 1] << 8;
    if (!read)
        m_device.fm[0] = FM_BLOCK_MARKER;
    if (m_device.fm[0] == FM_BLOCK_MARKER || m_device.fm[0] == FM_MARKER_OTHER)
        return;
    std::fill(std::begin(m_device.fm), std::end(m_device.fm), 0);
    m_device.fm[0] = FM_BLOCK_MARKER;
    if (!m_linkLost)
        ResetFmBlock(m_transport);
}

void DfuRecognitionPass::ReadRadioValues()
{
    int gain = 0;
    if (!ReadWord(KEY_RADIO_TRANSMIT_GAIN, gain))
        m_device.legacy.radioTransmitGain = 15;
    else
        m_device.legacy.radioTransmitGain = gain < 14 ? 12 : gain > 16 ? 17 : 15;
    int milliseconds = 0;
    int seconds = ReadWord(KEY_AUDIO_CHANNEL_TIMEOUT, milliseconds) ? milliseconds / 1000 : 0;
    m_device.legacy.audioChannelTimeout = seconds < 3 || seconds > 60 ? 5 : seconds;
}

// 0x4D35 and 0x4D55 read the address again: a unit at or below its threshold
// gets the power table.
void DfuRecognitionPass::ReadPowerTableAddress()
{
    BYTE address[DFU_ADDRESS_BYTES];
    if (!ReadKey(DFU_KEY_ADDRESS, address, DFU_ADDRESS_BYTES))
        return;
    m_addressText = FormatDfuAddressText(address);
    if (!IsAddressAboveThreshold(m_found.m_productId, LowAddress(address)))
        WritePowerTable(m_transport);
}

// The second device of a 0x5310 pair: both addresses in the text, and a pair
// whose halves differ is reported in firmware-management mode.
void DfuRecognitionPass::CompareWithFirstOfPair()
{
    const DeviceSettings& first = m_found.m_deviceSettings;
    m_addressText = first.m_buildNumber + " _ " + m_addressText;
    int& scanId = ScanIdOfDevice();
    bool differs = m_name != first.m_modelName || first.CompareFirmwareVersion(m_major, m_minor) != 0 ||
                   first.m_firmwareVersion.m_releaseType != m_device.releaseType ||
                   first.m_firmwareVersion.m_number != m_device.number ||
                   m_found.m_deviceStatusWord != scanId;
    if (!differs)
        return;
    m_pairMismatch = true;
    m_found.m_deviceRecognized = TRUE;
    m_device.productWord = m_found.m_productId;
    scanId += FIRMWARE_MODE_BIT;
    m_found.m_deviceStatusWord = scanId;
    m_result = RECOGNITION_RECOGNIZED_MANAGEMENT_MODE;
}

void DfuRecognitionPass::Store()
{
    DeviceSettings& record = m_found.m_deviceSettings;
    record.m_managerVersionMajor = 1;
    record.m_managerVersionMinor = 2;
    record.m_productId = m_device.productWord;
    record.m_modelName = m_name;
    record.m_firmwareVersion = {m_major, m_minor, m_device.releaseType, m_device.number};
    record.m_versionExtra[0] = 0;
    record.m_deviceVersion01 = FirmwareVersion();
    record.m_deviceVersion01Extra = 0;
    record.m_deviceVersion02 = FirmwareVersion();
    record.m_deviceVersion02Extra = 0;
    record.m_buildNumber = m_addressText;
    record.m_hardwareVersionText.Empty();
    const LegacySettings& legacy = m_device.legacy;
    record.m_voxPhone = legacy.voxPhone;
    record.m_voxIntercom = legacy.voxIntercom;
    record.m_edrOff = legacy.edrOff;
    record.m_voicePrompt = legacy.voicePrompt;
    record.m_plc = legacy.plc;
    record.m_highQualityA2dp = legacy.highQualityA2dp;
    record.m_micBoost = legacy.micBoost;
    record.m_sidetone = legacy.sidetone;
    record.m_zarerozoOff = legacy.zarerozoOff;
    record.m_autoGainControlOff = legacy.autoGainControlOff;
    record.m_radioTransmitGain = legacy.radioTransmitGain;
    record.m_audioChannelTimeout = legacy.audioChannelTimeout;
    // Block words 0..13 are words 42..55; block word 14 is the region.
    for (int i = 0; i + 1 < FM_BLOCK_WORDS; ++i)
        record.m_settings[WORD_FM_BLOCK_MARKER + i] = m_device.fm[i];
    record.m_settings[WORD_FM_REGION] = m_device.fm[FM_BLOCK_WORDS - 1];
    record.m_settings[SETTINGS_WORD_COUNT - 1] = 0;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        record.m_speedDialNumbers[i] = m_speedDialNumbers[i];

    m_found.m_deviceRecognized = TRUE;
    m_found.m_deviceStatusWord = ScanIdOfDevice();
    GetSettingSubPages(record.m_productId, m_major, m_minor, &m_found.m_subPageCount, m_found.m_subPageKinds,
                       &m_found.m_subPageIndex, m_found.m_deviceVariantA);
}

// The USB scan against the devices listed and connected.
void DfuRecognitionPass::CheckCounts()
{
    int expected = m_found.m_productId == PRODUCT_PAIR ? 2 : 1;
    int runMode = 0;
    for (int i = 0; i < expected; ++i)
    {
        if (m_scanIds[i] >= 1 && m_scanIds[i] <= RUN_MODE_LAST_ID)
            ++runMode;
    }
    int managementMode = expected - runMode;
    if (m_scanCount < expected)
        m_result = RECOGNITION_FEWER_OBTAINED;
    else if (m_scanCount > expected)
        m_result = RECOGNITION_MORE_OBTAINED;
    else if (m_scanCount < m_accepted)
        m_result = RECOGNITION_MORE_FOUND;
    else if (m_scanCount > m_accepted)
        m_result = RECOGNITION_FEWER_FOUND;
    else if (!m_pairMismatch && (runMode != m_connected || managementMode != m_notConnected))
        m_result = RECOGNITION_ODD_INTERFACES;
}

// Reads into a buffer cleared first; a failed read leaves it cleared. Once a
// device is lost nothing more is asked of it.
bool DfuRecognitionPass::ReadKey(WORD key, BYTE* buffer, UINT length)
{
    std::fill_n(buffer, length, BYTE(0));
    if (m_linkLost)
        return false;
    WORD words = 0;
    DFUEngine::Result result = m_transport.BCCMDGetPS(key, buffer, length, &words);
    if (result)
        return true;
    std::fill_n(buffer, length, BYTE(0));
    m_linkLost = IsLinkLost(result);
    return false;
}

bool DfuRecognitionPass::ReadWord(WORD key, int& value)
{
    BYTE word[2];
    if (!ReadKey(key, word, sizeof word))
        return false;
    value = word[0] | word[1] << 8;
    return true;
}

// The USB scan's id at the position of this device among the accepted ones.
int& DfuRecognitionPass::ScanIdOfDevice()
{
    // At most two devices are accepted before the pass ends.
    return m_scanIds[std::clamp(m_accepted - 1, 0, SCAN_CAPACITY - 1)];
}
} // namespace

void RecognizeOverDfu(ConnectedDevice& device, const DeviceSettings* settingsToWrite, int& result,
                      BOOL* settingsWritten, BOOL afterRun)
{
    const int onEntry = result;
    for (int pass = 1;; ++pass)
    {
        DfuRecognitionPass recognition(device, settingsToWrite, onEntry);
        result = recognition.Run();
        if (settingsWritten)
            *settingsWritten = recognition.SettingsWritten();
        if (!afterRun || result != RECOGNITION_NOTHING_FOUND || pass == SETTLING_PASSES ||
            !SleepUnlessStopped(SETTLING_PAUSE_MS, BoundRunStop()))
            return;
    }
}
