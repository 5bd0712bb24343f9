// JSBSim as a child process, driven in lockstep through its socket input: each
// frame the bench reads the state back, sets the controls and lets a whole number
// of 120 Hz steps run. The child blocks on its socket between steps (held, it
// would sleep 10 ms before each order), so the same inputs give the same flight
// on every run.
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
};

class Jsbsim {
public:
    // Null with a one-line reason: JSBSim missing, the model not loading, no socket.
    static std::unique_ptr<Jsbsim> start(const JsbsimStart& how, std::string& error);
    ~Jsbsim();   // quits the child and waits for it; its files go with it
    Jsbsim(const Jsbsim&) = delete;
    Jsbsim& operator=(const Jsbsim&) = delete;

    // Reads `gets` (property names) as the last frame left them, sends `sets`
    // (whole "set NAME VALUE\n" lines) and runs `steps` steps. False with a
    // reason when the child died or answered what it should not.
    bool exchange(const std::vector<std::string>& gets, std::vector<double>& values, const std::string& sets,
                  int steps, std::string& error);

private:
    Jsbsim() = default;
    bool send(const std::string& text, std::string& error);
    bool read_lines(int count, std::string& reply, std::string& error);
    std::string why_it_ended();

    int pid_ = -1;
    int socket_ = -1;
    std::string dir_;            // the child's root: our aircraft with its port, the log
    bool started_ = false;       // the first order also ends the hold --suspend starts in
    std::string buffer_;
};

}  // namespace qerolint::bench::flight
