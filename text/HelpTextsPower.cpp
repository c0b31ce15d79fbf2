// Help texts of the grid rows for navigation prompts, power saving, simple and
// guest modes and the brake-light (ESS) settings. Several of them exist only in
// some languages; the others show English.
#include "text/HelpTexts.h"
#include "text/HelpTextsTable.h"

// clang-format off

CString GetHelpTextSmartNaviSystem(int language)
{
    // Only French, German, Italian, Spanish and Dutch have a text of their own.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Smart Navi System]\nWhen Smart Navi System is enabled, intercom or FM radio audio is interrupted for the directions of the smartphone navigator and starts again automatically when they end.",
        /* FR */ "[Smart Navi System]\nLorsque Smart Navi System est activé, le son de l'intercom ou de la radio FM est interrompu pour les indications du navigateur du smartphone et reprend automatiquement lorsqu'elles sont terminées.",
        /* DE */ "[Smart Navi System]\nWenn das Smart Navi System aktiviert ist, wird der Ton von Intercom oder UKW-Radio für die Anweisungen der Smartphone-Navigation unterbrochen und nach deren Ende automatisch fortgesetzt.",
        /* IT */ "[Smart Navi System]\nQuando Smart Navi System è attivato, l'audio dell'intercom o della radio FM viene interrotto per le indicazioni del navigatore dello smartphone e riprende automaticamente al loro termine.",
        /* JA */ SHOWS_ENGLISH,
        /* KO */ SHOWS_ENGLISH,
        /* ES */ "[Smart Navi System]\nCuando Smart Navi System está activado, el audio del intercomunicador o de la radio FM se interrumpe para las indicaciones del navegador del smartphone y se reanuda automáticamente cuando terminan.",
        /* NL */ "[Smart Navi System]\nWanneer het Smart Navi System is ingeschakeld, wordt het geluid van de intercom of FM-radio onderbroken voor de aanwijzingen van de smartphonenavigatie en automatisch hervat wanneer die zijn afgelopen.",
        /* RU */ SHOWS_ENGLISH,
        /* ZH */ SHOWS_ENGLISH,
        /* FI */ SHOWS_ENGLISH,
        /* CS */ SHOWS_ENGLISH,
        /* PL */ SHOWS_ENGLISH,
    }};
    return PickHelpText(texts, language);
}

CString GetHelpTextAutoOnOff(int language)
{
    // Japanese, Korean, Russian, Chinese and Finnish share a second English
    // wording; Czech and Polish show the first.
    static constexpr const char* secondEnglish = "[Auto On-Off]\nIf the helmet does no move for more than 60 seconds, the ULMAR system goes into “deep sleep” mode.";
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Auto On-Off]\nIf the helmet is not in use for more than 60 seconds (or 120 seconds, according to the model), the system enters deep sleep mode. ",
        /* FR */ "[Auto On-Off]\nSi le casque n'est pas utilisé pendant plus de 60 secondes (ou 120 secondes, selon le modèle), le système passe en mode veille profonde.",
        /* DE */ "[Auto On-Off]\nWenn der Helm länger als 60 Sekunden (bzw. 120 Sekunden, je nach Modell) nicht benutzt wird, wechselt das System in den Tiefschlafmodus.",
        /* IT */ "[Auto On-Off]\nSe il casco non viene utilizzato per più di 60 secondi (o 120 secondi, a seconda del modello), il sistema entra in modalità di sospensione profonda.",
        /* JA */ secondEnglish,
        /* KO */ secondEnglish,
        /* ES */ "[Auto On-Off]\nSi el casco no se utiliza durante más de 60 segundos (o 120 segundos, según el modelo), el sistema entra en modo de suspensión profunda.",
        /* NL */ "[Auto On-Off]\nAls de helm langer dan 60 seconden (of 120 seconden, afhankelijk van het model) niet wordt gebruikt, gaat het systeem in de diepe slaapstand.",
        /* RU */ secondEnglish,
        /* ZH */ secondEnglish,
        /* FI */ secondEnglish,
        /* CS */ SHOWS_ENGLISH,
        /* PL */ SHOWS_ENGLISH,
    }};
    return PickHelpText(texts, language);
}

