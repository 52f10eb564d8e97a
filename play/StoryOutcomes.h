#pragma once
#include <cstdint>
#include <string>

class Game;
class Village;
struct Villager;

// What an answer to a story works with: the game, the village, the villager
// the story is about and the result page it writes. The answers' rules read
// like their table rows through these steps.
class StoryOutcome {
 public:
  StoryOutcome(Game& game, Village& village, int villager, std::string& page);

  // The page becomes the text of that id, told of the villager as it is now.
  void Tell(int32_t textId);
  // An amount line: "Your villagers gain (or lose) n food." or "... tech points."
  void FoodLine(int sign, int amount);
  void TechLine(int sign, int amount);
  void LineBreak() { page_ += '\n'; }

  // The amount scaled by the population as it is now.
  int Scaled(int amount) const;
  // Stocks: gains add, losses stop at 0; the counters of food gathered and
  // tech points earned.
  void AddFood(int amount);
  void TakeFood(int amount);
  void AddTech(int amount);
  void TakeTech(int amount);
  void CountGathered(int amount);
  void CountEarned(int amount);

  Game& game() { return game_; }
  Village& village() { return village_; }
  int index() const { return villager_; }
  Villager& V();
  // Adds to one of V's skills (a Skill), within 0 to 100.
  void AddSkill(int32_t skill, int delta);
  // V's health falls by the amount, not below 0.
  void Hurt(int amount);
  // V leaves the village at once, without a body or a grave.
  void Vanish();

 private:
  Game& game_;
  Village& village_;
  int villager_;
  std::string& page_;
};

// A story text told of the villager: "*" the name, "^" he/she, "&" He/She,
// "+" him/her, "=" his/her (male for sex 1, female for any other value). No
// villager: "*" stands for nothing.
std::string TellOf(const Villager* villager, const char* text);

// Applies the answer (1 or 2) of the story to the outcome's villager.
void ApplyStoryAnswer(int event, int answer, StoryOutcome& outcome);
