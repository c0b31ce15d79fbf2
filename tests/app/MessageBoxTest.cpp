// The program's message box: layout in pixels, Enter and Esc by caption,
// colours by icon kind, the 10-second hold of one product (on the box's timer,
// also across a tick-count wrap), the worker hand-over and modeless use.
#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "flashing/WorkerFamilyProducts.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace
{
constexpr INT_PTR kStillOpen = 99; // the test ended a box that ignored the key
// A private message number that only TestBox handles.
constexpr UINT kEndIfOpen = WM_APP + 7;

// A box that a posted message ends with kStillOpen, unless it has ended before
// the message arrives (a modal loop that has ended delivers nothing more).
class TestBox : public CDialogMessageBox
{
public:
    using CDialogMessageBox::CDialogMessageBox;
    // Posted rather than sent, so it waits in the queue behind everything the handler's input has
    // already queued.
    void EndIfStillOpen() { PostMessage(kEndIfOpen); }

protected:
    // Makes DoModal return kStillOpen, which tells the test that the box ignored the input.
    LRESULT OnEndIfOpen(WPARAM, LPARAM)
    {
        EndDialog(static_cast<int>(kStillOpen));
        return 0;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TestBox, CDialogMessageBox)
ON_MESSAGE(kEndIfOpen, &TestBox::OnEndIfOpen)
END_MESSAGE_MAP()

// Lets the fake clock run in 10 ms steps, the windows answering after each,
// until the box's hold has ended (OK enabled again) or 20 s have passed; the
// time that passed.
DWORD PassTimeUntilHoldEnds(FakeClock& clock, CDialogMessageBox& box)
{
    // The tick count comes from the fake clock. The unsigned difference stays right across the
    // 32-bit wrap: from 0xFFFFF000 to 0x00001710 it gives 0x2710, which is 10000 ms.
    const DWORD start = GetTickCount();
    while (!box.m_okButton.IsWindowEnabled() && GetTickCount() - start < 20000)
    {
        // The 10 ms steps make the measured hold a multiple of 10 ms, so the bounds in the callers
        // leave room for one step or a few.
        clock.Advance(10);
        // Pumping after each step lets the box's timer message be dispatched; without it, OK would
        // never be enabled again.
        PumpMessages();
    }
    return GetTickCount() - start;
}

// Converts the control's screen rectangle into the parent's client coordinates, the frame that the
// layout expectations use.
CRect RectIn(CWnd& parent, CWnd& control)
{
    CRect rect;
    control.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}
} // namespace

class MessageBoxTest : public ::testing::Test
{
protected:
    // Registered once for the suite, before any dialog of the program is created.
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        // The main window is created modeless and shown, so each box has a real parent window.
        ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
        main.ShowWindow(SW_SHOW);
    }

    // Runs a box modally over the main window; the handler sees it once shown.
    INT_PTR Run(const char* cancel, const char* ok, const std::function<void(TestBox&)>& handler,
                int iconKind = 0, const char* third = nullptr)
    {
        TestBox box(&main);
        // Must match w and h in the layout test.
        CSize size(520, 200);
        box.SetupWithThirdButton("Text", iconKind, third, cancel, ok, &size);
        // The hook runs inside DoModal once the box is shown. After the handler, the queued
        // fallback ends a box that ignored the input, so the test never blocks.
        ScopedModalHook hook(
            [&](CDialog& dialog)
            {
                auto& shown = static_cast<TestBox&>(dialog);
                handler(shown);
                shown.EndIfStillOpen();
            });
        // IDOK or IDCANCEL when a button or key ended the box, kStillOpen when the fallback did.
        return box.DoModal();
    }

    FakeClock clock;
    CUpdaterDlg main;
};

