// The serial flash loader: its command line read and turned into stm32flash
// runs, its report of what stm32flash says, and the loader program itself
// running the real stm32flash against a simulated STM32 boot loader on a
// pseudo-terminal.
#include "platform/serial/ChildProcess.h"
#include "platform/serial/loader/FlashLoaderReport.h"
#include "platform/serial/loader/FlashLoaderRequest.h"
#include "tests/support/SimulatedStm32BootLoader.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{
using Arguments = std::vector<std::string>;

// The command line the flashing worker gives the loader.
Arguments WorkerCommandLine(const std::string& port, const std::string& file)
{
    return {"-c", "--pn",  port, "--br", "115200",  "-i",   "STM32F1_Med-density_128K",
            "-e", "--all", "-d", "--a",  "8000000", "--fn", file};
}

Arguments Replaced(Arguments arguments, const std::string& option, const std::string& value)
{
    auto at = std::find(arguments.begin(), arguments.end(), option);
    *(at + 1) = value;
    return arguments;
}

Arguments Without(Arguments arguments, const std::string& option, size_t count)
{
    auto at = std::find(arguments.begin(), arguments.end(), option);
    arguments.erase(at, at + static_cast<std::ptrdiff_t>(count));
    return arguments;
}

TEST(FlashLoaderRequestTest, TheWorkersCommandLineBecomesAMassEraseThenAVerifiedWriteAtTheAddress)
{
    const std::string file = "/home/ilse/.local/share/dm/my \"hex\" file;$HOME.hex";
    FlashLoaderRequest request;
    std::string refusal;
    ASSERT_TRUE(ParseFlashLoaderCommandLine(WorkerCommandLine("/dev/ttyUSB7", file), request, refusal))
        << refusal;
    EXPECT_EQ(Stm32FlashRuns(request, "8e1"),
              (std::vector<Arguments>{{"-b", "115200", "-m", "8e1", "-o", "/dev/ttyUSB7"},
                                      {"-b", "115200", "-m", "8e1", "-c", "-w", file, "-v", "-S",
                                       "0x08000000", "/dev/ttyUSB7"}}));
}

