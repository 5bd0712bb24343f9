// Tells a run as a story: each command as written, then what the aircraft
// answered (elements shown or hidden, variables changed, sounds, key events,
// windows, named variables written).
#pragma once

#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/runner.h"

namespace qerolint::bench {

class Narrator : public Observer {
public:
    explicit Narrator(std::ostream& out) : out_(out) {}
    void before(const Command& command, Host& host) override;
    void after(const Command& command, Host& host) override;

private:
    struct Snapshot {
        std::vector<double> variables;          // state table order
        std::vector<std::vector<bool>> hidden;  // per gauge, per element
        std::vector<bool> playing;
        std::vector<std::string> sound_names;   // per sound buffer slot, empty when free
        std::unordered_map<std::string, double> named;
        std::string aircraft;                   // the stand-in aircraft in one line, if there is one
    };
    static Snapshot take(const Host& host);
    void tell_changes(std::ostream& out, const Host& host, const Snapshot& now, bool after_step) const;

    std::ostream& out_;
    Snapshot before_;
    uint32_t frame_before_ = 0;
};

}  // namespace qerolint::bench
