// Help texts of the camera headset's grid rows: photo and video modes,
// intervals, microphone gain, date caption, recording source and sleep.
#include "text/HelpTexts.h"
#include "text/HelpTextsTable.h"

// clang-format off

CString GetHelpTextPhotoMode(int language)
{
    // Photo mode help with two options, single shot and burst shot. Every entry gives the burst as
    // 10 photos in one second, in digits, so a different burst count must be changed thirteen
    // times. The header's HELP_BOX_HEIGHT_PHOTO_MODE is 170 pixels; longer wording in any language
    // has to fit a box of that height at the 520-pixel width.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Photo Mode]\nYou can set the photo mode to single shot, which takes one photo, or burst shot, which takes 10 photos in one second.",
        /* FR */ "[Mode photo]\nVous pouvez régler le mode photo sur prise unique, qui prend une photo, ou sur rafale, qui prend 10 photos en une seconde.",
        /* DE */ "[Fotomodus]\nSie können den Fotomodus auf Einzelaufnahme, die ein Foto aufnimmt, oder auf Serienaufnahme, die 10 Fotos in einer Sekunde aufnimmt, einstellen.",
        /* IT */ "[Modalità foto]\nÈ possibile impostare la modalità foto su scatto singolo, che scatta una foto, o su scatto a raffica, che scatta 10 foto in un secondo.",
        /* JA */ "[写真モード]\n写真モードは、1 枚の写真を撮影するシングルショット、または 1 秒間に 10 枚の写真を撮影する連写に設定できます。",
        /* KO */ "[사진 모드]\n사진 모드는 사진 한 장을 찍는 단일 촬영 또는 1초에 사진 10장을 찍는 연속 촬영으로 설정할 수 있습니다.",
        /* ES */ "[Modo foto]\nPuede ajustar el modo foto en disparo único, que toma una foto, o en ráfaga, que toma 10 fotos en un segundo.",
        /* NL */ "[Fotomodus]\nU kunt de fotomodus instellen op enkele opname, die één foto maakt, of op serieopname, die 10 foto's in één seconde maakt.",
        /* RU */ "[Режим фото]\nРежим фото можно установить на одиночный снимок, при котором делается одна фотография, или на серийную съёмку, при которой делается 10 фотографий за одну секунду.",
        /* ZH */ "[拍照模式]\n拍照模式可设为单张拍摄（拍摄一张照片）或连拍（一秒内拍摄 10 张照片）。",
        /* FI */ "[Valokuvatila]\nVoit asettaa kuvatilaksi yksittäiskuvan, joka ottaa yhden kuvan, tai sarjakuvauksen, joka ottaa 10 kuvaa sekunnissa.",
        /* CS */ "[Režim fotografie]\nRežim fotografie můžete nastavit na jednotlivý snímek, který pořídí jednu fotografii, nebo na sériové snímání, které pořídí 10 fotografií za sekundu.",
        /* PL */ "[Tryb zdjęć]\nTryb zdjęć można ustawić na pojedyncze zdjęcie, które wykonuje jedno zdjęcie, lub na zdjęcia seryjne, które wykonują 10 zdjęć w ciągu sekundy.",
    }};
    // Returns the photo mode entry for the given language.
    return PickHelpText(texts, language);
}

