// Help texts of the sound rows of the settings grid: audio boost, speakers,
// microphone type and the equalizer presets.
#include "text/HelpTexts.h"
#include "text/HelpTextsTable.h"

// clang-format off

CString GetHelpTextAudioBoostShort(int language)
{
    // Holds thirteen strings, one per language, in the tag order EN, FR, DE, IT, JA, KO, ES, NL,
    // RU, ZH, FI, CS, PL. Every table in this file keeps this order, so a language added or moved
    // must go at the same position in each table. As a static constexpr local, the table is built
    // at compile time and shared by all calls. Most entries hold non-ASCII characters in narrow
    // literals, so the stored bytes depend on the source and execution character sets the compiler
    // uses.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Audio Boost]\nAudio Boost increases the overall maximum volume.",
        /* FR */ "[Amplification audio]\nL'amplification audio augmente le volume maximal global.",
        /* DE */ "[Audio-Boost]\nAudio-Boost erhöht die maximale Gesamtlautstärke.",
        /* IT */ "[Potenziamento audio]\nIl potenziamento audio aumenta il volume massimo complessivo.",
        /* JA */ "[オーディオブースト]\nオーディオブーストは、全体の最大音量を上げます。",
        /* KO */ "[오디오 부스트]\n오디오 부스트는 전체 최대 음량을 높입니다.",
        /* ES */ "[Refuerzo de audio]\nEl refuerzo de audio aumenta el volumen máximo general.",
        /* NL */ "[Audioversterking]\nAudioversterking verhoogt het algehele maximale volume.",
        /* RU */ "[Усиление звука]\nУсиление звука повышает общую максимальную громкость.",
        /* ZH */ "[音频增强]\n音频增强可提高整体最大音量。",
        /* FI */ "[Äänen tehostus]\nÄänen tehostus nostaa yleistä enimmäisäänenvoimakkuutta.",
        /* CS */ "[Zesílení zvuku]\nZesílení zvuku zvyšuje celkovou maximální hlasitost.",
        /* PL */ "[Wzmocnienie dźwięku]\nWzmocnienie dźwięku zwiększa ogólną maksymalną głośność.",
    }};
    // All choosing is left to PickHelpText: nothing here checks language. The body is the first
    // sentence of GetHelpTextAudioBoostWithEqualizer's text, word for word, so a change to one
    // usually belongs in the other too.
    return PickHelpText(texts, language);
}

