#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Window.h"
#include "game/GameEnums.h"

class Button;
class GridImage;
class TextField;

// The technologies screen: the six areas with the levels the tribe has, the
// next level of each bought with tech points, its cost shown while the pointer
// rests on the area and an explanation behind each '?'. The pictures fade in
// on every visit. Built once; runs no simulation.
class TechScreen : public Window {
 public:
  static constexpr int kDoneId = 1;
  static constexpr int kAreas = 6;
  static constexpr int kFadeFrames = 50;
  // How long a refusal stays in the points label, in game-clock seconds.
  static constexpr int kNoticeSeconds = 5;

  TechScreen();
  ~TechScreen() override;

  // The id of an area's buy button.
  static int BuyIdOf(TechArea area);

  // A pointer move sets the hover captions; nothing is consumed.
  bool OnMouse(EventType type, int x, int y) override;
  // Escape is Done (consumed); F1 leaves silently.
  bool OnKey(EventType type, int keyCode, int character) override;
  bool OnNotify(NotifyCode code, int parameter) override;
  void DrawBackground() override;
  // The points label's rewrite, the fade, the first visit's welcome, the
  // messages queued for the screen.
  void OnUpdate() override;
  void OnActivate(bool on) override;

  // The points label shows that text until the game clock is 5 seconds on.
  void ShowPointsNotice(int textId);
  // The area's explanation with its level and the next level's cost, in a box over the screen.
  void ShowTechInfo(TechArea area);

  // The tribe's level of an area, read as 1 to 3 whatever the record holds.
  static int32_t LevelOf(TechArea area);
  // What a level above 1 of the area costs (0 for any other level).
  static int32_t CostOf(TechArea area, int32_t level);
  // The area's caption while the pointer rests on it: the next level's cost,
  // or that it is fully researched.
  static std::string HoverCaption(TechArea area);
  // The explanation box's text at the area's present level.
  static std::string InfoText(TechArea area);
  // "Tech Points Available: N" with the tribe's points.
  static std::string PointsText();

  // Caption i in the order Farming, Medicine, Exploration, Engineering, Science, Culture.
  const TextField* GetCaption(int i) const { return captions_[i]; }
  const TextField* GetPointsLabel() const { return pointsLabel_; }
  bool IsFading() const { return fadeFrames_ < kFadeFrames; }
  float GetFadeLevel() const;

 private:
  void Buy(TechArea area);
  void RefreshPoints();

  std::unique_ptr<GridImage> background_;
  std::array<std::unique_ptr<GridImage>, kAreas> pictures_;
  std::array<TextField*, kAreas> captions_{};
  TextField* pointsLabel_;
  int fadeFrames_ = kFadeFrames;
  // The game-clock second after which the points label is rewritten; 0 none.
  int64_t labelRestoreTime_ = 0;
};
