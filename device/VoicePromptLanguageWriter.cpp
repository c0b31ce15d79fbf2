/*
 * Sets the device's voice-prompt language by reading its configuration block over HID, changing
 * the language bits and writing the whole block back. Both public entry points share one routine
 * and differ only in which block format versions they accept.
 */
#include "device/VoicePromptLanguageWriter.h"

#include "device/HidTransport.h"

#include <algorithm>

namespace
{
constexpr BYTE COMMAND_READ = 3;
constexpr BYTE COMMAND_WRITE = 4;
constexpr BYTE KEY_CONFIG_BLOCK = 4;
// Positions inside the block.
constexpr int BLOCK_FORMAT = 1;
constexpr int BLOCK_LANGUAGE = 9;
// The block starts at answer byte 3 and at request byte 2.
constexpr int ANSWER_BLOCK_START = 3;
constexpr int REQUEST_BLOCK_START = 2;
constexpr BYTE LANGUAGE_BITS = 0x1F;
constexpr BYTE UPGRADED_FROM_FORMAT_2 = 0x20;

enum FormatRule
{
    FORMAT_2_OR_4_UP,
    FORMAT_5_UP,
};

bool AcceptsFormat(FormatRule rule, BYTE format)
{
    switch (rule)
    {
    case FORMAT_2_OR_4_UP:
        return format == 2 || format >= 4;
    case FORMAT_5_UP:
        return format >= 5;
    }
    return false;
}

// Read, modify, write. Reading the block uses the same answer buffer that later receives the
// write's answer. A failed read or a format the rule refuses returns FALSE before any write, so
// the device is left as it was.
BOOL WriteLanguage(HANDLE& handle, int language, FormatRule rule)
{
    HidCommandRequest request{};
    HidCommandResponse answer{};
    request[0] = 1;
    request[1] = COMMAND_READ;
    request[2] = KEY_CONFIG_BLOCK;
    if (!HidExchange(handle, request, answer))
        return FALSE;
    BYTE* block = &answer[ANSWER_BLOCK_START];
    if (!AcceptsFormat(rule, block[BLOCK_FORMAT]))
        return FALSE;
    // Only the low five bits of byte 9 change. For example, language 0x25 with byte 0xE3 gives
    // (0xE3 & 0xE0) | 0x05 = 0xE5.
    block[BLOCK_LANGUAGE] = (block[BLOCK_LANGUAGE] & ~LANGUAGE_BITS) | (language & LANGUAGE_BITS);

    HidCommandRequest write{};
    write[0] = 1;
    write[1] = COMMAND_WRITE;
    BYTE* written = &write[REQUEST_BLOCK_START];
    std::copy_n(block, HID_CONFIG_BLOCK_SIZE, written);
    // The change from format 2 to format 4 is made on the copy being written, after the language
    // bits have been set in it.
    if (rule == FORMAT_2_OR_4_UP && written[BLOCK_FORMAT] == 2)
    {
        written[BLOCK_FORMAT] = 4;
        written[BLOCK_LANGUAGE] |= UPGRADED_FROM_FORMAT_2;
    }
    return HidExchange(handle, write, answer);
}
} // namespace

BOOL SetVoicePromptLanguage(HANDLE& handle, int language)
{
    return WriteLanguage(handle, language, FORMAT_2_OR_4_UP);
}

BOOL SetVoicePromptLanguageV5(HANDLE& handle, int language)
{
    return WriteLanguage(handle, language, FORMAT_5_UP);
}
