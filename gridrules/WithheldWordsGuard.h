// Keeps the settings words that the save does not send to the connected
// firmware (gridrows/WithheldSettings.h) as the working record held them when a
// click or a pick began. The headset keeps its own values of those words, so a
// rule that stores into one (an intercom switch clearing HD Voice, say) would
// leave the page and the program's record showing what the headset never
// holds; the guard puts the words back before the grid is built anew and when
// the rules are done.
#pragma once

#include <utility>
#include <vector>

class DeviceSettings;
struct GridBuildInputs;

class WithheldWordsGuard
{
public:
    WithheldWordsGuard(DeviceSettings& working, const GridBuildInputs& inputs);

    // The kept words take their values from the start again.
    void Restore();

private:
    DeviceSettings& m_working;
    std::vector<std::pair<int, int>> m_kept; // word, whole slot
};
