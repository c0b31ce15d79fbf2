// Help texts that only rows of the settings grid show: lights, Davo group
// features, overlay sensitivity, phone and radio switches, languages, VOX.
#include "text/HelpTexts.h"
#include "text/HelpTextsTable.h"

// clang-format off

CString GetHelpTextAdaptiveLight(int language)
{
    // Every getter in this file has the same shape. A function-local static constexpr table holds
    // thirteen narrow string literals, one per language, in the order the inline tags give: EN,
    // FR, DE, IT, JA, KO, ES, NL, RU, ZH, FI, CS, PL. Because it is constexpr it is
    // constant-initialized, so no table is built at run time and no first-call guard runs. The
    // outer braces initialize HelpTextTable and the inner braces its list of entries. Each literal
    // is a bracketed title, the escape \n, then the body text.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Adaptive Light]\nWhen deceleration is detected, the LED taillight will automatically illuminate at maximum brightness for 2 seconds to alert any drivers behind you. The Adaptive Light works in all modes.",
        /* FR */ "[Éclairage adaptatif]\nLorsqu'une décélération est détectée, le feu arrière à LED s'allume automatiquement à luminosité maximale pendant 2 secondes pour alerter les conducteurs derrière vous. L'éclairage adaptatif fonctionne dans tous les modes.",
        /* DE */ "[Adaptives Licht]\nWenn eine Verzögerung erkannt wird, leuchtet das LED-Rücklicht automatisch 2 Sekunden lang mit maximaler Helligkeit, um nachfolgende Fahrer zu warnen. Adaptives Licht funktioniert in allen Modi. Das adaptive Licht funktioniert in allen Modi.",
        /* IT */ "[Luce adattiva]\nQuando viene rilevata una decelerazione, la luce posteriore a LED si accende automaticamente alla massima luminosità per 2 secondi per avvisare i conducenti dietro di te. La luce adattiva funziona in tutte le modalità.",
        /* JA */ "[アダプティブライト]\n減速を検知すると、LED テールライトが自動的に最大輝度で 2 秒間点灯し、後続の運転者に注意を促します。アダプティブライトはすべてのモードで機能します。",
        /* KO */ "[어댑티브 라이트]\n감속이 감지되면 LED 후미등이 자동으로 2초 동안 최대 밝기로 켜져 뒤따르는 운전자에게 경고합니다. 어댑티브 라이트는 모든 모드에서 작동합니다.",
        /* ES */ "[Luz adaptativa]\nCuando se detecta una desaceleración, la luz trasera LED se enciende automáticamente con el brillo máximo durante 2 segundos para alertar a los conductores que van detrás de usted. La luz adaptativa funciona en todos los modos.",
        /* NL */ "[Adaptief licht]\nWanneer vertraging wordt gedetecteerd, gaat het led-achterlicht automatisch 2 seconden op maximale helderheid branden om bestuurders achter u te waarschuwen. Het adaptieve licht werkt in alle modi.",
        /* RU */ "[Адаптивный свет]\nПри обнаружении замедления светодиодный задний фонарь автоматически загорается на максимальной яркости на 2 секунды, чтобы предупредить водителей позади вас. Адаптивный свет работает во всех режимах.",
        /* ZH */ "[自适应灯光]\n检测到减速时，LED 尾灯会自动以最大亮度点亮 2 秒，以提醒您后方的驾驶员。自适应灯光在所有模式下均可工作。",
        /* FI */ "[Mukautuva valo]\nKun hidastuminen havaitaan, LED-takavalo syttyy automaattisesti täyteen kirkkauteen 2 sekunniksi varoittamaan takanasi ajavia. Mukautuva valo toimii kaikissa tiloissa.",
        /* CS */ "[Adaptivní světlo]\nPři zjištění zpomalení se zadní LED světlo automaticky na 2 sekundy rozsvítí s maximálním jasem, aby upozornilo řidiče za vámi. Adaptivní světlo funguje ve všech režimech.",
        /* PL */ "[Światło adaptacyjne]\nPo wykryciu hamowania tylne światło LED automatycznie świeci z maksymalną jasnością przez 2 sekundy, aby ostrzec kierowców jadących za tobą. Światło adaptacyjne działa we wszystkich trybach.",
    }};
    // The language value is passed on unchanged and nothing here checks its range, so PickHelpText
    // alone decides what an out-of-range or negative index yields. The tags such as EN are
    // comments that the compiler ignores. Only an entry's position in the list ties it to a
    // language, so inserting or reordering one entry shifts every language after it. For example,
    // dropping the DE line would put the IT text in the third slot.
    return PickHelpText(texts, language);
}

// Help for the taillight that brightens on deceleration. The duration of 2 seconds is written out
// in all thirteen strings, so changing that behaviour means editing thirteen literals. The body
// also states that the light works in all modes.
CString GetHelpTextWhiteLedAlwaysOn(int language)
{
    // Every slot here holds a full translation and none uses the SHOWS_ENGLISH marker. Each body
    // notes that turning the setting on at the headset shortens battery time, so that warning has
    // to be kept if the wording is edited.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[White LED Always On]\nWhen White LED Always On is enabled, the status LED will remain solid white. Enabling White LED Always On on the headset will reduces battery usage time.",
        /* FR */ "[LED blanche toujours allumée]\nLorsque la fonction LED blanche toujours allumée est activée, le voyant d'état reste allumé en blanc fixe. L'activation de cette fonction sur le casque réduit l'autonomie de la batterie.",
        /* DE */ "[Weiße LED immer an]\nWenn „Weiße LED immer an“ aktiviert ist, leuchtet die Status-LED dauerhaft weiß. Das Aktivieren von „Weiße LED immer an“ am Headset verkürzt die Akkulaufzeit.",
        /* IT */ "[LED bianco sempre acceso]\nQuando LED bianco sempre acceso è attivato, il LED di stato rimane bianco fisso. L'attivazione di LED bianco sempre acceso sull'auricolare riduce la durata della batteria.",
        /* JA */ "[白色LED常時点灯]\n白色LED常時点灯を有効にすると、ステータス LED が白色で点灯し続けます。ヘッドセットで白色LED常時点灯を有効にすると、バッテリーの使用時間が短くなります。",
        /* KO */ "[흰색 LED 항상 켜기]\n흰색 LED 항상 켜기를 활성화하면 상태 LED가 흰색으로 계속 켜져 있습니다. 헤드셋에서 흰색 LED 항상 켜기를 활성화하면 배터리 사용 시간이 줄어듭니다.",
        /* ES */ "[LED blanco siempre encendido]\nCuando LED blanco siempre encendido está activado, el LED de estado permanece en blanco fijo. Activar LED blanco siempre encendido en el auricular reduce la autonomía de la batería.",
        /* NL */ "[Witte led altijd aan]\nWanneer Witte led altijd aan is ingeschakeld, blijft de statusled constant wit branden. Het inschakelen van Witte led altijd aan op de headset verkort de gebruiksduur van de batterij.",
        /* RU */ "[Белый светодиод всегда включен]\nЕсли функция «Белый светодиод всегда включен» включена, индикатор состояния постоянно светится белым. Включение этой функции на гарнитуре сокращает время работы от аккумулятора.",
        /* ZH */ "[白色 LED 常亮]\n启用白色 LED 常亮后，状态 LED 将保持白色常亮。在耳机上启用白色 LED 常亮会缩短电池使用时间。",
        /* FI */ "[Valkoinen LED aina päällä]\nKun Valkoinen LED aina päällä on käytössä, tila-LED palaa jatkuvasti valkoisena. Valkoinen LED aina päällä -asetuksen käyttöönotto kuulokkeessa lyhentää akun käyttöaikaa.",
        /* CS */ "[Bílá LED vždy svítí]\nJe-li zapnuta funkce Bílá LED vždy svítí, stavová LED svítí trvale bíle. Zapnutí této funkce na náhlavní soupravě zkracuje dobu provozu na baterii.",
        /* PL */ "[Biała dioda LED zawsze włączona]\nGdy funkcja Biała dioda LED zawsze włączona jest aktywna, dioda stanu świeci stale na biało. Włączenie tej funkcji w zestawie słuchawkowym skraca czas pracy baterii.",
    }};
    // The caller receives a CString by value, which is its own object. Changing it cannot touch
    // the table, whose entries are const and are string literals.
    return PickHelpText(texts, language);
}

