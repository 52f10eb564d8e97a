#pragma once

// The engine key code of a Windows key code, or 0 for a key that produces no key
// event (letters, digits and punctuation arrive only as characters).
int EngineKeyCode(int windowsKeyCode);
