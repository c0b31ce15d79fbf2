/*
 * Implements what all cells share. Create binds the cell to its grid window and to the grid's
 * enabled flag and builds the bold cell font; the helpers reach the grid through its handle to
 * measure text or invalidate parts of it.
 */
#include "grid/CCellCtrl.h"

#include "platform/ui/CWnd.h"

CCellCtrl::CCellCtrl() = default;

CCellCtrl::~CCellCtrl() = default;

BOOL CCellCtrl::Create(HWND grid, BOOL* gridEnabled, LPCTSTR text)
{
    m_hGrid = grid;
    m_pGridEnabled = gridEnabled;
    // A null text becomes the empty string.
    m_text = text ? text : "";
    LOGFONT logFont;
    logFont.lfHeight = -12;
    logFont.lfWeight = FW_BOLD;
    // A repeated Create replaces the old font instead of adding another.
    m_font.DeleteObject();
    return m_font.CreateFontIndirect(&logFont);
}

void CCellCtrl::Deactivate()
{
    m_active = FALSE;
}

void CCellCtrl::Activate()
{
    m_active = TRUE;
}

BOOL CCellCtrl::OnLButtonDown(UINT, CPoint)
{
    Activate();
    return TRUE;
}

void CCellCtrl::SelectCellFont(CDC* dc)
{
    if (dc)
        dc->SelectObject(&m_font);
}

bool CCellCtrl::DrawsDisabled() const
{
    // Since m_pGridEnabled points at the grid's own flag, enabling or disabling the grid takes
    // effect here without any call to the cell.
    return (m_pGridEnabled && !*m_pGridEnabled) || (m_style & CELL_STYLE_DISABLED);
}

int CCellCtrl::MeasureTextWidth(const CString& text)
{
    CWnd* grid = CWnd::FromHandle(m_hGrid);
    if (!grid)
        return 0;
    CClientDC dc(grid);
    SelectCellFont(&dc);
    // The width includes one extra "i"; without a grid window it is 0.
    return dc.GetTextExtent(text + "i").cx;
}

void CCellCtrl::InvalidateInGrid(const RECT& rect, BOOL erase)
{
    if (CWnd* grid = CWnd::FromHandle(m_hGrid))
        grid->InvalidateRect(&rect, erase);
}