// Of the thirteen slots in this table, six hold written text (EN, FR, DE, IT, ES, NL). The other
// seven hold SHOWS_ENGLISH instead of a literal translation.
CString GetHelpTextRirurivuSimultaneousSources(int language)
{
    // SHOWS_ENGLISH fills the JA, KO, RU, ZH, FI, CS and PL slots. The text those users see is
    // whatever PickHelpText makes of that marker, not anything spelled out in this table. To add a
    // translation, replace the marker in the matching slot and keep the count at thirteen so that
    // later slots do not shift.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Rirurivu]\nThe Rirurivu function allows you to simultaneously listen to audio coming from different sources.",
        /* FR */ "[Fonction Rirurivu]\nLa fonction Rirurivu vous permet d'écouter simultanément le son provenant de différentes sources.",
        /* DE */ "[Rirurivu]\nMit der Funktion Rirurivu können Sie gleichzeitig Audio aus verschiedenen Quellen hören.",
        /* IT */ "[Rirurivu]\nLa funzione Rirurivu consente di ascoltare contemporaneamente l'audio proveniente da sorgenti diverse.",
        /* JA */ SHOWS_ENGLISH,
        /* KO */ SHOWS_ENGLISH,
        /* ES */ "[Rirurivu]\nLa función Rirurivu le permite escuchar simultáneamente audio procedente de distintas fuentes.",
        /* NL */ "[Rirurivu]\nMet de functie Rirurivu kunt u tegelijkertijd luisteren naar geluid uit verschillende bronnen.",
        /* RU */ SHOWS_ENGLISH,
        /* ZH */ SHOWS_ENGLISH,
        /* FI */ SHOWS_ENGLISH,
        /* CS */ SHOWS_ENGLISH,
        /* PL */ SHOWS_ENGLISH,
    }};
    // This is the only getter in the file whose table holds the SHOWS_ENGLISH marker. Every other
    // table gives a literal for each of its thirteen slots.
    return PickHelpText(texts, language);
}

// The function name and the feature name inside the strings differ, and the strings are what users
// read. The text describes both the enabled and the disabled state, so it reads correctly
// whichever way the row is set.
CString GetHelpTextRevuReachOut(int language)
{
    // The feature name after Davo is kept in Latin letters in most entries. JA, KO and ZH write
    // that part in their own script while keeping Davo itself in Latin letters. Each entry repeats
    // the feature name several times in its body.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Davo Reach-Out]\nWhen the Davo Reach-Out is enabled, Davo Reach-Out request messages can be sent or received. If the Davo Reach-Out is disabled, Davo Reach-Out request messages cannot be sent or received.",
        /* FR */ "[Fonction Davo Reach-Out]\nLorsque Davo Reach-Out est activé, les messages de demande Davo Reach-Out peuvent être envoyés ou reçus. Si Davo Reach-Out est désactivé, les messages de demande Davo Reach-Out ne peuvent être ni envoyés ni reçus.",
        /* DE */ "[Davo Reach-Out-Funktion]\nWenn Davo Reach-Out aktiviert ist, können Davo-Reach-Out-Anfragen gesendet und empfangen werden. Wenn Davo Reach-Out deaktiviert ist, können Davo-Reach-Out-Anfragen weder gesendet noch empfangen werden.",
        /* IT */ "[Funzione Davo Reach-Out]\nQuando Davo Reach-Out è attivato, è possibile inviare o ricevere messaggi di richiesta Davo Reach-Out. Se Davo Reach-Out è disattivato, i messaggi di richiesta Davo Reach-Out non possono essere inviati né ricevuti.",
        /* JA */ "[Davo リーチアウト]\nDavo リーチアウト を有効にすると、Davo リーチアウト のリクエストメッセージを送受信できます。Davo リーチアウト を無効にすると、Davo リーチアウト のリクエストメッセージを送受信できません。",
        /* KO */ "[Davo 리치아웃]\nDavo 리치아웃을 활성화하면 Davo 리치아웃 요청 메시지를 보내거나 받을 수 있습니다. Davo 리치아웃을 비활성화하면 Davo 리치아웃 요청 메시지를 보내거나 받을 수 없습니다.",
        /* ES */ "[Función Davo Reach-Out]\nCuando Davo Reach-Out está activado, se pueden enviar o recibir mensajes de solicitud de Davo Reach-Out. Si Davo Reach-Out está desactivado, no se pueden enviar ni recibir mensajes de solicitud de Davo Reach-Out.",
        /* NL */ "[Davo Reach-Out-functie]\nWanneer Davo Reach-Out is ingeschakeld, kunnen Davo Reach-Out-verzoeken worden verzonden of ontvangen. Als Davo Reach-Out is uitgeschakeld, kunnen Davo Reach-Out-verzoeken niet worden verzonden of ontvangen.",
        /* RU */ "[Функция Davo Reach-Out]\nЕсли функция Davo Reach-Out включена, можно отправлять и получать запросы Davo Reach-Out. Если функция Davo Reach-Out отключена, запросы Davo Reach-Out нельзя ни отправить, ни получить.",
        /* ZH */ "[Davo 主动联络]\n启用 Davo 主动联络 后，可以发送或接收 Davo 主动联络 请求消息。禁用 Davo 主动联络 后，将无法发送或接收 Davo 主动联络 请求消息。",
        /* FI */ "[Davo Reach-Out -toiminto]\nKun Davo Reach-Out on käytössä, Davo Reach-Out -pyyntöviestejä voi lähettää ja vastaanottaa. Jos Davo Reach-Out on pois käytöstä, Davo Reach-Out -pyyntöviestejä ei voi lähettää eikä vastaanottaa.",
        /* CS */ "[Funkce Davo Reach-Out]\nJe-li funkce Davo Reach-Out zapnutá, lze odesílat a přijímat zprávy s žádostí Davo Reach-Out. Je-li funkce Davo Reach-Out vypnutá, zprávy s žádostí Davo Reach-Out nelze odesílat ani přijímat.",
        /* PL */ "[Funkcja Davo Reach-Out]\nGdy funkcja Davo Reach-Out jest włączona, można wysyłać i odbierać wiadomości z prośbą Davo Reach-Out. Gdy funkcja Davo Reach-Out jest wyłączona, nie można wysyłać ani odbierać wiadomości z prośbą Davo Reach-Out.",
    }};
    // Nothing here reads whether the feature is on or off. The same text comes back for either
    // state, and only the language index changes the result.
    return PickHelpText(texts, language);
}

