#include "device/RecognitionRun.h"

#include "device/DeviceStateQueries.h"
#include "device/DfuRecognition.h"
#include "device/HidDeviceLookup.h"
#include "device/HidRecognition.h"
#include "device/HidTransport.h"
#include "device/RecognitionResult.h"
#include "platform/core/RunStopBinding.h"
#include "platform/ui/CWnd.h"

#include <algorithm>
#include <iterator>

namespace
{
// clang-format off
// Products whose vendor interface, left open from before the run, is asked
// command 0x12: list A keeps it when answer byte 3 is non-zero, list B when it is 0.
constexpr int kLeftoverListA[] = {0x4D16, 0x4D06, 0x4D76, 0x4D86};
constexpr int kLeftoverListB[] = {
    0x6510, 0x5590, 0x6042, 0x321B, 0x3085, 0x5553, 0x5552, 0x5630, 0x5632, 0x5600,
    0x5601, 0x5441, 0x5451, 0x5442, 0x5443, 0x5444, 0x5445, 0x6900, 0x6910, 0x3350,
    0x3360, 0x3370, 0x3410, 0x3380, 0x3701, 0x5595, 0x5598, 0x5596, 0x5591, 0x5597,
    0x5592, 0x5593, 0x5594, 0x4023, 0x6322, 0x3052, 0x3072, 0x3082, 0x6038, 0x6039,
    0x3340, 0x3420, 0x3430, 0x3341, 0x3342, 0x3343, 0x3400, 0x6500, 0x3150,
};
// clang-format on

template <size_t N> bool Lists(const int (&list)[N], int productId)
{
    return std::find(std::begin(list), std::end(list), productId) != std::end(list);
}

// The product left in the device from before the run: asks its open
// interface command 0x12 and, when the answer does not fit the product's list,
// forgets the product and its handles, so that the library road takes over.
void CheckLeftoverProduct(ConnectedDevice& device, BOOL& useLibrary)
{
    bool listA = Lists(kLeftoverListA, device.m_productId);
    if (!listA && !Lists(kLeftoverListB, device.m_productId))
        return;
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = 0x12;
    HidCommandResponse answer{};
    BOOL exchanged = HidExchange(device.m_hidHandle, request, answer);
    bool answerFits = listA ? answer[3] != 0 : answer[3] == 0;
    if (exchanged && answerFits)
        return;
    useLibrary = TRUE;
    device.CloseHidHandles();
    device.m_productId = 0;
}
} // namespace

RecognitionRun::RecognitionRun(const ConnectedDevice& device, const DeviceSettings* recordToWrite,
                               BOOL afterRun, HWND reportTo)
    : m_device(device), m_recordToWrite(recordToWrite ? new DeviceSettings(*recordToWrite) : nullptr),
      m_afterRun(afterRun), m_recognizedBefore(device.m_deviceRecognized), m_reportTo(reportTo),
      m_result(RECOGNITION_NOTHING_FOUND)
{
}

RecognitionRun::~RecognitionRun()
{
    Join();
    if (m_holdsHandles)
        m_device.CloseHidHandles();
}

ConnectedDevice RecognitionRun::TakeDevice()
{
    ConnectedDevice device = m_device;
    m_device.m_hidHandle = nullptr;
    m_device.m_hidHandle2 = nullptr;
    return device;
}

void RecognitionRun::Run()
{
    // A stop (the program ends) cuts the run's exchanges and pauses short:
    // what is not asked yet is not asked, and the run reports nothing found.
    RunStopBinding boundStop(&StopFlag());
    m_holdsHandles = TRUE;
    int result = RECOGNITION_NOTHING_FOUND;
    BOOL useLibrary = TRUE;
    if (FindSingleInterfaceDevice(m_device.m_hidHandle, m_device.m_hidHandle2, m_device.m_productId))
        useLibrary = FALSE;
    CheckLeftoverProduct(m_device, useLibrary);

    BOOL written = FALSE;
    if (useLibrary)
        RecognizeOverDfu(m_device, m_recordToWrite.get(), result, &written, m_afterRun);
    else
        RecognizeOverHid(
            m_device, m_recordToWrite.get(), result, &written,
            [this](BOOL shown)
            { PostMessage(m_reportTo, WM_APP_RECOGNITION_REPORT, RECOGNITION_REPORT_WAIT_CURSOR, shown); });
    if (StopRequested())
    {
        m_device.CloseHidHandles();
        m_device.m_deviceRecognized = FALSE;
        result = RECOGNITION_NOTHING_FOUND;
    }
    // The header's picture asks nothing of the device: its variant code comes with the device.
    UpdateVariantCode(m_device, m_recognizedBefore);
    m_result = result;
    m_recordWritten = written;
    PostMessage(m_reportTo, WM_APP_RECOGNITION_REPORT, RECOGNITION_REPORT_ENDED, 0);
}