// Longer form of the audio boost help. It repeats the short form's sentence and adds two sentences
// on the Audio Equalizer, one for boost enabled and one for boost disabled. Neither form reads any
// setting, so the caller decides which of the two to show.
CString GetHelpTextAudioBoostWithEqualizer(int language)
{
    // Each body is three sentences on one line with no newline after the title, so any wrapping is
    // left to whatever displays it. The equalizer sentences have to agree in all thirteen entries,
    // because a language with stale wording is still returned without any check.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Audio Boost]\nAudio Boost increases the overall maximum volume. When Audio Boost is enabled, the Audio Equalizer has no effect at the maximum volume and works only below it. When Audio Boost is disabled, the Audio Equalizer works across the whole volume range.",
        /* FR */ "[Amplification audio]\nL'amplification audio augmente le volume maximal global. Lorsque l'amplification audio est activée, l'égaliseur audio n'a aucun effet au volume maximal et ne fonctionne qu'en dessous. Lorsque l'amplification audio est désactivée, l'égaliseur audio fonctionne sur toute la plage de volume.",
        /* DE */ "[Audio-Boost]\nAudio-Boost erhöht die maximale Gesamtlautstärke. Wenn Audio-Boost aktiviert ist, hat der Audio-Equalizer bei maximaler Lautstärke keine Wirkung und funktioniert nur darunter. Wenn Audio-Boost deaktiviert ist, funktioniert der Audio-Equalizer im gesamten Lautstärkebereich.",
        /* IT */ "[Potenziamento audio]\nIl potenziamento audio aumenta il volume massimo complessivo. Quando il potenziamento audio è attivato, l'equalizzatore audio non ha effetto al volume massimo e funziona solo al di sotto. Quando il potenziamento audio è disattivato, l'equalizzatore audio funziona su tutta la gamma di volume.",
        /* JA */ "[オーディオブースト]\nオーディオブーストは、全体の最大音量を上げます。オーディオブーストが有効な場合、オーディオイコライザーは最大音量では効果がなく、それ未満の音量でのみ機能します。オーディオブーストが無効な場合、オーディオイコライザーは音量の全範囲で機能します。",
        /* KO */ "[오디오 부스트]\n오디오 부스트는 전체 최대 음량을 높입니다. 오디오 부스트가 활성화되어 있으면 오디오 이퀄라이저는 최대 음량에서 효과가 없고 그 미만에서만 작동합니다. 오디오 부스트가 비활성화되어 있으면 오디오 이퀄라이저는 전체 음량 범위에서 작동합니다.",
        /* ES */ "[Refuerzo de audio]\nEl refuerzo de audio aumenta el volumen máximo general. Cuando el refuerzo de audio está activado, el ecualizador de audio no tiene efecto al volumen máximo y solo funciona por debajo de él. Cuando el refuerzo de audio está desactivado, el ecualizador de audio funciona en todo el rango de volumen.",
        /* NL */ "[Audioversterking]\nAudioversterking verhoogt het algehele maximale volume. Wanneer Audioversterking is ingeschakeld, heeft de audio-equalizer geen effect op het maximale volume en werkt hij alleen daaronder. Wanneer Audioversterking is uitgeschakeld, werkt de audio-equalizer over het hele volumebereik.",
        /* RU */ "[Усиление звука]\nУсиление звука повышает общую максимальную громкость. Когда усиление звука включено, аудиоэквалайзер не действует на максимальной громкости и работает только ниже неё. Когда усиление звука отключено, аудиоэквалайзер работает во всём диапазоне громкости.",
        /* ZH */ "[音频增强]\n音频增强可提高整体最大音量。启用音频增强时，音频均衡器在最大音量下不起作用，仅在低于最大音量时工作。禁用音频增强时，音频均衡器在整个音量范围内均可工作。",
        /* FI */ "[Äänen tehostus]\nÄänen tehostus nostaa yleistä enimmäisäänenvoimakkuutta. Kun äänen tehostus on käytössä, taajuuskorjain ei vaikuta enimmäisäänenvoimakkuudella vaan toimii vain sen alapuolella. Kun äänen tehostus on pois käytöstä, taajuuskorjain toimii koko äänenvoimakkuusalueella.",
        /* CS */ "[Zesílení zvuku]\nZesílení zvuku zvyšuje celkovou maximální hlasitost. Je-li zesílení zvuku zapnuté, zvukový ekvalizér nemá při maximální hlasitosti žádný účinek a funguje jen pod ní. Je-li zesílení zvuku vypnuté, zvukový ekvalizér funguje v celém rozsahu hlasitosti.",
        /* PL */ "[Wzmocnienie dźwięku]\nWzmocnienie dźwięku zwiększa ogólną maksymalną głośność. Gdy wzmocnienie dźwięku jest włączone, korektor dźwięku nie działa przy maksymalnej głośności, a jedynie poniżej niej. Gdy wzmocnienie dźwięku jest wyłączone, korektor dźwięku działa w całym zakresie głośności.",
    }};
    // Same lookup as the short form; only the table passed in differs.
    return PickHelpText(texts, language);
}

