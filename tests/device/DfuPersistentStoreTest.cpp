/*
 * Tests the writers that put settings, radio tables and identity keys into a chip's persistent
 * store over a DFU connection. The fixture inits the DFU USB transport, connects it to one
 * simulated chip and deinits afterwards. The chip logs every attempted key write, and the helpers
 * turn that log into keys or into little-endian words. Which keys a write-back touches depends on
 * the product and on the record's firmware version. The values are checked word by word, including
 * the older firmware's EDR mask rewrite and the DfuPersistentStore layout beneath the writers.
 */
#include "device/DfuPersistentStore.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/support/SimulatedChipBus.h"

#include <gtest/gtest.h>

namespace
{
// Pairs bytes low first, so {0x34, 0x12, 0xCD} gives {0x1234}; an odd last byte is dropped.
std::vector<WORD> AsWords(const std::vector<BYTE>& bytes)
{
    std::vector<WORD> words;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        words.push_back(static_cast<WORD>(bytes[i] | bytes[i + 1] << 8));
    return words;
}
} // namespace

class DfuPersistentStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DFUTransportUSB::init();
        // ASSERT ends the test at once if the chip cannot be connected, since every later write
        // would fail.
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(m_chip.Path(), m_transport));
    }
    void TearDown() override { DFUTransportUSB::deinit(); }

    std::vector<WORD> WrittenKeys() const
    {
        std::vector<WORD> keys;
        for (const SimulatedChip::KeyWrite& write : m_chip.Writes())
            keys.push_back(write.key);
        return keys;
    }
    // Only the first write of a key is returned, so a test that writes several times must check
    // keys not written before.
    std::vector<WORD> Written(WORD key) const
    {
        for (const SimulatedChip::KeyWrite& write : m_chip.Writes())
        {
            if (write.key == key)
                return AsWords(write.bytes);
        }
        return {};
    }

    SimulatedChipBus m_bus;
    // Members initialise in declaration order, so m_bus must stay declared above m_chip.
    SimulatedChip& m_chip = m_bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10);
    DFUTransportCOM m_transport;
};

TEST_F(DfuPersistentStoreTest, WriteBackKeysByProductAndRecordVersion)
{
    struct WriteBackRow
    {
        ProductId productId;
        int major;
        int minor;
        std::vector<WORD> keys;
    };
    const std::vector<WORD> speedDial = {0x2280, 0x2281, 0x2282};
    // For 0x4D10 the record's version picks the keys: 3.9 writes 0x0298 and 0x0299, 4.2 writes
    // only 0x028E, and 4.3 adds the three speed-dial keys. 0x3142 writes nothing.
    const WriteBackRow rows[] = {
        {0x4D10, 3, 9, {0x0298, 0x0299}},
        {0x4D10, 4, 2, {0x028E}},
        {0x4D10, 4, 3, {0x028E, 0x2280, 0x2281, 0x2282}},
        {0x5040, 3, 0, {0x0298, 0x0299, 0x029F}},
        {0x5050, 5, 0, {0x028E, 0x2280, 0x2281, 0x2282, 0x029F}},
        {0x6000, 1, 0, {0x028E, 0x2280, 0x2281, 0x2282}},
        {0x4021, 9, 9, {0x028E}},
        {0x4D35, 1, 3, {0x028E}},
        {0x4D35, 1, 4, {0x028E, 0x2280, 0x2281, 0x2282}},
        {0x4D45, 1, 0, {0x028E, 0x029F}},
        {0x4D85, 1, 0, {0x028E, 0x2280, 0x2281, 0x2282, 0x029F}},
        {0x5210, 1, 0, {0x02AC, 0x02AA}},
        {0x3142, 1, 0, {}},
    };
    for (const WriteBackRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << row.productId << " " << row.major << "." << row.minor);
        SimulatedChipBus bus;
        // A fresh bus per row keeps each log to that row's writes. The chip stays 0x4D10 whatever
        // the row's product, so the keys follow the product argument alone.
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10);
        DFUTransportCOM transport;
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(chip.Path(), transport));
        DeviceSettings record;
        record.m_firmwareVersion = {row.major, row.minor, 0, 0};
        WriteBackSettingsOverDfu(transport, row.productId, record);
        std::vector<WORD> keys;
        for (const SimulatedChip::KeyWrite& write : chip.Writes())
            keys.push_back(write.key);
        EXPECT_EQ(keys, row.keys);
    }
}

