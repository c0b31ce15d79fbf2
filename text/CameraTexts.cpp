// Captions and choices of the camera settings.
// Each table lists the UI languages in UiLanguage order, tagged en, fr, de, it,
// ja, ko, es, nl, ru, zh, fi, cs, pl. Where a language shows the English text,
// the entry repeats it on purpose. Keep trademark signs and leading "▶ ".
#include "text/TextArrays.h"

// clang-format off
const TextArray g_textDateCaption({
    /* en */ "Date",
    /* fr */ "Date",
    /* de */ "Datum",
    /* it */ "Data",
    /* ja */ "日付",
    /* ko */ "날짜",
    /* es */ "Fecha",
    /* nl */ "Datum",
    /* ru */ "Дата",
    /* zh */ "日期",
    /* fi */ "Päivämäärä",
    /* cs */ "Datum",
    /* pl */ "Data",
});

const TextArray g_textAutoStartRecordingCaption({
    /* en */ "Auto-start Recording",
    /* fr */ "Démarrage auto de l'enregistrement",
    /* de */ "Automatischer Aufnahmestart",
    /* it */ "Avvio automatico registrazione",
    /* ja */ "自動録画開始",
    /* ko */ "자동 녹화 시작",
    /* es */ "Inicio automático de grabación",
    /* nl */ "Opname automatisch starten",
    /* ru */ "Автозапуск записи",
    /* zh */ "自动开始录制",
    /* fi */ "Tallennuksen automaattinen aloitus",
    /* cs */ "Automatické spuštění nahrávání",
    /* pl */ "Automatyczny start nagrywania",
});

const TextArray g_textPhotoModeCaption({
    /* en */ "Photo Mode",
    /* fr */ "Mode photo",
    /* de */ "Fotomodus",
    /* it */ "Modalità foto",
    /* ja */ "写真モード",
    /* ko */ "사진 모드",
    /* es */ "Modo foto",
    /* nl */ "Fotomodus",
    /* ru */ "Режим фото",
    /* zh */ "拍照模式",
    /* fi */ "Valokuvatila",
    /* cs */ "Režim fotografie",
    /* pl */ "Tryb zdjęć",
});

const TextArray g_textSingleShotOption({
    /* en */ "Single Shot",
    /* fr */ "Prise unique",
    /* de */ "Einzelaufnahme",
    /* it */ "Scatto singolo",
    /* ja */ "シングルショット",
    /* ko */ "단일 촬영",
    /* es */ "Disparo único",
    /* nl */ "Enkele opname",
    /* ru */ "Одиночный снимок",
    /* zh */ "单张拍摄",
    /* fi */ "Yksittäiskuva",
    /* cs */ "Jednotlivý snímek",
    /* pl */ "Pojedyncze zdjęcie",
});

const TextArray g_textBurstShotOption({
    /* en */ "Burst Shot",
    /* fr */ "Rafale",
    /* de */ "Serienaufnahme",
    /* it */ "Scatto a raffica",
    /* ja */ "連写",
    /* ko */ "연속 촬영",
    /* es */ "Ráfaga",
    /* nl */ "Serieopname",
    /* ru */ "Серийная съёмка",
    /* zh */ "连拍",
    /* fi */ "Sarjakuvaus",
    /* cs */ "Sériové snímání",
    /* pl */ "Zdjęcia seryjne",
});

const TextArray g_textVideoModeCaption({
    /* en */ "Video Mode",
    /* fr */ "Mode vidéo",
    /* de */ "Videomodus",
    /* it */ "Modalità video",
    /* ja */ "ビデオモード",
    /* ko */ "비디오 모드",
    /* es */ "Modo vídeo",
    /* nl */ "Videomodus",
    /* ru */ "Режим видео",
    /* zh */ "视频模式",
    /* fi */ "Videotila",
    /* cs */ "Režim videa",
    /* pl */ "Tryb wideo",
});

const TextArray g_textTimelapseModeOption({
    /* en */ "Timelapse Mode",
    /* fr */ "Mode time-lapse",
    /* de */ "Zeitraffermodus",
    /* it */ "Modalità timelapse",
    /* ja */ "タイムラプスモード",
    /* ko */ "타임랩스 모드",
    /* es */ "Modo timelapse",
    /* nl */ "Timelapsemodus",
    /* ru */ "Режим таймлапс",
    /* zh */ "延时摄影模式",
    /* fi */ "Aikavälikuvaustila",
    /* cs */ "Režim časosběru",
    /* pl */ "Tryb poklatkowy",
});

