/*
 * Compile-time colour constants that drawing code such as Scenery.cpp pulls in with a
 * using-directive and then varies through Shade and Mix, so changing one value here shifts every
 * picture built from it.
 */
#pragma once
#include "Canvas.h"

// The game's anchor colours; pictures vary their lightness and keep the hues.
namespace artgen::palette {

constexpr Rgb kDeepOcean = Hex(0x1f6f9a);
constexpr Rgb kShallow = Hex(0x4fb3c9);
constexpr Rgb kFoam = Hex(0xe8f6f7);
constexpr Rgb kPond = Hex(0x3f9fb0);
constexpr Rgb kSand = Hex(0xe9d59c);
constexpr Rgb kWetSand = Hex(0xcdb57a);
constexpr Rgb kGrass = Hex(0x7cb342);
constexpr Rgb kMeadow = Hex(0x9ccc65);
constexpr Rgb kJungle = Hex(0x2e6b34);
constexpr Rgb kDarkFoliage = Hex(0x1d4a25);
constexpr Rgb kRock = Hex(0x8f8a7e);
constexpr Rgb kCliff = Hex(0x6d675d);
constexpr Rgb kEarth = Hex(0x8a6a45);
constexpr Rgb kSoil = Hex(0x6e4b2e);
constexpr Rgb kWood = Hex(0x8b5a2b);
constexpr Rgb kBamboo = Hex(0xc8a165);
constexpr Rgb kThatch = Hex(0xc9a45c);
constexpr Rgb kMasonry = Hex(0xb0a999);
// Written as decimal channels, unlike its hex neighbours. Review.cpp keeps its own copy of this
// value as kBrown, so a change here does not reach the mock-up screens.
constexpr Rgb kTextBrown = Rgb8(69, 34, 0);
constexpr Rgb kHighlight = Hex(0xfff3c4);
constexpr Rgb kOutline = Hex(0x3b2a1a);
constexpr double kOutlineAlpha = 0.7;
constexpr Rgb kClay = Hex(0xd9793a);
constexpr Rgb kParchment = Hex(0xf3e3b5);
constexpr Rgb kSunset = Hex(0xf6a04d);
constexpr Rgb kSky = Hex(0x8fd3e8);
constexpr Rgb kHibiscus = Hex(0xe2455a);

}  // namespace artgen::palette
