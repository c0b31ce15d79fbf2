// The simulated USB chip keeps to USB DFU 1.1 as strictly as a real chip may:
// requests the state table does not allow stall and enter dfuERROR, a poll
// earlier than asked stalls, dfuMANIFEST-WAIT-RESET is silent (or stalls),
// the detach timeout and manifestation are honoured, time passes on the
// clock; its variants work past the time they ask and restart slowly.
#include "platform/dfu/DfuControl.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedUsbDfu.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr BYTE OUT = 0x21;
constexpr BYTE IN = 0xA1;
constexpr BYTE DETACH = 0;
constexpr BYTE DNLOAD = 1;
constexpr BYTE GETSTATUS = 3;
constexpr BYTE CLRSTATUS = 4;
constexpr BYTE GETSTATE = 5;
constexpr BYTE ABORT = 6;

class SimulatedUsbChipTest : public ::testing::Test
{
protected:
    // The chip in DFU mode, opened.
    void EnterDfuMode()
    {
        Open();
        ASSERT_EQ(Request(OUT, DETACH, 1000, 2), USB_OK);
        ASSERT_EQ(handle->Reset(), USB_OK);
        ASSERT_TRUE(chip.InDfuMode());
        Open();
    }
    void Open()
    {
        UsbStatus status = USB_FAILED;
        handle = usb.Bus().Open("1-1", status);
        ASSERT_TRUE(handle);
    }
    UsbStatus Request(BYTE type, BYTE request, WORD value = 0, WORD index = 0, WORD length = 0)
    {
        int transferred = 0;
        return handle->ControlTransfer(type, request, value, index, buffer, length, transferred, 1000);
    }
    UsbStatus Status() { return Request(IN, GETSTATUS, 0, 0, 6); }
    DWORD PollTimeout() const { return buffer[1] | buffer[2] << 8 | buffer[3] << 16; }
    // The state after a successful DFU_GETSTATUS, or -1.
    int State() { return Status() == USB_OK ? buffer[4] : -1; }
    // One block sent and polled into dfuDNBUSY: the time it asked for.
    DWORD SendBlock(WORD block)
    {
        EXPECT_EQ(Request(OUT, DNLOAD, block, 0, 16), USB_OK);
        EXPECT_EQ(State(), DFU_DNBUSY);
        return PollTimeout();
    }

    FakeClock clock;
    SimulatedUsbDfu usb;
    SimulatedUsbChip& chip = usb.Attach(0x4D10);
    std::unique_ptr<UsbDeviceHandle> handle;
    BYTE buffer[16] = {};
};

TEST_F(SimulatedUsbChipTest, RequestsOutOfTheStateTableStallIntoDfuError)
{
    ASSERT_NO_FATAL_FAILURE(EnterDfuMode());
    struct Case
    {
        const char* name;
        BYTE type;
        BYTE request;
        WORD length;
    };
    const Case cases[] = {
        {"CLRSTATUS in dfuIDLE", OUT, CLRSTATUS, 0},
        {"zero-length DNLOAD in dfuIDLE", OUT, DNLOAD, 0},
        {"GETSTATUS sent as host-to-device", OUT, GETSTATUS, 6},
        {"DNLOAD sent as device-to-host", IN, DNLOAD, 16},
        {"DETACH in DFU mode", OUT, DETACH, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Request(c.type, c.request, 0, 0, c.length), USB_STALL);
        EXPECT_EQ(State(), DFU_ERROR);
        EXPECT_EQ(Request(OUT, CLRSTATUS), USB_OK);
        EXPECT_EQ(State(), DFU_IDLE);
    }
    EXPECT_EQ(Request(OUT, DNLOAD, 0, 0, 16), USB_OK);
    EXPECT_EQ(Request(OUT, ABORT), USB_STALL) << "no ABORT in dfuDNLOAD-SYNC";
    EXPECT_EQ(State(), DFU_ERROR);
    const std::vector<std::string> refused = chip.Refused();
    ASSERT_EQ(refused.size(), std::size(cases) + 1) << "every refused request is recorded";
    EXPECT_EQ(refused.front(), "CLRSTATUS in state 2");
    EXPECT_EQ(refused.back(), "ABORT in state 3");
}

