/*
 * The caller owns NewLock's critical section until FreeLock deletes it; each EnterLock pairs with
 * LeaveLock.
 */
#include "device/Locks.h"

#include "platform/core/CCriticalSection.h"

CCriticalSection* NewLock()
{
    return new CCriticalSection;
}

void EnterLock(CCriticalSection* lock)
{
    lock->Lock();
}

void LeaveLock(CCriticalSection* lock)
{
    lock->Unlock();
}

void FreeLock(CCriticalSection* lock)
{
    delete lock;
}
