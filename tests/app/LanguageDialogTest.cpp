// The manager-language dialog: labels in the language shown, live relabelling
// from any control of a row, OK and Cancel, and the main window's handler.
#include "app/CDialogLanguageManager.h"
#include "app/CUpdaterDlg.h"
#include "platform/ui/MessageLoop.h"
#include "res/LanguageDialogRows.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"
#include "tests/support/UiDriver.h"
#include "text/LanguageNames.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

namespace
{
// The row is an index into g_languageDialogRows, from 0 to LANGUAGE_DIALOG_ROW_COUNT - 1, and the
// radio button is found by that row's radioId.
CButton& Radio(CDialogLanguageManager& dialog, int row)
{
    return *dynamic_cast<CButton*>(dialog.GetDlgItem(g_languageDialogRows[row].radioId));
}

// Searches the rows in order. A language that is in no row gives -1, which matches no row in
// ExpectShownIn, so every radio button is then expected unchecked.
int RowOf(int language)
{
    for (int row = 0; row < LANGUAGE_DIALOG_ROW_COUNT; ++row)
        if (g_languageDialogRows[row].language == language)
            return row;
    return -1;
}

// Every label is in the language, and only its row's radio button is checked.
void ExpectShownIn(CDialogLanguageManager& dialog, int language, int checkedLanguage)
{
    // Each failure is tagged with the language, and in the loop below also with the row, so a
    // mislabel can be traced inside the repeated checks.
    SCOPED_TRACE(language);
    EXPECT_EQ(UiText(dialog.m_languageGroup), GetTextManagerSoftwareLanguage(language));
    EXPECT_EQ(UiText(dialog.m_okButton), GetTextOk(language));
    EXPECT_EQ(UiText(dialog.m_cancelButton), GetTextCancel(language));
    for (int row = 0; row < LANGUAGE_DIALOG_ROW_COUNT; ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(UiText(dialog.m_languageNames[row]),
                  GetLanguageName(g_languageDialogRows[row].language, language));
        EXPECT_EQ(Radio(dialog, row).GetCheck(), row == RowOf(checkedLanguage) ? BST_CHECKED : BST_UNCHECKED);
    }
}
} // namespace

class LanguageDialogTest : public ::testing::Test
{
protected:
    // Resources are registered once for the suite, before any dialog is built; the main-window
    // fixture below inherits this.
    static void SetUpTestSuite() { RegisterProgramResources(); }
};

