// A recognition run from the DEVICE RECOGNITION page in a stand-in main
// window, against the simulated headset on the vendor HID interface and the
// simulated chip behind the DFU library: the road it takes, what it reads into
// the main window, and what each result shows and which page it asks for.
#include "appservices/CDialogMessageBox.h"
#include "device/CDialogDeviceRecognition.h"
#include "device/RecognitionResult.h"
#include "model/ProductTables.h"
#include "platform/core/RemovableDrives.h"
#include "platform/core/ShellOpen.h"
#include "platform/ui/MessageLoop.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/device/HidRoadFixture.h"
#include "tests/support/ModalHook.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/host/PageHostFake.h"
#include "text/HelpTexts.h"
#include "text/RecognitionPageTexts.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using PageChanges = std::vector<std::string>;

// What a message box showed.
struct ShownBox
{
    std::string text;
    int iconKind;
    std::string cancelCaption; // empty: no Cancel button
    std::string okCaption;
    int width, height;
};
} // namespace

// The headset 0x3142 of the HID road fixture is plugged in; the tests that
// want another road unplug it.
class RecognitionPageRunTest : public HidRoadTest
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        HidRoadTest::SetUp();
        CloseHandle(m_handle);
        m_handle = nullptr;
        SetRemovableDriveRootsForTesting(&m_driveRoots);
        SetShellOpenerForTesting(
            [this](const CString& target)
            {
                m_opened.push_back(target.str());
                return TRUE;
            });
        ASSERT_TRUE(m_main.Create());
        ASSERT_TRUE(m_page.Create(IDD_DEVICE_RECOGNITION, &m_main.m_pageArea));
        m_main.ShowWindow(SW_SHOW);
        PumpMessages();
        // WELCOME page's NEXT: this build's target product, then page 2.
        m_main.m_device.m_productId = 0x4D10;
        EnterRecognitionPage();
    }
    void TearDown() override
    {
        SetShellOpenerForTesting(nullptr);
        SetRemovableDriveRootsForTesting(nullptr);
        HidRoadTest::TearDown();
    }

    // Page 2 entered as the main window enters it: the device forgotten, the
    // product kept, the page waiting for NEXT; the record of host calls starts anew.
    void EnterRecognitionPage()
    {
        ConnectedDevice& device = m_main.m_device;
        device.ResetHidHandles();
        device.m_deviceRecognized = FALSE;
        ClearSettingSubPages(&device.m_subPageCount, device.m_subPageKinds, &device.m_subPageIndex);
        device.m_deviceStatusWord = 0;
        device.m_deviceSettings.ApplyModelDefaults(0, 0, 0);
        m_main.m_page = PAGE_RECOGNITION;
        m_page.ShowWindow(SW_SHOW);
        m_page.m_returnPage = 0;
        m_page.ResetPage(0);
        m_main.m_calls.clear();
        m_main.m_pageChanges.clear();
    }

    // Runs the recognition as NEXT on page 2 (or the main window after a job)
    // does, answering every box with answer and recording it. The page changes
    // the run asks for are in m_main.m_pageChanges.
    int Run(BOOL announce, const DeviceSettings* record = nullptr, int answer = IDOK)
    {
        ScopedModalHook hook(
            [this, answer](CDialog& dialog)
            {
                auto* box = dynamic_cast<CDialogMessageBox*>(&dialog);
                ASSERT_NE(box, nullptr);
                m_boxes.push_back({box->m_text.str(), box->m_iconKind,
                                   box->m_hasCancelButton ? box->m_cancelButtonText.str() : "",
                                   box->m_okButtonText.str(), static_cast<int>(box->m_size.cx),
                                   static_cast<int>(box->m_size.cy)});
                dialog.EndDialog(answer);
            });
        int result = m_page.RecognizeDevice(record, announce);
        EXPECT_FALSE(m_main.m_busy) << "the run always ends with the window no longer busy";
        return result;
    }

    // A chip on the library's bus that the USB scan sees under scanId.
    SimulatedChip& AttachChip(WORD productId, WORD scanId)
    {
        m_headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, scanId, 0x0100));
        SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, productId);
        chip.SetKey(0x02A3, {productId});
        chip.SetKeyBytes(0x0108, "same");
        return chip;
    }

    std::string Status(int language) const { return m_main.m_statusTexts[language].str(); }

    SimulatedChipBus m_bus;
    std::vector<CString> m_driveRoots;
    PageHostFake m_main;
    CDialogDeviceRecognition m_page;
    std::vector<std::string> m_opened;
    std::vector<ShownBox> m_boxes;
};

