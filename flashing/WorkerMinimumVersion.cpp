/*
 * Checks the device's hardware answer and the package file's name before anything is opened. It
 * then runs the preamble with the table-A entries and the lenient model-code check, and hands a
 * verified package to the two-interface transfer. A version that fails the check ends the run
 * through EndWorkerFailed with only the not-supported notice and tag [0], so there are no preamble
 * texts and no settings archive.
 */
#include "flashing/WorkerMinimumVersion.h"

#include "device/HidTransport.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "flashing/WorkerTwoInterface.h"
#include "model/FirmwareVersion.h"
#include "text/StatusTexts.h"
#include "text/UiLanguage.h"

#include <cstdlib>

namespace
{
constexpr BYTE CMD_READ_WORDS = 3;
constexpr BYTE KEY_HARDWARE = 5;
constexpr int ANSWER_VALUE_BYTE = 5;
constexpr int MINIMUM_MAJOR = 1;
constexpr int MINIMUM_MINOR = 7;
constexpr int MINIMUM_THIRD = 5;
constexpr int HEADER_NAME_END = 24;
constexpr int LANGUAGE_SUFFIX_SPAN = 3;

// The device's answer to command 3 with key 5 (the low byte of the first
// word); 0 when it does not answer twice.
int QueryHardwareValue()
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = CMD_READ_WORDS;
    request[2] = KEY_HARDWARE;
    HidCommandResponse answer{};
    HANDLE& handle = RunContext().device->m_hidHandle;
    // A second exchange is tried only when the first fails, and the answer's words are swapped
    // before byte 5 is read.
    if (!HidExchange(handle, request, answer) && !HidExchange(handle, request, answer))
        return 0;
    SwapResponseWords(answer);
    return answer[ANSWER_VALUE_BYTE];
}

BOOL NeedsMinimumVersion(int value)
{
    return value == 16 || value == 27;
}

// The header's first 24 bytes hold a name and nothing but zeros after it.
BOOL HasCleanHeaderName(const FirmwarePackage& package)
{
    const std::vector<BYTE>& bytes = package.GetBytes();
    int position = 0;
    // The scan stops at the first zero or at byte 24, and the check starts one past it. A name
    // that fills all 24 bytes leaves position 25, so nothing is checked.
    while (position < HEADER_NAME_END && bytes[position] != 0)
        ++position;
    for (++position; position < HEADER_NAME_END; ++position)
    {
        if (bytes[position] != 0)
            return FALSE;
    }
    return TRUE;
}

BOOL AcceptsModelCode(const FirmwarePackage& package, int)
{
    // Without a clean name any model code passes; only a clean name narrows it to 0, 0x4210 or
    // 0x4220. The product id is not consulted.
    if (!HasCleanHeaderName(package))
        return TRUE;
    int modelCode = package.GetModelCode();
    return modelCode == 0 || modelCode == 0x4210 || modelCode == 0x4220;
}

int LeadingNumber(const CString& field)
{
    int value = 0;
    // Accumulation stops at the first non-digit or once the value reaches 100000000, which keeps
    // it inside int. For example "12abc" gives 12 and "" gives 0.
    for (int i = 0; i < field.GetLength() && field[i] >= '0' && field[i] <= '9' && value < 100000000; ++i)
        value = value * 10 + (field[i] - '0');
    return value;
}

// The run ends with the notice alone, before the package is opened.
void ReportVersionNotSupported()
{
    {
        WorkerJobAccess job = WorkerJob();
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            job->m_messages.Set(language,
                                CString::Formatted("%s.[0]", GetTextFirmwareVersionNotSupported(language)));
    }
    EndWorkerFailed();
}

BOOL FirmwareVersionAccepted()
{
    int major = 0;
    int minor = 0;
    int third = 0;
    // A file name with no readable version passes; otherwise the comparison with 1.7.5 must give 0
    // or more.
    return !ReadPackageNameVersion(WorkerJob()->m_packagePath, major, minor, third) ||
           CompareVersionTriple(major, minor, third, MINIMUM_MAJOR, MINIMUM_MINOR, MINIMUM_THIRD) >= 0;
}
} // namespace

BOOL ReadPackageNameVersion(const CString& path, int& major, int& minor, int& third)
{
    // Paths may carry either separator.
    int slash = path.ReverseFind('/');
    int backslash = path.ReverseFind('\\');
    CString name = path.Mid((slash > backslash ? slash : backslash) + 1);
    name.TrimRight(".img");
    CString tail = name.Right(LANGUAGE_SUFFIX_SPAN);
    // Only a '-' or '_' among the last three characters cuts a suffix, from the last such
    // separator on: "x-v1.7.5-fr" becomes "x-v1.7.5".
    if (tail.Find('-') >= 0)
        name = name.Left(name.ReverseFind('-'));
    else if (tail.Find('_') >= 0)
        name = name.Left(name.ReverseFind('_'));
    CString core = name.Mid(name.ReverseFind('v') + 1);
    if (core.Find('.') < 0)
        return FALSE;
    // Fields between dots, empty ones included; a missing field counts 0.
    int* numbers[] = {&major, &minor, &third};
    int start = 0;
    // For core "1.7": major is 1, the dot moves start to 2, minor is 7, no further dot sets start
    // to -1, and third is 0.
    for (int* number : numbers)
    {
        *number = start < 0 ? 0 : LeadingNumber(core.Mid(start));
        int dot = start < 0 ? -1 : core.Find('.', start);
        start = dot < 0 ? -1 : dot + 1;
    }
    return TRUE;
}

UINT HidMinimumVersionUpdateThreadProc(LPVOID)
{
    // The file name is read only for the answers 16 or 27; a device that never answers gives 0 and
    // skips the check.
    if (NeedsMinimumVersion(QueryHardwareValue()) && !FirmwareVersionAccepted())
    {
        ReportVersionNotSupported();
        return 0;
    }
    PackageRules rules;
    rules.table = PACKAGE_TABLE_A;
    rules.acceptsModelCode = AcceptsModelCode;
    FirmwarePackage package;
    if (WorkerPreamble(package, rules))
        RunTwoInterfaceTransfer(package, PACKAGE_TABLE_A);
    return 0;
}
