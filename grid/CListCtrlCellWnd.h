// A window that belongs to a grid cell and reports to the grid: the grid keeps
// its active cell when the keyboard focus moves from the grid to such a window.
#pragma once

#include "platform/ui/CWnd.h"

class CListCtrlCellWnd : public CWnd
{
public:
    // Tells the grid the window closes (CELL_POPUP_CLOSE), releases the mouse
    // capture and hides the window.
    virtual void ClosePopup();

    HWND m_hGrid = nullptr;

protected:
    // F4 closes the window.
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    // Sends WM_APP_CELL_POPUP to the grid, then releases the capture and hides;
    // FALSE when the grid's handling destroyed this window (and maybe this object).
    BOOL ReportToGrid(WPARAM code, LPARAM value);

    DECLARE_MESSAGE_MAP()
};
