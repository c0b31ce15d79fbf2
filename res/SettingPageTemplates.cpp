/*
 * Defines the control tables of the three device-setting page templates and the id tables that let
 * other code reach the FM preset and speed-dial controls by index. Each table row gives a
 * control's id, window class, initial text, a style built from the shared constants below, and its
 * layout numbers. The element counts are derived next to each array, because the header exports
 * the arrays without bounds. Page 6 lists each preset in a fixed order (check box, edit, hidden
 * buddy, spin, label), because every spin attaches to the control listed just before it. The
 * preset and speed-dial id arrays must stay in step with the ids used in the page 6 and page 7
 * tables.
 */
#include "res/SettingPageTemplates.h"

#include "res/SettingPageIds.h"

// The standard class names of the common list-view and up-down controls, spelled out as narrow
// strings so the tables can name them beside WC_BUTTON and the other class names.
#define WC_LISTVIEW "SysListView32"
#define UPDOWN_CLASS "msctls_updown32"

namespace
{
// Controls built without this base start hidden. In these tables those are page 5's grid and page
// 6's buddy edits.
constexpr DWORD kShown = WS_VISIBLE;
// Used for the DEFAULT, CANCEL and "..." buttons of each page.
constexpr DWORD kPush = kShown | BS_PUSHBUTTON | WS_TABSTOP;
// WS_GROUP makes each radio built from this start a new group. Arrow keys and automatic unchecking
// act only within a run of controls up to the next WS_GROUP control. Page 6's Disable button omits
// the flag so that it joins the group its Enable button starts.
constexpr DWORD kRadio = kShown | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;
// Owner-drawn, so the system paints nothing and the page's own drawing code supplies the button's
// look. These are the help buttons placed just right of the captions.
constexpr DWORD kHelp = kShown | BS_OWNERDRAW | WS_TABSTOP;
// Right-aligned so each caption's text ends next to the help button or choices that follow.
// WS_GROUP also makes each caption end the radio group of the row before it.
constexpr DWORD kCaption = kShown | SS_RIGHT | WS_GROUP;
// Centred notes that span the page's width.
constexpr DWORD kNote = kShown | SS_CENTER;
// Drop-down lists: the user picks an entry but cannot type one, and WS_VSCROLL gives the open list
// a scroll bar when it holds more entries than it can show.
constexpr DWORD kList = kShown | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// Auto check boxes toggle their own state on a click, without the page having to set it.
constexpr DWORD kCheck = kShown | BS_AUTOCHECKBOX | WS_TABSTOP;
// The visible MHz edit of each preset. Its text is centred and scrolls sideways when it is longer
// than the box.
constexpr DWORD kPresetEdit = kShown | WS_BORDER | WS_TABSTOP | ES_CENTER | ES_AUTOHSCROLL;
// Without WS_VISIBLE the buddy stays hidden under its preset edit, at the same position and size.
// It holds the number the spin writes and is read-only and digits-only.
constexpr DWORD kBuddy = ES_READONLY | ES_NUMBER;
// UDS_AUTOBUDDY makes the spin take the sibling just before it in z-order as its buddy.
// UDS_SETBUDDYINT writes the spin's position into that buddy as text, UDS_ALIGNRIGHT moves the
// spin to the buddy's right edge, and UDS_ARROWKEYS lets the up and down keys step it. Every spin
// row must therefore come directly after its buddy, as page 5's timeout edit and page 6's buddies
// do.
constexpr DWORD kSpin = kShown | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;
} // namespace