TEST_F(RecognitionPageRunTest, NothingConnectedStaysOnThePageWithCannotOpenUsb)
{
    m_device->Unplug();
    EXPECT_EQ(Run(TRUE), RECOGNITION_NOTHING_FOUND);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{}) << "stays on page 2";
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_FALSE(m_main.m_device.m_deviceRecognized);
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Failed to recognize device. Cannot open USB");
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(m_main.m_statusTexts[language],
                  CString::Formatted("%s. %s", GetTextPageFailed(PAGE_RECOGNITION, 0, language),
                                     GetTextCannotOpenUsb(language)))
            << language;
    EXPECT_FALSE(m_main.m_statusIsNormal);
}

TEST_F(RecognitionPageRunTest, HidHeadsetFromTheWelcomePageFillsTheMainWindowAndShowsTheUpdatePage)
{
    SimulatedChip& chip = AttachChip(0x4D10, 0x4D10);
    EXPECT_EQ(Run(TRUE), RECOGNITION_RECOGNIZED);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowFirmwareUpdatePage(0)"});
    EXPECT_TRUE(m_main.m_device.m_deviceRecognized);
    EXPECT_EQ(m_main.m_device.m_productId, PRODUCT);
    EXPECT_EQ(m_main.m_device.m_deviceStatusWord, PRODUCT);
    EXPECT_EQ(m_main.m_device.m_deviceSettings.m_productId, PRODUCT);
    EXPECT_EQ(m_main.m_device.m_deviceSettings.m_modelName, "ABCD");
    EXPECT_EQ(m_main.m_device.m_deviceSettings.m_settings[0], 0x1111);
    EXPECT_NE(m_main.m_device.m_hidHandle, nullptr) << "the interface stays open for the setting pages";
    EXPECT_TRUE(chip.Reads().empty()) << "the HID road does not ask the library";
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        EXPECT_EQ(m_main.m_statusTexts[language],
                  CString::Formatted(GetTextPageSucceeded(PAGE_RECOGNITION, 0, language),
                                     GetTextReadyForPage(PAGE_FIRMWARE_UPDATE, 0, language)))
            << language;
    EXPECT_TRUE(m_main.m_statusIsNormal);
    EXPECT_TRUE(m_boxes.empty());
    // The busy text, the run's start and the controls first, the run's end and
    // the controls again, then the page change and the outcome in the status line.
    const CString shown = m_main.m_statusTexts[UI_LANG_ENGLISH];
    EXPECT_EQ(m_main.m_calls, (std::vector<std::string>{
                                  "ShowStatusText(0, On recognizing device.)", "RunStarted()",
                                  "UpdateControls(busy 1)", "RunEnded()", "UpdateControls(busy 0)",
                                  "ShowFirmwareUpdatePage(0)", "ShowStatusText(0, " + shown.str() + ")"}));
}

TEST_F(RecognitionPageRunTest, HidIdentityShowsTheWaitCursorUntilTheCompanionIsRead)
{
    // Notes at every pause whether the wait cursor is up.
    struct CursorClock : FakeClock
    {
        std::vector<std::pair<DWORD, bool>> pauses;
        void SleepFor(DWORD milliseconds) override
        {
            pauses.emplace_back(milliseconds, CWnd::IsWaitCursorShown() != FALSE);
            FakeClock::SleepFor(milliseconds);
        }
    };
    m_companion->Faults().openFault = SIM_OPEN_FAILS;
    {
        CursorClock clock;
        EXPECT_EQ(Run(TRUE), RECOGNITION_RECOGNIZED);
        std::map<DWORD, std::pair<int, int>> shownAndNot; // by pause length
        for (const auto& [milliseconds, shown] : clock.pauses)
            (shown ? shownAndNot[milliseconds].first : shownAndNot[milliseconds].second)++;
        EXPECT_EQ(shownAndNot[2000], std::make_pair(1, 0)) << "after command 0x50";
        EXPECT_EQ(shownAndNot[500], std::make_pair(20, 0)) << "looking for the companion's version";
        EXPECT_EQ(shownAndNot[1000], std::make_pair(0, 20)) << "looking for the companion's address";
    }
    SetClock(&m_clock);
    EXPECT_FALSE(CWnd::IsWaitCursorShown());
}

