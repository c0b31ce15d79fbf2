// The keyboard focus and the input state: Tab between a dialog's tab stops,
// the windows that focus messages name, the focus moving into another
// top-level window, keys and buttons held as any thread sees them, repaints
// asked from another thread, and a window object deleted by its own handler.
#include "platform/ui/CButton.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/Input.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Resources.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

namespace
{
constexpr UINT IDD_TAB_TEST = 9020;
constexpr int IDC_FIRST = 2201;
constexpr int IDC_SECOND = 2202;
constexpr int IDC_THIRD = 2203;

// clang-format off
const DialogControl kTabControls[] = {
    {IDC_FIRST,  WC_BUTTON, "One",   WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 4, 4, 40, 14, 0},
    {IDC_SECOND, WC_BUTTON, "Two",   WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 4, 22, 40, 14, 0},
    {IDC_THIRD,  WC_BUTTON, "Three", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, 4, 40, 40, 14, 0},
};
const DialogTemplate kTabTemplate = {IDD_TAB_TEST, WS_POPUP | WS_SYSMENU, 0, 0, 0, 60, 60, "Tabs", "Arial", 10,
                                     kTabControls, 3};
// clang-format on

class TabDialog : public CDialog
{
public:
    TabDialog() : CDialog(IDD_TAB_TEST) {}
    CButton m_first, m_second, m_third;
    std::vector<UINT> clicked;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Control(dx, IDC_FIRST, m_first);
        DDX_Control(dx, IDC_SECOND, m_second);
        DDX_Control(dx, IDC_THIRD, m_third);
    }
    void OnButton(UINT id) { clicked.push_back(id); }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TabDialog, CDialog)
ON_CONTROL_RANGE(BN_CLICKED, IDC_FIRST, IDC_THIRD, &TabDialog::OnButton)
END_MESSAGE_MAP()

// A window that records the focus messages and can run code on a click.
class FocusWnd : public CWnd
{
public:
    CWnd* lostTo = nullptr;
    CWnd* gotFrom = nullptr;
    int paints = 0;
    std::function<void()> onClick;

protected:
    void OnSetFocus(CWnd* oldWnd) { gotFrom = oldWnd; }
    void OnKillFocus(CWnd* newWnd) { lostTo = newWnd; }
    void OnPaint()
    {
        CPaintDC dc(this);
        ++paints;
    }
    void OnLButtonDown(UINT flags, CPoint point)
    {
        if (onClick)
            onClick();
        else
            CWnd::OnLButtonDown(flags, point);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FocusWnd, CWnd)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

class FocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDialogTemplate(&kTabTemplate);
        ASSERT_TRUE(dialog.Create(IDD_TAB_TEST));
        dialog.ShowWindow(SW_SHOW);
        PumpMessages();
    }
    TabDialog dialog;
};
} // namespace

TEST_F(FocusTest, TabAndShiftTabWalkTheTabStops)
{
    dialog.m_first.SetFocus();
    InjectKey(&dialog, VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &dialog.m_second);
    InjectKey(&dialog, VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &dialog.m_third);
    InjectKey(&dialog, VK_TAB, true);
    InjectKey(&dialog, VK_TAB, true);
    EXPECT_EQ(CWnd::GetFocus(), &dialog.m_first);
    dialog.m_second.EnableWindow(FALSE);
    InjectKey(&dialog, VK_TAB);
    EXPECT_EQ(CWnd::GetFocus(), &dialog.m_third) << "a disabled control is no tab stop";
}

TEST_F(FocusTest, FocusMessagesNameTheOtherWindowAlsoAcrossTopLevelWindows)
{
    FocusWnd child, popup;
    ASSERT_TRUE(
        child.Create("Plain", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(80, 0, 100, 20), &dialog, 1));
    ASSERT_TRUE(popup.CreateEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, CRect(300, 300, 340, 320), &dialog, 0));
    child.SetFocus();
    dialog.m_first.SetFocus();
    EXPECT_EQ(child.lostTo, &dialog.m_first);
    child.SetFocus();
    EXPECT_EQ(child.gotFrom, &dialog.m_first);
    popup.SetFocus();
    EXPECT_EQ(CWnd::GetFocus(), &popup) << "the focus moves into the other top-level window";
    EXPECT_EQ(child.lostTo, &popup);
}

