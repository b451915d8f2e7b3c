/*
 * Wires a headless table, a scripted player and a set of listeners together and serves the table's
 * events until enough hands have ended. The table reports to FanOut, which passes each event on in
 * the order the listeners were added. Tally decides when the run is over, FaultInjector changes
 * the table on purpose, and the writers and CardCheck follow along. Tally and EvaluationCount
 * write straight into the SimResult that RunSimulation returns; the player's counts and the
 * check's findings are copied in after the loop.
 */
#include "tools/sim/Simulator.h"

#include <chrono>
#include <memory>
#include <sstream>

#include "engine/Engine.h"
#include "engine/headless/HeadlessTable.h"
#include "tools/sim/CardCheck.h"
#include "tools/sim/EvalTraceWriter.h"
#include "tools/sim/TraceWriter.h"

namespace korvel::sim {

namespace {

// Hands a table's events to every listener in turn.
class FanOut : public Observer {
  public:
    // The pointer is only borrowed, so the listener must outlive the last event. The order of the
    // add calls is the order of delivery.
    void add(Observer* o) { to_.push_back(o); }
    void onDeal(const GameState& s) override {
        each([&](Observer& o) { o.onDeal(s); });
    }
    void onDraw(const GameState& s, int seat, int card) override {
        each([&](Observer& o) { o.onDraw(s, seat, card); });
    }
    void onPlay(const GameState& s, int seat, int card) override {
        each([&](Observer& o) { o.onPlay(s, seat, card); });
    }
    void onShow(const GameState& s, int seat, int card) override {
        each([&](Observer& o) { o.onShow(s, seat, card); });
    }
    void onDiscard(const GameState& s, int seat, int card) override {
        each([&](Observer& o) { o.onDiscard(s, seat, card); });
    }
    void onLay(const GameState& s, int seat, int code, const std::vector<int>& cards) override {
        each([&](Observer& o) { o.onLay(s, seat, code, cards); });
    }
    void onWin(const GameState& s, int seat) override {
        each([&](Observer& o) { o.onWin(s, seat); });
    }
    void onSettle(const GameState& s) override {
        each([&](Observer& o) { o.onSettle(s); });
    }
    void onRound(const GameState& s) override {
        each([&](Observer& o) { o.onRound(s); });
    }
    void onHandEnd(const GameState& s, bool won) override {
        each([&](Observer& o) { o.onHandEnd(s, won); });
    }
    void beforeEvaluate(const GameState& s, int seat) override {
        each([&](Observer& o) { o.beforeEvaluate(s, seat); });
    }
    void afterEvaluate(const GameState& s, int seat) override {
        each([&](Observer& o) { o.afterEvaluate(s, seat); });
    }
    void onSettled(const GameState& s) override {
        each([&](Observer& o) { o.onSettled(s); });
    }

  private:
    template <class F>
    void each(F f) {
        for (Observer* o : to_) {
            f(*o);
        }
    }
    std::vector<Observer*> to_;
};

// Counts hands and wins, and ends the run after the last hand: the waits of the deal that
// would follow are abandoned.
class Tally : public Observer {
  public:
    Tally(SimResult& result, long hands, EventPump& pump)
        : result_(result), hands_(hands), pump_(pump) {}
    void onWin(const GameState& /*s*/, int seat) override {
        // Wins are counted here and drawn hands in onHandEnd, so the two figures come from
        // separate events. A seat outside 1..3 counts in the total but in no seat's figure.
        ++result_.wins;
        if (seat >= 1 && seat <= 3) {
            ++result_.winsBySeat[seat - 1];
        }
    }
    void onRound(const GameState& /*s*/) override { ++result_.rounds; }
    void onHandEnd(const GameState& /*s*/, bool won) override {
        ++result_.hands;
        result_.drawn += won ? 0 : 1;
        if (done()) {
            pump_.abandonWaits();
        }
    }
    bool done() const { return result_.hands >= hands_; }

  private:
    SimResult& result_;
    long hands_;
    EventPump& pump_;
};

// Counts the EvaluateHand calls for the summary; the evaluation trace has one line for each.
class EvaluationCount : public Observer {
  public:
    explicit EvaluationCount(long& count) : count_(count) {}
    void beforeEvaluate(const GameState& /*s*/, int /*seat*/) override { ++count_; }

