/*
 * Runs the FM radio page: EnterPage fills a working copy of the device settings, the controls show
 * the region, ten presets and the RDS switch from it, and each control change is written back into
 * that copy. Each preset row pairs a check box, an MHz edit, a hidden buddy edit, a spin and a
 * unit label. The spin position, in units of 10 kHz, is what OnPresetSpinChanged checks against
 * the region and stores. ShowSettings sets check states and spin ranges before UpdateControls sets
 * texts and enables from them. DEFAULT and CANCEL replace the whole working copy.
 */
#include "settings/CDialogDeviceSettingSecond.h"

#include "appservices/CDialogMessageBox.h"
#include "appservices/MainWindowHost.h"
#include "model/ProductTables.h"
#include "model/RadioRules.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/WinGdi.h"
#include "res/ResourceIds.h"
#include "res/SettingPageIds.h"
#include "settings/FmPageWriter.h"
#include "settings/MainWindowWriteHost.h"
#include "settings/SettingPageTexts.h"
#include "settings/SettingsSaveRun.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

// clang-format off
BEGIN_MESSAGE_MAP(CDialogDeviceSettingSecond, CDialog)
    ON_WM_CTLCOLOR()
    ON_CONTROL_RANGE(BN_CLICKED, 1091, 1128, &CDialogDeviceSettingSecond::OnPresetCheckClicked)
    ON_CONTROL_RANGE(EN_CHANGE, 1086, 1125, &CDialogDeviceSettingSecond::OnPresetBuddyChanged)
    ON_CONTROL_RANGE(EN_SETFOCUS, 1129, 1138, &CDialogDeviceSettingSecond::OnPresetEditSetFocus)
    ON_CONTROL_RANGE(EN_CHANGE, 1129, 1138, &CDialogDeviceSettingSecond::OnPresetEditChanged)
    ON_CONTROL_RANGE(EN_KILLFOCUS, 1129, 1138, &CDialogDeviceSettingSecond::OnPresetEditKillFocus)
    ON_BN_CLICKED(IDC_FM_DEFAULT, &CDialogDeviceSettingSecond::OnDefaultButton)
    ON_BN_CLICKED(IDC_FM_CANCEL, &CDialogDeviceSettingSecond::OnCancelButton)
    ON_BN_CLICKED(IDC_FM_RDS_ENABLE, &CDialogDeviceSettingSecond::OnEnableRds)
    ON_BN_CLICKED(IDC_FM_RDS_DISABLE, &CDialogDeviceSettingSecond::OnDisableRds)
    ON_BN_CLICKED(IDC_FM_RDS_HELP, &CDialogDeviceSettingSecond::OnRdsHelp)
    ON_CONTROL(CBN_SELCHANGE, IDC_FM_REGION, &CDialogDeviceSettingSecond::OnRegionChanged)
    ON_MESSAGE(WM_APP_SETTINGS_SAVE, &CDialogDeviceSettingSecond::OnSettingsSaveReport)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// Products that keep only presets 1 to 6.
bool HasSixPresets(int id)
{
    // Only the product ids listed here answer true. Any other id, including 0, keeps all ten
    // preset rows visible in HideUnusedPresetRows.
    for (int six : {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036})
        if (id == six)
            return true;
    return false;
}

// Beyond this a typed MHz value times 100 no longer fits an int.
constexpr double kLargestTypedMegahertz = 20000000.0;

// Preset i lives in settings word WORD_FM_FIRST_PRESET + i, so the ten presets take consecutive
// words. The index is not range-checked here.
int PresetWord(int index)
{
    return WORD_FM_FIRST_PRESET + index;
}

