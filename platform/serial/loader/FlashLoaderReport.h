// The serial flash loader's own output, which the flashing worker reads: an
// opening line, the stm32flash output passed on line by line, the word
// "DOWNLOADING" once stm32flash starts writing, and a last line that says how
// it ended. The exit status goes with the last line: 0 only when every run
// ended well and the write took place.
#pragma once

#include "platform/serial/ChildProcess.h"
#include "platform/serial/loader/FlashLoaderRequest.h"

#include <ostream>
#include <string>

constexpr int FLASH_LOADER_EXIT_OK = 0;
constexpr int FLASH_LOADER_EXIT_FAILED = 1;
constexpr int FLASH_LOADER_EXIT_REFUSED = 2;

class FlashLoaderReport
{
public:
    explicit FlashLoaderReport(std::ostream& out) : m_out(out) {}

    void Opening(const FlashLoaderRequest& request);
    // A piece of stm32flash output, as it arrives.
    void Feed(const char* bytes, size_t count);
    // The end of one stm32flash run; FALSE when it did not end well.
    bool RunEnded(ChildProcessResult result);
    // The exit status after the last run ended well.
    int Completed();
    // A command line or file the loader does not take; nothing was started.
    int Refused(const std::string& reason);
    // The exit status after a run that did not end well.
    int Failed() const { return FLASH_LOADER_EXIT_FAILED; }

private:
    void PassOn(const std::string& line);

    std::ostream& m_out;
    std::string m_partLine;
    bool m_downloading = false;
};
