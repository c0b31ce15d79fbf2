/*
 * Paints the static in two layers onto one paint DC: the owner's background bitmap at its own
 * size, then the static's bitmap keyed on its top-left pixel colour.
 */
#include "app/CMyStatic.h"

#include "platform/ui/CDC.h"

// clang-format off
BEGIN_MESSAGE_MAP(CMyStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()
// clang-format on

void CMyStatic::OnPaint()
{
    // With no bitmap set, the static falls back on its default painting.
    CBitmap* picture = CBitmap::FromHandle(GetBitmap());
    if (!picture)
    {
        Default();
        return;
    }
    CPaintDC dc(this);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    // Without a background yet, only the picture is drawn.
    if (m_background.GetSafeHandle())
    {
        CBitmap* old = memory.SelectObject(&m_background);
        CSize size = m_background.GetSize();
        dc.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
    }
    CBitmap* old = memory.SelectObject(picture);
    // Every pixel of this colour is left out by TransparentBlt, so the background shows through.
    COLORREF transparent = memory.GetPixel(0, 0);
    CSize size = picture->GetSize();
    dc.TransparentBlt(0, 0, size.cx, size.cy, &memory, 0, 0, size.cx, size.cy, transparent);
    memory.SelectObject(old);
    memory.DeleteDC();
}
