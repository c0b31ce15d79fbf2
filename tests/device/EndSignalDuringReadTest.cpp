// The signals of a logout or a terminal while a HID read waits for its
// answer: the read gets its answer, on the window's thread and on a worker,
// and the main window hears of the session's end afterwards. Each case runs
// in a process of its own, set up as the program starts (the signals blocked
// before any thread, the loop's reader, a main window); the signals come from
// another process, as a logout's do, while the device takes its time.
#include "device/HidTransport.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/usb/HidHandle.h"
#include "tests/support/SimulatedHeadset.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr WORD PRODUCT = 0x3142;
constexpr DWORD ANSWER_MS = 800;
// The signals come this far into the device's answer time.
constexpr long SIGNALS_AFTER_MS = 100;
// Sent again at once this many times: a signal pending on one thread makes
// the next go to another, a worker among them.
constexpr int SIGNAL_ROUNDS = 5;
constexpr int EXCHANGES = 3;

class SessionWindow : public CWnd
{
public:
    int sessionEnds = 0;

protected:
    void OnEndSession(BOOL ending)
    {
        if (ending)
            ++sessionEnds;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SessionWindow, CWnd)
ON_WM_ENDSESSION()
END_MESSAGE_MAP()

// Another process that sends the signals to this one, in their order, a
// moment after each time it is told to, and says when they are out. Forked
// before any thread starts; it makes only calls that are safe there.
class SignalSender
{
public:
    explicit SignalSender(const std::vector<int>& numbers)
    {
        int go[2];
        int sent[2];
        if (pipe2(go, O_CLOEXEC) != 0 || pipe2(sent, O_CLOEXEC) != 0)
            return;
        const pid_t receiver = getpid();
        if (fork() == 0)
        {
            close(go[1]);
            close(sent[0]);
            char byte;
            while (read(go[0], &byte, 1) == 1)
            {
                const timespec pause{0, SIGNALS_AFTER_MS * 1000000L};
                nanosleep(&pause, nullptr);
                for (int round = 0; round < SIGNAL_ROUNDS; ++round)
                {
                    for (int number : numbers)
                        kill(receiver, number);
                }
                [[maybe_unused]] ssize_t written = write(sent[1], "s", 1);
            }
            _exit(0);
        }
        close(go[0]);
        close(sent[1]);
        m_go = go[1];
        m_sent = sent[0];
    }

    bool Ready() const { return m_go >= 0; }
    void SendSoon() const { [[maybe_unused]] ssize_t written = write(m_go, "g", 1); }
    // Whether the signals asked for are out now; waits for them in any case.
    bool SentAlready() const
    {
        pollfd out{m_sent, POLLIN, 0};
        const bool already = poll(&out, 1, 0) == 1;
        char byte;
        [[maybe_unused]] ssize_t got = read(m_sent, &byte, 1);
        return already;
    }

private:
    int m_go = -1;
    int m_sent = -1;
};

// Command 1 (the version) and its answer.
BOOL ReadVersion(HANDLE& handle, HidCommandResponse& answer)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = 1;
    return HidExchange(handle, request, answer);
}

struct Case
{
    const char* name;
    bool onWorker;
    std::vector<int> signals;
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

// The child process: EXCHANGES version reads with the signals arriving
// during each; says what came of them and ends.
[[noreturn]] void ReadThroughTheSignals(const Case& row)
{
    BlockProgramEndSignals();
    const SignalSender sender(row.signals);
    InitUiApplication();
    SessionWindow window;
    window.CreateEx(0, "Plain", "", WS_POPUP, CRect(0, 0, 40, 40), nullptr, 0);
    CWinApp application;
    application.m_pMainWnd = &window;
    InstallProgramEndSignals();

    SimulatedHeadset headset;
    SimulatedDeviceSetup setup;
    setup.productId = PRODUCT;
    setup.version = {2, 1, 0, 5, 9, 1, 0, 0};
    headset.AddDevice(setup).Faults().answerDelayMs = ANSWER_MS;
    HANDLE handle = OpenHidDevice(PRODUCT);

    // On a loaded machine the signals may come only after an answer; such a
    // read counts, but another is tried.
    int tries = 0;
    int answered = 0;
    int inTime = 0;
    for (; sender.Ready() && handle && inTime < EXCHANGES && tries < 3 * EXCHANGES; ++tries)
    {
        sender.SendSoon();
        HidCommandResponse answer{};
        BOOL read = FALSE;
        if (row.onWorker)
        {
            std::atomic<bool> done{false};
            std::thread worker(
                [&]
                {
                    read = ReadVersion(handle, answer);
                    done = true;
                });
            PumpMessagesUntil([&] { return done.load(); }, 20000);
            worker.join();
        }
        else
        {
            read = ReadVersion(handle, answer);
        }
        inTime += sender.SentAlready();
        if (read && answer[3] == 2 && answer[7] == 9)
            ++answered;
    }
    PumpMessagesUntil([&] { return window.sessionEnds >= inTime && inTime > 0; }, 10000);
    std::fprintf(stderr,
                 "reads unanswered: %d of %d, with the signals during the read: %d, session ends told: %d\n",
                 tries - answered, tries, inTime, window.sessionEnds);
    std::_Exit(0);
}

class EndSignalDuringReadTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(EndSignalDuringReadTest, TheReadGetsItsAnswerAndTheWindowHearsOfTheEndAfterIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string expected =
        "reads unanswered: 0 of [0-9]+, with the signals during the read: " + std::to_string(EXCHANGES) +
        ", session ends told: [1-9]";
    EXPECT_EXIT(ReadThroughTheSignals(GetParam()), ::testing::ExitedWithCode(0), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reads, EndSignalDuringReadTest, ::testing::Values(
    Case{"WindowThreadLogout",  false, {SIGTERM, SIGHUP}},
    Case{"WindowThreadSighup",  false, {SIGHUP}},
    Case{"WindowThreadSigterm", false, {SIGTERM}},
    Case{"WorkerLogout",        true,  {SIGTERM, SIGHUP}},
    Case{"WorkerSighup",        true,  {SIGHUP}},
    Case{"WorkerSigint",        true,  {SIGINT}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on
} // namespace
