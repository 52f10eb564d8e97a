// The sight, leisure and happening scripts under scripted draws, with the
// dislikes that change them.
#include <gtest/gtest.h>

#include "game/TextIds.h"
#include "tests/island/support/ScriptCases.h"
#include "tests/island/support/StepBuilders.h"

namespace {

using island_testing::Dislike;
using island_testing::IslandTest;
using island_testing::Join;
using island_testing::RunScriptCases;
using island_testing::Text;
using namespace island_testing::steps;

using LeisureScripts = IslandTest;

// The gong stands free once the briars around it are cleared.
void BriarsCleared(IslandTest& t) {
  // Puts the briars project into its finished state in one assignment.
  t.record().projects[WorkTarget::Briars] = {3000, 1, {}};
  // The grid is built anew after the project changes, so that the ground around the gong matches
  // the cleared briars before a script looks for its way.
  t.grid().Build();
}

// A row gives a name, the draws, the call, the status expected and the exact steps expected, with
// an optional preparation of the villager at the end. A draw is a pair of range and value: {370,
// 369} answers a draw of range 370 with its highest value. Pairs of lowest and highest draws thus
// pin down both ends of an area, and pairs of neighbouring values pin down the border between two
// choices.
TEST_F(LeisureScripts, SightsAndTheGongQueueTheirStepsUnderScriptedDraws) {
  // Done once for the whole table, as the rows about the gong need to reach it.
  BriarsCleared(*this);
  // The ring itself, the same for whoever rings. It is kept apart from what follows because the
  // jump comes between the two parts.
  const std::vector<Step> ringing = {Walk(709, 232), Face(0, 0), Pose(2),   Walk(698, 184),
                                     Work(2),        Sound(99),  Result(66)};
  // Begins with a stop and a walk back to where the ringer first stood, (709, 232). A ringer who
  // dislikes jumping goes straight from the result to this part.
  const std::vector<Step> afterRing = {Stop(), Walk(709, 232), Face(0, 0), Pose(5)};
  // The draws are added to a fixed corner. For the mosaic 0 and 0 give (1230, 1380), and 369 and
  // 179 give (1599, 1559); the draw of range 3 then chooses dance, long crouch or close look. When
  // observing the gong, 9 of 100 still jumps and 10 does not, and the pose lasts 4 plus the last
  // draw, so 9 gives 13. A jumping disliker makes the same draws, even a 0 of 100, but gets no
  // jump. The flower needs one draw of range 4, which picks among four looks after the same two
  // walks.
  RunScriptCases(
      *this,
      {
          {"AdmireMosaic with a dance",
           {{370, 0}, {180, 0}, {3, 0}},
           [](Village& v, int i) { v.AdmireMosaic(i); },
           Text(TextId::AdmiringMosaic),
           {Walk(1230, 1380), Pose(1, 1), Fidget(10)}},
          {"AdmireMosaic: no dance for a dancing disliker",
           {{370, 0}, {180, 0}, {3, 0}},
           [](Village& v, int i) { v.AdmireMosaic(i); },
           Text(TextId::AdmiringMosaic),
           {Walk(1230, 1380), Pose(1, 1)},
           [](IslandTest& t, int i) { Dislike(t, i, Interest::Dancing); }},
          {"AdmireMosaic with a long crouch",
           {{370, 369}, {180, 179}, {3, 1}, {10, 9}},
           [](Village& v, int i) { v.AdmireMosaic(i); },
           Text(TextId::AdmiringMosaic),
           {Walk(1599, 1559), Pose(1, 1), Crouch(17)}},
          {"AdmireMosaic looking closely",
           {{370, 0}, {180, 0}, {3, 2}, {370, 1}, {180, 1}, {370, 2}, {180, 2}},
           [](Village& v, int i) { v.AdmireMosaic(i); },
           Text(TextId::AdmiringMosaic),
           {Walk(1230, 1380), Pose(1, 1), Crouch(1), Pose(1), Walk(1231, 1381), Crouch(1), Pose(1), Crouch(1),
            Pose(1), Walk(1232, 1382), Crouch(1), Pose(1), Crouch(1), Pose(1)}},
          {"AdmireGongEncasement",
           {{110, 0}, {10, 0}, {3, 2}, {110, 109}, {10, 9}, {6, 5}},
           [](Village& v, int i) { v.AdmireGongEncasement(i); },
           Text(TextId::AdmiringGong),
           {Walk(666, 210), Face(3, 3), Pose(5), Walk(775, 219), Face(0, 0), Pose(8)}},
          {"RingGong with a jump",
           {},
           [](Village& v, int i) { v.RingGong(i); },
           Text(TextId::RingingGong),
           Join({ringing, {Jump()}, afterRing})},
          {"RingGong without for a jumping disliker",
           {},
           [](Village& v, int i) { v.RingGong(i); },
           Text(TextId::RingingGong),
           Join({ringing, afterRing}),
           [](IslandTest& t, int i) { Dislike(t, i, Interest::Jumping); }},
          {"ObserveGong with a jump",
           {{310, 0}, {123, 0}, {100, 9}, {10, 9}},
           [](Village& v, int i) { v.ObserveGong(i); },
           Text(TextId::ObservingGong),
           {Walk(585, 225, 300), Jump(), Pose(13)}},
          {"ObserveGong without",
           {{310, 309}, {123, 122}, {100, 10}, {10, 0}},
           [](Village& v, int i) { v.ObserveGong(i); },
           Text(TextId::ObservingGong),
           {Walk(894, 347, 300), Pose(4)}},
          {"ObserveGong: no jump for a jumping disliker",
           {{310, 0}, {123, 0}, {100, 0}, {10, 0}},
           [](Village& v, int i) { v.ObserveGong(i); },
           Text(TextId::ObservingGong),
           {Walk(585, 225, 300), Pose(4)},
           [](IslandTest& t, int i) { Dislike(t, i, Interest::Jumping); }},
          {"ReadWallWritings",
           {{4, 0}, {54, 0}, {15, 0}, {4, 3}, {54, 53}, {15, 14}},
           [](Village& v, int i) { v.ReadWallWritings(i); },
           Text(TextId::ReadingWall),
           {Walk(1550, 1007), Face(0, 0), Pose(7, 5), Walk(1553, 1060), Face(0, 0), Pose(21, 5)}},
          {"InspectStrangeFlower, the first look",
           {{4, 0}},
           [](Village& v, int i) { v.InspectStrangeFlower(i); },
           Text(TextId::CuriousAboutFlower),
           {Walk(1070, 349), Walk(970, 190), Pose(3, 5), Face(0, 3), Pose(3, 5)}},
          {"InspectStrangeFlower, the second look",
           {{4, 1}},
           [](Village& v, int i) { v.InspectStrangeFlower(i); },
           Text(TextId::CuriousAboutFlower),
           {Walk(1070, 349), Walk(970, 190), Pose(5, 5)}},
          {"InspectStrangeFlower, the third look",
           {{4, 2}},
           [](Village& v, int i) { v.InspectStrangeFlower(i); },
           Text(TextId::CuriousAboutFlower),
           {Walk(1070, 349), Walk(970, 190), Pose(3, 5), Face(3, 0), Pose(3, 5)}},
          {"InspectStrangeFlower, the fourth look",
           {{4, 3}},
           [](Village& v, int i) { v.InspectStrangeFlower(i); },
           Text(TextId::CuriousAboutFlower),
           {Walk(1070, 349), Walk(970, 190), Pose(3, 5), Face(0, 3), Pose(2, 5), Face(3, 3), Pose(2, 5)}},
      });
}

// Besides the draws, these rows vary what the villager is: its dislikes, its name index, a baby at
// the breast or the food in store. The last two rows set a status first and expect it back, which
// shows that those scripts write none of their own.
TEST_F(LeisureScripts, PleasuresNeedsAndHappeningsQueueTheirStepsUnderScriptedDraws) {
  // The way up to the ledge. It is expected when the dive starts from afar, and again when a swim
  // in the pond ends in a dive.
  const std::vector<Step> climb = {Walk(1350, 556), Walk(1349, 521), Walk(1295, 506), Walk(1324, 487),
                                   Walk(1323, 453), Walk(1335, 426), Walk(1354, 404)};
  // Kept apart from the climb because a dive called with false begins here. That is also why a
  // villager who dislikes heights still dives in that case: there is no climb to refuse.
  const std::vector<Step> ledge = {Walk(1440, 386), Walk(1414, 439)};
  // Shared by divers and by those who dislike jumping; the latter lose both the dive and its
  // splash but still walk this way out.
  const std::vector<Step> out = {Walk(1220, 613), Stop()};
  // Builds a preparation step for a given name index. Three neighbouring indices lead to three
  // poses: 3 sits (pose 2), 4 stands (pose 0) and 5 crouches (pose 1).
  auto named = [](int32_t index) {
    // The index is captured by value, since the returned function runs after named has returned.
    return [index](IslandTest& t, int i) { t.villager(i).firstNameIndex = index; };
  };
  // Prepares a mother for the idle script. Her row draws 0 of 100, which would send another
  // villager strolling, yet she gets the gurgle and stays.
  auto nursing = [](IslandTest& t, int i) {
    t.villager(i).sex = 2;
    // Any value but 0 would do here; it marks her as nursing.
    t.villager(i).babySince = 500;
    // Enough food to keep hunger out, so that the baby alone accounts for the status.
    t.record().food = 1000;
  };
  // Sets the store to either side of the border: 299 food brings the worry about food, 300 leaves
  // the villager merely unsure. The amount is captured by value for the same reason as the name
  // index.
  auto foodAt = [](int32_t food) { return [food](IslandTest& t, int) { t.record().food = food; }; };
  // In the pond a swim lasts 5 plus its draw, so 9 gives 14. Of the range of 8, 1 brings no sit on
  // the shore, while 2 and 7 do. Then 29 of 100 brings a second swim and ends the draws; 30 does
  // not, and a further draw decides on the dive, with 49 diving and 50 not. Loneliness turns
  // north-west at 49 and south at 50. The idle script strolls at 50 and stays at 51, so its border
  // lies one higher than the others.
  RunScriptCases(*this,
                 {
                     {"GoSwimming",
                      {{170, 169}, {225, 0}, {10, 9}},
                      [](Village& v, int i) { v.GoSwimming(i); },
                      Text(TextId::GoingSwimming),
                      {Walk(207, 276, 150), Swim(14)}},
                     {"DiveIntoPond from afar",
                      {},
                      [](Village& v, int i) { v.DiveIntoPond(i, true); },
                      Text(TextId::EnjoyingPond),
                      Join({climb, ledge, {Dive(), Sound(65)}, out})},
                     {"DiveIntoPond from afar: a heights disliker runs away",
                      {{4, 1}},
                      [](Village& v, int i) { v.DiveIntoPond(i, true); },
                      Text(TextId::RunningAway),
                      {Walk(958, 861, 300)},
                      [](IslandTest& t, int i) {
                        // The dislike matters here because this row starts from afar and so
                        // includes the climb.
                        Dislike(t, i, Interest::Heights);
                        // This waiting pose is missing from the expected steps: running away drops
                        // what was queued and does not line up behind it.
                        t.village().PushAction(i, ActionType::Pose, 0, 0, 99, PushMode::Append, 0);
                      }},
                     {"DiveIntoPond from the ledge: the heights disliker dives",
                      {},
                      [](Village& v, int i) { v.DiveIntoPond(i, false); },
                      Text(TextId::EnjoyingPond),
                      Join({ledge, {Dive(), Sound(65)}, out}),
                      [](IslandTest& t, int i) { Dislike(t, i, Interest::Heights); }},
                     {"DiveIntoPond: a jumping disliker only walks",
                      {},
                      [](Village& v, int i) { v.DiveIntoPond(i, true); },
                      Text(TextId::EnjoyingPond),
                      Join({climb, ledge, out}),
                      [](IslandTest& t, int i) { Dislike(t, i, Interest::Jumping); }},
                     {"SwimInPond, a sit on the shore and a second swim",
                      {{170, 0}, {145, 0}, {10, 9}, {8, 2}, {10, 0}, {100, 29}, {170, 169}, {145, 144}, {10, 0}},
                      [](Village& v, int i) { v.SwimInPond(i); },
                      Text(TextId::EnjoyingPond),
                      {Walk(1372, 629), Swim(14), Walk(1291, 711), Pose(5, 2), Walk(1541, 773), Swim(5)}},
                     {"SwimInPond, the last seat and the dive",
                      {{170, 0}, {145, 0}, {10, 0}, {8, 7}, {10, 9}, {100, 30}, {100, 49}},
                      [](Village& v, int i) { v.SwimInPond(i); },
                      Text(TextId::EnjoyingPond),
                      Join({{Walk(1372, 629), Swim(5), Walk(1375, 553), Pose(14, 2)}, climb, ledge,
                            {Dive(), Sound(65)}, out})},
                     {"SwimInPond, one swim only",
                      {{170, 0}, {145, 0}, {10, 0}, {8, 1}, {100, 30}, {100, 50}},
                      [](Village& v, int i) { v.SwimInPond(i); },
                      Text(TextId::EnjoyingPond),
                      {Walk(1372, 629), Swim(5)}},
                     {"SwimInPond: a swimming disliker runs away",
                      {{4, 1}},
                      [](Village& v, int i) { v.SwimInPond(i); },
                      Text(TextId::RunningAway),
                      {Walk(958, 861, 300)},
                      [](IslandTest& t, int i) {
                        // The refusal comes before the first swim is planned, so the only draw is
                        // the one of range 4 for the flight.
                        Dislike(t, i, Interest::Swimming);
                        // As with the heights, an old action is queued to show that the flight
                        // replaces it.
                        t.village().PushAction(i, ActionType::Pose, 0, 0, 99, PushMode::Append, 0);
                      }},
                     {"AnswerNatureCall sitting",
                      {{232, 0}, {57, 0}, {10, 0}},
                      [](Village& v, int i) { v.AnswerNatureCall(i); },
                      Text(TextId::NatureCalling),
                      {Walk(80, 1559, 300), Pose(15, 2)},
                      named(3)},
                     {"AnswerNatureCall standing",
                      {{232, 231}, {57, 56}, {10, 9}},
                      [](Village& v, int i) { v.AnswerNatureCall(i); },
                      Text(TextId::NatureCalling),
                      {Walk(311, 1615, 300), Pose(24, 0)},
                      named(4)},
                     {"AnswerNatureCall crouching",
                      {{232, 0}, {57, 0}, {10, 0}},
                      [](Village& v, int i) { v.AnswerNatureCall(i); },
                      Text(TextId::NatureCalling),
                      {Walk(80, 1559, 300), Pose(15, 1)},
                      named(5)},
                     {"FeelLonely to the north-west",
                      {{100, 49}, {66, 0}, {51, 0}, {5, 4}, {3, 0}, {25, 24}},
                      [](Village& v, int i) { v.FeelLonely(i); },
                      "A little bit lonely",
                      {Walk(170, 127, 40), Pose(19, 2), Pose(3, 5), Pose(39, 2)}},
                     {"FeelLonely to the south",
                      {{100, 50}, {111, 110}, {72, 71}, {5, 0}, {3, 2}, {25, 0}},
                      [](Village& v, int i) { v.FeelLonely(i); },
                      "A little bit lonely",
                      {Walk(1115, 1569, 40), Pose(15, 2), Pose(5, 5), Pose(15, 2)}},
                     {"IdleUnsure of a nursing mother: the gurgle, never the stroll",
                      {{161, 0}, {262, 0}, {5, 0}, {100, 0}, {7, 0}},
                      [](Village& v, int i) { v.IdleUnsure(i); },
                      Text(TextId::CaringForBaby),
                      {Walk(909, 738, 40), Sound(1), Pose(2, 2), Pose(5, 2), Stop()},
                      nursing},
                     {"IdleUnsure with 299 food, strolling",
                      {{161, 160}, {262, 261}, {5, 4}, {100, 50}, {130, 0}, {260, 0}, {7, 6}},
                      [](Village& v, int i) { v.IdleUnsure(i); },
                      Text(TextId::WorriedAboutFood),
                      {Walk(1069, 999, 40), Pose(6, 2), Walk(842, 738, 40), Wave(4), Pose(11, 2), Stop()},
                      foodAt(299)},
                     {"IdleUnsure with 300 food, staying",
                      {{161, 0}, {262, 0}, {5, 0}, {100, 51}, {7, 0}},
                      [](Village& v, int i) { v.IdleUnsure(i); },
                      Text(TextId::UnsureWhatToDo),
                      {Walk(909, 738, 40), Pose(2, 2), Pose(5, 2), Stop()},
                      foodAt(300)},
                     {"GatherNearCentre keeps the status",
                      {{180, 179}, {40, 39}, {3, 2}, {40, 39}, {5, 4}},
                      [](Village& v, int i) { v.GatherNearCentre(i); },
                      "Busy elsewhere",
                      {Walk(999, 691), Pose(14)},
                      [](IslandTest& t, int i) { CopyText(t.villager(i).statusText, "Busy elsewhere"); }},
                     {"SneezeRepeatedly keeps the status",
                      {{3, 0}, {3, 2}, {5, 4}},
                      [](Village& v, int i) { v.SneezeRepeatedly(i); },
                      "Busy elsewhere",
                      {Sound(18), Pose(5), Stop(), Sound(18), Pose(4), Stop(), Sound(18), Pose(6), Stop()},
                      [](IslandTest& t, int i) { CopyText(t.villager(i).statusText, "Busy elsewhere"); }},
                 });
}

}  // namespace
