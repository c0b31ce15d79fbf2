// Value-cell rules of the intercoms 0x5410 to 0x5416 and the helmets 0x6010
// to 0x6024 on the grid the builder lays out: the rule set chosen by product,
// firmware and variant, each setting in its word or legacy field with its
// polarity, word 24 with its dependent rows, and the rows that do nothing.
#include "model/DeviceSettings.h"
#include "tests/gridrules/GridClickRulesTestRig.h"

#include <vector>

namespace
{
using Place = int* (*)(DeviceSettings&);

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
int* Word30(DeviceSettings& s)
{
    return &s.m_settings[30];
}
int* Word31(DeviceSettings& s)
{
    return &s.m_settings[31];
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

class GridValueColumnRules4Test : public GridClickRulesTest
{
protected:
    std::string Value(int row) { return std::string(grid.GetCell(row, 2)->GetText()); }
    // Reads the style bit of the value cell, so the check sees the state the rules left on that
    // exact cell object.
    bool Disabled(int row) { return (grid.GetCell(row, 2)->GetStyle() & CELL_STYLE_DISABLED) != 0; }
    // Flattens every settings word plus the six legacy fields into one vector, so a single
    // equality check catches a change anywhere; the fields are appended in a fixed order, so
    // positions match between two calls.
    std::vector<int> Record()
    {
        std::vector<int> all(working.m_settings, working.m_settings + SETTINGS_WORD_COUNT);
        for (int field : {working.m_voxPhone, working.m_voxIntercom, working.m_voicePrompt,
                          working.m_highQualityA2dp, working.m_sidetone, working.m_zarerozoOff})
            all.push_back(field);
        return all;
    }
    // variantA defaults to 0, so cases that name no variant all run with 0.
    void Headset(int productId, int major, int minor, int variantA = 0)
    {
        Device(productId, major, minor);
        device.variantA = variantA;
    }
};

TEST_F(GridValueColumnRules4Test, TheRuleSetStoresEachSettingInItsPlaceWithItsPolarity)
{
    // setWhileChecked gives the polarity: when true, the spot holds 1 after a Disable click and 0
    // after Enable; when false, the reverse.
    struct Case
    {
        const char* name;
        int product, major, minor, variantA, row;
        // Picks the slot or legacy field the case expects this row to write; the pointer aims into
        // the working record, not a copy.
        Place place;
        bool setWhileChecked;
    };
    // clang-format off
    const Case cases[] = {
        {"0x5410 1.0 Sidetone", 0x5410, 1, 0, 0, 6, Sidetone, false},
        {"0x5410 1.1 HD Voice", 0x5410, 1, 1, 0, 4, Word22, false},
        {"0x5410 2.0 Zarerozo", 0x5410, 2, 0, 0, 11, ZarerozoOff, true},
        {"0x5412 1.0 FM Station Guide", 0x5412, 1, 0, 0, 9, Word21, false},
        {"0x5412 1.1 variant 4 FM Station Guide", 0x5412, 1, 1, 4, 10, Word21, false},
        {"0x5412 1.2 variant 4 Sidetone", 0x5412, 1, 2, 4, 10, Sidetone, false},
        {"0x5412 1.2 variant 3 FM Station Guide", 0x5412, 1, 2, 3, 10, Word21, false},
        {"0x5414 1.0 HD Intercom", 0x5414, 1, 0, 0, 6, Word20, false},
        {"0x5414 1.1 HD Intercom", 0x5414, 1, 1, 0, 7, Word20, false},
        {"0x5420 VOX Intercom", 0x5420, 1, 0, 0, 3, VoxIntercom, false},
        {"0x5418 variant 4 Voice Prompt", 0x5418, 1, 0, 4, 9, VoicePrompt, true},
        {"0x5418 variant 3 Zarerozo", 0x5418, 1, 0, 3, 12, ZarerozoOff, true},
        {"0x5416 1.0 HD Intercom", 0x5416, 1, 0, 0, 5, Word20, false},
        {"0x5416 1.1 Voice Prompt", 0x5416, 1, 1, 0, 8, VoicePrompt, true},
        {"0x5416 1.2 Sidetone", 0x5416, 1, 2, 0, 11, Sidetone, false},
        {"0x6010 1.1 High Quality A2DP", 0x6010, 1, 1, 0, 6, HighQualityA2dp, false},
        {"0x6012 1.2 Smart Navi System", 0x6012, 1, 2, 0, 0, Word30, false},
        {"0x6014 1.1 Audio Boost", 0x6014, 1, 1, 0, 0, Word18, true},
        {"0x6016 1.2 Audio Boost", 0x6016, 1, 2, 0, 1, Word18, true},
        {"0x6026 Zarerozo", 0x6026, 1, 0, 0, 9, ZarerozoOff, true},
        {"0x6028 Auto On-Off", 0x6028, 1, 0, 0, 2, Word31, false},
        {"0x6036 VOX Phone", 0x6036, 1, 0, 0, 4, VoxPhone, false},
        {"0x6034 Zarerozo", 0x6034, 1, 0, 0, 10, ZarerozoOff, true},
        {"0x6018 1.0 Sidetone", 0x6018, 1, 0, 0, 7, Sidetone, false},
        {"0x6018 1.1 Sidetone", 0x6018, 1, 1, 0, 8, Sidetone, false},
        {"0x6022 Smart Navi System", 0x6022, 1, 0, 0, 0, Word30, false},
        {"0x6024 Voice Prompt", 0x6024, 1, 0, 0, 3, VoicePrompt, true},
    };
    // clang-format on
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        Headset(k.product, k.major, k.minor, k.variantA);
        // A reference, so the checks after each click read what the rules stored, not a value
        // taken before the click.
        int& place = *k.place(working);
        place = k.setWhileChecked ? 0 : 1; // the box starts on Enable
        // Built after the preset, so the cell's first shown value comes from the stored value just
        // written.
        Build();
        ASSERT_EQ(Value(k.row), "0");
        // Cleared after Build, so the expected count of 2 is exactly one refresh per click.
        refreshes = 0;

        // For example, "0x5410 2.0 Zarerozo" has setWhileChecked true: the preset is 0, Disable
        // makes m_zarerozoOff 1, and Enable brings it back to 0.
        ClickDisable(k.row);
        EXPECT_EQ(place, k.setWhileChecked ? 1 : 0);
        ClickEnable(k.row);
        EXPECT_EQ(place, k.setWhileChecked ? 0 : 1);
        EXPECT_EQ(refreshes, 2);
    }
}

TEST_F(GridValueColumnRules4Test, WordTwentyFourSwitchesItsDependentRowsAndBecomesZeroOrOne)
{
    // Dependents must be disabled exactly while word 24 is 1; independents must stay enabled
    // throughout.
    struct Case
    {
        const char* name;
        int product, major, minor, variantA, row;
        std::vector<int> dependents;
        std::vector<int> independents;
    };
    const Case cases[] = {
        {"0x5410 1.0", 0x5410, 1, 0, 0, 3, {}, {0, 5, 6}},
        {"0x5410 1.1", 0x5410, 1, 1, 0, 3, {4}, {0, 6, 7}},
        {"0x5410 2.0", 0x5410, 2, 0, 0, 4, {5, 6, 7}, {9}},
        {"0x5412 1.0", 0x5412, 1, 0, 0, 4, {5, 6}, {0, 8}},
        {"0x5420", 0x5420, 1, 0, 0, 4, {5, 6, 7}, {9}},
        {"0x5416 1.1", 0x5416, 1, 1, 0, 4, {5, 6}, {0, 8}},
        {"0x6030", 0x6030, 1, 0, 0, 0, {1, 6}, {2, 5}},
        {"0x6034", 0x6034, 1, 0, 0, 0, {1, 6}, {2, 5}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        Headset(k.product, k.major, k.minor, k.variantA);
        // A value other than 0 or 1, so a rule that only flipped a bit or kept the old bits would
        // fail the checks for exactly 0 and 1.
        working.m_settings[24] = 6;
        Build();
        // Disable comes first, so word 24 must go from 6 straight to 0 and the dependents must be
        // enabled.
        ClickDisable(k.row);
        EXPECT_EQ(working.m_settings[24], 0);
        for (int row : k.dependents)
            EXPECT_FALSE(Disabled(row)) << row;
        // Enable must store exactly 1 and disable every dependent row, while the independents stay
        // enabled.
        ClickEnable(k.row);
        EXPECT_EQ(working.m_settings[24], 1);
        for (int row : k.dependents)
            EXPECT_TRUE(Disabled(row)) << row;
        for (int row : k.independents)
            EXPECT_FALSE(Disabled(row)) << row;
        // A second Disable shows the switch works both ways and frees the dependents again.
        ClickDisable(k.row);
        EXPECT_EQ(working.m_settings[24], 0);
        for (int row : k.dependents)
            EXPECT_FALSE(Disabled(row)) << row;
        // Switching the dependents only restyles the existing cells; the grid is never rebuilt.
        EXPECT_EQ(rebuilds, 0);
    }
}

TEST_F(GridValueColumnRules4Test, RowsThatDoNothingChangeNothingAndRefreshNothing)
{
    struct Case
    {
        const char* name;
        int product, major, minor, variantA;
        std::vector<int> rows; // rows past the last one are clicked below the rows
    };
    const Case cases[] = {
        {"0x5410 1.0", 0x5410, 1, 0, 0, {1, 4, 7}},
        {"0x5410 1.1", 0x5410, 1, 1, 0, {1, 5, 8}},
        {"0x5418 variant 4", 0x5418, 1, 0, 4, {1, 5, 8, 12}},
        {"0x5414 1.0", 0x5414, 1, 0, 0, {1, 5, 7, 12}},
        {"0x5420", 0x5420, 1, 0, 0, {1, 5, 8, 13}},
        {"0x5416 1.0", 0x5416, 1, 0, 0, {1, 4, 6, 11}},
        {"0x6010 1.1", 0x6010, 1, 1, 0, {4, 9, 10, 11}},
        {"0x6012 1.2", 0x6012, 1, 2, 0, {5, 10, 11, 12}},
        {"0x6014 1.2", 0x6014, 1, 2, 0, {5, 10}},
        {"0x6034", 0x6034, 1, 0, 0, {7, 11, 12, 13}},
        {"0x6032", 0x6032, 1, 0, 0, {7, 11}},
        {"0x6020", 0x6020, 1, 0, 0, {2, 6}},
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(k.name);
        Headset(k.product, k.major, k.minor, k.variantA);
        Build();
        // Taken after Build, so only changes made by the clicks below count.
        const std::vector<int> before = Record();
        refreshes = 0;
        // Both clicks on each row, so each row is tried in both states; a row that stored either
        // state would leave the record different.
        for (int row : k.rows)
        {
            ClickEnable(row);
            ClickDisable(row);
        }
        // The record must be unchanged in every slot and field, whatever the rows' order or count.
        EXPECT_EQ(Record(), before);
        // No refresh at all: clicks on these rows never reach a rule.
        EXPECT_EQ(refreshes, 0);
    }
}