// Picks a two-mode or a three-mode description of the video mode setting from the sign of
// firmwareVersusTwoZero; only the sign matters, not its size. twoModes has to be declared before
// threeModes, because threeModes reads twoModes[UI_LANG_POLISH] in its own constant initializer.
// That copy lands in the PL slot only because UI_LANG_POLISH indexes the PL entry, so reordering
// the language tags would change which language gets copied.
CString GetHelpTextVideoMode(int firmwareVersusTwoZero, int language)
{
    // Firmware before 2.0 has no loop recording mode.
    static constexpr HelpTextTable twoModes = {{
        /* EN */ "[Video Mode]\nYou can set the video mode to video mode or timelapse mode. Video mode records a normal video. Timelapse mode takes a series of photos at timed intervals and makes them into a video.",
        /* FR */ "[Mode vidéo]\nVous pouvez régler le mode vidéo sur mode vidéo ou mode time-lapse. Le mode vidéo enregistre une vidéo normale. Le mode time-lapse prend une série de photos à intervalles réguliers et en fait une vidéo.",
        /* DE */ "[Videomodus]\nSie können den Videomodus auf Videomodus oder Zeitraffermodus einstellen. Der Videomodus nimmt ein normales Video auf. Der Zeitraffermodus nimmt in festen Abständen eine Reihe von Fotos auf und macht daraus ein Video.",
        /* IT */ "[Modalità video]\nÈ possibile impostare la modalità video su modalità video o modalità timelapse. La modalità video registra un video normale. La modalità timelapse scatta una serie di foto a intervalli regolari e le trasforma in un video.",
        /* JA */ "[ビデオモード]\nビデオモードは、ビデオモードまたはタイムラプスモードに設定できます。ビデオモードは通常のビデオを録画します。タイムラプスモードは一定の間隔で一連の写真を撮影し、それをビデオにします。",
        /* KO */ "[비디오 모드]\n비디오 모드는 비디오 모드 또는 타임랩스 모드로 설정할 수 있습니다. 비디오 모드는 일반 동영상을 녹화합니다. 타임랩스 모드는 일정한 간격으로 일련의 사진을 찍어 동영상으로 만듭니다.",
        /* ES */ "[Modo vídeo]\nPuede ajustar el modo de vídeo en modo vídeo o modo timelapse. El modo vídeo graba un vídeo normal. El modo timelapse toma una serie de fotos a intervalos regulares y las convierte en un vídeo.",
        /* NL */ "[Videomodus]\nU kunt de videomodus instellen op videomodus of timelapsemodus. De videomodus neemt een normale video op. De timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een video van.",
        /* RU */ "[Режим видео]\nРежим видео можно установить на обычное видео или таймлапс. В режиме обычного видео записывается обычное видео. В режиме таймлапса через заданные промежутки времени делается серия фотографий, из которых создаётся видео.",
        /* ZH */ "[视频模式]\n视频模式可设为视频模式或延时摄影模式。视频模式录制普通视频。延时摄影模式按定时间隔拍摄一系列照片并将其制作成视频。",
        /* FI */ "[Videotila]\nVoit asettaa videotilaksi videotilan tai intervallikuvaustilan. Videotila tallentaa tavallisen videon. Intervallikuvaustila ottaa sarjan kuvia tietyin väliajoin ja tekee niistä videon.",
        /* CS */ "[Režim videa]\nRežim videa můžete nastavit na režim videa nebo časosběrný režim. Režim videa nahrává běžné video. Časosběrný režim pořizuje v nastavených intervalech sérii fotografií a vytvoří z nich video.",
        /* PL */ "[Tryb wideo]\nTryb wideo można ustawić na tryb wideo lub tryb poklatkowy. Tryb wideo nagrywa zwykłe wideo. Tryb poklatkowy wykonuje serię zdjęć w określonych odstępach czasu i tworzy z nich wideo.",
    }};
    // Polish keeps the two-mode wording for every firmware.
    static constexpr HelpTextTable threeModes = {{
        /* EN */ "[Video Mode]\nYou can set the video mode to video mode, timelapse mode or loop recording mode. Video mode records a normal video. Timelapse mode takes a series of photos at timed intervals and makes them into a video. Loop recording mode records videos continuously in timed intervals and replaces the old video files when the memory is full.",
        /* FR */ "[Mode vidéo]\nVous pouvez régler le mode vidéo sur mode vidéo, mode time-lapse ou mode d'enregistrement en boucle. Le mode vidéo enregistre une vidéo normale. Le mode time-lapse prend une série de photos à intervalles réguliers et en fait une vidéo. Le mode d'enregistrement en boucle enregistre des vidéos en continu par intervalles et remplace les anciens fichiers vidéo lorsque la mémoire est pleine.",
        /* DE */ "[Videomodus]\nSie können den Videomodus auf Videomodus, Zeitraffermodus oder Endlosaufnahmemodus einstellen. Der Videomodus nimmt ein normales Video auf. Der Zeitraffermodus nimmt in festen Abständen eine Reihe von Fotos auf und macht daraus ein Video. Der Endlosaufnahmemodus nimmt fortlaufend Videos in festen Abschnitten auf und ersetzt die alten Videodateien, wenn der Speicher voll ist.",
        /* IT */ "[Modalità video]\nÈ possibile impostare la modalità video su modalità video, modalità timelapse o modalità di registrazione in loop. La modalità video registra un video normale. La modalità timelapse scatta una serie di foto a intervalli regolari e le trasforma in un video. La modalità di registrazione in loop registra video in modo continuo a intervalli regolari e sostituisce i vecchi file video quando la memoria è piena.",
        /* JA */ "[ビデオモード]\nビデオモードは、ビデオモード、タイムラプスモード、ループ録画モードのいずれかに設定できます。ビデオモードは通常のビデオを録画します。タイムラプスモードは一定の間隔で一連の写真を撮影し、それをビデオにします。ループ録画モードは一定の間隔で連続してビデオを録画し、メモリーがいっぱいになると古いビデオファイルを置き換えます。",
        /* KO */ "[비디오 모드]\n비디오 모드는 비디오 모드, 타임랩스 모드 또는 루프 녹화 모드로 설정할 수 있습니다. 비디오 모드는 일반 동영상을 녹화합니다. 타임랩스 모드는 일정한 간격으로 일련의 사진을 찍어 동영상으로 만듭니다. 루프 녹화 모드는 일정한 간격으로 동영상을 계속 녹화하고 메모리가 가득 차면 오래된 동영상 파일을 대체합니다.",
        /* ES */ "[Modo vídeo]\nPuede ajustar el modo de vídeo en modo vídeo, modo timelapse o modo de grabación en bucle. El modo vídeo graba un vídeo normal. El modo timelapse toma una serie de fotos a intervalos regulares y las convierte en un vídeo. El modo de grabación en bucle graba vídeos de forma continua en intervalos regulares y sustituye los archivos de vídeo antiguos cuando la memoria está llena.",
        /* NL */ "[Videomodus]\nU kunt de videomodus instellen op videomodus, timelapsemodus of lusopnamemodus. De videomodus neemt een normale video op. De timelapsemodus maakt met vaste tussenpozen een reeks foto's en maakt daar een video van. De lusopnamemodus neemt continu video's op in vaste intervallen en vervangt de oude videobestanden wanneer het geheugen vol is.",
        /* RU */ "[Режим видео]\nРежим видео можно установить на обычное видео, таймлапс или циклическую запись. В режиме обычного видео записывается обычное видео. В режиме таймлапса через заданные промежутки времени делается серия фотографий, из которых создаётся видео. В режиме циклической записи видео записывается непрерывно отрезками заданной длины, а при заполнении памяти старые видеофайлы заменяются новыми.",
        /* ZH */ "[视频模式]\n视频模式可设为视频模式、延时摄影模式或循环录制模式。视频模式录制普通视频。延时摄影模式按定时间隔拍摄一系列照片并将其制作成视频。循环录制模式按定时间隔连续录制视频，并在存储空间已满时替换旧的视频文件。",
        /* FI */ "[Videotila]\nVoit asettaa videotilaksi videotilan, intervallikuvaustilan tai silmukkatallennustilan. Videotila tallentaa tavallisen videon. Intervallikuvaustila ottaa sarjan kuvia tietyin väliajoin ja tekee niistä videon. Silmukkatallennustila tallentaa videota jatkuvasti tietyn mittaisina jaksoina ja korvaa vanhat videotiedostot, kun muisti on täynnä.",
        /* CS */ "[Režim videa]\nRežim videa můžete nastavit na režim videa, časosběrný režim nebo režim smyčkového nahrávání. Režim videa nahrává běžné video. Časosběrný režim pořizuje v nastavených intervalech sérii fotografií a vytvoří z nich video. Režim smyčkového nahrávání nahrává video nepřetržitě v nastavených intervalech a po zaplnění paměti nahrazuje staré videosoubory.",
        /* PL */ twoModes[UI_LANG_POLISH],
    }};
    // Zero or more picks threeModes and a negative value picks twoModes. So -1 describes video and
    // timelapse only, while 0 and 1 both add loop recording. For Polish, both branches give the
    // same string. The header has separate heights for these texts, 190 and 250 pixels, so a box
    // sized for the two-mode text can be too short for the three-mode one.
    return PickHelpText(firmwareVersusTwoZero >= 0 ? threeModes : twoModes, language);
}

