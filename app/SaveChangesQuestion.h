// The question asked when the user leaves a setting page with unsaved
// changes: YES (IDOK) saves, NO (IDCANCEL) discards.
#pragma once

#include "platform/core/CString.h"

class CWnd;

int AskSaveChangesQuestion(CWnd* owner, const CString& question, int language);
