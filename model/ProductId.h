// The model code every model rule branches on: the device's 16-bit USB product
// id under the maker's vendor id, held in a signed 32-bit integer.
#pragma once

typedef int ProductId;
