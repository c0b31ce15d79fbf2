// Row sets of the chain's third section: the groups from 0x6900 to 0x3110.
#include "gridrows/SettingsGridBuilder.h"
#include "model/DeviceSettings.h"

namespace
{
using enum GridRowKind;
using GridOptionList::VideoModesFirstTwo;

// clang-format off
// 0x6900 and its relatives: variant 4 takes the first nine rows
constexpr GridRow k6900[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1,
    VoicePrompt_m_voicePrompt, FmStationGuide_Word21};
// k6900 without the language and FM rows; Rirurivu_Word24 is at index 3.
constexpr GridRow k5595[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20, VoicePrompt_m_voicePrompt};
// The two-choice language row at index 1 pushes Rirurivu_Word24 to index 4, hence {5, 6, 7} for
// 0x5596.
constexpr GridRow k5596[] = {
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8, HeadsetLanguage_GetDeviceLanguageWord1TwoChoice,
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, VoicePrompt_m_voicePrompt};
// Two rows shared by four products, with nothing disabled.
constexpr GridRow k6481[] = {BackgroundVolume_Word25, Rirurivu_Word24};
// 0x5592, 0x5594: variant 4 takes the first eight rows
constexpr GridRow k5592[] = {
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, HeadsetLanguage_GetDeviceLanguageWord1, VoicePrompt_m_voicePrompt, FmStationGuide_Word21};
// 0x6310 takes the first two rows, 0x3080 all three
constexpr GridRow k3080[] = {UnitLanguage_GetDeviceLanguageWord1, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone};
// Adds FmStationGuide_Word21 between VoicePrompt and Sidetone to k3080.
constexpr GridRow k3070Other[] = {
    UnitLanguage_GetDeviceLanguageWord1, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone};
// Has no Rirurivu_Word24 row, and the 0x6320 group disables nothing.
constexpr GridRow k6320[] = {
    UnitLanguage_GetDeviceLanguageWord1, VoxPhone_m_voxPhone, HdVoice_Word22, HdIntercom_Word20,
    VoicePrompt_m_voicePrompt, Zarerozo_m_zarerozoOff};
// Used by 0x5526 before 2.0 and by 0x5720 at any firmware.
constexpr GridRow k5526Before20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20,
    VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt, FmStationGuide_Word21,
    HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Rirurivu_Word24 is at index 3, matching the {4, 5, 6} of its branch.
constexpr GridRow k5526From20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, VoxSensitivity_GetVoxSensitivityWord14, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};

// 0x5610 and its relatives; the eleven-row set serves later groups too
constexpr GridRow k5610Before11[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, VoicePrompt_m_voicePrompt,
    HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Adds HdIntercom_Word20 after VoxIntercom to k5610Before11.
constexpr GridRow k5610Before20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20, VoicePrompt_m_voicePrompt,
    HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// Rirurivu_Word24 is at index 3, which is why placeElevenRows pairs this set with {4, 5, 6}.
constexpr GridRow kElevenRows[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone,
    Zarerozo_m_zarerozoOff};

// 0x5510, the camera headset, by firmware
constexpr GridRow k5510Before20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, VoicePrompt_m_voicePrompt,
    HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff, PhotoMode_GetPhotoMode,
    {VideoMode_GetVideoMode, VideoModesFirstTwo}, VideoResolution_GetVideoResolution,
    TimelapseInterval_GetTimelapseInterval, DateCaption_GetDateCaption,
    SpeakerSoundRecording_GetSpeakerSoundRecording, MusicSub_GetSpeakerRecordingMusic,
    FmRadioSub_GetSpeakerRecordingFmRadio, IntercomSub_GetSpeakerRecordingIntercom,
    PhoneSub_GetSpeakerRecordingPhone, AutoCameraSleep_GetAutoCameraSleep};
