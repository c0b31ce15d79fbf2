// The products whose firmware workers wait for the user's OK themselves: the
// products the flashing family table names (flashing/FlashingFamily.h), but
// for those of its rows' OK-starts-DFU column. For any other product, OK in a
// message box a worker waits on starts the chip vendor's DFU update.
#pragma once

bool IsWorkerFamilyProduct(int productId);
