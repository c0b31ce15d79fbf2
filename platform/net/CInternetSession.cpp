#include "platform/net/CInternetSession.h"

#include "platform/core/ProgramFolder.h"

CInternetSession::CInternetSession(const char* agent)
{
    if (agent)
    {
        m_agent = agent;
        return;
    }
    CString program = GetModuleFileName();
    m_agent = program.Mid(program.ReverseFind('/') + 1);
}

std::unique_ptr<CHttpFile> CInternetSession::OpenURL(const char* url)
{
    return CHttpFile::Open(url, *this);
}
