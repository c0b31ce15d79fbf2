#include "platform/ui/ControlTextFit.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/WindowCore.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace
{
// The room a push button's frame and focus mark leave on each side of its text.
constexpr int kPushButtonMargin = 4;
// A check box's or radio button's mark and the gap after it.
constexpr int kMarkRoom = 17;
// A group box's caption: 8 pixels in from either side.
constexpr int kGroupCaptionIndent = 8;

// One line of text in the control's font.
CSize TextSize(const CWnd& control, const CString& text, UINT prefix)
{
    CClientDC dc(const_cast<CWnd*>(&control));
    CRect rect(0, 0, 0, 0);
    dc.DrawText(text, &rect, DT_CALCRECT | DT_SINGLELINE | prefix);
    return rect.Size();
}

// A word-wrapped text laid out in the width: its widest line, and the height down to the
// bottom of its last line. Lines in a fallback font (Chinese, Japanese, Korean glyphs) are
// spaced wider than the control's font, but the last line only needs the control font's height.
CSize WrappedTextSize(const WindowState& state, const CString& text, int width)
{
    QFont font = FontFromHandle(state.font);
    QString lines = QString::fromUtf8(text.GetString());
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal top = 0, lastTop = 0, widest = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
    {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, top));
        lastTop = top;
        top += line.height();
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    QFontMetricsF metrics(font);
    return CSize(static_cast<int>(std::ceil(widest)),
                 static_cast<int>(std::lround(lastTop + metrics.ascent() + metrics.descent())));
}

BOOL MeasureStatic(const WindowState& state, ControlTextFit& fit)
{
    DWORD type = state.style & SS_TYPEMASK;
    if (type == SS_BITMAP || type == SS_ICON || type == SS_BLACKFRAME || type == SS_OWNERDRAW)
        return FALSE;
    fit.wraps = type != SS_LEFTNOWORDWRAP && !(state.style & SS_CENTERIMAGE);
    CString shown = (state.style & SS_NOPREFIX) ? fit.text : StripPrefix(fit.text);
    if (fit.text.IsEmpty())
        fit.needed = CSize(0, 0);
    else if (fit.wraps)
        fit.needed = WrappedTextSize(state, shown, fit.room.cx);
    else
        fit.needed = TextSize(*state.object, shown, DT_NOPREFIX);
    return TRUE;
}

BOOL MeasureButton(const WindowState& state, ControlTextFit& fit, int inset)
{
    DWORD type = state.style & BS_TYPEMASK;
    bool mark = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    if (type == BS_OWNERDRAW)
        fit.room = CSize(fit.room.cx - 2 * inset, fit.room.cy - 2 * inset);
    else if (type == BS_GROUPBOX)
        fit.room.cx -= 2 * kGroupCaptionIndent;
    else if (mark)
        fit.room.cx -= kMarkRoom;
    else
        fit.room.cx -= 2 * kPushButtonMargin;
    fit.needed = TextSize(*state.object, fit.text, 0);
    return TRUE;
}
} // namespace

BOOL MeasureControlText(const CWnd& control, ControlTextFit& fit, int inset)
{
    WindowState* state = FindWindowState(control.m_hWnd);
    if (!state)
        return FALSE;
    fit = ControlTextFit();
    control.GetWindowText(fit.text);
    CRect client;
    control.GetClientRect(&client);
    fit.room = client.Size();
    if (state->kind == WindowKind::Static)
        return MeasureStatic(*state, fit);
    if (state->kind == WindowKind::Button)
        return MeasureButton(*state, fit, inset);
    return FALSE;
}

std::vector<CWnd*> GetVisibleChildren(const CWnd& parent)
{
    std::vector<CWnd*> children;
    WindowState* state = FindWindowState(parent.m_hWnd);
    if (!state)
        return children;
    for (HWND child : state->children)
    {
        CWnd* wnd = CWnd::FromHandle(child);
        if (wnd && wnd->IsWindowVisible())
            children.push_back(wnd);
    }
    return children;
}
