// The classic rows of the DEVICE SETTING page: which controls form a row, and
// per product and firmware version where the rows sit and which are shown.
#pragma once

#include "model/DeviceSettings.h"

enum ClassicRow : int
{
    ROW_VOX_PHONE,
    ROW_VOX_INTERCOM,
    ROW_EDR,
    ROW_ONBOARD_NOTE,
    ROW_PLC,
    ROW_HIGH_QUALITY_A2DP,
    ROW_MIC_BOOST,
    ROW_SIDETONE,
    ROW_ZAREROZO,
    ROW_AUTO_GAIN_CONTROL,
    ROW_RADIO_TRANSMIT_GAIN,
    ROW_AUDIO_CHANNEL_TIMEOUT,
    ROW_AUDIO_BOOST,
    ROW_MOTION_SENSOR,
    ROW_RIRURIVU,
    ROW_OVERLAY_SENSITIVITY,
    ROW_NAVIGATION_APP,
    ROW_RESTART_NOTE,
    CLASSIC_ROW_COUNT
};

constexpr int CLASSIC_ROW_MAX_CONTROLS = 5;
// The controls of each row, 0 after the last.
extern const UINT g_classicRowControls[CLASSIC_ROW_COUNT][CLASSIC_ROW_MAX_CONTROLS];
// The interactive controls among them (radios, help buttons, edit, spin, lists).
BOOL IsClassicInteractiveControl(UINT id);

struct ClassicSlot
{
    ClassicRow row;
    float slot;
};

// One product's placement: the row count and margin given to MoveControlToRow,
// the rows in their slots (the button row always sits in slot 0), and whether
// the EDR pair is read reversed. rowsShown is the set the page shows besides
// the restart note; empty for the buttons-only products.
struct ClassicLayout
{
    float rowCount = 0;
    int margin = 0;
    int slotCount = 0;
    ClassicSlot slots[8] = {};
    BOOL edrReversed = FALSE;
    BOOL hasRows = FALSE;
};

// FALSE for a product that no entry names; device is the main window's record
// (its firmware version chooses the band).
BOOL FindClassicLayout(int productId, const DeviceSettings& device, ClassicLayout& layout);
// The products that read VOX Phone, VOX Intercom, EDR, High Quality A2DP and
// Sidetone from bits of settings word 0.
BOOL UsesSettingsWord0Bits(int productId);
// Families 4D10, 4D20 and 5020 before firmware 4.0 (device is the main
// window's record): the recognition reads their EDR key so that the record's
// m_edrOff holds 1 for an enabled EDR, and the page shows, sets and writes it
// that way round.
BOOL IsEdrRecordReversed(int productId, const DeviceSettings& device);

// The page's controls by kind, in the order of the page's member arrays.
extern const UINT g_settingPageStaticIds[19];
extern const UINT g_settingPageHelpIds[14];
extern const UINT g_settingPageRadioIds[27];
