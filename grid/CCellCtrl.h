// The interface of every cell of the settings grid and the data all cells
// share. Cells are windowless: the grid paints them and hands the active cell
// its input. Event operations return non-zero to let the grid run the list's
// own handling of the message, zero to suppress it.
#pragma once

#include "grid/GridTypes.h"
#include "platform/core/CString.h"
#include "platform/core/Geometry.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CFont.h"

class CScrollBar;
class CWnd;

class CCellCtrl
{
public:
    CCellCtrl();
    virtual ~CCellCtrl();
    CCellCtrl(const CCellCtrl&) = delete;
    CCellCtrl& operator=(const CCellCtrl&) = delete;

    virtual BOOL Create(HWND grid, BOOL* gridEnabled, LPCTSTR text);
    virtual void ReleaseTracked() {}
    virtual RECT* GetRefreshRect() = 0;
    virtual RECT* GetCellRect() { return GetRefreshRect(); }
    virtual void Draw(CDC* dc, const RECT* rect, UINT itemState) = 0;
    virtual int GetPreferredWidth() = 0;
    virtual void Deactivate();
    virtual void Activate();
    virtual void OnActiveReposition() {}
    virtual void MoveTo(const RECT*) {}
    virtual void PlaceOnActivate(const RECT*) {}
    virtual BOOL OnChar(UINT, UINT, UINT) { return TRUE; }
    virtual BOOL OnKeyDown(UINT, UINT, UINT) { return TRUE; }
    virtual BOOL OnKeyUp(UINT, UINT, UINT) { return TRUE; }
    virtual BOOL OnLButtonDown(UINT flags, CPoint point);
    virtual BOOL OnLButtonUp(UINT, CPoint) { return TRUE; }
    virtual BOOL OnTimer(UINT) { return TRUE; }
    virtual BOOL OnVScroll(UINT, UINT, CScrollBar*) { return TRUE; }
    virtual BOOL OnHScroll(UINT, UINT, CScrollBar*) { return TRUE; }
    virtual BOOL OnMouseWheel(UINT, short, CPoint) { return TRUE; }
    virtual BOOL OnMouseMove(UINT, CPoint) { return TRUE; }
    virtual BOOL OnRButtonDown(UINT, CPoint) { return TRUE; }
    virtual BOOL OnCommand(WPARAM, LPARAM) { return TRUE; }
    virtual void OnKillFocus(CWnd*) {}
    virtual void OnSetFocus(CWnd*) {}
    virtual void OnParentMoved(DWORD, DWORD) {}
    virtual void HoverHitTest(UINT, CPoint) {}
    virtual void OnAfterClick(UINT, CPoint) {}
    virtual void OnPopupMessage(WPARAM, LPARAM) {}
    // The style word shared by all cells of the concrete class.
    virtual void SetStyle(UINT bits) = 0;
    virtual void ClearStyle(UINT bits) = 0;
    // The class-wide word OR the cell's own m_style.
    virtual UINT GetStyle() = 0;
    virtual void OnThemeChanged() {}

    CString GetText() const { return m_text; }
    void SetCellStyleBits(UINT bits) { m_style |= bits; }
    void ClearCellStyleBits(UINT bits) { m_style &= ~bits; }
    void SelectCellFont(CDC* dc);

    CString m_text;
    HWND m_hGrid = nullptr;
    BOOL m_active = FALSE;
    UINT m_style = 0;
    CFont m_font;
    BOOL* m_pGridEnabled = nullptr;

protected:
    // The grid is disabled or the cell has CELL_STYLE_DISABLED.
    bool DrawsDisabled() const;
    // The width of the text followed by "i" in the cell font, measured on the grid.
    int MeasureTextWidth(const CString& text);
    void InvalidateInGrid(const RECT& rect, BOOL erase);
};
