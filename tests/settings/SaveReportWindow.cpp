/*
 * Runs a SettingsSave from a hidden popup. Start hands the save a ForwardingHost around the test's
 * RecordingHost, plus this window's handle; OnReport finishes each WM_APP_SETTINGS_SAVE report
 * against the started device.
 */
#include "tests/settings/SaveReportWindow.h"

#include "settings/SettingsSaveRun.h"

BEGIN_MESSAGE_MAP(SaveReportWindow, CWnd)
ON_MESSAGE(WM_APP_SETTINGS_SAVE, &SaveReportWindow::OnReport)
END_MESSAGE_MAP()

BOOL SaveReportWindow::CreateHidden()
{
    return CreateEx(0, "Plain", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
}

BOOL SaveReportWindow::Start(RecordingHost& host, ConnectedDevice& target, const DeviceSettings& working,
                             int pendingPage, int currentPage, SettingsWriter writer)
{
    // Kept so that Finish sees the device the save started on.
    m_device = &target;
    return save.Start(runs, std::make_unique<ForwardingHost>(host, target), target, working, pendingPage,
                      currentPage, writer, GetSafeHwnd());
}

LRESULT SaveReportWindow::OnReport(WPARAM report, LPARAM)
{
    finished.push_back(save.Finish(report, *m_device));
    return 0;
}
