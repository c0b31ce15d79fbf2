/*
 * Lists a directory in one pass: FindFile reads every entry that matches the name pattern into a
 * list sorted by name, and FindNextFile then steps through that list. Until the first FindNextFile
 * no entry is current and the getters return empty values.
 */
#include "platform/core/CFileFind.h"

#include <algorithm>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

BOOL CFileFind::FindFile(const char* pattern)
{
    Close();
    CString full(pattern ? pattern : "*");
    int slash = full.ReverseFind('/');
    m_folder = slash < 0 ? CString(".") : (slash == 0 ? CString("/") : full.Left(slash));
    CString namePattern = full.Mid(slash + 1);

    DIR* dir = opendir(m_folder);
    if (!dir)
        return FALSE;
    while (dirent* entry = readdir(dir))
    {
        // FNM_PERIOD stops * and ? from matching a leading dot; a name equal to the pattern text
        // is also taken, so a name containing brackets or asterisks still finds its own file.
        if (fnmatch(namePattern, entry->d_name, FNM_PERIOD) != 0 &&
            std::string(entry->d_name) != namePattern.str())
            continue;
        Entry found;
        found.name = entry->d_name;
        struct stat info;
        // When stat fails the entry is kept, without stat's directory flag and size.
        if (stat(m_folder + "/" + found.name, &info) == 0)
        {
            found.directory = S_ISDIR(info.st_mode);
            found.size = static_cast<unsigned long long>(info.st_size);
        }
        m_entries.push_back(found);
    }
    closedir(dir);
    std::sort(m_entries.begin(), m_entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return !m_entries.empty();
}

BOOL CFileFind::FindNextFile()
{
    if (m_next >= static_cast<int>(m_entries.size()))
        return FALSE;
    m_current = m_next++;
    // Returns FALSE on the call that selects the last entry, so a loop must still handle the entry
    // that call selected.
    return m_next < static_cast<int>(m_entries.size());
}

void CFileFind::Close()
{
    m_entries.clear();
    m_next = 0;
    m_current = -1;
}

CString CFileFind::GetFileName() const
{
    return m_current < 0 ? CString() : m_entries[m_current].name;
}

CString CFileFind::GetFilePath() const
{
    if (m_current < 0)
        return CString();
    return m_folder == "/" ? "/" + m_entries[m_current].name : m_folder + "/" + m_entries[m_current].name;
}

BOOL CFileFind::IsDirectory() const
{
    return m_current >= 0 && m_entries[m_current].directory;
}

BOOL CFileFind::IsDots() const
{
    return m_current >= 0 && (m_entries[m_current].name == "." || m_entries[m_current].name == "..");
}

unsigned long long CFileFind::GetLength() const
{
    return m_current < 0 ? 0 : m_entries[m_current].size;
}
