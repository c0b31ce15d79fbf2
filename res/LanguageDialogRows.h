// The rows of the manager-language dialog (template 190), top to bottom: a
// radio button without text, the language's flag and its name, and the UI
// language the row picks.
#pragma once

#include "platform/core/WinTypes.h"

struct LanguageDialogRow
{
    int radioId;
    int flagId;
    UINT flagBitmap;
    int nameId;
    int language;
};

constexpr int LANGUAGE_DIALOG_ROW_COUNT = 13;
extern const LanguageDialogRow g_languageDialogRows[LANGUAGE_DIALOG_ROW_COUNT];
