/*
 * Keeps the flash loader's path and time limit as lock-guarded settings with installed defaults,
 * and builds the loader's argument list for one serial port and one firmware file.
 */
#include "flashing/FlashLoaderCommandLine.h"

#include "platform/core/CCriticalSection.h"
#include "platform/core/CSingleLock.h"
#include "platform/core/ProgramFolder.h"
#include "platform/serial/loader/FlashLoaderRequest.h"

namespace
{
// Guards both settings, which SetFlashLoaderSettings changes together and each getter reads under
// the same lock.
CCriticalSection g_settingsLock;
CString g_loaderPath;
DWORD g_timeLimitMs = FLASH_LOADER_TIME_LIMIT_MS;
} // namespace

CString GetFlashLoaderPath()
{
    CSingleLock lock(&g_settingsLock, TRUE);
    if (!g_loaderPath.IsEmpty())
        return g_loaderPath;
    // The default is rebuilt from GetModuleFolder on each call rather than stored in g_loaderPath,
    // so a later empty setting returns it again.
    return AppendPath(AppendPath(GetModuleFolder(), FLASH_LOADER_FOLDER), FLASH_LOADER_FILE_NAME);
}

DWORD GetFlashLoaderTimeLimit()
{
    CSingleLock lock(&g_settingsLock, TRUE);
    return g_timeLimitMs;
}

void SetFlashLoaderSettings(const CString& path, DWORD timeLimitMs)
{
    CSingleLock lock(&g_settingsLock, TRUE);
    g_loaderPath = path;
    // The default is applied when the setting is stored, so GetFlashLoaderTimeLimit never returns
    // 0.
    g_timeLimitMs = timeLimitMs ? timeLimitMs : FLASH_LOADER_TIME_LIMIT_MS;
}

std::vector<CString> FlashLoaderCommandLine(const CString& portNode, const CString& firmwarePath)
{
    FlashLoaderRequest request;
    request.portNode = portNode.str();
    request.baudRate = "115200";
    request.target = "STM32F1_Med-density_128K";
    request.eraseAll = true;
    request.address = 0x8000000;
    request.firmwarePath = firmwarePath.str();
    const std::vector<std::string> arguments = FlashLoaderArguments(request);
    // Each std::string argument becomes a CString, kept in the same order.
    return std::vector<CString>(arguments.begin(), arguments.end());
}
