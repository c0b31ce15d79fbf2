// Page 5's command handlers: DEFAULT, CANCEL, the radio pairs, the two lists,
// the timeout box and the help buttons. Each changes only the working record.
#include "appservices/CDialogMessageBox.h"
#include "appservices/MainWindowHost.h"
#include "model/ProductTables.h"
#include "platform/core/ShellOpen.h"
#include "res/SettingPageIds.h"
#include "settings/CDialogDeviceSetting.h"
#include "settings/ClassicSettingRows.h"
#include "settings/SettingDefaultsAdjustment.h"
#include "text/HelpTexts.h"
#include "text/HelpTextsBoxSizes.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// Linear search for id in the given list.
bool IsOneOf(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// For these products, VOX Phone and Sidetone go through the DeviceSettings setters rather than
// fields or word-0 bits.
bool Is4210Family(int id)
{
    return IsOneOf(id, {0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4410, 0x4510, 0x4530, 0x4610, 0x2030});
}

// These products keep VOX Phone, EDR, High Quality A2DP and Sidetone in bits 0, 2, 5 and 8 of
// m_settings[0].
bool UsesWord0(int id)
{
    return IsOneOf(id, {0x4D16, 0x4D06, 0x4D76, 0x4D86});
}

// Sets or clears one bit of word 0. For example, 0x0001 with bit 5 on gives 0x0021, and turning it
// off again gives 0x0001.
void SetWord0Bit(DeviceSettings& s, int bit, bool on)
{
    if (on)
        s.m_settings[0] |= 1 << bit;
    else
        s.m_settings[0] &= ~(1 << bit);
}

using RadioRule = void (*)(DeviceSettings&, int productId, bool enable);

// Each entry names an Enable radio; its Disable radio is enableId + 1. apply writes the chosen
// state in the way the connected product stores it.
struct RadioPair
{
    UINT enableId;
    RadioRule apply;
};

// clang-format off
const RadioPair kRadioPairs[] = {
    {1038, [](DeviceSettings& s, int id, bool on) {
         if (Is4210Family(id)) s.SetVoxPhoneWord2Bit15(on);
         else if (UsesWord0(id)) SetWord0Bit(s, 0, on);
         else s.m_voxPhone = on; }},
    {1041, [](DeviceSettings& s, int id, bool on) {
         if (id == 0x4D76) SetWord0Bit(s, 1, on);
         else s.m_voxIntercom = on; }},
    {1045, [](DeviceSettings& s, int id, bool on) {
         // EDR is stored as off: enabling clears bit 2 or sets m_edrOff to 0. OnRadioClicked
         // overwrites m_edrOff afterwards for reversed records.
         if (UsesWord0(id)) SetWord0Bit(s, 2, !on);
         else s.m_edrOff = !on; }},
    {1050, [](DeviceSettings& s, int, bool on) { s.m_plc = on; }},
    {1054, [](DeviceSettings& s, int id, bool on) {
         if (UsesWord0(id)) SetWord0Bit(s, 5, on);
         else s.m_highQualityA2dp = on; }},
    {1058, [](DeviceSettings& s, int, bool on) { s.m_micBoost = on; }},
    {1078, [](DeviceSettings& s, int id, bool on) {
         // The 4210 family is tested before word 0, so its setter takes precedence.
         if (Is4210Family(id)) s.SetSidetone(on);
         else if (UsesWord0(id)) SetWord0Bit(s, 8, on);
         else s.m_sidetone = on; }},
    {1073, [](DeviceSettings& s, int, bool on) { s.m_settings[18] = on ? 0 : 1; }},
    {1094, [](DeviceSettings& s, int, bool on) { s.m_zarerozoOff = !on; }},
    {1098, [](DeviceSettings& s, int, bool on) { s.m_autoGainControlOff = !on; }},
    {1085, [](DeviceSettings& s, int, bool on) { s.SetRirurivu(on); }},
    {1091, [](DeviceSettings& s, int, bool on) { s.SetNavigationAppSupport(on); }},
};
// clang-format on

// The Radio Transmit Gain radios and their values.
constexpr UINT kGainLow = 1062;
// Radios 1062, 1063 and 1064 map by offset to 12, 15 and 17, the same values SetClassicTexts
// labels.
constexpr int kGainValues[3] = {12, 15, 17};

// Says which values fill the "%s" fields of a help format, and in what order.
enum HelpArguments
{
    HELP_PLAIN,
    HELP_PRODUCT_NAME,
    HELP_PRODUCT_NAME_TWICE,
    HELP_RIRURIVU_FM,
    HELP_RIRURIVU,
    HELP_RIRURIVU_TWICE,
    HELP_AUDIO_BOOST,
    HELP_ZAREROZO,
};

// width and height give the message box size passed to CDialogMessageBox.
struct HelpButton
{
    UINT id;
    CString (CDialogDeviceSetting::*text)() const;
    HelpArguments arguments;
    int width, height;
};

// clang-format off
const HelpButton kHelpButtons[] = {
    {1044, &CDialogDeviceSetting::GetHelpTextEnhancedDataRate,                    HELP_PLAIN,              HELP_BOX_MAIL_WIDTH, HELP_BOX_MAIL_HEIGHT},
    {1049, &CDialogDeviceSetting::GetHelpTextPacketLossConcealment,               HELP_PLAIN,              510, 260},
    {1053, &CDialogDeviceSetting::GetHelpTextHighQualityA2dp,                     HELP_PLAIN,              520, 160},
    {1057, &CDialogDeviceSetting::GetHelpTextMicrophoneBoosting,                  HELP_PLAIN,              510, 210},
    {1077, &CDialogDeviceSetting::GetHelpTextSidetone,                            HELP_PLAIN,              520, 160},
    {1093, &CDialogDeviceSetting::GetHelpTextZarerozo,                            HELP_ZAREROZO,           520, 160},
    {1097, &CDialogDeviceSetting::GetHelpTextAutoGainControl,                     HELP_PLAIN,              510, 260},
    {1081, &CDialogDeviceSetting::GetHelpTextMotionSensorSensitivity,             HELP_PRODUCT_NAME,       520, 170},
    {1084, &CDialogDeviceSetting::GetHelpTextRirurivuBackgroundAudio,             HELP_RIRURIVU_FM,        520, 260},
    {1088, &CDialogDeviceSetting::GetHelpTextIntercomOverlaySensitivityTenLevels, HELP_RIRURIVU,           520, 240},
    {1090, &CDialogDeviceSetting::GetHelpTextNavigationAppSupport,                HELP_RIRURIVU_TWICE,     520, 190},
    {1061, &CDialogDeviceSetting::GetHelpTextRadioTransmitGain,                   HELP_PRODUCT_NAME_TWICE, 510, 220},
    {1066, &CDialogDeviceSetting::GetHelpTextAudioChannelTimeout,                 HELP_PRODUCT_NAME_TWICE, 510, 220},
    {1072, &CDialogDeviceSetting::GetHelpTextAudioBoostMaximumLevels,             HELP_AUDIO_BOOST,        520, 150},
};
// clang-format on

CString FormatHelpText(const CDialogDeviceSetting& page, const HelpButton& button, int language,
                       int productId)
{
    // The format comes from the page's getter through the member pointer. The product name is
    // looked up even when the format does not use it.
    CString format = (page.*button.text)();
    CString name;
    GetProductName(name, static_cast<ProductId>(productId), FALSE);
    const CString& rirurivu = g_textRirurivuCaption[language];
    CString text;
    // For example, HELP_PRODUCT_NAME_TWICE fills both "%s" fields with the product name, and
    // HELP_RIRURIVU_FM fills the Rirurivu caption and then the FM Radio caption.
    switch (button.arguments)
    {
    case HELP_PLAIN:
        return format;
    case HELP_PRODUCT_NAME:
        text.Format(format, name);
        return text;
    case HELP_PRODUCT_NAME_TWICE:
        text.Format(format, name, name);
        return text;
    case HELP_RIRURIVU_FM:
        text.Format(format, rirurivu, g_textFmRadioCaption[language]);
        return text;
    case HELP_RIRURIVU:
        text.Format(format, rirurivu);
        return text;
    case HELP_RIRURIVU_TWICE:
        text.Format(format, rirurivu, rirurivu);
        return text;
    case HELP_AUDIO_BOOST:
        text.Format(format, g_textAudioBoostCaption[language]);
        return text;
    case HELP_ZAREROZO:
        text.Format(format, g_textZarerozoCaption[language]);
        return text;
    }
    // Reached only for a value outside the enum, which returns the format unfilled.
    return format;
}
} // namespace

