/*
 * Measures the time from the launch of a fresh process to its first drawn frame. One half spawns
 * this same program several times on one full save, blocks on a pipe until the child prints, and
 * reports the median. The other half is that child: it runs the real window until the first frame,
 * then prints. Any byte on standard output ends the timing, so the child must print nothing
 * earlier.
 */
#include "bench/startUp.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include "App.h"
#include "bench/measuring.h"
#include "platform/sdl/Directories.h"
#include "platform/sdl/Window.h"
#include "support/Sandbox.h"
#include "support/savedGames.h"

namespace pelloran::bench {
namespace {

constexpr int starts = 5;

double timeOneStart(std::string documents) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  std::string program = "/proc/self/exe", option = firstFrameOption;
  char* arguments[] = {program.data(), option.data(), documents.data(), nullptr};

  pid_t child = 0;
  bool hasDrawn = false;
  const double time = timeOf([&] {
    const bool hasStarted = posix_spawn(&child, arguments[0], &actions, nullptr, arguments, environ) == 0;
    // The child has its own copy of this end. With ours closed, a child that dies early ends the
    // read with 0 bytes; with ours open, the read would block for ever.
    close(pipeEnds[1]);
    char letter = 0;
    hasDrawn = hasStarted && read(pipeEnds[0], &letter, 1) == 1;
  });
  if (child > 0) waitpid(child, nullptr, 0);
  close(pipeEnds[0]);
  posix_spawn_file_actions_destroy(&actions);
  if (!hasDrawn) throw std::runtime_error("the game did not reach its first frame");
  return time;
}

}  // namespace

void measureStartUp() {
  const TemporaryDirectory documents;
  installSave(documents.path(), fullGame(std::time(nullptr)));
  std::vector<double> times(starts);
  std::ranges::generate(times, [&] { return timeOneStart(documents.path()); });
  // With five times the index is 0.5 * 4 = 2, the third when sorted.
  report("first_frame_ms", percentile(times, 0.5));
}

void runFirstFrame(const std::string& documents) {
  const Files files(resourceDirectory(), documents);
  Window window(files, {config::title, config::icon, config::contentSize});
  Platform platform(window, files, config::contentSize);
  const App app(platform);
  // The loop still draws the tick in which it is asked to end.
  platform.stage.root().after(0, [&] { platform.requestExit(); });
  window.run(platform);
  // A pipe makes standard output buffered. Without the flush the line would leave only at exit,
  // and the time would include the shutdown.
  std::puts("drawn");
  std::fflush(stdout);
}

}  // namespace pelloran::bench
