// Check-box rows of the grids whose settings are bits of words 0 to 4, among
// them the intercom settings that exclude each other: Bluetooth Intercom
// Rirurivu on one side, HD Intercom and HD Voice on the other. Shared by the
// rule blocks of the models with these grids.
#pragma once

class GridValueClick;

// The row of each setting in one model's grid; -1 where the grid has none.
struct InterlockRows
{
    int microphoneType = -1;
    int audioBoost = -1;
    int voxPhone = -1;
    int voxIntercom = -1;
    int bluetoothRirurivu = -1;
    int hdIntercom = -1;
    int hdVoice = -1;
    int voiceAssistant = -1;
    int voicePrompt = -1;
    int sidetone = -1;
    int zarerozo = -1;
    int fmStationGuide = -1;
    int varoduv = -1;
    int reachOut = -1;
    int advancedFeatures = -1;
};

// Stores the clicked row's setting; switching an intercom setting off
// switches the other side on and rebuilds the grid.
void ApplyInterlockRows(GridValueClick& c, const InterlockRows& rows);

// Bluetooth Intercom Rirurivu; without an HD Voice row only HD Intercom is
// switched on.
void ApplyBluetoothRirurivu(GridValueClick& c, bool hasHdVoice);

// The sixteen-row grid with Bluetooth Intercom Rirurivu in row 4 (combo rows
// 0, 1, 11, 12 and 14); starts the click and tells whether a rule may run.
bool BeginClassicInterlock(GridValueClick& c, InterlockRows& rows);

// The grids with Audio Boost and Voice Assistant, by variant level: the high
// levels add the microphone type in row 1 and the Speakers row.
bool BeginLevelInterlock(GridValueClick& c, bool highLevel, InterlockRows& rows);

// The grid with the HD Speaker Accessory in row 1 (combo rows 0, 2, 12, 13
// and 15): the accessory off allows the Audio Equalizer in row 2.
void ApplySpeakerAccessoryInterlock(GridValueClick& c);
