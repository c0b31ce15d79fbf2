// Control ids of the three DEVICE SETTING pages (templates 187, 189, 193).
#pragma once

#include "platform/core/WinTypes.h"

// Page 5 (template 187): the frame.
constexpr UINT IDC_SETTING_GRID = 1201;
constexpr UINT IDC_SETTING_MORE = 1100;
constexpr UINT IDC_SETTING_DEFAULT = 1035;
constexpr UINT IDC_SETTING_CANCEL = 1036;
constexpr UINT IDC_SETTING_MORE_INFO = 1075; // "..." beside the restart note
constexpr UINT IDC_SETTING_ONBOARD_NOTE = 1047;
constexpr UINT IDC_SETTING_RESTART_NOTE = 1069;
constexpr UINT IDC_SETTING_TIMEOUT_EDIT = 1067;
constexpr UINT IDC_SETTING_TIMEOUT_SPIN = 1068;
constexpr UINT IDC_SETTING_TIMEOUT_UNIT = 1070;
constexpr UINT IDC_SETTING_MOTION_LIST = 1182;
constexpr UINT IDC_SETTING_OVERLAY_LIST = 1183;

// Page 6 (template 189).
constexpr UINT IDC_FM_DEFAULT = 1082;
constexpr UINT IDC_FM_CANCEL = 1083;
constexpr UINT IDC_FM_REGION_CAPTION = 1139;
constexpr UINT IDC_FM_REGION = 1142;
constexpr UINT IDC_FM_TITLE = 1112;
constexpr UINT IDC_FM_RDS_CAPTION = 1085;
constexpr UINT IDC_FM_RDS_HELP = 1084;
constexpr UINT IDC_FM_RDS_ENABLE = 1088;
constexpr UINT IDC_FM_RDS_DISABLE = 1087;
constexpr UINT IDC_FM_NOTE = 1140;
constexpr int FM_PRESET_COUNT = 10;
// Per preset 1..10: check box, MHz edit, hidden buddy edit, spin, "MHz" label.
extern const UINT g_fmPresetCheckIds[FM_PRESET_COUNT];
extern const UINT g_fmPresetEditIds[FM_PRESET_COUNT];
extern const UINT g_fmPresetBuddyIds[FM_PRESET_COUNT];
extern const UINT g_fmPresetSpinIds[FM_PRESET_COUNT];
extern const UINT g_fmPresetUnitIds[FM_PRESET_COUNT];

// Page 7 (template 193).
constexpr UINT IDC_SPEED_DIAL_DEFAULT = 1172;
constexpr UINT IDC_SPEED_DIAL_CANCEL = 1173;
constexpr UINT IDC_SPEED_DIAL_NOTE = 1140;
// Per slot 1..3: label and edit.
extern const UINT g_speedDialLabelIds[3];
extern const UINT g_speedDialEditIds[3];