// Help for video resolution with three fixed choices.
CString GetHelpTextVideoResolution(int language)
{
    // Every entry spells out 1080p/30fps, 720p/60fps and 720p/30fps. Some languages localise the
    // frame-rate unit (i/s, кадр/с, sn./s) and the rest keep fps, so a new resolution has to be
    // written in each language's own form.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Video Resolution]\nYou can select the video resolution to be 1080p/30fps, 720p/60fps, or 720p/30fps.",
        /* FR */ "[Résolution vidéo]\nVous pouvez choisir une résolution vidéo de 1080p/30 i/s, 720p/60 i/s ou 720p/30 i/s.",
        /* DE */ "[Videoauflösung]\nSie können als Videoauflösung 1080p/30fps, 720p/60fps oder 720p/30fps wählen.",
        /* IT */ "[Risoluzione video]\nÈ possibile selezionare una risoluzione video di 1080p/30fps, 720p/60fps o 720p/30fps.",
        /* JA */ "[ビデオ解像度]\nビデオ解像度は、1080p/30fps、720p/60fps、720p/30fps から選択できます。",
        /* KO */ "[비디오 해상도]\n비디오 해상도는 1080p/30fps, 720p/60fps 또는 720p/30fps 중에서 선택할 수 있습니다.",
        /* ES */ "[Resolución de vídeo]\nPuede seleccionar una resolución de vídeo de 1080p/30fps, 720p/60fps o 720p/30fps.",
        /* NL */ "[Videoresolutie]\nU kunt als videoresolutie 1080p/30fps, 720p/60fps of 720p/30fps kiezen.",
        /* RU */ "[Разрешение видео]\nМожно выбрать разрешение видео 1080p/30 кадр/с, 720p/60 кадр/с или 720p/30 кадр/с.",
        /* ZH */ "[视频分辨率]\n您可以选择 1080p/30fps、720p/60fps 或 720p/30fps 的视频分辨率。",
        /* FI */ "[Videon tarkkuus]\nVoit valita videon tarkkuudeksi 1080p/30fps, 720p/60fps tai 720p/30fps.",
        /* CS */ "[Rozlišení videa]\nRozlišení videa můžete zvolit 1080p/30 sn./s, 720p/60 sn./s nebo 720p/30 sn./s.",
        /* PL */ "[Rozdzielczość wideo]\nMożesz wybrać rozdzielczość wideo 1080p/30fps, 720p/60fps lub 720p/30fps.",
    }};
    // Returns the resolution entry for the given language.
    return PickHelpText(texts, language);
}

