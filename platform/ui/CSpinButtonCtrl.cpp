/*
 * Keeps the up-down state (range, position, buddy, step) in the window's controlData, created on
 * first use. SetPos and StepSpin move the position within the range and copy it into the buddy's
 * text; GetPos reads that text back. AttachAutoBuddy picks the sibling made just before the
 * control, and StepSpin notifies the parent after each step that moves.
 */
#include "platform/ui/CSpinButtonCtrl.h"

#include "platform/ui/WindowCore.h"

#include <QWidget>

#include <algorithm>
#include <cstdlib>

namespace
{
// The up-down state kept with the window.
struct SpinState
{
    int lower = 0;
    int upper = 100;
    int position = 0;
    HWND buddy = nullptr;
    int step = 1;
};

SpinState& Spin(WindowState& state)
{
    // Created on first use, so every accessor, the const ones too, sees the defaults: range
    // 0..100, position 0, step 1.
    if (!state.controlData)
        state.controlData = std::make_shared<SpinState>();
    return *static_cast<SpinState*>(state.controlData.get());
}

int Clamp(const SpinState& spin, int position)
{
    // The range may be reversed: SetRange(100, 0) still pins positions to 0..100.
    return std::clamp(position, std::min(spin.lower, spin.upper), std::max(spin.lower, spin.upper));
}

void ShowInBuddy(WindowState& state)
{
    SpinState& spin = Spin(state);
    if ((state.style & UDS_SETBUDDYINT) && IsWindow(spin.buddy))
        CWnd::FromHandle(spin.buddy)->SetWindowText(CString::Formatted("%d", spin.position));
}
} // namespace

void AttachAutoBuddy(WindowState& state)
{
    WindowState* parent = FindWindowState(state.parent);
    if (!parent || !(state.style & UDS_AUTOBUDDY))
        return;
    // The buddy is the sibling made just before this control; there is none when the control is
    // first among its siblings or missing from the parent's list.
    auto self = std::find(parent->children.begin(), parent->children.end(), state.hwnd);
    if (self == parent->children.begin() || self == parent->children.end())
        return;
    WindowState* buddy = FindWindowState(*std::prev(self));
    if (!buddy)
        return;
    Spin(state).buddy = buddy->hwnd;
    if (state.style & UDS_ALIGNRIGHT)
    {
        // The arrows sit inside the buddy's right edge; the buddy gives up that width.
        QRect area = buddy->peer->geometry();
        int width = state.peer->width();
        buddy->peer->setGeometry(area.adjusted(0, 0, -width, 0));
        // With the buddy at x 0..99 (width 100) and arrows 16 wide, the buddy shrinks to width 84
        // and the arrows sit at x 84..99.
        state.peer->setGeometry(area.right() + 1 - width, area.top(), width, area.height());
    }
}

void StepSpin(WindowState& state, int direction)
{
    SpinState& spin = Spin(state);
    // With a reversed range the direction flips, so under SetRange(100, 0) a direction of +1
    // lowers the position.
    int toward = spin.upper >= spin.lower ? direction : -direction;
    int next = Clamp(spin, spin.position + toward * spin.step);
    // At an end of the range the step is dropped and no message goes out.
    if (next == spin.position)
        return;
    spin.position = next;
    // The handles are copied first and IsWindow is checked after the buddy text changes, so the
    // message goes out only while the control still exists.
    HWND hwnd = state.hwnd;
    HWND parent = state.parent;
    ShowInBuddy(state);
    if (IsWindow(hwnd))
        SendMessage(parent, WM_VSCROLL, MAKEWPARAM(static_cast<int>(SB_THUMBPOSITION), next),
                    reinterpret_cast<LPARAM>(hwnd));
}

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("msctls_updown32", "", style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange(short lower, short upper)
{
    SetRange32(lower, upper);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    if (WindowState* state = FindWindowState(m_hWnd))
    {
        Spin(*state).lower = lower;
        // The stored position is not pinned to the new range here; that happens at the next SetPos
        // or step.
        Spin(*state).upper = upper;
    }
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    WindowState* state = FindWindowState(m_hWnd);
    lower = state ? Spin(*state).lower : 0;
    upper = state ? Spin(*state).upper : 0;
}

int CSpinButtonCtrl::SetPos(int position)
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state)
        return 0;
    SpinState& spin = Spin(*state);
    int previous = spin.position;
    // Also copies the pinned value into the buddy when UDS_SETBUDDYINT is set.
    spin.position = Clamp(spin, position);
    ShowInBuddy(*state);
    return previous;
}

DWORD CSpinButtonCtrl::GetPos() const
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state)
        return MAKELONG(0, 1);
    SpinState& spin = Spin(*state);
    if ((state->style & UDS_SETBUDDYINT) && IsWindow(spin.buddy))
    {
        CString text;
        CWnd::FromHandle(spin.buddy)->GetWindowText(text);
        char* end = nullptr;
        long value = std::strtol(text.GetString(), &end, 10);
        // The whole text must be a base-10 number: "42" passes, while "", "42a" and " " fail.
        bool number = !text.IsEmpty() && end && *end == '\0';
        // A failed or out-of-range text keeps the stored position and sets the error word.
        if (!number || value != Clamp(spin, static_cast<int>(value)))
            return MAKELONG(static_cast<unsigned>(spin.position), 1);
        // Valid text becomes the stored position, so typed values are picked up by later steps.
        spin.position = static_cast<int>(value);
    }
    return MAKELONG(static_cast<unsigned>(spin.position), 0);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state)
        return nullptr;
    CWnd* previous = CWnd::FromHandle(Spin(*state).buddy);
    Spin(*state).buddy = buddy ? buddy->m_hWnd : nullptr;
    return previous;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    WindowState* state = FindWindowState(m_hWnd);
    return state ? CWnd::FromHandle(Spin(*state).buddy) : nullptr;
}

BOOL CSpinButtonCtrl::SetAccel(int count, const UDACCEL* accelerations)
{
    WindowState* state = FindWindowState(m_hWnd);
    if (!state || count <= 0 || !accelerations)
        return FALSE;
    // Only the first entry's increment counts, and its seconds are ignored; an increment of 0
    // becomes 1.
    Spin(*state).step = std::max<int>(1, static_cast<int>(accelerations[0].nInc));
    return TRUE;
}
