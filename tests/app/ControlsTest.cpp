// The frame around the page: the enable/show table of UpdateControls, the
// captions, the header lines, the status line in 13 languages with its alert
// look, the bold fonts and the details box.
#include "app/CDialogLanguageManager.h"
#include "device/HidTransport.h"
#include "model/ProductTables.h"
#include "tests/app/PageFlowTestWindow.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/UiDriver.h"
#include "tests/support/host/HostDeviceEdit.h"
#include "text/SettingSubPageNames.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
class ControlsTest : public MainWindowFixture, public ::testing::Test
{
protected:
    // One letter per control: 'h' hidden, 'd' shown and disabled, 'e' shown and enabled.
    std::string FrameState()
    {
        // Fourteen controls in a fixed order: the five page buttons, back, next, action, the
        // update and restore links, details, close, about and the progress bar. A row's state
        // string must list them in this same order.
        CWnd* controls[] = {&dialog.m_pageButtons[0],  &dialog.m_pageButtons[1], &dialog.m_pageButtons[2],
                            &dialog.m_pageButtons[3],  &dialog.m_pageButtons[4], &dialog.m_backButton,
                            &dialog.m_nextButton,      &dialog.m_actionButton,   &dialog.m_updatePageLink,
                            &dialog.m_restorePageLink, &dialog.m_detailsButton,  &dialog.m_closeButton,
                            &dialog.m_aboutButton,     &dialog.m_progressBar};
        std::string state;
        for (CWnd* control : controls)
            state += !control->IsWindowVisible() ? 'h' : control->IsWindowEnabled() ? 'e' : 'd';
        return state;
    }

    // Reads a control's current caption.
    static CString Text(CWnd& wnd)
    {
        CString text;
        wnd.GetWindowText(text);
        return text;
    }

    void ChooseLanguage(int language)
    {
        // Builds the language dialog without showing it and copies the current firmware-language
        // flag into it. Only the UI language changes when the choice is applied.
        CDialogLanguageManager choice(&dialog);
        choice.m_language = language;
        choice.m_applyToFirmwareLanguage = dialog.AppliesToFirmwareLanguage();
        dialog.ApplyLanguageChoice(choice);
    }
};

struct FrameRow
{
    const char* what;
    // Puts the window into the row's situation before the frame is read.
    std::function<void(ScriptedUpdaterDlg&)> enter;
    //                  1007..1011 BACK NEXT ACTION 1020 1024 1015 X ? progress
    const char* state;
    const char* next;   // NEXT caption
    const char* action; // ACTION caption, or null when hidden
};
} // namespace

