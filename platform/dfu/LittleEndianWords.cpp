#include "platform/dfu/LittleEndianWords.h"

WORD WordAt(const BYTE* bytes, size_t offset)
{
    return MAKEWORD(bytes[offset], bytes[offset + 1]);
}

WORD WordAt(const std::vector<BYTE>& bytes, size_t offset)
{
    return WordAt(bytes.data(), offset);
}

void PutWordAt(std::vector<BYTE>& bytes, size_t offset, WORD value)
{
    bytes[offset] = LOBYTE(value);
    bytes[offset + 1] = HIBYTE(value);
}

void AppendWord(std::vector<BYTE>& bytes, WORD value)
{
    bytes.push_back(LOBYTE(value));
    bytes.push_back(HIBYTE(value));
}

std::vector<WORD> PackWords(const BYTE* bytes, size_t length)
{
    std::vector<WORD> words((length + 1) / 2, 0);
    for (size_t i = 0; i < length; ++i)
        words[i / 2] |= static_cast<WORD>(bytes[i] << (8 * (i % 2)));
    return words;
}
