// The DEVICE RECOGNITION page in a stand-in main window: its controls,
// instruction texts and the texts with which the recognition reports its outcome.
#include "device/CDialogDeviceRecognition.h"
#include "platform/core/ShellOpen.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/InputInjection.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "tests/support/host/PageHostFake.h"
#include "text/HelpTexts.h"
#include "text/RecognitionPageTexts.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Counts printf-style placeholders, treating each '%' as the start of a two-character pair, so
// "%%" is an escaped percent and does not count. For example, in "50%% of %s" the first pair is
// skipped and "%s" counts, giving 1. A lone '%' in the last position is never counted because the
// loop stops one character before the end.
int CountPlaceholders(const CString& text)
{
    int count = 0;
    for (int i = 0; i + 1 < text.GetLength(); ++i)
        if (text[i] == '%')
        {
            if (text[i + 1] != '%')
                ++count;
            ++i;
        }
    return count;
}

// Reads a control's current caption so tests can compare it with the expected text.
CString WindowText(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}
} // namespace

class RecognitionPageTest : public ::testing::Test
{
protected:
    // Registered once for the whole suite, so both the dialog template and the text lookups
    // resolve in every test, including the tests that have no fixture.
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        // Any request to open a document or link is recorded in opened instead of being launched.
        // TearDown puts back the default opener so later suites are not affected.
        SetShellOpenerForTesting(
            [this](const CString& target)
            {
                opened.push_back(target.str());
                return TRUE;
            });
        // The main window must exist before the page, because the page is created as a child of
        // its page area.
        ASSERT_TRUE(main.Create());
        ASSERT_TRUE(page.Create(IDD_DEVICE_RECOGNITION, &main.m_pageArea));
        main.ShowWindow(SW_SHOW);
        // Page 2 shown, as the main window shows it.
        DeviceEdit(main)->m_productId = 0x4D10;
        // Follows the main window's order for entering page 2: announce the page, show it, reset
        // it in mode 0, then pump messages so visibility and painting are settled before any test
        // checks them.
        main.PageShown(PAGE_RECOGNITION);
        page.ShowWindow(SW_SHOW);
        page.ResetPage(0);
        PumpMessages();
    }
    void TearDown() override { SetShellOpenerForTesting(nullptr); }
    // The main window's language change: on page 2 it resets the page's view.
    void ChangeLanguage(int language)
    {
        main.UiLanguageChosen(language);
        page.ResetView();
    }

    // Declaration order matters: main is built before page, which takes it in its constructor, and
    // page is destroyed before main.
    FakeClock clock;
    PageHostFake main;
    CDialogDeviceRecognition page{main};
    std::vector<std::string> opened;
};

// Sets a progress value before re-entering the page, to show that entering clears it. A percent of
// -1 means no bar is shown.
TEST_F(RecognitionPageTest, EnteringShowsTheInstructionsAndAnEmptyBrowserOnlyAndHidesTheProgress)
{
    // The window takes the bar away as it changes to the page.
    main.ProgressMade(40);
    main.PageShown(PAGE_RECOGNITION);
    page.ResetPage(0);
    EXPECT_EQ(main.ProgressPercent(), -1);
    EXPECT_EQ(WindowText(page.m_instructionText),
              "1. Power off your product and connect it to your PC using the supplied USB cable.\n\n"
              "2. Press the [NEXT >] button.\r\n");
    EXPECT_TRUE(page.m_instructionText.IsWindowVisible());
    EXPECT_TRUE(page.m_browser.IsWindowVisible());
    // A white pixel inside the browser control stands for a blank page with no document loaded.
    EXPECT_EQ(UiPixel(page.m_browser, 20, 20), RGB(255, 255, 255)) << "a blank page: no document";
    // These are the controls used to report the recognition outcome. Each one must stay hidden
    // until a result exists, and SCOPED_TRACE names the failing control by its ID.
    for (CWnd* hidden : std::vector<CWnd*>{&page.m_edit, &page.m_richEdit, &page.m_noticeText,
                                           &page.m_vendorProductsButton, &page.m_oemProductsButton})
    {
        SCOPED_TRACE(hidden->GetDlgCtrlID());
        EXPECT_FALSE(hidden->IsWindowVisible());
    }
    EXPECT_FALSE(page.m_vendorProductsButton.IsWindowEnabled());
    EXPECT_FALSE(page.m_oemProductsButton.IsWindowEnabled());
    // The instruction text is bold, one unit taller than the page's font.
    LOGFONT pageFont, bold;
    ASSERT_TRUE(page.GetFont()->GetLogFont(&pageFont));
    ASSERT_TRUE(page.m_instructionText.GetFont()->GetLogFont(&bold));
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(bold.lfHeight, pageFont.lfHeight + 1);
}