// Help for the timelapse interval, offering two values: 1 second or 10 seconds.
CString GetHelpTextTimelapseInterval(int language)
{
    // Both values are written in digits in every entry, so a search for the number finds all
    // thirteen. In Finnish, the title and the body use different words for the feature.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Timelapse Interval]\nYou can select the timelapse interval to be either 1 second or 10 seconds.",
        /* FR */ "[Intervalle de time-lapse]\nVous pouvez choisir un intervalle de time-lapse de 1 seconde ou de 10 secondes.",
        /* DE */ "[Zeitrafferintervall]\nSie können als Zeitrafferintervall 1 Sekunde oder 10 Sekunden wählen.",
        /* IT */ "[Intervallo timelapse]\nÈ possibile selezionare un intervallo di timelapse di 1 secondo o di 10 secondi.",
        /* JA */ "[タイムラプス間隔]\nタイムラプスの間隔は、1 秒または 10 秒から選択できます。",
        /* KO */ "[타임랩스 간격]\n타임랩스 간격은 1초 또는 10초 중에서 선택할 수 있습니다.",
        /* ES */ "[Intervalo de timelapse]\nPuede seleccionar un intervalo de timelapse de 1 segundo o de 10 segundos.",
        /* NL */ "[Timelapse-interval]\nU kunt als timelapse-interval 1 seconde of 10 seconden kiezen.",
        /* RU */ "[Интервал таймлапса]\nМожно выбрать интервал таймлапса 1 секунда или 10 секунд.",
        /* ZH */ "[延时摄影间隔]\n您可以选择 1 秒或 10 秒的延时摄影间隔。",
        /* FI */ "[Aikavälikuvauksen väli]\nVoit valita intervallikuvauksen väliksi joko 1 sekunnin tai 10 sekuntia.",
        /* CS */ "[Interval časosběru]\nInterval časosběru můžete zvolit 1 sekundu nebo 10 sekund.",
        /* PL */ "[Interwał poklatkowy]\nMożesz wybrać interwał trybu poklatkowego 1 sekunda lub 10 sekund.",
    }};
    // Returns the timelapse entry; the caller is left to pair it with the same-named 160-pixel box
    // height.
    return PickHelpText(texts, language);
}

