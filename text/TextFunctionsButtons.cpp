// Button and menu captions, answers, the device's button names, page titles
// and the texts of the About box.
#include "text/TextFunctions.h"
#include "text/TextFunctionsTable.h"

// clang-format off
CString GetTextOk(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "OK",
        /* fr */ "OK",
        /* de */ "OK",
        /* it */ "OK",
        /* ja */ "OK",
        /* ko */ "확인",
        /* es */ "OK",
        /* nl */ "OK",
        /* ru */ "OK",
        /* zh */ "OK",
        /* fi */ "OK",
        /* cs */ "OK",
        /* pl */ "OK",
    };
    return SelectText(texts, language);
}

CString GetTextCancel(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "CANCEL",
        /* fr */ "ANNULER",
        /* de */ "ABBRECHEN",
        /* it */ "ANNULLA",
        /* ja */ "キャンセル",
        /* ko */ "취소",
        /* es */ "CANCELAR",
        /* nl */ "ANNULEREN",
        /* ru */ "ОТМЕНА",
        /* zh */ "取消",
        /* fi */ "PERUUTA",
        /* cs */ "ZRUŠIT",
        /* pl */ "ANULUJ",
    };
    return SelectText(texts, language);
}

CString GetTextYes(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "YES",
        /* fr */ "OUI",
        /* de */ "JA",
        /* it */ "SÌ",
        /* ja */ "はい",
        /* ko */ "예",
        /* es */ "SÍ",
        /* nl */ "JA",
        /* ru */ "ДА",
        /* zh */ "是",
        /* fi */ "KYLLÄ",
        /* cs */ "ANO",
        /* pl */ "TAK",
    };
    return SelectText(texts, language);
}

CString GetTextNo(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "NO",
        /* fr */ "NON",
        /* de */ "NEIN",
        /* it */ "NO",
        /* ja */ "いいえ",
        /* ko */ "아니요",
        /* es */ "NO",
        /* nl */ "NEE",
        /* ru */ "НЕТ",
        /* zh */ "否",
        /* fi */ "EI",
        /* cs */ "NE",
        /* pl */ "NIE",
    };
    return SelectText(texts, language);
}

CString GetTextBack(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "BACK",
        /* fr */ "RETOUR",
        /* de */ "ZURÜCK",
        /* it */ "INDIETRO",
        /* ja */ "戻る",
        /* ko */ "이전",
        /* es */ "ATRÁS",
        /* nl */ "TERUG",
        /* ru */ "НАЗАД",
        /* zh */ "上一步",
        /* fi */ "TAKAISIN",
        /* cs */ "ZPĚT",
        /* pl */ "WSTECZ",
    };
    return SelectText(texts, language);
}

CString GetTextNext(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "NEXT",
        /* fr */ "SUIVANT",
        /* de */ "WEITER",
        /* it */ "AVANTI",
        /* ja */ "次へ",
        /* ko */ "다음",
        /* es */ "SIGUIENTE",
        /* nl */ "VERDER",
        /* ru */ "ДАЛЕЕ",
        /* zh */ "下一步",
        /* fi */ "SEURAAVA",
        /* cs */ "DALŠÍ",
        /* pl */ "DALEJ",
    };
    return SelectText(texts, language);
}

CString GetTextNewDevice(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "NEW DEVICE",
        /* fr */ "AUTRE APPAREIL",
        /* de */ "NEUES GERÄT",
        /* it */ "NUOVA UNITÀ",
        /* ja */ "別のデバイス",
        /* ko */ "새 장치",
        /* es */ "OTRO DISPOSITIVO",
        /* nl */ "NIEUW APPARAAT",
        /* ru */ "НОВОЕ УСТР.",
        /* zh */ "新设备",
        /* fi */ "UUSI LAITE",
        /* cs */ "NOVÉ ZAŘÍZENÍ",
        /* pl */ "INNE URZĄDZENIE",
    };
    return SelectText(texts, language);
}

