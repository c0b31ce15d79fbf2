// Tab through the main window's first two pages, the About box and the
// language dialog: every stop is a control that shows the focus in its own
// pixels, and a radio group is one stop, at its checked button. The marks of
// the buttons at the window's top edge keep off the skin's band there.
#include "app/CAboutDlg.h"
#include "app/CDialogLanguageManager.h"
#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "res/LanguageDialogRows.h"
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
// The pixels of the control's picture that differ between two grabs.
int DifferingPixels(const CBitmap& a, const CBitmap& b)
{
    BITMAP sizeA{}, sizeB{};
    a.GetBitmap(&sizeA);
    b.GetBitmap(&sizeB);
    if (sizeA.bmWidth != sizeB.bmWidth || sizeA.bmHeight != sizeB.bmHeight)
        return -1;
    int differing = 0;
    for (int y = 0; y < sizeA.bmHeight; ++y)
        for (int x = 0; x < sizeA.bmWidth; ++x)
            differing += GetBitmapPixel(a, x, y) != GetBitmapPixel(b, x, y);
    return differing;
}

struct Stop
{
    int id;
    int markPixels; // pixels of the control that change with the focus
};

// Walks Tab from the focused control once round the cycle. Each control is
// grabbed while it has the focus and again while its window holds it.
std::vector<Stop> WalkTabCycle(CWnd& window)
{
    std::vector<Stop> stops;
    CWnd* first = CWnd::GetFocus();
    if (!first)
        return stops;
    CWnd* focused = first;
    for (int step = 0; step < 40; ++step)
    {
        EXPECT_NE(dynamic_cast<CButton*>(focused), nullptr)
            << "stop " << focused->GetDlgCtrlID() << " is a control the keyboard uses";
        EXPECT_TRUE(focused->IsWindowVisible() && focused->IsWindowEnabled()) << focused->GetDlgCtrlID();
        CBitmap withFocus, without;
        EXPECT_TRUE(GrabWindow(focused, withFocus));
        window.SetFocus();
        EXPECT_TRUE(GrabWindow(focused, without));
        stops.push_back({focused->GetDlgCtrlID(), DifferingPixels(withFocus, without)});
        focused->SetFocus();
        UiPressKey(window, VK_TAB);
        CWnd* next = CWnd::GetFocus();
        if (!next || next == first)
            break;
        focused = next;
    }
    EXPECT_EQ(CWnd::GetFocus(), first) << "Tab comes round to where it started";
    return stops;
}

std::string Describe(const std::vector<Stop>& stops)
{
    std::string text;
    for (const Stop& stop : stops)
        text += std::to_string(stop.id) + " (" + std::to_string(stop.markPixels) + " px) ";
    return text;
}

// A clear mark: more than a few stray pixels of the control change.
constexpr int kClearMark = 40;

void ExpectCycle(const std::vector<Stop>& stops, const std::vector<int>& expected)
{
    SCOPED_TRACE(Describe(stops));
    ::testing::Test::RecordProperty("stops", Describe(stops));
    std::vector<int> ids;
    for (const Stop& stop : stops)
    {
        ids.push_back(stop.id);
        EXPECT_GE(stop.markPixels, kClearMark) << "control " << stop.id << " shows its focus";
    }
    EXPECT_EQ(ids, expected);
}

// Rows from the window's top that are one edge colour (black or orange) all
// across the columns of the rectangle.
int EdgeBandRows(const CBitmap& window, const CRect& columns)
{
    int row = 0;
    for (;; ++row)
        for (int x = columns.left; x < columns.right; ++x)
        {
            COLORREF pixel = GetBitmapPixel(window, x, row);
            if (pixel != RGB(0, 0, 0) && pixel != RGB(243, 122, 31))
                return row;
        }
}

int RadioIdOf(int language)
{
    for (const LanguageDialogRow& row : g_languageDialogRows)
        if (row.language == language)
            return row.radioId;
    return 0;
}
} // namespace

class KeyboardFocusTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
        main.ShowWindow(SW_SHOW);
        clock.Advance(100); // the main window enters page 1
        PumpMessages();
    }

    FakeClock clock;
    CUpdaterDlg main;
};

// The frame's enabled buttons in creation order: the WELCOME picture and the
// recognition page's help area are no stops, hidden and disabled buttons
// (the page buttons of pages not open yet, the tabs, ACTION, the links, BACK
// on page 1) neither.
TEST_F(KeyboardFocusTest, PagesOneAndTwoStopOnlyAtControlsThatShowTheFocus)
{
    ASSERT_EQ(main.Page(), PAGE_WELCOME);
    ASSERT_EQ(CWnd::GetFocus(), &main.m_nextButton) << "the WELCOME page hands the focus to NEXT";
    ExpectCycle(WalkTabCycle(main), {IDC_NEXT, IDC_LANGUAGE_FLAG, IDC_ABOUT, IDOK, IDC_PAGE_WELCOME});

    UiClick(main.m_nextButton);
    PumpMessages();
    ASSERT_EQ(main.Page(), PAGE_RECOGNITION);
    main.m_nextButton.SetFocus();
    ExpectCycle(WalkTabCycle(main), {IDC_NEXT, IDC_LANGUAGE_FLAG, IDC_ABOUT, IDOK, IDC_PAGE_WELCOME,
                                     IDC_PAGE_RECOGNITION, IDC_BACK});
}

