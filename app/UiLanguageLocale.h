// Tells the window layer the UI language, for Qt's translations of its own
// dialogs and buttons and for the glyph fonts (platform/ui/UiLocale.h).
#pragma once

void ApplyUiLanguageLocale(int uiLanguage);