TEST_F(MessageBoxTest, LayoutFollowsTheRequestedSizeAndTheCaptionsGiven)
{
    struct Row
    {
        const char* name;
        const char* cancel;
        const char* ok;
        const char* third;
        int textHeight;
        bool okShown;
        bool cancelShown;
    };
    // With h = 200, the text gets 116 px when a button row is kept and 160 px with no buttons. The
    // button row is 24 px high with a 20 px margin below it: OK spans 385 to 500, Cancel 269 to
    // 384, and the third button 154 to 269. The third-caption-only row keeps the button-row height
    // even though that button stays hidden.
    const int w = 520, h = 200;
    const Row rows[] = {
        {"OK only", nullptr, "OK", nullptr, h - 84, true, false},
        {"OK and Cancel", "Cancel", "OK", nullptr, h - 84, true, true},
        {"no buttons", nullptr, nullptr, nullptr, h - 40, false, false},
        {"third caption only", nullptr, nullptr, "Third", h - 84, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        Run(
            row.cancel, row.ok,
            [&](TestBox& box)
            {
                CRect window;
                box.GetWindowRect(&window);
                EXPECT_EQ(window.Size(), CSize(w, h));
                EXPECT_EQ(RectIn(box, box.m_picture), CRect(20, 20, 84, 84));
                EXPECT_EQ(RectIn(box, box.m_textStatic), CRect(104, 20, w - 20, 20 + row.textHeight));
                EXPECT_EQ(RectIn(box, box.m_okButton), CRect(w - 135, h - 44, w - 20, h - 20));
                EXPECT_EQ(RectIn(box, box.m_cancelButton), CRect(w - 251, h - 44, w - 136, h - 20));
                EXPECT_EQ(RectIn(box, box.m_thirdButton), CRect(w - 366, h - 44, w - 251, h - 20));
                EXPECT_EQ(box.m_okButton.IsWindowVisible(), row.okShown);
                EXPECT_EQ(box.m_okButton.IsWindowEnabled(), row.okShown);
                EXPECT_EQ(box.m_cancelButton.IsWindowVisible(), row.cancelShown);
                EXPECT_FALSE(box.m_thirdButton.IsWindowVisible()) << "the third button is never shown";
                EXPECT_FALSE(box.m_thirdButton.IsWindowEnabled());
                CString caption;
                // The caption is checked only when the OK button is shown.
                if (row.okShown)
                {
                    box.m_okButton.GetWindowText(caption);
                    EXPECT_EQ(caption, CString(row.ok));
                }
            },
            0, row.third);
    }
}

TEST_F(MessageBoxTest, EnterAndEscWorkOnlyWithTheirCaptions)
{
    struct Row
    {
        const char* cancel;
        const char* ok;
        UINT key;
        INT_PTR result;
    };
    // Enter gives IDOK only when there is an OK caption, and Esc gives IDCANCEL only when there is
    // a Cancel caption; otherwise the key does nothing and the fallback returns kStillOpen.
    const Row rows[] = {
        {nullptr, "OK", VK_RETURN, IDOK},          {nullptr, "OK", VK_ESCAPE, kStillOpen},
        {"Cancel", nullptr, VK_ESCAPE, IDCANCEL},  {"Cancel", nullptr, VK_RETURN, kStillOpen},
        {nullptr, nullptr, VK_RETURN, kStillOpen}, {nullptr, nullptr, VK_ESCAPE, kStillOpen},
        {"Cancel", "OK", VK_RETURN, IDOK},         {"Cancel", "OK", VK_ESCAPE, IDCANCEL},
    };
    for (const Row& row : rows)
    {
        // The trace names the captions present and the virtual-key code.
        SCOPED_TRACE(testing::Message() << (row.ok ? "OK " : "") << (row.cancel ? "Cancel " : "") << row.key);
        INT_PTR result = Run(row.cancel, row.ok, [&](TestBox& box) { UiPressKey(box, row.key); });
        EXPECT_EQ(result, row.result);
    }
    EXPECT_EQ(Run("Cancel", "OK", [](TestBox& box) { UiClick(box.m_cancelButton); }), IDCANCEL);
    EXPECT_EQ(Run("Cancel", "OK", [](TestBox& box) { UiClick(box.m_okButton); }), IDOK);
}

TEST_F(MessageBoxTest, IconKindChoosesPictureAndBackground)
{
    struct Row
    {
        int iconKind;
        UINT bitmap;
        COLORREF background;
    };
    // Kind 1 shows the alert picture on orange, kind 0 the information picture on white.
    const Row rows[] = {{1, IDB_ALERT, RGB(255, 142, 0)}, {0, IDB_INFORMATION, RGB(255, 255, 255)}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.iconKind);
        CBitmap expected;
        ASSERT_TRUE(expected.LoadBitmap(row.bitmap));
        // 64 by 64, the same size as the picture rectangle from 20 to 84.
        ASSERT_EQ(expected.GetSize(), CSize(64, 64));
        Run(
            nullptr, "OK",
            [&](TestBox& box)
            {
                // The bottom-left margin of the 520 by 200 box.
                EXPECT_EQ(UiPixel(box, 10, 190), row.background);
                EXPECT_EQ(UiPixel(box, 500, 30), row.background) << "beside the text";
                EXPECT_EQ(UiPixel(box, 300, 100), row.background) << "in the text area below the text";
                // Every third pixel in each direction, 22 × 22 = 484 samples, is compared against
                // the bitmap drawn at (20, 20).
                int differing = 0;
                for (int y = 0; y < 64; y += 3)
                    for (int x = 0; x < 64; x += 3)
                        differing += UiPixel(box, 20 + x, 20 + y) != GetBitmapPixel(expected, x, y);
                EXPECT_EQ(differing, 0);
            },
            row.iconKind);
    }
    CBitmap alert, information;
    ASSERT_TRUE(alert.LoadBitmap(IDB_ALERT));
    ASSERT_TRUE(information.LoadBitmap(IDB_INFORMATION));
    // Shows the two bitmaps differ at their centre, so the picture comparison can tell the kinds
    // apart.
    EXPECT_NE(GetBitmapPixel(alert, 32, 32), GetBitmapPixel(information, 32, 32));
}

