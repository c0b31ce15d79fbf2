// The note lines and the help texts behind the help buttons of the classic
// setting page (most of them also serve rows of the settings grid).
#include "text/HelpTexts.h"
#include "text/HelpTextsTable.h"
#include "text/TextFunctions.h"

// Returns the contact that GetHelpTextEnhancedDataRate places into its help text. It takes no
// language argument, so every translation of that text shows the same contact.
CString GetTechnicalSupportEmailAddress()
{
    // A single literal, so a change here reaches all thirteen translations of the data-rate help
    // at once. The value is passed as a format argument and is not spliced into the format string.
    // Any percent sign it might hold is therefore printed as is and never read as a conversion.
    return "support@example.com";
}

// Puts the language's word for seconds in front of a fixed bracketed range. For a seconds word W,
// the result is "W (3 ~ 60)". The bounds 3 and 60 are written into the format and not read from
// the control, so they have to be edited here by hand if the spin box limits move. The timeout
// help text further down states a default of 5 seconds, which must stay inside whatever range this
// label shows.
CString GetTextSecondsRangeLabel(int language)
{
    // The range of the Audio Channel Timeout spin box, the same pattern in every language.
    return CString::Formatted("%s (3 ~ 60)", GetTextSeconds(language));
}

// clang-format off

CString GetHelpTextOnboardAudioNote(int language)
{
    // The table is static constexpr, so the thirteen strings are fixed when the program is built
    // and no call sets them up again. Entries keep the EN…PL order marked beside them, the same
    // order as every other table in this file. A translation placed out of that order would sit in
    // another language's slot. Like the restart note below, this note has no bracketed heading and
    // no placeholder. Each entry is one sentence telling riders of a named motorcycle maker's
    // built-in audio system to turn the option off.
    static constexpr HelpTextTable texts = {{
        /* EN */ "If you use the onboard Bluetooth audio system of an Orvenna motorcycle (e.g. Orvenna Grand Tour, Orvenna Voyager), please disable this option.",
        /* FR */ "Si vous utilisez le système audio Bluetooth embarqué d'une moto Orvenna (p. ex. Orvenna Grand Tour, Orvenna Voyager), veuillez désactiver cette option.",
        /* DE */ "Bei Nutzung des integrierten Bluetooth-Audiosystems eines Orvenna-Motorrads (z. B. Orvenna Grand Tour, Orvenna Voyager) bitte diese Option abschalten.",
        /* IT */ "Se si utilizza il sistema audio Bluetooth di bordo di una moto Orvenna (ad es. Orvenna Grand Tour, Orvenna Voyager), disattivare questa opzione.",
        /* JA */ "Orvenna 製オートバイ（Orvenna Grand Tour、Orvenna Voyager など）の車載 Bluetooth オーディオ使用時は、このオプションを無効にしてください。",
        /* KO */ "Orvenna 오토바이(예: Orvenna Grand Tour, Orvenna Voyager)의 내장 블루투스 오디오 시스템을 사용하는 경우 이 옵션을 비활성화하십시오.",
        /* ES */ "Si utiliza el sistema de audio Bluetooth integrado de una moto Orvenna (p. ej., Orvenna Grand Tour, Orvenna Voyager), desactive esta opción.",
        /* NL */ "Als u het ingebouwde Bluetooth-audiosysteem van een Orvenna-motorfiets gebruikt (bijv. Orvenna Grand Tour, Orvenna Voyager), schakel deze optie dan uit.",
        /* RU */ "Если вы используете встроенную аудиосистему Bluetooth мотоцикла Orvenna (например, Orvenna Grand Tour, Orvenna Voyager), отключите эту функцию.",
        /* ZH */ "如果您使用 Orvenna 摩托车（例如 Orvenna Grand Tour、Orvenna Voyager）的车载蓝牙音频系统，请禁用此选项。",
        /* FI */ "Jos käytät Orvenna-moottoripyörän sisäänrakennettua Bluetooth-äänijärjestelmää (esim. Orvenna Grand Tour, Orvenna Voyager), poista tämä asetus käytöstä.",
        /* CS */ "Pokud používáte palubní zvukový systém Bluetooth motocyklu Orvenna (např. Orvenna Grand Tour, Orvenna Voyager), tuto možnost vypněte.",
        /* PL */ "Jeśli korzystasz z pokładowego systemu audio Bluetooth motocykla Orvenna (np. Orvenna Grand Tour, Orvenna Voyager), wyłącz tę opcję.",
    }};
    // The chosen entry goes back untouched. No translation holds a "%s", so a caller has nothing
    // to fill before showing it.
    return PickHelpText(texts, language);
}

// Returns the warning that changed settings wait for a device restart. It has the same plain
// one-line form as the onboard audio note, with no bracketed heading.
CString GetHelpTextChangesAfterRestartNote(int language)
{
    // Every entry is one line that opens with the language's word for note in capitals, followed
    // by a colon or, in the Russian entry, a full stop. No entry holds a conversion, so the text
    // is complete as stored.
    static constexpr HelpTextTable texts = {{
        /* EN */ "NOTE: Changes will be applied after device restarts.",
        /* FR */ "REMARQUE : modifications appliquées au redémarrage de l'appareil.",
        /* DE */ "HINWEIS: Die Änderungen werden nach dem Neustart des Geräts übernommen.",
        /* IT */ "NOTA: le modifiche verranno applicate dopo il riavvio del dispositivo.",
        /* JA */ "注意: 変更はデバイスの再起動後に適用されます。",
        /* KO */ "참고: 변경 사항은 장치를 다시 시작한 후에 적용됩니다.",
        /* ES */ "NOTA: los cambios se aplicarán después de reiniciar el dispositivo.",
        /* NL */ "OPMERKING: wijzigingen gelden na het herstarten van het apparaat.",
        /* RU */ "ПРИМЕЧАНИЕ. Изменения вступят в силу после перезапуска устройства.",
        /* ZH */ "注意：更改将在设备重新启动后生效。",
        /* FI */ "HUOMAUTUS: Muutokset otetaan käyttöön, kun laite käynnistyy uudelleen.",
        /* CS */ "POZNÁMKA: Změny se projeví po restartu zařízení.",
        /* PL */ "UWAGA: zmiany zostaną zastosowane po ponownym uruchomieniu urządzenia.",
    }};
    // Returned without formatting. Because no entry holds a conversion, this text needs nothing
    // filled in before display.
    return PickHelpText(texts, language);
}

