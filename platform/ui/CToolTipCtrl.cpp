#include "platform/ui/CToolTipCtrl.h"

#include "platform/ui/WindowCore.h"

#include <QWidget>

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return CreateEx(WS_EX_TOPMOST, "tooltips_class32", "", WS_POPUP | style, CRect(), parent, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text)
{
    if (!m_hWnd || !wnd || !wnd->m_hWnd)
        return FALSE;
    m_tips[wnd->m_hWnd] = text ? text : "";
    Apply(wnd->m_hWnd);
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* wnd)
{
    if (!wnd || !m_tips.count(wnd->m_hWnd))
        return;
    m_tips[wnd->m_hWnd] = text ? text : "";
    Apply(wnd->m_hWnd);
}

void CToolTipCtrl::GetText(CString& text, CWnd* wnd) const
{
    auto it = wnd ? m_tips.find(wnd->m_hWnd) : m_tips.end();
    text = it == m_tips.end() ? CString() : it->second;
}

void CToolTipCtrl::Activate(BOOL activate)
{
    m_active = activate;
    for (const auto& [hwnd, text] : m_tips)
        Apply(hwnd);
}

void CToolTipCtrl::Apply(HWND hwnd) const
{
    WindowState* state = FindWindowState(hwnd);
    auto it = m_tips.find(hwnd);
    if (state && it != m_tips.end())
        state->peer->setToolTip(m_active ? QString::fromUtf8(it->second.GetString()) : QString());
}
