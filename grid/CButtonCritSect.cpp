/*
 * Locked accessors for the shared pressed flag. Each one holds the critical section for exactly
 * one read, write or swap.
 */
#include "grid/CButtonCritSect.h"

#include <utility>

CButtonCritSect g_buttonCritSect;

int CButtonCritSect::GetPressed()
{
    Lock();
    int pressed = m_pressed;
    Unlock();
    return pressed;
}

void CButtonCritSect::SetPressed(int pressed)
{
    Lock();
    m_pressed = pressed;
    Unlock();
}

int CButtonCritSect::ExchangePressed(int pressed)
{
    Lock();
    int old = std::exchange(m_pressed, pressed);
    Unlock();
    return old;
}
