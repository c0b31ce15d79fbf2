// A pseudo-terminal answered as the serial boot loader of an STM32F1
// medium-density chip (128 KiB of flash in 1 KiB pages at 0x08000000, 20 KiB
// of RAM) answers on its USART: the init byte 0x7F and the commands Get, Get
// Version, Get ID, Read Memory, Write Memory, Erase and Go, each with its
// complement and checksums. Before the init byte nothing is answered; after
// it, a second init byte is taken for a command, as the chip takes it. Flash
// starts erased (0xFF); a write to flash that is not erased is refused as the
// chip refuses it, so a writer that forgets to erase fails here too. A thread
// answers until the object is destroyed.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class SimulatedStm32BootLoader
{
public:
    enum class Fault
    {
        None,
        Silent,          // never answers
        RefuseWrites,    // NACK to every Write Memory
        CorruptReadBack, // Read Memory answers with its first byte changed
    };

    static constexpr uint32_t FLASH_START = 0x08000000;
    static constexpr uint32_t FLASH_SIZE = 128 * 1024;
    static constexpr uint32_t PAGE_SIZE = 1024;

    explicit SimulatedStm32BootLoader(Fault fault = Fault::None);
    ~SimulatedStm32BootLoader();
    SimulatedStm32BootLoader(const SimulatedStm32BootLoader&) = delete;
    SimulatedStm32BootLoader& operator=(const SimulatedStm32BootLoader&) = delete;

    // The device node a serial program opens ("/dev/pts/N").
    const std::string& PortNode() const { return m_portNode; }
    // The command bytes received, in order (0x7F for the init byte).
    std::vector<uint8_t> Commands() const;
    // A copy of the flash.
    std::vector<uint8_t> Flash() const;
    // Pages erased so far, counting a mass erase as every page.
    int ErasedPages() const;

private:
    void Serve();
    void Record(uint8_t command);
    bool ReadByte(uint8_t& byte);
    bool ReadBytes(uint8_t* bytes, size_t count);
    void Send(std::initializer_list<uint8_t> bytes);
    void Send(const uint8_t* bytes, size_t count);
    void Answer(uint8_t command);
    bool AcceptAddress(uint32_t& address);
    void ReadMemory();
    void WriteMemory();
    void Erase();
    void Go();

    Fault m_fault;
    int m_master = -1;
    int m_slave = -1;
    std::string m_portNode;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;
    std::vector<uint8_t> m_commands;
    std::vector<uint8_t> m_flash;
    std::vector<uint8_t> m_ram;
    int m_erasedPages = 0;
    std::thread m_thread;
};
