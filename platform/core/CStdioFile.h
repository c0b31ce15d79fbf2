// A text file: WriteString turns each "\n" into CR LF, ReadString returns one
// line without its end and accepts CR LF or LF. Texts are UTF-8.
#pragma once

#include "platform/core/CFile.h"

#include <string>

class CStdioFile : public CFile
{
public:
    CStdioFile() = default;
    CStdioFile(const char* fileName, UINT openFlags); // throws CFileException

    BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr) override;
    void Close() override;
    UINT Read(void* buffer, UINT count) override;

    void WriteString(const char* text);
    // FALSE at the end of the file with nothing read.
    BOOL ReadString(CString& line);

private:
    BOOL Fill();

    std::string m_pending;
    size_t m_pendingPos = 0;
};