CString GetTextUpdate(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "UPDATE",
        /* fr */ "METTRE À JOUR",
        /* de */ "AKTUALISIEREN",
        /* it */ "AGGIORNA",
        /* ja */ "アップデート",
        /* ko */ "업데이트",
        /* es */ "ACTUALIZAR",
        /* nl */ "BIJWERKEN",
        /* ru */ "ОБНОВИТЬ",
        /* zh */ "更新",
        /* fi */ "PÄIVITÄ",
        /* cs */ "AKTUALIZOVAT",
        /* pl */ "AKTUALIZUJ",
    };
    return SelectText(texts, language);
}

CString GetTextRestore(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "RESTORE",
        /* fr */ "RESTAURER",
        /* de */ "WIEDERHERSTELLEN",
        /* it */ "RIPRISTINA",
        /* ja */ "復元",
        /* ko */ "복원",
        /* es */ "RESTAURAR",
        /* nl */ "HERSTELLEN",
        /* ru */ "ВОССТАНОВИТЬ",
        /* zh */ "恢复",
        /* fi */ "PALAUTA",
        /* cs */ "OBNOVIT",
        /* pl */ "PRZYWRÓĆ",
    };
    return SelectText(texts, language);
}

CString GetTextSendEmail(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "SEND Email",
        /* fr */ "ENVOYER e-mail",
        /* de */ "E-Mail SENDEN",
        /* it */ "INVIA e-mail",
        /* ja */ "メール送信",
        /* ko */ "이메일 보내기",
        /* es */ "ENVIAR correo",
        /* nl */ "E-mail STUREN",
        /* ru */ "ОТПРАВИТЬ",
        /* zh */ "发送电子邮件",
        /* fi */ "LÄHETÄ s-posti",
        /* cs */ "ODESLAT e-mail",
        /* pl */ "WYŚLIJ e-mail",
    };
    return SelectText(texts, language);
}

CString GetTextManagerSoftwareLanguage(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Manager Software Language",
        /* fr */ "Langue du logiciel Manager",
        /* de */ "Sprache der Manager-Software",
        /* it */ "Lingua del software Manager",
        /* ja */ "マネージャーソフトウェアの言語",
        /* ko */ "매니저 소프트웨어 언어",
        /* es */ "Idioma del software Manager",
        /* nl */ "Taal van de Manager-software",
        /* ru */ "Язык программы Manager",
        /* zh */ "管理器软件语言",
        /* fi */ "Manager-ohjelmiston kieli",
        /* cs */ "Jazyk softwaru Manager",
        /* pl */ "Język oprogramowania Manager",
    };
    return SelectText(texts, language);
}

// The device's button names sit inside "Press and hold the %s ..." and keep
// the grammatical case and article that each language's sentence needs.
CString GetTextJogDial(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Jog Dial",
        /* fr */ "Molette",
        /* de */ "das Jog-Dial",
        /* it */ "il selettore",
        /* ja */ "ジョグダイヤル",
        /* ko */ "조그 다이얼",
        /* es */ "el selector giratorio",
        /* nl */ "het draaiwiel",
        /* ru */ "колесико прокрутки",
        /* zh */ "旋钮",
        /* fi */ "säätörulla",
        /* cs */ "otočný ovladač",
        /* pl */ "pokrętło",
    };
    return SelectText(texts, language);
}

CString GetTextPhoneButton(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Phone Button",
        /* fr */ "le Bouton Téléphone",
        /* de */ "die Telefontaste",
        /* it */ "il tasto Telefono",
        /* ja */ "電話ボタン",
        /* ko */ "전화 버튼",
        /* es */ "el botón del teléfono",
        /* nl */ "de telefoonknop",
        /* ru */ "кнопку телефона",
        /* zh */ "电话按钮",
        /* fi */ "puhelinpainike",
        /* cs */ "tlačítko telefonu",
        /* pl */ "przycisk telefonu",
    };
    return SelectText(texts, language);
}

