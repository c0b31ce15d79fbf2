// Help texts of the grid rows that mix audio sources: smart volume, FM station
// guide, source priority, the Rirurivu and Varoduv overlay features and their
// volume management.
#include "text/HelpTexts.h"
#include "text/HelpTextsTable.h"

// clang-format off

CString GetHelpTextSmartVolumeControl(int language)
{
    // The table is a function-local static constexpr, so its thirteen entries are
    // constant-initialized at compile time and no construction or guard runs on each call. Entries
    // follow the tag order EN, FR, DE, IT, JA, KO, ES, NL, RU, ZH, FI, CS, PL, and only position
    // ties a string to a language: going by the tags, the seventh initializer is the ES text.
    // Every table in this file keeps that same order, so a new language has to be inserted at the
    // same position in all of them.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Smart Volume Control]\nWhen Smart Volume Control is enabled, the music and FM radio volumes change automatically with the level of the surrounding noise.",
        /* FR */ "[Contrôle intelligent du volume]\nLorsque le contrôle intelligent du volume est activé, le volume de la musique et de la radio FM s'adapte automatiquement au niveau du bruit ambiant.",
        /* DE */ "[Intelligente Lautstärkeregelung]\nWenn die intelligente Lautstärkeregelung aktiviert ist, passt sich die Lautstärke von Musik und UKW-Radio automatisch an den Pegel der Umgebungsgeräusche an.",
        /* IT */ "[Controllo intelligente del volume]\nQuando il controllo intelligente del volume è attivato, il volume della musica e della radio FM si adatta automaticamente al livello del rumore circostante.",
        /* JA */ "[スマート音量調整]\nスマート音量調整を有効にすると、音楽と FM ラジオの音量が周囲の騒音レベルに合わせて自動的に変わります。",
        /* KO */ "[스마트 볼륨 제어]\n스마트 볼륨 제어을 활성화하면 음악과 FM 라디오의 음량이 주변 소음 수준에 따라 자동으로 바뀝니다.",
        /* ES */ "[Control inteligente del volumen]\nCuando el control inteligente del volumen está activado, el volumen de la música y de la radio FM se adapta automáticamente al nivel del ruido ambiente.",
        /* NL */ "[Slimme volumeregeling]\nWanneer slimme volumeregeling is ingeschakeld, past het volume van muziek en FM-radio zich automatisch aan het niveau van het omgevingsgeluid aan.",
        /* RU */ "[Умная регулировка громкости]\nЕсли умная регулировка громкости включена, громкость музыки и FM-радио автоматически подстраивается под уровень окружающего шума.",
        /* ZH */ "[智能音量控制]\n启用智能音量控制后，音乐和 FM 收音机的音量会根据周围噪音的大小自动调整。",
        /* FI */ "[Älykäs äänenvoimakkuuden säätö]\nKun älykäs äänenvoimakkuuden säätö on käytössä, musiikin ja FM-radion äänenvoimakkuus mukautuu automaattisesti ympäristön melutasoon.",
        /* CS */ "[Chytré ovládání hlasitosti]\nJe-li chytré ovládání hlasitosti zapnuté, hlasitost hudby a rádia FM se automaticky přizpůsobuje úrovni okolního hluku.",
        /* PL */ "[Inteligentna regulacja głośności]\nGdy inteligentna regulacja głośności jest włączona, głośność muzyki i radia FM automatycznie dostosowuje się do poziomu hałasu otoczenia.",
    }};
    // The table and the caller's language value go to PickHelpText unchanged. This function adds
    // no range check or fallback of its own, so whatever happens for a language value outside the
    // thirteen tagged entries is decided inside PickHelpText. The chosen text comes back as a
    // CString value. Every getter in this file ends with this same call, so a change to how a
    // language is chosen belongs in PickHelpText, not in each getter.
    return PickHelpText(texts, language);
}

// The FM station guide text describes two states. When the setting is enabled, voice prompts
// announce station frequencies. When it is disabled, frequencies are still announced, but only
// during scanning. The text therefore never describes the setting as silencing announcements
// entirely. If the device behaviour behind this row changes, both sentences must be reworded in
// all thirteen entries so that no language describes a different rule.
CString GetHelpTextFmStationGuide(int language)
{
    // Each entry has the bracketed title, then "\n", then the body, so the title sits on its own
    // first line. The body has one sentence for the enabled state and one for the disabled state,
    // in that order in every language. The disabled sentence carries the scanning-only rule. DE
    // names the band "UKW" rather than FM in both the title and the body, so a search for "FM"
    // alone will not find that entry.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[FM Station Guide]\nWhen FM Station Guide is enabled, voice prompts announce the FM station frequencies. When it is disabled, the frequencies are announced only during scanning.",
        /* FR */ "[Guide des stations FM]\nLorsque le guide des stations FM est activé, des messages vocaux annoncent les fréquences des stations FM. Lorsqu'il est désactivé, les fréquences ne sont annoncées que pendant la recherche.",
        /* DE */ "[UKW-Senderansage]\nWenn die UKW-Senderansage aktiviert ist, werden die Frequenzen der UKW-Sender per Sprachansage angesagt. Wenn sie deaktiviert ist, werden die Frequenzen nur während des Suchlaufs angesagt.",
        /* IT */ "[Guida stazioni FM]\nQuando la guida stazioni FM è attivata, i messaggi vocali annunciano le frequenze delle stazioni FM. Quando è disattivata, le frequenze vengono annunciate solo durante la ricerca.",
        /* JA */ "[FM局ガイド]\nFM局ガイドを有効にすると、音声ガイダンスが FM 局の周波数を読み上げます。無効にすると、周波数はスキャン中にのみ読み上げられます。",
        /* KO */ "[FM 방송국 안내]\nFM 방송국 안내를 활성화하면 음성 안내가 FM 방송국 주파수를 알려 줍니다. 비활성화하면 주파수는 검색 중에만 안내됩니다.",
        /* ES */ "[Guía de emisoras FM]\nCuando la guía de emisoras FM está activada, los avisos de voz anuncian las frecuencias de las emisoras FM. Cuando está desactivada, las frecuencias solo se anuncian durante la búsqueda.",
        /* NL */ "[FM-zendergids]\nWanneer de FM-zendergids is ingeschakeld, kondigen gesproken meldingen de frequenties van FM-zenders aan. Wanneer deze is uitgeschakeld, worden de frequenties alleen tijdens het zoeken aangekondigd.",
        /* RU */ "[Гид по FM-станциям]\nЕсли гид по FM-станциям включён, голосовые подсказки объявляют частоты FM-станций. Если он отключён, частоты объявляются только во время поиска.",
        /* ZH */ "[FM 电台指南]\n启用 FM 电台指南后，语音提示会播报 FM 电台频率。禁用后，仅在搜台时播报频率。",
        /* FI */ "[FM-asemaopas]\nKun FM-asemaopas on käytössä, ääniopasteet kertovat FM-asemien taajuudet. Kun se on pois käytöstä, taajuudet kerrotaan vain haun aikana.",
        /* CS */ "[Průvodce stanicemi FM]\nJe-li průvodce stanicemi FM zapnutý, hlasové výzvy oznamují frekvence stanic FM. Je-li vypnutý, frekvence se oznamují jen během vyhledávání.",
        /* PL */ "[Przewodnik stacji FM]\nGdy przewodnik stacji FM jest włączony, komunikaty głosowe podają częstotliwości stacji FM. Gdy jest wyłączony, częstotliwości są podawane tylko podczas wyszukiwania.",
    }};
    // This uses the same pass-through as the other getters: the station-guide table and the
    // unmodified language value are handed to PickHelpText. The returned CString is whatever that
    // call selects.
    return PickHelpText(texts, language);
}

