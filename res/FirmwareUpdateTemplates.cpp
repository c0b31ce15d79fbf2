#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

namespace
{
constexpr DWORD kShown = WS_VISIBLE;

// clang-format off
// Page 3: a borderless child of the main window's page area. The texts are
// replaced in the UI language when the page is shown.
const DialogControl kFirmwareUpdateControls[] = {
    {IDC_UPDATE_FIRMWARE_LABEL, WC_STATIC,   "Firmware To Update :",       kShown | SS_LEFT,                                       0, 6,   10, 222, 8,  0},
    {IDC_UPDATE_FIRMWARE_PATH,  WC_EDIT,     "",                           kShown | ES_READONLY | ES_AUTOHSCROLL | WS_BORDER,      0, 6,   20, 222, 12, 0},
    {IDC_UPDATE_BROWSE,         WC_BUTTON,   "Browse...",                  kShown | BS_PUSHBUTTON | WS_TABSTOP,                    0, 234, 20, 68,  12, 0},
    {IDC_UPDATE_VERSION,        WC_STATIC,   "Latest Version : v1.0.0.0",  kShown | SS_LEFT,                                       0, 6,   35, 222, 8,  0},
    {IDC_UPDATE_LANGUAGE,       WC_COMBOBOX, "",                           CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,             0, 235, 33, 67,  30, 0},
    {IDC_UPDATE_DOWNLOAD,       WC_BUTTON,   "Download...",                kShown | BS_PUSHBUTTON | WS_TABSTOP,                    0, 234, 46, 68,  12, 0},
    {IDC_UPDATE_LANGUAGE_LABEL, WC_STATIC,   "Voice Prompt :",             SS_RIGHT,                                               0, 141, 35, 87,  8,  0},
    {IDC_UPDATE_INSTRUCTIONS,   WC_STATIC,   "1. To change the language of the voice prompt, click on the drop down menu to select your desired voice prompt language.",
                                                                           kShown | SS_LEFT,                                       0, 17,  63, 270, 60, 0},
};
const DialogTemplate kFirmwareUpdate = {IDD_FIRMWARE_UPDATE, WS_CHILD | DS_CONTROL | DS_SETFONT, 0, 0, 0, 303, 123, "", "Arial", 10,
                                        kFirmwareUpdateControls,
                                        static_cast<int>(sizeof(kFirmwareUpdateControls) / sizeof(kFirmwareUpdateControls[0]))};

// The new-firmware notice: a pop-up with a modal frame and a system menu, no caption bar.
const DialogControl kNewUpdateFoundControls[] = {
    {IDC_NEW_UPDATE_PICTURE,        WC_STATIC,   "",               kShown | SS_BITMAP,                      0, 12,  10, 37,  32, IDB_INFORMATION},
    {IDC_NEW_UPDATE_MESSAGE,        WC_STATIC,   "Message",        kShown | SS_LEFT | SS_NOPREFIX,          0, 56,  8,  172, 24, 0},
    {IDC_NEW_UPDATE_CURRENT_LABEL,  WC_STATIC,   "Current",        kShown | SS_RIGHT | SS_NOPREFIX,         0, 51,  37, 89,  8,  0},
    {IDC_NEW_UPDATE_NEW_LABEL,      WC_STATIC,   "New",            kShown | SS_RIGHT | SS_NOPREFIX,         0, 59,  45, 81,  8,  0},
    {IDC_NEW_UPDATE_CURRENT_VALUE,  WC_STATIC,   "0.0",            kShown | SS_LEFT | SS_NOPREFIX,          0, 142, 37, 32,  8,  0},
    {IDC_NEW_UPDATE_NEW_VALUE,      WC_STATIC,   "0.0",            kShown | SS_LEFT | SS_NOPREFIX,          0, 142, 45, 23,  8,  0},
    {IDC_NEW_UPDATE_LANGUAGE,       WC_COMBOBOX, "",               CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 167, 52, 58, 30, 0},
    {IDC_NEW_UPDATE_LANGUAGE_LABEL, WC_STATIC,   "Voice Prompt :", kShown | SS_RIGHT,                       0, 64,  54, 100, 8,  0},
    {IDOK,                          WC_BUTTON,   "YES",            kShown | BS_DEFPUSHBUTTON | WS_TABSTOP,  0, 176, 66, 50,  12, 0},
    {IDCANCEL,                      WC_BUTTON,   "NO",             kShown | BS_PUSHBUTTON | WS_TABSTOP,     0, 123, 66, 50,  12, 0},
};
const DialogTemplate kNewUpdateFound = {IDD_NEW_UPDATE_FOUND, WS_POPUP | DS_MODALFRAME | WS_SYSMENU | DS_SETFONT, 0, 0, 0, 235, 85, "", "Arial", 10,
                                        kNewUpdateFoundControls,
                                        static_cast<int>(sizeof(kNewUpdateFoundControls) / sizeof(kNewUpdateFoundControls[0]))};
// clang-format on
} // namespace

std::vector<const DialogTemplate*> FirmwareUpdateTemplates()
{
    return {&kFirmwareUpdate, &kNewUpdateFound};
}
