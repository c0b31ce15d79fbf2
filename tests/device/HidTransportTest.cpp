/*
 * Exercises the HID transport against the simulated headset. Requests go out at full size, and an
 * exchange writes a request and rereads the answer while the device answers busy. The status byte
 * at answer[2] decides success, and the answer stays readable after a failure. Every fault ends as
 * a failed exchange with a nonzero status, bounded by a read timeout, a reread limit or a time
 * limit. The tests also cover the word-swapping helpers, how a device path and a handle are found
 * or refused, the guard against waits on the window's thread, and exchanges on two threads at
 * once.
 */
#include "tests/device/HidTestFixture.h"

#include "platform/core/WindowThread.h"
#include "tests/support/NoWindowThreadWaits.h"

#include <gtest/gtest-spi.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>

namespace
{
// One request shape: build fills a zeroed request, and expectedHead is the leading bytes that must
// arrive unchanged, with every later byte zero.
struct RequestRow
{
    const char* name;
    std::function<void(HidCommandRequest&)> build;
    std::vector<BYTE> expectedHead;
};

// Returns the first count bytes, clipped to the vector's size; Head of a 3-byte vector with count
// 5 gives all 3 bytes.
std::vector<BYTE> Head(const std::vector<BYTE>& bytes, size_t count)
{
    return std::vector<BYTE>(bytes.begin(), bytes.begin() + std::min(count, bytes.size()));
}

// True when every byte from index from to the end is zero; from equal to the size checks an empty
// range and gives true.
bool ZeroFrom(const std::vector<BYTE>& bytes, size_t from)
{
    return std::all_of(bytes.begin() + from, bytes.end(), [](BYTE b) { return b == 0; });
}
} // namespace

TEST_F(HidTest, RequestsGoOutWholeWithTheirBytesInPlace)
{
    // Gives key 0x1D two words so the model name read row gets an answer and its exchange
    // succeeds.
    m_device->Setup().settings[0x1D] = {0x0000, 0x0041};
    const RequestRow rows[] = {
        {"version", [](HidCommandRequest& r) { r[0] = 1, r[1] = 1; }, {1, 1}},
        {"address", [](HidCommandRequest& r) { r[0] = 1, r[1] = 2; }, {1, 2}},
        {"model name read", [](HidCommandRequest& r) { r[0] = 1, r[1] = 3, r[2] = 0x1D; }, {1, 3, 0x1D, 0}},
        {"word write swapped big-endian",
         [](HidCommandRequest& r)
         {
             // The words are copied in host order and SwapReportWords turns them high byte first,
             // which the expected head 0x1D, 0x21, 0x01, 0x83 shows.
             r[0] = 1, r[1] = 4, r[2] = 4, r[3] = 4;
             const WORD words[] = {0x1D21, 0x0183, 0x0000, 0x0020};
             std::memcpy(&r[4], words, sizeof words);
             SwapReportWords(r);
         },
         {1, 4, 4, 4, 0x1D, 0x21, 0x01, 0x83, 0x00, 0x00, 0x00, 0x20}},
        {"image data block",
         [](HidCommandRequest& r) { r[0] = 1, r[1] = 6, r[2] = 0x03, r[3] = 0xFB, r[4] = 0xAA; },
         {1, 6, 0x03, 0xFB, 0xAA}},
    };
    for (const RequestRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        HidCommandRequest request{};
        row.build(request);
        HidCommandResponse answer{};
        ASSERT_TRUE(HidExchange(m_handle, request, answer));
        std::vector<BYTE> sent = m_device->Received().back().bytes;
        // Whatever the row sets, the device receives a request of the full
        // HID_COMMAND_REQUEST_SIZE.
        ASSERT_EQ(sent.size(), static_cast<size_t>(HID_COMMAND_REQUEST_SIZE));
        EXPECT_EQ(Head(sent, row.expectedHead.size()), row.expectedHead);
        EXPECT_TRUE(ZeroFrom(sent, row.expectedHead.size()));
    }
}

