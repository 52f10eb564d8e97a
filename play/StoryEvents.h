#pragma once
#include <cstdint>

class Game;
class Village;

// The 21 story events.
namespace story_event_enum {
enum StoryEventId : int32_t {
  AncientGoldCoin = 0,
  CursedIdol = 1,
  PrettiestTribeGirl = 2,
  StrangeRequest = 3,
  SavageChild = 4,
  VoicesInTheBrush = 5,
  ForTheBirds = 6,
  FastestRunner = 7,
  Nightmare = 8,
  BumpOnTheHead = 9,
  ChildProdigy = 10,
  SwarmOfDragonflies = 11,
  BlackSeeds = 12,
  CrystalBall = 13,
  SilverMirror = 14,
  HugeCoconut = 15,
  FallingStar = 16,
  HoleInTheSand = 17,
  Spyglass = 18,
  LoveNote = 19,
  WhitePearl = 20,
};
}  // namespace story_event_enum
using story_event_enum::StoryEventId;
inline constexpr int kStoryEventCount = 21;

// Whom a story is about.
enum class StoryTeller {
  Any,        // any living villager, adult or child
  AnyFemale,  // any living woman or girl
  Child,      // a living child
  Stranger,   // a man made for the story
  OlderMan,   // a living man aged 360 or more
};

// One story: whom it is about, its story text, the two answers' labels and
// whether their marks are filled in for the villager.
struct StoryEventRow {
  StoryTeller teller;
  int32_t story;
  int32_t answerA, answerB;
  bool expandA, expandB;
  // True when the story cannot happen now; null: it always can.
  bool (*rejected)(const Game& game, const Village& village);
};

const StoryEventRow& StoryEvent(int event);

// The chooser: up to ten draws of Random(22); a draw of 21, or of a story its
// rule rejects, uses up the try; the first story taken is the event. Ten failed
// tries give VoicesInTheBrush.
StoryEventId PickStoryEvent(const Game& game, const Village& village);
