/*
 * Holds a fixed colour table and a lookup by index that accepts out-of-range values.
 */
#pragma once

#include "platform/Colour.h"

#include <array>

namespace zolt {

// The 48 background colours the Options list offers; index 0 is white.
inline constexpr int kBackgroundColourCount = 48;

// A colour's position is its index, so reordering entries changes what an index means: 0 is white,
// 9 is {192, 0, 0} and 33 is black. The outer braces are the std::array's, the inner ones its
// element list.
inline constexpr std::array<Colour, kBackgroundColourCount> kBackgroundColours{{
    {255, 255, 255}, {224, 224, 224}, {255, 192, 192}, {255, 224, 192}, {255, 255, 224},
    {192, 255, 192}, {192, 255, 255}, {192, 192, 255}, {255, 192, 255}, {192, 0, 0},
    {192, 64, 0},    {192, 192, 0},   {0, 192, 0},     {0, 192, 192},   {0, 0, 192},
    {192, 0, 192},   {192, 192, 192}, {64, 64, 64},    {255, 128, 128}, {255, 192, 128},
    {255, 255, 128}, {128, 255, 128}, {128, 255, 255}, {128, 128, 255}, {255, 128, 255},
    {128, 0, 0},     {128, 64, 0},    {128, 128, 0},   {0, 128, 0},     {0, 128, 128},
    {0, 0, 128},     {128, 0, 128},   {128, 128, 128}, {0, 0, 0},       {255, 0, 0},
    {255, 128, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 0, 255},
    {255, 0, 255},   {64, 0, 0},      {128, 64, 64},   {64, 64, 0},     {0, 64, 0},
    {0, 64, 64},     {0, 0, 64},      {64, 0, 64},
}};

// The colour of an index; an index outside the list gives white.
constexpr Colour BackgroundColour(int index) {
    // Both ends are checked before the cast to an unsigned type: -1 and 48 give white, 47 gives
    // the last entry, {64, 0, 64}.
    if (index < 0 || index >= kBackgroundColourCount)
        return kBackgroundColours[0];
    return kBackgroundColours[std::size_t(index)];
}

} // namespace zolt
