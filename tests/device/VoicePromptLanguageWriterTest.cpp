/*
 * Tests the voice prompt language writers against a simulated HID headset. Each row seeds the
 * device's 64-byte configuration block with a format in byte 1 and flags in byte 9, calls the
 * plain or V5 writer, then checks that one read command was sent and either no write or one write
 * that changed only bytes 1 and 9. A second test makes the device reject or ignore the write and
 * expects both writers to fail.
 */
#include "device/VoicePromptLanguageWriter.h"
#include "tests/device/HidTestFixture.h"

namespace
{
// One case: which writer to call, the format and byte 9 seeded into the block, the language, and
// the expected result with the bytes 1 and 9 written back.
struct LanguageRow
{
    const char* name;
    bool v5;
    BYTE format;
    BYTE byte9;
    int language;
    // written is also the writer's expected return value; writtenFormat and writtenByte9 are read
    // only when it is TRUE.
    BOOL written;
    BYTE writtenFormat;
    BYTE writtenByte9;
};
} // namespace

TEST_F(HidTest, VoicePromptLanguageRewritesTheConfigurationBlock)
{
    // clang-format off
    const LanguageRow rows[] = {
        {"format 2 becomes 4 with bit 5",  false, 2, 0xC3, 5,  TRUE,  4, 0xE5},
        {"format 4 keeps its flags",       false, 4, 0xC3, 5,  TRUE,  4, 0xC5},
        {"format 6",                       false, 6, 0x00, 7,  TRUE,  6, 0x07},
        {"low five bits of the language",  false, 4, 0x00, 33, TRUE,  4, 0x01},
        {"format 3 refused",               false, 3, 0xC3, 5,  FALSE, 0, 0},
        {"format 1 refused",               false, 1, 0xC3, 5,  FALSE, 0, 0},
        {"V5 refuses format 4",            true,  4, 0xC3, 5,  FALSE, 0, 0},
        {"V5 refuses format 2",            true,  2, 0xC3, 5,  FALSE, 0, 0},
        {"V5 takes format 5",              true,  5, 0xE3, 5,  TRUE,  5, 0xE5},
        {"V5 takes format 9",              true,  9, 0x1F, 0,  TRUE,  9, 0x00},
    };
    // clang-format on
    for (const LanguageRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        // A fresh headset and device for each row, so the command counts below belong to this row
        // alone.
        SimulatedHeadset headset;
        SimulatedDeviceSetup setup;
        setup.productId = PRODUCT;
        std::array<BYTE, 64> block{};
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<BYTE>(0x80 + i);
        block[1] = row.format;
        block[9] = row.byte9;
        setup.configBlock = block;
        SimulatedHidDevice& device = headset.AddDevice(setup);
        HANDLE handle = OpenHidDevice(PRODUCT);
        ASSERT_NE(handle, nullptr);

        BOOL result = row.v5 ? SetVoicePromptLanguageV5(handle, row.language)
                             : SetVoicePromptLanguage(handle, row.language);
        CloseHandle(handle);
        EXPECT_EQ(result, row.written);
        // Refused rows send this command too, so the block is read before the format is judged.
        ASSERT_EQ(device.ReceivedCommands(3).size(), 1u);
        EXPECT_EQ(device.ReceivedCommands(3)[0][2], 4);
        std::vector<std::vector<BYTE>> writes = device.ReceivedCommands(4);
        if (!row.written)
        {
            EXPECT_TRUE(writes.empty());
            continue;
        }
        ASSERT_EQ(writes.size(), 1u);
        // Worked example: 0xC3 with language 5 keeps the top three bits and takes 5 into the low
        // five, giving 0xC5; format 2 also sets bit 5, giving 0xE5; language 33 keeps only its low
        // five bits, giving 1.
        std::array<BYTE, 64> expected = block;
        expected[1] = row.writtenFormat;
        expected[9] = row.writtenByte9;
        EXPECT_EQ(device.ConfigBlock(), expected) << "every other byte comes back unchanged";
        EXPECT_EQ(writes[0][0], 1);
    }
}

TEST_F(HidTest, VoicePromptLanguageFailsWhenTheDeviceDoesNot)
{
    std::array<BYTE, 64> block{};
    block[1] = 4;
    m_device->Setup().configBlock = block;
    // The device answers the write with 2 instead of success, and the writer reports the failure.
    m_device->OnCommand(4, [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                        { return BYTE{2}; });
    EXPECT_FALSE(SetVoicePromptLanguage(m_handle, 3));
    m_device->Faults().noAnswer = true;
    EXPECT_FALSE(SetVoicePromptLanguageV5(m_handle, 3));
    // Only the first call's write reaches the device.
    EXPECT_EQ(m_device->ReceivedCommands(4).size(), 1u);
}
