// The DFU library over USB against a simulated chip on a simulated bus: the
// listing, the persistent store through HCI vendor commands and the DFU 1.1
// procedure, with the chip's faults.
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/DfuControl.h"
#include "platform/dfu/DfuFile.h"
#include "platform/dfu/UsbDfuInterfaces.h"
#include "tests/dfu/CallbackRecorder.h"
#include "tests/dfu/OpenTransport.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LeftOverChips.h"
#include "tests/support/SimulatedUsbDfu.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Result = DFUEngine::Result;
using Faults = SimulatedUsbChip::Faults;

constexpr BYTE GUARD = 0xA5;

std::vector<std::string> Names()
{
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    std::vector<std::string> listed;
    for (CStringListX::Position position = names.GetHeadPosition(); position;)
        listed.push_back(names.GetNext(position).GetBuffer());
    return listed;
}

class UsbDfuBackendTest : public ::testing::Test
{
protected:
    // Connects the transport to the first listed device.
    Result Connect()
    {
        const std::vector<std::string> names = Names();
        if (names.empty())
            return Result(Result::NO_DEVICE);
        return DFURequestsUSB::ConnectDevice(DFUTransportUSB::PathInternal(names[0].c_str()), transport);
    }
    // Reads key into a buffer of length bytes followed by guard bytes; the
    // guard bytes must survive.
    Result Read(WORD key, UINT length, std::vector<BYTE>& value, WORD& words)
    {
        std::vector<BYTE> buffer(length + 8, GUARD);
        Result result = transport.BCCMDGetPS(key, buffer.data(), length, &words);
        for (UINT i = length; i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], GUARD) << "written past the buffer at " << i;
        value.assign(buffer.begin(), buffer.begin() + length);
        return result;
    }

    FakeClock clock;
    SimulatedUsbDfu usb;
    OpenTransport open;
    DFUTransportCOM transport;
};

TEST_F(UsbDfuBackendTest, ListsTheMakersChipsByPortWithTheirIdsInThePath)
{
    usb.Attach(0x4D10);
    usb.Bus().Attach(0x1234, 0x4D10); // another vendor's device
    usb.Attach(0x5020);
    EXPECT_EQ(Names(), (std::vector<std::string>{"1-1", "1-3"}));
    EXPECT_EQ(Names(), Names()) << "names stay the same across calls";
    EXPECT_EQ(std::string(DFUTransportUSB::PathInternal("1-1").GetBuffer()),
              "\\\\?\\usb#vid_2e7a&pid_4d10#1-1");
    EXPECT_EQ(DFUTransportUSB::PathInternal("1-2").GetLength(), 0) << "not the maker's";
    CStringListX names;
    EXPECT_EQ(DFUEngine::GetUSBDeviceNames(names), 1);
}

TEST_F(UsbDfuBackendTest, KeysAreReadAndWrittenThroughHciVendorCommands)
{
    SimulatedUsbChip& chip = usb.Attach(0x4D10);
    chip.SetKey(0x02A3, {0x4D10});
    chip.SetKeyBytes(0x0108, "Rider's YORSKE");
    ASSERT_TRUE(Connect());
    EXPECT_EQ(chip.TakenFromDriver(), (std::set<BYTE>{0})) << "only the HCI interface is taken";

    std::vector<BYTE> value;
    WORD words = 0;
    ASSERT_TRUE(Read(0x02A3, 2, value, words));
    EXPECT_EQ(value, (std::vector<BYTE>{0x10, 0x4D}));
    EXPECT_EQ(words, 1);
    // A buffer larger than the value: the rest is zero and the count tells the words stored.
    ASSERT_TRUE(Read(0x0108, 256, value, words));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(value.data())), "Rider's YORSKE");
    EXPECT_EQ(words, 8);
    // A buffer smaller than the value: no more than its length is stored.
    ASSERT_TRUE(Read(0x0108, 3, value, words));
    EXPECT_EQ(std::string(value.begin(), value.end()), "Rid");

    const BYTE fm[5] = {0xE9, 0x56, 0x01, 0x02, 0x03};
    EXPECT_TRUE(transport.BCCMDSetPS(0x029F, fm, sizeof fm));
    EXPECT_EQ(chip.Key(0x029F), (std::vector<WORD>{0x56E9, 0x0201, 0x0003}));

    transport.Attach(nullptr);
    EXPECT_TRUE(chip.TakenFromDriver().empty()) << "the kernel driver gets its interface back";
}

struct StoreFault
{
    const char* name;
    Faults faults;
    int readCode;   // of a read of a stored key
    int writeCode;  // of a write
    WORD wordsRead; // when the read succeeds
    bool stored;    // the device took the write (its answer may still be lost)
};

class UsbStoreFaultTest : public UsbDfuBackendTest, public ::testing::WithParamInterface<StoreFault>
{
};

