/*
 * Turns a click on a check-box row into bit writes on settings words. Each Begin function fills an
 * InterlockRows with the grid's row numbers and starts the click with the grid's combo rows.
 * ApplyInterlockRows then matches the clicked row against those numbers. The HD pair and Bluetooth
 * Intercom Rirurivu clear each other's bits and rebuild the grid when one side is switched off.
 */
#include "settings/GridValueRulesInterlock.h"

#include "model/DeviceSettings.h"
#include "settings/GridValueRules.h"

namespace
{
// HD Intercom or HD Voice off (bit set) switches Bluetooth Intercom Rirurivu on.
void HdIntercomOrVoice(GridValueClick& c, int word, int mask)
{
    c.SetWordBits(word, mask, c.Unchecked());
    // Nothing more happens while the HD setting is on (bit clear), so the grid is rebuilt only
    // when the other side changes.
    if (!c.WordBit(word, mask))
        return;
    c.SetWordBits(1, 0x0800, 0);
    c.Rebuild();
}
} // namespace

void ApplyBluetoothRirurivu(GridValueClick& c, bool hasHdVoice)
{
    c.SetWordBits(1, 0x0800, c.Unchecked());
    if (!c.WordBit(1, 0x0800))
        return;
    c.SetWordBits(0, 0x0800, 0);
    // ApplyInterlockRows always passes true here.
    if (hasHdVoice)
        c.SetWordBits(3, 0x0400, 0);
    c.Rebuild();
}

void ApplyInterlockRows(GridValueClick& c, const InterlockRows& r)
{
    // The first matching field wins, so a click writes at most one setting. Whether Checked() or
    // Unchecked() is stored depends on whether the bit means on or off.
    const int row = c.Row();
    if (row == r.microphoneType)
        c.Working().SetAccessoryMic(c.Unchecked());
    else if (row == r.audioBoost)
        c.SetWordBits(0, 0x0400, c.Checked());
    else if (row == r.voxPhone)
        c.SetWordBits(0, 0x0001, c.Unchecked());
    else if (row == r.voxIntercom)
        c.SetWordBits(0, 0x0002, c.Unchecked());
    else if (row == r.bluetoothRirurivu)
        ApplyBluetoothRirurivu(c, true);
    else if (row == r.hdIntercom)
        HdIntercomOrVoice(c, 0, 0x0800);
    else if (row == r.hdVoice)
        HdIntercomOrVoice(c, 3, 0x0400);
    else if (row == r.voiceAssistant)
        c.SetWordBits(4, 0x0100, c.Unchecked());
    else if (row == r.voicePrompt)
        c.SetWordBits(0, 0x0008, c.Checked());
    else if (row == r.sidetone)
        c.SetWordBits(0, 0x0100, c.Unchecked());
    else if (row == r.zarerozo)
        c.SetWordBits(0, 0x0200, c.Checked());
    else if (row == r.fmStationGuide)
        c.SetWordBits(0, 0x1000, c.Unchecked());
    else if (row == r.varoduv)
        c.SetWordBits(1, 0x0040, c.Unchecked());
    else if (row == r.reachOut)
        c.SetWordBits(4, 0x0200, c.Unchecked());
    else if (row == r.advancedFeatures)
        c.SetWordBits(1, 0x1000, c.Unchecked());
}

bool BeginClassicInterlock(GridValueClick& c, InterlockRows& r)
{
    // Fields not set here, such as audioBoost and voiceAssistant, keep -1.
    r.voxPhone = 2;
    r.voxIntercom = 3;
    r.bluetoothRirurivu = 4;
    r.hdIntercom = 5;
    r.hdVoice = 6;
    r.voicePrompt = 7;
    r.sidetone = 8;
    r.zarerozo = 9;
    r.fmStationGuide = 10;
    r.varoduv = 13;
    return c.Begin({0, 1, 11, 12, 14});
}

bool BeginLevelInterlock(GridValueClick& c, bool highLevel, InterlockRows& r)
{
    // Example: with highLevel the shift is 2, so voxPhone is 5, reachOut is 19 and microphoneType
    // is row 1. At the low level microphoneType is -1 and voxPhone is 3.
    const int shift = highLevel ? 2 : 0;
    r.microphoneType = highLevel ? 1 : -1;
    r.audioBoost = 2 + shift;
    r.voxPhone = 3 + shift;
    r.voxIntercom = 4 + shift;
    r.bluetoothRirurivu = 5 + shift;
    r.hdIntercom = 6 + shift;
    r.hdVoice = 7 + shift;
    r.voiceAssistant = 8 + shift;
    r.voicePrompt = 9 + shift;
    r.sidetone = 10 + shift;
    r.zarerozo = 11 + shift;
    r.fmStationGuide = 12 + shift;
    r.varoduv = 15 + shift;
    r.reachOut = 17 + shift;
    if (highLevel)
        return c.Begin({0, 2, 3, 15, 16, 18});
    return c.Begin({0, 1, 13, 14, 16});
}

void ApplySpeakerAccessoryInterlock(GridValueClick& c)
{
    if (!c.Begin({0, 2, 12, 13, 15}))
        return;
    // Row 1 never reaches ApplyInterlockRows. Row 2 is disabled while bit 0x2000 of word 1 is
    // clear.
    if (c.Row() == 1)
    {
        c.SetWordBits(1, 0x2000, c.Unchecked());
        c.DisableRow(2, !c.WordBit(1, 0x2000));
        return;
    }
    InterlockRows r;
    r.voxPhone = 3;
    r.voxIntercom = 4;
    r.bluetoothRirurivu = 5;
    r.hdIntercom = 6;
    r.hdVoice = 7;
    r.voicePrompt = 8;
    r.sidetone = 9;
    r.zarerozo = 10;
    r.fmStationGuide = 11;
    r.varoduv = 14;
    r.advancedFeatures = 16;
    ApplyInterlockRows(c, r);
}
