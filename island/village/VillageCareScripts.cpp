// The health, care and company scripts.
// To add a script: declare it in VillageCareScripts.inc, write it here from ScriptSteps.
#include "game/TextIds.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

void Village::WaitForSomeone(int villager) {
  ScriptSteps s = ScriptFor(villager, "WaitForSomeone");
  if (!s) return;
  s.Status(TextId::WaitingForSomeone).Stand(30).Start();
}
