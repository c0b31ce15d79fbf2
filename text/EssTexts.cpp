// Captions and choices of the ESS (emergency stop signal) settings.
// Each table lists the UI languages in UiLanguage order, tagged en, fr, de, it,
// ja, ko, es, nl, ru, zh, fi, cs, pl. Where a language shows the English text,
// the entry repeats it on purpose. Keep trademark signs and leading "▶ ".
#include "text/TextArrays.h"

// clang-format off
// Japanese, Korean, Russian, Chinese, Finnish, Czech and Polish show English wordings of their own
// (the device's names for the states); the other languages translate.
// The row and its four choices, in list order.
const TextArray g_textEssConfigurationCaption({
    /* en */ "ESS Configuration",
    /* fr */ "Configuration ESS",
    /* de */ "ESS-Konfiguration",
    /* it */ "Configurazione ESS",
    /* ja */ "ESS STATUS",
    /* ko */ "ESS STATUS",
    /* es */ "Configuración ESS",
    /* nl */ "ESS-configuratie",
    /* ru */ "ESS STATUS",
    /* zh */ "ESS STATUS",
    /* fi */ "ESS STATUS",
    /* cs */ "ESS STATUS",
    /* pl */ "ESS STATUS",
});

const TextArray g_textEssLightOption({
    /* en */ "ESS LIGHT",
    /* fr */ "FEU ESS",
    /* de */ "ESS-LICHT",
    /* it */ "LUCE ESS",
    /* ja */ "ESS ON",
    /* ko */ "ESS ON",
    /* es */ "LUZ ESS",
    /* nl */ "ESS-LAMP",
    /* ru */ "ESS ON",
    /* zh */ "ESS ON",
    /* fi */ "ESS ON",
    /* cs */ "ESS ON",
    /* pl */ "ESS ON",
});

const TextArray g_textHeadlightEssOption({
    /* en */ "Headlight + ESS",
    /* fr */ "Phare + ESS",
    /* de */ "Scheinwerfer + ESS",
    /* it */ "Faro + ESS",
    /* ja */ "Position Light + ESS ON",
    /* ko */ "Position Light + ESS ON",
    /* es */ "Faro delantero + ESS",
    /* nl */ "Koplamp + ESS",
    /* ru */ "Position Light + ESS ON",
    /* zh */ "Position Light + ESS ON",
    /* fi */ "Position Light + ESS ON",
    /* cs */ "Position Light + ESS ON",
    /* pl */ "Position Light + ESS ON",
});

const TextArray g_textFlashingLightEssOption({
    /* en */ "Flashing light + ESS",
    /* fr */ "Feu clignotant + ESS",
    /* de */ "Blinklicht + ESS",
    /* it */ "Luce lampeggiante + ESS",
    /* ja */ "Fog Light + ESS ON",
    /* ko */ "Fog Light + ESS ON",
    /* es */ "Luz intermitente + ESS",
    /* nl */ "Knipperlicht + ESS",
    /* ru */ "Fog Light + ESS ON",
    /* zh */ "Fog Light + ESS ON",
    /* fi */ "Fog Light + ESS ON",
    /* cs */ "Fog Light + ESS ON",
    /* pl */ "Fog Light + ESS ON",
});

const TextArray g_textDisabledFunctionOption({
    /* en */ "Disabled function.",
    /* fr */ "Fonction désactivée.",
    /* de */ "Funktion deaktiviert.",
    /* it */ "Funzione disattivata.",
    /* ja */ "ESS OFF",
    /* ko */ "ESS OFF",
    /* es */ "Función desactivada.",
    /* nl */ "Functie uitgeschakeld.",
    /* ru */ "ESS OFF",
    /* zh */ "ESS OFF",
    /* fi */ "ESS OFF",
    /* cs */ "ESS OFF",
    /* pl */ "ESS OFF",
});

const TextArray g_textEssSensitivityCaption({
    /* en */ "ESS Sensitivity",
    /* fr */ "Sensibilité ESS",
    /* de */ "ESS-Empfindlichkeit",
    /* it */ "Sensibilità ESS",
    /* ja */ "ESS Sensitivity",
    /* ko */ "ESS Sensitivity",
    /* es */ "Sensibilidad ESS",
    /* nl */ "ESS-gevoeligheid",
    /* ru */ "ESS Sensitivity",
    /* zh */ "ESS Sensitivity",
    /* fi */ "ESS Sensitivity",
    /* cs */ "ESS Sensitivity",
    /* pl */ "ESS Sensitivity",
});
// clang-format on
