#include "island/WalkGridData.h"

namespace {

using W = WalkWhen;

constexpr WalkGridRect R(int left, int top, int right, int bottom, int code, WalkWhen when = W::Always,
                         int threshold = 0) {
  return WalkGridRect{static_cast<int16_t>(left),     static_cast<int16_t>(top),  static_cast<int16_t>(right),
                      static_cast<int16_t>(bottom),   static_cast<int16_t>(code), static_cast<uint8_t>(when),
                      static_cast<int16_t>(threshold)};
}
// A single cell, given by one point.
constexpr WalkGridRect P(int x, int y, int code, WalkWhen when = W::Always) {
  return R(x, y, x, y, code, when);
}

}  // namespace

// In build order; the order is part of the data (later rectangles win).
const WalkGridRect kWalkGridRects[] = {
    // The island's rim and cliffs.
    R(6, 4, 588, 90, 1),
    R(6, 3, 459, 109, 1),
    R(454, 1, 602, 203, 1),
    R(840, 6, 1099, 127, 1),
    R(1105, 4, 1228, 92, 1),
    R(1202, 5, 1481, 56, 1),
    R(1474, 1, 1675, 87, 1),
    R(1577, 2, 1675, 371, 1),
    R(1589, 371, 1672, 711, 1),
    R(1535, 424, 1599, 593, 1),
    R(1657, 722, 1675, 997, 1),
    R(1585, 788, 1675, 997, 1),
    R(1516, 822, 1675, 906, 1),
    R(1578, 965, 1675, 1231, 1),
    R(1580, 1218, 1675, 1375, 1),
    R(1654, 1382, 1675, 1656, 1),
    R(8, 1585, 60, 1675, 1),
    R(64, 1634, 390, 1674, 1),
    R(392, 1607, 443, 1671, 1),
    R(433, 1643, 629, 1677, 1),
    R(638, 1626, 920, 1676, 1),
    R(921, 1624, 1000, 1674, 1),
    R(939, 1595, 997, 1673, 1),
    R(1311, 1604, 1682, 1676, 1),
    R(1010, 1609, 1315, 1671, 1),

    // The north-east slope's route fence and the corner by the research table.
    R(1412, 364, 1463, 364, 76),
    P(1472, 374, 76),
    P(1484, 379, 76),
    P(1492, 384, 76),
    P(1504, 395, 76),
    P(1513, 402, 76),
    P(1521, 408, 76),
    P(1529, 411, 76),
    P(1535, 415, 76),
    P(943, 568, 77),

    // The rock wall with its vines, and the ground in front of it.
    R(1521, 825, 1683, 907, 20),
    R(1582, 785, 1681, 1148, 20),
    R(1571, 968, 1682, 1126, 20),
    R(1532, 916, 1582, 954, 70),

    // Rocks by the coconut trees.
    R(430, 128, 452, 207, 1),
    R(330, 115, 453, 117, 1),
    R(341, 127, 393, 199, 1),

    // The ocean.
    R(9, 139, 57, 186, 24),
    R(7, 192, 169, 258, 24),
    R(1, 235, 270, 300, 24),
    R(1, 291, 325, 406, 24),
    R(9, 374, 312, 450, 24),
    R(8, 442, 280, 504, 24),
    R(8, 497, 242, 567, 24),
    R(3, 556, 195, 609, 24),
    R(8, 602, 164, 662, 24),
    R(9, 649, 137, 905, 24),
    R(7, 899, 102, 951, 24),
    R(8, 931, 46, 1029, 24),
    R(231, 235, 271, 236, 25),

    // The pond and the rocks around it.
    R(1549, 605, 1583, 626, 1),
    R(1464, 446, 1532, 562, 1),
    R(1398, 582, 1531, 777, 24),
    R(1519, 632, 1608, 729, 24),
    R(1524, 719, 1590, 739, 24),
    R(1524, 741, 1558, 768, 24),
    R(1336, 640, 1420, 793, 24),
    R(1424, 780, 1470, 836, 1),
    R(1376, 599, 1398, 647, 24),
    R(1347, 629, 1385, 647, 24),
    R(1479, 779, 1521, 820, 24),

    // The ledge above the pond and its bank.
    R(1379, 386, 1482, 434, 68),
    R(1283, 502, 1400, 558, 67),
    R(1296, 565, 1340, 618, 67),

    // Shallow water: the west coast, south of the pond.
    R(75, 167, 151, 224, 25),
    R(161, 183, 227, 261, 25),
    R(235, 241, 333, 324, 25),
    R(300, 293, 372, 432, 25),
    R(295, 426, 333, 509, 25),
    R(252, 495, 282, 576, 25),
    R(204, 565, 253, 652, 25),
    R(163, 640, 217, 763, 25),
    R(156, 769, 186, 874, 25),
    R(103, 881, 145, 981, 25),
    R(3, 998, 71, 1125, 25),
    R(1477, 806, 1509, 862, 25),
    R(1439, 864, 1519, 932, 25),
    R(1483, 944, 1559, 1027, 25),
    R(1480, 1107, 1571, 1234, 25),
    R(1433, 1168, 1496, 1242, 25),
    R(1510, 1033, 1570, 1087, 25),

    // The rock behind the research table.
    R(756, 475, 933, 579, 1),

    // Hut 1.
    R(474, 576, 670, 710, 10, W::Hut1Built),
    R(474, 576, 670, 740, 55, W::Hut1Site),
    // Hut 2.
    R(365, 804, 553, 938, 11, W::Hut2Built),
    R(365, 804, 553, 948, 56, W::Hut2Site),
    // Hut 3.
    R(429, 1014, 629, 1144, 12, W::Hut3Built),
    R(429, 1014, 629, 1154, 57, W::Hut3Site),
    // The hospital: its body, two open doorways, their place and the route cells there.
    R(695, 1242, 945, 1382, 13, W::HospitalBuilt),
    R(808, 1352, 851, 1390, 0, W::HospitalBuilt),
    R(719, 1334, 771, 1388, 0, W::HospitalBuilt),
    R(712, 1335, 773, 1395, 58, W::HospitalBuilt),
    R(802, 1357, 853, 1397, 58, W::HospitalBuilt),
    P(712, 1335, 78, W::HospitalBuilt),
    P(772, 1337, 78, W::HospitalBuilt),
    P(852, 1357, 78, W::HospitalBuilt),
    P(802, 1357, 78, W::HospitalBuilt),
    R(635, 1242, 945, 1382, 58, W::HospitalSite),

    // The lovely hut and its front, the research table and its front.
    R(249, 1244, 428, 1375, 16),
    R(265, 1386, 441, 1412, 60),
    R(718, 457, 933, 594, 1),
    R(821, 572, 1012, 619, 6),
    R(822, 623, 1012, 648, 45),

    // The crate with the boxed gong piece.
    R(75, 968, 148, 1016, 74, W::CrateOpened),
    R(75, 968, 148, 1026, 22, W::CrateClosed),

    // The sewing hut.
    R(505, 1432, 658, 1557, 14, W::SewingHutBuilt),
    R(505, 1432, 658, 1557, 59, W::SewingHutSite),

    // The food bin and its front, dry grass, dry wood.
    R(1110, 891, 1200, 969, 9),
    R(1110, 979, 1200, 999, 50),
    R(161, 65, 249, 109, 62),
    R(9, 1405, 249, 1544, 63),

    // Found by exploring: the covered cauldron, the place to make the cutting tool.
    R(77, 1445, 135, 1501, 71, W::CauldronLying),
    R(1069, 132, 1117, 182, 72, W::ToolPlaceOpen),
    // The cauldron set up as the stew pot.
    R(760, 895, 804, 914, 69, W::CauldronFound),

    // Twisted wood and the strange plants.
    R(1026, 251, 1122, 330, 32),
    R(959, 136, 991, 189, 37),
    R(865, 1557, 906, 1614, 39),
    R(129, 68, 155, 106, 36),
    R(1508, 342, 1570, 371, 38),

    // The fire pit, with and without a fire.
    R(709, 823, 804, 886, 19, W::FireBurning),
    R(709, 823, 804, 896, 61, W::FireOut),

    // The field, the burial ground, the three coconut trees.
    R(1048, 1025, 1396, 1265, 49),
    R(1160, 109, 1493, 351, 27),
    R(285, 121, 326, 210, 3),
    R(390, 128, 430, 295, 3),
    R(511, 217, 541, 265, 3),

    // Before the dam: the ruins lie under a lake and the stream runs.
    R(1278, 1337, 1631, 1593, 25, W::DamOpen),
    R(1250, 1366, 1322, 1595, 25, W::DamOpen),
    R(1182, 1395, 1243, 1447, 25, W::DamOpen),
    R(1164, 1411, 1212, 1549, 25, W::DamOpen),
    R(1220, 1444, 1263, 1569, 25, W::DamOpen),
    R(1408, 1223, 1571, 1324, 31, W::DamOpen),
    // The built dam with a route row above and below it, and the ruins laid dry.
    R(1408, 1223, 1571, 1274, 1, W::DamBuilt),
    R(1408, 1284, 1571, 1285, 79, W::DamBuilt),
    R(1408, 1213, 1571, 1214, 79, W::DamBuilt),
    R(1278, 1337, 1631, 1593, 65, W::DamBuilt),
    R(1250, 1366, 1322, 1595, 65, W::DamBuilt),
    R(1182, 1395, 1243, 1447, 65, W::DamBuilt),
    R(1164, 1411, 1212, 1549, 65, W::DamBuilt),
    R(1220, 1444, 1263, 1569, 65, W::DamBuilt),
    R(1372, 1466, 1436, 1506, 66, W::MosaicPieceLying),

    // Rocks in and by the ruins, and two more strange plants.
    R(1359, 1299, 1385, 1344, 1),
    R(1158, 1493, 1194, 1548, 1),
    R(1630, 1336, 1641, 1417, 1),
    R(1571, 1335, 1620, 1394, 41),
    R(1260, 26, 1291, 82, 40),

    // The briars in front of the gong: cleared, or fourteen overlapping bushes,
    // each cut once the clearing has reached its threshold.
    R(629, 175, 764, 199, 73, W::BriarsCleared),
    R(675, 240, 758, 313, 64, W::BushCut, 214),
    R(675, 240, 758, 313, 18, W::BushStanding, 214),
    R(801, 230, 884, 303, 64, W::BushCut, 428),
    R(801, 230, 884, 303, 18, W::BushStanding, 428),
    R(614, 218, 697, 291, 64, W::BushCut, 642),
    R(614, 218, 697, 291, 18, W::BushStanding, 642),
    R(539, 178, 622, 251, 64, W::BushCut, 856),
    R(539, 178, 622, 251, 18, W::BushStanding, 856),
    R(742, 210, 825, 283, 64, W::BushCut, 1070),
    R(742, 210, 825, 283, 18, W::BushStanding, 1070),
    R(665, 193, 748, 266, 64, W::BushCut, 1284),
    R(665, 193, 748, 266, 18, W::BushStanding, 1284),
    R(697, 187, 780, 260, 64, W::BushCut, 1498),
    R(697, 187, 780, 260, 18, W::BushStanding, 1498),
    R(773, 173, 856, 246, 64, W::BushCut, 1712),
    R(773, 173, 856, 246, 18, W::BushStanding, 1712),
    R(832, 168, 915, 241, 64, W::BushCut, 1926),
    R(832, 168, 915, 241, 18, W::BushStanding, 1926),
    R(859, 124, 942, 197, 64, W::BushCut, 2140),
    R(859, 124, 942, 197, 18, W::BushStanding, 2140),
    R(780, 124, 863, 197, 64, W::BushCut, 2354),
    R(780, 124, 863, 197, 18, W::BushStanding, 2354),
    R(715, 143, 798, 216, 64, W::BushCut, 2568),
    R(715, 143, 798, 216, 18, W::BushStanding, 2568),
    R(608, 150, 691, 223, 64, W::BushCut, 2782),
    R(608, 150, 691, 223, 18, W::BushStanding, 2782),
    R(667, 141, 750, 214, 64, W::BushCut, 3000),
    R(667, 141, 750, 214, 18, W::BushStanding, 3000),

    // The cliff behind the gong, and the gong in its encasement.
    R(618, 4, 842, 119, 1),
    R(620, 57, 760, 165, 21),
};

const int kWalkGridRectCount = static_cast<int>(sizeof(kWalkGridRects) / sizeof(kWalkGridRects[0]));
