// The keyboard focus when the focused window is hidden or disabled: the system
// hands it to no other control (Qt would move it to the next one in the
// chain), so no key reaches a button the user never chose. The window that
// lost it that way is remembered and gets it back once it can take input
// again, as long as no other window took the focus in the meantime.
#include "platform/ui/WindowCore.h"

#include <QApplication>
#include <QWidget>

namespace
{
HWND g_parkedFocus = nullptr;

// Before a control stops taking input: a focus inside it goes nowhere. The
// top-level window's focus counts also while that window is not the active
// one (it would have the focus again once activated). A top-level window
// that is hidden keeps its own focus, as Qt does.
void ParkFocus(const WindowState& state)
{
    if (!state.IsChild())
        return;
    QWidget* focus = state.peer->window()->focusWidget();
    if (!focus || (focus != state.peer && !state.peer->isAncestorOf(focus)))
        return;
    g_parkedFocus = WindowOfWidget(focus);
    focus->clearFocus();
}

// After the window may take input again: the parked focus comes back when its
// window can take it and its top-level window gave the focus to nobody else.
void RestoreFocus()
{
    WindowState* parked = FindWindowState(g_parkedFocus);
    if (!parked)
    {
        g_parkedFocus = nullptr;
        return;
    }
    QWidget* peer = parked->peer;
    if (!peer->isVisible() || !peer->isEnabled() || peer->window()->focusWidget())
        return;
    g_parkedFocus = nullptr;
    peer->setFocus(Qt::OtherFocusReason);
}

// Shows or enables (on) the peer, or hides or disables it, through setter.
void SetPeerTakesInput(WindowState& state, bool on, void (QWidget::*setter)(bool))
{
    if (!on)
        ParkFocus(state);
    (state.peer->*setter)(on);
    if (on)
        RestoreFocus();
}
} // namespace

void SetPeerVisible(WindowState& state, bool visible)
{
    SetPeerTakesInput(state, visible, &QWidget::setVisible);
}

void SetPeerEnabled(WindowState& state, bool enabled)
{
    SetPeerTakesInput(state, enabled, &QWidget::setEnabled);
}

bool FocusParkedIn(QWidget* topLevel)
{
    WindowState* parked = FindWindowState(g_parkedFocus);
    return parked && parked->peer->window() == topLevel && !topLevel->focusWidget();
}

void ForgetParkedFocus()
{
    g_parkedFocus = nullptr;
}
