// Running an external program as a child process without a console of its
// own: started from an argument vector (never through a shell), its standard
// output and standard error on one pipe that this process reads, no standard
// input. The run is bounded: a child still writing or holding its output open
// when the time is up is killed with everything it started, and every child
// is reaped before the call returns.
#pragma once

#include "platform/core/CString.h"

#include <functional>
#include <string>
#include <vector>

enum ChildProcessResult
{
    CHILD_NOT_STARTED, // the program could not be started (missing, not executable)
    CHILD_FINISHED,    // its output ended; it has ended with status 0 and was reaped
    CHILD_FAILED,      // its output ended; it has ended with another status or by a signal
    CHILD_TIMED_OUT,   // killed and reaped after timeoutMs of real time
};

// Runs program with arguments (the program's own name is passed first), in
// this process's environment and current folder, and appends to output
// everything it writes, up to its end or the time-out. The wait uses real time
// (not the platform clock), as the child does.
ChildProcessResult RunChildProcess(const CString& program, const std::vector<CString>& arguments,
                                   DWORD timeoutMs, std::string& output);
// The same, handing each piece of output to onOutput as it arrives.
ChildProcessResult RunChildProcess(const CString& program, const std::vector<CString>& arguments,
                                   DWORD timeoutMs,
                                   const std::function<void(const char* bytes, size_t count)>& onOutput);