TEST_F(DfuPersistentStoreTest, WriteBackValues)
{
    DeviceSettings record;
    record.m_firmwareVersion = {5, 0, 0, 0};
    record.m_voxPhone = 1;
    record.m_micBoost = 1;
    record.m_speedDialNumbers[0] = "0123456789012345678901234"; // cut to 20 units
    record.m_speedDialNumbers[1] = "+49";
    for (int i = 41; i <= 55; ++i)
        record.m_settings[i] = 0x10000 + i; // only the low 16 bits go out
    WriteBackSettingsOverDfu(m_transport, 0x5040, record);

    // The feature bits word, then a zero word.
    EXPECT_EQ(Written(0x028E), (std::vector<WORD>{record.GetFeatureBitsWord(), 0}));
    std::vector<WORD> first = Written(0x2280);
    ASSERT_EQ(first.size(), 20u);
    // The 25-digit number keeps its first 20 digits, 01234567890123456789, so it ends with '9'.
    EXPECT_EQ(first.front(), '0');
    EXPECT_EQ(first.back(), '9');
    std::vector<WORD> second = Written(0x2281);
    // "+49" is followed by zeros up to 20 units.
    EXPECT_EQ((std::vector<WORD>(second.begin(), second.begin() + 4)), (std::vector<WORD>{'+', '4', '9', 0}));
    EXPECT_EQ(Written(0x2282), std::vector<WORD>(20, 0));
    // Setting 41 goes last, so the words are settings 42 to 55 and then 41, each cut to its low 16
    // bits.
    std::vector<WORD> fm = {42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 41};
    EXPECT_EQ(Written(0x029F), fm);

    record.m_radioTransmitGain = 17;
    record.m_audioChannelTimeout = 60;
    WriteBackSettingsOverDfu(m_transport, 0x5210, record);
    EXPECT_EQ(Written(0x02AC), (std::vector<WORD>{17}));
    // The timeout 60 goes out as 60 * 1000 = 60000 = 0xEA60; the gain 17 goes out as it stands.
    EXPECT_EQ(Written(0x02AA), (std::vector<WORD>{0xEA60}));

    // Below 4.0, VOX Intercom lands in 0x0298 and VOX Phone in 0x0299.
    record.m_firmwareVersion = {3, 0, 0, 0};
    record.m_voxIntercom = 1;
    record.m_voxPhone = 0;
    WriteBackSettingsOverDfu(m_transport, 0x4D10, record);
    EXPECT_EQ(Written(0x0298), (std::vector<WORD>{1}));
    EXPECT_EQ(Written(0x0299), (std::vector<WORD>{0}));
}