TEST_P(UsbStoreFaultTest, EndsAsTheFaultSaysAndNeverPastTheBuffer)
{
    const StoreFault& row = GetParam();
    SimulatedUsbChip& chip = usb.Attach(0x4D10);
    chip.SetKey(0x02A4, {0x002A, 0x0100});
    chip.SetFaults(row.faults);
    ASSERT_TRUE(Connect());

    std::vector<BYTE> value;
    WORD words = 99;
    Result read = Read(0x02A4, 4, value, words);
    EXPECT_EQ(read.GetCode(), row.readCode) << read.GetText().GetBuffer();
    if (read)
    {
        EXPECT_EQ(words, row.wordsRead);
        EXPECT_EQ(value[0], 0x2A);
    }
    else
    {
        EXPECT_EQ(words, 0);
        EXPECT_EQ(value, std::vector<BYTE>(4, 0)) << "nothing of a failed answer is kept";
    }
    const BYTE gain[2] = {0x07, 0x00};
    EXPECT_EQ(transport.BCCMDSetPS(0x02AC, gain, sizeof gain).GetCode(), row.writeCode);
    EXPECT_EQ(!chip.Key(0x02AC).empty(), row.stored);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuBackend, UsbStoreFaultTest, ::testing::Values(
    StoreFault{"Healthy",              {},                                          Result::OK,       Result::OK,           2, true},
    StoreFault{"NoAnswer",             {.psNoAnswer = true},                        Result::NO_ANSWER, Result::NO_ANSWER,   0, false},
    StoreFault{"WrongSequenceNumber",  {.psWrongSequence = true},                   Result::NO_ANSWER, Result::NO_ANSWER,   0, true},
    StoreFault{"ErrorStatus",          {.psErrorStatus = true},                     Result::DEVICE_ERROR, Result::DEVICE_ERROR, 0, false},
    StoreFault{"Stall",                {.psStall = true},                           Result::DEVICE_ERROR, Result::DEVICE_ERROR, 0, false},
    StoreFault{"OtherEventFirst",      {.psNoiseFirst = true},                      Result::OK,       Result::OK,           2, true},
    StoreFault{"AnswerClaimsMore",     {.psLengthDelta = 40},                       Result::OK,       Result::OK,           2, true},
    StoreFault{"AnswerClaimsLess",     {.psLengthDelta = -1},                       Result::OK,       Result::OK,           1, true},
    StoreFault{"AnswerCutShort",       {.psCutBytes = 2},                           Result::OK,       Result::OK,           1, true},
    StoreFault{"AnswerWithoutValue",   {.psCutBytes = 12},                          Result::NO_ANSWER, Result::NO_ANSWER,   0, true}),
    [](const ::testing::TestParamInfo<StoreFault>& info) { return std::string(info.param.name); });
// clang-format on

// Each persistent-store request ends within two seconds of the platform
// clock plus one read, however slowly the device lets its answer out.
TEST_F(UsbDfuBackendTest, ADeviceThatTricklesOneByteAReadEndsEachRequestWithinItsBound)
{
    SimulatedUsbChip& chip = usb.Attach(0x4D10);
    chip.SetKey(0x02A4, {0x002A, 0x0100});
    ASSERT_TRUE(Connect());
    chip.SetFaults({.psTrickle = true});
    const DWORD bound = 2000 + 100;

    const BYTE fm[4] = {0xE9, 0x56, 0x01, 0x02}; // its answer takes 23 reads
    DWORD start = GetTickCount();
    EXPECT_EQ(transport.BCCMDSetPS(0x029F, fm, sizeof fm).GetCode(), Result::NO_ANSWER);
    EXPECT_LE(GetTickCount() - start, bound) << "one request";

    std::vector<BYTE> value;
    WORD words = 0;
    start = GetTickCount();
    EXPECT_FALSE(Read(0x02A4, 4, value, words));
    EXPECT_LE(GetTickCount() - start, 2 * bound) << "the size, then the value";
    EXPECT_EQ(value, std::vector<BYTE>(4, 0));
}

TEST_F(UsbDfuBackendTest, AMissingKeyIsUnreadableAndAnOverlongValueIsRefused)
{
    usb.Attach(0x4D10);
    ASSERT_TRUE(Connect());
    std::vector<BYTE> value;
    WORD words = 0;
    EXPECT_EQ(Read(0x0999, 8, value, words).GetCode(), Result::KEY_UNREADABLE);
    std::vector<BYTE> overlong(2 * 120, 1);
    EXPECT_EQ(transport.BCCMDSetPS(0x0031, overlong.data(), static_cast<UINT>(overlong.size())).GetCode(),
              Result::BAD_ARGUMENT);
}

TEST_F(UsbDfuBackendTest, APresentButLockedDeviceIsToldApartFromNoDevice)
{
    EXPECT_EQ(DFURequestsUSB::ConnectDevice("\\\\?\\usb#vid_2e7a&pid_4d10#1-1", transport).GetCode(),
              Result::NO_DEVICE);
    SimulatedUsbChip& chip = usb.Attach(0x4D10);
    chip.SetFaults({.noAccess = true});
    EXPECT_EQ(Names().size(), 1u) << "listed without opening it";
    EXPECT_EQ(Connect().GetCode(), Result::NO_ACCESS);
    EXPECT_TRUE(chip.EverTakenFromDriver().empty());
}

// The functional descriptor wherever devices put it: after the interface,
// after another alternate setting, or among the configuration's descriptors.
// A device left waiting in DFU mode is sent back to its run mode: an abort
// takes it to dfuIDLE, then the USB reset on which a DFU 1.1 device runs its
// firmware. A device in run mode is left alone.
TEST_F(UsbDfuBackendTest, LeavingDfuModeAbortsThenResetsFromDfuIdle)
{
    SimulatedUsbChip& waiting = usb.Attach(0x4D10);
    waiting.LeaveInState(DFU_DNLOAD_IDLE, "an image cut short");
    SimulatedUsbChip& running = usb.Attach(0x5020);
    ASSERT_EQ(Names(), (std::vector<std::string>{"1-1", "1-2"}));

    EXPECT_TRUE(DFUEngine::LeaveDfuMode("1-1"));
    ASSERT_EQ(waiting.Resets().size(), 1u);
    EXPECT_TRUE(waiting.Resets()[0].dfuMode);
    EXPECT_EQ(waiting.Resets()[0].state, DFU_IDLE) << "reset from dfuIDLE, after the abort";
    EXPECT_TRUE(waiting.Refused().empty());

    EXPECT_EQ(DFUEngine::LeaveDfuMode("1-2").GetCode(), Result::NOT_IN_DFU_MODE);
    EXPECT_TRUE(running.Resets().empty());
    EXPECT_EQ(running.DfuRequests(), 0);
    EXPECT_EQ(DFUEngine::LeaveDfuMode("9-9").GetCode(), Result::NO_DEVICE);
}

