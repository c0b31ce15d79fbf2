// The pick handling's frame on a built grid: what runs for picks, closes and
// messages without an active cell, and the value that reaches the rules.
#include "grid/CCellComboBox.h"
#include "grid/GridTypes.h"
#include "platform/ui/MessageLoop.h"
#include "tests/gridrules/GridPickRulesTestRig.h"
#include "tests/support/UiDriver.h"

namespace
{
// Each test starts from a 0x321D grid whose word-3 language is 2 and whose equalizer bits 11-14
// are 3. The fixture asserts that rows 0 and 1 carry the expected captions before the test body
// runs.
class GridPickFrameTest : public GridPickTest
{
protected:
    void SetUp() override
    {
        GridPickTest::SetUp();
        Device(0x321D, 1, 0);
        working.SetDeviceLanguageWord3(2);
        working.SetAudioEqualizerWord3Bits11To14(3);
        Build();
        ASSERT_EQ(Captions()[0], "Headset Language");
        ASSERT_EQ(Captions()[1], "Audio Equalizer");
    }
};
} // namespace

TEST_F(GridPickFrameTest, APickThroughTheOpenedListStoresTheLineAndRefreshesOnce)
{
    CConfigListCtrl& grid = dialog.m_grid;
    CRect cell;
    ASSERT_TRUE(grid.GetSubItemRect(0, 2, LVIR_LABEL, cell));
    UiClickAt(grid, cell.CenterPoint());
    PumpMessages();
    ASSERT_EQ(grid.m_activeCell, grid.GetCell(0, 2)) << "the click opened the Headset Language list";

    EXPECT_EQ(grid.SendMessage(WM_APP_CELL_POPUP, CELL_POPUP_SELECT, 5), 1);
    EXPECT_EQ(working.GetDeviceLanguageWord3(), 5);
    EXPECT_EQ(Word(3) & 0xF, 5);
    EXPECT_EQ(grid.GetItemText(0, 2), grid.GetCell(0, 2)->GetText());
    EXPECT_EQ(refreshes, 1);
}

// A close stores the combo's current selection again. Word 3 and the whole record therefore stay
// as they were, one refresh follows each close, and the summary still shows the seeded equalizer
// value.
TEST_F(GridPickFrameTest, ACloseWithoutAPickStoresTheSelectionAgainAndChangesNothing)
{
    const DeviceSettings before = working;
    for (int row : {0, 1})
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(Close(row), 1);
        EXPECT_EQ(Word(3), before.m_settings[3]);
    }
    EXPECT_FALSE(working.DiffersFrom(before, FALSE));
    EXPECT_EQ(refreshes, 2) << "the page and main window are refreshed after each close";
    EXPECT_EQ(Summary()[1], "Audio Equalizer = Mid Boost");
}

// No Activate call comes before these messages. Both are still answered with 1, but nothing is
// refreshed, the stale item text stays, and the equalizer keeps its value.
TEST_F(GridPickFrameTest, WithoutAnActiveCellNothingRuns)
{
    CConfigListCtrl& grid = dialog.m_grid;
    grid.SetCellText(1, 2, "stale");
    EXPECT_EQ(grid.SendMessage(WM_APP_CELL_POPUP, CELL_POPUP_SELECT, 0), 1);
    EXPECT_EQ(grid.SendMessage(WM_APP_CELL_POPUP, CELL_POPUP_CLOSE, 0), 1);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(grid.GetItemText(1, 2), "stale");
    EXPECT_EQ(working.GetAudioEqualizerWord3Bits11To14(), 3);
}

// With column 0 active, a select message reaches the refresh and nothing else, so the record is
// unchanged.
TEST_F(GridPickFrameTest, OutsideTheValueColumnOnlyTheRefreshRuns)
{
    const DeviceSettings before = working;
    Activate(0, 0);
    EXPECT_EQ(dialog.m_grid.SendMessage(WM_APP_CELL_POPUP, CELL_POPUP_SELECT, 1), 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(working.DiffersFrom(before, FALSE));
}

TEST_F(GridPickFrameTest, APickInARowWithoutAnEntryOnlyRefreshes)
{
    // Row 2 of 0x321D (VOX Phone) has no pick entry; give it a list anyway.
    CConfigListCtrl& grid = dialog.m_grid;
    grid.SetCell(2, 2, new CCellComboBox(), "b\na\nb\nc");
    const DeviceSettings before = working;
    Pick(2, 2);
    EXPECT_FALSE(working.DiffersFrom(before, FALSE));
    EXPECT_EQ(grid.GetItemText(2, 2), "c");
    EXPECT_EQ(refreshes, 1);
}

// On 0x4310 the stored value is 10 - sel. With word 0 at 0, the combo has no selection (-1), so a
// close would otherwise store 10 - (-1) = 11.
TEST_F(GridPickFrameTest, ACloseOnAComboWithoutSelectionStoresNothing)
{
    // Intercom-Varoduv Sensitivity stores 10 - sel; with the word at 0 the
    // combo shows no level, and a close must not store 11.
    Device(0x4310, 1, 0);
    working.m_settings[0] = 0;
    Build();
    auto* combo = dynamic_cast<CCellComboBox*>(dialog.m_grid.GetCell(1, 2));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->GetCurSel(), -1);
    Close(1);
    EXPECT_EQ(Word(0), 0);
    EXPECT_EQ(refreshes, 1);
    Pick(1, 0);
    EXPECT_EQ(Word(0), 10);
}
