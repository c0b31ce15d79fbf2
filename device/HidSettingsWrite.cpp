/*
 * Builds one word-write request carrying settings words 0..3 as byte pairs from byte 4, turns them
 * big-endian and exchanges it; TRUE only when the device's final status says done.
 */
#include "device/HidSettingsWrite.h"

#include "device/HidTransport.h"

namespace
{
constexpr BYTE COMMAND_WORD_WRITE = 4;
constexpr BYTE KEY_MAIN_SETTINGS = 4;
constexpr int WRITTEN_WORDS = 4;
} // namespace

BOOL WriteBackSettings(HANDLE& handle, const DeviceSettings& record)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = COMMAND_WORD_WRITE;
    request[2] = KEY_MAIN_SETTINGS;
    request[3] = WRITTEN_WORDS;
    // Host order (low byte first) here; SwapReportWords turns the words big-endian.
    for (int i = 0; i < WRITTEN_WORDS; ++i)
    {
        // Only the low 16 bits go out; higher bits of each word are dropped.
        request[4 + 2 * i] = static_cast<BYTE>(record.m_settings[i]);
        request[5 + 2 * i] = static_cast<BYTE>(record.m_settings[i] >> 8);
    }
    SwapReportWords(request);
    HidCommandResponse answer{};
    return HidExchange(handle, request, answer);
}
