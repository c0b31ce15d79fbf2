/*
 * Turns a click on a grid row's help button into a message box. ShowGridHelpBox asks FindHelpCase
 * for the entry list that fits the connected product, firmware and variant, and takes the first
 * entry for the clicked row. ChooseText then picks between that entry's texts by the working
 * settings' speaker bits and the firmware. BuildHelpText fills the chosen text in the UI language,
 * and ShowTextBox shows it at the entry's height or else the text's own height. A MailBox entry
 * opens the EDR box instead, and a list with a RefreshOtherRows entry refreshes the page when the
 * clicked row has no entry.
 */
#include "gridrules/GridHelpBoxes.h"

#include "appservices/CDialogMessageBox.h"
#include "gridrules/GridClickRules.h"
#include "gridrules/GridHelpBoxesTable.h"
#include "model/DeviceSettings.h"
#include "model/FirmwareVersion.h"
#include "model/ProductTables.h"
#include "platform/core/ShellOpen.h"
#include "text/HelpTexts.h"
#include "text/HelpTextsBoxSizes.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

namespace
{
using enum HelpText;

// Used only for the MotionSensorSensitivity text, which names the connected product in place of a
// caption; the name comes back through GetProductName's out parameter.
CString ProductDisplayName(int productId)
{
    CString name;
    return GetProductName(name, static_cast<ProductId>(productId), FALSE);
}

// The help text in the UI language, filled with the values it names.
CString BuildHelpText(HelpText text, const GridBuildInputs& device)
{
    // Falls back to language 0 when uiLanguage lies outside 0 to UI_LANG_COUNT - 1, because the
    // same index reads the g_text caption arrays below. Example: -1 or UI_LANG_COUNT both become
    // 0. ShowTextBox and ShowMailBox read uiLanguage again for their button texts.
    const int language = device.uiLanguage >= 0 && device.uiLanguage < UI_LANG_COUNT ? device.uiLanguage : 0;
    switch (text)
    {
    case VoicePrompt:
        return GetHelpTextVoicePrompt(language);
    case VoxPhone:
        return GetHelpTextVoxPhone(language);
    case HdIntercom:
        // Formatted texts take one or more caption strings in the same language and place them
        // into the getter's format string.
        return CString::Formatted(GetHelpTextHdIntercom(language), g_textHdIntercomCaption[language]);
    case Sidetone:
        return GetHelpTextSidetone(language);
    case Zarerozo:
        return CString::Formatted(GetHelpTextZarerozo(language), g_textZarerozoCaption[language]);
    case VoxIntercom:
        // The same caption is passed for both format arguments, so the format string can name the
        // setting twice.
        return CString::Formatted(GetHelpTextVoxIntercom(language), g_textVoxIntercomCaption[language],
                                  g_textVoxIntercomCaption[language]);
    case FmStationGuide:
        return GetHelpTextFmStationGuide(language);
    case AudioBoostMaximumLevels:
        return CString::Formatted(GetHelpTextAudioBoostMaximumLevels(language),
                                  g_textAudioBoostCaption[language]);
    case HdVoice:
        return GetHelpTextHdVoice(language);
    case VoxSensitivityPhoneIntercom:
        return GetHelpTextVoxSensitivityPhoneIntercom(language);
    case SmartVolumeControl:
        return GetHelpTextSmartVolumeControl(language);
    case AudioEqualizerBasic:
        return GetHelpTextAudioEqualizerBasic(language);
    case VaroduvVolumeManagementMusicRadioGps:
        return GetHelpTextVaroduvVolumeManagementMusicRadioGps(language);
    case AudioSourcePriority:
        return GetHelpTextAudioSourcePriority(language);
    case IntercomOverlaySensitivityMusicRadioGps:
        return GetHelpTextIntercomOverlaySensitivityMusicRadioGps(language);
    case HighQualityA2dp:
        return GetHelpTextHighQualityA2dp(language);
    case RirurivuMusicRadioGps:
        return GetHelpTextRirurivuMusicRadioGps(language);
    case HeadsetLanguageWithVoiceCommand:
        return GetHelpTextHeadsetLanguageWithVoiceCommand(language);
    case BluetoothIntercomRirurivu:
        return GetHelpTextBluetoothIntercomRirurivu(language);
    case UnitLanguage:
        return GetHelpTextUnitLanguage(language);
    case RevuReachOut:
        return GetHelpTextRevuReachOut(language);
    case VoiceCommand:
        return GetHelpTextVoiceCommand(language);
    case HeadsetLanguage:
        return GetHelpTextHeadsetLanguage(language);
    case AudioEqualizerMusicPresets:
        return GetHelpTextAudioEqualizerMusicPresets(language);
    case RirurivuBackgroundAudio:
        return CString::Formatted(GetHelpTextRirurivuBackgroundAudio(language),
                                  g_textRirurivuCaption[language], g_textFmRadioCaption[language]);
    case IntercomOverlaySensitivityTenLevels:
        return CString::Formatted(GetHelpTextIntercomOverlaySensitivityTenLevels(language),
                                  g_textRirurivuCaption[language]);
    case HdSpeakerAccessory:
        return GetHelpTextHdSpeakerAccessory(language);
    case EightWayIntercom:
        return CString::Formatted(GetHelpTextEightWayIntercom(language),
                                  g_textEightWayIntercomCaption[language],
                                  g_textEightWayIntercomCaption[language]);
    case VoxSensitivityPhone:
        return GetHelpTextVoxSensitivityPhone(language);
    case VoiceAssistant:
        return GetHelpTextVoiceAssistant(language);
    case NavigationAppSupport:
        return CString::Formatted(GetHelpTextNavigationAppSupport(language), g_textRirurivuCaption[language],
                                  g_textRirurivuCaption[language]);
    case SpeakerSelection:
        return GetHelpTextSpeakerSelection(language);
    case VoxSensitivityFiveToOne:
        return GetHelpTextVoxSensitivityFiveToOne(language);
    case VaroduvMusicRadioGps:
        return GetHelpTextVaroduvMusicRadioGps(language);
    case MotionSensorSensitivity:
        // The argument is the product's display name, not a caption, so this text changes with the
        // connected model rather than with the UI language alone.
        return CString::Formatted(GetHelpTextMotionSensorSensitivity(language),
                                  ProductDisplayName(device.productId));
    case GuestMode:
        return GetHelpTextGuestMode(language);
    case SmartNaviSystem:
        return GetHelpTextSmartNaviSystem(language);
    case MicrophoneSelection:
        return GetHelpTextMicrophoneSelection(language);
    case AdvancedFeatures:
        return GetHelpTextAdvancedFeatures(language);
    case AudioBoostShort:
        return GetHelpTextAudioBoostShort(language);
    case VoxSensitivityHighMediumLow:
        return GetHelpTextVoxSensitivityHighMediumLow(language);
    case PhotoMode:
        return GetHelpTextPhotoMode(language);
    // The getter receives the raw CompareVersion result against 2.0, not a bool: negative below
    // 2.0, zero at 2.0, positive above it.
    case VideoMode:
        return GetHelpTextVideoMode(CompareVersion(device.firmware.m_major, device.firmware.m_minor, 2, 0),
                                    language);
    case VideoResolution:
        return GetHelpTextVideoResolution(language);
    case TimelapseInterval:
        return GetHelpTextTimelapseInterval(language);
    case DateCaption:
        return GetHelpTextDateCaption(language);
    case SpeakerSoundRecording:
        return CString::Formatted(GetHelpTextSpeakerSoundRecording(language),
                                  g_textSpeakerSoundRecordingCaption[language],
                                  g_textSpeakerSoundRecordingCaption[language]);
    case AutoCameraSleep:
        return CString::Formatted(GetHelpTextAutoCameraSleep(language),
                                  g_textAutoCameraSleepCaption[language],
                                  g_textAutoCameraSleepCaption[language]);
    case AutoOff:
        return GetHelpTextAutoOff(language);
    case VideoTaggingInterval:
        return GetHelpTextVideoTaggingInterval(language);
    case LoopRecordingInterval:
        return GetHelpTextLoopRecordingInterval(language);
    case VideoMicrophoneGain:
        return GetHelpTextVideoMicrophoneGain(language);
    case RirurivuMusicOnly:
        return GetHelpTextRirurivuMusicOnly(language);
    case AutoOnOff:
        return GetHelpTextAutoOnOff(language);
    case AudioBoostWithEqualizer:
        return GetHelpTextAudioBoostWithEqualizer(language);
    case VaroduvMusicGps:
        return GetHelpTextVaroduvMusicGps(language);
    case EssConfiguration:
        return GetHelpTextEssConfiguration(language);
    case EssSensitivity:
        return GetHelpTextEssSensitivity(language);
    case ChannelSetting:
        return GetHelpTextChannelSetting(language);
    case EnhancedDataRate:
        return GetHelpTextEnhancedDataRate(language);
    case AdaptiveLight:
        return GetHelpTextAdaptiveLight(language);
    case RevuIntercomVoxSensitivity:
        return GetHelpTextRevuIntercomVoxSensitivity(language);
    case FmRadioFeature:
        return GetHelpTextFmRadioFeature(language);
    case SmartphoneConnection:
        return GetHelpTextSmartphoneConnection(language);
    case RirurivuSimultaneousSources:
        return GetHelpTextRirurivuSimultaneousSources(language);
    case WhiteLedAlwaysOn:
        return GetHelpTextWhiteLedAlwaysOn(language);
    case AutoStartRecording:
        return GetHelpTextAutoStartRecording(language);
    case BackgroundVolume:
        return GetHelpTextBackgroundVolume(language);
    case SimpleMode:
        return GetHelpTextSimpleMode(language);
    case Language:
        return GetHelpTextLanguage(language);
    case AutomaticPowerOff:
        return GetHelpTextAutomaticPowerOff(language);
    case VaroduvVolumeManagementMusicOnly:
        return GetHelpTextVaroduvVolumeManagementMusicOnly(language);
    case IntercomOverlaySensitivityMusicOnly:
        return GetHelpTextIntercomOverlaySensitivityMusicOnly(language);
    case AudioEqualizerMusicPresetsNoRanges:
        return GetHelpTextAudioEqualizerMusicPresetsNoRanges(language);
    case RirurivuVolumeManagement:
        return GetHelpTextRirurivuVolumeManagement(language);
    case MicrophoneSensitivity:
        return GetHelpTextMicrophoneSensitivity(language);
    }
    // Reached only for a HelpText value that the switch does not list; the box then opens with an
    // empty text.
    return CString();
}

// Returns entry.text for the plain, MailBox and RefreshOtherRows kinds. The two conditional kinds
// set first and return text when it holds, otherText when it does not. Any kind the switch does
// not list also leaves first false and yields otherText.
HelpText ChooseText(const HelpEntry& entry, const GridBuildInputs& device, const DeviceSettings& working)
{
    bool first = false;
    switch (entry.kind)
    {
    case HelpEntryKind::IfSpeaker:
        // Compares the low four bits of settings word 4 in the page's working copy, so a speaker
        // change made in the grid but not yet saved already decides the text.
        first = working.GetSpeakerTypeWord4Bits0To3() == entry.speaker;
        break;
    case HelpEntryKind::IfSpeakerOrBelow:
        // The first text also wins while the firmware's major.minor is below the entry's bound.
        // Example: with bound 1.4, firmware 1.3 shows text for any speaker value, and 1.4 shows it
        // only when the bits equal entry.speaker.
        first = working.GetSpeakerTypeWord4Bits0To3() == entry.speaker ||
                CompareVersion(device.firmware.m_major, device.firmware.m_minor, entry.belowMajor,
                               entry.belowMinor) < 0;
        break;
    case HelpEntryKind::Text:
    case HelpEntryKind::MailBox:
    case HelpEntryKind::RefreshOtherRows:
        return entry.text;
    }
    return first ? entry.text : entry.otherText;
}

// The box is HELP_BOX_WIDTH wide, at the height the caller passes, and has only the localized OK
// button; the result of DoModal is not read.
void ShowTextBox(const GridRuleInputs& inputs, const CString& text, int height)
{
    CString ok = GetTextOk(inputs.device.uiLanguage);
    CSize size(HELP_BOX_WIDTH, height);
    CDialogMessageBox box(inputs.boxParent);
    box.SetupEx(text, 0, nullptr, nullptr, ok, &size, FALSE);
    box.DoModal();
}

// The EDR box offers SEND Email in place of Cancel; that button, Esc and the
// close command open a mail to technical support.
void ShowMailBox(const GridRuleInputs& inputs)
{
    const int language = inputs.device.uiLanguage;
    CString ok = GetTextOk(language);
    CString sendEmail = GetTextSendEmail(language);
    CSize size(HELP_BOX_MAIL_WIDTH, HELP_BOX_MAIL_HEIGHT);
    CDialogMessageBox box(inputs.boxParent);
    box.Setup(BuildHelpText(EnhancedDataRate, inputs.device), 0, sendEmail, ok, &size);
    // Any other result, such as OK, closes the box without further action.
    if (box.DoModal() == IDCANCEL)
    {
        // The mail link is built as "mailto:" followed by the address from
        // GetTechnicalSupportEmailAddress, and ShellOpen hands it to the shell.
        CString mailTo("mailto:");
        mailTo += GetTechnicalSupportEmailAddress();
        ShellOpen(mailTo);
    }
}
} // namespace

