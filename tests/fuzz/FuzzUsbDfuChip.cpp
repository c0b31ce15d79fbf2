// A chip's DFU function as USB DFU 1.1 lets real chips differ, the state an
// earlier run left it in and one pause of the host's own, all taken from the
// input; the DFU library's three steps then update it over the simulated USB
// bus on the fake clock. Every chip made here keeps within the library's
// bounds (60 s a block, 120 s of manifestation, 30 s to come back), so every
// run must end with all three steps done, the file's image installed, the
// chip back in run mode and no request its state refused.
//
// Input bytes, in order (missing bytes read as 0): attributes and variants
// (bit 0 manifestation tolerant, 1 detaches by itself, 2 says so but does
// not, 3 stalls while waiting for its reset, 4 silent after the last block
// unless tolerant, 5 descriptor in an alternate setting), then the detach
// timeout, block,
// erase and manifestation times, busy rounds, overrun, the time of a run-time
// status answer, the restart time, the state left by an earlier run, the time
// left of that state's work or detach, the DFU requests before the host's
// pause and the pause.
#include "platform/dfu/DfuControl.h"
#include "platform/dfu/DfuFile.h"
#include "tests/dfu/CallbackRecorder.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedUsbDfu.h"

#include <algorithm>

namespace
{
class InputBytes
{
public:
    InputBytes(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    DWORD Next() { return m_at < m_size ? m_data[m_at++] : 0; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

SimulatedUsbChip::Dfu ChipFrom(InputBytes& in)
{
    const DWORD flags = in.Next();
    SimulatedUsbChip::Dfu dfu;
    dfu.manifestationTolerant = flags & 0x01;
    dfu.willDetach = flags & 0x02;
    dfu.staysAttached = flags & 0x04;
    dfu.stallInWaitReset = flags & 0x08;
    // A tolerant chip answers throughout manifestation.
    dfu.silentAfterLastBlock = (flags & 0x10) && !dfu.manifestationTolerant;
    dfu.descriptorInAlternate = flags & 0x20;
    dfu.detachTimeoutMs = static_cast<WORD>(1 + in.Next() * 100);
    dfu.blockMs = in.Next() * 10;
    dfu.eraseMs = in.Next() * 20;
    dfu.manifestMs = in.Next() * 200;
    dfu.busyRounds = 1 + static_cast<int>(in.Next() % 4);
    dfu.busyOverrunMs = in.Next() * 10;
    dfu.appStatusMs = in.Next() * 3;
    dfu.restartMs = in.Next() * 100;
    return dfu;
}

bool AllDone(const CallbackRecorder& recorder)
{
    int done = 0;
    for (const RecordedReport& report : recorder.Reports())
        done += report.slot == RecordedReport::RESULT && report.ok;
    return done == 3;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static FakeClock clock;
    static const std::string file = DfuFile::Compose("YORSKE#4D10", std::string(700, 'i') + "end");
    static const CString path = []
    {
        FuzzProgramFolder().WriteFile("fw.dfu", file);
        return FuzzProgramFolder().File("fw.dfu");
    }();

    InputBytes in(data, size);
    SimulatedUsbDfu usb;
    SimulatedUsbChip& chip = usb.Attach(0x4D10);
    const SimulatedUsbChip::Dfu dfu = ChipFrom(in);
    chip.SetDfu(dfu);
    const BYTE state = static_cast<BYTE>(in.Next() % (DFU_ERROR + 1));
    const DWORD leftMs = in.Next() * 100;
    const int pauseAfter = static_cast<int>(in.Next());
    const DWORD pauseMs = in.Next() * 10;
    if (state != DFU_APP_IDLE)
        chip.LeaveInState(state, "earlier image", leftMs);
    // The earlier run's waits have passed: what a chip asked for then, no host
    // can know now.
    if (state != DFU_APP_IDLE && state != DFU_APP_DETACH)
        clock.Advance(std::max({dfu.blockMs, dfu.eraseMs, dfu.manifestMs}) + 1);
    bool paused = false;
    usb.Bus().PaceWith(
        [&]
        {
            if (!paused && chip.DfuRequests() >= pauseAfter)
            {
                paused = true;
                clock.Advance(pauseMs);
            }
            return true;
        });

    CallbackRecorder recorder;
    DFUEngine engine;
    engine.SetCallback(&recorder);
    FUZZ_CHECK(engine.CreateUSB("1-1"));
    FUZZ_CHECK(engine.StartReconfigure(false, true, path));
    FUZZ_CHECK(recorder.WaitForResults(1) && recorder.Reports().back().ok);
    FUZZ_CHECK(engine.StartDownload(path));
    FUZZ_CHECK(recorder.WaitForResults(2) && recorder.Reports().back().ok);
    FUZZ_CHECK(engine.StartManifest());
    FUZZ_CHECK(recorder.WaitForResults(3) && AllDone(recorder));
    engine.Destroy();
    usb.Bus().PaceWith(nullptr);

    FUZZ_CHECK(chip.InstalledImage() == file.substr(0, file.size() - DfuFile::SUFFIX_SIZE));
    FUZZ_CHECK(!chip.InDfuMode());
    FUZZ_CHECK(chip.Refused().empty());
    return 0;
}
