// A stand-in for the main window that a page sits in: a top-level dialog with
// the main window's page area, the host's state as plain fields, and a record
// of every call made on it. It does only what a page relies on (the
// device's handles closed at the end); page changes are recorded, not made.
#pragma once

#include "appservices/MainWindowHost.h"
#include "platform/ui/CStatic.h"

#include <string>
#include <vector>

class PageHostFake : public MainWindowHost
{
public:
    PageHostFake();
    ~PageHostFake() override;

    // Creates the window with its page area; a page is created as a child of
    // m_pageArea, as in the main window.
    BOOL Create();

    CStatic m_pageArea;
    // Every call, in order, with its arguments, e.g. "ShowStatusText(1, Failed)".
    std::vector<std::string> m_calls;
    // The page changes alone, e.g. "ShowRecognitionPage(0, null, 103)".
    std::vector<std::string> m_pageChanges;
    // The results of the recognition runs that have ended, in order.
    std::vector<int> m_recognitionResults;

    void GoToPage(int page) override;
    void ShowRecognitionPage(BOOL refreshStatus, const DeviceSettings* recordToWrite,
                             int returnPage) override;
    void ShowFirmwareUpdatePage(BOOL refreshStatus) override;
    void ShowFirmwareRestorePage(BOOL refreshStatus) override;
    void ShowDeviceSettingPage(BOOL refreshStatus) override;
    void ShowDeviceSettingSecondPage(BOOL refreshStatus) override;
    void ShowSpeedDialPage(BOOL refreshStatus) override;
    void ShowStatusText(CString text, BOOL isError) override;
    void UpdateControls() override;
    void SettingChangesDiscarded(int pendingPage) override;
    void RunStarted() override;
    void RunEnded() override;
    void RecognitionEnded(int result, BOOL announce) override;
    void MessageBoxConfirmed() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void Record(const std::string& call);
    void RecordPageChange(const std::string& change);
};
