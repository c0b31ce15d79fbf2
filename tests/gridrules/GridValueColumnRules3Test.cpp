// Value-cell rules of 0x3118, 0x3800, 0x3136, 0x3142/0x3143 and the
// intercoms 0x5710 to 0x5562 on the grid the builder lays out: the rule set
// chosen by product, firmware and variant, each setting in its bit, word or
// legacy field with its polarity, Rirurivu in word 24 with its dependent
// rows, and the rows that do nothing.
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"

#include <vector>

namespace
{
using Place = int* (*)(DeviceSettings&);

// Each of these accessors returns the address of one word or one separate field. This lets a
// single case table name any storage place and lets a test read it live through a reference.
int* Word0(DeviceSettings& s)
{
    return &s.m_settings[0];
}
int* Word1(DeviceSettings& s)
{
    return &s.m_settings[1];
}
int* Word3(DeviceSettings& s)
{
    return &s.m_settings[3];
}
int* Word18(DeviceSettings& s)
{
    return &s.m_settings[18];
}
int* Word20(DeviceSettings& s)
{
    return &s.m_settings[20];
}
int* Word21(DeviceSettings& s)
{
    return &s.m_settings[21];
}
int* Word22(DeviceSettings& s)
{
    return &s.m_settings[22];
}
int* Word39(DeviceSettings& s)
{
    return &s.m_settings[39];
}
int* Word40(DeviceSettings& s)
{
    return &s.m_settings[40];
}
int* VoxPhone(DeviceSettings& s)
{
    return &s.m_voxPhone;
}
int* VoxIntercom(DeviceSettings& s)
{
    return &s.m_voxIntercom;
}
int* VoicePrompt(DeviceSettings& s)
{
    return &s.m_voicePrompt;
}
int* HighQualityA2dp(DeviceSettings& s)
{
    return &s.m_highQualityA2dp;
}
int* Sidetone(DeviceSettings& s)
{
    return &s.m_sidetone;
}
int* ZarerozoOff(DeviceSettings& s)
{
    return &s.m_zarerozoOff;
}
} // namespace

class GridValueColumnRules3Test : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    // The record combines all settings words with the six separate fields, so a compare also
    // catches writes to those fields.
    std::vector<int> Record()
    {
        std::vector<int> all(working.m_settings, working.m_settings + SETTINGS_WORD_COUNT);
        for (int field : {working.m_voxPhone, working.m_voxIntercom, working.m_voicePrompt,
                          working.m_highQualityA2dp, working.m_sidetone, working.m_zarerozoOff})
            all.push_back(field);
        return all;
    }
    // variantA is part of how the rule set is chosen, for example on 0x3032 and 0x3050.
    void Headset(int productId, int major, int minor, int variantA = 0)
    {
        Device(productId, major, minor);
        device.variantA = variantA;
    }
};

