#include "settings/CDialogDeviceSetting.h"

#include "appservices/MainWindowHost.h"
#include "appservices/PageBusyCursor.h"
#include "grid/GridTypes.h"
#include "gridrules/GridClickRules.h"
#include "gridrules/GridPickRules.h"
#include "platform/ui/CDataExchange.h"
#include "res/ResourceIds.h"
#include "res/SettingPageIds.h"
#include "settings/ClassicSettingRows.h"
#include "settings/MainPageWriter.h"
#include "settings/MainWindowWriteHost.h"
#include "settings/SettingDefaultsAdjustment.h"
#include "settings/SettingsSaveRun.h"

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceSetting, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_SETCURSOR()
    ON_BN_CLICKED(IDC_SETTING_DEFAULT, &CDialogDeviceSetting::OnDefaultButton)
    ON_BN_CLICKED(IDC_SETTING_CANCEL, &CDialogDeviceSetting::OnCancelButton)
    ON_BN_CLICKED(IDC_SETTING_MORE_INFO, &CDialogDeviceSetting::OnMoreInfoButton)
    ON_BN_CLICKED(IDC_SETTING_MORE, &CDialogDeviceSetting::OnMoreSettingsButton)
    ON_CONTROL_RANGE(BN_CLICKED, 1038, 1099, &CDialogDeviceSetting::OnRadioClicked)
    ON_CONTROL(CBN_SELCHANGE, IDC_SETTING_MOTION_LIST, &CDialogDeviceSetting::OnMotionSensorChanged)
    ON_CONTROL(CBN_SELCHANGE, IDC_SETTING_OVERLAY_LIST, &CDialogDeviceSetting::OnOverlaySensitivityChanged)
    ON_CONTROL(EN_CHANGE, IDC_SETTING_TIMEOUT_EDIT, &CDialogDeviceSetting::OnAudioChannelTimeoutChanged)
    ON_MESSAGE(WM_APP_CELL_LIST, &CDialogDeviceSetting::OnCellListOpen)
    ON_MESSAGE(WM_APP_SETTINGS_SAVE, &CDialogDeviceSetting::OnSettingsSaveReport)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// The intercom overlay sensitivity list keeps these items from the template.
const char* const kOverlayLevels[] = {" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"};
} // namespace

CDialogDeviceSetting::CDialogDeviceSetting(MainWindowHost& host) : CDialog(IDD_DEVICE_SETTING), m_host(host)
{
}

void CDialogDeviceSetting::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SETTING_MORE, m_moreButton);
    DDX_Control(dx, IDC_SETTING_DEFAULT, m_defaultButton);
    DDX_Control(dx, IDC_SETTING_CANCEL, m_cancelButton);
    for (int i = 0; i < SETTING_PAGE_STATIC_COUNT; ++i)
        DDX_Control(dx, static_cast<int>(g_settingPageStaticIds[i]), m_statics[i]);
    for (int i = 0; i < SETTING_PAGE_HELP_BUTTON_COUNT; ++i)
        DDX_Control(dx, static_cast<int>(g_settingPageHelpIds[i]), m_helpButtons[i]);
    for (int i = 0; i < SETTING_PAGE_RADIO_COUNT; ++i)
        DDX_Control(dx, static_cast<int>(g_settingPageRadioIds[i]), m_radios[i]);
    DDX_Control(dx, IDC_SETTING_TIMEOUT_EDIT, m_timeoutEdit);
    DDX_Control(dx, IDC_SETTING_TIMEOUT_SPIN, m_timeoutSpin);
    DDX_Control(dx, IDC_SETTING_MORE_INFO, m_moreInfoButton);
    DDX_Control(dx, IDC_SETTING_MOTION_LIST, m_motionSensorList);
    DDX_Control(dx, IDC_SETTING_OVERLAY_LIST, m_overlaySensitivityList);
    DDX_Control(dx, IDC_SETTING_GRID, m_settingsGrid);
}

BOOL CDialogDeviceSetting::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetBoldFonts();
    m_settingsGrid.InsertColumn(0, "", LVCFMT_CENTER);
    m_settingsGrid.InsertColumn(1, "", LVCFMT_LEFT);
    m_settingsGrid.InsertColumn(2, "", LVCFMT_CENTER);
    for (CBitmapButton& button : m_helpButtons)
    {
        button.LoadBitmaps(IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON);
        button.SizeToContent();
    }
    m_timeoutSpin.SetRange(3, 60);
    for (const char* level : kOverlayLevels)
        m_overlaySensitivityList.AddString(level);
    m_cellListOpen = FALSE;
    InstallGridRules();
    return TRUE;
}

