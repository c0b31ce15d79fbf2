// Page 5, DEVICE SETTING, entered headless in a stand-in main window: the classic rows
// or the grid per product and firmware, texts in the current language, the
// busy state, radio states and clicks, DEFAULT, CANCEL and the change test,
// the row placement and the help boxes.
#include "appservices/CDialogMessageBox.h"
#include "grid/CCellComboBox.h"
#include "grid/GridTypes.h"
#include "model/WizardPage.h"
#include "platform/core/ShellOpen.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "settings/CDialogDeviceSetting.h"
#include "settings/MoveControlToRow.h"
#include "settings/SettingPageTexts.h"
#include "tests/support/FakeClock.h"
#include "tests/support/ModalHook.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "tests/support/host/PageHostFake.h"
#include "text/HelpTexts.h"
#include "text/TextArrays.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
// The caption of each classic row, by which a test sees whether the row shows.
enum : UINT
{
    VP = 1037,
    VI = 1040,
    EDR = 1043,
    NOTE = 1047,
    PLC = 1048,
    HQ = 1052,
    MB = 1056,
    ST = 1076,
    ZR = 1082,
    AGC = 1096,
    RTG = 1060,
    ACT = 1065,
    BOOST = 1071,
    MOTION = 1080,
    RIRU = 1083,
    OVERLAY = 1087,
    NAV = 1089,
    RESTART = 1069,
};
// These are the captions VisibleRows checks. BOOST, MOTION, RIRU, OVERLAY and NAV are in no
// expected set, so they must stay hidden for every product tested.
const UINT kAllRows[] = {VP,  VI,  EDR, NOTE,  PLC,    HQ,   MB,      ST,  ZR,
                         AGC, RTG, ACT, BOOST, MOTION, RIRU, OVERLAY, NAV, RESTART};
} // namespace

// Fixture hosting only the main setting page in a fake main window. Enter re-enters that one page
// each time it is called.
class SettingPageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        ASSERT_TRUE(main.Create());
        ASSERT_TRUE(settingPage.Create(IDD_DEVICE_SETTING, &main.m_pageArea));
        main.ShowWindow(SW_SHOW);
    }
    // Removes the shell opener installed by the help test, whose lambda captures a local that no
    // longer exists after the test.
    void TearDown() override { SetShellOpenerForTesting(nullptr); }

    // Same entry sequence as the speed-dial fixture. The page reads the record the test prepared,
    // and pumping lets posted messages settle.
    void Enter(int productId, int major, int minor)
    {
        DeviceEdit(main)->m_productId = productId;
        DeviceEdit(main)->m_deviceSettings.m_productId = productId;
        DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_major = major;
        DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_minor = minor;
        main.PageShown(PAGE_DEVICE_SETTING);
        page().ShowWindow(SW_SHOW);
        page().EnterPage();
        PumpMessages();
    }
    CDialogDeviceSetting& page() { return settingPage; }
    CWnd& Item(UINT id) { return *page().GetDlgItem(static_cast<int>(id)); }
    // The control with this id must be a button, since the cast is not checked.
    CButton& Radio(UINT id) { return static_cast<CButton&>(Item(id)); }
    // Only the captions in kAllRows are seen, and a caption counts only if it and all its parents
    // are visible.
    std::set<UINT> VisibleRows()
    {
        std::set<UINT> rows;
        for (UINT id : kAllRows)
            if (Item(id).IsWindowVisible())
                rows.insert(id);
        return rows;
    }
    // Unlike the speed-dial fixture's Command, this pumps after sending, so follow-up messages the
    // click posts are handled before the test reads state.
    void Click(UINT id)
    {
        page().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Item(id).m_hWnd));
        PumpMessages();
    }

    FakeClock clock;
    PageHostFake main;
    CDialogDeviceSetting settingPage{main};
};

