// The main window on the chip vendor's road over the DFU library's USB
// backend: a simulated chip on a simulated USB bus behind the real backend,
// the USB scan following that bus, the local server, a temporary program
// folder and a fake clock. The bus is paced: the engine's thread goes on with
// the device only once the window has handled its last report, as a real
// device's time allows; the window's timers move only while no engine step is
// under way, as they would for a user who waits for the device.
#pragma once

#include "app/CDialogMessageBox.h"
#include "app/CUpdaterDlg.h"
#include "app/ServerAccess.h"
#include "platform/dfu/DfuFile.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "platform/usb/HidBackend.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/flows/ChipPlayback.h"
#include "tests/support/FakeClock.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ModalHook.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/SimulatedUsbDfu.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// The USB scan lists the chips on the simulated bus as they are now.
class UsbBusScan : public SimulatedHeadset
{
public:
    explicit UsbBusScan(const SimulatedUsbBus& bus) : m_bus(bus) {}

    BOOL EnumerateUsbDevices(std::vector<UsbDeviceInfo>& devices) override
    {
        for (const auto& [vendorId, productId] : m_bus.UsbIds())
            devices.push_back(
                {vendorId, productId, 0x0100, FormatUsbHardwareId(vendorId, productId, 0x0100)});
        return TRUE;
    }

private:
    const SimulatedUsbBus& m_bus;
};

class UsbDfuRoadFixture : public ::testing::Test
{
public:
    static constexpr const char* SERVER_FOLDER = "/veskbluetoothmanager/";
    static constexpr WORD TARGET = 0x4D10;

protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }

    void SetUp() override
    {
        SetServerOrigin(m_server.Origin());
        m_usb.Bus().PaceWith(
            [this] {
                return std::this_thread::get_id() == m_windowThread ||
                       DfuReportQueueEmpty(m_main.m_updatePage);
            });
        m_server.Serve(std::string(SERVER_FOLDER) + "Firmware", "");
        ASSERT_TRUE(m_main.Create(IDD_UPDATER_DIALOG));
        m_main.ShowWindow(SW_SHOW);
        Tick(100); // timer 1 enters the WELCOME page
    }
    void TearDown() override
    {
        m_usb.Bus().PaceWith(nullptr);
        SetFileDialogHook(nullptr);
        SetServerOrigin(CString());
    }

    // The target headset in run mode at firmware 3.2 with EDR enabled.
    SimulatedUsbChip& AttachTarget()
    {
        SimulatedUsbChip& chip = m_usb.Attach(TARGET);
        chip.SetKey(0x02A3, {TARGET});
        chip.SetKeyBytes(0x0108, "YORSKE");
        chip.SetKey(0x02A4, {32, 0});
        chip.SetKey(0x00EF, {0xFEFF, 0xFE8F, 0xFF98, 0x8359});
        return chip;
    }

    void Tick(DWORD milliseconds)
    {
        m_clock.Advance(milliseconds);
        PumpMessages();
    }
    void Click(int id) { ClickOn(m_main, id); }
    static void ClickOn(CWnd& window, int id)
    {
        window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                           reinterpret_cast<LPARAM>(window.GetDlgItem(id)->m_hWnd));
        PumpMessages();
    }
    static CString TextOf(const CWnd& wnd)
    {
        CString text;
        wnd.GetWindowText(text);
        return text;
    }
    CString StatusLine() { return TextOf(m_main.m_statusText); }
    CString HeaderName() { return TextOf(m_main.m_deviceNameText); }
    CString HeaderVersion() { return TextOf(m_main.m_deviceVersionText); }

    // WELCOME's start button, then NEXT on the recognition page.
    void StartAndRecognise()
    {
        ClickOn(m_main.m_selectionPage, IDC_WELCOME_START);
        ASSERT_EQ(m_main.m_page, PAGE_RECOGNITION);
        EXPECT_EQ(m_main.m_productId, TARGET);
        Click(IDC_NEXT);
    }
    // Puts a DFU file of the identification into the update page's field.
    void ChooseFile(const std::string& identification, const std::string& image)
    {
        m_files.WriteFile("update.dfu", DfuFile::Compose(identification, image));
        SetFileDialogHook(
            [this](CFileDialog&, CString& path)
            {
                path = m_files.File("update.dfu");
                return TRUE;
            });
        ClickOn(m_main.m_updatePage, IDC_UPDATE_BROWSE);
        SetFileDialogHook(nullptr);
    }
    // Handles the engine's reports as they come and ticks the timers while
    // no step runs, until the window is no longer busy with the job. A report
    // may take long to arrive on a loaded machine: up to 60 seconds.
    void RunToEnd(const UpdateJob& job)
    {
        for (int wait = 0; wait < 60000; ++wait)
        {
            PumpMessages();
            if (m_usb.Idle() && DfuReportQueueEmpty(m_main.m_updatePage))
            {
                if (!m_main.m_busy && job.m_state == JOB_IDLE)
                    return;
                Tick(500);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        FAIL() << "the update did not end";
    }

    const std::thread::id m_windowThread = std::this_thread::get_id();
    FakeClock m_clock;
    TempProgramFolder m_programFolder;
    TempFolder m_files;
    LocalHttpServer m_server;
    SimulatedUsbDfu m_usb;
    UsbBusScan m_scan{m_usb.Bus()};
    // Every dialog that goes modal: its text, answered with m_boxAnswer.
    int m_boxAnswer = IDOK;
    std::vector<CString> m_boxes;
    std::vector<CString> m_statusAtBox; // the status line while each box was up
    ScopedModalHook m_modal{[this](CDialog& dialog)
                            {
                                auto* box = dynamic_cast<CDialogMessageBox*>(&dialog);
                                m_boxes.push_back(box ? box->m_text : CString("other dialog"));
                                m_statusAtBox.push_back(StatusLine());
                                dialog.EndDialog(m_boxAnswer);
                            }};
    CUpdaterDlg m_main;
};
