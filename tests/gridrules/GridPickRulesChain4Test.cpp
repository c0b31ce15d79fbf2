// Picks for the products from 0x5520 to 0x6024 on grids built for the same
// product and firmware.
#include "grid/CCellComboBox.h"
#include "tests/gridrules/GridPickRulesTestRig.h"

using GridPickChain4Test = GridPickTest;

namespace
{
struct RowCase
{
    int product, major, minor, releaseType;
    int row;
    const char* caption;
};
} // namespace

TEST_F(GridPickChain4Test, VoxAndSourcePriorityRowsFollowTheFirmware)
{
    // VOX Sensitivity stores sel + 1 in word 14; Audio Source Priority stores sel in word 23.
    const RowCase cases[] = {
        {0x5520, 1, 0, 0, 3, "VOX Sensitivity"},       {0x5520, 1, 1, 0, 4, "VOX Sensitivity"},
        {0x5520, 2, 0, 1, 4, "Audio Source Priority"}, {0x5520, 2, 0, 1, 7, "VOX Sensitivity"},
        {0x5622, 1, 5, 0, 5, "VOX Sensitivity"},       {0x5624, 1, 5, 0, 5, "VOX Sensitivity"},
        {0x5622, 2, 0, 0, 5, "Audio Source Priority"}, {0x5622, 2, 0, 0, 8, "VOX Sensitivity"},
        {0x5624, 2, 0, 0, 4, "Audio Source Priority"}, {0x5624, 2, 0, 0, 7, "VOX Sensitivity"},
        {0x5580, 2, 5, 0, 4, "Audio Source Priority"}, {0x5580, 2, 6, 0, 3, "Audio Source Priority"},
        {0x5416, 1, 1, 0, 7, "VOX Sensitivity"},       {0x6020, 1, 0, 0, 2, "VOX Sensitivity"},
    };
    for (const RowCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " " << c.major << "."
                                        << c.minor << " type " << c.releaseType << " row " << c.row);
        // Reset the record for each case so that writes from the previous product cannot satisfy
        // this case's expectations.
        working = DeviceSettings();
        Device(c.product, c.major, c.minor, c.releaseType);
        // Word 23 is seeded with 0x77, so the expected 1 can only come from the pick and not from
        // a fresh record.
        working.m_settings[23] = 0x77;
        Build();
        ASSERT_EQ(Captions().at(c.row), c.caption);
        Pick(c.row, 0);
        Pick(c.row, 1);
        // The caption, already asserted at the row, decides which word the pick must have reached.
        if (std::string(c.caption) == "VOX Sensitivity")
            EXPECT_EQ(Word(14), 2);
        else
            EXPECT_EQ(Word(23), 1);
    }
}