TEST_F(KeyboardFocusTest, TheAboutBoxOpensWithTheFocusOnItsMarkedOk)
{
    std::vector<Stop> stops;
    ScopedModalHook hook(
        [&](CDialog& shown)
        {
            auto& about = dynamic_cast<CAboutDlg&>(shown);
            EXPECT_EQ(CWnd::GetFocus(), &about.m_okButton);
            stops = WalkTabCycle(about);
            about.EndDialog(IDOK);
        });
    UiClick(main.m_aboutButton);
    EXPECT_EQ(hook.Count(), 1);
    ExpectCycle(stops, {IDOK});
}

// The focus marks of the flag, "?" and "X": every pixel the focus changes
// lies inside the control, and none on the window's top edge (its frame line
// and the orange band) that the buttons reach into.
TEST_F(KeyboardFocusTest, TheMarksOfTheTopEdgeButtonsStayInsideThemBelowTheEdgeBand)
{
    CRect window;
    main.GetWindowRect(&window);
    for (CButton* button :
         {static_cast<CButton*>(&main.m_languageFlag), &main.m_aboutButton, &main.m_closeButton})
    {
        SCOPED_TRACE(button->GetDlgCtrlID());
        CRect area; // in the window's picture
        button->GetWindowRect(&area);
        area.OffsetRect(-window.left, -window.top);
        CBitmap withFocus, without;
        main.SetFocus();
        ASSERT_TRUE(GrabWindow(&main, without));
        button->SetFocus();
        ASSERT_TRUE(GrabWindow(&main, withFocus));
        const int edge = EdgeBandRows(without, area);
        if (button != &main.m_languageFlag)
        {
            ASSERT_GT(edge, area.top) << "the button reaches into the window's edge";
        }
        int mark = 0, outside = 0, onEdge = 0;
        BITMAP size{};
        without.GetBitmap(&size);
        for (int y = 0; y < size.bmHeight; ++y)
            for (int x = 0; x < size.bmWidth; ++x)
            {
                if (GetBitmapPixel(withFocus, x, y) == GetBitmapPixel(without, x, y))
                    continue;
                ++mark;
                outside += !area.PtInRect(CPoint(x, y));
                onEdge += y < edge;
            }
        EXPECT_GE(mark, kClearMark) << "the button shows its focus";
        EXPECT_EQ(outside, 0) << "pixels of the mark outside the button";
        EXPECT_EQ(onEdge, 0) << "pixels of the mark on the top " << edge << " rows, the window's edge";
    }
}

// Opened in three languages, the dialog starts at the checked radio button;
// the thirteen radio buttons are one stop, then OK and Cancel.
TEST_F(KeyboardFocusTest, TheLanguageDialogOpensAtTheCheckedRadioAndTabsOverItsGroupOnce)
{
    for (int language : {UI_LANG_ENGLISH, UI_LANG_JAPANESE, UI_LANG_POLISH})
    {
        SCOPED_TRACE(language);
        main.UiLanguageChosen(language);
        std::vector<Stop> stops;
        int firstFocus = 0;
        ScopedModalHook hook(
            [&](CDialog& shown)
            {
                firstFocus = CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
                stops = WalkTabCycle(shown);
                shown.EndDialog(IDCANCEL);
            });
        main.OnManagerLanguage();
        ASSERT_EQ(hook.Count(), 1);
        EXPECT_EQ(firstFocus, RadioIdOf(language));
        ExpectCycle(stops, {RadioIdOf(language), IDOK, IDCANCEL});
    }
}

// The message box leaves the focus where it was, so Enter keeps meaning OK
// (or nothing without OK); Tab enters its buttons, OK first.
TEST_F(KeyboardFocusTest, TabEntersTheMessageBoxAtOkAndWalksItsButtons)
{
    std::vector<Stop> stops;
    ScopedModalHook hook(
        [&](CDialog& shown)
        {
            UiPressKey(shown, VK_TAB);
            EXPECT_EQ(CWnd::GetFocus(), shown.GetDlgItem(IDOK));
            stops = WalkTabCycle(shown);
            shown.EndDialog(IDCANCEL);
        });
    CDialogMessageBox box(&main);
    CSize size(400, 130);
    box.Setup("Save?", 0, "NO", "YES", &size);
    box.DoModal();
    ExpectCycle(stops, {IDOK, IDCANCEL});
}
// From NEXT, where the WELCOME page puts the focus, Tab reaches the flag;
// Return and Space there open the language dialog as a click does, and the
// language picked with the keyboard alone is taken.
TEST_F(KeyboardFocusTest, ReturnOrSpaceOnTheFlagOpensTheLanguageDialog)
{
    for (UINT key : {VK_RETURN, VK_SPACE})
    {
        SCOPED_TRACE(key);
        main.UiLanguageChosen(UI_LANG_ENGLISH);
        ScopedModalHook hook(
            [&](CDialog& shown)
            {
                ASSERT_NE(dynamic_cast<CDialogLanguageManager*>(&shown), nullptr);
                EXPECT_EQ(CWnd::GetFocus(), shown.GetDlgItem(RadioIdOf(UI_LANG_ENGLISH)));
                UiPressKey(shown, VK_DOWN); // the next row's radio button
                UiPressKey(shown, VK_TAB);  // OK
                UiPressKey(shown, key);
            });
        main.m_nextButton.SetFocus();
        UiPressKey(main, VK_TAB);
        ASSERT_EQ(CWnd::GetFocus(), &main.m_languageFlag);
        UiPressKey(main, key);
        EXPECT_EQ(hook.Count(), 1);
        EXPECT_NE(main.UiLanguage(), UI_LANG_ENGLISH) << "the row below English, picked by the keyboard";
    }
}