// Returns the packet loss concealment help. Its first line is a heading in square brackets, then a
// newline, then the body. Every getter from here to the end of the file uses that
// heading-newline-body layout, while the two notes above do not.
CString GetHelpTextPacketLossConcealment(int language)
{
    // Each body says the algorithm is on from the factory and advises turning it off only to test
    // audio that sounds distorted. No entry has a placeholder, so rewording a translation needs no
    // matching change in whatever formats or shows it.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Packet Loss Concealment]\nThe PLC (Packet Loss Concealment) algorithm is enabled at the factory. It improves the audio of intercom and hands-free phone calls when data packets are damaged on the Bluetooth link. We recommend keeping it enabled. If intercom or phone audio sounds distorted in some situations, disable it to check whether the audio improves.",
        /* FR */ "[Masquage de perte de paquets]\nL'algorithme PLC (masquage de perte de paquets) est activé en usine. Il améliore le son de l'intercom et des appels téléphoniques mains libres lorsque des paquets de données sont endommagés sur la liaison Bluetooth. Nous vous recommandons de le laisser activé. Si le son de l'intercom ou du téléphone paraît déformé dans certaines situations, désactivez-le pour vérifier si le son s'améliore.",
        /* DE */ "[Paketverlust-Verschleierung]\nDer PLC-Algorithmus (Packet Loss Concealment) ist ab Werk aktiviert. Er verbessert den Ton von Intercom-Gesprächen und Freisprechtelefonaten, wenn Datenpakete auf der Bluetooth-Verbindung beschädigt werden. Wir empfehlen, ihn aktiviert zu lassen. Wenn der Ton des Intercoms oder des Telefons in manchen Situationen verzerrt klingt, deaktivieren Sie ihn, um zu prüfen, ob sich der Ton verbessert.",
        /* IT */ "[Mascheramento perdita pacchetti]\nL'algoritmo PLC (Packet Loss Concealment) è attivato in fabbrica. Migliora l'audio dell'intercom e delle chiamate in vivavoce quando i pacchetti di dati vengono danneggiati sul collegamento Bluetooth. Si consiglia di lasciarlo attivato. Se in alcune situazioni l'audio dell'intercom o del telefono risulta distorto, disattivarlo per verificare se l'audio migliora.",
        /* JA */ "[パケットロス補償]\nPLC (パケットロス補償) アルゴリズムは工場出荷時に有効になっています。Bluetooth リンク上でデータパケットが破損した場合に、インカムおよびハンズフリー通話の音声を改善します。有効のままにしておくことをお勧めします。状況によってインカムや電話の音声がひずんで聞こえる場合は、無効にして音声が改善するかどうか確認してください。",
        /* KO */ "[패킷 손실 은닉]\nPLC (패킷 손실 은닉) 알고리즘은 출고 시 활성화되어 있습니다. 블루투스 링크에서 데이터 패킷이 손상될 때 인터콤 및 핸즈프리 통화 음질을 개선합니다. 활성화 상태로 유지할 것을 권장합니다. 특정 상황에서 인터콤이나 전화 음성이 왜곡되어 들리면 이 기능을 비활성화하여 음질이 개선되는지 확인하십시오.",
        /* ES */ "[Ocultación de pérdida de paquetes]\nEl algoritmo PLC (ocultación de pérdida de paquetes) viene activado de fábrica. Mejora el audio del intercomunicador y de las llamadas manos libres cuando se dañan paquetes de datos en el enlace Bluetooth. Se recomienda mantenerlo activado. Si en algunas situaciones el audio del intercomunicador o del teléfono suena distorsionado, desactívelo para comprobar si el audio mejora.",
        /* NL */ "[Maskering van pakketverlies]\nHet PLC-algoritme (maskering van pakketverlies) is af fabriek ingeschakeld. Het verbetert het geluid van de intercom en van handsfree telefoongesprekken wanneer datapakketten op de Bluetooth-verbinding beschadigd raken. We raden aan het ingeschakeld te laten. Als het geluid van de intercom of de telefoon in bepaalde situaties vervormd klinkt, schakel het dan uit om te controleren of het geluid verbetert.",
        /* RU */ "[Маскировка потери пакетов]\nАлгоритм PLC (маскировка потери пакетов) включён на заводе. Он улучшает звук интеркома и телефонных разговоров по громкой связи, когда пакеты данных повреждаются в канале Bluetooth. Рекомендуется оставлять его включённым. Если в некоторых ситуациях звук интеркома или телефона искажается, отключите его, чтобы проверить, улучшится ли звук.",
        /* ZH */ "[丢包隐藏]\nPLC（丢包隐藏）算法出厂时已启用。当蓝牙链路上的数据包受损时，它可以改善对讲和免提通话的音质。建议保持启用。如果对讲或电话音频在某些情况下听起来失真，请禁用此功能，检查音质是否有所改善。",
        /* FI */ "[Pakettihäviön korjaus]\nPLC-algoritmi (Packet Loss Concealment) on otettu käyttöön tehtaalla. Se parantaa sisäpuhelimen ja handsfree-puheluiden ääntä, kun datapaketteja vaurioituu Bluetooth-yhteydessä. Suosittelemme pitämään sen käytössä. Jos sisäpuhelimen tai puhelimen ääni kuulostaa joissakin tilanteissa säröiseltä, poista se käytöstä ja tarkista, paraneeko ääni.",
        /* CS */ "[Maskování ztráty paketů]\nAlgoritmus PLC (maskování ztráty paketů) je z výroby zapnutý. Zlepšuje zvuk interkomu a hovorů handsfree, když se na spojení Bluetooth poškodí datové pakety. Doporučujeme ponechat jej zapnutý. Pokud zvuk interkomu nebo telefonu v některých situacích zní zkresleně, vypněte jej a ověřte, zda se zvuk zlepší.",
        /* PL */ "[Maskowanie utraty pakietów]\nAlgorytm PLC (maskowanie utraty pakietów) jest włączony fabrycznie. Poprawia dźwięk interkomu i rozmów telefonicznych w trybie głośnomówiącym, gdy pakiety danych zostaną uszkodzone na łączu Bluetooth. Zalecamy pozostawienie go włączonego. Jeśli w niektórych sytuacjach dźwięk interkomu lub telefonu jest zniekształcony, wyłącz go, aby sprawdzić, czy dźwięk się poprawi.",
    }};
    // The entry is returned as stored. With no "%s" in any language, the heading and body reach
    // the caller finished.
    return PickHelpText(texts, language);
}

// Returns the help for the high-quality A2DP option. It uses the bracketed heading layout and
// holds no placeholder, so the returned text is complete.
CString GetHelpTextHighQualityA2dp(int language)
{
    // All thirteen entries give the same two facts: the option is on by default, and it should be
    // turned off if music keeps dropping out. None contains a conversion or a literal percent
    // sign.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[High Quality A2DP]\nThis option is enabled by default. Please disable it in case there are frequent audio disconnections while listening to music.",
        /* FR */ "[A2DP haute qualité]\nCette option est activée par défaut. Veuillez la désactiver en cas de coupures audio fréquentes pendant l'écoute de musique.",
        /* DE */ "[A2DP in hoher Qualität]\nDiese Option ist standardmäßig aktiviert. Bitte deaktivieren Sie sie, wenn beim Musikhören häufig Audioabbrüche auftreten.",
        /* IT */ "[A2DP alta qualità]\nQuesta opzione è attivata per impostazione predefinita. Disattivarla in caso di frequenti interruzioni dell'audio durante l'ascolto della musica.",
        /* JA */ "[高音質 A2DP]\nこのオプションは初期設定で有効になっています。音楽の再生中に音声が頻繁に途切れる場合は、無効にしてください。",
        /* KO */ "[고음질 A2DP]\n이 옵션은 기본적으로 활성화되어 있습니다. 음악을 듣는 동안 오디오 연결이 자주 끊기면 비활성화하십시오.",
        /* ES */ "[A2DP de alta calidad]\nEsta opción está activada de forma predeterminada. Desactívela si se producen cortes de audio frecuentes mientras escucha música.",
        /* NL */ "[A2DP van hoge kwaliteit]\nDeze optie is standaard ingeschakeld. Schakel haar uit als het geluid vaak wegvalt tijdens het luisteren naar muziek.",
        /* RU */ "[A2DP высокого качества]\nЭта функция включена по умолчанию. Отключите её, если при прослушивании музыки часто прерывается звук.",
        /* ZH */ "[高品质 A2DP]\n此选项默认启用。如果听音乐时音频频繁中断，请禁用此选项。",
        /* FI */ "[Korkealaatuinen A2DP]\nTämä asetus on oletuksena käytössä. Poista se käytöstä, jos ääni katkeaa usein musiikkia kuunneltaessa.",
        /* CS */ "[A2DP ve vysoké kvalitě]\nTato možnost je ve výchozím nastavení zapnutá. Pokud se při poslechu hudby často přerušuje zvuk, vypněte ji.",
        /* PL */ "[High Quality A2DP]\nTa opcja jest domyślnie włączona. Wyłącz ją, jeśli podczas słuchania muzyki dźwięk często się rozłącza.",
    }};
    // Returned without formatting. The A2DP help needs no arguments in any language.
    return PickHelpText(texts, language);
}

