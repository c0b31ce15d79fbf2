// What older firmware of a product does not take: the settings words that the
// save of the first DEVICE SETTING page leaves out at that firmware (newer
// firmware of the product is sent them), and the grid rows that show those
// words. The headset keeps its own values of such words, so the grid shows
// them as the record holds them and offers no click on them, DEFAULT keeps
// them, and no click rule may change them.
#pragma once

#include "model/FirmwareVersion.h"

#include <vector>

struct GridBuildInputs;

// The settings words the save does not send to the product at this firmware,
// ascending: words sent to newer firmware only, and words that reach the
// headset only as bits of the feature word where the feature word does not
// carry them yet.
std::vector<int> GetWithheldSettingsWords(int productId, const FirmwareVersion& firmware);

// The grid rows, ascending, that show withheld words in the layout the grid
// builder places for these inputs.
std::vector<int> GetWithheldGridRows(const GridBuildInputs& inputs);
