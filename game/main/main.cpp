// The program's entry point.
#include <cstdio>

int main() {
  std::printf("Tiwara: Sundrift\n");
  std::printf("Built so far: the engine core (types, clocks, random numbers, folders, settings file,\n"
              "save container, log, frame loop base). The window arrives with the frame.\n");
  return 0;
}