// For each product, firmware and variant, the case's row must toggle its place between the
// unchecked and checked values. A mask of 0 means the whole word or field holds exactly 0 or 1.
TEST_F(GridValueColumnRules3Test, TheRuleSetStoresEachSettingInItsPlaceWithItsPolarity)
{
    struct Case
    {
        const char* name;
        int product, major, minor, variantA, row;
        Place place;
        int mask; // 0: the whole word or field is 0 or 1
        bool setWhileChecked;
    };
    // clang-format off
    const Case cases[] = {
        {"0x3118 Audio Boost", 0x3118, 1, 0, 0, 1, Word0, 0x0400, true},
        {"0x3118 HD Intercom", 0x3118, 1, 0, 0, 3, Word0, 0x0800, false},
        {"0x3118 Varoduv Volume Management", 0x3118, 1, 0, 0, 8, Word1, 0x0040, false},
        {"0x3800 Davo Reach-Out", 0x3800, 1, 0, 0, 5, Word3, 0x0400, false},
        {"0x3136 Varoduv Volume Management", 0x3136, 1, 2, 0, 4, Word1, 0x0040, false},
        {"0x3136 FM Radio", 0x3136, 1, 2, 0, 6, Word39, 0, false},
        {"0x3136 Smartphone Connection", 0x3136, 1, 2, 0, 7, Word40, 0, false},
        {"0x3143 Rirurivu Volume Management", 0x3143, 1, 1, 0, 3, Word1, 0x0040, true},
        {"0x3142 Smartphone Connection", 0x3142, 1, 1, 0, 6, Word40, 0, false},
        {"0x5710 1.1 Zarerozo", 0x5710, 1, 1, 0, 7, ZarerozoOff, 0, true},
        {"0x5710 1.2 FM Station Guide", 0x5710, 1, 2, 0, 5, Word21, 0, false},
        {"0x5623 1.0 Voice Prompt", 0x5623, 1, 0, 0, 4, VoicePrompt, 0, true},
        {"0x5623 1.1 Voice Prompt", 0x5623, 1, 1, 0, 5, VoicePrompt, 0, true},
        {"0x5623 2.0 Voice Prompt", 0x5623, 2, 0, 0, 8, VoicePrompt, 0, true},
        {"0x5623 2.0 HD Voice", 0x5623, 2, 0, 0, 5, Word22, 0, false},
        {"0x5622 1.0 High Quality A2DP", 0x5622, 1, 0, 0, 6, HighQualityA2dp, 0, false},
        {"0x5624 1.1 VOX Intercom", 0x5624, 1, 1, 0, 3, VoxIntercom, 0, false},
        {"0x5622 2.0 FM Station Guide", 0x5622, 2, 0, 0, 10, Word21, 0, false},
        {"0x5624 2.0 Voice Prompt", 0x5624, 2, 0, 0, 8, VoicePrompt, 0, true},
        {"0x5524 1.0 High Quality A2DP", 0x5524, 1, 0, 0, 2, HighQualityA2dp, 0, false},
        {"0x5524 1.1 FM Station Guide", 0x5524, 1, 1, 0, 2, Word21, 0, false},
        {"0x5524 2.0 HD Voice", 0x5524, 2, 0, 0, 3, Word22, 0, false},
        {"0x5536 Audio Boost", 0x5536, 1, 0, 0, 0, Word18, 0, true},
        {"0x5522 Zarerozo", 0x5522, 1, 0, 0, 4, ZarerozoOff, 0, true},
        {"0x3030 FM Station Guide", 0x3030, 1, 0, 0, 1, Word21, 0, false},
        {"0x3032 variant 4 Zarerozo", 0x3032, 1, 0, 4, 1, ZarerozoOff, 0, true},
        {"0x3050 variant 4 1.3 Zarerozo", 0x3050, 1, 3, 4, 1, ZarerozoOff, 0, true},
        {"0x3050 variant 3 1.4 FM Station Guide", 0x3050, 1, 4, 3, 1, Word21, 0, false},
        {"0x3050 variant 3 1.3 Zarerozo", 0x3050, 1, 3, 3, 2, ZarerozoOff, 0, true},
        {"0x3060 Voice Prompt", 0x3060, 1, 0, 0, 0, VoicePrompt, 0, true},
        {"0x3040 Zarerozo", 0x3040, 1, 0, 0, 2, ZarerozoOff, 0, true},
        {"0x6210 1.9 VOX Phone", 0x6210, 1, 9, 0, 1, VoxPhone, 0, false},
        {"0x6210 2.0 HD Intercom", 0x6210, 2, 0, 0, 6, Word20, 0, false},
        {"0x6400 Sidetone", 0x6400, 1, 0, 0, 9, Word21, 0, false},
        {"0x5910 1.0 Sidetone", 0x5910, 1, 0, 0, 6, Sidetone, 0, false},
        {"0x5920 1.1 Sidetone", 0x5920, 1, 1, 0, 7, Sidetone, 0, false},
        {"0x5560 FM Station Guide", 0x5560, 1, 0, 0, 0, Word21, 0, false},
        {"0x5562 FM Station Guide", 0x5562, 1, 0, 0, 0, Word21, 0, false},
    };
    // clang-format on
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        Headset(k.product, k.major, k.minor, k.variantA);
        // The reference lets the expectations read the live value after each click.
        int& place = *k.place(working);
        // For bit cases, 0x4000 stands for the word's other bits that must survive; whole-word
        // cases start from a bare 0 or 1.
        const int others = k.mask ? 0x4000 : 0;
        const int on = k.mask ? k.mask : 1;
        // The box starts on Enable.
        place = others | (k.setWhileChecked ? 0 : on);
        Build();
        ASSERT_EQ(Value(k.row), "0");
        refreshes = 0;

        ClickDisable(k.row);
        // Worked example for 0x3118 HD Intercom with mask 0x0800, not set while checked: the word
        // starts at 0x4800, becomes 0x4000 after the disable click, and returns to 0x4800 after
        // enable.
        EXPECT_EQ(place, others | (k.setWhileChecked ? on : 0));
        ClickEnable(k.row);
        EXPECT_EQ(place, others | (k.setWhileChecked ? 0 : on));
        EXPECT_EQ(refreshes, 2);
    }
}

