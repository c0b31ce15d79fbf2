// A plain window that counts what reaches it: paints, a posted test message,
// its timer and closes, so a test sees which of them a wait let through.
#pragma once

#include "platform/ui/CWnd.h"

class CountingWnd : public CWnd
{
public:
    static constexpr UINT WM_COUNTED_POST = WM_USER + 77;
    static constexpr UINT_PTR COUNTED_TIMER = 7; // killed at its first tick

    int paints = 0;
    int posted = 0;
    int timers = 0;
    int closes = 0;

    // Creates the window shown and lets it paint once.
    BOOL CreateShown();
    // Asks for a paint, posts the test message and starts the timer.
    void QueueWork(UINT timerMilliseconds);

protected:
    void OnPaint();
    LRESULT OnPosted(WPARAM, LPARAM);
    void OnClose();
    void OnTimer(UINT_PTR);

    DECLARE_MESSAGE_MAP()
};
