// Captions and choices of the speaker and microphone settings.
// Each table lists the UI languages in UiLanguage order, tagged en, fr, de, it,
// ja, ko, es, nl, ru, zh, fi, cs, pl. Where a language shows the English text,
// the entry repeats it on purpose. Keep trademark signs and leading "▶ ".
#include "text/TextArrays.h"

// clang-format off
const TextArray g_textMicrophoneTypeCaption({
    /* en */ "Keldor Varn Mic",
    /* fr */ "Micro Keldor Varn",
    /* de */ "Keldor Varn Mikrofon",
    /* it */ "Microfono Keldor Varn",
    /* ja */ "Keldor Varn マイク",
    /* ko */ "Keldor Varn 마이크",
    /* es */ "Micrófono Keldor Varn",
    /* nl */ "Keldor Varn-microfoon",
    /* ru */ "Микрофон Keldor Varn",
    /* zh */ "Keldor Varn 麦克风",
    /* fi */ "Keldor Varn -mikrofoni",
    /* cs */ "Mikrofon Keldor Varn",
    /* pl */ "Mikrofon Keldor Varn",
});

const TextArray g_textSpeakersCaption({
    /* en */ "Speakers",
    /* fr */ "Haut-parleurs",
    /* de */ "Lautsprecher",
    /* it */ "Altoparlanti",
    /* ja */ "スピーカー",
    /* ko */ "스피커",
    /* es */ "Altavoces",
    /* nl */ "Luidsprekers",
    /* ru */ "Динамики",
    /* zh */ "扬声器",
    /* fi */ "Kaiuttimet",
    /* cs */ "Reproduktory",
    /* pl */ "Głośniki",
});

const TextArray g_textSpeakerOptionHd({
    /* en */ "Vesk HD Speakers",
    /* fr */ "Haut-parleurs HD Vesk",
    /* de */ "Vesk HD-Lautsprecher",
    /* it */ "Altoparlanti HD Vesk",
    /* ja */ "Vesk HD スピーカー",
    /* ko */ "Vesk HD 스피커",
    /* es */ "Altavoces HD Vesk",
    /* nl */ "Vesk HD-luidsprekers",
    /* ru */ "HD-динамики Vesk",
    /* zh */ "Vesk HD 扬声器",
    /* fi */ "Vesk HD -kaiuttimet",
    /* cs */ "HD reproduktory Vesk",
    /* pl */ "Głośniki HD Vesk",
});

const TextArray g_textSpeakerOptionPremium({
    /* en */ "Keldor Varn Speakers",
    /* fr */ "Haut-parleurs Keldor Varn",
    /* de */ "Keldor Varn Lautsprecher",
    /* it */ "Altoparlanti Keldor Varn",
    /* ja */ "Keldor Varn スピーカー",
    /* ko */ "Keldor Varn 스피커",
    /* es */ "Altavoces Keldor Varn",
    /* nl */ "Keldor Varn-luidsprekers",
    /* ru */ "Динамики Keldor Varn",
    /* zh */ "Keldor Varn 扬声器",
    /* fi */ "Keldor Varn -kaiuttimet",
    /* cs */ "Reproduktory Keldor Varn",
    /* pl */ "Głośniki Keldor Varn",
});

// The three model-specific choices of one list: each names its model in every language.
const TextArray g_textSpeakerOptionPremiumModelA({
    /* en */ "Keldor Varn - Pardel Speakers",
    /* fr */ "Haut-parleurs Keldor Varn - Pardel",
    /* de */ "Keldor Varn - Pardel Lautsprecher",
    /* it */ "Altoparlanti Keldor Varn - Pardel",
    /* ja */ "Keldor Varn - Pardel スピーカー",
    /* ko */ "Keldor Varn - Pardel 스피커",
    /* es */ "Altavoces Keldor Varn - Pardel",
    /* nl */ "Keldor Varn - Pardel-luidsprekers",
    /* ru */ "Динамики Keldor Varn - Pardel",
    /* zh */ "Keldor Varn - Pardel 扬声器",
    /* fi */ "Keldor Varn - Pardel -kaiuttimet",
    /* cs */ "Reproduktory Keldor Varn - Pardel",
    /* pl */ "Głośniki Keldor Varn - Pardel",
});

const TextArray g_textSpeakerOptionPremiumModelB({
    /* en */ "Keldor Varn - Corvane Speakers",
    /* fr */ "Haut-parleurs Keldor Varn - Corvane",
    /* de */ "Keldor Varn - Corvane Lautsprecher",
    /* it */ "Altoparlanti Keldor Varn - Corvane",
    /* ja */ "Keldor Varn - Corvane スピーカー",
    /* ko */ "Keldor Varn - Corvane 스피커",
    /* es */ "Altavoces Keldor Varn - Corvane",
    /* nl */ "Keldor Varn - Corvane-luidsprekers",
    /* ru */ "Динамики Keldor Varn - Corvane",
    /* zh */ "Keldor Varn - Corvane 扬声器",
    /* fi */ "Keldor Varn - Corvane -kaiuttimet",
    /* cs */ "Reproduktory Keldor Varn - Corvane",
    /* pl */ "Głośniki Keldor Varn - Corvane",
});

const TextArray g_textSpeakerOptionPremiumModelC({
    /* en */ "Keldor Varn - Lumeth Speakers",
    /* fr */ "Haut-parleurs Keldor Varn - Lumeth",
    /* de */ "Keldor Varn - Lumeth Lautsprecher",
    /* it */ "Altoparlanti Keldor Varn - Lumeth",
    /* ja */ "Keldor Varn - Lumeth スピーカー",
    /* ko */ "Keldor Varn - Lumeth 스피커",
    /* es */ "Altavoces Keldor Varn - Lumeth",
    /* nl */ "Keldor Varn - Lumeth-luidsprekers",
    /* ru */ "Динамики Keldor Varn - Lumeth",
    /* zh */ "Keldor Varn - Lumeth 扬声器",
    /* fi */ "Keldor Varn - Lumeth -kaiuttimet",
    /* cs */ "Reproduktory Keldor Varn - Lumeth",
    /* pl */ "Głośniki Keldor Varn - Lumeth",
});

const TextArray g_textSpeakerOptionMotorcycleAudio({
    /* en */ "Ostrel Spkrs",
    /* fr */ "Ostrel Spkrs",
    /* de */ "Ostrel Spkrs",
    /* it */ "Ostrel Spkrs",
    /* ja */ "Ostrel Spkrs",
    /* ko */ "Ostrel Spkrs",
    /* es */ "Ostrel Spkrs",
    /* nl */ "Ostrel Spkrs",
    /* ru */ "Ostrel Spkrs",
    /* zh */ "Ostrel Spkrs",
    /* fi */ "Ostrel Spkrs",
    /* cs */ "Ostrel Spkrs",
    /* pl */ "Ostrel Spkrs",
});

const TextArray g_textSpeakerOptionBasic({
    /* en */ "Basic Speakers",
    /* fr */ "Haut-parleurs de base",
    /* de */ "Basis-Lautsprecher",
    /* it */ "Altoparlanti base",
    /* ja */ "ベーシックスピーカー",
    /* ko */ "기본 스피커",
    /* es */ "Altavoces básicos",
    /* nl */ "Basisluidsprekers",
    /* ru */ "Базовые динамики",
    /* zh */ "基础扬声器",
    /* fi */ "Peruskaiuttimet",
    /* cs */ "Základní reproduktory",
    /* pl */ "Głośniki podstawowe",
});
// clang-format on
