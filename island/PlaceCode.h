#pragma once
#include <cstdint>

// What one cell of the walk grid holds. The groups matter more than the single
// values: 0 free ground, 1 to 23 blocked, 24 deep water, 25 to 74 walkable
// ground (every code but 25 names a place the drop and the hints know), 75 the
// answer for points off the grid, 76 to 79 route zones.
//
// Plain data with no dependencies, so that the asset generator can compile it
// beside the grid's rectangle table.
namespace place_code_enum {
enum PlaceCode : int32_t {
  Free = 0,
  Blocked = 1,  // the island's rim and cliffs, rocks, the body of the built dam
  CoconutTrees = 3,
  ResearchTable = 6,
  FoodBin = 9,
  Hut1 = 10,
  Hut2 = 11,
  Hut3 = 12,
  Hospital = 13,
  SewingHut = 14,
  LovelyHut = 16,
  ThornyBush = 18,
  FireBurning = 19,
  VineWall = 20,
  Gong = 21,
  Crate = 22,
  Water = 24,  // the ocean left of x 800, the pond from x 800 on
  OtherWater = 25,
  BurialGround = 27,
  CoconutGrove = 30,  // counts as the coconut trees; no cell of the built grid holds it
  Stream = 31,
  TwistedWood = 32,
  HerbPlant3 = 36,
  HerbPlant1 = 37,
  HerbPlant4 = 38,
  HerbPlant2 = 39,
  HerbPlant5 = 40,
  HerbPlant6 = 41,
  ResearchTableFront = 45,
  Mushroom = 47,     // written over the built grid by the collectable spawner
  Collectable = 48,  // likewise
  Field = 49,
  FoodBinFront = 50,
  Hut1Site = 55,
  Hut2Site = 56,
  Hut3Site = 57,
  HospitalSite = 58,  // from half built on, the hospital's two entrances
  SewingHutSite = 59,
  LovelyHutFront = 60,
  FirePit = 61,
  DryGrass = 62,
  DryWood = 63,
  ClearedBush = 64,
  Ruins = 65,
  MosaicSpot = 66,
  PondBank = 67,
  PondLedge = 68,
  StewPot = 69,
  VineWallFront = 70,
  CauldronSpot = 71,
  ToolPlace = 72,
  GongFront = 73,
  GongPieceA = 74,
  Outside = 75,  // read off the grid, never stored
  RouteNorthEast = 76,
  RouteResearch = 77,
  RouteHospital = 78,
  RouteDam = 79,
};
}  // namespace place_code_enum
using place_code_enum::PlaceCode;

// Walkers cannot enter these cells; a dropped villager is pushed off them.
inline constexpr bool IsBlockedCode(int32_t code) { return code >= 1 && code <= 23; }
// The movement code takes one more value than any cell holds for a route zone.
inline constexpr bool IsRouteZoneCode(int32_t code) { return code >= 76 && code <= 80; }
