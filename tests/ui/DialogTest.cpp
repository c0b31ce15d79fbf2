// Dialogs from templates: dialog units, modal loops and their hook, modeless
// children, data exchange, Enter and Esc.
#include "platform/ui/Input.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/Resources.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"
#include "tests/support/UiDriver.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

namespace
{
// This is the ID under which SetUp registers kOwnerOk and from which CommandLogDialog loads it.
constexpr UINT IDD_TEST_OWNER_OK = 9011;
// A captionless window whose IDOK is an owner-drawn close button, beside
// another owner-drawn button and a static.
// clang-format off
const DialogControl kOwnerOkControls[] = {
    {IDOK,      WC_BUTTON, "X",     WS_VISIBLE | BS_OWNERDRAW, 0, 80, 2,  14, 13, 0},
    {IDC_OWNER, WC_BUTTON, "Own",   WS_VISIBLE | BS_OWNERDRAW, 0, 4,  20, 40, 14, 0},
    {IDC_TEXT,  WC_STATIC, "Hello", WS_VISIBLE | SS_LEFT,      0, 4,  4,  40, 10, 0},
};
// clang-format on
const DialogTemplate kOwnerOk = {IDD_TEST_OWNER_OK,
                                 WS_POPUP | WS_BORDER | WS_SYSMENU,
                                 0,
                                 0,
                                 0,
                                 100,
                                 40,
                                 "",
                                 "Arial",
                                 10,
                                 kOwnerOkControls,
                                 3};

// Logs the buttons' commands before the usual handling.
class CommandLogDialog : public CDialog
{
public:
    CommandLogDialog() : CDialog(IDD_TEST_OWNER_OK) {}
    // Holds the control IDs of the commands received, in the order they arrived.
    std::vector<int> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        // The base handling still runs after logging, so an IDOK command still ends the dialog.
        return CDialog::OnCommand(wParam, lParam);
    }
};
} // namespace

class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterTestResources();
        // kOwnerOk is registered before each test, because CommandLogDialog can only be built from
        // a template registered under its ID.
        RegisterDialogTemplate(&kOwnerOk);
    }
};

TEST_F(DialogTest, DialogUnitsUseTheTemplateFontsBaseUnits)
{
    // Only the font name and size of this template matter to the conversion; the zeroes fill the
    // other fields.
    const DialogTemplate arial = {1, 0, 0, 0, 0, 0, 0, "", "Arial", 10, nullptr, 0};
    SIZE base = DialogBaseUnits("Arial", 10);
    EXPECT_EQ(base.cx, 7);
    EXPECT_EQ(base.cy, 16);
    struct Row
    {
        RECT units;
        RECT pixels;
    };
    // x pixels = units * 7 / 4 and y pixels = units * 16 / 8, rounded to the nearest value. For
    // example, 416 * 7 / 4 = 728, 417 * 7 / 4 = 729.75, which becomes 730, and 414 * 7 / 4 =
    // 724.5, which becomes 725.
    const Row rows[] = {
        {{0, 0, 416, 242}, {0, 0, 728, 484}}, // the main window's client area
        {{0, 0, 417, 243}, {0, 0, 730, 486}}, // its skin picture
        {{97, 49, 414, 204}, {170, 98, 725, 408}},
        {{1, 1, 3, 3}, {2, 2, 5, 6}}, // 1.75 rounds to 2, 5.25 to 5
    };
    for (const Row& row : rows)
    {
        RECT got = DialogUnitsToPixels(arial, row.units);
        // The right edges 416, 417, 414 and 3 are all different, so the trace identifies the
        // failing row.
        SCOPED_TRACE(row.units.right);
        EXPECT_EQ(CRect(got), CRect(row.pixels));
    }
}

