#pragma once
// A picture drawn ahead at build time (tools/DrawPictures.cpp, by the drawing
// of platform/SvgDrawing.h): its resource path (":/icons/...svg"), its size
// in device pixels and its pixels, premultiplied ARGB, row after row.

#include <cstdint>

struct TDrawnPicture {
  const char* Path;
  int Width;
  int Height;
  const std::uint32_t* Pixels;
};