// Help for the HD speaker accessory toggle. The body quotes the setting's name with each
// language's own quotation marks, such as curly quotes, guillemets, low-high quotes or corner
// brackets.
CString GetHelpTextHdSpeakerAccessory(int language)
{
    // The bracketed title and the quoted name in the body use the same words in every entry, so
    // renaming the setting means editing both spots in each of the thirteen strings.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[HD Speaker Accessory]\nIf the “HD Speaker Accessory” setting is activated, you can hear optimal sound from the connected HD speakers.",
        /* FR */ "[Accessoire haut-parleurs HD]\nSi le réglage « Accessoire haut-parleurs HD » est activé, vous profitez d'un son optimal avec les haut-parleurs HD connectés.",
        /* DE */ "[HD-Lautsprecherzubehör]\nWenn die Einstellung „HD-Lautsprecherzubehör“ aktiviert ist, hören Sie optimalen Klang über die angeschlossenen HD-Lautsprecher.",
        /* IT */ "[Accessorio altoparlanti HD]\nSe l'impostazione “Accessorio altoparlanti HD” è attivata, è possibile ascoltare un suono ottimale dagli altoparlanti HD collegati.",
        /* JA */ "[HDスピーカーアクセサリー]\n「HDスピーカーアクセサリー」設定を有効にすると、接続した HD スピーカーから最適なサウンドを聞くことができます。",
        /* KO */ "[HD 스피커 액세서리]\n“HD 스피커 액세서리” 설정을 활성화하면 연결된 HD 스피커에서 최적의 사운드를 들을 수 있습니다.",
        /* ES */ "[Accesorio de altavoces HD]\nSi el ajuste “Accesorio de altavoces HD” está activado, podrá escuchar un sonido óptimo a través de los altavoces HD conectados.",
        /* NL */ "[HD-luidsprekeraccessoire]\nAls de instelling “HD-luidsprekeraccessoire” is ingeschakeld, hoort u optimaal geluid uit de aangesloten HD-luidsprekers.",
        /* RU */ "[Аксессуар HD-динамиков]\nЕсли параметр «Аксессуар HD-динамиков» включён, подключённые HD-динамики воспроизводят звук оптимального качества.",
        /* ZH */ "[HD 扬声器配件]\n启用“HD 扬声器配件”设置后，您可以从所连接的 HD 扬声器听到最佳音质。",
        /* FI */ "[HD-kaiutinlisävaruste]\nKun ”HD-kaiutinlisävaruste”-asetus on käytössä, kuulet optimaalisen äänen liitetyistä HD-kaiuttimista.",
        /* CS */ "[Příslušenství HD reproduktorů]\nJe-li zapnuto nastavení „Příslušenství HD reproduktorů“, uslyšíte z připojených HD reproduktorů optimální zvuk.",
        /* PL */ "[Akcesorium głośników HD]\nGdy ustawienie „Akcesorium głośników HD” jest włączone, podłączone głośniki HD zapewniają optymalny dźwięk.",
    }};
    // The result is the chosen entry as a CString, with the title still at its head, separated
    // from the body by a newline.
    return PickHelpText(texts, language);
}

// Help for the microphone type row. Its body has the same sentence shape as
// GetHelpTextSpeakerSelection's, with the microphone in place of the speakers, so wording changes
// are best made in both.
CString GetHelpTextMicrophoneSelection(int language)
{
    // The title is the accessory's name and stays the same in every language.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Keldor Varn Mic]\nSelect your microphone correctly to enjoy optimized audio quality.",
        /* FR */ "[Micro Keldor Varn]\nSélectionnez correctement votre microphone pour profiter d'une qualité audio optimisée.",
        /* DE */ "[Keldor Varn Mikrofon]\nWählen Sie Ihr Mikrofon richtig aus, um eine optimierte Audioqualität zu genießen.",
        /* IT */ "[Microfono Keldor Varn]\nSelezionare correttamente il microfono per godere di una qualità audio ottimizzata.",
        /* JA */ "[Keldor Varn マイク]\n最適化された音質を楽しむために、お使いのマイクを正しく選択してください。",
        /* KO */ "[Keldor Varn 마이크]\n최적화된 음질을 즐기려면 마이크를 올바르게 선택하십시오.",
        /* ES */ "[Micrófono Keldor Varn]\nSeleccione correctamente su micrófono para disfrutar de una calidad de audio optimizada.",
        /* NL */ "[Keldor Varn-microfoon]\nSelecteer uw microfoon correct om te genieten van een geoptimaliseerde geluidskwaliteit.",
        /* RU */ "[Микрофон Keldor Varn]\nПравильно выберите микрофон, чтобы получить оптимальное качество звука.",
        /* ZH */ "[Keldor Varn 麦克风]\n请正确选择您的麦克风，以享受优化的音质。",
        /* FI */ "[Keldor Varn -mikrofoni]\nValitse mikrofonisi oikein, niin saat optimoidun äänenlaadun.",
        /* CS */ "[Mikrofon Keldor Varn]\nSprávně vyberte svůj mikrofon, abyste si užili optimalizovanou kvalitu zvuku.",
        /* PL */ "[Mikrofon Keldor Varn]\nWybierz prawidłowo swój mikrofon, aby cieszyć się zoptymalizowaną jakością dźwięku.",
    }};
    // As in the other functions, any language value goes straight to PickHelpText without being
    // checked here.
    return PickHelpText(texts, language);
}