TEST_F(SimulatedUsbChipTest, AChipMayAnswerBusyManyTimesForOneBlock)
{
    chip.SetDfu({.blockMs = 10, .eraseMs = 10, .busyRounds = 3});
    ASSERT_NO_FATAL_FAILURE(EnterDfuMode());
    EXPECT_EQ(SendBlock(0), 10u);
    for (int round = 1; round < 3; ++round)
    {
        clock.Advance(10);
        EXPECT_EQ(State(), DFU_DNBUSY) << "round " << round;
        EXPECT_EQ(PollTimeout(), 10u);
    }
    clock.Advance(10);
    EXPECT_EQ(State(), DFU_DNLOAD_IDLE);
    EXPECT_TRUE(chip.Refused().empty());
}

TEST_F(SimulatedUsbChipTest, AChipLeftWaitingForItsResetIsSilentAndStartsTheEarlierImage)
{
    chip.LeaveInState(DFU_MANIFEST_WAIT_RESET, "earlier");
    ASSERT_TRUE(chip.InDfuMode());
    Open();
    EXPECT_EQ(Status(), USB_TIMEOUT);
    EXPECT_EQ(handle->Reset(), USB_OK);
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_EQ(chip.InstalledImage(), "earlier");
    EXPECT_TRUE(chip.Refused().empty()) << "a silent chip refuses nothing";
}

TEST_F(SimulatedUsbChipTest, APollEarlierThanAskedStallsAndOneOnTimeGoesOn)
{
    chip.SetDfu({.eraseMs = 6000});
    ASSERT_NO_FATAL_FAILURE(EnterDfuMode());
    EXPECT_EQ(SendBlock(0), 6000u);
    clock.Advance(5999);
    EXPECT_EQ(State(), -1);
    EXPECT_EQ(State(), DFU_ERROR);

    ASSERT_EQ(Request(OUT, CLRSTATUS), USB_OK);
    const DWORD asked = SendBlock(0);
    clock.Advance(asked);
    EXPECT_EQ(State(), DFU_DNLOAD_IDLE);
}

TEST_F(SimulatedUsbChipTest, ANonTolerantChipIsSilentUntilResetAndInstallsOnlyAfterItsManifestation)
{
    chip.SetDfu({.manifestMs = 8000});
    ASSERT_NO_FATAL_FAILURE(EnterDfuMode());
    clock.Advance(SendBlock(0));
    ASSERT_EQ(State(), DFU_DNLOAD_IDLE);
    ASSERT_EQ(Request(OUT, DNLOAD, 1), USB_OK);
    EXPECT_EQ(State(), DFU_MANIFEST);
    EXPECT_EQ(PollTimeout(), 8000u);
    clock.Advance(7000);
    EXPECT_EQ(handle->Reset(), USB_OK) << "reset 7 s into an 8 s manifestation";
    EXPECT_TRUE(chip.InDfuMode());
    EXPECT_EQ(chip.InstalledImage(), "");

    Open();
    clock.Advance(SendBlock(0));
    ASSERT_EQ(State(), DFU_DNLOAD_IDLE);
    ASSERT_EQ(Request(OUT, DNLOAD, 1), USB_OK);
    EXPECT_EQ(State(), DFU_MANIFEST);
    clock.Advance(8000);
    const DWORD before = GetTickCount();
    EXPECT_EQ(Status(), USB_TIMEOUT) << "dfuMANIFEST-WAIT-RESET";
    EXPECT_EQ(GetTickCount() - before, 1000u) << "the request's timeout passed";
    EXPECT_EQ(handle->Reset(), USB_OK);
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_EQ(chip.InstalledImage().size(), 16u);
}

