/*
 * Holds the main window's shared state: the page shown, the connected device's record, status
 * texts per language and a count of runs keeping the window busy. Pages report events through
 * these methods, which update the device record field by field; RunStarted and RunEnded, or a hold
 * from TakeHold, bracket each run.
 */
#include "appservices/MainWindowHost.h"

#include "model/ProductTables.h"
#include "platform/core/RunFault.h"
#include "text/StatusTexts.h"

#include <algorithm>

void MainWindowHost::PageShown(int page)
{
    m_page = page;
    ProgressCleared();
}

void MainWindowHost::DeviceRecognized(const ConnectedDevice& device)
{
    m_device = device;
}

void MainWindowHost::ProductChosen(int productId)
{
    m_device.m_productId = productId;
}

void MainWindowHost::DeviceHandlesTaken()
{
    m_device.m_hidHandle = nullptr;
    m_device.m_hidHandle2 = nullptr;
}

void MainWindowHost::SettingSubPageShown(int page)
{
    m_device.m_subPageIndex = m_device.FindSubPageIndex(page);
}

void MainWindowHost::FirmwareReadBack(const FirmwareVersion& running)
{
    m_device.m_deviceSettings.m_firmwareVersion = running;
    // The sub-page table depends on the product and the running firmware version, so it is rebuilt
    // from the version just read.
    GetSettingSubPages(m_device.m_productId, running.m_major, running.m_minor, &m_device.m_subPageCount,
                       m_device.m_subPageKinds, &m_device.m_subPageIndex, m_device.m_deviceVariantA);
}

void MainWindowHost::DeviceCheckedAfterRun(const ConnectedDevice& found, BOOL reattached)
{
    if (reattached)
    {
        m_device.m_productId = found.m_productId;
        m_device.m_hidHandle = found.m_hidHandle;
        m_device.m_hidHandle2 = found.m_hidHandle2;
        m_device.m_deviceSettings = found.m_deviceSettings;
    }
}

void MainWindowHost::DeviceFoundByRun(const ConnectedDevice& found, BOOL withHandles)
{
    m_device.m_productId = found.m_productId;
    m_device.m_deviceStatusWord = found.m_deviceStatusWord;
    m_device.m_deviceSettings = found.m_deviceSettings;
    // Without handles, the record keeps its earlier handles while product, status and settings are
    // replaced.
    if (withHandles)
    {
        m_device.m_hidHandle = found.m_hidHandle;
        m_device.m_hidHandle2 = found.m_hidHandle2;
    }
}

void MainWindowHost::SetStatusText(CString text, int language)
{
    // A language out of range is ignored; GetStatusText then gives an empty string for it.
    if (language >= 0 && language < UI_LANG_COUNT)
        m_statusTexts[language] = text;
}

CString MainWindowHost::GetStatusText() const
{
    return GetStatusText(m_uiLanguage);
}

CString MainWindowHost::GetStatusText(int language) const
{
    return language >= 0 && language < UI_LANG_COUNT ? m_statusTexts[language] : CString();
}

CString MainWindowHost::SetBusyStatusTexts()
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        SetStatusText(GetTextPageInProgress(m_page, m_device.m_deviceStatusWord, language), language);
    return GetStatusText();
}

void MainWindowHost::RunStarted()
{
    ++m_busyHolders;
}

void MainWindowHost::RunEnded()
{
    // An unmatched RunEnded is reported, and the count is not taken below zero.
    if (m_busyHolders == 0)
        return ReportRunFault("the window's hold was given back when no run held it");
    --m_busyHolders;
}

RunHold MainWindowHost::TakeHold()
{
    RunStarted();
    // The returned hold carries RunEnded as its release action.
    return RunHold([this] { RunEnded(); });
}

void MainWindowHost::ResetHostState()
{
    m_page = PAGE_NONE;
    m_device.m_deviceRecognized = FALSE;
    m_device.m_productId = 0;
    m_device.m_deviceStatusWord = 0;
    m_holdNextConfirm = FALSE;
    m_uiLanguage = UI_LANG_ENGLISH;
    m_applyToFirmwareLanguage = TRUE;
    m_firmwareLanguage = "English";
    for (CString& text : m_statusTexts)
        text.Empty();
    m_currentPath.Empty();
    // Zeroing the count means a RunEnded from a hold still out after the reset is reported as
    // unmatched.
    m_busyHolders = 0;
    m_statusIsNormal = TRUE;
    m_progressPercent = -1;
}
