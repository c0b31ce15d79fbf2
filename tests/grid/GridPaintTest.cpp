// What the grid shows: plain sub-items, check-box marks, the help button's
// picture, the combo cell's frame and button, the disabled looks; and the
// header's fit of a column to its contents.
#include "platform/ui/CommCtrl.h"
#include "platform/ui/MessageLoop.h"
#include "tests/grid/GridTestSupport.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

class GridPaintTest : public ::testing::Test
{
protected:
    // Three empty rows give the paint tests cells to draw into.
    void SetUp() override
    {
        RegisterGridTestResources();
        ASSERT_TRUE(dialog.Create(IDD_GRID_TEST));
        dialog.ShowWindow(SW_SHOW);
        for (int row = 0; row < 3; ++row)
            grid().InsertItem(row, "");
        PumpMessages();
    }
    CConfigListCtrl& grid() { return dialog.m_grid; }
    // Reads one pixel at an offset from the top-left corner of the cell.
    COLORREF At(int row, int column, int dx, int dy)
    {
        CRect cell = dialog.CellRect(row, column);
        return UiPixel(grid(), cell.left + dx, cell.top + dy);
    }
    // Scans the whole cell for a pixel of exactly this colour and stops at the first match.
    bool AnyPixel(int row, int column, COLORREF color)
    {
        CRect cell = dialog.CellRect(row, column);
        CClientDC shown(&grid()); // one picture, read pixel by pixel
        for (int x = cell.left; x < cell.right; x += 1)
            for (int y = cell.top; y < cell.bottom; y += 1)
                if (shown.GetPixel(x, y) == color)
                    return true;
        return false;
    }
    GridDialog dialog;
};

TEST_F(GridPaintTest, RowsAreTwentySevenPixelsAndPlainTextsSitOnTheWindowColour)
{
    grid().SetCellText(0, 1, "Sidetone");
    // The row pitch is checked both before and after the first paint, so the height is fixed
    // before any drawing.
    EXPECT_EQ(dialog.CellRect(1, 1).top - dialog.CellRect(0, 1).top, kRowHeight);
    UiPixel(grid(), 0, 0);
    EXPECT_EQ(dialog.CellRect(1, 1).top - dialog.CellRect(0, 1).top, kRowHeight);
    // 100 pixels into a short caption lands on background, which is the window colour while the
    // grid is enabled.
    EXPECT_EQ(At(0, 1, 100, 5), GetSysColor(COLOR_WINDOW));
    bool textAtLeft = false;
    CRect cell = dialog.CellRect(0, 1);
    CClientDC shown(&grid());
    // Scans the left 40 by kRowHeight pixels for a text-coloured pixel.
    for (int x = 0; x < 40 && !textAtLeft; ++x)
        for (int y = 0; y < kRowHeight && !textAtLeft; ++y)
            textAtLeft = shown.GetPixel(cell.left + x, cell.top + y) == GetSysColor(COLOR_WINDOWTEXT);
    EXPECT_TRUE(textAtLeft) << "left-aligned outside the restore page";

    // Disabling the window clears the grid's m_enabled, which the cells read, and the background
    // turns to the button face.
    grid().EnableWindow(FALSE);
    EXPECT_FALSE(grid().m_enabled) << "the cells read the grid's enabled state";
    EXPECT_EQ(At(0, 1, 100, 5), GetSysColor(COLOR_BTNFACE));
    grid().EnableWindow(TRUE);
    EXPECT_TRUE(grid().m_enabled);
}

TEST_F(GridPaintTest, CheckBoxMarksTheSecondCaptionWhenCheckedAndGreysWhenDisabled)
{
    auto* box = new CCellCheckBox();
    grid().SetCell(0, 2, box, "1");
    box->SetCheckedText("Enable");
    box->SetUncheckedText("Disable");
    // Each caption takes half the cell; the offsets (10,11) and (half+10,11) fall on each
    // caption's mark.
    int half = dialog.CellRect(0, 2).Width() / 2;
    EXPECT_EQ(At(0, 2, 10, 11), kEmptyMark) << "Enable, not marked";
    EXPECT_EQ(At(0, 2, half + 10, 11), kFilledMark) << "Disable, marked";
    // The corner pixel lies where the mark strip has its magenta background, so window colour
    // there shows the mask is left out.
    EXPECT_EQ(At(0, 2, 2, 2), GetSysColor(COLOR_WINDOW)) << "the mask colour is not drawn";

    grid().SetCellDisabled(0, 2, TRUE);
    EXPECT_EQ(At(0, 2, 10, 11), kGreyEmptyMark);
    EXPECT_EQ(At(0, 2, half + 10, 11), kGreyFilledMark);
    // Disabled captions are drawn in grey text, with no pixel in the normal text colour.
    EXPECT_TRUE(AnyPixel(0, 2, GetSysColor(COLOR_GRAYTEXT)));
    EXPECT_FALSE(AnyPixel(0, 2, GetSysColor(COLOR_WINDOWTEXT)));

    auto* single = new CCellCheckBox();
    // A text with no leading digit gets a leading 0, so "Alone" becomes "0Alone" and the box is
    // unchecked.
    grid().SetCell(1, 2, single, "Alone");
    EXPECT_EQ(single->GetText(), "0Alone") << "a text without a leading digit gets a 0";
    EXPECT_FALSE(single->IsChecked());
    UiPixel(grid(), 0, 0);
    CRect mark(single->m_buttonRect);
    // A single-caption box has a 20x20 mark area, the size of one slot in the mark strip; its
    // centre hits the 10-pixel square drawn at offset 5.
    EXPECT_EQ(mark.Size(), CSize(20, 20));
    EXPECT_EQ(UiPixel(grid(), mark.left + 10, mark.top + 10), kEmptyMark);
}

