// A page's window timer goes on firing while a pop-up menu or a file dialog
// runs its own loop, also when the timers' wake came due while the window's
// thread was busy before it. The page opens them as the program does: from its
// handler of a worker's report, after a long stretch of its own work.
#include "platform/core/Clock.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/WindowCore.h"
#include "tests/support/ModalHook.h"
#include "tests/support/WindowThreadWaitsAllowed.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace
{
constexpr UINT WM_RUN_REPORT = WM_APP + 12;
constexpr UINT_PTR PAGE_TIMER = 1;
constexpr UINT PAGE_TIMER_MS = 50;
// Fires seen inside the other loop before the page closes it.
constexpr int FIRES_TO_CLOSE = 5;
// Time for those fires on a loaded machine before the test gives up.
constexpr auto GIVE_UP_AFTER = std::chrono::seconds(10);

// The page: its timer runs all along; a worker's report makes it wait, then
// open the other loop. The timer counts its fires while the loop is open and
// closes the loop after FIRES_TO_CLOSE of them.
class TimedPage : public CWnd
{
public:
    std::function<void(CWnd& owner)> openLoop;
    int firesBeforeReport = 0;
    int firesInLoop = 0;
    bool loopOpen = false;
    std::chrono::steady_clock::time_point opened;
    std::chrono::steady_clock::duration closedAfter{};

protected:
    void OnTimer(UINT_PTR)
    {
        if (!loopOpen)
        {
            ++firesBeforeReport;
            return;
        }
        if (++firesInLoop == FIRES_TO_CLOSE)
        {
            closedAfter = std::chrono::steady_clock::now() - opened;
            EndModalDialogs();
        }
    }

    LRESULT OnRunReport(WPARAM, LPARAM)
    {
        // The handler's long work, with the timer due during it. A Sleep stands
        // in for it; the window's thread waits here on purpose.
        {
            WindowThreadWaitsAllowed handlerWork;
            Sleep(300);
        }
        loopOpen = true;
        opened = std::chrono::steady_clock::now();
        openLoop(*GetParent());
        loopOpen = false;
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TimedPage, CWnd)
ON_WM_TIMER()
ON_MESSAGE(WM_RUN_REPORT, &TimedPage::OnRunReport)
END_MESSAGE_MAP()

void OpenContextMenu(CWnd& owner)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 32778, "Diagnostic log");
    menu.AppendMenu(MF_STRING, 32784, "Close");
    menu.TrackPopupMenu(TPM_RETURNCMD, 20, 20, &owner);
}

void OpenFileDialog(CWnd& owner)
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                       "Firmware (*.dfu)|*.dfu||", &owner);
    dialog.DoModal();
}

struct OtherLoop
{
    const char* name;
    std::function<void(CWnd& owner)> open;
};

void PrintTo(const OtherLoop& loop, std::ostream* out)
{
    *out << loop.name;
}

class TimersInOtherLoopsTest : public ::testing::TestWithParam<OtherLoop>
{
};

// Ends the modal loops if the page's timer never does, so that a failing
// test ends too.
class Watchdog
{
public:
    Watchdog()
        : m_thread(
              [this]
              {
                  std::unique_lock<std::mutex> lock(m_mutex);
                  if (!m_done.wait_for(lock, GIVE_UP_AFTER, [this] { return m_stopped; }))
                      RunOnUiThread(&EndModalDialogs);
              })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopped = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stopped = false;
    std::thread m_thread;
};

TEST_P(TimersInOtherLoopsTest, APageTimerFiresWhileTheLoopIsOpenAfterAWait)
{
    InitUiApplication();
    RegisterTestResources();
    SetPopupMenuHook(nullptr);
    SetFileDialogHook(nullptr);
    SetFileDialogShownHook(nullptr);
    TestDialog dialog;
    TimedPage page;
    page.openLoop = GetParam().open;
    std::thread worker;
    ScopedModalHook hook(
        [&](CDialog&)
        {
            ASSERT_TRUE(page.Create("Page", "", WS_CHILD, CRect(0, 0, 1, 1), &dialog, 4242));
            page.SetTimer(PAGE_TIMER, PAGE_TIMER_MS);
            // The run's report comes from its worker once the timer has fired.
            const HWND target = page.m_hWnd;
            worker = std::thread(
                [target]
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(120));
                    ::PostMessage(target, WM_RUN_REPORT, 0, 0);
                });
        });
    {
        Watchdog watchdog;
        dialog.DoModal();
    }
    worker.join();
    if (page.m_hWnd)
        page.DestroyWindow();

    std::printf("[ %s ] %d fires before the report; %d in the open loop, the last %lld ms after it opened\n",
                GetParam().name, page.firesBeforeReport, page.firesInLoop,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(page.closedAfter).count()));
    EXPECT_GE(page.firesInLoop, FIRES_TO_CLOSE) << "the page's timer stopped while the loop was open";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Loops, TimersInOtherLoopsTest, ::testing::Values(
    OtherLoop{"ContextMenu", OpenContextMenu},
    OtherLoop{"FileDialog",  OpenFileDialog}),
    [](const ::testing::TestParamInfo<OtherLoop>& info) { return std::string(info.param.name); });
// clang-format on
} // namespace