TEST(UsbDfuInterfaces, TheFunctionalDescriptorIsFoundWhereverTheDeviceDescribesIt)
{
    const std::vector<BYTE> functional = {9, 0x21, 0x0D, 0xF4, 0x01, 0x00, 0x04, 0x10, 0x01};
    const std::vector<BYTE> other = {5, 0x24, 1, 2, 3}; // another class-specific descriptor
    struct Place
    {
        const char* name;
        std::vector<BYTE> extra, alternateExtra, configurationExtra;
        bool found;
    };
    std::vector<BYTE> otherThenFunctional = other;
    otherThenFunctional.insert(otherThenFunctional.end(), functional.begin(), functional.end());
    const std::vector<Place> places = {
        {"after the interface", functional, {}, {}, true},
        {"after alternate setting 1", other, otherThenFunctional, {}, true},
        {"in the configuration", {}, {}, functional, true},
        {"nowhere", other, other, other, false},
        {"cut short", {functional.begin(), functional.begin() + 6}, {}, functional, false},
    };
    for (const Place& place : places)
    {
        SCOPED_TRACE(place.name);
        UsbDeviceDescription device;
        device.configurationExtra = place.configurationExtra;
        UsbInterfaceInfo dfu;
        dfu.extra = place.extra;
        dfu.alternateExtra = place.alternateExtra;
        DfuFunctionalDescriptor descriptor;
        EXPECT_EQ(ReadFunctionalDescriptor(device, dfu, descriptor), place.found);
        if (!place.found)
            continue;
        EXPECT_EQ(descriptor.attributes, 0x0D);
        EXPECT_EQ(descriptor.detachTimeout, 500);
        EXPECT_EQ(descriptor.transferSize, 1024);
    }
}

// ---- The DFU procedure ----

class UsbDfuEngineTest : public UsbDfuBackendTest
{
protected:
    UsbDfuEngineTest() : chip(usb.Attach(0x4D10))
    {
        folder.WriteFile("fw.dfu", file);
        path = folder.File("fw.dfu");
        engine.SetCallback(&recorder);
        EXPECT_TRUE(engine.CreateUSB("1-1"));
    }
    // The file without its suffix, as the device must receive it.
    std::string Payload() const { return file.substr(0, file.size() - DfuFile::SUFFIX_SIZE); }
    std::vector<RecordedReport> Results() const
    {
        std::vector<RecordedReport> results;
        for (const RecordedReport& report : recorder.Reports())
        {
            if (report.slot == RecordedReport::RESULT)
                results.push_back(report);
        }
        return results;
    }
    // Runs the three steps as the update page does, stopping at the first failure.
    void RunUpdate()
    {
        ASSERT_TRUE(engine.StartReconfigure(false, true, path));
        if (!recorder.WaitForResults(1) || !Results().back().ok)
            return;
        ASSERT_TRUE(engine.StartDownload(path));
        if (!recorder.WaitForResults(2) || !Results().back().ok)
            return;
        ASSERT_TRUE(engine.StartManifest());
        recorder.WaitForResults(3);
    }

    // All three steps succeeded and the chip runs the file's image.
    void ExpectUpdated()
    {
        const std::vector<RecordedReport> results = Results();
        ASSERT_EQ(results.size(), 3u);
        for (const RecordedReport& result : results)
            EXPECT_TRUE(result.ok) << "step " << result.step << " code " << result.code;
        EXPECT_EQ(chip.InstalledImage(), Payload());
        EXPECT_FALSE(chip.InDfuMode());
    }

    // The reconfigure and download steps, then the manifest step started.
    void RunUpdateUntilManifest()
    {
        ASSERT_TRUE(engine.StartReconfigure(false, true, path));
        ASSERT_TRUE(recorder.WaitForResults(1));
        ASSERT_TRUE(engine.StartDownload(path));
        ASSERT_TRUE(recorder.WaitForResults(2));
        ASSERT_TRUE(engine.StartManifest());
    }

    SimulatedUsbChip& chip;
    TempFolder folder;
    // Several blocks of the device's transfer size and a short last one.
    const std::string file = DfuFile::Compose("YORSKE#4D10", std::string(3 * 1000, 'i') + "end");
    CString path;
    CallbackRecorder recorder;
    DFUEngine engine;
};

