// Texts of the FM radio settings.
// Each table lists the UI languages in UiLanguage order, tagged en, fr, de, it,
// ja, ko, es, nl, ru, zh, fi, cs, pl. Where a language shows the English text,
// the entry repeats it on purpose. Keep trademark signs and leading "▶ ".
#include "text/TextArrays.h"

// clang-format off
// Item i names the FM radio region whose code is i.
const TextArray g_textRadioRegionOptions({
    /* en */ {"Worldwide", "Americas", "Asia", "Australia", "Europe", "Japan"},
    /* fr */ {"Monde entier", "Amériques", "Asie", "Australie", "Europe", "Japon"},
    /* de */ {"Weltweit", "Amerika", "Asien", "Australien", "Europa", "Japan"},
    /* it */ {"Tutto il mondo", "Americhe", "Asia", "Australia", "Europa", "Giappone"},
    /* ja */ {"全世界", "南北アメリカ", "アジア", "オーストラリア", "ヨーロッパ", "日本"},
    /* ko */ {"전 세계", "아메리카", "아시아", "오스트레일리아", "유럽", "일본"},
    /* es */ {"Mundial", "América", "Asia", "Australia", "Europa", "Japón"},
    /* nl */ {"Wereldwijd", "Amerika", "Azië", "Australië", "Europa", "Japan"},
    /* ru */ {"Весь мир", "Америка", "Азия", "Австралия", "Европа", "Япония"},
    /* zh */ {"全球", "美洲", "亚洲", "澳大利亚", "欧洲", "日本"},
    /* fi */ {"Maailmanlaajuinen", "Amerikka", "Aasia", "Australia", "Eurooppa", "Japani"},
    /* cs */ {"Celosvětově", "Amerika", "Asie", "Austrálie", "Evropa", "Japonsko"},
    /* pl */ {"Cały świat", "Ameryka", "Azja", "Australia", "Europa", "Japonia"},
});

const TextArray g_textRadioRegionCaption({
    /* en */ "Radio Region",
    /* fr */ "Région radio",
    /* de */ "Radioregion",
    /* it */ "Regione radio",
    /* ja */ "ラジオ地域",
    /* ko */ "라디오 지역",
    /* es */ "Región de radio",
    /* nl */ "Radioregio",
    /* ru */ "Регион радио",
    /* zh */ "收音机区域",
    /* fi */ "Radioalue",
    /* cs */ "Oblast rádia",
    /* pl */ "Region radia",
});

const TextArray g_textRegionCaption({
    /* en */ "Region",
    /* fr */ "Région",
    /* de */ "Region",
    /* it */ "Regione",
    /* ja */ "地域",
    /* ko */ "지역",
    /* es */ "Región",
    /* nl */ "Regio",
    /* ru */ "Регион",
    /* zh */ "区域",
    /* fi */ "Alue",
    /* cs */ "Oblast",
    /* pl */ "Region",
});

const TextArray g_textFmRadioPresetsCaption({
    /* en */ "FM Radio Presets",
    /* fr */ "Présélections radio FM",
    /* de */ "UKW-Senderspeicher",
    /* it */ "Preselezioni radio FM",
    /* ja */ "FMラジオプリセット",
    /* ko */ "FM 라디오 프리셋",
    /* es */ "Presintonías de radio FM",
    /* nl */ "FM-radiovoorkeuzes",
    /* ru */ "Предустановки FM-радио",
    /* zh */ "FM 收音机预设",
    /* fi */ "FM-radion esiasetukset",
    /* cs */ "Předvolby rádia FM",
    /* pl */ "Zaprogramowane stacje radia FM",
});

// The name of the FM radio sub-page.
const TextArray g_textFmRadioCaption({
    /* en */ "FM Radio",
    /* fr */ "Radio FM",
    /* de */ "UKW-Radio",
    /* it */ "Radio FM",
    /* ja */ "FMラジオ",
    /* ko */ "FM 라디오",
    /* es */ "Radio FM",
    /* nl */ "FM-radio",
    /* ru */ "FM-радио",
    /* zh */ "FM 收音机",
    /* fi */ "FM-radio",
    /* cs */ "Rádio FM",
    /* pl */ "Radio FM",
});

// The FM radio feature's row: the sub-page's name but for German.
const TextArray g_textFmRadioFeatureCaption({
    /* en */ "FM Radio",
    /* fr */ "Radio FM",
    /* de */ "FM-Radio",
    /* it */ "Radio FM",
    /* ja */ "FMラジオ",
    /* ko */ "FM 라디오",
    /* es */ "Radio FM",
    /* nl */ "FM-radio",
    /* ru */ "FM-радио",
    /* zh */ "FM 收音机",
    /* fi */ "FM-radio",
    /* cs */ "Rádio FM",
    /* pl */ "Radio FM",
});

const TextArray g_textRdsAlternativeFrequenciesCaption({
    /* en */ "RDS AF (Alternative Frequencies)",
    /* fr */ "RDS AF (fréquences alternatives)",
    /* de */ "RDS AF (Alternativfrequenzen)",
    /* it */ "RDS AF (frequenze alternative)",
    /* ja */ "RDS AF (代替周波数)",
    /* ko */ "RDS AF (대체 주파수)",
    /* es */ "RDS AF (frecuencias alternativas)",
    /* nl */ "RDS AF (alternatieve frequenties)",
    /* ru */ "RDS AF (альтернативные частоты)",
    /* zh */ "RDS AF (备选频率)",
    /* fi */ "RDS AF (vaihtoehtoiset taajuudet)",
    /* cs */ "RDS AF (alternativní frekvence)",
    /* pl */ "RDS AF (częstotliwości alternatywne)",
});

const TextArray g_textFmRadioSettingsInactiveNote({
    /* en */ "The FM Radio settings are only active when the FM Radio feature is enabled.",
    /* fr */ "Les réglages de la radio FM ne sont actifs que lorsque la fonction Radio FM est activée.",
    /* de */ "Die UKW-Radio-Einstellungen sind nur aktiv, wenn die Funktion FM-Radio aktiviert ist.",
    /* it */ "Le impostazioni della radio FM sono attive solo quando la funzione radio FM è attivata.",
    /* ja */ "FMラジオの設定は、FMラジオ機能が有効な場合のみ有効です。",
    /* ko */ "FM 라디오 설정은 FM 라디오 기능이 활성화되어 있을 때만 적용됩니다.",
    /* es */ "Los ajustes de la radio FM solo están activos cuando la función de radio FM está activada.",
    /* nl */ "De FM-radio-instellingen zijn alleen actief als de FM-radiofunctie is ingeschakeld.",
    /* ru */ "Настройки FM-радио действуют, только когда функция FM-радио включена.",
    /* zh */ "仅当启用 FM 收音机功能时，FM 收音机设置才有效。",
    /* fi */ "FM-radion asetukset ovat käytössä vain, kun FM-radiotoiminto on otettu käyttöön.",
    /* cs */ "Nastavení rádia FM jsou aktivní, pouze když je funkce rádia FM zapnutá.",
    /* pl */ "Ustawienia radia FM są aktywne tylko wtedy, gdy funkcja radia FM jest włączona.",
});
// clang-format on
