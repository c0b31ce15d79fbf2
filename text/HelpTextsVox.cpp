// Help texts of the voice rows of the settings grid: VOX sensitivities, VOX
// phone and intercom, HD intercom and voice, eight-way intercom, voice
// prompts and voice commands.
#include "text/HelpTexts.h"
#include "text/HelpTextsTable.h"

// clang-format off

CString GetHelpTextRevuIntercomVoxSensitivity(int language)
{
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Davo Intercom Vox Sensitivity (Default: 3)]\nThe adjustable Davo intercom VOX sensitivity starts voice transmission at one of 5 levels of voice sensitivity. The lower the sensitivity, the louder you must speak.",
        /* FR */ "[Sensibilité VOX de l'intercom Davo (par défaut : 3)]\nLa sensibilité VOX réglable de l'intercom Davo déclenche la transmission de la voix selon l'un des 5 niveaux de sensibilité vocale. Plus la sensibilité est faible, plus vous devez parler fort.",
        /* DE */ "[VOX-Empfindlichkeit Davo-Intercom (Standard: 3)]\nDie einstellbare VOX-Empfindlichkeit des Davo-Intercoms startet die Sprachübertragung auf einer von 5 Stufen der Sprachempfindlichkeit. Je niedriger die Empfindlichkeit, desto lauter müssen Sie sprechen.",
        /* IT */ "[Sensibilità VOX intercom Davo (predefinita: 3)]\nLa sensibilità VOX regolabile dell'intercom Davo avvia la trasmissione vocale a uno dei 5 livelli di sensibilità vocale. Più bassa è la sensibilità, più forte occorre parlare.",
        /* JA */ "[Davo インカム VOX 感度 (初期値: 3)]\n調整可能な Davo インカムの VOX 感度は、5 段階の音声感度のいずれかで音声送信を開始します。感度が低いほど、大きな声で話す必要があります。",
        /* KO */ "[Davo 인터콤 VOX 감도 (기본값: 3)]\n조정 가능한 Davo 인터콤 VOX 감도는 5단계의 음성 감도 중 하나로 음성 전송을 시작합니다. 감도가 낮을수록 더 크게 말해야 합니다.",
        /* ES */ "[Sensibilidad VOX del intercomunicador Davo (predeterminado: 3)]\nLa sensibilidad VOX ajustable del intercomunicador Davo inicia la transmisión de voz en uno de 5 niveles de sensibilidad de voz. Cuanto más baja sea la sensibilidad, más alto tendrá que hablar.",
        /* NL */ "[VOX-gevoeligheid Davo-intercom (standaard: 3)]\nDe instelbare VOX-gevoeligheid van de Davo-intercom start de spraakoverdracht op een van 5 niveaus van spraakgevoeligheid. Hoe lager de gevoeligheid, hoe luider u moet spreken.",
        /* RU */ "[Чувствительность VOX интеркома Davo (по умолчанию: 3)]\nРегулируемая чувствительность VOX интеркома Davo запускает передачу голоса на одном из 5 уровней чувствительности. Чем ниже чувствительность, тем громче нужно говорить.",
        /* ZH */ "[Davo 对讲 VOX 灵敏度（默认值：3）]\n可调节的 Davo 对讲 VOX 灵敏度以 5 个语音灵敏度级别之一启动语音传输。灵敏度越低，您需要说话的声音越大。",
        /* FI */ "[Davo-sisäpuhelimen VOX-herkkyys (oletus: 3)]\nDavo-sisäpuhelimen säädettävä VOX-herkkyys käynnistää puheen lähetyksen yhdellä viidestä puheherkkyyden tasosta. Mitä pienempi herkkyys, sitä kovempaa sinun on puhuttava.",
        /* CS */ "[Citlivost VOX interkomu Davo (výchozí: 3)]\nNastavitelná citlivost VOX interkomu Davo spouští přenos hlasu na jedné z 5 úrovní citlivosti na hlas. Čím nižší citlivost, tím hlasitěji musíte mluvit.",
        /* PL */ "[Czułość VOX interkomu Davo (domyślnie: 3)]\nRegulowana czułość VOX interkomu Davo uruchamia transmisję głosu na jednym z 5 poziomów czułości. Im niższa czułość, tym głośniej trzeba mówić.",
    }};
    // PickHelpText indexes the table with the row that SelectTextLanguage returns for language and
    // builds a CString from that literal. Every row of this table has its own text, so no language
    // here falls back to English.
    return PickHelpText(texts, language);
}