// Returns the help for the hands-free microphone gain option. Every entry is self-contained, with
// no placeholder to fill.
CString GetHelpTextMicrophoneBoosting(int language)
{
    // Each body explains the trade-off the option controls. On by default, a higher gain picks up
    // the voice easily. Off, the rider may need to speak up, but less ambient noise comes through.
    // Keep that cause and effect the same in all translations when editing one of them.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Microphone Boosting]\nThis option sets the microphone gain for hands-free calls and is enabled by default. If you disable it, you may have to speak more loudly, but the lower gain picks up less ambient noise.",
        /* FR */ "[Amplification du micro]\nCette option règle le gain du microphone pendant les appels mains libres et est activée par défaut. Si vous la désactivez, vous devrez peut-être parler plus fort, mais le gain plus faible capte moins de bruit ambiant.",
        /* DE */ "[Mikrofonverstärkung]\nDiese Option regelt die Mikrofonverstärkung bei Freisprechtelefonaten und ist standardmäßig aktiviert. Wenn Sie sie deaktivieren, müssen Sie eventuell lauter sprechen, dafür nimmt die geringere Verstärkung weniger Umgebungsgeräusche auf.",
        /* IT */ "[Amplificazione microfono]\nQuesta opzione regola il guadagno del microfono durante le chiamate in vivavoce ed è attivata per impostazione predefinita. Se la si disattiva, potrebbe essere necessario parlare a voce più alta, ma con il guadagno più basso viene captato meno rumore ambientale.",
        /* JA */ "[マイクブースト]\nこのオプションはハンズフリー通話時のマイクゲインに関するもので、初期設定で有効になっています。無効にすると大きな声で話す必要がある場合がありますが、ゲインが低くなるため周囲の雑音を拾いにくくなります。",
        /* KO */ "[마이크 증폭]\n이 옵션은 핸즈프리 통화 시 마이크 게인에 관한 것으로, 기본적으로 활성화되어 있습니다. 비활성화하면 더 크게 말해야 할 수도 있지만, 게인이 낮아져 주변 소음이 덜 들어갑니다.",
        /* ES */ "[Amplificación del micrófono]\nEsta opción ajusta la ganancia del micrófono en las llamadas manos libres y está activada de forma predeterminada. Si la desactiva, es posible que tenga que hablar más alto, pero con la ganancia más baja se capta menos ruido ambiental.",
        /* NL */ "[Microfoonversterking]\nDeze optie regelt de microfoonversterking bij handsfree gesprekken en is standaard ingeschakeld. Als u haar uitschakelt, moet u misschien luider spreken, maar door de lagere versterking wordt minder omgevingsgeluid opgevangen.",
        /* RU */ "[Усиление микрофона]\nЭтот параметр задаёт усиление микрофона при разговорах по громкой связи и включён по умолчанию. Если его отключить, возможно, придётся говорить громче, но при меньшем усилении улавливается меньше окружающего шума.",
        /* ZH */ "[麦克风增强]\n此选项用于免提通话时的麦克风增益，默认启用。禁用后您可能需要更大声地说话，但较低的增益会拾取更少的环境噪音。",
        /* FI */ "[Mikrofonin vahvistus]\nTämä asetus koskee mikrofonin vahvistusta handsfree-puheluissa, ja se on oletuksena käytössä. Jos poistat sen käytöstä, saatat joutua puhumaan kovempaa, mutta pienempi vahvistus poimii vähemmän ympäristön melua.",
        /* CS */ "[Zesílení mikrofonu]\nTato možnost určuje zesílení mikrofonu při hovorech handsfree a je ve výchozím nastavení zapnutá. Pokud ji vypnete, budete možná muset mluvit hlasitěji, ale nižší zesílení zachytí méně okolního hluku.",
        /* PL */ "[Wzmocnienie mikrofonu]\nTa opcja określa wzmocnienie mikrofonu podczas rozmów w trybie głośnomówiącym i jest domyślnie włączona. Po jej wyłączeniu może być konieczne mówienie głośniej, ale przy mniejszym wzmocnieniu mikrofon zbiera mniej hałasu otoczenia.",
    }};
    // The selected entry is handed back as is. No entry holds a conversion, so no caller-side
    // formatting is needed.
    return PickHelpText(texts, language);
}

// Returns the help for the sidetone option, which lets the wearer hear their own voice on intercom
// or phone calls. The text is complete in every language.
CString GetHelpTextSidetone(int language)
{
    // Each entry is one heading line and one sentence. None contains "%s", so this is among the
    // shortest texts in the file and carries no argument contract.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Sidetone]\nIf enabled, this function allows the listening of your own voice during an intercom or phone conversation.",
        /* FR */ "[Retour de voix]\nSi cette fonction est activée, vous entendez votre propre voix pendant une conversation par intercom ou par téléphone.",
        /* DE */ "[Mithörton]\nWenn diese Funktion aktiviert ist, hören Sie Ihre eigene Stimme während eines Intercom- oder Telefongesprächs.",
        /* IT */ "[Sidetone]\nSe attivata, questa funzione consente di ascoltare la propria voce durante una conversazione intercom o telefonica.",
        /* JA */ "[サイドトーン]\n有効にすると、インカムや電話での会話中に自分の声を聞くことができます。",
        /* KO */ "[사이드톤]\n활성화하면 인터콤 또는 전화 통화 중에 자신의 목소리를 들을 수 있습니다.",
        /* ES */ "[Tono lateral]\nSi está activada, esta función le permite escuchar su propia voz durante una conversación por intercomunicador o por teléfono.",
        /* NL */ "[Meeluistertoon]\nAls deze functie is ingeschakeld, hoort u uw eigen stem tijdens een intercom- of telefoongesprek.",
        /* RU */ "[Самопрослушивание]\nЕсли функция включена, вы слышите собственный голос во время разговора по интеркому или телефону.",
        /* ZH */ "[侧音]\n启用后，您可以在对讲或电话通话时听到自己的声音。",
        /* FI */ "[Sivuääni]\nKun tämä toiminto on käytössä, kuulet oman äänesi sisäpuhelin- tai puhelinkeskustelun aikana.",
        /* CS */ "[Příposlech]\nJe-li tato funkce zapnutá, uslyšíte během hovoru přes interkom nebo telefon svůj vlastní hlas.",
        /* PL */ "[Odsłuch własny]\nPo włączeniu tej funkcji słyszysz własny głos podczas rozmowy przez interkom lub telefon.",
    }};
    // Returned as stored. The sidetone help has no placeholders to fill.
    return PickHelpText(texts, language);
}

// Returns the noise-reduction help without filling anything in. In the entries that do hold a
// "%s", it is left in the returned text for the caller to format. A caller that always supplies
// the caption works for every language: printf-style formatting evaluates and ignores an argument
// no conversion uses, so the entries without "%s" come out unchanged.
CString GetHelpTextZarerozo(int language)
{
    // Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish name the
    // feature through "%s" (its caption); the others spell the sentence out.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Zarerozo™]\nIf enabled, this function reduces the background noise during an intercom conversation.",
        /* FR */ "[Zarerozo™]\nSi cette fonction est activée, elle réduit le bruit de fond pendant une conversation par intercom.",
        /* DE */ "[Zarerozo™]\nWenn diese Funktion aktiviert ist, verringert sie die Hintergrundgeräusche während eines Intercom-Gesprächs.",
        /* IT */ "[Zarerozo™]\nSe attivata, questa funzione riduce il rumore di fondo durante una conversazione intercom.",
        /* JA */ "[Zarerozo™]\n%s を有効にすると、インカム通話中の背景ノイズが低減されます。",
        /* KO */ "[Zarerozo™]\n%s 기능을 활성화하면 인터콤 대화 중 배경 소음이 줄어듭니다.",
        /* ES */ "[Zarerozo™]\nSi está activada, esta función reduce el ruido de fondo durante una conversación por intercomunicador.",
        /* NL */ "[Zarerozo™]\nAls deze functie is ingeschakeld, vermindert ze het achtergrondgeluid tijdens een intercomgesprek.",
        /* RU */ "[Zarerozo™]\nЕсли функция %s включена, она снижает фоновый шум во время разговора по интеркому.",
        /* ZH */ "[Zarerozo™]\n启用 %s 后，可在对讲通话期间降低背景噪音。",
        /* FI */ "[Zarerozo™]\nKun %s on käytössä, se vähentää taustamelua sisäpuhelinkeskustelun aikana.",
        /* CS */ "[Zarerozo™] (Zarerozo – potlačení hluku)\nJe-li funkce %s zapnutá, snižuje hluk na pozadí během hovoru přes interkom.",
        /* PL */ "[Zarerozo™]\nPo włączeniu funkcja %s redukuje hałas w tle podczas rozmowy przez interkom.",
    }};
    // No formatting happens here. Only seven of the thirteen entries contain a conversion, and
    // showing one of them without formatting would display the raw "%s".
    return PickHelpText(texts, language);
}