// The audio source priority text presents two mutually exclusive choices rather than an on/off
// switch. With intercom priority, music is muted for the length of an intercom conversation. With
// music priority, no intercom conversation can start while music plays. A third option or a mixed
// mode added to this row would need a new sentence in every language, because each body enumerates
// exactly these two outcomes.
CString GetHelpTextAudioSourcePriority(int language)
{
    // These are among the longer entries, with three body sentences per language: first the
    // choice, then the intercom-priority outcome, then the music-priority outcome. Translations
    // keep that order. The word for intercom varies by language, for example "intercomunicador" in
    // ES and "sisäpuhelin" in FI. Matching by keyword across languages is therefore unreliable,
    // and the tag comment is the only dependable way to find a given language.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Audio Source Priority]\nYou can give priority to either the intercom or music. With intercom priority, music is muted during an intercom conversation. With music priority, no intercom conversation is possible while music is playing.",
        /* FR */ "[Priorité des sources audio]\nVous pouvez donner la priorité à l'intercom ou à la musique. Avec la priorité à l'intercom, la musique est coupée pendant une conversation par intercom. Avec la priorité à la musique, aucune conversation par intercom n'est possible pendant la lecture de musique.",
        /* DE */ "[Priorität der Audioquellen]\nSie können entweder dem Intercom oder der Musik Vorrang geben. Bei Intercom-Vorrang wird die Musik während eines Intercom-Gesprächs stummgeschaltet. Bei Musik-Vorrang ist während der Musikwiedergabe kein Intercom-Gespräch möglich.",
        /* IT */ "[Priorità sorgente audio]\nÈ possibile dare la priorità all'intercom o alla musica. Con la priorità all'intercom, la musica viene silenziata durante una conversazione intercom. Con la priorità alla musica, durante la riproduzione della musica non è possibile alcuna conversazione intercom.",
        /* JA */ "[オーディオソースの優先順位]\nインカムと音楽のどちらを優先するかを選択できます。インカム優先の場合、インカムでの会話中は音楽がミュートされます。音楽優先の場合、音楽の再生中はインカムで会話できません。",
        /* KO */ "[오디오 소스 우선순위]\n인터콤과 음악 중 하나에 우선순위를 줄 수 있습니다. 인터콤 우선이면 인터콤 대화 중에 음악이 음소거됩니다. 음악 우선이면 음악이 재생되는 동안 인터콤 대화를 할 수 없습니다.",
        /* ES */ "[Prioridad de fuente de audio]\nPuede dar prioridad al intercomunicador o a la música. Con prioridad del intercomunicador, la música se silencia durante una conversación por intercomunicador. Con prioridad de la música, no es posible mantener una conversación por intercomunicador mientras suena la música.",
        /* NL */ "[Prioriteit audiobron]\nU kunt voorrang geven aan de intercom of aan muziek. Met intercomvoorrang wordt de muziek tijdens een intercomgesprek gedempt. Met muziekvoorrang is geen intercomgesprek mogelijk terwijl er muziek speelt.",
        /* RU */ "[Приоритет источника звука]\nПриоритет можно отдать интеркому или музыке. При приоритете интеркома музыка отключается во время разговора по интеркому. При приоритете музыки разговор по интеркому во время воспроизведения музыки невозможен.",
        /* ZH */ "[音频源优先级]\n您可以将优先权给予对讲或音乐。对讲优先时，对讲通话期间音乐将被静音。音乐优先时，播放音乐期间无法进行对讲通话。",
        /* FI */ "[Äänilähteen prioriteetti]\nVoit antaa etusijan joko sisäpuhelimelle tai musiikille. Kun sisäpuhelimella on etusija, musiikki mykistetään sisäpuhelinkeskustelun ajaksi. Kun musiikilla on etusija, sisäpuhelinkeskustelu ei ole mahdollinen musiikin soidessa.",
        /* CS */ "[Priorita zdroje zvuku]\nPřednost můžete dát interkomu, nebo hudbě. Při přednosti interkomu se hudba během hovoru přes interkom ztlumí. Při přednosti hudby není během přehrávání hudby hovor přes interkom možný.",
        /* PL */ "[Priorytet źródła dźwięku]\nPriorytet możesz nadać interkomowi lub muzyce. Przy priorytecie interkomu muzyka jest wyciszana podczas rozmowy przez interkom. Przy priorytecie muzyki rozmowa przez interkom nie jest możliwa podczas odtwarzania muzyki.",
    }};
    // Returns the selected priority text through PickHelpText. The table stays in static storage
    // across calls, so repeated calls do not rebuild the string literals.
    return PickHelpText(texts, language);
}

