/*
 * Counts saves from construction until they report or are destroyed, and runs the writer on the
 * worker before posting its result.
 */
#include "settings/SettingsSaveRun.h"

#include "platform/ui/CWnd.h"

namespace
{
std::atomic<int> g_inProgress{0};
} // namespace

SettingsSaveRun::SettingsSaveRun(const ConnectedDevice& device, const DeviceSettings& working,
                                 SettingsWriter writer, HWND reportTo)
    : m_device(device), m_working(working), m_writer(writer), m_reportTo(reportTo)
{
    ++g_inProgress;
}

SettingsSaveRun::~SettingsSaveRun()
{
    // Join first, so Run has finished.
    Join();
    Uncount();
}

int SettingsSaveRun::InProgress()
{
    return g_inProgress.load();
}

void SettingsSaveRun::Uncount()
{
    // exchange makes the decrement happen once, whether Run or the destructor gets here first.
    if (m_counted.exchange(false))
        --g_inProgress;
}

void SettingsSaveRun::Run()
{
    const BOOL taken = m_writer(m_device, m_working);
    // A page that is gone by now drops the report.
    PostMessage(m_reportTo, WM_APP_SETTINGS_SAVE, taken ? SETTINGS_SAVE_TAKEN : SETTINGS_SAVE_REFUSED, 0);
    Uncount();
}