TEST(FlashLoaderRequestTest, EverythingElseIsRefusedWithItsReason)
{
    const Arguments good = WorkerCommandLine("/dev/ttyUSB0", "/tmp/a.hex");
    Arguments unknown = good;
    unknown.push_back("-x");
    Arguments twice = good;
    twice.insert(twice.end(), {"--pn", "/dev/ttyUSB1"});
    Arguments noValue = Without(good, "--fn", 2);
    noValue.push_back("--fn");
    const struct
    {
        const char* name;
        Arguments arguments;
        const char* reason;
    } rows[] = {
        {"a COM port", Replaced(good, "--pn", "COM3"), "--pn COM3"},
        {"a port outside /dev", Replaced(good, "--pn", "/dev/../etc/passwd"), "--pn"},
        {"a port that is an option", Replaced(good, "--pn", "-o"), "--pn -o"},
        {"an unknown rate", Replaced(good, "--br", "115201"), "--br"},
        {"an unknown target", Replaced(good, "-i", "STM32F4_1024K"), "-i"},
        {"a relative file", Replaced(good, "--fn", "a.hex"), "--fn a.hex"},
        {"an address that is no number", Replaced(good, "--a", "0x800"), "--a"},
        {"no file", Without(good, "--fn", 2), "no --fn"},
        {"no port", Without(good, "--pn", 2), "no --pn"},
        {"no download", Without(good, "-d", 1), "no -d"},
        {"erase without --all", Without(good, "--all", 1), "-e without --all"},
        {"an unknown option", unknown, "-x"},
        {"an option twice", twice, "--pn given twice"},
        {"a last option without its value", noValue, "--fn without a value"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        FlashLoaderRequest request;
        std::string refusal;
        EXPECT_FALSE(ParseFlashLoaderCommandLine(row.arguments, request, refusal));
        EXPECT_NE(refusal.find(row.reason), std::string::npos) << refusal;
    }
}

// What stm32flash writes while it erases and then writes a file, as pieces
// cut anywhere.
const char* const g_stm32flashPieces[] = {
    "stm32flash 0.7\n\nUsing Parser : Intel HEX\nDevice ID    : 0x0410 (STM32F10xxx Medium-d",
    "ensity)\nWrite to me",
    "mory\nErasing memory\n\rWrote and verified address 0x08000010 (50.00%)",
    "\rWrote and verified address 0x08000020 (100.00%) Done.\n\n",
};

TEST(FlashLoaderReportTest, PassesTheOutputOnLineByLineAndSaysDownloadingOnceTheWriteBegins)
{
    std::ostringstream out;
    FlashLoaderReport report(out);
    for (const char* piece : g_stm32flashPieces)
        report.Feed(piece, std::char_traits<char>::length(piece));
    EXPECT_TRUE(report.RunEnded(CHILD_FINISHED));
    EXPECT_EQ(report.Completed(), FLASH_LOADER_EXIT_OK);
    EXPECT_EQ(out.str(), "   stm32flash 0.7\n"
                         "   Using Parser : Intel HEX\n"
                         "   Device ID    : 0x0410 (STM32F10xxx Medium-density)\n"
                         "   Write to memory\n"
                         " DOWNLOADING ...\n"
                         "   Erasing memory\n"
                         "   Wrote and verified address 0x08000010 (50.00%)\n"
                         "   Wrote and verified address 0x08000020 (100.00%) Done.\n"
                         " Download completed [OK]\n");
}

TEST(FlashLoaderReportTest, EveryOtherEndIsAFailureAndNoLineOfStm32flashCanSayDownloading)
{
    const struct
    {
        ChildProcessResult result;
        const char* last;
    } rows[] = {
        {CHILD_NOT_STARTED, " stm32flash cannot be started [KO]\n"},
        {CHILD_FAILED, " stm32flash failed [KO]\n"},
        {CHILD_TIMED_OUT, " stm32flash did not end in time [KO]\n"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.last);
        std::ostringstream out;
        FlashLoaderReport report(out);
        const std::string text = "Failed to init device.\nDOWNLOADING faked";
        report.Feed(text.data(), text.size());
        EXPECT_FALSE(report.RunEnded(row.result));
        EXPECT_EQ(out.str(), std::string("   Failed to init device.\n") + row.last);
    }
    std::ostringstream out;
    FlashLoaderReport report(out);
    EXPECT_TRUE(report.RunEnded(CHILD_FINISHED));
    EXPECT_EQ(report.Completed(), FLASH_LOADER_EXIT_FAILED) << "a run that never wrote downloaded nothing";
}

// The loader program with the real stm32flash, against the simulated chip.
class FlashLoaderProgramTest : public ::testing::Test
{
protected:
    static constexpr DWORD RUN_LIMIT_MS = 120000;

    ChildProcessResult RunLoader(const Arguments& arguments)
    {
        m_output.clear();
        return RunChildProcess(PTY_FLASH_LOADER_PATH,
                               std::vector<CString>(arguments.begin(), arguments.end()), RUN_LIMIT_MS,
                               m_output);
    }
    std::string HexFile()
    {
        // 20 bytes at 0x08000000 (an extended linear address record first), then the end record.
        m_folder.WriteFile("can fw.hex", ":020000040800F2\r\n"
                                         ":100000000102030405060708090A0B0C0D0E0F1068\r\n"
                                         ":04001000A1B2C3D402\r\n"
                                         ":00000001FF\r\n");
        return m_folder.File("can fw.hex").str();
    }
    static const std::vector<uint8_t>& HexBytes()
    {
        static const std::vector<uint8_t> bytes = {1,  2,  3,  4,  5,  6,  7,    8,    9,    10,
                                                   11, 12, 13, 14, 15, 16, 0xA1, 0xB2, 0xC3, 0xD4};
        return bytes;
    }

    TempFolder m_folder;
    std::string m_output;
};

TEST_F(FlashLoaderProgramTest, ErasesTheWholeChipWritesTheFileAndVerifiesIt)
{
    SimulatedStm32BootLoader chip;
    ASSERT_EQ(RunLoader(WorkerCommandLine(chip.PortNode(), HexFile())), CHILD_FINISHED) << m_output;

    std::vector<uint8_t> flash = chip.Flash();
    EXPECT_TRUE(std::equal(HexBytes().begin(), HexBytes().end(), flash.begin()));
    EXPECT_TRUE(std::all_of(flash.begin() + static_cast<std::ptrdiff_t>(HexBytes().size()), flash.end(),
                            [](uint8_t byte) { return byte == 0xFF; }));
    EXPECT_GE(chip.ErasedPages(), 128) << "the whole chip";
    // One init, the mass erase, then writes and the read-back of the verify.
    std::vector<uint8_t> commands = chip.Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(std::count(commands.begin(), commands.end(), 0x7F), 1);
    auto erase = std::find(commands.begin(), commands.end(), 0x43);
    auto write = std::find(commands.begin(), commands.end(), 0x31);
    auto read = std::find(commands.begin(), commands.end(), 0x11);
    EXPECT_TRUE(erase < write && write < read) << m_output;

    const size_t downloading = m_output.find(" DOWNLOADING ...\n");
    ASSERT_NE(downloading, std::string::npos) << m_output;
    EXPECT_EQ(m_output.find("DOWNLOADING", downloading + 2), std::string::npos);
    EXPECT_EQ(m_output.rfind(" Opening Port " + chip.PortNode() + " at 115200 baud\n", 0), 0u) << m_output;
    EXPECT_LT(m_output.find(" ERASING ...\n"), downloading);
    EXPECT_NE(m_output.find("Wrote and verified address 0x08000014"), std::string::npos) << m_output;
    EXPECT_EQ(m_output.substr(m_output.size() - 25), " Download completed [OK]\n");
}

TEST_F(FlashLoaderProgramTest, AChipThatFailsOrAFileThatIsNoHexFileEndsInAFailure)
{
    const struct
    {
        const char* name;
        SimulatedStm32BootLoader::Fault fault;
        const char* file; // nullptr: a good hex file
        bool downloading; // the write had begun
    } rows[] = {
        {"no answer", SimulatedStm32BootLoader::Fault::Silent, nullptr, false},
        {"writes refused", SimulatedStm32BootLoader::Fault::RefuseWrites, nullptr, true},
        {"read-back differs", SimulatedStm32BootLoader::Fault::CorruptReadBack, nullptr, true},
        {"no file", SimulatedStm32BootLoader::Fault::None, "", false},
        {"a wrong checksum", SimulatedStm32BootLoader::Fault::None, ":0100000001FF\r\n:00000001FF\r\n",
         false},
        {"raw bytes", SimulatedStm32BootLoader::Fault::None, "\x01\x02\x03", false},
        {"no end record", SimulatedStm32BootLoader::Fault::None, ":0100000001FE\r\n", false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        SimulatedStm32BootLoader chip(row.fault);
        std::string file = HexFile();
        if (row.file && *row.file)
            m_folder.WriteFile("can fw.hex", row.file);
        else if (row.file)
            file = m_folder.File("none.hex").str();
        EXPECT_EQ(RunLoader(WorkerCommandLine(chip.PortNode(), file)), CHILD_FAILED) << m_output;
        EXPECT_EQ(m_output.find("DOWNLOADING") != std::string::npos, row.downloading) << m_output;
        EXPECT_EQ(m_output.substr(m_output.size() - 5), "[KO]\n") << m_output;
        EXPECT_EQ(m_output.find("[OK]"), std::string::npos) << m_output;
        if (row.file)
        {
            EXPECT_TRUE(chip.Commands().empty()) << "nothing started";
        }
    }
}
} // namespace
