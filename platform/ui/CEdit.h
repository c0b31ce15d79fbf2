// An edit box: one line (or several with ES_MULTILINE). Every change of its
// text, also one made in code, sends EN_CHANGE to the parent. ES_NUMBER takes
// digits only; ES_READONLY shows the text without letting the user change it.
#pragma once

#include "platform/ui/CWnd.h"

class CEdit : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetReadOnly(BOOL readOnly = TRUE);
    // Limits the length the user can type (0: no limit).
    void SetLimitText(UINT maxChars);
    void SetSel(int start, int end);
    void GetSel(int& start, int& end) const;
};
