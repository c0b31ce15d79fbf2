// A vertical scroll bar control: a range, a page and a position, drawn as two
// arrow buttons and a thumb; clicks scroll by a line or a page and tell the
// parent with WM_VSCROLL.
#pragma once

#include "platform/ui/CWnd.h"
#include "platform/ui/CommCtrl.h"

class CScrollBar : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // The position is kept within min .. max - page + 1 (min .. max without a page).
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    int SetScrollPos(int position, BOOL redraw = TRUE);
    int GetScrollPos() const;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
    void Click(CPoint point);
    int ClampedPosition(int position) const;
    // The thumb's top and bottom in client pixels.
    void ThumbSpan(int& top, int& bottom) const;

    int m_min = 0;
    int m_max = 0;
    UINT m_page = 0;
    int m_pos = 0;
    int m_trackPos = 0;
};
