#pragma once
// The one seam between the game and the system. Every call the engine makes to
// the operating system, the window system, the sound device or the network goes
// through one of these interfaces. The game installs the SDL backend, the tests
// the headless one; nothing above engine/platform/ includes a system header.

namespace platform {

class SystemClock;
class FileSystem;
class PointerState;
class Display;
class EventSource;
class AudioDevice;
class MessageBox;
class InstanceLock;
class HttpClient;

struct Backend {
  SystemClock* clock = nullptr;
  FileSystem* files = nullptr;
  PointerState* pointer = nullptr;
  Display* display = nullptr;
  EventSource* events = nullptr;
  AudioDevice* audio = nullptr;
  MessageBox* messageBox = nullptr;
  InstanceLock* instanceLock = nullptr;
  HttpClient* http = nullptr;
};

// The backend of a set of devices held as members of these names.
template <typename Devices>
Backend BackendOf(Devices& d) {
  Backend b;
  b.clock = &d.clock;
  b.files = &d.files;
  b.pointer = &d.pointer;
  b.display = &d.display;
  b.events = &d.events;
  b.audio = &d.audio;
  b.messageBox = &d.messageBox;
  b.instanceLock = &d.instanceLock;
  return b;
}

// Installs the backend the program runs on; the pointers stay owned by the caller.
void Install(const Backend& backend);

// The installed backend. Aborts with a message when none was installed, since
// running without one is a programming error, not a runtime condition.
Backend& Get();

bool IsInstalled();

}  // namespace platform
