// The program's entry point.
#include "engine/GameLoop.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/frame/SingleInstance.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "game/Game.h"

namespace {

// Until the game's screens arrive: the window with one still picture of the
// island at dawn, ended by the window's close command.
class FirstLight : public GameLoop {
 public:
  bool Init() override { return true; }
  void Shutdown() override {}
  void Update() override {}
  void Draw() override {
    Graphics* g = Graphics::Instance();
    // Sky from deep blue to warm orange, one band per 10 rows.
    for (int band = 0; band < 36; ++band) {
      float t = band / 35.0f;
      Rect r(0, band * 10, 800, band * 10 + 10);
      g->FillRect(&r, 0.10f + 0.85f * t, 0.20f + 0.45f * t, 0.45f - 0.15f * t, 1.0f);
    }
    // The sun on the horizon.
    for (int dy = -60; dy <= 0; ++dy) {
      int half = 0;
      while ((half + 1) * (half + 1) + dy * dy <= 60 * 60) ++half;
      g->DrawLine(560 - half, 360 + dy, 560 + half, 360 + dy, 1.0f, 0.85f, 0.35f, 1.0f);
    }
    Rect sea(0, 360, 800, 480), sand(0, 480, 800, 600);
    g->FillRect(&sea, 0.05f, 0.45f, 0.60f, 1.0f);
    // A low green island on the horizon.
    for (int x = 120; x <= 420; ++x) {
      float u = (x - 270) / 150.0f;
      int top = 360 - static_cast<int>(34 * (1 - u * u));
      g->DrawLine(x, top, x, 360, 0.20f, 0.45f, 0.22f, 1.0f);
    }
    g->FillRect(&sand, 0.93f, 0.80f, 0.55f, 1.0f);
    // Light on the water under the sun.
    for (int y = 370; y < 470; y += 12) {
      Rect glint(530 - (y - 360) / 4, y, 590 + (y - 360) / 4, y + 3);
      g->FillRect(&glint, 1.0f, 0.85f, 0.50f, 0.6f);
    }
  }
};

}  // namespace

int main() {
  platform::sdl::InstallSdlBackend();
  // The game object first: it reads the settings, so the mode is known before
  // any window exists.
  Game::EnsureCreated();
  if (AnotherCopyRuns("Tiwara2-089FA840-B10D-11D3-BC36-006067709674")) {
    Game::Destroy();
    return 0;
  }
  {
    FirstLight loop;
    if (loop.Init()) {
      loop.Run();
      loop.Shutdown();
    }
  }
  Game::Destroy();
  InputDispatcher::Destroy();
  return 0;
}
