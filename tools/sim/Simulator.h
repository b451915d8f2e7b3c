#pragma once
// Plays hands in a row on a headless table, rounds included, and sums them up.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/sim/ScriptedHuman.h"

namespace korvel::sim {

struct SimOptions {
    long hands = 100;
    unsigned seed = 1;
    int rule = 1;
    ScriptedHuman::Mode human = ScriptedHuman::Mode::Auto;
    std::string tracePath;      // empty: no trace
    std::string evalTracePath;  // empty: no trace of the evaluations
    bool check = false;         // the soak test's invariants after every event
    // Proves the checks: on the first draw of the third hand the table is spoiled in this way
    // ("lose" a card, "duplicate" one, "total" off by one), so the run must report violations.
    // "chi" spoils every 吃 pick of the scripted human instead: the handlers refuse them, the
    // human gives them up and the hands go on without a violation.
    std::string fault;
};

struct SimResult {
    long hands = 0;
    long wins = 0;
    long drawn = 0;
    long rounds = 0;
    long winsBySeat[3] = {0, 0, 0};
    double seconds = 0;
    long checks = 0;
    long violations = 0;
    long evaluations = 0;  // EvaluateHand calls
    bool scripted = false;
    ScriptedHuman::Counts human;
    std::vector<std::string> reports;

    double handsPerSecond() const { return seconds > 0 ? hands / seconds : 0; }
    // One line: hands, wins, drawn hands, rounds, wins per seat, hands per second, evaluations;
    // with the scripted human its 吃 picks (started, with forced copies, made, made with forced
    // copies, refused, cancelled, offers without a pick).
    std::string summary(bool withChecks) const;
};

// Parses the command line; an error text instead when it is not understood.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);

// Runs the simulation; the trace, when asked for, goes to `trace`, the evaluation trace to
// `evalTrace`.
SimResult RunSimulation(const SimOptions& options, std::ostream* trace,
                        std::ostream* evalTrace = nullptr);

}  // namespace korvel::sim
