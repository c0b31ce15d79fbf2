/*
 * Holds the page texts as per-language tables of C strings and returns the one for a UI language,
 * falling back to the first entry. Every getter passes its table to one picker, so they share the
 * same index rule and fallback. Entries follow one language order across the tables: English
 * first, then French, German, Italian, Japanese, Korean, Spanish, Dutch, Russian, Chinese,
 * Finnish, Czech and Polish.
 */
#include "settings/SettingPageTexts.h"

#include "text/UiLanguage.h"

namespace
{
// clang-format off
const char* const kDefault[UI_LANG_COUNT] = {
    "DEFAULT", "DÉFAUT", "STANDARD", "DEFAULT", "初期設定", "기본값", "PREDEF.", "STANDAARD", "ПО УМОЛЧ.",
    "默认", "OLETUS", "VÝCHOZÍ", "DOMYŚLNIE",
};
// Entries 11 and 12 repeat the English text rather than a translation, so Czech and Polish users
// see MORE SETTINGS.
const char* const kMoreSettings[UI_LANG_COUNT] = {
    "MORE SETTINGS", "PLUS DE PARAMÈTRES", "WEITERE EINSTELLUNGEN", "ALTRE IMPOSTAZIONI", "その他の設定",
    "설정 더보기", "MÁS AJUSTES", "MEER INSTELLINGEN", "ДОПОЛНИТЕЛЬНЫЕ НАСТРОЙКИ", "更多设置",
    "ENEMMÄN ASETUKSIA", "MORE SETTINGS", "MORE SETTINGS",
};
// A printf format taking two doubles, lowest then highest: 87.5 and 108.0 give "between 87.5 MHz
// and 108.0 MHz". Every translation keeps the two %0.1f in the same order, so one argument list
// serves all languages.
const char* const kPresetOutOfRange[UI_LANG_COUNT] = {
    "FM Radio preset should be between %0.1f MHz and %0.1f MHz. Enter valid value again.",
    "La présélection radio FM doit être comprise entre %0.1f MHz et %0.1f MHz. Saisissez à nouveau une valeur valide.",
    "Der UKW-Senderspeicher muss zwischen %0.1f MHz und %0.1f MHz liegen. Bitte geben Sie einen gültigen Wert ein.",
    "La preselezione radio FM deve essere compresa tra %0.1f MHz e %0.1f MHz. Inserire di nuovo un valore valido.",
    "FMラジオのプリセットは%0.1f MHzから%0.1f MHzの間で設定してください。有効な値を再入力してください。",
    "FM 라디오 프리셋은 %0.1f MHz에서 %0.1f MHz 사이여야 합니다. 올바른 값을 다시 입력하십시오.",
    "La presintonía de radio FM debe estar entre %0.1f MHz y %0.1f MHz. Introduzca de nuevo un valor válido.",
    "De FM-radiovoorkeuze moet tussen %0.1f MHz en %0.1f MHz liggen. Voer opnieuw een geldige waarde in.",
    "Предустановка FM-радио должна быть от %0.1f МГц до %0.1f МГц. Введите допустимое значение ещё раз.",
    "FM 收音机预设频率应介于 %0.1f MHz 和 %0.1f MHz 之间。请重新输入有效值。",
    "FM-radion esiasetuksen on oltava välillä %0.1f MHz – %0.1f MHz. Anna kelvollinen arvo uudelleen.",
    "Předvolba rádia FM musí být mezi %0.1f MHz a %0.1f MHz. Zadejte znovu platnou hodnotu.",
    "Zaprogramowana stacja radia FM musi mieścić się w zakresie od %0.1f MHz do %0.1f MHz. Wprowadź ponownie prawidłową wartość.",
};
// Plain text with no format fields, so unlike the range message it goes out as it stands.
const char* const kPresetInvalid[UI_LANG_COUNT] = {
    "FM Radio preset is not valid. Enter valid value again.",
    "La présélection radio FM n'est pas valide. Saisissez à nouveau une valeur valide.",
    "Der UKW-Senderspeicher ist ungültig. Bitte geben Sie einen gültigen Wert ein.",
    "La preselezione radio FM non è valida. Inserire di nuovo un valore valido.",
    "FMラジオのプリセットが無効です。有効な値を再入力してください。",
    "FM 라디오 프리셋이 올바르지 않습니다. 올바른 값을 다시 입력하십시오.",
    "La presintonía de radio FM no es válida. Introduzca de nuevo un valor válido.",
    "De FM-radiovoorkeuze is ongeldig. Voer opnieuw een geldige waarde in.",
    "Недопустимая предустановка FM-радио. Введите допустимое значение ещё раз.",
    "FM 收音机预设频率无效。请重新输入有效值。",
    "FM-radion esiasetus ei kelpaa. Anna kelvollinen arvo uudelleen.",
    "Předvolba rádia FM není platná. Zadejte znovu platnou hodnotu.",
    "Zaprogramowana stacja radia FM jest nieprawidłowa. Wprowadź ponownie prawidłową wartość.",
};
// Each help text is a bracketed title line, a newline, then the body, so the title stands on its
// own line.
const char* const kRdsHelp[UI_LANG_COUNT] = {
    "[RDS (Radio Data System) AF (Alternative Frequencies)]\nRDS AF (Radio Data System Alternative Frequencies) enables the headset to re-tune to an alternative frequency for the same radio station if the primary frequency loses signal strength. Please check that your local radio stations support the RDS AF feature.",
    "[RDS (Radio Data System) AF (fréquences alternatives)]\nLa fonction RDS AF (fréquences alternatives du Radio Data System) permet au casque de se régler sur une autre fréquence de la même station de radio lorsque le signal de la fréquence principale s'affaiblit. Vérifiez que vos stations de radio locales prennent en charge la fonction RDS AF.",
    "[RDS (Radio Data System) AF (Alternativfrequenzen)]\nMit RDS AF (Alternativfrequenzen des Radio Data System) stellt sich das Headset auf eine alternative Frequenz desselben Senders ein, wenn das Signal der Hauptfrequenz schwächer wird. Bitte prüfen Sie, ob Ihre örtlichen Radiosender RDS AF unterstützen.",
    "[RDS (Radio Data System) AF (frequenze alternative)]\nLa funzione RDS AF (frequenze alternative del Radio Data System) consente all'auricolare di sintonizzarsi su una frequenza alternativa della stessa stazione radio quando il segnale della frequenza principale si indebolisce. Verificare che le stazioni radio locali supportino la funzione RDS AF.",
    "[RDS（ラジオデータシステム）AF（代替周波数）]\nRDS AF（ラジオデータシステム代替周波数）により、主周波数の電波が弱くなったときに、ヘッドセットが同じラジオ局の代替周波数に自動的に合わせ直します。お住まいの地域のラジオ局がRDS AF機能に対応しているかご確認ください。",
    "[RDS(라디오 데이터 시스템) AF(대체 주파수)]\nRDS AF(라디오 데이터 시스템 대체 주파수)는 기본 주파수의 신호가 약해지면 헤드셋이 같은 라디오 방송국의 대체 주파수로 다시 맞추도록 합니다. 지역 라디오 방송국이 RDS AF 기능을 지원하는지 확인하십시오.",
    "[RDS (Radio Data System) AF (frecuencias alternativas)]\nLa función RDS AF (frecuencias alternativas del Radio Data System) permite que el auricular se vuelva a sintonizar en una frecuencia alternativa de la misma emisora cuando la señal de la frecuencia principal se debilita. Compruebe que sus emisoras locales admiten la función RDS AF.",
    "[RDS (Radio Data System) AF (alternatieve frequenties)]\nMet RDS AF (alternatieve frequenties van het Radio Data System) stemt de headset af op een alternatieve frequentie van hetzelfde radiostation wanneer het signaal van de hoofdfrequentie zwakker wordt. Controleer of uw lokale radiostations RDS AF ondersteunen.",
    "[RDS (Radio Data System) AF (альтернативные частоты)]\nФункция RDS AF (альтернативные частоты системы радиоданных) позволяет гарнитуре перестроиться на альтернативную частоту той же радиостанции, если сигнал основной частоты ослабевает. Убедитесь, что местные радиостанции поддерживают функцию RDS AF.",
    "[RDS（无线电数据系统）AF（替代频率）]\nRDS AF（无线电数据系统替代频率）可在主频率信号减弱时，让耳机重新调谐到同一电台的替代频率。请确认您当地的电台支持 RDS AF 功能。",
    "[RDS (Radio Data System) AF (vaihtoehtoiset taajuudet)]\nRDS AF (Radio Data Systemin vaihtoehtoiset taajuudet) virittää kuulokkeen saman radioaseman vaihtoehtoiselle taajuudelle, kun päätaajuuden signaali heikkenee. Tarkista, että paikalliset radioasemasi tukevat RDS AF -toimintoa.",
    "[RDS (Radio Data System) AF (alternativní frekvence)]\nFunkce RDS AF (alternativní frekvence systému Radio Data System) umožňuje náhlavní soupravě přeladit na alternativní frekvenci téže stanice, když signál hlavní frekvence zeslábne. Ověřte, zda vaše místní rozhlasové stanice funkci RDS AF podporují.",
    "[RDS (Radio Data System) AF (częstotliwości alternatywne)]\nFunkcja RDS AF (częstotliwości alternatywne systemu Radio Data System) pozwala zestawowi słuchawkowemu przestroić się na alternatywną częstotliwość tej samej stacji, gdy sygnał częstotliwości głównej słabnie. Sprawdź, czy lokalne stacje radiowe obsługują funkcję RDS AF.",
};
// clang-format on

CString Pick(const char* const (&texts)[UI_LANG_COUNT], int language)
{
    // Only 1..UI_LANG_COUNT-1 index the table; 0, negatives and UI_LANG_COUNT or more all give
    // entry 0, so -1 and 99 yield the English text and 4 yields the Japanese one.
    return texts[language >= 1 && language < UI_LANG_COUNT ? language : 0];
}
} // namespace

// Entry 3 of the table is the English word, so language 3 shows DEFAULT as language 0 does;
// language 1 gives DÉFAUT.
CString GetTextDefault(int language)
{
    return Pick(kDefault, language);
}

// Returns a new CString each call, so callers may alter it without touching the table.
CString GetTextMoreSettings(int language)
{
    return Pick(kMoreSettings, language);
}

// The result is a format, not a message: the caller must fill it, for example with
// CString::Format, before showing it.
CString GetTextPresetOutOfRange(int language)
{
    return Pick(kPresetOutOfRange, language);
}

// Needs no arguments; it can be shown as returned.
CString GetTextPresetInvalid(int language)
{
    return Pick(kPresetInvalid, language);
}

// Text with a newline inside, unlike the other getters' one-line texts.
CString GetHelpTextRdsAlternativeFrequencies(int language)
{
    return Pick(kRdsHelp, language);
}
