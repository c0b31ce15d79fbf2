// The base of the cells with a drop button and a pop-up list: the button, the
// list's placement and the open or closed state. Never placed on its own.
#pragma once

#include "grid/CCellButton.h"

class CPopUpScrollList;

class CCellDropDown : public CCellButton
{
public:
    CCellDropDown();

    void Click(UINT flags, CPoint point) override;
    virtual void ShowSelectionInList() {}
    // The list's rectangle in the grid's client area, below or above the cell.
    virtual void GetListRect(RECT* out, BOOL below);
    virtual void SelectItem(int) {}

    void Draw(CDC* dc, const RECT* rect, UINT itemState) override;
    int GetPreferredWidth() override { return m_buttonWidth; }
    RECT* GetRefreshRect() override { return &m_textRect; }
    void Deactivate() override;
    void OnActiveReposition() override { CloseList(); }
    void MoveTo(const RECT* rect) override;
    void PlaceOnActivate(const RECT* rect) override;
    BOOL OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnLButtonUp(UINT flags, CPoint point) override;
    BOOL OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnKillFocus(CWnd* newFocus) override;
    void OnParentMoved(DWORD, DWORD) override;
    void OnPopupMessage(WPARAM code, LPARAM value) override;
    // The pressed look's timer, 200 ms after a tracked list opened.
    BOOL OnTimer(UINT id) override;

    CPopUpScrollList* m_popup = nullptr;
    BOOL m_wholeCellOpens = FALSE;
    BOOL m_trackPressed = FALSE;
    RECT m_dropRect{0, 0, 0, 0};
    RECT m_cellRect{0, 0, 0, 0};
    RECT m_textRect{0, 0, 0, 0};
    int m_buttonWidth;
    BOOL m_noButton = FALSE;
    BOOL m_listOpen = FALSE;

protected:
    void ComputeTextRect();
    void CloseList();
    // Tells the grid's parent that the list opened or closed (WM_APP_CELL_LIST).
    void ReportListOpen(BOOL open);
    void ShowListAt(const RECT& gridRect);

private:
    void OpenList(CPoint point);
    void AfterPick();
    void StopPressedLook();

    // Where the click that opened the list was.
    CPoint m_pressPoint;
};