// clang-format off
// Page 5: the grid, the three buttons at the top, then the classic rows. The
// rows' vertical positions are only initial; the page places them per product.
const DialogControl g_deviceSettingControls[] = {
    {IDC_SETTING_GRID,    WC_LISTVIEW, "",  LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_ALIGNLEFT | LVS_NOCOLUMNHEADER | WS_TABSTOP, 0, 4, 16, 308, 122, 0},
    {IDC_SETTING_MORE,    WC_BUTTON, "",    kPush,                       0, 54,  60, 138, 10, 0},
    {IDC_SETTING_DEFAULT, WC_BUTTON, "",    kPush,                       0, 190, 1,  54,  10, 0},
    {IDC_SETTING_CANCEL,  WC_BUTTON, "",    kPush,                       0, 250, 1,  54,  10, 0},
    {1037, WC_STATIC, "", kCaption, 0, 5,   15, 163, 8,  0},
    {1038, WC_BUTTON, "", kRadio,   0, 190, 14, 53,  10, 0},
    {1039, WC_BUTTON, "", kRadio,   0, 250, 14, 53,  10, 0},
    {1040, WC_STATIC, "", kCaption, 0, 5,   25, 163, 8,  0},
    {1041, WC_BUTTON, "", kRadio,   0, 190, 24, 53,  10, 0},
    {1042, WC_BUTTON, "", kRadio,   0, 250, 24, 53,  10, 0},
    {1043, WC_STATIC, "", kCaption, 0, 5,   35, 163, 8,  0},
    {1044, WC_BUTTON, "", kHelp,    0, 175, 35, 9,   8,  0},
    {1045, WC_BUTTON, "", kRadio,   0, 190, 34, 53,  10, 0},
    {1046, WC_BUTTON, "", kRadio,   0, 250, 34, 53,  10, 0},
    {IDC_SETTING_ONBOARD_NOTE, WC_STATIC, "", kNote, 0, 0, 44, 303, 16, 0},
    {1048, WC_STATIC, "", kCaption, 0, 5,   61, 163, 8,  0},
    {1049, WC_BUTTON, "", kHelp,    0, 175, 61, 9,   8,  0},
    {1050, WC_BUTTON, "", kRadio,   0, 190, 60, 53,  10, 0},
    {1051, WC_BUTTON, "", kRadio,   0, 250, 60, 53,  10, 0},
    {1052, WC_STATIC, "", kCaption, 0, 5,   70, 163, 8,  0},
    {1053, WC_BUTTON, "", kHelp,    0, 175, 70, 9,   8,  0},
    {1054, WC_BUTTON, "", kRadio,   0, 190, 69, 53,  10, 0},
    {1055, WC_BUTTON, "", kRadio,   0, 250, 69, 53,  10, 0},
    {1056, WC_STATIC, "", kCaption, 0, 5,   79, 163, 8,  0},
    {1057, WC_BUTTON, "", kHelp,    0, 175, 79, 9,   8,  0},
    {1058, WC_BUTTON, "", kRadio,   0, 190, 78, 53,  10, 0},
    {1059, WC_BUTTON, "", kRadio,   0, 250, 78, 53,  10, 0},
    {IDC_SETTING_RESTART_NOTE, WC_STATIC, "", kNote, 0, 0, 88, 303, 8, 0},
    {1060, WC_STATIC, "", kCaption, 0, 5,   19, 145, 8,  0},
    {1061, WC_BUTTON, "", kHelp,    0, 155, 19, 9,   8,  0},
    {1062, WC_BUTTON, "", kRadio,   0, 170, 18, 38,  10, 0},
    {1063, WC_BUTTON, "", kRadio,   0, 212, 18, 43,  10, 0},
    {1064, WC_BUTTON, "", kRadio,   0, 262, 18, 38,  10, 0},
    {1065, WC_STATIC, "", kCaption, 0, 5,   31, 145, 18, 0},
    {1066, WC_BUTTON, "", kHelp,    0, 155, 31, 9,   8,  0},
    {IDC_SETTING_TIMEOUT_EDIT, WC_EDIT, "", kShown | WS_BORDER | WS_TABSTOP | ES_NUMBER | ES_READONLY | ES_CENTER | ES_AUTOHSCROLL, 0, 175, 29, 49, 12, 0},
    {IDC_SETTING_TIMEOUT_SPIN, UPDOWN_CLASS, "", kSpin, 0, 224, 29, 10, 12, 0},
    {IDC_SETTING_TIMEOUT_UNIT, WC_STATIC, "", kShown | SS_LEFT, 0, 230, 30, 71, 8, 0},
    {1071, WC_STATIC, "", kCaption, 0, 5,   85, 163, 8,  0},
    {1072, WC_BUTTON, "", kHelp,    0, 175, 84, 9,   8,  0},
    {1073, WC_BUTTON, "", kRadio,   0, 190, 83, 53,  10, 0},
    {1074, WC_BUTTON, "", kRadio,   0, 250, 83, 53,  10, 0},
    {IDC_SETTING_MORE_INFO, WC_BUTTON, "...", kPush, 0, 290, 90, 12, 8, 0},
    {1076, WC_STATIC, "", kCaption, 0, 5,   86, 163, 8,  0},
    {1077, WC_BUTTON, "", kHelp,    0, 175, 86, 9,   8,  0},
    {1078, WC_BUTTON, "", kRadio,   0, 190, 85, 53,  10, 0},
    {1079, WC_BUTTON, "", kRadio,   0, 250, 85, 53,  10, 0},
    {1080, WC_STATIC, "", kCaption, 0, 5,   70, 163, 9,  0},
    {1081, WC_BUTTON, "", kHelp,    0, 175, 70, 9,   8,  0},
    {IDC_SETTING_MOTION_LIST, WC_COMBOBOX, "", kList, 0, 190, 68, 77, 12, 0},
    {1083, WC_STATIC, "", kCaption, 0, 5,   78, 163, 8,  0},
    {1084, WC_BUTTON, "", kHelp,    0, 175, 79, 9,   8,  0},
    {1085, WC_BUTTON, "", kRadio,   0, 190, 79, 53,  10, 0},
    {1086, WC_BUTTON, "", kRadio,   0, 250, 79, 53,  10, 0},
    {1087, WC_STATIC, "", kCaption, 0, 0,   79, 163, 9,  0},
    {1088, WC_BUTTON, "", kHelp,    0, 175, 79, 9,   8,  0},
    {IDC_SETTING_OVERLAY_LIST, WC_COMBOBOX, "", kList, 0, 190, 79, 77, 12, 0},
    {1089, WC_STATIC, "", kCaption, 0, 5,   88, 163, 9,  0},
    {1090, WC_BUTTON, "", kHelp,    0, 175, 89, 9,   8,  0},
    {1091, WC_BUTTON, "", kRadio,   0, 190, 88, 53,  10, 0},
    {1092, WC_BUTTON, "", kRadio,   0, 250, 88, 53,  10, 0},
    {1082, WC_STATIC, "", kCaption, 0, 4,   52, 163, 8,  0},
    {1093, WC_BUTTON, "", kHelp,    0, 175, 52, 9,   8,  0},
    {1094, WC_BUTTON, "", kRadio,   0, 190, 51, 53,  10, 0},
    {1095, WC_BUTTON, "", kRadio,   0, 250, 51, 53,  10, 0},
    {1096, WC_STATIC, "", kCaption, 0, 4,   61, 163, 8,  0},
    {1097, WC_BUTTON, "", kHelp,    0, 175, 61, 9,   8,  0},
    {1098, WC_BUTTON, "", kRadio,   0, 190, 60, 53,  10, 0},
    {1099, WC_BUTTON, "", kRadio,   0, 250, 60, 53,  10, 0},
};
// Derived from the array's size, so the count follows the table when rows are added or removed.
// The header declares the array without a bound, so other files cannot apply sizeof and must use
// this count.
const int g_deviceSettingControlCount = static_cast<int>(sizeof(g_deviceSettingControls) / sizeof(g_deviceSettingControls[0]));