CString GetTextCenterButton(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Center Button",
        /* fr */ "le Bouton Central",
        /* de */ "die Mitteltaste",
        /* it */ "il tasto centrale",
        /* ja */ "センターボタン",
        /* ko */ "센터 버튼",
        /* es */ "el botón central",
        /* nl */ "de middelste knop",
        /* ru */ "центральную кнопку",
        /* zh */ "中央按钮",
        /* fi */ "keskipainike",
        /* cs */ "středové tlačítko",
        /* pl */ "przycisk środkowy",
    };
    return SelectText(texts, language);
}

CString GetTextPlusButton(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "[+] Button",
        /* fr */ "le Bouton [+]",
        /* de */ "die [+]-Taste",
        /* it */ "il tasto [+]",
        /* ja */ "[+]ボタン",
        /* ko */ "[+] 버튼",
        /* es */ "el botón [+]",
        /* nl */ "de [+]-knop",
        /* ru */ "кнопку [+]",
        /* zh */ "[+]按钮",
        /* fi */ "[+] -painike",
        /* cs */ "tlačítko [+]",
        /* pl */ "przycisk [+]",
    };
    return SelectText(texts, language);
}

CString GetTextMinusButton(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "[-] Button",
        /* fr */ "le Bouton [-]",
        /* de */ "die [-]-Taste",
        /* it */ "il tasto [-]",
        /* ja */ "[-]ボタン",
        /* ko */ "[-] 버튼",
        /* es */ "el botón [-]",
        /* nl */ "de [-]-knop",
        /* ru */ "кнопку [-]",
        /* zh */ "[-]按钮",
        /* fi */ "[-] -painike",
        /* cs */ "tlačítko [-]",
        /* pl */ "przycisk [-]",
    };
    return SelectText(texts, language);
}

CString GetTextLButton(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "[L] Button",
        /* fr */ "le Bouton [L]",
        /* de */ "die [L]-Taste",
        /* it */ "il tasto [L]",
        /* ja */ "[L]ボタン",
        /* ko */ "[L] 버튼",
        /* es */ "el botón [L]",
        /* nl */ "de [L]-knop",
        /* ru */ "кнопку [L]",
        /* zh */ "[L]按钮",
        /* fi */ "[Vasen] -painike",
        /* cs */ "tlačítko [L]",
        /* pl */ "przycisk [L]",
    };
    return SelectText(texts, language);
}

CString GetTextRButton(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "[R] Button",
        /* fr */ "le Bouton [R]",
        /* de */ "die [R]-Taste",
        /* it */ "il tasto [R]",
        /* ja */ "[R]ボタン",
        /* ko */ "[R] 버튼",
        /* es */ "el botón [R]",
        /* nl */ "de [R]-knop",
        /* ru */ "кнопку [R]",
        /* zh */ "[R]按钮",
        /* fi */ "[Oikea] -painike",
        /* cs */ "tlačítko [R]",
        /* pl */ "przycisk [R]",
    };
    return SelectText(texts, language);
}

CString GetTextPttButton(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "PTT Button",
        /* fr */ "le Bouton PTT",
        /* de */ "die PTT-Taste",
        /* it */ "il tasto PTT",
        /* ja */ "PTTボタン",
        /* ko */ "PTT 버튼",
        /* es */ "el botón PTT",
        /* nl */ "de PTT-knop",
        /* ru */ "кнопку PTT",
        /* zh */ "PTT按钮",
        /* fi */ "PTT-painike",
        /* cs */ "tlačítko PTT",
        /* pl */ "przycisk PTT",
    };
    return SelectText(texts, language);
}

CString GetTextPairingButton(int language)
{
    static constexpr LanguageTexts texts = {
        /* en */ "Pairing Button",
        /* fr */ "le Bouton de couplage",
        /* de */ "die Kopplungstaste",
        /* it */ "il tasto di associazione",
        /* ja */ "ペアリングボタン",
        /* ko */ "페어링 버튼",
        /* es */ "el botón de emparejamiento",
        /* nl */ "de koppelingsknop",
        /* ru */ "кнопку сопряжения",
        /* zh */ "配对按钮",
        /* fi */ "pariliitospainike",
        /* cs */ "tlačítko párování",
        /* pl */ "przycisk parowania",
    };
    return SelectText(texts, language);
}

