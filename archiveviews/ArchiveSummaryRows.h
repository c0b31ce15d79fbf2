// The row tables of the archive summary, one function per run of product
// groups, tested in this order. Each returns true when the main window's
// product id belongs to one of its groups (it has then drawn that group's
// rows, or nothing for a header-only product) and false otherwise.
#pragma once

#include "archiveviews/ArchiveSummaryPanel.h"

// The six basic rows that most models since the 0x5610 group share.
constexpr ArchiveSummaryRows kAudioBoostToZarerozoRows = {ROW_AUDIO_BOOST, ROW_VOX_PHONE, ROW_VOX_INTERCOM,
                                                          ROW_HQ_A2DP,     ROW_SIDETONE,  ROW_ZAREROZO};

bool ShowArchiveRows4D10To2020(ArchiveSummaryPanel& panel);
bool ShowArchiveRows6110To5720(ArchiveSummaryPanel& panel);
bool ShowArchiveRows5530To5624(ArchiveSummaryPanel& panel);
bool ShowArchiveRows5524To6430(ArchiveSummaryPanel& panel);
bool ShowArchiveRows4D05To5210(ArchiveSummaryPanel& panel);