TEST_F(MessageBoxTest, HoldKeepsOkDisabledAndBusyForTenSecondsThenCloses)
{
    NoWindowThreadWaits noWaits; // the hold never sleeps on the window's thread
    // 0x3020 is the product the hold applies to; other products leave the flag unused, as the next
    // test shows.
    DeviceEdit(main)->m_productId = 0x3020;
    main.NextConfirmHeld();
    // A worker is marked as waiting for OK, so each look can check that it stays waiting until the
    // hold ends.
    main.WorkerStartedWaitingForOk();
    // A child window with a 1 s timer; each tick records one look at the box, the main window and
    // the cursor.
    TimerProbe probe;
    ASSERT_TRUE(probe.Create("Probe", "", WS_CHILD, CRect(0, 0, 1, 1), &main, 4242));
    struct Look
    {
        DWORD at;
        BOOL okEnabled;
        BOOL busy;
        bool waitCursor;
        bool shown;
        BOOL workerWaits;
    };
    std::vector<Look> looks;
    DWORD pressed = 0;
    TestBox* shownBox = nullptr;
    // The arrow cursor is set and the mouse moved over OK first, so a wait cursor seen afterwards
    // must come from the hold and not from an earlier state.
    probe.onTimer = [&]
    {
        TestBox& box = *shownBox;
        ::SetCursor(LoadStandardCursor(IDC_ARROW));
        InjectMouseMove(&box, RectIn(box, box.m_okButton).CenterPoint());
        // at is the fake time in ms since the click.
        looks.push_back({GetTickCount() - pressed, box.m_okButton.IsWindowEnabled(), main.IsBusy(),
                         GetCursor() == LoadStandardCursor(IDC_WAIT), box.IsWindowVisible() != FALSE,
                         main.WorkerWaitsForOk()});
        // The fifth look, about 5 s into the hold.
        if (looks.size() == 5)
        {
            // Enter, Esc and the OK command during the hold change nothing.
            UiPressKey(box, VK_RETURN);
            UiPressKey(box, VK_ESCAPE);
            box.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        }
    };
    INT_PTR result = Run("Cancel", "OK",
                         [&](TestBox& box)
                         {
                             shownBox = &box;
                             pressed = GetTickCount();
                             // With a 1000 ms period, a 10 s hold yields about ten looks, so at
                             // least nine are required.
                             probe.SetTimer(1, 1000);
                             // The click returns at once: the hold is the box's timer.
                             UiClick(box.m_okButton);
                             // The fake clock moves only inside PassTimeUntilHoldEnds, so an
                             // unchanged tick count shows the click did not wait.
                             EXPECT_EQ(GetTickCount(), pressed);
                             EXPECT_FALSE(box.m_okButton.IsWindowEnabled());
                             DWORD held = PassTimeUntilHoldEnds(clock, box);
                             probe.KillTimer(1);
                             // At least the full 10 s, plus at most a few 10 ms steps.
                             EXPECT_GE(held, 10000u);
                             EXPECT_LT(held, 10100u);
                         });
    // The box still ends with IDOK once the hold is over; the Esc pressed during the hold did not
    // cancel it.
    EXPECT_EQ(result, IDOK);
    ASSERT_GE(looks.size(), 9u) << "messages keep being dispatched during the hold";
    for (const Look& look : looks)
    {
        SCOPED_TRACE(look.at);
        EXPECT_FALSE(look.okEnabled);
        EXPECT_TRUE(look.busy);
        EXPECT_TRUE(look.waitCursor);
        EXPECT_TRUE(look.shown);
        EXPECT_TRUE(look.workerWaits) << "the worker is released only when the hold ends";
    }
    EXPECT_FALSE(main.WorkerWaitsForOk());
    // OK then starts the update page's DFU update, which keeps the window busy until its job ends.
    EXPECT_EQ(main.m_updatePage.m_job.m_state, JOB_STARTING);
    EXPECT_TRUE(main.IsBusy());
    // Spent: the hold's flag is cleared after one held confirmation.
    EXPECT_FALSE(main.HoldsNextConfirm());

    // The flag is spent: the next box closes at once.
    DWORD before = GetTickCount();
    EXPECT_EQ(Run("Cancel", "OK", [](TestBox& box) { UiClick(box.m_okButton); }), IDOK);
    // Under 100 ms of fake time means no hold took place.
    EXPECT_LT(GetTickCount() - before, 100u);
}