// This is the fuller of the two Rirurivu™ texts. It covers music, FM radio and GPS directions
// alongside the intercom, and it states what interrupts what when the feature is disabled. The
// shorter variant further down covers only intercom and music. Apart from the feature name, its
// body matches the Varoduv™ music/radio/GPS text word for word. A wording change to the shared
// description usually has to be made in both tables.
CString GetHelpTextRirurivuMusicRadioGps(int language)
{
    // Each body has two parts. The first sentence lists what the feature allows: uninterrupted
    // listening during an intercom conversation, and GPS directions heard over music or FM radio.
    // The second sentence gives the disabled-state interruptions in two directions: GPS interrupts
    // intercom, music and FM radio, and talking over the intercom interrupts music and FM radio.
    // Both lists must stay in step across the thirteen languages.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Rirurivu™]\nRirurivu™ lets you have an intercom conversation while listening to music, the FM radio and GPS directions without interruption, and hear GPS directions over music or the FM radio. When it is disabled, GPS directions interrupt the intercom, music and the FM radio, and talking over the intercom interrupts music and the FM radio.",
        /* FR */ "[Rirurivu™]\nRirurivu™ vous permet d'avoir une conversation par intercom tout en écoutant sans interruption de la musique, la radio FM et les indications GPS, et d'entendre les indications GPS par-dessus la musique ou la radio FM. Lorsque cette fonction est désactivée, les indications GPS interrompent l'intercom, la musique et la radio FM, et parler par l'intercom interrompt la musique et la radio FM.",
        /* DE */ "[Rirurivu™]\nMit Rirurivu™ können Sie ein Intercom-Gespräch führen, während Sie ohne Unterbrechung Musik, UKW-Radio und GPS-Anweisungen hören, und GPS-Anweisungen über Musik oder UKW-Radio hören. Ist die Funktion deaktiviert, unterbrechen GPS-Anweisungen Intercom, Musik und UKW-Radio, und Sprechen über das Intercom unterbricht Musik und UKW-Radio.",
        /* IT */ "[Rirurivu™]\nRirurivu™ consente di avere una conversazione intercom mentre si ascoltano senza interruzioni musica, radio FM e indicazioni GPS, e di sentire le indicazioni GPS sopra la musica o la radio FM. Quando è disattivato, le indicazioni GPS interrompono intercom, musica e radio FM, e parlare all'intercom interrompe musica e radio FM.",
        /* JA */ "[Rirurivu™]\nRirurivu™ を使用すると、音楽、FM ラジオ、GPS の案内を途切れることなく聞きながらインカムで会話でき、音楽や FM ラジオに重ねて GPS の案内を聞くことができます。無効にすると、GPS の案内がインカム、音楽、FM ラジオを中断し、インカムで話すと音楽と FM ラジオが中断されます。",
        /* KO */ "[Rirurivu™]\nRirurivu™를 사용하면 음악, FM 라디오, GPS 안내를 끊김 없이 들으면서 인터콤 대화를 할 수 있고, 음악이나 FM 라디오 위로 GPS 안내를 들을 수 있습니다. 비활성화하면 GPS 안내가 인터콤, 음악, FM 라디오를 중단시키고, 인터콤으로 말하면 음악과 FM 라디오가 중단됩니다.",
        /* ES */ "[Rirurivu™]\nRirurivu™ le permite mantener una conversación por intercomunicador mientras escucha sin interrupciones música, la radio FM y las indicaciones del GPS, y oír las indicaciones del GPS por encima de la música o la radio FM. Cuando está desactivado, las indicaciones del GPS interrumpen el intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.",
        /* NL */ "[Rirurivu™]\nMet Rirurivu™ kunt u een intercomgesprek voeren terwijl u zonder onderbreking naar muziek, FM-radio en GPS-aanwijzingen luistert, en GPS-aanwijzingen horen boven muziek of FM-radio. Wanneer het is uitgeschakeld, onderbreken GPS-aanwijzingen de intercom, muziek en FM-radio, en onderbreekt praten via de intercom muziek en FM-radio.",
        /* RU */ "[Rirurivu™]\nRirurivu™ позволяет разговаривать по интеркому, без перерывов слушая музыку, FM-радио и указания GPS, а также слышать указания GPS поверх музыки или FM-радио. Если функция отключена, указания GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.",
        /* ZH */ "[Rirurivu™]\nRirurivu™ 让您可以在不中断地收听音乐、FM 收音机和 GPS 导航指示的同时进行对讲通话，并可在音乐或 FM 收音机之上听到 GPS 导航指示。禁用后，GPS 导航指示会中断对讲、音乐和 FM 收音机，通过对讲讲话会中断音乐和 FM 收音机。",
        /* FI */ "[Rirurivu™]\nRirurivu™ mahdollistaa sisäpuhelinkeskustelun samalla, kun kuuntelet keskeytyksettä musiikkia, FM-radiota ja GPS-ohjeita, ja GPS-ohjeiden kuulemisen musiikin tai FM-radion päällä. Kun se on pois käytöstä, GPS-ohjeet keskeyttävät sisäpuhelimen, musiikin ja FM-radion, ja sisäpuhelimeen puhuminen keskeyttää musiikin ja FM-radion.",
        /* CS */ "[Rirurivu™]\nRirurivu™ vám umožní vést hovor přes interkom a přitom bez přerušení poslouchat hudbu, rádio FM a pokyny GPS a slyšet pokyny GPS přes hudbu nebo rádio FM. Je-li funkce vypnutá, pokyny GPS přerušují interkom, hudbu a rádio FM a mluvení přes interkom přerušuje hudbu a rádio FM.",
        /* PL */ "[Rirurivu™]\nRirurivu™ umożliwia prowadzenie rozmowy przez interkom podczas nieprzerwanego słuchania muzyki, radia FM i wskazówek GPS oraz słyszenie wskazówek GPS na tle muzyki lub radia FM. Gdy funkcja jest wyłączona, wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom przerywa muzykę i radio FM.",
    }};
    // The table and the language go to PickHelpText unchanged. Which Rirurivu™ variant a row shows
    // is decided by the caller's choice of getter, not by anything in this function.
    return PickHelpText(texts, language);
}

