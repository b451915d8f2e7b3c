// The program at rest and in a long game, on the offscreen platform and under X11 (Xvfb), at
// the game screen's scales 1 and 1.8 (a desktop of 800 x 600 and of 1440 x 1080):
//   - the process's CPU, as a fraction of one core, while the table waits for the human with
//     the ticker and the clock running (silent: the sound device's mixing is not the table's);
//   - the resident memory after hand 10 and after the last hand of a game that the computer
//     plays for the human.
// Each figure comes from a fresh child process (this program run again with a child mode).
//   korvel-idle-bench [--seconds N] [--hands N] [--scales 1,1.8] [--only offscreen|x11]
//                     [--sound]
#include <sys/resource.h>
#include <unistd.h>
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/app/ChildProcess.h"
#include "bench/app/Desktop.h"
#include "bench/app/TableDriver.h"
#include "platform/qt/FontSubstitution.h"
#include "platform/qt/GameScreen.h"
#include "startup/ui/App.h"

namespace {

using namespace korvel;
using namespace korvel::bench;

constexpr double kIdleGoalCores = 0.01;
constexpr double kGrowthGoalMb = 5;
constexpr int kSettleMs = 3000;  // the prompt's first frames and the first ticker step
constexpr int kEarlyHand = 10;

struct Usage {
    double cpuSeconds = 0;
    long wakeUps = 0;  // voluntary context switches: each one a wait that ended
};

Usage usageNow() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {seconds(u.ru_utime) + seconds(u.ru_stime), u.ru_nvcsw};
}

long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Child: to the table at the game's own pace, then nothing while the table waits for the
// human; prints "cpu F" (cores) and "wakeups W" (a second) for `seconds` of that wait.
int childIdle(int argc, char** argv, int seconds, bool sound) {
    const auto application = makeGameApplication(argc, argv);
    installFontSubstitutions();
    AppOptions options;
    options.silent = !sound;
    options.autoAnswers = QtHost::AutoAnswers{};
    App app(options);
    TableDriver driver(app, 50);
    Usage begin;
    auto started = std::chrono::steady_clock::now();
    driver.atTable = [&](TableWindow&, const GameState& s) {
        if (!humanAsked(s)) {
            return;
        }
        driver.stop();
        QTimer::singleShot(kSettleMs, [&] {
            begin = usageNow();
            started = std::chrono::steady_clock::now();
            QTimer::singleShot(seconds * 1000, [&] {
                const Usage end = usageNow();
                const double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started)
                        .count();
                std::printf("cpu %.5f\nwakeups %.1f\n", (end.cpuSeconds - begin.cpuSeconds) / wall,
                            static_cast<double>(end.wakeUps - begin.wakeUps) / wall);
                std::fflush(stdout);
                std::_Exit(0);
            });
        });
    };
    app.start();
    return QApplication::exec();
}

// Child: `hands` hands with the computer playing for the human (A again after every deal,
// which switches it off), then Esc; prints "early KB" after hand 10 and "late KB" after the
// last hand.
int childMemory(int argc, char** argv, int hands) {
    return playGameForTheHuman(argc, argv, hands, [hands](App&, int played) {
        if (played == kEarlyHand || played == hands) {
            std::printf("%s %ld\n", played == kEarlyHand ? "early" : "late", residentKb());
            std::fflush(stdout);
        }
    });
}

std::vector<double> scalesOf(const std::string& list) {
    std::vector<double> out;
    std::istringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
        out.push_back(std::atof(item.c_str()));
    }
    return out;
}

struct Plan {
    int seconds = 30;
    int hands = 200;
    std::vector<double> scales{1.0, 1.8};
    std::vector<Desktop::Kind> kinds{Desktop::Kind::Offscreen, Desktop::Kind::X11};
    bool sound = false;
};

int parent(const char* self, const Plan& plan) {
    bool allMet = true;
    for (const Desktop::Kind kind : plan.kinds) {
        for (const double scale : plan.scales) {
            const auto desktop = Desktop::start(kind, scale);
            if (!desktop) {
                std::printf("idle: no X server (Xvfb) could be started; X11 figures skipped\n");
                break;
            }
            std::vector<std::string> args{"--child-idle", std::to_string(plan.seconds)};
            if (plan.sound) {
                args.emplace_back("--sound");
            }
            const ChildResult r = runChild(self, args, desktop->env());
            const double cores = figureAfter(r.output, "cpu ");
            if (cores < 0) {
                std::printf("idle, %s: no figure (status %d)\n", desktop->name().c_str(), r.status);
                allMet = false;
                continue;
            }
            const bool met = cores <= kIdleGoalCores;
            allMet = allMet && met;
            std::printf(
                "idle %d s at the human's turn, ticker on, %s: %.4f of a core, %.1f wake-ups/s; "
                "goal %.2f: %s\n",
                plan.seconds, desktop->name().c_str(), cores, figureAfter(r.output, "wakeups "),
                kIdleGoalCores, met ? "met" : "MISSED");
            std::fflush(stdout);
        }
    }
    for (const Desktop::Kind kind : plan.kinds) {
        const auto desktop = Desktop::start(kind, 1.0);
        if (!desktop) {
            continue;
        }
        const ChildResult r =
            runChild(self, {"--child-memory", std::to_string(plan.hands)}, desktop->env());
        const double early = figureAfter(r.output, "early ") / 1024.0;
        const double late = figureAfter(r.output, "late ") / 1024.0;
        if (early < 0 || late < 0) {
            std::printf("memory, %s: no figure (status %d)\n", desktop->name().c_str(), r.status);
            allMet = false;
            continue;
        }
        const bool met = late - early <= kGrowthGoalMb;
        allMet = allMet && met;
        std::printf(
            "memory, computer playing for the human, %s: RSS %.1f MB after hand %d, %.1f MB "
            "after hand %d: growth %.1f MB; goal %.0f MB: %s\n",
            desktop->name().c_str(), early, kEarlyHand, late, plan.hands, late - early,
            kGrowthGoalMb, met ? "met" : "MISSED");
        std::fflush(stdout);
    }
    return allMet ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    Plan plan;
    bool sound = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--sound") {
            sound = true;
        } else if (a == "--child-idle" && hasValue) {
            const int seconds = std::atoi(argv[i + 1]);
            for (int j = i + 2; j < argc; ++j) {
                sound = sound || std::string(argv[j]) == "--sound";
            }
            return childIdle(argc, argv, seconds, sound);
        } else if (a == "--child-memory" && hasValue) {
            return childMemory(argc, argv, std::atoi(argv[i + 1]));
        } else if (a == "--seconds" && hasValue) {
            plan.seconds = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--hands" && hasValue) {
            plan.hands = std::max(kEarlyHand + 1, std::atoi(argv[++i]));
        } else if (a == "--scales" && hasValue) {
            plan.scales = scalesOf(argv[++i]);
        } else if (a == "--only" && hasValue) {
            const std::string only = argv[++i];
            plan.kinds = {only == "x11" ? Desktop::Kind::X11 : Desktop::Kind::Offscreen};
        }
    }
    plan.sound = sound;
    return parent("/proc/self/exe", plan);
}