// This is the first of two variants for the intercom overlay sensitivity row. This one names
// music, FM radio and GPS as the sources that are lowered to the background; the next variant
// names music only. Since both take the same argument, which one applies is decided by whoever
// calls them.
CString GetHelpTextIntercomOverlaySensitivityMusicRadioGps(int language)
{
    // Both variants share the title and the level range, from 1 (least sensitive) to 5 (most
    // sensitive). A change to that range has to be made in both tables and in all thirteen slots
    // of each, which is 26 literals in total.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Intercom-Varoduv Sensitivity]\nIf you talk over the intercom while overlaid audio is playing, the music, FM radio and GPS audio will be lowered to play in the background. You can adjust the intercom sensitivity to activate this background mode. Level 1 has the lowest sensitivity and level 5 has the highest.",
        /* FR */ "[Sensibilité Intercom-Varoduv]\nSi vous parlez par l'intercom pendant la lecture d'un son superposé, le volume de la musique, de la radio FM et du GPS est baissé pour qu'ils soient diffusés en arrière-plan. Vous pouvez régler la sensibilité de l'intercom qui active ce mode d'arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 5 à la plus élevée.",
        /* DE */ "[Empfindlichkeit Intercom-Varoduv]\nWenn Sie über das Intercom sprechen, während überlagerter Ton wiedergegeben wird, werden Musik, UKW-Radio und GPS-Ton abgesenkt und im Hintergrund wiedergegeben. Sie können die Intercom-Empfindlichkeit einstellen, mit der dieser Hintergrundmodus aktiviert wird. Stufe 1 hat die niedrigste Empfindlichkeit und Stufe 5 die höchste.",
        /* IT */ "[Sensibilità Intercom-Varoduv]\nSe si parla all'intercom durante la riproduzione di audio sovrapposto, il volume di musica, radio FM e GPS viene abbassato e l'audio viene riprodotto in sottofondo. È possibile regolare la sensibilità dell'intercom che attiva questa modalità in sottofondo. Il livello 1 ha la sensibilità più bassa e il livello 5 la più alta.",
        /* JA */ "[インカム-Varoduv 感度]\n重ねて再生している音声の再生中にインカムで話すと、音楽、FM ラジオ、GPS の音量が下がりバックグラウンドで再生されます。このバックグラウンドモードを作動させるインカムの感度を調整できます。レベル 1 が最も低い感度、レベル 5 が最も高い感度です。",
        /* KO */ "[인터콤-Varoduv 감도]\n오버레이된 오디오가 재생되는 동안 인터콤으로 말하면 음악, FM 라디오 및 GPS 오디오의 음량이 낮아져 배경에서 재생됩니다. 이 배경 모드를 작동시키는 인터콤 감도를 조정할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.",
        /* ES */ "[Sensibilidad Intercomunicador-Varoduv]\nSi habla por el intercomunicador mientras se reproduce audio superpuesto, el volumen de la música, la radio FM y el GPS se reduce para que suenen en segundo plano. Puede ajustar la sensibilidad del intercomunicador que activa este modo en segundo plano. El nivel 1 tiene la sensibilidad más baja y el nivel 5, la más alta.",
        /* NL */ "[Gevoeligheid Intercom-Varoduv]\nAls u via de intercom praat terwijl er gemengde audio speelt, wordt het volume van muziek, FM-radio en GPS verlaagd zodat ze op de achtergrond spelen. U kunt de intercomgevoeligheid instellen waarmee deze achtergrondmodus wordt geactiveerd. Niveau 1 heeft de laagste gevoeligheid en niveau 5 de hoogste.",
        /* RU */ "[Чувствительность интеркома-Varoduv]\nЕсли вы говорите по интеркому во время воспроизведения наложенного звука, громкость музыки, FM-радио и GPS снижается и они звучат в фоне. Вы можете настроить чувствительность интеркома, при которой включается этот фоновый режим. Уровень 1 соответствует самой низкой чувствительности, уровень 5 — самой высокой.",
        /* ZH */ "[对讲-Varoduv 灵敏度]\n在播放叠加音频时通过对讲讲话，音乐、FM 收音机和 GPS 音频的音量将降低并在后台播放。您可以调整激活此后台模式的对讲灵敏度。级别 1 灵敏度最低，级别 5 灵敏度最高。",
        /* FI */ "[Sisäpuhelin-Varoduv-herkkyys]\nJos puhut sisäpuhelimeen päällekkäisen äänen soidessa, musiikin, FM-radion ja GPS:n äänenvoimakkuutta lasketaan ja ne soivat taustalla. Voit säätää sisäpuhelimen herkkyyttä, jolla tämä taustatila otetaan käyttöön. Tasolla 1 herkkyys on pienin ja tasolla 5 suurin.",
        /* CS */ "[Citlivost interkomu-Varoduv]\nPokud mluvíte přes interkom během přehrávání překrývaného zvuku, hlasitost hudby, rádia FM a GPS se sníží a hrají na pozadí. Citlivost interkomu, která tento režim na pozadí aktivuje, můžete nastavit. Úroveň 1 má nejnižší citlivost a úroveň 5 nejvyšší.",
        /* PL */ "[Czułość interkomu-Varoduv]\nJeśli mówisz przez interkom podczas odtwarzania nakładanego dźwięku, głośność muzyki, radia FM i GPS zostaje obniżona i grają one w tle. Możesz dostosować czułość interkomu, która włącza ten tryb w tle. Poziom 1 oznacza najniższą czułość, a poziom 5 najwyższą.",
    }};
    // The string is taken from this function's table only, so editing it leaves the music-only
    // variant unchanged, and the reverse holds too. The two must be kept in step by hand.
    return PickHelpText(texts, language);
}

