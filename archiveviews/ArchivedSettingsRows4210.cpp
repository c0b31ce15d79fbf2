// Archived settings rows of the first headsets of chain 1: the 0x4210 family
// (four firmware generations), the 0x4310 family, 0x4610 and 0x4410/0x4430.
// Every value is a bit or field of settings words 0, 2, 3 and 4.
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"
#include "model/DeviceSettings.h"
#include "text/TextArrays.h"

namespace
{
// Motion sensor sensitivity shows three texts only: 1 the Disable word, 2 Low, any other High.
CString MotionSensor(const ArchivedSettingsRowWriter& w, int value)
{
    // A value of 1 returns the writer's Disable text rather than an item of the option array.
    if (value == 1)
        return w.Disable();
    // A value of 2 picks item 0. Any other value, including 0 and 3, picks item 2, so item 1 is
    // never shown.
    return w.Item(g_textLowMediumHighOptions, value == 2 ? 0 : 2);
}

// Every row these models show, each with its one way of wording the value.
struct Word2Rows
{
    // Must stay first, because every member below is initialized through it in declaration order.
    const ArchivedSettingsRowWriter& w;
    const DeviceSettings& s = w.Archived();
    // clang-format off
    ArchivedSettingsRow voxPhone           {g_textVoxPhoneCaption,                   w.EnabledIf(s.GetVoxPhoneWord2Bit15() != 0)};
    ArchivedSettingsRow sidetone           {g_textSidetoneCaption,                   w.EnabledIf(s.GetSidetone() != 0)};
    ArchivedSettingsRow rirurivu           {g_textRirurivuCaption,                   w.EnabledIf(s.GetRirurivu() != 0)};
    // The value is inverted: a stored 1 shows as 10 and a stored 10 shows as 1. The 11LL keeps the
    // subtraction in long long.
    ArchivedSettingsRow overlaySensitivity {g_textIntercomOverlaySensitivityCaption, w.Number(11LL - s.GetOverlaySensitivityWord0())};
    ArchivedSettingsRow motionSensor       {g_textMotionSensorSensitivityCaption,    MotionSensor(w, s.GetMotionSensorSensitivity())};
    ArchivedSettingsRow navigationApp      {g_textNavigationAppSupportCaption,       w.EnabledIf(s.GetNavigationAppSupport() != 0)};
    // The same bit as navigationApp, shown under another caption by the 0x4310 family.
    ArchivedSettingsRow volumeManagement   {g_textVaroduvVolumeManagementCaption,    w.EnabledIf(s.GetNavigationAppSupport() != 0)};
    ArchivedSettingsRow audioBoost         {g_textAudioBoostCaption,                 w.EnabledIf(s.GetAudioBoostWord2Bit7() != 0)};
    ArchivedSettingsRow smartVolume        {g_textSmartVolumeControlCaption,         w.OffOrLevel(s.GetSmartVolumeControlWord2Bits1To4())};
    ArchivedSettingsRow hdIntercom         {g_textHdIntercomCaption,                 w.EnabledIf(s.GetHdIntercom() != 0)};
    ArchivedSettingsRow eightWayIntercom   {g_textEightWayIntercomCaption,           w.EnabledIf(s.GetEightWayIntercom() != 0)};
    ArchivedSettingsRow voicePrompt        {g_textVoicePromptCaption,                w.EnabledIf(s.GetVoicePromptWord2Bit10() != 0)};
    ArchivedSettingsRow fmStationGuide     {g_textFmStationGuideCaption,             w.EnabledIf(s.GetFmStationGuideWord2Bit5() != 0)};
    ArchivedSettingsRow zarerozo           {g_textZarerozoCaption,                   w.EnabledIf(s.GetZarerozo() != 0)};
    ArchivedSettingsRow voiceCommand       {g_textVoiceCommandCaption,               w.EnabledIf(s.GetVoiceCommand() != 0)};
    // Only Fill4610 adds this row.
    ArchivedSettingsRow whiteLed           {g_textWhiteLedAlwaysOnCaption,           w.EnabledIf(s.GetHdSpeakerAccessoryWord4Bit15() != 0)};
    // clang-format on
};

// 0x4210 shows more rows with each firmware generation.
void Fill4210(ArchivedSettingsRowWriter& w)
{
    // The rows are built before any view check, so they are evaluated even when a non-basic view
    // adds nothing.
    const Word2Rows r{w};
    // Archived firmware versions are tested from oldest to newest, so each branch covers one
    // range. For example, 1.3 fails the 1.1 and 1.2 tests and passes the 1.5 test. The result is 4
    // rows below 1.1, 6 up to 1.2, 11 up to 1.5, and 13 from 1.5 on.
    if (w.ArchivedOlderThan(1, 1))
    {
        // Each generation repeats the basic-view check, so every other view gets no rows in every
        // range.
        if (w.BasicView())
            w.AddRows({r.voxPhone, r.sidetone, r.rirurivu, r.overlaySensitivity});
    }
    else if (w.ArchivedOlderThan(1, 2))
    {
        // Adds Motion Sensor and Navigation App to the first four rows.
        if (w.BasicView())
            w.AddRows({
                r.voxPhone,
                r.sidetone,
                r.motionSensor,
                r.rirurivu,
                r.overlaySensitivity,
                r.navigationApp,
            });
    }
    else if (w.ArchivedOlderThan(1, 5))
    {
        if (w.BasicView())
            w.AddRows({
                r.rirurivu,
                r.overlaySensitivity,
                r.navigationApp,
                r.audioBoost,
                r.motionSensor,
                r.voxPhone,
                r.hdIntercom,
                r.eightWayIntercom,
                r.voicePrompt,
                r.sidetone,
                r.zarerozo,
            });
    }
    else if (w.BasicView())
    {
        // Adds Smart Volume and FM Station Guide to the eleven rows of the previous range.
        w.AddRows({
            r.rirurivu,
            r.overlaySensitivity,
            r.navigationApp,
            r.audioBoost,
            r.smartVolume,
            r.motionSensor,
            r.voxPhone,
            r.hdIntercom,
            r.eightWayIntercom,
            r.voicePrompt,
            r.fmStationGuide,
            r.sidetone,
            r.zarerozo,
        });
    }
}

// The 0x4310 family, 0x4510, 0x4530 and 0x2030.
void Fill4310(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Word2Rows r{w};
    // Thirteen rows. The navigation bit appears under the Volume Management caption, and Voice
    // Command is last.
    w.AddRows({
        r.rirurivu,
        r.overlaySensitivity,
        r.volumeManagement,
        r.audioBoost,
        r.smartVolume,
        r.voxPhone,
        r.hdIntercom,
        r.eightWayIntercom,
        r.voicePrompt,
        r.fmStationGuide,
        r.sidetone,
        r.zarerozo,
        r.voiceCommand,
    });
}

// 0x4610: the 0x4310 rows and the White LED row.
void Fill4610(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Word2Rows r{w};
    // Fourteen rows: the 0x4310 list with White LED appended last.
    w.AddRows({
        r.rirurivu,
        r.overlaySensitivity,
        r.volumeManagement,
        r.audioBoost,
        r.smartVolume,
        r.voxPhone,
        r.hdIntercom,
        r.eightWayIntercom,
        r.voicePrompt,
        r.fmStationGuide,
        r.sidetone,
        r.zarerozo,
        r.voiceCommand,
        r.whiteLed,
    });
}

// 0x4410 and 0x4430: the 0x4310 rows without VOX Phone.
void Fill4410(ArchivedSettingsRowWriter& w)
{
    if (!w.BasicView())
        return;
    const Word2Rows r{w};
    // Twelve rows, in the same order as the 0x4310 list.
    w.AddRows({
        r.rirurivu,
        r.overlaySensitivity,
        r.volumeManagement,
        r.audioBoost,
        r.smartVolume,
        r.hdIntercom,
        r.eightWayIntercom,
        r.voicePrompt,
        r.fmStationGuide,
        r.sidetone,
        r.zarerozo,
        r.voiceCommand,
    });
}
} // namespace

