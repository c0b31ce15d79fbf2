#include "tests/support/host/PageHostFake.h"

#include "platform/ui/Resources.h"
#include "res/ResourceIds.h"

namespace
{
constexpr UINT IDD_PAGE_HOST_FAKE = 9101;

// clang-format off
// The main window's frame size and its page area, where the main window has them.
const DialogControl kPageHostControls[] = {
    {IDC_PAGE_AREA, WC_STATIC, "", WS_VISIBLE | WS_BORDER, 0, 97, 49, 317, 155, 0},
};
// clang-format on
const DialogTemplate kPageHost = {
    IDD_PAGE_HOST_FAKE, WS_POPUP | WS_BORDER, 0, 0, 0, 416, 242, "", "Arial", 10, kPageHostControls, 1};

std::string Flag(BOOL value)
{
    return value ? "1" : "0";
}
} // namespace

PageHostFake::PageHostFake() : MainWindowHost(IDD_PAGE_HOST_FAKE) {}

PageHostFake::~PageHostFake()
{
    WindowDevice().CloseHidHandles();
    DestroyWindow();
}

BOOL PageHostFake::Create()
{
    RegisterDialogTemplate(&kPageHost);
    return CDialog::Create(IDD_PAGE_HOST_FAKE);
}

void PageHostFake::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PAGE_AREA, m_pageArea);
}

void PageHostFake::Record(const std::string& call)
{
    m_calls.push_back(call);
}

void PageHostFake::RecordPageChange(const std::string& change)
{
    m_calls.push_back(change);
    m_pageChanges.push_back(change);
}

void PageHostFake::GoToPage(int page)
{
    RecordPageChange("GoToPage(" + std::to_string(page) + ")");
}

void PageHostFake::ShowRecognitionPage(BOOL refreshStatus, const DeviceSettings* recordToWrite,
                                       int returnPage)
{
    RecordPageChange("ShowRecognitionPage(" + Flag(refreshStatus) + ", " +
                     (recordToWrite ? "record" : "null") + ", " + std::to_string(returnPage) + ")");
}

void PageHostFake::ShowFirmwareUpdatePage(BOOL refreshStatus)
{
    RecordPageChange("ShowFirmwareUpdatePage(" + Flag(refreshStatus) + ")");
}

void PageHostFake::ShowFirmwareRestorePage(BOOL refreshStatus)
{
    RecordPageChange("ShowFirmwareRestorePage(" + Flag(refreshStatus) + ")");
}

void PageHostFake::ShowDeviceSettingPage(BOOL refreshStatus)
{
    RecordPageChange("ShowDeviceSettingPage(" + Flag(refreshStatus) + ")");
}

void PageHostFake::ShowDeviceSettingSecondPage(BOOL refreshStatus)
{
    RecordPageChange("ShowDeviceSettingSecondPage(" + Flag(refreshStatus) + ")");
}

void PageHostFake::ShowSpeedDialPage(BOOL refreshStatus)
{
    RecordPageChange("ShowSpeedDialPage(" + Flag(refreshStatus) + ")");
}

void PageHostFake::ShowStatusText(CString text, BOOL isError)
{
    Record("ShowStatusText(" + Flag(isError) + ", " + text.str() + ")");
    StatusJudged(!isError);
}

void PageHostFake::UpdateControls()
{
    Record("UpdateControls(busy " + Flag(IsBusy()) + ")");
}

void PageHostFake::SettingChangesDiscarded(int pendingPage)
{
    PageShown(pendingPage);
    RecordPageChange("SettingChangesDiscarded(" + std::to_string(pendingPage) + ")");
}

void PageHostFake::RunStarted()
{
    MainWindowHost::RunStarted();
    Record("RunStarted()");
}

void PageHostFake::RunEnded()
{
    MainWindowHost::RunEnded();
    Record("RunEnded()");
}

void PageHostFake::RecognitionEnded(int result, BOOL announce)
{
    m_recognitionResults.push_back(result);
    Record("RecognitionEnded(" + std::to_string(result) + ", " + Flag(announce) + ")");
}

void PageHostFake::MessageBoxConfirmed()
{
    Record("MessageBoxConfirmed()");
}