TEST_F(SimulatedUsbChipTest, AChipStallingWhileWaitingForItsResetTellsNothingAndLeavesOnlyByAReset)
{
    chip.SetDfu({.stallInWaitReset = true});
    chip.LeaveInState(DFU_MANIFEST_WAIT_RESET, "earlier");
    Open();
    EXPECT_EQ(Status(), USB_STALL);
    EXPECT_EQ(Status(), USB_STALL) << "still waiting for its reset, not in dfuERROR";
    EXPECT_TRUE(chip.Refused().empty()) << "asking its state is no fault";
    EXPECT_EQ(Request(OUT, CLRSTATUS), USB_STALL);
    EXPECT_EQ(chip.Refused(), std::vector<std::string>{"CLRSTATUS in state 8"});
    EXPECT_EQ(handle->Reset(), USB_OK);
    EXPECT_FALSE(chip.InDfuMode());
    EXPECT_EQ(chip.InstalledImage(), "earlier");
}

TEST_F(SimulatedUsbChipTest, AChipWorkingPastItsTimeStallsUntilDoneAndRefusesOnlyEarlyPolls)
{
    chip.SetDfu({.eraseMs = 200, .busyOverrunMs = 300});
    ASSERT_NO_FATAL_FAILURE(EnterDfuMode());
    EXPECT_EQ(SendBlock(0), 200u);
    clock.Advance(200);
    EXPECT_EQ(Status(), USB_STALL) << "still writing";
    clock.Advance(200);
    EXPECT_EQ(Status(), USB_STALL);
    EXPECT_TRUE(chip.Refused().empty()) << "the host waited the time asked";
    clock.Advance(100);
    EXPECT_EQ(State(), DFU_DNLOAD_IDLE);

    chip.SetDfu({.manifestationTolerant = true, .manifestMs = 200, .busyOverrunMs = 300});
    ASSERT_EQ(Request(OUT, DNLOAD, 1), USB_OK);
    EXPECT_EQ(State(), DFU_MANIFEST);
    clock.Advance(100);
    EXPECT_EQ(Status(), USB_STALL);
    EXPECT_EQ(chip.Refused(), std::vector<std::string>{"GETSTATUS in state 7"}) << "polled before its time";
}

TEST_F(SimulatedUsbChipTest, AChipLeftDetachingTakesOnlyItsStateQuestionsAndAReset)
{
    chip.SetDfu({.detachTimeoutMs = 60000});
    chip.LeaveInState(DFU_APP_DETACH, "");
    Open();
    EXPECT_EQ(Request(IN, GETSTATUS, 0, 2, 6), USB_OK);
    EXPECT_EQ(buffer[4], DFU_APP_DETACH);
    EXPECT_TRUE(chip.Refused().empty());
    EXPECT_EQ(Request(OUT, DETACH, 1000, 2), USB_STALL);
    EXPECT_EQ(chip.Refused(), std::vector<std::string>{"DETACH in state 1"});
    EXPECT_EQ(handle->Reset(), USB_OK);
    EXPECT_FALSE(chip.InDfuMode()) << "the refused DETACH ended the detach";

    chip.LeaveInState(DFU_APP_DETACH, "");
    Open();
    EXPECT_EQ(handle->Reset(), USB_OK);
    EXPECT_TRUE(chip.InDfuMode());
}

