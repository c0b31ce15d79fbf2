// Row sets of product 0x4210, chosen by the device mode, the firmware version
// and, for the newest firmware, the two device variants.
#include "gridrows/SettingsGridBuilder.h"
#include "model/DeviceSettings.h"

namespace
{
using enum GridRowKind;

// clang-format off
constexpr GridRow kSetA[] = {
    VoxPhone_GetVoxPhoneWord2Bit15, Sidetone_GetSidetone, Rirurivu_GetRirurivu,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord0};
constexpr GridRow kSetB[] = {
    VoxPhone_GetVoxPhoneWord2Bit15, Sidetone_GetSidetone, MotionSensorSensitivity_GetMotionSensorSensitivity,
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    NavigationAppSupport_GetNavigationAppSupport};
constexpr GridRow kSetC[] = {
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    NavigationAppSupport_GetNavigationAppSupport, AudioBoost_GetAudioBoostWord2Bit7,
    MotionSensorSensitivity_GetMotionSensorSensitivity, VoxPhone_GetVoxPhoneWord2Bit15, HdIntercom_GetHdIntercom,
    EightWayIntercom_GetEightWayIntercom, VoicePrompt_GetVoicePromptWord2Bit10, Sidetone_GetSidetone,
    Zarerozo_GetZarerozo};
constexpr GridRow kSetD[] = {
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    NavigationAppSupport_GetNavigationAppSupport, AudioBoost_GetAudioBoostWord2Bit7,
    SmartVolumeControl_GetSmartVolumeControlWord2Bits1To4, MotionSensorSensitivity_GetMotionSensorSensitivity,
    VoxPhone_GetVoxPhoneWord2Bit15, HdIntercom_GetHdIntercom, EightWayIntercom_GetEightWayIntercom,
    VoicePrompt_GetVoicePromptWord2Bit10, FmStationGuide_GetFmStationGuideWord2Bit5, Sidetone_GetSidetone,
    Zarerozo_GetZarerozo};
constexpr GridRow kSetE[] = {
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    NavigationAppSupport_GetNavigationAppSupport, SmartVolumeControl_GetSmartVolumeControlWord2Bits1To4,
    MotionSensorSensitivity_GetMotionSensorSensitivity, VoxPhone_GetVoxPhoneWord2Bit15, HdIntercom_GetHdIntercom,
    EightWayIntercom_GetEightWayIntercom, VoicePrompt_GetVoicePromptWord2Bit10,
    FmStationGuide_GetFmStationGuideWord2Bit5, Sidetone_GetSidetone, Zarerozo_GetZarerozo,
    AudioBoost_GetAudioBoostWord2Bit7, Speakers_GetSpeakerTypeWord4Bits10To11,
    {AudioEqualizer_GetAudioEqualizerWord4Bits12To14, GridOptionList::MusicEqSet}};
constexpr GridRow kSetF[] = {
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    NavigationAppSupport_GetNavigationAppSupport, SmartVolumeControl_GetSmartVolumeControlWord2Bits1To4,
    MotionSensorSensitivity_GetMotionSensorSensitivity, VoxPhone_GetVoxPhoneWord2Bit15, HdIntercom_GetHdIntercom,
    EightWayIntercom_GetEightWayIntercom, VoicePrompt_GetVoicePromptWord2Bit10,
    FmStationGuide_GetFmStationGuideWord2Bit5, Sidetone_GetSidetone, Zarerozo_GetZarerozo,
    AudioBoost_GetAudioBoostWord2Bit7, HdSpeakerAccessory_GetHdSpeakerAccessoryWord4Bit15,
    AudioEqualizer_GetAudioEqualizerWord4Bits12To14};
// F without FM Station Guide
constexpr GridRow kSetG[] = {
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    NavigationAppSupport_GetNavigationAppSupport, SmartVolumeControl_GetSmartVolumeControlWord2Bits1To4,
    MotionSensorSensitivity_GetMotionSensorSensitivity, VoxPhone_GetVoxPhoneWord2Bit15, HdIntercom_GetHdIntercom,
    EightWayIntercom_GetEightWayIntercom, VoicePrompt_GetVoicePromptWord2Bit10, Sidetone_GetSidetone,
    Zarerozo_GetZarerozo, AudioBoost_GetAudioBoostWord2Bit7, HdSpeakerAccessory_GetHdSpeakerAccessoryWord4Bit15,
    AudioEqualizer_GetAudioEqualizerWord4Bits12To14};
// F without Motion Sensor Sensitivity and FM Station Guide
constexpr GridRow kSetH[] = {
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    NavigationAppSupport_GetNavigationAppSupport, SmartVolumeControl_GetSmartVolumeControlWord2Bits1To4,
    VoxPhone_GetVoxPhoneWord2Bit15, HdIntercom_GetHdIntercom, EightWayIntercom_GetEightWayIntercom,
    VoicePrompt_GetVoicePromptWord2Bit10, Sidetone_GetSidetone, Zarerozo_GetZarerozo,
    AudioBoost_GetAudioBoostWord2Bit7, HdSpeakerAccessory_GetHdSpeakerAccessoryWord4Bit15,
    AudioEqualizer_GetAudioEqualizerWord4Bits12To14};
// F without Motion Sensor Sensitivity
constexpr GridRow kSetI[] = {
    Rirurivu_GetRirurivu, IntercomOverlaySensitivity_GetOverlaySensitivityWord0,
    NavigationAppSupport_GetNavigationAppSupport, SmartVolumeControl_GetSmartVolumeControlWord2Bits1To4,
    VoxPhone_GetVoxPhoneWord2Bit15, HdIntercom_GetHdIntercom, EightWayIntercom_GetEightWayIntercom,
    VoicePrompt_GetVoicePromptWord2Bit10, FmStationGuide_GetFmStationGuideWord2Bit5, Sidetone_GetSidetone,
    Zarerozo_GetZarerozo, AudioBoost_GetAudioBoostWord2Bit7, HdSpeakerAccessory_GetHdSpeakerAccessoryWord4Bit15,
    AudioEqualizer_GetAudioEqualizerWord4Bits12To14};
// clang-format on
} // namespace

