#include "app/CLanguageFlag.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CDC.h"

#include <utility>

namespace
{
// The flag sits this far inside the control, which keeps the room round it
// for the focus frame: a pixel of the skin, the frame, a pixel of the skin.
constexpr int kFlagInset = 3;
constexpr int kMarkGap = 1;
constexpr COLORREF kSkin = RGB(255, 255, 255);
constexpr COLORREF kFocusMark = RGB(0, 0, 0);
} // namespace

HBITMAP CLanguageFlag::SetBitmap(HBITMAP bitmap)
{
    HBITMAP previous = std::exchange(m_bitmap, bitmap);
    if (m_hWnd)
        Invalidate();
    return previous;
}

void CLanguageFlag::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CDC& dc = *CDC::FromHandle(drawItem->hDC);
    CRect rect(drawItem->rcItem);
    dc.FillSolidRect(&rect, kSkin);
    CBitmap* flag = m_bitmap ? CBitmap::FromHandle(m_bitmap) : nullptr;
    if (!flag)
        return;
    BITMAP size{};
    flag->GetBitmap(&size);
    CRect picture(CPoint(rect.left + kFlagInset, rect.top + kFlagInset), CSize(size.bmWidth, size.bmHeight));
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* old = memory.SelectObject(flag);
    dc.BitBlt(picture.left, picture.top, picture.Width(), picture.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    memory.DeleteDC();
    if (drawItem->itemState & ODS_FOCUS)
    {
        CRect mark = picture;
        mark.InflateRect(kMarkGap + 1, kMarkGap + 1);
        dc.Draw3dRect(&mark, kFocusMark, kFocusMark);
    }
}
