// The main window: template 102 in pixels, start-up, closing rules, the click
// filter of the open sub-page list and the wait cursor.
#include "app/CUpdaterDlg.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The main window with a record of the commands that reach it.
class RecordingUpdaterDlg : public CUpdaterDlg
{
public:
    // The commands that reached the handlers below, in the order they arrived.
    std::vector<std::string> commands;

protected:
    // The derived message map is searched first, so a click on NEXT lands here and is only
    // recorded.
    void OnNext() { commands.push_back("next"); }
    void OnSubPageSecond() { commands.push_back("sub-page tab"); }

    DECLARE_MESSAGE_MAP()
};

// clang-format off
BEGIN_MESSAGE_MAP(RecordingUpdaterDlg, CUpdaterDlg)
    ON_BN_CLICKED(IDC_NEXT, &RecordingUpdaterDlg::OnNext)
    ON_BN_CLICKED(IDC_SUBPAGE_SECOND, &RecordingUpdaterDlg::OnSubPageSecond)
END_MESSAGE_MAP()
// clang-format on

CRect RectIn(CWnd& parent, CWnd& control)
{
    // The control's rectangle in the parent's client coordinates.
    CRect rect;
    control.GetWindowRect(&rect);
    parent.ScreenToClient(&rect);
    return rect;
}
} // namespace

class MainWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(dialog.Create(IDD_UPDATER_DIALOG));
        dialog.ShowWindow(SW_SHOW);
    }
    // Timer 1 enters the first page.
    void Start()
    {
        // 100 is what fires timer 1. An advance of 99 leaves the window with no page, as the
        // start-up test shows.
        clock.Advance(100);
        PumpMessages();
    }

    FakeClock clock;
    RecordingUpdaterDlg dialog;
};

TEST_F(MainWindowTest, Template102InPixelsFillsItsSkin)
{
    CRect window, client;
    dialog.GetWindowRect(&window);
    dialog.GetClientRect(&client);
    // The window is 730 by 486 and the client 728 by 484: a one-pixel border on each side.
    EXPECT_EQ(window.Size(), CSize(730, 486));
    EXPECT_EQ(client.Size(), CSize(728, 484));
    struct Row
    {
        int id;
        CRect pixels;
    };
    const Row rows[] = {
        {IDC_BACKGROUND_PICTURE, CRect(0, 0, 730, 486)}, {IDC_PAGE_AREA, CRect(170, 98, 725, 408)},
        {IDC_NEXT, CRect(581, 378, 712, 406)},           {IDOK, CRect(700, 2, 725, 28)},
        {IDC_PAGE_WELCOME, CRect(11, 76, 166, 144)},     {IDC_STATUS_TEXT, CRect(179, 410, 723, 478)},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(RectIn(dialog, *dialog.GetDlgItem(row.id)), row.pixels);
    }
    // The pages fill 315 x 141 dialog units of the page area.
    for (CDialog* page :
         {static_cast<CDialog*>(&dialog.m_selectionPage), static_cast<CDialog*>(&dialog.m_recognitionPage)})
    {
        CRect pageRect;
        page->GetClientRect(&pageRect);
        // 315 by 141 dialog units come out as 551 by 282 pixels.
        EXPECT_EQ(pageRect.Size(), CSize(551, 282));
    }
    CSize skin = dialog.m_skinBitmaps[47].GetSize();
    EXPECT_EQ(skin, CSize(730, 486));
}

TEST_F(MainWindowTest, StartsWithoutAPageAndEntersTheFirstOnTimer1)
{
    EXPECT_EQ(dialog.Page(), PAGE_NONE);
    EXPECT_EQ(dialog.ProgressPercent(), -1);
    CString title;
    dialog.GetWindowText(title);
    EXPECT_EQ(title, CString("Tarvo Velmix Device Manager"));
    CMenu* systemMenu = dialog.GetSystemMenu(FALSE);
    ASSERT_NE(systemMenu, nullptr);
    CString about;
    // Command 16 on the system menu is the About entry.
    systemMenu->GetMenuString(16, about, MF_BYCOMMAND);
    EXPECT_EQ(about, CString("&About Updater..."));
    clock.Advance(99);
    PumpMessages();
    EXPECT_EQ(dialog.Page(), PAGE_NONE);
    Start();
    EXPECT_EQ(dialog.Page(), PAGE_WELCOME);
    EXPECT_TRUE(dialog.m_selectionPage.IsWindowVisible());
    EXPECT_FALSE(dialog.m_recognitionPage.IsWindowVisible());
    EXPECT_EQ(dialog.m_selectionPage.GetParent()->GetParent(), &dialog);
    CString tip;
    dialog.m_toolTip.GetText(tip, &dialog.m_closeButton);
    EXPECT_EQ(tip, CString("Close"));
}