TEST_F(SettingPageTest, ShowsTheRowsOfTheProductAndFirmware)
{
    struct Case
    {
        int productId, major, minor;
        std::set<UINT> rows;
    };
    // Version limits are visible in the table. For 0x4D10, 4.1 shows NOTE and PLC, 4.2 drops both,
    // and 5.0 adds ST. Products with an empty set show no classic row at all.
    const Case cases[] = {
        {0x4D10, 4, 1, {VP, VI, EDR, NOTE, PLC, HQ, MB, RESTART}},
        {0x4D10, 4, 2, {VP, VI, EDR, HQ, MB, RESTART}},
        {0x4D10, 5, 0, {VP, VI, EDR, HQ, MB, ST, RESTART}},
        {0x4D10, 3, 9, {VP, VI, EDR, NOTE, RESTART}},
        {0x5020, 5, 0, {VP, VI, EDR, HQ, RESTART}},
        {0x5010, 5, 0, {VP, VI, EDR, HQ, ST, RESTART}},
        {0x2020, 1, 1, {VP, VI, EDR, HQ, ST, ZR, RESTART}},
        {0x4120, 1, 0, {EDR, HQ, ST, ZR, AGC, RESTART}},
        {0x5210, 1, 0, {RTG, ACT, RESTART}},
        {0x6430, 1, 0, {VP, RESTART}},
        {0x3110, 1, 0, {}},
        {0x1234, 1, 0, {}},
        {0x6829, 1, 0, {}},
        {0x682A, 1, 0, {}},
        {0x6830, 1, 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::hex << c.productId << " " << c.major << "." << c.minor);
        // The same page is re-entered for every case, so the exact-set check also proves that rows
        // from the previous case are hidden again.
        Enter(c.productId, c.major, c.minor);
        EXPECT_EQ(VisibleRows(), c.rows);
        // 0x3110, 0x6829 and 0x6830 get the grid. 0x682A and 0x1234 show neither rows nor grid.
        bool gridProduct = c.productId == 0x3110 || c.productId == 0x6829 || c.productId == 0x6830;
        EXPECT_EQ(page().m_settingsGrid.IsWindowVisible(), gridProduct) << "the grid only for grid products";
        EXPECT_TRUE(page().m_defaultButton.IsWindowVisible());
        EXPECT_TRUE(page().m_cancelButton.IsWindowVisible());
        EXPECT_FALSE(page().m_moreButton.IsWindowVisible());
        // Each radio is enabled exactly when its row is expected. For example, 1050 is enabled
        // only for 0x4D10 4.1, and 1085 is disabled in every case because RIRU never appears.
        const std::pair<UINT, UINT> radioRows[] = {
            {1038, VP}, {1050, PLC}, {1078, ST}, {1085, RIRU}, {1062, RTG}};
        for (auto [radio, row] : radioRows)
            EXPECT_EQ(Item(radio).IsWindowEnabled(), c.rows.count(row) != 0) << radio;
    }
}

TEST_F(SettingPageTest, TextsFollowTheLanguageAndTheDetailsButtonShowsInThreeOfThem)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
    {
        SCOPED_TRACE(language);
        // The language is chosen before entering, so the page sets its texts in that language on
        // entry.
        main.UiLanguageChosen(language);
        Enter(0x4D10, 5, 0);
        CString text;
        page().m_defaultButton.GetWindowText(text);
        EXPECT_EQ(text, GetTextDefault(language));
        Item(VP).GetWindowText(text);
        EXPECT_EQ(text, g_textVoxPhoneCaption[language]);
        Item(RESTART).GetWindowText(text);
        EXPECT_EQ(text, GetHelpTextChangesAfterRestartNote(language));
        EXPECT_EQ(page().m_motionSensorList.GetCount(), 3);
        bool detailsShown =
            language == UI_LANG_FRENCH || language == UI_LANG_DUTCH || language == UI_LANG_RUSSIAN;
        // Control 1075 is visible only for French, Dutch and Russian.
        EXPECT_EQ(Item(1075).IsWindowVisible(), detailsShown);
    }
    main.UiLanguageChosen(UI_LANG_FRENCH);
    // A grid product hides 1075 even in French.
    Enter(0x3110, 1, 0);
    EXPECT_FALSE(Item(1075).IsWindowVisible()) << "never on a grid product";
}