// Adds HdIntercom and the tagging, loop-recording and microphone-gain rows. VideoMode here carries
// no option list, while the pre-2.0 set limits it to VideoModesFirstTwo.
constexpr GridRow k5510Before22[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20, VoicePrompt_m_voicePrompt,
    HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff, PhotoMode_GetPhotoMode,
    VideoMode_GetVideoMode, VideoResolution_GetVideoResolution, TimelapseInterval_GetTimelapseInterval,
    VideoTaggingInterval_GetVideoTaggingInterval, LoopRecordingInterval_GetLoopRecordingInterval,
    VideoMicrophoneGain_GetVideoMicrophoneGain, DateCaption_GetDateCaption,
    SpeakerSoundRecording_GetSpeakerSoundRecording, MusicSub_GetSpeakerRecordingMusic,
    FmRadioSub_GetSpeakerRecordingFmRadio, IntercomSub_GetSpeakerRecordingIntercom,
    PhoneSub_GetSpeakerRecordingPhone, AutoCameraSleep_GetAutoCameraSleep};
// Adds FmStationGuide_Word21 at index 5, which shifts every later row by one.
constexpr GridRow k5510Before30[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff,
    PhotoMode_GetPhotoMode, VideoMode_GetVideoMode, VideoResolution_GetVideoResolution,
    TimelapseInterval_GetTimelapseInterval, VideoTaggingInterval_GetVideoTaggingInterval,
    LoopRecordingInterval_GetLoopRecordingInterval, VideoMicrophoneGain_GetVideoMicrophoneGain,
    DateCaption_GetDateCaption, SpeakerSoundRecording_GetSpeakerSoundRecording, MusicSub_GetSpeakerRecordingMusic,
    FmRadioSub_GetSpeakerRecordingFmRadio, IntercomSub_GetSpeakerRecordingIntercom,
    PhoneSub_GetSpeakerRecordingPhone, AutoCameraSleep_GetAutoCameraSleep};
// From 3.0, Rirurivu_Word24 joins at index 3 and HighQualityA2dp is gone, putting
// SpeakerSoundRecording at 19.
constexpr GridRow k5510From30[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone,
    Zarerozo_m_zarerozoOff, PhotoMode_GetPhotoMode, VideoMode_GetVideoMode, VideoResolution_GetVideoResolution,
    TimelapseInterval_GetTimelapseInterval, VideoTaggingInterval_GetVideoTaggingInterval,
    LoopRecordingInterval_GetLoopRecordingInterval, VideoMicrophoneGain_GetVideoMicrophoneGain,
    DateCaption_GetDateCaption, SpeakerSoundRecording_GetSpeakerSoundRecording, MusicSub_GetSpeakerRecordingMusic,
    FmRadioSub_GetSpeakerRecordingFmRadio, IntercomSub_GetSpeakerRecordingIntercom,
    PhoneSub_GetSpeakerRecordingPhone, AutoCameraSleep_GetAutoCameraSleep};

// 0x5580, 0x5570 and 0x5576
constexpr GridRow k5580Before20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdIntercom_Word20, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// AudioBoost moves to index 10, followed by the word 1 bit 9 accessory switch at 11 and the
// equalizer at 12. The 0x5580 and 0x5570 branches depend on this order.
constexpr GridRow k5580From26[] = {
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, Sidetone_m_sidetone,
    Zarerozo_m_zarerozoOff, AudioBoost_Word18, HdSpeakerAccessory_GetHdSpeakerAccessoryWord1Bit9,
    AudioEqualizer_GetAudioEqualizerWord1Bits5To8};
// k5580From26 without FmStationGuide, so each of the last three rows sits one index lower (9 to
// 11).
constexpr GridRow k5570Variant4[] = {
    VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22,
    HdIntercom_Word20, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff, AudioBoost_Word18,
    HdSpeakerAccessory_GetHdSpeakerAccessoryWord1Bit9, AudioEqualizer_GetAudioEqualizerWord1Bits5To8};
