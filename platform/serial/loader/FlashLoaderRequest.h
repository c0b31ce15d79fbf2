// What the serial flash loader is asked to do, read from the command line the
// flashing worker starts it with:
//   -c --pn <port node> --br <baud> -i <target> -e --all -d --a <hex address> --fn <file>
// and the stm32flash runs that do the same: erase all, write the file at the
// address, verify it.
#pragma once

#include <string>
#include <vector>

struct FlashLoaderRequest
{
    std::string portNode;      // the serial port's device node, under /dev
    std::string baudRate;      // one of the rates the boot loader follows
    std::string target;        // the chip's memory layout
    bool eraseAll = false;     // "-e --all"
    unsigned long address = 0; // "--a", hexadecimal
    std::string firmwarePath;  // "--fn", an absolute path
};

// The command line for request, as ParseFlashLoaderCommandLine reads it.
std::vector<std::string> FlashLoaderArguments(const FlashLoaderRequest& request);
// Reads the command line (without the loader's own name). false, with the
// reason, for anything else: an unknown or repeated option, a missing value,
// a port outside /dev, an unknown rate or target, a relative file path.
bool ParseFlashLoaderCommandLine(const std::vector<std::string>& arguments, FlashLoaderRequest& request,
                                 std::string& refusal);

// The stm32flash argument vectors (after its own name), run in order: the mass
// erase when asked, then the write with verify. The erase leaves the chip in
// its boot loader, so the write resumes the connection (-c) instead of
// starting it again. serialMode is stm32flash's "-m" value.
std::vector<std::vector<std::string>> Stm32FlashRuns(const FlashLoaderRequest& request,
                                                     const std::string& serialMode);