TEST_F(RecognitionPageTest, LanguageChangeRebuildsTheInstructionsAndLoadsNoDocument)
{
    ASSERT_EQ(main.Page(), PAGE_RECOGNITION);
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        // Switches to some other language first (French when the target is English), so the second
        // call is always a real change back to the target language.
        ChangeLanguage(language == UI_LANG_ENGLISH ? UI_LANG_FRENCH : language);
        ChangeLanguage(language);
        EXPECT_EQ(WindowText(page.m_instructionText), GetTextConnectInstructions(language));
        // The instructions must quote the localized caption of the NEXT button in brackets, so the
        // text matches the button the user actually sees.
        EXPECT_NE(WindowText(page.m_instructionText).Find("[" + GetTextNext(language) + " >]"), -1);
        EXPECT_EQ(UiPixel(page.m_browser, 20, 20), RGB(255, 255, 255));
    }
}

TEST_F(RecognitionPageTest, ReconnectInstructionsFollowThePageMode)
{
    // Mode 1 gives the unplug-and-power-cycle steps, and mode 0 gives steps that begin with
    // disconnecting Bluetooth devices. For mode 0 only the first line is compared.
    page.ResetPage(1);
    EXPECT_EQ(page.GetTextReconnectInstructions(),
              "1. Unplug the USB cable from PC.\n\n"
              "2. Power off your Tarvo product and connect it with PC \n    by the USB cable.\n\n"
              "3. Power on your Tarvo product.\n\n\n"
              "4. Press the [NEXT >] button.\r\n");
    page.ResetPage(0);
    EXPECT_EQ(page.GetTextReconnectInstructions().Left(46),
              "1. Disconnect all Bluetooth devices from PC.\n\n");
}

TEST_F(RecognitionPageTest, BusyMainWindowShowsTheWaitCursorOverThePage)
{
    CRect client;
    page.GetClientRect(&client);
    // While a run is in progress the page must show the wait cursor. The arrow is set explicitly
    // first, so the wait cursor can only come from the page's handling of the mouse move, and
    // after RunEnded the same move must give the arrow back.
    main.RunStarted();
    ::SetCursor(LoadStandardCursor(IDC_ARROW));
    InjectMouseMove(&page.m_instructionText, CPoint(5, 5));
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_WAIT));
    main.RunEnded();
    InjectMouseMove(&page.m_instructionText, CPoint(5, 5));
    EXPECT_EQ(GetCursor(), LoadStandardCursor(IDC_ARROW));
}

TEST(RecognitionPageTexts, EnglishTextsAndFillIns)
{
    const CString support = GetTechnicalSupportEmailAddress();
    const CString sendLog = "Send email to Technical Support (" + support +
                            ") with diagnostic log which can be created by pressing the right mouse button "
                            "and selecting [Diagnostic Log] menu.\n";
    // 0 is English, and out-of-range indices such as -1, 13 and 99 must all fall back to the
    // English texts.
    for (int language : {0, -1, 13, 99})
    {
        SCOPED_TRACE(language);
        EXPECT_EQ(GetTextDeviceActivated(language), "Device activated");
        // The word is chosen by the parity of the count: odd counts (5, 7) give "less" and even
        // counts (6, 8) give "more".
        EXPECT_EQ(GetTextUsbInterfacesLessOrMore(5, language), "less USB interface(s)");
        EXPECT_EQ(GetTextUsbInterfacesLessOrMore(7, language), "less USB interface(s)");
        EXPECT_EQ(GetTextUsbInterfacesLessOrMore(6, language), "more USB interface(s)");
        EXPECT_EQ(GetTextUsbInterfacesLessOrMore(8, language), "more USB interface(s)");
        EXPECT_EQ(GetTextOddUsbInterfaces(language), "odd USB interface(s)");
        EXPECT_EQ(GetTextPressNextStep(3, language), "3. Press the [NEXT >] button.\r\n");
        EXPECT_EQ(GetTextSendDiagnosticLog(language), sendLog);
        EXPECT_EQ(GetTextUsbInterfaceCountMismatch(FALSE, 6, language),
                  "USB interface(s) more than expected is(are) found.\n" + sendLog);
        EXPECT_EQ(GetTextUsbInterfaceCountMismatch(TRUE, 7, language),
                  "USB interface(s) less than expected is(are) obtained.\n" + sendLog);
        EXPECT_EQ(GetTextUsbInterfaceProblem(language), "There is problem in the USB interface.\n" + sendLog);
        EXPECT_EQ(GetTextOtherDeviceRecognized(language),
                  "A device other than the %s is recognized. Select the appropriate device.\n");
        EXPECT_EQ(GetTextActivatedRecognizeAgain(language),
                  "Device has successfully been activated upon recognition.\nFollow the instructions to "
                  "recognize the device again.\n\n%s");
    }
}