// Index i holds preset i + 1, and each entry names the same control as that preset's row in page
// 6's table: preset 1 is check box 1091, edit 1129, buddy 1086, spin 1090 and label 1089. Numbers
// such as 1091 also appear on page 5, which is a separate template.
const UINT g_fmPresetCheckIds[FM_PRESET_COUNT] = {1091, 1095, 1099, 1103, 1107, 1111, 1116, 1120, 1124, 1128};
// The edit ids run consecutively from 1129 to 1138. The other four tables' ids step unevenly (1107
// to 1111, then 1116), so no preset's ids can be computed from a base id and must be looked up
// here.
const UINT g_fmPresetEditIds[FM_PRESET_COUNT]  = {1129, 1130, 1131, 1132, 1133, 1134, 1135, 1136, 1137, 1138};
// Entry i must be the row placed directly before spin entry i in page 6's table, because that is
// the control the spin writes its value into.
const UINT g_fmPresetBuddyIds[FM_PRESET_COUNT] = {1086, 1092, 1096, 1100, 1104, 1108, 1113, 1117, 1121, 1125};
const UINT g_fmPresetSpinIds[FM_PRESET_COUNT]  = {1090, 1093, 1097, 1101, 1105, 1109, 1114, 1118, 1122, 1126};
const UINT g_fmPresetUnitIds[FM_PRESET_COUNT]  = {1089, 1094, 1098, 1102, 1106, 1110, 1115, 1119, 1123, 1127};

