/*
 * Sends a cell window's pick or close to the grid as WM_APP_CELL_POPUP, then releases the capture
 * and hides the window, unless the grid's rules destroyed it.
 */
#include "grid/CListCtrlCellWnd.h"

#include "grid/GridTypes.h"
#include "platform/ui/Input.h"

BEGIN_MESSAGE_MAP(CListCtrlCellWnd, CWnd)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

BOOL CListCtrlCellWnd::ReportToGrid(WPARAM code, LPARAM value)
{
    // The handle is saved first because this object may be gone once SendMessage returns.
    HWND self = m_hWnd;
    ::SendMessage(m_hGrid, WM_APP_CELL_POPUP, code, value);
    // The grid's rules may have removed the cell, and with it this window.
    if (!IsWindow(self))
        return FALSE;
    ReleaseCapture();
    ShowWindow(SW_HIDE);
    return TRUE;
}

void CListCtrlCellWnd::ClosePopup()
{
    ReportToGrid(CELL_POPUP_CLOSE, 0);
}

void CListCtrlCellWnd::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_F4 && !ReportToGrid(CELL_POPUP_CLOSE, 0))
        return;
    Default();
}
