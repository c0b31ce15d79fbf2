/*
 * Checks how DeviceSettings packs switch settings into the feature-bits word, and when DiffersFrom
 * finds two records different. Each table row pairs a product with the settings words that feed
 * bits 10 to 15, or with one member, a firmware version and an FM flag whose change DiffersFrom
 * should or should not notice. Each test loops over its table and builds fresh records that set
 * only the member under test. It then compares the result with the expectation worked out from the
 * row. SCOPED_TRACE tags every failure with the product, so the failing row can be found in the
 * table.
 */
#include "model/DeviceSettings.h"

#include <gtest/gtest.h>

namespace
{
// Marks a feature bit that no settings word feeds on that product; being negative, it can never
// equal any of the candidate words tried below.
constexpr int NONE = -1;

// A product of each group and the settings words behind its bits 10..15.
struct SourcesRow
{
    ProductId product;
    // Index i stands for bit 10 + i, so word[3] == 30 on 0x6026 means word 30 drives bit 13
    // (0x2000).
    int word[6];
};

// clang-format off
const SourcesRow kSourceRows[] = {
    {0x3052, {18, 20, 21, 22, 23, 24}},
    {0x6910, {18, 20, 21, 22, 23, 24}},
    {0x5621, {18, 20, 21, 22, 23, 24}}, // firmware 1.1 here, so word 20 counts
    {0x3400, {18, 20, 21, 22, NONE, NONE}},
    {0x5920, {18, 20, 21, 22, NONE, NONE}},
    {0x6620, {18, 20, NONE, 22, 23, 24}},
    {0x5524, {18, NONE, 21, 22, 23, 24}},
    {0x6114, {18, NONE, 21, 22, NONE, NONE}},
    {0x3300, {NONE, 20, 21, 22, 23, 24}},
    {0x6335, {NONE, 20, NONE, 22, NONE, NONE}},
    {0x5562, {NONE, NONE, 21, 22, NONE, NONE}},
    {0x6026, {18, 20, NONE, 30, NONE, NONE}},
    {0x6036, {18, 20, NONE, 30, 31, 24}},
    {0x6022, {NONE, NONE, NONE, 30, NONE, NONE}},
    {0x6039, {18, 20, 21, 22, 30, NONE}},
    {0x4D10, {NONE, NONE, NONE, 22, NONE, NONE}},
    {0x4210, {NONE, NONE, NONE, 22, NONE, NONE}},
    {0x3020, {NONE, NONE, NONE, 22, NONE, NONE}},
};
// clang-format on

TEST(DeviceSettingsFeatureBitsTest, SwitchWordsSetTheirProductsBits)
{
    // Includes words that no row lists (17, 19, 25, 32), for which the expected word stays 0, so a
    // word leaking into a bit it does not own is caught too.
    const int candidates[] = {17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32};
    for (const SourcesRow& row : kSourceRows)
    {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << row.product);
        for (int word : candidates)
        {
            // A fresh record for each word keeps every other word at zero, so only the word under
            // test can set a bit.
            DeviceSettings s;
            s.m_productId = row.product;
            // Firmware 1.1 lets word 20 count on products whose bit 11 waits for that version; the
            // HD intercom test below checks that threshold.
            s.m_firmwareVersion = {1, 1, 0, 0};
            // Any non-zero value is expected to switch the bit on, so 5 works as well as 1.
            s.m_settings[word] = 5;
            unsigned expected = 0;
            // Builds the expectation from the row: for 0x6039, word 30 sits at index 4, giving 1u
            // << 14 = 0x4000; a word not in the row leaves 0.
            for (int i = 0; i < 6; ++i)
            {
                if (row.word[i] == word)
                    expected |= 1u << (10 + i);
            }
            EXPECT_EQ(expected, s.GetFeatureBitsWord()) << "word " << word;
        }
        // Auto Gain Control sets bit 10 also where word 18 feeds it.
        DeviceSettings agc;
        agc.m_productId = row.product;
        // No firmware and no words are set here, so 0x0400 can only come from this legacy member,
        // and the same value is expected on every product.
        agc.m_autoGainControlOff = 1;
        EXPECT_EQ(0x0400, agc.GetFeatureBitsWord());
    }
}

