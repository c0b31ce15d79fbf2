/*
 * Each read here is one word-read request (command 3) with a key, and HidExchangeOutcome sorts its
 * answer into done, refused or no answer. A done answer fills the words it carries; a refused one
 * leaves that read's default; no answer ends the function with FALSE. Results are gathered into a
 * copy or into locals and reach the caller's record only after every exchange of the function has
 * answered, so an early FALSE leaves the record as it was. ReadDeviceOverHid chains the identity,
 * main settings and FM/speed-dial stages on one copy, in that order.
 */
#include "device/HidSettingsRead.h"

#include "device/HidCommandOutcome.h"
#include "device/HidIdentity.h"
#include "device/HidTransport.h"
#include "model/SpeedDialNumber.h"

#include <algorithm>

namespace
{
constexpr BYTE COMMAND_WORD_READ = 3;
constexpr BYTE KEY_MAIN_SETTINGS = 4;
constexpr BYTE KEY_SWITCHES = 9;
constexpr BYTE KEY_FM_BLOCK = 0x15;
constexpr BYTE KEY_SPEED_DIAL[SPEED_DIAL_COUNT] = {0x5A, 0x5B, 0x5C};
constexpr int REFUSED_WORD0 = 0x1D21;
constexpr int REFUSED_WORD1 = 0x183;
constexpr int SWITCH_FM_RADIO = 0x100;
constexpr int SWITCH_SMARTPHONE = 0x200;
constexpr int FM_BLOCK_WORDS = 15;
constexpr int FIRST_ANSWER_WORD = 5;

// Byte 3, the word count, stays 0, so the request carries no words and only the key selects what
// is read.
HidCommandRequest WordRead(BYTE key)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = COMMAND_WORD_READ;
    request[2] = key;
    return request;
}

// Answer word i after SwapResponseWords: low byte first.
int AnswerWord(const HidCommandResponse& answer, int i)
{
    // Example: bytes 0x34 at 5 and 0x12 at 6 give 0x1234; word i sits at bytes 5 + 2i and 6 + 2i.
    return answer[FIRST_ANSWER_WORD + 2 * i] | answer[FIRST_ANSWER_WORD + 2 * i + 1] << 8;
}

void ClearLegacySettings(DeviceSettings& record)
{
    record.m_voxPhone = 0;
    record.m_voxIntercom = 0;
    record.m_edrOff = 0;
    record.m_voicePrompt = 0;
    record.m_plc = 0;
    record.m_highQualityA2dp = 0;
    record.m_micBoost = 0;
    record.m_sidetone = 0;
    record.m_zarerozoOff = 0;
    record.m_autoGainControlOff = 0;
    record.m_radioTransmitGain = 0;
    record.m_audioChannelTimeout = 0;
}
} // namespace

