// A plain window standing in for a setting page: it starts a save with a
// given writer, as a run of runs of its own (no window to hold), and hands the
// run's report to the save, as the pages do, and keeps what each Finish
// returned. ForwardingHost passes the save's requests
// on to a RecordingHost that the test keeps.
#pragma once

#include "platform/core/Runs.h"
#include "platform/ui/CWnd.h"
#include "settings/SettingsSave.h"
#include "tests/settings/RecordingWriteHost.h"

#include <memory>
#include <vector>

class SaveReportWindow : public CWnd
{
public:
    Runs runs{[] { return RunHold(); }};
    SettingsSave save;
    std::vector<BOOL> finished;

    BOOL CreateHidden();
    BOOL Start(RecordingHost& host, ConnectedDevice& target, const DeviceSettings& working, int pendingPage,
               int currentPage, SettingsWriter writer);

protected:
    LRESULT OnReport(WPARAM report, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    ConnectedDevice* m_device = nullptr;
};

class ForwardingHost : public SettingsWriteHost
{
public:
    ForwardingHost(RecordingHost& into, ConnectedDevice& device) : m_into(into), m_device(device) {}
    void BeginWrite() override { m_into.BeginWrite(); }
    void EndBusy() override { m_into.EndBusy(); }
    void KeepDeviceRecord(const DeviceSettings& record) override
    {
        m_into.KeepDeviceRecord(record);
        m_device.m_deviceSettings = record;
    }
    void RecognizeAgain(int returnPage) override { m_into.RecognizeAgain(returnPage); }
    void PressPageCancel() override { m_into.PressPageCancel(); }
    void ShowFailureStatus(const CString (&texts)[UI_LANG_COUNT]) override
    {
        m_into.ShowFailureStatus(texts);
    }
    void ShowFailureBox(const CString& text, const CString& okCaption) override
    {
        m_into.ShowFailureBox(text, okCaption);
    }
    void ShowWelcomePage() override { m_into.ShowWelcomePage(); }
    int UiLanguage() const override { return m_into.UiLanguage(); }

private:
    RecordingHost& m_into;
    ConnectedDevice& m_device;
};