// Returns help about keeping a recording's level steady for a wireless microphone paired with two
// named recorder models. The model names are spelled out inside every entry rather than passed in.
// Renaming a model therefore means editing all thirteen strings.
CString GetHelpTextAutoGainControl(int language)
{
    // No entry holds a placeholder, so the text returned below is final. Every body names the same
    // two recorders in the same order and describes when the control helps: the microphone wearer
    // moving far from the recording device.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Auto Gain Control]\nAuto Gain Control keeps the volume of the recorded sound constant, whether the sound is loud or soft. It works when the Bluetooth Mic is connected to the Vesk Dovrin or the Vesk TOLVA, and it helps when the person wearing the Bluetooth Mic moves around far from the recording device.",
        /* FR */ "[Contrôle automatique du gain]\nLe contrôle automatique du gain maintient constant le volume du son enregistré, qu'il soit fort ou faible. Il fonctionne lorsque le Bluetooth Mic est connecté au Vesk Dovrin ou au Vesk TOLVA, et il est utile lorsque la personne qui porte le Bluetooth Mic se déplace loin de l'appareil d'enregistrement.",
        /* DE */ "[Automatische Verstärkungsregelung]\nDie automatische Verstärkungsregelung hält die Lautstärke des aufgenommenen Tons konstant, ob er laut oder leise ist. Sie funktioniert, wenn das Bluetooth Mic mit dem Vesk Dovrin oder dem Vesk TOLVA verbunden ist, und hilft, wenn sich die Person mit dem Bluetooth Mic weit vom Aufnahmegerät entfernt bewegt.",
        /* IT */ "[Controllo automatico del guadagno]\nIl controllo automatico del guadagno mantiene costante il volume del suono registrato, che sia forte o debole. Funziona quando il Bluetooth Mic è collegato al Vesk Dovrin o al Vesk TOLVA ed è utile quando chi indossa il Bluetooth Mic si muove lontano dal dispositivo di registrazione.",
        /* JA */ "[オートゲインコントロール]\nオートゲインコントロールは、音の大小にかかわらず録音される音量を一定に保ちます。Bluetooth Mic が Vesk Dovrin または Vesk TOLVA に接続されているときに機能し、Bluetooth Mic を装着した人が録音機器から離れて動き回る場合に役立ちます。",
        /* KO */ "[자동 게인 제어]\n자동 게인 제어은 소리의 크기와 관계없이 녹음되는 음량을 일정하게 유지합니다. Bluetooth Mic가 Vesk Dovrin 또는 Vesk TOLVA에 연결되어 있을 때 작동하며, Bluetooth Mic를 착용한 사람이 녹음 장치에서 멀리 떨어져 움직일 때 유용합니다.",
        /* ES */ "[Control automático de ganancia]\nEl control automático de ganancia mantiene constante el volumen del sonido grabado, tanto si es fuerte como si es suave. Funciona cuando el Bluetooth Mic está conectado al Vesk Dovrin o al Vesk TOLVA, y resulta útil cuando la persona que lleva el Bluetooth Mic se mueve lejos del dispositivo de grabación.",
        /* NL */ "[Automatische versterkingsregeling]\nAutomatische versterkingsregeling houdt het volume van het opgenomen geluid constant, of het geluid nu luid of zacht is. Ze werkt wanneer de Bluetooth Mic is verbonden met de Vesk Dovrin of de Vesk TOLVA, en helpt wanneer de drager van de Bluetooth Mic zich ver van het opnameapparaat beweegt.",
        /* RU */ "[Автоматическая регулировка усиления]\nАвтоматическая регулировка усиления поддерживает постоянную громкость записываемого звука, будь он громким или тихим. Она работает, когда Bluetooth Mic подключён к Vesk Dovrin или Vesk TOLVA, и помогает, когда человек с Bluetooth Mic перемещается далеко от записывающего устройства.",
        /* ZH */ "[自动增益控制]\n无论声音大小，自动增益控制都能使录制的音量保持恒定。当 Bluetooth Mic 连接到 Vesk Dovrin 或 Vesk TOLVA 时，此功能生效；当佩戴 Bluetooth Mic 的人在远离录制设备的地方走动时，此功能很有帮助。",
        /* FI */ "[Automaattinen vahvistuksen säätö]\nAutomaattinen vahvistuksen säätö pitää tallennetun äänen voimakkuuden tasaisena, oli ääni kova tai hiljainen. Se toimii, kun Bluetooth Mic on yhdistetty Vesk Dovriniin tai Vesk TOLVAan, ja se auttaa, kun Bluetooth Micin käyttäjä liikkuu kaukana tallentavasta laitteesta.",
        /* CS */ "[Automatické řízení zisku]\nAutomatické řízení zisku udržuje hlasitost nahrávaného zvuku stálou, ať je zvuk hlasitý, nebo tichý. Funguje, když je Bluetooth Mic připojen k zařízení Vesk Dovrin nebo Vesk TOLVA, a pomáhá, když se osoba s Bluetooth Mic pohybuje daleko od nahrávacího zařízení.",
        /* PL */ "[Automatyczna regulacja wzmocnienia]\nAutomatyczna regulacja wzmocnienia utrzymuje stałą głośność nagrywanego dźwięku, niezależnie od tego, czy jest głośny, czy cichy. Działa, gdy Bluetooth Mic jest połączony z Vesk Dovrin lub Vesk TOLVA, i pomaga, gdy osoba nosząca Bluetooth Mic porusza się daleko od urządzenia nagrywającego.",
    }};
    // Returned unformatted. This help needs no arguments in any language.
    return PickHelpText(texts, language);
}

// Returns the radio transmit gain help with its placeholders still in place. Every entry has
// exactly two "%s", and in each both stand where the device is named. One is the source of the
// audio sent to the two-way radio, the other is what the phone is connected to. A caller therefore
// has to supply two arguments before the text is shown.
CString GetHelpTextRadioTransmitGain(int language)
{
    // Every translation lists the gain levels as three words (low, medium, high) inside
    // parentheses in the body. If the control gains or loses a level, all thirteen entries have to
    // be edited together. They are plain text and are not built from the control's item list.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Radio Transmit Gain]\nRadio Transmit Gain is to adjust the microphone gain (Low, Medium, High) for radio output amplification which is audio out from %s to connected two-way radio. Changing the Radio Transmit Gain does not affect the volume level of wired or wireless mobile phone connected to %s.",
        /* FR */ "[Gain d'émission radio]\nLe gain d'émission radio permet de régler le gain du microphone (faible, moyen, élevé) pour l'amplification de la sortie radio, c'est-à-dire le son envoyé par %s à la radio bidirectionnelle connectée. La modification du gain d'émission radio n'affecte pas le volume du téléphone mobile, filaire ou sans fil, connecté à %s.",
        /* DE */ "[Funk-Sendeverstärkung]\nMit der Funk-Sendeverstärkung stellen Sie die Mikrofonverstärkung (niedrig, mittel, hoch) für die Funkausgabe ein, also für den Ton, den %s an das angeschlossene Funkgerät ausgibt. Eine Änderung der Funk-Sendeverstärkung wirkt sich nicht auf die Lautstärke eines kabelgebundenen oder drahtlosen Mobiltelefons aus, das mit %s verbunden ist.",
        /* IT */ "[Guadagno di trasmissione radio]\nIl guadagno di trasmissione radio regola il guadagno del microfono (basso, medio, alto) per l'amplificazione dell'uscita radio, cioè l'audio inviato da %s alla radio ricetrasmittente collegata. La modifica del guadagno di trasmissione radio non influisce sul volume del telefono cellulare, con o senza filo, collegato a %s.",
        /* JA */ "[無線送信ゲイン]\n無線送信ゲインは、%s から接続された双方向無線機へ出力される音声を増幅するためのマイクゲイン（低、中、高）を調整します。無線送信ゲインを変更しても、%s に有線または無線で接続された携帯電話の音量には影響しません。",
        /* KO */ "[무선 송신 게인]\n무선 송신 게인은 %s에서 연결된 양방향 무전기로 출력되는 오디오를 증폭하기 위한 마이크 게인(낮음, 보통, 높음)을 조정합니다. 무선 송신 게인을 변경해도 %s에 유선 또는 무선으로 연결된 휴대폰의 음량에는 영향을 주지 않습니다.",
        /* ES */ "[Ganancia de transmisión de radio]\nLa ganancia de transmisión de radio ajusta la ganancia del micrófono (baja, media, alta) para la amplificación de la salida de radio, es decir, el audio que sale de %s hacia la radio bidireccional conectada. Cambiar la ganancia de transmisión de radio no afecta al volumen del teléfono móvil conectado a %s con o sin cable.",
        /* NL */ "[Zendversterking radio]\nMet de zendversterking radio stelt u de microfoonversterking (laag, gemiddeld, hoog) in voor de versterking van de radio-uitvoer, het geluid dat %s naar de aangesloten portofoon stuurt. Het wijzigen van de zendversterking radio heeft geen invloed op het volume van een bedrade of draadloze mobiele telefoon die met %s is verbonden.",
        /* RU */ "[Усиление радиопередачи]\nУсиление радиопередачи регулирует усиление микрофона (низкое, среднее, высокое) для радиовыхода, то есть звука, который %s передаёт на подключённую рацию. Изменение усиления передачи по радио не влияет на громкость проводного или беспроводного мобильного телефона, подключённого к %s.",
        /* ZH */ "[无线电发射增益]\n无线电发射增益用于调整麦克风增益（低、中、高），以放大从 %s 输出到所连接的双向无线电的音频。更改无线电发射增益不会影响通过有线或无线方式连接到 %s 的手机的音量。",
        /* FI */ "[Radiolähetyksen vahvistus]\nRadiolähetyksen vahvistuksella säädetään mikrofonin vahvistusta (matala, normaali, korkea) radiolähtöä varten eli äänelle, joka kulkee laitteesta %s liitettyyn radiopuhelimeen. Radiolähetyksen vahvistuksen muuttaminen ei vaikuta laitteeseen %s langallisesti tai langattomasti yhdistetyn matkapuhelimen äänenvoimakkuuteen.",
        /* CS */ "[Zisk rádiového vysílání]\nZisk rádiového vysílání slouží k nastavení zesílení mikrofonu (nízké, střední, vysoké) pro výstup do rádia, tedy zvuku, který jde ze zařízení %s do připojené vysílačky. Změna zesílení vysílání rádia neovlivní hlasitost drátového ani bezdrátového mobilního telefonu připojeného k zařízení %s.",
        /* PL */ "[Wzmocnienie nadawania radiowego]\nWzmocnienie nadawania radiowego służy do regulacji wzmocnienia mikrofonu (niskie, średnie, wysokie) dla wyjścia radiowego, czyli dźwięku przesyłanego z urządzenia %s do podłączonego radiotelefonu. Zmiana wzmocnienia nadawania radia nie wpływa na głośność przewodowego ani bezprzewodowego telefonu komórkowego połączonego z urządzeniem %s.",
    }};
    // Returned with both conversions left in. Formatting with fewer than two arguments would leave
    // a "%s" with nothing to print, so the caller must pass both.
    return PickHelpText(texts, language);
}

