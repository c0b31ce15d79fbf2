// Menus from resources, pop-up menus and file dialogs answered by their hooks,
// the real file dialog as the user sees and drives it, and calls into windows
// from worker threads.
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/UiLocale.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/TestDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

namespace
{
// clang-format off
const MenuTemplateItem kContextMenu[] = {
    {0, MF_POPUP,     0,     "Menu"},
    {1, MF_STRING,    32778, "Diagnostic log"},
    {1, MF_SEPARATOR, 0,     nullptr},
    {1, MF_STRING,    32784, "Close"},
};
// clang-format on
constexpr UINT IDR_TEST_MENU = 9191;

class CommandWindow : public CWnd
{
public:
    std::vector<UINT> commands;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
};
} // namespace

TEST(MenuTest, LoadedMenuTracksThroughTheHook)
{
    RegisterMenuTemplate(IDR_TEST_MENU, kContextMenu, 4);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 3);
    EXPECT_EQ(popup->GetMenuItemID(2), 32784u);
    EXPECT_TRUE(popup->ModifyMenu(32784, MF_BYCOMMAND | MF_STRING, 32784, "Schliessen"));
    CString text;
    popup->GetMenuString(32784, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("Schliessen"));

    CommandWindow owner;
    ASSERT_TRUE(owner.CreateEx(0, "Owner", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    POINT seenAt{};
    SetPopupMenuHook(
        [&](CMenu& shown, POINT at)
        {
            seenAt = at;
            return shown.GetMenuItemID(2);
        });
    EXPECT_TRUE(popup->TrackPopupMenu(TPM_RIGHTBUTTON, 40, 50, &owner));
    EXPECT_TRUE(owner.commands.empty()) << "the command is posted";
    PumpMessages();
    EXPECT_EQ(owner.commands, std::vector<UINT>{32784});
    EXPECT_EQ(seenAt.x, 40);
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 32784);
    SetPopupMenuHook([](CMenu&, POINT) { return 0u; });
    EXPECT_EQ(popup->TrackPopupMenu(TPM_RETURNCMD, 0, 0, &owner), 0);
    SetPopupMenuHook(nullptr);
    EXPECT_FALSE(menu.LoadMenu(4711));
}

TEST(FileDialogTest, HookAnswersWithAPathOrCancel)
{
    CFileDialog save(FALSE, nullptr, "20261212_DiagnosticLog.kolvulog",
                     OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES,
                     "Diagnostic Log Files(*.kolvulog)|");
    save.m_ofn.lpstrInitialDir = "/tmp/IMG";
    SetFileDialogHook(
        [](CFileDialog& dialog, CString& path)
        {
            EXPECT_FALSE(dialog.IsOpenDialog());
            path = CString(dialog.m_ofn.lpstrInitialDir) + "/" + dialog.DefaultFileName();
            return TRUE;
        });
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), CString("/tmp/IMG/20261212_DiagnosticLog.kolvulog"));
    EXPECT_EQ(save.GetFileName(), CString("20261212_DiagnosticLog.kolvulog"));
    EXPECT_EQ(save.GetFolderPath(), CString("/tmp/IMG"));

    SetFileDialogHook([](CFileDialog&, CString&) { return FALSE; });
    CFileDialog open(TRUE);
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_TRUE(open.GetPathName().IsEmpty());
    SetFileDialogHook(nullptr);
}

// The shown dialog answered by keys: the listed names, and whether it was
// still open after the keys (it is then cancelled, so the test goes on).
struct ShownAnswer
{
    std::vector<CString> listed;
    bool openAfterKeys = false;
};

ShownAnswer AnswerShownDialog(CFileDialog& dialog, const char* typedName, UINT key)
{
    ShownAnswer answer;
    SetFileDialogShownHook(
        [&](FileDialogView& shown)
        {
            answer.listed = shown.ListedFiles();
            if (typedName)
                shown.TypeFileName(typedName);
            shown.PressKey(key);
            answer.openAfterKeys = shown.IsOpen();
            shown.Reject();
        });
    dialog.DoModal();
    SetFileDialogShownHook(nullptr);
    std::sort(answer.listed.begin(), answer.listed.end());
    return answer;
}

TEST(FileDialogTest, ShownDialogListsOnlyTheFilesOfItsFilter)
{
    TempFolder folder;
    for (const char* name : {"a.kolvulog", "b.txt", "c.kolvulog", "d.kolvulog.bak", "e.log"})
        folder.WriteFile(name, "x");
    struct Case
    {
        const char* filter;
        std::vector<CString> listed;
    };
    const Case cases[] = {
        // A description alone filters by the patterns in its parentheses.
        {"Diagnostic Log Files(*.kolvulog)|", {"a.kolvulog", "c.kolvulog"}},
        {"Logs (*.log)|*.log|All (*.*)|*.*||", {"e.log"}},
        {"Logs|*.log;*.txt||", {"b.txt", "e.log"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.filter);
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, c.filter);
        dialog.m_ofn.lpstrInitialDir = folder.Path();
        EXPECT_EQ(AnswerShownDialog(dialog, nullptr, VK_ESCAPE).listed, c.listed);
    }
}