// Before firmware 4.0 the record holds 1 for an enabled EDR; the device's
// mask changes only between the two known masks.
TEST_F(DfuPersistentStoreTest, OlderFirmwareWriteBackPutsTheRecordsEdrIntoTheMask)
{
    const std::vector<WORD> on = {0xFEFF, 0xFE8F, 0xFF98, 0x8359};
    const std::vector<WORD> off = {0xFEFF, 0xF88F, 0x1E18, 0x8359};
    const std::vector<WORD> other = {0x1111, 0x2222, 0x3333, 0x4444};
    struct Row
    {
        const char* name;
        std::vector<WORD> held; // empty: the key cannot be read
        int recordEdrOff;
        std::vector<WORD> after;
    };
    const Row rows[] = {
        {"enabled onto disabled", off, 1, on},
        {"disabled onto enabled", on, 0, off},
        {"enabled kept", on, 1, on},
        {"disabled kept", off, 0, off},
        {"unknown mask left alone", other, 0, other},
        {"no mask, none written", {}, 1, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedChipBus bus;
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, 0x5020);
        if (!row.held.empty())
            chip.SetKey(0x00EF, row.held);
        DFUTransportCOM transport;
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(chip.Path(), transport));
        DeviceSettings record;
        // Version 3.3 is below 4.0, so the write-back takes the EDR mask path.
        record.m_firmwareVersion = {3, 3, 0, 0};
        record.m_edrOff = row.recordEdrOff;
        // The write-back still reports success when the mask key cannot be read.
        EXPECT_TRUE(WriteBackSettingsOverDfu(transport, 0x5020, record));
        EXPECT_EQ(chip.HasKey(0x00EF) ? chip.Key(0x00EF) : std::vector<WORD>{}, row.after);
        size_t maskWrites = 0;
        for (const SimulatedChip::KeyWrite& write : chip.Writes())
            maskWrites += write.key == 0x00EF ? 1 : 0;
        EXPECT_EQ(maskWrites, row.held == row.after ? 0u : 1u) << "written only to change it";
    }
}

TEST_F(DfuPersistentStoreTest, RadioConfigurationRows)
{
    struct RadioRow
    {
        ProductId productId;
        std::vector<WORD> keys;
        // tableWords is the length in words of key 0x0031.
        size_t tableWords;
    };
    const std::vector<WORD> all = {0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242};
    // 0x5050 writes only three of the seven keys, and 0x4D21 writes none; the length of the 0x0031
    // table depends on the product.
    const RadioRow rows[] = {
        {0x5050, {0x0017, 0x0021, 0x0031}, 15},
        {0x4D85, all, 15},
        {0x4D40, all, 30},
        {0x6110, all, 25},
        {0x6120, all, 19},
        {0x4D21, {}, 0},
    };
    for (const RadioRow& row : rows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << row.productId);
        SimulatedChipBus bus;
        SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, 0x4D10);
        DFUTransportCOM transport;
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(chip.Path(), transport));
        WriteRadioConfiguration(transport, row.productId);
        std::vector<WORD> keys;
        size_t tableWords = 0;
        for (const SimulatedChip::KeyWrite& write : chip.Writes())
        {
            keys.push_back(write.key);
            // Key 0x0031 is the only key allowed more than one word; every other key must hold
            // exactly one.
            if (write.key == 0x0031)
                tableWords = write.bytes.size() / 2;
            else
                EXPECT_EQ(write.bytes.size(), 2u) << write.key;
        }
        EXPECT_EQ(keys, row.keys);
        EXPECT_EQ(tableWords, row.tableWords);
    }
}

TEST_F(DfuPersistentStoreTest, RadioConfigurationValues)
{
    WriteRadioConfiguration(m_transport, 0x4D10);
    EXPECT_EQ(Written(0x0017), (std::vector<WORD>{0x0010}));
    EXPECT_EQ(Written(0x0021), (std::vector<WORD>{0x000C}));
    EXPECT_EQ(Written(0x01F6), (std::vector<WORD>{0x0027}));
    // Write 3 is this table, coming after 0x0017, 0x0021 and 0x002D, so its first two bytes are
    // the word 0x1600.
    std::vector<WORD> table = Written(0x0031);
    ASSERT_EQ(table.size(), 30u);
    EXPECT_EQ(table[0], 0x1600);
    EXPECT_EQ(table[1], 0x0050);
    EXPECT_EQ(table[29], 0x1000);
    // As stored: low byte first.
    EXPECT_EQ(m_chip.Writes()[3].bytes[0], 0x00);
    EXPECT_EQ(m_chip.Writes()[3].bytes[1], 0x16);
}

