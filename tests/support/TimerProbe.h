// A window whose timer runs a test's function, so that a test can act or look
// at the screen while a handler of the program pumps messages.
#pragma once

#include "platform/ui/CWnd.h"

#include <functional>

class TimerProbe : public CWnd
{
public:
    std::function<void()> onTimer;

protected:
    void OnTimer(UINT_PTR);

    DECLARE_MESSAGE_MAP()
};