// This is the one getter here that formats before returning. Its caller therefore receives
// finished text and must not run it through a formatter again: a percent sign that ended up in the
// support contact would then be read as a conversion.
CString GetHelpTextEnhancedDataRate(int language)
{
    // The one "%s" is the technical-support address, filled in here.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Enhanced Data Rate]\nIt is highly recommended to enable this option unless there are any Bluetooth compatibility problems. If there are such problems, please contact technical support (%s) to disable the EDR setting.\n",
        /* FR */ "[Débit de données amélioré]\nIl est vivement recommandé d'activer cette option, sauf en cas de problèmes de compatibilité Bluetooth. Si de tels problèmes surviennent, veuillez contacter l'assistance technique (%s) pour désactiver le réglage EDR.",
        /* DE */ "[Erhöhte Datenrate]\nEs wird dringend empfohlen, diese Option zu aktivieren, sofern keine Bluetooth-Kompatibilitätsprobleme auftreten. Wenn solche Probleme auftreten, wenden Sie sich bitte an den technischen Support (%s), um die EDR-Einstellung zu deaktivieren.",
        /* IT */ "[Velocità dati avanzata]\nSi consiglia vivamente di attivare questa opzione, a meno che non si verifichino problemi di compatibilità Bluetooth. In presenza di tali problemi, contattare l'assistenza tecnica (%s) per disattivare l'impostazione EDR.",
        /* JA */ "[拡張データレート]\nBluetooth の互換性に問題がない限り、このオプションを有効にすることを強くお勧めします。互換性の問題がある場合は、テクニカルサポート (%s) にお問い合わせのうえ、EDR 設定を無効にしてください。",
        /* KO */ "[향상된 데이터 전송률]\n블루투스 호환성 문제가 없는 한 이 옵션을 활성화할 것을 강력히 권장합니다. 그러한 문제가 있는 경우 기술 지원팀(%s)에 문의하여 EDR 설정을 비활성화하십시오.",
        /* ES */ "[Velocidad de datos mejorada]\nSe recomienda encarecidamente activar esta opción, salvo que haya problemas de compatibilidad Bluetooth. Si existen dichos problemas, póngase en contacto con el servicio técnico (%s) para desactivar el ajuste EDR.",
        /* NL */ "[Verbeterde gegevenssnelheid]\nHet wordt sterk aanbevolen deze optie in te schakelen, tenzij er Bluetooth-compatibiliteitsproblemen zijn. Neem bij zulke problemen contact op met de technische ondersteuning (%s) om de EDR-instelling uit te schakelen.",
        /* RU */ "[Повышенная скорость передачи данных]\nНастоятельно рекомендуется включить эту функцию, если нет проблем с совместимостью Bluetooth. При возникновении таких проблем обратитесь в службу технической поддержки (%s), чтобы отключить параметр EDR.",
        /* ZH */ "[增强数据速率]\n除非存在蓝牙兼容性问题，否则强烈建议启用此选项。如遇此类问题，请联系技术支持 (%s) 以禁用 EDR 设置。",
        /* FI */ "[Parannettu tiedonsiirtonopeus]\nTämän asetuksen käyttöä suositellaan painokkaasti, ellei Bluetooth-yhteensopivuudessa ole ongelmia. Jos tällaisia ongelmia ilmenee, ota yhteyttä tekniseen tukeen (%s) EDR-asetuksen poistamiseksi käytöstä.",
        /* CS */ "[Zvýšená přenosová rychlost]\nDůrazně doporučujeme tuto možnost zapnout, pokud nedochází k problémům s kompatibilitou Bluetooth. Pokud k takovým problémům dochází, obraťte se na technickou podporu (%s), aby bylo nastavení EDR vypnuto.",
        /* PL */ "[Zwiększona szybkość transmisji danych]\nZdecydowanie zaleca się włączenie tej opcji, chyba że występują problemy ze zgodnością Bluetooth. W razie takich problemów skontaktuj się z pomocą techniczną (%s), aby wyłączyć ustawienie EDR.",
    }};
    // PickHelpText's result serves as the format string, and the support contact is its only
    // argument. Each of the thirteen entries holds exactly one "%s". Adding a second conversion to
    // any translation would leave it without an argument. A literal percent sign in a translation
    // would have to be written as "%%", because every entry passes through the formatter.
    return CString::Formatted(PickHelpText(texts, language), GetTechnicalSupportEmailAddress());
}