TEST_F(ControlsTest, UpdateControlsEnablesAndShowsByPageDeviceAndBusyFlag)
{
    // Most rows differ from a neighbour in one setting, so one changed letter or caption shows
    // what that setting does.
    const FrameRow rows[] = {
        {"page 1", [](ScriptedUpdaterDlg& d) { d.GoToPage(PAGE_WELCOME); },
         "eddhdde"
         "hhhheeh",
         "NEXT        >  ", nullptr},
        {"page 2 without a device",
         [](ScriptedUpdaterDlg& d)
         {
             DeviceEdit(d)->m_productId = 0x4D10;
             d.GoToPage(PAGE_RECOGNITION);
         },
         "eedhdee"
         "hhhheeh",
         "NEXT        >  ", nullptr},
        {"page 2 with a device",
         [](ScriptedUpdaterDlg& d)
         {
             DeviceEdit(d)->m_productId = 0x4D10;
             d.GoToPage(PAGE_RECOGNITION);
             DeviceEdit(d)->m_deviceRecognized = TRUE;
             d.UpdateControls();
         },
         "eeeheee"
         "hhhheeh",
         "NEXT        >  ", nullptr},
        {"page 3, no firmware file", [](ScriptedUpdaterDlg& d) { d.EnterRecognised(0x4D10, 1, 0); },
         "eeeheee"
         "dhhheeh",
         "NEXT        >  ", "UPDATE"},
        {"page 3 with a firmware file",
         [](ScriptedUpdaterDlg& d)
         {
             d.EnterRecognised(0x4D10, 1, 0);
             d.m_updatePage.m_firmwareFileEdit.SetWindowText("/tmp/a.img");
             d.UpdateControls();
         },
         "eeeheee"
         "ehhheeh",
         "NEXT        >  ", "UPDATE"},
        {"page 3 of a product without setting pages",
         [](ScriptedUpdaterDlg& d) { d.EnterRecognised(0x3020, 1, 0); },
         "eeehdee"
         "dhhheeh",
         "NEW DEVICE  >  ", "UPDATE"},
        {"page 3 in management mode",
         [](ScriptedUpdaterDlg& d)
         {
             d.EnterRecognised(0x4D10, 1, 0);
             // The status word alone, with the same product, gives the same frame as a product
             // without setting pages.
             DeviceEdit(d)->m_deviceStatusWord = 0x8001;
             d.UpdateControls();
         },
         "eeehdee"
         "dhhheeh",
         "NEW DEVICE  >  ", "UPDATE"},
        {"page 3 of a product whose settings are not edited",
         [](ScriptedUpdaterDlg& d) { d.EnterRecognised(0x6A02, 1, 0); },
         "eeehdee"
         "dhhheeh",
         "NEXT        >  ", "UPDATE"},
        {"page 4",
         [](ScriptedUpdaterDlg& d)
         {
             d.EnterRecognised(0x4D10, 1, 0);
             d.GoToPage(PAGE_FIRMWARE_RESTORE);
             d.RunEnded(); // the page's list has loaded
             d.UpdateControls();
         },
         "eeeheee"
         "eehheeh",
         "NEXT        >  ", "RESTORE"},
        {"page 4 without a backup",
         [](ScriptedUpdaterDlg& d)
         {
             d.EnterRecognised(0x4D10, 1, 0);
             d.GoToPage(PAGE_FIRMWARE_RESTORE);
             d.RunEnded();
             // Without a backup, only the action button changes, to disabled.
             d.m_restorePage.m_job.m_backupAvailable = FALSE;
             d.UpdateControls();
         },
         "eeeheee"
         "dehheeh",
         "NEXT        >  ", "RESTORE"},
        {"page 5 without changes",
         [](ScriptedUpdaterDlg& d)
         {
             d.EnterRecognised(0x4D10, 1, 0);
             d.GoToPage(PAGE_DEVICE_SETTING);
         },
         "eeeheee"
         "dhhheeh",
         "NEW DEVICE  >  ", "SAVE"},
        {"page 7 with a changed number",
         [](ScriptedUpdaterDlg& d)
         {
             d.EnterRecognised(0x4111, 1, 0);
             d.GoToPage(PAGE_SPEED_DIAL);
             d.m_speedDialPage.m_workingSettings.m_speedDialNumbers[2] = "5550100";
             d.UpdateControls();
         },
         "eeeheee"
         "ehhheeh",
         "NEW DEVICE  >  ", "SAVE"},
        {"busy on page 3 with progress",
         [](ScriptedUpdaterDlg& d)
         {
             d.EnterRecognised(0x4D10, 1, 0);
             d.RunStarted();
             d.ProgressMade(40);
             d.UpdateControls();
         },
         "dddhddd"
         "dhhhdde",
         "NEXT        >  ", "UPDATE"},
    };
    for (const FrameRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // The row before may have left the window held.
        if (dialog.IsBusy())
            dialog.RunEnded();
        dialog.ProgressCleared();
        dialog.m_updatePage.m_firmwareFileEdit.SetWindowText("");
        dialog.m_restorePage.m_job.m_backupAvailable = TRUE;
        row.enter(dialog);
        EXPECT_EQ(FrameState(), row.state);
        EXPECT_EQ(Text(dialog.m_nextButton), CString(row.next));
        if (row.action)
        {
            EXPECT_EQ(Text(dialog.m_actionButton), CString(row.action));
        }
        // The pages from PAGE_DEVICE_SETTING upward all press the fifth button. A lower page n
        // presses button n - 1.
        int pressed = dialog.Page() >= PAGE_DEVICE_SETTING ? 4 : dialog.Page() - 1;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ((dialog.m_pageButtons[i].GetState() & BST_PUSHED) != 0, i == pressed)
                << "page button " << i;
    }
    // The last row is still in place after the loop, so its progress of 40 is shown with the
    // percent sign.
    EXPECT_EQ(Text(dialog.m_percentValue), CString("40"));
    EXPECT_TRUE(dialog.m_percentSign.IsWindowVisible());
    EXPECT_EQ(Text(dialog.m_backButton), CString("  <       BACK"));
    EXPECT_EQ(Text(dialog.m_updatePageLink), CString("  <  FIRMWARE UPDATE"));
    EXPECT_EQ(Text(dialog.m_restorePageLink), CString("FIRMWARE RESTORE  >  "));
}

