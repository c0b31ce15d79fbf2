/*
 * Checks that writing settings back sends one key 4 write holding words 0–3 of the record as
 * big-endian bytes and that only the low 16 bits of each word go out. A refusal, or a device that
 * is gone, makes the write report failure.
 */
#include "device/HidSettingsWrite.h"
#include "tests/device/HidRoadFixture.h"

TEST_F(HidRoadTest, WriteBackSendsWordsZeroToThreeBigEndian)
{
    DeviceSettings record;
    record.m_settings[0] = 0x1D21;
    record.m_settings[1] = 0x0183;
    record.m_settings[2] = 0x0000;
    record.m_settings[3] = 0x0020;
    record.m_settings[4] = 0x5555;
    EXPECT_TRUE(WriteBackSettings(m_handle, record));
    std::vector<std::vector<BYTE>> writes = m_device->ReceivedCommands(4);
    ASSERT_EQ(writes.size(), 1u);
    // The write goes out as a whole 1023-byte request: 1, command 4, key 4, a count of 4 words,
    // then the eight word bytes high byte first. Word 4 (0x5555) is not sent, and every later byte
    // is zero.
    ASSERT_EQ(writes[0].size(), 1023u);
    EXPECT_EQ((std::vector<BYTE>(writes[0].begin(), writes[0].begin() + 12)),
              (std::vector<BYTE>{0x01, 0x04, 0x04, 0x04, 0x1D, 0x21, 0x01, 0x83, 0x00, 0x00, 0x00, 0x20}));
    EXPECT_EQ(std::count(writes[0].begin() + 12, writes[0].end(), 0), 1023 - 12);
    EXPECT_EQ(m_device->SettingWords(4), (std::vector<WORD>{0x1D21, 0x0183, 0x0000, 0x0020}));
}

TEST_F(HidRoadTest, WriteBackSendsTheLowSixteenBits)
{
    DeviceSettings record;
    // 0x12345 goes out as 0x2345: the bits above 16 are dropped.
    record.m_settings[0] = 0x12345;
    EXPECT_TRUE(WriteBackSettings(m_handle, record));
    EXPECT_EQ(m_device->SettingWords(4).at(0), 0x2345);
}

TEST_F(HidRoadTest, WriteBackTellsARefusal)
{
    Refuse(*m_device, 4);
    EXPECT_FALSE(WriteBackSettings(m_handle, DeviceSettings()));
    m_device->Unplug();
    EXPECT_FALSE(WriteBackSettings(m_handle, DeviceSettings()));
}
