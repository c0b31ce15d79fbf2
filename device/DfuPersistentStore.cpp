/*
 * Writes settings and fixed configuration into the persistent store of a connected DFU device.
 * DfuPersistentStore::WriteWords packs words low byte first into a cleared 512-byte buffer and
 * sends it as one key through BCCMDSetPS. WriteWord and this file's local helpers all go through
 * it, building a store around the transport for each write. WriteBackSettingsOverDfu picks the
 * keys to write by product id and by the record's firmware version, and WriteRadioConfiguration
 * uses the first row of g_radioRows that lists the product. WriteMatchingDfuDevices gives the
 * caller a store only for devices that CheckDfuDevices finds matching the record.
 */
#include "device/DfuPersistentStore.h"

#include "model/SpeedDialNumber.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/usb/MakerUsbVendorId.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// The upper bound of any single key write: words beyond 256 and lengths beyond 512 bytes are cut
// off.
constexpr UINT WRITE_BUFFER_BYTES = 512;
constexpr WORD KEY_FEATURE_BITS = 0x028E;
constexpr WORD KEY_VOX_INTERCOM = 0x0298;
constexpr WORD KEY_VOX_PHONE = 0x0299;
constexpr WORD KEY_EDR_MASK = 0x00EF;
constexpr WORD KEY_SPEED_DIAL_FIRST = 0x2280;
constexpr WORD KEY_FM_BLOCK = 0x029F;
constexpr WORD KEY_RADIO_TRANSMIT_GAIN = 0x02AC;
constexpr WORD KEY_AUDIO_CHANNEL_TIMEOUT = 0x02AA;
constexpr WORD KEY_POWER_TABLE = 0x0031;
constexpr WORD KEY_USB_VENDOR = 0x02BE;
// WriteUsbIdentity writes the same three words into each of these keys.
constexpr WORD KEY_USB_FLAGS[] = {0x02BD, 0x02C7, 0x02D4};
constexpr int FM_BLOCK_WORDS = 15;
// Added to the run-mode product id to give the product id in DFU mode.
constexpr int FIRMWARE_MODE_BIT = 0x8000;
constexpr UINT EDR_MASK_BYTES = 8;

// The feature mask of key 0x00EF with EDR enabled and disabled.
const BYTE kEdrEnabledMask[EDR_MASK_BYTES] = {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83};
// WriteOldEdrMask only replaces a stored mask that equals one of these two, and it replaces it
// with the other.
const BYTE kEdrDisabledMask[EDR_MASK_BYTES] = {0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83};

bool WriteWords(DFUTransportCOM& transport, WORD key, const WORD* words, int count, UINT lengthBytes)
{
    // The store is built around the transport for this one write and holds only a reference to it.
    return DfuPersistentStore(transport).WriteWords(key, words, count, lengthBytes);
}

bool WriteWords(DFUTransportCOM& transport, WORD key, std::initializer_list<WORD> words)
{
    // The length is exactly two bytes per word given, so {a, b} writes a 4-byte key.
    return WriteWords(transport, key, words.begin(), static_cast<int>(words.size()),
                      2 * static_cast<UINT>(words.size()));
}

bool WriteWord(DFUTransportCOM& transport, WORD key, int value)
{
    return DfuPersistentStore(transport).WriteWord(key, value);
}

bool WriteFeatureBits(DFUTransportCOM& transport, const DeviceSettings& record)
{
    return WriteWords(transport, KEY_FEATURE_BITS, {record.GetFeatureBitsWord(), 0});
}

// Firmware before 4.0 keeps EDR in its feature mask, and the record holds 1
// for an enabled EDR. When the device holds the mask of the other choice it
// takes the record's; a mask of any other form, or none, is left alone.
bool WriteOldEdrMask(DFUTransportCOM& transport, const DeviceSettings& record)
{
    BYTE held[EDR_MASK_BYTES] = {};
    WORD words = 0;
    // An unreadable mask counts as taken, so it never makes the write-back fail.
    if (!transport.BCCMDGetPS(KEY_EDR_MASK, held, EDR_MASK_BYTES, &words))
        return true;
    // A nonzero m_edrOff means EDR is enabled here, so it selects the enabled mask as the one
    // wanted.
    const BYTE* wanted = record.m_edrOff ? kEdrEnabledMask : kEdrDisabledMask;
    const BYTE* other = record.m_edrOff ? kEdrDisabledMask : kEdrEnabledMask;
    // A mask that already equals wanted, or has any other form, is left alone and reported as
    // taken.
    if (!std::equal(held, held + EDR_MASK_BYTES, other))
        return true;
    return static_cast<bool>(transport.BCCMDSetPS(KEY_EDR_MASK, wanted, EDR_MASK_BYTES));
}

