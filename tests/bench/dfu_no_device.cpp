// Times what the DFU road asks of the real USB backend when no headset is
// plugged in: the first listing (which starts libusb), then the median of
// later rounds of listing, the engine's listing and a connect to an absent
// device. Prints the times and the devices found.
#include "platform/dfu/DFUEngine.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace
{
constexpr int kRounds = 21;

template <typename Work> double Milliseconds(Work work)
{
    auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int Round()
{
    DFUTransportUSB::init();
    CStringListX names;
    int found = DFURequestsUSB::EnumerateDevices(names);
    found += DFUEngine::GetUSBDeviceNames(names);
    DFUTransportCOM transport;
    DFURequestsUSB::ConnectDevice("\\\\?\\usb#vid_2e7a&pid_4d10#9-9", transport);
    DFUTransportUSB::deinit();
    return found;
}
} // namespace

int main()
{
    int found = 0;
    const double first = Milliseconds([&] { found = Round(); });
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i)
        times.push_back(Milliseconds([&] { found += Round(); }));
    std::sort(times.begin(), times.end());
    std::printf("first round %.3f ms, median round %.3f ms, slowest %.3f ms, devices found %d\n", first,
                times[kRounds / 2], times.back(), found);
    return 0;
}