// A frequency typed in MHz, read as the C locale writes it, in 10 kHz rounded
// to 0.1 MHz (87.55 gives 8760, 87.54 gives 8750). Answers 2 (not valid) for a
// text that is no finite number, 1 (out of range) for a number too large to
// convert, else 0 with the frequency in *tenKilohertz.
int ReadTypedFrequency(const CString& typed, int* tenKilohertz)
{
    // _wtof answers 0.0 for text that does not start with a number, so such text passes the two
    // tests below as the frequency 0.
    double value = _wtof(typed);
    if (!std::isfinite(value))
        return 2;
    if (std::fabs(value) >= kLargestTypedMegahertz)
        return 1;
    // The value is narrowed to float before scaling and the product is cut toward zero, so r is
    // the 10 kHz digit. For a negative value r is zero or below and no rounding up happens: -87.55
    // gives -8750.
    int a = static_cast<int>(static_cast<float>(value) * 100);
    int r = a % 10;
    a -= r;
    if (r >= 5)
        a += 10;
    *tenKilohertz = a;
    return 0;
}
} // namespace

CDialogDeviceSettingSecond::CDialogDeviceSettingSecond(MainWindowHost& host)
    : CDialog(IDD_DEVICE_SETTING_SECOND), m_host(host)
{
}

void CDialogDeviceSettingSecond::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FM_DEFAULT, m_defaultButton);
    DDX_Control(dx, IDC_FM_CANCEL, m_cancelButton);
    DDX_Control(dx, IDC_FM_REGION_CAPTION, m_regionCaption);
    DDX_Control(dx, IDC_FM_REGION, m_regionList);
    DDX_Control(dx, IDC_FM_TITLE, m_title);
    // The five id tables are indexed by preset, so row i always binds the i-th entry of each
    // table.
    for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
    {
        DDX_Control(dx, static_cast<int>(g_fmPresetCheckIds[i]), m_presetChecks[i]);
        DDX_Control(dx, static_cast<int>(g_fmPresetEditIds[i]), m_presetEdits[i]);
        DDX_Control(dx, static_cast<int>(g_fmPresetBuddyIds[i]), m_presetBuddies[i]);
        DDX_Control(dx, static_cast<int>(g_fmPresetSpinIds[i]), m_presetSpins[i]);
        DDX_Control(dx, static_cast<int>(g_fmPresetUnitIds[i]), m_presetUnits[i]);
    }
    DDX_Control(dx, IDC_FM_RDS_CAPTION, m_rdsCaption);
    DDX_Control(dx, IDC_FM_RDS_HELP, m_rdsHelpButton);
    DDX_Control(dx, IDC_FM_RDS_ENABLE, m_rdsEnable);
    DDX_Control(dx, IDC_FM_RDS_DISABLE, m_rdsDisable);
    DDX_Control(dx, IDC_FM_NOTE, m_note);
}

BOOL CDialogDeviceSettingSecond::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CFont* pageFont = GetFont())
    {
        LOGFONT logFont;
        pageFont->GetLogFont(&logFont);
        // 700 is the bold weight. The font member lives as long as the page, so the controls may
        // keep pointing at it. Without a dialog font every control keeps its default font.
        logFont.lfWeight = 700;
        m_boldFont.CreateFontIndirect(&logFont);
        for (CWnd* control :
             std::initializer_list<CWnd*>{&m_defaultButton, &m_cancelButton, &m_regionCaption, &m_regionList,
                                          &m_title, &m_note, &m_rdsCaption, &m_rdsEnable, &m_rdsDisable})
            control->SetFont(&m_boldFont);
        for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
            for (CWnd* control : std::initializer_list<CWnd*>{&m_presetChecks[i], &m_presetEdits[i],
                                                              &m_presetBuddies[i], &m_presetUnits[i]})
                control->SetFont(&m_boldFont);
    }
    for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
    {
        // The groups are laid out in steps of ten, matching FM_PAGE_PRESET_COUNT.
        // HideUnusedPresetRows and UpdateControls read this table, so it must be filled before
        // either runs.
        m_presetControls[i] = &m_presetChecks[i];
        m_presetControls[10 + i] = &m_presetEdits[i];
        m_presetControls[20 + i] = &m_presetBuddies[i];
        m_presetControls[30 + i] = &m_presetSpins[i];
        m_presetControls[40 + i] = &m_presetUnits[i];
        // 0.1 MHz per step, 1 MHz per step after two seconds of holding.
        const UDACCEL steps[2] = {{1, 10}, {2, 100}};
        m_presetSpins[i].SetAccel(2, steps);
    }
    // The same bitmap is used for every button state, so the help button looks alike when pressed,
    // focused or disabled. SizeToContent then sizes the button to that bitmap.
    m_rdsHelpButton.LoadBitmaps(IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON, IDB_HELP_BUTTON);
    m_rdsHelpButton.SizeToContent();
    return TRUE;
}

