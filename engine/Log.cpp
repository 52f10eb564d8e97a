/*
 * Writes log text to a file that is opened by the first write rather than at construction. Printf
 * and PrintfRaw both go through Open, then WriteFormatted, then a flush. The one shared instance
 * holds the file handle, where null means closed, so Close followed by another write opens the
 * file again. Whether an open empties the file depends on the instance's append flag and, for the
 * default file, on a flag that outlives the instance.
 */
#include "engine/Log.h"

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Clock.h"

Log* Log::instance_ = nullptr;

namespace {
// Once the default log was opened in this run, reopening appends, so a line
// written during the last of shut-down cannot erase the run's log.
bool g_openedThisRun = false;
}  // namespace

struct Log::Impl {
  std::FILE* file = nullptr;
  bool timestamps = true;
  std::string fileName;  // empty: the default file in the save folder
  bool append = false;
};

Log::Log() : impl_(std::make_unique<Impl>()) {}

Log::~Log() { Close(); }

Log* Log::Instance() {
  if (!instance_) instance_ = new Log();
  return instance_;
}

void Log::Create(const char* fileName, bool append) {
  // With a log already in place only the name changes; the append argument counts only when this
  // call makes the instance.
  if (instance_) {
    instance_->SetFileName(fileName);
    return;
  }
  instance_ = new Log();
  instance_->impl_->fileName = fileName ? fileName : "";
  instance_->impl_->append = append;
}

void Log::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

void Log::ResetRun() { g_openedThisRun = false; }

void Log::SetTimestamps(bool on) { impl_->timestamps = on; }

void Log::SetFileName(const char* name) {
  std::string next = name ? name : "";
  // Keeping the same name must not close the file: reopening a named file without append would
  // empty it.
  if (next == impl_->fileName) return;
  impl_->fileName = next;
  // The new name takes effect at the next write, whose Open finds no file.
  Close();
}

void Log::Open() {
  if (impl_->file) return;
  std::string path = impl_->fileName;
  bool append = impl_->append;
  App* app = App::Instance();
  if (path.empty()) {
    // The name is joined directly to SaveFolder(), so that text has to end with its own separator.
    path = app ? app->SaveFolder() + "zovLog.txt" : std::string("zovLog.txt");
    append = append || g_openedThisRun;
  }
  impl_->file = std::fopen(path.c_str(), append ? "a" : "w");
  // A failed open leaves the handle null, so this line is dropped and the next write tries again.
  if (!impl_->file) return;
  if (impl_->fileName.empty()) {
    g_openedThisRun = true;
    if (app && app->UsesProgramFolderForSaves()) {
      std::fprintf(impl_->file, "%s: No usable documents folder; saving to %s\n",
                   AscTime(Clock::Now()).c_str(), App::ProgramFolder().c_str());
      std::fflush(impl_->file);
    }
  }
}

void Log::Flush() {
  if (impl_->file) std::fflush(impl_->file);
}

void Log::Close() {
  if (impl_->file) std::fclose(impl_->file);
  impl_->file = nullptr;
}

std::string Log::AscTime(long long seconds) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[64];
  // The day is padded to three places, which gives two spaces before a single digit: tm_mon 0 and
  // tm_mday 1 print as "Jan  1".
  std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[tm.tm_wday % 7],
                kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                1900 + tm.tm_year);
  return text;
}

void Log::WriteFormatted(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  // The first pass only measures, and it uses up its argument list, hence the copy. For "abc" n is
  // 3 and the buffer gets 4 bytes, the last for the terminating zero.
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) return;
  std::vector<char> text(static_cast<size_t>(n) + 1);
  std::vsnprintf(text.data(), text.size(), format, args);
  std::fputs(text.data(), impl_->file);
}

void Log::Printf(const char* format, ...) {
  Open();
  if (!impl_->file) return;
  if (impl_->timestamps) std::fprintf(impl_->file, "%s: ", AscTime(Clock::Now()).c_str());
  va_list args;
  va_start(args, format);
  WriteFormatted(format, args);
  va_end(args);
  std::fputc('\n', impl_->file);
  std::fflush(impl_->file);
}

// Adds neither time nor newline, so several calls can build one line.
void Log::PrintfRaw(const char* format, ...) {
  Open();
  if (!impl_->file) return;
  va_list args;
  va_start(args, format);
  WriteFormatted(format, args);
  va_end(args);
  std::fflush(impl_->file);
}
