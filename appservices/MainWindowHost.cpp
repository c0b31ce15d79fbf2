#include "appservices/MainWindowHost.h"

#include "text/StatusTexts.h"

void MainWindowHost::SetStatusText(CString text, int language)
{
    if (language >= 0 && language < UI_LANG_COUNT)
        m_statusTexts[language] = text;
}

CString MainWindowHost::GetStatusText() const
{
    return m_statusTexts[m_uiLanguage];
}

CString MainWindowHost::SetBusyStatusTexts()
{
    for (int language = 0; language < UI_LANG_COUNT; ++language)
        SetStatusText(GetTextPageInProgress(m_page, m_device.m_deviceStatusWord, language), language);
    return GetStatusText();
}