TEST_F(HidTest, BusyAnswersAreReadAgainUntilDone)
{
    m_device->Setup().version = {2, 1, 0, 5, 9, 1, 0, 0};
    // With the busy answer in place the exchange still succeeds. The version appears from byte 3
    // of the answer: answer[3] is its first byte (2) and answer[7] its fifth (9).
    m_device->AnswerBusy(1, 1);
    HidCommandResponse answer{};
    ASSERT_TRUE(HidExchange(m_handle, Request({1, 1}), answer));
    EXPECT_EQ(answer[2], 0);
    EXPECT_EQ(answer[3], 2);
    EXPECT_EQ(answer[7], 9);

    m_device->AnswerBusy(3, 3);
    m_device->Setup().settings[9] = {0x0100};
    // The one-call exchange and the split pair HidWriteRequest then HidReadStatus both get past
    // the busy answers.
    EXPECT_TRUE(HidExchange(m_handle, Request({1, 3, 9}), answer));
    EXPECT_TRUE(HidWriteRequest(m_handle, Request({1, 3, 9})));
    EXPECT_TRUE(HidReadStatus(m_handle));
}

TEST_F(HidTest, AFailedStatusFailsAndLeavesTheAnswerReadable)
{
    // The handler writes 0x42 into the answer and returns status 2, so the exchange must fail yet
    // leave both bytes in the answer.
    m_device->OnCommand(0x11,
                        [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                        {
                            answer[3] = 0x42;
                            return BYTE{2};
                        });
    HidCommandResponse answer{};
    EXPECT_FALSE(HidExchange(m_handle, Request({1, 0x11}), answer));
    EXPECT_EQ(answer[2], 2);
    EXPECT_EQ(answer[3], 0x42);
    // The split pair fails on the same status; the && skips the status read only if the write
    // itself fails.
    EXPECT_FALSE(HidWriteRequest(m_handle, Request({1, 0x11})) && HidReadStatus(m_handle));
}

TEST_F(HidTest, ShortRecordsUseSixtyFiveBytesBothWays)
{
    m_device->AnswerBusy(5, 2);
    HidShortRequest request{};
    request[0] = 1;
    request[1] = 5;
    HidShortResponse answer{};
    ASSERT_TRUE(HidExchangeShort(m_handle, request, answer));
    // Short records use HID_SHORT_RECORD_SIZE bytes on the way out, and busy answers are reread as
    // for full records.
    EXPECT_EQ(m_device->Received().back().bytes.size(), static_cast<size_t>(HID_SHORT_RECORD_SIZE));
    EXPECT_TRUE(HidWriteShortRequest(m_handle, request));
    EXPECT_TRUE(HidReadShortStatus(m_handle));
}

TEST_F(HidTest, EveryFaultEndsTheExchangeAsFailed)
{
    struct FaultRow
    {
        const char* name;
        std::function<void(SimulatedFaults&)> set;
    };
    const FaultRow rows[] = {
        {"no answer", [](SimulatedFaults& f) { f.noAnswer = true; }},
        {"busy forever", [](SimulatedFaults& f) { f.busyForever = true; }},
        {"short answer", [](SimulatedFaults& f) { f.shortAnswerBytes = 40; }},
        {"unplugged mid-exchange", [](SimulatedFaults& f) { f.unplugAfterRequests = 1; }},
    };
    // Each row builds its own headset and device, so a fault set in one row never carries into the
    // next.
    for (const FaultRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHeadset headset;
        SimulatedDeviceSetup setup;
        setup.productId = PRODUCT;
        SimulatedHidDevice& device = headset.AddDevice(setup);
        row.set(device.Faults());
        HANDLE handle = OpenHidDevice(PRODUCT);
        ASSERT_NE(handle, nullptr);
        HidCommandResponse answer{};
        EXPECT_FALSE(HidExchange(handle, Request({1, 1}), answer));
        // A failed exchange leaves a nonzero status in answer[2], so a zeroed answer cannot pass
        // for success.
        EXPECT_NE(answer[2], 0);
        EXPECT_FALSE(HidReadStatus(handle));
        CloseHandle(handle);
    }
}

TEST_F(HidTest, NoAnswerGivesUpAfterOneReadTimeOut)
{
    m_device->Faults().noAnswer = true;
    DWORD start = GetTickCount();
    HidCommandResponse answer{};
    EXPECT_FALSE(HidExchange(m_handle, Request({1, 1}), answer));
    // With the fixture's fake clock the elapsed ticks are exact, so equality shows one answer
    // timeout and no retry.
    EXPECT_EQ(GetTickCount() - start, HID_ANSWER_TIMEOUT_MS);
}

// An exchange is a blocking wait: on the window's thread the tests' guard
// reports it (its write and its read); on a worker it is not reported.
TEST_F(HidTest, AnExchangeOnTheWindowsThreadIsAFaultTheGuardReports)
{
    NoWindowThreadWaits guard;
    // The test's thread is made the window's thread so the guard sees the exchange; the previous
    // owner is restored at the end.
    const std::thread::id previous = SetWindowThread(std::this_thread::get_id());
    testing::TestPartResultArray failures;
    {
        // Intercepts only this thread's failures, so the guard's two reports are collected here
        // instead of failing the test, while the exchange itself must still succeed.
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        HidCommandResponse answer{};
        EXPECT_TRUE(HidExchange(m_handle, Request({1, 1}), answer));
    }
    std::string reported;
    for (int i = 0; i < failures.size(); ++i)
        reported += failures.GetTestPartResult(i).message() + std::string("\n");
    EXPECT_NE(reported.find("the window's thread waited: HID write"), std::string::npos) << reported;
    EXPECT_NE(reported.find("the window's thread waited: HID read"), std::string::npos) << reported;

    // On a worker thread the same exchange raises no report; a report there would reach the real
    // reporter and fail the test.
    std::thread(
        [&]
        {
            HidCommandResponse answer{};
            EXPECT_TRUE(HidExchange(m_handle, Request({1, 1}), answer));
        })
        .join();
    SetWindowThread(previous);
}

TEST_F(HidTest, EndlessBusyAnswersStopAtTheRereadLimit)
{
    m_device->Faults().busyForever = true;
    HidCommandResponse answer{};
    EXPECT_FALSE(HidExchange(m_handle, Request({1, 1}), answer));
    // Answers that stay busy stop at the reread limit, and HID_STATUS_BUSY is left in the status
    // byte.
    EXPECT_EQ(answer[2], HID_STATUS_BUSY);
}

TEST_F(HidTest, SlowEndlessBusyAnswersStopAtTheTimeLimit)
{
    m_device->Faults().busyForever = true;
    // At 50 ms per busy answer the time limit ends the rereads, and the stop must come within 200
    // ms after HID_BUSY_TIME_LIMIT_MS.
    m_device->Faults().answerDelayMs = 50;
    DWORD start = GetTickCount();
    HidCommandResponse answer{};
    EXPECT_FALSE(HidExchange(m_handle, Request({1, 1}), answer));
    DWORD spent = GetTickCount() - start;
    EXPECT_GE(spent, HID_BUSY_TIME_LIMIT_MS);
    EXPECT_LT(spent, HID_BUSY_TIME_LIMIT_MS + 200);
}

TEST_F(HidTest, NullClosedAndUnknownHandlesFailWithoutCrashing)
{
    HANDLE none = nullptr;
    HANDLE closed = OpenHidDevice(PRODUCT);
    ASSERT_TRUE(CloseHandle(closed));
    HANDLE bogus = reinterpret_cast<HANDLE>(0x12345);
    // A null handle, a handle already closed and one that was never opened each make every call
    // fail: HidSendOutputReport returns -1 and the others return false.
    for (HANDLE* handle : {&none, &closed, &bogus})
    {
        HidCommandResponse answer{};
        EXPECT_FALSE(HidExchange(*handle, Request({1, 1}), answer));
        HidOutputReport report{};
        report[2] = 1;
        HidReportAnswer reportAnswer{};
        EXPECT_EQ(HidSendOutputReport(*handle, report), -1);
        EXPECT_FALSE(HidTableRequest(*handle, report, reportAnswer));
    }
}

TEST(HidWordSwap, SwapsOnlyTheCountedWordsThatFit)
{
    BYTE words[] = {1, 2, 3, 4, 5, 6};
    // A count of 2 swaps the bytes of the first two words only, and a count of 0 changes nothing.
    SwapWordBytes(2, words);
    EXPECT_EQ(std::vector<BYTE>(words, words + 6), (std::vector<BYTE>{2, 1, 4, 3, 5, 6}));
    SwapWordBytes(0, words);
    EXPECT_EQ(words[0], 2);

    HidCommandResponse answer{};
    // Each byte from 5 on holds its own index, so any swap shows. The word count at answer[4] is
    // zeroed in both copies, so a count of 0 must leave the answer unchanged.
    for (size_t i = 5; i < answer.size(); ++i)
        answer[i] = static_cast<BYTE>(i);
    HidCommandResponse unchanged = answer;
    answer[4] = 0;
    unchanged[4] = 0;
    SwapResponseWords(answer);
    EXPECT_EQ(answer, unchanged);

    // A count above 31 swaps the 31 words that fit and nothing beyond.
    answer[4] = 200;
    // Word k sits at bytes 5 + 2k and 6 + 2k, so the 31st word (k = 30) is bytes 65 and 66, the
    // last pair swapped.
    SwapResponseWords(answer);
    EXPECT_EQ(answer[5], 6);
    EXPECT_EQ(answer[6], 5);
    EXPECT_EQ(answer[65], 66);
    EXPECT_EQ(answer[66], 65);
}

TEST_F(HidTest, FindHidDevicePathTakesTheFirstVendorInterface)
{
    SimulatedDeviceSetup other;
    other.productId = 0x4242;
    other.usagePage = 0xFF01;
    other.path = "/dev/hidraw-other-usage";
    // Same product under usage page 0xFF01, then twice under 0xFF00: the lookup skips the other
    // usage page and returns the first matching path.
    m_headset.AddDevice(other);
    other.usagePage = 0xFF00;
    other.path = "/dev/hidraw-first";
    m_headset.AddDevice(other);
    other.path = "/dev/hidraw-second";
    m_headset.AddDevice(other);

    char path[HID_PATH_CHARS] = {};
    ASSERT_TRUE(FindHidDevicePath(path, sizeof path, 0x4242));
    EXPECT_STREQ(path, "/dev/hidraw-first");
    // A null buffer of size 0 still reports a match, and 0x14242 matches 0x4242. A miss sets
    // HID_OPEN_NOT_FOUND for GetLastHidOpenStatus.
    EXPECT_TRUE(FindHidDevicePath(nullptr, 0, 0x14242)) << "only the low 16 bits count";
    EXPECT_FALSE(FindHidDevicePath(path, sizeof path, 0x4243));
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_NOT_FOUND);
}

