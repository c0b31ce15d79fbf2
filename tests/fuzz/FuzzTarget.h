// What every fuzz target shares: the entry point libFuzzer calls, and a
// temporary program folder (with its IMG folder) made once per process.
#pragma once

#include "tests/support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// The input as a zero-terminated text, as a downloaded body is handed on.
inline std::string FuzzText(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The program folder of this process, made on first use and kept to the end.
inline TempProgramFolder& FuzzProgramFolder()
{
    static TempProgramFolder* folder = new TempProgramFolder();
    return *folder;
}

// Stops the run the way a sanitizer does, so that the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                \
    do                                                                                                       \
    {                                                                                                        \
        if (!(condition))                                                                                    \
            __builtin_trap();                                                                                \
    } while (false)
