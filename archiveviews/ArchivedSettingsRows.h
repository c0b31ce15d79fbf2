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

// Chain 1, from 0x3128 to its end
bool FillArchivedSettingsRows3128To6491(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows3340To3072(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows6038To6804(ArchivedSettingsRowWriter& w);

// Chain 2
bool FillArchivedSettingsRows6806To5632(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows3170To3154(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows3320To3118(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows3142To5624(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows5524To3040(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows6210To5410(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows5412To5416(ArchivedSettingsRowWriter& w);
bool FillArchivedSettingsRows6010To6036(ArchivedSettingsRowWriter& w);

// Chain 3, a single test
bool FillArchivedSettingsRows6034(ArchivedSettingsRowWriter& w);

// Chain 4
bool FillArchivedSettingsRows6018To6024(ArchivedSettingsRowWriter& w);
