// CDialogNewUpdateFound: the versions it shows, its language choice and its texts.
#include "firmware/CDialogNewUpdateFound.h"
#include "tests/firmware/UpdatePageFixture.h"
#include "tests/support/ModalHook.h"
#include "tests/support/host/HostDeviceEdit.h"

namespace
{
// Fixture that shows CDialogNewUpdateFound for the job's server version and the page's language
// combo; AddLanguages fills that combo first, and RunNotice hands the shown dialog to a test
// callback and returns DoModal's result.
class UpdatePageNewFirmwareNoticeTest : public UpdatePageFixture
{
protected:
    // Runs the notice; answer is called while it is shown. Returns its result.
    INT_PTR RunNotice(const std::function<void(CDialogNewUpdateFound&)>& answer)
    {
        // The hook lives only for this call, so a later modal dialog is not answered by it.
        ScopedModalHook hook([&](CDialog& dialog) { answer(dynamic_cast<CDialogNewUpdateFound&>(dialog)); });
        CDialogNewUpdateFound notice(m_main, Job().m_serverVersion, Page().m_voicePromptLanguageCombo);
        return notice.DoModal();
    }
    void AddLanguages(int count, int selected)
    {
        // count may be at most three, the size of names.
        const char* names[] = {"English", "French", "German"};
        for (int i = 0; i < count; ++i)
            Page().m_voicePromptLanguageCombo.AddString(names[i]);
        Page().m_voicePromptLanguageCombo.SetCurSel(selected);
    }
};

TEST_F(UpdatePageNewFirmwareNoticeTest, VersionsAsEachProductWritesThem)
{
    struct Row
    {
        int productId;
        FirmwareVersion device;
        FirmwareVersion server;
        const char* current;
        const char* fresh;
    };
    const Row rows[] = {
        {0x5345, {2, 0, 0, 0}, {2, 1, 0, 0}, "2.0", "2.1.0"},
        {0x4D10, {2, 0, 0, 0}, {2, 1, 0, 0}, "2.0", "2.1"},
        {0x4D10, {1, 3, RELEASE_TYPE_CANDIDATE, 2}, {1, 3, 0, 4}, "1.3rc2", "1.3.4"},
        {0x4D10, {1, 3, RELEASE_TYPE_CANDIDATE, 0}, {1, 3, 0, 0}, "1.3rc", "1.3"},
        {0x5345, {1, 3, RELEASE_TYPE_MAINTENANCE, 0}, {1, 4, 0, 0}, "1.3.0", "1.4.0"},
        {0x3020, {3, 6, 1, 0}, {3, 7, 1, 0}, "1.0.3.6", "1.0.3.7"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.fresh);
        // Product and installed version are written straight into the device settings, and the
        // server version into the job.
        DeviceEdit(m_main)->m_productId = row.productId;
        DeviceEdit(m_main)->m_deviceSettings.m_firmwareVersion = row.device;
        Job().m_serverVersion = row.server;
        CString current, fresh;
        RunNotice(
            [&](CDialogNewUpdateFound& notice)
            {
                current = TextOf(notice.m_currentVersionValue);
                fresh = TextOf(notice.m_newVersionValue);
                notice.EndDialog(IDCANCEL);
            });
        EXPECT_EQ(current, row.current);
        EXPECT_EQ(fresh, row.fresh);
    }
}

// The notice opens on the page's selection; after Cancel the page keeps index 1 even though the
// notice moved to 2, and after OK it takes 2.
TEST_F(UpdatePageNewFirmwareNoticeTest, YesHandsTheLanguageChoiceBackAndNoDoesNot)
{
    DeviceEdit(m_main)->m_productId = 0x4D10;
    AddLanguages(3, 1);
    EXPECT_EQ(RunNotice(
                  [](CDialogNewUpdateFound& notice)
                  {
                      EXPECT_TRUE(notice.m_languageCombo.IsWindowVisible());
                      EXPECT_EQ(notice.m_languageCombo.GetCurSel(), 1);
                      EXPECT_EQ(TextOf(notice.m_languageLabel), "Voice Prompt");
                      notice.m_languageCombo.SetCurSel(2);
                      // A clicked button goes through the dialog's own command handling, which a
                      // direct EndDialog would bypass.
                      notice.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
                  }),
              IDCANCEL);
    EXPECT_EQ(Page().m_voicePromptLanguageCombo.GetCurSel(), 1);
    EXPECT_EQ(RunNotice(
                  [](CDialogNewUpdateFound& notice)
                  {
                      notice.m_languageCombo.SetCurSel(2);
                      notice.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
                  }),
              IDOK);
    EXPECT_EQ(Page().m_voicePromptLanguageCombo.GetCurSel(), 2);
}

// With a single language, the notice hides both the combo and its label, and OK leaves the page on
// index 0.
TEST_F(UpdatePageNewFirmwareNoticeTest, OneLanguageOffersNoChoice)
{
    DeviceEdit(m_main)->m_productId = 0x4D10;
    AddLanguages(1, 0);
    RunNotice(
        [](CDialogNewUpdateFound& notice)
        {
            EXPECT_FALSE(notice.m_languageCombo.IsWindowVisible());
            EXPECT_FALSE(notice.m_languageLabel.IsWindowVisible());
            notice.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        });
    EXPECT_EQ(Page().m_voicePromptLanguageCombo.GetCurSel(), 0);
}

// Language 13 lies outside the known range and gets the English texts; the YES button is checked
// only where a row gives an expected text.
TEST_F(UpdatePageNewFirmwareNoticeTest, TextsByUiLanguageWithEnglishOutsideTheRange)
{
    struct Row
    {
        int language;
        const char* current;
        const char* yes;
    };
    const Row rows[] = {
        {UI_LANG_ENGLISH, "Current version: v", "YES"},
        {13, "Current version: v", "YES"},
        {UI_LANG_CHINESE, "当前版本：v", nullptr},
        {UI_LANG_GERMAN, "Aktuelle Version: v", nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.language);
        m_main.UiLanguageChosen(row.language);
        RunNotice(
            [&](CDialogNewUpdateFound& notice)
            {
                EXPECT_EQ(TextOf(notice.m_currentVersionLabel), row.current);
                if (row.yes)
                {
                    EXPECT_EQ(TextOf(notice.m_yesButton), row.yes);
                }
                notice.EndDialog(IDCANCEL);
            });
    }
    // Back to English so later tests see English texts.
    m_main.UiLanguageChosen(UI_LANG_ENGLISH);
}
} // namespace
