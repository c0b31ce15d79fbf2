/*
 * Holds tool-tip texts per window and sets them as Qt tool tips on each tool's widget. An event
 * filter on every tool gives the tip the font of the tool's top-level window just before Qt shows
 * it. GetShownToolTip finds the visible tip by Qt's tip label class.
 */
#include "platform/ui/CToolTipCtrl.h"

#include "platform/ui/DeviceContext.h"
#include "platform/ui/WindowCore.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QToolTip>
#include <QWidget>

namespace
{
// The label Qt shows a tip in, while shown.
QLabel* ShownTipLabel()
{
    // Qt's tip label is a top-level widget of the internal class QTipLabel, found here by that
    // class name.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return qobject_cast<QLabel*>(widget);
    return nullptr;
}

// Before a tool's tip shows, the tip's font becomes the font of the tool's window.
class WindowFontForTips : public QObject
{
protected:
    // Returns false in every case, so Qt still shows the tip after the font is set.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* tool = qobject_cast<QWidget*>(object);
        if (event->type() != QEvent::ToolTip || !tool)
            return false;
        WindowState* window = FindWindowState(WindowOfWidget(tool->window()));
        if (!window)
            return false;
        // Tips are made in Qt's tip font, and a tip on show is reused for
        // the next one with the font it has.
        const QFont font = FontFromHandle(window->font);
        // Also applied to a tip already on show, since Qt reuses that label for the next tip.
        QToolTip::setFont(font);
        if (QLabel* shown = ShownTipLabel())
            shown->setFont(font);
        return false;
    }
};

QObject& TheTipFontFilter()
{
    // One filter is shared by every tool and never freed, so no tool holds a dangling filter.
    static auto* filter = new WindowFontForTips();
    return *filter;
}
} // namespace

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    // A top-most pop-up with an empty rectangle; it only gives the control a window handle for
    // AddTool to require.
    return CreateEx(WS_EX_TOPMOST, "tooltips_class32", "", WS_POPUP | style, CRect(), parent, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, LPCTSTR text)
{
    if (!m_hWnd || !wnd || !wnd->m_hWnd)
        return FALSE;
    // Adding the same window again replaces its text.
    m_tips[wnd->m_hWnd] = text ? text : "";
    Apply(wnd->m_hWnd);
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* wnd)
{
    // Windows not added with AddTool are ignored.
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
    // Deactivating clears every tool's Qt tip but keeps the texts, so activating again restores
    // them.
    m_active = activate;
    for (const auto& [hwnd, text] : m_tips)
        Apply(hwnd);
}

void CToolTipCtrl::Apply(HWND hwnd) const
{
    WindowState* state = FindWindowState(hwnd);
    auto it = m_tips.find(hwnd);
    if (!state || it == m_tips.end())
        return;
    // An empty QString removes the widget's tip while inactive.
    state->peer->setToolTip(m_active ? QString::fromUtf8(it->second.GetString()) : QString());
    state->peer->installEventFilter(&TheTipFontFilter());
}

BOOL GetShownToolTip(CString& text, CString& fontFamily)
{
    QLabel* label = ShownTipLabel();
    if (!label)
        return FALSE;
    text = CString(label->text().toUtf8().toStdString());
    // The family of the font that draws the tip's first character, as FamilyOfFirstGlyph reports
    // it.
    fontFamily = CString(FamilyOfFirstGlyph(label->font(), label->text()).toUtf8().toStdString());
    return TRUE;
}
