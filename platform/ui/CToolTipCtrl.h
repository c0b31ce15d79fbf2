// Tool tips: a text shown when the mouse rests on a window, in the font of
// the window it belongs to.
#pragma once

#include "platform/ui/CWnd.h"

#include <map>

class CToolTipCtrl : public CWnd
{
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* wnd, LPCTSTR text);
    void UpdateTipText(LPCTSTR text, CWnd* wnd);
    void GetText(CString& text, CWnd* wnd) const;
    void Activate(BOOL activate);
    // Qt watches the mouse itself; relaying is kept for the callers' shape.
    void RelayEvent(MSG*) {}

private:
    void Apply(HWND hwnd) const;
    std::map<HWND, CString> m_tips;
    BOOL m_active = TRUE;
};

// The tool tip shown now: its text and the family of the font that draws its
// first character. FALSE when none is shown.
BOOL GetShownToolTip(CString& text, CString& fontFamily);