// Speaker counterpart of GetHelpTextMicrophoneSelection. Here the title is a common noun and is
// translated in every entry, unlike the microphone text's title.
CString GetHelpTextSpeakerSelection(int language)
{
    // Every entry is a one-line title and a single sentence, which makes this one of the shortest
    // texts in the file.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Speakers]\nSelect your speakers correctly to enjoy optimized audio quality.",
        /* FR */ "[Haut-parleurs]\nSélectionnez correctement vos haut-parleurs pour profiter d'une qualité audio optimisée.",
        /* DE */ "[Lautsprecher]\nWählen Sie Ihre Lautsprecher richtig aus, um eine optimierte Audioqualität zu genießen.",
        /* IT */ "[Altoparlanti]\nSelezionare correttamente gli altoparlanti per godere di una qualità audio ottimizzata.",
        /* JA */ "[スピーカー]\n最適化された音質を楽しむために、お使いのスピーカーを正しく選択してください。",
        /* KO */ "[스피커]\n최적화된 음질을 즐기려면 스피커를 올바르게 선택하십시오.",
        /* ES */ "[Altavoces]\nSeleccione correctamente sus altavoces para disfrutar de una calidad de audio optimizada.",
        /* NL */ "[Luidsprekers]\nSelecteer uw luidsprekers correct om te genieten van een geoptimaliseerde geluidskwaliteit.",
        /* RU */ "[Динамики]\nПравильно выберите динамики, чтобы получить оптимальное качество звука.",
        /* ZH */ "[扬声器]\n请正确选择您的扬声器，以享受优化的音质。",
        /* FI */ "[Kaiuttimet]\nValitse kaiuttimesi oikein, niin saat optimoidun äänenlaadun.",
        /* CS */ "[Reproduktory]\nSprávně vyberte své reproduktory, abyste si užili optimalizovanou kvalitu zvuku.",
        /* PL */ "[Głośniki]\nWybierz prawidłowo swoje głośniki, aby cieszyć się zoptymalizowaną jakością dźwięku.",
    }};
    // Returns the selected speaker entry, unchanged.
    return PickHelpText(texts, language);
}

