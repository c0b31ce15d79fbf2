// The help boxes of the settings grid: a click on a row's help button shows
// the help text of that row's setting for the connected model, firmware and
// device variant in the program's message box with one OK button.
#pragma once

struct GridRuleInputs;
class DeviceSettings;

// Shows the help box of the row (or refreshes the page, or does nothing, as
// the help table says for the row). The working settings give the Speakers
// choice that some rows' texts depend on.
void ShowGridHelpBox(const GridRuleInputs& inputs, const DeviceSettings& working, int row);