TEST_F(MessageBoxTest, HoldOnlyForItsProductAndWithTheFlag)
{
    struct Row
    {
        int productId;
        BOOL hold;
    };
    // 0x3020 with the flag cleared, and two other products with it set: none of them hold.
    for (const Row& row : {Row{0x3020, FALSE}, Row{0x3030, TRUE}, Row{0x4D10, TRUE}})
    {
        SCOPED_TRACE(row.productId);
        DeviceEdit(main)->m_productId = row.productId;
        // The conditional is used only for its side effect, setting or clearing the flag.
        row.hold ? main.NextConfirmHeld() : main.NextConfirmHoldDone();
        DWORD before = GetTickCount();
        EXPECT_EQ(Run(nullptr, "OK", [](TestBox& box) { UiClick(box.m_okButton); }), IDOK);
        EXPECT_LT(GetTickCount() - before, 100u);
        EXPECT_EQ(main.HoldsNextConfirm(), row.hold) << "another product leaves the flag alone";
    }
}

// OK releases a waiting worker; the main window then starts the update page's
// DFU update only for a product outside the worker families (that row comes
// last: its run keeps the window busy). Cancel leaves the worker waiting, and
// an OK nobody waits for starts nothing.
TEST_F(MessageBoxTest, OkReleasesAWaitingWorker)
{
    DeviceEdit(main)->m_productId = 0x4D10;
    // Cancel is clicked first, so the worker is shown to stay waiting.
    main.WorkerStartedWaitingForOk();
    EXPECT_EQ(Run("Cancel", "OK", [](TestBox& box) { UiClick(box.m_cancelButton); }), IDCANCEL);
    EXPECT_TRUE(main.WorkerWaitsForOk());
    // Clears the wait, so the following OK finds nobody waiting.
    main.WorkerOkGiven();
    EXPECT_EQ(Run(nullptr, "OK", [](TestBox& box) { UiClick(box.m_okButton); }), IDOK);
    EXPECT_EQ(main.m_updatePage.m_job.m_state, JOB_IDLE) << "no worker waited";
    EXPECT_FALSE(main.IsBusy());

    // 0x3110 is in the worker families and 0x4D10 is not, so only the second starts the update
    // page's job.
    for (int productId : {0x3110, 0x4D10})
    {
        SCOPED_TRACE(productId);
        DeviceEdit(main)->m_productId = productId;
        // Atomics, because the worker thread and the window's thread both read and write them.
        std::atomic<bool> waiting{false}, continued{false};
        std::thread worker(
            [&]
            {
                main.WorkerStartedWaitingForOk();
                waiting = true;
                // The worker spins until the main window clears its wait when OK is clicked.
                while (main.WorkerWaitsForOk())
                    std::this_thread::yield();
                continued = true;
            });
        INT_PTR result = Run(nullptr, "OK",
                             [&](TestBox& box)
                             {
                                 // The handler waits until the worker is registered, so the click
                                 // always finds a waiter.
                                 while (!waiting)
                                     std::this_thread::yield();
                                 EXPECT_FALSE(continued);
                                 UiClick(box.m_okButton);
                             });
        // Joined before continued is checked, so the worker's last write is visible.
        worker.join();
        EXPECT_EQ(result, IDOK);
        EXPECT_TRUE(continued);
        EXPECT_FALSE(main.WorkerWaitsForOk());
        const bool dfuStarts = !IsWorkerFamilyProduct(productId);
        EXPECT_EQ(main.m_updatePage.m_job.m_state, dfuStarts ? JOB_STARTING : JOB_IDLE);
        EXPECT_EQ(main.IsBusy(), dfuStarts ? TRUE : FALSE);
    }
}

TEST(MessageBoxWorkerFamilyTest, OkOnlyReleasesTheWorkerForTheseProducts)
{
    struct Row
    {
        int productId;
        bool workerFamily;
    };
    const Row rows[] = {
        {0x2030, true},  {0x3110, true},  {0x321D, true},  {0x4D06, true},  {0x683A, true},
        {0x6A04, true},  {0x4D10, false}, {0x4D30, false}, {0x4D40, false}, {0x3020, false},
        {0x2010, false}, {0x6A05, false}, {0, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.productId);
        EXPECT_EQ(IsWorkerFamilyProduct(row.productId), row.workerFamily);
    }
}