bool WriteSpeedDialNumbers(DFUTransportCOM& transport, const DeviceSettings& record)
{
    bool taken = true;
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
    {
        WORD units[SPEED_DIAL_UNITS];
        EncodeSpeedDialNumber(units, record.m_speedDialNumbers[i]);
        // Every key is written even after a failure, and taken ends false if any one of them was
        // refused.
        taken &= WriteWords(transport, static_cast<WORD>(KEY_SPEED_DIAL_FIRST + i), units, SPEED_DIAL_UNITS,
                            2 * SPEED_DIAL_UNITS);
    }
    return taken;
}

// Words 42..55, then the region (word 41).
bool WriteFmBlock(DFUTransportCOM& transport, const DeviceSettings& record)
{
    WORD block[FM_BLOCK_WORDS];
    // The loop stops at i = 13, so the 15th block word is filled from the region below.
    for (int i = 0; i + 1 < FM_BLOCK_WORDS; ++i)
        block[i] = static_cast<WORD>(record.m_settings[WORD_FM_BLOCK_MARKER + i]);
    block[FM_BLOCK_WORDS - 1] = static_cast<WORD>(record.m_settings[WORD_FM_REGION]);
    return WriteWords(transport, KEY_FM_BLOCK, block, FM_BLOCK_WORDS, 2 * FM_BLOCK_WORDS);
}

bool IsOneOf(ProductId productId, std::initializer_list<ProductId> ids)
{
    return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

// clang-format off
// Key 0x0031 of the radio configuration, one table per product group.
const WORD g_radioTableA[] = {
    0x0B00, 0x0000, 0x1100, 0x0000, 0x0000, 0x1600, 0x0000, 0x1100, 0x0000, 0x0800, 0x2700, 0x0000, 0x1600,
    0x0000, 0x1000,
};
const WORD g_radioTableB[] = {
    0x0B00, 0x0000, 0x1100, 0x0000, 0x0000, 0x1200, 0x0000, 0x1100, 0x0000, 0x0400, 0x1900, 0x0000, 0x1600,
    0x0000, 0x0800,
};
const WORD g_radioTableC[] = {
    0x1600, 0x0050, 0x1900, 0x0050, 0xFC00, 0x1E00, 0x0050, 0x2000, 0x0050, 0x0000, 0x1C00, 0x0040, 0x1E00,
    0x0040, 0x0400, 0x1D00, 0x0030, 0x1F00, 0x0030, 0x0800, 0x1F00, 0x0020, 0x2100, 0x0020, 0x0C00, 0x2000,
    0x0000, 0x2200, 0x0000, 0x1000,
};
const WORD g_radioTableD[] = {
    0x0500, 0x0000, 0x0600, 0x0000, 0xFA00, 0x0A00, 0x0000, 0x0A00, 0x0000, 0xFE00, 0x0F00, 0x0000, 0x1100,
    0x0000, 0x0200, 0x1500, 0x0000, 0x1700, 0x0000, 0x0600, 0x1C00, 0x0000, 0x1E00, 0x0000, 0x0A00,
};
const WORD g_radioTableE[] = {
    0x0F00, 0x0000, 0x1100, 0x0000, 0x0200, 0x1500, 0x0000, 0x1700, 0x0000, 0x0600, 0x1C00, 0x0000, 0x1E00,
    0x0000, 0x0A00, 0x0000, 0x2200, 0x0000, 0x1000,
};
const WORD g_powerTable[] = {
    0x2A00, 0x0050, 0x3100, 0x0050, 0xFC00, 0x2700, 0x0040, 0x2E00, 0x0040, 0x0000, 0x2800, 0x0030, 0x2E00,
    0x0030, 0x0400, 0x2B00, 0x0020, 0x3100, 0x0020, 0x0800, 0x2E00, 0x0010, 0x3600, 0x0010, 0x0C00, 0x3800,
    0x0000, 0x3A00, 0x0000, 0x1000,
};
// clang-format on

// One row of the radio configuration; -1 marks a key the row does not write.
struct RadioRow
{
    // WriteRadioConfiguration stops at the first row that lists a product, so a product listed in
    // a later row too would never reach that row.
    std::initializer_list<ProductId> products;
    int key0017;
    int key0021;
    int key002D;
    const WORD* table;
    // Must equal the number of words in table; it sets both the words copied and the key's length
    // of 2 * tableWords bytes.
    int tableWords;
    int key01F6;
    int key0209;
    int key0242;
};

// clang-format off
const RadioRow g_radioRows[] = {
    {{0x4D15, 0x4D45, 0x4D65, 0x5040, 0x5050}, 0x0010, 0x0008, -1, g_radioTableA, 15, -1, -1, -1},
    {{0x4D05, 0x4D35, 0x4D55, 0x4D85}, 0x0008, 0x0008, 0x0008, g_radioTableB, 15, 0x0027, 0x0001, 0x0000},
    {{0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50}, 0x0010, 0x000C, 0x0010, g_radioTableC, 30, 0x0027, 0x0001, 0x0000},
    {{0x6110}, 0x000A, 0x000A, 0x0010, g_radioTableD, 25, 0x0027, 0x0001, 0x0000},
    {{0x6120}, 0x000A, 0x000A, 0x000A, g_radioTableE, 19, 0x0027, 0x0001, 0x0000},
};
// clang-format on

void WriteWordIfGiven(DFUTransportCOM& transport, WORD key, int value)
{
    // Any negative value skips the key, and the result of the write is dropped.
    if (value >= 0)
        WriteWord(transport, key, value);
}
} // namespace