// Page titles by WizardPage: welcome, recognition, firmware update, firmware
// restore, and the one title of the three setting pages.
CString GetTextPageTitle(int page, int language)
{
    static constexpr LanguageTexts titles[] = {
        {
            /* en */ "WELCOME",
            /* fr */ "BIENVENUE",
            /* de */ "WILLKOMMEN",
            /* it */ "BENVENUTO",
            /* ja */ "ようこそ",
            /* ko */ "환영합니다",
            /* es */ "BIENVENIDO",
            /* nl */ "WELKOM",
            /* ru */ "ПРИВЕТСТВИЕ",
            /* zh */ "欢迎",
            /* fi */ "TERVETULOA",
            /* cs */ "VÍTEJTE",
            /* pl */ "WITAMY",
        },
        {
            /* en */ "DEVICE RECOGNITION",
            /* fr */ "RECONNAISSANCE",
            /* de */ "GERÄTEERKENNUNG",
            /* it */ "RICONOSCIMENTO",
            /* ja */ "デバイス認識",
            /* ko */ "장치 인식",
            /* es */ "RECONOCIMIENTO",
            /* nl */ "HERKENNING",
            /* ru */ "РАСПОЗНАВАНИЕ",
            /* zh */ "设备识别",
            /* fi */ "LAITTEEN TUNNISTUS",
            /* cs */ "ROZPOZNÁNÍ ZAŘÍZENÍ",
            /* pl */ "ROZPOZNAWANIE",
        },
        {
            /* en */ "FIRMWARE UPDATE",
            /* fr */ "MISE À JOUR",
            /* de */ "FIRMWARE-UPDATE",
            /* it */ "AGGIORNAMENTO",
            /* ja */ "ファームウェア更新",
            /* ko */ "펌웨어 업데이트",
            /* es */ "ACTUALIZACIÓN",
            /* nl */ "FIRMWARE-UPDATE",
            /* ru */ "ОБНОВЛЕНИЕ",
            /* zh */ "固件更新",
            /* fi */ "PÄIVITYS",
            /* cs */ "AKTUALIZACE",
            /* pl */ "AKTUALIZACJA",
        },
        {
            /* en */ "FIRMWARE RESTORE",
            /* fr */ "RESTAURATION",
            /* de */ "WIEDERHERSTELLUNG",
            /* it */ "RIPRISTINO FIRMWARE",
            /* ja */ "ファームウェアの復元",
            /* ko */ "펌웨어 복원",
            /* es */ "RESTAURACIÓN",
            /* nl */ "FIRMWAREHERSTEL",
            /* ru */ "ВОССТАНОВЛЕНИЕ",
            /* zh */ "固件恢复",
            /* fi */ "PALAUTUS",
            /* cs */ "OBNOVENÍ FIRMWARU",
            /* pl */ "PRZYWRACANIE",
        },
        {
            /* en */ "DEVICE SETTING",
            /* fr */ "PARAMÈTRES",
            /* de */ "EINSTELLUNGEN",
            /* it */ "IMPOSTAZIONI",
            /* ja */ "デバイス設定",
            /* ko */ "장치 설정",
            /* es */ "CONFIGURACIÓN",
            /* nl */ "INSTELLINGEN",
            /* ru */ "НАСТРОЙКИ",
            /* zh */ "设备设置",
            /* fi */ "LAITTEEN ASETUKSET",
            /* cs */ "NASTAVENÍ ZAŘÍZENÍ",
            /* pl */ "USTAWIENIA",
        },
    };
    if (page < 1 || page > 7)
        return "MODE NOT AVAILABLE";
    return SelectText(titles[page < 5 ? page - 1 : 4], language);
}
// clang-format on

CString GetTextCopyright(int /*language*/)
{
    return "Copyright (C) 2012-2021 Tarvo Velmix. All rights reserved.";
}

CString GetTextProductTitle(int /*language*/)
{
    return "Tarvo Velmix Device Manager";
}