HBRUSH CDialogDeviceSettingSecond::PageCtlColor(const MainWindowHost& host, CDC* dc, CWnd* wnd, UINT)
{
    dc->SetBkMode(TRANSPARENT);
    if (wnd && wnd->GetDlgCtrlID() == static_cast<int>(IDC_FM_NOTE))
    {
        dc->SetTextColor(RGB(255, 0, 0));
        return reinterpret_cast<HBRUSH>(GetStockObject(HOLLOW_BRUSH));
    }
    return host.BackgroundBrush();
}

HBRUSH CDialogDeviceSettingSecond::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    HBRUSH own = PageCtlColor(m_host, dc, wnd, ctlColor);
    // The page's brush wins. The base class brush is used only when the shared colouring answers
    // null.
    return own ? own : brush;
}

int CDialogDeviceSettingSecond::HasPendingChanges() const
{
    return IsModified();
}

int CDialogDeviceSettingSecond::IsModified() const
{
    return FmPageSaveDiffers(m_host.Device(), m_workingSettings) ? 1 : 0;
}

void CDialogDeviceSettingSecond::WriteSettings()
{
    WriteSettingsFromPage(
        m_host, *this, m_save, IDC_FM_CANCEL, [this] { UpdateControls(); }, m_workingSettings, m_pendingPage,
        WriteFmPageSettings);
}

LRESULT CDialogDeviceSettingSecond::OnSettingsSaveReport(WPARAM report, LPARAM)
{
    return FinishSettingsSaveFromPage(m_host, m_save, report);
}

void CDialogDeviceSettingSecond::EnterPage()
{
    // The order matters. The default copy is derived from the fresh working copy. ShowSettings
    // must set the check boxes before UpdateControls, which reads them to enable the preset rows.
    m_pendingPage = 0;
    m_workingSettings.CopyFrom(m_host.Device().m_deviceSettings, TRUE);
    CopySettingsWithFmRadioDefaults(m_defaultSettings, m_workingSettings);
    m_host.SettingSubPageShown(PAGE_DEVICE_SETTING_SECOND);
    ShowSettings();
    UpdateControls();
}

int CDialogDeviceSettingSecond::GetPreset(int index) const
{
    return m_workingSettings.m_settings[PresetWord(index)];
}

// A region outside the table is treated as Worldwide.
int CDialogDeviceSettingSecond::Region() const
{
    int region = m_workingSettings.m_settings[WORD_FM_REGION];
    // Stored values such as -1 or FM_REGION_COUNT fall back to region 0, so the g_fmRegionLimits
    // lookups below always stay inside the table.
    return region >= 0 && region < FM_REGION_COUNT ? region : 0;
}

int CDialogDeviceSettingSecond::RegionMinimum() const
{
    // g_fmRegionLimits holds three blocks of FM_REGION_COUNT entries: minimums first, then
    // maximums, then steps. Region r reads entries r, FM_REGION_COUNT + r and 2 * FM_REGION_COUNT
    // + r.
    return g_fmRegionLimits[Region()];
}

int CDialogDeviceSettingSecond::RegionMaximum() const
{
    return g_fmRegionLimits[FM_REGION_COUNT + Region()];
}

int CDialogDeviceSettingSecond::RegionStep() const
{
    return g_fmRegionLimits[2 * FM_REGION_COUNT + Region()];
}

void CDialogDeviceSettingSecond::HideUnusedPresetRows()
{
    BOOL six = HasSixPresets(m_host.Device().m_productId);
    // This only touches rows 7 to 10. On a six-preset product all five controls of each such row
    // are hidden. Otherwise every control except the buddy edits (group 2) is shown. Null entries,
    // left before OnInitDialog fills the table, are skipped.
    for (int i = 6; i < FM_PAGE_PRESET_COUNT; ++i)
        for (int group = 0; group < 5; ++group)
            if (CWnd* control = m_presetControls[group * 10 + i])
                control->ShowWindow(six || group == 2 ? SW_HIDE : SW_SHOW);
}

