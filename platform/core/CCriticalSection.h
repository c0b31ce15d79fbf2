// A lock that one thread may enter again while it holds it.
#pragma once

#include "platform/core/WinTypes.h"

#include <mutex>

class CCriticalSection
{
public:
    BOOL Lock()
    {
        m_mutex.lock();
        return TRUE;
    }
    BOOL Unlock()
    {
        m_mutex.unlock();
        return TRUE;
    }

private:
    std::recursive_mutex m_mutex;
};
