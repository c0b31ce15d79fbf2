// Page 5's classic rows: their values and positions (ShowSettings), their
// texts and visibility (UpdateControls, ShowClassicControls).
#include "appservices/MainWindowHost.h"
#include "model/ProductTables.h"
#include "model/RadioRules.h"
#include "res/SettingPageIds.h"
#include "settings/CDialogDeviceSetting.h"
#include "settings/ClassicSettingRows.h"
#include "settings/MoveControlToRow.h"
#include "settings/SettingPageTexts.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <algorithm>

namespace
{
// Tests one bit of the low 16 bits of word. For example, word 0x0024 with bit 2 gives (0x24 >> 2)
// & 1 = 1, so true, and bit 3 gives false.
bool Bit(int word, int bit)
{
    return ((word & 0xFFFF) >> bit & 1) != 0;
}

// Whether the Enable radio of the row is marked for the record.
bool IsRowEnabled(ClassicRow row, const DeviceSettings& s, int productId, BOOL edrReversed)
{
    // For the products UsesSettingsWord0Bits accepts, VOX Phone, EDR, High Quality A2DP and
    // Sidetone read bits 0, 2, 5 and 8 of m_settings[0] instead of their own fields. VOX Intercom
    // reads bit 1 only for product 0x4D76.
    bool word0 = UsesSettingsWord0Bits(productId);
    int w0 = s.m_settings[0];
    switch (row)
    {
    case ROW_VOX_PHONE:
        return word0 ? Bit(w0, 0) : s.m_voxPhone != 0;
    case ROW_VOX_INTERCOM:
        return productId == 0x4D76 ? Bit(w0, 1) : s.m_voxIntercom != 0;
    case ROW_EDR:
        // In word 0, bit 2 is set when EDR is off, so the Enable radio is marked while the bit is
        // clear.
        if (word0)
            return !Bit(w0, 2);
        // Without word 0, m_edrOff of 0 normally means enabled. edrReversed flips this, so that
        // any nonzero value means enabled.
        return edrReversed ? s.m_edrOff != 0 : s.m_edrOff == 0;
    case ROW_PLC:
        return s.m_plc != 0;
    case ROW_HIGH_QUALITY_A2DP:
        return word0 ? Bit(w0, 5) : s.m_highQualityA2dp != 0;
    case ROW_MIC_BOOST:
        return s.m_micBoost != 0;
    case ROW_SIDETONE:
        return word0 ? Bit(w0, 8) : s.m_sidetone != 0;
    case ROW_ZAREROZO:
        // Zarerozo and Auto Gain Control keep an off flag, so Enable is marked while that flag is
        // 0.
        return s.m_zarerozoOff == 0;
    case ROW_AUTO_GAIN_CONTROL:
        return s.m_autoGainControlOff == 0;
    default:
        // Rows without a pair report false. EnableRadioOf gives 0 for them, so ShowSettings never
        // asks about them.
        return false;
    }
}

// The Enable radio of an Enable/Disable row; 0 for rows without a pair.
UINT EnableRadioOf(ClassicRow row)
{
    // Returns the first control of the row that g_settingPageRadioIds lists. SetRadioPair takes
    // its partner at id + 1, so a row must list its Enable radio before its Disable radio.
    for (UINT id : g_classicRowControls[row])
        if (std::find(std::begin(g_settingPageRadioIds), std::end(g_settingPageRadioIds), id) !=
            std::end(g_settingPageRadioIds))
            return id;
    return 0;
}

bool ShowsMoreInfoButton(int language)
{
    // The More Info button appears only in these three UI languages. ShowClassicControls keeps it
    // hidden in any other language, even when the rows are on.
    return language == UI_LANG_FRENCH || language == UI_LANG_DUTCH || language == UI_LANG_RUSSIAN;
}
} // namespace

// Marks the Enable radio and clears its partner at enableId + 1, or the other way round. A control
// that GetDlgItem cannot find is skipped.
void CDialogDeviceSetting::SetRadioPair(UINT enableId, BOOL enable)
{
    if (auto* on = static_cast<CButton*>(GetDlgItem(static_cast<int>(enableId))))
        on->SetCheck(enable ? 1 : 0);
    if (auto* off = static_cast<CButton*>(GetDlgItem(static_cast<int>(enableId + 1))))
        off->SetCheck(enable ? 0 : 1);
}

