#include "res/DialogTemplates.h"
#include "res/FirmwareRestoreIds.h"
#include "res/ResourceIds.h"

namespace
{
constexpr DWORD kShown = WS_VISIBLE;

// clang-format off
// Page 4: a borderless child of the main window's page area. The texts are
// placeholders, replaced in the UI language from the settings archive.
const DialogControl kFirmwareRestoreControls[] = {
    {IDC_RESTORE_TITLE,          WC_STATIC,   "Backup Firmware Information",     kShown | SS_CENTER,                          0, 1,   1,  299, 8,  0},
    {IDC_RESTORE_VERSION_LABEL,  WC_STATIC,   "Version :",                       SS_RIGHT,                                    0, 48,  12, 139, 8,  0},
    {IDC_RESTORE_VERSION,        WC_STATIC,   "v3.2",                            SS_LEFT,                                     0, 190, 12, 102, 8,  0},
    {IDC_RESTORE_LANGUAGE,       WC_COMBOBOX, "",                                CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,  0, 245, 9,  59,  30, 0},
    {IDC_RESTORE_LANGUAGE_LABEL, WC_STATIC,   "Voice Prompt :",                  kShown | SS_RIGHT,                           0, 161, 12, 78,  8,  0},
    {IDC_RESTORE_DATE_LABEL,     WC_STATIC,   "Date :",                          SS_RIGHT,                                    0, 1,   22, 185, 8,  0},
    {IDC_RESTORE_DATE,           WC_STATIC,   "",                                SS_LEFT,                                     0, 190, 22, 102, 8,  0},
    {IDC_RESTORE_FIRST_ROW,      WC_STATIC,   "Intercom VOX :",                  SS_RIGHT,                                    0, 1,   32, 185, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 1,  WC_STATIC,   "Disabled",                        SS_LEFT,                                     0, 190, 32, 102, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 2,  WC_STATIC,   "Handsfree VOX :",                 SS_RIGHT,                                    0, 1,   42, 185, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 3,  WC_STATIC,   "Disabled",                        SS_LEFT,                                     0, 190, 42, 102, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 4,  WC_STATIC,   "EDR (Enhanced Data Rate) :",      SS_RIGHT,                                    0, 1,   52, 185, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 5,  WC_STATIC,   "Disabled",                        SS_LEFT,                                     0, 190, 52, 102, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 6,  WC_STATIC,   "PLC (Packet Loss Concealment) :", SS_RIGHT,                                    0, 1,   62, 185, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 7,  WC_STATIC,   "Disabled",                        SS_LEFT,                                     0, 190, 62, 102, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 8,  WC_STATIC,   "High Quality A2DP :",             SS_RIGHT,                                    0, 1,   72, 185, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 9,  WC_STATIC,   "Disabled",                        SS_LEFT,                                     0, 190, 72, 102, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 10, WC_STATIC,   "Microphone Boost :",              SS_RIGHT,                                    0, 1,   82, 185, 8,  0},
    {IDC_RESTORE_FIRST_ROW + 11, WC_STATIC,   "Disabled",                        SS_LEFT,                                     0, 190, 82, 102, 8,  0},
    {IDC_RESTORE_SETTINGS_LIST,  "SysListView32", "",                            kShown | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_ALIGNLEFT | LVS_NOCOLUMNHEADER | WS_TABSTOP,
                                                                                                                                  0, 0,   31, 306, 90, 0},
};
const DialogTemplate kFirmwareRestore = {IDD_FIRMWARE_RESTORE, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, 0, 0, 309, 123, "", "Arial", 10,
                                         kFirmwareRestoreControls,
                                         static_cast<int>(sizeof(kFirmwareRestoreControls) / sizeof(kFirmwareRestoreControls[0]))};
// clang-format on
} // namespace

std::vector<const DialogTemplate*> FirmwareRestoreTemplates()
{
    return {&kFirmwareRestore};
}
