/*
 * Drives DFUEngine over a simulated chip bus through its three steps, reconfigure into DFU mode,
 * download and manifest, and checks the exact report sequence each step sends through the
 * callback. The fixture attaches one chip, writes a 5000-byte DFU file to a temporary folder, and
 * its helpers bind the engine and run one step at a time, waiting for the result report and for
 * the chip to go idle before the next step. Other tests hold the chip's events one by one to see
 * the bus between them, make a step fail or be refused, destroy the engine mid-step, and run two
 * engines at once. Threads are counted from /proc/self/task, so that check is Linux-only.
 */
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/DfuFile.h"
#include "tests/dfu/CallbackRecorder.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Result = DFUEngine::Result;
using Step = SimulatedChip::Step;
using Event = SimulatedChip::Event;
using Slot = RecordedReport::Slot;

// The vendor id every simulated chip here is attached with.
constexpr WORD VENDOR = 0x3F1D;

// A report as the tests expect it: slot, progress, step, activity, result code.
struct Expected
{
    // A step's result report has activity 0; its code is 0 for success and the failure code
    // otherwise.
    Slot slot;
    int progress;
    int step;
    int activity;
    int code;
};

constexpr Slot N = RecordedReport::NOTICE;
constexpr Slot S = RecordedReport::STATUS;
constexpr Slot R = RecordedReport::RESULT;

// Sizes are asserted first so the loop never indexes past either list; ok is expected true exactly
// when the code is 0.
void ExpectReports(const std::vector<RecordedReport>& got, const std::vector<Expected>& expected)
{
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].slot, expected[i].slot);
        EXPECT_EQ(got[i].progress, expected[i].progress);
        EXPECT_EQ(got[i].step, expected[i].step);
        EXPECT_EQ(got[i].activity, expected[i].activity);
        EXPECT_EQ(got[i].code, expected[i].code);
        EXPECT_EQ(got[i].ok, expected[i].code == 0);
    }
}

int ThreadCount()
{
    int count = 0;
    // Each entry in /proc/self/task is one thread of this process.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        ++count;
    return count;
}