void CDialogDeviceSetting::OnDefaultButton()
{
    MainWindowHost* main = IdleMainDlg();
    if (!main)
        return;
    // Defaults are applied to the working copy only, not to the device. The main window is
    // refreshed first. ShowSettings then reloads the marks and the grid, and UpdateControls runs
    // last, so the motion list selection it sets reads the new values.
    ApplyPageDefaults(m_workingSettings, m_defaultSettings, main->Device().m_deviceSettings,
                      main->Device().m_productId);
    main->UpdateControls();
    ShowSettings();
    UpdateControls();
}

void CDialogDeviceSetting::OnCancelButton()
{
    MainWindowHost* main = IdleMainDlg();
    if (!main)
        return;
    // CANCEL discards every edit by copying the device's record back into the working copy.
    m_workingSettings.CopyFrom(main->Device().m_deviceSettings, FALSE);
    main->UpdateControls();
    ShowSettings();
    UpdateControls();
}

void CDialogDeviceSetting::OnRadioClicked(UINT id)
{
    // Help button ids arrive through this handler too. They are passed on before the idle check,
    // because OnHelpClicked makes its own check.
    if (std::find(std::begin(g_settingPageHelpIds), std::end(g_settingPageHelpIds), id) !=
        std::end(g_settingPageHelpIds))
        return OnHelpClicked(id);
    MainWindowHost* main = IdleMainDlg();
    if (!main)
        return;
    // The gain radios are marked by hand so that only the clicked one stays checked.
    if (id >= kGainLow && id < kGainLow + 3)
    {
        m_workingSettings.m_radioTransmitGain = kGainValues[id - kGainLow];
        for (UINT gain = kGainLow; gain < kGainLow + 3; ++gain)
            static_cast<CButton*>(GetDlgItem(static_cast<int>(gain)))->SetCheck(gain == id ? 1 : 0);
        main->UpdateControls();
        return;
    }
    for (const RadioPair& pair : kRadioPairs)
        if (id == pair.enableId || id == pair.enableId + 1)
        {
            // enable is true only for the Enable id. For example, id 1046 matches pair 1045 as its
            // Disable radio, which gives enable false and sets m_edrOff to 1 unless the record is
            // reversed.
            bool enable = id == pair.enableId;
            pair.apply(m_workingSettings, main->Device().m_productId, enable);
            // Older firmware of three families keeps 1 for an enabled EDR in the record.
            if (pair.enableId == 1045 &&
                IsEdrRecordReversed(main->Device().m_productId, main->Device().m_deviceSettings))
                m_workingSettings.m_edrOff = enable;
            // Both radios are re-marked so that the pair stays mutually exclusive.
            SetRadioPair(pair.enableId, enable);
            main->UpdateControls();
            return;
        }
}

