/*
 * Maps system-style scroll info onto a QScrollBar. Qt's maximum is the last page start, so the
 * system maximum is kept in the bar's "dmMaximum" property and read back from there; every setter
 * blocks the bar's signals while it changes it.
 */
#include "platform/ui/CScrollBar.h"

#include "platform/ui/WindowCore.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace
{
QScrollBar* BarOf(HWND hwnd)
{
    WindowState* state = FindWindowState(hwnd);
    return state && state->kind == WindowKind::ScrollBar ? static_cast<QScrollBar*>(state->peer) : nullptr;
}

// Qt's range ends where the last page starts; the system's at the last unit.
int QtMaximum(int minimum, int maximum, UINT page)
{
    // With range 0..99 and page 10 the Qt maximum is 90; a page of 0 counts as 1, giving 99, and
    // the result never drops below the minimum.
    return std::max(minimum, maximum - std::max<int>(page, 1) + 1);
}
} // namespace

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("ScrollBar", "", style, rect, parent, id);
}

BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL)
{
    QScrollBar* bar = BarOf(m_hWnd);
    if (!bar || !info)
        return FALSE;
    // Blocks the bar's signals, so changes made here emit no valueChanged or rangeChanged.
    QSignalBlocker blocker(bar);
    int minimum = bar->minimum();
    int maximum = bar->property("dmMaximum").isValid() ? bar->property("dmMaximum").toInt() : bar->maximum();
    UINT page = static_cast<UINT>(bar->pageStep());
    // Fields left out of fMask keep the bar's current values, so a page-only update keeps the
    // range.
    if (info->fMask & SIF_RANGE)
        minimum = info->nMin, maximum = info->nMax;
    if (info->fMask & SIF_PAGE)
        page = info->nPage;
    bar->setProperty("dmMaximum", maximum);
    bar->setPageStep(static_cast<int>(std::max<UINT>(page, 1)));
    bar->setRange(minimum, QtMaximum(minimum, maximum, page));
    // Qt pins the new position to the adjusted range, so with range 0..99 and page 10 a position
    // of 95 becomes 90.
    if (info->fMask & SIF_POS)
        bar->setValue(info->nPos);
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) const
{
    QScrollBar* bar = BarOf(m_hWnd);
    if (!bar || !info)
        return FALSE;
    // All fields are filled whatever the mask; the mask is only echoed back.
    info->fMask = mask;
    info->nMin = bar->minimum();
    info->nMax = bar->property("dmMaximum").isValid() ? bar->property("dmMaximum").toInt() : bar->maximum();
    info->nPage = static_cast<UINT>(bar->pageStep());
    info->nPos = bar->value();
    info->nTrackPos = bar->sliderPosition();
    return TRUE;
}

int CScrollBar::SetScrollPos(int position, BOOL)
{
    QScrollBar* bar = BarOf(m_hWnd);
    if (!bar)
        return 0;
    QSignalBlocker blocker(bar);
    int previous = bar->value();
    // Qt pins the value to its range, so the returned previous value is the only report of what
    // was there.
    bar->setValue(position);
    return previous;
}

int CScrollBar::GetScrollPos() const
{
    QScrollBar* bar = BarOf(m_hWnd);
    return bar ? bar->value() : 0;
}

void CScrollBar::SetScrollRange(int minimum, int maximum, BOOL redraw)
{
    SCROLLINFO info;
    info.fMask = SIF_RANGE;
    info.nMin = minimum;
    info.nMax = maximum;
    // Only the range changes; the page and the position stay, and the position may then be pinned
    // to the new range.
    SetScrollInfo(&info, redraw);
}

void CScrollBar::GetScrollRange(int* minimum, int* maximum) const
{
    SCROLLINFO info;
    GetScrollInfo(&info);
    if (minimum)
        *minimum = info.nMin;
    if (maximum)
        *maximum = info.nMax;
}
