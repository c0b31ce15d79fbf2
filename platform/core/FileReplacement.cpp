#include "platform/core/FileReplacement.h"

#include <atomic>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
std::atomic<unsigned> g_nextNumber{0};
}

FileReplacement::FileReplacement(const char* targetPath) : m_targetPath(targetPath ? targetPath : "")
{
    int slash = m_targetPath.ReverseFind('/');
    CString folder = slash < 0 ? CString() : m_targetPath.Left(slash + 1);
    CString name = slash < 0 ? m_targetPath : m_targetPath.Mid(slash + 1);
    m_temporaryPath = CString::Formatted("%s.%s.%d-%u.part", folder.GetString(), name.GetString(),
                                         static_cast<int>(::getpid()), g_nextNumber++);
}

FileReplacement::~FileReplacement()
{
    if (!m_committed)
        std::remove(m_temporaryPath.GetString());
}

BOOL FileReplacement::Commit(CFile& file)
{
    try
    {
        file.Flush();
    }
    catch (const CFileException&)
    {
        file.Close();
        return FALSE;
    }
    file.Close();
    if (std::rename(m_temporaryPath.GetString(), m_targetPath.GetString()) != 0)
        return FALSE;
    m_committed = true;
    return TRUE;
}

BOOL IsExistingFolder(const char* path)
{
    struct stat info;
    return path && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}