// In these languages the phrase for how the interfaces were obtained or found comes before the
// comparison. The test checks that the Russian fewer-case text starts with its phrase, that the
// Chinese phrase is at offset 0, and that the German phrase appears at offset 20.
TEST(RecognitionPageTexts, RussianAndChineseNameHowTheInterfacesCameBeforeHowMany)
{
    EXPECT_EQ(GetTextUsbInterfaceCountMismatch(TRUE, 5, UI_LANG_RUSSIAN).Left(56),
              "Получено интерфейсов USB меньше");
    EXPECT_EQ(GetTextUsbInterfaceCountMismatch(FALSE, 8, UI_LANG_CHINESE).Find("找到的USB接口比预期多。"), 0);
    EXPECT_EQ(GetTextUsbInterfaceCountMismatch(FALSE, 8, UI_LANG_GERMAN).Find("mehr als erwartet (gefunden)"),
              20);
}

// For each text, every non-English language must differ from English and must keep English's
// placeholder count. Only the two texts that take a %s have one placeholder.
TEST(RecognitionPageTexts, EveryLanguageIsTranslatedAndKeepsThePlaceholders)
{
    struct Row
    {
        const char* name;
        CString (*text)(int language);
        int placeholders;
    };
    const Row rows[] = {
        {"activated", GetTextDeviceActivated, 0},
        {"fewer", [](int l) { return GetTextUsbInterfacesLessOrMore(5, l); }, 0},
        {"more", [](int l) { return GetTextUsbInterfacesLessOrMore(6, l); }, 0},
        {"odd", GetTextOddUsbInterfaces, 0},
        {"connect", GetTextConnectInstructions, 0},
        {"reconnect unplug", [](int l) { return GetTextReconnectInstructions(1, l); }, 0},
        {"reconnect bluetooth", [](int l) { return GetTextReconnectInstructions(0, l); }, 0},
        {"activated again", GetTextActivatedRecognizeAgain, 1},
        {"send log", GetTextSendDiagnosticLog, 0},
        {"mismatch", [](int l) { return GetTextUsbInterfaceCountMismatch(TRUE, 5, l); }, 0},
        {"problem", GetTextUsbInterfaceProblem, 0},
        {"other device", GetTextOtherDeviceRecognized, 1},
    };
    // The language loop starts at 1 because language 0 is the English reference that the other
    // languages are compared against.
    for (const Row& row : rows)
        for (int language = 1; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(std::string(row.name) + " " + std::to_string(language));
            CString text = row.text(language);
            EXPECT_NE(text, row.text(UI_LANG_ENGLISH));
            EXPECT_EQ(CountPlaceholders(text), row.placeholders) << text.str();
        }
    // This loop includes English. Every language must name the support address and the bracketed
    // Diagnostic Log menu item. The Bluetooth reconnect text must keep the product name and its
    // fourth step.
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        EXPECT_NE(GetTextSendDiagnosticLog(language).Find(GetTechnicalSupportEmailAddress()), -1);
        EXPECT_NE(GetTextSendDiagnosticLog(language).Find("[" + GetTextDiagnosticLog(language) + "]"), -1);
        EXPECT_NE(GetTextReconnectInstructions(0, language).Find("Tarvo"), -1);
        EXPECT_NE(GetTextReconnectInstructions(0, language).Find("4. "), -1);
    }
}
