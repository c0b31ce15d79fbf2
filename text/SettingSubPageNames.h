// The names of the setting sub-pages (model/SettingSubPageKind.h).
#pragma once

#include "platform/core/CString.h"

// out = the name of a sub-page kind in the UI language (0..12); the empty text
// for any other language or kind. Returns out.
CString& GetSettingSubPageName(CString& out, int kind, int language);
