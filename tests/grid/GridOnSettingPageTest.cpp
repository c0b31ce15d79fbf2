// The grid on the main window's DEVICE SETTING page: the click rules follow a
// click only while that page is shown and may rebuild the whole grid inside
// the click; an open list raises the page's flag; the restore page aligns its
// first column to the right.
#include "app/CUpdaterDlg.h"
#include "grid/CPopUpScrollList.h"
#include "model/WizardPage.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/grid/GridTestSupport.h"
#include "tests/support/FakeClock.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

class GridOnSettingPageTest : public ::testing::Test
{
protected:
    // Resources are registered once for the whole suite, before any test creates the main dialog.
    static void SetUpTestSuite()
    {
        RegisterProgramResources();
        RegisterGridTestResources();
    }
    void SetUp() override
    {
        ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
        main.ShowWindow(SW_SHOW);
        // The setting page is shown because the grid is its child and the click rules run only
        // while that page is shown.
        main.m_settingPage.ShowWindow(SW_SHOW);
        ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED |
                                    LVS_NOCOLUMNHEADER,
                                CRect(0, 0, 510, 200), &main.m_settingPage, 1299));
        // Three columns with the same widths the grid dialog uses, so kColumnWidths can be used to
        // place clicks.
        for (int column = 0; column < 3; ++column)
            grid.InsertColumn(column, "", LVCFMT_LEFT, kColumnWidths[column]);
        Fill();
        // Starts on the device-setting page, so the click rules are live until a test switches
        // pages.
        main.m_page = PAGE_DEVICE_SETTING;
        PumpMessages();
        // The grid is painted once because the cells work out their click areas while they draw.
        UiPixel(grid, 0, 0);
    }
    // Two rows: help button, caption, check box.
    void Fill()
    {
        for (int row = 0; row < 2; ++row)
        {
            grid.InsertItem(row, "");
            grid.SetCell(row, 0, new CCellPushButton(nullptr, 0, 0, 0), "");
            grid.SetCellText(row, 1, "Setting");
            auto* box = new CCellCheckBox();
            grid.SetCell(row, 2, box, "1");
            box->SetCheckedText("Enable");
            box->SetUncheckedText("Disable");
        }
    }
    // Down and up are sent synchronously, and anything they post is handled by the pump that
    // follows.
    void ClickAt(int row, int column, int dx = 0)
    {
        CRect cell;
        grid.GetSubItemRect(row, column, LVIR_LABEL, cell);
        CPoint point = cell.CenterPoint();
        point.x += dx;
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
        PumpMessages();
    }

    FakeClock clock;
    CUpdaterDlg main;
    CConfigListCtrl grid;
    std::vector<std::pair<int, int>> clicks;
};

TEST_F(GridOnSettingPageTest, ClickRulesFollowOnlyOnTheDeviceSettingPage)
{
    // The rules get the row and column of every click, including clicks on the push button and on
    // the plain caption.
    grid.SetClickRules([this](int row, int column) { clicks.emplace_back(row, column); });
    ClickAt(1, 2);
    ClickAt(0, 1);
    ClickAt(0, 0);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{1, 2}, {0, 1}, {0, 0}}))
        << "also after a click on a plain sub-item";
    // On any other page the rules are not called, so the count stays at 3.
    main.m_page = PAGE_FIRMWARE_RESTORE;
    ClickAt(1, 2);
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(GridOnSettingPageTest, RulesMayRebuildTheGridInsideTheClick)
{
    // seen starts TRUE, so a FALSE afterwards shows the rules ran after the click had toggled the
    // box.
    BOOL seen = TRUE;
    grid.SetClickRules(
        [&](int row, int column)
        {
            // The value is read before DeleteAllItems deletes this cell.
            seen = dynamic_cast<CCellCheckBox*>(grid.GetCell(row, column))->IsChecked();
            grid.DeleteAllItems(); // every cell goes, the clicked one too
            Fill();
        });
    int quarter = kColumnWidths[2] / 4;
    // The left quarter is the unmarked "Enable" half at the value "1", so the click toggles the
    // box to "0".
    ClickAt(1, 2, -quarter);
    EXPECT_FALSE(seen) << "the rules read the value the click left";
    // Fill creates fresh boxes with the value "1", so the cell now at (1,2) is checked again.
    EXPECT_TRUE(dynamic_cast<CCellCheckBox*>(grid.GetCell(1, 2))->IsChecked()) << "a new cell";
    EXPECT_EQ(grid.m_activeCell, nullptr);
    EXPECT_EQ(grid.GetItemCount(), 2);
    // The same click on the rebuilt grid toggles the new cell and again leaves FALSE.
    ClickAt(1, 2, -quarter);
    EXPECT_FALSE(seen);
}

TEST_F(GridOnSettingPageTest, AnOpenListRaisesThePagesFlag)
{
    auto* combo = new CCellComboBox();
    grid.SetCell(0, 2, combo, "b\na\nb");
    UiPixel(grid, 0, 0);
    ClickAt(0, 2);
    EXPECT_TRUE(combo->m_listOpen);
    EXPECT_TRUE(main.m_settingPage.m_cellListOpen);
    // F4 sent to the open popup closes the list, and the page's flag drops with it.
    combo->m_popup->SendMessage(WM_KEYDOWN, VK_F4, 1);
    EXPECT_FALSE(main.m_settingPage.m_cellListOpen);
    ClickAt(0, 2);
    ASSERT_TRUE(main.m_settingPage.m_cellListOpen);
    // Ending the edit with the list open must also hide the popup and clear the flag.
    grid.EndCellEdit();
    EXPECT_FALSE(main.m_settingPage.m_cellListOpen) << "ending the edit closes the list";
    EXPECT_FALSE(combo->m_popup->IsWindowVisible());
}

TEST_F(GridOnSettingPageTest, TheRestorePageAlignsTheFirstColumnToTheRight)
{
    grid.DeleteAllItems();
    // Column 0 is widened to 120 pixels, so its left 40 and right 40 pixels are separate regions
    // for a short text.
    grid.SetColumnWidth(0, 120);
    grid.InsertItem(0, "Version");
    // Counts the pixels in the text colour within the horizontal range [from, to) of cell (0,0),
    // from top to bottom.
    auto darkPixelsIn = [this](int from, int to)
    {
        CRect cell;
        grid.GetSubItemRect(0, 0, LVIR_LABEL, cell);
        CClientDC shown(&grid);
        int count = 0;
        for (int x = cell.left + from; x < cell.left + to; ++x)
            for (int y = cell.top; y < cell.bottom; ++y)
                count += shown.GetPixel(x, y) == GetSysColor(COLOR_WINDOWTEXT);
        return count;
    };
    main.m_page = PAGE_FIRMWARE_RESTORE;
    grid.Invalidate();
    EXPECT_EQ(darkPixelsIn(0, 40), 0);
    EXPECT_GT(darkPixelsIn(80, 120), 0);
    main.m_page = PAGE_DEVICE_SETTING;
    grid.Invalidate();
    EXPECT_GT(darkPixelsIn(0, 40), 0);
    EXPECT_EQ(darkPixelsIn(80, 120), 0);
}
