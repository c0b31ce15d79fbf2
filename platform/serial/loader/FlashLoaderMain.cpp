// The serial flash loader of the serial-controller product: started by the
// flashing worker with the loader's command line, it programs the controller
// chip with an Intel HEX file through stm32flash (erase all, write, verify)
// and reports as the worker expects (FlashLoaderReport.h). stm32flash is
// started from argument vectors, never through a shell.
#include "platform/serial/loader/FlashLoaderReport.h"
#include "platform/serial/loader/FlashLoaderRequest.h"
#include "platform/serial/loader/IntelHexCheck.h"

#include <chrono>
#include <iostream>

namespace
{
// For all stm32flash runs together; below the worker's own limit, so that a
// stuck run is ended here, with stm32flash, rather than by the worker.
constexpr std::chrono::milliseconds STM32FLASH_TIME_LIMIT(240000);

std::vector<CString> ToCStrings(const std::vector<std::string>& texts)
{
    return std::vector<CString>(texts.begin(), texts.end());
}

DWORD MillisecondsLeft(std::chrono::steady_clock::time_point deadline)
{
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<DWORD>(left.count()) : 1;
}
} // namespace

int main(int argc, char** argv)
{
    FlashLoaderReport report(std::cout);
    FlashLoaderRequest request;
    std::string refusal;
    if (!ParseFlashLoaderCommandLine(std::vector<std::string>(argv + 1, argv + argc), request, refusal))
        return report.Refused(refusal);
    if (!CheckIntelHexFile(request.firmwarePath, refusal))
        return report.Refused(refusal);
    report.Opening(request);
    const auto deadline = std::chrono::steady_clock::now() + STM32FLASH_TIME_LIMIT;
    for (const std::vector<std::string>& run : Stm32FlashRuns(request, FLASH_LOADER_SERIAL_MODE))
    {
        ChildProcessResult result =
            RunChildProcess(STM32FLASH_PROGRAM, ToCStrings(run), MillisecondsLeft(deadline),
                            [&report](const char* bytes, size_t count) { report.Feed(bytes, count); });
        if (!report.RunEnded(result))
            return report.Failed();
    }
    return report.Completed();
}
