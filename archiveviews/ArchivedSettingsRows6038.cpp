// Archived settings rows of the last groups of chain 1: 0x6038/0x6039,
// 0x4D16/0x4D86/0x4D76/0x4D06, 0x3150 and the 0x68xx and 0x6Axx headsets.
// Three of these read the headset language from three different words.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
bool Bit(int word, int mask)
{
    return (word & mask) != 0;
}

// Every row these models show, each with its one way of wording the value.
struct Rows6038
{
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    const int word0 = s.m_settings[0];
    // clang-format off
    // 0x6038 and 0x6039
    ArchivedSettingsRow audioBoost           {g_textAudioBoostCaption,                 w.DisabledIf(s.m_settings[18] == 1)};
    ArchivedSettingsRow smartNavi            {g_textSmartNaviSystemCaption,            w.EnabledIf(s.m_settings[30] != 0), 30};
    ArchivedSettingsRow autoOff              {g_textAutoOffCaption,                    w.EnabledIf(Bit(s.m_settings[1], 0x800))};
    ArchivedSettingsRow languageWord1        {g_textHeadsetLanguageCaption,            w.LanguageName(s.GetDeviceLanguageWord1())};
    ArchivedSettingsRow voicePromptLegacy    {g_textVoicePromptCaption,                w.DisabledIf(s.m_voicePrompt == 1)};
    // the 0x4D16 family
    ArchivedSettingsRow voxPhone             {g_textVoxPhoneCaption,                   w.EnabledIf(Bit(word0, 0x1))};
    ArchivedSettingsRow enhancedDataRate     {g_textEnhancedDataRateCaption,           w.DisabledIf(Bit(word0, 0x4))};
    ArchivedSettingsRow highQualityA2dp      {g_textHighQualityA2dpCaption,            w.EnabledIf(Bit(word0, 0x20))};
    ArchivedSettingsRow sidetone             {g_textSidetoneCaption,                   w.EnabledIf(Bit(word0, 0x100))};
    // 0x3150
    ArchivedSettingsRow unitLanguage         {g_textUnitLanguageCaption,               w.LanguageName(s.GetDeviceLanguageWord1Bits4To7())};
    ArchivedSettingsRow voicePromptBit3      {g_textVoicePromptCaption,                w.DisabledIf(Bit(word0, 0x8))};
    ArchivedSettingsRow fmStationGuide       {g_textFmStationGuideCaption,             w.EnabledIf(Bit(word0, 0x1000))};
    // the 0x68xx headsets
    ArchivedSettingsRow languageWord2        {g_textHeadsetLanguageCaption,            w.LanguageName(s.GetDeviceLanguageWord2Low16())};
    ArchivedSettingsRow equalizer            {g_textAudioEqualizerCaption,             w.EqualizerPreset(s.GetAudioEqualizerWord1Bits4To7())};
    ArchivedSettingsRow voxPhoneBit0         {g_textVoxPhoneCaption,                   w.EnabledIf(s.GetVoxPhoneWord0Bit0() != 0)};
    ArchivedSettingsRow voicePromptBit1      {g_textVoicePromptCaption,                w.EnabledIf(s.GetVoicePromptWord0Bit1() != 0)};
    ArchivedSettingsRow voxSensitivity       {g_textVoxSensitivityCaption,             w.Item(g_textLevelOptions, s.GetVoxSensitivityWord1Bits8To11())};
    ArchivedSettingsRow volumeManagement     {g_textVaroduvVolumeManagementCaption,    w.EnabledIf(s.GetVaroduvVolumeManagement() != 0)};
    ArchivedSettingsRow overlaySensitivity   {g_textIntercomOverlaySensitivityCaption, w.Number(s.GetOverlaySensitivityWord1Bits12To15())};
    // clang-format on
};

// 0x6038 and 0x6039 insert six more rows than they fill.
void Fill6038(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows6038 r{w};
    const ArchivedSettingsRow unfilled = ArchivedSettingsRow::Unfilled();
    w.AddRows({
        r.audioBoost,
        r.smartNavi,
        r.autoOff,
        r.languageWord1,
        r.voicePromptLegacy,
        unfilled,
        unfilled,
        unfilled,
        unfilled,
        unfilled,
        unfilled,
    });
}

void Fill4D16(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows6038 r{w};
    w.AddRows({r.voxPhone, r.enhancedDataRate, r.highQualityA2dp, r.sidetone});
}

void Fill3150(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows6038 r{w};
    w.AddRows({r.unitLanguage, r.voicePromptBit3, r.fmStationGuide});
}

void Fill6801(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows6038 r{w};
    w.AddRows({r.languageWord2, r.voicePromptBit1});
}

void Fill6800(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Rows6038 r{w};
    w.AddRows({
        r.languageWord2,
        r.equalizer,
        r.voxPhoneBit0,
        r.voicePromptBit1,
        r.voxSensitivity,
        r.volumeManagement,
        r.overlaySensitivity,
    });
}
} // namespace

bool FillArchivedSettingsRows6038To6804(ArchivedSettingsRowWriter& w)
{
    // clang-format off
    if (w.IsModel({0x6038, 0x6039}))
        Fill6038(w);
    else if (w.IsModel({0x4D16, 0x4D86, 0x4D76, 0x4D06}))
        Fill4D16(w);
    else if (w.IsModel(0x3150))
        Fill3150(w);
    // 0x6806, 0x6821 and 0x6825 get more rows from chain 2, in front of these.
    else if (w.IsModel({0x6801, 0x6816, 0x6807, 0x6805, 0x6817, 0x6806, 0x6810, 0x6808, 0x6821, 0x6825, 0x6815,
                        0x6822, 0x6811, 0x6812, 0x6802, 0x6803, 0x6824, 0x6814, 0x6831}))
        Fill6801(w);
    // The chain's group of 0x68215 and 0x68265 follows here; no 16-bit model
    // code equals them, so it is left out.
    // These headsets keep no settings in the archive: nothing is added or
    // hidden, whatever the view.
    else if (w.IsModel({0x6A04, 0x6A01, 0x6A010}) || w.IsModel({0x6841, 0x6845}))
        return true;
    // 0x6810 and 0x6808 are taken by the group above.
    else if (w.IsModel({0x6800, 0x6829, 0x6830, 0x683A, 0x6846, 0x6847, 0x6848, 0x6A02, 0x6A03, 0x6838, 0x6828,
                        0x6810, 0x6839, 0x6840, 0x6808, 0x6804}))
        Fill6800(w);
    else
        return false;
    // clang-format on
    return true;
}
