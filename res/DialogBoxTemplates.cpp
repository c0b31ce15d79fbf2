#include "res/DialogTemplates.h"

#include "res/LanguageDialogRows.h"
#include "res/ResourceIds.h"
#include "text/UiLanguage.h"

namespace
{
constexpr DWORD kShown = WS_VISIBLE;
// Popup boxes without a caption bar, framed by the layer's thin frame.
constexpr DWORD kBox = WS_POPUP | WS_DLGFRAME | DS_MODALFRAME | WS_SYSMENU | DS_SETFONT;

// clang-format off
// The program's message box; its size and positions are set at run time in pixels.
const DialogControl kMessageBoxControls[] = {
    {IDC_MESSAGE_PICTURE, WC_STATIC, "",       kShown | SS_BITMAP,                    0, 11,  10, 37,  32, IDB_INFORMATION},
    {IDC_MESSAGE_TEXT,    WC_STATIC, "",       kShown | SS_LEFT | SS_NOPREFIX,        0, 59,  10, 165, 20, 0},
    {IDOK,                WC_BUTTON, "OK",     kShown | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 158, 37, 66,  12, 0},
    {IDCANCEL,            WC_BUTTON, "Cancel", kShown | BS_PUSHBUTTON | WS_TABSTOP,    0, 92,  37, 66,  12, 0},
    {IDC_MESSAGE_THIRD,   WC_BUTTON, "",       BS_PUSHBUTTON | WS_TABSTOP,             0, 26,  37, 66,  12, 0},
};
const DialogTemplate kMessageBox = {IDD_MESSAGE_BOX, kBox, 0, 0, 0, 231, 59, "", "Arial", 10, kMessageBoxControls,
                                    static_cast<int>(sizeof(kMessageBoxControls) / sizeof(kMessageBoxControls[0]))};

// The About box: the information picture, the title and the copyright line, OK.
const DialogControl kAboutBoxControls[] = {
    {IDC_ABOUT_PICTURE,     WC_STATIC, "",            kShown | SS_BITMAP,                     0, 7,   9,  37,  32, IDB_INFORMATION},
    {IDC_ABOUT_TITLE,       WC_STATIC, "",            kShown | SS_LEFT | SS_NOPREFIX,         0, 52,  12, 186, 10, 0},
    {IDC_ABOUT_SECOND_LINE, WC_STATIC, "",            kShown | SS_LEFT | SS_NOPREFIX,         0, 52,  30, 246, 10, 0},
    {IDOK,                  WC_BUTTON, "OK",          kShown | BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 246, 9,  52,  14, 0},
    {IDC_ABOUT_HELP,        WC_BUTTON, "Online Help", WS_DISABLED | BS_PUSHBUTTON,            0, 246, 27, 52,  14, 0},
};
const DialogTemplate kAboutBox = {IDD_ABOUTBOX, kBox, 0, 0, 0, 305, 50, "", "Arial", 10, kAboutBoxControls,
                                  static_cast<int>(sizeof(kAboutBoxControls) / sizeof(kAboutBoxControls[0]))};
// clang-format on

// The manager-language dialog: a group box around thirteen rows of radio
// button, flag and name, the hidden check box, OK and Cancel.
const DialogTemplate* LanguageManagerTemplate()
{
    static const std::vector<DialogControl> controls = []
    {
        std::vector<DialogControl> rows;
        rows.push_back({IDC_LANGUAGE_GROUP, WC_BUTTON, "", kShown | BS_GROUPBOX, 0, 7, 4, 129, 147, 0});
        short y = 16;
        for (const LanguageDialogRow& row : g_languageDialogRows)
        {
            DWORD first = &row == &g_languageDialogRows[0] ? WS_GROUP | WS_TABSTOP : 0;
            rows.push_back(
                {row.radioId, WC_BUTTON, "", kShown | BS_AUTORADIOBUTTON | first, 0, 14, y, 10, 10, 0});
            rows.push_back({row.flagId, WC_STATIC, "", kShown | SS_BITMAP | SS_CENTERIMAGE | SS_NOTIFY, 0, 27,
                            y, 12, 10, row.flagBitmap});
            rows.push_back({row.nameId, WC_STATIC, "",
                            kShown | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE | SS_NOTIFY, 0, 43, y, 88, 10, 0});
            y += 10;
        }
        rows.push_back({IDC_LANGUAGE_APPLY_TO_FIRMWARE, WC_BUTTON, "Apply To Firmware Language",
                        WS_DISABLED | BS_AUTOCHECKBOX, 0, 14, 146, 118, 10, 0});
        // OK and Cancel share the width of the group box, so that the longer
        // Cancel captions (German, Dutch) keep clear of the focus mark.
        rows.push_back(
            {IDOK, WC_BUTTON, "OK", kShown | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 7, 157, 62, 14, 0});
        rows.push_back(
            {IDCANCEL, WC_BUTTON, "Cancel", kShown | BS_PUSHBUTTON | WS_TABSTOP, 0, 74, 157, 62, 14, 0});
        return rows;
    }();
    static const DialogTemplate languageManager = {IDD_LANGUAGE_MANAGER,
                                                   kBox,
                                                   0,
                                                   0,
                                                   0,
                                                   143,
                                                   178,
                                                   "",
                                                   "Arial",
                                                   10,
                                                   controls.data(),
                                                   static_cast<int>(controls.size())};
    return &languageManager;
}
} // namespace

// clang-format off
const LanguageDialogRow g_languageDialogRows[LANGUAGE_DIALOG_ROW_COUNT] = {
    {1144, 1151, 203, 1152, UI_LANG_ENGLISH},
    {1145, 1153, 204, 1154, UI_LANG_FRENCH},
    {1150, 1163, 209, 1164, UI_LANG_SPANISH},
    {1147, 1157, 206, 1158, UI_LANG_ITALIAN},
    {1146, 1155, 205, 1156, UI_LANG_GERMAN},
    {1148, 1159, 291, 1160, UI_LANG_DUTCH},
    {1149, 1161, 292, 1162, UI_LANG_RUSSIAN},
    {1166, 1167, 293, 1168, UI_LANG_CHINESE},
    {1169, 1170, 208, 1171, UI_LANG_KOREAN},
    {1172, 1173, 207, 1174, UI_LANG_JAPANESE},
    {1175, 1176, 352, 1177, UI_LANG_FINNISH},
    {1178, 1179, 392, 1180, UI_LANG_CZECH},
    {1181, 1182, 393, 1183, UI_LANG_POLISH},
};
// clang-format on

std::vector<const DialogTemplate*> DialogBoxTemplates()
{
    return {&kMessageBox, &kAboutBox, LanguageManagerTemplate()};
}
