// The recognition road through the real main window: WELCOME, NEXT on the
// recognition page, and the device read on a worker while the window goes on
// answering: a headset on the vendor HID interface with its companion and
// without it, the target headset behind the DFU library, and no device at all.
// The window's thread never sleeps nor reads a device on these roads.
#include "app/CDialogDeviceSelection.h"
#include "app/CUpdaterDlg.h"
#include "device/RecognitionResult.h"
#include "platform/usb/MakerUsbVendorId.h"
#include "tests/flows/MainWindowRoadFixture.h"
#include "tests/support/CountingWnd.h"
#include "tests/support/NoWindowThreadWaits.h"
#include "tests/support/SimulatedChipBus.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SingleInterfaceHeadset.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

namespace
{
constexpr WORD HEADSET = 0x3142;
constexpr WORD TARGET = 0x4D10;

} // namespace

class RecognitionRoadTest : public MainWindowRoadFixture
{
protected:
    CUpdaterDlg& Main() override { return m_main; }

    void SetUp() override
    {
        // The WELCOME page's own server check is another road.
        CDialogDeviceSelection::SetUpdateCheckEnabled(FALSE);
        MainWindowRoadFixture::SetUp();
    }
    void TearDown() override
    {
        MainWindowRoadFixture::TearDown();
        CDialogDeviceSelection::SetUpdateCheckEnabled(TRUE);
    }

    // WELCOME's NEXT, then NEXT on page 2, whose run reports before Click
    // returns. The time the run waited: the test moves the clock meanwhile no
    // more than the window's thread does.
    DWORD RecognizeFromWelcome()
    {
        Click(IDC_NEXT);
        EXPECT_EQ(m_main.Page(), PAGE_RECOGNITION);
        const DWORD start = m_clock.TickCount();
        Click(IDC_NEXT);
        EXPECT_FALSE(m_main.m_recognitionPage.IsRecognizing());
        return m_clock.TickCount() - start;
    }

    SimulatedHeadset m_headset;
    SimulatedChipBus m_bus;
    CUpdaterDlg m_main;
    NoWindowThreadWaits m_windowThreadWaitsNot;
};

TEST_F(RecognitionRoadTest, AHeadsetWithItsCompanionIsReadOnAWorker)
{
    SimulatedHidDevice& headset = m_headset.AddDevice(FullHeadsetSetup());
    AddCompanion(m_headset, headset);
    EXPECT_EQ(RecognizeFromWelcome(), 2000u) << "the settle after command 0x50, on the worker";
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(m_main.Device().m_deviceStatusWord, HEADSET);
    EXPECT_NE(m_main.Device().m_hidHandle, nullptr) << "the run handed the open interface back";
    EXPECT_EQ(StatusLine(),
              CString::Formatted(GetTextPageSucceeded(PAGE_RECOGNITION, 0, UI_LANG_ENGLISH),
                                 GetTextReadyForPage(PAGE_FIRMWARE_UPDATE, 0, UI_LANG_ENGLISH)));
}

TEST_F(RecognitionRoadTest, AHeadsetWithoutItsCompanionWaitsTheRetriesOnAWorker)
{
    SimulatedHidDevice& headset = m_headset.AddDevice(FullHeadsetSetup());
    AddCompanion(m_headset, headset).Faults().openFault = SIM_OPEN_FAILS;
    EXPECT_EQ(RecognizeFromWelcome(), 2000u + 20 * 500 + 20 * 1000)
        << "the settle, 20 looks for the version, 20 for the address, on the worker";
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_deviceVersion02.m_major, 1) << "the companion's default";
}

TEST_F(RecognitionRoadTest, TheTargetHeadsetIsReadFromItsPersistentStoreOnAWorker)
{
    m_headset.AddUsbDevice(FormatUsbHardwareId(MAKER_USB_VENDOR_ID, TARGET, 0x0100));
    SimulatedChip& chip = m_bus.Attach(MAKER_USB_VENDOR_ID, TARGET);
    chip.SetKey(0x02A3, {TARGET});
    chip.SetKey(0x02A4, {43, 0});
    chip.SetKeyBytes(0x0108, "YORSKE");
    RecognizeFromWelcome();
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
    EXPECT_TRUE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(m_main.Device().m_productId, TARGET);
    EXPECT_FALSE(chip.Reads().empty()) << "the keys were read";
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_major, 4);
    EXPECT_EQ(m_main.Device().m_deviceSettings.m_firmwareVersion.m_minor, 3);
}

TEST_F(RecognitionRoadTest, NothingConnectedLeavesItsFailureOnThePage)
{
    RecognizeFromWelcome();
    EXPECT_EQ(m_main.Page(), PAGE_RECOGNITION);
    EXPECT_FALSE(m_main.Device().m_deviceRecognized);
    EXPECT_EQ(StatusLine(), "Failed to recognize device. Cannot open USB");
    EXPECT_TRUE(m_boxes.empty());
}

// A close asked while the run waits on the companion gets the busy answer at
// once (nothing happens), and the window's timers keep firing; the run then
// ends as it would have.
TEST_F(RecognitionRoadTest, TheWindowAnswersWhileTheRunLooksForTheCompanion)
{
    SimulatedHidDevice& headset = m_headset.AddDevice(FullHeadsetSetup());
    AddCompanion(m_headset, headset).Faults().openFault = SIM_OPEN_FAILS;
    Click(IDC_NEXT);
    ASSERT_EQ(m_main.Page(), PAGE_RECOGNITION);
    CountingWnd probe;
    ASSERT_TRUE(probe.CreateShown());

    m_main.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NEXT, BN_CLICKED),
                       reinterpret_cast<LPARAM>(m_main.m_nextButton.m_hWnd));
    ASSERT_TRUE(m_main.IsBusy()) << "the run has started and the window has returned";
    probe.QueueWork(10);
    m_main.SendMessage(WM_CLOSE);
    m_clock.Advance(10);
    PumpMessages();
    EXPECT_TRUE(m_main.IsWindowVisible()) << "a close while busy is refused";
    EXPECT_EQ(probe.posted, 1);
    EXPECT_EQ(probe.timers, 1);

    AwaitRecognition(m_main);
    EXPECT_EQ(m_main.Page(), PAGE_FIRMWARE_UPDATE);
}