// Slot i + 1's caption and edit on page 7. In g_speedDialControls the caption and edit ids
// alternate, from 1174 to 1179.
const UINT g_speedDialLabelIds[3] = {1174, 1176, 1178};
const UINT g_speedDialEditIds[3]  = {1175, 1177, 1179};

// Page 6: the region, then the ten preset rows in five lines of two (check
// box, MHz edit, the hidden buddy under it, spin taking that buddy, "MHz"),
// the RDS AF row and the note.
const DialogControl g_deviceSettingSecondControls[] = {
    {IDC_FM_DEFAULT,        WC_BUTTON,   "DEFAULT",          kPush,             0, 190, 1,  54,  10, 0},
    {IDC_FM_CANCEL,         WC_BUTTON,   "CANCEL",           kPush,             0, 250, 1,  54,  10, 0},
    {IDC_FM_REGION_CAPTION, WC_STATIC,   "Region",           kShown | SS_RIGHT, 0, 5,   16, 60,  8,  0},
    {IDC_FM_REGION,         WC_COMBOBOX, "",                 kList,             0, 70,  14, 90,  12, 0},
    {IDC_FM_TITLE,          WC_STATIC,   "FM Radio Presets", kNote,             0, 0,   30, 303, 8,  0},
    {1091, WC_BUTTON, " 1", kCheck, 0, 20, 42, 22, 10, 0},
    {1129, WC_EDIT, "", kPresetEdit, 0, 44, 41, 40, 12, 0},
    {1086, WC_EDIT, "", kBuddy, 0, 44, 41, 40, 12, 0},
    {1090, UPDOWN_CLASS, "", kSpin, 0, 84, 41, 10, 12, 0},
    {1089, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 97, 42, 22, 8, 0},
    {1095, WC_BUTTON, " 2", kCheck, 0, 165, 42, 22, 10, 0},
    {1130, WC_EDIT, "", kPresetEdit, 0, 189, 41, 40, 12, 0},
    {1092, WC_EDIT, "", kBuddy, 0, 189, 41, 40, 12, 0},
    {1093, UPDOWN_CLASS, "", kSpin, 0, 229, 41, 10, 12, 0},
    {1094, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 242, 42, 22, 8, 0},
    {1099, WC_BUTTON, " 3", kCheck, 0, 20, 56, 22, 10, 0},
    {1131, WC_EDIT, "", kPresetEdit, 0, 44, 55, 40, 12, 0},
    {1096, WC_EDIT, "", kBuddy, 0, 44, 55, 40, 12, 0},
    {1097, UPDOWN_CLASS, "", kSpin, 0, 84, 55, 10, 12, 0},
    {1098, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 97, 56, 22, 8, 0},
    {1103, WC_BUTTON, " 4", kCheck, 0, 165, 56, 22, 10, 0},
    {1132, WC_EDIT, "", kPresetEdit, 0, 189, 55, 40, 12, 0},
    {1100, WC_EDIT, "", kBuddy, 0, 189, 55, 40, 12, 0},
    {1101, UPDOWN_CLASS, "", kSpin, 0, 229, 55, 10, 12, 0},
    {1102, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 242, 56, 22, 8, 0},
    {1107, WC_BUTTON, " 5", kCheck, 0, 20, 70, 22, 10, 0},
    {1133, WC_EDIT, "", kPresetEdit, 0, 44, 69, 40, 12, 0},
    {1104, WC_EDIT, "", kBuddy, 0, 44, 69, 40, 12, 0},
    {1105, UPDOWN_CLASS, "", kSpin, 0, 84, 69, 10, 12, 0},
    {1106, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 97, 70, 22, 8, 0},
    {1111, WC_BUTTON, " 6", kCheck, 0, 165, 70, 22, 10, 0},
    {1134, WC_EDIT, "", kPresetEdit, 0, 189, 69, 40, 12, 0},
    {1108, WC_EDIT, "", kBuddy, 0, 189, 69, 40, 12, 0},
    {1109, UPDOWN_CLASS, "", kSpin, 0, 229, 69, 10, 12, 0},
    {1110, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 242, 70, 22, 8, 0},
    {1116, WC_BUTTON, " 7", kCheck, 0, 20, 84, 22, 10, 0},
    {1135, WC_EDIT, "", kPresetEdit, 0, 44, 83, 40, 12, 0},
    {1113, WC_EDIT, "", kBuddy, 0, 44, 83, 40, 12, 0},
    {1114, UPDOWN_CLASS, "", kSpin, 0, 84, 83, 10, 12, 0},
    {1115, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 97, 84, 22, 8, 0},
    {1120, WC_BUTTON, " 8", kCheck, 0, 165, 84, 22, 10, 0},
    {1136, WC_EDIT, "", kPresetEdit, 0, 189, 83, 40, 12, 0},
    {1117, WC_EDIT, "", kBuddy, 0, 189, 83, 40, 12, 0},
    {1118, UPDOWN_CLASS, "", kSpin, 0, 229, 83, 10, 12, 0},
    {1119, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 242, 84, 22, 8, 0},
    {1124, WC_BUTTON, " 9", kCheck, 0, 20, 98, 22, 10, 0},
    {1137, WC_EDIT, "", kPresetEdit, 0, 44, 97, 40, 12, 0},
    {1121, WC_EDIT, "", kBuddy, 0, 44, 97, 40, 12, 0},
    {1122, UPDOWN_CLASS, "", kSpin, 0, 84, 97, 10, 12, 0},
    {1123, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 97, 98, 22, 8, 0},
    {1128, WC_BUTTON, "10", kCheck, 0, 165, 98, 22, 10, 0},
    {1138, WC_EDIT, "", kPresetEdit, 0, 189, 97, 40, 12, 0},
    {1125, WC_EDIT, "", kBuddy, 0, 189, 97, 40, 12, 0},
    {1126, UPDOWN_CLASS, "", kSpin, 0, 229, 97, 10, 12, 0},
    {1127, WC_STATIC, "MHz", kShown | SS_LEFT, 0, 242, 98, 22, 8, 0},
    {IDC_FM_RDS_CAPTION, WC_STATIC, "RDS AF (Alternative Frequencies)", kShown | SS_RIGHT, 0, 5, 114, 150, 8, 0},
    {IDC_FM_RDS_HELP,    WC_BUTTON, "",        kHelp,                       0, 160, 114, 9,  8,  0},
    {IDC_FM_RDS_ENABLE,  WC_BUTTON, "Enable",  kRadio,                      0, 175, 113, 53, 10, 0},
    {IDC_FM_RDS_DISABLE, WC_BUTTON, "Disable", kShown | BS_AUTORADIOBUTTON, 0, 235, 113, 53, 10, 0},
    {IDC_FM_NOTE,        WC_STATIC, "",        kNote,                       0, 1,   124, 300, 16, 0},
};
// Derived the same way as g_deviceSettingControlCount. Page 6 has 60 rows: five above the presets,
// five for each of the ten presets, and five for the RDS row and note.
const int g_deviceSettingSecondControlCount = static_cast<int>(sizeof(g_deviceSettingSecondControls) / sizeof(g_deviceSettingSecondControls[0]));