CString GetHelpTextAutoOff(int language)
{
    // French, German, Italian and Spanish have a text of their own; Dutch has
    // a title of its own over the English body; the others show English.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[AUTO OFF]\nWhen AUTO OFF is enabled, the system shuts itself down after 5 minutes without an active Bluetooth connection. Press the appropriate button to turn it on again.",
        /* FR */ "[AUTO OFF]\nLorsque AUTO OFF est activé, le système s'éteint de lui-même après 5 minutes sans connexion Bluetooth active. Appuyez sur le bouton approprié pour le rallumer.",
        /* DE */ "[AUTO OFF]\nWenn AUTO OFF aktiviert ist, schaltet sich das System nach 5 Minuten ohne aktive Bluetooth-Verbindung selbst ab. Drücken Sie die entsprechende Taste, um es wieder einzuschalten.",
        /* IT */ "[AUTO OFF]\nQuando AUTO OFF è attivato, il sistema si spegne da solo dopo 5 minuti senza una connessione Bluetooth attiva. Premere il pulsante appropriato per riaccenderlo.",
        /* JA */ SHOWS_ENGLISH,
        /* KO */ SHOWS_ENGLISH,
        /* ES */ "[AUTO OFF]\nCuando AUTO OFF está activado, el sistema se apaga solo tras 5 minutos sin una conexión Bluetooth activa. Pulse el botón correspondiente para volver a encenderlo.",
        /* NL */ "[AUTO UIT]\nWhen AUTO OFF is enabled, the system shuts itself down after 5 minutes without an active Bluetooth connection. Press the appropriate button to turn it on again.",
        /* RU */ SHOWS_ENGLISH,
        /* ZH */ SHOWS_ENGLISH,
        /* FI */ SHOWS_ENGLISH,
        /* CS */ SHOWS_ENGLISH,
        /* PL */ SHOWS_ENGLISH,
    }};
    return PickHelpText(texts, language);
}

CString GetHelpTextAutomaticPowerOff(int language)
{
    // Only Japanese has a text of its own; Chinese keeps the English title over
    // a Chinese body.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Automatic Power Off]\nWhen Automatic Power Off is enabled, the headset powers off by itself after 30 minutes in which the Davo intercom is off, no Bluetooth device is connected and no button is pressed.",
        /* FR */ SHOWS_ENGLISH,
        /* DE */ SHOWS_ENGLISH,
        /* IT */ SHOWS_ENGLISH,
        /* JA */ "[自動電源オフ]\n自動電源オフを有効にすると、Davo インカムがオフで、Bluetooth 機器が接続されておらず、ボタンが押されない状態が 30 分間続いたときに、ヘッドセットの電源が自動的に切れます。",
        /* KO */ SHOWS_ENGLISH,
        /* ES */ SHOWS_ENGLISH,
        /* NL */ SHOWS_ENGLISH,
        /* RU */ SHOWS_ENGLISH,
        /* ZH */ "[Automatic Power Off]\n启用 Automatic Power Off 后，如果 Davo 对讲处于关闭状态、没有连接任何蓝牙设备且 30 分钟内未按任何按键，耳机将自动关机。",
        /* FI */ SHOWS_ENGLISH,
        /* CS */ SHOWS_ENGLISH,
        /* PL */ SHOWS_ENGLISH,
    }};
    return PickHelpText(texts, language);
}

CString GetHelpTextSimpleMode(int language)
{
    // French, German, Italian and Spanish have a text of their own; Dutch has
    // a title of its own over the English body; the others show English.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Simple Mode]\nIf enabled, this function allows you to use the system in simple mode (please see the instruction manual).",
        /* FR */ "[Mode simple]\nSi cette fonction est activée, vous pouvez utiliser le système en mode simplifié (veuillez consulter le mode d'emploi).",
        /* DE */ "[Einfacher Modus]\nWenn diese Funktion aktiviert ist, können Sie das System im einfachen Modus verwenden (siehe Bedienungsanleitung).",
        /* IT */ "[Modalità semplice]\nSe attivata, questa funzione consente di utilizzare il sistema in modalità semplificata (consultare il manuale di istruzioni).",
        /* JA */ SHOWS_ENGLISH,
        /* KO */ SHOWS_ENGLISH,
        /* ES */ "[Modo sencillo]\nSi está activada, esta función le permite utilizar el sistema en modo simple (consulte el manual de instrucciones).",
        /* NL */ "[Vereenvoudigde gebruikersinterface]\nIf enabled, this function allows you to use the system in simple mode (please see the instruction manual).",
        /* RU */ SHOWS_ENGLISH,
        /* ZH */ SHOWS_ENGLISH,
        /* FI */ SHOWS_ENGLISH,
        /* CS */ SHOWS_ENGLISH,
        /* PL */ SHOWS_ENGLISH,
    }};
    return PickHelpText(texts, language);
}