BOOL ReadSettingsOverHid(HANDLE& handle, DeviceSettings& record)
{
    // Working on a copy keeps the caller's record untouched when a later exchange returns FALSE.
    DeviceSettings read = record;
    HidCommandResponse answer{};
    switch (HidExchangeOutcome(handle, WordRead(KEY_MAIN_SETTINGS), answer))
    {
    case HID_COMMAND_DONE:
    {
        SwapResponseWords(answer);
        // A count beyond the 31 words of the answer is cut to them.
        int words = std::min({static_cast<int>(answer[4]), HID_RESPONSE_WORDS_MAX, SETTINGS_WORD_COUNT});
        // Words past the answer's count keep the values the record already had.
        for (int i = 0; i < words; ++i)
            read.m_settings[i] = AnswerWord(answer, i);
        break;
    }
    case HID_COMMAND_REFUSED:
        // Only words 0 and 1 change; every other word keeps its previous value.
        read.m_settings[0] = REFUSED_WORD0;
        read.m_settings[1] = REFUSED_WORD1;
        break;
    case HID_COMMAND_NO_ANSWER:
        return FALSE;
    }

    // The switches travel as one word whose bytes are read the other way round.
    int switches = 0;
    switch (HidExchangeOutcome(handle, WordRead(KEY_SWITCHES), answer))
    {
    case HID_COMMAND_DONE:
        // No SwapResponseWords here: byte 5 is taken as the low byte as it arrives.
        switches = answer[5] | answer[6] << 8;
        break;
    // The switches stay 0, so both switch words below become 0.
    case HID_COMMAND_REFUSED:
        break;
    case HID_COMMAND_NO_ANSWER:
        return FALSE;
    }

    // This runs after the main block was copied in, so it overrides whatever the device sent for
    // these words.
    ClearLegacySettings(read);
    for (int i = 18; i <= 24; ++i)
        read.m_settings[i] = 0;
    for (int i = 30; i <= 38; ++i)
        read.m_settings[i] = 0;
    // Example: bytes 0x00 and 0x03 at 5 and 6 give 0x300, which sets both the FM Radio and the
    // Smartphone Connection word to 1.
    read.m_settings[WORD_FM_RADIO] = (switches & SWITCH_FM_RADIO) ? 1 : 0;
    read.m_settings[WORD_SMARTPHONE_CONNECTION] = (switches & SWITCH_SMARTPHONE) ? 1 : 0;
    record = read;
    return TRUE;
}

BOOL ReadFmAndSpeedDialOverHid(HANDLE& handle, DeviceSettings& record)
{
    HidCommandResponse answer{};
    // Only word 0 gets the marker and the other fourteen are zero; this stays as the refused
    // default.
    int fm[FM_BLOCK_WORDS] = {FM_BLOCK_MARKER};
    switch (HidExchangeOutcome(handle, WordRead(KEY_FM_BLOCK), answer))
    {
    case HID_COMMAND_DONE:
        // Fifteen words from byte 5 whatever count the answer gives.
        SwapResponseWords(answer);
        for (int i = 0; i < FM_BLOCK_WORDS; ++i)
            fm[i] = AnswerWord(answer, i);
        break;
    case HID_COMMAND_REFUSED:
        break;
    case HID_COMMAND_NO_ANSWER:
        return FALSE;
    }

    // Each number starts empty and stays so when its key is refused.
    CString numbers[SPEED_DIAL_COUNT];
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
    {
        switch (HidExchangeOutcome(handle, WordRead(KEY_SPEED_DIAL[i]), answer))
        {
        case HID_COMMAND_DONE:
            SwapResponseWords(answer);
            DecodeSpeedDialNumber(numbers[i], &answer[FIRST_ANSWER_WORD]);
            break;
        case HID_COMMAND_REFUSED:
            break;
        case HID_COMMAND_NO_ANSWER:
            // Returning here leaves the record untouched: the FM words and numbers gathered so far
            // live only in locals.
            return FALSE;
        }
    }

    // Block words 0..13 are words 42..55; block word 14 is the region.
    for (int i = 0; i + 1 < FM_BLOCK_WORDS; ++i)
        record.m_settings[WORD_FM_BLOCK_MARKER + i] = fm[i];
    // The last block word goes to the region word, not to a word after 55.
    record.m_settings[WORD_FM_REGION] = fm[FM_BLOCK_WORDS - 1];
    for (int i = 0; i < SPEED_DIAL_COUNT; ++i)
        record.m_speedDialNumbers[i] = numbers[i];
    return TRUE;
}

BOOL ReadDeviceOverHid(HANDLE& handle, DeviceSettings& record)
{
    DeviceSettings read = record;
    // The || chain stops at the first stage that returns FALSE, so later stages are not asked.
    if (!ReadIdentityOverHid(handle, read) || !ReadSettingsOverHid(handle, read) ||
        !ReadFmAndSpeedDialOverHid(handle, read))
        return FALSE;
    record = read;
    return TRUE;
}
