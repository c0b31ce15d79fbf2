// A check that a file is a well-formed Intel HEX file: stm32flash writes a
// file it cannot read as HEX as raw bytes instead, so a damaged or wrong file
// must be caught before the chip is erased.
#pragma once

#include <string>

// true when every line is a record (":", byte count, address, type, data and a
// checksum that adds up, in hexadecimal digits) and the end-of-file record
// closes the file; otherwise false with the reason.
bool CheckIntelHexFile(const std::string& path, std::string& problem);
