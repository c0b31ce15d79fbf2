// The names of the setting sub-pages, one entry per UI language (indexed by
// UiLanguage 0..12): the tabs, the sub-page list, the speed-dial labels and
// the FM radio help texts take them from here.
#pragma once

#include "platform/core/CString.h"
#include "text/UiLanguage.h"

extern const CString g_textBasicCaption[UI_LANG_COUNT];     // "Basic"
extern const CString g_textSpeedDialCaption[UI_LANG_COUNT]; // "Speed Dial"
extern const CString g_textFmRadioCaption[UI_LANG_COUNT];   // "FM Radio"