TEST_F(SettingPageTest, BusyGreysOutWithoutShowingOrHiding)
{
    Enter(0x4D10, 4, 2);
    std::set<UINT> before = VisibleRows();
    // Busy alone does not refresh the page, so UpdateControls is called by hand.
    main.RunStarted();
    page().UpdateControls();
    EXPECT_EQ(VisibleRows(), before);
    for (UINT id : {1038u, 1044u, 1054u, 1058u})
        EXPECT_FALSE(Item(id).IsWindowEnabled()) << id;
    EXPECT_FALSE(page().m_settingsGrid.IsWindowEnabled());

    // Both the record and the working copy hold 1, so a click on 1039 that got through would leave
    // 0.
    DeviceEdit(main)->m_deviceSettings.m_voxPhone = 1;
    page().m_workingSettings.m_voxPhone = 1;
    Click(1039);
    EXPECT_EQ(page().m_workingSettings.m_voxPhone, 1) << "commands are ignored while busy";

    main.RunEnded();
    page().UpdateControls();
    EXPECT_TRUE(Item(1038).IsWindowEnabled());
    // PLC stays hidden because firmware 4.2 has no PLC row.
    EXPECT_FALSE(Item(PLC).IsWindowVisible());
}

// The timeout box takes its value even while the main window is busy; a text
// outside the spin's range leaves the value as it was.
TEST_F(SettingPageTest, TimeoutBoxStoresItsValueAlsoWhileBusy)
{
    // 0x5210 is chosen because it shows the timeout box.
    Enter(0x5210, 1, 0);
    ASSERT_TRUE(page().m_timeoutEdit.IsWindowVisible());
    main.RunStarted();
    // The value is stored even though the host is busy.
    page().m_timeoutEdit.SetWindowText("12");
    EXPECT_EQ(page().m_workingSettings.m_audioChannelTimeout, 12);
    page().m_timeoutEdit.SetWindowText("99");
    EXPECT_EQ(page().m_workingSettings.m_audioChannelTimeout, 12);
    main.RunEnded();
}

TEST_F(SettingPageTest, RadioStatesComeFromTheRecordWithTheProductExceptions)
{
    DeviceEdit(main)->m_deviceSettings.m_edrOff = 1;
    Enter(0x4D10, 3, 9);
    EXPECT_EQ(Radio(1045).GetCheck(), 1) << "below 4.0 the EDR pair is reversed";
    EXPECT_EQ(Radio(1046).GetCheck(), 0);
    // At 4.0 the same record value of 1 checks Disable (1046).
    Enter(0x4D10, 4, 0);
    EXPECT_EQ(Radio(1045).GetCheck(), 0);
    EXPECT_EQ(Radio(1046).GetCheck(), 1);

    // 0x4D76 reads bits of settings word 0, not the legacy fields.
    DeviceEdit(main)->m_deviceSettings.m_voxPhone = 0;
    DeviceEdit(main)->m_deviceSettings.m_highQualityA2dp = 0;
    DeviceEdit(main)->m_deviceSettings.m_edrOff = 0;
    // Bits 0, 2 and 5 are set (0x25), and the legacy fields were zeroed first, so the checked
    // radios can only come from word 0.
    DeviceEdit(main)->m_deviceSettings.m_settings[0] = 0x0001 | 0x0004 | 0x0020;
    Enter(0x4D76, 1, 0);
    EXPECT_EQ(Radio(1038).GetCheck(), 1);
    EXPECT_EQ(Radio(1041).GetCheck(), 0);
    EXPECT_EQ(Radio(1046).GetCheck(), 1) << "bit 2 set marks Disable";
    EXPECT_EQ(Radio(1054).GetCheck(), 1);
    EXPECT_EQ(Radio(1079).GetCheck(), 1);
}