// Returns the audio channel timeout help with its placeholders unfilled. Every entry has two "%s",
// and in each both stand for the device at one end of the audio channel, so the caller supplies
// two arguments. The bracketed setting name repeated in the body is plain text, not a conversion.
CString GetHelpTextAudioChannelTimeout(int language)
{
    // Each body states a default of 5 seconds. That value must agree with the spin box whose range
    // GetTextSecondsRangeLabel gives as 3 to 60. If the default or the range changes, every
    // translation here needs the same edit, since none of the numbers is passed in.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Audio Channel Timeout]\nAudio Channel Timeout is audio idle time condition to close Bluetooth Audio Channel between %s and Bluetooth headset. Audio Channel will automatically close if there is no audio signal coming back from %s for [Audio Channel Timeout] seconds. The default value is 5 seconds.",
        /* FR */ "[Délai d'expiration du canal audio]\nLe délai d'expiration du canal audio est la durée sans son au bout de laquelle le canal audio Bluetooth entre %s et le casque Bluetooth est fermé. Le canal audio se ferme automatiquement si aucun signal audio ne revient de %s pendant [Délai d'expiration du canal audio] secondes. La valeur par défaut est de 5 secondes.",
        /* DE */ "[Zeitlimit für Audiokanal]\nDas Zeitlimit für Audiokanal ist die Audio-Ruhezeit, nach der der Bluetooth-Audiokanal zwischen %s und dem Bluetooth-Headset geschlossen wird. Der Audiokanal wird automatisch geschlossen, wenn [Zeitlimit für Audiokanal] Sekunden lang kein Audiosignal von %s zurückkommt. Der Standardwert beträgt 5 Sekunden.",
        /* IT */ "[Timeout canale audio]\nIl timeout del canale audio è il tempo di inattività audio dopo il quale viene chiuso il canale audio Bluetooth tra %s e l'auricolare Bluetooth. Il canale audio si chiude automaticamente se da %s non ritorna alcun segnale audio per [Timeout canale audio] secondi. Il valore predefinito è 5 secondi.",
        /* JA */ "[オーディオチャンネルタイムアウト]\nオーディオチャンネルタイムアウトは、%s と Bluetooth ヘッドセット間の Bluetooth オーディオチャンネルを閉じるための無音時間の条件です。%s から音声信号が [オーディオチャンネルタイムアウト] 秒間戻ってこない場合、オーディオチャンネルは自動的に閉じます。初期値は 5 秒です。",
        /* KO */ "[오디오 채널 시간 제한]\n오디오 채널 시간 제한은 블루투스 헤드셋과 %s 사이의 블루투스 오디오 채널을 닫는 오디오 유휴 시간 조건입니다. [오디오 채널 시간 제한] 초 동안 %s에서 돌아오는 오디오 신호가 없으면 오디오 채널이 자동으로 닫힙니다. 기본값은 5초입니다.",
        /* ES */ "[Tiempo de espera del canal de audio]\nEl tiempo de espera del canal de audio es el tiempo sin audio tras el cual se cierra el canal de audio Bluetooth entre %s y el auricular Bluetooth. El canal de audio se cierra automáticamente si no vuelve ninguna señal de audio de %s durante [Tiempo de espera del canal de audio] segundos. El valor predeterminado es de 5 segundos.",
        /* NL */ "[Time-out audiokanaal]\nDe time-out audiokanaal is de tijd zonder geluid waarna het Bluetooth-audiokanaal tussen %s en de Bluetooth-headset wordt gesloten. Het audiokanaal sluit automatisch als er gedurende [Time-out audiokanaal] seconden geen audiosignaal van %s terugkomt. De standaardwaarde is 5 seconden.",
        /* RU */ "[Тайм-аут аудиоканала]\nТайм-аут аудиоканала — это время без звука, после которого закрывается аудиоканал Bluetooth между %s и Bluetooth-гарнитурой. Аудиоканал автоматически закрывается, если от %s не поступает звуковой сигнал в течение [Тайм-аут аудиоканала] секунд. Значение по умолчанию — 5 секунд.",
        /* ZH */ "[音频通道超时]\n音频通道超时是关闭 %s 与蓝牙耳机之间蓝牙音频通道的音频空闲时间条件。如果在 [音频通道超时] 秒内没有来自 %s 的音频信号，音频通道将自动关闭。默认值为 5 秒。",
        /* FI */ "[Äänikanavan aikakatkaisu]\nÄänikanavan aikakatkaisu on äänetön aika, jonka jälkeen laitteen %s ja Bluetooth-kuulokkeen välinen Bluetooth-äänikanava suljetaan. Äänikanava sulkeutuu automaattisesti, jos laitteesta %s ei tule äänisignaalia [Äänikanavan aikakatkaisu] sekuntiin. Oletusarvo on 5 sekuntia.",
        /* CS */ "[Časový limit zvukového kanálu]\nČasový limit zvukového kanálu je doba bez zvuku, po které se zavře zvukový kanál Bluetooth mezi zařízením %s a náhlavní soupravou Bluetooth. Zvukový kanál se automaticky zavře, pokud ze zařízení %s nepřichází žádný zvukový signál po dobu [Časový limit zvukového kanálu] sekund. Výchozí hodnota je 5 sekund.",
        /* PL */ "[Limit czasu kanału audio]\nLimit czasu kanału audio to czas bez dźwięku, po którym zamykany jest kanał audio Bluetooth między urządzeniem %s a zestawem słuchawkowym Bluetooth. Kanał audio zamyka się automatycznie, jeśli z urządzenia %s przez [Limit czasu kanału audio] sekund nie wraca żaden sygnał audio. Wartość domyślna to 5 sekund.",
    }};
    // Returned as stored, with both conversions still present for the caller to fill.
    return PickHelpText(texts, language);
}

// Returns the help for the tap sensor sensitivity, leaving one placeholder for the device name.
// Each of the thirteen entries holds exactly one "%s", where the device's surface is tapped twice
// to start voice commands.
CString GetHelpTextMotionSensorSensitivity(int language)
{
    // Several translations put an article or case word right before the placeholder, for example
    // "du %s" or "des %s". The name passed in is joined into the sentence as it stands, so any
    // grammatical agreement has to be handled in the translation text.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Motion Sensor Sensitivity]\nThis setting determines the sensitivity when you double tap on the surface of the %s to enter the voice command mode.",
        /* FR */ "[Sensibilité du capteur de mouvement]\nCe réglage détermine la sensibilité lorsque vous tapotez deux fois sur la surface du %s pour passer en mode de commande vocale.",
        /* DE */ "[Empfindlichkeit des Bewegungssensors]\nDiese Einstellung bestimmt die Empfindlichkeit, wenn Sie zweimal auf die Oberfläche des %s tippen, um in den Sprachbefehlsmodus zu wechseln.",
        /* IT */ "[Sensibilità sensore di movimento]\nQuesta impostazione determina la sensibilità quando si tocca due volte la superficie del %s per accedere alla modalità comandi vocali.",
        /* JA */ "[モーションセンサー感度]\nこの設定は、%s の表面をダブルタップして音声コマンドモードに入るときの感度を決定します。",
        /* KO */ "[모션 센서 감도]\n이 설정은 음성 명령 모드로 들어가기 위해 %s 표면을 두 번 탭할 때의 감도를 결정합니다.",
        /* ES */ "[Sensibilidad del sensor de movimiento]\nEste ajuste determina la sensibilidad cuando toca dos veces la superficie del %s para entrar en el modo de comandos de voz.",
        /* NL */ "[Gevoeligheid bewegingssensor]\nDeze instelling bepaalt de gevoeligheid wanneer u twee keer op het oppervlak van de %s tikt om de spraakopdrachtmodus te openen.",
        /* RU */ "[Чувствительность датчика движения]\nЭтот параметр определяет чувствительность при двойном касании поверхности %s для входа в режим голосовых команд.",
        /* ZH */ "[运动传感器灵敏度]\n此设置决定双击 %s 表面进入语音命令模式时的灵敏度。",
        /* FI */ "[Liiketunnistimen herkkyys]\nTämä asetus määrää herkkyyden, kun napautat laitteen %s pintaa kahdesti siirtyäksesi äänikomentotilaan.",
        /* CS */ "[Citlivost pohybového senzoru]\nToto nastavení určuje citlivost při dvojitém klepnutí na povrch zařízení %s pro přechod do režimu hlasových příkazů.",
        /* PL */ "[Czułość czujnika ruchu]\nTo ustawienie określa czułość podczas dwukrotnego stuknięcia w powierzchnię urządzenia %s w celu przejścia do trybu poleceń głosowych.",
    }};
    // Returned without formatting. The caller must supply the single device-name argument before
    // showing it.
    return PickHelpText(texts, language);
}

