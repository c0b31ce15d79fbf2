// A list box of text lines. With LBS_NOTIFY a choice the user makes sends
// LBN_SELCHANGE to the parent; choices made in code send nothing.
#pragma once

#include "platform/ui/CWnd.h"

class CListBox : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    // LB_ERR when nothing is chosen.
    int GetCurSel() const;
    // -1 chooses nothing; LB_ERR for an index out of range.
    int SetCurSel(int index);
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
};
