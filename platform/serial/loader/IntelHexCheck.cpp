#include "platform/serial/loader/IntelHexCheck.h"

#include <fstream>
#include <vector>

namespace
{
constexpr int END_OF_FILE_RECORD = 1;
constexpr int LAST_RECORD_TYPE = 5;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The record's bytes after the colon; false when a character is no hex digit
// or a digit has no partner.
bool RecordBytes(const std::string& line, std::vector<unsigned>& bytes)
{
    if (line.size() < 11 || line[0] != ':' || (line.size() - 1) % 2 != 0)
        return false;
    for (size_t at = 1; at < line.size(); at += 2)
    {
        int high = HexDigit(line[at]);
        int low = HexDigit(line[at + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.push_back(static_cast<unsigned>(high * 16 + low));
    }
    return true;
}

// The record's type, or -1 when the record does not hold together.
int RecordType(const std::string& line)
{
    std::vector<unsigned> bytes;
    if (!RecordBytes(line, bytes) || bytes.size() != bytes[0] + 5u || bytes[3] > LAST_RECORD_TYPE)
        return -1;
    unsigned sum = 0;
    for (unsigned byte : bytes)
        sum += byte;
    return (sum & 0xFF) == 0 ? static_cast<int>(bytes[3]) : -1;
}
} // namespace

bool CheckIntelHexFile(const std::string& path, std::string& problem)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        problem = "cannot open the firmware file " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(file, line); ++number)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        int type = RecordType(line);
        if (type < 0)
        {
            problem = "line " + std::to_string(number) + " of the firmware file is no Intel HEX record";
            return false;
        }
        if (type == END_OF_FILE_RECORD)
            return true;
    }
    problem = "the firmware file has no end-of-file record";
    return false;
}
