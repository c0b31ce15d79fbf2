// The ids of the program's resources: dialog templates, bitmaps, icons, the
// string table and the main window's controls.
#pragma once

#include "platform/core/WinTypes.h"

// clang-format off
// Dialog templates
constexpr UINT IDD_UPDATER_DIALOG          = 102;
constexpr UINT IDD_DEVICE_SELECTION        = 182;
constexpr UINT IDD_DEVICE_RECOGNITION      = 183;
constexpr UINT IDD_FIRMWARE_UPDATE         = 185;
constexpr UINT IDD_FIRMWARE_RESTORE        = 186;
constexpr UINT IDD_DEVICE_SETTING          = 187;
constexpr UINT IDD_DEVICE_SETTING_SECOND   = 189;
constexpr UINT IDD_DEVICE_SETTING_SPEEDDIAL = 193;

// Icons and strings
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDS_ABOUTBOX  = 101;

// Bitmaps of the main window's frame
constexpr UINT IDB_TEMPLATE_BACKGROUND = 308; // 730 x 486, replaced at start-up
constexpr UINT IDB_BACKGROUND          = 439; // 730 x 486
constexpr UINT IDB_PAGE_AREA           = 218; // 67 x 63
constexpr UINT IDB_NO_DEVICE           = 176; // 32 x 32

// Other pictures
constexpr UINT IDB_HELP_BUTTON  = 188; // 16 x 16, the information sign of the help buttons
constexpr UINT IDB_CHECK_BOXES  = 303; // 80 x 20, the check-box cell's four radio marks, magenta mask
constexpr UINT IDB_WELCOME      = 440; // 551 x 273, the WELCOME page's picture

// Controls of the main window (template 102)
constexpr int IDC_BACKGROUND_PICTURE = 1001;
constexpr int IDC_DEVICE_PICTURE     = 1002;
constexpr int IDC_DEVICE_NAME        = 1003;
constexpr int IDC_DEVICE_VERSION     = 1004;
constexpr int IDC_ABOUT              = 1006;
constexpr int IDC_PAGE_WELCOME       = 1007;
constexpr int IDC_PAGE_RECOGNITION   = 1008;
constexpr int IDC_PAGE_UPDATE        = 1009;
constexpr int IDC_PAGE_RESTORE       = 1010;
constexpr int IDC_PAGE_SETTING       = 1011;
constexpr int IDC_SUBPAGE_STRIP      = 1012;
constexpr int IDC_STATUS_BOX         = 1013;
constexpr int IDC_PAGE_AREA          = 1014;
constexpr int IDC_DETAILS            = 1015;
constexpr int IDC_STATUS_TEXT        = 1016;
constexpr int IDC_BACK               = 1017;
constexpr int IDC_NEXT               = 1018;
constexpr int IDC_ACTION             = 1019;
constexpr int IDC_UPDATE_LINK        = 1020;
constexpr int IDC_PROGRESS           = 1021;
constexpr int IDC_PERCENT_SIGN       = 1022;
constexpr int IDC_PERCENT_VALUE      = 1023;
constexpr int IDC_RESTORE_LINK       = 1024;
constexpr int IDC_SUBPAGE_FIRST      = 1025;
constexpr int IDC_SUBPAGE_SECOND     = 1027;
constexpr int IDC_LANGUAGE_FLAG      = 1166;
constexpr int IDC_SUBPAGE_LIST       = 1171;

// The message box (template 184), the About box (template 100) and the
// manager-language dialog (template 190)
constexpr UINT IDD_MESSAGE_BOX       = 184;
constexpr UINT IDD_ABOUTBOX          = 100;
constexpr UINT IDD_LANGUAGE_MANAGER  = 190;
constexpr UINT IDB_ALERT             = 184; // 64 x 64
constexpr UINT IDB_INFORMATION       = 186; // 64 x 64
constexpr int IDC_MESSAGE_PICTURE    = 1025;
constexpr int IDC_MESSAGE_TEXT       = 1026;
constexpr int IDC_MESSAGE_THIRD      = 3;
constexpr int IDC_ABOUT_PICTURE      = 1025;
constexpr int IDC_ABOUT_TITLE        = 1018;
constexpr int IDC_ABOUT_SECOND_LINE  = 1019;
constexpr int IDC_ABOUT_HELP         = 57670;
constexpr int IDC_LANGUAGE_GROUP     = 1143;
constexpr int IDC_LANGUAGE_APPLY_TO_FIRMWARE = 1165;

// The FIRMWARE UPDATE page (template 185) and its new-firmware notice (template 188)
constexpr UINT IDD_NEW_UPDATE_FOUND        = 188;
constexpr int IDC_UPDATE_FIRMWARE_LABEL    = 1027;
constexpr int IDC_UPDATE_FIRMWARE_PATH     = 1028;
constexpr int IDC_UPDATE_BROWSE            = 1029;
constexpr int IDC_UPDATE_VERSION           = 1030;
constexpr int IDC_UPDATE_DOWNLOAD          = 1031;
constexpr int IDC_UPDATE_LANGUAGE          = 1032;
constexpr int IDC_UPDATE_LANGUAGE_LABEL    = 1035;
constexpr int IDC_UPDATE_INSTRUCTIONS      = 1207;
constexpr int IDC_NEW_UPDATE_PICTURE       = 1025;
constexpr int IDC_NEW_UPDATE_MESSAGE       = 1026;
constexpr int IDC_NEW_UPDATE_CURRENT_LABEL = 1027;
constexpr int IDC_NEW_UPDATE_NEW_LABEL     = 1028;
constexpr int IDC_NEW_UPDATE_CURRENT_VALUE = 1029;
constexpr int IDC_NEW_UPDATE_NEW_VALUE     = 1030;
constexpr int IDC_NEW_UPDATE_LANGUAGE      = 1032;
constexpr int IDC_NEW_UPDATE_LANGUAGE_LABEL = 1168;

// Context-menu commands that open the About box and the language dialog
constexpr int ID_MENU_ABOUT            = 32780;
constexpr int ID_MENU_MANAGER_LANGUAGE = 32783;
// The main window's context menu (menu 191) and its other two commands
constexpr UINT IDR_CONTEXT_MENU        = 191;
constexpr int ID_MENU_DIAGNOSTIC_LOG   = 32778;
constexpr int ID_MENU_CLOSE            = 32784;

// The WELCOME page (template 182): the start button and the model buttons
// 1015..1031 and 1170, which the page keeps hidden
constexpr int IDC_WELCOME_START        = 1032;
constexpr int IDC_WELCOME_MODEL_FIRST  = 1015;
constexpr int IDC_WELCOME_MODEL_LAST   = 1031;
constexpr int IDC_WELCOME_MODEL_EXTRA  = 1170;

// Controls of the DEVICE RECOGNITION page (template 183)
constexpr int IDC_RECOGNITION_INSTRUCTIONS = 1024; // the instruction text
constexpr int IDC_RECOGNITION_NOTICE       = 1184;
constexpr int IDC_RECOGNITION_VENDOR       = 1203;
constexpr int IDC_RECOGNITION_OEM          = 1204;
constexpr int IDC_RECOGNITION_RICH_TEXT    = 1206;
constexpr int IDC_RECOGNITION_EDIT         = 1215;
constexpr int IDC_RECOGNITION_BROWSER      = 1220; // the web-browser control
// clang-format on

// The flags of the UI languages, in UiLanguage order (16 x 11 each).
extern const UINT g_languageFlagIds[13];
// The skin pictures in the main window's load order (index: id).
extern const UINT g_skinBitmapIds[51];