// Returns the help text for the phone VOX sensitivity row. Its levels run from 1 (lowest) to 5
// (highest), with 3 named as the default. The literal is returned as stored, with \n breaks
// between the bracketed caption, the body and the default line.
CString GetHelpTextVoxSensitivityPhone(int language)
{
    // All thirteen rows hold text, so English is never substituted here. To withdraw one
    // translation, put SHOWS_ENGLISH in its place rather than deleting the line. Deleting it would
    // move every later language onto its neighbour's text.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[VOX Sensitivity]\nThis sets the VOX sensitivity level for VOX Phone. Level 1 is the lowest sensitivity and level 5 the highest.\nDefault: 3.",
        /* FR */ "[Sensibilité VOX]\nCe réglage définit le niveau de sensibilité VOX du téléphone VOX. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 5 à la plus élevée.\nPar défaut : 3.",
        /* DE */ "[VOX-Empfindlichkeit]\nHier stellen Sie die VOX-Empfindlichkeitsstufe für VOX-Telefon ein. Stufe 1 ist die niedrigste Empfindlichkeit und Stufe 5 die höchste.\nStandard: 3.",
        /* IT */ "[Sensibilità VOX]\nImposta il livello di sensibilità VOX per Telefono VOX. Il livello 1 è la sensibilità più bassa e il livello 5 la più alta.\nPredefinito: 3.",
        /* JA */ "[VOX感度]\nVOX電話の VOX感度レベルを設定します。レベル 1 が最も低い感度、レベル 5 が最も高い感度です。\n初期値: 3",
        /* KO */ "[VOX 감도]\nVOX 전화의 VOX 감도 레벨을 설정합니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.\n기본값: 3",
        /* ES */ "[Sensibilidad VOX]\nEstablece el nivel de sensibilidad VOX del Teléfono VOX. El nivel 1 es la sensibilidad más baja y el nivel 5, la más alta.\nPredeterminado: 3.",
        /* NL */ "[VOX-gevoeligheid]\nHiermee stelt u het VOX-gevoeligheidsniveau voor VOX-telefoon in. Niveau 1 is de laagste gevoeligheid en niveau 5 de hoogste.\nStandaard: 3.",
        /* RU */ "[Чувствительность VOX]\nЗадаёт уровень чувствительности функции «VOX-телефон». Уровень 1 — самая низкая чувствительность, уровень 5 — самая высокая.\nПо умолчанию: 3.",
        /* ZH */ "[VOX 灵敏度]\n设置 VOX 电话的 VOX 灵敏度级别。级别 1 灵敏度最低，级别 5 灵敏度最高。\n默认值：3。",
        /* FI */ "[VOX-herkkyys]\nTällä asetetaan VOX-puhelimen VOX-herkkyystaso. Taso 1 on pienin herkkyys ja taso 5 suurin.\nOletus: 3.",
        /* CS */ "[Citlivost VOX]\nNastavuje úroveň citlivosti VOX pro VOX telefonu. Úroveň 1 je nejnižší citlivost a úroveň 5 nejvyšší.\nVýchozí: 3.",
        /* PL */ "[Czułość VOX]\nUstawia poziom czułości VOX dla funkcji Telefon VOX. Poziom 1 to najniższa czułość, a poziom 5 najwyższa.\nDomyślnie: 3.",
    }};
    // The lookup matches the other getters. The language argument goes to PickHelpText unchecked,
    // and any range handling happens in SelectTextLanguage there.
    return PickHelpText(texts, language);
}

