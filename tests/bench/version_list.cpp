// Reads "Firmware" and "Revisions" lists in which one model offers many
// voice-prompt languages, and prints the median time per list size, so that
// a reader that grows faster than the list shows in the time per line.
#include "firmware/FirmwareVersionList.h"
#include "flashing/UpdateJob.h"
#include "model/DeviceSettings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr int kRounds = 5;

// One language line per language of the model, at the version given.
std::string LanguageList(int lines, const char* version)
{
    std::string list;
    char line[96];
    for (int i = 0; i < lines; ++i)
    {
        std::snprintf(line, sizeof line, "YORSKE:%s:Lang%06d:f%d.img\n", version, i, i);
        list += line;
    }
    return list;
}

template <typename Work> double MedianSeconds(Work work)
{
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round)
    {
        auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main()
{
    DeviceSettings archived;
    archived.m_productId = 0x4D10;
    archived.m_firmwareVersion = {3, 2, 0, 0};
    for (int lines : {5000, 20000, 100000})
    {
        std::string firmware = LanguageList(lines, "v3.4");
        std::string revisions = LanguageList(lines, "v3.2");
        int count = 0;
        double firmwareTime = MedianSeconds(
            [&]
            {
                UpdateJob job;
                ReadFirmwareList(firmware.c_str(), "YORSKE", FALSE, "lang000001", job);
                count = job.m_revisionCount;
            });
        double revisionsTime = MedianSeconds(
            [&]
            {
                UpdateJob job;
                ReadRevisionsList(revisions.c_str(), "YORSKE", FALSE, archived, "lang000001", job);
            });
        if (count != lines)
        {
            std::fprintf(stderr, "%d languages read instead of %d\n", count, lines);
            return 1;
        }
        std::printf("%6d language lines (%zu bytes): Firmware %.1f ms (%.2f us a line), Revisions %.1f ms "
                    "(%.2f us a line)\n",
                    lines, firmware.size(), firmwareTime * 1000, firmwareTime * 1e6 / lines,
                    revisionsTime * 1000, revisionsTime * 1e6 / lines);
    }
    return 0;
}