TEST_F(UsbDfuEngineTest, AGoodUpdateDetachesDownloadsBlockByBlockAndComesBackInRunMode)
{
    chip.SetKeysAfterManifest({{0x02A4, {42, 0}}});
    RunUpdate();
    std::vector<RecordedReport> reports = recorder.Reports();
    ASSERT_FALSE(reports.empty());
    std::vector<int> steps;
    std::vector<int> activities;
    int lastProgress = -1;
    for (const RecordedReport& report : reports)
    {
        EXPECT_NE(report.thread, std::this_thread::get_id());
        steps.push_back(report.slot == RecordedReport::RESULT ? -report.step : report.step);
        activities.push_back(report.activity);
        if (report.activity == DFUEngine::ACTIVITY_TRANSFERRING)
        {
            EXPECT_GT(report.progress, lastProgress);
            lastProgress = report.progress;
        }
    }
    EXPECT_EQ(lastProgress, 100);
    const std::vector<RecordedReport> results = Results();
    ASSERT_EQ(results.size(), 3u);
    for (const RecordedReport& result : results)
        EXPECT_TRUE(result.ok) << result.code;
    EXPECT_EQ(results[0].step, DFUEngine::STEP_RECONFIGURE);
    EXPECT_EQ(results[1].step, DFUEngine::STEP_DOWNLOAD);
    EXPECT_EQ(results[2].step, DFUEngine::STEP_MANIFEST);
    EXPECT_EQ(reports.front().activity, DFUEngine::ACTIVITY_WAITING_FOR_DFU_MODE);
    EXPECT_NE(std::find(activities.begin(), activities.end(), DFUEngine::ACTIVITY_IN_DFU_MODE),
              activities.end());
    EXPECT_NE(std::find(activities.begin(), activities.end(), DFUEngine::ACTIVITY_WAITING_FOR_RESTART),
              activities.end());
    EXPECT_NE(std::find(activities.begin(), activities.end(), DFUEngine::ACTIVITY_RESTARTING),
              activities.end());

    EXPECT_EQ(chip.InstalledImage(), Payload());
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_EQ(chip.Key(0x02A4), (std::vector<WORD>{42, 0}));
    EXPECT_TRUE(chip.EverTakenFromDriver().empty()) << "DFU needs no kernel driver to let go";
    EXPECT_TRUE(usb.WaitUntilIdle());
}

TEST_F(UsbDfuEngineTest, StepsThatCannotStartAreRefusedAtOnce)
{
    folder.WriteFile("bad.dfu", file.substr(0, file.size() - 1));
    EXPECT_EQ(engine.StartReconfigure(false, true, folder.File("bad.dfu")).GetCode(), Result::BAD_FILE);
    EXPECT_EQ(engine.StartDownload(path).GetCode(), Result::NOT_IN_DFU_MODE);
    EXPECT_EQ(engine.StartManifest().GetCode(), Result::NOT_IN_DFU_MODE);
    ASSERT_TRUE(engine.StartReconfigure(false, true, path));
    ASSERT_TRUE(recorder.WaitForResults(1));
    EXPECT_EQ(engine.StartManifest().GetCode(), Result::NOTHING_DOWNLOADED);
    DFUEngine other;
    EXPECT_EQ(other.CreateUSB("1-9").GetCode(), Result::NO_DEVICE);
    EXPECT_TRUE(recorder.Reports().size() >= 2u);
    EXPECT_EQ(Results().size(), 1u) << "refused starts make no report";
}

TEST_F(UsbDfuEngineTest, ADeviceAlreadyInDfuModeKeepsItsNameAndIsTakenAsItIs)
{
    ASSERT_TRUE(engine.StartReconfigure(false, true, path));
    ASSERT_TRUE(recorder.WaitForResults(1));
    ASSERT_TRUE(chip.InDfuMode());
    EXPECT_EQ(Names(), std::vector<std::string>{"1-1"});
    EXPECT_EQ(std::string(DFUTransportUSB::PathInternal("1-1").GetBuffer()),
              "\\\\?\\usb#vid_2e7a&pid_cd10#1-1");
    EXPECT_EQ(Connect().GetCode(), Result::REFUSED) << "no persistent store in DFU mode";

    DFUEngine again;
    CallbackRecorder reports;
    again.SetCallback(&reports);
    ASSERT_TRUE(again.CreateUSB("1-1"));
    ASSERT_TRUE(again.StartReconfigure(false, true, path));
    ASSERT_TRUE(reports.WaitForResults(1));
    EXPECT_EQ(reports.Reports().back().step, DFUEngine::STEP_ALREADY_IN_DFU_MODE);
    EXPECT_TRUE(reports.Reports().back().ok);
    EXPECT_TRUE(chip.InDfuMode());
}

struct EngineFault
{
    const char* name;
    Faults faults;
    int failedStep;
    int code;
    bool inDfuModeAfter;
};

class UsbEngineFaultTest : public UsbDfuEngineTest, public ::testing::WithParamInterface<EngineFault>
{
};

TEST_P(UsbEngineFaultTest, TheFailingStepReportsItsCodeAndNothingIsInstalled)
{
    const EngineFault& row = GetParam();
    chip.SetFaults(row.faults);
    RunUpdate();
    const std::vector<RecordedReport> results = Results();
    ASSERT_FALSE(results.empty());
    const RecordedReport& last = results.back();
    EXPECT_FALSE(last.ok);
    EXPECT_EQ(last.step, row.failedStep);
    EXPECT_EQ(last.code, row.code);
    for (size_t i = 0; i + 1 < results.size(); ++i)
        EXPECT_TRUE(results[i].ok);
    EXPECT_EQ(chip.InstalledImage(), "");
    EXPECT_EQ(chip.InDfuMode(), row.inDfuModeAfter);
    EXPECT_TRUE(usb.WaitUntilIdle());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuBackend, UsbEngineFaultTest, ::testing::Values(
    EngineFault{"NeverBackInDfuMode",     {.neverBackInDfuMode = true}, DFUEngine::STEP_RECONFIGURE, Result::DFU_MODE_TIMEOUT, false},
    // The first block refused: the device is reset into the image it holds.
    EngineFault{"DownloadStalled",        {.dfuStall = true},           DFUEngine::STEP_DOWNLOAD,    Result::REFUSED,          false},
    EngineFault{"DfuErrorMidDownload",    {.dfuErrorAtBlock = 3},       DFUEngine::STEP_DOWNLOAD,    Result::REFUSED,          true},
    EngineFault{"UnpluggedMidDownload",   {.unplugAtBlock = 4},         DFUEngine::STEP_DOWNLOAD,    Result::NO_DEVICE,        false}),
    [](const ::testing::TestParamInfo<EngineFault>& info) { return std::string(info.param.name); });