void CDialogDeviceSettingSecond::ShowSettings()
{
    HideUnusedPresetRows();
    // For other products the page only hides its rows and hands over to the main window's device
    // setting page. The working copy is left as it is.
    if (!IsFmPresetProduct(m_host.Device().m_productId))
        return m_host.ShowDeviceSettingPage(TRUE);
    int region = Region();
    m_regionList.SetCurSel(m_workingSettings.m_settings[WORD_FM_REGION]);
    for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
    {
        // The range reaches one step past each end of the region. A click beyond the last
        // frequency then lands on maximum + 1, which OnPresetSpinChanged wraps to the minimum, and
        // minimum - 1 wraps to the maximum.
        m_presetSpins[i].SetRange(static_cast<short>(RegionMinimum() - 1),
                                  static_cast<short>(RegionMaximum() + 1));
        int& preset = m_workingSettings.m_settings[PresetWord(i)];
        // A stored preset the region refuses is cleared to 0 and unchecked. OnPresetSpinChanged
        // then writes the empty text into its MHz edit.
        if (CheckFmFrequency(region, preset) != 0)
        {
            preset = 0;
            m_presetChecks[i].SetCheck(0);
        }
        else
            m_presetChecks[i].SetCheck(1);
        m_presetSpins[i].SetPos(preset);
        OnPresetSpinChanged(i);
    }
    // Any non-zero RDS word counts as enabled. The two radio buttons are always set opposite to
    // each other.
    BOOL rds = m_workingSettings.m_settings[WORD_RDS_AF] != 0;
    m_rdsEnable.SetCheck(rds ? 1 : 0);
    m_rdsDisable.SetCheck(rds ? 0 : 1);
}

void CDialogDeviceSettingSecond::SetPresetRowEnabled(int index, BOOL enabled)
{
    // The check box and the unit label are left alone, so an unchecked preset can still be
    // switched back on.
    m_presetEdits[index].EnableWindow(enabled);
    m_presetBuddies[index].EnableWindow(enabled);
    m_presetSpins[index].EnableWindow(enabled);
}