TEST_F(RecognitionPageRunTest, AfterARestoreTheRecordIsWrittenAndTheRestorePageReturns)
{
    DeviceSettings archived = m_main.m_device.m_deviceSettings;
    archived.m_settings[0] = 0x0A0B;
    m_page.m_returnPage = PAGE_FIRMWARE_RESTORE;
    EXPECT_EQ(Run(FALSE, &archived), RECOGNITION_RECOGNIZED);
    EXPECT_FALSE(m_device->ReceivedCommands(4).empty()) << "the archived settings were written";
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowFirmwareRestorePage(0)"});
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Firmware restored successfully");
    EXPECT_EQ(m_main.m_statusTexts[UI_LANG_GERMAN],
              GetTextPageSucceeded(PAGE_FIRMWARE_RESTORE, 0, UI_LANG_GERMAN));
    EXPECT_TRUE(m_main.m_statusIsNormal);
}

TEST_F(RecognitionPageRunTest, ReturnPagesAfterAJobOrASettingsWrite)
{
    struct Row
    {
        int returnPage;
        const char* pageChange;
        const char* status;
    };
    const Row rows[] = {
        {PAGE_FIRMWARE_UPDATE, "ShowFirmwareUpdatePage(0)", "Firmware updated successfully"},
        {PAGE_DEVICE_SETTING, "ShowDeviceSettingPage(0)", "Device setting saved successfully"},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.returnPage);
        EnterRecognitionPage();
        m_page.m_returnPage = row.returnPage;
        EXPECT_EQ(Run(FALSE), RECOGNITION_RECOGNIZED);
        EXPECT_EQ(m_main.m_pageChanges, PageChanges{row.pageChange});
        EXPECT_EQ(Status(UI_LANG_ENGLISH), row.status);
        EXPECT_TRUE(m_main.m_statusIsNormal);
    }
}

TEST_F(RecognitionPageRunTest, ManagementModeDeviceShowsTheUpdatePageWithTheErrorStyle)
{
    m_device->Unplug();
    AttachChip(0xCD10, 0xCD10);
    EXPECT_EQ(Run(TRUE), RECOGNITION_RECOGNIZED_MANAGEMENT_MODE);
    EXPECT_EQ(m_main.m_device.m_deviceStatusWord, 0xCD10);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowFirmwareUpdatePage(0)"});
    EXPECT_EQ(
        Status(UI_LANG_ENGLISH),
        ("Firmware management mode. " + GetTextReadyForPage(PAGE_FIRMWARE_UPDATE, 0, UI_LANG_ENGLISH)).str());
    EXPECT_FALSE(m_main.m_statusIsNormal);
}

TEST_F(RecognitionPageRunTest, CountFailuresAreSilentUnlessAnnounced)
{
    m_device->Unplug();
    AttachChip(0x5310, 0x5310); // a pair with one device in the scan: fewer obtained
    m_main.m_statusTexts[UI_LANG_ENGLISH] = "before";
    EXPECT_EQ(Run(FALSE), RECOGNITION_FEWER_OBTAINED);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{}) << "stays on page 2";
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "On recognizing device.") << "only the run's own busy text";

    EXPECT_EQ(Run(TRUE, nullptr, IDCANCEL), RECOGNITION_FEWER_OBTAINED);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, GetTextUsbInterfaceCountMismatch(TRUE, 5, UI_LANG_ENGLISH).str());
    EXPECT_EQ(m_boxes[0].iconKind, 1);
    EXPECT_EQ(m_boxes[0].cancelCaption, "SEND Email");
    EXPECT_EQ(m_boxes[0].okCaption, GetTextOk(UI_LANG_ENGLISH).str());
    EXPECT_EQ(m_boxes[0].width, 520);
    EXPECT_EQ(m_boxes[0].height, 180);
    EXPECT_EQ(m_opened, std::vector<std::string>{"mailto:" + GetTechnicalSupportEmailAddress().str()});
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"GoToPage(1)"});
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Failed to recognize device. less USB interface(s)");
    EXPECT_FALSE(m_main.m_statusIsNormal);
}