// Clicks and pop-up picks in the grid change the working settings by the
// connected product's rules; both read the main window's values afresh. The
// grid is clicked only while this page is shown, so its click rules stay on.
void CDialogDeviceSetting::InstallGridRules()
{
    auto refresh = [this]
    {
        UpdateControls();
        m_host.UpdateControls();
    };
    InstallGridClickRules(m_settingsGrid, m_workingSettings,
                          [this, refresh]
                          {
                              GridRuleInputs inputs;
                              inputs.device = GridInputs();
                              inputs.boxParent = &m_host;
                              inputs.refresh = refresh;
                              inputs.rebuild = [this] { BuildSettingsGrid(); };
                              return inputs;
                          });
    InstallGridPickRules(
        m_settingsGrid, m_workingSettings, [this] { return GridInputs(); }, refresh);
    m_settingsGrid.SetClickRulesOn(TRUE);
}

LRESULT CDialogDeviceSetting::OnCellListOpen(WPARAM open, LPARAM)
{
    m_cellListOpen = open != 0;
    return 0;
}

HBRUSH CDialogDeviceSetting::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    int id = wnd ? wnd->GetDlgCtrlID() : 0;
    if (id == static_cast<int>(IDC_SETTING_ONBOARD_NOTE) || id == static_cast<int>(IDC_SETTING_RESTART_NOTE))
        dc->SetTextColor(RGB(0, 0, 0));
    return m_host.BackgroundBrush();
}

BOOL CDialogDeviceSetting::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    return SetPageBusyCursor(m_host) || CDialog::OnSetCursor(wnd, hitTest, message);
}

void CDialogDeviceSetting::SetBoldFonts()
{
    CFont* pageFont = GetFont();
    if (!pageFont)
        return;
    LOGFONT logFont;
    pageFont->GetLogFont(&logFont);
    logFont.lfWeight = 700;
    auto boldFont = std::make_unique<CFont>();
    boldFont->CreateFontIndirect(&logFont);
    m_settingsGrid.SetFont(boldFont.get());
    m_moreButton.SetFont(boldFont.get());
    m_defaultButton.SetFont(boldFont.get());
    m_cancelButton.SetFont(boldFont.get());
    for (CStatic& text : m_statics)
        text.SetFont(boldFont.get());
    for (CButton& radio : m_radios)
        radio.SetFont(boldFont.get());
    m_timeoutEdit.SetFont(boldFont.get());
    m_motionSensorList.SetFont(boldFont.get());
    m_overlaySensitivityList.SetFont(boldFont.get());
    m_moreInfoButton.SetFont(boldFont.get());

    // The Japanese note is one pixel taller than the other bold texts.
    std::unique_ptr<CFont> noteFont;
    if (m_host.UiLanguage() == UI_LANG_JAPANESE)
    {
        logFont.lfHeight = logFont.lfHeight - 1;
        noteFont = std::make_unique<CFont>();
        noteFont->CreateFontIndirect(&logFont);
        if (CWnd* note = GetDlgItem(IDC_SETTING_ONBOARD_NOTE))
            note->SetFont(noteFont.get());
    }
    // The fonts of the previous call go only now that no control uses them.
    m_boldFont = std::move(boldFont);
    m_noteFont = std::move(noteFont);
}

void CDialogDeviceSetting::SetGridColumnWidths()
{
    BOOL wideValues = m_host.Device().m_productId == 0x5510 && m_host.UiLanguage() == UI_LANG_RUSSIAN;
    m_settingsGrid.SetColumnWidth(0, 30);
    m_settingsGrid.SetColumnWidth(1, wideValues ? 280 : 310);
    m_settingsGrid.SetColumnWidth(2, wideValues ? 200 : 170);
}

int CDialogDeviceSetting::HasPendingChanges() const
{
    return IsModified();
}

int CDialogDeviceSetting::IsModified() const
{
    return MainPageSaveDiffers(m_host.Device(), m_workingSettings) ? 1 : 0;
}

void CDialogDeviceSetting::WriteSettings()
{
    WriteSettingsFromPage(
        m_host, *this, m_save, IDC_SETTING_CANCEL, [this] { UpdateControls(); }, m_workingSettings,
        m_pendingPage, WriteMainPageSettings);
}

LRESULT CDialogDeviceSetting::OnSettingsSaveReport(WPARAM report, LPARAM)
{
    return FinishSettingsSaveFromPage(m_host, m_save, report);
}

void CDialogDeviceSetting::EnterPage()
{
    m_pendingPage = 0;
    m_workingSettings.CopyFrom(m_host.Device().m_deviceSettings, TRUE);
    MakePageDefaults(m_defaultSettings, m_workingSettings, m_host.Device().m_deviceSettings,
                     m_host.Device().m_productId);
    m_host.SettingSubPageShown(PAGE_DEVICE_SETTING);
    ShowSettings();
    UpdateControls();
    m_settingsGrid.SetFocus();
}

MainWindowHost* CDialogDeviceSetting::IdleMainDlg() const
{
    if (m_host.IsBusy() || m_host.SubPageListOpen())
        return nullptr;
    return &m_host;
}
