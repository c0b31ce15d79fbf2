// One simulated HID interface of a headset, speaking the maker's command and
// report protocols. Set up from a plain struct, answered by replaceable
// handlers per command, with switches for faults. Every byte it receives is
// recorded. All members may be called from any thread.
#pragma once

#include "platform/usb/HidBackend.h"
#include "platform/usb/MakerUsbVendorId.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class HidConnection;

struct SimulatedDeviceSetup
{
    WORD vendorId = MAKER_USB_VENDOR_ID;
    WORD productId = 0;
    WORD usagePage = 0xFF00;
    WORD usage = 1;
    WORD revision = 0x0100;
    // Empty: a path is made up.
    std::string path;
    // Command 1 answers these at bytes 3..10; report command 1 the first five.
    std::array<BYTE, 8> version{};
    // Command 2 answers these at bytes 3..8.
    std::array<BYTE, 6> address{};
    // Settings words by key: command 3 reads them (count at byte 4, big-endian
    // words from byte 5), command 4 writes them (count at byte 3, words from 4).
    std::map<BYTE, std::vector<WORD>> settings;
    // When set, command 3 with key 4 and no count answers this block at bytes
    // 3..66, and command 4 stores request bytes 2..65 as the new block.
    std::optional<std::array<BYTE, 64>> configBlock;
};

enum SimulatedOpenFault
{
    SIM_OPEN_OK,
    SIM_OPEN_NO_PERMISSION,
    SIM_OPEN_FAILS,
};

struct SimulatedFaults
{
    // Takes every request and never answers.
    bool noAnswer = false;
    // Every answer says busy, for ever.
    bool busyForever = false;
    // Report answers echo another command byte.
    bool wrongEcho = false;
    // Command answers come this many bytes short; report answers lose this
    // many payload bytes.
    int shortAnswerBytes = 0;
    SimulatedOpenFault openFault = SIM_OPEN_OK;
    // The first this many opens fail as SIM_OPEN_FAILS does.
    int failFirstOpens = 0;
    // Vanishes once it has received this many requests (writes and output
    // reports), before answering the last one; -1 never.
    int unplugAfterRequests = -1;
    // Once it has received this many requests, every further write fails (as
    // to a vanished device) while answers already queued are still read; -1 never.
    int refuseWritesAfterRequests = -1;
    // Each answer takes this long, through the platform clock. On a real
    // clock a read waits as the system's does, in poll(): a signal handler
    // run on the reading thread meanwhile makes the read fail.
    DWORD answerDelayMs = 0;
};

struct SimulatedTransfer
{
    enum Kind
    {
        WRITE,
        OUTPUT_REPORT,
    };
    Kind kind;
    std::vector<BYTE> bytes;
};

class SimulatedHidDevice : public std::enable_shared_from_this<SimulatedHidDevice>
{
public:
    // Fills the answer (zeroed, sized 67 or 65, report id in byte 0) from the
    // request and returns the status byte. Without a handler, commands 1 to 4
    // answer from the setup, 13 (ready poll) answers ready and any other
    // command is accepted.
    using CommandHandler = std::function<BYTE(SimulatedHidDevice& device, const std::vector<BYTE>& request,
                                              std::vector<BYTE>& answer)>;
    // Fills the answer data that follows echo and status; returns the status.
    using ReportHandler = std::function<BYTE(SimulatedHidDevice& device, const std::vector<BYTE>& report,
                                             std::vector<BYTE>& data)>;

    SimulatedHidDevice(std::shared_ptr<std::recursive_mutex> mutex, SimulatedDeviceSetup setup);

    HidInterfaceInfo Info() const;
    bool IsPresent() const;
    void Unplug();
    // Comes back (under its current product id); handles opened before stay dead.
    void Plug();
    void SetProductId(WORD productId);

    SimulatedFaults& Faults() { return m_faults; }
    SimulatedDeviceSetup& Setup() { return m_setup; }
    std::vector<WORD> SettingWords(BYTE key) const;
    std::array<BYTE, 64> ConfigBlock() const;

    void OnCommand(BYTE command, CommandHandler handler);
    void OnReport(BYTE command, ReportHandler handler);
    // Runs after every answer to the command, e.g. to make a companion appear.
    void AfterCommand(BYTE command, std::function<void()> action);
    // Each request of the command is answered busy this many times first.
    void AnswerBusy(BYTE command, int times);
    void AnswerReportBusy(BYTE command, int times);
    // Report answers are delivered in input reports of these payload sizes
    // (the rest in reports of up to 60 bytes), each after emptyPolls empty ones.
    void SplitReportAnswers(std::vector<int> sizes, int emptyPolls = 0);

    std::vector<SimulatedTransfer> Received() const;
    // Requests received with this command byte (byte 1 of a write, byte 2 of an output report).
    std::vector<std::vector<BYTE>> ReceivedCommands(BYTE command) const;
    // Opens tried on this device. OpenHidDevice opens a device twice: once to
    // check it can be opened, once for the caller.
    int OpenCount() const;

    std::unique_ptr<HidConnection> Open(HidOpenStatus& status);

    // Called by its connections.
    int Write(unsigned generation, const BYTE* data, size_t length);
    int Read(unsigned generation, BYTE* data, size_t length, DWORD timeoutMs);
    int SetOutputReport(unsigned generation, const BYTE* data, size_t length);
    int GetInputReport(unsigned generation, BYTE* data, size_t length);

private:
    bool IsAlive(unsigned generation) const;
    // Counts a received request; true when the device vanished with it.
    bool Receive(SimulatedTransfer::Kind kind, const BYTE* data, size_t length);
    std::vector<BYTE> AnswerCommand(const std::vector<BYTE>& request, BYTE& status);
    std::vector<BYTE> AnswerReport(const std::vector<BYTE>& report);
    void QueueReportPayload(std::vector<BYTE> payload);
    void RunAfterActions(BYTE command);

    std::shared_ptr<std::recursive_mutex> m_mutex;
    SimulatedDeviceSetup m_setup;
    SimulatedFaults m_faults;
    bool m_present = true;
    unsigned m_generation = 1;
    int m_openCount = 0;
    int m_requestCount = 0;
    std::map<BYTE, CommandHandler> m_commandHandlers;
    std::map<BYTE, ReportHandler> m_reportHandlers;
    std::multimap<BYTE, std::function<void()>> m_afterActions;
    std::map<BYTE, int> m_busyAnswers;
    std::map<BYTE, int> m_reportBusyAnswers;
    std::vector<int> m_chunkSizes;
    int m_emptyPolls = 0;
    std::vector<SimulatedTransfer> m_received;
    std::vector<std::vector<BYTE>> m_commandAnswers;
    std::vector<std::vector<BYTE>> m_inputReports;
    std::vector<BYTE> m_lastCommandAnswer;
    std::vector<BYTE> m_lastReportPayload;
};
