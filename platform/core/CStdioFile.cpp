/*
 * Adds line-based text access to CFile: bytes read ahead are kept in m_pending from m_pendingPos
 * on. ReadString cuts lines out of that buffer, and Read hands out buffered bytes before reading
 * the file, so mixing the two loses nothing. Open and Close drop whatever is buffered.
 */
#include "platform/core/CStdioFile.h"

#include <algorithm>
#include <cstring>

CStdioFile::CStdioFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

BOOL CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    m_pending.clear();
    m_pendingPos = 0;
    return CFile::Open(fileName, openFlags, error);
}

void CStdioFile::Close()
{
    m_pending.clear();
    m_pendingPos = 0;
    CFile::Close();
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    // Buffered bytes come first; the rest of count is read straight from the file.
    UINT fromPending = static_cast<UINT>(std::min<size_t>(count, m_pending.size() - m_pendingPos));
    std::memcpy(buffer, m_pending.data() + m_pendingPos, fromPending);
    m_pendingPos += fromPending;
    return fromPending + CFile::Read(static_cast<char*>(buffer) + fromPending, count - fromPending);
}

void CStdioFile::WriteString(const char* text)
{
    if (!text)
        return;
    std::string out;
    for (const char* p = text; *p; ++p)
    {
        if (*p == '\n')
            out += '\r';
        out += *p;
    }
    Write(out.data(), static_cast<UINT>(out.size()));
}

BOOL CStdioFile::Fill()
{
    char block[4096];
    // This calls CFile::Read rather than the override, so the buffer is never read into itself.
    UINT n = CFile::Read(block, sizeof block);
    if (n == 0)
        return FALSE;
    // Consumed bytes are dropped before appending, so the buffer holds only unread text.
    m_pending.erase(0, m_pendingPos);
    m_pendingPos = 0;
    m_pending.append(block, n);
    return TRUE;
}

BOOL CStdioFile::ReadString(CString& line)
{
    size_t eol;
    while ((eol = m_pending.find('\n', m_pendingPos)) == std::string::npos)
    {
        if (!Fill())
        {
            if (m_pendingPos >= m_pending.size())
            {
                line.Empty();
                return FALSE;
            }
            // Example: pending "ab\r\ncd" first gives "ab" and pos 4. At the end of the file it
            // gives "cd", with eol 6 and pos min(7,6)=6. After that it returns FALSE.
            eol = m_pending.size();
            break;
        }
    }
    std::string text = m_pending.substr(m_pendingPos, eol - m_pendingPos);
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    m_pendingPos = std::min(eol + 1, m_pending.size());
    line = CString(std::move(text));
    return TRUE;
}