TEST_F(ControlsTest, SubPageTabsFollowTheSubPageList)
{
    // Two sub-pages are given, and the speed dial page is the second one.
    dialog.EnterRecognised(0x5412, 1, 1); // a product with FM presets
    DeviceEdit(dialog)->m_subPageCount = 2;
    DeviceEdit(dialog)->m_subPageKinds[0] = SUBPAGE_BASIC;
    DeviceEdit(dialog)->m_subPageKinds[1] = SUBPAGE_SPEED_DIAL;
    dialog.GoToPage(PAGE_SPEED_DIAL);
    CString basic, speedDial, second;
    GetSettingSubPageName(basic, SUBPAGE_BASIC, UI_LANG_ENGLISH);
    GetSettingSubPageName(speedDial, SUBPAGE_SPEED_DIAL, UI_LANG_ENGLISH);
    GetSettingSubPageName(second, SUBPAGE_SECOND, UI_LANG_ENGLISH);
    // The first tab names the other sub-page and stays enabled. The second names the shown
    // sub-page and is disabled.
    EXPECT_EQ(Text(dialog.m_subPageButtonFirst), basic);
    EXPECT_EQ(Text(dialog.m_subPageButtonSecond), speedDial);
    EXPECT_TRUE(dialog.m_subPageButtonFirst.IsWindowVisible());
    EXPECT_TRUE(dialog.m_subPageButtonFirst.IsWindowEnabled()) << "the tab of the page not shown";
    EXPECT_TRUE(dialog.m_subPageButtonSecond.IsWindowVisible());
    EXPECT_FALSE(dialog.m_subPageButtonSecond.IsWindowEnabled()) << "the tab of the page shown";

    DeviceEdit(dialog)->m_subPageCount = 3;
    DeviceEdit(dialog)->m_subPageKinds[2] = SUBPAGE_SECOND;
    // With a third sub-page shown, its index is 2. The first tab then names it and is disabled,
    // while the second reads "More..." and stays enabled.
    dialog.GoToPage(PAGE_DEVICE_SETTING_SECOND);
    EXPECT_EQ(dialog.Device().m_subPageIndex, 2);
    EXPECT_EQ(Text(dialog.m_subPageButtonFirst), second) << "tab 1025 names the page shown";
    EXPECT_EQ(Text(dialog.m_subPageButtonSecond), CString("More..."));
    EXPECT_FALSE(dialog.m_subPageButtonFirst.IsWindowEnabled());
    EXPECT_TRUE(dialog.m_subPageButtonSecond.IsWindowEnabled());
    // The sub-page list is not opened just by moving to a sub-page.
    EXPECT_FALSE(dialog.m_subPageList.IsWindowVisible());

    // Outside the setting pages both tabs are hidden.
    dialog.GoToPage(PAGE_FIRMWARE_UPDATE);
    EXPECT_FALSE(dialog.m_subPageButtonFirst.IsWindowVisible());
    EXPECT_FALSE(dialog.m_subPageButtonSecond.IsWindowVisible());
}

