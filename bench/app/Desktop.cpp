/*
 * Sets up a screen of the scaled size and describes it as environment entries for a child process.
 * For X11 it launches a server and learns its display number through a pipe; for offscreen it
 * writes a temporary screen description for Qt to load. The object owns that server or file, so it
 * has to outlive the children that use its environment.
 */
#include "bench/app/Desktop.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace korvel::bench {

namespace {
int scaled(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

// Starts Xvfb on a free display it picks itself; returns its pid and display number.
std::pair<pid_t, int> startXvfb(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) {
        return {-1, -1};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        std::freopen("/dev/null", "w", stderr);
        // The write end stays open across the exec, and Xvfb writes the display number it chose to
        // that descriptor.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(),
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(fds[1]);
    char buffer[32] = {};
    // Blocks until the number arrives. If the exec fails, the child's exit closes the last write
    // end and read returns 0, which counts as a failed start.
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (pid < 0 || n <= 0) {
        if (pid > 0) {
            waitpid(pid, nullptr, 0);
        }
        return {-1, -1};
    }
    return {pid, std::atoi(buffer)};
}
}  // namespace

std::unique_ptr<Desktop> Desktop::start(Kind kind, double scale) {
    std::unique_ptr<Desktop> d(new Desktop(kind, scale));
    const int width = scaled(800, scale);
    const int height = scaled(600, scale);
    d->env_.emplace_back("SDL_AUDIODRIVER", "dummy");
    if (kind == Kind::X11) {
        const auto [pid, display] = startXvfb(width, height);
        if (pid < 0) {
            return nullptr;
        }
        // From here the destructor stops the server, on whichever path the object goes away.
        d->server_ = pid;
        d->env_.emplace_back("QT_QPA_PLATFORM", "xcb");
        d->env_.emplace_back("DISPLAY", ":" + std::to_string(display));
        return d;
    }
    char path[] = "/tmp/korvel-bench-screen-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        return nullptr;
    }
    // mkstemp has replaced the X's in path and created the file; only the name is needed further,
    // as the stream below opens it again.
    close(fd);
    d->configFile_ = path;
    // The scale goes into width and height alone; DPI and dpr stay the same at every scale. At 1.8
    // the screen is 1440 x 1080.
    std::ofstream(path) << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": )" << width
                        << R"(, "height": )" << height
                        << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    d->env_.emplace_back("QT_QPA_PLATFORM", "offscreen:configfile=" + d->configFile_);
    return d;
}

Desktop::~Desktop() {
    // The test matters beyond tidiness: server_ is -1 when no server was started, and kill with -1
    // would signal every process the user may signal. The wait after the signal keeps the server
    // from staying behind as a zombie.
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }
    if (!configFile_.empty()) {
        std::remove(configFile_.c_str());
    }
}

std::string Desktop::name() const {
    char scale[16];
    std::snprintf(scale, sizeof scale, "%.1f", scale_);
    return std::string(kind_ == Kind::X11 ? "X11" : "offscreen") + " scale " + scale + " (" +
           std::to_string(scaled(800, scale_)) + "x" + std::to_string(scaled(600, scale_)) + ")";
}

}  // namespace korvel::bench
