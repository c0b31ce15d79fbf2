// Holds back the signals that end a process at a logout or from a terminal
// (SIGTERM, SIGHUP, SIGINT) while an object of this class lives: a device
// that receives or manifests its new image waits for the rest of it and a
// reset that only this process will send. Only a signal the program leaves at its default action and the
// deferring thread does not block is held (a command-line program's); a
// program that handles one itself keeps it, as does one that blocks it and
// reads it from its loop (the windowed program ends as a close does, once the
// device is safe). A held signal is recorded; when the last
// deferral ends, the dispositions are restored and each recorded signal is
// raised again, so the process ends as it would have, only later. SIGKILL
// cannot be held.
#pragma once

class TerminationDeferral
{
public:
    TerminationDeferral();
    ~TerminationDeferral();
    TerminationDeferral(const TerminationDeferral&) = delete;
    TerminationDeferral& operator=(const TerminationDeferral&) = delete;
};
