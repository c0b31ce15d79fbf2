/*
 * Fills the restore page's archived settings list by running four fixed chains of row-table
 * functions over one shared writer and list. Each chain calls its functions in order until one
 * returns true, meaning it listed the model code and has added rows, hidden the list or filled the
 * speed-dial labels. The list is emptied once before the first chain. Because AddRows inserts from
 * index 0, a model matched in two chains ends up with the later chain's rows above the earlier
 * ones.
 */
#include "archiveviews/ArchivedSettingsList.h"

#include "archiveviews/ArchivedSettingsListTarget.h"
#include "archiveviews/ArchivedSettingsRowWriter.h"
#include "archiveviews/ArchivedSettingsRows.h"

#include <span>

namespace
{
using ArchivedSettingsGroups = bool (*)(ArchivedSettingsRowWriter&);

// The runs of groups of each chain, in the order their model codes are tested.
// clang-format off
constexpr ArchivedSettingsGroups kChain1[] = {
    FillArchivedSettingsModelsWithoutRows,
    FillArchivedSettingsRows4210To4430,
    FillArchivedSettingsRows5424To3300,
    FillArchivedSettingsRows5520To5538,
    FillArchivedSettingsRows6310To6330,
    FillArchivedSettingsRows5526To5621,
    FillArchivedSettingsRows5510,
    FillArchivedSettingsRows5580To5550,
    FillArchivedSettingsRows3560To3540,
    FillArchivedSettingsRows3110To3114,
    // from 0x3128 to the end of chain 1
    FillArchivedSettingsRows3128To6491,
    FillArchivedSettingsRows3340To3072,
    FillArchivedSettingsRows6038To6804,
};

constexpr ArchivedSettingsGroups kChain2[] = {
    FillArchivedSettingsRows6806To5632,
    FillArchivedSettingsRows3170To3154,
    FillArchivedSettingsRows3320To3118,
    FillArchivedSettingsRows3142To5624,
    FillArchivedSettingsRows5524To3040,
    FillArchivedSettingsRows6210To5410,
    FillArchivedSettingsRows5412To5416,
    FillArchivedSettingsRows6010To6036,
};

constexpr ArchivedSettingsGroups kChain3[] = {
    FillArchivedSettingsRows6034,
};

constexpr ArchivedSettingsGroups kChain4[] = {
    FillArchivedSettingsRows6018To6024,
};

// Every chain in this array runs, even after an earlier chain matched, and their order decides
// which rows end up on top.
constexpr std::span<const ArchivedSettingsGroups> kChains[] = {
    kChain1,
    kChain2,
    kChain3,
    kChain4,
};
// clang-format on

void RunChain(std::span<const ArchivedSettingsGroups> chain, ArchivedSettingsRowWriter& writer)
{
    for (ArchivedSettingsGroups groups : chain)
    {
        if (groups(writer))
            return;
    }
}
} // namespace

void FillArchivedSettingsList(const ArchivedSettingsInputs& inputs, ArchivedSettingsListTarget& list)
{
    // Clearing first stops rows of a previous fill from staying below the new ones, since every
    // branch inserts at the top.
    if (list.GetItemCount() != 0)
        list.DeleteAllItems();
    ArchivedSettingsRowWriter writer(inputs, list);
    for (std::span<const ArchivedSettingsGroups> chain : kChains)
        RunChain(chain, writer);
}