// clang-format on

struct DfuVariant
{
    const char* name;
    SimulatedUsbChip::Dfu dfu;
    DWORD manifestationMs; // the time the chip needs after the zero-length block
};

class UsbDfuVariantTest : public UsbDfuEngineTest, public ::testing::WithParamInterface<DfuVariant>
{
};

// Every variant of a chip that keeps to DFU 1.1 is updated: detached as its
// descriptor says, polled no earlier than it asks, and reset only once its
// manifestation is complete.
TEST_P(UsbDfuVariantTest, IsUpdatedAndResetOnlyOnceItsManifestationIsDone)
{
    const DfuVariant& row = GetParam();
    chip.SetDfu(row.dfu);
    RunUpdate();
    ExpectUpdated();

    std::vector<SimulatedUsbChip::ResetRecord> runMode;
    std::vector<SimulatedUsbChip::ResetRecord> dfuMode;
    for (const SimulatedUsbChip::ResetRecord& reset : chip.Resets())
        (reset.dfuMode ? dfuMode : runMode).push_back(reset);
    EXPECT_EQ(runMode.size(), row.dfu.willDetach ? 0u : 1u) << "a self-detaching chip is not reset";
    ASSERT_EQ(dfuMode.size(), 1u);
    const DWORD resetAfter = dfuMode[0].at - chip.ManifestationStart();
    EXPECT_GE(resetAfter, row.manifestationMs);
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    RecordProperty("resetAfterMs", static_cast<int>(resetAfter));
    EXPECT_TRUE(usb.WaitUntilIdle());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuBackend, UsbDfuVariantTest, ::testing::Values(
    DfuVariant{"Plain",                 {},                                        20},
    DfuVariant{"ManifestationTolerant", {.manifestationTolerant = true},           20},
    DfuVariant{"SelfDetaching",         {.willDetach = true},                      20},
    DfuVariant{"LongErase",             {.eraseMs = 6000},                         20},
    DfuVariant{"LongManifestation",     {.manifestMs = 8000},                      8000},
    DfuVariant{"DescriptorInAlternate", {.descriptorInAlternate = true},           20},
    DfuVariant{"SilentAfterLastBlock",  {.silentAfterLastBlock = true, .blockMs = 2500}, 2500},
    DfuVariant{"ManyShortBusyPolls",    {.blockMs = 10, .busyRounds = 100},        20},
    // Asks 35 s for the erase, needs 36 s and stalls the polls in between.
    DfuVariant{"EraseOverrunsALongWait", {.eraseMs = 35000, .busyOverrunMs = 1000}, 20},
    DfuVariant{"TolerantManifestationOverrunsALongWait",
               {.manifestationTolerant = true, .manifestMs = 35000, .busyOverrunMs = 1000},    36000}),
    [](const ::testing::TestParamInfo<DfuVariant>& info) { return std::string(info.param.name); });
// clang-format on

struct DfuRefusal
{
    const char* name;
    SimulatedUsbChip::Dfu dfu;
    Faults faults;
    int failedStep;
    int code;
};

class UsbDfuRefusalTest : public UsbDfuEngineTest, public ::testing::WithParamInterface<DfuRefusal>
{
};

// A chip that cannot take the update, asks for more time than the bounds or
// stops answering where it must answer fails its step and is not reset in DFU
// mode: it keeps what it had.
TEST_P(UsbDfuRefusalTest, FailsItsStepWithoutResettingTheChipInDfuMode)
{
    const DfuRefusal& row = GetParam();
    chip.SetDfu(row.dfu);
    chip.SetFaults(row.faults);
    RunUpdate();
    const std::vector<RecordedReport> results = Results();
    ASSERT_FALSE(results.empty());
    EXPECT_FALSE(results.back().ok);
    EXPECT_EQ(results.back().step, row.failedStep);
    EXPECT_EQ(results.back().code, row.code);
    // A tolerant chip finishes its manifestation on its own, answered or not.
    if (!row.faults.dfuSilentInManifest)
    {
        EXPECT_EQ(chip.InstalledImage(), "");
    }
    for (const SimulatedUsbChip::ResetRecord& reset : chip.Resets())
        EXPECT_FALSE(reset.dfuMode) << "reset in DFU state " << int(reset.state);
    if (row.failedStep == DFUEngine::STEP_RECONFIGURE)
    {
        EXPECT_EQ(chip.DfuRequests(), 0) << "nothing is sent to a chip that cannot download";
    }
    EXPECT_TRUE(usb.WaitUntilIdle());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuBackend, UsbDfuRefusalTest, ::testing::Values(
    DfuRefusal{"CannotDownload",          {.canDownload = false},                   {}, DFUEngine::STEP_RECONFIGURE, Result::REFUSED},
    DfuRefusal{"EraseLongerThanTheBound", {.eraseMs = 61000},                       {}, DFUEngine::STEP_DOWNLOAD,    Result::NO_ANSWER},
    DfuRefusal{"ManifestationTooLong",    {.manifestMs = 121000},                   {}, DFUEngine::STEP_MANIFEST,    Result::NO_ANSWER},
    DfuRefusal{"BusyRoundsPastTheBound",  {.blockMs = 10000, .busyRounds = 7},      {}, DFUEngine::STEP_DOWNLOAD,    Result::NO_ANSWER},
    // Stalls from the end of the time it asked for and never finishes: the bounds end it.
    DfuRefusal{"EraseStallsPastTheBound", {.eraseMs = 35000, .busyOverrunMs = 30000}, {}, DFUEngine::STEP_DOWNLOAD, Result::NO_ANSWER},
    DfuRefusal{"TolerantManifestationStallsPastTheBound",
                                          {.manifestationTolerant = true, .manifestMs = 100000, .busyOverrunMs = 30000},
                                                                                    {}, DFUEngine::STEP_MANIFEST,    Result::NO_ANSWER},
    DfuRefusal{"TolerantButSilent",       {.manifestationTolerant = true},
                                          {.dfuSilentInManifest = true},                DFUEngine::STEP_MANIFEST,    Result::NO_ANSWER}),
    [](const ::testing::TestParamInfo<DfuRefusal>& info) { return std::string(info.param.name); });