// Help for the video tagging interval. The three choices, 1, 3 and 5 minutes, are the same as in
// GetHelpTextLoopRecordingInterval's text.
CString GetHelpTextVideoTaggingInterval(int language)
{
    // Minutes are abbreviated differently per language (mins, min, Min., 分, 분, мин,
    // minuta/minuty/minut). Czech writes out the word with its grammatical form for each count, so
    // a changed value also needs a changed ending there.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Video Tagging Interval]\nYou can select the video tagging interval to be 1 min, 3 mins, or 5 mins.",
        /* FR */ "[Intervalle de marquage vidéo]\nVous pouvez choisir un intervalle de marquage vidéo de 1 min, 3 min ou 5 min.",
        /* DE */ "[Intervall für Videomarkierung]\nSie können als Intervall für Videomarkierung 1 Min., 3 Min. oder 5 Min. wählen.",
        /* IT */ "[Intervallo di marcatura video]\nÈ possibile selezionare un intervallo di contrassegno video di 1 min, 3 min o 5 min.",
        /* JA */ "[ビデオタグ付け間隔]\nビデオのタグ付け間隔は、1分、3分、5分から選択できます。",
        /* KO */ "[비디오 태그 간격]\n비디오 태그 간격은 1분, 3분 또는 5분 중에서 선택할 수 있습니다.",
        /* ES */ "[Intervalo de marcado de vídeo]\nPuede seleccionar un intervalo de etiquetado de vídeo de 1 min, 3 min o 5 min.",
        /* NL */ "[Interval videomarkering]\nU kunt als interval voor videomarkering 1 min, 3 min of 5 min kiezen.",
        /* RU */ "[Интервал меток видео]\nМожно выбрать интервал меток видео 1 мин, 3 мин или 5 мин.",
        /* ZH */ "[视频标记间隔]\n您可以选择 1 分钟、3 分钟或 5 分钟的视频标记间隔。",
        /* FI */ "[Videon merkintäväli]\nVoit valita videon merkintäväliksi 1 min, 3 min tai 5 min.",
        /* CS */ "[Interval označování videa]\nInterval označování videa můžete zvolit 1 minuta, 3 minuty nebo 5 minut.",
        /* PL */ "[Interwał znakowania wideo]\nMożesz wybrać interwał oznaczania wideo 1 min, 3 min lub 5 min.",
    }};
    // Returns the tagging-interval entry.
    return PickHelpText(texts, language);
}

// Help for the loop recording interval. It uses the same three choices as the tagging interval, 1,
// 3 and 5 minutes, and mirrors that text's sentence in each language.
CString GetHelpTextLoopRecordingInterval(int language)
{
    // If the loop recording intervals change, GetHelpTextVideoMode's three-mode text still speaks
    // only of "timed intervals", so only this table has to be updated.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Loop Recording Interval]\nYou can select the loop recording interval to be 1 min, 3 mins, or 5 mins.",
        /* FR */ "[Intervalle d'enregistrement en boucle]\nVous pouvez choisir un intervalle d'enregistrement en boucle de 1 min, 3 min ou 5 min.",
        /* DE */ "[Intervall für Endlosaufnahme]\nSie können als Intervall für Endlosaufnahme 1 Min., 3 Min. oder 5 Min. wählen.",
        /* IT */ "[Intervallo registrazione in loop]\nÈ possibile selezionare un intervallo di registrazione in loop di 1 min, 3 min o 5 min.",
        /* JA */ "[ループ録画間隔]\nループ録画の間隔は、1分、3分、5分から選択できます。",
        /* KO */ "[루프 녹화 간격]\n루프 녹화 간격은 1분, 3분 또는 5분 중에서 선택할 수 있습니다.",
        /* ES */ "[Intervalo de grabación en bucle]\nPuede seleccionar un intervalo de grabación en bucle de 1 min, 3 min o 5 min.",
        /* NL */ "[Interval lusopname]\nU kunt als lusopname-interval 1 min, 3 min of 5 min kiezen.",
        /* RU */ "[Интервал циклической записи]\nМожно выбрать интервал циклической записи 1 мин, 3 мин или 5 мин.",
        /* ZH */ "[循环录制间隔]\n您可以选择 1 分钟、3 分钟或 5 分钟的循环录制间隔。",
        /* FI */ "[Silmukkatallennuksen väli]\nVoit valita silmukkatallennuksen väliksi 1 min, 3 min tai 5 min.",
        /* CS */ "[Interval smyčkového nahrávání]\nInterval smyčkového nahrávání můžete zvolit 1 minuta, 3 minuty nebo 5 minut.",
        /* PL */ "[Interwał nagrywania w pętli]\nMożesz wybrać interwał nagrywania w pętli 1 min, 3 min lub 5 min.",
    }};
    // Returns the loop-interval entry for the given language.
    return PickHelpText(texts, language);
}