CString GetHelpTextGuestMode(int language)
{
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Guest Mode]\nGuest Mode lets a guest listen to a closed Davo conversation. The creator of the Davo must enable Guest Mode before creating the Davo. Guest Mode can be enabled when the guest is in Public Mode and the Davo network connection information has been removed. The guest must be within range of the Davo.",
        /* FR */ "[Mode invité]\nLe mode invité permet à un invité d'écouter une conversation Davo fermée. Le créateur du Davo doit activer le mode invité avant de créer le Davo. Le mode invité peut être activé lorsque l'invité est en mode public et que les informations de connexion au réseau Davo ont été supprimées. L'invité doit se trouver à portée du Davo.",
        /* DE */ "[Gastmodus]\nIm Gastmodus kann ein Gast einem geschlossenen Davo-Gespräch zuhören. Der Ersteller des Davo muss den Gastmodus aktivieren, bevor er das Davo erstellt. Der Gastmodus kann aktiviert werden, wenn sich der Gast im öffentlichen Modus befindet und die Davo-Netzwerkverbindungsdaten gelöscht wurden. Der Gast muss sich in Reichweite des Davo befinden.",
        /* IT */ "[Modalità ospite]\nLa modalità ospite consente a un ospite di ascoltare una conversazione Davo chiusa. Il creatore del Davo deve attivare la modalità ospite prima di creare il Davo. La modalità ospite può essere attivata quando l'ospite è in modalità pubblica e le informazioni di connessione alla rete Davo sono state rimosse. L'ospite deve trovarsi nel raggio d'azione del Davo.",
        /* JA */ "[ゲストモード]\nゲストモードを使用すると、ゲストがクローズドの Davo の会話を聞くことができます。Davo の作成者は、Davo を作成する前にゲストモードを有効にする必要があります。ゲストモードは、ゲストがパブリックモードで、Davo ネットワークの接続情報が削除されているときに有効にできます。ゲストは Davo の通信範囲内にいる必要があります。",
        /* KO */ "[게스트 모드]\n게스트 모드를 사용하면 게스트가 비공개 Davo 대화를 들을 수 있습니다. Davo를 만드는 사람은 Davo를 만들기 전에 게스트 모드를 활성화해야 합니다. 게스트 모드는 게스트가 공개 모드에 있고 Davo 네트워크 연결 정보가 삭제된 경우에 활성화할 수 있습니다. 게스트는 Davo의 통신 범위 안에 있어야 합니다.",
        /* ES */ "[Modo invitado]\nEl modo invitado permite a un invitado escuchar una conversación Davo cerrada. El creador del Davo debe activar el modo invitado antes de crear el Davo. El modo invitado se puede activar cuando el invitado está en modo público y se ha eliminado la información de conexión a la red Davo. El invitado debe estar dentro del alcance del Davo.",
        /* NL */ "[Gastmodus]\nMet de gastmodus kan een gast naar een gesloten Davo-gesprek luisteren. De maker van de Davo moet de gastmodus inschakelen voordat hij de Davo aanmaakt. De gastmodus kan worden ingeschakeld wanneer de gast in de openbare modus staat en de verbindingsgegevens van het Davo-netwerk zijn verwijderd. De gast moet zich binnen het bereik van de Davo bevinden.",
        /* RU */ "[Гостевой режим]\nГостевой режим позволяет гостю слушать закрытый разговор Davo. Создатель Davo должен включить гостевой режим до создания Davo. Гостевой режим можно включить, когда гость находится в открытом режиме, а данные подключения к сети Davo удалены. Гость должен находиться в зоне действия Davo.",
        /* ZH */ "[访客模式]\n访客模式让访客可以收听封闭的 Davo 对话。Davo 的创建者必须在创建 Davo 之前启用访客模式。当访客处于公开模式且 Davo 网络连接信息已被删除时，可以启用访客模式。访客必须位于 Davo 的覆盖范围内。",
        /* FI */ "[Vierastila]\nVierastilassa vieras voi kuunnella suljettua Davo-keskustelua. Davon luojan on otettava vierastila käyttöön ennen Davon luomista. Vierastilan voi ottaa käyttöön, kun vieras on julkisessa tilassa ja Davo-verkon yhteystiedot on poistettu. Vieraan on oltava Davon kantaman sisällä.",
        /* CS */ "[Režim hosta]\nRežim hosta umožňuje hostovi poslouchat uzavřený hovor Davo. Tvůrce skupiny Davo musí režim hosta zapnout před vytvořením skupiny Davo. Režim hosta lze zapnout, když je host ve veřejném režimu a informace o připojení k síti Davo byly odstraněny. Host musí být v dosahu skupiny Davo.",
        /* PL */ "[Tryb gościa]\nTryb gościa pozwala gościowi słuchać zamkniętej rozmowy Davo. Twórca grupy Davo musi włączyć tryb gościa przed utworzeniem grupy Davo. Tryb gościa można włączyć, gdy gość jest w trybie publicznym, a informacje o połączeniu z siecią Davo zostały usunięte. Gość musi znajdować się w zasięgu grupy Davo.",
    }};
    return PickHelpText(texts, language);
}

