#include "platform/serial/loader/FlashLoaderRequest.h"

#include <cstdio>
#include <set>

namespace
{
// The loader's options, as the worker writes them and the loader reads them.
const char CONNECT[] = "-c";
const char PORT[] = "--pn";
const char BAUD_RATE[] = "--br";
const char TARGET[] = "-i";
const char ERASE[] = "-e";
const char ERASE_ALL[] = "--all";
const char DOWNLOAD[] = "-d";
const char ADDRESS[] = "--a";
const char FIRMWARE_FILE[] = "--fn";

const char* const g_baudRates[] = {"9600", "19200", "38400", "57600", "115200"};
// The chip layouts the loader knows by name; stm32flash reads the layout from the chip itself.
const char* const g_targets[] = {"STM32F1_Med-density_128K"};

template <size_t N> bool Listed(const char* const (&table)[N], const std::string& value)
{
    for (const char* entry : table)
    {
        if (value == entry)
            return true;
    }
    return false;
}

bool IsHexNumber(const std::string& text)
{
    return !text.empty() && text.size() <= 8 &&
           text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

bool IsDeviceNode(const std::string& text)
{
    return text.rfind("/dev/", 0) == 0 && text.size() > 5 && text.find("..") == std::string::npos;
}

// Reads the command line one option at a time.
class CommandLineReader
{
public:
    CommandLineReader(const std::vector<std::string>& arguments, FlashLoaderRequest& request)
        : m_arguments(arguments), m_request(request)
    {
    }
    bool Read(std::string& refusal);

private:
    bool TakeValue(const std::string& option, std::string& value);
    bool Option(const std::string& option);
    bool Check();

    const std::vector<std::string>& m_arguments;
    FlashLoaderRequest& m_request;
    size_t m_at = 0;
    std::set<std::string> m_seen;
    std::string m_refusal;
};

bool CommandLineReader::TakeValue(const std::string& option, std::string& value)
{
    if (m_at >= m_arguments.size())
    {
        m_refusal = option + " without a value";
        return false;
    }
    value = m_arguments[m_at++];
    return true;
}

bool CommandLineReader::Option(const std::string& option)
{
    if (!m_seen.insert(option).second)
    {
        m_refusal = option + " given twice";
        return false;
    }
    std::string value;
    if (option == CONNECT || option == DOWNLOAD)
        return true;
    if (option == ERASE)
    {
        if (m_at >= m_arguments.size() || m_arguments[m_at] != ERASE_ALL)
        {
            m_refusal = std::string(ERASE) + " without " + ERASE_ALL;
            return false;
        }
        ++m_at;
        m_request.eraseAll = true;
        return true;
    }
    if (!TakeValue(option, value))
        return false;
    if (option == PORT && IsDeviceNode(value))
        m_request.portNode = value;
    else if (option == BAUD_RATE && Listed(g_baudRates, value))
        m_request.baudRate = value;
    else if (option == TARGET && Listed(g_targets, value))
        m_request.target = value;
    else if (option == ADDRESS && IsHexNumber(value))
        m_request.address = std::stoul(value, nullptr, 16);
    else if (option == FIRMWARE_FILE && value.rfind('/', 0) == 0)
        m_request.firmwarePath = value;
    else
    {
        m_refusal = "unknown option or value: " + option + " " + value;
        return false;
    }
    return true;
}

bool CommandLineReader::Check()
{
    for (const char* needed : {CONNECT, PORT, BAUD_RATE, TARGET, DOWNLOAD, ADDRESS, FIRMWARE_FILE})
    {
        if (!m_seen.count(needed))
        {
            m_refusal = std::string("no ") + needed;
            return false;
        }
    }
    return true;
}

bool CommandLineReader::Read(std::string& refusal)
{
    bool good = true;
    while (good && m_at < m_arguments.size())
        good = Option(m_arguments[m_at++]);
    good = good && Check();
    refusal = good ? std::string() : m_refusal;
    return good;
}
} // namespace

bool ParseFlashLoaderCommandLine(const std::vector<std::string>& arguments, FlashLoaderRequest& request,
                                 std::string& refusal)
{
    request = FlashLoaderRequest();
    return CommandLineReader(arguments, request).Read(refusal);
}

std::vector<std::string> FlashLoaderArguments(const FlashLoaderRequest& request)
{
    char address[16];
    std::snprintf(address, sizeof address, "%lX", request.address);
    std::vector<std::string> arguments = {CONNECT,          PORT,   request.portNode, BAUD_RATE,
                                          request.baudRate, TARGET, request.target};
    if (request.eraseAll)
        arguments.insert(arguments.end(), {ERASE, ERASE_ALL});
    arguments.insert(arguments.end(), {DOWNLOAD, ADDRESS, address, FIRMWARE_FILE, request.firmwarePath});
    return arguments;
}

std::vector<std::vector<std::string>> Stm32FlashRuns(const FlashLoaderRequest& request,
                                                     const std::string& serialMode)
{
    char address[16];
    std::snprintf(address, sizeof address, "0x%08lX", request.address);
    std::vector<std::vector<std::string>> runs;
    if (request.eraseAll)
        runs.push_back({"-b", request.baudRate, "-m", serialMode, "-o", request.portNode});
    std::vector<std::string> write = {"-b", request.baudRate, "-m", serialMode};
    if (request.eraseAll)
        write.push_back("-c");
    write.insert(write.end(), {"-w", request.firmwarePath, "-v", "-S", address, request.portNode});
    runs.push_back(write);
    return runs;
}
