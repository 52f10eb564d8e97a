#include "Espeak.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace artgen {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of this call's own, removed when the call ends.
class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "artgen-espeak-XXXXXX").string();
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Runs the program found on the caller's PATH with the given arguments and
// environment, its output and errors into `log`; the exit status, or -1 with
// errno's reason when it could not be started.
int Run(const std::vector<std::string>& args, const std::vector<std::string>& environment,
        const fs::path& log, std::string& why) {
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    why = std::strerror(started);
    return -1;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      why = std::strerror(errno);
      return -1;
    }
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

bool SpeakWithEspeak(const SpeechRequest& request, PcmWav& out, std::string& why) {
  PrivateFolder folder;
  if (folder.Path().empty()) {
    why = "cannot make a temporary folder";
    return false;
  }
  const fs::path home = folder.Path(), pulse = home / "pulse", wav = home / "speech.wav",
                 log = home / "espeak.log";
  std::error_code ec;
  fs::create_directory(pulse, ec);
  // The sound library espeak-ng links makes a randomly named runtime folder the
  // first time it meets a home folder, with the C library's rand(), which
  // espeak-ng's noise also draws from: a runtime folder given here, and a
  // server that does not exist, keep rand() to espeak-ng alone.
  const std::vector<std::string> environment = {
      "HOME=" + home.string(),
      "LC_ALL=C",
      "LANG=C",
      "PATH=/usr/bin:/bin",
      "PULSE_RUNTIME_PATH=" + pulse.string(),
      "PULSE_SERVER=unix:" + (pulse / "none").string(),
  };
  const std::vector<std::string> args = {"espeak-ng",
                                         "-v",
                                         request.voice,
                                         "-p",
                                         std::to_string(request.pitch),
                                         "-s",
                                         std::to_string(request.speed),
                                         "-a",
                                         std::to_string(request.amplitude),
                                         "-w",
                                         wav.string(),
                                         request.text};
  std::string reason;
  const int status = Run(args, environment, log, reason);
  if (status < 0) {
    why = "cannot run espeak-ng (" + reason + "; install espeak-ng)";
    return false;
  }
  if (status != 0) {
    std::vector<uint8_t> said = ReadAll(log);
    why = "espeak-ng ended with " + std::to_string(status) + ": " + std::string(said.begin(), said.end());
    return false;
  }
  if (!ReadPcm16Wav(ReadAll(wav), out, reason)) {
    why = "espeak-ng wrote no usable sound: " + reason;
    return false;
  }
  return true;
}

}  // namespace artgen
