// The monkey: a reproducible random run of the whole cockpit through the
// module's exported records, as a careless user and a misbehaving host would
// drive it. Every step it takes is a scenario line, so that any finding can
// be replayed with `qerolint-bench run`.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qerolint::bench {

struct MonkeyOptions {
    std::string module_path;
    uint64_t seed = 0;
    uint64_t frames = 100000;
    // Ends the run early, between two steps, once this much time has passed
    // (0: no limit). The steps run are the same as without it: a finding's
    // replay stays valid, and a longer run from the same seed goes further.
    double max_seconds = 0.0;
    std::vector<std::string> place;   // short gauge names; empty places every gauge
    std::string replay_directory = ".";
};

// A seed for a run that was given none.
uint64_t draw_monkey_seed();

// Runs the monkey; returns exit_passed with no finding, exit_failed with
// findings, exit_not_run when the module cannot be loaded or a name is unknown.
int run_monkey(const MonkeyOptions& options, std::ostream& out);

// The small, portable generator the monkey draws from (splitmix64): the same
// seed gives the same run on every platform and standard library.
class MonkeyRandom {
public:
    explicit MonkeyRandom(uint64_t seed) : state_(seed) {}
    uint64_t next();
    // Uniform in [0, bound), bound > 0.
    uint64_t below(uint64_t bound);
    int64_t between(int64_t low, int64_t high);   // both included
    double unit();                                // [0, 1)
    bool chance(double probability) { return unit() < probability; }

private:
    uint64_t state_;
};

}  // namespace qerolint::bench
