// 16-bit words in byte buffers, low byte first, as USB descriptors, DFU
// requests and the chip's persistent-store requests carry them.
#pragma once

#include "platform/core/WinTypes.h"

#include <cstddef>
#include <vector>

// The word at bytes[offset], bytes[offset + 1].
WORD WordAt(const BYTE* bytes, size_t offset);
WORD WordAt(const std::vector<BYTE>& bytes, size_t offset);
// Writes value over bytes[offset], bytes[offset + 1].
void PutWordAt(std::vector<BYTE>& bytes, size_t offset, WORD value);
// Appends value's two bytes.
void AppendWord(std::vector<BYTE>& bytes, WORD value);
// The words of length bytes; an odd last byte makes a word with a zero high byte.
std::vector<WORD> PackWords(const BYTE* bytes, size_t length);
