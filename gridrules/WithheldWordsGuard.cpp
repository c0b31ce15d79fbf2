/*
 * Snapshots the withheld words for the product and firmware at construction, and Restore writes
 * those values back into the same working record.
 */
#include "gridrules/WithheldWordsGuard.h"

#include "gridrows/GridBuildInputs.h"
#include "gridrows/WithheldSettings.h"
#include "model/DeviceSettings.h"

WithheldWordsGuard::WithheldWordsGuard(DeviceSettings& working, const GridBuildInputs& inputs)
    : m_working(working)
{
    for (int word : GetWithheldSettingsWords(inputs.productId, inputs.firmware))
        m_kept.emplace_back(word, working.m_settings[word]);
}

void WithheldWordsGuard::Restore()
{
    // Restore leaves m_kept untouched, so it can run before the grid rebuild and again when the
    // rules finish.
    for (const auto& [word, value] : m_kept)
        m_working.m_settings[word] = value;
}
