#include "tests/support/SimulatedStm32BootLoader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <termios.h>
#include <unistd.h>

namespace
{
constexpr uint8_t INIT = 0x7F;
constexpr uint8_t ACK = 0x79;
constexpr uint8_t NACK = 0x1F;
constexpr uint8_t BOOT_LOADER_VERSION = 0x22;
constexpr uint16_t PRODUCT_ID = 0x0410; // medium-density
constexpr uint32_t RAM_START = 0x20000000;
constexpr uint32_t RAM_SIZE = 20 * 1024;
constexpr int POLL_STEP_MS = 50;

enum Command : uint8_t
{
    GET = 0x00,
    GET_VERSION = 0x01,
    GET_ID = 0x02,
    READ_MEMORY = 0x11,
    GO = 0x21,
    WRITE_MEMORY = 0x31,
    ERASE = 0x43,
};
const uint8_t g_offered[] = {GET, GET_VERSION, GET_ID, READ_MEMORY, GO, WRITE_MEMORY, ERASE};

uint8_t Xor(const uint8_t* bytes, size_t count, uint8_t start = 0)
{
    for (size_t i = 0; i < count; ++i)
        start ^= bytes[i];
    return start;
}
} // namespace

SimulatedStm32BootLoader::SimulatedStm32BootLoader(Fault fault)
    : m_fault(fault), m_flash(FLASH_SIZE, 0xFF), m_ram(RAM_SIZE, 0)
{
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0 || !ptsname(m_master))
        throw std::runtime_error("no pseudo-terminal");
    m_portNode = ptsname(m_master);
    // Kept open so that the terminal stays up between the programs that use it.
    m_slave = open(m_portNode.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios raw{};
    if (m_slave < 0 || tcgetattr(m_slave, &raw) != 0)
        throw std::runtime_error("the pseudo-terminal cannot be opened");
    cfmakeraw(&raw);
    tcsetattr(m_slave, TCSANOW, &raw);
    m_thread = std::thread([this] { Serve(); });
}

SimulatedStm32BootLoader::~SimulatedStm32BootLoader()
{
    m_stop = true;
    m_thread.join();
    close(m_slave);
    close(m_master);
}

std::vector<uint8_t> SimulatedStm32BootLoader::Commands() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_commands;
}

std::vector<uint8_t> SimulatedStm32BootLoader::Flash() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_flash;
}

int SimulatedStm32BootLoader::ErasedPages() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_erasedPages;
}

bool SimulatedStm32BootLoader::ReadByte(uint8_t& byte)
{
    while (!m_stop)
    {
        pollfd watch{m_master, POLLIN, 0};
        if (poll(&watch, 1, POLL_STEP_MS) <= 0)
            continue;
        ssize_t got = read(m_master, &byte, 1);
        if (got == 1)
            return true;
        if (got < 0 && errno != EINTR && errno != EAGAIN && errno != EIO)
            return false;
    }
    return false;
}

bool SimulatedStm32BootLoader::ReadBytes(uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        if (!ReadByte(bytes[i]))
            return false;
    }
    return true;
}

void SimulatedStm32BootLoader::Send(const uint8_t* bytes, size_t count)
{
    while (count > 0)
    {
        ssize_t put = write(m_master, bytes, count);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return;
        bytes += put;
        count -= static_cast<size_t>(put);
    }
}

void SimulatedStm32BootLoader::Send(std::initializer_list<uint8_t> bytes)
{
    Send(bytes.begin(), bytes.size());
}

// Until the init byte the boot loader listens for nothing else; after it, the
// init byte is an ordinary (unknown) command.
void SimulatedStm32BootLoader::Serve()
{
    bool synced = false;
    uint8_t byte = 0;
    while (ReadByte(byte))
    {
        if (m_fault == Fault::Silent || (!synced && byte != INIT))
            continue;
        if (!synced)
        {
            synced = true;
            Record(INIT);
            Send({ACK});
            continue;
        }
        uint8_t complement = 0;
        if (!ReadByte(complement))
            return;
        if (static_cast<uint8_t>(byte ^ complement) != 0xFF)
        {
            Send({NACK});
            continue;
        }
        Record(byte);
        Answer(byte);
    }
}

void SimulatedStm32BootLoader::Record(uint8_t command)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_commands.push_back(command);
}