// Before firmware 4.0 the records of three families hold 1 for an enabled
// EDR: both radios and DEFAULT (EDR on) set the record that way round.
TEST_F(SettingPageTest, OlderFirmwareEdrPairSetsTheRecordAsTheRecognitionReadsIt)
{
    DeviceEdit(main)->m_deviceSettings.m_edrOff = 1;
    Enter(0x4D10, 3, 9);
    ASSERT_EQ(Radio(1045).GetCheck(), 1);
    // Below 4.0 a stored 1 means enabled, so clicking Disable stores 0.
    Click(1046);
    EXPECT_EQ(page().m_workingSettings.m_edrOff, 0);
    EXPECT_EQ(page().HasPendingChanges(), 1) << "turning EDR off is a change to save";
    Click(1045);
    EXPECT_EQ(page().m_workingSettings.m_edrOff, 1);
    // Storing 1 again matches the record, so nothing is pending.
    EXPECT_EQ(page().HasPendingChanges(), 0);

    DeviceEdit(main)->m_deviceSettings.m_edrOff = 0;
    // 0x5020 at 3.3 follows the same reversed rule.
    Enter(0x5020, 3, 3);
    ASSERT_EQ(Radio(1046).GetCheck(), 1);
    Click(1035); // DEFAULT
    // DEFAULT stores 1, which under the reversed rule means EDR on and checks 1045.
    EXPECT_EQ(page().m_workingSettings.m_edrOff, 1);
    EXPECT_EQ(Radio(1045).GetCheck(), 1) << "EDR on by default";
    Click(1035);
    EXPECT_EQ(page().m_workingSettings.m_edrOff, 1) << "DEFAULT twice is DEFAULT once";

    // From 4.0 on the usual way round.
    DeviceEdit(main)->m_deviceSettings.m_edrOff = 0;
    // From 4.0 Disable stores 1 and DEFAULT stores 0.
    Enter(0x4D10, 4, 0);
    Click(1046);
    EXPECT_EQ(page().m_workingSettings.m_edrOff, 1);
    Click(1035);
    EXPECT_EQ(page().m_workingSettings.m_edrOff, 0);
    EXPECT_EQ(Radio(1045).GetCheck(), 1);
}

TEST_F(SettingPageTest, RadioClicksChangeTheWorkingRecordAndCancelAndDefaultRestore)
{
    DeviceEdit(main)->m_deviceSettings.m_voxPhone = 1;
    DeviceEdit(main)->m_deviceSettings.m_sidetone = 0;
    Enter(0x4D10, 5, 0);
    EXPECT_EQ(page().HasPendingChanges(), 0);

    // Clicking 1039 sets vox to 0, and clicking 1078 sets sidetone to 1.
    Click(1039);
    Click(1078);
    EXPECT_EQ(page().m_workingSettings.m_voxPhone, 0);
    EXPECT_EQ(page().m_workingSettings.m_sidetone, 1);
    EXPECT_EQ(Radio(1039).GetCheck(), 1);
    EXPECT_EQ(Radio(1038).GetCheck(), 0);
    EXPECT_EQ(page().HasPendingChanges(), 1);

    Click(1036); // CANCEL
    EXPECT_EQ(page().m_workingSettings.m_voxPhone, 1);
    EXPECT_EQ(page().m_workingSettings.m_sidetone, 0);
    EXPECT_EQ(Radio(1038).GetCheck(), 1);
    EXPECT_EQ(page().HasPendingChanges(), 0);

    DeviceSettings defaults;
    // The expected defaults are built from the host's record with the same model-default copy, so
    // DiffersFrom must find no difference after DEFAULT.
    CopySettingsWithModelDefaults(defaults, main.Device().m_deviceSettings);
    Click(1035); // DEFAULT
    EXPECT_EQ(page().m_workingSettings.m_voxPhone, defaults.m_voxPhone);
    EXPECT_EQ(page().m_workingSettings.m_edrOff, defaults.m_edrOff);
    EXPECT_EQ(page().m_workingSettings.DiffersFrom(defaults, FALSE), 0);

    // 0x4D76 keeps High Quality A2DP in bit 5 of word 0.
    DeviceEdit(main)->m_deviceSettings.m_settings[0] = 0;
    Enter(0x4D76, 1, 0);
    Click(1054);
    EXPECT_EQ(page().m_workingSettings.m_settings[0] & 0x20, 0x20);
    // The legacy field is left untouched; only bit 5 of word 0 moves.
    EXPECT_EQ(page().m_workingSettings.m_highQualityA2dp, 0);
    Click(1055);
    EXPECT_EQ(page().m_workingSettings.m_settings[0] & 0x20, 0);
}

