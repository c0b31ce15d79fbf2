// The main window driven from the keyboard as a desktop user expects: Return
// on a focused button does what a click does; Return typed in a modal box or
// in the file dialog ends only that dialog; Esc never ends the program. The
// diagnostic report's file dialog lists only report files and speaks the UI
// language.
#include "app/CDialogLanguageManager.h"
#include "platform/ui/UiLocale.h"
#include "tests/flows/MainWindowRoadFixture.h"
#include "tests/support/SimulatedHeadset.h"

#include <algorithm>

namespace
{
const char kConfigurationFile[] = "IMG/TarvoVelmixDeviceManager.kolvuconf";

// What the user saw in the file dialog and whether it was still open after the keys.
struct FileDialogVisit
{
    std::vector<CString> listed;
    std::vector<CString> buttons;
    bool openAfterKeys = false;
};
} // namespace

class KeyboardRoadTest : public MainWindowRoadFixture
{
protected:
    CUpdaterDlg& Main() override { return m_main; }
    void TearDown() override
    {
        SetUiLocale("en");
        MainWindowRoadFixture::TearDown();
    }
    // The user ends every box by typing Return into it.
    int AnswerTo(CDialog& dialog) override
    {
        UiPressKey(dialog, VK_RETURN);
        return IDOK;
    }

    // Return typed with the focus on a button of the main window.
    void ReturnOn(int id)
    {
        m_main.GetDlgItem(id)->SetFocus();
        UiPressKey(m_main, VK_RETURN);
        PumpMessages();
    }
    bool Running() { return m_main.IsWindowVisible() != FALSE; }
    bool ConfigurationSaved() const { return m_programFolder.Exists(kConfigurationFile); }

    // The context menu's diagnostic log: the real file dialog, a name typed
    // into it (none: nothing typed) and the key.
    FileDialogVisit SaveReport(const char* typedName, UINT key)
    {
        FileDialogVisit visit;
        SetFileDialogShownHook(
            [&](FileDialogView& shown)
            {
                visit.listed = shown.ListedFiles();
                for (CString text : shown.ButtonTexts())
                {
                    text.Remove('&');
                    visit.buttons.push_back(text);
                }
                if (typedName)
                    shown.TypeFileName(typedName);
                shown.PressKey(key);
                visit.openAfterKeys = shown.IsOpen();
                shown.Reject();
            });
        m_main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_DIAGNOSTIC_LOG, 0), 0);
        SetFileDialogShownHook(nullptr);
        PumpMessages();
        std::sort(visit.listed.begin(), visit.listed.end());
        return visit;
    }

    SimulatedHeadset m_headset;
    CUpdaterDlg m_main;
};

TEST_F(KeyboardRoadTest, ReturnOnAFocusedButtonDoesWhatAClickDoesAndOnlyTheXButtonEndsTheProgram)
{
    ASSERT_EQ(m_main.Page(), PAGE_WELCOME);
    ReturnOn(IDC_NEXT);
    EXPECT_EQ(m_main.Page(), PAGE_RECOGNITION);
    ReturnOn(IDC_BACK);
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    ReturnOn(IDC_PAGE_RECOGNITION);
    EXPECT_EQ(m_main.Page(), PAGE_RECOGNITION);
    ReturnOn(IDC_ABOUT);
    EXPECT_EQ(m_boxes, std::vector<CString>{"other dialog"})
        << "the About box, ended by Return typed into it";
    EXPECT_EQ(m_main.Page(), PAGE_RECOGNITION);

    // Return with no button to click and Esc anywhere do nothing.
    for (CWnd* focus : {static_cast<CWnd*>(&m_main.m_statusText), static_cast<CWnd*>(&m_main),
                        static_cast<CWnd*>(&m_main.m_nextButton)})
    {
        focus->SetFocus();
        UiPressKey(m_main, VK_ESCAPE);
        if (focus != &m_main.m_nextButton)
            UiPressKey(m_main, VK_RETURN);
        PumpMessages();
    }
    EXPECT_EQ(m_main.Page(), PAGE_RECOGNITION);
    EXPECT_TRUE(Running());
    EXPECT_FALSE(ConfigurationSaved());

    ReturnOn(IDOK);
    EXPECT_FALSE(Running()) << "Return on the X button closes the program, as its click does";
    EXPECT_TRUE(ConfigurationSaved());
}

TEST_F(KeyboardRoadTest, TheReportDialogListsOnlyReportsSpeaksGermanAndItsKeysEndOnlyIt)
{
    TempFolder reports;
    for (const char* name : {"old.kolvulog", "notes.txt", "other.kolvulog", "copy.kolvulog.bak"})
        reports.WriteFile(name, "x");
    m_main.FolderUsed(reports.Path());
    CDialogLanguageManager german;
    german.m_language = UI_LANG_GERMAN;
    german.m_applyToFirmwareLanguage = m_main.AppliesToFirmwareLanguage();
    m_main.ApplyLanguageChoice(german);

    FileDialogVisit escaped = SaveReport(nullptr, VK_ESCAPE);
    EXPECT_FALSE(escaped.openAfterKeys) << "Esc cancels the file dialog";
    EXPECT_EQ(escaped.listed, (std::vector<CString>{"old.kolvulog", "other.kolvulog"}));
    for (const char* caption : {"Speichern", "Abbrechen"})
        EXPECT_NE(std::find(escaped.buttons.begin(), escaped.buttons.end(), CString(caption)),
                  escaped.buttons.end())
            << caption;
    EXPECT_TRUE(Running());
    EXPECT_FALSE(ConfigurationSaved()) << "Esc keeps nothing new";

    FileDialogVisit saved = SaveReport("report.kolvulog", VK_RETURN);
    EXPECT_FALSE(saved.openAfterKeys) << "Return saves";
    EXPECT_TRUE(reports.Exists("report.kolvulog"));
    EXPECT_EQ(m_main.Page(), PAGE_WELCOME);
    EXPECT_TRUE(Running()) << "the Return that saved reaches no other window";
    // The folder the user chose is kept at once, as a close would keep it.
    ASSERT_TRUE(ConfigurationSaved());
    EXPECT_NE(m_programFolder.ReadFile(kConfigurationFile).find("keyCurrentPath=" + reports.Path().str()),
              std::string::npos);
}