// A reset in DFU mode starts the image in the flash when it is whole: the
// one the chip had until a download begins, then none until manifestation.
TEST_F(SimulatedUsbChipTest, AResetInDfuModeStartsTheImageInItsFlashOnlyWhenItIsWhole)
{
    ASSERT_NO_FATAL_FAILURE(EnterDfuMode());
    EXPECT_EQ(Request(OUT, ABORT), USB_OK) << "dfuIDLE takes DFU_ABORT";
    EXPECT_EQ(handle->Reset(), USB_OK);
    EXPECT_FALSE(chip.InDfuMode()) << "nothing erased: the image it had starts";
    EXPECT_EQ(chip.InstalledImage(), "");

    ASSERT_NO_FATAL_FAILURE(EnterDfuMode());
    clock.Advance(SendBlock(0));
    ASSERT_EQ(State(), DFU_DNLOAD_IDLE);
    EXPECT_EQ(chip.ReceivedBytes(), 16u);
    ASSERT_EQ(Request(OUT, ABORT), USB_OK);
    EXPECT_EQ(handle->Reset(), USB_OK);
    EXPECT_TRUE(chip.InDfuMode()) << "the first block erased the flash";
    EXPECT_TRUE(chip.Refused().empty());
}

TEST_F(SimulatedUsbChipTest, AChipThatStallsItsRunTimeStatusTellsItsStateByGetState)
{
    chip.SetDfu({.stallsAppStatus = true});
    chip.LeaveInState(DFU_APP_DETACH, "");
    Open();
    EXPECT_EQ(Request(IN, GETSTATUS, 0, 2, 6), USB_STALL);
    EXPECT_EQ(Request(IN, GETSTATE, 0, 2, 1), USB_OK);
    EXPECT_EQ(buffer[0], DFU_APP_DETACH) << "the stall did not end the detach";
    EXPECT_TRUE(chip.Refused().empty());
    EXPECT_EQ(handle->Reset(), USB_OK);
    EXPECT_TRUE(chip.InDfuMode());
    EXPECT_EQ(chip.DetachRequests(), 0);
}

TEST_F(SimulatedUsbChipTest, AChipSilentAfterAResetInRunModeAnswersOnceItsTimeHasPassed)
{
    chip.SetDfu({.appSilentAfterResetMs = 3000});
    chip.SetFaults({.staysInRunMode = true});
    Open();
    ASSERT_EQ(Request(OUT, DETACH, 1000, 2), USB_OK);
    EXPECT_EQ(chip.DetachRequests(), 1);
    ASSERT_EQ(handle->Reset(), USB_OK);
    ASSERT_FALSE(chip.InDfuMode());
    Open();
    DWORD before = GetTickCount();
    EXPECT_EQ(Request(IN, GETSTATUS, 0, 2, 6), USB_TIMEOUT);
    EXPECT_EQ(GetTickCount() - before, 1000u) << "the request's timeout passed";
    clock.Advance(2000);
    EXPECT_EQ(Request(IN, GETSTATUS, 0, 2, 6), USB_OK);
    EXPECT_EQ(buffer[4], DFU_APP_IDLE);
}