// Returns the navigation app help with its placeholders unfilled. In every entry, both conversions
// name the same prerequisite setting: first in the clause saying it is enabled, then in the
// sentence saying it must be enabled. Passing that one caption for both arguments therefore yields
// a correct text in every language.
CString GetHelpTextNavigationAppSupport(int language)
{
    // The Finnish text names the feature once; the second value is not used there.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Navigation App Support]\nWhen %s is enabled, this feature allows you to hear audible instructions from the smartphone's GPS app without lowering the volume. %s must be enabled to use this feature.",
        /* FR */ "[Prise en charge des applis de navigation]\nLorsque %s est activé, cette fonction vous permet d'entendre les instructions vocales de l'application GPS du smartphone sans baisse du volume. %s doit être activé pour utiliser cette fonction.",
        /* DE */ "[Unterstützung für Navigations-Apps]\nWenn %s aktiviert ist, hören Sie mit dieser Funktion die Sprachanweisungen der GPS-App des Smartphones, ohne dass die Lautstärke abgesenkt wird. %s muss aktiviert sein, um diese Funktion zu nutzen.",
        /* IT */ "[Supporto app di navigazione]\nQuando %s è attivato, questa funzione consente di ascoltare le istruzioni vocali dell'app GPS dello smartphone senza abbassare il volume. Per usare questa funzione %s deve essere attivato.",
        /* JA */ "[ナビアプリ対応]\n%s が有効な場合、この機能によりスマートフォンの GPS アプリの音声案内を音量を下げずに聞くことができます。この機能を使用するには %s を有効にする必要があります。",
        /* KO */ "[내비게이션 앱 지원]\n%s 기능이 활성화되어 있으면 이 기능을 통해 스마트폰 GPS 앱의 음성 안내를 음량을 낮추지 않고 들을 수 있습니다. 이 기능을 사용하려면 %s 기능을 활성화해야 합니다.",
        /* ES */ "[Compatibilidad con apps de navegación]\nCuando %s está activado, esta función le permite oír las indicaciones de la aplicación GPS del smartphone sin que baje el volumen. Para usar esta función, %s debe estar activado.",
        /* NL */ "[Ondersteuning navigatie-apps]\nWanneer %s is ingeschakeld, kunt u met deze functie de gesproken instructies van de GPS-app van de smartphone horen zonder dat het volume wordt verlaagd. %s moet zijn ingeschakeld om deze functie te gebruiken.",
        /* RU */ "[Поддержка навигационных приложений]\nКогда функция %s включена, вы слышите голосовые подсказки GPS-приложения смартфона без снижения громкости. Чтобы использовать эту функцию, необходимо включить %s.",
        /* ZH */ "[导航应用支持]\n启用 %s 后，此功能可让您在不降低音量的情况下收听智能手机 GPS 应用的语音指示。必须启用 %s 才能使用此功能。",
        /* FI */ "[Navigointisovellusten tuki]\nKun %s on käytössä, tämän toiminnon avulla kuulet älypuhelimen GPS-sovelluksen ääniohjeet ilman, että äänenvoimakkuutta lasketaan.",
        /* CS */ "[Podpora navigačních aplikací]\nKdyž je zapnutá funkce %s, umožní vám tato funkce slyšet hlasové pokyny z aplikace GPS ve smartphonu bez snížení hlasitosti. Pro použití této funkce musí být zapnutá funkce %s.",
        /* PL */ "[Obsługa aplikacji nawigacyjnych]\nGdy funkcja %s jest włączona, słyszysz komunikaty głosowe aplikacji GPS w smartfonie bez obniżania głośności. Aby korzystać z tej funkcji, funkcja %s musi być włączona.",
    }};
    // Returned as stored. Printf-style formatting ignores an argument no conversion uses, so a
    // caller that always passes two values also handles the single-conversion entry.
    return PickHelpText(texts, language);
}

// Returns the background-audio help with both placeholders still in it. The caption-then-radio
// order holds in all thirteen entries, so one fixed pair of arguments suits every language.
// Without that, some translations would need the values swapped.
CString GetHelpTextRirurivuBackgroundAudio(int language)
{
    // "%s" first the feature's caption, then the FM radio caption.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Rirurivu™]\n%s enables you to have an intercom conversation while listening to music, %s, or GPS instructions. Other audio sources are played in the background at a lower volume whenever an intercom conversation starts. When the conversation ends, the other audio resumes at normal volume. If this feature is disabled, any incoming or outgoing intercom transmissions will interrupt audio playback.",
        /* FR */ "[Rirurivu™]\n%s vous permet d'avoir une conversation par intercom tout en écoutant de la musique, la %s ou les instructions GPS. Les autres sources audio sont diffusées en arrière-plan à un volume réduit dès qu'une conversation par intercom commence. À la fin de la conversation, les autres sons reprennent à un volume normal. Si cette fonction est désactivée, toute transmission intercom entrante ou sortante interrompt la lecture audio.",
        /* DE */ "[Rirurivu™]\n%s ermöglicht Ihnen ein Intercom-Gespräch, während Sie Musik, %s oder GPS-Anweisungen hören. Andere Audioquellen werden im Hintergrund mit geringerer Lautstärke wiedergegeben, sobald ein Intercom-Gespräch beginnt. Wenn das Gespräch endet, wird der andere Ton wieder mit normaler Lautstärke wiedergegeben. Ist diese Funktion deaktiviert, unterbricht jede eingehende oder ausgehende Intercom-Übertragung die Audiowiedergabe.",
        /* IT */ "[Rirurivu™]\n%s consente di avere una conversazione intercom mentre si ascolta musica, %s o le istruzioni GPS. Le altre sorgenti audio vengono riprodotte in sottofondo a volume ridotto ogni volta che inizia una conversazione intercom. Al termine della conversazione, l'altro audio riprende al volume normale. Se questa funzione è disattivata, qualsiasi trasmissione intercom in entrata o in uscita interrompe la riproduzione audio.",
        /* JA */ "[Rirurivu™]\n%s を使用すると、音楽、%s、GPS の案内を聞きながらインカムで会話できます。インカムの会話が始まると、他の音源は音量を下げてバックグラウンドで再生されます。会話が終わると、他の音声は通常の音量に戻ります。この機能が無効の場合、インカムの送受信があるたびにオーディオ再生が中断されます。",
        /* KO */ "[Rirurivu™]\n%s 기능을 사용하면 음악, %s 또는 GPS 안내를 들으면서 인터콤 대화를 할 수 있습니다. 인터콤 대화가 시작될 때마다 다른 오디오 소스는 낮은 음량으로 배경에서 재생됩니다. 대화가 끝나면 다른 오디오는 정상 음량으로 돌아갑니다. 이 기능이 비활성화되어 있으면 수신 또는 발신 인터콤 전송이 오디오 재생을 중단시킵니다.",
        /* ES */ "[Rirurivu™]\n%s le permite mantener una conversación por intercomunicador mientras escucha música, la %s o las indicaciones del GPS. Las demás fuentes de audio se reproducen en segundo plano a un volumen más bajo cada vez que comienza una conversación por intercomunicador. Cuando la conversación termina, el resto del audio vuelve al volumen normal. Si esta función está desactivada, cualquier transmisión entrante o saliente del intercomunicador interrumpirá la reproducción de audio.",
        /* NL */ "[Rirurivu™]\nMet %s kunt u een intercomgesprek voeren terwijl u naar muziek, %s of GPS-instructies luistert. Andere audiobronnen worden op een lager volume op de achtergrond afgespeeld zodra een intercomgesprek begint. Wanneer het gesprek eindigt, wordt de andere audio weer op normaal volume afgespeeld. Als deze functie is uitgeschakeld, onderbreekt elke inkomende of uitgaande intercomoverdracht het afspelen van audio.",
        /* RU */ "[Rirurivu™]\n%s позволяет разговаривать по интеркому, слушая музыку, %s или указания GPS. Когда начинается разговор по интеркому, другие источники звука воспроизводятся в фоне с пониженной громкостью. После окончания разговора остальной звук возвращается к обычной громкости. Если эта функция отключена, любая входящая или исходящая передача по интеркому прерывает воспроизведение звука.",
        /* ZH */ "[Rirurivu™]\n%s 让您可以在收听音乐、%s 或 GPS 指示的同时进行对讲通话。每当对讲通话开始时，其他音源会以较低音量在后台播放。通话结束后，其他音频恢复正常音量。如果禁用此功能，任何接入或发出的对讲传输都会中断音频播放。",
        /* FI */ "[Rirurivu™]\n%s mahdollistaa sisäpuhelinkeskustelun samalla, kun kuuntelet musiikkia, %s-lähetystä tai GPS-ohjeita. Muut äänilähteet toistetaan taustalla hiljaisemmalla äänenvoimakkuudella aina, kun sisäpuhelinkeskustelu alkaa. Kun keskustelu päättyy, muu ääni palaa normaaliin äänenvoimakkuuteen. Jos tämä toiminto on pois käytöstä, kaikki saapuvat ja lähtevät sisäpuhelinlähetykset keskeyttävät äänentoiston.",
        /* CS */ "[Rirurivu™] (Rirurivu – zvuk na pozadí)\n%s vám umožní vést hovor přes interkom a současně poslouchat hudbu, %s nebo pokyny GPS. Jakmile začne hovor přes interkom, ostatní zdroje zvuku se přehrávají na pozadí se sníženou hlasitostí. Po skončení hovoru se ostatní zvuk vrátí na normální hlasitost. Je-li tato funkce vypnutá, každý příchozí nebo odchozí přenos interkomu přeruší přehrávání zvuku.",
        /* PL */ "[Rirurivu™]\n%s umożliwia prowadzenie rozmowy przez interkom podczas słuchania muzyki, %s lub wskazówek GPS. Gdy rozpoczyna się rozmowa przez interkom, inne źródła dźwięku są odtwarzane w tle z mniejszą głośnością. Po zakończeniu rozmowy pozostały dźwięk powraca do normalnej głośności. Jeśli ta funkcja jest wyłączona, każda przychodząca lub wychodząca transmisja interkomu przerywa odtwarzanie dźwięku.",
    }};
    // No formatting happens here. Every entry has exactly two conversions, so the caller must pass
    // both captions in the stated order.
    return PickHelpText(texts, language);
}

