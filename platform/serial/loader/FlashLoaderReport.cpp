#include "platform/serial/loader/FlashLoaderReport.h"

namespace
{
// stm32flash's line when it begins the write (erasing the pages it needs, then writing).
const char WRITE_START[] = "Write to memory";
} // namespace

void FlashLoaderReport::Opening(const FlashLoaderRequest& request)
{
    m_out << " Opening Port " << request.portNode << " at " << request.baudRate << " baud\n";
    if (request.eraseAll)
        m_out << " ERASING ...\n";
    m_out << std::flush;
}

// stm32flash ends its progress lines with a carriage return; each becomes a line.
void FlashLoaderReport::Feed(const char* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (bytes[i] != '\n' && bytes[i] != '\r')
        {
            m_partLine += bytes[i];
            continue;
        }
        PassOn(m_partLine);
        m_partLine.clear();
    }
    m_out << std::flush;
}

// The word is the loader's alone: a line of stm32flash that held it would
// fake a download, so such a line is not passed on.
void FlashLoaderReport::PassOn(const std::string& line)
{
    if (line.empty() || line.find("DOWNLOADING") != std::string::npos)
        return;
    m_out << "   " << line << '\n';
    if (!m_downloading && line.rfind(WRITE_START, 0) == 0)
    {
        m_downloading = true;
        m_out << " DOWNLOADING ...\n";
    }
}

bool FlashLoaderReport::RunEnded(ChildProcessResult result)
{
    PassOn(m_partLine);
    m_partLine.clear();
    switch (result)
    {
    case CHILD_FINISHED:
        return true;
    case CHILD_NOT_STARTED:
        m_out << " stm32flash cannot be started [KO]\n" << std::flush;
        return false;
    case CHILD_FAILED:
        m_out << " stm32flash failed [KO]\n" << std::flush;
        return false;
    case CHILD_TIMED_OUT:
        m_out << " stm32flash did not end in time [KO]\n" << std::flush;
        return false;
    }
    return false;
}

int FlashLoaderReport::Completed()
{
    if (!m_downloading)
    {
        m_out << " Nothing was downloaded [KO]\n" << std::flush;
        return FLASH_LOADER_EXIT_FAILED;
    }
    m_out << " Download completed [OK]\n" << std::flush;
    return FLASH_LOADER_EXIT_OK;
}

int FlashLoaderReport::Refused(const std::string& reason)
{
    m_out << " Wrong command line: " << reason << " [KO]\n" << std::flush;
    return FLASH_LOADER_EXIT_REFUSED;
}