TEST_F(ControlsTest, HeaderShowsTheDeviceNameAndVersion)
{
    struct Row
    {
        const char* what;
        int productId;
        const char* modelName;
        // Each version is major, minor, release type and number. For example, {1, 2, 1, 3} reads
        // "v1.2rc3", {1, 2, 1, 0} reads "v1.2rc", {1, 2, 2, 1} reads "v1.2.1" and {1, 2, 2, 0}
        // reads "v1.2".
        FirmwareVersion firmware, unit1, unit2; // major, minor, release type, number
        int statusWord;
        BOOL recognised;
        const char* line1;
        const char* line2;
    };
    // For the two-unit product, versions that differ are joined with " / " and equal ones show
    // once. A model name holding both a space and a dot is cut to its first word. The last product
    // shows a fixed name whatever the model name holds.
    const Row rows[] = {
        {"no device", 0x4D10, "Name", {1, 0, 0, 0}, {}, {}, 0, FALSE, "No device", "recognized"},
        {"management mode", 0x4D10, "Name", {1, 0, 0, 0}, {}, {}, 0x8000, TRUE, "Firmware", "Management"},
        {"release", 0x4D10, "Vanta", {1, 2, 0, 0}, {}, {}, 0x4D10, TRUE, "Vanta", "v1.2"},
        {"release candidate", 0x4D10, "Vanta", {1, 2, 1, 3}, {}, {}, 0x4D10, TRUE, "Vanta", "v1.2rc3"},
        {"release candidate 0", 0x4D10, "Vanta", {1, 2, 1, 0}, {}, {}, 0x4D10, TRUE, "Vanta", "v1.2rc"},
        {"maintenance", 0x4D10, "Vanta", {1, 2, 2, 1}, {}, {}, 0x4D10, TRUE, "Vanta", "v1.2.1"},
        {"maintenance 0", 0x4D10, "Vanta", {1, 2, 2, 0}, {}, {}, 0x4D10, TRUE, "Vanta", "v1.2"},
        {"four parts", 0x3020, "Cam", {3, 4, 1, 2}, {}, {}, 0x3020, TRUE, "Cam", "v1.2.3.4"},
        {"two units",
         0x4210,
         "Duo",
         {9, 9, 0, 0},
         {1, 2, 0, 0},
         {1, 3, 0, 0},
         0x4210,
         TRUE,
         "Duo",
         "v1.2 / v1.3"},
        {"two equal units",
         0x4210,
         "Duo",
         {9, 9, 0, 0},
         {1, 2, 0, 0},
         {1, 2, 0, 0},
         0x4210,
         TRUE,
         "Duo",
         "v1.2"},
        {"unit version",
         0x3142,
         "Solo",
         {9, 9, 0, 0},
         {2, 1, 1, 4},
         {7, 7, 0, 0},
         0x3142,
         TRUE,
         "Solo",
         "v2.1rc4"},
        {"three parts",
         0x5345,
         "Tri",
         {9, 9, 0, 0},
         {2, 0, 0, 0},
         {2, 0, 0, 0},
         0x5345,
         TRUE,
         "Tri",
         "v2.0.0"},
        {"three parts, second unit",
         0x5346,
         "Tri",
         {},
         {2, 0, 1, 1},
         {2, 0, 0, 3},
         0x5346,
         TRUE,
         "Tri",
         "v2.0.1 / v2.0.3"},
        {"name with a version word",
         0x4D10,
         "Vanta 2.1",
         {1, 0, 0, 0},
         {},
         {},
         0x4D10,
         TRUE,
         "Vanta",
         "v1.0"},
        {"name with a space, no dot",
         0x4D10,
         "Vanta Pro",
         {1, 0, 0, 0},
         {},
         {},
         0x4D10,
         TRUE,
         "Vanta Pro",
         "v1.0"},
        {"name with a dot, no space",
         0x4D10,
         "Vanta2.1",
         {1, 0, 0, 0},
         {},
         {},
         0x4D10,
         TRUE,
         "Vanta2.1",
         "v1.0"},
        {"fixed name", 0x4112, "Other 1.0", {1, 0, 0, 0}, {}, {}, 0x4112, TRUE, "Quarvelle", "v1.0"},
    };
    // The page is entered once. Each row then overwrites the device fields and redraws only the
    // header.
    dialog.EnterRecognised(0x4D10, 1, 0);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        DeviceEdit(dialog)->m_deviceRecognized = row.recognised;
        DeviceEdit(dialog)->m_deviceStatusWord = row.statusWord;
        DeviceEdit(dialog)->m_deviceSettings.m_productId = row.productId;
        DeviceEdit(dialog)->m_deviceSettings.m_modelName = row.modelName;
        DeviceEdit(dialog)->m_deviceSettings.m_firmwareVersion = row.firmware;
        DeviceEdit(dialog)->m_deviceSettings.m_deviceVersion01 = row.unit1;
        DeviceEdit(dialog)->m_deviceSettings.m_deviceVersion02 = row.unit2;
        dialog.UpdateHeader();
        EXPECT_EQ(Text(dialog.m_deviceNameText), CString(row.line1));
        EXPECT_EQ(Text(dialog.m_deviceVersionText), CString(row.line2));
        // Every row, including no device and management mode, leaves a picture in place.
        EXPECT_NE(dialog.m_devicePicture.GetBitmap(), nullptr);
    }
}