TEST_F(DialogTest, ModalDialogIsInitialisedBoundAndEndedByTheHook)
{
    TestDialog dialog;
    CString seenText;
    HWND seenText2 = nullptr;
    // The hook runs once, while DoModal's loop is running and the dialog is shown. It checks that
    // the members are bound to their controls, then ends the dialog with 77, which DoModal
    // returns.
    ScopedModalHook hook(
        [&](CDialog& d)
        {
            auto& test = static_cast<TestDialog&>(d);
            test.m_text.GetWindowText(seenText);
            seenText2 = test.m_text.m_hWnd;
            EXPECT_EQ(CWnd::FromHandlePermanent(test.m_text.m_hWnd), &test.m_text);
            EXPECT_EQ(test.GetDlgItem(IDC_TEXT), &test.m_text);
            EXPECT_TRUE(test.IsWindowVisible());
            CRect client;
            test.GetClientRect(&client);
            EXPECT_EQ(client.Size(), CSize(175, 224));
            CRect window;
            test.GetWindowRect(&window);
            // A one-pixel border on each side makes the window 2 pixels larger than the client
            // area in both directions.
            EXPECT_EQ(window.Size(), CSize(177, 226)) << "a thin border around the client area";
            test.EndDialog(77);
        });
    EXPECT_EQ(dialog.DoModal(), 77);
    EXPECT_EQ(hook.Count(), 1);
    EXPECT_EQ(seenText, CString("Hello"));
    // After DoModal returns, the object is detached, and the control handle captured in the hook
    // is no longer a window.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_FALSE(IsWindow(seenText2)) << "the controls go with the dialog";
}

TEST_F(DialogTest, MissingTemplateFailsTheModalRun)
{
    CDialog dialog(4242);
    // No template is registered under 4242, so DoModal fails with -1.
    EXPECT_EQ(dialog.DoModal(), -1);
}

TEST_F(DialogTest, TimersKeepFiringInsideANestedModalLoop)
{
    FakeClock clock;
    TestDialog outer;
    TestDialog inner;
    std::vector<UINT_PTR> fired;
    outer.onTimer = [&](UINT_PTR id)
    {
        fired.push_back(id);
        if (fired.size() == 1)
            outer.EndDialog(static_cast<int>(inner.DoModal())); // a nested loop inside the timer handler
        else
            inner.EndDialog(3);
    };
    // Only the outer dialog starts timer 1, but the hook moves the fake clock on by 100 for both
    // dialogs. The first advance fires the timer, whose handler opens the inner dialog. The second
    // advance fires it again inside the nested loop, and that handler ends the inner dialog with
    // 3, which the outer dialog then returns.
    ScopedModalHook hook(
        [&](CDialog& d)
        {
            if (&d == &outer)
                outer.SetTimer(1, 100);
            clock.Advance(100);
        });
    EXPECT_EQ(outer.DoModal(), 3);
    EXPECT_EQ(fired, (std::vector<UINT_PTR>{1, 1}));
    EXPECT_EQ(hook.Count(), 2);
}

// The program ends with dialogs open inside one another: every modal loop
// ends with IDCANCEL, innermost first; a dialog that would go modal before
// the outermost loop has ended returns at once; afterwards dialogs run again.
TEST_F(DialogTest, EndingTheModalDialogsEndsEveryLoopAndNoNewOneUntilTheOutermostHasEnded)
{
    TestDialog outer;
    TestDialog inner;
    TestDialog later;
    std::vector<std::string> order;
    ScopedModalHook hook(
        [&](CDialog& d)
        {
            if (&d == &outer)
            {
                // Both results are read while the outer loop is still running, which is why
                // later.DoModal() returns at once.
                order.push_back("inner " + std::to_string(inner.DoModal()));
                order.push_back("later " + std::to_string(later.DoModal()));
            }
            else if (&d == &inner)
                EndModalDialogs();
            else
                d.EndDialog(IDOK);
        });
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_EQ(order, (std::vector<std::string>{"inner 2", "later 2"}));
    // Only outer and inner called the hook; later returned 2 without ever showing.
    EXPECT_EQ(hook.Count(), 2) << "the later dialog never showed";
    EXPECT_EQ(later.DoModal(), IDOK) << "dialogs run again once the outermost loop has ended";
}