// The layout is chosen from the connected device's product and record, while the marks come from
// the working copy. Positions are computed from the page's window rectangle. When no layout is
// found, no classic control is set or moved, but the grid is still rebuilt.
void CDialogDeviceSetting::ShowSettings()
{
    RECT pageRect;
    GetWindowRect(&pageRect);
    ClassicLayout layout;
    if (FindClassicLayout(m_host.Device().m_productId, m_host.Device().m_deviceSettings, layout))
    {
        for (int i = 0; i < layout.slotCount; ++i)
        {
            ClassicRow row = layout.slots[i].row;
            if (UINT enableId = EnableRadioOf(row))
                SetRadioPair(enableId, IsRowEnabled(row, m_workingSettings, m_host.Device().m_productId,
                                                    layout.edrReversed));
        }
        // Only product 0x5210 has the three gain radios and the timeout box. Gain index i marks
        // radio 1062 + i and clears the other two.
        if (m_host.Device().m_productId == 0x5210)
        {
            int gain = RadioTransmitGainToIndex(m_workingSettings.m_radioTransmitGain);
            for (int i = 0; i < 3; ++i)
                static_cast<CButton*>(GetDlgItem(1062 + i))->SetCheck(gain == i ? 1 : 0);
            CString seconds;
            // The box and the spin both start at the working timeout. OnAudioChannelTimeoutChanged
            // later reads the value back from the spin position.
            seconds.Format("%d", m_workingSettings.m_audioChannelTimeout);
            m_timeoutEdit.SetWindowText(seconds);
            m_timeoutSpin.SetPos(m_workingSettings.m_audioChannelTimeout);
        }
        // DEFAULT and CANCEL go to slot 0, using the same row count and margin as the rows.
        MoveControlToRow(&pageRect, layout.rowCount, layout.margin, 0, &m_defaultButton);
        MoveControlToRow(&pageRect, layout.rowCount, layout.margin, 0, &m_cancelButton);
        // Every control of a slot's row moves to that slot. Zero ids in the row tables are
        // skipped.
        for (int i = 0; i < layout.slotCount; ++i)
            for (UINT id : g_classicRowControls[layout.slots[i].row])
                if (CWnd* control = id != 0 ? GetDlgItem(static_cast<int>(id)) : nullptr)
                    MoveControlToRow(&pageRect, layout.rowCount, layout.margin, layout.slots[i].slot,
                                     control);
    }
    // The grid is rebuilt from the working copy on every call, whatever layout the product has.
    BuildSettingsGrid();
}

// language indexes the TextArrays directly. UpdateControls passes 0 when the host's language is
// out of range.
void CDialogDeviceSetting::SetClassicTexts(int language)
{
    struct CaptionText
    {
        UINT id;
        const TextArray& texts;
    };
    // clang-format off
    const CaptionText captions[] = {
        {1037, g_textVoxPhoneCaption},             {1040, g_textVoxIntercomCaption},
        {1043, g_textEnhancedDataRateCaption},     {1048, g_textPacketLossConcealmentCaption},
        {1052, g_textHighQualityA2dpCaption},      {1056, g_textMicrophoneBoostingCaption},
        {1076, g_textSidetoneCaption},             {1082, g_textZarerozoCaption},
        {1096, g_textAutoGainControlCaption},      {1060, g_textRadioTransmitGainCaption},
        {1065, g_textAudioChannelTimeoutCaption},  {1071, g_textAudioBoostCaption},
        {1080, g_textMotionSensorSensitivityCaption}, {1083, g_textRirurivuCaption},
        {1087, g_textIntercomOverlaySensitivityCaption}, {1089, g_textNavigationAppSupportCaption},
    };
    // clang-format on
    m_moreButton.SetWindowText(GetTextMoreSettings(language));
    m_defaultButton.SetWindowText(GetTextDefault(language));
    m_cancelButton.SetWindowText(GetTextCancel(language));
    for (const CaptionText& caption : captions)
        GetDlgItem(static_cast<int>(caption.id))->SetWindowText(caption.texts[language]);
    GetDlgItem(IDC_SETTING_ONBOARD_NOTE)->SetWindowText(GetHelpTextOnboardAudioNote());
    GetDlgItem(IDC_SETTING_RESTART_NOTE)->SetWindowText(GetHelpTextChangesAfterRestartNote());
    CString enable = GetTextEnable(language);
    CString disable = GetTextDisable(language);
    // The two lists pair by position, and each Disable id is its Enable id + 1, matching
    // SetRadioPair and kRadioPairs.
    for (UINT id : {1038, 1041, 1045, 1050, 1054, 1058, 1078, 1094, 1098, 1073, 1085, 1091})
        GetDlgItem(static_cast<int>(id))->SetWindowText(enable);
    for (UINT id : {1039, 1042, 1046, 1051, 1055, 1059, 1079, 1095, 1099, 1074, 1086, 1092})
        GetDlgItem(static_cast<int>(id))->SetWindowText(disable);
    // The table holds three entries per language. For example, language 2 with gain index 1 reads
    // entry 2 * 3 + 1 = 7.
    const int gains[3] = {12, 15, 17};
    for (int i = 0; i < 3; ++i)
        GetDlgItem(1062 + i)->SetWindowText(
            g_textLowMediumHighOptions[language * 3 + RadioTransmitGainToIndex(gains[i])]);
    GetDlgItem(IDC_SETTING_TIMEOUT_UNIT)->SetWindowText(GetTextSecondsRangeLabel());

    // The motion sensor list: Disable, Low, High (the Medium entry is not used).
    m_motionSensorList.ResetContent();
    m_motionSensorList.AddString(disable);
    m_motionSensorList.AddString(g_textLowMediumHighOptions[language * 3 + 0]);
    m_motionSensorList.AddString(g_textLowMediumHighOptions[language * 3 + 2]);
    // List positions 0, 1 and 2 stand for sensitivities 1, 2 and 3, so the selection is the value
    // minus 1.
    m_motionSensorList.SetCurSel(m_workingSettings.GetMotionSensorSensitivity() - 1);
}