// The detach timeout runs on the clock, also for a chip left detaching and
// during a slow answer; a chip that says it detaches by itself but does not
// waits for a reset until its timeout runs out, like any other.
TEST_F(SimulatedUsbChipTest, TheDetachTimeoutRunsOnTheClockWhateverTheChipSays)
{
    struct Case
    {
        const char* name;
        SimulatedUsbChip::Dfu dfu;
        DWORD leftMs;    // of the detach timeout, when left detaching; 0: DFU_DETACH now (1000 ms)
        DWORD advanceMs; // before the reset
        bool inDfuMode;  // after the reset
    };
    const Case cases[] = {
        {"left with 50 ms, reset 50 ms later", {}, 50, 50, true},
        {"left with 50 ms, reset 51 ms later", {}, 50, 51, false},
        {"answering for 300 ms with 50 ms left", {.appStatusMs = 300}, 50, 0, false},
        {"answering for 300 ms with 301 ms left", {.appStatusMs = 300}, 301, 0, true},
        {"says it detaches by itself, does not, reset in time",
         {.willDetach = true, .staysAttached = true},
         0,
         1000,
         true},
        {"says it detaches by itself, does not, reset late",
         {.willDetach = true, .staysAttached = true},
         0,
         1001,
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SimulatedUsbDfu bus;
        SimulatedUsbChip& one = bus.Attach(0x4D10);
        one.SetDfu(c.dfu);
        UsbStatus status = USB_FAILED;
        std::unique_ptr<UsbDeviceHandle> device;
        if (c.leftMs)
        {
            one.LeaveInState(DFU_APP_DETACH, "", c.leftMs);
            device = bus.Bus().Open("1-1", status);
            ASSERT_TRUE(device);
            int transferred = 0;
            ASSERT_EQ(device->ControlTransfer(IN, GETSTATUS, 0, 2, buffer, 6, transferred, 1000), USB_OK);
            EXPECT_EQ(buffer[4], DFU_APP_DETACH) << "the state the request found";
        }
        else
        {
            device = bus.Bus().Open("1-1", status);
            ASSERT_TRUE(device);
            int transferred = 0;
            ASSERT_EQ(device->ControlTransfer(OUT, DETACH, 1000, 2, nullptr, 0, transferred, 1000), USB_OK);
        }
        clock.Advance(c.advanceMs);
        EXPECT_FALSE(one.InDfuMode()) << "nothing but a reset brings it into DFU mode";
        ASSERT_EQ(device->Reset(), USB_OK);
        EXPECT_EQ(one.InDfuMode(), c.inDfuMode);
        EXPECT_TRUE(one.Refused().empty());
    }
}

TEST_F(SimulatedUsbChipTest, AChipSlowToRestartIsOffTheBusForItsTime)
{
    chip.SetDfu({.restartMs = 25000});
    chip.LeaveInState(DFU_MANIFEST_WAIT_RESET, "earlier");
    Open();
    EXPECT_EQ(handle->Reset(), USB_OK);
    clock.Advance(24999);
    EXPECT_FALSE(chip.IsOnBus());
    clock.Advance(1);
    EXPECT_TRUE(chip.IsOnBus());
    EXPECT_FALSE(chip.InDfuMode());
}

TEST_F(SimulatedUsbChipTest, AResetAfterTheDetachTimeoutLeavesTheChipInRunMode)
{
    Open();
    ASSERT_EQ(Request(OUT, DETACH, 500, 2), USB_OK);
    clock.Advance(501);
    ASSERT_EQ(handle->Reset(), USB_OK);
    EXPECT_FALSE(chip.InDfuMode());

    chip.SetDfu({.willDetach = true});
    Open();
    ASSERT_EQ(Request(OUT, DETACH, 1000, 2), USB_OK);
    clock.Advance(200);
    EXPECT_TRUE(chip.InDfuMode()) << "it detaches by itself";
    EXPECT_EQ(chip.Resets().size(), 1u);
}

// A cable pulled out and put back in starts the image in the flash as a
// reset in DFU mode does: the one the chip had until a download begins, then
// none until manifestation.
TEST_F(SimulatedUsbChipTest, AReplugStartsTheImageInItsFlashOnlyWhenItIsWhole)
{
    ASSERT_NO_FATAL_FAILURE(EnterDfuMode());
    chip.Unplug();
    EXPECT_FALSE(chip.IsOnBus());
    clock.Advance(60000);
    EXPECT_FALSE(chip.IsOnBus()) << "off the bus until plugged in";
    chip.PlugIn();
    EXPECT_TRUE(chip.IsOnBus());
    EXPECT_FALSE(chip.InDfuMode());

    ASSERT_NO_FATAL_FAILURE(EnterDfuMode());
    clock.Advance(SendBlock(0));
    chip.Unplug();
    chip.PlugIn();
    EXPECT_TRUE(chip.InDfuMode()) << "a block written: no whole image to start";
    Open();
    EXPECT_EQ(handle->Reset(), USB_OK);
    EXPECT_TRUE(chip.InDfuMode());
    EXPECT_EQ(chip.InstalledImage(), "");
}
} // namespace