void SimulatedStm32BootLoader::Answer(uint8_t command)
{
    switch (command)
    {
    case GET:
        Send({ACK, static_cast<uint8_t>(sizeof g_offered), BOOT_LOADER_VERSION});
        Send(g_offered, sizeof g_offered);
        Send({ACK});
        return;
    case GET_VERSION:
        Send({ACK, BOOT_LOADER_VERSION, 0x00, 0x00, ACK});
        return;
    case GET_ID:
        Send({ACK, 1, PRODUCT_ID >> 8, PRODUCT_ID & 0xFF, ACK});
        return;
    case READ_MEMORY:
        return ReadMemory();
    case WRITE_MEMORY:
        return WriteMemory();
    case ERASE:
        return Erase();
    case GO:
        return Go();
    }
    Send({NACK});
}

// The opening of the commands that take an address: ACK to the command, then
// four address bytes, high first, and their XOR, answered with ACK when they
// check out and with NACK when not.
bool SimulatedStm32BootLoader::AcceptAddress(uint32_t& address)
{
    Send({ACK});
    uint8_t bytes[5];
    if (!ReadBytes(bytes, sizeof bytes) || Xor(bytes, 4) != bytes[4])
    {
        Send({NACK});
        return false;
    }
    address = uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
    Send({ACK});
    return true;
}

namespace
{
// The memory area that holds [address, address + count), or nullptr.
uint8_t* Area(std::vector<uint8_t>& flash, std::vector<uint8_t>& ram, uint32_t address, size_t count)
{
    if (address >= SimulatedStm32BootLoader::FLASH_START &&
        address - SimulatedStm32BootLoader::FLASH_START + count <= flash.size())
        return flash.data() + (address - SimulatedStm32BootLoader::FLASH_START);
    if (address >= RAM_START && address - RAM_START + count <= ram.size())
        return ram.data() + (address - RAM_START);
    return nullptr;
}
} // namespace

void SimulatedStm32BootLoader::ReadMemory()
{
    uint32_t address = 0;
    if (!AcceptAddress(address))
        return;
    uint8_t length[2];
    if (!ReadBytes(length, 2) || static_cast<uint8_t>(length[0] ^ length[1]) != 0xFF)
        return Send({NACK});
    const size_t count = size_t{length[0]} + 1;
    std::vector<uint8_t> bytes;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        const uint8_t* area = Area(m_flash, m_ram, address, count);
        if (!area)
            return Send({NACK});
        bytes.assign(area, area + count);
    }
    if (m_fault == Fault::CorruptReadBack)
        bytes[0] ^= 0x5A;
    Send({ACK});
    Send(bytes.data(), bytes.size());
}

void SimulatedStm32BootLoader::WriteMemory()
{
    uint32_t address = 0;
    if (!AcceptAddress(address))
        return;
    uint8_t length = 0;
    uint8_t data[256];
    uint8_t checksum = 0;
    if (!ReadByte(length) || !ReadBytes(data, size_t{length} + 1) || !ReadByte(checksum))
        return;
    const size_t count = size_t{length} + 1;
    if (Xor(data, count, length) != checksum || m_fault == Fault::RefuseWrites)
        return Send({NACK});
    std::lock_guard<std::mutex> lock(m_lock);
    uint8_t* area = Area(m_flash, m_ram, address, count);
    if (!area)
        return Send({NACK});
    const bool inFlash = address >= FLASH_START && address < FLASH_START + FLASH_SIZE;
    for (size_t i = 0; i < count; ++i)
    {
        if (inFlash && area[i] != 0xFF)
            return Send({NACK}); // flash is written only where it was erased
    }
    std::copy(data, data + count, area);
    Send({ACK});
}

void SimulatedStm32BootLoader::Erase()
{
    Send({ACK});
    uint8_t count = 0;
    if (!ReadByte(count))
        return;
    std::vector<uint8_t> pages;
    if (count == 0xFF)
    {
        uint8_t checksum = 0;
        if (!ReadByte(checksum) || checksum != 0x00)
            return Send({NACK});
        for (uint32_t page = 0; page < FLASH_SIZE / PAGE_SIZE; ++page)
            pages.push_back(static_cast<uint8_t>(page));
    }
    else
    {
        pages.resize(size_t{count} + 1);
        uint8_t checksum = 0;
        if (!ReadBytes(pages.data(), pages.size()) || !ReadByte(checksum) ||
            Xor(pages.data(), pages.size(), count) != checksum)
            return Send({NACK});
    }
    std::lock_guard<std::mutex> lock(m_lock);
    for (uint8_t page : pages)
    {
        if (page >= FLASH_SIZE / PAGE_SIZE)
            return Send({NACK});
        std::fill_n(m_flash.begin() + page * PAGE_SIZE, PAGE_SIZE, 0xFF);
        ++m_erasedPages;
    }
    Send({ACK});
}

void SimulatedStm32BootLoader::Go()
{
    uint32_t address = 0;
    AcceptAddress(address);
}
