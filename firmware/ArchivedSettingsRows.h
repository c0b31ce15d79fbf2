// The row tables of the archived settings list. Each function tests the model
// codes of a run of groups of one chain, in the chain's order, and returns true
// when a group listed the model code (the chain then ends there).
#pragma once

class ArchivedSettingsRowWriter;

// Chain 1
bool FillArchivedSettingsModelsWithoutRows(
    ArchivedSettingsRowWriter& w); // the headsets and cameras with no rows
bool FillArchivedSettingsRows4210To4430(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows5424To3300(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows5520To5538(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows6310To6330(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows5526To5621(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows5510(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows5580To5550(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows3560To3540(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows3110To3114(ArchivedSettingsRowWriter& w);