TEST_F(GridValueColumnRules3Test, BitsKeepTheWordAndWholeWordsBecomeExactlyZeroOrOne)
{
    Headset(0x3118, 1, 0);
    working.m_settings[0] = 0x1001;
    Build();
    // Checking Audio Boost ORs 0x0400 into 0x1001, giving 0x1401, and unchecking gives 0x1001
    // again.
    ClickDisable(1); // Audio Boost checked
    EXPECT_EQ(working.m_settings[0], 0x1401);
    ClickEnable(1);
    EXPECT_EQ(working.m_settings[0], 0x1001);

    Headset(0x3136, 1, 2);
    // A whole-word row writes 0 or 1 regardless of the prior value, so 7 becomes 0 and then
    // exactly 1.
    working.m_settings[39] = 7;
    Build();
    ClickEnable(6);
    ClickDisable(6);
    EXPECT_EQ(working.m_settings[39], 0);
    ClickEnable(6);
    EXPECT_EQ(working.m_settings[39], 1);

    // On 0x6400, the disable click on row 6 writes 0 over word 20's 5, and the enable click on row
    // 0 writes 0 over word 18's 9.
    Headset(0x6400, 1, 0);
    working.m_settings[20] = 5;
    working.m_settings[18] = 9;
    Build();
    ClickDisable(6);
    EXPECT_EQ(working.m_settings[20], 0);
    ClickEnable(0);
    EXPECT_EQ(working.m_settings[18], 0);
}

// Word 24 is seeded with 3; disabling stores 0 and enabling stores exactly 1. The listed dependent
// rows are disabled only while Rirurivu is on. The row after them and row 0 are never disabled,
// and no rebuild occurs.
TEST_F(GridValueColumnRules3Test, RirurivuInWordTwentyFourSwitchesTheRowsBelowIt)
{
    struct Case
    {
        int product, major, minor, row;
        std::vector<int> dependents;
        int notDependent;
    };
    const Case cases[] = {
        {0x5622, 2, 0, 4, {5, 6, 7}, 8}, {0x5623, 2, 0, 3, {4, 5, 6}, 7}, {0x6210, 2, 0, 3, {4, 5, 6}, 7},
        {0x6400, 1, 0, 3, {4, 5, 6}, 7}, {0x5524, 2, 0, 1, {2, 3}, 4},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << "product 0x" << k.product);
        Headset(k.product, k.major, k.minor);
        working.m_settings[24] = 3;
        Build();
        ClickDisable(k.row);
        EXPECT_EQ(working.m_settings[24], 0);
        for (int row : k.dependents)
            EXPECT_FALSE(Disabled(row)) << row;
        ClickEnable(k.row);
        EXPECT_EQ(working.m_settings[24], 1);
        for (int row : k.dependents)
            EXPECT_TRUE(Disabled(row)) << row;
        EXPECT_FALSE(Disabled(k.notDependent));
        EXPECT_FALSE(Disabled(0)) << "Audio Boost depends on nothing";
        EXPECT_EQ(rebuilds, 0);
    }
}

TEST_F(GridValueColumnRules3Test, RowsThatDoNothingChangeNothingAndRefreshNothing)
{
    struct Case
    {
        int product, major, minor, variantA;
        std::vector<int> rows; // rows past the last one are clicked below the rows
    };
    const Case cases[] = {
        {0x3118, 1, 0, 0, {0, 7, 9}}, {0x3800, 1, 0, 0, {0, 4}},     {0x3142, 1, 1, 0, {0, 4}},
        {0x5710, 1, 2, 0, {9}},       {0x5623, 1, 5, 0, {4}},        {0x5623, 2, 0, 0, {4, 7, 11}},
        {0x5622, 1, 5, 0, {1, 5}},    {0x5624, 2, 0, 0, {1, 4, 7}},  {0x5524, 2, 0, 0, {2, 7}},
        {0x5522, 1, 0, 0, {5}},       {0x3030, 1, 0, 0, {3}},        {0x3050, 1, 4, 4, {1}},
        {0x6210, 2, 0, 0, {4, 10}},   {0x6400, 1, 0, 0, {4, 7, 11}}, {0x5560, 1, 0, 0, {1}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << "product 0x" << k.product << std::dec << " "
                                          << k.major << "." << k.minor);
        Headset(k.product, k.major, k.minor, k.variantA);
        working.m_settings[24] = 1;
        Build();
        // The whole record, fields included, is compared, and the refresh count must stay at zero.
        const std::vector<int> before = Record();
        refreshes = 0;
        for (int row : k.rows)
        {
            ClickEnable(row);
            ClickDisable(row);
        }
        EXPECT_EQ(Record(), before);
        EXPECT_EQ(refreshes, 0);
    }
}

// The 0x3118 layout has rows 0-9, so a click at row 10 is below the rows. It refreshes once and
// stores nothing.
TEST_F(GridValueColumnRules3Test, BelowTheRowsOfAListedLayoutOnlyRefreshes)
{
    Headset(0x3118, 1, 0);
    Build();
    ASSERT_EQ(grid.GetItemCount(), 10);
    const std::vector<int> before = Record();
    Click(10, 2);
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(refreshes, 1);
}
