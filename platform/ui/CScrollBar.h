// A scroll bar control (SBS_VERT or SBS_HORZ). The user's actions reach the
// parent as WM_VSCROLL or WM_HSCROLL with an SB_ code (and the thumb position
// for SB_THUMBTRACK and SB_THUMBPOSITION); the bar moves only when the
// program sets its position, which is kept within the range.
#pragma once

#include "platform/ui/CWnd.h"

class CScrollBar : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL) const;
    int SetScrollPos(int position, BOOL redraw = TRUE);
    int GetScrollPos() const;
    void SetScrollRange(int minimum, int maximum, BOOL redraw = TRUE);
    void GetScrollRange(int* minimum, int* maximum) const;
};