// A joined thread may stay listed for a moment after the join; waits a bounded time for it to go.
bool ThreadCountReturnsTo(int count)
{
    // Polls up to 500 times, 2 ms apart, so it gives up after about a second.
    for (int i = 0; i < 500 && ThreadCount() != count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return ThreadCount() == count;
}

// clang-format off
const std::vector<Expected> RECONFIGURE_FROM_RUN_MODE = {
    {N, 0,   3, 16, 0},
    {S, 100, 3, 17, 0},
    {R, 100, 3, 0,  0},
};
// The 5000-byte image is reported at 0, 25, 50, 75 and 100 percent before the result.
const std::vector<Expected> DOWNLOAD = {
    {S, 0,   4, 20, 0},
    {S, 25,  4, 20, 0},
    {S, 50,  4, 20, 0},
    {S, 75,  4, 20, 0},
    {S, 100, 4, 20, 0},
    {R, 100, 4, 0,  0},
};
// Manifest reports its notice at 0, a status at 50, and its result at 100.
const std::vector<Expected> MANIFEST = {
    {N, 0,   5, 18, 0},
    {S, 50,  5, 19, 0},
    {R, 100, 5, 0,  0},
};
// clang-format on

std::vector<Expected> Joined(std::initializer_list<std::vector<Expected>> parts)
{
    // Parts are appended in the order given, matching the order the steps were run.
    std::vector<Expected> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class DfuEngineTest : public ::testing::Test
{
protected:
    // bus is declared before chip, so the bus exists when the chip reference is bound to the
    // device attached to it in run mode.
    DfuEngineTest() : chip(bus.Attach(VENDOR, 0x4D10))
    {
        // The header string written here is what the chip reports as its installed firmware after
        // a good manifest.
        folder.WriteFile("fw.img", DfuFile::Compose("YORSKE100#4D10", std::string(5000, 'f')));
        file = folder.File("fw.img");
    }

    // Binds the engine to the first listed device and hands it the recorder.
    void Bind()
    {
        CStringListX names;
        // Exactly one device is expected on the bus; the engine binds to the first listed name.
        ASSERT_EQ(DFUEngine::GetUSBDeviceNames(names), 1);
        ASSERT_TRUE(engine.CreateUSB(*static_cast<CStringX*>(names.GetHeadPosition())));
        engine.SetCallback(&recorder);
    }

    // Runs one step to its result the way the update page does: start it, then wait for the report.
    template <typename Start> void RunStep(Start start, size_t resultsSoFar)
    {
        ASSERT_TRUE(start());
        ASSERT_TRUE(recorder.WaitForResults(resultsSoFar + 1));
        // Waiting for the chip as well as the report keeps the next step from starting while the
        // chip is still settling.
        ASSERT_TRUE(chip.WaitUntilIdle());
    }

    // results is how many result reports have come before this step, so the wait is for one more.
    void Reconfigure(size_t results = 0)
    {
        RunStep([&] { return engine.StartReconfigure(false, true, file); }, results);
    }
    void Download(size_t results)
    {
        RunStep([&] { return engine.StartDownload(file); }, results);
    }
    void Manifest(size_t results)
    {
        RunStep([&] { return engine.StartManifest(); }, results);
    }

    TempFolder folder;
    CStringX file;
    SimulatedChipBus bus;
    SimulatedChip& chip;
    CallbackRecorder recorder; // outlives the engine, which reports to it
    DFUEngine engine;
};
} // namespace

TEST_F(DfuEngineTest, AGoodUpdateReportsEachStepAndInstallsTheFile)
{
    Bind();
    Reconfigure();
    EXPECT_TRUE(chip.InDfuMode());
    // After reconfigure the chip is in DFU mode and shows the DFU product id 0xCD10 instead of
    // 0x4D10.
    EXPECT_EQ(chip.UsbProductId(), 0xCD10);
    Download(1);
    Manifest(2);

    ExpectReports(recorder.Reports(), Joined({RECONFIGURE_FROM_RUN_MODE, DOWNLOAD, MANIFEST}));
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_EQ(chip.UsbProductId(), 0x4D10);
    EXPECT_EQ(chip.InstalledFirmware(), "YORSKE100#4D10");

    const auto started = chip.StartedSteps();
    ASSERT_EQ(started.size(), 3u);
    // The first started step saw force false and wait true, the two flags given to
    // StartReconfigure, and the file path.
    EXPECT_FALSE(started[0].force);
    EXPECT_TRUE(started[0].wait);
    EXPECT_STREQ(started[0].file, file);
}

TEST_F(DfuEngineTest, ReportsArriveOnTheEnginesOwnThread)
{
    Bind();
    Reconfigure();
    Download(1);
    const auto reports = recorder.Reports();
    ASSERT_FALSE(reports.empty());
    for (const RecordedReport& report : reports)
    {
        // Every report comes from one thread that is not the test's, so the engine reports from
        // its own thread.
        EXPECT_NE(report.thread, std::this_thread::get_id());
        EXPECT_EQ(report.thread, reports.front().thread);
    }
}

TEST_F(DfuEngineTest, TheDeviceLeavesTheBusAndComesBackInTheNextMode)
{
    // What the USB bus shows just before each event of the three steps.
    struct Row
    {
        // The event the chip holds, and the product id it shows just before that event; 0 means
        // off the bus.
        Event::Kind kind;
        WORD usbIdBefore;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {Event::Notice,       0x4D10},
        {Event::LeaveBus,     0x4D10},
        {Event::ReturnBus,    0},
        {Event::StatusReport, 0xCD10},
        {Event::StepResult,   0xCD10},
        {Event::StatusReport, 0xCD10}, {Event::StatusReport, 0xCD10}, {Event::StatusReport, 0xCD10},
        {Event::StatusReport, 0xCD10}, {Event::StatusReport, 0xCD10},
        {Event::StepResult,   0xCD10},
        {Event::Notice,       0xCD10},
        {Event::LeaveBus,     0xCD10},
        {Event::StatusReport, 0},
        {Event::ReturnBus,    0},
        {Event::StepResult,   0x4D10},
    };
    // clang-format on
    Bind();
    // With events held the chip stops before each one until ReleaseEvent, so the bus can be
    // inspected between them.
    chip.HoldEvents(true);
    size_t results = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        // Rows 0 to 4 belong to reconfigure, 5 to 10 to download and 11 to 15 to manifest; each
        // step starts on its first row.
        if (i == 0)
        {
            ASSERT_TRUE(engine.StartReconfigure(false, true, file));
        }
        if (i == 5)
        {
            ASSERT_TRUE(engine.StartDownload(file));
        }
        if (i == 11)
        {
            ASSERT_TRUE(engine.StartManifest());
        }
        Event event;
        ASSERT_TRUE(chip.WaitForHeldEvent(&event));
        EXPECT_EQ(event.kind, rows[i].kind);
        EXPECT_EQ(chip.UsbProductId(), rows[i].usbIdBefore);
        // When the id is 0 the chip is off the bus, so neither the bus nor GetUSBDeviceNames lists
        // any device.
        EXPECT_EQ(bus.UsbDevices().size(), rows[i].usbIdBefore ? 1u : 0u);
        CStringListX names;
        EXPECT_EQ(DFUEngine::GetUSBDeviceNames(names), rows[i].usbIdBefore ? 1 : 0);
        chip.ReleaseEvent();
        if (rows[i].kind == Event::StepResult)
        {
            // Waiting for each result before the next start keeps the next step from being refused
            // as busy.
            ASSERT_TRUE(recorder.WaitForResults(++results));
        }
    }
    EXPECT_EQ(chip.UsbProductId(), 0x4D10);
}