// AutoStartRecording comes first, which puts Rirurivu_Word24 at index 4.
constexpr GridRow k5576[] = {
    AutoStartRecording_Word19, AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24,
    AudioSourcePriority_Word23, HdVoice_Word22, HdIntercom_Word20, VoicePrompt_m_voicePrompt, FmStationGuide_Word21,
    Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};

// 0x5530, 0x5532 and 0x5550
constexpr GridRow k5530Before20[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, HdVoice_Word22, HdIntercom_Word20,
    VoicePrompt_m_voicePrompt, FmStationGuide_Word21, HighQualityA2dp_m_highQualityA2dp, Sidetone_m_sidetone,
    Zarerozo_m_zarerozoOff};
// Rirurivu_Word24 is at index 3; the set has no FM Station Guide row.
constexpr GridRow k5530Variant4[] = {
    AudioBoost_Word18, VoxPhone_m_voxPhone, VoxIntercom_m_voxIntercom, Rirurivu_Word24, AudioSourcePriority_Word23,
    HdVoice_Word22, HdIntercom_Word20, VoicePrompt_m_voicePrompt, Sidetone_m_sidetone, Zarerozo_m_zarerozoOff};
// 0x5550 before 1.2; unlike later 0x5550 sets it keeps HdIntercom_Word20.
constexpr GridRow k5550Before12[] = {
    AudioBoost_Word18, HdIntercom_Word20, VoicePrompt_m_voicePrompt, FmStationGuide_Word21,
    HighQualityA2dp_m_highQualityA2dp, Zarerozo_m_zarerozoOff};
constexpr GridRow k5550Before20[] = {
    AudioBoost_Word18, VoicePrompt_m_voicePrompt, FmStationGuide_Word21, HighQualityA2dp_m_highQualityA2dp,
    Zarerozo_m_zarerozoOff};
// Rirurivu_Word24 is at index 1, so AudioSourcePriority and HdVoice at 2 and 3 are the disable
// targets.
constexpr GridRow k5550From20[] = {
    AudioBoost_Word18, Rirurivu_Word24, AudioSourcePriority_Word23, HdVoice_Word22, VoicePrompt_m_voicePrompt,
    FmStationGuide_Word21, Zarerozo_m_zarerozoOff};

// Intercom units without help buttons: the channel, then the volume and the microphone
constexpr GridRow kChannelUnit[] = {
    Channel_GetOverlaySensitivityWord0, Volume_GetVolume, MicrophoneSensitivityAlt_GetMicrophoneSensitivity};

// 0x3110 by firmware: bits of settings words 0, 1 and 3
constexpr GridRow k3110Before11[] = {
    AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3,
    HighQualityA2dp_Word0Bit5, Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12,
    GuestMode_Word0Bit15, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10};
constexpr GridRow k3110Before21[] = {
    AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1, BluetoothIntercomRirurivu_Word1Bit11,
    HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5, Sidetone_Word0Bit8,
    Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, GuestMode_Word0Bit15,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    VoiceCommand_Word1Bit10};
constexpr GridRow k3110Before30[] = {
    UnitLanguage_GetDeviceLanguageWord3, AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, GuestMode_Word0Bit15,
    VoxSensitivity_GetVoxSensitivityWord1Bits0To2, SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5,
    VaroduvVolumeManagement_Word1Bit6, IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9,
    VoiceCommand_Word1Bit10};
constexpr GridRow k3110Before31[] = {
    UnitLanguage_GetDeviceLanguageWord3, AudioBoost_Word0Bit10, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10};
// From 3.1; Davo Reach-Out only from 3.4
constexpr GridRow k3110Variant4[] = {
    UnitLanguage_GetDeviceLanguageWord3, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10, AudioBoost_Word0Bit10,
    HdSpeakerAccessory_Word3Bit10, AudioEqualizer_GetAudioEqualizerWord3Bits11To13, RevuReachOut_Word3Bit14};
