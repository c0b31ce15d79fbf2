/*
 * Drives a progress bar by reaching the QProgressBar that belongs to the control's window; each
 * call does nothing, or returns zeros, when the handle does not belong to a progress bar.
 */
#include "platform/ui/CProgressCtrl.h"

#include "platform/ui/WindowCore.h"

#include <QProgressBar>

#include <algorithm>
#include <utility>

namespace
{
QProgressBar* BarOf(HWND hwnd)
{
    WindowState* state = FindWindowState(hwnd);
    // Null for an unknown handle and for a window of another kind, so a mismatched handle is never
    // cast.
    return state && state->kind == WindowKind::Progress ? static_cast<QProgressBar*>(state->peer) : nullptr;
}
} // namespace

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("msctls_progress32", "", style, rect, parent, id);
}

void CProgressCtrl::SetRange(short lower, short upper)
{
    SetRange32(lower, upper);
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    if (QProgressBar* bar = BarOf(m_hWnd))
        bar->setRange(lower, upper);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    QProgressBar* bar = BarOf(m_hWnd);
    lower = bar ? bar->minimum() : 0;
    upper = bar ? bar->maximum() : 0;
}

int CProgressCtrl::SetPos(int position)
{
    QProgressBar* bar = BarOf(m_hWnd);
    if (!bar)
        return 0;
    int previous = bar->value();
    // Out-of-range positions are pinned to the range; the return value is the position before the
    // call.
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
    return previous;
}

int CProgressCtrl::GetPos() const
{
    QProgressBar* bar = BarOf(m_hWnd);
    return bar ? bar->value() : 0;
}

int CProgressCtrl::SetStep(int step)
{
    // Returns the old step; the new one takes effect at the next StepIt.
    return std::exchange(m_step, step);
}

int CProgressCtrl::StepIt()
{
    QProgressBar* bar = BarOf(m_hWnd);
    if (!bar)
        return 0;
    int previous = bar->value();
    int next = previous + m_step;
    // Stepping past the end starts again from the beginning.
    bar->setValue(next > bar->maximum() ? bar->minimum() + (next - bar->maximum()) : next);
    return previous;
}