TEST(FileDialogTest, ReturnAcceptsTheTypedNameAndEscCancelsOnlyTheFileDialog)
{
    RegisterTestResources();
    TestDialog owner;
    ASSERT_TRUE(owner.Create(IDD_TEST_POPUP));
    owner.ShowWindow(SW_SHOW);
    owner.m_push.SetFocus();
    TempFolder folder;
    {
        CFileDialog save(FALSE, nullptr, "report.kolvulog", OFN_OVERWRITEPROMPT, "Logs(*.kolvulog)|", &owner);
        save.m_ofn.lpstrInitialDir = folder.Path();
        ShownAnswer answer = AnswerShownDialog(save, "typed.kolvulog", VK_RETURN);
        EXPECT_FALSE(answer.openAfterKeys) << "Return accepts the name";
        EXPECT_EQ(save.GetPathName(), folder.File("typed.kolvulog"));
    }
    {
        CFileDialog open(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, "Logs(*.kolvulog)|", &owner);
        open.m_ofn.lpstrInitialDir = folder.Path();
        EXPECT_FALSE(AnswerShownDialog(open, nullptr, VK_ESCAPE).openAfterKeys) << "Esc cancels";
        EXPECT_TRUE(open.GetPathName().IsEmpty());
    }
    PumpMessages();
    EXPECT_TRUE(owner.log.empty()) << "no key reached the owner's buttons or its OK and Cancel";
    EXPECT_TRUE(owner.IsWindowVisible());
    owner.DestroyWindow();
}

// A name that does not end with it is saved with the chosen filter's
// extension, or with the default extension where one is given, whatever dots
// it holds; a name ending with it, and a filter of several patterns, leave
// the name as typed.
TEST(FileDialogTest, SavingAddsTheExtensionToANameTypedWithoutOne)
{
    struct Case
    {
        const char* defaultExt;
        const char* filter;
        const char* typed;
        const char* saved;
    };
    const Case cases[] = {
        {nullptr, "Diagnostic Log Files(*.kolvulog)|", "mylog", "mylog.kolvulog"},
        {nullptr, "Diagnostic Log Files(*.kolvulog)|", "mylog.kolvulog", "mylog.kolvulog"},
        {nullptr, "Diagnostic Log Files(*.kolvulog)|", "mylog.txt", "mylog.txt.kolvulog"},
        {nullptr, "Diagnostic Log Files(*.kolvulog)|", "MYLOG.KOLVULOG", "MYLOG.KOLVULOG"},
        {nullptr, "Logs (*.log)|*.log|All (*.*)|*.*||", "mylog", "mylog.log"},
        {nullptr, "Logs|*.log;*.txt||", "mylog", "mylog"},
        {"cfg", "Logs|*.log;*.txt||", "mylog", "mylog.cfg"},
    };
    TempFolder folder;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.filter) + " " + c.typed);
        CFileDialog save(FALSE, c.defaultExt, "report", OFN_OVERWRITEPROMPT, c.filter);
        save.m_ofn.lpstrInitialDir = folder.Path();
        EXPECT_FALSE(AnswerShownDialog(save, c.typed, VK_RETURN).openAfterKeys);
        EXPECT_EQ(save.GetPathName(), folder.File(c.saved));
    }
}

TEST(FileDialogTest, ButtonsSpeakTheUiLanguageAndFollowItsChange)
{
    const std::pair<const char*, CString> languages[] = {
        {"de", "Abbrechen"}, {"fr", "Annuler"}, {"en", "Cancel"}, {"de", "Abbrechen"}};
    for (const auto& [tag, cancel] : languages)
    {
        SCOPED_TRACE(tag);
        SetUiLocale(tag);
        std::vector<CString> buttons;
        SetFileDialogShownHook(
            [&](FileDialogView& shown)
            {
                for (CString text : shown.ButtonTexts())
                {
                    text.Remove('&');
                    buttons.push_back(text);
                }
                shown.Reject();
            });
        CFileDialog dialog(FALSE, nullptr, "report.kolvulog", OFN_OVERWRITEPROMPT, "Logs(*.kolvulog)|");
        dialog.DoModal();
        SetFileDialogShownHook(nullptr);
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), cancel), buttons.end());
    }
    SetUiLocale("en");
}

TEST(WorkerThreadTest, SendMessageAndComboCountWaitForTheUserInterfaceThread)
{
    RegisterTestResources();
    TestDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_TEST_POPUP));
    dialog.m_choice.AddString("one");
    dialog.m_choice.AddString("two");
    int count = 0;
    std::thread::id handledOn;
    dialog.onPush = [&] { handledOn = std::this_thread::get_id(); };
    std::thread worker(
        [&]
        {
            count = dialog.m_choice.GetCount();
            ::SendMessage(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_PUSH, BN_CLICKED), 0);
        });
    // The worker's calls are answered while this thread runs its loop.
    EXPECT_TRUE(PumpMessagesUntil([&] { return handledOn != std::thread::id(); }, 5000));
    worker.join();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(handledOn, std::this_thread::get_id());
    EXPECT_EQ(dialog.log, std::vector<std::string>{"push clicked"});
}
