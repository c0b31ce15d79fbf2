// The serial flash loader of the serial-controller product: started by the
// flashing worker with the loader's command line, it programs the controller
// chip with an Intel HEX file through stm32flash (erase all, write, verify) and reports as the worker
// expects (FlashLoaderReport.h). stm32flash is started from an argument
// vector, never through a shell.
#include "platform/serial/loader/FlashLoaderReport.h"
#include "platform/serial/loader/FlashLoaderRequest.h"
#include "platform/serial/loader/IntelHexCheck.h"

#include <iostream>

namespace
{
// Below the worker's own limit, so that a stuck run ends here first.
constexpr DWORD STM32FLASH_RUN_LIMIT_MS = 240000;

std::vector<CString> ToCStrings(const std::vector<std::string>& texts)
{
    return std::vector<CString>(texts.begin(), texts.end());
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
    for (const std::vector<std::string>& run : Stm32FlashRuns(request, FLASH_LOADER_SERIAL_MODE))
    {
        ChildProcessResult result =
            RunChildProcess(STM32FLASH_PROGRAM, ToCStrings(run), STM32FLASH_RUN_LIMIT_MS,
                            [&report](const char* bytes, size_t count) { report.Feed(bytes, count); });
        if (!report.RunEnded(result))
            return report.Failed();
    }
    return report.Completed();
}
