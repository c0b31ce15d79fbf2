// Archived settings rows of 0x5510, a headset with a camera: the audio rows of
// the legacy headsets and the photo, video, time-lapse, recording and camera
// sleep rows of settings words 10 and 12, in four firmware generations.
#include "archiveviews/ArchivedSettingsLegacyRows.h"
#include "archiveviews/ArchivedSettingsRows.h"

namespace
{
// The video settings of firmware 2.0 on live in settings word 12.
constexpr int WORD_CAMERA_VIDEO = 12;

// 0 the first option, 1 the second, any other value the third.
CString ThreeWay(const ArchivedSettingsRowWriter& w, int value, const TextArray& zero, const TextArray& one,
                 const TextArray& other)
{
    // A value of 0 picks zero and 1 picks one. Any other value, such as 2, 7 or -1, falls to
    // other.
    return w.Text(value == 0 ? zero : value == 1 ? one : other);
}

// Camera rows read from the archived settings. Rows given WORD_CAMERA_VIDEO carry 12 as a third
// value, and the other rows carry none.
struct CameraRows
{
    // Must stay first, because s and every row below are initialized through it in declaration
    // order.
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    // clang-format off
    ArchivedSettingsRow photoMode          {g_textPhotoModeCaption,             w.ZeroOrOther(s.GetPhotoMode(), g_textSingleShotOption, g_textBurstShotOption)};
    // Before firmware 2.0 the video mode is a switch with two options.
    ArchivedSettingsRow videoModeTwoWay    {g_textVideoModeCaption,             w.ZeroOrOther(s.GetVideoMode(), g_textVideoModeCaption, g_textTimelapseModeOption)};
    // Reads the same field as videoModeTwoWay, but any value from 2 upward shows as loop
    // recording. Only firmware 2.0 and later use this row.
    ArchivedSettingsRow videoMode          {g_textVideoModeCaption,             ThreeWay(w, s.GetVideoMode(), g_textVideoModeCaption, g_textTimelapseModeOption, g_textLoopRecordingModeOption), WORD_CAMERA_VIDEO};
    // A value of 0 shows 1080p30 and 1 shows 720p60. Any other value shows 720p30.
    ArchivedSettingsRow videoResolution    {g_textVideoResolutionCaption,       ThreeWay(w, s.GetVideoResolution(), g_textResolution1080p30Option, g_textResolution720p60Option, g_textResolution720p30Option)};
    ArchivedSettingsRow timelapseInterval  {g_textTimelapseIntervalCaption,     w.ZeroOrOther(s.GetTimelapseInterval(), g_textOneSecondOption, g_textTenSecondsOption)};
    ArchivedSettingsRow videoTagging       {g_textVideoTaggingIntervalCaption,  ThreeWay(w, s.GetVideoTaggingInterval(), g_textOneMinuteOption, g_textThreeMinutesOption, g_textFiveMinutesOption), WORD_CAMERA_VIDEO};
    ArchivedSettingsRow loopRecording      {g_textLoopRecordingIntervalCaption, ThreeWay(w, s.GetLoopRecordingInterval(), g_textOneMinuteOption, g_textThreeMinutesOption, g_textFiveMinutesOption), WORD_CAMERA_VIDEO};
    // A gain of 0 picks item 0 and 1 picks item 1. Any other value picks item 2, so 5 shows the
    // same text as 2.
    ArchivedSettingsRow microphoneGain     {g_textVideoMicrophoneGainCaption,   w.Item(g_textLowMediumHighOptions, s.GetVideoMicrophoneGain() == 0 ? 0 : s.GetVideoMicrophoneGain() == 1 ? 1 : 2), WORD_CAMERA_VIDEO};
    ArchivedSettingsRow dateCaption        {g_textDateCaptionCaption,           w.EnabledIf(s.GetDateCaption() != 0)};
    ArchivedSettingsRow speakerRecording   {g_textSpeakerSoundRecordingCaption, w.EnabledIf(s.GetSpeakerSoundRecording() != 0)};
    ArchivedSettingsRow recordMusic        {g_textMusicSubCaption,              w.EnabledIf(s.GetSpeakerRecordingMusic() != 0)};
    ArchivedSettingsRow recordFmRadio      {g_textFmRadioSubCaption,            w.EnabledIf(s.GetSpeakerRecordingFmRadio() != 0)};
    ArchivedSettingsRow recordIntercom     {g_textIntercomSubCaption,           w.EnabledIf(s.GetSpeakerRecordingIntercom() != 0)};
    ArchivedSettingsRow recordPhone        {g_textPhoneSubCaption,              w.EnabledIf(s.GetSpeakerRecordingPhone() != 0)};
    ArchivedSettingsRow autoCameraSleep    {g_textAutoCameraSleepCaption,       w.EnabledIf(s.GetAutoCameraSleep() != 0)};
    // clang-format on
};

void Fill5510(ArchivedSettingsRowWriter& w)
{
    // Views other than the basic view return before any row is evaluated.
    if (!w.BasicView())
        return;
    // Legacy audio rows and camera rows are built together; each list below takes the audio rows
    // first, then the camera rows.
    const ArchivedSettingsLegacyRows r{w};
    const CameraRows c{w};
    // Archived firmware is tested oldest first. Below 2.0 there are 18 rows with the two-way video
    // mode. Up to 2.2 there are 22, adding HD Intercom, Video Tagging, Loop Recording and
    // Microphone Gain. Up to 3.0 there are 23, adding FM Station Guide. From 3.0 there are 25,
    // adding Rirurivu, Audio Source and HD Voice, with High Quality A2DP dropped.
    if (w.ArchivedOlderThan(2, 0))
        w.AddRows({
            r.audioBoost,
            r.voxPhone,
            r.voxIntercom,
            r.voicePrompt,
            r.highQualityA2dp,
            r.sidetone,
            r.zarerozo,
            c.photoMode,
            c.videoModeTwoWay,
            c.videoResolution,
            c.timelapseInterval,
            c.dateCaption,
            c.speakerRecording,
            c.recordMusic,
            c.recordFmRadio,
            c.recordIntercom,
            c.recordPhone,
            c.autoCameraSleep,
        });
    else if (w.ArchivedOlderThan(2, 2))
        w.AddRows({
            r.audioBoost,      r.voxPhone,          r.voxIntercom,  r.hdIntercom,    r.voicePrompt,
            r.highQualityA2dp, r.sidetone,          r.zarerozo,     c.photoMode,     c.videoMode,
            c.videoResolution, c.timelapseInterval, c.videoTagging, c.loopRecording, c.microphoneGain,
            c.dateCaption,     c.speakerRecording,  c.recordMusic,  c.recordFmRadio, c.recordIntercom,
            c.recordPhone,     c.autoCameraSleep,
        });
    else if (w.ArchivedOlderThan(3, 0))
        w.AddRows({
            r.audioBoost,     r.voxPhone,        r.voxIntercom,       r.hdIntercom,   r.voicePrompt,
            r.fmStationGuide, r.highQualityA2dp, r.sidetone,          r.zarerozo,     c.photoMode,
            c.videoMode,      c.videoResolution, c.timelapseInterval, c.videoTagging, c.loopRecording,
            c.microphoneGain, c.dateCaption,     c.speakerRecording,  c.recordMusic,  c.recordFmRadio,
            c.recordIntercom, c.recordPhone,     c.autoCameraSleep,
        });
    else
        w.AddRows({
            r.audioBoost,   r.voxPhone,      r.voxIntercom,    r.rirurivu,        r.audioSource,
            r.hdVoice,      r.hdIntercom,    r.voicePrompt,    r.fmStationGuide,  r.sidetone,
            r.zarerozo,     c.photoMode,     c.videoMode,      c.videoResolution, c.timelapseInterval,
            c.videoTagging, c.loopRecording, c.microphoneGain, c.dateCaption,     c.speakerRecording,
            c.recordMusic,  c.recordFmRadio, c.recordIntercom, c.recordPhone,     c.autoCameraSleep,
        });
}
} // namespace

bool FillArchivedSettingsRows5510(ArchivedSettingsRowWriter& w)
{
    // Any other model returns false here, before the view is checked.
    if (!w.IsModel(0x5510))
        return false;
    Fill5510(w);
    // Returns true for 0x5510 even when a non-basic view added no rows.
    return true;
}