void CDialogDeviceSettingSecond::UpdateControls()
{
    // An out-of-range UI language falls back to language 0, which keeps the text table lookups
    // below in bounds.
    int language = m_host.UiLanguage() >= 0 && m_host.UiLanguage() < UI_LANG_COUNT ? m_host.UiLanguage() : 0;
    SetRedraw(FALSE);
    BOOL regionShown = m_host.Device().m_productId != 0x3128;
    m_regionList.ShowWindow(regionShown ? SW_SHOW : SW_HIDE);
    m_regionCaption.ShowWindow(regionShown ? SW_SHOW : SW_HIDE);
    // The list is rebuilt on every call so its options follow the current language. The selection
    // is then set again from the stored region word.
    m_regionList.ResetContent();
    for (int region = 0; region < FM_REGION_COUNT; ++region)
        m_regionList.AddString(g_textRadioRegionOptions[language * FM_REGION_COUNT + region]);
    m_regionList.SetCurSel(m_workingSettings.m_settings[WORD_FM_REGION]);

    m_defaultButton.SetWindowText(GetTextDefault(language));
    m_cancelButton.SetWindowText(GetTextCancel(language));
    m_regionCaption.SetWindowText(g_textRegionCaption[language]);
    m_title.SetWindowText(g_textFmRadioPresetsCaption[language]);
    m_rdsCaption.SetWindowText(g_textRdsAlternativeFrequenciesCaption[language]);
    m_rdsEnable.SetWindowText(GetTextEnable(language));
    m_rdsDisable.SetWindowText(GetTextDisable(language));
    // Only empty presets get their text here. The text of a non-empty preset is written in MHz by
    // OnPresetSpinChanged.
    for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
        if (GetPreset(i) == 0)
            m_presetEdits[i].SetWindowText(g_textEmptyOption[language]);

    BOOL idle = !m_host.IsBusy() && !m_host.SubPageListOpen();
    m_regionList.EnableWindow(idle);
    for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
    {
        m_presetChecks[i].EnableWindow(idle);
        // A preset row is editable only while the page is idle and its box is checked.
        SetPresetRowEnabled(i, idle && m_presetChecks[i].GetCheck() == 1);
    }
    m_rdsEnable.EnableWindow(idle);
    m_rdsDisable.EnableWindow(idle);
    m_rdsHelpButton.EnableWindow(idle);

    const DeviceSettings& device = m_host.Device().m_deviceSettings;
    // Inactive holds only for the listed products at or above the given firmware versions, and
    // only while bit 0x100 of the working FM/smartphone word is clear. For every other product the
    // page stays active.
    BOOL inactive = ((m_host.Device().m_productId == 0x3136 && device.CompareFirmwareVersion(1, 2) >= 0) ||
                     ((m_host.Device().m_productId == 0x3142 || m_host.Device().m_productId == 0x3143) &&
                      device.CompareFirmwareVersionWithNumber(1, 0, 5) >= 0)) &&
                    (m_workingSettings.GetFmRadioSmartphoneWord() & 0x100) == 0;
    if (inactive)
    {
        m_regionList.EnableWindow(FALSE);
        // Every preset control is disabled here, the check boxes included, so nothing on the page
        // can change the working copy.
        for (CWnd* control : m_presetControls)
            control->EnableWindow(FALSE);
        for (CWnd* control :
             std::initializer_list<CWnd*>{&m_rdsEnable, &m_rdsDisable, &m_rdsHelpButton, &m_defaultButton,
                                          &m_cancelButton, &m_rdsCaption, &m_title, &m_regionCaption})
            control->EnableWindow(FALSE);
        m_note.SetWindowText(g_textFmRadioSettingsInactiveNote[language]);
    }
    else
    {
        // The region list, check boxes, preset rows and RDS buttons keep the idle-based state set
        // above. This branch only re-enables the labels and buttons that the inactive branch
        // turned off.
        for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
            m_presetUnits[i].EnableWindow(TRUE);
        for (CWnd* control : std::initializer_list<CWnd*>{&m_defaultButton, &m_cancelButton, &m_rdsCaption,
                                                          &m_rdsHelpButton, &m_regionCaption, &m_title})
            control->EnableWindow(TRUE);
        m_note.SetWindowText("");
    }
    // Drawing is held off while texts and enables change, then the page is repainted once.
    SetRedraw(TRUE);
    Invalidate(TRUE);
}

void CDialogDeviceSettingSecond::SetBuddyText(int index, int value)
{
    CString text;
    // The buddy holds the position as a plain integer in 10 kHz, for example 8760 for 87.6 MHz.
    text.Format("%d", value);
    m_presetBuddies[index].SetWindowText(text);
    // An unchanged text sends no change notice; the preset follows either way.
    OnPresetSpinChanged(index);
}

void CDialogDeviceSettingSecond::OnPresetCheckClicked(UINT id)
{
    // The registered id range is wider than the table. An id not found in g_fmPresetCheckIds is
    // ignored, and a found one becomes the preset index.
    const UINT* found = std::find(std::begin(g_fmPresetCheckIds), std::end(g_fmPresetCheckIds), id);
    if (found != std::end(g_fmPresetCheckIds))
        OnPresetToggled(static_cast<int>(found - std::begin(g_fmPresetCheckIds)));
}