TEST_F(SettingPageTest, DefaultKeepsTheDeviceWordsItNamesAndIsStable)
{
    // Word 1 holds 0x1234 and word 0 has bit 8 set before DEFAULT runs.
    DeviceEdit(main)->m_deviceSettings.m_settings[1] = 0x1234;
    DeviceEdit(main)->m_deviceSettings.m_settings[0] = 0x0100;
    Enter(0x6038, 1, 0);
    Click(1035);
    DeviceSettings once = page().m_workingSettings;
    EXPECT_EQ(once.m_settings[0], 0) << "the device's word 0 without bit 8";
    // After DEFAULT, word 14 holds 2 for this product.
    EXPECT_EQ(once.m_settings[14], 2);
    EXPECT_EQ(once.m_sidetone, 0);
    Click(1035);
    // A second DEFAULT leaves the record identical to the first one.
    EXPECT_EQ(page().m_workingSettings.DiffersFrom(once, TRUE), 0);

    Enter(0x3128, 1, 0);
    Click(1035);
    // For 0x3128, DEFAULT leaves the channel setting at 1.
    EXPECT_EQ(page().m_workingSettings.GetChannelSetting(), 1);
}

TEST_F(SettingPageTest, EnteringAgainForgetsUnsavedEdits)
{
    DeviceEdit(main)->m_deviceSettings.m_plc = 0;
    Enter(0x4D10, 4, 1);
    Click(1050);
    EXPECT_EQ(page().m_workingSettings.m_plc, 1);
    // EnterPage is called directly, so the page reloads from the unchanged record and drops the
    // PLC edit, checking 1051 again.
    page().EnterPage();
    EXPECT_EQ(page().m_workingSettings.m_plc, 0);
    EXPECT_EQ(Radio(1051).GetCheck(), 1);
    // A progress value of -1 shows that entering started no progress display.
    EXPECT_EQ(main.ProgressPercent(), -1);
}

