// Starting a detached worker thread with a function and a pointer. The thread
// is never joined; it ends when its function returns.
#pragma once

#include "platform/core/WinTypes.h"

typedef UINT (*AFX_THREADPROC)(LPVOID);

class CWinThread
{
public:
    explicit CWinThread(unsigned long id) : m_nThreadID(id) {}
    unsigned long m_nThreadID;
};

// Returns a thread object that lives as long as the program, or nullptr when
// no thread could be started.
CWinThread* AfxBeginThread(AFX_THREADPROC proc, LPVOID param);
