// Walks the entries of one folder that match a name pattern with '*' and '?'
// ("/path/IMG/*.img"). FindFile starts, FindNextFile steps: it returns FALSE
// when the entry it has just made current is the last one.
#pragma once

#include "platform/core/CString.h"

#include <vector>

class CFileFind
{
public:
    BOOL FindFile(const char* pattern = "*");
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetRoot() const { return m_folder; }
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    unsigned long long GetLength() const;

private:
    struct Entry
    {
        CString name;
        bool directory = false;
        unsigned long long size = 0;
    };

    CString m_folder;
    std::vector<Entry> m_entries;
    int m_next = 0;
    int m_current = -1;
};
