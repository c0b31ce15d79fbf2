// A block of many megabytes that is filled at once costs a page fault per
// 4 KiB page on its first touch, which makes such a block far slower to fill
// than its size alone explains.
#pragma once

#include <cstddef>

// Asks the system to back the whole pages of the block with huge pages, so
// that filling it faults once per huge page. Only advice: the block works
// the same where the system gives none.
void AdviseLargeBlock(void* block, size_t bytes);