TEST_F(GridPaintTest, HelpButtonShowsItsPictureWithWhiteLeftOut)
{
    // Disabled, so that the background around the picture is the button face rather than white.
    grid().EnableWindow(FALSE); // the list's background becomes the button face
    auto* help = new CCellPushButton(nullptr, 0, 0, 0);
    grid().SetCell(0, 0, help, "");
    help->SetBitmapId(IDB_HELP_SIGN);
    // The point (3,2) plus 8 falls inside the 8-pixel square that the sign image has at offset 4.
    EXPECT_EQ(At(0, 0, 3 + 8, 2 + 8), kSignColor);
    // Just inside the corner of the picture is the image's white background, which must not be
    // drawn.
    EXPECT_NE(At(0, 0, 3 + 1, 2 + 1), RGB(255, 255, 255)) << "white is transparent";
}

TEST_F(GridPaintTest, ComboCellHasASunkenFrameAndADropButton)
{
    auto* combo = new CCellComboBox();
    grid().SetCell(0, 2, combo, "b\na\nb");
    CRect cell = dialog.CellRect(0, 2);
    EXPECT_EQ(At(0, 2, 0, 5), GetSysColor(COLOR_3DSHADOW)) << "sunken outer edge";
    // The drop button's centre lies half a scroll-bar width in from the cell's right edge, less 2
    // pixels.
    int button = cell.Width() - 2 - GetSystemMetrics(SM_CXVSCROLL) / 2;
    EXPECT_EQ(At(0, 2, button, 4), GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(AnyPixel(0, 2, GetSysColor(COLOR_WINDOWTEXT)));
    // 40 pixels in is the text area, which shows the window colour while the cell is enabled and
    // the button face once it is disabled.
    EXPECT_EQ(At(0, 2, 40, 4), GetSysColor(COLOR_WINDOW));

    grid().SetCellDisabled(0, 2, TRUE);
    EXPECT_EQ(At(0, 2, 40, 4), GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(AnyPixel(0, 2, GetSysColor(COLOR_GRAYTEXT)));
}

TEST_F(GridPaintTest, DoubleClickOnADividerFitsTheColumnToItsWidestContent)
{
    grid().SetCellText(0, 1, "A rather long caption");
    grid().SetCellText(1, 1, "Short");
    grid().SetCell(0, 2, new CCellComboBox(), "Medium\nMedium\nLow");
    grid().SetCell(1, 2, new CCellComboBox(), "Low\nMedium\nLow");
    ASSERT_NE(grid().m_header.m_hWnd, nullptr);
    EXPECT_EQ(grid().m_header.GetItemCount(), 3);

    auto doubleClickDivider = [&](int x)
    { grid().m_header.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, 5)); };
    // The divider between columns 1 and 2 sits at the sum of their original widths.
    doubleClickDivider(kColumnWidths[0] + kColumnWidths[1]);
    // The fitted width is the widest caption plus the width of one "i".
    EXPECT_EQ(grid().GetColumnWidth(1), grid().GetStringWidth("A rather long captioni"));

    // Column 1 has just changed width, so the right edge of column 2 is worked out again from the
    // current widths.
    int comboRight = grid().GetColumnWidth(0) + grid().GetColumnWidth(1) + kColumnWidths[2];
    doubleClickDivider(comboRight);
    // For cells the fit uses the largest GetPreferredWidth of the column's cells.
    int expected =
        std::max(grid().GetCell(0, 2)->GetPreferredWidth(), grid().GetCell(1, 2)->GetPreferredWidth());
    EXPECT_EQ(grid().GetColumnWidth(2), expected);
    EXPECT_GT(expected, GetSystemMetrics(SM_CXVSCROLL));

    grid().SetCellText(0, 0, "x");
    doubleClickDivider(kColumnWidths[0]);
    // Column 0 also adds one SM_CXEDGE to the text width plus "i".
    EXPECT_EQ(grid().GetColumnWidth(0), grid().GetStringWidth("xi") + GetSystemMetrics(SM_CXEDGE));

    // Twenty pixels past the divider is not a divider, so the double click must leave the width as
    // it is.
    grid().m_header.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(grid().GetColumnWidth(0) + 20, 5));
    EXPECT_EQ(grid().GetColumnWidth(0), grid().GetStringWidth("xi") + GetSystemMetrics(SM_CXEDGE))
        << "away from a divider nothing changes";
}
