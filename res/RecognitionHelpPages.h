// The recognition page's help pages, one per UI language: short instructions
// to connect the headset by USB, shipped inside the program as HTML.
#pragma once

#include "platform/core/CString.h"

// The page of the language (English for any language outside 1..12) with the
// NEXT caption and the technical-support address (shown and linked as
// "mailto:") filled in; both are escaped for HTML.
CString GetRecognitionHelpPage(int language, const CString& nextCaption, const CString& supportAddress);