// This is the short Rirurivu™ variant. Its single body sentence covers only holding an intercom
// conversation while music plays without interruption. Unlike the fuller variant, it mentions
// neither FM radio nor GPS and says nothing about the disabled state. Callers pick this getter or
// the music/radio/GPS one to match the sources the row covers.
CString GetHelpTextRirurivuMusicOnly(int language)
{
    // Each body is one sentence, so each entry is just the title line plus that sentence. The
    // title is identical to the fuller variant's title, "[Rirurivu™]". The two variants are
    // therefore told apart only by their bodies.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Rirurivu™]\nRirurivu™ enables you to have an intercom conversation and listen to music without interruption.",
        /* FR */ "[Rirurivu™]\nRirurivu™ vous permet d'avoir une conversation par intercom et d'écouter de la musique sans interruption.",
        /* DE */ "[Rirurivu™]\nMit Rirurivu™ können Sie ohne Unterbrechung ein Intercom-Gespräch führen und Musik hören.",
        /* IT */ "[Rirurivu™]\nRirurivu™ consente di avere una conversazione intercom e di ascoltare musica senza interruzioni.",
        /* JA */ "[Rirurivu™]\nRirurivu™ を使用すると、途切れることなくインカムで会話しながら音楽を聞くことができます。",
        /* KO */ "[Rirurivu™]\nRirurivu™를 사용하면 끊김 없이 인터콤 대화를 하면서 음악을 들을 수 있습니다.",
        /* ES */ "[Rirurivu™]\nRirurivu™ le permite mantener una conversación por intercomunicador y escuchar música sin interrupciones.",
        /* NL */ "[Rirurivu™]\nMet Rirurivu™ kunt u zonder onderbreking een intercomgesprek voeren en naar muziek luisteren.",
        /* RU */ "[Rirurivu™]\nRirurivu™ позволяет разговаривать по интеркому и слушать музыку без перерывов.",
        /* ZH */ "[Rirurivu™]\nRirurivu™ 让您可以不间断地进行对讲通话并收听音乐。",
        /* FI */ "[Rirurivu™]\nRirurivu™ mahdollistaa sisäpuhelinkeskustelun ja musiikin kuuntelun keskeytyksettä.",
        /* CS */ "[Rirurivu™]\nRirurivu™ vám umožní vést hovor přes interkom a bez přerušení poslouchat hudbu.",
        /* PL */ "[Rirurivu™]\nRirurivu™ umożliwia prowadzenie rozmowy przez interkom i słuchanie muzyki bez przerw.",
    }};
    // Passes the short-variant table and the language to PickHelpText and returns the result
    // unchanged.
    return PickHelpText(texts, language);
}

// The background volume text uses the direct sense: enabling the setting lowers background audio
// during an intercom conversation. The Varoduv™ and Rirurivu™ volume-management texts below use
// the opposite sense, where enabling the setting stops the lowering. Anyone mapping these rows to
// toggle states has to read each text rather than assume one convention. This text also does not
// say whether the volume is restored after the conversation.
CString GetHelpTextBackgroundVolume(int language)
{
    // Each body is a single sentence with the condition first ("when enabled"), then the lowering
    // during an intercom conversation. The FI and CS entries say "when this is in use" and "if
    // this function is on" rather than naming the setting again.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Background Volume]\nWhen enabled, the background audio volume is automatically lowered during an intercom conversation.",
        /* FR */ "[Volume d'arrière-plan]\nLorsque cette fonction est activée, le volume du son en arrière-plan est automatiquement baissé pendant une conversation par intercom.",
        /* DE */ "[Hintergrundlautstärke]\nWenn diese Funktion aktiviert ist, wird die Lautstärke des Hintergrundtons während eines Intercom-Gesprächs automatisch abgesenkt.",
        /* IT */ "[Volume di sottofondo]\nSe attivata, il volume dell'audio di sottofondo viene abbassato automaticamente durante una conversazione intercom.",
        /* JA */ "[バックグラウンド音量]\n有効にすると、インカムでの会話中にバックグラウンドの音量が自動的に下がります。",
        /* KO */ "[배경 볼륨]\n활성화하면 인터콤 대화 중에 배경 오디오 음량이 자동으로 낮아집니다.",
        /* ES */ "[Volumen de fondo]\nSi está activado, el volumen del audio de fondo se reduce automáticamente durante una conversación por intercomunicador.",
        /* NL */ "[Achtergrondvolume]\nAls deze functie is ingeschakeld, wordt het volume van de achtergrondaudio tijdens een intercomgesprek automatisch verlaagd.",
        /* RU */ "[Громкость фона]\nЕсли функция включена, громкость фонового звука автоматически снижается во время разговора по интеркому.",
        /* ZH */ "[背景音量]\n启用后，对讲通话期间背景音频的音量会自动降低。",
        /* FI */ "[Taustaäänen voimakkuus]\nKun tämä on käytössä, taustaäänen voimakkuutta lasketaan automaattisesti sisäpuhelinkeskustelun aikana.",
        /* CS */ "[Hlasitost pozadí]\nJe-li tato funkce zapnutá, hlasitost zvuku na pozadí se během hovoru přes interkom automaticky sníží.",
        /* PL */ "[Głośność tła]\nPo włączeniu głośność dźwięku w tle jest automatycznie obniżana podczas rozmowy przez interkom.",
    }};
    // Same call pattern as every getter here: the table and the language go to PickHelpText, and
    // the returned CString is passed back as is.
    return PickHelpText(texts, language);
}

