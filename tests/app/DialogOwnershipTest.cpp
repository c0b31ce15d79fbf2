// The program's dialogs belong to the window that opened them: each is a
// titled, modal dialog kept above its owner, offering no minimise and listed
// in no taskbar, while the main window is a window of its own, listed there,
// and no modal dialog. The test
// app_x11 runs this under a real X server, where the hints are read back
// from the server as the window manager reads them.
#include "app/CAboutDlg.h"
#include "app/CDialogLanguageManager.h"
#include "app/CUpdaterDlg.h"
#include "appservices/CDialogMessageBox.h"
#include "platform/ui/WindowManagerHints.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"
#include "tests/support/TimerProbe.h"
#include "tests/support/UiDriver.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
struct Shown
{
    std::string what;
    WindowManagerHints hints;
};

std::string Kind(CDialog& dialog)
{
    if (dynamic_cast<CAboutDlg*>(&dialog))
        return "About box";
    if (dynamic_cast<CDialogLanguageManager*>(&dialog))
        return "language dialog";
    if (dynamic_cast<CDialogMessageBox*>(&dialog))
        return "message box";
    return "other";
}
} // namespace

TEST(DialogOwnershipTest, EveryDialogIsATitledModalDialogOfTheMainWindowWhichIsNoneItself)
{
    RegisterProgramResources();
    FakeClock clock;
    CUpdaterDlg main;
    TimerProbe probe;
    std::vector<Shown> shown;
    WindowManagerHints mainHints;
    bool mainShown = false;
    HWND mainWindow = nullptr;
    // The dialogs open from a handler of the running main window, as the user opens them.
    probe.onTimer = [&]
    {
        probe.KillTimer(1);
        mainShown = GetWindowManagerHints(main, mainHints);
        mainWindow = main.m_hWnd;
        UiClick(main.m_aboutButton);
        main.OnManagerLanguage();
        CDialogMessageBox box;
        CSize size(400, 130);
        box.Setup("Saved", 0, nullptr, "OK", &size);
        box.DoModal();
        CDialogMessageBox owned(&main);
        owned.Setup("Save?", 1, "NO", "YES", &size);
        owned.DoModal();
        main.EndDialog(IDOK);
    };
    ScopedModalHook hook(
        [&](CDialog& dialog)
        {
            if (&dialog == &main)
            {
                ASSERT_TRUE(probe.Create("Probe", "", WS_CHILD, CRect(0, 0, 1, 1), &main, 4242));
                probe.SetTimer(1, 10);
                clock.Advance(10);
                return;
            }
            Shown entry{Kind(dialog), {}};
            EXPECT_TRUE(GetWindowManagerHints(dialog, entry.hints)) << entry.what;
            shown.push_back(entry);
            dialog.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(main.DoModal(), IDOK);

    ASSERT_TRUE(mainShown);
    EXPECT_FALSE(mainHints.modal) << "the main window is no modal dialog";
    EXPECT_FALSE(mainHints.dialog);
    EXPECT_EQ(mainHints.transientFor, nullptr);
    EXPECT_TRUE(mainHints.taskbarEntry);
    EXPECT_EQ(mainHints.title, GetTextProductTitle(UI_LANG_ENGLISH));

    const std::vector<std::string> expected = {"About box", "language dialog", "message box", "message box"};
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < shown.size(); ++i)
    {
        const Shown& dialog = shown[i];
        SCOPED_TRACE(std::to_string(i) + " " + dialog.what);
        EXPECT_EQ(dialog.what, expected[i]);
        EXPECT_EQ(dialog.hints.transientFor, mainWindow) << "kept above and listed with the main window";
        EXPECT_TRUE(dialog.hints.dialog);
        EXPECT_TRUE(dialog.hints.modal);
        EXPECT_FALSE(dialog.hints.minimizable);
        EXPECT_FALSE(dialog.hints.taskbarEntry) << "an entry of its own would let it be minimised alone";
        EXPECT_EQ(dialog.hints.title, GetTextProductTitle(UI_LANG_ENGLISH))
            << "captionless: the program's name";
    }
}
