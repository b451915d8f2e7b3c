#pragma once
// When the timers of a real-time pump are due, and which of them one wake-up serves. Each
// timer may be served up to a tenth of its interval late, so a wake-up serves every timer that
// is due by then: timers that fall due close together (a step of the ticker and a frame of the
// prompt's animation) are served, and their changes drawn, in one wake-up instead of two.
// Times are nanoseconds of a monotonic clock that the caller reads.
#include <cstdint>
#include <optional>
#include <vector>

namespace korvel {

class TimerSchedule {
  public:
    using Ns = std::int64_t;

    // A timer that was taken due, to be served unless it changed since (see stillDue).
    struct Due {
        int id;
        long epoch;
        Ns at;    // when it fell due
        Ns next;  // when it is due again
    };

    int add();
    void remove(int id);
    // (Re)starts a timer: first due `interval` after `now`, then every `interval`.
    void start(int id, Ns interval, Ns now);
    void stop(int id);

    // When the program must wake next: the earliest time by which a waiting timer's lateness
    // runs out; nothing when no timer waits.
    std::optional<Ns> nextWake() const;
    // The timers due by `now`, earliest first. Each is moved on to its next period; periods
    // missed while the program was busy are skipped, as a Qt timer skips them.
    std::vector<Due> takeDue(Ns now);
    // Whether a timer taken due is still to be served: not stopped, restarted or removed since,
    // not ticking, and not served since by a wake-up of a wait nested in an earlier tick.
    bool stillDue(const Due& due) const;
    // While a timer's tick runs (and maybe waits), the timer is neither due nor waited for;
    // when it ends, the periods that passed are skipped and the timer keeps its beat.
    void beginTick(int id);
    void endTick(int id, Ns now);

  private:
    struct Entry {
        int id = 0;
        bool running = false;
        bool ticking = false;
        long epoch = 0;  // changes on every start and stop
        Ns interval = 0;
        Ns slack = 0;
        Ns due = 0;
    };
    Entry* find(int id);
    const Entry* find(int id) const;

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace korvel