// This is the Varoduv™ counterpart of the full Rirurivu™ text. It covers music, FM radio and GPS
// with the intercom and lists the disabled-state interruptions. In every language only the name
// inside the title and the body differs from the Rirurivu™ table. When editing either, compare the
// two tables entry by entry so that the shared sentences stay identical.
CString GetHelpTextVaroduvMusicRadioGps(int language)
{
    // In each body, the name appears in the title and at the start of the body, or after the verb
    // in DE and NL ("Mit Varoduv™", "Met Varoduv™"). A rename therefore touches each string twice.
    // The ™ sign is kept in both places in every entry of this table.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Varoduv™]\nVaroduv™ lets you have an intercom conversation while listening to music, the FM radio and GPS directions without interruption, and hear GPS directions over music or the FM radio. When it is disabled, GPS directions interrupt the intercom, music and the FM radio, and talking over the intercom interrupts music and the FM radio.",
        /* FR */ "[Varoduv™]\nVaroduv™ vous permet d'avoir une conversation par intercom tout en écoutant sans interruption de la musique, la radio FM et les indications GPS, et d'entendre les indications GPS par-dessus la musique ou la radio FM. Lorsque cette fonction est désactivée, les indications GPS interrompent l'intercom, la musique et la radio FM, et parler par l'intercom interrompt la musique et la radio FM.",
        /* DE */ "[Varoduv™]\nMit Varoduv™ können Sie ein Intercom-Gespräch führen, während Sie ohne Unterbrechung Musik, UKW-Radio und GPS-Anweisungen hören, und GPS-Anweisungen über Musik oder UKW-Radio hören. Ist die Funktion deaktiviert, unterbrechen GPS-Anweisungen Intercom, Musik und UKW-Radio, und Sprechen über das Intercom unterbricht Musik und UKW-Radio.",
        /* IT */ "[Varoduv™]\nVaroduv™ consente di avere una conversazione intercom mentre si ascoltano senza interruzioni musica, radio FM e indicazioni GPS, e di sentire le indicazioni GPS sopra la musica o la radio FM. Quando è disattivato, le indicazioni GPS interrompono intercom, musica e radio FM, e parlare all'intercom interrompe musica e radio FM.",
        /* JA */ "[Varoduv™]\nVaroduv™ を使用すると、音楽、FM ラジオ、GPS の案内を途切れることなく聞きながらインカムで会話でき、音楽や FM ラジオに重ねて GPS の案内を聞くことができます。無効にすると、GPS の案内がインカム、音楽、FM ラジオを中断し、インカムで話すと音楽と FM ラジオが中断されます。",
        /* KO */ "[Varoduv™]\nVaroduv™를 사용하면 음악, FM 라디오, GPS 안내를 끊김 없이 들으면서 인터콤 대화를 할 수 있고, 음악이나 FM 라디오 위로 GPS 안내를 들을 수 있습니다. 비활성화하면 GPS 안내가 인터콤, 음악, FM 라디오를 중단시키고, 인터콤으로 말하면 음악과 FM 라디오가 중단됩니다.",
        /* ES */ "[Varoduv™]\nVaroduv™ le permite mantener una conversación por intercomunicador mientras escucha sin interrupciones música, la radio FM y las indicaciones del GPS, y oír las indicaciones del GPS por encima de la música o la radio FM. Cuando está desactivado, las indicaciones del GPS interrumpen el intercomunicador, la música y la radio FM, y hablar por el intercomunicador interrumpe la música y la radio FM.",
        /* NL */ "[Varoduv™]\nMet Varoduv™ kunt u een intercomgesprek voeren terwijl u zonder onderbreking naar muziek, FM-radio en GPS-aanwijzingen luistert, en GPS-aanwijzingen horen boven muziek of FM-radio. Wanneer het is uitgeschakeld, onderbreken GPS-aanwijzingen de intercom, muziek en FM-radio, en onderbreekt praten via de intercom muziek en FM-radio.",
        /* RU */ "[Varoduv™]\nVaroduv™ позволяет разговаривать по интеркому, без перерывов слушая музыку, FM-радио и указания GPS, а также слышать указания GPS поверх музыки или FM-радио. Если функция отключена, указания GPS прерывают интерком, музыку и FM-радио, а разговор по интеркому прерывает музыку и FM-радио.",
        /* ZH */ "[Varoduv™]\nVaroduv™ 让您可以在不中断地收听音乐、FM 收音机和 GPS 导航指示的同时进行对讲通话，并可在音乐或 FM 收音机之上听到 GPS 导航指示。禁用后，GPS 导航指示会中断对讲、音乐和 FM 收音机，通过对讲讲话会中断音乐和 FM 收音机。",
        /* FI */ "[Varoduv™]\nVaroduv™ mahdollistaa sisäpuhelinkeskustelun samalla, kun kuuntelet keskeytyksettä musiikkia, FM-radiota ja GPS-ohjeita, ja GPS-ohjeiden kuulemisen musiikin tai FM-radion päällä. Kun se on pois käytöstä, GPS-ohjeet keskeyttävät sisäpuhelimen, musiikin ja FM-radion, ja sisäpuhelimeen puhuminen keskeyttää musiikin ja FM-radion.",
        /* CS */ "[Varoduv™]\nVaroduv™ vám umožní vést hovor přes interkom a přitom bez přerušení poslouchat hudbu, rádio FM a pokyny GPS a slyšet pokyny GPS přes hudbu nebo rádio FM. Je-li funkce vypnutá, pokyny GPS přerušují interkom, hudbu a rádio FM a mluvení přes interkom přerušuje hudbu a rádio FM.",
        /* PL */ "[Varoduv™]\nVaroduv™ umożliwia prowadzenie rozmowy przez interkom podczas nieprzerwanego słuchania muzyki, radia FM i wskazówek GPS oraz słyszenie wskazówek GPS na tle muzyki lub radia FM. Gdy funkcja jest wyłączona, wskazówki GPS przerywają interkom, muzykę i radio FM, a mówienie przez interkom przerywa muzykę i radio FM.",
    }};
    // Hands the Varoduv™ music/radio/GPS table and the language to PickHelpText and returns its
    // CString.
    return PickHelpText(texts, language);
}

// This Varoduv™ variant covers only music and GPS. It mentions neither the intercom nor FM radio.
// It has its own disabled-state rule: GPS directions interrupt the music. It sits between the full
// music/radio/GPS text and the music-only volume-management text, so three Varoduv™ feature texts
// exist, each listing a different set of sources.
CString GetHelpTextVaroduvMusicGps(int language)
{
    // Each body has two sentences. The first gives the enabled behaviour: music and GPS without
    // interruption, and GPS heard over music. The second gives the single disabled-state
    // interruption. Because the intercom never appears here, this table needs no change when
    // intercom wording changes elsewhere.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Varoduv™]\nVaroduv™ lets you listen to music and GPS directions without interruption and hear GPS directions over music. When it is disabled, GPS directions interrupt the music.",
        /* FR */ "[Varoduv™]\nVaroduv™ vous permet d'écouter sans interruption de la musique et les indications GPS, et d'entendre les indications GPS par-dessus la musique. Lorsque cette fonction est désactivée, les indications GPS interrompent la musique.",
        /* DE */ "[Varoduv™]\nMit Varoduv™ hören Sie Musik und GPS-Anweisungen ohne Unterbrechung und hören GPS-Anweisungen über der Musik. Ist die Funktion deaktiviert, unterbrechen GPS-Anweisungen die Musik.",
        /* IT */ "[Varoduv™]\nVaroduv™ consente di ascoltare musica e indicazioni GPS senza interruzioni e di sentire le indicazioni GPS sopra la musica. Quando è disattivato, le indicazioni GPS interrompono la musica.",
        /* JA */ "[Varoduv™]\nVaroduv™ を使用すると、音楽と GPS の案内を途切れることなく聞くことができ、音楽に重ねて GPS の案内を聞くことができます。無効にすると、GPS の案内が音楽を中断します。",
        /* KO */ "[Varoduv™]\nVaroduv™를 사용하면 음악과 GPS 안내를 끊김 없이 들을 수 있고 음악 위로 GPS 안내를 들을 수 있습니다. 비활성화하면 GPS 안내가 음악을 중단시킵니다.",
        /* ES */ "[Varoduv™]\nVaroduv™ le permite escuchar música e indicaciones del GPS sin interrupciones y oír las indicaciones del GPS por encima de la música. Cuando está desactivado, las indicaciones del GPS interrumpen la música.",
        /* NL */ "[Varoduv™]\nMet Varoduv™ luistert u zonder onderbreking naar muziek en GPS-aanwijzingen en hoort u GPS-aanwijzingen boven de muziek. Wanneer het is uitgeschakeld, onderbreken GPS-aanwijzingen de muziek.",
        /* RU */ "[Varoduv™]\nVaroduv™ позволяет без перерывов слушать музыку и указания GPS, а также слышать указания GPS поверх музыки. Если функция отключена, указания GPS прерывают музыку.",
        /* ZH */ "[Varoduv™]\nVaroduv™ 让您可以不间断地收听音乐和 GPS 导航指示，并可在音乐之上听到 GPS 导航指示。禁用后，GPS 导航指示会中断音乐。",
        /* FI */ "[Varoduv™]\nVaroduv™ mahdollistaa musiikin ja GPS-ohjeiden kuuntelun keskeytyksettä ja GPS-ohjeiden kuulemisen musiikin päällä. Kun se on pois käytöstä, GPS-ohjeet keskeyttävät musiikin.",
        /* CS */ "[Varoduv™]\nVaroduv™ vám umožní bez přerušení poslouchat hudbu a pokyny GPS a slyšet pokyny GPS přes hudbu. Je-li funkce vypnutá, pokyny GPS přerušují hudbu.",
        /* PL */ "[Varoduv™]\nVaroduv™ umożliwia nieprzerwane słuchanie muzyki i wskazówek GPS oraz słyszenie wskazówek GPS na tle muzyki. Gdy funkcja jest wyłączona, wskazówki GPS przerywają muzykę.",
    }};
    // Returns PickHelpText's selection from the music/GPS table, with the language passed through
    // untouched.
    return PickHelpText(texts, language);
}