// Describes a 5-to-1 scale shared by phone VOX and intercom VOX, listed from most to least
// sensitive. The high/medium/low text below describes three named levels instead.
CString GetHelpTextVoxSensitivityFiveToOne(int language)
{
    // The Czech and Polish rows hold SHOWS_ENGLISH. Only the other eleven rows, English through
    // Finnish, have text of their own.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[VOX Sensitivity]\nSetting of the sensitivity level for phone VOX and intercom VOX, from 5 (highest level of sensitivity) to 1 (lowest level).",
        /* FR */ "[Sensibilité VOX]\nRéglage du niveau de sensibilité du téléphone VOX et de l'intercom VOX, de 5 (niveau de sensibilité le plus élevé) à 1 (niveau le plus bas).",
        /* DE */ "[VOX-Empfindlichkeit]\nEinstellung der Empfindlichkeitsstufe für VOX-Telefon und VOX-Intercom, von 5 (höchste Empfindlichkeitsstufe) bis 1 (niedrigste Stufe).",
        /* IT */ "[Sensibilità VOX]\nImpostazione del livello di sensibilità per Telefono VOX e Intercom VOX, da 5 (livello di sensibilità più alto) a 1 (livello più basso).",
        /* JA */ "[VOX感度]\n電話 VOX とインカム VOX の感度レベルを 5 (最も高い感度) から 1 (最も低いレベル) までの範囲で設定します。",
        /* KO */ "[VOX 감도]\n전화 VOX 및 인터콤 VOX의 감도 레벨을 5(가장 높은 감도)에서 1(가장 낮은 레벨)까지 설정합니다.",
        /* ES */ "[Sensibilidad VOX]\nAjuste del nivel de sensibilidad del Teléfono VOX y del Intercomunicador VOX, de 5 (nivel de sensibilidad más alto) a 1 (nivel más bajo).",
        /* NL */ "[VOX-gevoeligheid]\nInstelling van het gevoeligheidsniveau voor telefoon-VOX en intercom-VOX, van 5 (hoogste gevoeligheidsniveau) tot 1 (laagste niveau).",
        /* RU */ "[Чувствительность VOX]\nНастройка уровня чувствительности VOX телефона и VOX интеркома от 5 (самый высокий уровень чувствительности) до 1 (самый низкий уровень).",
        /* ZH */ "[VOX 灵敏度]\n设置电话 VOX 和对讲 VOX 的灵敏度级别，从 5（最高灵敏度）到 1（最低级别）。",
        /* FI */ "[VOX-herkkyys]\nPuhelin-VOXin ja sisäpuhelin-VOXin herkkyystason asetus väliltä 5 (suurin herkkyys) – 1 (pienin taso).",
        /* CS */ SHOWS_ENGLISH,
        /* PL */ SHOWS_ENGLISH,
    }};
    // Worked trace: for the Polish row the pointer is SHOWS_ENGLISH (nullptr), so the test in
    // PickHelpText fails and texts[UI_LANG_ENGLISH] is returned. For the Finnish row the pointer
    // is non-null, so the Finnish literal is returned as it stands.
    return PickHelpText(texts, language);
}

// Help text for a VOX sensitivity with three named levels, High, Medium and Low, naming Medium as
// the default. It covers phone VOX and intercom VOX together in one sentence.
CString GetHelpTextVoxSensitivityHighMediumLow(int language)
{
    // Unlike the 5-to-1 table, every row here is translated, Czech and Polish included, so no row
    // takes the English fallback.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[VOX Sensitivity]\nThe sensitivity of VOX Phone and VOX Intercom can be set to High, Medium or Low.\nDefault setting: Medium",
        /* FR */ "[Sensibilité VOX]\nLa sensibilité du téléphone VOX et de l'intercom VOX peut être réglée sur Élevé, Moyen ou Faible.\nRéglage par défaut : Moyen",
        /* DE */ "[VOX-Empfindlichkeit]\nDie Empfindlichkeit von VOX-Telefon und VOX-Intercom kann auf Hoch, Mittel oder Niedrig eingestellt werden.\nStandardeinstellung: Mittel",
        /* IT */ "[Sensibilità VOX]\nLa sensibilità di Telefono VOX e Intercom VOX può essere impostata su Alta, Media o Bassa.\nImpostazione predefinita: Media",
        /* JA */ "[VOX感度]\nVOX電話とVOXインカムの感度は、高、中、低に設定できます。\n初期設定: 中",
        /* KO */ "[VOX 감도]\nVOX 전화 및 VOX 인터콤의 감도는 높음, 보통, 낮음으로 설정할 수 있습니다.\n기본 설정: 보통",
        /* ES */ "[Sensibilidad VOX]\nLa sensibilidad del Teléfono VOX y del Intercomunicador VOX se puede ajustar en Alta, Media o Baja.\nAjuste predeterminado: Media",
        /* NL */ "[VOX-gevoeligheid]\nDe gevoeligheid van VOX-telefoon en VOX-intercom kan worden ingesteld op Hoog, Middel of Laag.\nStandaardinstelling: Middel",
        /* RU */ "[Чувствительность VOX]\nЧувствительность функций «VOX-телефон» и «VOX-интерком» можно установить на высокую, среднюю или низкую.\nЗначение по умолчанию: средняя",
        /* ZH */ "[VOX 灵敏度]\nVOX 电话和 VOX 对讲的灵敏度可设为高、中或低。\n默认设置：中",
        /* FI */ "[VOX-herkkyys]\nVOX-puhelimen ja VOX-sisäpuhelimen herkkyydeksi voi valita Korkea, Normaali tai Matala.\nOletusasetus: Normaali",
        /* CS */ "[Citlivost VOX]\nCitlivost VOX telefonu a VOX interkomu lze nastavit na vysokou, střední nebo nízkou.\nVýchozí nastavení: střední",
        /* PL */ "[Czułość VOX]\nCzułość funkcji Telefon VOX i Interkom VOX można ustawić na wysoką, średnią lub niską.\nUstawienie domyślne: średnia",
    }};
    // The result is a fresh CString built on each call from the chosen literal. The table itself
    // is constexpr and cannot be changed through it.
    return PickHelpText(texts, language);
}

