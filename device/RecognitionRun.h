// One recognition on a worker: the probe that chooses the road, the check of
// a product left from before, then the HID or the library road with their
// waits (the companion's settle and retries, the persistent-store reads). It
// works on its own copy of the connected device and hands it back with the
// result in its final report, so the window reads and writes nothing of the
// device while the run goes on. The device comes back with its variant code
// where the header's picture needs it. A stop request ends every exchange and
// pause of the run at once (RunStopBinding.h): the run then reports nothing
// found, with the device's handles closed.
#pragma once

#include "model/ConnectedDevice.h"
#include "platform/core/WorkerRun.h"
#include "platform/ui/ReportMessages.h"

#include <memory>

// WM_APP_RECOGNITION_REPORT, posted to the page that started the run: the
// first parameter is a RecognitionReport, the second its value.

enum RecognitionReport : WPARAM
{
    // The identity stage shows the wait cursor (value 1) or ends it (value 0).
    RECOGNITION_REPORT_WAIT_CURSOR = 1,
    // The run has ended: its device, result and write-back are ready.
    RECOGNITION_REPORT_ENDED = 2,
};

class RecognitionRun : public WorkerRun
{
public:
    // device: the connected device as the window holds it (handles included,
    // which the run now owns); recordToWrite (may be null) is copied;
    // afterRun: the device has just ended a run of its own and may still settle.
    RecognitionRun(const ConnectedDevice& device, const DeviceSettings* recordToWrite, BOOL afterRun,
                   HWND reportTo);
    // A run whose device was never taken back closes the handles it holds.
    ~RecognitionRun() override;

    // After RECOGNITION_REPORT_ENDED: the device as the run leaves it, with
    // its handles, which the run no longer holds; the RecognitionResult, and
    // whether the record handed over reached the device.
    ConnectedDevice TakeDevice();
    int Result() const { return m_result; }
    BOOL RecordWritten() const { return m_recordWritten; }
    // TRUE when a record to write was handed over.
    BOOL HasRecord() const { return m_recordToWrite != nullptr; }

protected:
    void Run() override;

private:
    ConnectedDevice m_device;
    std::unique_ptr<DeviceSettings> m_recordToWrite;
    BOOL m_afterRun;
    BOOL m_recognizedBefore; // the device was recognised when the run was made
    HWND m_reportTo;
    int m_result;
    BOOL m_recordWritten = FALSE;
    // The run has begun: the device's handles are the run's until taken back.
    BOOL m_holdsHandles = FALSE;
};
