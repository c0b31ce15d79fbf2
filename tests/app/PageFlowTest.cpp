// The page flow of the real main window: NEXT, BACK, the page buttons and
// links, the leave prompt of the setting pages, the posted NEXT after a
// silent recognition, the sub-page tabs and list.
#include "tests/app/PageFlowTestWindow.h"
#include "tests/support/SettleSettingsSaves.h"
#include "tests/support/host/HostDeviceEdit.h"

#include <gtest/gtest.h>

namespace
{
// MainWindowFixture supplies the dialog, the recorded boxes and the answer the boxes give.
class PageFlowTest : public MainWindowFixture, public ::testing::Test
{
protected:
    // The page shown, checked against the visible page dialog.
    int ShownPage()
    {
        // Listed in page-number order, so index i stands for page i + 1.
        CDialog* pages[] = {&dialog.m_selectionPage, &dialog.m_recognitionPage, &dialog.m_updatePage,
                            &dialog.m_restorePage,   &dialog.m_settingPage,     &dialog.m_settingSecondPage,
                            &dialog.m_speedDialPage};
        int visible = PAGE_NONE;
        for (int i = 0; i < 7; ++i)
            if (pages[i]->IsWindowVisible())
                visible = visible == PAGE_NONE ? i + 1 : -1;
        EXPECT_EQ(visible, dialog.Page()) << "exactly the current page is visible";
        return dialog.Page();
    }

    // Recognises the product as version 1.0, then writes its sub-page list. The braces end the
    // DeviceEdit before GoToPage reads the device.
    void EnterSettingPage(int productId, int page, std::initializer_list<int> kinds)
    {
        dialog.EnterRecognised(productId, 1, 0);
        {
            DeviceEdit device(dialog);
            device->m_subPageCount = static_cast<int>(kinds.size());
            int i = 0;
            for (int kind : kinds)
                device->m_subPageKinds[i++] = kind;
        }
        dialog.GoToPage(page);
        // A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_EQ(dialog.Page(), page);
    }
};

struct FlowRow
{
    const char* what;
    int page;      // the page the command is given on
    int productId; // 0: none selected
    int major, minor;
    BOOL recognised;
    // The device status word; the rows give 0x8000 for management mode.
    int statusWord;
    // When TRUE, a run is marked as started before the click, so the window is busy.
    BOOL busy;
    int command;
    int expected;
};

// clang-format off
const FlowRow kFlowRows[] = {
    {"NEXT on WELCOME selects the target",  1, 0,      1, 0, FALSE, 0,      FALSE, IDC_NEXT,             2},
    {"BACK on WELCOME",                     1, 0x4D10, 1, 0, FALSE, 0,      FALSE, IDC_BACK,             1},
    {"BACK on page 2",                      2, 0x4D10, 1, 0, FALSE, 0,      FALSE, IDC_BACK,             1},
    {"NEXT 0x3560 before 1.1",              3, 0x3560, 1, 0, TRUE,  0x3560, FALSE, IDC_NEXT,             1},
    {"NEXT 0x3560 from 1.1",                3, 0x3560, 1, 1, TRUE,  0x3560, FALSE, IDC_NEXT,             5},
    {"NEXT 0x3500 before 2.2",              3, 0x3500, 2, 1, TRUE,  0x3500, FALSE, IDC_NEXT,             1},
    {"NEXT 0x3500 from 2.2",                4, 0x3500, 2, 2, TRUE,  0x3500, FALSE, IDC_NEXT,             5},
    {"NEXT without setting pages",          3, 0x3020, 1, 0, TRUE,  0x3020, FALSE, IDC_NEXT,             1},
    {"1011 without setting pages",          3, 0x3020, 1, 0, TRUE,  0x3020, FALSE, IDC_PAGE_SETTING,     3},
    {"NEXT in management mode",             4, 0x4D10, 1, 0, TRUE,  0x8000, FALSE, IDC_NEXT,             1},
    {"1011 ignores management mode",        4, 0x4D10, 1, 0, TRUE,  0x8000, FALSE, IDC_PAGE_SETTING,     5},
    {"NEXT speed dial until 2.1, on 2.0",   3, 0x6460, 2, 0, TRUE,  0x6460, FALSE, IDC_NEXT,             7},
    {"1011 speed dial until 2.1, on 2.0",   3, 0x6460, 2, 0, TRUE,  0x6460, FALSE, IDC_PAGE_SETTING,     7},
    {"NEXT speed dial until 2.1, on 2.1",   3, 0x6460, 2, 1, TRUE,  0x6460, FALSE, IDC_NEXT,             5},
    {"1011 speed dial until 1.1, on 1.1",   3, 0x6481, 1, 1, TRUE,  0x6481, FALSE, IDC_PAGE_SETTING,     5},
    {"NEXT speed dial first",               3, 0x4111, 9, 9, TRUE,  0x4111, FALSE, IDC_NEXT,             7},
    {"BACK on page 3",                      3, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_BACK,             2},
    {"BACK on page 4",                      4, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_BACK,             2},
    {"NEXT on page 5",                      5, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_NEXT,             1},
    {"BACK on page 6",                      6, 0x4D15, 1, 0, TRUE,  0x4D15, FALSE, IDC_BACK,             3},
    {"BACK on page 7",                      7, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_BACK,             3},
    {"1007",                                3, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_PAGE_WELCOME,     1},
    {"1008",                                5, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_PAGE_RECOGNITION, 2},
    {"1009",                                5, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_PAGE_UPDATE,      3},
    {"link 1020",                           4, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_UPDATE_LINK,      3},
    {"1010",                                3, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_PAGE_RESTORE,     4},
    {"link 1024",                           3, 0x4D10, 1, 0, TRUE,  0x4D10, FALSE, IDC_RESTORE_LINK,     4},
    {"1009 without a recognised device",    2, 0x4D10, 1, 0, FALSE, 0,      FALSE, IDC_PAGE_UPDATE,      2},
    {"1011 without a recognised device",    2, 0x4D10, 1, 0, FALSE, 0,      FALSE, IDC_PAGE_SETTING,     2},
    {"1010 without a target product",       1, 0,      1, 0, FALSE, 0,      FALSE, IDC_PAGE_RESTORE,     1},
    {"NEXT while busy",                     3, 0x4D10, 1, 1, TRUE,  0x4D10, TRUE,  IDC_NEXT,             3},
    {"BACK while busy",                     5, 0x4D10, 1, 1, TRUE,  0x4D10, TRUE,  IDC_BACK,             5},
    {"1007 while busy",                     2, 0x4D10, 1, 1, FALSE, 0,      TRUE,  IDC_PAGE_WELCOME,     2},
};
// clang-format on
} // namespace