TEST_F(DfuEngineTest, AFailedStepReportsItsCodeAndLeavesTheChipWhereItStopped)
{
    struct Row
    {
        Step step;
        int code;
        std::vector<Expected> failedStep;
        bool inDfuModeAfter;
    };
    // clang-format off
    const Row rows[] = {
        {Step::Reconfigure, 28, {{N, 0, 3, 16, 0}, {R, 0, 3, 0, 28}}, false},
        {Step::Reconfigure, 7,  {{N, 0, 3, 16, 0}, {R, 0, 3, 0, 7}},  false},
        {Step::Download,    7,  {{S, 0, 4, 20, 0}, {S, 25, 4, 20, 0}, {S, 50, 4, 20, 0}, {R, 50, 4, 0, 7}}, true},
        {Step::Manifest,    28, {{N, 0, 5, 18, 0}, {R, 0, 5, 0, 28}}, true},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        // Combines the step and the code into one number so the trace tells the rows apart.
        SCOPED_TRACE(static_cast<int>(row.step) * 100 + row.code);
        // Each row gets its own bus, chip, recorder and engine, so a failed chip never affects the
        // next row.
        SimulatedChipBus otherBus;
        SimulatedChip& failing = otherBus.Attach(VENDOR, 0x4D10);
        failing.FailStep(row.step, row.code);
        CallbackRecorder reports;
        DFUEngine failingEngine;
        ASSERT_TRUE(failingEngine.CreateUSB(failing.Name()));
        failingEngine.SetCallback(&reports);

        std::vector<Expected> expected;
        size_t results = 0;
        // Runs one step; the failing step contributes the row's reports, and any earlier step
        // contributes its good sequence.
        auto run = [&](Step step, const std::vector<Expected>& good)
        {
            const Result started = step == Step::Reconfigure
                                       ? failingEngine.StartReconfigure(false, true, file)
                                   : step == Step::Download ? failingEngine.StartDownload(file)
                                                            : failingEngine.StartManifest();
            ASSERT_TRUE(started);
            ASSERT_TRUE(reports.WaitForResults(++results));
            ASSERT_TRUE(failing.WaitUntilIdle());
            const auto& part = step == row.step ? row.failedStep : good;
            expected.insert(expected.end(), part.begin(), part.end());
        };
        run(Step::Reconfigure, RECONFIGURE_FROM_RUN_MODE);
        // A step after the failing one is never run, so the list stops at the failure.
        if (row.step != Step::Reconfigure)
            run(Step::Download, DOWNLOAD);
        if (row.step == Step::Manifest)
            run(Step::Manifest, MANIFEST);

        ExpectReports(reports.Reports(), expected);
        EXPECT_TRUE(failing.IsOnBus());
        EXPECT_EQ(failing.InDfuMode(), row.inDfuModeAfter);
        EXPECT_EQ(failing.InstalledFirmware(), "");
        if (row.step == Step::Download)
        {
            // After a failed download there is nothing to manifest, and the refusal comes at once.
            EXPECT_EQ(failingEngine.StartManifest().GetCode(), Result::NOTHING_DOWNLOADED);
        }
    }
}

