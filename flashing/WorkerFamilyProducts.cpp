/*
 * Decides from the flashing family table whether a product's worker waits for OK itself.
 */
#include "flashing/WorkerFamilyProducts.h"

#include "flashing/FlashingFamily.h"

bool IsWorkerFamilyProduct(int productId)
{
    const FlashingFamilyRow& row = GetFlashingFamilyRow(productId);
    return row.family != FAMILY_DFU_ROAD && !InProductRanges(row.okStartsDfu, productId);
}
