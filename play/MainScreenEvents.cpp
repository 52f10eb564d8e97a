// The random events' turn in the slow tick, between the tutorial's last words
// and its first steps: a story event, a happening or a find opens here when
// one is due, as a dialog over this screen.
#include "play/MainScreen.h"

// The scheduler and its dialogs come with the events; until then nothing falls due.
void MainScreen::RunEventScheduler() {}