// Equalizer help for five presets: Off, Balance, Bass Boost, Mid Boost and Treble Boost. The three
// boosts raise adjoining bands that meet at 250 Hz and 4 kHz, so together they cover 20 Hz to 20
// kHz.
CString GetHelpTextAudioEqualizerBasic(int language)
{
    // After the title, the body is six newline-separated lines: an opening sentence, then one line
    // per preset. That makes seven lines in every language. The band edges are written out in each
    // entry, so moving an edge, for example 250 Hz, means editing thirteen strings. The Russian
    // entry uses local unit symbols (Гц, кГц) where the others keep Hz and kHz.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Audio Equalizer]\nThe equalizer presets raise or lower the levels of frequency ranges.\nOff: nothing is changed.\nBalance: all frequency ranges are set to the same level (0 dB).\nBass Boost: raises 20 Hz - 250 Hz.\nMid Boost: raises 250 Hz - 4 kHz.\nTreble Boost: raises 4 kHz - 20 kHz.",
        /* FR */ "[Égaliseur audio]\nLes préréglages de l'égaliseur augmentent ou diminuent le niveau des plages de fréquences.\nDésactivé : aucune modification.\nBalance : toutes les plages de fréquences sont réglées au même niveau (0 dB).\nAccentuation des basses : augmente 20 Hz - 250 Hz.\nAccentuation des médiums : augmente 250 Hz - 4 kHz.\nAccentuation des aigus : augmente 4 kHz - 20 kHz.",
        /* DE */ "[Audio-Equalizer]\nDie Equalizer-Voreinstellungen heben oder senken die Pegel von Frequenzbereichen.\nAus: Es wird nichts verändert.\nBalance: Alle Frequenzbereiche werden auf denselben Pegel (0 dB) gesetzt.\nBass Boost: hebt 20 Hz - 250 Hz an.\nMid Boost: hebt 250 Hz - 4 kHz an.\nTreble Boost: hebt 4 kHz - 20 kHz an.",
        /* IT */ "[Equalizzatore audio]\nLe preimpostazioni dell'equalizzatore alzano o abbassano i livelli delle gamme di frequenza.\nDisattivato: nessuna modifica.\nBilanciato: tutte le gamme di frequenza sono impostate allo stesso livello (0 dB).\nPotenziamento bassi: alza 20 Hz - 250 Hz.\nPotenziamento medi: alza 250 Hz - 4 kHz.\nPotenziamento alti: alza 4 kHz - 20 kHz.",
        /* JA */ "[オーディオイコライザー]\nイコライザーのプリセットは、周波数帯域のレベルを上げたり下げたりします。\nオフ: 何も変更しません。\nバランス: すべての周波数帯域を同じレベル (0 dB) にします。\n低音ブースト: 20 Hz - 250 Hz を上げます。\n中音ブースト: 250 Hz - 4 kHz を上げます。\n高音ブースト: 4 kHz - 20 kHz を上げます。",
        /* KO */ "[오디오 이퀄라이저]\n이퀄라이저 프리셋은 주파수 대역의 레벨을 높이거나 낮춥니다.\n끄기: 아무것도 변경하지 않습니다.\n밸런스: 모든 주파수 대역을 같은 레벨(0 dB)로 설정합니다.\n저음 강조: 20 Hz - 250 Hz를 높입니다.\n중음 강조: 250 Hz - 4 kHz를 높입니다.\n고음 강조: 4 kHz - 20 kHz를 높입니다.",
        /* ES */ "[Ecualizador de audio]\nLos preajustes del ecualizador suben o bajan el nivel de los rangos de frecuencia.\nDesactivado: no se cambia nada.\nBalance: todos los rangos de frecuencia se ajustan al mismo nivel (0 dB).\nRefuerzo de graves: sube 20 Hz - 250 Hz.\nRefuerzo de medios: sube 250 Hz - 4 kHz.\nRefuerzo de agudos: sube 4 kHz - 20 kHz.",
        /* NL */ "[Audio-equalizer]\nDe equalizervoorinstellingen verhogen of verlagen het niveau van frequentiebereiken.\nUit: er verandert niets.\nGebalanceerd: alle frequentiebereiken worden op hetzelfde niveau (0 dB) gezet.\nBass boost: verhoogt 20 Hz - 250 Hz.\nMid boost: verhoogt 250 Hz - 4 kHz.\nTreble boost: verhoogt 4 kHz - 20 kHz.",
        /* RU */ "[Аудиоэквалайзер]\nПредустановки эквалайзера повышают или понижают уровень частотных диапазонов.\nВыкл.: ничего не меняется.\nБаланс: все частотные диапазоны устанавливаются на один уровень (0 дБ).\nУсиление басов: повышает 20 Гц - 250 Гц.\nУсиление средних частот: повышает 250 Гц - 4 кГц.\nУсиление высоких частот: повышает 4 кГц - 20 кГц.",
        /* ZH */ "[音频均衡器]\n均衡器预设可提高或降低各频段的电平。\n关闭：不做任何更改。\n平衡：所有频段设为同一电平 (0 dB)。\n低音增强：提高 20 Hz - 250 Hz。\n中音增强：提高 250 Hz - 4 kHz。\n高音增强：提高 4 kHz - 20 kHz。",
        /* FI */ "[Taajuuskorjain]\nTaajuuskorjaimen esiasetukset nostavat tai laskevat taajuusalueiden tasoja.\nPois: mitään ei muuteta.\nTasapaino: kaikki taajuusalueet asetetaan samalle tasolle (0 dB).\nMatalien äänien korostus: nostaa aluetta 20 Hz - 250 Hz.\nKeskiäänten korostus: nostaa aluetta 250 Hz - 4 kHz.\nKorkeiden äänien korostus: nostaa aluetta 4 kHz - 20 kHz.",
        /* CS */ "[Zvukový ekvalizér]\nPředvolby ekvalizéru zvyšují nebo snižují úroveň frekvenčních pásem.\nVypnuto: nic se nemění.\nVyvážený: všechna frekvenční pásma jsou nastavena na stejnou úroveň (0 dB).\nZesílení basů: zvyšuje 20 Hz - 250 Hz.\nZesílení středů: zvyšuje 250 Hz - 4 kHz.\nZesílení výšek: zvyšuje 4 kHz - 20 kHz.",
        /* PL */ "[Korektor dźwięku]\nUstawienia wstępne korektora podnoszą lub obniżają poziom zakresów częstotliwości.\nWyłączony: nic się nie zmienia.\nZrównoważony: wszystkie zakresy częstotliwości są ustawione na ten sam poziom (0 dB).\nWzmocnienie basów: podnosi 20 Hz - 250 Hz.\nWzmocnienie średnich tonów: podnosi 250 Hz - 4 kHz.\nWzmocnienie wysokich tonów: podnosi 4 kHz - 20 kHz.",
    }};
    // Returns the entry for the given language from the preset table above.
    return PickHelpText(texts, language);
}

