// Every caption of the main window's buttons and of the program's dialogs fits
// its button in all thirteen languages, clear of the focus mark: the text as
// the button's font measures it against the room the button draws it in.
#include "app/CAboutDlg.h"
#include "app/CDialogLanguageManager.h"
#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "platform/ui/ControlTextFit.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/MainWindowCaptions.h"
#include "tests/support/ModalHook.h"
#include "tests/support/UiDriver.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The caption's width against the button's room; a line of the report when it does not fit.
std::string Misfit(const char* where, CWnd& button, int room)
{
    ControlTextFit fit;
    if (!MeasureControlText(button, fit))
        return std::string(where) + ": control " + std::to_string(button.GetDlgCtrlID()) + " shows no text\n";
    if (fit.needed.cx <= room)
        return "";
    return std::string(where) + ": \"" + fit.text.str() + "\" needs " + std::to_string(fit.needed.cx) +
           " px in " + std::to_string(room) + "\n";
}

// A push button of a dialog: the room its frame and focus mark leave.
std::string PushButtonMisfit(const char* where, CButton& button)
{
    ControlTextFit fit;
    if (!MeasureControlText(button, fit))
        return std::string(where) + ": shows no text\n";
    return Misfit(where, button, fit.room.cx);
}
} // namespace

class CaptionFitTest : public ::testing::TestWithParam<int>
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
        main.ShowWindow(SW_SHOW);
        clock.Advance(100);
        PumpMessages();
        main.UiLanguageChosen(GetParam());
        main.SetBoldFonts();
    }

    FakeClock clock;
    CUpdaterDlg main;
};

TEST_P(CaptionFitTest, EveryMainWindowButtonCaptionFitsInsideItsFocusMark)
{
    const int language = GetParam();
    std::vector<MainWindowCaption> captions = MainWindowCaptions(main, language);
    captions.push_back({main.m_aboutButton, "?"});
    captions.push_back({main.m_closeButton, "X"});
    captions.push_back({main.m_detailsButton, "..."});
    std::string report;
    for (const MainWindowCaption& caption : captions)
    {
        ShowCaption(main, caption.button, caption.text);
        CRect client;
        caption.button.GetClientRect(&client);
        CRect room = CUpdaterDlg::GetButtonCaptionRect(caption.button.GetDlgCtrlID(), client);
        EXPECT_LT(room.Width(), client.Width()) << "the focus mark takes its room";
        report += Misfit("main window", caption.button, room.Width());
    }
    EXPECT_TRUE(report.empty()) << report;
}

TEST_P(CaptionFitTest, TheDialogsButtonCaptionsFitInsideTheirFocusMark)
{
    const int language = GetParam();
    std::string report;
    ScopedModalHook hook(
        [&](CDialog& shown)
        {
            if (auto* about = dynamic_cast<CAboutDlg*>(&shown))
                report += PushButtonMisfit("About OK", about->m_okButton);
            if (auto* dialog = dynamic_cast<CDialogLanguageManager*>(&shown))
            {
                report += PushButtonMisfit("language OK", dialog->m_okButton);
                report += PushButtonMisfit("language Cancel", dialog->m_cancelButton);
            }
            if (auto* box = dynamic_cast<CDialogMessageBox*>(&shown))
            {
                report += PushButtonMisfit("message box OK", *dynamic_cast<CButton*>(box->GetDlgItem(IDOK)));
                report += PushButtonMisfit("message box Cancel",
                                           *dynamic_cast<CButton*>(box->GetDlgItem(IDCANCEL)));
            }
            shown.EndDialog(IDCANCEL);
        });
    main.OnBnClickedAbout();
    main.OnManagerLanguage();
    // Every pair of captions the program gives its message box.
    const CString pairs[][2] = {
        {GetTextOk(language), GetTextSendEmail(language)},
        {GetTextYes(language), GetTextNo(language)},
    };
    for (const auto& pair : pairs)
    {
        CDialogMessageBox box(&main);
        CSize size(520, 200);
        box.Setup("?", 0, pair[1], pair[0], &size);
        box.DoModal();
    }
    EXPECT_EQ(hook.Count(), 4);
    EXPECT_TRUE(report.empty()) << report;
}