BOOL DfuPersistentStore::WriteWords(WORD key, const WORD* words, int count, UINT lengthBytes)
{
    BYTE buffer[WRITE_BUFFER_BYTES] = {};
    // Capped at 256 words so the packing stays inside the buffer; a negative count packs no words.
    int stored = std::min<int>(count, WRITE_BUFFER_BYTES / 2);
    for (int i = 0; i < stored; ++i)
    {
        buffer[2 * i] = static_cast<BYTE>(words[i]);
        buffer[2 * i + 1] = static_cast<BYTE>(words[i] >> 8);
    }
    // lengthBytes sets how much is sent: 2 words with lengthBytes 8 send 4 data bytes followed by
    // 4 zeros, and a lengthBytes below 2 * count sends only the leading bytes.
    return m_transport.BCCMDSetPS(key, buffer, std::min(lengthBytes, WRITE_BUFFER_BYTES)) ? TRUE : FALSE;
}

BOOL DfuPersistentStore::WriteWord(WORD key, int value)
{
    // Only the low 16 bits remain, so 70000 becomes 4464.
    WORD word = static_cast<WORD>(value);
    return WriteWords(key, &word, 1, sizeof word);
}

BOOL DfuPersistentStore::WriteBytes(WORD key, const BYTE* bytes, UINT length)
{
    // Unlike WriteWords, the bytes are sent without packing and without a length cap.
    return m_transport.BCCMDSetPS(key, bytes, length) ? TRUE : FALSE;
}

DfuDeviceCheck WriteMatchingDfuDevices(const DeviceSettings& record, int deviceLimit,
                                       const std::function<void(DfuPersistentStore& store)>& write)
{
    return CheckDfuDevices(record, deviceLimit,
                           [&](DFUTransportCOM& transport)
                           {
                               // Each store exists only for one device's call, and write runs only
                               // for devices that have matched so far.
                               DfuPersistentStore store(transport);
                               write(store);
                           });
}

