// Which road a firmware update or restore takes, by the product id of the
// connected device: one of the worker families, a restart step followed by a
// worker or by the chip vendor's DFU road, or the DFU road itself. One table
// holds every family with its ids, its restart step and its worker; the
// flashing run, the update page, the message box's OK and the progress timer
// all read it.
#pragma once

#include "model/ProductRange.h"
#include "platform/core/WinTypes.h"

#include <span>

// In the order in which the product id is looked for; the first family that
// names it wins.
enum FlashingFamily
{
    FAMILY_MINIMUM_VERSION_HID = 1,
    FAMILY_TWO_INTERFACE_HID,
    FAMILY_SERIAL_CONTROLLER,
    FAMILY_PREPARED_HID,
    FAMILY_REOPEN_CHECK_HID,
    FAMILY_STAGED_HID,
    FAMILY_DUAL_PROCESSOR_HID,
    FAMILY_LOADER_TWO_IMAGE_HID,
    FAMILY_LOADER_HID,
    FAMILY_REPORT_HID,
    FAMILY_TABLE_REPORT_HID,
    FAMILY_CAMERA_TWO_STAGE,
    FAMILY_LOADER_WAIT_HID,
    FAMILY_VOICE_PROMPT_HID,
    FAMILY_CAMERA_DRIVE,
    FAMILY_READY_POLL_HID,    // restart into update mode, then the ready-poll worker
    FAMILY_DFU_AFTER_RESTART, // restart into DFU mode, then the DFU road
    FAMILY_DFU_ROAD,          // every other id
};

// What the run does with the device before the family's worker or DFU road.
enum FamilyRestart
{
    RESTART_NONE,
    RESTART_INTO_UPDATE_MODE, // command 14; the device comes back under its update-mode id
    RESTART_INTO_DFU_MODE,    // command 14; the device comes back as a DFU device showing its id + 1
};

// How the offer compares the device's firmware with the server's
// (HasNewerFirmware): the families with release-type-2 versions go by the
// release type, every other one by the number.
enum FamilyOfferRule
{
    OFFER_BY_NUMBER,
    OFFER_BY_RELEASE_TYPE,
};

struct FlashingFamilyRow
{
    FlashingFamily family;
    std::span<const ProductRange> products;
    FamilyRestart restart;
    AFX_THREADPROC worker; // nullptr: the chip vendor's DFU road
    // Products of the family for which OK in a message box a worker waits on
    // also starts the chip vendor's DFU update, as for a product of no family.
    std::span<const ProductRange> okStartsDfu;
    FamilyOfferRule offerRule;
    // Products of the family whose offer goes by the number whatever offerRule says.
    std::span<const ProductRange> offerByNumber;
};

// Every family in lookup order. The last row, the DFU road, names no id: it
// takes every id that no other row names.
std::span<const FlashingFamilyRow> GetFlashingFamilyRows();
// The row of the first family that names the product; the DFU road's row for any other id.
const FlashingFamilyRow& GetFlashingFamilyRow(int productId);

FlashingFamily GetFlashingFamily(int productId);
// The ids the family's row names; none for the DFU road.
std::span<const ProductRange> GetFlashingFamilyProducts(FlashingFamily family);
// TRUE for the families that flash on a worker thread (all but the DFU road's two).
BOOL IsWorkerFamily(FlashingFamily family);
// The family's worker thread routine; nullptr for the DFU road's families.
AFX_THREADPROC GetWorkerThreadProc(FlashingFamily family);
// The offer's version rule for the product, from its family's row.
FamilyOfferRule GetFlashingFamilyOfferRule(int productId);
// TRUE for the products that restart from their run mode into DFU mode before
// the DFU road, and then poll for their DFU device.
BOOL RestartsIntoDfuMode(int productId);
