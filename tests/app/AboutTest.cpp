// The About box (texts in the UI language, white background, the hidden help
// button, the ways it opens) and the painted static's transparent key.
#include "app/CAboutDlg.h"
#include "app/CMyStatic.h"
#include "app/CUpdaterDlg.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"
#include "tests/support/UiDriver.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

// Resources are registered once for the suite, and each test gets a freshly created, shown main
// window.
class AboutTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
        main.ShowWindow(SW_SHOW);
    }

    // Declared before main, the clock is constructed first and destroyed last.
    FakeClock clock;
    CUpdaterDlg main;
};

TEST_F(AboutTest, NamesTheProductAndVersionInTheUiLanguage)
{
    struct Row
    {
        int language;
        const char* title;
    };
    // A null title means the expected text is built from the language's version word.
    const Row rows[] = {
        {UI_LANG_ENGLISH, "Tarvo Velmix Device Manager Version 1.2"},
        {UI_LANG_GERMAN, "Tarvo Velmix Device Manager Version 1.2"},
        {UI_LANG_RUSSIAN, nullptr},
    };
    // Loaded for comparison: a pixel of the box's picture is checked against this bitmap.
    CBitmap information;
    ASSERT_TRUE(information.LoadBitmap(IDB_INFORMATION));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.language);
        main.UiLanguageChosen(row.language);
        // The hook runs while the box is modal; the OK click closes it, so UiClick on the main
        // button returns.
        ScopedModalHook hook(
            [&](CDialog& shown)
            {
                auto& about = dynamic_cast<CAboutDlg&>(shown);
                CString expected =
                    row.title ? CString(row.title)
                              : "Tarvo Velmix Device Manager " + GetTextVersion(row.language) + " 1.2";
                EXPECT_EQ(UiText(about.m_titleText), expected);
                EXPECT_EQ(UiText(about.m_secondLineText), GetTextCopyright(row.language));
                EXPECT_EQ(UiText(about.m_okButton), GetTextOk(row.language));
                EXPECT_FALSE(about.m_helpButton.IsWindowVisible());
                EXPECT_FALSE(about.m_helpButton.IsWindowEnabled());
                CRect client;
                about.GetClientRect(&client);
                // A point 3 pixels inside the bottom-right corner samples the background, expected
                // pure white.
                EXPECT_EQ(UiPixel(about, client.right - 3, client.bottom - 3), RGB(255, 255, 255));
                CRect picture;
                about.m_picture.GetWindowRect(&picture);
                about.ScreenToClient(&picture);
                // The control's pixel at 32,32 must equal the information bitmap's pixel at 32,32.
                EXPECT_EQ(UiPixel(about, picture.left + 32, picture.top + 32),
                          GetBitmapPixel(information, 32, 32));
                UiClick(about.m_okButton);
            });
        UiClick(main.m_aboutButton);
        // Exactly one box for each click.
        EXPECT_EQ(hook.Count(), 1);
    }
    // Without this, the Russian row could test nothing beyond what the English row already does.
    EXPECT_NE(GetTextVersion(UI_LANG_RUSSIAN), CString("Version"));
}

TEST_F(AboutTest, OpensFromTheButtonAndTheMenuOnlyWhenIdle)
{
    // Any box that opens is dismissed with Escape, so a wrong opening would only show up in the
    // count.
    ScopedModalHook hook([](CDialog& shown) { UiPressKey(shown, VK_ESCAPE); });
    // While a run is busy, neither the button nor the menu may open the box; while the sub-page
    // list is open, the menu may not.
    main.RunStarted();
    UiClick(main.m_aboutButton);
    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_ABOUT, 0));
    PumpMessages();
    main.RunEnded();
    main.SubPageListOpened();
    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_ABOUT, 0));
    PumpMessages();
    main.SubPageListClosed();
    EXPECT_EQ(hook.Count(), 0);

    // The menu item posts the button's command: the box opens once the handler has returned.
    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_ABOUT, 0));
    EXPECT_EQ(hook.Count(), 0);
    PumpMessages();
    EXPECT_EQ(hook.Count(), 1);
    // The button opens the box synchronously, unlike the menu's posted command.
    UiClick(main.m_aboutButton);
    EXPECT_EQ(hook.Count(), 2);
}

namespace
{
constexpr COLORREF kBackground = RGB(0, 0, 200);
constexpr COLORREF kPicture = RGB(200, 0, 0);
// One step below white in red, so it checks that only the exact key colour is replaced.
constexpr COLORREF kNearWhite = RGB(254, 255, 255);

// 30 x 20: white backdrop, a red block at (10, 5) of 10 x 10, a near-white
// pixel row at y = 17.
void MakePicture(CBitmap& bitmap)
{
    // The top-left pixel is white, which is the colour that the painted static treats as its key.
    bitmap.CreateBitmap(30, 20);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 30, 20, RGB(255, 255, 255));
    dc.FillSolidRect(10, 5, 10, 10, kPicture);
    dc.FillSolidRect(0, 17, 30, 1, kNearWhite);
    dc.SelectObject(old);
    dc.DeleteDC();
}

void MakeBackground(CBitmap& bitmap, int width, int height)
{
    bitmap.CreateBitmap(width, height);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, width, height, kBackground);
    dc.SelectObject(old);
    dc.DeleteDC();
}
} // namespace

// Every pixel of the picture's top-left colour shows m_background, and SS_CENTERIMAGE does not
// move the picture off the control's top-left.
TEST(PaintedStaticTest, TopLeftColourOfThePictureShowsTheBackground)
{
    InitUiApplication();
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "Host", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 80), nullptr, 0));
    CMyStatic picture;
    ASSERT_TRUE(
        picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE, CRect(10, 10, 70, 50), &host));
    CBitmap image;
    MakePicture(image);
    // 60 x 40 matches the control's rectangle from 10,10 to 70,50.
    MakeBackground(picture.m_background, 60, 40);
    picture.SetBitmap(image);
    PumpMessages();
    struct Row
    {
        CPoint point;
        COLORREF colour;
    };
    const Row rows[] = {
        {{0, 0}, kBackground},   // the key colour itself
        {{25, 3}, kBackground},  // pure white inside the picture
        {{12, 7}, kPicture},     // drawn at the top-left corner, not centred
        {{5, 17}, kNearWhite},   // near-white is drawn
        {{40, 10}, kBackground}, // beyond the picture's width
        {{10, 30}, kBackground}, // beyond its height
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.point.x << "," << row.point.y);
        EXPECT_EQ(UiPixel(picture, row.point.x, row.point.y), row.colour);
    }
}

// Only picture pixels are checked; what shows outside or under the key colour is left unasserted.
TEST(PaintedStaticTest, WithoutABackgroundOnlyThePictureIsDrawn)
{
    InitUiApplication();
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, "Host", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 80), nullptr, 0));
    CMyStatic picture;
    ASSERT_TRUE(picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(10, 10, 70, 50), &host));
    CBitmap image;
    MakePicture(image);
    picture.SetBitmap(image);
    PumpMessages();
    EXPECT_EQ(UiPixel(picture, 12, 7), kPicture);
    EXPECT_EQ(UiPixel(picture, 5, 17), kNearWhite);
}
