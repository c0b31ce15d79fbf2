// Pictures stored as runs of one colour, for large pictures drawn mostly of
// flat areas: they take little room and decode at about the cost of writing
// the pixels. The bytes: "RUNS", the width and the height (4 bytes each, low
// byte first), then the runs over the rows from the top left, each a pixel
// count (7 bits a byte, low bits first, the top bit set where more follow)
// and the colour's blue, green and red bytes.
// Qt types appear only as forward declarations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class QImage;

// The picture as runs; empty for a null image.
std::string EncodePictureRuns(const QImage& image);
// True and the size when a picture header's width and height are those of a
// picture: no empty side and none over 32768 pixels.
bool PictureSizeFromHeader(uint32_t w, uint32_t h, int& width, int& height);
// True and the size when the bytes start with a header of runs whose size
// PictureSizeFromHeader takes.
bool PictureRunsSize(const unsigned char* bytes, size_t size, int& width, int& height);
// The pixels (32 bits a pixel, no alpha); a null image when the bytes are no
// runs that cover the picture exactly.
QImage DecodePictureRuns(const unsigned char* bytes, size_t size);