// Help text for answering incoming calls by saying any word loudly enough. No row carries a %s
// marker, so the text can be shown without formatting.
CString GetHelpTextVoxPhone(int language)
{
    // No placeholder appears in any row and no row holds SHOWS_ENGLISH, so every language gets a
    // complete text ready for display.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[VOX Phone]\nIf enabled, this function allows to answer incoming calls by uttering any word sufficiently loudly.",
        /* FR */ "[Téléphone VOX]\nSi cette fonction est activée, vous pouvez répondre aux appels entrants en prononçant n'importe quel mot suffisamment fort.",
        /* DE */ "[VOX-Telefon]\nWenn diese Funktion aktiviert ist, können Sie eingehende Anrufe annehmen, indem Sie ein beliebiges Wort ausreichend laut sprechen.",
        /* IT */ "[Telefono VOX]\nSe attivata, questa funzione consente di rispondere alle chiamate in arrivo pronunciando una parola qualsiasi a voce sufficientemente alta.",
        /* JA */ "[VOX電話]\n有効にすると、任意の言葉を十分に大きな声で発することで着信に応答できます。",
        /* KO */ "[VOX 전화]\n활성화하면 아무 단어나 충분히 크게 말하여 수신 전화를 받을 수 있습니다.",
        /* ES */ "[Teléfono VOX]\nSi está activada, esta función permite contestar las llamadas entrantes pronunciando cualquier palabra con suficiente volumen.",
        /* NL */ "[VOX-telefoon]\nAls deze functie is ingeschakeld, kunt u inkomende oproepen beantwoorden door een willekeurig woord luid genoeg uit te spreken.",
        /* RU */ "[VOX-телефон]\nЕсли функция включена, вы можете ответить на входящий вызов, достаточно громко произнеся любое слово.",
        /* ZH */ "[VOX 电话]\n启用后，只需足够大声地说出任意词语即可接听来电。",
        /* FI */ "[VOX-puhelin]\nKun tämä toiminto on käytössä, voit vastata saapuviin puheluihin sanomalla minkä tahansa sanan riittävän kovaa.",
        /* CS */ "[VOX telefon]\nJe-li tato funkce zapnutá, můžete příchozí hovory přijmout tak, že dostatečně hlasitě vyslovíte libovolné slovo.",
        /* PL */ "[Telefon VOX]\nPo włączeniu tej funkcji możesz odbierać połączenia przychodzące, wypowiadając dowolne słowo wystarczająco głośno.",
    }};
    // The row is chosen by SelectTextLanguage inside PickHelpText, with the same English fallback
    // as every getter in this file.
    return PickHelpText(texts, language);
}

