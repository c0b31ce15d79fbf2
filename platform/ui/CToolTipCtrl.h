// Tool tips: a text shown when the mouse rests on a window.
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
