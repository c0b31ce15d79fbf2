// Holds a SIGTERM back while an object of this class lives: a device that
// manifests its new image waits for a reset that only this process will send,
// and a logout's SIGTERM would otherwise end the process first. The signal is
// recorded; when the last deferral ends, the disposition the program had is
// restored and a recorded SIGTERM is raised again, so the program ends (or
// handles it) as it would have, only later.
#pragma once

class TerminationDeferral
{
public:
    TerminationDeferral();
    ~TerminationDeferral();
    TerminationDeferral(const TerminationDeferral&) = delete;
    TerminationDeferral& operator=(const TerminationDeferral&) = delete;
};