TEST_F(SettingPageTest, RowsArePlacedInBandsOfThePage)
{
    Enter(0x4D10, 5, 0);
    CRect pageRect;
    page().GetWindowRect(&pageRect);
    CWnd& control = Item(VP);
    CRect before;
    control.GetWindowRect(&before);
    // A 200-pixel page, 6.5 rows counted as 8, margin 5: bands of 23.75.
    RECT frame{pageRect.left, pageRect.top, pageRect.right, pageRect.top + 200};
    // Row 0 is placed at 5 + (23.75 - h)/2, truncated. For a 20-pixel control that is 6.875, which
    // becomes 6.
    MoveControlToRow(&frame, 6.5f, 5, 0, &control);
    CRect after;
    control.GetWindowRect(&after);
    int height = before.Height();
    EXPECT_EQ(after.top - pageRect.top, static_cast<int>(5 + (23.75f - height) / 2));
    // Only the vertical position changes; the left edge and height stay the same.
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.Height(), height);
    // Row 5.5 adds 23.75 × 5.5 = 130.625. With h = 20 that gives 137.5, which becomes 137.
    MoveControlToRow(&frame, 6.5f, 5, 5.5f, &control);
    control.GetWindowRect(&after);
    EXPECT_EQ(after.top - pageRect.top, static_cast<int>(5 + 23.75f * 5.5f + (23.75f - height) / 2));
    // A control taller than its band starts at the band's top.
    RECT flat{pageRect.left, pageRect.top, pageRect.right, pageRect.top + 50};
    // Here the band is (50 - 10) / 8 = 5 pixels, shorter than the control, so row 1 starts at the
    // band's top: 5 + 5 = 10.
    MoveControlToRow(&flat, 8, 5, 1, &control);
    control.GetWindowRect(&after);
    EXPECT_EQ(after.top - pageRect.top, 10);
}

TEST_F(SettingPageTest, HelpButtonsShowTheirTextsAndTheEdrBoxOffersMail)
{
    Enter(0x4D10, 5, 0);
    CString shown;
    SIZE size{};
    ScopedModalHook hook(
        [&](CDialog& dialog)
        {
            auto& box = static_cast<CDialogMessageBox&>(dialog);
            shown = box.m_text;
            size = box.m_size;
            dialog.EndDialog(box.m_hasCancelButton ? IDCANCEL : IDOK);
        });
    // The High Quality A2DP help box is 520 pixels wide.
    Click(1053);
    EXPECT_EQ(shown, GetHelpTextHighQualityA2dp(UI_LANG_ENGLISH));
    EXPECT_EQ(size.cx, 520);

    CString opened;
    // The opener is replaced so the mail link is captured instead of opened. TearDown removes it
    // again.
    SetShellOpenerForTesting(
        [&](const CString& target)
        {
            opened = target;
            return TRUE;
        });
    Click(1044);
    EXPECT_EQ(shown, GetHelpTextEnhancedDataRate(UI_LANG_ENGLISH));
    // After the hook answers the EDR box, the support mail link is expected to have been opened.
    EXPECT_EQ(opened, "mailto:" + GetTechnicalSupportEmailAddress());

    // Japanese is chosen without re-entering the page, yet box 1057 comes out at 550 × 250. Count
    // 3 covers the three boxes shown.
    main.UiLanguageChosen(UI_LANG_JAPANESE);
    Click(1057);
    EXPECT_EQ(size.cx, 550);
    EXPECT_EQ(size.cy, 250);
    EXPECT_EQ(hook.Count(), 3);
}

// The member getters must match the free text functions for the host's current language at each
// call, without re-entering the page.
TEST_F(SettingPageTest, HelpTextsComeInTheMainWindowsLanguageAtEachCall)
{
    struct Row
    {
        CString (CDialogDeviceSetting::*member)() const;
        CString (*text)(int language);
    };
    const Row rows[] = {
        {&CDialogDeviceSetting::GetHelpTextSidetone, GetHelpTextSidetone},
        {&CDialogDeviceSetting::GetHelpTextHdIntercom, GetHelpTextHdIntercom},
        {&CDialogDeviceSetting::GetHelpTextEssSensitivity, GetHelpTextEssSensitivity},
        {&CDialogDeviceSetting::GetHelpTextOnboardAudioNote, GetHelpTextOnboardAudioNote},
        {&CDialogDeviceSetting::GetTextSecondsRangeLabel, GetTextSecondsRangeLabel},
    };
    for (int language : {UI_LANG_ENGLISH, UI_LANG_GERMAN, UI_LANG_KOREAN, UI_LANG_POLISH})
    {
        main.UiLanguageChosen(language);
        for (const Row& row : rows)
            EXPECT_EQ((page().*row.member)(), row.text(language)) << language;
    }
    EXPECT_NE(GetHelpTextSidetone(UI_LANG_GERMAN), GetHelpTextSidetone(UI_LANG_POLISH))
        << "the languages differ";

    // The Video Mode text explains loop recording from firmware 2.0 on.
    main.UiLanguageChosen(UI_LANG_FRENCH);
    // The firmware is changed on the record without re-entering the page. The getter reads it at
    // each call: 1.9 gives variant -1 and 2.0 gives variant 0.
    DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_major = 1;
    DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_minor = 9;
    EXPECT_EQ(page().GetHelpTextVideoMode(), GetHelpTextVideoMode(-1, UI_LANG_FRENCH));
    DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_major = 2;
    DeviceEdit(main)->m_deviceSettings.m_firmwareVersion.m_minor = 0;
    EXPECT_EQ(page().GetHelpTextVideoMode(), GetHelpTextVideoMode(0, UI_LANG_FRENCH));
    EXPECT_NE(GetHelpTextVideoMode(-1, UI_LANG_FRENCH), GetHelpTextVideoMode(0, UI_LANG_FRENCH));
}