constexpr GridRow k3110Other[] = {
    UnitLanguage_GetDeviceLanguageWord3, VoxPhone_Word0Bit0, VoxIntercom_Word0Bit1,
    BluetoothIntercomRirurivu_Word1Bit11, HdIntercom_Word0Bit11, VoicePrompt_Word0Bit3, HighQualityA2dp_Word0Bit5,
    Sidetone_Word0Bit8, Zarerozo_Word0Bit9, FmStationGuide_Word0Bit12, VoxSensitivity_GetVoxSensitivityWord1Bits0To2,
    SmartVolumeControl_GetSmartVolumeControlWord1Bits3To5, VaroduvVolumeManagement_Word1Bit6,
    IntercomOverlaySensitivity_GetOverlaySensitivityWord1Bits7To9, VoiceCommand_Word1Bit10, AudioBoost_Word0Bit10,
    HdSpeakerAccessory_Word3Bit10, AudioEqualizer_GetAudioEqualizerWord3Bits11To13, RevuReachOut_Word3Bit14};
// clang-format on
} // namespace

bool SettingsGridBuilder::BuildChainSection3()
{
    // Read once; 1 when speaker sound recording is off.
    const int soundRecordingOff = m_working.GetSpeakerSoundRecording() == 0;
    // Disables four consecutive rows from firstRow, the music, FM radio, intercom and phone
    // sub-rows that follow SpeakerSoundRecording. In k5510Before20, for example, the switch is row
    // 12 and the sub-rows are 13 to 16.
    auto disableRecordingSources = [&](int firstRow)
    {
        for (int row = firstRow; row < firstRow + 4; ++row)
            Disable(row, soundRecordingOff);
    };
    // Shared by the 0x5610, 0x5580, 0x5570 and 0x5530 branches, so the set and its {4, 5, 6}
    // targets stay paired.
    auto placeElevenRows = [&]
    {
        Place(kElevenRows);
        DisableWhileWord24({4, 5, 6});
    };

    // 0x6900, 0x6910, 0x5442, 0x5444, 0x5445
    if (IsProduct({0x6900, 0x6910, 0x5442, 0x5444, 0x5445}))
    {
        // k6900 ends with FmStationGuide_Word21 at index 9; variant 4's count of 9 drops it.
        Place(k6900, VariantA4() ? 9 : 10);
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x5595, 0x5598
    if (IsProduct({0x5595, 0x5598}))
    {
        Place(k5595);
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x5596
    if (IsProduct({0x5596}))
    {
        Place(k5596);
        DisableWhileWord24({5, 6, 7});
        return true;
    }
    // 0x6481, 0x6620, 0x6491, 0x6461
    if (IsProduct({0x6481, 0x6620, 0x6491, 0x6461}))
    {
        Place(k6481);
        return true;
    }
    // 0x5591, 0x5597, 0x5593: as 0x6900
    if (IsProduct({0x5591, 0x5597, 0x5593}))
    {
        // Same placement and disabling as the 0x6900 group.
        Place(k6900, VariantA4() ? 9 : 10);
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x5592, 0x5594
    if (IsProduct({0x5592, 0x5594}))
    {
        // A count of 8 drops FmStationGuide_Word21 at index 8 for variant 4.
        Place(k5592, VariantA4() ? 8 : 9);
        DisableWhileWord24({3, 4, 5});
        return true;
    }
    // 0x6310, 0x6340
    if (IsProduct({0x6310, 0x6340}))
    {
        // Takes the language and voice-prompt rows only, leaving out Sidetone.
        Place(k3080, 2);
        return true;
    }
    // 0x3080
    if (IsProduct({0x3080}))
    {
        Place(k3080);
        return true;
    }
    // 0x3070
    if (IsProduct({0x3070}))
    {
        if (VariantA4())
            Place(k3080);
        else
            Place(k3070Other);
        return true;
    }
    // 0x6320; 0x6335; 0x6330
    if (IsProduct({0x6320, 0x6335, 0x6330}))
    {
        Place(k6320);
        return true;
    }
    // 0x5526
    if (IsProduct({0x5526}))
    {
        // Only the 2.0 set has Rirurivu_Word24, so only it gets DisableWhileWord24.
        if (Older(2, 0))
        {
            Place(k5526Before20);
            return true;
        }
        Place(k5526From20);
        DisableWhileWord24({4, 5, 6});
        return true;
    }
    // 0x5720
    if (IsProduct({0x5720}))
    {
        Place(k5526Before20);
        return true;
    }
    // 0x5610, 0x5611, 0x5612, 0x5620, 0x5621
    if (IsProduct({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}))
    {
        // Bands checked from the lowest bound up; the eleven-row set applies from 2.0.
        if (Older(1, 1))
            Place(k5610Before11);
        else if (Older(2, 0))
            Place(k5610Before20);
        else
            placeElevenRows();
        return true;
    }
    // 0x5510, the camera headset
    if (IsProduct({0x5510}))
    {
        // The recording switch moves as rows are added (index 12, 16, 17, then 19), so each band
        // passes the index right after it.
        if (Older(2, 0))
        {
            Place(k5510Before20);
            disableRecordingSources(13);
        }
        else if (Older(2, 2))
        {
            Place(k5510Before22);
            disableRecordingSources(17);
        }
        else if (Older(3, 0))
        {
            Place(k5510Before30);
            disableRecordingSources(18);
        }
        else
        {
            Place(k5510From30);
            DisableWhileWord24({4, 5, 6});
            disableRecordingSources(20);
        }
        return true;
    }
    // 0x5580
    if (IsProduct({0x5580}))
    {
        if (Older(2, 0))
        {
            Place(k5580Before20);
            return true;
        }
        if (Older(2, 6))
        {
            placeElevenRows();
            return true;
        }
        // The accessory bit is read before placing the rows; it decides which of AudioBoost and
        // the equalizer to disable.
        const int accessory = m_working.GetHdSpeakerAccessoryWord1Bit9();
        Place(k5580From26);
        DisableWhileWord24({3, 4, 5});
        // AudioBoost at 10 is disabled when the accessory bit is set, and the equalizer at 12 when
        // it is clear. As far as these two calls go, exactly one of the two rows is disabled.
        Disable(10, accessory != 0);
        Disable(12, accessory == 0);
        return true;
    }
    // 0x5570
    if (IsProduct({0x5570}))
    {
        if (Older(1, 4))
        {
            placeElevenRows();
            return true;
        }
        const int accessory = m_working.GetHdSpeakerAccessoryWord1Bit9();
        // Computed once for both sets. With variant 4 the AudioBoost, accessory and equalizer rows
        // are 9, 10 and 11; otherwise they are 10, 11 and 12.
        const int audioBoostRow = VariantA4() ? 9 : 10;
        if (VariantA4())
            Place(k5570Variant4);
        else
            Place(k5580From26);
        DisableWhileWord24({3, 4, 5});
        DisableByMode(audioBoostRow, accessory != 0, {2});
        // In mode 2, the accessory switch after AudioBoost is disabled whatever its bit.
        if (Mode() == 2)
            Disable(audioBoostRow + 1, 1);
        // The equalizer is disabled while the accessory bit is clear.
        Disable(audioBoostRow + 2, accessory == 0);
        return true;
    }
    // 0x5576
    if (IsProduct({0x5576}))
    {
        Place(k5576);
        DisableWhileWord24({5, 6, 7});
        return true;
    }
    // 0x5530
    if (IsProduct({0x5530}))
    {
        // Bands tested from the lowest bound up. Firmware 2.0, and non-variant-4 firmware from
        // 2.1, fall to the eleven-row set; only variant 4 from 2.1 reaches k5530Variant4.
        if (Older(1, 4))
            Place(k5610Before20);
        else if (Older(2, 0))
            Place(k5530Before20);
        else if (Older(2, 1) || !VariantA4())
            placeElevenRows();
        else
        {
            Place(k5530Variant4);
            DisableWhileWord24({4, 5, 6});
        }
        return true;
    }
    // 0x5532
    if (IsProduct({0x5532}))
    {
        // 0x5532 gets the pre-2.0 0x5530 set without any firmware or variant check.
        Place(k5530Before20);
        return true;
    }
    // 0x5550
    if (IsProduct({0x5550}))
    {
        // Only the 2.0 set has Rirurivu_Word24, so only that branch disables rows.
        if (Older(1, 2))
            Place(k5550Before12);
        else if (Older(2, 0))
            Place(k5550Before20);
        else
        {
            Place(k5550From20);
            DisableWhileWord24({2, 3});
        }
        return true;
    }
    // 0x3560
    if (IsProduct({0x3560}))
    {
        // When OlderWithNumber(1, 4, 3) holds, 0x3560 gets the channel and volume rows; otherwise
        // it gets all three. The trailing false is passed on as is.
        Place(kChannelUnit, OlderWithNumber(1, 4, 3) ? 2 : 3, false);
        return true;
    }
    // 0x3570
    if (IsProduct({0x3570}))
    {
        // When the same check holds, 0x3570 gets only the channel row; otherwise it gets all
        // three.
        Place(kChannelUnit, OlderWithNumber(1, 4, 3) ? 1 : 3, false);
        return true;
    }
    // 0x3540, 0x3500
    if (IsProduct({0x3540, 0x3500}))
    {
        // These products place only the channel row.
        Place(kChannelUnit, 1, false);
        return true;
    }
    // 0x3110
    if (IsProduct({0x3110}))
    {
        // Read once and reused by every band from 1.1 on, each of which holds
        // BluetoothIntercomRirurivu_Word1Bit11 just before HdIntercom.
        const int word1Bit11 = Bit(1, 11);
        if (Older(1, 1))
        {
            // Before 1.1 there is no word 1 bit 11 row, and nothing is disabled.
            Place(k3110Before11);
            return true;
        }
        if (Older(2, 1))
        {
            Place(k3110Before21);
            // HdIntercom at index 4 is disabled while word 1 bit 11 is set, the opposite sense to
            // the GetRirurivu checks elsewhere.
            Disable(4, word1Bit11);
            return true;
        }
        if (Older(3, 0))
        {
            Place(k3110Before30);
            // The UnitLanguage row added in front shifts HdIntercom to index 5.
            Disable(5, word1Bit11);
            return true;
        }
        if (Older(3, 1))
        {
            Place(k3110Before31);
            Disable(5, word1Bit11);
            return true;
        }
        // From 3.1: the variant-4 set lacks FM Station Guide; Davo Reach-Out from 3.4
        const int reachOutRows = Older(3, 4) ? 0 : 1;
        // Variant 4 lacks FmStationGuide, so AudioBoost is at 14 instead of 15. For example,
        // non-variant firmware 3.4 places 19 rows, with AudioBoost at 15, the word 3 bit 10
        // accessory at 16, the equalizer at 17 and the last row at 18.
        const int audioBoostRow = VariantA4() ? 14 : 15;
        if (VariantA4())
            Place(k3110Variant4, 17 + reachOutRows);
        else
            Place(k3110Other, 18 + reachOutRows);
        Disable(4, word1Bit11);
        DisableByMode(audioBoostRow, Bit(3, 10), {2});
        // In mode 2, the word 3 bit 10 accessory row is disabled whatever its bit.
        if (Mode() == 2)
            Disable(audioBoostRow + 1, 1);
        // The equalizer is disabled while word 3 bit 10 is clear, mirroring the 0x5570 rule.
        Disable(audioBoostRow + 2, Bit(3, 10) == 0);
        return true;
    }
    // No group in this section matched, and no rows were placed.
    return false;
}