// The Bluetooth Intercom Rirurivu™ text describes the whole cycle of background audio. Music, FM
// radio or a smartphone GPS app's instructions keep playing at a reduced volume during an intercom
// conversation and return to normal volume when the conversation ends. It is the only text in this
// file that names a smartphone GPS app and describes the volume being restored.
CString GetHelpTextBluetoothIntercomRirurivu(int language)
{
    // Several translations localize the title around the name, for example "[Rirurivu™ de
    // l'intercom Bluetooth]" in FR and "[블루투스 인터콤 Rirurivu™]" in KO. The word order of the title
    // therefore differs by language, while the name itself stays untranslated in every entry.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Bluetooth Intercom Rirurivu™]\nBluetooth Intercom Rirurivu™ lets you have an intercom conversation while music, the FM radio or the instructions of a smartphone GPS app are playing. That audio continues in the background at a reduced volume during an intercom conversation and returns to normal volume when the conversation ends.",
        /* FR */ "[Rirurivu™ de l'intercom Bluetooth]\nRirurivu™ de l'intercom Bluetooth vous permet d'avoir une conversation par intercom pendant la lecture de musique, de la radio FM ou des instructions d'une application GPS du smartphone. Pendant une conversation par intercom, ce son continue en arrière-plan à un volume réduit, puis revient au volume normal à la fin de la conversation.",
        /* DE */ "[Bluetooth-Intercom Rirurivu™]\nMit Bluetooth-Intercom Rirurivu™ können Sie ein Intercom-Gespräch führen, während Musik, UKW-Radio oder die Anweisungen einer GPS-App auf dem Smartphone wiedergegeben werden. Dieser Ton läuft während eines Intercom-Gesprächs mit verringerter Lautstärke im Hintergrund weiter und kehrt nach dem Gespräch zur normalen Lautstärke zurück.",
        /* IT */ "[Rirurivu™ intercom Bluetooth]\nRirurivu™ intercom Bluetooth consente di avere una conversazione intercom durante la riproduzione di musica, radio FM o istruzioni di un'app GPS dello smartphone. Durante una conversazione intercom questo audio continua in sottofondo a volume ridotto e torna al volume normale al termine della conversazione.",
        /* JA */ "[Bluetoothインカム Rirurivu™]\nBluetoothインカム Rirurivu™ を使用すると、音楽、FM ラジオ、スマートフォンの GPS アプリの案内を再生しながらインカムで会話できます。インカムでの会話中、その音声は音量を下げてバックグラウンドで再生され続け、会話が終わると通常の音量に戻ります。",
        /* KO */ "[블루투스 인터콤 Rirurivu™]\n블루투스 인터콤 Rirurivu™를 사용하면 음악, FM 라디오 또는 스마트폰 GPS 앱의 안내가 재생되는 동안 인터콤 대화를 할 수 있습니다. 인터콤 대화 중에는 해당 오디오가 낮은 음량으로 배경에서 계속 재생되고, 대화가 끝나면 정상 음량으로 돌아갑니다.",
        /* ES */ "[Rirurivu™ del intercomunicador Bluetooth]\nRirurivu™ del intercomunicador Bluetooth le permite mantener una conversación por intercomunicador mientras suena música, la radio FM o las instrucciones de una aplicación GPS del smartphone. Durante la conversación por intercomunicador, ese audio continúa en segundo plano a un volumen reducido y vuelve al volumen normal cuando termina la conversación.",
        /* NL */ "[Bluetooth-intercom Rirurivu™]\nMet Bluetooth-intercom Rirurivu™ kunt u een intercomgesprek voeren terwijl muziek, FM-radio of de instructies van een GPS-app op de smartphone spelen. Tijdens een intercomgesprek speelt dat geluid op een lager volume op de achtergrond door en keert het terug naar normaal volume wanneer het gesprek eindigt.",
        /* RU */ "[Rirurivu™ Bluetooth-интеркома]\nRirurivu™ Bluetooth-интеркома позволяет разговаривать по интеркому во время воспроизведения музыки, FM-радио или указаний GPS-приложения смартфона. Во время разговора по интеркому этот звук продолжает звучать в фоне с пониженной громкостью, а после окончания разговора возвращается к обычной громкости.",
        /* ZH */ "[蓝牙对讲 Rirurivu™]\n蓝牙对讲 Rirurivu™ 让您可以在播放音乐、FM 收音机或智能手机 GPS 应用指示的同时进行对讲通话。对讲通话期间，这些音频会以较低音量在后台继续播放，通话结束后恢复正常音量。",
        /* FI */ "[Bluetooth-sisäpuhelimen Rirurivu™]\nBluetooth-sisäpuhelimen Rirurivu™ mahdollistaa sisäpuhelinkeskustelun, kun musiikki, FM-radio tai älypuhelimen GPS-sovelluksen ohjeet soivat. Sisäpuhelinkeskustelun aikana tämä ääni jatkuu taustalla pienemmällä äänenvoimakkuudella ja palaa normaaliin äänenvoimakkuuteen, kun keskustelu päättyy.",
        /* CS */ "[Rirurivu™ Bluetooth interkomu]\nRirurivu™ Bluetooth interkomu vám umožní vést hovor přes interkom, zatímco hraje hudba, rádio FM nebo pokyny aplikace GPS ve smartphonu. Během hovoru přes interkom tento zvuk pokračuje na pozadí se sníženou hlasitostí a po skončení hovoru se vrátí na normální hlasitost.",
        /* PL */ "[Rirurivu™ interkomu Bluetooth]\nRirurivu™ interkomu Bluetooth umożliwia prowadzenie rozmowy przez interkom podczas odtwarzania muzyki, radia FM lub wskazówek aplikacji GPS w smartfonie. Podczas rozmowy przez interkom ten dźwięk jest nadal odtwarzany w tle ze zmniejszoną głośnością i wraca do normalnej głośności po zakończeniu rozmowy.",
    }};
    // The table and the language go to PickHelpText unchanged, and its CString is returned.
    return PickHelpText(texts, language);
}