CString GetHelpTextEssConfiguration(int language)
{
    // Japanese, Korean, Russian, Chinese and Finnish show the untranslated
    // identifier text; Czech and Polish show English.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[ESS Configuration]\nFrom the drop down menu select the desired operating mode.",
        /* FR */ "[Configuration ESS]\nDans le menu déroulant, sélectionnez le mode de fonctionnement souhaité.",
        /* DE */ "[ESS-Konfiguration]\nWählen Sie im Dropdown-Menü die gewünschte Betriebsart aus.",
        /* IT */ "[Configurazione ESS]\nSelezionare dal menu a discesa la modalità di funzionamento desiderata.",
        /* JA */ "[ESSStatusInfo]\nESSStatusInfo",
        /* KO */ "[ESSStatusInfo]\nESSStatusInfo",
        /* ES */ "[Configuración ESS]\nSeleccione en el menú desplegable el modo de funcionamiento deseado.",
        /* NL */ "[ESS-configuratie]\nSelecteer in het vervolgkeuzemenu de gewenste werkingsmodus.",
        /* RU */ "[ESSStatusInfo]\nESSStatusInfo",
        /* ZH */ "[ESSStatusInfo]\nESSStatusInfo",
        /* FI */ "[ESSStatusInfo]\nESSStatusInfo",
        /* CS */ SHOWS_ENGLISH,
        /* PL */ SHOWS_ENGLISH,
    }};
    return PickHelpText(texts, language);
}

CString GetHelpTextEssSensitivity(int language)
{
    // Japanese, Korean, Russian, Chinese and Finnish show the untranslated
    // identifier text; Czech and Polish show English.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[ESS Sensitivity]\nLow level: the brake light is activated only if you brake hard.\nHigh level: the brake light  is activated even if you brake softly.",
        /* FR */ "[Sensibilité ESS]\nNiveau bas : le feu stop ne s'allume que si vous freinez fort.\nNiveau haut : le feu stop s'allume même si vous freinez doucement.",
        /* DE */ "[ESS-Empfindlichkeit]\nNiedrige Stufe: Das Bremslicht wird nur bei starkem Bremsen aktiviert.\nHohe Stufe: Das Bremslicht wird auch bei sanftem Bremsen aktiviert.",
        /* IT */ "[Sensibilità ESS]\nLivello basso: la luce di stop si attiva solo in caso di frenata brusca.\nLivello alto: la luce di stop si attiva anche in caso di frenata leggera.",
        /* JA */ "[ESSSensitivity]\nESSSensitivityInfo",
        /* KO */ "[ESSSensitivity]\nESSSensitivityInfo",
        /* ES */ "[Sensibilidad ESS]\nNivel bajo: la luz de freno solo se activa si frena con fuerza.\nNivel alto: la luz de freno se activa aunque frene suavemente.",
        /* NL */ "[ESS-gevoeligheid]\nLaag niveau: het remlicht gaat alleen aan als u hard remt.\nHoog niveau: het remlicht gaat ook aan als u zacht remt.",
        /* RU */ "[ESSSensitivity]\nESSSensitivityInfo",
        /* ZH */ "[ESSSensitivity]\nESSSensitivityInfo",
        /* FI */ "[ESSSensitivity]\nESSSensitivityInfo",
        /* CS */ SHOWS_ENGLISH,
        /* PL */ SHOWS_ENGLISH,
    }};
    return PickHelpText(texts, language);
}

// clang-format on