void CDialogDeviceSettingSecond::OnPresetToggled(int index)
{
    // While busy or while the sub-page list is open, the working preset and the row's enables are
    // left unchanged.
    if (m_host.IsBusy() || m_host.SubPageListOpen())
        return;
    BOOL checked = m_presetChecks[index].GetCheck() == 1;
    if (!checked)
    {
        // Unchecking clears the stored preset and parks the spin at the region's minimum.
        m_presetSpins[index].SetPos(RegionMinimum());
        m_workingSettings.m_settings[PresetWord(index)] = 0;
    }
    else
    {
        // The nearest checked, non-empty preset before this one, else after it.
        int seed = RegionMinimum();
        bool found = false;
        // Example: presets 2 and 6 are checked and filled, and box 4 (index 3) is checked. The
        // backward loop finds index 1 first, so preset 4 starts at preset 2's frequency. With no
        // filled, checked preset it starts at the region's minimum.
        for (int i = index - 1; i >= 0 && !found; --i)
            if (m_presetChecks[i].GetCheck() == 1 && GetPreset(i) > 0)
                seed = GetPreset(i), found = true;
        for (int i = index + 1; i < FM_PAGE_PRESET_COUNT && !found; ++i)
            if (m_presetChecks[i].GetCheck() == 1 && GetPreset(i) > 0)
                seed = GetPreset(i), found = true;
        m_presetSpins[index].SetPos(seed);
    }
    SetPresetRowEnabled(index, checked);
    // GetPos carries the position in its low word. SetBuddyText passes it on to
    // OnPresetSpinChanged, which stores it.
    SetBuddyText(index, LOWORD(m_presetSpins[index].GetPos()));
}

void CDialogDeviceSettingSecond::OnPresetBuddyChanged(UINT id)
{
    const UINT* found = std::find(std::begin(g_fmPresetBuddyIds), std::end(g_fmPresetBuddyIds), id);
    if (found != std::end(g_fmPresetBuddyIds))
        OnPresetSpinChanged(static_cast<int>(found - std::begin(g_fmPresetBuddyIds)));
}

// This is the single place a preset is stored from its spin. The buddy text, the check box,
// CommitPresetText and ShowSettings all end up here.
void CDialogDeviceSettingSecond::OnPresetSpinChanged(int index)
{
    // Nothing is stored unless this page is the main window's current page and the page is idle.
    if (m_host.IsBusy() || m_host.SubPageListOpen() || m_host.Page() != PAGE_DEVICE_SETTING_SECOND)
        return;
    int& preset = m_workingSettings.m_settings[PresetWord(index)];
    if (m_presetChecks[index].GetCheck() != 1)
        preset = 0;
    else
    {
        int region = Region();
        int p = LOWORD(m_presetSpins[index].GetPos());
        // In the 20-kHz regions every click moves 0.2 MHz.
        if (CheckFmFrequency(region, p) == 2 && RegionStep() == 20)
        {
            // p is compared with the stored preset to find the direction of the click. Example:
            // stored 8790, clicked up to 8800, and 8800 answers 2, so p becomes 8810. A value that
            // did not move is kept.
            p += p > preset ? 10 : p < preset ? -10 : 0;
            m_presetSpins[index].SetPos(p);
        }
        int check = CheckFmFrequency(region, p);
        if (check != 0)
        {
            // Past either end the spin wraps round; a value off the grid (which
            // the spin cannot reach) goes down to the grid.
            if (p < RegionMinimum())
                p = RegionMaximum();
            else if (p > RegionMaximum())
                p = RegionMinimum();
            else
                p -= (p - RegionMinimum()) % RegionStep();
            m_presetSpins[index].SetPos(p);
            CString text;
            text.Format("%d", p);
            m_presetBuddies[index].SetWindowText(text);
        }
        // The preset is stored only after any wrap or snap, so the working copy always holds the
        // value shown in the spin.
        preset = p;
    }
    CString text;
    if (preset == 0)
        text = g_textEmptyOption[m_host.UiLanguage() >= 0 && m_host.UiLanguage() < UI_LANG_COUNT
                                     ? m_host.UiLanguage()
                                     : 0];
    else
        text.Format("%0.1f", preset / 100.0);
    m_presetEdits[index].SetWindowText(text);
    m_host.UpdateControls();
}

void CDialogDeviceSettingSecond::OnPresetEditSetFocus(UINT id)
{
    // The index comes from subtracting the first edit id, so the edit ids must be consecutive and
    // in preset order. Selecting the whole text lets typing replace it.
    SelectPresetText(static_cast<int>(id - g_fmPresetEditIds[0]));
}

void CDialogDeviceSettingSecond::SelectPresetText(int index)
{
    m_presetEdits[index].SetSel(0, -1);
}