// Returns true for the listed codes without checking the view and without adding a row, so these
// models count as handled with an empty list. The four IsModel calls are joined by ||, so
// evaluation stops at the first match.
bool FillArchivedSettingsModelsWithoutRows(ArchivedSettingsRowWriter& w)
{
    // clang-format off
    return w.IsModel({0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D21, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5030, 0x5080,
                      0x5040, 0x5050})
        || w.IsModel({0x6000, 0x4D75, 0x5011, 0x5020, 0x5070})
        || w.IsModel({0x4040, 0x2020, 0x6110, 0x6111, 0x6120, 0x6121, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120,
                      0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450, 0x6430, 0x4D05, 0x4D35, 0x4D55,
                      0x4D15, 0x4D45, 0x4D65})
        || w.IsModel({0x4D85, 0x4020, 0x4021, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010,
                      0x5210});
    // clang-format on
}

bool FillArchivedSettingsRows4210To4430(ArchivedSettingsRowWriter& w)
{
    // 0x4510, 0x4530 and 0x2030 each have their own branch but all reach Fill4310, like the 0x4310
    // set.
    if (w.IsModel(0x4210))
        Fill4210(w);
    else if (w.IsModel({0x4310, 0x4350, 0x4330}))
        Fill4310(w);
    else if (w.IsModel(0x4510))
        Fill4310(w);
    else if (w.IsModel(0x4530))
        Fill4310(w);
    else if (w.IsModel(0x4610))
        Fill4610(w);
    else if (w.IsModel(0x2030))
        Fill4310(w);
    else if (w.IsModel({0x4410, 0x4430}))
        Fill4410(w);
    else
        return false;
    // Returns true whenever a code matched, even if the Fill function added nothing.
    return true;
}