// Starting in Japanese, one click lands on each kind of control in a row: the flag for German, the
// name for Czech, the radio button for Korean. Each click must set m_language and relabel the
// whole open dialog at once.
TEST_F(LanguageDialogTest, OpensInTheCurrentLanguageAndRelabelsFromEveryControlOfARow)
{
    CDialogLanguageManager dialog;
    dialog.m_language = UI_LANG_JAPANESE;
    // The hook runs while the dialog is shown modally, so the checks see live controls; the Cancel
    // click makes DoModal return IDCANCEL.
    ScopedModalHook hook(
        [&](CDialog&)
        {
            ExpectShownIn(dialog, UI_LANG_JAPANESE, UI_LANG_JAPANESE);
            // Opened this way, the apply-to-firmware check is neither visible nor usable.
            EXPECT_FALSE(dialog.m_applyToFirmwareCheck.IsWindowVisible());
            EXPECT_FALSE(dialog.m_applyToFirmwareCheck.IsWindowEnabled());
            const int german = RowOf(UI_LANG_GERMAN), czech = RowOf(UI_LANG_CZECH),
                      korean = RowOf(UI_LANG_KOREAN);
            const std::pair<int, int> clicks[] = {
                {UI_LANG_GERMAN, g_languageDialogRows[german].flagId},
                {UI_LANG_CZECH, g_languageDialogRows[czech].nameId},
                {UI_LANG_KOREAN, g_languageDialogRows[korean].radioId},
            };
            for (auto [language, id] : clicks)
            {
                UiClick(*dialog.GetDlgItem(id));
                EXPECT_EQ(dialog.m_language, language);
                ExpectShownIn(dialog, language, language);
            }
            UiClick(dialog.m_cancelButton);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(hook.Count(), 1);
}

TEST_F(LanguageDialogTest, ArrowKeysMoveThroughTheRadioGroupRoundItsEndsAndPickTheRow)
{
    CDialogLanguageManager dialog;
    // Row 0's language is chosen, so the walk starts on a checked first radio button.
    dialog.m_language = g_languageDialogRows[0].language;
    ScopedModalHook hook(
        [&](CDialog&)
        {
            Radio(dialog, 0).SetFocus();
            const int last = LANGUAGE_DIALOG_ROW_COUNT - 1;
            // Down and Right move one row forward, Up and Left one row back, and the group wraps
            // at both ends. Traced: 0, 1, 2, 1, 0, then Up to the last row, then Down back to 0.
            // Each move also picks its row.
            const std::pair<UINT, int> steps[] = {
                {VK_DOWN, 1}, {VK_RIGHT, 2}, {VK_UP, 1}, {VK_LEFT, 0}, {VK_UP, last}, {VK_DOWN, 0},
            };
            for (auto [key, row] : steps)
            {
                SCOPED_TRACE(key);
                UiPressKey(dialog, key);
                EXPECT_EQ(CWnd::GetFocus(), &Radio(dialog, row));
                EXPECT_EQ(dialog.m_language, g_languageDialogRows[row].language);
                ExpectShownIn(dialog, g_languageDialogRows[row].language, g_languageDialogRows[row].language);
            }
            dialog.EndDialog(IDCANCEL);
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(LanguageDialogTest, ALanguageOutsideTheThirteenChecksEnglish)
{
    // Both values lie outside the thirteen rows; each must open with English labels and the
    // English row checked.
    for (int language : {-1, 13})
    {
        CDialogLanguageManager dialog;
        dialog.m_language = language;
        ScopedModalHook hook(
            [&](CDialog&)
            {
                ExpectShownIn(dialog, UI_LANG_ENGLISH, UI_LANG_ENGLISH);
                dialog.EndDialog(IDCANCEL);
            });
        dialog.DoModal();
    }
}

class LanguageDialogFromMainWindowTest : public LanguageDialogTest
{
protected:
    // Every test starts from a shown main window set to French with the apply flag off.
    void SetUp() override
    {
        ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
        main.ShowWindow(SW_SHOW);
        main.UiLanguageChosen(UI_LANG_FRENCH);
        main.ApplyToFirmwareLanguageChosen(FALSE);
    }

    // Declared before main, so the clock is built before the window and destroyed after it.
    FakeClock clock;
    CUpdaterDlg main;
};

TEST_F(LanguageDialogFromMainWindowTest, OkHandsThePickBackAndCancelKeepsTheLanguage)
{
    const int german = RowOf(UI_LANG_GERMAN);
    {
        ScopedModalHook hook(
            [&](CDialog& shown)
            {
                auto& dialog = dynamic_cast<CDialogLanguageManager&>(shown);
                EXPECT_EQ(dialog.m_language, UI_LANG_FRENCH);
                // The German click relabels the open dialog, but Cancel must discard it: the
                // language stays French.
                UiClick(*dialog.GetDlgItem(g_languageDialogRows[german].flagId));
                UiClick(dialog.m_cancelButton);
            });
        UiClick(main.m_languageFlag);
        EXPECT_EQ(hook.Count(), 1);
    }
    EXPECT_EQ(main.UiLanguage(), UI_LANG_FRENCH);

    {
        ScopedModalHook hook([](CDialog& shown) { UiClick(*shown.GetDlgItem(IDOK)); });
        UiClick(main.m_languageFlag);
        EXPECT_EQ(hook.Count(), 1);
    }
    EXPECT_EQ(main.UiLanguage(), UI_LANG_FRENCH) << "OK without a click changes nothing";
    // The apply flag, turned off in SetUp, comes through OK unchanged.
    EXPECT_FALSE(main.AppliesToFirmwareLanguage()) << "the apply flag passes through";

    {
        ScopedModalHook hook(
            [&](CDialog& shown)
            {
                UiClick(*shown.GetDlgItem(g_languageDialogRows[german].nameId));
                UiClick(*shown.GetDlgItem(IDOK));
            });
        // The menu command reaches the same handler as the flag click.
        main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_MANAGER_LANGUAGE, 0));
        EXPECT_EQ(hook.Count(), 1);
    }
    EXPECT_EQ(main.UiLanguage(), UI_LANG_GERMAN);
    EXPECT_FALSE(main.AppliesToFirmwareLanguage());
    // The flag's tooltip follows the language that was taken, in that language.
    CString tip;
    main.m_toolTip.GetText(tip, &main.m_languageFlag);
    EXPECT_EQ(tip, GetTextManagerSoftwareLanguage(UI_LANG_GERMAN));
}

// A busy run blocks both the flag click and the menu command, and an open sub-page list blocks the
// menu command. The count of 0 covers all three attempts; only the command after the list closes
// opens the dialog.
TEST_F(LanguageDialogFromMainWindowTest, NothingOpensWhileBusyOrWhileTheSubPageListIsOpen)
{
    ScopedModalHook hook([](CDialog& shown) { shown.EndDialog(IDCANCEL); });
    main.RunStarted();
    UiClick(main.m_languageFlag);
    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_MANAGER_LANGUAGE, 0));
    main.RunEnded();
    main.SubPageListOpened();
    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_MANAGER_LANGUAGE, 0));
    EXPECT_EQ(hook.Count(), 0);
    main.SubPageListClosed();
    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_MANAGER_LANGUAGE, 0));
    EXPECT_EQ(hook.Count(), 1);
}