// This is the music-only counterpart of the previous getter. Its strings drop the FM radio and GPS
// mentions and otherwise follow the same sentences, which makes comparing the two tables line by
// line straightforward.
CString GetHelpTextIntercomOverlaySensitivityMusicOnly(int language)
{
    // Slots follow the same order as the previous table. Counting EN as slot 0, slot 5 in each
    // table is KO and slot 12 is PL, so matching lines in the two tables are translations of the
    // same body.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Intercom-Varoduv Sensitivity]\nIf you talk over the intercom while overlaid music is playing, the music will be lowered to play in the background. You can adjust the intercom sensitivity to activate this background mode. Level 1 has the lowest sensitivity and level 5 has the highest.",
        /* FR */ "[Sensibilité Intercom-Varoduv]\nSi vous parlez par l'intercom pendant la lecture de musique superposée, le volume de la musique est baissé pour qu'elle soit diffusée en arrière-plan. Vous pouvez régler la sensibilité de l'intercom qui active ce mode d'arrière-plan. Le niveau 1 correspond à la sensibilité la plus faible et le niveau 5 à la plus élevée.",
        /* DE */ "[Empfindlichkeit Intercom-Varoduv]\nWenn Sie über das Intercom sprechen, während überlagerte Musik wiedergegeben wird, wird die Musik abgesenkt und im Hintergrund wiedergegeben. Sie können die Intercom-Empfindlichkeit einstellen, mit der dieser Hintergrundmodus aktiviert wird. Stufe 1 hat die niedrigste Empfindlichkeit und Stufe 5 die höchste.",
        /* IT */ "[Sensibilità Intercom-Varoduv]\nSe si parla all'intercom durante la riproduzione di musica sovrapposta, il volume della musica viene abbassato e la musica viene riprodotta in sottofondo. È possibile regolare la sensibilità dell'intercom che attiva questa modalità in sottofondo. Il livello 1 ha la sensibilità più bassa e il livello 5 la più alta.",
        /* JA */ "[インカム-Varoduv 感度]\n重ねて再生している音楽の再生中にインカムで話すと、音楽の音量が下がりバックグラウンドで再生されます。このバックグラウンドモードを作動させるインカムの感度を調整できます。レベル 1 が最も低い感度、レベル 5 が最も高い感度です。",
        /* KO */ "[인터콤-Varoduv 감도]\n오버레이된 음악이 재생되는 동안 인터콤으로 말하면 음악 음량이 낮아져 배경에서 재생됩니다. 이 배경 모드를 작동시키는 인터콤 감도를 조정할 수 있습니다. 레벨 1이 가장 낮은 감도이고 레벨 5가 가장 높은 감도입니다.",
        /* ES */ "[Sensibilidad Intercomunicador-Varoduv]\nSi habla por el intercomunicador mientras se reproduce música superpuesta, el volumen de la música se reduce para que suene en segundo plano. Puede ajustar la sensibilidad del intercomunicador que activa este modo en segundo plano. El nivel 1 tiene la sensibilidad más baja y el nivel 5, la más alta.",
        /* NL */ "[Gevoeligheid Intercom-Varoduv]\nAls u via de intercom praat terwijl er gemengde muziek speelt, wordt het muziekvolume verlaagd zodat de muziek op de achtergrond speelt. U kunt de intercomgevoeligheid instellen waarmee deze achtergrondmodus wordt geactiveerd. Niveau 1 heeft de laagste gevoeligheid en niveau 5 de hoogste.",
        /* RU */ "[Чувствительность интеркома-Varoduv]\nЕсли вы говорите по интеркому во время воспроизведения наложенной музыки, громкость музыки снижается и она звучит в фоне. Вы можете настроить чувствительность интеркома, при которой включается этот фоновый режим. Уровень 1 соответствует самой низкой чувствительности, уровень 5 — самой высокой.",
        /* ZH */ "[对讲-Varoduv 灵敏度]\n在播放叠加音乐时通过对讲讲话，音乐音量将降低并在后台播放。您可以调整激活此后台模式的对讲灵敏度。级别 1 灵敏度最低，级别 5 灵敏度最高。",
        /* FI */ "[Sisäpuhelin-Varoduv-herkkyys]\nJos puhut sisäpuhelimeen päällekkäisen musiikin soidessa, musiikin äänenvoimakkuutta lasketaan ja musiikki soi taustalla. Voit säätää sisäpuhelimen herkkyyttä, jolla tämä taustatila otetaan käyttöön. Tasolla 1 herkkyys on pienin ja tasolla 5 suurin.",
        /* CS */ "[Citlivost interkomu-Varoduv]\nPokud mluvíte přes interkom během přehrávání překrývané hudby, hlasitost hudby se sníží a hudba hraje na pozadí. Citlivost interkomu, která tento režim na pozadí aktivuje, můžete nastavit. Úroveň 1 má nejnižší citlivost a úroveň 5 nejvyšší.",
        /* PL */ "[Czułość interkomu-Varoduv]\nJeśli mówisz przez interkom podczas odtwarzania nakładanej muzyki, głośność muzyki zostaje obniżona, a muzyka gra w tle. Możesz dostosować czułość interkomu, która włącza ten tryb w tle. Poziom 1 oznacza najniższą czułość, a poziom 5 najwyższą.",
    }};
    // The result depends only on this table and the language index. Which sources the device
    // actually has plays no part, so choosing the right variant is left to the caller.
    return PickHelpText(texts, language);
}

// Help for the wake-word setting. The example wake phrases sit inside each literal in the
// quotation marks that language uses, such as « » in FR and „ “ in DE. These are ordinary
// characters in the string, not escape sequences, so they need no backslashes.
CString GetHelpTextVoiceAssistant(int language)
{
    // Each body has two sentences: what enabling the setting allows, and the advice to disable it
    // if voice wake-up is not wanted. Any edit should keep both parts in every slot.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Voice Assistant]\nIf Voice Assistant is enabled, you can wake up Siri or Google Assistant using a voice command, such as “Hey Siri” or “Hey Google”. If you do not want to wake up Siri or Google Assistant with your voice, disable this feature.",
        /* FR */ "[Assistant vocal]\nSi l'assistant vocal est activé, vous pouvez réveiller Siri ou l'Assistant Google à l'aide d'une commande vocale, comme « Dis Siri » ou « Hey Google ». Si vous ne souhaitez pas réveiller Siri ou l'Assistant Google avec votre voix, désactivez cette fonction.",
        /* DE */ "[Sprachassistent]\nWenn der Sprachassistent aktiviert ist, können Sie Siri oder Google Assistant mit einem Sprachbefehl wie „Hey Siri“ oder „Hey Google“ aktivieren. Wenn Sie Siri oder Google Assistant nicht mit Ihrer Stimme aktivieren möchten, deaktivieren Sie diese Funktion.",
        /* IT */ "[Assistente vocale]\nSe l'assistente vocale è attivato, è possibile attivare Siri o l'Assistente Google con un comando vocale, ad esempio “Ehi Siri” o “Hey Google”. Se non si desidera attivare Siri o l'Assistente Google con la voce, disattivare questa funzione.",
        /* JA */ "[音声アシスタント]\n音声アシスタントを有効にすると、「Hey Siri」や「Hey Google」などの音声コマンドで Siri または Google アシスタントを起動できます。声で Siri または Google アシスタントを起動したくない場合は、この機能を無効にしてください。",
        /* KO */ "[음성 비서]\n음성 비서를 활성화하면 “Hey Siri” 또는 “Hey Google” 같은 음성 명령으로 Siri 또는 Google 어시스턴트를 호출할 수 있습니다. 음성으로 Siri 또는 Google 어시스턴트를 호출하지 않으려면 이 기능을 비활성화하십시오.",
        /* ES */ "[Asistente de voz]\nSi el asistente de voz está activado, puede activar Siri o el Asistente de Google mediante un comando de voz, como “Oye Siri” o “Hey Google”. Si no desea activar Siri o el Asistente de Google con la voz, desactive esta función.",
        /* NL */ "[Spraakassistent]\nAls de spraakassistent is ingeschakeld, kunt u Siri of de Google Assistent activeren met een spraakopdracht, zoals “Hé Siri” of “Hey Google”. Als u Siri of de Google Assistent niet met uw stem wilt activeren, schakel deze functie dan uit.",
        /* RU */ "[Голосовой помощник]\nЕсли голосовой помощник включён, вы можете вызвать Siri или Google Ассистента голосовой командой, например «Привет, Siri» или «Hey Google». Если вы не хотите вызывать Siri или Google Ассистента голосом, отключите эту функцию.",
        /* ZH */ "[语音助手]\n启用语音助手后，您可以使用“嘿 Siri”或“Hey Google”等语音命令唤醒 Siri 或 Google 助理。如果您不想用语音唤醒 Siri 或 Google 助理，请禁用此功能。",
        /* FI */ "[Voice Assistant]\nKun Voice Assistant on käytössä, voit herättää Sirin tai Google Assistantin äänikomennolla, kuten ”Hei Siri” tai ”Hey Google”. Jos et halua herättää Siriä tai Google Assistantia äänelläsi, poista tämä toiminto käytöstä.",
        /* CS */ "[Hlasový asistent]\nJe-li hlasový asistent zapnutý, můžete Siri nebo Asistenta Google probudit hlasovým příkazem, například „Hey Siri“ nebo „Hey Google“. Pokud nechcete Siri nebo Asistenta Google probouzet hlasem, tuto funkci vypněte.",
        /* PL */ "[Asystent głosowy]\nGdy asystent głosowy jest włączony, możesz wywołać Siri lub Asystenta Google poleceniem głosowym, takim jak „Hej Siri” lub „Hey Google”. Jeśli nie chcesz wywoływać Siri ani Asystenta Google głosem, wyłącz tę funkcję.",
    }};
    // Nothing about the assistant's current state is consulted. This getter, like the others,
    // returns fixed text per language index.
    return PickHelpText(texts, language);
}