TEST_F(SettingPageTest, GridClicksAndPicksGoThroughTheProductRules)
{
    // For 0x3116 at 2.0, row 7 of the grid is High Quality A2DP.
    Enter(0x3116, 2, 0);
    CConfigListCtrl& grid = page().m_settingsGrid;
    ASSERT_EQ(grid.GetItemText(7, 1), "High Quality A2DP");
    const int before = page().m_workingSettings.m_settings[0];
    // A click on the Enable half (left) or Disable half (right) of the row's check box.
    auto clickHalf = [&](int dx)
    {
        CRect cell;
        ASSERT_TRUE(grid.GetSubItemRect(7, 2, LVIR_LABEL, cell));
        UiClickAt(grid, CPoint(cell.CenterPoint().x + dx, cell.CenterPoint().y));
        PumpMessages();
    };
    // Which half gets clicked depends on the cell's current text, so the first click always flips
    // the row.
    const bool enabled = grid.GetItemText(7, 2) == "0";
    clickHalf(enabled ? 40 : -40);
    // The XOR equals 0x20, so only bit 5 of word 0 changed.
    EXPECT_EQ(page().m_workingSettings.m_settings[0] ^ before, 0x0020)
        << "the click rules changed the row's bit";
    EXPECT_TRUE(page().HasPendingChanges());
    // Clicking the opposite half brings word 0 back to its starting value.
    clickHalf(enabled ? -40 : 40);
    EXPECT_EQ(page().m_workingSettings.m_settings[0], before);

    // A pick in the first list (Unit Language) goes through the pick rules.
    int languageRow = -1;
    // The first row with a combo cell in column 2 is taken.
    for (int row = 0; row < grid.GetItemCount() && languageRow < 0; ++row)
        if (dynamic_cast<CCellComboBox*>(grid.GetCell(row, 2)))
            languageRow = row;
    ASSERT_GE(languageRow, 0);
    auto* combo = dynamic_cast<CCellComboBox*>(grid.GetCell(languageRow, 2));
    CRect cell;
    ASSERT_TRUE(grid.GetSubItemRect(languageRow, 2, LVIR_LABEL, cell));
    UiClickAt(grid, cell.CenterPoint());
    PumpMessages();
    ASSERT_EQ(grid.m_activeCell, combo) << "the click opened the list";
    const DeviceSettings beforePick = page().m_workingSettings;
    // The message selects index 1 if the current pick is 0, and 0 otherwise, so the pick always
    // changes.
    grid.SendMessage(WM_APP_CELL_POPUP, CELL_POPUP_SELECT, combo->GetCurSel() == 0 ? 1 : 0);
    PumpMessages();
    EXPECT_TRUE(page().m_workingSettings.DiffersFrom(beforePick, TRUE))
        << "the pick rules changed the working settings";
}