// A focused control that is hidden or disabled hands the focus to no other
// control: the keys typed then press no button. Shown or enabled again, it
// gets the focus back unless another control took it meanwhile.
TEST_F(FocusTest, AHiddenOrDisabledFocusedControlLeavesTheFocusNowhereAndGetsItBack)
{
    struct Case
    {
        const char* what;
        std::function<void(CWnd&)> away;
        std::function<void(CWnd&)> back;
    };
    const Case cases[] = {
        {"hidden", [](CWnd& w) { w.ShowWindow(SW_HIDE); }, [](CWnd& w) { w.ShowWindow(SW_SHOW); }},
        {"disabled", [](CWnd& w) { w.EnableWindow(FALSE); }, [](CWnd& w) { w.EnableWindow(TRUE); }},
        {"hidden and disabled",
         [](CWnd& w)
         {
             w.ShowWindow(SW_HIDE);
             w.EnableWindow(FALSE);
         },
         [](CWnd& w)
         {
             w.ShowWindow(SW_SHOW);
             w.EnableWindow(TRUE);
         }},
    };
    for (const Case& c : cases)
    {
        dialog.clicked.clear();
        dialog.m_first.SetFocus();
        c.away(dialog.m_first);
        EXPECT_EQ(CWnd::GetFocus(), nullptr) << c.what;
        for (UINT key : {VK_SPACE, VK_RETURN})
            InjectKey(&dialog, key);
        PumpMessages();
        EXPECT_TRUE(dialog.clicked.empty()) << c.what << ": no key reaches a button";
        c.back(dialog.m_first);
        EXPECT_EQ(CWnd::GetFocus(), &dialog.m_first) << c.what;

        c.away(dialog.m_first);
        dialog.m_third.SetFocus();
        c.back(dialog.m_first);
        EXPECT_EQ(CWnd::GetFocus(), &dialog.m_third) << c.what << ": the focus the user moved stays";
    }
}

TEST_F(FocusTest, AFocusInsideAHiddenParentComesBackWithIt)
{
    FocusWnd frame;
    ASSERT_TRUE(frame.Create("Plain", "", WS_CHILD | WS_VISIBLE, CRect(80, 0, 140, 40), &dialog, 1));
    FocusWnd inner;
    ASSERT_TRUE(
        inner.Create("Plain", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 20, 20), &frame, 2));
    inner.SetFocus();
    frame.ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::GetFocus(), nullptr);
    EXPECT_EQ(inner.lostTo, nullptr) << "the focus went to no window";
    frame.ShowWindow(SW_SHOW);
    EXPECT_EQ(CWnd::GetFocus(), &inner);
}

TEST(InputStateTest, HeldKeysAndButtonsAreSeenFromAnyThread)
{
    RegisterDialogTemplate(&kTabTemplate);
    TabDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TAB_TEST));
    dialog.ShowWindow(SW_SHOW);
    PumpMessages();
    auto fromWorker = [](int key)
    {
        SHORT state = 0;
        std::thread worker([&] { state = GetKeyState(key); });
        worker.join();
        return state;
    };
    InjectMouseButton(&dialog.m_first, CPoint(3, 3), true);
    EXPECT_LT(fromWorker(VK_LBUTTON), 0);
    EXPECT_EQ(fromWorker(VK_RBUTTON), 0);
    InjectMouseButton(&dialog.m_first, CPoint(3, 3), false);
    EXPECT_EQ(fromWorker(VK_LBUTTON), 0);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);

    dialog.m_first.SetFocus();
    InjectKey(&dialog, VK_TAB, true);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0) << "as the last input showed it";
    InjectKey(&dialog, VK_TAB);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

TEST(WindowLifetimeTest, RepaintAskedFromAnotherThreadRunsOnTheLoopAndIsDroppedForAGoneWindow)
{
    auto* wnd = new FocusWnd();
    ASSERT_TRUE(wnd->CreateEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 40), nullptr, 0));
    PumpMessages();
    int before = wnd->paints;
    HWND hwnd = wnd->m_hWnd;
    std::thread([hwnd] { InvalidateRect(hwnd, nullptr, FALSE); }).join();
    for (int i = 0; i < 200 && wnd->paints == before; ++i)
    {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GT(wnd->paints, before);

    std::thread([hwnd] { InvalidateRect(hwnd, nullptr, FALSE); }).join();
    delete wnd;
    PumpMessages(); // the request finds no window
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(WindowLifetimeTest, AnObjectMayDeleteItselfInItsOwnHandler)
{
    auto* wnd = new FocusWnd();
    ASSERT_TRUE(wnd->CreateEx(0, "Plain", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 40, 40), nullptr, 0));
    HWND hwnd = wnd->m_hWnd;
    wnd->onClick = [wnd] { delete wnd; };
    PumpMessages();
    InjectMouseButton(wnd, CPoint(5, 5), true);
    PumpMessages();
    EXPECT_FALSE(IsWindow(hwnd));
}