// Help text for switching the paired intercom's audio from standard to HD. Nothing here formats
// the text, so rows with a marker come back with it still in place.
CString GetHelpTextHdIntercom(int language)
{
    // Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish name the
    // feature through "%s" (its caption); the others spell the sentence out.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[HD Intercom]\nIf enabled, this function turns the audio quality of the coupled  intercom from standard to HD (High Definition)",
        /* FR */ "[Intercom HD]\nSi cette fonction est activée, elle fait passer la qualité audio de l'intercom couplé de standard à HD (haute définition).",
        /* DE */ "[HD-Intercom]\nWenn diese Funktion aktiviert ist, wird die Audioqualität des gekoppelten Intercoms von Standard auf HD (High Definition) umgestellt.",
        /* IT */ "[Intercom HD]\nSe attivata, questa funzione porta la qualità audio dell'intercom accoppiato da standard a HD (alta definizione).",
        /* JA */ "[HDインカム]\n%s を有効にすると、ペアリングしたインカムの音質が標準から HD (高解像度) に切り替わります。",
        /* KO */ "[HD 인터콤]\n%s 기능을 활성화하면 페어링된 인터콤의 음질이 표준에서 HD(고화질)로 바뀝니다.",
        /* ES */ "[Intercomunicador HD]\nSi está activada, esta función cambia la calidad de audio del intercomunicador emparejado de estándar a HD (alta definición).",
        /* NL */ "[HD-intercom]\nAls deze functie is ingeschakeld, wordt de geluidskwaliteit van de gekoppelde intercom van standaard naar HD (High Definition) gezet.",
        /* RU */ "[HD-интерком]\nЕсли функция %s включена, качество звука сопряжённого интеркома повышается со стандартного до HD (высокой чёткости).",
        /* ZH */ "[高清对讲]\n启用 %s 后，已配对对讲的音质将从标准提升为 HD（高清）。",
        /* FI */ "[HD-sisäpuhelin]\nKun %s on käytössä, pariliitetyn sisäpuhelimen äänenlaatu muuttuu vakiotasosta HD-tasoon (High Definition).",
        /* CS */ "[HD interkom]\nJe-li funkce %s zapnutá, změní se kvalita zvuku spárovaného interkomu ze standardní na HD (vysoké rozlišení).",
        /* PL */ "[Interkom HD]\nPo włączeniu funkcja %s zmienia jakość dźwięku sparowanego interkomu ze standardowej na HD (wysoka rozdzielczość).",
    }};
    // The language choice and any fallback both happen inside PickHelpText, so the result alone
    // does not tell whether it holds a %s. The six spelled-out rows have none and the other seven
    // have one each, so code that formats this text has to handle both cases.
    return PickHelpText(texts, language);
}

// Help text for the eight-way intercom option. When it is disabled, the defaults are tuned for
// four-way transmission; when it is enabled, the intercom settings are enhanced.
CString GetHelpTextEightWayIntercom(int language)
{
    // Every row, English included, holds %s twice, once in each sentence, and both stand for the
    // same caption. A printf-style formatter therefore needs that caption passed twice, in every
    // language.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Eight-way Intercom]\nIf %s is disabled, the default settings are optimized for four-way intercom transmission. When %s is enabled, the intercom settings are enhanced.",
        /* FR */ "[Intercom à 8 voies]\nSi %s est désactivé, les réglages par défaut sont optimisés pour une transmission intercom à 4 voies. Lorsque %s est activé, les réglages de l'intercom sont améliorés.",
        /* DE */ "[8-Wege-Intercom]\nWenn %s deaktiviert ist, sind die Standardeinstellungen für eine Intercom-Übertragung mit vier Teilnehmern optimiert. Wenn %s aktiviert ist, werden die Intercom-Einstellungen erweitert.",
        /* IT */ "[Intercom a 8 vie]\nSe %s è disattivato, le impostazioni predefinite sono ottimizzate per la trasmissione intercom a quattro vie. Quando %s è attivato, le impostazioni dell'intercom vengono potenziate.",
        /* JA */ "[8ウェイインカム]\n%s が無効の場合、初期設定は 4 ウェイのインカム通信に最適化されています。%s を有効にすると、インカムの設定が強化されます。",
        /* KO */ "[8인 인터콤]\n%s 기능이 비활성화되어 있으면 기본 설정이 4인 인터콤 전송에 최적화됩니다. %s 기능을 활성화하면 인터콤 설정이 향상됩니다.",
        /* ES */ "[Intercomunicador de ocho vías]\nSi %s está desactivado, los ajustes predeterminados están optimizados para la transmisión por intercomunicador de cuatro vías. Cuando %s está activado, los ajustes del intercomunicador se mejoran.",
        /* NL */ "[8-weg-intercom]\nAls %s is uitgeschakeld, zijn de standaardinstellingen geoptimaliseerd voor intercomoverdracht tussen vier personen. Wanneer %s is ingeschakeld, worden de intercominstellingen verbeterd.",
        /* RU */ "[Восьмисторонний интерком]\nЕсли функция %s отключена, настройки по умолчанию оптимизированы для четырёхсторонней связи по интеркому. Если функция %s включена, настройки интеркома расширяются.",
        /* ZH */ "[八方对讲]\n禁用 %s 时，默认设置针对四方对讲传输进行了优化。启用 %s 后，对讲设置将得到增强。",
        /* FI */ "[Kahdeksan hengen sisäpuhelin]\nKun %s on pois käytöstä, oletusasetukset on optimoitu neljän hengen sisäpuhelinyhteydelle. Kun %s on käytössä, sisäpuhelinasetuksia on parannettu.",
        /* CS */ "[Osmicestný interkom]\nJe-li funkce %s vypnutá, výchozí nastavení je optimalizováno pro čtyřcestný přenos interkomu. Je-li funkce %s zapnutá, nastavení interkomu se vylepší.",
        /* PL */ "[Interkom ośmiokierunkowy]\nGdy funkcja %s jest wyłączona, ustawienia domyślne są zoptymalizowane pod kątem czterokierunkowej transmisji interkomu. Gdy funkcja %s jest włączona, ustawienia interkomu zostają rozszerzone.",
    }};
    // The marker count is the same, two, in every row, so the language picked does not change how
    // many arguments formatting needs.
    return PickHelpText(texts, language);
}

