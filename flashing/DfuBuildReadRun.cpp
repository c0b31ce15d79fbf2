#include "flashing/DfuBuildReadRun.h"

#include "flashing/DfuDeviceLoop.h"
#include "platform/ui/CWnd.h"

#include <atomic>

namespace
{
std::atomic<LPARAM> g_lastNumber{0};
} // namespace

DfuBuildReadRun::DfuBuildReadRun(HWND reportTo) : m_reportTo(reportTo), m_number(++g_lastNumber) {}

DfuBuildReadRun::~DfuBuildReadRun()
{
    Join();
}

BOOL DfuBuildReadRun::IsReportOf(WPARAM code, LPARAM number) const
{
    return code == DFU_BUILD_READ_ENDED && number == m_number;
}

void DfuBuildReadRun::Run()
{
    // A stop asked before the read leaves the device unasked.
    m_read = !StopRequested() && ReadFirstDfuBuildDigits(m_digits);
    // A page that is gone by now drops the report.
    PostMessage(m_reportTo, WM_APP_DFU_BUILD_READ, DFU_BUILD_READ_ENDED, m_number);
}