// clang-format on

struct DetachCase
{
    const char* name;
    SimulatedUsbChip::Dfu dfu;
    DWORD leftDetachingMs; // an earlier run detached it: this much of its detach timeout is left (0: none)
    int pauseAfter;        // DFU requests the chip answers before the host's own pause
    DWORD hostPauseMs;     // the host's own time between that answer and its next request
    std::vector<BYTE> runResets; // the run-time states in which the chip got a USB reset, in order
    int detaches;                // DFU_DETACH requests it got
};

void PrintTo(const DetachCase& row, std::ostream* out)
{
    *out << row.name;
}

class UsbDetachTest : public UsbDfuEngineTest, public ::testing::WithParamInterface<DetachCase>
{
};

// A chip whose detach timeout runs out before its reset (while the host is
// between two requests, or while the chip answers slowly) is back in appIDLE:
// it is detached again and reset. A chip that says it detaches by itself but
// does not is reset. Each is updated and refuses nothing.
TEST_P(UsbDetachTest, EndsUpdatedWithNoRequestTheStateRefuses)
{
    const DetachCase& row = GetParam();
    chip.SetDfu(row.dfu);
    if (row.leftDetachingMs)
        chip.LeaveInState(DFU_APP_DETACH, "", row.leftDetachingMs);
    bool paused = false;
    usb.Bus().PaceWith(
        [&]
        {
            if (!paused && chip.DfuRequests() >= row.pauseAfter)
            {
                paused = true;
                clock.Advance(row.hostPauseMs);
            }
            return true;
        });
    RunUpdate();
    usb.Bus().PaceWith(nullptr);
    ExpectUpdated();
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    std::vector<BYTE> runResets;
    for (const SimulatedUsbChip::ResetRecord& reset : chip.Resets())
    {
        if (!reset.dfuMode)
            runResets.push_back(reset.state);
    }
    EXPECT_EQ(runResets, row.runResets);
    EXPECT_EQ(chip.DetachRequests(), row.detaches);
    EXPECT_TRUE(usb.WaitUntilIdle());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuBackend, UsbDetachTest, ::testing::Values(
    DetachCase{"LeftDetachingTimeRunsOutBeforeTheReset", {},                                          50,   1, 100, {DFU_APP_IDLE, DFU_APP_DETACH},   1},
    DetachCase{"LeftDetachingTimeRunsOutInASlowAnswer",  {.appStatusMs = 300},                         50,   0, 0,   {DFU_APP_IDLE, DFU_APP_DETACH},   1},
    DetachCase{"LeftDetachingWithTimeToSpare",           {.appStatusMs = 300},                         900,  1, 100, {DFU_APP_DETACH},                 0},
    DetachCase{"DetachedNowTimeRunsOutBeforeTheReset",   {.detachTimeoutMs = 50},                      0,    2, 100, {DFU_APP_IDLE, DFU_APP_DETACH},   2},
    DetachCase{"DetachedNowWithTimeToSpare",             {.detachTimeoutMs = 50},                      0,    2, 40,  {DFU_APP_DETACH},                 1},
    DetachCase{"SelfDetachingLeftDetachingDoesNot",      {.willDetach = true, .staysAttached = true},  1000, 0, 0,   {DFU_APP_DETACH},                 0},
    DetachCase{"SelfDetachingDetachedNowDoesNot",        {.willDetach = true, .staysAttached = true},  0,    0, 0,   {DFU_APP_DETACH},                 2},
    DetachCase{"SelfDetaching",                          {.willDetach = true},                         0,    0, 0,   {},                               1},
    // Its status question stalls; DFU_GETSTATE tells appDETACH, then (its time run out) appIDLE.
    DetachCase{"LeftDetachingStallsItsStatus",           {.stallsAppStatus = true},                    1000, 0, 0,   {DFU_APP_DETACH},                 0},
    DetachCase{"LeftDetachingStallsItsStatusTimeRunsOut", {.stallsAppStatus = true},                   50,   2, 100, {DFU_APP_IDLE, DFU_APP_DETACH},   1}),
    ::testing::PrintToStringParamName());
// clang-format on

struct DfuModeWait
{
    const char* name;
    SimulatedUsbChip::Dfu dfu;
    int detaches;
    DWORD leastMs; // the wait is not cut short: the device had at least this long
};

void PrintTo(const DfuModeWait& row, std::ostream* out)
{
    *out << row.name;
}

class UsbDfuModeWaitTest : public UsbDfuEngineTest, public ::testing::WithParamInterface<DfuModeWait>
{
};

