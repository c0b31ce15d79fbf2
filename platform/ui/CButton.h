// A button: push button, check box, radio button, group box or owner-drawn
// (BS_OWNERDRAW: the parent draws it on WM_DRAWITEM with the item rectangle,
// a device context and the state bits ODS_SELECTED, ODS_DISABLED and
// ODS_FOCUS). A click sends BN_CLICKED to the parent.
#pragma once

#include "platform/ui/CWnd.h"

class CButton : public CWnd
{
public:
    BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // TRUE keeps the button drawn pressed until SetState(FALSE).
    void SetState(BOOL pressed);
    UINT GetState() const;
    void SetCheck(int check);
    int GetCheck() const;
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    // Draws an owner-drawn button whose parent hands the drawing back.
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