TEST_F(ControlsTest, DevicePictureIsLoadedOnlyWhenItChanges)
{
    dialog.EnterRecognised(0x4D10, 1, 0);
    DeviceEdit(dialog)->m_deviceSettings.m_productId = 0x4D10;
    dialog.UpdateControls();
    // The handle is kept so that later updates can be compared against the same bitmap.
    HBITMAP picture = dialog.m_devicePicture.GetBitmap();
    ASSERT_NE(picture, nullptr);
    for (int i = 0; i < 5; ++i)
        dialog.UpdateControls();
    EXPECT_EQ(dialog.m_devicePicture.GetBitmap(), picture) << "the same picture is reused, not made again";
    DeviceEdit(dialog)->m_deviceRecognized = FALSE;
    dialog.UpdateControls();
    // An unrecognised device shows a different bitmap.
    EXPECT_NE(dialog.m_devicePicture.GetBitmap(), picture);
}

TEST_F(ControlsTest, LanguageChangeShowsTheStoredStatusAtOnce)
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        dialog.SetStatusText(CString::Formatted("status %d", language), language);
    dialog.ShowStatusText(dialog.GetStatusText(), TRUE);
    EXPECT_EQ(Text(dialog.m_statusText), CString("status 0"));

    ChooseLanguage(UI_LANG_JAPANESE);
    EXPECT_EQ(dialog.UiLanguage(), UI_LANG_JAPANESE);
    // Japanese shows the text stored under UI_LANG_JAPANESE, which this expectation places at
    // index 4. The switch needs no page change to show it.
    EXPECT_EQ(Text(dialog.m_statusText), CString("status 4"));
    // The alert look set by TRUE above survives the language change.
    EXPECT_FALSE(dialog.StatusIsNormal()) << "the error look stays";
    EXPECT_EQ(Text(dialog.m_pageButtons[0]), GetTextPageTitle(PAGE_WELCOME, UI_LANG_JAPANESE));
    EXPECT_EQ(dialog.m_languageFlag.GetBitmap(),
              static_cast<HBITMAP>(dialog.m_languageBitmaps[UI_LANG_JAPANESE]));

    // Page entries with refreshStatus fill every language with the page's ready text.
    dialog.GoToPage(PAGE_WELCOME);
    EXPECT_TRUE(dialog.StatusIsNormal());
    EXPECT_EQ(Text(dialog.m_statusText), GetTextReadyForPage(PAGE_WELCOME, 0, UI_LANG_JAPANESE));
    ChooseLanguage(UI_LANG_FRENCH);
    EXPECT_EQ(Text(dialog.m_statusText), GetTextReadyForPage(PAGE_WELCOME, 0, UI_LANG_FRENCH));
}