void CDialogDeviceSetting::OnHelpClicked(UINT id)
{
    MainWindowHost* main = IdleMainDlg();
    if (!main)
        return;
    const HelpButton* button = std::find_if(std::begin(kHelpButtons), std::end(kHelpButtons),
                                            [id](const HelpButton& b) { return b.id == id; });
    // An id with no entry in kHelpButtons does nothing.
    if (button == std::end(kHelpButtons))
        return;
    int language = main->UiLanguage();
    CString text = FormatHelpText(*this, *button, language, main->Device().m_productId);
    CSize size(button->width, button->height);
    if (id == 1057)
        size = GetMicrophoneBoostingHelpBoxSize(language);
    // Only the EDR help has a mail button. That button ends the box with IDCANCEL, which opens a
    // mail to technical support.
    BOOL mailButton = id == 1044;
    CString mail = GetTextSendEmail(language);
    CString ok = GetTextOk(language);
    CDialogMessageBox box(main);
    box.Setup(text, 0, mailButton ? static_cast<LPCTSTR>(mail) : nullptr, ok, &size);
    if (box.DoModal() == IDCANCEL && mailButton)
        ShellOpen("mailto:" + GetTechnicalSupportEmailAddress());
}

void CDialogDeviceSetting::OnMoreInfoButton()
{
    MainWindowHost* main = IdleMainDlg();
    if (!main)
        return;
    CString note;
    // Shows the restart note as it is currently displayed, headed by the current page title in
    // brackets.
    GetDlgItem(IDC_SETTING_RESTART_NOTE)->GetWindowText(note);
    CString text;
    text.Format("[%s]\n%s", GetTextPageTitle(main->Page(), main->UiLanguage()), note);
    CString ok = GetTextOk(main->UiLanguage());
    CSize size(510, 160);
    CDialogMessageBox box(main);
    box.Setup(text, 0, nullptr, ok, &size);
    box.DoModal();
}

void CDialogDeviceSetting::OnMotionSensorChanged()
{
    MainWindowHost* main = IdleMainDlg();
    if (!main)
        return;
    // Selections 0 to 2 store 1 to 3. With nothing selected, GetCurSel returns CB_ERR (-1), which
    // stores 0.
    m_workingSettings.SetMotionSensorSensitivity(m_motionSensorList.GetCurSel() + 1);
    main->UpdateControls();
}

void CDialogDeviceSetting::OnOverlaySensitivityChanged()
{
    MainWindowHost* main = IdleMainDlg();
    if (!main)
        return;
    // The list is reversed: selection 0 stores 10, and selection 9 stores 1.
    m_workingSettings.SetOverlaySensitivityWord0(10 - m_overlaySensitivityList.GetCurSel());
    main->UpdateControls();
}

// Runs also while the main window is busy. A box whose text is no position
// within the spin's range leaves the timeout as it was.
void CDialogDeviceSetting::OnAudioChannelTimeoutChanged()
{
    // Returns until the spin control's window exists.
    if (!m_timeoutSpin.GetSafeHwnd())
        return;
    DWORD position = m_timeoutSpin.GetPos();
    if (HIWORD(position) == 0)
        m_workingSettings.m_audioChannelTimeout = static_cast<short>(LOWORD(position));
    // Uses m_host directly instead of IdleMainDlg, so the main window is refreshed even while it
    // is busy.
    m_host.UpdateControls();
}
