// The entries of a setting sub-page list: which DEVICE SETTING page a tab or
// a line of the sub-page list leads to.
#pragma once

enum SettingSubPageKind : int
{
    SUBPAGE_BASIC = 1,      // the main DEVICE SETTING page
    SUBPAGE_SPEED_DIAL = 2, // the speed-dial page
    SUBPAGE_SECOND = 3,     // the FM radio page
};

// A sub-page list holds at most this many kinds.
constexpr int MAX_SETTING_SUBPAGES = 3;
