// JSBSim as a child process, driven in lockstep: its socket input blocks each
// 120 Hz step until an order comes, and its output sends a datagram after each
// step, the step count, and on a frame's last step the whole state. A frame sends
// the controls with its first step's order and a bare newline (no answer) for each
// further step, each once the last step's count is in: JSBSim reads whatever waits
// on its socket as one order, so two must never meet there. The same inputs give
// the same flight on every run.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace qerolint::bench::flight {

inline constexpr double step_rate_hz = 120.0;

struct JsbsimStart {
    std::string program;          // the JSBSim executable
    std::string aircraft_dir;     // resources/aircraft/qerolint: qerolint.xml, Engines/, Systems/
    std::string initial_conditions;   // the text of a JSBSim <initialize> file
    std::vector<std::string> state;   // the properties read back, in this order
};

class Jsbsim {
public:
    // Null with a one-line reason: JSBSim missing, the model not loading, no socket.
    static std::unique_ptr<Jsbsim> start(const JsbsimStart& how, std::string& error);
    ~Jsbsim();   // quits the child and waits for it; its files go with it
    Jsbsim(const Jsbsim&) = delete;
    Jsbsim& operator=(const Jsbsim&) = delete;

    // Gives the state as the last frame left it, sends `sets` (whole "set NAME
    // VALUE\n" lines; kept for the next frame when there are no steps) and runs
    // `steps` steps. False with a reason when the child died or answered what it
    // should not.
    bool exchange(const std::string& sets, int steps, std::vector<double>& state, std::string& error);

private:
    Jsbsim() = default;
    bool send(const std::string& text, std::string& error);
    bool read_lines(int count, std::string& reply, std::string& error);
    bool first_step(std::string& error);
    bool next_step(bool with_state, std::string& error);
    bool check_answers(std::string& error);
    bool parse_state(std::string& error);
    std::string why_it_ended();

    int pid_ = -1;
    int socket_ = -1;            // JSBSim's socket input
    int state_socket_ = -1;      // where its output sends a datagram after each step
    std::string dir_;            // the child's root: our aircraft with its ports, the log
    std::string buffer_;         // answers on the input socket not yet looked at
    std::string pending_;        // controls not yet sent
    std::string datagram_;       // the last step's output
    double last_step_ = -1.0;    // its step count (qerolint/steps)
    bool stepping_ = false;      // past the start: each count is the step just asked for
    bool state_on_ = true;       // the state's output (off for all but a frame's last step)
    std::size_t state_count_ = 0;
    std::vector<double> state_;  // as the last frame left it
};

}  // namespace qerolint::bench::flight