const TextArray g_textLoopRecordingModeOption({
    /* en */ "Loop Recording Mode",
    /* fr */ "Mode enregistrement en boucle",
    /* de */ "Endlosaufnahmemodus",
    /* it */ "Modalità registrazione in loop",
    /* ja */ "ループ録画モード",
    /* ko */ "루프 녹화 모드",
    /* es */ "Modo de grabación en bucle",
    /* nl */ "Lusopnamemodus",
    /* ru */ "Режим циклической записи",
    /* zh */ "循环录制模式",
    /* fi */ "Silmukkatallennustila",
    /* cs */ "Režim smyčkového nahrávání",
    /* pl */ "Tryb nagrywania w pętli",
});

const TextArray g_textVideoResolutionCaption({
    /* en */ "Video Resolution",
    /* fr */ "Résolution vidéo",
    /* de */ "Videoauflösung",
    /* it */ "Risoluzione video",
    /* ja */ "ビデオ解像度",
    /* ko */ "비디오 해상도",
    /* es */ "Resolución de vídeo",
    /* nl */ "Videoresolutie",
    /* ru */ "Разрешение видео",
    /* zh */ "视频分辨率",
    /* fi */ "Videon tarkkuus",
    /* cs */ "Rozlišení videa",
    /* pl */ "Rozdzielczość wideo",
});

// Only French, Russian and Czech write the frame rate their own way.
const TextArray g_textResolution1080p30Option({
    /* en */ "1080p/30fps",
    /* fr */ "1080p/30 i/s",
    /* de */ "1080p/30fps",
    /* it */ "1080p/30fps",
    /* ja */ "1080p/30fps",
    /* ko */ "1080p/30fps",
    /* es */ "1080p/30fps",
    /* nl */ "1080p/30fps",
    /* ru */ "1080p/30 кадр/с",
    /* zh */ "1080p/30fps",
    /* fi */ "1080p/30fps",
    /* cs */ "1080p/30 sn./s",
    /* pl */ "1080p/30fps",
});

const TextArray g_textResolution720p60Option({
    /* en */ "720p/60fps",
    /* fr */ "720p/60 i/s",
    /* de */ "720p/60fps",
    /* it */ "720p/60fps",
    /* ja */ "720p/60fps",
    /* ko */ "720p/60fps",
    /* es */ "720p/60fps",
    /* nl */ "720p/60fps",
    /* ru */ "720p/60 кадр/с",
    /* zh */ "720p/60fps",
    /* fi */ "720p/60fps",
    /* cs */ "720p/60 sn./s",
    /* pl */ "720p/60fps",
});

const TextArray g_textResolution720p30Option({
    /* en */ "720p/30fps",
    /* fr */ "720p/30 i/s",
    /* de */ "720p/30fps",
    /* it */ "720p/30fps",
    /* ja */ "720p/30fps",
    /* ko */ "720p/30fps",
    /* es */ "720p/30fps",
    /* nl */ "720p/30fps",
    /* ru */ "720p/30 кадр/с",
    /* zh */ "720p/30fps",
    /* fi */ "720p/30fps",
    /* cs */ "720p/30 sn./s",
    /* pl */ "720p/30fps",
});

// The timelapse interval row and its two choices.
const TextArray g_textTimelapseIntervalCaption({
    /* en */ "Timelapse Interval",
    /* fr */ "Intervalle de time-lapse",
    /* de */ "Zeitrafferintervall",
    /* it */ "Intervallo timelapse",
    /* ja */ "タイムラプス間隔",
    /* ko */ "타임랩스 간격",
    /* es */ "Intervalo de timelapse",
    /* nl */ "Timelapse-interval",
    /* ru */ "Интервал таймлапса",
    /* zh */ "延时摄影间隔",
    /* fi */ "Aikavälikuvauksen väli",
    /* cs */ "Interval časosběru",
    /* pl */ "Interwał poklatkowy",
});

const TextArray g_textOneSecondOption({
    /* en */ "1 sec",
    /* fr */ "1 s",
    /* de */ "1 Sek.",
    /* it */ "1 s",
    /* ja */ "1秒",
    /* ko */ "1초",
    /* es */ "1 s",
    /* nl */ "1 sec",
    /* ru */ "1 с",
    /* zh */ "1 秒",
    /* fi */ "1 s",
    /* cs */ "1 s",
    /* pl */ "1 s",
});

const TextArray g_textTenSecondsOption({
    /* en */ "10 secs",
    /* fr */ "10 s",
    /* de */ "10 Sek.",
    /* it */ "10 s",
    /* ja */ "10秒",
    /* ko */ "10초",
    /* es */ "10 s",
    /* nl */ "10 sec",
    /* ru */ "10 с",
    /* zh */ "10 秒",
    /* fi */ "10 s",
    /* cs */ "10 s",
    /* pl */ "10 s",
});

