// The serial flash loader that programs the serial-controller product's
// controller chip: where it lives, how long a run may take, and its command
// line. The loader is started directly from an argument vector, so no path or
// port text can change what runs.
#pragma once

#include "platform/core/CString.h"

#include <vector>

// The loader's file name, and the folder it is installed in, relative to the
// folder of the program file (bin/ and libexec/ under one prefix; the build
// tree is laid out the same way). Unlike the program folder, which holds the
// user's data, this place holds what is installed with the program.
constexpr const char* FLASH_LOADER_FILE_NAME = "STMFlashLoader.exe";
constexpr const char* FLASH_LOADER_FOLDER = "../libexec/TarvoVelmixDeviceManager";
// A loader run that has not ended after this long is killed and counts as failed.
constexpr DWORD FLASH_LOADER_TIME_LIMIT_MS = 300000;

// The loader to start: the set path, or FLASH_LOADER_FILE_NAME in FLASH_LOADER_FOLDER.
CString GetFlashLoaderPath();
DWORD GetFlashLoaderTimeLimit();
// An empty path restores the installed loader; 0 restores FLASH_LOADER_TIME_LIMIT_MS.
void SetFlashLoaderSettings(const CString& path, DWORD timeLimitMs);

// The loader's arguments after its own name: the converter's serial port
// device node, 115200 baud, the STM32F1 medium-density 128K target, erase all,
// download at 0x8000000 the file at firmwarePath. Written by the loader's own
// FlashLoaderArguments, so both sides know one set of option names.
std::vector<CString> FlashLoaderCommandLine(const CString& portNode, const CString& firmwarePath);
