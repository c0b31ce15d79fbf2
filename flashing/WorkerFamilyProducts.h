// The products whose firmware workers wait for the user's OK themselves. For
// any other product, OK in a message box a worker waits on starts the chip
// vendor's DFU update.
#pragma once

bool IsWorkerFamilyProduct(int productId);