TEST_F(PageFlowTest, NavigationCommandsReachTheirPages)
{
    for (const FlowRow& row : kFlowRows)
    {
        SCOPED_TRACE(row.what);
        // Ends runs left over from the previous row before this row sets up its state.
        dialog.EndEveryRun();
        DeviceEdit(dialog)->m_productId = row.productId;
        dialog.GoToPage(PAGE_RECOGNITION); // forgets any device; page 1 without a product
        // Pages 3 and above need a recognised device, and page 1 has to be entered explicitly.
        if (row.page >= PAGE_FIRMWARE_UPDATE)
        {
            dialog.EnterRecognised(row.productId, row.major, row.minor);
            dialog.GoToPage(row.page);
        }
        else if (row.page == PAGE_WELCOME)
            dialog.GoToPage(PAGE_WELCOME);
        // Set after the navigation, since entering pages 1 and 2 forgets the device.
        DeviceEdit(dialog)->m_deviceRecognized = row.recognised;
        DeviceEdit(dialog)->m_deviceStatusWord = row.statusWord;
        ASSERT_EQ(ShownPage(), row.page);
        // Ends any runs that entering the page started, so only row.busy decides whether the
        // window is busy.
        dialog.EndEveryRun();
        if (row.busy)
            dialog.RunStarted();
        // The rows show version gates on the setting page: 0x3560 needs 1.1 and 0x3500 needs 2.2,
        // or else NEXT wraps to page 1. For 0x6460, the speed dial page 7 is used up to 2.0 and
        // page 5 from 2.1. In management mode, NEXT goes to page 1 while the setting button still
        // reaches page 5. While busy, nothing moves.
        dialog.Click(row.command);
        // Ends whatever the command started, so the page is settled before it is checked.
        dialog.EndEveryRun();
        EXPECT_EQ(ShownPage(), row.expected);
    }
    EXPECT_EQ(dialog.Device().m_productId, 0x4D10) << "NEXT on WELCOME selected this build's target";
    EXPECT_EQ(boxes.Count(), 0) << "no setting page had changes";
}