TEST_F(DfuEngineTest, StepsThatCannotStartAreRefusedAtOnceWithoutAReport)
{
    // The path is taken before the file is written; the content is not a DFU file.
    CStringX badFile = folder.File("bad.img");
    folder.WriteFile("bad.img", "not a DFU file");

    DFUEngine unbound;
    // An unbound engine refuses every step with NOT_BOUND, binding an unknown name fails, and the
    // refusal still has text.
    EXPECT_EQ(unbound.StartReconfigure(false, true, file).GetCode(), Result::NOT_BOUND);
    EXPECT_FALSE(unbound.CreateUSB("dfu-7"));
    const Result refused = unbound.StartManifest();
    EXPECT_EQ(refused.GetCode(), Result::NOT_BOUND);
    EXPECT_GT(refused.GetText().GetLength(), 0);

    Bind();
    // Download before reconfigure is refused because the chip is not yet in DFU mode.
    EXPECT_EQ(engine.StartDownload(file).GetCode(), Result::NOT_IN_DFU_MODE);
    EXPECT_EQ(engine.StartReconfigure(false, true, badFile).GetCode(), Result::BAD_FILE);
    Reconfigure();
    EXPECT_EQ(engine.StartManifest().GetCode(), Result::NOTHING_DOWNLOADED);
    EXPECT_EQ(engine.StartDownload(badFile).GetCode(), Result::BAD_FILE);
    chip.RefuseStep(Step::Download);
    EXPECT_EQ(engine.StartDownload(file).GetCode(), Result::REFUSED);
    // Refusals send no report: only the three reports of the one reconfigure were recorded.
    EXPECT_EQ(recorder.Reports().size(), RECONFIGURE_FROM_RUN_MODE.size());
}

TEST_F(DfuEngineTest, ASecondStartWhileAStepRunsIsRefused)
{
    Bind();
    chip.HoldEvents(true);
    ASSERT_TRUE(engine.StartReconfigure(false, true, file));
    // With the first event held, the step is known to be running when the second start comes.
    ASSERT_TRUE(chip.WaitForHeldEvent());
    EXPECT_EQ(engine.StartReconfigure(false, true, file).GetCode(), Result::BUSY);
    chip.HoldEvents(false);
    ASSERT_TRUE(recorder.WaitForResults(1));
    ASSERT_TRUE(chip.WaitUntilIdle());
    ExpectReports(recorder.Reports(), RECONFIGURE_FROM_RUN_MODE);
}