// Help text for the voice prompt switch. It describes the off state, in which the system's audio
// messages are cut down to the essential ones.
CString GetHelpTextVoicePrompt(int language)
{
    // Plain text in every row, with no placeholder and no English fallback.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Voice Prompt]\nIf disabled, the audio messages of the system are reduced to essential and necessary messages.",
        /* FR */ "[Messages vocaux]\nSi cette fonction est désactivée, les messages audio du système sont réduits aux messages essentiels et nécessaires.",
        /* DE */ "[Sprachansagen]\nIst diese Funktion deaktiviert, gibt das System nur noch die wesentlichen und notwendigen Audiomeldungen aus.",
        /* IT */ "[Messaggi vocali]\nSe disattivata, i messaggi audio del sistema vengono ridotti a quelli essenziali e necessari.",
        /* JA */ "[音声ガイダンス]\n無効にすると、システムの音声メッセージが重要かつ必要なメッセージだけに減ります。",
        /* KO */ "[음성 안내]\n비활성화하면 시스템의 음성 메시지가 필수적이고 꼭 필요한 메시지로 줄어듭니다.",
        /* ES */ "[Avisos de voz]\nSi está desactivada, los mensajes de audio del sistema se reducen a los mensajes esenciales y necesarios.",
        /* NL */ "[Gesproken meldingen]\nAls deze functie is uitgeschakeld, geeft het systeem alleen nog de essentiële en noodzakelijke audiomeldingen.",
        /* RU */ "[Голосовые подсказки]\nЕсли функция отключена, звуковые сообщения системы сокращаются до самых важных и необходимых.",
        /* ZH */ "[语音提示]\n禁用后，系统的语音消息将减少为必要的基本消息。",
        /* FI */ "[Ääniopasteet]\nKun tämä on pois käytöstä, järjestelmän ääniviestit rajoitetaan olennaisiin ja välttämättömiin viesteihin.",
        /* CS */ "[Hlasové výzvy]\nJe-li tato funkce vypnutá, zvukové zprávy systému se omezí na podstatné a nezbytné zprávy.",
        /* PL */ "[Komunikaty głosowe]\nPo wyłączeniu komunikaty dźwiękowe systemu zostają ograniczone do najważniejszych i niezbędnych.",
    }};
    // Returns the selected row's literal through PickHelpText, the same way as the other getters.
    return PickHelpText(texts, language);
}