TEST_F(DialogTest, EscapeAndEnterSendCancelAndOk)
{
    {
        TestDialog dialog;
        // Esc goes through the dialog's cancel handling, which logs "cancel" and ends the dialog
        // with IDCANCEL.
        ScopedModalHook hook([](CDialog& d) { UiPressKey(d, VK_ESCAPE); });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        EXPECT_EQ(dialog.log, std::vector<std::string>{"cancel"});
    }
    {
        // The dialog starts at its first tab stop, a push button that Enter
        // would click; with the focus off the buttons Enter is OK.
        TestDialog dialog;
        ScopedModalHook hook(
            [](CDialog& d)
            {
                EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_PUSH));
                // Moving the focus to the dialog itself means that Enter has no button to click,
                // so it becomes the dialog's OK.
                d.SetFocus();
                UiPressKey(d, VK_RETURN);
            });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    {
        TestDialog dialog;
        // The cancel handler still runs and logs "cancel", but with this flag set it leaves the
        // dialog open.
        dialog.ignoreCancel = true;
        ScopedModalHook hook(
            [](CDialog& d)
            {
                UiPressKey(d, VK_ESCAPE);
                EXPECT_TRUE(IsWindow(d.m_hWnd)) << "OnCancel decides; this one keeps the dialog";
                d.EndDialog(9);
            });
        EXPECT_EQ(dialog.DoModal(), 9);
        EXPECT_EQ(dialog.log, std::vector<std::string>{"cancel"});
    }
}