// Help for video microphone gain, with three levels: low, medium and high.
CString GetHelpTextVideoMicrophoneGain(int language)
{
    // Most entries name the levels in lower case inside the sentence, while the Finnish entry
    // capitalises them as labels (Matala, Normaali, Korkea). If the grid's option labels change,
    // the Finnish entry is the one tied to their exact spelling.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Video Microphone Gain]\nYou can select the microphone gain on your video to be low, medium, or high.",
        /* FR */ "[Gain du micro vidéo]\nVous pouvez régler le gain du microphone de vos vidéos sur faible, moyen ou élevé.",
        /* DE */ "[Video-Mikrofonverstärkung]\nSie können die Mikrofonverstärkung Ihrer Videos auf niedrig, mittel oder hoch einstellen.",
        /* IT */ "[Guadagno microfono video]\nÈ possibile impostare il guadagno del microfono dei video su basso, medio o alto.",
        /* JA */ "[ビデオマイクゲイン]\nビデオマイクゲインは、低、中、高から選択できます。",
        /* KO */ "[비디오 마이크 게인]\n동영상의 마이크 게인은 낮음, 보통 또는 높음 중에서 선택할 수 있습니다.",
        /* ES */ "[Ganancia del micrófono de vídeo]\nPuede ajustar la ganancia del micrófono de sus vídeos en baja, media o alta.",
        /* NL */ "[Microfoonversterking video]\nU kunt de microfoonversterking van uw video's instellen op laag, gemiddeld of hoog.",
        /* RU */ "[Усиление микрофона видео]\nМожно выбрать низкое, среднее или высокое усиление микрофона для видео.",
        /* ZH */ "[视频麦克风增益]\n您可以将视频的麦克风增益选为低、中或高。",
        /* FI */ "[Videon mikrofonin vahvistus]\nVideon mikrofonivahvistukseksi voi valita Matala, Normaali tai Korkea.",
        /* CS */ "[Zisk mikrofonu videa]\nZisk mikrofonu videa můžete nastavit na nízké, střední nebo vysoké.",
        /* PL */ "[Wzmocnienie mikrofonu wideo]\nMożesz ustawić wzmocnienie mikrofonu w nagraniach wideo na niskie, średnie lub wysokie.",
    }};
    // Returns the gain entry for the given language.
    return PickHelpText(texts, language);
}

// Help for the date caption toggle. The first sentence gives the two choices, record or hide. The
// second says the camera takes its date from the phone.
CString GetHelpTextDateCaption(int language)
{
    // The camera's brand name appears untranslated in every entry, sometimes joined to a
    // translated word with a hyphen, so a rename has to catch both the plain and the hyphenated
    // spellings.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Date Caption]\nYou can choose to record or hide the date caption during video recording. Once the ZANTO camera is turned on, its date is synchronized with your phone automatically.",
        /* FR */ "[Incrustation de la date]\nVous pouvez choisir d'enregistrer ou de masquer la date pendant l'enregistrement vidéo. Dès que la caméra ZANTO est allumée, sa date est synchronisée automatiquement avec votre téléphone.",
        /* DE */ "[Datumseinblendung]\nSie können wählen, ob das Datum bei der Videoaufnahme mit aufgenommen oder ausgeblendet wird. Sobald die ZANTO-Kamera eingeschaltet ist, wird ihr Datum automatisch mit Ihrem Telefon synchronisiert.",
        /* IT */ "[Sovrimpressione data]\nÈ possibile scegliere di registrare o nascondere la data durante la registrazione video. Una volta accesa la videocamera ZANTO, la sua data viene sincronizzata automaticamente con il telefono.",
        /* JA */ "[日付表示]\nビデオ録画中に日付を記録するか非表示にするかを選択できます。ZANTO カメラの電源を入れると、日付は自動的に携帯電話と同期されます。",
        /* KO */ "[날짜 표시]\n동영상 녹화 중 날짜를 기록하거나 숨기도록 선택할 수 있습니다. ZANTO 카메라를 켜면 날짜가 휴대폰과 자동으로 동기화됩니다.",
        /* ES */ "[Sobreimpresión de fecha]\nPuede elegir grabar u ocultar la fecha durante la grabación de vídeo. Al encender la cámara ZANTO, su fecha se sincroniza automáticamente con el teléfono.",
        /* NL */ "[Datumweergave]\nU kunt kiezen of de datum tijdens het opnemen van video wordt opgenomen of verborgen. Zodra de ZANTO-camera is ingeschakeld, wordt de datum automatisch met uw telefoon gesynchroniseerd.",
        /* RU */ "[Надпись даты]\nВо время записи видео дату можно записывать или скрывать. После включения камеры ZANTO её дата автоматически синхронизируется с телефоном.",
        /* ZH */ "[日期水印]\n您可以选择在录制视频时记录或隐藏日期。ZANTO 摄像头开机后，其日期会自动与手机同步。",
        /* FI */ "[Päivämääräteksti]\nVoit valita, tallennetaanko päivämäärä videokuvauksen aikana vai piilotetaanko se. Kun ZANTO-kamera käynnistetään, sen päivämäärä synkronoidaan automaattisesti puhelimen kanssa.",
        /* CS */ "[Popisek data]\nBěhem nahrávání videa můžete zvolit, zda se má datum nahrávat, nebo skrýt. Po zapnutí kamery ZANTO se její datum automaticky synchronizuje s telefonem.",
        /* PL */ "[Nadruk daty]\nPodczas nagrywania wideo możesz wybrać, czy data ma być nagrywana, czy ukryta. Po włączeniu kamery ZANTO jej data jest automatycznie synchronizowana z telefonem.",
    }};
    // Returns the date caption entry.
    return PickHelpText(texts, language);
}