TEST_F(HidTest, LookupSkipsPathsTooLongForTheBuffer)
{
    SimulatedDeviceSetup longPath;
    longPath.productId = 0x4242;
    // The path is HID_PATH_CHARS plus five characters, so with its terminator it cannot fit the
    // buffer and the device is skipped by both the lookup and the open.
    longPath.path = "/dev/" + std::string(HID_PATH_CHARS, 'x');
    m_headset.AddDevice(longPath);
    char path[HID_PATH_CHARS] = {};
    EXPECT_FALSE(FindHidDevicePath(path, sizeof path, 0x4242));
    EXPECT_EQ(OpenHidDevice(0x4242), nullptr);
    char small[8] = {};
    // The fixture device's path does not fit eight characters either, so even the plugged-in
    // product is not found.
    EXPECT_FALSE(FindHidDevicePath(small, sizeof small, PRODUCT));
}

TEST_F(HidTest, OpenTellsNoPermissionFromNoDevice)
{
    SimulatedDeviceSetup locked;
    locked.productId = 0x4242;
    // A device that refuses the open yields HID_OPEN_NO_PERMISSION, an absent product
    // HID_OPEN_NOT_FOUND, and a good open HID_OPEN_OK; each open sets the status afresh.
    m_headset.AddDevice(locked).Faults().openFault = SIM_OPEN_NO_PERMISSION;
    EXPECT_EQ(OpenHidDevice(0x4242), nullptr);
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_NO_PERMISSION);
    EXPECT_EQ(OpenHidDevice(0x4243), nullptr);
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_NOT_FOUND);
    HANDLE handle = OpenHidDevice(PRODUCT);
    EXPECT_NE(handle, nullptr);
    EXPECT_EQ(GetLastHidOpenStatus(), HID_OPEN_OK);
    CloseHandle(handle);
}

