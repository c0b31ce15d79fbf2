// A combo box: a list of text lines with one chosen (CBS_DROPDOWNLIST), or an
// edit line with a list (CBS_DROPDOWN). A choice the user makes sends
// CBN_SELCHANGE to the parent; choices made in code send nothing.
#pragma once

#include "platform/ui/CWnd.h"

class CComboBox : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(int index);
    void ResetContent();
    // Any thread may ask.
    int GetCount() const;
    // CB_ERR when nothing is chosen.
    int GetCurSel() const;
    // -1 chooses nothing; CB_ERR for an index out of range.
    int SetCurSel(int index);
    int GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    // The index of the line equal to the text (case-insensitive) from after start, or CB_ERR.
    int FindStringExact(int start, LPCTSTR text) const;
};
