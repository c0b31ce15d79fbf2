// A progress bar over a range (0..100 unless set).
#pragma once

#include "platform/ui/CWnd.h"

class CProgressCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int position);
    int GetPos() const;
    int SetStep(int step);
    int StepIt();

private:
    // The step StepIt adds, 10 until SetStep changes it; it is kept here rather than in the Qt
    // bar.
    int m_step = 10;
};
