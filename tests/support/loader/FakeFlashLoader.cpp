// A stand-in for the serial flash loader, for the tests. Started as
// "<path> <options...> --fn <file>", it writes its arguments, one a line, to
// "<path>.args" and a copy of the --fn file to "<path>.fn", then behaves as
// the first word of "<path>.mode" says (no file: ok):
//   ok    prints the loader's progress, "DOWNLOADING" among it, and ends with 0;
//         a --fn file that cannot be read ends with 1 before downloading
//   fail  prints an error without downloading and ends with 1
//   hang  prints the progress up to "DOWNLOADING", then never ends
//   late-fail  prints the progress up to "DOWNLOADING", then an error, and ends with 1
#include "platform/serial/loader/FlashLoaderRequest.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace
{
std::string ReadMode(const std::string& self)
{
    std::ifstream file(self + ".mode");
    std::string mode;
    return file >> mode ? mode : "ok";
}

void RecordArguments(const std::string& self, const std::vector<std::string>& arguments)
{
    std::ofstream file(self + ".args", std::ios::trunc);
    for (const std::string& argument : arguments)
        file << argument << '\n';
}

// Copies the --fn file, read from the command line as the real loader reads
// it; false when there is none or it cannot be read.
bool CopyFirmwareFile(const std::string& self, const std::vector<std::string>& arguments)
{
    FlashLoaderRequest request;
    std::string refusal;
    if (!ParseFlashLoaderCommandLine(arguments, request, refusal) ||
        !std::filesystem::is_regular_file(request.firmwarePath))
        return false;
    std::ifstream in(request.firmwarePath, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(self + ".fn", std::ios::binary | std::ios::trunc) << bytes;
    return true;
}

void PrintOpening()
{
    std::cout << "\n STM32 Flash Loader command line\n\n Opening Port                             [OK]\n"
              << " Activating device                        [OK]\n ERASING ... \n Erasing all pages [OK]\n"
              << std::flush;
}
} // namespace

int main(int argc, char** argv)
{
    std::string self = argv[0];
    std::vector<std::string> arguments(argv + 1, argv + argc);
    RecordArguments(self, arguments);
    std::string mode = ReadMode(self);
    if (mode == "fail")
    {
        std::cout << "\n Opening Port                             [KO]\n Cannot open the com port\n"
                  << std::flush;
        std::cerr << "Error: no answer from the device\n";
        return 1;
    }
    bool haveFile = CopyFirmwareFile(self, arguments);
    PrintOpening();
    if (!haveFile)
    {
        std::cout << " Cannot open the firmware file\n" << std::flush;
        return 1;
    }
    std::cout << " DOWNLOADING ... \n" << std::flush;
    if (mode == "late-fail")
    {
        std::cout << " Verify failed [KO]\n" << std::flush;
        return 1;
    }
    if (mode == "hang")
    {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    std::cout << " Downloading page 0  [OK]\n Download completed [OK]\n" << std::flush;
    return 0;
}
