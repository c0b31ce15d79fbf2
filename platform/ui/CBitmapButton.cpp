#include "platform/ui/CBitmapButton.h"

#include "platform/ui/CDC.h"

BOOL CBitmapButton::LoadBitmaps(UINT normal, UINT selected, UINT focus, UINT disabled)
{
    for (CBitmap* bitmap : {&m_normal, &m_selected, &m_focus, &m_disabled})
        bitmap->DeleteObject();
    if (!m_normal.LoadBitmap(normal))
        return FALSE;
    if (selected)
        m_selected.LoadBitmap(selected);
    if (focus)
        m_focus.LoadBitmap(focus);
    if (disabled)
        m_disabled.LoadBitmap(disabled);
    return TRUE;
}

void CBitmapButton::SizeToContent()
{
    CSize size = m_normal.GetSize();
    if (size.cx > 0)
        SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CBitmap* shown = &m_normal;
    if ((drawItem->itemState & ODS_SELECTED) && m_selected.GetSafeHandle())
        shown = &m_selected;
    else if ((drawItem->itemState & ODS_FOCUS) && m_focus.GetSafeHandle())
        shown = &m_focus;
    else if ((drawItem->itemState & ODS_DISABLED) && m_disabled.GetSafeHandle())
        shown = &m_disabled;
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    if (!dc || !shown->GetSafeHandle())
        return;
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(shown);
    CRect rect(drawItem->rcItem);
    dc->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