TEST_F(RecognitionPageRunTest, EveryFailureResultShowsItsTexts)
{
    m_device->Unplug();
    struct Row
    {
        const char* name;
        std::vector<std::pair<WORD, WORD>> chips; // library id, scan id
        std::vector<WORD> scanOnly;
        int result;
        PageChanges pageChanges; // the page change asked for afterwards
        std::string box;
        int iconKind;
        bool sendEmail;
        std::string status; // English
    };
    const Row rows[] = {
        {"more obtained",
         {{0x4D10, 0x4D10}},
         {0x4D10},
         RECOGNITION_MORE_OBTAINED,
         {"GoToPage(1)"},
         GetTextUsbInterfaceCountMismatch(TRUE, 6, 0).str(),
         1,
         true,
         "Failed to recognize device. more USB interface(s)"},
        {"more found",
         {{0x4D10, 0x4D10}, {0x4D10, 0}},
         {},
         RECOGNITION_MORE_FOUND,
         {"GoToPage(1)"},
         GetTextUsbInterfaceCountMismatch(FALSE, 8, 0).str(),
         1,
         true,
         "Failed to recognize device. more USB interface(s) [2]"},
        {"fewer found",
         {{0x5310, 0x5310}},
         {0x5310},
         RECOGNITION_FEWER_FOUND,
         {"GoToPage(1)"},
         GetTextUsbInterfaceCountMismatch(FALSE, 7, 0).str(),
         1,
         true,
         "Failed to recognize device. less USB interface(s) [2]"},
        {"odd interfaces",
         {{0x4D10, 0xCD10}},
         {},
         RECOGNITION_ODD_INTERFACES,
         {"GoToPage(1)"},
         GetTextUsbInterfaceProblem(0).str(),
         1,
         true,
         "Failed to recognize device. odd USB interface(s)"},
        {"activated",
         {{0x0001, 0x0001}},
         {},
         RECOGNITION_ACTIVATED,
         {},
         CString::Formatted(GetTextActivatedRecognizeAgain(0), GetTextReconnectInstructions(1, 0)).str(),
         0,
         false,
         ("Device activated. " + GetTextReadyForPage(PAGE_RECOGNITION, 1, 0)).str()},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedHeadset headset;
        SimulatedChipBus bus;
        for (const auto& [libraryId, scanId] : row.chips)
        {
            SimulatedChip& chip = bus.Attach(MAKER_USB_VENDOR_ID, libraryId);
            chip.SetKey(0x02A3, {libraryId});
            chip.SetKeyBytes(0x0108, libraryId == 0x0001 ? "YORSKE 2" : "same");
            if (scanId)
                headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, scanId, 0x100));
        }
        for (WORD scanId : row.scanOnly)
            headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, scanId, 0x100));
        m_main.m_device.m_productId = 0x4D10;
        EnterRecognitionPage();
        m_boxes.clear();
        EXPECT_EQ(Run(TRUE), row.result);
        EXPECT_EQ(m_main.m_pageChanges, row.pageChanges);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, row.box);
        EXPECT_EQ(m_boxes[0].iconKind, row.iconKind);
        EXPECT_EQ(m_boxes[0].cancelCaption, row.sendEmail ? "SEND Email" : "");
        EXPECT_EQ(Status(UI_LANG_ENGLISH), row.status);
    }
    EXPECT_TRUE(m_opened.empty()) << "OK opens no mail";
}

TEST_F(RecognitionPageRunTest, OtherDeviceShowsItsBoxEvenUnannounced)
{
    m_device->Unplug();
    SimulatedChip& chip = AttachChip(0x4D10, 0x4D10);
    chip.SetKey(0x02A3, {0x4D20});
    EXPECT_EQ(Run(FALSE), RECOGNITION_OTHER_DEVICE);
    ASSERT_EQ(m_boxes.size(), 1u);
    CString name;
    GetProductName(name, 0x4D10, FALSE);
    EXPECT_EQ(m_boxes[0].text, CString::Formatted(GetTextOtherDeviceRecognized(UI_LANG_ENGLISH), name).str());
    EXPECT_EQ(m_boxes[0].iconKind, 1);
    EXPECT_EQ(m_boxes[0].cancelCaption, "");
    EXPECT_EQ(m_boxes[0].okCaption, GetTextOk(UI_LANG_ENGLISH).str());
    EXPECT_EQ(m_boxes[0].width, 440);
    EXPECT_EQ(m_boxes[0].height, 130);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"GoToPage(1)"});
}