BOOL WriteBackSettingsOverDfu(DFUTransportCOM& transport, ProductId productId, const DeviceSettings& record)
{
    // Starts true, so a product in no group reports TRUE with nothing written.
    bool taken = true;
    // Products that kept VOX in words of their own before firmware 4.0.
    if (IsOneOf(productId, {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070,
                            0x5030, 0x5080, 0x5040, 0x5050}))
    {
        // The record's version decides, not the device's: a record at 3.9 writes the VOX words and
        // the EDR mask, and one at 4.0 writes the feature bits.
        if (record.CompareFirmwareVersion(4, 0) < 0)
        {
            taken &= WriteWord(transport, KEY_VOX_INTERCOM, record.m_voxIntercom);
            taken &= WriteWord(transport, KEY_VOX_PHONE, record.m_voxPhone);
            taken &= WriteOldEdrMask(transport, record);
        }
        else
        {
            taken &= WriteFeatureBits(transport, record);
            // Only strictly above 4.2: a record at 4.3 writes the speed dials, and one at 4.2 does
            // not.
            if (record.CompareFirmwareVersion(4, 2) > 0)
                taken &= WriteSpeedDialNumbers(transport, record);
        }
        // These two products get the FM block at any firmware version.
        if (IsOneOf(productId, {0x5040, 0x5050}))
            taken &= WriteFmBlock(transport, record);
    }
    else if (IsOneOf(productId, {0x6000, 0x4D21, 0x4D75, 0x5011, 0x2020, 0x6110, 0x6111, 0x6120,
                                 0x6121, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x6420, 0x6470,
                                 0x6460, 0x6480, 0x6490, 0x6440, 0x6450, 0x6430}))
    {
        taken &= WriteFeatureBits(transport, record);
        taken &= WriteSpeedDialNumbers(transport, record);
    }
    else if (IsOneOf(productId, {0x4040, 0x4020, 0x4021, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210,
                                 0x4030, 0x4010}))
    {
        taken &= WriteFeatureBits(transport, record);
    }
    else if (IsOneOf(productId, {0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65}))
    {
        taken &= WriteFeatureBits(transport, record);
        // Only above 1.3: a record at 1.4 writes the speed dials, and one at 1.3 does not.
        if (record.CompareFirmwareVersion(1, 3) > 0)
            taken &= WriteSpeedDialNumbers(transport, record);
        if (IsOneOf(productId, {0x4D15, 0x4D45, 0x4D65}))
            taken &= WriteFmBlock(transport, record);
    }
    else if (productId == 0x4D85)
    {
        taken &= WriteFeatureBits(transport, record);
        taken &= WriteSpeedDialNumbers(transport, record);
        taken &= WriteFmBlock(transport, record);
    }
    else if (productId == 0x5210)
    {
        taken &= WriteWord(transport, KEY_RADIO_TRANSMIT_GAIN, record.m_radioTransmitGain);
        // Seconds in the record become milliseconds in the store, so 5 becomes 5000.
        taken &= WriteWord(transport, KEY_AUDIO_CHANNEL_TIMEOUT, record.m_audioChannelTimeout * 1000);
    }
    return taken;
}

void WriteRadioConfiguration(DFUTransportCOM& transport, ProductId productId)
{
    for (const RadioRow& row : g_radioRows)
    {
        // A product in no row gets no writes at all.
        if (!IsOneOf(productId, row.products))
            continue;
        WriteWordIfGiven(transport, 0x0017, row.key0017);
        WriteWordIfGiven(transport, 0x0021, row.key0021);
        WriteWordIfGiven(transport, 0x002D, row.key002D);
        // Key 0x0031 is always written for a matching row; only the single-word keys can be
        // skipped, and every write's result is dropped.
        WriteWords(transport, 0x0031, row.table, row.tableWords, 2 * row.tableWords);
        WriteWordIfGiven(transport, 0x01F6, row.key01F6);
        WriteWordIfGiven(transport, 0x0209, row.key0209);
        WriteWordIfGiven(transport, 0x0242, row.key0242);
        return;
    }
}

void WritePowerTable(DFUTransportCOM& transport)
{
    // The byte length comes from the array's size, so 30 words give 60 bytes.
    WriteWords(transport, KEY_POWER_TABLE, g_powerTable, static_cast<int>(std::size(g_powerTable)),
               sizeof g_powerTable);
}

void ClearVersionKey(DFUTransportCOM& transport)
{
    // Two zero words make the 4-byte version key all zeros.
    WriteWords(transport, DFU_KEY_VERSION, {0, 0});
}

void ResetFmBlock(DFUTransportCOM& transport)
{
    // Aggregate initialisation sets the 14 words after the marker to zero.
    WORD block[FM_BLOCK_WORDS] = {FM_BLOCK_MARKER};
    WriteWords(transport, KEY_FM_BLOCK, block, FM_BLOCK_WORDS, 2 * FM_BLOCK_WORDS);
}

void WriteUsbIdentity(DFUTransportCOM& transport, int productWord)
{
    WriteWord(transport, KEY_USB_VENDOR, MAKER_USB_VENDOR_ID);
    WriteWord(transport, DFU_KEY_RUN_PRODUCT_ID, productWord);
    // For example, productWord 0x4D10 gives 0xCD10 for DFU mode; WriteWord keeps only the low 16
    // bits of the sum.
    WriteWord(transport, DFU_KEY_DFU_PRODUCT_ID, productWord + FIRMWARE_MODE_BIT);
    for (WORD key : KEY_USB_FLAGS)
        WriteWords(transport, key, {0x00FF, 0x0001, 0x0001});
}

bool IsLinkLost(const DFUEngine::Result& result)
{
    // Four codes mean the device answered, whether it read the key, found it unreadable, refused
    // it or rejected an argument; any other code, including ones not listed here, counts as a lost
    // link.
    switch (result.GetCode())
    {
    case DFUEngine::Result::OK:
    case DFUEngine::Result::KEY_UNREADABLE:
    case DFUEngine::Result::REFUSED:
    case DFUEngine::Result::BAD_ARGUMENT:
        return false;
    default:
        return true;
    }
}