TEST_F(DfuPersistentStoreTest, SingleWrites)
{
    WritePowerTable(m_transport);
    ClearVersionKey(m_transport);
    ResetFmBlock(m_transport);
    WriteUsbIdentity(m_transport, 0x4D10);
    // The keys come in the order of the calls: power table, cleared version key, FM block, then
    // the six identity keys.
    EXPECT_EQ(WrittenKeys(),
              (std::vector<WORD>{0x0031, 0x02A4, 0x029F, 0x02BE, 0x02BF, 0x02CB, 0x02BD, 0x02C7, 0x02D4}));
    std::vector<WORD> power = Written(0x0031);
    ASSERT_EQ(power.size(), 30u);
    // The power table starts with 0x2A00 where the radio table starts with 0x1600; both hold 30
    // words and end with 0x1000.
    EXPECT_EQ(power[0], 0x2A00);
    EXPECT_EQ(power[29], 0x1000);
    EXPECT_EQ(Written(0x02A4), (std::vector<WORD>{0, 0}));
    std::vector<WORD> fm(15, 0);
    // The reset FM block is 15 words: a first word of 0x56E9, then zeros.
    fm[0] = 0x56E9;
    EXPECT_EQ(Written(0x029F), fm);
    EXPECT_EQ(Written(0x02BE), (std::vector<WORD>{MAKER_USB_VENDOR_ID}));
    EXPECT_EQ(Written(0x02BF), (std::vector<WORD>{0x4D10}));
    // 0xCD10 is 0x4D10 with bit 15 set.
    EXPECT_EQ(Written(0x02CB), (std::vector<WORD>{0xCD10}));
    for (WORD key : {0x02BD, 0x02C7, 0x02D4})
        EXPECT_EQ(Written(key), (std::vector<WORD>{0x00FF, 0x0001, 0x0001})) << key;
}

TEST_F(DfuPersistentStoreTest, RefusedWritesDoNotStopTheSequence)
{
    m_chip.RefuseWrites(true);
    WriteUsbIdentity(m_transport, 0x4D10);
    // All six identity writes are still tried and logged although each is refused, and none is
    // stored.
    EXPECT_EQ(WrittenKeys().size(), 6u);
    EXPECT_FALSE(m_chip.HasKey(0x02BE));
}

// The settings writers' way into the store: words low byte first, padded with
// zeros to the key's length; a refused write reads FALSE.
TEST_F(DfuPersistentStoreTest, StoreWritesWholeKeys)
{
    DfuPersistentStore store(m_transport);
    const WORD words[] = {0x1234, 0xABCD, 0x5555};
    // 8 is the key's length in bytes: two of the three words are written, and zeros fill up to 8
    // bytes.
    EXPECT_TRUE(store.WriteWords(0x028E, words, 2, 8));
    // 0x12345 keeps its low 16 bits and is stored as 45 23.
    EXPECT_TRUE(store.WriteWord(0x02AA, 0x12345));
    const BYTE mask[] = {0xFF, 0xFE, 0x8F};
    EXPECT_TRUE(store.WriteBytes(0x00EF, mask, sizeof mask));
    std::vector<SimulatedChip::KeyWrite> writes = m_chip.Writes();
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].bytes, (std::vector<BYTE>{0x34, 0x12, 0xCD, 0xAB, 0, 0, 0, 0}));
    EXPECT_EQ(writes[1].bytes, (std::vector<BYTE>{0x45, 0x23}));
    EXPECT_EQ(writes[2].bytes, (std::vector<BYTE>{0xFF, 0xFE, 0x8F}));

    m_chip.RefuseWrites(true);
    EXPECT_FALSE(store.WriteWord(0x02AA, 1));
    EXPECT_FALSE(store.WriteWords(0x028E, words, 3, 6));
    EXPECT_FALSE(store.WriteBytes(0x00EF, mask, sizeof mask));
}
