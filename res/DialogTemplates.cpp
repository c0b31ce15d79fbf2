#include "res/DialogTemplates.h"

#include "res/ResourceIds.h"
#include "res/SettingPageTemplates.h"

namespace
{
// Owner-drawn buttons are controls the keyboard reaches with Tab.
constexpr DWORD kOwnerDrawn = WS_CHILD | BS_OWNERDRAW | WS_TABSTOP;
constexpr DWORD kShown = WS_VISIBLE;

// clang-format off
// The main window: a captionless skinned frame. Rows in creation order; the
// background picture comes first so that every later control lies above it.
const DialogControl kMainWindowControls[] = {
    {IDC_BACKGROUND_PICTURE, WC_STATIC,      "",    kShown | SS_BITMAP,                                0, 0,   0,   417, 243, IDB_TEMPLATE_BACKGROUND},
    {IDC_LANGUAGE_FLAG,      WC_BUTTON,      "",    kShown | kOwnerDrawn,                              0, 364, 4,   13,  9,   0},
    {IDC_ABOUT,              WC_BUTTON,      "?",   kShown | kOwnerDrawn,                              0, 382, 1,   14,  13,  0},
    {IDOK,                   WC_BUTTON,      "X",   kShown | kOwnerDrawn,                              0, 400, 1,   14,  13,  0},
    {IDC_DEVICE_NAME,        WC_STATIC,      "",    kShown | SS_RIGHT,                                 0, 123, 20,  249, 8,   0},
    {IDC_DEVICE_VERSION,     WC_STATIC,      "",    kShown | SS_RIGHT,                                 0, 12,  28,  360, 8,   0},
    {IDC_DEVICE_PICTURE,     WC_STATIC,      "",    kShown | SS_BITMAP | SS_CENTERIMAGE,               0, 380, 18,  33,  20,  0},
    {IDC_PAGE_WELCOME,       WC_BUTTON,      "",    kShown | kOwnerDrawn,                              0, 6,   38,  89,  34,  0},
    {IDC_PAGE_RECOGNITION,   WC_BUTTON,      "",    kShown | kOwnerDrawn,                              0, 6,   80,  89,  34,  0},
    {IDC_PAGE_UPDATE,        WC_BUTTON,      "",    kShown | kOwnerDrawn,                              0, 6,   123, 89,  34,  0},
    {IDC_PAGE_RESTORE,       WC_BUTTON,      "",    kShown | kOwnerDrawn,                              0, 6,   165, 89,  34,  0},
    {IDC_PAGE_SETTING,       WC_BUTTON,      "",    kShown | kOwnerDrawn,                              0, 6,   206, 89,  34,  0},
    {IDC_PAGE_AREA,          WC_STATIC,      "",    kShown | SS_BITMAP | SS_CENTERIMAGE | WS_BORDER,   0, 97,  49,  317, 155, IDB_PAGE_AREA},
    {IDC_SUBPAGE_STRIP,      WC_STATIC,      "",    kShown | SS_LEFT,                                  0, 97,  39,  317, 10,  0},
    {IDC_SUBPAGE_FIRST,      WC_BUTTON,      "",    kOwnerDrawn,                                       0, 259, 39,  78,  11,  0},
    {IDC_SUBPAGE_SECOND,     WC_BUTTON,      "",    kOwnerDrawn,                                       0, 340, 39,  74,  11,  0},
    {IDC_SUBPAGE_LIST,       WC_LISTBOX,     "",    LBS_NOTIFY | WS_VSCROLL | WS_BORDER,               0, 341, 49,  72,  26,  0},
    {IDC_STATUS_BOX,         WC_STATIC,      "",    kShown | SS_LEFT,                                  0, 97,  204, 317, 36,  0},
    {IDC_DETAILS,            WC_BUTTON,      "...", kShown | kOwnerDrawn,                              0, 393, 231, 13,  8,   0},
    {IDC_BACK,               WC_BUTTON,      "",    kShown | WS_DISABLED | kOwnerDrawn | BS_LEFT,      0, 98,  189, 75,  14,  0},
    {IDC_ACTION,             WC_BUTTON,      "",    WS_DISABLED | kOwnerDrawn,                         0, 210, 189, 86,  14,  0},
    {IDC_NEXT,               WC_BUTTON,      "",    kShown | kOwnerDrawn | BS_RIGHT,                   0, 332, 189, 75,  14,  0},
    {IDC_UPDATE_LINK,        WC_BUTTON,      "",    WS_DISABLED | kOwnerDrawn | BS_LEFT,               0, 98,  173, 114, 14,  0},
    {IDC_RESTORE_LINK,       WC_BUTTON,      "",    WS_DISABLED | kOwnerDrawn | BS_RIGHT,              0, 293, 173, 114, 14,  0},
    {IDC_PROGRESS,           PROGRESS_CLASS, "",    kShown,                                            0, 115, 156, 281, 14,  0},
    {IDC_PERCENT_VALUE,      WC_STATIC,      "",    kShown | SS_RIGHT,                                 0, 244, 172, 13,  8,   0},
    {IDC_PERCENT_SIGN,       WC_STATIC,      "%",   kShown | SS_LEFT,                                  0, 262, 172, 8,   8,   0},
    {IDC_STATUS_TEXT,        WC_STATIC,      "",    kShown | SS_LEFT,                                  0, 102, 205, 311, 34,  0},
};

const DialogTemplate kMainWindow = {IDD_UPDATER_DIALOG, WS_POPUP | WS_BORDER | WS_SYSMENU, WS_EX_APPWINDOW,
                                    0, 0, 416, 242, "", "Arial", 10, kMainWindowControls,
                                    static_cast<int>(sizeof(kMainWindowControls) / sizeof(kMainWindowControls[0]))};

// The DEVICE RECOGNITION page: the instruction text above the help browser;
// the other controls stay hidden.
const DialogControl kRecognitionControls[] = {
    {IDC_RECOGNITION_INSTRUCTIONS, WC_STATIC,  "Static", kShown | SS_LEFT,                              0, 2, 1,  310, 140, 0},
    {IDC_RECOGNITION_NOTICE,       WC_STATIC,  "",       kShown | SS_LEFT,                              0, 0, 4,  300, 79,  0},
    {IDC_RECOGNITION_VENDOR,       WC_BUTTON,  "Vesk Products",        BS_PUSHBUTTON | WS_TABSTOP,      0, 21, 52, 117, 54, 0},
    {IDC_RECOGNITION_OEM,          WC_BUTTON,  "OEM Products by Vesk", BS_PUSHBUTTON | WS_TABSTOP,      0, 167, 52, 117, 54, 0},
    {IDC_RECOGNITION_EDIT,         WC_EDIT,    "",       kShown | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0, 4, 0, 308, 135, 0},
    {IDC_RECOGNITION_RICH_TEXT,    "RICHEDIT50W", "",    ES_MULTILINE,                                  0, 3, 3,  309, 138, 0},
    {IDC_RECOGNITION_BROWSER,      "WebBrowser", "",     kShown,                                        0, 1, 44, 311, 97,  0},
};

// The WELCOME page: the start button, sized to its picture when the page is
// made, over eighteen owner-drawn model buttons that stay hidden. The start
// button is the page's picture for the mouse; the keyboard has NEXT, so Tab
// passes it by.
const DialogControl kWelcomeControls[] = {
    {IDC_WELCOME_START,           WC_BUTTON, "",          kShown | WS_CHILD | BS_OWNERDRAW,  0, 0,   0,   315, 141, 0},
    {IDC_WELCOME_MODEL_FIRST,     WC_BUTTON, "ARVEN",     kOwnerDrawn,                       0, 2,   2,   50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 1, WC_BUTTON, "BRISKO",    kOwnerDrawn,                       0, 54,  2,   50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 2, WC_BUTTON, "CALDO",     kOwnerDrawn,                       0, 106, 2,   50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 3, WC_BUTTON, "DREVA",     kOwnerDrawn,                       0, 158, 2,   50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 4, WC_BUTTON, "TESKA",     kOwnerDrawn,                       0, 210, 2,   50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 5, WC_BUTTON, "TOLVA",     kOwnerDrawn,                       0, 262, 2,   50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 6, WC_BUTTON, "NORRO",     kOwnerDrawn,                       0, 2,   50,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 7, WC_BUTTON, "VEDRAN",    kOwnerDrawn,                       0, 54,  50,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 8, WC_BUTTON, "KESTRA",    kOwnerDrawn,                       0, 106, 50,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 9, WC_BUTTON, "DUVAN",     kOwnerDrawn,                       0, 158, 50,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 10, WC_BUTTON, "SALKA",    kOwnerDrawn,                       0, 210, 50,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 11, WC_BUTTON, "PORVEN",   kOwnerDrawn,                       0, 262, 50,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 12, WC_BUTTON, "MOSKEL",   kOwnerDrawn,                       0, 2,   98,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 13, WC_BUTTON, "HALBEK",   kOwnerDrawn,                       0, 54,  98,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 14, WC_BUTTON, "ORSANT",   kOwnerDrawn,                       0, 106, 98,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 15, WC_BUTTON, "TRAVEN",   kOwnerDrawn,                       0, 158, 98,  50,  46,  0},
    {IDC_WELCOME_MODEL_FIRST + 16, WC_BUTTON, "KORVI",    kOwnerDrawn,                       0, 210, 98,  50,  46,  0},
    {IDC_WELCOME_MODEL_EXTRA,      WC_BUTTON, "YORSKE",   kOwnerDrawn,                       0, 262, 98,  50,  46,  0},
};

// The pages: children of the main window's page area, hidden until shown.
// Their controls come with the subsystems that fill them.
constexpr DWORD kPage = WS_CHILD | DS_CONTROL | DS_SETFONT;
const DialogTemplate kPages[] = {
    {IDD_DEVICE_SELECTION,         kPage, 0, 0, 0, 315, 141, "", "Arial", 10, kWelcomeControls,
     static_cast<int>(sizeof(kWelcomeControls) / sizeof(kWelcomeControls[0]))},
    {IDD_DEVICE_RECOGNITION,       kPage, 0, 0, 0, 315, 141, "", "Arial", 10, kRecognitionControls,
     static_cast<int>(sizeof(kRecognitionControls) / sizeof(kRecognitionControls[0]))},
    {IDD_DEVICE_SETTING,           kPage, WS_EX_TRANSPARENT, 0, 0, 315, 141, "", "Arial", 10, g_deviceSettingControls, g_deviceSettingControlCount},
    {IDD_DEVICE_SETTING_SECOND,    kPage, 0, 0, 0, 303, 141, "", "Arial", 10, g_deviceSettingSecondControls, g_deviceSettingSecondControlCount},
    {IDD_DEVICE_SETTING_SPEEDDIAL, kPage, 0, 0, 0, 303, 141, "", "Arial", 10, g_speedDialControls, g_speedDialControlCount},
};
// clang-format on
} // namespace

std::vector<const DialogTemplate*> ProgramDialogTemplates()
{
    std::vector<const DialogTemplate*> templates{&kMainWindow};
    for (const DialogTemplate& page : kPages)
        templates.push_back(&page);
    for (const DialogTemplate* box : DialogBoxTemplates())
        templates.push_back(box);
    for (const DialogTemplate* firmware : FirmwareUpdateTemplates())
        templates.push_back(firmware);
    for (const DialogTemplate* restore : FirmwareRestoreTemplates())
        templates.push_back(restore);
    return templates;
}