TEST_F(MessageBoxTest, ModelessBoxHidesOnOkAndIsDestroyedByItsCreator)
{
    auto* box = new CDialogMessageBox();
    CSize size(500, 180);
    // Icon kind 1 with only an OK caption and no third button.
    box->Setup("Unplug the headset", 1, nullptr, "OK", &size);
    ASSERT_TRUE(box->Create(IDD_MESSAGE_BOX, &main));
    box->CenterWindow(&main);
    box->ShowWindow(SW_SHOW);
    PumpMessages();
    EXPECT_EQ(box->GetParent(), &main);
    // Bottom-left margin of the 500 by 180 box, in the alert colour.
    EXPECT_EQ(UiPixel(*box, 10, 170), RGB(255, 142, 0));
    CRect window;
    box->GetWindowRect(&window);
    EXPECT_EQ(window.Size(), CSize(500, 180));
    UiClick(box->m_okButton);
    // OK only hides a modeless box; the window still exists until its creator destroys it.
    EXPECT_FALSE(box->IsWindowVisible());
    HWND hwnd = box->m_hWnd;
    box->DestroyWindow();
    delete box;
    // The handle is gone after DestroyWindow and delete.
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(MessageBoxOwnerTest, WithoutAParentTheRunningMainWindowIsTheOwner)
{
    RegisterProgramResources();
    FakeClock clock;
    CUpdaterDlg main;
    TimerProbe probe;
    CWnd* owner = nullptr;
    COLORREF background = 0;
    // A handler of the running main window shows the box.
    probe.onTimer = [&]
    {
        probe.KillTimer(1);
        CDialogMessageBox box;
        CSize size(400, 150);
        box.Setup("Alert", 1, nullptr, "OK", &size);
        EXPECT_EQ(box.DoModal(), IDOK);
        main.EndDialog(IDOK);
    };
    ScopedModalHook hook(
        [&](CDialog& shown)
        {
            // The first hook call is for the main window, which only has a window once DoModal
            // shows it, so the probe is created here.
            if (&shown == &main)
            {
                ASSERT_TRUE(probe.Create("Probe", "", WS_CHILD, CRect(0, 0, 1, 1), &main, 4242));
                probe.SetTimer(1, 10);
                // Advancing the fake clock by 10 ms lets the 10 ms timer fire.
                clock.Advance(10);
                return;
            }
            owner = shown.GetParent();
            // The bottom-left margin of the 400 by 150 box.
            background = UiPixel(shown, 10, 140);
            UiPressKey(shown, VK_RETURN);
        });
    EXPECT_EQ(main.DoModal(), IDOK);
    // Two calls: one for the main window and one for the box.
    EXPECT_EQ(hook.Count(), 2);
    EXPECT_EQ(owner, &main);
    EXPECT_EQ(background, RGB(255, 142, 0)) << "the owner's alert brush";
}

// The hold's timer counts on the tick count, whose wrap does not shorten or
// stretch it.
TEST(MessageBoxHoldTest, HoldsForTheWholePeriodAcrossATickCountWrap)
{
    RegisterProgramResources();
    // 0xFFFFF000 lies 4096 ms before the wrap, so the 10 s hold runs across zero; 1000 is the case
    // without a wrap.
    for (DWORD start : {1000u, 0xFFFFF000u})
    {
        SCOPED_TRACE(start);
        FakeClock clock(start);
        NoWindowThreadWaits noWaits;
        CUpdaterDlg main;
        ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
        DeviceEdit(main)->m_productId = 0x3020;
        main.NextConfirmHeld();
        DWORD held = 0;
        ScopedModalHook hook(
            [&](CDialog& shown)
            {
                auto& box = static_cast<CDialogMessageBox&>(shown);
                UiClick(box.m_okButton);
                held = PassTimeUntilHoldEnds(clock, box);
            });
        CDialogMessageBox box(&main);
        CSize size(400, 150);
        box.Setup("Hold", 1, "Cancel", "OK", &size);
        EXPECT_EQ(box.DoModal(), IDOK);
        EXPECT_GE(held, 10000u);
        // A tighter bound here, at most four 10 ms steps beyond 10 s.
        EXPECT_LT(held, 10050u);
        // No worker was marked as waiting, so the OK after the hold starts nothing and the window
        // stays idle.
        EXPECT_FALSE(main.IsBusy());
    }
}
