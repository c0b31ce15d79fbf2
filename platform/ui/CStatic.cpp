/*
 * Creates static controls and keeps the bitmap they show in their window state.
 */
#include "platform/ui/CStatic.h"

#include "platform/ui/WindowCore.h"

#include <QWidget>

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("Static", text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap)
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state)
        return nullptr;
    // The handle is only stored, never freed here, so the caller keeps ownership of both the new
    // and the previous bitmap; update() repaints with the new one.
    HBITMAP previous = std::exchange(state->image, bitmap);
    state->peer->update();
    return previous;
}

HBITMAP CStatic::GetBitmap() const
{
    WindowState* state = FindWindowState(m_hWnd);
    return state ? state->image : nullptr;
}