TEST_F(DfuEngineTest, ADeviceAlreadyInDfuModeIsNotResetUnlessForced)
{
    SimulatedChipBus dfuBus;
    SimulatedChip& dfuChip = dfuBus.Attach(VENDOR, 0xCD10);
    DFUEngine dfuEngine;
    CallbackRecorder reports;
    ASSERT_TRUE(dfuEngine.CreateUSB(dfuChip.Name()));
    dfuEngine.SetCallback(&reports);

    // Without force a chip already in DFU mode is not reset: the bus generation stays 0 and the
    // reports carry step 2.
    ASSERT_TRUE(dfuEngine.StartReconfigure(false, true, file));
    ASSERT_TRUE(reports.WaitForResults(1));
    ASSERT_TRUE(dfuChip.WaitUntilIdle());
    EXPECT_EQ(dfuChip.BusGeneration(), 0);
    // With force set, the chip is reset once, so the bus generation becomes 1 and the reports
    // carry step 3.
    ASSERT_TRUE(dfuEngine.StartReconfigure(true, true, file));
    ASSERT_TRUE(reports.WaitForResults(2));
    EXPECT_EQ(dfuChip.BusGeneration(), 1);
    // clang-format off
    ExpectReports(reports.Reports(), {
        {N, 0, 2, 16, 0}, {S, 100, 2, 17, 0}, {R, 100, 2, 0, 0},
        {N, 0, 3, 16, 0}, {S, 100, 3, 17, 0}, {R, 100, 3, 0, 0},
    });
    // clang-format on
    EXPECT_EQ(dfuChip.UsbProductId(), 0xCD10);
}

TEST_F(DfuEngineTest, AfterManifestTheChipShowsTheUsbIdsStoredInItsKeys)
{
    // A key is stored before the engine runs, then the test's own connection writes two more keys
    // through BCCMDSetPS.
    chip.SetKey(0x02A3, {0x4D10});
    {
        DFUTransportUSB::init();
        DFUTransportCOM transport;
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(chip.Path(), transport));
        const WORD runId = 0x5011, dfuId = 0xD011;
        EXPECT_TRUE(transport.BCCMDSetPS(0x02BF, &runId, 2));
        EXPECT_TRUE(transport.BCCMDSetPS(0x02CB, &dfuId, 2));
        // The transport is torn down inside the block, before the engine binds.
        DFUTransportUSB::deinit();
    }
    Bind();
    Reconfigure();
    EXPECT_EQ(chip.UsbProductId(), 0xCD10) << "the new ids take effect after the firmware restarts";
    Download(1);
    Manifest(2);
    // After manifest the chip restarts with the run-mode id written above, 0x5011, and its path
    // names it.
    EXPECT_EQ(chip.UsbProductId(), 0x5011);
    EXPECT_NE(std::string(chip.Path().GetBuffer()).find("pid_5011"), std::string::npos);
}

TEST_F(DfuEngineTest, AConnectionEndsWhenTheDeviceLeavesTheBus)
{
    chip.SetKey(0x02A3, {0x4D10});
    DFUTransportUSB::init();
    DFUTransportCOM transport;
    ASSERT_TRUE(DFURequestsUSB::ConnectDevice(chip.Path(), transport));
    Bind();
    Reconfigure();
    WORD word = 0;
    // Reconfigure took the chip off the bus, so a connection made before it fails with
    // NOT_CONNECTED.
    EXPECT_EQ(transport.BCCMDGetPS(0x02A3, &word, 2, nullptr).GetCode(), Result::NOT_CONNECTED);
    DFUTransportUSB::deinit();
}

