// Archived settings rows of the first groups of chain 2: 0x6806, 0x6821/0x6825
// and the 0x6510 group. 0x6806, 0x6821 and 0x6825 already got rows from
// chain 1; these rows go in front of them.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
// True when any bit of mask is set in word; Fill6510 uses it for flags read straight from the raw
// settings words.
bool Bit(int word, int mask)
{
    return (word & mask) != 0;
}

void Fill6806(ArchivedSettingsRowWriter& w)
{
    // Outside the basic view nothing is added, yet the caller still reports the model as handled.
    if (!w.BasicView())
        return;
    const DeviceSettings& s = w.Archived();
    // clang-format off
    w.AddRows({
        {g_textHeadsetLanguageCaption,            w.LanguageName(s.GetDeviceLanguageWord2Low16())},
        {g_textAudioEqualizerCaption,             w.EqualizerPreset(s.GetAudioEqualizerWord1Bits4To7())},
        {g_textVoxPhoneCaption,                   w.EnabledIf(s.GetVoxPhoneWord0Bit0() != 0)},
        {g_textVoicePromptCaption,                w.EnabledIf(s.GetVoicePromptWord0Bit1() != 0)},
        {g_textVoxSensitivityCaption,             w.Item(g_textLevelOptions, s.GetVoxSensitivityWord1Bits8To11())},
        {g_textVaroduvVolumeManagementCaption,    w.EnabledIf(s.GetVaroduvVolumeManagement() != 0)},
        {g_textIntercomOverlaySensitivityCaption, w.Number(s.GetOverlaySensitivityWord1Bits12To15())},
    });
    // clang-format on
}

void Fill6510(ArchivedSettingsRowWriter& w)
{
    // In the rows below, voice prompt uses DisabledIf, so bit 0x8 set means off. Vox sensitivity
    // counts from 1, so a stored 3 shows item 2. Overlay sensitivity counts from 0, so a stored 0
    // shows as 1.
    if (!w.BasicView())
        return;
    const DeviceSettings& s = w.Archived();
    // Raw word 0 holds three flags of this group: 0x1 vox phone, 0x2000 HD voice and 0x8 voice
    // prompt.
    const int word0 = s.m_settings[0];
    // clang-format off
    w.AddRows({
        {g_textAudioEqualizerCaption,             w.EqualizerPreset(s.GetAudioEqualizerWord1Bits4To6())},
        {g_textVoxPhoneCaption,                   w.EnabledIf(Bit(word0, 0x1))},
        {g_textHdVoiceCaption,                    w.EnabledIf(Bit(word0, 0x2000))},
        {g_textVoicePromptCaption,                w.DisabledIf(Bit(word0, 0x8))},
        {g_textVoxSensitivityCaption,             w.Item(g_textLevelOptions, s.GetOverlaySensitivityWord1Bits7To9() - 1)},
        {g_textVaroduvVolumeManagementCaption,    w.EnabledIf(Bit(s.m_settings[1], 0x400))},
        {g_textIntercomOverlaySensitivityCaption, w.Number(s.GetOverlaySensitivityWord1Bits11To13() + 1)},
    });
    // clang-format on
}
} // namespace

bool FillArchivedSettingsRows6806To5632(ArchivedSettingsRowWriter& w)
{
    // The lists are tried in order and the first match wins; 0x6806 and 0x6821/0x6825 share one
    // filler.
    if (w.IsModel(0x6806))
        Fill6806(w);
    else if (w.IsModel({0x6821, 0x6825}))
        Fill6806(w);
    else if (w.IsModel({0x6510, 0x6500, 0x5553, 0x5600, 0x5630, 0x5632, 0x55533}))
        Fill6510(w);
    else
        return false;
    // True means the model belongs to these groups, whether or not any rows were added.
    return true;
}