// A caption that fits the window's bold font keeps it; only a longer one is
// drawn smaller, and never smaller than it needs.
TEST_P(CaptionFitTest, OnlyACaptionTooLongForTheBoldFontIsDrawnSmaller)
{
    auto heightOf = [](CWnd& control)
    {
        LOGFONT font = {};
        EXPECT_TRUE(control.GetFont() && control.GetFont()->GetLogFont(&font));
        return font.lfHeight;
    };
    const LONG bold = heightOf(main.m_backButton);
    for (CButton* button : {&main.m_nextButton, &main.m_actionButton})
    {
        for (const MainWindowCaption& caption : MainWindowCaptions(main, GetParam()))
        {
            if (&caption.button != button)
                continue;
            SCOPED_TRACE(caption.text.str());
            ShowCaption(main, *button, caption.text);
            const LONG height = heightOf(*button);
            EXPECT_LE(bold, height) << "never larger than the bold font";
            LOGFONT larger = {};
            button->GetFont()->GetLogFont(&larger);
            larger.lfHeight -= 1;
            CFont largerFont;
            largerFont.CreateFontIndirect(&larger);
            EXPECT_TRUE(height == bold || !CUpdaterDlg::CaptionFits(*button, caption.text, largerFont))
                << "drawn at " << height << " though it fits one step larger";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, CaptionFitTest, ::testing::Range(0, static_cast<int>(UI_LANG_COUNT)),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Language" + std::to_string(info.param); });

namespace
{
// The top and bottom rows of the caption's ink (dark pixels) in the window's
// client coordinates; {-1, -1} for none.
std::pair<int, int> InkRows(CWnd& window, CWnd& control)
{
    CBitmap picture;
    if (!GrabWindow(&control, picture))
        return {-1, -1};
    CRect place;
    control.GetWindowRect(&place);
    window.ScreenToClient(&place);
    BITMAP size{};
    picture.GetBitmap(&size);
    int top = -1, bottom = -1;
    for (int y = 0; y < size.bmHeight; ++y)
        for (int x = 0; x < size.bmWidth; ++x)
        {
            const COLORREF pixel = GetBitmapPixel(picture, x, y);
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 96)
            {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    return top < 0 ? std::make_pair(-1, -1) : std::make_pair(place.top + top, place.top + bottom);
}
} // namespace

// A caption drawn in one of the smaller bold fonts stands on the line of its
// neighbour's caption in the bold font: BACK and NEXT of page 2, a caption
// without descenders in each, every smaller font the window draws with.
TEST(CaptionBaselineTest, ASmallerCaptionStandsOnItsNeighboursLine)
{
    RegisterProgramResources();
    FakeClock clock;
    CUpdaterDlg main;
    ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
    main.ShowWindow(SW_SHOW);
    clock.Advance(100);
    PumpMessages();
    UiClick(main.m_nextButton);
    PumpMessages();
    ASSERT_TRUE(main.m_backButton.IsWindowVisible() && main.m_nextButton.IsWindowVisible());
    main.SetFocus(); // no focus ring among the ink

    LOGFONT bold{};
    ASSERT_TRUE(main.m_backButton.GetFont() && main.m_backButton.GetFont()->GetLogFont(&bold));
    main.m_backButton.SetWindowText("HEH");
    const auto boldRows = InkRows(main, main.m_backButton);
    ASSERT_GE(boldRows.first, 0);
    for (int steps = 0; steps <= 3; ++steps)
    {
        SCOPED_TRACE(steps);
        LOGFONT smaller = bold;
        smaller.lfHeight += steps; // the window's steps: one to three pixels smaller
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&smaller));
        main.m_nextButton.SetFont(&font, TRUE);
        main.m_nextButton.SetWindowText("HEH");
        const auto rows = InkRows(main, main.m_nextButton);
        EXPECT_EQ(rows.second, boldRows.second) << "the baseline";
        if (steps == 3)
        {
            EXPECT_GT(rows.first, boldRows.first) << "the smallest caption is lower at its top";
        }
        main.m_nextButton.SetFont(main.m_backButton.GetFont(), FALSE);
    }
}