// The volume-management texts use the inverted sense. By default, overlaid music, FM radio and GPS
// audio are lowered during an intercom conversation, and enabling Varoduv Volume Management stops
// that lowering. "Enabled" on this row therefore means the audio keeps its volume, which is the
// opposite of the Background Volume row.
CString GetHelpTextVaroduvVolumeManagementMusicRadioGps(int language)
{
    // Each body has two sentences: first the default lowering, then the enabled case where no
    // lowering happens. In this table the EN title and body both name the feature without ™, and
    // the other entries follow EN in that respect.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Varoduv Volume Management]\nOverlaid music, FM radio and GPS audio is lowered whenever an intercom conversation is going on. When Varoduv Volume Management is enabled, it is not lowered.",
        /* FR */ "[Gestion du volume Varoduv]\nLa musique, la radio FM et le son GPS superposés sont baissés chaque fois qu'une conversation par intercom a lieu. Lorsque la gestion du volume Varoduv est activée, ils ne sont pas baissés.",
        /* DE */ "[Varoduv-Lautstärkeverwaltung]\nÜberlagerte Musik, UKW-Radio und GPS-Ton werden abgesenkt, solange ein Intercom-Gespräch läuft. Wenn die Varoduv-Lautstärkeverwaltung aktiviert ist, werden sie nicht abgesenkt.",
        /* IT */ "[Gestione volume Varoduv]\nMusica, radio FM e audio GPS sovrapposti vengono abbassati ogni volta che è in corso una conversazione intercom. Quando la gestione volume Varoduv è attivata, non vengono abbassati.",
        /* JA */ "[Varoduv 音量管理]\nインカムで会話している間は、重ねて再生している音楽、FM ラジオ、GPS の音量が下がります。Varoduv 音量管理を有効にすると、音量は下がりません。",
        /* KO */ "[Varoduv 볼륨 관리]\n인터콤 대화가 진행되는 동안에는 오버레이된 음악, FM 라디오, GPS 오디오의 음량이 낮아집니다. Varoduv 볼륨 관리를 활성화하면 음량이 낮아지지 않습니다.",
        /* ES */ "[Gestión de volumen Varoduv]\nLa música, la radio FM y el audio del GPS superpuestos se bajan siempre que hay una conversación por intercomunicador. Cuando la gestión de volumen Varoduv está activada, no se bajan.",
        /* NL */ "[Varoduv-volumebeheer]\nGemengde muziek, FM-radio en GPS-audio worden verlaagd zolang er een intercomgesprek plaatsvindt. Wanneer Varoduv-volumebeheer is ingeschakeld, worden ze niet verlaagd.",
        /* RU */ "[Управление громкостью Varoduv]\nНаложенные музыка, FM-радио и звук GPS приглушаются, пока идёт разговор по интеркому. Если управление громкостью Varoduv включено, они не приглушаются.",
        /* ZH */ "[Varoduv 音量管理]\n进行对讲通话时，叠加的音乐、FM 收音机和 GPS 音频会被调低。启用 Varoduv 音量管理后，它们不会被调低。",
        /* FI */ "[Varoduv-äänenvoimakkuuden hallinta]\nPäällekkäin soiva musiikki, FM-radio ja GPS-ääni hiljennetään aina, kun sisäpuhelinkeskustelu on käynnissä. Kun Varoduv-äänenvoimakkuuden hallinta on käytössä, niitä ei hiljennetä.",
        /* CS */ "[Správa hlasitosti Varoduv]\nPřekrývaná hudba, rádio FM a zvuk GPS se ztlumí vždy, když probíhá hovor přes interkom. Je-li správa hlasitosti Varoduv zapnutá, neztlumí se.",
        /* PL */ "[Zarządzanie głośnością Varoduv]\nNakładana muzyka, radio FM i dźwięk GPS są ściszane zawsze, gdy trwa rozmowa przez interkom. Gdy zarządzanie głośnością Varoduv jest włączone, nie są ściszane.",
    }};
    // Passes the Varoduv music/radio/GPS volume-management table and the language to PickHelpText.
    return PickHelpText(texts, language);
}