// Page 7 (template 193): DEFAULT and CANCEL sit where pages 5 and 6 put theirs, followed by three
// numbered slots 20 units apart, each a right-aligned caption and an edit. A centred note sits
// near the bottom. The note's id, 1140, is the same as page 6's note, which is allowed because ids
// only need to differ within one template.
const DialogControl g_speedDialControls[] = {
    {IDC_SPEED_DIAL_DEFAULT, WC_BUTTON, "DEFAULT", kPush,                         0, 190, 1,  54,  10, 0},
    {IDC_SPEED_DIAL_CANCEL,  WC_BUTTON, "CANCEL",  kPush,                         0, 250, 1,  54,  10, 0},
    {1174,                   WC_STATIC, "1",       kShown | SS_RIGHT,             0, 5,   32, 90,  8,  0},
    {1175,                   WC_EDIT,   "",        kShown | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 100, 30, 150, 12, 0},
    {1176,                   WC_STATIC, "2",       kShown | SS_RIGHT,             0, 5,   52, 90,  8,  0},
    {1177,                   WC_EDIT,   "",        kShown | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 100, 50, 150, 12, 0},
    {1178,                   WC_STATIC, "3",       kShown | SS_RIGHT,             0, 5,   72, 90,  8,  0},
    {1179,                   WC_EDIT,   "",        kShown | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 100, 70, 150, 12, 0},
    {IDC_SPEED_DIAL_NOTE,    WC_STATIC, "",        kNote,                         0, 1,   120, 300, 16, 0},
};
// Nine rows, counted from the array's size like the other two tables.
const int g_speedDialControlCount = static_cast<int>(sizeof(g_speedDialControls) / sizeof(g_speedDialControls[0]));
// clang-format on
