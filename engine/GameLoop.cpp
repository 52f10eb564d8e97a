/*
 * Sets up Graphics from the application object, runs the frames and tears the engine singletons
 * down; without Graphics, Run returns at once.
 */
#include "engine/GameLoop.h"

#include "engine/App.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Log.h"

GameLoop::GameLoop() {
  App* app = App::Instance();
  if (!app) return;
  Graphics* graphics = Graphics::Create(app->GetWidth(), app->GetHeight(), app->GetTitle(),
                                        app->IsWindowed(), app->GetColourDepth());
  if (graphics) graphics->SetFrameRate(app->GetFrameRate());
}

GameLoop::~GameLoop() {
  Graphics::Destroy();
  InputDispatcher::Destroy();
  Log::Destroy();
}

void GameLoop::Run() {
  Graphics* graphics = Graphics::Instance();
  if (!graphics) return;
  do {
    Update();
    Draw();
    // Input handlers run in here, so a quit they request ends the loop after this same frame.
    graphics->Present();
  } while (!graphics->IsQuitRequested());
}
