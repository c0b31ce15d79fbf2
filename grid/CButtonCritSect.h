// The drop button's pressed flag, shared by every drop-down cell and by the
// pressed look a cell takes 200 ms after its list opens. Every access of
// m_pressed takes the lock around that one access.
#pragma once

#include "platform/core/CCriticalSection.h"

class CButtonCritSect : public CCriticalSection
{
public:
    int GetPressed();
    void SetPressed(int pressed);
    // Writes the new value and returns the old one, in one locked access.
    int ExchangePressed(int pressed);

    int m_pressed = 0;
};

extern CButtonCritSect g_buttonCritSect;