bool SettingsGridBuilder::BuildProduct4210()
{
    // Only product 0x4210 is handled here; for any other product nothing is placed and false is
    // returned, while every branch below returns true after placing exactly one set.
    if (!IsProduct({0x4210}))
        return false;
    // Holds 1 when the Rirurivu value is 0 and 0 otherwise, so it can be passed straight to
    // Disable as the condition for the rows that depend on Rirurivu.
    const int rirurivuOff = m_working.GetRirurivu() == 0;
    const int accessory = m_working.GetHdSpeakerAccessoryWord4Bit15();
    // The sets from F on: Audio Boost, HD Speaker Accessory and Audio Equalizer
    // follow the accessory and the device mode.
    auto accessoryRules = [&](int audioBoostRow)
    {
        // Row indices are relative to the placed set, so the caller passes where Audio Boost sits:
        // 12 in F, 11 in G and I, 10 in H; the accessory row and the equalizer row must directly
        // follow it.
        DisableByMode(audioBoostRow, accessory, {2, 7});
        // In modes 2 and 7 the HD Speaker Accessory row, one below Audio Boost, is disabled
        // whatever its value.
        if (Mode() == 2 || Mode() == 7)
            Disable(audioBoostRow + 1, 1);
        // The Audio Equalizer row, two below Audio Boost, is disabled while the accessory value is
        // 0.
        Disable(audioBoostRow + 2, accessory == 0);
    };
    auto placeSetF = [&]
    {
        Place(kSetF);
        // Rows 1 and 2 of F are Intercom Overlay Sensitivity and Navigation App Support, the two
        // rows right after Rirurivu.
        Disable(1, rirurivuOff);
        Disable(2, rirurivuOff);
        // Variant B 6 reaches F only when variant A is not 3 or 4 or the firmware is below 2.2;
        // row 4 is Motion Sensor Sensitivity, which is disabled here.
        if (m_inputs.variantB == 6)
            Disable(4, 1);
        accessoryRules(12);
    };

    // The version checks run from oldest to newest, so each branch covers the range between the
    // previous threshold and its own; for example, firmware 1.3 passes the 1.1 and 1.2 checks and
    // stops at 1.5 with set C.
    if (Older(1, 1))
    {
        Place(kSetA);
        // In set A, Intercom Overlay Sensitivity is row 3, after Rirurivu at row 2.
        Disable(3, rirurivuOff);
        return true;
    }
    if (Older(1, 2))
    {
        Place(kSetB);
        // In set B, Rirurivu is row 3, so its dependent rows Intercom Overlay Sensitivity and
        // Navigation App Support move to 4 and 5.
        Disable(4, rirurivuOff);
        Disable(5, rirurivuOff);
        return true;
    }
    if (Older(1, 5))
    {
        Place(kSetC);
        Disable(1, rirurivuOff);
        Disable(2, rirurivuOff);
        return true;
    }
    const FirmwareVersion& fw = m_inputs.firmware;
    // The end of the set D range depends on the mode: mode 1 stays on D below 2.5, and every other
    // mode stays on D below version 2.0 with release type 2 and number 3.
    bool beforeD = Mode() == 1 ? Older(2, 5)
                               : CompareFirmwareVersions(fw.m_major, fw.m_minor, fw.m_releaseType,
                                                         fw.m_number, 2, 0, 2, 3, FALSE) < 0;
    if (beforeD)
    {
        Place(kSetD);
        Disable(1, rirurivuOff);
        Disable(2, rirurivuOff);
        return true;
    }
    // Mode 1 from 2.5
    if (Mode() == 1)
    {
        // The speaker type picks which of Audio Boost and Audio Equalizer stays enabled: a nonzero
        // type disables Audio Boost at row 12, and type 0 disables the equalizer at row 14.
        const int speakers = m_working.GetSpeakerTypeWord4Bits10To11();
        Place(kSetE);
        Disable(1, rirurivuOff);
        Disable(2, rirurivuOff);
        Disable(12, speakers != 0);
        Disable(14, speakers == 0);
        return true;
    }
    // From here on the mode is never 1, so set F covers the other modes from the end of the set D
    // range up to 2.2.
    if (Older(2, 2))
    {
        placeSetF();
        return true;
    }
    // 2.2 or later, by the pair of variants
    std::span<const GridRow> set;
    int audioBoostRow = 0;
    // Only three pairs of variant A and variant B have their own set; any other pair leaves the
    // span empty.
    if (m_inputs.variantA == 4 && m_inputs.variantB == 5)
    {
        set = kSetG;
        audioBoostRow = 11;
    }
    else if (m_inputs.variantA == 4 && m_inputs.variantB == 6)
    {
        set = kSetH;
        audioBoostRow = 10;
    }
    else if (m_inputs.variantA == 3 && m_inputs.variantB == 6)
    {
        set = kSetI;
        audioBoostRow = 11;
    }
    // The default-constructed span is empty, so an unmatched pair of variants falls back to set F
    // and its variant B rule.
    if (set.empty())
    {
        placeSetF();
        return true;
    }
    Place(set);
    Disable(1, rirurivuOff);
    Disable(2, rirurivuOff);
    accessoryRules(audioBoostRow);
    return true;
}