// Help text for VOX intercom: once systems are already paired, saying any word loudly enough opens
// the intercom connection.
CString GetHelpTextVoxIntercom(int language)
{
    // Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish name the
    // feature twice through "%s" (its caption); the others spell it out.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[VOX Intercom]\nIf enabled, and with systems already paired up, this function allows the intercom connection by uttering any word sufficiently loudly. ",
        /* FR */ "[Intercom VOX]\nSi cette fonction est activée et que les systèmes sont déjà appairés, elle permet d'établir la connexion intercom en prononçant n'importe quel mot suffisamment fort.",
        /* DE */ "[VOX-Intercom]\nWenn diese Funktion aktiviert ist und die Systeme bereits gekoppelt sind, können Sie die Intercom-Verbindung herstellen, indem Sie ein beliebiges Wort ausreichend laut sprechen.",
        /* IT */ "[Intercom VOX]\nSe attivata, e con i sistemi già accoppiati, questa funzione consente di avviare la connessione intercom pronunciando una parola qualsiasi a voce sufficientemente alta.",
        /* JA */ "[VOXインカム]\n%s を有効にすると、任意の言葉を十分に大きな声で発するだけでインカム接続を開始できます。%s は、システムがすでにペアリングされている場合に機能します。",
        /* KO */ "[VOX 인터콤]\n%s 기능을 활성화하면 아무 단어나 충분히 크게 말하기만 해도 인터콤 연결을 시작할 수 있습니다. %s 기능은 시스템이 이미 페어링되어 있을 때 작동합니다.",
        /* ES */ "[Intercomunicador VOX]\nSi está activada, y con los sistemas ya emparejados, esta función permite establecer la conexión por intercomunicador pronunciando cualquier palabra con suficiente volumen.",
        /* NL */ "[VOX-intercom]\nAls deze functie is ingeschakeld en de systemen al zijn gekoppeld, kunt u de intercomverbinding tot stand brengen door een willekeurig woord luid genoeg uit te spreken.",
        /* RU */ "[VOX-интерком]\nЕсли функция %s включена, соединение по интеркому устанавливается, когда вы достаточно громко произносите любое слово. Функция %s работает, если системы уже сопряжены.",
        /* ZH */ "[VOX 对讲]\n启用 %s 后，只需足够大声地说出任意词语即可建立对讲连接。%s 在系统已配对的情况下才能使用。",
        /* FI */ "[VOX-sisäpuhelin]\nKun %s on käytössä, sisäpuhelinyhteys muodostuu, kun sanot minkä tahansa sanan riittävän kovaa. %s toimii, kun järjestelmät on jo pariliitetty.",
        /* CS */ "[VOX interkom]\nJe-li funkce %s zapnutá, spojení interkomu navážete tak, že dostatečně hlasitě vyslovíte libovolné slovo. Funkce %s funguje, jsou-li systémy již spárované.",
        /* PL */ "[Interkom VOX]\nPo włączeniu funkcji %s połączenie przez interkom nawiązuje się po wypowiedzeniu dowolnego słowa wystarczająco głośno. Funkcja %s działa, gdy systemy są już sparowane.",
    }};
    // The number of markers in the result depends on the row picked: two in the rows that use the
    // caption and zero in the English row and the other spelled-out rows.
    return PickHelpText(texts, language);
}

// Help text for HD Voice, which raises hands-free audio quality from normal to HD. Several rows,
// among them German, Italian, Korean, Russian and Chinese, keep the name HD Voice untranslated.
CString GetHelpTextHdVoice(int language)
{
    // No marker and no SHOWS_ENGLISH row, so every language has its own complete text.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[HD Voice]\nHD Voice converts Hands-Free audio quality from normal to HD.",
        /* FR */ "[Voix HD]\nLa voix HD fait passer la qualité audio des appels mains libres de normale à HD.",
        /* DE */ "[HD Voice]\nHD Voice verbessert die Audioqualität beim Freisprechen von normal auf HD.",
        /* IT */ "[HD Voice]\nHD Voice porta la qualità audio del vivavoce da normale a HD.",
        /* JA */ "[HDボイス]\nHDボイスは、ハンズフリー通話の音質を通常から HD に変換します。",
        /* KO */ "[HD Voice]\nHD Voice는 핸즈프리 통화 음질을 일반에서 HD로 바꿉니다.",
        /* ES */ "[Voz HD]\nVoz HD convierte la calidad de audio de manos libres de normal a HD.",
        /* NL */ "[HD-spraak]\nHD-spraak zet de geluidskwaliteit van handsfree bellen om van normaal naar HD.",
        /* RU */ "[HD Voice]\nФункция HD Voice повышает качество звука громкой связи с обычного до HD.",
        /* ZH */ "[HD Voice]\nHD Voice可将免提通话音质从普通提升为高清。",
        /* FI */ "[HD-puhe]\nHD-puhe muuttaa handsfree-äänen laadun normaalista HD-laatuun.",
        /* CS */ "[HD hlas]\nHD hlas převádí kvalitu zvuku handsfree z normální na HD.",
        /* PL */ "[Głos HD]\nGłos HD zmienia jakość dźwięku w trybie głośnomówiącym z normalnej na HD.",
    }};
    // Returns the selected row as a CString through PickHelpText.
    return PickHelpText(texts, language);
}