TEST_F(RecognitionPageRunTest, MissingCameraDriveStaysOnThePage)
{
    m_device->Unplug();
    SimulatedChip& chip = AttachChip(0x3020, 0x3020);
    chip.SetKey(0x0001, {0x3456, 0x0012, 0x1A00, 0x007D});
    chip.SetKey(0x02A4, {0, 0x0107});
    m_main.m_device.m_productId = 0x3020;
    EXPECT_EQ(Run(TRUE), RECOGNITION_NO_CAMERA_DRIVE);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{}) << "stays on page 2";
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Failed to recognize device. Check your SD Card.");
    EXPECT_FALSE(m_main.m_statusIsNormal);
}

TEST_F(RecognitionPageRunTest, LeftoverProductWhoseInterfaceDoesNotAnswerIsForgotten)
{
    // 0x4D16 left from before the run, its interface open, no 0x3142 or 0x3143.
    m_device->SetProductId(0x4D16);
    m_main.m_device.m_productId = 0x4D16;
    m_main.m_device.m_hidHandle = OpenHidDevice(0x4D16);
    ASSERT_NE(m_main.m_device.m_hidHandle, nullptr);
    m_device->OnCommand(0x12,
                        [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                        {
                            answer[3] = 0;
                            return BYTE{0};
                        });
    EXPECT_EQ(Run(TRUE), RECOGNITION_NOTHING_FOUND);
    EXPECT_EQ(m_device->ReceivedCommands(0x12).size(), 1u);
    EXPECT_EQ(m_main.m_device.m_hidHandle, nullptr);
    EXPECT_EQ(m_main.m_device.m_productId, 0) << "the library road starts without the old product";
}

TEST_F(RecognitionPageRunTest, LeftoverProductThatAnswersIsKept)
{
    m_device->SetProductId(0x4D16);
    m_main.m_device.m_productId = 0x4D16;
    m_main.m_device.m_hidHandle = OpenHidDevice(0x4D16);
    ASSERT_NE(m_main.m_device.m_hidHandle, nullptr);
    m_device->OnCommand(0x12,
                        [](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                        {
                            answer[3] = 1;
                            return BYTE{0};
                        });
    Run(TRUE);
    EXPECT_EQ(m_device->ReceivedCommands(0x12).size(), 1u);
    EXPECT_EQ(m_main.m_device.m_productId, 0x4D16);
}

// The recognition as NEXT runs it: announced, with no record to write.
TEST_F(RecognitionPageRunTest, NextOnThePageRunsTheRecognition)
{
    EXPECT_EQ(m_page.RecognizeDevice(nullptr, TRUE), RECOGNITION_RECOGNIZED);
    EXPECT_TRUE(m_main.m_device.m_deviceRecognized);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowFirmwareUpdatePage(0)"});
    EXPECT_EQ(m_main.m_device.m_deviceSettings.m_productId, PRODUCT);
}

TEST_F(RecognitionPageRunTest, SettingsWriteRecognisesAgainAndReturnsToTheSettingPage)
{
    ASSERT_EQ(Run(TRUE), RECOGNITION_RECOGNIZED);
    // The write's ShowRecognitionPage(FALSE, nullptr, 5): page 2 entered, then a silent run.
    EnterRecognitionPage();
    m_page.m_returnPage = PAGE_DEVICE_SETTING;
    EXPECT_EQ(Run(FALSE), RECOGNITION_RECOGNIZED);
    EXPECT_EQ(m_main.m_pageChanges, PageChanges{"ShowDeviceSettingPage(0)"});
    EXPECT_TRUE(m_main.m_device.m_deviceRecognized);
    EXPECT_EQ(Status(UI_LANG_ENGLISH), "Device setting saved successfully");
    EXPECT_TRUE(m_device->ReceivedCommands(4).empty()) << "no record is written after a settings write";
}