TEST(DeviceSettingsFeatureBitsTest, LegacySettingsFillTheLowBits)
{
    struct LegacyBit
    {
        // A pointer to member lets one loop set each legacy int in turn on a fresh record.
        int DeviceSettings::*member;
        unsigned mask;
    };
    const LegacyBit bits[] = {
        {&DeviceSettings::m_voxPhone, 0x001},    {&DeviceSettings::m_voxIntercom, 0x002},
        {&DeviceSettings::m_edrOff, 0x004},      {&DeviceSettings::m_voicePrompt, 0x008},
        {&DeviceSettings::m_plc, 0x010},         {&DeviceSettings::m_highQualityA2dp, 0x020},
        {&DeviceSettings::m_micBoost, 0x040},    {&DeviceSettings::m_sidetone, 0x100},
        {&DeviceSettings::m_zarerozoOff, 0x200}, {&DeviceSettings::m_autoGainControlOff, 0x400},
    };
    // Collects every legacy member set to 1, to check that their bits combine in one word.
    DeviceSettings all;
    all.m_productId = 0x4D10;
    for (const LegacyBit& bit : bits)
    {
        DeviceSettings one;
        one.m_productId = 0x4D10;
        one.*bit.member = -3; // any non-zero value counts
        // Only the member under test is non-zero, so the word must equal its mask alone.
        EXPECT_EQ(bit.mask, one.GetFeatureBitsWord()) << std::hex << bit.mask;
        all.*bit.member = 1;
    }
    // Bit 7 is never set; the same word on every product, also where word 18 feeds bit 10.
    for (ProductId product : {0x4D10, 0x5410, 0x3300, 0x6038, 0x6010, 0x3020})
    {
        all.m_productId = product;
        // 0x077F is 0x007F (bits 0 to 6) plus 0x0100, 0x0200 and 0x0400; all words are zero, so
        // the product must not change the result.
        EXPECT_EQ(0x077F, all.GetFeatureBitsWord()) << std::hex << product;
    }
}

TEST(DeviceSettingsFeatureBitsTest, HdIntercomBitWaitsForFirmware11OnItsGroup)
{
    for (ProductId product : {0x5510, 0x5520, 0x5610})
    {
        DeviceSettings s;
        s.m_productId = product;
        s.m_settings[20] = 1;
        s.m_firmwareVersion = {1, 0, 2, 9};
        EXPECT_EQ(0, s.GetFeatureBitsWord()) << std::hex << product;
        s.m_firmwareVersion = {1, 1, 0, 0};
        EXPECT_EQ(0x0800, s.GetFeatureBitsWord()) << std::hex << product;
    }
}

// The member a change row sets differently in the two records.
enum Member
{
    // Negative so they cannot clash with a settings word index, which SetMember uses as it stands.
    VOX_PHONE = -1,
    RADIO_TRANSMIT_GAIN = -2,
    AUDIO_CHANNEL_TIMEOUT = -3,
};

// One expectation for DiffersFrom: both records get the product and the firmware major.minor,
// member is set to mine in one and theirs in the other, and differs is the result expected with
// includeFm passed through.
struct ChangeRow
{
    ProductId product;
    int major, minor;
    BOOL includeFm;
    int member; // a settings word, or a Member
    int mine, theirs;
    int differs;
};

// Sends the negative Member codes to their named fields and any other value into m_settings, so a
// row can name either kind of member.
void SetMember(DeviceSettings& s, int member, int value)
{
    if (member == VOX_PHONE)
        s.m_voxPhone = value;
    else if (member == RADIO_TRANSMIT_GAIN)
        s.m_radioTransmitGain = value;
    else if (member == AUDIO_CHANNEL_TIMEOUT)
        s.m_audioChannelTimeout = value;
    else
        s.m_settings[member] = value;
}

