// The restore page's list of archived settings: one row per setting that the
// archived record holds for the model, with its caption, ":" and its value in
// the UI language.
#pragma once

class ArchivedSettingsListTarget;
struct ArchivedSettingsInputs;

// Empties the list (when it holds rows) and adds the rows of the model code.
// The model code is tested by four chains one after the other; within a chain
// the first group that lists it adds its rows, so a model listed in two chains
// gets the rows of both, the later chain's first. For a view other than the
// basic-settings view a group hides the list instead (or, for a few models,
// fills the page's speed-dial labels). The list is never shown here.
void FillArchivedSettingsList(const ArchivedSettingsInputs& inputs, ArchivedSettingsListTarget& list);