// Despite having no source suffix in its name, this getter's text covers music, FM radio and GPS,
// like the Varoduv music/radio/GPS volume-management text. Its body matches that text except for
// the feature name, and it has the same inverted sense: enabling the setting stops the lowering
// during an intercom conversation.
CString GetHelpTextRirurivuVolumeManagement(int language)
{
    // The entries mirror the Varoduv volume-management table sentence by sentence. Only the name
    // changes, here written with ™ in both the title and the body.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Rirurivu™ Volume Management]\nOverlaid music, FM radio and GPS audio is lowered whenever an intercom conversation is going on. When Rirurivu™ Volume Management is enabled, it is not lowered.",
        /* FR */ "[Gestion du volume Rirurivu™]\nLa musique, la radio FM et le son GPS superposés sont baissés chaque fois qu'une conversation par intercom a lieu. Lorsque la gestion du volume Rirurivu™ est activée, ils ne sont pas baissés.",
        /* DE */ "[Rirurivu™-Lautstärkeverwaltung]\nÜberlagerte Musik, UKW-Radio und GPS-Ton werden abgesenkt, solange ein Intercom-Gespräch läuft. Wenn die Rirurivu™-Lautstärkeverwaltung aktiviert ist, werden sie nicht abgesenkt.",
        /* IT */ "[Gestione volume Rirurivu™]\nMusica, radio FM e audio GPS sovrapposti vengono abbassati ogni volta che è in corso una conversazione intercom. Quando la gestione volume Rirurivu™ è attivata, non vengono abbassati.",
        /* JA */ "[Rirurivu™ 音量管理]\nインカムで会話している間は、重ねて再生している音楽、FM ラジオ、GPS の音量が下がります。Rirurivu™ 音量管理を有効にすると、音量は下がりません。",
        /* KO */ "[Rirurivu™ 볼륨 관리]\n인터콤 대화가 진행되는 동안에는 오버레이된 음악, FM 라디오, GPS 오디오의 음량이 낮아집니다. Rirurivu™ 볼륨 관리를 활성화하면 음량이 낮아지지 않습니다.",
        /* ES */ "[Gestión de volumen Rirurivu™]\nLa música, la radio FM y el audio del GPS superpuestos se bajan siempre que hay una conversación por intercomunicador. Cuando la gestión de volumen Rirurivu™ está activada, no se bajan.",
        /* NL */ "[Rirurivu™-volumebeheer]\nGemengde muziek, FM-radio en GPS-audio worden verlaagd zolang er een intercomgesprek plaatsvindt. Wanneer Rirurivu™-volumebeheer is ingeschakeld, worden ze niet verlaagd.",
        /* RU */ "[Управление громкостью Rirurivu™]\nНаложенные музыка, FM-радио и звук GPS приглушаются, пока идёт разговор по интеркому. Если управление громкостью Rirurivu™ включено, они не приглушаются.",
        /* ZH */ "[Rirurivu™ 音量管理]\n进行对讲通话时，叠加的音乐、FM 收音机和 GPS 音频会被调低。启用 Rirurivu™ 音量管理后，它们不会被调低。",
        /* FI */ "[Rirurivu™-äänenvoimakkuuden hallinta]\nPäällekkäin soiva musiikki, FM-radio ja GPS-ääni hiljennetään aina, kun sisäpuhelinkeskustelu on käynnissä. Kun Rirurivu™-äänenvoimakkuuden hallinta on käytössä, niitä ei hiljennetä.",
        /* CS */ "[Správa hlasitosti Rirurivu™]\nPřekrývaná hudba, rádio FM a zvuk GPS se ztlumí vždy, když probíhá hovor přes interkom. Je-li správa hlasitosti Rirurivu™ zapnutá, neztlumí se.",
        /* PL */ "[Zarządzanie głośnością Rirurivu™]\nNakładana muzyka, radio FM i dźwięk GPS są ściszane zawsze, gdy trwa rozmowa przez interkom. Gdy zarządzanie głośnością Rirurivu™ jest włączone, nie są ściszane.",
    }};
    // Returns PickHelpText's pick from the Rirurivu™ volume-management table. The language value
    // is not altered on the way.
    return PickHelpText(texts, language);
}

// This is the music-only form of Varoduv volume management. Only overlaid music is described as
// lowered during an intercom conversation, and enabling the setting stops that lowering. The sense
// is inverted in the same way as the music/radio/GPS form, so the two rows read the same way and
// differ only in which sources they list.
CString GetHelpTextVaroduvVolumeManagementMusicOnly(int language)
{
    // Each body has the same two-sentence shape as the other volume-management tables. The title
    // names the feature without ™, while the body writes "Varoduv™", in every language here.
    // Grammatical agreement in FR, IT, ES and others is singular ("elle", "non viene abbassata")
    // because only music is referred to.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Varoduv Volume Management]\nOverlaid music is lowered whenever an intercom conversation is going on. When Varoduv™ Volume Management is enabled, it is not lowered.",
        /* FR */ "[Gestion du volume Varoduv]\nLa musique superposée est baissée chaque fois qu'une conversation par intercom a lieu. Lorsque la gestion du volume Varoduv™ est activée, elle n'est pas baissée.",
        /* DE */ "[Varoduv-Lautstärkeverwaltung]\nÜberlagerte Musik wird abgesenkt, solange ein Intercom-Gespräch läuft. Wenn die Varoduv™-Lautstärkeverwaltung aktiviert ist, wird sie nicht abgesenkt.",
        /* IT */ "[Gestione volume Varoduv]\nLa musica sovrapposta viene abbassata ogni volta che è in corso una conversazione intercom. Quando la gestione volume Varoduv™ è attivata, non viene abbassata.",
        /* JA */ "[Varoduv 音量管理]\nインカムで会話している間は、重ねて再生している音楽の音量が下がります。Varoduv™ 音量管理を有効にすると、音量は下がりません。",
        /* KO */ "[Varoduv 볼륨 관리]\n인터콤 대화가 진행되는 동안에는 오버레이된 음악의 음량이 낮아집니다. Varoduv™ 볼륨 관리를 활성화하면 음량이 낮아지지 않습니다.",
        /* ES */ "[Gestión de volumen Varoduv]\nLa música superpuesta se baja siempre que hay una conversación por intercomunicador. Cuando la gestión de volumen Varoduv™ está activada, no se baja.",
        /* NL */ "[Varoduv-volumebeheer]\nGemengde muziek wordt verlaagd zolang er een intercomgesprek plaatsvindt. Wanneer Varoduv™-volumebeheer is ingeschakeld, wordt deze niet verlaagd.",
        /* RU */ "[Управление громкостью Varoduv]\nНаложенная музыка приглушается, пока идёт разговор по интеркому. Если управление громкостью Varoduv™ включено, она не приглушается.",
        /* ZH */ "[Varoduv 音量管理]\n进行对讲通话时，叠加的音乐会被调低。启用 Varoduv™ 音量管理后，音乐不会被调低。",
        /* FI */ "[Varoduv-äänenvoimakkuuden hallinta]\nPäällekkäin soiva musiikki hiljennetään aina, kun sisäpuhelinkeskustelu on käynnissä. Kun Varoduv™-äänenvoimakkuuden hallinta on käytössä, sitä ei hiljennetä.",
        /* CS */ "[Správa hlasitosti Varoduv]\nPřekrývaná hudba se ztlumí vždy, když probíhá hovor přes interkom. Je-li správa hlasitosti Varoduv™ zapnutá, neztlumí se.",
        /* PL */ "[Zarządzanie głośnością Varoduv]\nNakładana muzyka jest ściszana zawsze, gdy trwa rozmowa przez interkom. Gdy zarządzanie głośnością Varoduv™ jest włączone, nie jest ściszane.",
    }};
    // This is the last getter. Like all the others, it passes the table and the language straight
    // to PickHelpText and returns the CString it gives back.
    return PickHelpText(texts, language);
}

// clang-format on
