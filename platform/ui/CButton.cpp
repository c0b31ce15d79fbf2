#include "platform/ui/CButton.h"

#include "platform/ui/WindowCore.h"

#include <QWidget>

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("Button", caption, style, rect, parent, id);
}

void CButton::SetState(BOOL pressed)
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state)
        return;
    if (pressed)
        state->buttonState |= BST_PUSHED;
    else
        state->buttonState &= ~BST_PUSHED;
    state->peer->update();
}

UINT CButton::GetState() const
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state)
        return 0;
    UINT result = state->buttonState;
    if (state->tracking && state->trackingInside)
        result |= BST_PUSHED;
    if (state->peer->hasFocus())
        result |= BST_FOCUS;
    return result;
}

void CButton::SetCheck(int check)
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state)
        return;
    state->buttonState = (state->buttonState & ~(BST_CHECKED | BST_INDETERMINATE)) |
                         (static_cast<UINT>(check) & (BST_CHECKED | BST_INDETERMINATE));
    state->peer->update();
}

int CButton::GetCheck() const
{
    WindowState* state = FindWindowState(m_hWnd);
    return state ? static_cast<int>(state->buttonState & (BST_CHECKED | BST_INDETERMINATE)) : 0;
}

UINT CButton::GetButtonStyle() const
{
    return GetStyle() & 0xFFFF;
}

void CButton::SetButtonStyle(UINT style, BOOL redraw)
{
    ModifyStyle(0xFFFF, style & 0xFFFF);
    if (redraw)
        Invalidate();
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* result)
{
    if (message != WM_DRAWITEM)
        return FALSE;
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (result)
        *result = TRUE;
    return TRUE;
}
