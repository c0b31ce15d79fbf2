// An up-down control: two arrows that step a position within a range. With
// UDS_SETBUDDYINT the position is shown as "%d" in its buddy (an edit box;
// with UDS_AUTOBUDDY the control made just before it, UDS_ALIGNRIGHT puts the
// arrows inside its right edge). Each step sends WM_VSCROLL with
// SB_THUMBPOSITION and the position to the parent.
#pragma once

#include "platform/ui/CWnd.h"

struct UDACCEL
{
    UINT nSec;
    UINT nInc;
};

class CSpinButtonCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The upper arrow moves towards upper.
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // Kept within the range; returns the previous position.
    int SetPos(int position);
    // LOWORD: the position (read back from the buddy's text with UDS_SETBUDDYINT);
    // HIWORD: non-zero when that text is not a number within the range.
    DWORD GetPos() const;
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    // The first entry's increment is the step of one press.
    BOOL SetAccel(int count, const UDACCEL* accelerations);
};