// For products and firmware branches that have no pick rules, every pick in a combo row must leave
// the whole record unchanged.
TEST_F(GridPickChain4Test, ProductsAndBranchesWithoutRulesWriteNothing)
{
    const RowCase cases[] = {
        {0x5560, 1, 0, 0, -1, ""}, {0x5562, 1, 0, 0, -1, ""}, {0x5580, 1, 9, 0, -1, ""},
        {0x5530, 1, 9, 0, -1, ""}, {0x5524, 1, 9, 0, -1, ""}, {0x5623, 1, 0, 0, -1, ""},
        {0x6114, 1, 0, 0, 4, ""},  {0x5426, 1, 0, 0, 0, ""},
    };
    for (const RowCase& c : cases)
    {
        SCOPED_TRACE(testing::Message()
                     << std::hex << c.product << std::dec << " " << c.major << "." << c.minor);
        working = DeviceSettings();
        Device(c.product, c.major, c.minor);
        Build();
        CConfigListCtrl& grid = dialog.m_grid;
        // Pad the grid with empty rows so the named row, or row 0 when the row is -1, exists even
        // if this device's layout is shorter.
        while (grid.GetItemCount() <= std::max(c.row, 0))
            grid.InsertItem(grid.GetItemCount(), "");
        // Row -1: every combo row; otherwise the named row, given a list if it has none.
        if (c.row >= 0 && !dynamic_cast<CCellComboBox*>(grid.GetCell(c.row, 2)))
            grid.SetCell(c.row, 2, new CCellComboBox(), "a\na\nb\nc");
        // Snapshot taken after Build, so only the picks below can cause a difference.
        const DeviceSettings before = working;
        int picks = 0;
        // Only rows that hold a combo cell are picked, and the results are summed to show whether
        // any pick went through the handler.
        for (int row = 0; row < grid.GetItemCount(); ++row)
            if ((c.row < 0 || row == c.row) && dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
                picks += static_cast<int>(Pick(row, 1));
        // When nothing was picked, either because no row holds a combo or because every result was
        // zero, a combo is forced into row 0 and picked. This guarantees that each case sends at
        // least one pick through the rules.
        if (picks == 0)
        {
            grid.SetCell(0, 2, new CCellComboBox(), "a\na\nb\nc");
            Pick(0, 1);
        }
        EXPECT_FALSE(working.DiffersFrom(before, FALSE));
    }
}

// On 0x5510 firmware 3.0, row 4 is Audio Source Priority, row 11 sets the photo mode and row 17
// sets the video microphone gain. On 2.9, rows 4 and 17 store nothing and row 11 sets the video
// resolution.
TEST_F(GridPickChain4Test, CameraRowsOf5510MoveWithTheFirmware)
{
    Device(0x5510, 3, 0);
    Build();
    ASSERT_EQ(Captions().at(4), "Audio Source Priority");
    Pick(4, 1);
    EXPECT_EQ(Word(23), 1);
    Pick(11, 1);
    EXPECT_EQ(working.GetPhotoMode(), 1);
    Pick(17, 2);
    EXPECT_EQ(working.GetVideoMicrophoneGain(), 2);

    working = DeviceSettings();
    Device(0x5510, 2, 9);
    Build();
    const DeviceSettings before = working;
    // Rows 4 and 17 are picked only where the 2.9 layout gives them a combo, so the check does not
    // depend on those rows being lists.
    for (int row : {4, 17})
        if (dynamic_cast<CCellComboBox*>(dialog.m_grid.GetCell(row, 2)))
            Pick(row, 1);
    EXPECT_FALSE(working.DiffersFrom(before, FALSE));
    // The same row 11 now stores its line into the video resolution instead of the photo mode.
    Pick(11, 2);
    EXPECT_EQ(working.GetVideoResolution(), 2);
}

TEST_F(GridPickChain4Test, LanguagesStoredByTheirOwnRules)
{
    // 0x6038: bits 4-7 of word 1 in place.
    Device(0x6038, 1, 0);
    working.m_settings[1] = 0x1234;
    Build();
    ASSERT_EQ(Captions().at(10), "Language");
    Pick(10, 5);
    EXPECT_EQ(Word(1), 0x1254);

    // 0x6811: code 6 skipped by the device's language set.
    for (int set : {0, 1})
    {
        SCOPED_TRACE(set);
        working = DeviceSettings();
        Device(0x6811, 1, 0);
        inputs.languageSet = set;
        Build();
        Pick(0, 6);
        EXPECT_EQ(Word(2), set == 0 ? 7 : 6);
    }

    // 0x5596: two choices.
    working = DeviceSettings();
    Device(0x5596, 1, 0);
    Build();
    Pick(1, 1);
    EXPECT_EQ(Word(1) & 0xF, 14);
    Pick(1, 0);
    EXPECT_EQ(Word(1) & 0xF, 0);
}

TEST_F(GridPickChain4Test, EssSensitivityAndEqualizerRows)
{
    Device(0x6010, 1, 2);
    Build();
    ASSERT_EQ(Captions().at(11), "ESS Sensitivity");
    for (int line = 0; line < 3; ++line)
    {
        Pick(11, line);
        EXPECT_EQ(working.GetEssSensitivity(), line + 1);
    }

    for (int variant : {4, 0})
    {
        SCOPED_TRACE(variant);
        working = DeviceSettings();
        Device(0x5570, 1, 4);
        inputs.variantA = variant;
        Build();
        const int row = variant == 4 ? 11 : 12;
        ASSERT_EQ(Captions().at(row), "Audio Equalizer");
        Pick(row, 3);
        EXPECT_EQ(working.GetAudioEqualizerWord1Bits5To8(), 3);
    }
}