// Returns the help for the intercom sensitivity that pushes music into the background, leaving one
// placeholder. Each entry has exactly one "%s", naming the setting that has to be enabled for this
// mode to work.
CString GetHelpTextIntercomOverlaySensitivityTenLevels(int language)
{
    // Every body states that the scale runs from level 1, the lowest sensitivity, to level 10, the
    // highest. These numbers are written into all thirteen strings and are not taken from the
    // control. A change to the number of levels means editing every entry, and possibly the
    // function name too.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Intercom-Varoduv Sensitivity]\nWhen the %s setting is enabled, if you talk over the intercom while music is playing, then the music volume will be lowered to play in the background. You can adjust the intercom sensitivity to activate this background music mode. Level 1 has the lowest sensitivity and level 10 has the highest.",
        /* FR */ "[Sensibilité Intercom-Varoduv]\nLorsque le réglage %s est activé, si vous parlez par l'intercom pendant la lecture de musique, le volume de la musique est baissé pour qu'elle soit diffusée en arrière-plan. Vous pouvez régler la sensibilité de l'intercom qui active ce mode de musique en arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 10 à la plus élevée.",
        /* DE */ "[Empfindlichkeit Intercom-Varoduv]\nWenn die Einstellung %s aktiviert ist und Sie während der Musikwiedergabe über das Intercom sprechen, wird die Musiklautstärke abgesenkt und die Musik im Hintergrund wiedergegeben. Sie können die Intercom-Empfindlichkeit einstellen, mit der dieser Hintergrundmusikmodus aktiviert wird. Stufe 1 hat die niedrigste Empfindlichkeit und Stufe 10 die höchste.",
        /* IT */ "[Sensibilità Intercom-Varoduv]\nQuando l'impostazione %s è attivata, se si parla all'intercom durante la riproduzione della musica, il volume della musica viene abbassato e la musica viene riprodotta in sottofondo. È possibile regolare la sensibilità dell'intercom che attiva questa modalità di musica in sottofondo. Il livello 1 ha la sensibilità più bassa e il livello 10 la più alta.",
        /* JA */ "[インカム-Varoduv 感度]\n%s 設定が有効な場合、音楽の再生中にインカムで話すと、音楽の音量が下がりバックグラウンドで再生されます。このバックグラウンドミュージックモードを作動させるインカムの感度を調整できます。レベル 1 が最も低い感度、レベル 10 が最も高い感度です。",
        /* KO */ "[인터콤-Varoduv 감도]\n%s 설정이 활성화된 상태에서 음악 재생 중에 인터콤으로 말하면 음악 음량이 낮아져 배경에서 재생됩니다. 이 배경 음악 모드를 작동시키는 인터콤 감도를 조정할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 10이 가장 높은 감도입니다.",
        /* ES */ "[Sensibilidad Intercomunicador-Varoduv]\nCuando el ajuste %s está activado, si habla por el intercomunicador mientras se reproduce música, el volumen de la música se reduce para que suene en segundo plano. Puede ajustar la sensibilidad del intercomunicador que activa este modo de música en segundo plano. El nivel 1 tiene la sensibilidad más baja y el nivel 10, la más alta.",
        /* NL */ "[Gevoeligheid Intercom-Varoduv]\nWanneer de instelling %s is ingeschakeld en u via de intercom praat terwijl er muziek speelt, wordt het muziekvolume verlaagd zodat de muziek op de achtergrond speelt. U kunt de intercomgevoeligheid instellen waarmee deze achtergrondmuziekmodus wordt geactiveerd. Niveau 1 heeft de laagste gevoeligheid en niveau 10 de hoogste.",
        /* RU */ "[Чувствительность интеркома-Varoduv]\nЕсли параметр %s включён и вы говорите по интеркому во время воспроизведения музыки, громкость музыки снижается и она звучит в фоне. Вы можете настроить чувствительность интеркома, при которой включается этот режим фоновой музыки. Уровень 1 соответствует самой низкой чувствительности, уровень 10 — самой высокой.",
        /* ZH */ "[对讲-Varoduv 灵敏度]\n启用 %s 设置后，如果您在播放音乐时通过对讲讲话，音乐音量将降低并在后台播放。您可以调整激活此背景音乐模式的对讲灵敏度。级别 1 灵敏度最低，级别 10 灵敏度最高。",
        /* FI */ "[Sisäpuhelin-Varoduv-herkkyys]\nKun %s-asetus on käytössä ja puhut sisäpuhelimeen musiikin soidessa, musiikin äänenvoimakkuutta lasketaan ja musiikki soi taustalla. Voit säätää sisäpuhelimen herkkyyttä, jolla tämä taustamusiikkitila otetaan käyttöön. Tasolla 1 herkkyys on pienin ja tasolla 10 suurin.",
        /* CS */ "[Citlivost interkomu-Varoduv]\nKdyž je zapnuté nastavení %s a během přehrávání hudby mluvíte přes interkom, hlasitost hudby se sníží a hudba hraje na pozadí. Citlivost interkomu, která tento režim hudby na pozadí aktivuje, můžete nastavit. Úroveň 1 má nejnižší citlivost a úroveň 10 nejvyšší.",
        /* PL */ "[Czułość interkomu-Varoduv]\nGdy ustawienie %s jest włączone i mówisz przez interkom podczas odtwarzania muzyki, głośność muzyki zostaje obniżona, a muzyka gra w tle. Możesz dostosować czułość interkomu, która włącza ten tryb muzyki w tle. Poziom 1 oznacza najniższą czułość, a poziom 10 najwyższą.",
    }};
    // Returned with the single conversion left for the caller to fill.
    return PickHelpText(texts, language);
}

// Returns the audio boost help without formatting it. Where a "%s" appears, it stays in the
// returned text. A caller that always passes the caption gets correct output in every language,
// since printf-style formatting evaluates but ignores an argument that no conversion uses.
CString GetHelpTextAudioBoostMaximumLevels(int language)
{
    // Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish name the
    // feature through "%s" (its caption); the others spell the sentence out.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Audio Boost]\nIf enabled, this function allows the audio exploitation to the maximum levels.",
        /* FR */ "[Amplification audio]\nSi cette fonction est activée, le son peut être poussé jusqu'au volume maximal.",
        /* DE */ "[Audio-Boost]\nWenn diese Funktion aktiviert ist, kann der Ton bis zur maximalen Lautstärke angehoben werden.",
        /* IT */ "[Potenziamento audio]\nSe attivata, questa funzione consente di portare l'audio fino al volume massimo.",
        /* JA */ "[オーディオブースト]\n%s を有効にすると、音量を最大レベルまで上げることができます。",
        /* KO */ "[오디오 부스트]\n%s 기능을 활성화하면 음량을 최대 레벨까지 높일 수 있습니다.",
        /* ES */ "[Refuerzo de audio]\nSi está activada, esta función permite subir el audio hasta el volumen máximo.",
        /* NL */ "[Audioversterking]\nAls deze functie is ingeschakeld, kan het geluid tot het maximale volume worden versterkt.",
        /* RU */ "[Усиление звука]\nЕсли функция %s включена, громкость звука можно поднять до максимального уровня.",
        /* ZH */ "[音频增强]\n启用 %s 后，可将音量提高到最高水平。",
        /* FI */ "[Äänen tehostus]\nKun %s on käytössä, äänenvoimakkuuden voi nostaa enimmäistasolle asti.",
        /* CS */ "[Zesílení zvuku]\nJe-li funkce %s zapnutá, umožňuje zvýšit hlasitost zvuku až na maximální úroveň.",
        /* PL */ "[Wzmocnienie dźwięku]\nPo włączeniu funkcja %s pozwala zwiększyć głośność dźwięku do maksymalnego poziomu.",
    }};
    // Returned as stored. Showing any of the seven entries that hold "%s" without formatting it
    // would put the raw conversion on screen.
    return PickHelpText(texts, language);
}

// clang-format on