TEST_F(PageFlowTest, NextOnPage2RecognisesWithAnnouncingAndSuccessShowsPage3)
{
    DeviceEdit(dialog)->m_productId = 0x4D10;
    dialog.GoToPage(PAGE_RECOGNITION);
    // No result is queued, so this recognition fails.
    dialog.Click(IDC_NEXT);
    ASSERT_EQ(dialog.runs.size(), 1u);
    EXPECT_TRUE(dialog.runs[0].announce);
    EXPECT_EQ(dialog.runs[0].recordToWrite, nullptr);
    EXPECT_EQ(ShownPage(), PAGE_RECOGNITION) << "a failed recognition stays on page 2";

    // A result of 0 counts as success.
    dialog.results = {0};
    dialog.Click(IDC_NEXT);
    EXPECT_EQ(ShownPage(), PAGE_FIRMWARE_UPDATE);
}

TEST_F(PageFlowTest, CommandsAreIgnoredWhileTheSubPageListIsOpen)
{
    dialog.EnterRecognised(0x4D10, 1, 0);
    // While the list is open, every one of these commands leaves the page unchanged.
    dialog.SubPageListOpened();
    for (int id : {IDC_NEXT, IDC_BACK, IDC_PAGE_WELCOME, IDC_PAGE_SETTING, IDC_RESTORE_LINK})
    {
        SCOPED_TRACE(id);
        dialog.Click(id);
        EXPECT_EQ(dialog.Page(), PAGE_FIRMWARE_UPDATE);
    }
}

TEST_F(PageFlowTest, GoToPageOutsideOneToSevenChangesNothing)
{
    dialog.EnterRecognised(0x4D10, 1, 0);
    // The status text is set so that any page change that resets it would show.
    dialog.SetStatusText("kept", UI_LANG_ENGLISH);
    dialog.ShowStatusText("kept", FALSE);
    for (int page : {0, 8, -1, 105})
    {
        SCOPED_TRACE(page);
        dialog.GoToPage(page);
        EXPECT_EQ(ShownPage(), PAGE_FIRMWARE_UPDATE);
        EXPECT_TRUE(dialog.Device().m_deviceRecognized);
        CString status;
        dialog.m_statusText.GetWindowText(status);
        EXPECT_EQ(status, CString("kept"));
    }
}

TEST_F(PageFlowTest, EnteringPages1And2ForgetsTheDevice)
{
    for (int page : {PAGE_WELCOME, PAGE_RECOGNITION})
    {
        SCOPED_TRACE(page);
        dialog.EnterRecognised(0x4D10, 1, 0);
        DeviceEdit(dialog)->m_subPageCount = 2;
        DeviceEdit(dialog)->m_subPageKinds[0] = SUBPAGE_BASIC;
        // A speed-dial number is set so that forgetting the device's settings can be seen.
        DeviceEdit(dialog)->m_deviceSettings.m_speedDialNumbers[0] = "0123";
        dialog.GoToPage(page);
        EXPECT_FALSE(dialog.Device().m_deviceRecognized);
        EXPECT_EQ(dialog.Device().m_deviceStatusWord, 0);
        EXPECT_EQ(dialog.Device().m_subPageCount, 0);
        EXPECT_EQ(dialog.Device().m_subPageKinds[0], 0);
        EXPECT_EQ(dialog.Device().m_deviceSettings.m_speedDialNumbers[0], CString(""));
        EXPECT_EQ(dialog.Device().m_productId, 0x4D10) << "the selected product stays";
    }
}

