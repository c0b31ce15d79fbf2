// Holds a CCriticalSection for a scope; releases it on destruction if held.
#pragma once

#include "platform/core/CCriticalSection.h"

class CSingleLock
{
public:
    // A null section is allowed: Lock then returns FALSE and nothing is ever released.
    explicit CSingleLock(CCriticalSection* section, BOOL initialLock = FALSE) : m_section(section)
    {
        if (initialLock)
            Lock();
    }
    ~CSingleLock()
    {
        if (m_locked)
            Unlock();
    }
    CSingleLock(const CSingleLock&) = delete;
    CSingleLock& operator=(const CSingleLock&) = delete;

    BOOL Lock()
    {
        // While the lock is already held, Lock does not take the section again, so a single Unlock
        // releases it.
        if (m_section && !m_locked)
            m_locked = m_section->Lock();
        return m_locked;
    }
    BOOL Unlock()
    {
        if (m_section && m_locked)
            m_locked = !m_section->Unlock();
        return !m_locked;
    }
    BOOL IsLocked() const { return m_locked; }

private:
    CCriticalSection* m_section;
    BOOL m_locked = FALSE;
};