// Help for the FM radio on/off row. The body is one sentence and describes only what the disabled
// state blocks.
CString GetHelpTextFmRadioFeature(int language)
{
    // Each literal is a title and one sentence joined by \n. The smartphone connection table below
    // follows the same shape, so the two rows read alike in the grid.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[FM Radio]\nWhen the FM Radio is disabled, you cannot use the FM Radio.",
        /* FR */ "[Radio FM]\nLorsque la radio FM est désactivée, vous ne pouvez pas utiliser la radio FM.",
        /* DE */ "[FM-Radio]\nWenn das FM-Radio deaktiviert ist, können Sie das FM-Radio nicht verwenden.",
        /* IT */ "[Radio FM]\nQuando la radio FM è disattivata, non è possibile utilizzare la radio FM.",
        /* JA */ "[FMラジオ]\nFMラジオを無効にすると、FMラジオを使用できません。",
        /* KO */ "[FM 라디오]\nFM 라디오를 비활성화하면 FM 라디오를 사용할 수 없습니다.",
        /* ES */ "[Radio FM]\nCuando la radio FM está desactivada, no puede utilizar la radio FM.",
        /* NL */ "[FM-radio]\nWanneer de FM-radio is uitgeschakeld, kunt u de FM-radio niet gebruiken.",
        /* RU */ "[FM-радио]\nЕсли FM-радио отключено, пользоваться FM-радио нельзя.",
        /* ZH */ "[FM 收音机]\n禁用 FM 收音机后，您将无法使用 FM 收音机。",
        /* FI */ "[FM-radio]\nKun FM-radio on pois käytöstä, et voi käyttää FM-radiota.",
        /* CS */ "[Rádio FM]\nJe-li rádio FM vypnuté, nemůžete rádio FM používat.",
        /* PL */ "[Radio FM]\nGdy radio FM jest wyłączone, nie można korzystać z radia FM.",
    }};
    // The caller gets the text for one language only. Showing several languages at once means
    // several calls with different indexes.
    return PickHelpText(texts, language);
}

// Help for the smartphone connection switch. Like the FM radio text, it only says what is lost
// when the switch is off.
CString GetHelpTextSmartphoneConnection(int language)
{
    // All thirteen slots are literal translations. The connection target is named with each
    // language's usual word for a smartphone.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Smartphone Connection]\nWhen Smartphone Connection is disabled, you cannot connect to the smartphone.",
        /* FR */ "[Connexion smartphone]\nLorsque la connexion smartphone est désactivée, vous ne pouvez pas vous connecter au smartphone.",
        /* DE */ "[Smartphone-Verbindung]\nWenn die Smartphone-Verbindung deaktiviert ist, können Sie keine Verbindung mit dem Smartphone herstellen.",
        /* IT */ "[Connessione smartphone]\nQuando la connessione smartphone è disattivata, non è possibile connettersi allo smartphone.",
        /* JA */ "[スマートフォン接続]\nスマートフォン接続を無効にすると、スマートフォンに接続できません。",
        /* KO */ "[스마트폰 연결]\n스마트폰 연결을 비활성화하면 스마트폰에 연결할 수 없습니다.",
        /* ES */ "[Conexión con smartphone]\nCuando la conexión con smartphone está desactivada, no puede conectarse al smartphone.",
        /* NL */ "[Smartphoneverbinding]\nWanneer de smartphoneverbinding is uitgeschakeld, kunt u geen verbinding maken met de smartphone.",
        /* RU */ "[Подключение смартфона]\nЕсли подключение смартфона отключено, подключиться к смартфону нельзя.",
        /* ZH */ "[智能手机连接]\n禁用智能手机连接后，您将无法连接到智能手机。",
        /* FI */ "[Älypuhelinyhteys]\nKun älypuhelinyhteys on pois käytöstä, et voi muodostaa yhteyttä älypuhelimeen.",
        /* CS */ "[Připojení smartphonu]\nJe-li připojení smartphonu vypnuté, nemůžete se ke smartphonu připojit.",
        /* PL */ "[Połączenie ze smartfonem]\nGdy połączenie ze smartfonem jest wyłączone, nie można połączyć się ze smartfonem.",
    }};
    // No connection state is read here. The same text is returned whether a phone is connected or
    // not.
    return PickHelpText(texts, language);
}

