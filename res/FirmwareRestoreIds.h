// Controls of the FIRMWARE RESTORE page (template 186).
#pragma once

// clang-format off
constexpr int IDC_RESTORE_TITLE         = 1012;
constexpr int IDC_RESTORE_VERSION_LABEL = 1013;
constexpr int IDC_RESTORE_VERSION       = 1014;
constexpr int IDC_RESTORE_DATE_LABEL    = 1015;
constexpr int IDC_RESTORE_DATE          = 1016;
constexpr int IDC_RESTORE_FIRST_ROW     = 1017; // row n: label 1017 + 2n, value 1018 + 2n (n = 0..5)
constexpr int IDC_RESTORE_LANGUAGE      = 1034;
constexpr int IDC_RESTORE_LANGUAGE_LABEL = 1167;
constexpr int IDC_RESTORE_SETTINGS_LIST = 1202;
// clang-format on
