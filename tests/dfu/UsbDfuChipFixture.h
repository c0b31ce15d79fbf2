// What the tests of a DFU engine over USB share: a simulated chip attached as
// 0x4D10, a DFU file of 378 blocks for it in a temp folder and a recorder
// for the engine's reports. Clock is the fake clock the engine sleeps on;
// the test adds the engine after these members, so that it ends first.
#pragma once

#include "platform/dfu/DfuFile.h"
#include "tests/dfu/CallbackRecorder.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedUsbDfu.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

inline constexpr size_t BLOCK = SimulatedUsbChip::TRANSFER_SIZE;
inline constexpr size_t BLOCKS = 378;
inline constexpr DWORD MANIFEST_MS = 3000;

// Waits (up to 30 s of real time) until done says so.
inline bool WaitFor(const std::function<bool()>& done)
{
    for (int wait = 0; wait < 30000 && !done(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return done();
}

template <class Clock> class UsbDfuChipFixture : public ::testing::Test
{
protected:
    UsbDfuChipFixture() : chip(usb.Attach(0x4D10))
    {
        folder.WriteFile("fw.dfu", file);
        path = folder.File("fw.dfu");
    }

    // The file without its suffix, as the chip must receive it.
    std::string Payload() const { return file.substr(0, file.size() - DfuFile::SUFFIX_SIZE); }
    size_t ResultCount() const
    {
        size_t count = 0;
        for (const RecordedReport& report : recorder.Reports())
            count += report.slot == RecordedReport::RESULT ? 1 : 0;
        return count;
    }
    std::vector<SimulatedUsbChip::ResetRecord> DfuModeResets() const
    {
        std::vector<SimulatedUsbChip::ResetRecord> resets;
        for (const SimulatedUsbChip::ResetRecord& reset : chip.Resets())
        {
            if (reset.dfuMode)
                resets.push_back(reset);
        }
        return resets;
    }

    Clock clock;
    SimulatedUsbDfu usb;
    SimulatedUsbChip& chip;
    TempFolder folder;
    // 378 blocks of the chip's transfer size, the last one short.
    const std::string file = DfuFile::Compose("YORSKE#4D10", std::string((BLOCKS - 1) * BLOCK + 100, 'n'));
    CString path;
    CallbackRecorder recorder;
    std::atomic<bool> held{false};
};