// Equalizer help for a second preset set: Music Balance, Music Enhanced, Voice, Bass Boost and
// Treble Boost. Its Bass Boost line says 130 Hz and below and its Treble Boost line says 6 kHz and
// above. These differ from the 250 Hz and 4 kHz band edges in GetHelpTextAudioEqualizerBasic, so
// the two texts cannot be swapped for one another.
CString GetHelpTextAudioEqualizerMusicPresets(int language)
{
    // No opening sentence here: after the title come exactly five lines, one per preset, each
    // split by a newline. The Voice line is by far the longest in every language and is the one
    // most likely to wrap.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Audio Equalizer]\nMusic Balance: the most natural balance of lows, mids and highs.\nMusic Enhanced: the midrange is slightly lowered.\nVoice: the midrange of the human voice is raised and ambient noise is reduced for clearer voice communication.\nBass Boost: raises 130 Hz and below.\nTreble Boost: raises 6 kHz and above.",
        /* FR */ "[Égaliseur audio]\nMusique équilibrée : l'équilibre le plus naturel entre graves, médiums et aigus.\nMusique améliorée : les médiums sont légèrement abaissés.\nVoix : les médiums de la voix humaine sont renforcés et le bruit ambiant est réduit pour une communication vocale plus claire.\nAccentuation des basses : augmente 130 Hz et en dessous.\nAmplification des aigus : augmente 6 kHz et au-dessus.",
        /* DE */ "[Audio-Equalizer]\nMusik ausgewogen: die natürlichste Balance von Tiefen, Mitten und Höhen.\nMusik verbessert: Die Mitten werden leicht abgesenkt.\nSprache: Die Mitten der menschlichen Stimme werden angehoben und Umgebungsgeräusche verringert, für eine klarere Sprachkommunikation.\nBassboost: hebt 130 Hz und darunter an.\nHöhenboost: hebt 6 kHz und darüber an.",
        /* IT */ "[Equalizzatore audio]\nMusica bilanciata: il bilanciamento più naturale di bassi, medi e alti.\nMusica potenziata: i medi sono leggermente abbassati.\nVoce: i medi della voce umana sono alzati e il rumore ambientale è ridotto per una comunicazione vocale più chiara.\nPotenziamento bassi: alza 130 Hz e inferiori.\nPotenziamento alti: alza 6 kHz e superiori.",
        /* JA */ "[オーディオイコライザー]\nミュージックバランス: 低音、中音、高音の最も自然なバランスです。\nミュージック強調: 中音域をわずかに下げます。\nボイス: 人の声の中音域を上げ、周囲の雑音を低減して、より明瞭な音声通話を実現します。\n低音ブースト: 130 Hz 以下を上げます。\n高音ブースト: 6 kHz 以上を上げます。",
        /* KO */ "[오디오 이퀄라이저]\n음악 밸런스: 저음, 중음, 고음의 가장 자연스러운 균형입니다.\n음악 강화: 중음역을 약간 낮춥니다.\n음성: 사람 목소리의 중음역을 높이고 주변 소음을 줄여 더 명확한 음성 통화를 제공합니다.\n저음 강조: 130 Hz 이하를 높입니다.\n고음 강조: 6 kHz 이상을 높입니다.",
        /* ES */ "[Ecualizador de audio]\nMúsica equilibrada: el equilibrio más natural entre graves, medios y agudos.\nMúsica mejorada: los medios se reducen ligeramente.\nVoz: se realzan los medios de la voz humana y se reduce el ruido ambiental para una comunicación de voz más clara.\nRefuerzo de graves: sube 130 Hz e inferiores.\nRefuerzo de agudos: sube 6 kHz y superiores.",
        /* NL */ "[Audio-equalizer]\nMuziek gebalanceerd: de meest natuurlijke balans tussen lage, middelste en hoge tonen.\nMuziek verbeterd: de middentonen worden iets verlaagd.\nSpraak: de middentonen van de menselijke stem worden verhoogd en omgevingsgeluid wordt verminderd voor duidelijkere spraakcommunicatie.\nBass Boost: verhoogt 130 Hz en lager.\nTreble Boost: verhoogt 6 kHz en hoger.",
        /* RU */ "[Аудиоэквалайзер]\nМузыкальный баланс: самый естественный баланс низких, средних и высоких частот.\nУлучшенная музыка: средние частоты слегка понижены.\nГолос: средние частоты человеческого голоса усилены, а окружающий шум снижен для более чёткой голосовой связи.\nУсиление басов: повышает 130 Гц и ниже.\nУсиление высоких частот: повышает 6 кГц и выше.",
        /* ZH */ "[音频均衡器]\n音乐平衡：低音、中音和高音最自然的平衡。\n音乐增强：中音略微降低。\n语音：提升人声的中音并降低环境噪音，使语音通信更清晰。\n低音增强：提高 130 Hz 及以下。\n高音增强：提高 6 kHz 及以上。",
        /* FI */ "[Taajuuskorjain]\nTasapainoinen musiikki: luonnollisin tasapaino matalien, keskitaajuuksien ja korkeiden äänten välillä.\nTehostettu musiikki: keskitaajuuksia lasketaan hieman.\nPuhe: ihmisäänen keskitaajuuksia korostetaan ja ympäristön melua vähennetään, jotta puheyhteys on selkeämpi.\nBassokorostus: nostaa 130 Hz:n ja sitä matalampia taajuuksia.\nDiskanttikorostus: nostaa 6 kHz:n ja sitä korkeampia taajuuksia.",
        /* CS */ "[Zvukový ekvalizér]\nVyvážená hudba: nejpřirozenější vyvážení basů, středů a výšek.\nVylepšená hudba: středy jsou mírně sníženy.\nHlas: středy lidského hlasu jsou zesíleny a okolní hluk je potlačen pro zřetelnější hlasovou komunikaci.\nZesílení basů: zvyšuje 130 Hz a nižší.\nZesílení výšek: zvyšuje 6 kHz a vyšší.",
        /* PL */ "[Korektor dźwięku]\nMuzyka zrównoważona: najbardziej naturalna równowaga tonów niskich, średnich i wysokich.\nMuzyka wzmocniona: średnie tony są lekko obniżone.\nGłos: średnie tony ludzkiego głosu są podniesione, a hałas otoczenia zredukowany, co zapewnia wyraźniejszą komunikację głosową.\nWzmocnienie basów: podnosi 130 Hz i niżej.\nWzmocnienie wysokich tonów: podnosi 6 kHz i wyżej.",
    }};
    // Returns the entry from the ranged music table. The caller decides between this and the
    // variant without ranges.
    return PickHelpText(texts, language);
}