TEST_F(MainWindowTest, EscNeverCloses)
{
    Start();
    UiPressKey(dialog, VK_ESCAPE);
    // Both the Esc key and an IDCANCEL command must leave the window open.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST(MainWindowCloseTest, XClosesOnlyWhenNotBusyAndNoListIsOpen)
{
    RegisterProgramResources();
    FakeClock clock;
    CUpdaterDlg dialog;
    std::vector<std::string> steps;
    // The hook runs once the modal dialog is shown, and the whole sequence runs inside that modal
    // loop.
    ScopedModalHook hook(
        [&](CDialog&)
        {
            clock.Advance(100);
            PumpMessages();
            // While a run is in progress, neither the close button nor WM_CLOSE may close the
            // window.
            dialog.RunStarted();
            UiClick(dialog.m_closeButton);
            dialog.SendMessage(WM_CLOSE);
            steps.push_back(IsWindow(dialog.m_hWnd) ? "open while busy" : "closed while busy");
            dialog.RunEnded();
            dialog.SubPageListOpened();
            dialog.SendMessage(WM_CLOSE);
            steps.push_back(dialog.IsWindowVisible() ? "open with the list" : "closed with the list");
            dialog.SubPageListClosed();
            // Idle with no list open, this click ends DoModal with IDOK.
            UiClick(dialog.m_closeButton);
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(steps, (std::vector<std::string>{"open while busy", "open with the list"}));
}

TEST_F(MainWindowTest, ClickWhileTheSubPageListIsOpenOnlyClosesIt)
{
    Start();
    UiClick(dialog.m_nextButton);
    EXPECT_EQ(dialog.commands, std::vector<std::string>{"next"});

    dialog.commands.clear();
    dialog.SubPageListOpened();
    UiClick(dialog.m_nextButton);
    // A click on free background is also routed as a sub-page tab click, so the open list is
    // closed.
    UiClickAt(dialog, CPoint(300, 20)); // free background
    EXPECT_EQ(dialog.commands, (std::vector<std::string>{"sub-page tab", "sub-page tab"}));

    dialog.commands.clear();
    dialog.m_subPageButtonSecond.ShowWindow(SW_SHOW);
    dialog.m_subPageButtonSecond.EnableWindow(TRUE);
    UiClick(dialog.m_subPageButtonSecond);
    // A click on the tab itself is recorded once, not twice.
    EXPECT_EQ(dialog.commands, std::vector<std::string>{"sub-page tab"}) << "the tab itself clicks once";
}

TEST_F(MainWindowTest, WaitCursorWhileBusyOverTheFrameAndItsPages)
{
    Start();
    CRect next = RectIn(dialog, dialog.m_nextButton);
    CRect page = RectIn(dialog, dialog.m_pageArea);
    dialog.RunStarted();
    for (CPoint point : {next.CenterPoint(), page.CenterPoint(), CPoint(300, 20)})
    {
        SCOPED_TRACE(point.x);
        ::SetCursor(LoadStandardCursor(IDC_ARROW));
        InjectMouseMove(&dialog, point);
        EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_WAIT));
    }
    dialog.RunEnded();
    InjectMouseMove(&dialog, next.CenterPoint());
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_ARROW));
}

TEST_F(MainWindowTest, PictureShowsTheSkinnedFrameWithTheFirstPageButtonPressed)
{
    Start();
    CBitmap picture;
    ASSERT_TRUE(GrabWindow(&dialog, picture));
    EXPECT_EQ(picture.GetSize(), CSize(730, 486));
    CRect welcome = RectIn(dialog, dialog.m_pageButtons[0]);
    CRect recognition = RectIn(dialog, dialog.m_pageButtons[1]);
    // Client coordinates are one pixel inside the window's thin border.
    EXPECT_EQ(GetBitmapPixel(picture, welcome.left + 6, welcome.top + 6), RGB(243, 122, 31));
    EXPECT_EQ(GetBitmapPixel(picture, recognition.left + 6, recognition.top + 6), RGB(255, 255, 255));
    // Pixel (0, 0) belongs to the border, which is black.
    EXPECT_EQ(GetBitmapPixel(picture, 0, 0), RGB(0, 0, 0));
    CRect setting = RectIn(dialog, dialog.m_pageButtons[4]);
    EXPECT_EQ(setting.TopLeft(), RectIn(dialog, dialog.m_pageButtons[3]).TopLeft())
        << "DEVICE SETTING takes the place of the hidden FIRMWARE RESTORE button";
    EXPECT_FALSE(dialog.m_pageButtons[3].IsWindowVisible());
}
