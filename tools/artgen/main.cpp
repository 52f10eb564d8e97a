// artgen: makes every picture, font sheet, sound and music track of the game.
//
//   artgen --images DIR --sounds DIR [--contact-sheet FILE] [--review DIR] [--only NAME]... [--jobs N] [--list]
//
// Output is deterministic: the same generator writes the same bytes.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Catalog.h"
#include "ContactSheet.h"
#include "ImageWrite.h"
#include "Review.h"
#include "Rng.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

// An empty contactSheet or review means that output is not made, an empty only means no filter,
// and jobs of 0 or less leaves the thread count to the hardware.
struct Options {
  std::string images = "images";
  std::string sounds = "sounds";
  std::string contactSheet;
  std::string review;  // mock-ups of the screens
  std::set<std::string> only;
  int jobs = 0;
  bool list = false;
};

// The size test must come first: for a string shorter than the suffix, s.size() - n would wrap
// round to a huge position.
bool EndsWith(const std::string& s, const char* suffix) {
  size_t n = std::strlen(suffix);
  return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// Returns 2 so that a caller can tell a bad command line from a failed run, which gives 1.
int Usage() {
  std::fprintf(stderr,
               "usage: artgen --images DIR --sounds DIR [--contact-sheet FILE] [--review DIR] [--only NAME]... [--jobs N] "
               "[--list]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves the loop's own i forward, so the value is not parsed as an option next. With "--jobs
    // 4" at i = 1 it returns argv[2] and the loop goes on at 3.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "artgen: %s needs a value\n", a.c_str());
        std::exit(Usage());
      }
      return argv[++i];
    };
    if (a == "--images") opt.images = value();
    else if (a == "--sounds") opt.sounds = value();
    else if (a == "--contact-sheet") opt.contactSheet = value();
    else if (a == "--review") opt.review = value();
    else if (a == "--only") opt.only.insert(value());
    else if (a == "--jobs") opt.jobs = std::atoi(value().c_str());
    else if (a == "--list") opt.list = true;
    else return Usage();
  }

  Catalog catalog;
  AddFontSheets(catalog);
  AddFramesAndControls(catalog);
  AddHud(catalog);
  AddScreens(catalog);
  AddPages(catalog);
  AddVillagers(catalog);
  AddItems(catalog);
  AddEffectSheets(catalog);
  AddWildlife(catalog);
  AddIslandPictures(catalog);
  AddScenery(catalog);
  AddSoundEffects(catalog);
  AddMusic(catalog);

  // Comes before any folder is made or file removed, so listing leaves the disk alone. It ignores
  // --only.
  if (opt.list) {
    for (const auto& p : catalog.pictures) std::printf("images/%s\n", p.name.c_str());
    for (const auto& s : catalog.sounds) std::printf("sounds/%s\n", s.name.c_str());
    return 0;
  }

  // The error code overloads keep these calls from throwing; the is_directory test below decides,
  // so folders that already exist are fine.
  std::error_code ec;
  fs::create_directories(opt.images, ec);
  fs::create_directories(opt.sounds, ec);
  if (!fs::is_directory(opt.images) || !fs::is_directory(opt.sounds)) {
    std::fprintf(stderr, "artgen: cannot make the output folders %s and %s\n", opt.images.c_str(),
                 opt.sounds.c_str());
    return 1;
  }

  // Removing a file that is not there sets no error, so repeated runs pass. This happens under
  // --only too.
  for (const std::string& name : catalog.retiredPictures) {
    fs::remove(fs::path(opt.images) / name, ec);
    if (ec) {
      std::fprintf(stderr, "artgen: cannot remove the retired %s/%s: %s\n", opt.images.c_str(), name.c_str(),
                   ec.message().c_str());
      return 1;
    }
  }

  // One job per file, the costly ones first so the cores stay busy to the end.
  struct Job {
    int cost;
    bool picture;
    // Position in catalog.pictures or catalog.sounds, as picture says. It also picks the slot in
    // thumbnails and kept, so the catalog must not change once jobs exist.
    size_t index;
  };
  std::vector<Job> jobs;
  for (size_t i = 0; i < catalog.pictures.size(); ++i)
    if (opt.only.empty() || opt.only.count(catalog.pictures[i].name))
      jobs.push_back({catalog.pictures[i].cost, true, i});
  for (size_t i = 0; i < catalog.sounds.size(); ++i)
    if (opt.only.empty() || opt.only.count(catalog.sounds[i].name))
      jobs.push_back({catalog.sounds[i].cost, false, i});
  // Stable, so equal costs keep catalog order, with pictures ahead of sounds.
  std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.cost > b.cost; });

  // Sized before the threads start, one slot per picture, so workers fill separate elements
  // without a lock and nothing is reallocated. Left empty when the output is not wanted, which the
  // worker tests.
  std::vector<Thumbnail> thumbnails(opt.contactSheet.empty() ? 0 : catalog.pictures.size());
  std::vector<Canvas> kept(opt.review.empty() ? 0 : catalog.pictures.size());
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex logMutex;
  auto worker = [&]() {
    // Each next++ hands out an index once. With 3 jobs and 2 workers, 0, 1 and 2 are drawn, then 3
    // and 4 end the two loops.
    for (size_t j = next++; j < jobs.size(); j = next++) {
      const Job& job = jobs[j];
      bool ok = false;
      std::string path;
      if (job.picture) {
        const PictureEntry& e = catalog.pictures[job.index];
        path = opt.images + "/" + e.name;
        Canvas canvas = e.draw();
        ok = canvas.Width() > 0 && (IsPngName(e.name) ? WritePng(path, canvas) : WriteJpeg(path, canvas));
        if (ok && !thumbnails.empty()) thumbnails[job.index] = MakeThumbnail(canvas, IsPngName(e.name));
        // Must stay last, since the move takes the pixels that the file and the thumbnail are made
        // from.
        if (ok && !kept.empty()) kept[job.index] = std::move(canvas);
      } else {
        const SoundEntry& e = catalog.sounds[job.index];
        path = opt.sounds + "/" + e.name;
        Audio audio = e.make();
        if (audio.Frames() > 0) {
          // Cost does more than order the jobs: moving an entry across 50 also changes what
          // WriteOgg is given, and so possibly the file.
          if (EndsWith(e.name, ".wav")) ok = WriteWav(path, audio);
          else ok = WriteOgg(path, audio, e.cost >= 50 ? 0.25f : 0.4f, static_cast<uint32_t>(Rng::Hash(e.name)));
        }
      }
      // A failure is logged and counted, but the worker goes on to the remaining jobs.
      if (!ok) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::fprintf(stderr, "artgen: could not make %s\n", path.c_str());
        ++failures;
      }
    }
  };
  // hardware_concurrency may return 0 when it cannot tell, hence the floor of 1.
  int threads = opt.jobs > 0 ? opt.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();

  if (!opt.contactSheet.empty() && failures == 0) {
    std::vector<ContactItem> items;
    // Slots left unfilled, such as pictures skipped by --only, are passed over. The items point
    // into thumbnails, which must outlive them.
    for (size_t i = 0; i < catalog.pictures.size(); ++i)
      if (thumbnails[i].picture.Width() > 0) items.push_back({catalog.pictures[i].name, catalog.pictures[i].group, &thumbnails[i]});
    if (!WriteContactSheet(opt.contactSheet, items)) {
      std::fprintf(stderr, "artgen: could not write the contact sheet %s\n", opt.contactSheet.c_str());
      ++failures;
    }
  }
  // A contact sheet that could not be written also counts in failures, so it stops the review.
  if (!opt.review.empty() && failures == 0) {
    std::map<std::string, const Canvas*> pictures;
    for (size_t i = 0; i < catalog.pictures.size(); ++i)
      if (kept[i].Width() > 0) pictures[catalog.pictures[i].name] = &kept[i];
    if (!WriteReview(opt.review, pictures)) {
      std::fprintf(stderr, "artgen: could not write the review pictures into %s\n", opt.review.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
