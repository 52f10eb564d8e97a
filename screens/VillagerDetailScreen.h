#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Window.h"
#include "screens/VillagerList.h"

class Image;
class TextField;
struct Villager;

// The villager detail screen: the selected villager's portrait, parents,
// name, age, sex, health, nursing time, likes, dislikes and five skills. The
// player renames it, sets or clears the skill it prefers, and steps to the
// previous or next living villager by age, best skill or health. Built once;
// runs no simulation, so nobody changes while it shows.
class VillagerDetailScreen : public Window {
 public:
  static constexpr int kDoneId = 1, kPreviousId = 3, kNextId = 4, kNameId = 5;
  static constexpr int kMaxNameLength = 18;
  static constexpr int kHintSeconds = 5;
  // Villagers younger than this show their parents.
  static constexpr int32_t kParentsBelowAge = 360;

  // The labels the screen fills from the villager.
  enum Value { Status, NursingCaption, Nursing, Age, Gender, Likes, Dislikes, Hint, kValues };

  VillagerDetailScreen();
  ~VillagerDetailScreen() override;

  // The parents' hint on a move; a press on a check box or a sort radio.
  // Nothing is consumed.
  bool OnMouse(EventType type, int x, int y) override;
  // Escape is Done (consumed).
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode code, int parameter) override;
  void DrawBackground() override;
  // The hint's end, the name from the villager, the first visit's welcome,
  // the messages queued for the screen.
  void OnUpdate() override;
  void OnActivate(bool on) override;

  // The hint line shows the text followed by the name for 5 game-clock seconds.
  void ShowHint(int textId, const char* name);

  // The health state the screen names: dead, sick, weakened, elderly (which
  // comes later with each Medicine level), healthy.
  static int32_t StatusTextOf(const Villager& v);
  // The game minutes a nursing mother has left before weaning, at the
  // speed the game runs at unpaused; never below 0.
  static int32_t NursingMinutes(const Villager& v);

  // The selected villager, or null when none in use is selected.
  const Villager* Selected() const;
  VillagerOrder GetOrder() const { return order_; }
  const VillagerList& GetList() const { return list_; }
  const TextField* GetValueLabel(Value value) const { return values_[value]; }
  TextField* GetNameField() { return name_; }

 private:
  Villager* SelectedRecord() const;
  void FillValues(const Villager* v);
  void ClearValues();
  // Keeps the field's text, at most 18 characters, as the villager's name.
  void StoreName();
  void Step(bool forward);
  void TogglePreferredSkill(int32_t skill);

  std::unique_ptr<Image> background_, checkMark_, radioBlank_, radioSelected_;
  std::array<TextField*, kValues> values_{};
  TextField* name_;
  bool nameDirty_ = true;
  VillagerOrder order_ = VillagerOrder::Age;
  VillagerList list_;
  int64_t hintUntil_ = 0;  // game-clock second the hint goes; 0 none
};
