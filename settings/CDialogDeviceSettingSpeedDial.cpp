/*
 * Runs the speed dial page: EnterPage copies the device settings into a working copy and derives a
 * default copy from it. The number edits write each change straight into the working copy and
 * strip disallowed characters as they are typed. IsModified compares the working numbers with the
 * device record. DEFAULT, CANCEL and DiscardChangesAndLeave replace the working copy as a whole
 * and redraw from it. The page borrows its control colouring from the FM page.
 */
#include "settings/CDialogDeviceSettingSpeedDial.h"

#include "appservices/MainWindowHost.h"
#include "platform/ui/CDataExchange.h"
#include "res/ResourceIds.h"
#include "res/SettingPageIds.h"
#include "settings/CDialogDeviceSettingSecond.h"
#include "settings/MainWindowWriteHost.h"
#include "settings/SettingPageTexts.h"
#include "settings/SettingsSaveRun.h"
#include "settings/SpeedDialWriter.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <cstring>

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceSettingSpeedDial, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_SPEED_DIAL_DEFAULT, &CDialogDeviceSettingSpeedDial::OnDefaultButton)
    ON_BN_CLICKED(IDC_SPEED_DIAL_CANCEL, &CDialogDeviceSettingSpeedDial::OnCancelButton)
    ON_CONTROL_RANGE(EN_CHANGE, 1175, 1179, &CDialogDeviceSettingSpeedDial::OnNumberEditChanged)
    ON_MESSAGE(WM_APP_SETTINGS_SAVE, &CDialogDeviceSettingSpeedDial::OnSettingsSaveReport)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// These are the only characters a speed dial number may contain.
const char kNumberCharacters[] = "0123456789#*+";
} // namespace

CDialogDeviceSettingSpeedDial::CDialogDeviceSettingSpeedDial(MainWindowHost& host)
    : CDialog(IDD_DEVICE_SETTING_SPEEDDIAL), m_host(host)
{
}

void CDialogDeviceSettingSpeedDial::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SPEED_DIAL_DEFAULT, m_defaultButton);
    DDX_Control(dx, IDC_SPEED_DIAL_CANCEL, m_cancelButton);
    for (int slot = 0; slot < SPEED_DIAL_COUNT; ++slot)
    {
        DDX_Control(dx, static_cast<int>(g_speedDialLabelIds[slot]), m_labels[slot]);
        DDX_Control(dx, static_cast<int>(g_speedDialEditIds[slot]), m_numberEdits[slot]);
    }
    DDX_Control(dx, IDC_SPEED_DIAL_NOTE, m_note);
}

BOOL CDialogDeviceSettingSpeedDial::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CFont* pageFont = GetFont())
    {
        LOGFONT logFont;
        pageFont->GetLogFont(&logFont);
        logFont.lfWeight = 700;
        m_boldFont.CreateFontIndirect(&logFont);
        m_defaultButton.SetFont(&m_boldFont);
        m_cancelButton.SetFont(&m_boldFont);
        for (int slot = 0; slot < SPEED_DIAL_COUNT; ++slot)
        {
            m_labels[slot].SetFont(&m_boldFont);
            m_numberEdits[slot].SetFont(&m_boldFont);
        }
        m_note.SetFont(&m_boldFont);
    }
    return TRUE;
}

HBRUSH CDialogDeviceSettingSpeedDial::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    // The colouring is shared with the FM page. A null brush from it leaves the base class brush
    // in place.
    HBRUSH own = CDialogDeviceSettingSecond::PageCtlColor(m_host, dc, wnd, ctlColor);
    return own ? own : brush;
}

int CDialogDeviceSettingSpeedDial::HasPendingChanges() const
{
    return IsModified();
}

int CDialogDeviceSettingSpeedDial::IsModified() const
{
    // Any slot whose text differs from the device record counts as a change. For example, "123"
    // against "1234" in slot 3 answers 1 without checking the later slots.
    for (int slot = 0; slot < SPEED_DIAL_COUNT; ++slot)
        if (m_workingSettings.m_speedDialNumbers[slot] !=
            m_host.Device().m_deviceSettings.m_speedDialNumbers[slot])
            return 1;
    return 0;
}

void CDialogDeviceSettingSpeedDial::WriteSettings()
{
    WriteSettingsFromPage(
        m_host, *this, m_save, IDC_SPEED_DIAL_CANCEL, [this] { UpdateControls(); }, m_workingSettings,
        m_pendingPage, WriteSpeedDialSettings);
}

LRESULT CDialogDeviceSettingSpeedDial::OnSettingsSaveReport(WPARAM report, LPARAM)
{
    return FinishSettingsSaveFromPage(m_host, m_save, report);
}

void CDialogDeviceSettingSpeedDial::EnterPage()
{
    m_pendingPage = 0;
    // As on the FM page, the default copy is derived from the fresh working copy. The number texts
    // are shown before UpdateControls sets their enables.
    m_workingSettings.CopyFrom(m_host.Device().m_deviceSettings, TRUE);
    CopySettingsWithSpeedDialDefaults(m_defaultSettings, m_workingSettings);
    m_host.SettingSubPageShown(PAGE_SPEED_DIAL);
    ShowSettings();
    UpdateControls();
}