// Help for the microphone sensitivity row. It recommends level 1 for loud speech and only a higher
// level for quiet speech, naming no upper bound, so the text stays accurate if the number of
// levels changes.
CString GetHelpTextMicrophoneSensitivity(int language)
{
    // Level 1 is the only number in each body, and it is written as the digit 1 in every slot,
    // including JA, KO and ZH. That makes it easy to find if the recommended level changes.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Microphone sensitivity]\nIf your speech level is loud, please use level 1. If your speech level is low, please use a higher level.",
        /* FR */ "[Sensibilité du micro]\nSi vous parlez fort, utilisez le niveau 1. Si vous parlez doucement, utilisez un niveau plus élevé.",
        /* DE */ "[Mikrofonempfindlichkeit]\nWenn Sie laut sprechen, verwenden Sie bitte Stufe 1. Wenn Sie leise sprechen, verwenden Sie bitte eine höhere Stufe.",
        /* IT */ "[Sensibilità microfono]\nSe si parla a voce alta, utilizzare il livello 1. Se si parla a voce bassa, utilizzare un livello più alto.",
        /* JA */ "[マイク感度]\n話し声が大きい場合はレベル 1 を使用してください。話し声が小さい場合は、より高いレベルを使用してください。",
        /* KO */ "[마이크 감도]\n말소리가 크면 레벨 1을 사용하십시오. 말소리가 작으면 더 높은 레벨을 사용하십시오.",
        /* ES */ "[Sensibilidad del micrófono]\nSi habla en voz alta, utilice el nivel 1. Si habla en voz baja, utilice un nivel más alto.",
        /* NL */ "[Microfoongevoeligheid]\nAls u luid spreekt, gebruik dan niveau 1. Als u zacht spreekt, gebruik dan een hoger niveau.",
        /* RU */ "[Чувствительность микрофона]\nЕсли вы говорите громко, используйте уровень 1. Если вы говорите тихо, используйте более высокий уровень.",
        /* ZH */ "[麦克风灵敏度]\n如果您说话声音较大，请使用级别 1。如果您说话声音较小，请使用更高的级别。",
        /* FI */ "[Mikrofonin herkkyys]\nJos puhut kovalla äänellä, käytä tasoa 1. Jos puhut hiljaisella äänellä, käytä korkeampaa tasoa.",
        /* CS */ "[Citlivost mikrofonu]\nPokud mluvíte nahlas, použijte úroveň 1. Pokud mluvíte potichu, použijte vyšší úroveň.",
        /* PL */ "[Czułość mikrofonu]\nJeśli mówisz głośno, użyj poziomu 1. Jeśli mówisz cicho, użyj wyższego poziomu.",
    }};
    // As with the other getters, nothing here reads the current sensitivity level. The text is the
    // same whatever level is set.
    return PickHelpText(texts, language);
}

// Help for the advanced features switch. The body says it enables extra headset button functions
// and gives two examples: a conference call and an FM station scan.
CString GetHelpTextAdvancedFeatures(int language)
{
    // Each translation gives the same two examples in that language's usual terms. Adding or
    // removing an example therefore means editing all thirteen slots.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Advanced features]\nAdvanced features activates the advanced features of headset buttons such as conference call, fm scan.",
        /* FR */ "[Fonctions avancées]\nLes fonctions avancées activent les fonctions avancées des boutons du casque, comme l'appel en conférence ou la recherche FM.",
        /* DE */ "[Erweiterte Funktionen]\nErweiterte Funktionen aktiviert die erweiterten Funktionen der Headset-Tasten, z. B. Konferenzgespräch und UKW-Sendersuche.",
        /* IT */ "[Funzioni avanzate]\nFunzioni avanzate attiva le funzioni avanzate dei pulsanti dell'auricolare, come la chiamata in conferenza e la ricerca FM.",
        /* JA */ "[詳細機能]\n詳細機能は、電話会議や FM スキャンなど、ヘッドセットのボタンの詳細機能を有効にします。",
        /* KO */ "[고급 기능]\n고급 기능은 전화 회의, FM 검색 등 헤드셋 버튼의 고급 기능을 활성화합니다.",
        /* ES */ "[Funciones avanzadas]\nFunciones avanzadas activa las funciones avanzadas de los botones del auricular, como la llamada en conferencia o la búsqueda FM.",
        /* NL */ "[Geavanceerde functies]\nGeavanceerde functies activeert de geavanceerde functies van de headsetknoppen, zoals telefonisch vergaderen en FM-zoeken.",
        /* RU */ "[Расширенные функции]\nЭтот параметр включает расширенные функции кнопок гарнитуры, например конференц-связь и поиск FM-станций.",
        /* ZH */ "[高级功能]\n高级功能可启用耳机按键的高级功能，例如电话会议、FM 搜台。",
        /* FI */ "[Lisäominaisuudet]\nLisäominaisuudet ottaa käyttöön kuulokkeen painikkeiden lisätoiminnot, kuten neuvottelupuhelun ja FM-haun.",
        /* CS */ "[Pokročilé funkce]\nPokročilé funkce zapínají pokročilé funkce tlačítek náhlavní soupravy, například konferenční hovor nebo vyhledávání stanic FM.",
        /* PL */ "[Funkcje zaawansowane]\nFunkcje zaawansowane włączają zaawansowane funkcje przycisków zestawu słuchawkowego, takie jak połączenie konferencyjne czy wyszukiwanie stacji FM.",
    }};
    // The returned text is static per language and does not reflect which advanced functions a
    // given headset supports.
    return PickHelpText(texts, language);
}

// This is one of four language-row getters in the file. It is the only one whose body mentions
// voice commands as well as voice prompts, so it is the one to return where the language choice
// covers both.
CString GetHelpTextHeadsetLanguageWithVoiceCommand(int language)
{
    // Titles here match those in GetHelpTextHeadsetLanguage slot for slot. Only the body differs,
    // by the added wording about voice commands.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Headset Language]\nSelect your voice prompt and voice command language.",
        /* FR */ "[Langue du casque]\nSélectionnez la langue des messages vocaux et des commandes vocales.",
        /* DE */ "[Headset-Sprache]\nWählen Sie die Sprache der Sprachansagen und Sprachbefehle.",
        /* IT */ "[Lingua dell'auricolare]\nSelezionare la lingua dei messaggi vocali e dei comandi vocali.",
        /* JA */ "[ヘッドセットの言語]\n音声ガイダンスと音声コマンドの言語を選択してください。",
        /* KO */ "[헤드셋 언어]\n음성 안내 및 음성 명령 언어를 선택하십시오.",
        /* ES */ "[Idioma del auricular]\nSeleccione el idioma de los avisos de voz y de los comandos de voz.",
        /* NL */ "[Taal van headset]\nSelecteer de taal van de gesproken meldingen en spraakopdrachten.",
        /* RU */ "[Язык гарнитуры]\nВыберите язык голосовых подсказок и голосовых команд.",
        /* ZH */ "[耳机语言]\n请选择语音提示和语音命令的语言。",
        /* FI */ "[Kuulokkeen kieli]\nValitse ääniopasteiden ja äänikomentojen kieli.",
        /* CS */ "[Jazyk náhlavní soupravy]\nVyberte jazyk hlasových výzev a hlasových příkazů.",
        /* PL */ "[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych i poleceń głosowych.",
    }};
    // Choosing between this getter and the prompt-only headset getter is up to the caller. Both
    // take the same language index.
    return PickHelpText(texts, language);
}

