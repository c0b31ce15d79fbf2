// The two-line texts of the main window's header. Each language cuts one phrase over the two
// lines in its own word order, so the entries of a pair belong together.
// Each table lists the UI languages in UiLanguage order, tagged en, fr, de, it,
// ja, ko, es, nl, ru, zh, fi, cs, pl. Where a language shows the English text,
// the entry repeats it on purpose. Keep trademark signs and leading "▶ ".
#include "text/TextArrays.h"

// clang-format off
// While no device is recognised: first line, then second line.
const TextArray g_textHeaderNoDevice({
    /* en */ "No device",
    /* fr */ "Aucun appareil",
    /* de */ "Kein Gerät",
    /* it */ "Nessun dispositivo",
    /* ja */ "デバイスが",
    /* ko */ "장치가",
    /* es */ "Ningún dispositivo",
    /* nl */ "Geen apparaat",
    /* ru */ "Устройство",
    /* zh */ "未识别到",
    /* fi */ "Laitetta ei",
    /* cs */ "Žádné zařízení",
    /* pl */ "Nie rozpoznano",
});

const TextArray g_textHeaderRecognized({
    /* en */ "recognized",
    /* fr */ "n'est reconnu",
    /* de */ "erkannt",
    /* it */ "riconosciuto",
    /* ja */ "ありません",
    /* ko */ "인식되지 않음",
    /* es */ "reconocido",
    /* nl */ "herkend",
    /* ru */ "не распознано",
    /* zh */ "设备",
    /* fi */ "tunnistettu",
    /* cs */ "nerozpoznáno",
    /* pl */ "urządzenia",
});

// For a device in firmware (DFU) mode: first line, then second line.
const TextArray g_textHeaderFirmware({
    /* en */ "Firmware",
    /* fr */ "Gestion",
    /* de */ "Firmware-",
    /* it */ "Gestione",
    /* ja */ "ファームウェア",
    /* ko */ "펌웨어",
    /* es */ "Gestión",
    /* nl */ "Firmware",
    /* ru */ "Управление",
    /* zh */ "固件",
    /* fi */ "Laiteohjelmiston",
    /* cs */ "Firmware",
    /* pl */ "Zarządzanie",
});

const TextArray g_textHeaderManagement({
    /* en */ "Management",
    /* fr */ "du micrologiciel",
    /* de */ "Management",
    /* it */ "Firmware",
    /* ja */ "管理",
    /* ko */ "관리",
    /* es */ "firmware",
    /* nl */ "beheer",
    /* ru */ "прошивкой",
    /* zh */ "管理",
    /* fi */ "hallinta",
    /* cs */ "správa",
    /* pl */ "oprogramowaniem układowym",
});
// clang-format on