TEST_F(ControlsTest, ErrorStatusIsDrawnOnTheAlertBrush)
{
    const COLORREF alert = RGB(255, 142, 0);
    const COLORREF white = RGB(255, 255, 255);
    dialog.ShowStatusText("Failed", TRUE);
    PumpMessages();
    // Both a point inside the status box and one inside the status text take the alert colour. The
    // same points turn white again after a normal status.
    EXPECT_EQ(UiPixel(dialog.m_statusBox, 2, 2), alert);
    EXPECT_EQ(UiPixel(dialog.m_statusText, 300, 60), alert);
    dialog.ShowStatusText("Ready", FALSE);
    PumpMessages();
    EXPECT_EQ(UiPixel(dialog.m_statusBox, 2, 2), white);
    EXPECT_EQ(UiPixel(dialog.m_statusText, 300, 60), white);
}

TEST_F(ControlsTest, BoldFontsAreReusedAndSmallerForLongFrenchAndGermanTitles)
{
    auto fontOf = [this](CWnd& wnd) { return wnd.GetFont() ? static_cast<HFONT>(*wnd.GetFont()) : nullptr; };
    // All page buttons share one bold font handle in English.
    HFONT bold = fontOf(dialog.m_pageButtons[0]);
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(fontOf(dialog.m_pageButtons[1]), bold);

    ChooseLanguage(UI_LANG_FRENCH);
    // In French, buttons 2 and 4 get a second, smaller bold font, and the first button keeps the
    // bold one.
    HFONT smaller = fontOf(dialog.m_pageButtons[1]);
    EXPECT_NE(smaller, bold);
    EXPECT_EQ(fontOf(dialog.m_pageButtons[3]), smaller);
    EXPECT_EQ(fontOf(dialog.m_pageButtons[0]), bold);
    LOGFONT boldFont, smallFont;
    dialog.m_pageButtons[0].GetFont()->GetLogFont(&boldFont);
    dialog.m_pageButtons[1].GetFont()->GetLogFont(&smallFont);
    // The smaller font differs from the bold one by one unit of lfHeight and keeps the bold
    // weight.
    EXPECT_EQ(smallFont.lfHeight, boldFont.lfHeight + 1);
    EXPECT_EQ(smallFont.lfWeight, FW_BOLD);

    ChooseLanguage(UI_LANG_GERMAN);
    // In German, button 2 returns to bold and button 5 takes the smaller font.
    EXPECT_EQ(fontOf(dialog.m_pageButtons[1]), bold);
    EXPECT_EQ(fontOf(dialog.m_pageButtons[4]), smaller);

    ChooseLanguage(UI_LANG_ENGLISH);
    // Back in English, every button holds the first bold handle, so no font was made anew.
    for (CButton& button : dialog.m_pageButtons)
        EXPECT_EQ(fontOf(button), bold) << "the same fonts again, none made anew";
}

TEST_F(ControlsTest, DetailsBoxShowsThePageTitleAndTheStatus)
{
    dialog.EnterRecognised(0x4D10, 1, 0);
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        dialog.SetStatusText("Cannot open the file", language);
    dialog.ShowStatusText(dialog.GetStatusText(), TRUE);
    dialog.Click(IDC_DETAILS);
    EXPECT_EQ(boxes.Count(), 1);
    // The box text is the page title in brackets, a newline, the status, then "||OK".
    EXPECT_EQ(boxText, CString("[FIRMWARE UPDATE]\nCannot open the file||OK"));
}

