// A critical section on the heap, handled through four free functions.
#pragma once

class CCriticalSection;

CCriticalSection* NewLock();
void EnterLock(CCriticalSection* lock);
void LeaveLock(CCriticalSection* lock);
void FreeLock(CCriticalSection* lock);
