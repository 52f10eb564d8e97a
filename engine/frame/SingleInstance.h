#pragma once

// The single-instance rule: true when another copy of the program already runs
// under this name, which is then asked to come to the front (restored when
// minimised). The first copy keeps the lock until it ends.
bool AnotherCopyRuns(const char* name);