// The two interval rows share the choices 1 min, 3 mins and 5 mins.
const TextArray g_textVideoTaggingIntervalCaption({
    /* en */ "Video Tagging Interval",
    /* fr */ "Intervalle de marquage vidéo",
    /* de */ "Intervall für Videomarkierung",
    /* it */ "Intervallo di marcatura video",
    /* ja */ "ビデオタグ付け間隔",
    /* ko */ "비디오 태그 간격",
    /* es */ "Intervalo de marcado de vídeo",
    /* nl */ "Interval videomarkering",
    /* ru */ "Интервал меток видео",
    /* zh */ "视频标记间隔",
    /* fi */ "Videon merkintäväli",
    /* cs */ "Interval označování videa",
    /* pl */ "Interwał znakowania wideo",
});

const TextArray g_textLoopRecordingIntervalCaption({
    /* en */ "Loop Recording Interval",
    /* fr */ "Intervalle d'enregistrement en boucle",
    /* de */ "Intervall für Endlosaufnahme",
    /* it */ "Intervallo registrazione in loop",
    /* ja */ "ループ録画間隔",
    /* ko */ "루프 녹화 간격",
    /* es */ "Intervalo de grabación en bucle",
    /* nl */ "Interval lusopname",
    /* ru */ "Интервал циклической записи",
    /* zh */ "循环录制间隔",
    /* fi */ "Silmukkatallennuksen väli",
    /* cs */ "Interval smyčkového nahrávání",
    /* pl */ "Interwał nagrywania w pętli",
});

const TextArray g_textOneMinuteOption({
    /* en */ "1 min",
    /* fr */ "1 min",
    /* de */ "1 Min.",
    /* it */ "1 min",
    /* ja */ "1分",
    /* ko */ "1분",
    /* es */ "1 min",
    /* nl */ "1 min",
    /* ru */ "1 мин",
    /* zh */ "1 分钟",
    /* fi */ "1 min",
    /* cs */ "1 minuta",
    /* pl */ "1 min",
});

const TextArray g_textThreeMinutesOption({
    /* en */ "3 mins",
    /* fr */ "3 min",
    /* de */ "3 Min.",
    /* it */ "3 min",
    /* ja */ "3分",
    /* ko */ "3분",
    /* es */ "3 min",
    /* nl */ "3 min",
    /* ru */ "3 мин",
    /* zh */ "3 分钟",
    /* fi */ "3 min",
    /* cs */ "3 minuty",
    /* pl */ "3 min",
});

const TextArray g_textFiveMinutesOption({
    /* en */ "5 mins",
    /* fr */ "5 min",
    /* de */ "5 Min.",
    /* it */ "5 min",
    /* ja */ "5分",
    /* ko */ "5분",
    /* es */ "5 min",
    /* nl */ "5 min",
    /* ru */ "5 мин",
    /* zh */ "5 分钟",
    /* fi */ "5 min",
    /* cs */ "5 minut",
    /* pl */ "5 min",
});

const TextArray g_textVideoMicrophoneGainCaption({
    /* en */ "Video Microphone Gain",
    /* fr */ "Gain du micro vidéo",
    /* de */ "Video-Mikrofonverstärkung",
    /* it */ "Guadagno microfono video",
    /* ja */ "ビデオマイクゲイン",
    /* ko */ "비디오 마이크 게인",
    /* es */ "Ganancia del micrófono de vídeo",
    /* nl */ "Microfoonversterking video",
    /* ru */ "Усиление микрофона видео",
    /* zh */ "视频麦克风增益",
    /* fi */ "Videon mikrofonin vahvistus",
    /* cs */ "Zisk mikrofonu videa",
    /* pl */ "Wzmocnienie mikrofonu wideo",
});

const TextArray g_textDateCaptionCaption({
    /* en */ "Date Caption",
    /* fr */ "Incrustation de la date",
    /* de */ "Datumseinblendung",
    /* it */ "Sovrimpressione data",
    /* ja */ "日付表示",
    /* ko */ "날짜 표시",
    /* es */ "Sobreimpresión de fecha",
    /* nl */ "Datumweergave",
    /* ru */ "Надпись даты",
    /* zh */ "日期水印",
    /* fi */ "Päivämääräteksti",
    /* cs */ "Popisek data",
    /* pl */ "Nadruk daty",
});

const TextArray g_textAutoCameraSleepCaption({
    /* en */ "Auto Camera Sleep",
    /* fr */ "Veille automatique de la caméra",
    /* de */ "Automatischer Kamera-Ruhemodus",
    /* it */ "Sospensione automatica videocamera",
    /* ja */ "カメラ自動スリープ",
    /* ko */ "카메라 자동 절전",
    /* es */ "Suspensión automática de la cámara",
    /* nl */ "Automatische slaapstand camera",
    /* ru */ "Автоматический спящий режим камеры",
    /* zh */ "相机自动休眠",
    /* fi */ "Kameran automaattinen lepotila",
    /* cs */ "Automatický spánek kamery",
    /* pl */ "Automatyczne usypianie kamery",
});
// clang-format on