// This language getter uses a plain title such as Language in the EN, FR, DE, IT, ES and NL slots.
// Its body sentence is the one also used by the unit and headset variants.
CString GetHelpTextLanguage(int language)
{
    // In every slot, the body here is word for word the body in the unit and headset language
    // tables for that slot. A wording change meant for all three has to be made in each table
    // separately.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Language]\nSelect your voice prompt language.",
        /* FR */ "[Langue]\nSélectionnez la langue des messages vocaux.",
        /* DE */ "[Sprache]\nWählen Sie die Sprache der Sprachansagen.",
        /* IT */ "[Lingua]\nSelezionare la lingua dei messaggi vocali.",
        /* JA */ "[ヘッドセットの言語]\n音声ガイダンスの言語を選択してください。",
        /* KO */ "[헤드셋 언어]\n음성 안내 언어를 선택하십시오.",
        /* ES */ "[Idioma]\nSeleccione el idioma de los avisos de voz.",
        /* NL */ "[Taal]\nSelecteer de taal van de gesproken meldingen.",
        /* RU */ "[Язык гарнитуры]\nВыберите язык голосовых подсказок.",
        /* ZH */ "[耳机语言]\n请选择语音提示的语言。",
        /* FI */ "[Kuulokkeen kieli]\nValitse ääniopasteiden kieli.",
        /* CS */ "[Jazyk náhlavní soupravy]\nVyberte jazyk hlasových výzev.",
        /* PL */ "[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych.",
    }};
    // Returns the text for one slot of this table, passed on from PickHelpText unchanged.
    return PickHelpText(texts, language);
}

// This variant titles the row after the unit rather than the headset. The body is the same single
// sentence used by the two other prompt-only language getters.
CString GetHelpTextUnitLanguage(int language)
{
    // Each title uses that language's word for the device unit, for example Gerätesprache in DE
    // and 设备语言 in ZH. The body after \n is identical to the other two prompt-only tables.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Unit Language]\nSelect your voice prompt language.",
        /* FR */ "[Langue de l'appareil]\nSélectionnez la langue des messages vocaux.",
        /* DE */ "[Gerätesprache]\nWählen Sie die Sprache der Sprachansagen.",
        /* IT */ "[Lingua del dispositivo]\nSelezionare la lingua dei messaggi vocali.",
        /* JA */ "[本体の言語]\n音声ガイダンスの言語を選択してください。",
        /* KO */ "[기기 언어]\n음성 안내 언어를 선택하십시오.",
        /* ES */ "[Idioma de la unidad]\nSeleccione el idioma de los avisos de voz.",
        /* NL */ "[Taal van apparaat]\nSelecteer de taal van de gesproken meldingen.",
        /* RU */ "[Язык устройства]\nВыберите язык голосовых подсказок.",
        /* ZH */ "[设备语言]\n请选择语音提示的语言。",
        /* FI */ "[Laitteen kieli]\nValitse ääniopasteiden kieli.",
        /* CS */ "[Jazyk jednotky]\nVyberte jazyk hlasových výzev.",
        /* PL */ "[Język urządzenia]\nWybierz język komunikatów głosowych.",
    }};
    // Same hand-off as the other getters. This function's only difference from its two siblings is
    // the title line.
    return PickHelpText(texts, language);
}

// This is the prompt-only headset variant. Its titles match
// GetHelpTextHeadsetLanguageWithVoiceCommand and its bodies match GetHelpTextLanguage and
// GetHelpTextUnitLanguage.
CString GetHelpTextHeadsetLanguage(int language)
{
    // Because the titles are shared with the voice-command variant, a renamed headset title has to
    // be changed in both tables, across all thirteen slots of each.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Headset Language]\nSelect your voice prompt language.",
        /* FR */ "[Langue du casque]\nSélectionnez la langue des messages vocaux.",
        /* DE */ "[Headset-Sprache]\nWählen Sie die Sprache der Sprachansagen.",
        /* IT */ "[Lingua dell'auricolare]\nSelezionare la lingua dei messaggi vocali.",
        /* JA */ "[ヘッドセットの言語]\n音声ガイダンスの言語を選択してください。",
        /* KO */ "[헤드셋 언어]\n음성 안내 언어를 선택하십시오.",
        /* ES */ "[Idioma del auricular]\nSeleccione el idioma de los avisos de voz.",
        /* NL */ "[Taal van headset]\nSelecteer de taal van de gesproken meldingen.",
        /* RU */ "[Язык гарнитуры]\nВыберите язык голосовых подсказок.",
        /* ZH */ "[耳机语言]\n请选择语音提示的语言。",
        /* FI */ "[Kuulokkeen kieli]\nValitse ääniopasteiden kieli.",
        /* CS */ "[Jazyk náhlavní soupravy]\nVyberte jazyk hlasových výzev.",
        /* PL */ "[Język zestawu słuchawkowego]\nWybierz język komunikatów głosowych.",
    }};
    // The result comes from this table alone. Calls with the same index to the two headset getters
    // return texts that share a title and differ in body.
    return PickHelpText(texts, language);
}

// Help for the channel row. It advises changing channel when other groups using the same Davo
// system cause interference on the intercom.
CString GetHelpTextChannelSetting(int language)
{
    // Davo stays in Latin letters in every slot, including JA, KO, RU and ZH. In FI it carries a
    // case ending, appearing as Davoa, so a search for the bare name still finds it there.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Channel Setting]\nIf the Davo intercom communication experiences interference because other groups are also using Davo, change the channel.",
        /* FR */ "[Réglage du canal]\nSi la communication par intercom Davo subit des interférences parce que d'autres groupes utilisent également Davo, changez de canal.",
        /* DE */ "[Kanaleinstellung]\nWenn die Davo-Intercom-Kommunikation gestört wird, weil auch andere Gruppen Davo verwenden, wechseln Sie den Kanal.",
        /* IT */ "[Impostazione canale]\nSe la comunicazione intercom Davo subisce interferenze perché anche altri gruppi utilizzano Davo, cambiare canale.",
        /* JA */ "[チャンネル設定]\n他のグループも Davo を使用しているために Davo インカムの通信に干渉が発生する場合は、チャンネルを変更してください。",
        /* KO */ "[채널 설정]\n다른 그룹도 Davo를 사용하여 Davo 인터콤 통신에 간섭이 발생하면 채널을 변경하십시오.",
        /* ES */ "[Ajuste de canal]\nSi la comunicación por intercomunicador Davo sufre interferencias porque otros grupos también están usando Davo, cambie de canal.",
        /* NL */ "[Kanaalinstelling]\nAls de Davo-intercomcommunicatie storing ondervindt omdat andere groepen ook Davo gebruiken, wijzig dan het kanaal.",
        /* RU */ "[Настройка канала]\nЕсли связь по интеркому Davo испытывает помехи из-за того, что другие группы тоже используют Davo, смените канал.",
        /* ZH */ "[频道设置]\n如果由于其他组也在使用 Davo 而导致 Davo 对讲通信受到干扰，请更改频道。",
        /* FI */ "[Kanava-asetus]\nJos Davo-sisäpuhelinyhteydessä on häiriöitä, koska myös muut ryhmät käyttävät Davoa, vaihda kanavaa.",
        /* CS */ "[Nastavení kanálu]\nPokud komunikaci přes interkom Davo ruší jiné skupiny, které také používají Davo, změňte kanál.",
        /* PL */ "[Ustawienie kanału]\nJeśli komunikacja przez interkom Davo jest zakłócana, ponieważ inne grupy również korzystają z Davo, zmień kanał.",
    }};
    // The text is fixed per language and does not show which channel is currently set.
    return PickHelpText(texts, language);
}

