// Sizes in pixels of the message box in which a help text is shown (the box is
// 520 wide for every row of the settings grid; the heights are per text).
#pragma once

#include "platform/core/Geometry.h"
#include "text/UiLanguage.h"

constexpr int HELP_BOX_WIDTH = 520;

// The EDR help box, which also offers the SEND Email button.
constexpr int HELP_BOX_MAIL_WIDTH = 510;
constexpr int HELP_BOX_MAIL_HEIGHT = 200;

// Heights the first group of texts is shown with.
constexpr int HELP_BOX_HEIGHT_SIDETONE = 160;
constexpr int HELP_BOX_HEIGHT_AUDIO_EQUALIZER = 270;
constexpr int HELP_BOX_HEIGHT_AUDIO_EQUALIZER_TALL = 310;

// The classic page's microphone-boosting box needs more room for Japanese.
inline CSize GetMicrophoneBoostingHelpBoxSize(int language)
{
    return language == UI_LANG_JAPANESE ? CSize(550, 250) : CSize(510, 210);
}

// Heights of the second group's grid help boxes, one per text.
// clang-format off
constexpr int HELP_BOX_HEIGHT_REVU_INTERCOM_VOX_SENSITIVITY             = 240;
constexpr int HELP_BOX_HEIGHT_VOX_SENSITIVITY_PHONE                     = 180;
constexpr int HELP_BOX_HEIGHT_VOX_SENSITIVITY_FIVE_TO_ONE               = 180;
constexpr int HELP_BOX_HEIGHT_VOX_SENSITIVITY_HIGH_MEDIUM_LOW           = 180;
constexpr int HELP_BOX_HEIGHT_VOX_PHONE                                 = 150;
constexpr int HELP_BOX_HEIGHT_HD_INTERCOM                               = 160;
constexpr int HELP_BOX_HEIGHT_EIGHT_WAY_INTERCOM                        = 190;
constexpr int HELP_BOX_HEIGHT_VOICE_PROMPT                              = 130;
constexpr int HELP_BOX_HEIGHT_VOX_INTERCOM                              = 230;
constexpr int HELP_BOX_HEIGHT_PHOTO_MODE                                = 170;
constexpr int HELP_BOX_HEIGHT_VIDEO_MODE_TWO_MODES                      = 190;
constexpr int HELP_BOX_HEIGHT_VIDEO_MODE_THREE_MODES                    = 250;
constexpr int HELP_BOX_HEIGHT_VIDEO_RESOLUTION                          = 160;
constexpr int HELP_BOX_HEIGHT_TIMELAPSE_INTERVAL                        = 160;
constexpr int HELP_BOX_HEIGHT_VIDEO_TAGGING_INTERVAL                    = 160;
constexpr int HELP_BOX_HEIGHT_LOOP_RECORDING_INTERVAL                   = 160;
constexpr int HELP_BOX_HEIGHT_VIDEO_MICROPHONE_GAIN                     = 160;
constexpr int HELP_BOX_HEIGHT_DATE_CAPTION                              = 170;
constexpr int HELP_BOX_HEIGHT_SPEAKER_SOUND_RECORDING                   = 190;
constexpr int HELP_BOX_HEIGHT_AUTO_CAMERA_SLEEP                         = 200;
constexpr int HELP_BOX_HEIGHT_SMART_VOLUME_CONTROL                      = 170;
constexpr int HELP_BOX_HEIGHT_FM_STATION_GUIDE                          = 190;
constexpr int HELP_BOX_HEIGHT_HD_VOICE                                  = 160;
constexpr int HELP_BOX_HEIGHT_AUDIO_SOURCE_PRIORITY                     = 230;
constexpr int HELP_BOX_HEIGHT_RIRURIVU_MUSIC_RADIO_GPS                  = 280;
constexpr int HELP_BOX_HEIGHT_RIRURIVU_MUSIC_ONLY                       = 280;
constexpr int HELP_BOX_HEIGHT_BACKGROUND_VOLUME                         = 280;
constexpr int HELP_BOX_HEIGHT_VARODUV_MUSIC_RADIO_GPS                   = 280;
constexpr int HELP_BOX_HEIGHT_VARODUV_MUSIC_GPS                         = 280;
constexpr int HELP_BOX_HEIGHT_BLUETOOTH_INTERCOM_RIRURIVU               = 280;
constexpr int HELP_BOX_HEIGHT_SMART_NAVI_SYSTEM                         = 180;
constexpr int HELP_BOX_HEIGHT_AUTO_ON_OFF                               = 180;
constexpr int HELP_BOX_HEIGHT_AUTO_OFF                                  = 180;
constexpr int HELP_BOX_HEIGHT_AUTOMATIC_POWER_OFF                       = 180;
constexpr int HELP_BOX_HEIGHT_SIMPLE_MODE                               = 180;
constexpr int HELP_BOX_HEIGHT_GUEST_MODE                                = 260;
constexpr int HELP_BOX_HEIGHT_VARODUV_VOLUME_MANAGEMENT_MUSIC_RADIO_GPS = 220;
constexpr int HELP_BOX_HEIGHT_RIRURIVU_VOLUME_MANAGEMENT                = 220;
constexpr int HELP_BOX_HEIGHT_VARODUV_VOLUME_MANAGEMENT_MUSIC_ONLY      = 220;
constexpr int HELP_BOX_HEIGHT_VOICE_COMMAND                             = 180;
constexpr int HELP_BOX_HEIGHT_ESS_CONFIGURATION                         = 200;
constexpr int HELP_BOX_HEIGHT_ESS_SENSITIVITY                           = 200;
// clang-format on
