// The firmware version code (major * 10 + minor) assumed for a device of the
// chip vendor's DFU family whose persistent store tells none. The recognition
// and the DFU device loop of the writers and the update road read the same
// table, so that a device they recognised is also the one they hold against
// the record.
#pragma once

// 0 for a product the table does not hold. For 0x4D10, 0x4D30 and 0x4D40 the
// code applies only when their older version key cannot be read either.
int GetDfuDefaultVersionCode(int productId);