// Help text for the headset's voice command feature, which carries out operations by voice so the
// headset can be run hands-free through voice recognition.
CString GetHelpTextVoiceCommand(int language)
{
    // Like every table in this file except the 5-to-1 sensitivity text, this one has a literal in
    // every row. So only that one text relies on the English fallback.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Voice Command]\nThe voice command of the headset lets you carry out certain operations by voice, so you can control the headset completely hands-free through voice recognition.",
        /* FR */ "[Commande vocale]\nLa commande vocale du casque vous permet d'effectuer certaines opérations à la voix, de sorte que vous pouvez contrôler le casque entièrement en mains libres grâce à la reconnaissance vocale.",
        /* DE */ "[Sprachbefehl]\nMit den Sprachbefehlen des Headsets führen Sie bestimmte Vorgänge per Stimme aus, sodass Sie das Headset dank Spracherkennung vollständig freihändig bedienen können.",
        /* IT */ "[Comando vocale]\nIl comando vocale dell'auricolare consente di eseguire determinate operazioni con la voce, in modo da controllare l'auricolare completamente a mani libere grazie al riconoscimento vocale.",
        /* JA */ "[音声コマンド]\nヘッドセットの音声コマンドを使うと、特定の操作を声で実行できるため、音声認識によってヘッドセットを完全にハンズフリーで操作できます。",
        /* KO */ "[음성 명령]\n헤드셋의 음성 명령으로 특정 작업을 음성으로 수행할 수 있으므로, 음성 인식을 통해 헤드셋을 완전히 핸즈프리로 제어할 수 있습니다.",
        /* ES */ "[Comando de voz]\nEl comando de voz del auricular le permite realizar determinadas operaciones con la voz, de modo que puede controlar el auricular completamente en manos libres mediante el reconocimiento de voz.",
        /* NL */ "[Spraakopdracht]\nMet de spraakopdrachten van de headset voert u bepaalde handelingen met uw stem uit, zodat u de headset dankzij spraakherkenning volledig handsfree kunt bedienen.",
        /* RU */ "[Голосовые команды]\nГолосовые команды гарнитуры позволяют выполнять некоторые операции голосом, поэтому гарнитурой можно управлять полностью без рук благодаря распознаванию речи.",
        /* ZH */ "[语音命令]\n耳机的语音命令可让您通过语音执行某些操作，从而借助语音识别完全免提地控制耳机。",
        /* FI */ "[Äänikomento]\nKuulokkeen äänikomennoilla voit suorittaa tiettyjä toimintoja äänelläsi, joten voit ohjata kuuloketta täysin handsfree-tilassa puheentunnistuksen avulla.",
        /* CS */ "[Hlasový příkaz]\nHlasové příkazy náhlavní soupravy umožňují provádět některé operace hlasem, takže soupravu můžete díky rozpoznávání řeči ovládat zcela bez použití rukou.",
        /* PL */ "[Polecenia głosowe]\nPolecenia głosowe zestawu słuchawkowego pozwalają wykonywać niektóre operacje głosem, dzięki czemu możesz sterować zestawem całkowicie bez użycia rąk za pomocą rozpoznawania mowy.",
    }};
    // Same lookup as above: the row comes from SelectTextLanguage, with English used only for a
    // SHOWS_ENGLISH entry.
    return PickHelpText(texts, language);
}

// clang-format on