TEST_F(PageFlowTest, SilentReRecognitionPostsNextOnlyAfterResults2And5To9)
{
    for (int result = 0; result <= 10; ++result)
    {
        SCOPED_TRACE(result);
        dialog.EnterRecognised(0x4D10, 1, 0);
        dialog.runs.clear();
        dialog.results = {result};
        DeviceSettings archived;
        // A silent recognition that should write this record back and then return to the restore
        // page.
        dialog.ShowRecognitionPage(FALSE, &archived, PAGE_FIRMWARE_RESTORE);
        PumpMessages(); // the posted NEXT, when there is one
        ASSERT_GE(dialog.runs.size(), 1u);
        EXPECT_FALSE(dialog.runs[0].announce);
        EXPECT_EQ(dialog.runs[0].recordToWrite, &archived);
        EXPECT_EQ(dialog.runs[0].returnPage, PAGE_FIRMWARE_RESTORE);
        // Results 0 and 1 return to the restore page. Results 2 and 5 to 9 post NEXT, which runs
        // one announced recognition; it fails because only one result was queued. Results 3, 4 and
        // 10 stay on page 2 without a retry.
        bool retried = result == 2 || (result >= 5 && result <= 9);
        EXPECT_EQ(dialog.AnnouncedRuns(), retried ? 1 : 0);
        EXPECT_EQ(dialog.runs.size(), retried ? 2u : 1u) << "a second failure stays on page 2";
        EXPECT_EQ(ShownPage(), result <= 1 ? PAGE_FIRMWARE_RESTORE : PAGE_RECOGNITION);
    }
}

TEST_F(PageFlowTest, RecognitionPageWithoutReturnPageWaitsForNext)
{
    dialog.EnterRecognised(0x4D10, 1, 0);
    dialog.runs.clear();
    // Going to page 2 by its button sets no return page and starts no recognition.
    dialog.Click(IDC_PAGE_RECOGNITION);
    PumpMessages();
    EXPECT_TRUE(dialog.runs.empty());
    EXPECT_EQ(dialog.m_recognitionPage.m_returnPage, 0);
    EXPECT_EQ(ShownPage(), PAGE_RECOGNITION);
}

TEST_F(PageFlowTest, LeavingAModifiedSettingPageAsksAndNoDiscards)
{
    // 0x4111 puts the speed dial page first.
    EnterSettingPage(0x4111, PAGE_SPEED_DIAL, {SUBPAGE_SPEED_DIAL});
    dialog.m_speedDialPage.m_workingSettings.m_speedDialNumbers[1] = "5550100";
    // IDCANCEL is the NO answer, the first caption in the question.
    boxAnswer = IDCANCEL;
    dialog.Click(IDC_BACK);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxText, CString("Would you like to save DEVICE SETTING changes?|NO|YES"));
    // BACK from the speed dial page leads to page 3.
    EXPECT_EQ(ShownPage(), PAGE_FIRMWARE_UPDATE);
    EXPECT_EQ(dialog.m_speedDialPage.m_workingSettings.m_speedDialNumbers[1], CString(""))
        << "NO returns the working record to the device's values";
}

TEST_F(PageFlowTest, LeavingAModifiedSettingPageWithYesWritesAndLeavesTheNavigationToThePage)
{
    EnterSettingPage(0x4111, PAGE_SPEED_DIAL, {SUBPAGE_SPEED_DIAL});
    dialog.m_speedDialPage.m_workingSettings.m_speedDialNumbers[0] = "5550100";
    boxAnswer = IDOK;
    dialog.Click(IDC_PAGE_WELCOME);
    // The target is recorded on the page and the page stays shown; its write decides when to move
    // on.
    EXPECT_EQ(dialog.m_speedDialPage.m_pendingPage, PAGE_WELCOME);
    EXPECT_TRUE(dialog.IsBusy()) << "the page's write runs on its worker";
    EXPECT_EQ(ShownPage(), PAGE_SPEED_DIAL);
    // Waits for the page's worker write to finish.
    ASSERT_TRUE(SettleSettingsSaves());
    // No device answers here, so the page's write ends on its failure road:
    // the failure box after the question, then the WELCOME page.
    EXPECT_EQ(boxes.Count(), 2);
    EXPECT_EQ(ShownPage(), PAGE_WELCOME) << "the page's write finishes the navigation";
}