// A chip that stays in run mode, however long its status questions take:
// each detach, its questions and polls included, lasts at most 100 polls
// 100 ms apart and the chip's detach timeout, on the platform clock, and the
// step fails with the code of a device that did not enter DFU mode.
TEST_P(UsbDfuModeWaitTest, EachDetachEndsWithinTheDocumentedWait)
{
    const DfuModeWait& row = GetParam();
    chip.SetDfu(row.dfu);
    chip.SetFaults({.staysInRunMode = true});
    const DWORD start = GetTickCount();
    ASSERT_TRUE(engine.StartReconfigure(false, true, path));
    ASSERT_TRUE(recorder.WaitForResults(1));
    const DWORD took = GetTickCount() - start;
    const std::vector<RecordedReport> results = Results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].step, DFUEngine::STEP_RECONFIGURE);
    EXPECT_EQ(results[0].code, Result::DFU_MODE_TIMEOUT);
    EXPECT_EQ(chip.DetachRequests(), row.detaches);
    const DWORD documented = row.detaches * (100 * 100 + row.dfu.detachTimeoutMs);
    EXPECT_LE(took, documented);
    EXPECT_GE(took, row.leastMs);
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    std::printf("[ %s ] the wait for DFU mode took %lu ms over %d detaches (documented %lu ms)\n", row.name,
                static_cast<unsigned long>(took), row.detaches, static_cast<unsigned long>(documented));
    EXPECT_TRUE(usb.WaitUntilIdle());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuBackend, UsbDfuModeWaitTest, ::testing::Values(
    // Every DFU_GETSTATUS times out: nothing tells that it went back to appIDLE.
    DfuModeWait{"StatusNeverAnswered",            {.appStatusMs = 60000},                          1, 11000},
    DfuModeWait{"StatusNeverAnsweredLongTimeout", {.detachTimeoutMs = 5000, .appStatusMs = 60000}, 1, 15000},
    // Silent for 9.5 s after each reset, then in appIDLE: detached three times.
    DfuModeWait{"AnswersLateAfterEachReset",      {.appSilentAfterResetMs = 9500},                 3, 3 * 9500}),
    ::testing::PrintToStringParamName());
// clang-format on

struct LeftDetachingCase
{
    const char* name;
    Faults faults;
    bool updated;
    int resets; // of the chip, in either mode
};

void PrintTo(const LeftDetachingCase& row, std::ostream* out)
{
    *out << row.name;
}

class UsbLeftDetachingTest : public UsbDfuEngineTest, public ::testing::WithParamInterface<LeftDetachingCase>
{
};

// A chip an earlier run left in appDETACH, its detach timeout still running,
// that stalls its run-time status question: DFU_GETSTATE tells its state, and
// it gets the reset it waits for and no DFU_DETACH (appDETACH takes none). It
// is updated in one run; one that still does not enter DFU mode fails the
// step as a device that did not enter DFU mode.
TEST_P(UsbLeftDetachingTest, GetsItsResetAndNoDetach)
{
    const LeftDetachingCase& row = GetParam();
    chip.SetDfu({.detachTimeoutMs = 60000, .stallsAppStatus = true});
    chip.SetFaults(row.faults);
    chip.LeaveInState(DFU_APP_DETACH, "");
    RunUpdate();
    const std::vector<RecordedReport> results = Results();
    ASSERT_FALSE(results.empty());
    if (row.updated)
        ExpectUpdated();
    else
    {
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].step, DFUEngine::STEP_RECONFIGURE);
        EXPECT_EQ(results[0].code, Result::DFU_MODE_TIMEOUT);
    }
    const std::vector<SimulatedUsbChip::ResetRecord> resets = chip.Resets();
    ASSERT_EQ(static_cast<int>(resets.size()), row.resets);
    EXPECT_FALSE(resets[0].dfuMode);
    EXPECT_EQ(resets[0].state, DFU_APP_DETACH);
    EXPECT_EQ(chip.DetachRequests(), 0);
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    std::printf("[ %s ] %s with %zu resets and %d DETACH requests\n", row.name,
                row.updated ? "updated" : "not updated", resets.size(), chip.DetachRequests());
    EXPECT_TRUE(usb.WaitUntilIdle());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuBackend, UsbLeftDetachingTest, ::testing::Values(
    LeftDetachingCase{"EntersDfuMode",      {},                           true,  2},
    LeftDetachingCase{"NeverBackInDfuMode", {.neverBackInDfuMode = true}, false, 1}),
    ::testing::PrintToStringParamName());
// clang-format on

class UsbLeftOverTest : public UsbDfuEngineTest, public ::testing::WithParamInterface<LeftOverChip>
{
};

// A chip an earlier run left in any state, five seconds before this run
// starts: the run brings it to dfuIDLE (or resets it) as its state allows and
// updates it, sending nothing its state refuses and nothing before the time
// it asked for.
TEST_P(UsbLeftOverTest, TheNextUpdateSucceedsWithNoRequestTheStateRefuses)
{
    const LeftOverChip& row = GetParam();
    chip.SetDfu(row.dfu);
    chip.LeaveInState(row.state, "earlier image", row.workMs);
    clock.Advance(5000);
    RunUpdate();
    ExpectUpdated();
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    EXPECT_TRUE(usb.WaitUntilIdle());
}

INSTANTIATE_TEST_SUITE_P(UsbDfuBackend, UsbLeftOverTest, ::testing::ValuesIn(LeftOverChips()),
                         [](const ::testing::TestParamInfo<LeftOverChip>& info)
                         { return std::string(info.param.name); });