void CDialogDeviceSetting::UpdateControls()
{
    // Redraw stays off while texts and states change, and the page is repainted once at the end.
    SetRedraw(FALSE);
    SetBoldFonts();
    int language = m_host.UiLanguage() >= 0 && m_host.UiLanguage() < UI_LANG_COUNT ? m_host.UiLanguage() : 0;
    SetClassicTexts(language);
    m_moreButton.EnableWindow(FALSE);
    m_moreButton.ShowWindow(SW_HIDE);
    // While the main window is busy or a sub-page list is open, controls are only disabled. The
    // visibility of the classic rows and of the grid stays as it was.
    if (m_host.IsBusy() || m_host.SubPageListOpen())
    {
        ShowClassicControls(FALSE, FALSE);
        m_settingsGrid.EnableWindow(FALSE);
    }
    else
    {
        // Every classic control is shown first and the grid hidden. ApplyProductRows then narrows
        // the page to what the product has.
        ShowClassicControls(TRUE, TRUE);
        m_settingsGrid.ShowWindow(SW_HIDE);
        m_settingsGrid.EnableWindow(FALSE);
        ApplyProductRows();
    }
    SetRedraw(TRUE);
    Invalidate(TRUE);
}

void CDialogDeviceSetting::ApplyProductRows()
{
    int productId = m_host.Device().m_productId;
    ClassicLayout layout;
    // Grid products hide every classic control and show only the grid. A product with no layout,
    // or with a layout that has no rows, shows neither.
    if (IsSettingGridProduct(productId))
    {
        ShowClassicControls(FALSE, TRUE);
        SetGridColumnWidths();
        m_settingsGrid.ShowWindow(SW_SHOW);
        m_settingsGrid.EnableWindow(TRUE);
        return;
    }
    if (!FindClassicLayout(productId, m_host.Device().m_deviceSettings, layout) || !layout.hasRows)
    {
        ShowClassicControls(FALSE, TRUE);
        return;
    }
    // A row stays visible only if the layout names it. The restart note always stays, and 0x5210
    // also keeps the gain and timeout rows. Unnamed rows are hidden.
    bool shown[CLASSIC_ROW_COUNT] = {};
    shown[ROW_RESTART_NOTE] = true;
    for (int i = 0; i < layout.slotCount; ++i)
        shown[layout.slots[i].row] = true;
    if (productId == 0x5210)
        shown[ROW_RADIO_TRANSMIT_GAIN] = shown[ROW_AUDIO_CHANNEL_TIMEOUT] = true;
    for (int row = 0; row < CLASSIC_ROW_COUNT; ++row)
        if (!shown[row])
            ShowRow(row, FALSE);
}

void CDialogDeviceSetting::ShowRow(int row, BOOL show)
{
    for (UINT id : g_classicRowControls[row])
        if (CWnd* control = id != 0 ? GetDlgItem(static_cast<int>(id)) : nullptr)
        {
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
            // Only interactive controls are enabled or disabled together with their visibility.
            // Labels and notes just show or hide.
            if (IsClassicInteractiveControl(id))
                control->EnableWindow(show);
        }
}

void CDialogDeviceSetting::ShowClassicControls(BOOL on, BOOL alsoVisibility)
{
    int language = m_host.UiLanguage();
    for (const auto& rowControls : g_classicRowControls)
        for (UINT id : rowControls)
        {
            CWnd* control = id != 0 ? GetDlgItem(static_cast<int>(id)) : nullptr;
            if (!control)
                continue;
            BOOL interactive = IsClassicInteractiveControl(id);
            // More Info follows on only in the languages ShowsMoreInfoButton accepts. Here
            // language is only compared, so an out-of-range value simply hides the button.
            BOOL visible = id == IDC_SETTING_MORE_INFO ? on && ShowsMoreInfoButton(language) : on;
            // Without alsoVisibility, visibility stays as it is and interactive controls take on
            // directly. This includes More Info, which can be enabled while hidden.
            if (alsoVisibility)
            {
                control->ShowWindow(visible ? SW_SHOW : SW_HIDE);
                if (interactive)
                    control->EnableWindow(visible);
            }
            else if (interactive)
                control->EnableWindow(on);
        }
}