// GridClickRules calls this for column 0 without the withheld-row test it applies to column 2, so
// rows that take no value click still show their help.
void ShowGridHelpBox(const GridRuleInputs& inputs, const DeviceSettings& working, int row)
{
    const HelpEntry* found = nullptr;
    bool refreshOtherRows = false;
    // Scans the whole list instead of stopping at the first hit, because a RefreshOtherRows marker
    // may stand after the matching row. A product in no help group yields an empty span, and the
    // click then does nothing.
    for (const HelpEntry& entry : FindHelpCase(inputs.device))
    {
        if (entry.kind == HelpEntryKind::RefreshOtherRows)
            refreshOtherRows = true;
        else if (entry.row == row && !found)
            found = &entry;
    }
    if (!found)
    {
        // Reached for rows the list leaves out, such as rows 13 to 16 of 0x5510 below 2.0. Lists
        // without the marker, or inputs without a refresh callback, make such a click do nothing.
        if (refreshOtherRows && inputs.refresh)
            inputs.refresh();
        return;
    }
    // A MailBox entry bypasses ChooseText and its own height, because ShowMailBox always builds
    // the EnhancedDataRate text at the fixed mail size.
    if (found->kind == HelpEntryKind::MailBox)
    {
        ShowMailBox(inputs);
        return;
    }
    HelpText text = ChooseText(*found, inputs.device, working);
    // A nonzero entry height overrides the text's own height. Example: {13, SpeakerSelection, 160}
    // opens at 160, where GetHelpTextHeight would give 180.
    ShowTextBox(inputs, BuildHelpText(text, inputs.device),
                found->height ? found->height : GetHelpTextHeight(text));
}