  private:
    long& count_;
};

// Spoils the table once, for the runs that prove the checks catch what they should.
class FaultInjector : public Observer {
  public:
    // Takes the Game itself because the events pass only a const GameState.
    FaultInjector(Game& t, std::string fault) : t_(t), fault_(std::move(fault)) {}
    void onDeal(const GameState& /*s*/) override { ++hand_; }
    void onDraw(const GameState& /*s*/, int /*seat*/, int /*card*/) override {
        // hand_ goes up at each deal, so 3 means the third hand; done_ keeps later draws of that
        // hand from spoiling the table again.
        if (hand_ != 3 || done_) {
            return;
        }
        // Set before the search, so a draw that finds no card to spoil is not followed by another
        // try.
        done_ = true;
        GameState& s = t_.s;
        if (fault_ == "total") {
            s.西家总分数 += 1;
            return;
        }
        // Finds the first card seat 2 still has in hand, from the lowest kind up: if kind 1 has
        // none and kind 2 has one, the kind 2 card is used.
        for (int kind = 1; kind <= kKinds; ++kind) {
            for (CardSlot& c : s.Hand[2][kind]) {
                if (c.State != CardState::InHand) {
                    continue;
                }
                if (fault_ == "lose") {
                    // The slot is emptied and the card put nowhere else, so the table is one card
                    // short.
                    c = CardSlot{};
                } else {
                    // Seat 2 keeps its slot, so the same card now also sits in copy 4 of that kind
                    // at seat 3.
                    s.Hand[3][kind][4] = c;
                }
                return;
            }
        }
    }

  private:
    Game& t_;
    std::string fault_;
    int hand_ = 0;
    bool done_ = false;
};

}  // namespace

std::string SimResult::summary(bool withChecks) const {
    std::ostringstream out;
    // Fixed notation without decimals matters only for hands per second, the one floating-point
    // figure: 1234.6 prints as 1235.
    out.setf(std::ios::fixed);
    out.precision(0);
    out << "hands=" << hands << " wins=" << wins << " drawn=" << drawn << " rounds=" << rounds
        << " wins_by_seat=" << winsBySeat[0] << "," << winsBySeat[1] << "," << winsBySeat[2]
        << " hands_per_sec=" << handsPerSecond() << " evals=" << evaluations;
    if (scripted) {
        out << " chi_picks=" << human.chiPicks << " chi_forced=" << human.chiForced
            << " chi_made=" << human.chiMade << " chi_forced_made=" << human.chiForcedMade
            << " chi_failed=" << human.chiFailed << " chi_cancelled=" << human.chiCancelled
            << " chi_unplanned=" << human.chiUnplanned;
    }
    if (withChecks) {
        out << " checks=" << checks << " violations=" << violations;
    }
    return out.str();
}

SimResult RunSimulation(const SimOptions& options, std::ostream* trace, std::ostream* evalTrace) {
    SimResult result;
    result.scripted = options.human == ScriptedHuman::Mode::Scripted;
    auto table = std::make_unique<HeadlessTable>(options.seed);
    // Set before the writers are made, because the evaluation writer copies the rule when it is
    // built.
    table->module.RuleVariant = options.rule;
    Game& t = table->table;
    t.reseedFromClock = false;  // one seed fixes the whole run
    FanOut fan;
    Tally tally(result, options.hands, table->pump);
    fan.add(&tally);
    std::unique_ptr<TraceWriter> writer;
    if (trace != nullptr) {
        writer = std::make_unique<TraceWriter>(*trace);
        writer->start(options.seed, options.rule, table->module.Stake,
                      options.human == ScriptedHuman::Mode::Auto ? "auto" : "scripted");
        fan.add(writer.get());
    }
    EvaluationCount evaluations(result.evaluations);
    fan.add(&evaluations);
    std::unique_ptr<EvalTraceWriter> evalWriter;
    if (evalTrace != nullptr) {
        evalWriter = std::make_unique<EvalTraceWriter>(*evalTrace, table->module.RuleVariant);
        fan.add(evalWriter.get());
    }
    std::unique_ptr<FaultInjector> injector;
    // The "chi" fault leaves the table alone; it is handed to the scripted player further down.
    if (!options.fault.empty() && options.fault != "chi") {
        injector = std::make_unique<FaultInjector>(t, options.fault);
        fan.add(injector.get());
    }
    std::unique_ptr<CardCheck> check;
    if (options.check) {
        check = std::make_unique<CardCheck>(table->module.Stake);
        // Added after the injector, so on the draw that is spoiled the check is called with the
        // table already changed.
        fan.add(check.get());
    }
    t.observer = &fan;
    ScriptedHuman human(t, table->pump, options.human, table->host);
    if (options.fault == "chi") {
        human.spoilPicks();
    }
    human.install();
    // A hand takes a few virtual minutes at most; a run far past that is a wait that never ends.
    table->pump.setTimeLimit(600.0 * static_cast<double>(options.hands + 1));

    const auto start = std::chrono::steady_clock::now();
    // For 0 hands the tally is done from the start, so there is no need to load the table.
    if (options.hands > 0) {
        table->load();
        table->bindTimers(true);
        // The tally is asked again after every served event; the onHandEnd calls raised while
        // events are served are what finally make it done.
        while (!tally.done()) {
            table->pump.serveOnce(EventPump::noDeadline);
        }
    }
    // steady_clock measures real time, unlike the table's virtual pump, so hands per second tells
    // how fast the program runs.
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.human = human.counts();
    if (check) {
        result.checks = check->checks();
        result.violations = check->violations();
        result.reports = check->reports();
    }
    return result;
}

}  // namespace korvel::sim
