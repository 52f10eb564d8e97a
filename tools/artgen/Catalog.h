#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Audio.h"
#include "Canvas.h"

namespace artgen {

// Every file the generator writes, with the function that makes it. Each group
// of pictures or sounds lives in its own module and adds its entries here; the
// file's kind follows from its name (".png" keeps alpha, any other picture name
// is written as an opaque JPEG; ".wav" or ".ogg" for sounds).
struct PictureEntry {
  std::string name;
  std::string group;
  std::function<Canvas()> draw;
  int cost = 1;  // rough relative cost, so the slow ones start first
};

struct SoundEntry {
  std::string name;
  std::string group;
  std::function<Audio()> make;
  int cost = 1;
};

class Catalog {
 public:
  void Picture(const std::string& name, const std::string& group, std::function<Canvas()> draw, int cost = 1) {
    pictures.push_back({name, group, std::move(draw), cost});
  }
  void Sound(const std::string& name, const std::string& group, std::function<Audio()> make, int cost = 1) {
    sounds.push_back({name, group, std::move(make), cost});
  }
  // A picture an earlier generator wrote and this one no longer makes. The game
  // loads some pictures only when they exist, so a stale copy left in the
  // build's folder would still be shown: every run removes it.
  void Retire(const std::string& name) { retiredPictures.push_back(name); }

  std::vector<PictureEntry> pictures;
  std::vector<SoundEntry> sounds;
  std::vector<std::string> retiredPictures;
};

// The modules. Each adds its group's files.
void AddFontSheets(Catalog& catalog);
void AddFramesAndControls(Catalog& catalog);
void AddHud(Catalog& catalog);
void AddScreens(Catalog& catalog);
void AddPages(Catalog& catalog);
void AddVillagers(Catalog& catalog);
void AddItems(Catalog& catalog);
void AddEffectSheets(Catalog& catalog);
void AddWildlife(Catalog& catalog);
void AddIslandPictures(Catalog& catalog);
void AddScenery(Catalog& catalog);
void AddSoundEffects(Catalog& catalog);  // all 103 samples, voices included
void AddMusic(Catalog& catalog);

// Whether a picture name is written with alpha (PNG) or opaque (JPEG).
bool IsPngName(const std::string& name);

}  // namespace artgen
