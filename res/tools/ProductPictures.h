// The header pictures of the known products, 58 x 39 pixels each: one outline
// per kind of device (headset, helmet unit, camera, ...) in the skin's
// colours, with small differences between the pictures of one kind.
#pragma once

#include "platform/core/WinTypes.h"

#include <string>
#include <vector>

// The bitmap ids that the product tables show, ascending; the default picture
// of unknown products is not among them.
std::vector<UINT> ProductPictureIds();

// The bytes (runs of colours) of the picture with the id; an id that no product shows gets
// an over-ear headset.
std::string DrawProductPicture(UINT pictureId);
