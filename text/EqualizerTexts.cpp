// Captions and choices of the audio equalizer.
// Each table lists the UI languages in UiLanguage order, tagged en, fr, de, it,
// ja, ko, es, nl, ru, zh, fi, cs, pl. Where a language shows the English text,
// the entry repeats it on purpose. Keep trademark signs and leading "▶ ".
#include "text/TextArrays.h"

// clang-format off
const TextArray g_textAudioEqualizerCaption({
    /* en */ "Audio Equalizer",
    /* fr */ "Égaliseur audio",
    /* de */ "Audio-Equalizer",
    /* it */ "Equalizzatore audio",
    /* ja */ "オーディオイコライザー",
    /* ko */ "오디오 이퀄라이저",
    /* es */ "Ecualizador de audio",
    /* nl */ "Audio-equalizer",
    /* ru */ "Аудиоэквалайзер",
    /* zh */ "音频均衡器",
    /* fi */ "Taajuuskorjain",
    /* cs */ "Zvukový ekvalizér",
    /* pl */ "Korektor dźwięku",
});

// The first preset set: Off, Balance, Bass Boost, Mid Boost, Treble Boost.
const TextArray g_textEqOffOption({
    /* en */ "Off",
    /* fr */ "Désactivé",
    /* de */ "Aus",
    /* it */ "Disattivato",
    /* ja */ "オフ",
    /* ko */ "끄기",
    /* es */ "Desactivado",
    /* nl */ "Uit",
    /* ru */ "Выкл.",
    /* zh */ "关闭",
    /* fi */ "Pois",
    /* cs */ "Vypnuto",
    /* pl */ "Wyłączony",
});

const TextArray g_textEqBalanceOption({
    /* en */ "Balance",
    /* fr */ "Balance",
    /* de */ "Balance",
    /* it */ "Bilanciato",
    /* ja */ "バランス",
    /* ko */ "밸런스",
    /* es */ "Balance",
    /* nl */ "Gebalanceerd",
    /* ru */ "Баланс",
    /* zh */ "平衡",
    /* fi */ "Tasapaino",
    /* cs */ "Vyvážený",
    /* pl */ "Zrównoważony",
});

const TextArray g_textEqBassBoostOption({
    /* en */ "Bass Boost",
    /* fr */ "Accentuation des basses",
    /* de */ "Bass Boost",
    /* it */ "Potenziamento bassi",
    /* ja */ "低音ブースト",
    /* ko */ "저음 강조",
    /* es */ "Refuerzo de graves",
    /* nl */ "Bass boost",
    /* ru */ "Усиление басов",
    /* zh */ "低音增强",
    /* fi */ "Matalien äänien korostus",
    /* cs */ "Zesílení basů",
    /* pl */ "Wzmocnienie basów",
});

const TextArray g_textEqMidBoostOption({
    /* en */ "Mid Boost",
    /* fr */ "Accentuation des médiums",
    /* de */ "Mid Boost",
    /* it */ "Potenziamento medi",
    /* ja */ "中音ブースト",
    /* ko */ "중음 강조",
    /* es */ "Refuerzo de medios",
    /* nl */ "Mid boost",
    /* ru */ "Усиление средних частот",
    /* zh */ "中音增强",
    /* fi */ "Keskiäänten korostus",
    /* cs */ "Zesílení středů",
    /* pl */ "Wzmocnienie średnich tonów",
});

const TextArray g_textEqTrebleBoostOption({
    /* en */ "Treble Boost",
    /* fr */ "Accentuation des aigus",
    /* de */ "Treble Boost",
    /* it */ "Potenziamento alti",
    /* ja */ "高音ブースト",
    /* ko */ "고음 강조",
    /* es */ "Refuerzo de agudos",
    /* nl */ "Treble boost",
    /* ru */ "Усиление высоких частот",
    /* zh */ "高音增强",
    /* fi */ "Korkeiden äänien korostus",
    /* cs */ "Zesílení výšek",
    /* pl */ "Wzmocnienie wysokich tonów",
});

// The music preset set: Music Balance, Music Enhanced, Voice, Bass Boost, Treble Boost. Its two
// boost choices are worded apart from the first set's in some languages.
const TextArray g_textEqMusicBalanceOption({
    /* en */ "Music Balance",
    /* fr */ "Musique équilibrée",
    /* de */ "Musik ausgewogen",
    /* it */ "Musica bilanciata",
    /* ja */ "ミュージックバランス",
    /* ko */ "음악 밸런스",
    /* es */ "Música equilibrada",
    /* nl */ "Muziek gebalanceerd",
    /* ru */ "Музыкальный баланс",
    /* zh */ "音乐平衡",
    /* fi */ "Tasapainoinen musiikki",
    /* cs */ "Vyvážená hudba",
    /* pl */ "Muzyka zrównoważona",
});

const TextArray g_textEqMusicEnhancedOption({
    /* en */ "Music Enhanced",
    /* fr */ "Musique améliorée",
    /* de */ "Musik verbessert",
    /* it */ "Musica potenziata",
    /* ja */ "ミュージック強調",
    /* ko */ "음악 강화",
    /* es */ "Música mejorada",
    /* nl */ "Muziek verbeterd",
    /* ru */ "Улучшенная музыка",
    /* zh */ "音乐增强",
    /* fi */ "Tehostettu musiikki",
    /* cs */ "Vylepšená hudba",
    /* pl */ "Muzyka wzmocniona",
});

const TextArray g_textEqVoiceOption({
    /* en */ "Voice",
    /* fr */ "Voix",
    /* de */ "Sprache",
    /* it */ "Voce",
    /* ja */ "ボイス",
    /* ko */ "음성",
    /* es */ "Voz",
    /* nl */ "Spraak",
    /* ru */ "Голос",
    /* zh */ "语音",
    /* fi */ "Puhe",
    /* cs */ "Hlas",
    /* pl */ "Głos",
});

const TextArray g_textEqMusicBassBoostOption({
    /* en */ "Bass Boost",
    /* fr */ "Accentuation des basses",
    /* de */ "Bassboost",
    /* it */ "Potenziamento bassi",
    /* ja */ "低音ブースト",
    /* ko */ "저음 강조",
    /* es */ "Refuerzo de graves",
    /* nl */ "Bass Boost",
    /* ru */ "Усиление басов",
    /* zh */ "低音增强",
    /* fi */ "Bassokorostus",
    /* cs */ "Zesílení basů",
    /* pl */ "Wzmocnienie basów",
});

const TextArray g_textEqMusicTrebleBoostOption({
    /* en */ "Treble Boost",
    /* fr */ "Amplification des aigus",
    /* de */ "Höhenboost",
    /* it */ "Potenziamento alti",
    /* ja */ "高音ブースト",
    /* ko */ "고음 강조",
    /* es */ "Refuerzo de agudos",
    /* nl */ "Treble Boost",
    /* ru */ "Усиление высоких частот",
    /* zh */ "高音增强",
    /* fi */ "Diskanttikorostus",
    /* cs */ "Zesílení výšek",
    /* pl */ "Wzmocnienie wysokich tonów",
});
// clang-format on