// The variant code that picks the picture of product 0x4210 comes with the
// recognised device (the recognition's worker asks it): drawing the header
// reads it and asks the device nothing, on however many refreshes; a code
// never asked shows as a failed query's 0.
TEST_F(ControlsTest, HeaderPictureReadsTheVariantCodeTheRecognisedDeviceCameWith)
{
    SimulatedHeadset headset;
    SimulatedDeviceSetup setup;
    setup.productId = 0x4210;
    SimulatedHidDevice& device = headset.AddDevice(setup);
    // Kept alive for the whole loop, including every UpdateControls call.
    NoWindowThreadWaits windowThreadWaitsNot;
    // -1 stands for a code that was never asked for. The expected picture below maps it to 0, as a
    // failed query would give.
    for (int code : {5, 16, 11, -1})
    {
        SCOPED_TRACE(code);
        // As the recognition hands the device back: the interface open, the device recognised.
        DeviceEdit(dialog)->m_productId = 0x4210;
        dialog.GoToPage(PAGE_RECOGNITION);
        DeviceEdit(dialog)->m_hidHandle = OpenHidDevice(0x4210);
        ASSERT_NE(dialog.Device().m_hidHandle, nullptr);
        DeviceEdit(dialog)->m_deviceRecognized = TRUE;
        DeviceEdit(dialog)->m_deviceSettings.m_productId = 0x4210;
        DeviceEdit(dialog)->m_variantCode = code;
        // The device is handed over as the recognition leaves it: handle open, recognised, variant
        // code stored.
        dialog.ShowFirmwareUpdatePage(TRUE);
        for (int refresh = 0; refresh < 4; ++refresh)
            dialog.UpdateControls();
        // The expected id comes from the same table function, fed the code the test set, so the
        // window must use the stored code.
        const int picture = GetProductPictureId(0x4210, [code] { return code < 0 ? 0 : code; });
        EXPECT_EQ(dialog.GetDevicePictureId(), picture);
        // Leaving to the welcome page forgets the device before the next code is tried.
        dialog.GoToPage(PAGE_WELCOME); // forgets the device and closes its handle
        EXPECT_EQ(dialog.Device().m_hidHandle, nullptr);
        EXPECT_EQ(dialog.Device().m_variantCode, -1);
    }
    // After every refresh of every code, ReceivedCommands(3) is empty on the device.
    EXPECT_TRUE(device.ReceivedCommands(3).empty());
}

TEST_F(ControlsTest, LanguageChangeOnPage3ReloadsTheFirmwareListOnlyWhenItFollowsTheLanguage)
{
    // The same steps run once with the firmware list following the UI language and once without.
    for (BOOL follow : {TRUE, FALSE})
    {
        SCOPED_TRACE(follow);
        ChooseLanguage(UI_LANG_ENGLISH);
        dialog.ApplyToFirmwareLanguageChosen(follow);
        dialog.EnterRecognised(0x4D10, 1, 0);
        // A combo entry and an idle job mark the list as loaded, so a reload shows as an empty
        // combo and a changed state.
        dialog.m_updatePage.m_voicePromptLanguageCombo.AddString("English");
        dialog.m_updatePage.m_job.m_state = JOB_IDLE;
        // Set to 1 so that a reload clearing it to 0 can be seen.
        g_offerNewerFirmware = 1;
        ChooseLanguage(UI_LANG_GERMAN);
        // Following the language, the switch to German reloads the list: the combo empties, the
        // job goes back to entered, and nothing newer is offered. Not following leaves all three
        // as they were.
        EXPECT_EQ(dialog.m_updatePage.m_voicePromptLanguageCombo.GetCount(), follow ? 0 : 1);
        EXPECT_EQ(dialog.m_updatePage.m_job.m_state, follow ? JOB_PAGE_ENTERED : JOB_IDLE);
        EXPECT_EQ(g_offerNewerFirmware, follow ? 0 : 1) << "the reload offers nothing";
        dialog.m_updatePage.m_voicePromptLanguageCombo.ResetContent();
    }
    // Restores the global to 1 after the last pass.
    g_offerNewerFirmware = 1;
}
