// The build of the first DFU device on the bus (ReadFirstDfuBuildDigits), read on
// a thread of its own: two builds of one product share its id, and the update
// page tells them apart by it once the server's list has arrived. The page is
// told with WM_APP_DFU_BUILD_READ; any moment is a safe point (a read only):
// a stop asked before the read leaves it out, and the run reports no digits.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/ReportMessages.h"

// The run's report, WM_APP_DFU_BUILD_READ: wParam DFU_BUILD_READ_ENDED, lParam the run's Number().

enum DfuBuildReadReport : WPARAM
{
    DFU_BUILD_READ_ENDED = 1,
};

class DfuBuildReadRun : public WorkerRun
{
public:
    explicit DfuBuildReadRun(HWND reportTo);
    ~DfuBuildReadRun() override;

    LPARAM Number() const { return m_number; }
    BOOL IsReportOf(WPARAM code, LPARAM number) const;
    // After the report: the six digits, or null when no device answered.
    const CString* Digits() const { return m_read ? &m_digits : nullptr; }

protected:
    void Run() override;

private:
    const HWND m_reportTo;
    const LPARAM m_number;
    BOOL m_read = FALSE;
    CString m_digits;
};