// Help for speaker sound recording. Unlike the other texts here, it holds format placeholders that
// are still unfilled when returned.
CString GetHelpTextSpeakerSoundRecording(int language)
{
    // Each entry has exactly two %s and no other format specifier. PickHelpText gets no arguments
    // for them, so a caller that formats the result must supply two string arguments. A literal
    // percent sign added to any translation would also be read as a specifier. Word order moves
    // the placeholders around, but each language keeps them in the same order, first the turn-on
    // clause and then the turn-off clause.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Speaker Sound Recording]\nYou can choose to turn on %s and record everything you hear through your speakers as well as your voice during video recording. Turn off %s if you want to record your voice only.",
        /* FR */ "[Enregistrement du son des haut-parleurs]\nVous pouvez activer %s et enregistrer tout ce que vous entendez dans vos haut-parleurs ainsi que votre voix pendant l'enregistrement vidéo. Désactivez %s si vous souhaitez enregistrer uniquement votre voix.",
        /* DE */ "[Aufnahme des Lautsprecherklangs]\nSie können %s einschalten und bei der Videoaufnahme alles aufnehmen, was Sie über Ihre Lautsprecher hören, zusammen mit Ihrer Stimme. Schalten Sie %s aus, wenn Sie nur Ihre Stimme aufnehmen möchten.",
        /* IT */ "[Registrazione audio altoparlanti]\nÈ possibile attivare %s e registrare tutto ciò che si sente dagli altoparlanti, oltre alla propria voce, durante la registrazione video. Disattivare %s se si desidera registrare solo la propria voce.",
        /* JA */ "[スピーカー音声録音]\n%s をオンにすると、ビデオ録画中に自分の声と一緒にスピーカーから聞こえるすべての音を録音できます。自分の声だけを録音したい場合は、%s をオフにしてください。",
        /* KO */ "[스피커 소리 녹음]\n%s 기능을 켜면 동영상 녹화 중에 자신의 목소리와 함께 스피커로 들리는 모든 소리를 녹음할 수 있습니다. 자신의 목소리만 녹음하려면 %s 기능을 끄십시오.",
        /* ES */ "[Grabación del sonido de los altavoces]\nPuede activar %s y grabar todo lo que oye por los altavoces, además de su voz, durante la grabación de vídeo. Desactive %s si solo desea grabar su voz.",
        /* NL */ "[Opname luidsprekergeluid]\nU kunt %s inschakelen en tijdens het opnemen van video alles opnemen wat u via uw luidsprekers hoort, samen met uw stem. Schakel %s uit als u alleen uw stem wilt opnemen.",
        /* RU */ "[Запись звука динамиков]\nВы можете включить %s и записывать во время съёмки видео всё, что слышите через динамики, вместе со своим голосом. Выключите %s, если хотите записывать только свой голос.",
        /* ZH */ "[扬声器声音录制]\n您可以开启 %s，在录制视频时将扬声器中听到的所有声音连同您的声音一起录下。如果只想录制您的声音，请关闭 %s。",
        /* FI */ "[Kaiuttimen äänen tallennus]\nVoit ottaa %s-toiminnon käyttöön ja tallentaa videokuvauksen aikana kaiken, mitä kuulet kaiuttimista, sekä oman äänesi. Poista %s käytöstä, jos haluat tallentaa vain oman äänesi.",
        /* CS */ "[Nahrávání zvuku reproduktorů]\nMůžete zapnout funkci %s a během nahrávání videa nahrávat vše, co slyšíte v reproduktorech, spolu se svým hlasem. Pokud chcete nahrávat pouze svůj hlas, funkci %s vypněte.",
        /* PL */ "[Nagrywanie dźwięku z głośników]\nMożesz włączyć funkcję %s i podczas nagrywania wideo rejestrować wszystko, co słyszysz w głośnikach, razem ze swoim głosem. Wyłącz funkcję %s, jeśli chcesz nagrywać tylko swój głos.",
    }};
    // Returns the entry with both %s placeholders still in it.
    return PickHelpText(texts, language);
}