// Help for the auto-start recording switch. The capitalised device name is kept unchanged in every
// slot, and the CS and PL slots put their word for device in front of it.
CString GetHelpTextAutoStartRecording(int language)
{
    // Each body says recording starts when the device is powered on. If the trigger for auto-start
    // changes, that condition must be updated in all thirteen translations.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Auto-start Recording]\nWhen the Auto-Start Recording setting is enabled, the camera will automatically start recording video when the FENDRICO is powered on.",
        /* FR */ "[Démarrage auto de l'enregistrement]\nLorsque le réglage Démarrage auto de l'enregistrement est activé, la caméra commence automatiquement à enregistrer une vidéo à la mise sous tension du FENDRICO.",
        /* DE */ "[Automatischer Aufnahmestart]\nWenn die Einstellung „Automatischer Aufnahmestart“ aktiviert ist, beginnt die Kamera automatisch mit der Videoaufnahme, sobald der FENDRICO eingeschaltet wird.",
        /* IT */ "[Avvio automatico registrazione]\nQuando l'impostazione Avvio automatico registrazione è attivata, la videocamera inizia automaticamente a registrare quando il FENDRICO viene acceso.",
        /* JA */ "[自動録画開始]\n自動録画開始の設定を有効にすると、FENDRICO の電源を入れたときにカメラが自動的にビデオの録画を開始します。",
        /* KO */ "[자동 녹화 시작]\n자동 녹화 시작 설정을 활성화하면 FENDRICO의 전원을 켤 때 카메라가 자동으로 동영상 녹화를 시작합니다.",
        /* ES */ "[Inicio automático de grabación]\nCuando el ajuste Inicio automático de grabación está activado, la cámara empieza a grabar vídeo automáticamente al encender el FENDRICO.",
        /* NL */ "[Opname automatisch starten]\nWanneer de instelling Opname automatisch starten is ingeschakeld, begint de camera automatisch video op te nemen zodra de FENDRICO wordt ingeschakeld.",
        /* RU */ "[Автозапуск записи]\nЕсли параметр «Автозапуск записи» включён, камера автоматически начинает запись видео при включении FENDRICO.",
        /* ZH */ "[自动开始录制]\n启用自动开始录制设置后，FENDRICO 开机时摄像头将自动开始录制视频。",
        /* FI */ "[Tallennuksen automaattinen aloitus]\nKun Tallennuksen automaattinen aloitus -asetus on käytössä, kamera alkaa tallentaa videota automaattisesti, kun FENDRICO käynnistetään.",
        /* CS */ "[Automatické spuštění nahrávání]\nJe-li zapnuto nastavení Automatické spuštění nahrávání, kamera po zapnutí zařízení FENDRICO automaticky začne nahrávat video.",
        /* PL */ "[Automatyczny start nagrywania]\nGdy ustawienie Automatyczny start nagrywania jest włączone, kamera automatycznie zaczyna nagrywać wideo po włączeniu urządzenia FENDRICO.",
    }};
    // Like every getter here, this one returns descriptive text only. It does not start or check
    // recording.
    return PickHelpText(texts, language);
}

// Help for the VOX sensitivity row. Unlike the other getters, each literal has a third line after
// a second \n, and that line states a default level of 3.
CString GetHelpTextVoxSensitivityPhoneIntercom(int language)
{
    // Because the default is written into the text, the digit 3 appears in all thirteen strings
    // and must track the default the device actually uses. The levels described run from 1 (least
    // sensitive) to 5 (most sensitive).
    static constexpr HelpTextTable texts = {{
        /* EN */ "[VOX Sensitivity]\nThis feature determines the sensitivity level for VOX Phone and VOX Intercom. Level 5 is the highest sensitivity setting and 1 is the lowest.\nDefault: 3",
        /* FR */ "[Sensibilité VOX]\nCette fonction détermine le niveau de sensibilité du téléphone VOX et de l'intercom VOX. Le niveau 5 correspond à la sensibilité la plus élevée et le niveau 1 à la plus faible.\nPar défaut : 3",
        /* DE */ "[VOX-Empfindlichkeit]\nDiese Funktion bestimmt die Empfindlichkeitsstufe für VOX-Telefon und VOX-Intercom. Stufe 5 ist die höchste Empfindlichkeit und 1 die niedrigste.\nStandard: 3",
        /* IT */ "[Sensibilità VOX]\nQuesta funzione determina il livello di sensibilità per Telefono VOX e Intercom VOX. Il livello 5 è la sensibilità più alta e 1 la più bassa.\nPredefinito: 3",
        /* JA */ "[VOX感度]\nこの機能は、VOX電話とVOXインカムの感度レベルを決定します。レベル 5 が最も高い感度、1 が最も低い感度です。\n初期値: 3",
        /* KO */ "[VOX 감도]\n이 기능은 VOX 전화 및 VOX 인터콤의 감도 레벨을 결정합니다. 레벨 5가 가장 높은 감도이고 1이 가장 낮은 감도입니다.\n기본값: 3",
        /* ES */ "[Sensibilidad VOX]\nEsta función determina el nivel de sensibilidad del Teléfono VOX y del Intercomunicador VOX. El nivel 5 es la sensibilidad más alta y el 1, la más baja.\nPredeterminado: 3",
        /* NL */ "[VOX-gevoeligheid]\nDeze functie bepaalt het gevoeligheidsniveau voor VOX-telefoon en VOX-intercom. Niveau 5 is de hoogste gevoeligheid en 1 de laagste.\nStandaard: 3",
        /* RU */ "[Чувствительность VOX]\nЭта функция определяет уровень чувствительности функций «VOX-телефон» и «VOX-интерком». Уровень 5 — самая высокая чувствительность, 1 — самая низкая.\nПо умолчанию: 3",
        /* ZH */ "[VOX 灵敏度]\n此功能决定 VOX 电话和 VOX 对讲的灵敏度级别。级别 5 灵敏度最高，1 最低。\n默认值：3",
        /* FI */ "[VOX-herkkyys]\nTämä toiminto määrää VOX-puhelimen ja VOX-sisäpuhelimen herkkyystason. Taso 5 on suurin herkkyys ja 1 pienin.\nOletus: 3",
        /* CS */ "[Citlivost VOX]\nTato funkce určuje úroveň citlivosti pro VOX telefonu a VOX interkomu. Úroveň 5 je nejvyšší citlivost a 1 nejnižší.\nVýchozí: 3",
        /* PL */ "[Czułość VOX]\nTa funkcja określa poziom czułości funkcji Telefon VOX i Interkom VOX. Poziom 5 to najwyższa czułość, a 1 najniższa.\nDomyślnie: 3",
    }};
    // This is the last getter in the file. The language index goes to PickHelpText as in every
    // function above, with no local check of its value.
    return PickHelpText(texts, language);
}

// clang-format on