// A stop once the zero-length block is sent does not leave the chip waiting
// for a reset: Destroy returns after the chip's own time and its reset. The
// bus holds the engine's first request after the zero-length block until the
// engine's stop has been asked for, so the stop always comes while the chip
// manifests and before it was asked anything.
TEST_F(UsbDfuEngineTest, DestroyDuringManifestationStillResetsTheChipAfterItsTime)
{
    chip.SetDfu({.manifestMs = 60000});
    usb.Bus().PaceWith([&] { return chip.ManifestationStart() == 0 || usb.StopsAsked() > 0; });
    RunUpdateUntilManifest();
    while (chip.ManifestationStart() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const int requestsAtStop = chip.DfuRequests();
    engine.Destroy();
    usb.Bus().PaceWith(nullptr);
    std::vector<SimulatedUsbChip::ResetRecord> dfuMode;
    for (const SimulatedUsbChip::ResetRecord& reset : chip.Resets())
    {
        if (reset.dfuMode)
            dfuMode.push_back(reset);
    }
    ASSERT_EQ(dfuMode.size(), 1u) << "the chip is left waiting for its reset";
    EXPECT_GE(dfuMode[0].at - chip.ManifestationStart(), 60000u);
    EXPECT_GT(chip.DfuRequests(), requestsAtStop) << "manifestation went on after the stop";
    EXPECT_EQ(chip.InstalledImage(), Payload());
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_TRUE(chip.Refused().empty()) << chip.Refused().front();
    EXPECT_EQ(Results().size(), 2u) << "no report after the stop";
}

struct EndSignals
{
    const char* name;
    std::vector<int> numbers; // raised at once, in this order
};

void PrintTo(const EndSignals& row, std::ostream* out)
{
    *out << row.name;
}

class UsbDfuEndSignalTest : public UsbDfuEngineTest, public ::testing::WithParamInterface<EndSignals>
{
};

// A signal that ends a process (a logout's SIGTERM and SIGHUP, a terminal's
// SIGINT), left at its default action, ends it only once the manifesting
// chip has had its reset: the process is still there after the signals, and
// the first of them ends it once the engine is done.
TEST_P(UsbDfuEndSignalTest, EndsTheProcessOnlyAfterTheReset)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<int>& numbers = GetParam().numbers;
    auto run = [&]
    {
        for (int number : numbers)
            std::signal(number, SIG_DFL);
        chip.SetDfu({.manifestMs = 5000});
        std::atomic<bool> raised{false};
        usb.Bus().PaceWith([&] { return chip.ManifestationStart() == 0 || raised.load(); });
        RunUpdateUntilManifest();
        while (chip.ManifestationStart() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        for (int number : numbers)
            std::raise(number);
        std::fprintf(stderr, "held with %d resets\n", static_cast<int>(chip.Resets().size()));
        raised = true;
        std::this_thread::sleep_for(std::chrono::seconds(30));
        std::fprintf(stderr, "the signal was lost\n");
        std::_Exit(0);
    };
    // One reset to enter DFU mode before the signals; the process ends after the second.
    EXPECT_EXIT(run(), ::testing::KilledBySignal(numbers.front()), "held with 1 resets");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(UsbDfuBackend, UsbDfuEndSignalTest, ::testing::Values(
    EndSignals{"Sigterm",          {SIGTERM}},
    EndSignals{"SigtermThenSighup", {SIGTERM, SIGHUP}},
    EndSignals{"Sighup",           {SIGHUP}},
    EndSignals{"Sigint",           {SIGINT}}),
    [](const ::testing::TestParamInfo<EndSignals>& info) { return std::string(info.param.name); });
// clang-format on

// The chip whose resets a test that ends its process by exit tells at the
// very end; registered before any engine binds, so it runs after the DFU
// library's own wait at exit.
SimulatedUsbChip* g_chipToTellAtExit = nullptr;

extern "C" void TellResetsAtExit()
{
    if (g_chipToTellAtExit)
        std::fprintf(stderr, "ended with %d resets\n", static_cast<int>(g_chipToTellAtExit->Resets().size()));
}

const bool g_tellsAtExit = std::atexit(TellResetsAtExit) == 0;

// An exit while the chip manifests (the display lost: the window system's
// code calls exit) waits for the chip's reset before static objects go.
TEST_F(UsbDfuEngineTest, AnExitDuringManifestationWaitsForTheReset)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ASSERT_TRUE(g_tellsAtExit);
    static std::atomic<bool> exiting{false};
    auto run = [&]
    {
        chip.SetDfu({.manifestMs = 5000});
        usb.Bus().PaceWith([&] { return chip.ManifestationStart() == 0 || exiting.load(); });
        RunUpdateUntilManifest();
        while (chip.ManifestationStart() == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        g_chipToTellAtExit = &chip;
        // The chip goes on only once the exit has begun.
        std::atexit([] { exiting = true; });
        std::exit(1);
    };
    // One reset to enter DFU mode, one after manifestation.
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), "ended with 2 resets");
}

// On the real clock the wait for a device that never comes back in DFU mode
// lasts ten seconds; Destroy ends it between two polls.
TEST(UsbDfuEngine, DestroyDuringAWaitStopsTheThreadWithoutAResult)
{
    SimulatedUsbDfu usb;
    usb.Attach(0x4D10).SetFaults({.neverBackInDfuMode = true});
    TempFolder folder;
    folder.WriteFile("fw.dfu", DfuFile::Compose("YORSKE#4D10", "image"));
    CallbackRecorder recorder;
    DFUEngine engine;
    engine.SetCallback(&recorder);
    ASSERT_TRUE(engine.CreateUSB("1-1"));
    ASSERT_TRUE(engine.StartReconfigure(false, true, folder.File("fw.dfu")));
    engine.Destroy();
    for (const RecordedReport& report : recorder.Reports())
        EXPECT_NE(report.slot, RecordedReport::RESULT);
    EXPECT_TRUE(usb.Idle());
    EXPECT_EQ(engine.StartDownload(folder.File("fw.dfu")).GetCode(), Result::NOT_BOUND);
}
} // namespace
