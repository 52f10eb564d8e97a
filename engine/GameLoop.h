#pragma once
#include "engine/Input.h"

// The frame loop base: the game supplies Init, Shutdown and the per-frame work.
class GameLoop : public EventHandler {
 public:
  // Creates Graphics (window, display, frame timer) from the application object.
  GameLoop();
  // Destroys Graphics, then the InputDispatcher, then the Log.
  ~GameLoop() override;

  virtual bool Init() = 0;
  virtual void Shutdown() = 0;
  // Update, Draw and Present until the quit flag is set at the end of a frame;
  // at least one whole frame always runs.
  virtual void Run();
  virtual void Update() = 0;
  virtual void Draw() = 0;
};
