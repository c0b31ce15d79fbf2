// Choice lists shared by several settings.
// Each table lists the UI languages in UiLanguage order, tagged en, fr, de, it,
// ja, ko, es, nl, ru, zh, fi, cs, pl. Where a language shows the English text,
// the entry repeats it on purpose. Keep trademark signs and leading "▶ ".
#include "text/TextArrays.h"

// clang-format off
const TextArray g_textLowMediumHighOptions({
    /* en */ {"Low", "Medium", "High"},
    /* fr */ {"Faible", "Moyen", "Élevé"},
    /* de */ {"Niedrig", "Mittel", "Hoch"},
    /* it */ {"Bassa", "Media", "Alta"},
    /* ja */ {"低", "中", "高"},
    /* ko */ {"낮음", "보통", "높음"},
    /* es */ {"Baja", "Media", "Alta"},
    /* nl */ {"Laag", "Middel", "Hoog"},
    /* ru */ {"Низкая", "Средняя", "Высок."},
    /* zh */ {"低", "中", "高"},
    /* fi */ {"Matala", "Normaali", "Korkea"},
    /* cs */ {"Nízká", "Střední", "Vysoká"},
    /* pl */ {"Niska", "Średnia", "Wysoka"},
});

// Every language writes its word for level with the numbers 1 to 10.
const TextArray g_textLevelOptions({
    /* en */ {"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7", "Level 8",
              "Level 9", "Level 10"},
    /* fr */ {"Niveau 1", "Niveau 2", "Niveau 3", "Niveau 4", "Niveau 5", "Niveau 6", "Niveau 7", "Niveau 8",
              "Niveau 9", "Niveau 10"},
    /* de */ {"Stufe 1", "Stufe 2", "Stufe 3", "Stufe 4", "Stufe 5", "Stufe 6", "Stufe 7", "Stufe 8",
              "Stufe 9", "Stufe 10"},
    /* it */ {"Livello 1", "Livello 2", "Livello 3", "Livello 4", "Livello 5", "Livello 6", "Livello 7",
              "Livello 8", "Livello 9", "Livello 10"},
    /* ja */ {"レベル1", "レベル2", "レベル3", "レベル4", "レベル5", "レベル6", "レベル7", "レベル8",
              "レベル9", "レベル10"},
    /* ko */ {"1단계", "2단계", "3단계", "4단계", "5단계", "6단계", "7단계", "8단계", "9단계", "10단계"},
    /* es */ {"Nivel 1", "Nivel 2", "Nivel 3", "Nivel 4", "Nivel 5", "Nivel 6", "Nivel 7", "Nivel 8",
              "Nivel 9", "Nivel 10"},
    /* nl */ {"Niveau 1", "Niveau 2", "Niveau 3", "Niveau 4", "Niveau 5", "Niveau 6", "Niveau 7", "Niveau 8",
              "Niveau 9", "Niveau 10"},
    /* ru */ {"Уровень 1", "Уровень 2", "Уровень 3", "Уровень 4", "Уровень 5", "Уровень 6", "Уровень 7",
              "Уровень 8", "Уровень 9", "Уровень 10"},
    /* zh */ {"1 级", "2 级", "3 级", "4 级", "5 级", "6 级", "7 级", "8 级", "9 级", "10 级"},
    /* fi */ {"Taso 1", "Taso 2", "Taso 3", "Taso 4", "Taso 5", "Taso 6", "Taso 7", "Taso 8", "Taso 9",
              "Taso 10"},
    /* cs */ {"Úroveň 1", "Úroveň 2", "Úroveň 3", "Úroveň 4", "Úroveň 5", "Úroveň 6", "Úroveň 7", "Úroveň 8",
              "Úroveň 9", "Úroveň 10"},
    /* pl */ {"Poziom 1", "Poziom 2", "Poziom 3", "Poziom 4", "Poziom 5", "Poziom 6", "Poziom 7", "Poziom 8",
              "Poziom 9", "Poziom 10"},
});

// Only the word in brackets is translated.
const TextArray g_textChannelOptions({
    /* en */ {"CH 1 (Common)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* fr */ {"CH 1 (Commun)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* de */ {"CH 1 (Gemeinsam)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* it */ {"CH 1 (Comune)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* ja */ {"CH 1 (共通)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* ko */ {"CH 1 (공통)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* es */ {"CH 1 (Común)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* nl */ {"CH 1 (Algemeen)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* ru */ {"CH 1 (Общий)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* zh */ {"CH 1 (公共)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* fi */ {"CH 1 (Yhteinen)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* cs */ {"CH 1 (Společný)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
    /* pl */ {"CH 1 (Wspólny)", "CH 2", "CH 3", "CH 4", "CH 5", "CH 6", "CH 7", "CH 8", "CH 9"},
});
// clang-format on
