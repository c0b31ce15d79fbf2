// Texts of the DEVICE SETTING pages that belong to the pages themselves, in the
// given UI language (1..12; any other value gives English).
#pragma once

#include "platform/core/CString.h"

// The DEFAULT buttons of the three pages and the MORE SETTINGS button of page 5.
CString GetTextDefault(int language);
CString GetTextMoreSettings(int language);

// Page 6: a typed preset refused. The first is a format for the region's
// lowest and highest frequency in MHz ("%0.1f" twice).
CString GetTextPresetOutOfRange(int language);
CString GetTextPresetInvalid(int language);
CString GetHelpTextRdsAlternativeFrequencies(int language);
