#include "play/MainScreen.h"

MainScreen::MainScreen() = default;

MainScreen::~MainScreen() = default;