TEST_F(PageFlowTest, LeavingWithoutChangesRecordsTheTargetAndEnteringClearsIt)
{
    EnterSettingPage(0x4D10, PAGE_DEVICE_SETTING, {SUBPAGE_BASIC});
    boxAnswer = IDOK;
    dialog.Click(IDC_PAGE_UPDATE);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(ShownPage(), PAGE_FIRMWARE_UPDATE);
    EXPECT_EQ(dialog.m_settingPage.m_pendingPage, PAGE_FIRMWARE_UPDATE);
    // The navigation left the window busy, and a busy window ignores the setting button.
    dialog.RunEnded(); // as when page 3 has loaded its list
    dialog.Click(IDC_PAGE_SETTING);
    EXPECT_EQ(ShownPage(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(dialog.m_settingPage.m_pendingPage, 0);
}

// A setting page that is not shown keeps a stale working record; leaving the
// page shown must not offer that record for saving.
TEST_F(PageFlowTest, HiddenSettingPageIsNotAskedAbout)
{
    EnterSettingPage(0x6481, PAGE_DEVICE_SETTING, {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL});
    // The basic sub-page is shown, so the speed dial page is hidden and holds only the stale
    // change.
    dialog.m_speedDialPage.m_workingSettings.m_speedDialNumbers[0] = "stale";
    boxAnswer = IDOK;
    dialog.Click(IDC_BACK);
    EXPECT_EQ(boxes.Count(), 0);
    EXPECT_EQ(ShownPage(), PAGE_FIRMWARE_UPDATE);
}

TEST_F(PageFlowTest, TwoSubPageTabsSwitchBetweenTheirPages)
{
    EnterSettingPage(0x6481, PAGE_DEVICE_SETTING, {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL});
    EXPECT_EQ(dialog.Device().m_subPageIndex, 0);
    dialog.Click(IDC_SUBPAGE_FIRST);
    EXPECT_EQ(ShownPage(), PAGE_DEVICE_SETTING) << "the tab of the page shown does nothing";
    dialog.Click(IDC_SUBPAGE_SECOND);
    EXPECT_EQ(ShownPage(), PAGE_SPEED_DIAL);
    EXPECT_EQ(dialog.Device().m_subPageIndex, 1);
    dialog.Click(IDC_SUBPAGE_FIRST);
    EXPECT_EQ(ShownPage(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(dialog.Device().m_subPageIndex, 0);
    // Marking a run as started makes the window busy for the next click.
    dialog.RunStarted();
    dialog.Click(IDC_SUBPAGE_SECOND);
    dialog.RunEnded();
    EXPECT_EQ(ShownPage(), PAGE_DEVICE_SETTING) << "tabs are ignored while busy";
}

TEST_F(PageFlowTest, DeviceSettingButtonEndsWithTheFocusOnTheSettingsGrid)
{
    for (int count : {1, 2})
    {
        SCOPED_TRACE(count);
        dialog.EnterRecognised(0x3110, 1, 0); // a product whose page 5 is the settings grid
        DeviceEdit(dialog)->m_subPageCount = count;
        DeviceEdit(dialog)->m_subPageKinds[0] = SUBPAGE_BASIC;
        DeviceEdit(dialog)->m_subPageKinds[1] = SUBPAGE_SPEED_DIAL;
        // The focus is put on NEXT first, so that moving it to the grid can be seen.
        dialog.m_nextButton.SetFocus();
        dialog.Click(IDC_PAGE_SETTING);
        ASSERT_EQ(ShownPage(), PAGE_DEVICE_SETTING);
        EXPECT_EQ(CWnd::GetFocus(), &dialog.m_settingPage.m_settingsGrid);
    }
}

TEST_F(PageFlowTest, ThreeSubPagesOpenTheListOverAFrozenPage)
{
    EnterSettingPage(0x4D10, PAGE_DEVICE_SETTING, {SUBPAGE_BASIC, SUBPAGE_SECOND, SUBPAGE_SPEED_DIAL});
    // Kept to compare against: while the list is open, the page area shows a frozen picture of the
    // page, and the same bitmap comes back when the list closes.
    HBITMAP pageAreaPicture = dialog.m_pageArea.GetBitmap();
    dialog.Click(IDC_SUBPAGE_SECOND);
    ASSERT_TRUE(dialog.SubPageListOpen());
    EXPECT_FALSE(dialog.m_settingPage.IsWindowVisible());
    EXPECT_NE(dialog.m_pageArea.GetBitmap(), pageAreaPicture) << "the page area shows the frozen page";
    EXPECT_TRUE(dialog.m_subPageList.IsWindowVisible());
    ASSERT_EQ(dialog.m_subPageList.GetCount(), 3);
    // The list's selection starts at the current sub-page index.
    EXPECT_EQ(dialog.m_subPageList.GetCurSel(), 0);

    // Choosing the sub-page already shown closes the list and shows the same page.
    dialog.m_subPageList.SetCurSel(0);
    // SetCurSel sends no LBN_SELCHANGE, so the notification is sent by hand.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SUBPAGE_LIST, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(dialog.m_subPageList.m_hWnd));
    EXPECT_FALSE(dialog.SubPageListOpen());
    EXPECT_EQ(ShownPage(), PAGE_DEVICE_SETTING);
    EXPECT_EQ(dialog.m_pageArea.GetBitmap(), pageAreaPicture);
    EXPECT_FALSE(dialog.m_subPageList.IsWindowVisible());

    // "More..." again, then the third sub-page.
    dialog.Click(IDC_SUBPAGE_SECOND);
    dialog.m_subPageList.SetCurSel(2);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SUBPAGE_LIST, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(dialog.m_subPageList.m_hWnd));
    EXPECT_FALSE(dialog.SubPageListOpen());
    EXPECT_EQ(ShownPage(), PAGE_SPEED_DIAL);
    // Index 2 is the speed-dial kind, so its page is shown.
    EXPECT_EQ(dialog.Device().m_subPageIndex, 2);

    // The tab closes an open list without a change.
    dialog.Click(IDC_SUBPAGE_SECOND);
    ASSERT_TRUE(dialog.SubPageListOpen());
    dialog.Click(IDC_SUBPAGE_SECOND);
    EXPECT_FALSE(dialog.SubPageListOpen());
    EXPECT_EQ(ShownPage(), PAGE_SPEED_DIAL);
}

TEST_F(PageFlowTest, RestorePageTabsSwitchTheArchivedSubPage)
{
    dialog.EnterRecognised(0x4D10, 1, 0);
    dialog.GoToPage(PAGE_FIRMWARE_RESTORE);
    // Ending the run makes the window not busy, so the tabs are acted on.
    dialog.RunEnded(); // the page's list has loaded
    // The restore page keeps its own sub-page list, apart from the device's.
    dialog.m_restorePage.m_subPageCount = 2;
    dialog.m_restorePage.m_subPageKinds[0] = SUBPAGE_BASIC;
    dialog.m_restorePage.m_subPageKinds[1] = SUBPAGE_SECOND;
    dialog.Click(IDC_SUBPAGE_SECOND);
    EXPECT_EQ(dialog.m_restorePage.m_subPageIndex, 1);
    dialog.Click(IDC_SUBPAGE_FIRST);
    EXPECT_EQ(dialog.m_restorePage.m_subPageIndex, 0);

    dialog.m_restorePage.m_subPageCount = 3;
    dialog.m_restorePage.m_subPageKinds[2] = SUBPAGE_SPEED_DIAL;
    dialog.Click(IDC_SUBPAGE_SECOND);
    ASSERT_TRUE(dialog.SubPageListOpen());
    // Only the restore page is hidden while the list is open. Afterwards page 4 stays shown and
    // only the restore page's index changes.
    EXPECT_FALSE(dialog.m_restorePage.IsWindowVisible());
    dialog.m_subPageList.SetCurSel(2);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SUBPAGE_LIST, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(dialog.m_subPageList.m_hWnd));
    EXPECT_FALSE(dialog.SubPageListOpen());
    EXPECT_EQ(dialog.m_restorePage.m_subPageIndex, 2);
    EXPECT_EQ(ShownPage(), PAGE_FIRMWARE_RESTORE);
}

TEST_F(PageFlowTest, FindSubPageIndexLooksOnlyAtTheListedKinds)
{
    DeviceEdit(dialog)->m_subPageCount = 2;
    DeviceEdit(dialog)->m_subPageKinds[0] = SUBPAGE_SPEED_DIAL;
    DeviceEdit(dialog)->m_subPageKinds[1] = SUBPAGE_BASIC;
    // Written only to show that kinds past the count are never searched.
    DeviceEdit(dialog)->m_subPageKinds[2] = SUBPAGE_SECOND; // beyond the count
    EXPECT_EQ(dialog.Device().FindSubPageIndex(PAGE_DEVICE_SETTING), 1);
    EXPECT_EQ(dialog.Device().FindSubPageIndex(PAGE_SPEED_DIAL), 0);
    // -1 even though index 2 holds the matching kind, because it lies past the count; a page that
    // is not a setting page gives -1 as well.
    EXPECT_EQ(dialog.Device().FindSubPageIndex(PAGE_DEVICE_SETTING_SECOND), -1);
    EXPECT_EQ(dialog.Device().FindSubPageIndex(PAGE_FIRMWARE_UPDATE), -1);
}