void CDialogDeviceSettingSecond::OnPresetEditChanged(UINT id)
{
    m_presetEdits[id - g_fmPresetEditIds[0]].Invalidate(TRUE);
}

void CDialogDeviceSettingSecond::OnPresetEditKillFocus(UINT id)
{
    // Leaving an MHz edit commits whatever was typed in it.
    CommitPresetText(static_cast<int>(id - g_fmPresetEditIds[0]));
}

BOOL CDialogDeviceSettingSecond::CommitPresetText(int index)
{
    CString typed;
    m_presetEdits[index].GetWindowText(typed);
    int a = 0;
    // a stays 0 unless the text is read. A region check runs only on a number that could be read.
    int check = ReadTypedFrequency(typed, &a);
    if (check == 0)
        check = CheckFmFrequency(Region(), a);
    if (check == 0)
    {
        // SetBuddyText writes a into the hidden buddy and then runs OnPresetSpinChanged, which
        // stores the preset from the spin.
        SetBuddyText(index, a);
        return TRUE;
    }
    int language = m_host.UiLanguage();
    CString text;
    if (check == 1)
        text.Format(GetTextPresetOutOfRange(language), RegionMinimum() / 100.0, RegionMaximum() / 100.0);
    else
        text = GetTextPresetInvalid(language);
    CString ok = GetTextOk(language);
    SIZE size{415, 130};
    CDialogMessageBox box(this);
    box.Setup(text, 1, nullptr, ok, &size);
    box.DoModal();
    // After the refusal the edit's text is rewritten from the stored preset, dropping the typed
    // text. Focus then goes back to the edit, which selects all of its text again.
    OnPresetSpinChanged(index);
    m_presetEdits[index].SetFocus();
    return FALSE;
}

void CDialogDeviceSettingSecond::OnRegionChanged()
{
    // The list index is used as the region number as it stands.
    int region = m_regionList.GetCurSel();
    m_workingSettings.m_settings[WORD_FM_REGION] = region;
    // Presets the new region refuses are cleared before ShowSettings sets the new spin ranges and
    // check states from them.
    for (int i = 0; i < FM_PAGE_PRESET_COUNT; ++i)
        if (CheckFmFrequency(region, GetPreset(i)) != 0)
            m_workingSettings.m_settings[PresetWord(i)] = 0;
    m_host.UpdateControls();
    ShowSettings();
    UpdateControls();
}

void CDialogDeviceSettingSecond::OnEnableRds()
{
    // Both radio buttons are set here directly, so they stay opposite whichever one was clicked.
    m_workingSettings.m_settings[WORD_RDS_AF] = 1;
    m_rdsEnable.SetCheck(1);
    m_rdsDisable.SetCheck(0);
    m_host.UpdateControls();
}

void CDialogDeviceSettingSecond::OnDisableRds()
{
    m_workingSettings.m_settings[WORD_RDS_AF] = 0;
    m_rdsEnable.SetCheck(0);
    m_rdsDisable.SetCheck(1);
    m_host.UpdateControls();
}

void CDialogDeviceSettingSecond::OnRdsHelp()
{
    CString text = GetHelpTextRdsAlternativeFrequencies(m_host.UiLanguage());
    CString ok = GetTextOk(m_host.UiLanguage());
    SIZE size{540, 195};
    // The message box is owned by the main window rather than by this page.
    CDialogMessageBox box(&m_host);
    box.Setup(text, 0, nullptr, ok, &size);
    box.DoModal();
}

void CDialogDeviceSettingSecond::OnDefaultButton()
{
    // The default copy was derived at EnterPage, so DEFAULT restores the FM defaults as they stood
    // when the page was entered.
    m_workingSettings.CopyFrom(m_defaultSettings, FALSE);
    m_host.UpdateControls();
    ShowSettings();
    UpdateControls();
}

void CDialogDeviceSettingSecond::OnCancelButton()
{
    // CANCEL drops every edit on this page by copying the device record again. ShowSettings and
    // UpdateControls then redraw the page from it.
    m_workingSettings.CopyFrom(m_host.Device().m_deviceSettings, FALSE);
    m_host.UpdateControls();
    ShowSettings();
    UpdateControls();
}