TEST_F(DfuEngineTest, DestroyDuringAStepStopsTheEnginesThreadAndEveryReport)
{
    struct Row
    {
        const char* what;
        bool quiet;
        // With 0 the first event stays held; with 2 the notice and the bus departure have gone
        // through, so the chip is off the bus when Destroy comes.
        size_t heldEvents; // events let through before Destroy
    };
    // clang-format off
    const Row rows[] = {
        {"held before the first report", false, 0},
        {"held while off the bus",       false, 2},
        {"a step that never reports",    true,  0},
    };
    // clang-format on
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        SimulatedChipBus stepBus;
        SimulatedChip& stepChip = stepBus.Attach(VENDOR, 0x4D10);
        const int threadsBefore = ThreadCount();
        auto reports = std::make_unique<CallbackRecorder>();
        auto stepEngine = std::make_unique<DFUEngine>();
        ASSERT_TRUE(stepEngine->CreateUSB(stepChip.Name()));
        stepEngine->SetCallback(reports.get());
        // A quiet chip never reports, so that row does not hold events and waits for none.
        stepChip.StayQuiet(row.quiet);
        stepChip.HoldEvents(!row.quiet);

        ASSERT_TRUE(stepEngine->StartReconfigure(false, true, file));
        for (size_t i = 0; i < row.heldEvents; ++i)
        {
            ASSERT_TRUE(stepChip.WaitForHeldEvent());
            stepChip.ReleaseEvent();
        }
        if (!row.quiet)
        {
            ASSERT_TRUE(stepChip.WaitForHeldEvent());
        }
        EXPECT_TRUE(stepChip.IsBusy());
        // The step runs on an extra thread, which Destroy must have ended by the check below.
        EXPECT_GT(ThreadCount(), threadsBefore);

        stepEngine->Destroy();
        EXPECT_TRUE(ThreadCountReturnsTo(threadsBefore));
        EXPECT_FALSE(stepChip.IsBusy());
        const size_t reported = reports->Reports().size();
        // Only the notice has been released when heldEvents is 2, so exactly one report was
        // recorded; none when nothing was released.
        EXPECT_EQ(reported, row.heldEvents > 0 ? 1u : 0u);
        // The recorder goes away; a thread left behind would now report into freed memory.
        reports.reset();
        stepChip.HoldEvents(false);
        stepEngine.reset();

        // The chip takes a new binding, unless it was abandoned while away from the bus.
        CallbackRecorder again;
        DFUEngine next;
        stepChip.StayQuiet(false);
        // A chip abandoned before it left the bus can be bound again; one abandoned while off the
        // bus stays away, and binding it gives NO_DEVICE.
        if (row.heldEvents == 0)
        {
            ASSERT_TRUE(next.CreateUSB(stepChip.Name()));
            next.SetCallback(&again);
            ASSERT_TRUE(next.StartReconfigure(false, true, file));
            EXPECT_TRUE(again.WaitForResults(1));
        }
        else
        {
            EXPECT_FALSE(stepChip.IsOnBus());
            EXPECT_EQ(next.CreateUSB(stepChip.Name()).GetCode(), Result::NO_DEVICE);
        }
    }
}

TEST_F(DfuEngineTest, TwoEnginesRunTwoDevicesSideBySide)
{
    // A second chip on the same bus, with its own recorder and engine.
    SimulatedChip& second = bus.Attach(VENDOR, 0x5310);
    CallbackRecorder secondReports;
    DFUEngine secondEngine;
    ASSERT_TRUE(secondEngine.CreateUSB(second.Name()));
    secondEngine.SetCallback(&secondReports);
    Bind();

    ASSERT_TRUE(engine.StartReconfigure(false, true, file));
    ASSERT_TRUE(secondEngine.StartReconfigure(false, true, file));
    ASSERT_TRUE(recorder.WaitForResults(1));
    ASSERT_TRUE(secondReports.WaitForResults(1));
    ExpectReports(recorder.Reports(), RECONFIGURE_FROM_RUN_MODE);
    ExpectReports(secondReports.Reports(), RECONFIGURE_FROM_RUN_MODE);
    // Each engine reports from its own thread.
    EXPECT_NE(recorder.Reports().front().thread, secondReports.Reports().front().thread);
    // Both chips end in DFU mode, 0x4D10 as 0xCD10 and 0x5310 as 0xD310.
    EXPECT_EQ(bus.UsbDevices(), (std::vector<std::pair<WORD, WORD>>{{VENDOR, 0xCD10}, {VENDOR, 0xD310}}));
}
