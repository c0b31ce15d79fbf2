// Names of the setting sub-pages, the speed-dial texts and the main window's "More..." label.
// Each table lists the UI languages in UiLanguage order, tagged en, fr, de, it,
// ja, ko, es, nl, ru, zh, fi, cs, pl. Where a language shows the English text,
// the entry repeats it on purpose. Keep trademark signs and leading "▶ ".
#include "text/TextArrays.h"

// clang-format off
// The name of the basic setting sub-page.
const TextArray g_textBasicCaption({
    /* en */ "Basic",
    /* fr */ "Base",
    /* de */ "Basic",
    /* it */ "Base",
    /* ja */ "基本",
    /* ko */ "기본",
    /* es */ "Básico",
    /* nl */ "Basis",
    /* ru */ "Основные",
    /* zh */ "基本",
    /* fi */ "Perus",
    /* cs */ "Základní",
    /* pl */ "Podstawowe",
});

// The name of the speed-dial sub-page.
const TextArray g_textSpeedDialCaption({
    /* en */ "Speed Dial",
    /* fr */ "Appel rapide",
    /* de */ "Kurzwahl",
    /* it */ "Selezione rapida",
    /* ja */ "スピードダイヤル",
    /* ko */ "단축 다이얼",
    /* es */ "Marcación rápida",
    /* nl */ "Snelkeuze",
    /* ru */ "Быстрый набор",
    /* zh */ "快速拨号",
    /* fi */ "Pikavalinta",
    /* cs */ "Rychlá volba",
    /* pl */ "Szybkie wybieranie",
});

const TextArray g_textSpeedDialSettingsInactiveNote({
    /* en */ "Speed Dial settings are active only when the Smartphone Connection feature is enabled.",
    /* fr */ "Les réglages d'appel rapide ne sont actifs que lorsque la fonction Connexion smartphone est activée.",
    /* de */ "Die Kurzwahl-Einstellungen sind nur aktiv, wenn die Funktion Smartphone-Verbindung aktiviert ist.",
    /* it */ "Le impostazioni di selezione rapida sono attive solo quando la funzione Connessione smartphone è attivata.",
    /* ja */ "スピードダイヤルの設定は、スマートフォン接続機能が有効な場合のみ有効です。",
    /* ko */ "단축 다이얼 설정은 스마트폰 연결 기능이 활성화되어 있을 때만 적용됩니다.",
    /* es */ "Los ajustes de marcación rápida solo están activos cuando la función Conexión con smartphone está activada.",
    /* nl */ "De snelkeuze-instellingen zijn alleen actief als de functie Smartphoneverbinding is ingeschakeld.",
    /* ru */ "Настройки быстрого набора действуют, только когда функция «Подключение смартфона» включена.",
    /* zh */ "仅当启用智能手机连接功能时，快速拨号设置才有效。",
    /* fi */ "Pikavalinta-asetukset ovat käytössä vain, kun Älypuhelinyhteys-toiminto on otettu käyttöön.",
    /* cs */ "Nastavení rychlé volby jsou aktivní, pouze když je funkce Připojení smartphonu zapnutá.",
    /* pl */ "Ustawienia szybkiego wybierania są aktywne tylko wtedy, gdy funkcja Połączenie ze smartfonem jest włączona.",
});

// An unset speed-dial number.
const TextArray g_textEmptyOption({
    /* en */ "Empty",
    /* fr */ "Vide",
    /* de */ "Leer",
    /* it */ "Vuoto",
    /* ja */ "空",
    /* ko */ "비어 있음",
    /* es */ "Vacío",
    /* nl */ "Leeg",
    /* ru */ "Пусто",
    /* zh */ "空",
    /* fi */ "Tyhjä",
    /* cs */ "Prázdné",
    /* pl */ "Puste",
});

// The main window's label that opens the sub-page list.
const TextArray g_textMoreCaption({
    /* en */ "More...",
    /* fr */ "Plus...",
    /* de */ "Mehr...",
    /* it */ "Altro...",
    /* ja */ "その他...",
    /* ko */ "더 보기...",
    /* es */ "Más...",
    /* nl */ "Meer...",
    /* ru */ "Ещё...",
    /* zh */ "更多...",
    /* fi */ "Lisää...",
    /* cs */ "Další...",
    /* pl */ "Więcej...",
});
// clang-format on
