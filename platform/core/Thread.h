// Starting a worker thread with a function and a pointer. The thread is not
// joined, but it is listed with the program's device runs (DeviceRuns.h) from
// its start until its function has returned, so the program's end waits for
// it before it destroys anything the thread may use.
#pragma once

#include "platform/core/WinTypes.h"

#include <functional>

typedef UINT (*AFX_THREADPROC)(LPVOID);

class CWinThread
{
public:
    explicit CWinThread(unsigned long id) : m_nThreadID(id) {}
    unsigned long m_nThreadID;
};

// Returns a thread object that lives as long as the program, or nullptr when
// no thread could be started. requestStop, when given, is how the program's
// end asks the thread to end early (a download's cancel); it may be called
// from any thread while the thread runs and must only set a flag.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param, std::function<void()> requestStop = {});