// Help for auto camera sleep. It has the same two-%s form as GetHelpTextSpeakerSoundRecording, so
// the same rule for the caller's format arguments applies.
CString GetHelpTextAutoCameraSleep(int language)
{
    // The five-minute delay is written as a word in most entries and as a numeral in Japanese,
    // Korean and Chinese, so changing the delay means checking each entry by hand; a search for
    // the digit 5 will not find them all. Both %s occur once in each sentence, enabling first and
    // disabling second.
    static constexpr HelpTextTable texts = {{
        /* EN */ "[Auto Camera Sleep]\nYou can choose to turn on %s and set the camera to automatically power off after five minutes of inactivity. Turn off %s if you do not want your camera to turn off automatically.",
        /* FR */ "[Veille automatique de la caméra]\nVous pouvez activer %s pour que la caméra s'éteigne automatiquement après cinq minutes d'inactivité. Désactivez %s si vous ne souhaitez pas que la caméra s'éteigne automatiquement.",
        /* DE */ "[Automatischer Kamera-Ruhemodus]\nSie können %s einschalten, damit sich die Kamera nach fünf Minuten Inaktivität automatisch ausschaltet. Schalten Sie %s aus, wenn sich Ihre Kamera nicht automatisch ausschalten soll.",
        /* IT */ "[Sospensione automatica videocamera]\nÈ possibile attivare %s per far spegnere automaticamente la videocamera dopo cinque minuti di inattività. Disattivare %s se non si desidera che la videocamera si spenga automaticamente.",
        /* JA */ "[カメラ自動スリープ]\n%s をオンにすると、操作がない状態が 5 分間続いたときにカメラの電源が自動的に切れるように設定できます。カメラの電源が自動的に切れないようにするには、%s をオフにしてください。",
        /* KO */ "[카메라 자동 절전]\n%s 기능을 켜면 5분 동안 사용하지 않을 때 카메라 전원이 자동으로 꺼지도록 설정할 수 있습니다. 카메라가 자동으로 꺼지지 않게 하려면 %s 기능을 끄십시오.",
        /* ES */ "[Suspensión automática de la cámara]\nPuede activar %s para que la cámara se apague automáticamente tras cinco minutos de inactividad. Desactive %s si no desea que la cámara se apague automáticamente.",
        /* NL */ "[Automatische slaapstand camera]\nU kunt %s inschakelen zodat de camera na vijf minuten zonder activiteit automatisch uitschakelt. Schakel %s uit als u niet wilt dat uw camera automatisch uitschakelt.",
        /* RU */ "[Автоматический спящий режим камеры]\nВы можете включить %s, чтобы камера автоматически выключалась после пяти минут бездействия. Выключите %s, если не хотите, чтобы камера выключалась автоматически.",
        /* ZH */ "[相机自动休眠]\n您可以开启 %s，使摄像头在五分钟无操作后自动关机。如果不希望摄像头自动关机，请关闭 %s。",
        /* FI */ "[Kameran automaattinen lepotila]\nVoit ottaa %s-toiminnon käyttöön, jolloin kamera sammuu automaattisesti viiden minuutin käyttämättömyyden jälkeen. Poista %s käytöstä, jos et halua kameran sammuvan automaattisesti.",
        /* CS */ "[Automatický spánek kamery]\nMůžete zapnout funkci %s, aby se kamera po pěti minutách nečinnosti automaticky vypnula. Pokud nechcete, aby se kamera vypínala automaticky, funkci %s vypněte.",
        /* PL */ "[Automatyczne usypianie kamery]\nMożesz włączyć funkcję %s, aby kamera wyłączała się automatycznie po pięciu minutach bezczynności. Wyłącz funkcję %s, jeśli nie chcesz, aby kamera wyłączała się automatycznie.",
    }};
    // Returns the entry, placeholders unfilled, for the caller to format.
    return PickHelpText(texts, language);
}

// clang-format on
