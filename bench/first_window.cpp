// Starts a program and waits for its first window to be mapped on the X
// display: prints the time from launch to the map, in microseconds, and the
// program's peak resident memory at that moment, in KiB; then ends the
// program. The window is seen from outside, as the X server maps it, so the
// figure holds for any program: the bare window as much as ours.
//
//   first_window PROGRAM [ARGUMENTS...]      prints "<microseconds> <KiB>"
//   FIRST_WINDOW_END=term first_window valgrind --tool=callgrind PROGRAM ...
//                                            the program ends by SIGTERM, so that
//                                            a profiler around it writes its figures
//   FIRST_WINDOW_SMAPS=FILE first_window ...  also copies /proc/PID/smaps to FILE
//
// Run it on a display without a window manager (xvfb-run): a manager
// would map its frame rather than the program's window.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

long long NowMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000LL + now.tv_nsec / 1000;
}

// The process's peak resident set so far, in KiB ("VmHWM" of its status).
long PeakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

int Fail(const char* what) {
  std::fprintf(stderr, "first_window: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Fail("usage: first_window PROGRAM [ARGUMENTS...]");
  // A server just started may take a moment longer to take clients: tried
  // for up to two seconds before the clock starts.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  for (int tries = 1; xcb_connection_has_error(connection) && tries < 40; ++tries) {
    xcb_disconnect(connection);
    usleep(50000);
    connection = xcb_connect(nullptr, nullptr);
  }
  if (xcb_connection_has_error(connection)) return Fail("no X display");
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so that the server has the mask before the program starts.
  if (std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error{
          xcb_request_check(connection,
                            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask)),
          &std::free})
    return Fail("cannot watch the root window");

  const long long start = NowMicroseconds();
  const pid_t pid = fork();
  if (pid < 0) return Fail("cannot start the program");
  if (pid == 0) {
    // Only the figures on standard output: the program's own words go nowhere.
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
  for (;;) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                          !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
      std::free(event);
      if (!mapped) continue;
      const long long elapsed = NowMicroseconds() - start;
      // Stopped first: the memory is the one it had when its window showed.
      kill(pid, SIGSTOP);
      const long peak = PeakKiB(pid);
      // Where the memory is (FIRST_WINDOW_SMAPS=FILE): the process's map,
      // area by area, as it was when the window showed.
      if (const char* smaps = std::getenv("FIRST_WINDOW_SMAPS"))
        std::ofstream(smaps) << std::ifstream("/proc/" + std::to_string(pid) + "/smaps").rdbuf();
      // A profiler around the program (FIRST_WINDOW_END=term) writes its
      // figures when the program is told to end rather than killed.
      const char* end = std::getenv("FIRST_WINDOW_END");
      kill(pid, end && std::strcmp(end, "term") == 0 ? SIGTERM : SIGKILL);
      kill(pid, SIGCONT);
      waitpid(pid, nullptr, 0);
      std::printf("%lld %ld\n", elapsed, peak);
      return 0;
    }
    if (xcb_connection_has_error(connection)) return Fail("the X display went away");
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return Fail("the program ended without showing a window");
    poll(&watch, 1, 100);
  }
}