// Same five presets as GetHelpTextAudioEqualizerMusicPresets, with the first three lines identical
// word for word. Only the Bass Boost and Treble Boost lines differ: they name the bass and the
// treble with no frequency. A change to a shared line has to be made in both tables.
CString GetHelpTextAudioEqualizerMusicPresetsNoRanges(int language)
{
    // Keeps the same title and line count as the ranged table, so the two texts differ only in
    // their last two lines.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Audio Equalizer]\nMusic Balance: the most natural balance of lows, mids and highs.\nMusic Enhanced: the midrange is slightly lowered.\nVoice: the midrange of the human voice is raised and ambient noise is reduced for clearer voice communication.\nBass Boost: raises the bass.\nTreble Boost: raises the treble.",
        /* FR */ "[Égaliseur audio]\nMusique équilibrée : l'équilibre le plus naturel entre graves, médiums et aigus.\nMusique améliorée : les médiums sont légèrement abaissés.\nVoix : les médiums de la voix humaine sont renforcés et le bruit ambiant est réduit pour une communication vocale plus claire.\nAccentuation des basses : renforce les graves.\nAmplification des aigus : renforce les aigus.",
        /* DE */ "[Audio-Equalizer]\nMusik ausgewogen: die natürlichste Balance von Tiefen, Mitten und Höhen.\nMusik verbessert: Die Mitten werden leicht abgesenkt.\nSprache: Die Mitten der menschlichen Stimme werden angehoben und Umgebungsgeräusche verringert, für eine klarere Sprachkommunikation.\nBassboost: hebt die Bässe an.\nHöhenboost: hebt die Höhen an.",
        /* IT */ "[Equalizzatore audio]\nMusica bilanciata: il bilanciamento più naturale di bassi, medi e alti.\nMusica potenziata: i medi sono leggermente abbassati.\nVoce: i medi della voce umana sono alzati e il rumore ambientale è ridotto per una comunicazione vocale più chiara.\nPotenziamento bassi: alza i bassi.\nPotenziamento alti: alza gli alti.",
        /* JA */ "[オーディオイコライザー]\nミュージックバランス: 低音、中音、高音の最も自然なバランスです。\nミュージック強調: 中音域をわずかに下げます。\nボイス: 人の声の中音域を上げ、周囲の雑音を低減して、より明瞭な音声通話を実現します。\n低音ブースト: 低音を上げます。\n高音ブースト: 高音を上げます。",
        /* KO */ "[오디오 이퀄라이저]\n음악 밸런스: 저음, 중음, 고음의 가장 자연스러운 균형입니다.\n음악 강화: 중음역을 약간 낮춥니다.\n음성: 사람 목소리의 중음역을 높이고 주변 소음을 줄여 더 명확한 음성 통화를 제공합니다.\n저음 강조: 저음을 높입니다.\n고음 강조: 고음을 높입니다.",
        /* ES */ "[Ecualizador de audio]\nMúsica equilibrada: el equilibrio más natural entre graves, medios y agudos.\nMúsica mejorada: los medios se reducen ligeramente.\nVoz: se realzan los medios de la voz humana y se reduce el ruido ambiental para una comunicación de voz más clara.\nRefuerzo de graves: realza los graves.\nRefuerzo de agudos: realza los agudos.",
        /* NL */ "[Audio-equalizer]\nMuziek gebalanceerd: de meest natuurlijke balans tussen lage, middelste en hoge tonen.\nMuziek verbeterd: de middentonen worden iets verlaagd.\nSpraak: de middentonen van de menselijke stem worden verhoogd en omgevingsgeluid wordt verminderd voor duidelijkere spraakcommunicatie.\nBass Boost: versterkt de lage tonen.\nTreble Boost: versterkt de hoge tonen.",
        /* RU */ "[Аудиоэквалайзер]\nМузыкальный баланс: самый естественный баланс низких, средних и высоких частот.\nУлучшенная музыка: средние частоты слегка понижены.\nГолос: средние частоты человеческого голоса усилены, а окружающий шум снижен для более чёткой голосовой связи.\nУсиление басов: усиливает низкие частоты.\nУсиление высоких частот: усиливает высокие частоты.",
        /* ZH */ "[音频均衡器]\n音乐平衡：低音、中音和高音最自然的平衡。\n音乐增强：中音略微降低。\n语音：提升人声的中音并降低环境噪音，使语音通信更清晰。\n低音增强：增强低音。\n高音增强：增强高音。",
        /* FI */ "[Taajuuskorjain]\nTasapainoinen musiikki: luonnollisin tasapaino matalien, keskitaajuuksien ja korkeiden äänten välillä.\nTehostettu musiikki: keskitaajuuksia lasketaan hieman.\nPuhe: ihmisäänen keskitaajuuksia korostetaan ja ympäristön melua vähennetään, jotta puheyhteys on selkeämpi.\nBassokorostus: korostaa bassoa.\nDiskanttikorostus: korostaa diskanttia.",
        /* CS */ "[Zvukový ekvalizér]\nVyvážená hudba: nejpřirozenější vyvážení basů, středů a výšek.\nVylepšená hudba: středy jsou mírně sníženy.\nHlas: středy lidského hlasu jsou zesíleny a okolní hluk je potlačen pro zřetelnější hlasovou komunikaci.\nZesílení basů: zesiluje basy.\nZesílení výšek: zesiluje výšky.",
        /* PL */ "[Korektor dźwięku]\nMuzyka zrównoważona: najbardziej naturalna równowaga tonów niskich, średnich i wysokich.\nMuzyka wzmocniona: średnie tony są lekko obniżone.\nGłos: średnie tony ludzkiego głosu są podniesione, a hałas otoczenia zredukowany, co zapewnia wyraźniejszą komunikację głosową.\nWzmocnienie basów: podnosi basy.\nWzmocnienie wysokich tonów: podnosi wysokie tony.",
    }};
    // Returns the entry from this table and ends the file's last lookup.
    return PickHelpText(texts, language);
}

// clang-format on
