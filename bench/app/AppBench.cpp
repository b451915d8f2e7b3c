// The whole program's figures on the offscreen platform: the time from process start to the
// menu being shown, and the peak memory (max RSS) of a long game in which the computer plays
// for the human. Each figure comes from a fresh child process (this program run again with a
// child mode), so nothing of one measurement stays for the next.
//   korvel-app-bench [--hands N] [--runs N]
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/app/ChildProcess.h"
#include "bench/app/TableDriver.h"
#include "platform/qt/FontSubstitution.h"
#include "platform/qt/GameScreen.h"
#include "startup/ui/App.h"

namespace {

using namespace korvel;
using namespace korvel::bench;
using Clock = std::chrono::steady_clock;

constexpr double kMenuGoalMs = 1000;
constexpr double kMemoryGoalMb = 120;

// Child: the program as main starts it; prints "menu" once the menu has been shown.
int childMenu(int argc, char** argv) {
    const auto application = makeGameApplication(argc, argv);
    QApplication::setApplicationName("Korvel");
    installFontSubstitutions();
    App app;
    app.onMenuShown([] {
        // Once the show has been served, the menu is on screen.
        QTimer::singleShot(0, [] {
            std::puts("menu");
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
    app.start();
    return QApplication::exec();
}

// Child: the way to the table by the handlers the clicks reach, then `hands` hands with the
// computer playing for the human (A again after every deal, which switches it off), then Esc.
int childGame(int argc, char** argv, int hands) {
    int played = 0;
    const int code = playGameForTheHuman(argc, argv, hands, [&](App&, int n) { played = n; });
    std::printf("hands %d\n", played);
    return code;
}

int parent(const char* self, int hands, int runs) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const ChildResult r = runChild(self, {"--child-menu"});
        if (r.output.rfind("menu", 0) != 0) {
            std::fprintf(stderr, "the menu did not come up (status %d)\n", r.status);
            return 1;
        }
        times.push_back(r.msToLine);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf(
        "start to menu shown: median %.0f ms of %d runs (best %.0f, worst %.0f); goal %.0f ms: "
        "%s\n",
        median, runs, times.front(), times.back(), kMenuGoalMs,
        median <= kMenuGoalMs ? "met" : "MISSED");

    const auto start = Clock::now();
    const ChildResult game = runChild(self, {"--child-game", std::to_string(hands)});
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double mb = static_cast<double>(game.maxRssKb) / 1024.0;
    std::printf(
        "%d-hand game: %s in %.1f s; peak memory (max RSS) %.1f MB; goal %.0f MB: %s\n", hands,
        game.output.empty() ? "no report" : game.output.substr(0, game.output.find('\n')).c_str(),
        seconds, mb, kMemoryGoalMb, mb <= kMemoryGoalMb ? "met" : "MISSED");
    return median <= kMenuGoalMs && mb <= kMemoryGoalMb ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    int hands = 50, runs = 5;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--child-menu") {
            return childMenu(argc, argv);
        }
        if (a == "--child-game" && i + 1 < argc) {
            return childGame(argc, argv, std::atoi(argv[i + 1]));
        }
        if (a == "--hands" && i + 1 < argc) {
            hands = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        }
    }
    return parent("/proc/self/exe", hands, runs);
}