void CDialogDeviceSettingSpeedDial::ShowSettings()
{
    for (int slot = 0; slot < SPEED_DIAL_COUNT; ++slot)
        m_numberEdits[slot].SetWindowText(m_workingSettings.m_speedDialNumbers[slot]);
}

void CDialogDeviceSettingSpeedDial::UpdateControls()
{
    int language = m_host.UiLanguage() >= 0 && m_host.UiLanguage() < UI_LANG_COUNT ? m_host.UiLanguage() : 0;
    SetRedraw(FALSE);
    m_defaultButton.SetWindowText(GetTextDefault(language));
    m_cancelButton.SetWindowText(GetTextCancel(language));
    for (int slot = 0; slot < SPEED_DIAL_COUNT; ++slot)
    {
        CString label;
        label.Format("%s %d", g_textSpeedDialCaption[language], slot + 1);
        m_labels[slot].SetWindowText(label);
        // Every edit is enabled only while the page is idle. The inactive test below can still
        // force it off.
        m_numberEdits[slot].EnableWindow(!m_host.IsBusy() && !m_host.SubPageListOpen());
    }
    // Product 0x3136 from firmware 1.2 keeps its numbers only while Smartphone
    // Connection is on.
    BOOL inactive = m_host.Device().m_productId == 0x3136 &&
                    m_host.Device().m_deviceSettings.CompareFirmwareVersion(1, 2) >= 0 &&
                    (m_workingSettings.GetFmRadioSmartphoneWord() & 0x200) == 0;
    for (int slot = 0; slot < SPEED_DIAL_COUNT; ++slot)
    {
        m_labels[slot].EnableWindow(!inactive);
        if (inactive)
            m_numberEdits[slot].EnableWindow(FALSE);
    }
    m_defaultButton.EnableWindow(!inactive);
    m_cancelButton.EnableWindow(!inactive);
    m_note.SetWindowText(inactive ? g_textSpeedDialSettingsInactiveNote[language] : CString());
    // The note is enabled only while it shows the inactive text, so it is empty and disabled
    // otherwise.
    m_note.EnableWindow(inactive);
    SetRedraw(TRUE);
    Invalidate(TRUE);
}

void CDialogDeviceSettingSpeedDial::OnNumberEditChanged(UINT id)
{
    const UINT* found = std::find(std::begin(g_speedDialEditIds), std::end(g_speedDialEditIds), id);
    if (found == std::end(g_speedDialEditIds))
        return;
    int slot = static_cast<int>(found - std::begin(g_speedDialEditIds));
    CEdit& edit = m_numberEdits[slot];
    CString& number = m_workingSettings.m_speedDialNumbers[slot];
    // The edit's text is read straight into the working copy. The filter below then corrects it in
    // place.
    edit.GetWindowText(number);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    CString kept;
    bool dropped = false;
    for (int i = 0; i < number.GetLength(); ++i)
    {
        char ch = number[i];
        // The '\0' test is needed because strchr also finds the terminating null of
        // kNumberCharacters.
        if (ch != '\0' && std::strchr(kNumberCharacters, ch))
            kept += ch;
        else
            dropped = true;
    }
    if (dropped)
    {
        number = kept;
        ShowSettings();
        UpdateControls();
        // Each dropped character is assumed to sit just before the caret, so the selection moves
        // back one place. Typing "12a" with the caret at 3 leaves "12" with the caret at 2, never
        // below 0.
        edit.SetSel(std::max(start - 1, 0), std::max(end - 1, 0));
    }
    else if (number.GetLength() > SPEED_DIAL_NUMBER_MAX_LENGTH)
    {
        // An overlong number is cut to SPEED_DIAL_NUMBER_MAX_LENGTH characters. The selection is
        // put back where it was.
        number = number.Left(SPEED_DIAL_NUMBER_MAX_LENGTH);
        ShowSettings();
        UpdateControls();
        edit.SetSel(start, end);
    }
    m_host.UpdateControls();
    edit.Invalidate(TRUE);
}

void CDialogDeviceSettingSpeedDial::OnDefaultButton()
{
    // Unlike CANCEL, DEFAULT does nothing while the main window is busy or its sub-page list is
    // open.
    if (m_host.IsBusy() || m_host.SubPageListOpen())
        return;
    m_workingSettings.CopyFrom(m_defaultSettings, FALSE);
    m_host.UpdateControls();
    ShowSettings();
    UpdateControls();
}

void CDialogDeviceSettingSpeedDial::OnCancelButton()
{
    m_workingSettings.CopyFrom(m_host.Device().m_deviceSettings, FALSE);
    m_host.UpdateControls();
    ShowSettings();
    UpdateControls();
}

void CDialogDeviceSettingSpeedDial::DiscardChangesAndLeave()
{
    // m_pendingPage is the page the user asked for while this one was shown, and it is handed on
    // to the main window.
    DiscardChangesAndLeave(m_host, m_workingSettings, m_pendingPage);
}

void CDialogDeviceSettingSpeedDial::DiscardChangesAndLeave(MainWindowHost& main,
                                                           DeviceSettings& workingSettings,
                                                           int pendingTargetPage)
{
    // The working copy is restored from the device record before the main window is told the
    // changes were dropped, so a later IsModified answers 0.
    workingSettings.CopyFrom(main.Device().m_deviceSettings, FALSE);
    main.SettingChangesDiscarded(pendingTargetPage);
}
