#include "app/UiLanguageLocale.h"

#include "platform/ui/UiLocale.h"
#include "text/UiLanguage.h"

namespace
{
// The language tag of each UI language, in UiLanguage order.
const char* const kLanguageTags[UI_LANG_COUNT] = {
    "en", "fr", "de", "it", "ja", "ko", "es", "nl", "ru", "zh_CN", "fi", "cs", "pl",
};
} // namespace

void ApplyUiLanguageLocale(int uiLanguage)
{
    SetUiLocale(uiLanguage >= 0 && uiLanguage < UI_LANG_COUNT ? kLanguageTags[uiLanguage] : kLanguageTags[0]);
}
