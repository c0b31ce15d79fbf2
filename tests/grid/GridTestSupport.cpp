/*
 * Sets up the grid tests: it builds an in-memory dialog with a Before button, the grid list view
 * and an After button, so that Tab runs through the grid. It draws the check-mark strip and the
 * help picture as PNG images and registers them under the resource ids the cells load. GridDialog
 * binds the three controls and gives the grid three left-aligned columns. RecordingCell is a
 * check-box cell that writes each event it receives, prefixed by its name, into a shared vector.
 * RegisterGridTestResources must run before GridDialog::Create, because Create reads IDD_GRID_TEST
 * from the registered templates.
 */
#include "tests/grid/GridTestSupport.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowImage.h"

#include <string>

namespace
{
// clang-format off
const DialogControl kControls[] = {
    {IDC_BEFORE, WC_BUTTON,       "Before", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 4, 4, 40, 14, 0},
    {IDC_GRID,   "SysListView32", "",       WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED |
                                            LVS_ALIGNLEFT | LVS_NOCOLUMNHEADER,    0, 4, 22, 292, 140, 0},
    {IDC_AFTER,  WC_BUTTON,       "After",  WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 4, 166, 40, 14, 0},
};
// The control count of 3 must match the number of entries in kControls.
const DialogTemplate kTemplate = {IDD_GRID_TEST, WS_POPUP | WS_SYSMENU, 0, 0, 0, 300, 184, "Grid",
                                  "Arial", 10, kControls, 3};
// clang-format on

std::string Png(int width, int height, COLORREF background,
                const std::vector<std::pair<int, COLORREF>>& squares, int squareSize, int offset)
{
    // Fills the background, then draws squareSize squares at (left + offset, offset), and
    // deselects the bitmap before encoding it.
    CBitmap bitmap;
    bitmap.CreateBitmap(width, height);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, background);
    for (auto& [left, color] : squares)
        dc.FillSolidRect(left + offset, offset, squareSize, squareSize, color);
    dc.SelectObject(old);
    dc.DeleteDC();
    return EncodeBitmapAsPng(bitmap);
}
} // namespace

void RegisterGridTestResources()
{
    // The static strings are built on the first call only, and they keep the PNG bytes valid for
    // the rest of the program; later calls register the same data again. The 80x20 strip has four
    // 20-pixel slots, each with a 10-pixel square at offset 5, on a magenta background that the
    // cells leave out.
    static const std::string marks =
        Png(80, 20, RGB(255, 0, 255),
            {{0, kEmptyMark}, {20, kFilledMark}, {40, kGreyEmptyMark}, {60, kGreyFilledMark}}, 10, 5);
    // A 16x16 white picture with an 8-pixel square at offset 4; white is the colour the help
    // button leaves out.
    static const std::string sign = Png(16, 16, RGB(255, 255, 255), {{0, kSignColor}}, 8, 4);
    RegisterDialogTemplate(&kTemplate);
    RegisterBitmapResource(IDB_CELL_CHECKBOX_IMAGES, reinterpret_cast<const unsigned char*>(marks.data()),
                           marks.size());
    RegisterBitmapResource(IDB_HELP_SIGN, reinterpret_cast<const unsigned char*>(sign.data()), sign.size());
}

void GridDialog::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_BEFORE, m_before);
    DDX_Control(dx, IDC_GRID, m_grid);
    DDX_Control(dx, IDC_AFTER, m_after);
}

BOOL GridDialog::OnInitDialog()
{
    // The base class runs first, and the grid is bound there through DoDataExchange, before
    // columns are inserted into it.
    CDialog::OnInitDialog();
    for (int column = 0; column < 3; ++column)
        m_grid.InsertColumn(column, "", LVCFMT_LEFT, kColumnWidths[column]);
    return TRUE;
}

CRect GridDialog::CellRect(int row, int column)
{
    CRect rect;
    // LVIR_LABEL is used for every rectangle, so the clicks and pixel reads in the tests all use
    // the same cell bounds.
    m_grid.GetSubItemRect(row, column, LVIR_LABEL, rect);
    return rect;
}

CPoint GridDialog::CellCentre(int row, int column)
{
    return CellRect(row, column).CenterPoint();
}

void RecordingCell::Note(const std::string& what) const
{
    // A cell without a log records nothing.
    if (m_log)
        m_log->push_back(m_name + " " + what);
}

// The return value comes from m_passKeys; a cell with FALSE keeps the grid from passing a wheel
// event on to the list.
BOOL RecordingCell::OnChar(UINT ch, UINT, UINT)
{
    // The character is cut to one byte before it is appended.
    Note("char " + std::string(1, static_cast<char>(ch)));
    return m_passKeys;
}

BOOL RecordingCell::OnKeyDown(UINT key, UINT, UINT)
{
    Note("key " + std::to_string(key));
    return m_passKeys;
}

BOOL RecordingCell::OnMouseWheel(UINT, short delta, CPoint)
{
    Note("wheel " + std::to_string(delta));
    return m_passKeys;
}

void RecordingCell::Activate()
{
    // The base activation runs before the entry is logged, so the log only shows an activation
    // that has already happened.
    CCellCheckBox::Activate();
    Note("activate");
}

void RecordingCell::Deactivate()
{
    CCellCheckBox::Deactivate();
    Note("deactivate");
}