TEST_F(HidTest, ADeviceThatLeavesAndComesBackNeedsANewHandle)
{
    SimulatedDeviceSetup companion;
    companion.productId = 0x3120;
    companion.version = {3, 4, 0, 1, 0};
    m_device->AfterCommand(0x50, [&] { m_headset.AddDevice(companion); });
    EXPECT_EQ(OpenHidDevice(0x3120), nullptr);
    HidCommandResponse answer{};
    // Only the AfterCommand hook matters here: it adds the companion 0x3120, which the earlier
    // open could not find.
    HidExchange(m_handle, Request({1, 0x50}), answer);
    HANDLE companionHandle = OpenHidDevice(0x3120);
    ASSERT_NE(companionHandle, nullptr);
    EXPECT_TRUE(HidExchange(companionHandle, Request({1, 1}), answer));
    EXPECT_EQ(answer[3], 3);
    CloseHandle(companionHandle);

    // The headset restarts under another product id.
    m_device->Unplug();
    m_device->SetProductId(0x3143);
    m_device->Plug();
    // After the restart the old handle fails and the old product id finds nothing, so a new handle
    // must be opened under 0x3143.
    EXPECT_FALSE(HidExchange(m_handle, Request({1, 1}), answer));
    EXPECT_EQ(OpenHidDevice(PRODUCT), nullptr);
    HANDLE again = OpenHidDevice(0x3143);
    EXPECT_TRUE(HidExchange(again, Request({1, 1}), answer));
    CloseHandle(again);
}

TEST_F(HidTest, ExchangesRunOnSeveralThreadsAtOnce)
{
    SimulatedDeviceSetup second;
    second.productId = 0x3143;
    second.settings[4] = {0x1D21, 0x0183};
    m_headset.AddDevice(second);
    m_device->Setup().settings[4] = {0x0001};
    auto exchangeMany = [](int productId, WORD expected, std::atomic<int>& good)
    {
        HANDLE handle = OpenHidDevice(productId);
        for (int i = 0; i < 200; ++i)
        {
            HidCommandResponse answer{};
            // The answer's first data word is read high byte first from bytes 5 and 6. Each device
            // has its own expected value, so an answer crossing between threads would not count.
            if (HidExchange(handle, Request({1, 3, 4}), answer) && (answer[5] << 8 | answer[6]) == expected)
                ++good;
        }
        CloseHandle(handle);
    };
    std::atomic<int> good{0};
    std::thread first(exchangeMany, PRODUCT, 0x0001, std::ref(good));
    std::thread other(exchangeMany, 0x3143, 0x1D21, std::ref(good));
    first.join();
    other.join();
    // 400 = two threads × 200 exchanges, all successful and matched to their own device.
    EXPECT_EQ(good, 400);
}