TEST_F(DialogTest, EnterClicksAFocusedOwnerDrawnButtonAndIsNoOkForAnOwnerDrawnOkButton)
{
    CommandLogDialog dialog;
    ScopedModalHook hook(
        [](CDialog& d)
        {
            auto& shown = static_cast<CommandLogDialog&>(d);
            // An id of 0 gives the focus to the dialog itself. In this dialog, Enter from either
            // the static or the dialog sends no command.
            for (int id : {IDC_TEXT, 0})
            {
                (id ? *d.GetDlgItem(id) : d).SetFocus();
                UiPressKey(d, VK_RETURN);
            }
            EXPECT_TRUE(shown.commands.empty()) << "Enter without a focused button sends nothing";
            // The owner-drawn button clicks on Enter, which logs IDC_OWNER. Enter on the
            // owner-drawn IDOK then sends IDOK, which ends the dialog.
            d.GetDlgItem(IDC_OWNER)->SetFocus();
            UiPressKey(d, VK_RETURN);
            d.GetDlgItem(IDOK)->SetFocus();
            UiPressKey(d, VK_RETURN);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.commands, (std::vector<int>{IDC_OWNER, IDOK}));
}

TEST_F(DialogTest, EnterAndEscInAPageGoToThePageAndEndNeitherWindow)
{
    TestDialog frame;
    ASSERT_TRUE(frame.Create(IDD_TEST_POPUP));
    frame.ShowWindow(SW_SHOW);
    TestDialog page(IDD_TEST_CHILD);
    // The page's parent is the frame's m_area control, not the frame itself.
    ASSERT_TRUE(page.Create(IDD_TEST_CHILD, &frame.m_area));
    CButton pagePush;
    ASSERT_TRUE(pagePush.Create("Push", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                CRect(0, 0, 40, 14), &page, IDC_PUSH));
    CWnd field;
    ASSERT_TRUE(
        field.Create("Plain", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(50, 0, 70, 14), &page, 3));

    pagePush.SetFocus();
    // The keys are pressed at the frame, but the page's focused children decide what happens. The
    // frame's log stays empty.
    UiPressKey(frame, VK_RETURN);
    field.SetFocus();
    UiPressKey(frame, VK_RETURN);
    UiPressKey(frame, VK_ESCAPE);
    EXPECT_EQ(page.log, (std::vector<std::string>{"push clicked", "cancel"}))
        << "Enter clicks the page's focused button, else it is the page's OK; Esc is the page's Cancel";
    EXPECT_TRUE(frame.log.empty());
    EXPECT_TRUE(frame.IsWindowVisible());
    EXPECT_TRUE(page.IsWindowVisible()) << "a page's own OK and Cancel leave it shown";
    frame.DestroyWindow();
}

TEST_F(DialogTest, ModelessChildDialogLivesInsideAControl)
{
    TestDialog frame;
    ASSERT_TRUE(frame.Create(IDD_TEST_POPUP));
    frame.ShowWindow(SW_SHOW);
    TestDialog page(IDD_TEST_CHILD);
    // The page is created inside the frame's area control. Its top-left corner matches the area's,
    // and the frame is two parents up.
    ASSERT_TRUE(page.Create(IDD_TEST_CHILD, &frame.m_area));
    EXPECT_EQ(page.GetParent(), &frame.m_area);
    EXPECT_EQ(page.GetParent()->GetParent(), &frame) << "a page finds the main window two steps up";
    EXPECT_TRUE(page.IsWindowVisible());
    CRect pageRect, areaRect;
    page.GetWindowRect(&pageRect);
    frame.m_area.GetWindowRect(&areaRect);
    EXPECT_EQ(pageRect.TopLeft(), areaRect.TopLeft());
    // On a modeless dialog, EndDialog only hides the window; the window still exists.
    page.EndDialog(1); // a modeless dialog only hides
    EXPECT_TRUE(IsWindow(page.m_hWnd));
    EXPECT_FALSE(page.IsWindowVisible());
    frame.DestroyWindow();
    // Destroying the frame takes its descendants with it, and the page object is detached.
    EXPECT_EQ(page.m_hWnd, nullptr) << "destroying the frame destroys the page in it";
}

TEST_F(DialogTest, DestroyingTheDialogFromItsOwnButtonsClickIsSafe)
{
    auto dialog = std::make_unique<TestDialog>();
    ASSERT_TRUE(dialog->Create(IDD_TEST_POPUP));
    dialog->ShowWindow(SW_SHOW);
    HWND button = dialog->m_push.m_hWnd;
    // The dialog destroys itself from inside its own button's click handling. Both the button
    // handle and the dialog's handle must be gone afterwards.
    dialog->onPush = [&] { dialog->DestroyWindow(); };
    UiClick(dialog->m_push);
    EXPECT_FALSE(IsWindow(button));
    EXPECT_EQ(dialog->m_hWnd, nullptr);
    // The object is deleted before the pump, so anything the pump handles must not need it.
    dialog.reset();
    PumpMessages(); // the widgets of the destroyed windows go now, outside their own events
}

TEST_F(DialogTest, AWindowLargerThanTheScreenKeepsItsTopLeftCornerOnIt)
{
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_POPUP));
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // There are three cases: too large in both directions, too wide only, and fitting. Each one
    // starts off-screen, so CenterWindow has to move it.
    for (CSize size :
         {CSize(screenWidth + 180, screenHeight + 172), CSize(screenWidth + 180, 100), CSize(200, 100)})
    {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        dialog.MoveWindow(-500, -500, size.cx, size.cy);
        dialog.CenterWindow();
        CRect rect;
        dialog.GetWindowRect(&rect);
        EXPECT_EQ(rect.Size(), size);
        // A side larger than the screen starts at 0; otherwise the window is centred. For example,
        // a 200-pixel-wide window on a 1024-pixel screen gets left = (1024 - 200) / 2 = 412.
        const int expectedLeft = size.cx > screenWidth ? 0 : (screenWidth - size.cx) / 2;
        const int expectedTop = size.cy > screenHeight ? 0 : (screenHeight - size.cy) / 2;
        EXPECT_EQ(rect.left, expectedLeft);
        EXPECT_EQ(rect.top, expectedTop);
    }
}
