/*
 * Holds the sub-page captions as three parallel tables, each with one entry per UI language in
 * UiLanguage order, so one language index picks matching texts from all three.
 */
#include "model/SettingSubPageCaptions.h"

// clang-format off
const CString g_textBasicCaption[UI_LANG_COUNT] = {
    "Basic", "Base", "Basic", "Base", "基本", "기본", "Básico", "Basis", "Основные", "基本",
    "Perus", "Základní", "Podstawowe"};
const CString g_textSpeedDialCaption[UI_LANG_COUNT] = {
    "Speed Dial", "Numérotation rapide", "Kurzwahl", "Chiamata rapida", "スピードダイヤル", "단축 다이얼",
    "Marcación rápida", "Snelkiezen", "Быстрый набор", "快速拨号", "Pikavalinta", "Rychlá volba",
    "Szybkie wybieranie"};
const CString g_textFmRadioCaption[UI_LANG_COUNT] = {
    "FM Radio", "Radio FM", "UKW-Radio", "Radio FM", "FMラジオ", "FM 라디오", "Radio FM", "FM-radio",
    "FM-радио", "FM 收音机", "FM-radio", "Rádio FM", "Radio FM"};
// clang-format on
