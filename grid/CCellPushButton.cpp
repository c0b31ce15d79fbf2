/*
 * Implements the push-button cell. Draw insets the given rectangle, records the inner area and the
 * button area, and paints either the caption in a raised or etched frame or, with no caption, the
 * bitmap m_bitmapId. Click posts the stored message to the stored window. The button looks pushed
 * only while m_active is set, between the grid's button-down and button-up.
 */
#include "grid/CCellPushButton.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CBrush.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/CommCtrl.h"

UINT CCellPushButton::s_classStyle = 0;

namespace
{
// The button is inset by 15 pixels on each side of the cell.
constexpr int kInset = 15;
} // namespace

CCellPushButton::CCellPushButton(HWND target, UINT message, WPARAM wParam, LPARAM lParam)
    : m_hTarget(target), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
    // Captions are centred by default.
    m_style = CELL_STYLE_CENTER;
}

void CCellPushButton::Click(UINT, CPoint)
{
    if (m_hTarget)
        PostMessage(m_hTarget, m_message, m_wParam, m_lParam);
}

BOOL CCellPushButton::OnLButtonDown(UINT flags, CPoint point)
{
    m_active = TRUE;
    CCellButton::OnLButtonDown(flags, point);
    return FALSE;
}

BOOL CCellPushButton::OnLButtonUp(UINT, CPoint)
{
    m_active = FALSE;
    InvalidateInGrid(m_buttonRect, FALSE);
    return FALSE;
}

void CCellPushButton::Draw(CDC* dc, const RECT* rect, UINT)
{
    if (!dc || !rect)
        return;
    int saved = dc->SaveDC();
    m_buttonRect = CRect(0, 0, 0, 0);
    CRect inner(*rect);
    inner.DeflateRect(kInset, kInset);
    m_cellRect = inner;
    bool disabled = DrawsDisabled();
    dc->FillSolidRect(&inner, GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW));
    dc->SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    SelectCellFont(dc);
    // The button stops one edge width short of the inner area's right side.
    CRect button(inner.left, inner.top, inner.right - GetSystemMetrics(SM_CXEDGE), inner.bottom);
    m_buttonRect = button;
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc->SelectObject(&face);
    dc->Rectangle(&button);
    if (!m_text.IsEmpty())
    {
        CRect text = inner;
        // A pushed, enabled button gets an etched frame, and its caption moves by one border width
        // to look pressed.
        if (m_active && !disabled)
        {
            dc->DrawEdge(&button, EDGE_ETCHED, BF_RECT);
            text.OffsetRect(GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CYBORDER));
        }
        else
        {
            dc->DrawEdge(&button, EDGE_RAISED, BF_RECT);
        }
        dc->DrawText(m_text, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    else
    {
        // The bitmap is placed relative to the full cell rectangle, not the inset one.
        DrawBitmap(dc, *rect);
    }
    dc->RestoreDC(saved);
}

void CCellPushButton::DrawBitmap(CDC* dc, const RECT& rect)
{
    CBitmap bitmap;
    // If the bitmap cannot be loaded, nothing is drawn.
    if (!bitmap.LoadBitmap(m_bitmapId))
        return;
    CSize size = bitmap.GetSize();
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&bitmap);
    // White pixels are left transparent; the image is drawn at an offset of 3 and 2 pixels.
    dc->TransparentBlt(rect.left + 3, rect.top + 2, size.cx, size.cy, &memory, 0, 0, size.cx, size.cy,
                       RGB(255, 255, 255));
    memory.SelectObject(old);
}

int CCellPushButton::GetPreferredWidth()
{
    // A bitmap button is 20 pixels wide; a caption adds its measured width.
    return 20 + (m_text.IsEmpty() ? 0 : MeasureTextWidth(m_text));
}
