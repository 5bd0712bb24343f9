// Runs scenario files against a fresh copy of the module and reports as the
// scenario language says: failed expectations as FILE:LINE, a count per file
// and a closing count.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "host/scenario.h"
#include "host/stand_in.h"

namespace qerolint::bench {

namespace flight {
class Flight;
}

enum ExitCode : int { exit_passed = 0, exit_failed = 1, exit_not_run = 2 };

// Watches a run: called around every command that runs (the start that a
// scenario gets by itself included).
class Observer {
public:
    virtual ~Observer() = default;
    virtual void before(const Command&, Host&) {}
    virtual void after(const Command&, Host&) {}
};

struct RunOptions {
    std::string module_path;
    Observer* observer = nullptr;
};

struct FileResult {
    int passed = 0;
    int failed = 0;
    bool runnable = true;
};

// One scenario: parsed whole, checked against a freshly loaded module, then
// run. The host stays loaded until the run is destroyed.
class ScenarioRun {
public:
    ScenarioRun(std::string label, RunOptions options, std::ostream& out);
    ~ScenarioRun();

    FileResult run(std::string_view text);
    Host* host() { return host_.get(); }

private:
    struct Bound;

    bool bind(const Scenario& scenario, std::vector<Bound>& bound);
    void execute(const Command& command, const Bound& bound, FileResult& result);
    void step(const Command& command, const Bound& bound);
    // The reason an expectation does not hold, or empty when it does.
    std::string check(const Command& command, const Bound& bound);
    void report(int line, const std::string& message);

    std::string label_;
    RunOptions options_;
    std::ostream& out_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<flight::Flight> flight_;   // started while checking, flown from its line
};

// Runs every file and prints the closing count; returns the exit code.
int run_files(const std::vector<std::string>& files, const RunOptions& options, std::ostream& out);

}  // namespace qerolint::bench