// clang-format off
const ChangeRow kChangeRows[] = {
    {0x4D10, 1, 0, TRUE, VOX_PHONE, 1, 0, 1},
    {0x4D10, 1, 0, TRUE, 0, 1, 0, 0},
    {0x4210, 1, 0, TRUE, VOX_PHONE, 1, 0, 0},
    {0x4210, 1, 0, FALSE, 0, 1, 0, 1},
    {0x4210, 1, 0, TRUE, 54, 8750, 0, 1},
    {0x4210, 1, 0, FALSE, 54, 8750, 0, 0},
    {0x4210, 1, 0, TRUE, 10, 1, 0, 0},
    {0x6806, 1, 0, TRUE, 50, 8750, 0, 1},
    {0x6806, 1, 0, TRUE, 55, 1, 0, 1},
    {0x6806, 1, 0, TRUE, 51, 8750, 0, 0},
    {0x6806, 1, 0, TRUE, 41, 1, 0, 1},
    {0x5410, 1, 0, TRUE, 45, 8750, 0, 0},
    {0x5410, 1, 0, FALSE, 16, 1, 0, 1},
    {0x5412, 1, 0, TRUE, 45, 8750, 0, 1},
    {0x5412, 1, 0, FALSE, 45, 8750, 0, 0},
    // 0x5420 compares the words of VOX Sensitivity and Smart Volume Control it is written
    {0x5420, 1, 0, FALSE, 14, 3, 5, 1},
    {0x5420, 1, 0, FALSE, 16, 1, 0, 1},
    {0x5420, 1, 0, TRUE, 45, 8750, 0, 1},
    {0x5420, 1, 0, FALSE, 9, 1, 0, 0},
    {0x5410, 1, 0, FALSE, 18, 1, 5, 0},
    {0x5410, 1, 0, FALSE, 18, 0, 5, 1},
    {0x5580, 2, 6, FALSE, 3, 1, 0, 1},
    {0x5580, 2, 5, FALSE, 3, 1, 0, 0},
    {0x5580, 10, 0, FALSE, 3, 1, 0, 1},
    {0x5570, 1, 4, FALSE, 3, 1, 0, 1},
    {0x5570, 1, 3, FALSE, 3, 1, 0, 0},
    {0x5576, 1, 0, FALSE, 19, 1, 2, 0},
    {0x5576, 1, 0, FALSE, 19, 0, 2, 1},
    {0x5576, 1, 0, FALSE, 19, 3, 0, 1},
    {0x5510, 1, 0, FALSE, 12, 1, 0, 1},
    {0x5510, 1, 0, FALSE, 14, 1, 0, 0},
    {0x5510, 1, 0, FALSE, 20, 1, 0, 0},
    {0x5510, 1, 1, FALSE, 20, 1, 0, 1},
    {0x5520, 1, 0, FALSE, 14, 1, 0, 1},
    {0x5520, 1, 0, FALSE, 10, 1, 0, 0},
    {0x5424, 1, 0, FALSE, 16, 1, 0, 1},
    {0x5424, 1, 0, FALSE, 9, 1, 0, 1},
    {0x5623, 1, 0, FALSE, 14, 1, 0, 0},
    {0x5623, 1, 1, FALSE, 14, 1, 0, 1},
    {0x5622, 1, 0, FALSE, 16, 1, 0, 1},
    {0x5622, 1, 0, FALSE, 14, 1, 0, 0},
    {0x5624, 1, 1, FALSE, 14, 1, 0, 1},
    {0x6042, 1, 0, FALSE, 1, 1, 0, 1},
    {0x6042, 1, 0, FALSE, 2, 1, 0, 0},
    {0x6461, 1, 0, FALSE, 25, 1, 0, 1},
    {0x6038, 1, 0, FALSE, 30, 1, 0, 1},
    {0x6010, 1, 0, TRUE, 51, 8750, 0, 0},
    {0x6010, 1, 0, TRUE, 50, 8750, 0, 1},
    {0x6010, 1, 0, FALSE, 14, 1, 0, 1},
    {0x6020, 1, 0, TRUE, 0, 1, 0, 0},
    {0x6020, 1, 0, FALSE, 15, 1, 0, 1},
    {0x3136, 1, 0, FALSE, 39, 1, 0, 1},
    {0x3142, 1, 0, FALSE, 40, 1, 0, 1},
    {0x3300, 1, 0, TRUE, 45, 8750, 0, 0},
    {0x3300, 1, 0, FALSE, 5, 1, 0, 1},
    {0x6800, 1, 0, FALSE, 0, 1, 0, 1},
    {0x6800, 1, 0, TRUE, VOX_PHONE, 1, 0, 0},
    {0x6800, 1, 0, TRUE, 45, 8750, 0, 0},
    {0x5040, 4, 2, TRUE, 41, 1, 0, 1},
    {0x5040, 4, 2, TRUE, 0, 1, 0, 0},
    {0x5210, 1, 0, TRUE, RADIO_TRANSMIT_GAIN, 12, 17, 1},
    {0x5210, 1, 0, TRUE, AUDIO_CHANNEL_TIMEOUT, 5, 60, 1},
    {0x5210, 1, 0, TRUE, VOX_PHONE, 1, 0, 0},
    {0x3020, 1, 0, TRUE, 0, 1, 0, 0},
    {0x3020, 1, 0, TRUE, VOX_PHONE, 1, 0, 0},
    {0x5345, 1, 0, TRUE, 45, 8750, 0, 0},
    {0x4D10, 1, 0, TRUE, 26, 1, 0, 0},
};
// clang-format on

TEST(DeviceSettingsFeatureBitsTest, DiffersFromComparesWhatTheProductUses)
{
    // Rows worth reading together: 0x4210 word 54 counts only with includeFm TRUE; 0x5410 word 18
    // treats 1 against 5 as equal but 0 against 5 as different; 0x5580 word 3 is noticed at 2.6
    // and 10.0 but not at 2.5, so the version check compares the numbers and not the text.
    for (const ChangeRow& row : kChangeRows)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << "0x" << row.product << std::dec << " " << row.major << "." << row.minor
                     << " fm " << row.includeFm << " member " << row.member);
        DeviceSettings mine, theirs;
        mine.m_productId = theirs.m_productId = row.product;
        // Both sides get the same version, so only the member set below can tell them apart.
        mine.m_firmwareVersion = theirs.m_firmwareVersion = {row.major, row.minor, 0, 0};
        SetMember(mine, row.member, row.mine);
        SetMember(theirs, row.member, row.theirs);
        EXPECT_EQ(row.differs, mine.DiffersFrom(theirs, row.includeFm));
        // A record compared with itself must never differ, whatever the product or FM flag.
        EXPECT_EQ(0, mine.DiffersFrom(mine, row.includeFm));
    }
}
} // namespace
