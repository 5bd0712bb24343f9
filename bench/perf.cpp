// The cost of one frame of every placed gauge, in a cockpit at rest (installed,
// nothing switched on) and in a busy one (bench/busy.scn: every bus powered,
// both engines running, in flight).
//
// frame/...        a whole frame as the bench runs it: the step log, the
//                  clocks, the stand-in sound device, every update callback
//                  and every value callback, with the host operations they call.
// bench_share/...  the bench's own part of that frame: the frame loop itself
//                  (the same calls, to callbacks that do nothing), the host
//                  operations the frame called, replayed through the host
//                  table, the sound device played on for one frame, the step log.
// hour/...         a simulated hour, 65,520 frames, as one step.
// The table at the end subtracts the first two: the module alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>

#include "host/runner.h"

namespace qerolint::bench {
namespace {

enum class Cockpit { at_rest, busy };

std::string scenario_text(Cockpit cockpit) {
    // COLD START chosen: cold and dark, the start-up sequence done.
    if (cockpit == Cockpit::at_rest) return "start\nframe 2\nclick panload 100 100\nframe 12\nexpect var startup_step == 11\n";
    std::ifstream in(QEROLINT_BUSY_SCENARIO);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One cockpit, brought to its state by its scenario. One host runs at a time:
// each benchmark makes its own and drops it at its end.
struct Prepared {
    std::ostringstream discarded;
    std::unique_ptr<ScenarioRun> run;
    Host* host = nullptr;

    // A cockpit that does not come up skips the benchmark (host stays null).
    Prepared(Cockpit cockpit, benchmark::State& state) {
        run = std::make_unique<ScenarioRun>("cockpit", RunOptions{QEROLINT_DEFAULT_MODULE, nullptr}, discarded);
        const FileResult result = run->run(scenario_text(cockpit));
        if (result.runnable && result.failed == 0) {
            host = run->host();
            return;
        }
        std::cerr << "qerolint-bench-perf: the cockpit did not come up:\n" << discarded.str();
        state.SkipWithError("the cockpit did not come up");
    }
};

template <typename Operation>
Operation operation(Host& host, uint32_t position) {
    return reinterpret_cast<Operation>(host.module().imports().panel_services.table->routine[position]);
}

void replay(Host& host, const HostCall& call) {
    switch (call.position) {
        case host_read_token_var:
            operation<HostReadTokenVar>(host, call.position)(static_cast<TokenVar*>(const_cast<void*>(call.pointer)));
            break;
        case host_send_key_event: operation<HostSendKeyEvent>(host, call.position)(call.argument, call.param); break;
        case host_toggle_panel_window: operation<HostTogglePanelWindow>(host, call.position)(call.argument); break;
        case host_named_var_id:
            operation<HostNamedVarId>(host, call.position)(static_cast<const char*>(call.pointer));
            break;
        case host_get_named_var:
            operation<HostGetNamedVar>(host, call.position)(static_cast<int32_t>(call.argument));
            break;
        case host_set_named_var:
            operation<HostSetNamedVar>(host, call.position)(static_cast<int32_t>(call.argument), 0.0);
            break;
        case host_exec_calculator: {
            double result = 0.0;
            operation<HostExecCalculator>(host, call.position)(static_cast<const char*>(call.pointer), &result,
                                                                nullptr, nullptr);
            break;
        }
        case host_element_list_install:
        case host_element_list_generate:
            operation<HostElementListOpWithValue>(host, call.position)(
                static_cast<Element*>(const_cast<void*>(call.pointer)), call.param);
            break;
        case host_element_list_query:
        case host_element_list_initialise:
        case host_element_list_update:
        case host_element_list_draw:
        case host_element_list_kill:
            operation<HostElementListOp>(host, call.position)(static_cast<Element*>(const_cast<void*>(call.pointer)));
            break;
        default: break;   // an unexpected call is a fault, not a cost
    }
}

void frame(benchmark::State& state, Cockpit cockpit) {
    Prepared prepared(cockpit, state);
    Host* host = prepared.host;
    if (host == nullptr) return;
    for (auto _ : state) {
        host->begin_step();
        host->run_frame();
        host->end_step();
    }
    state.counters["gauges"] = static_cast<double>(host->placement().size());
    state.counters["host calls"] = static_cast<double>(std::accumulate(
        host->log().host_call_counts.begin(), host->log().host_call_counts.end(), uint64_t{0}));
}
BENCHMARK_CAPTURE(frame, at_rest, Cockpit::at_rest);
BENCHMARK_CAPTURE(frame, busy, Cockpit::busy);

// The frame loop's own cost: every placed gauge's callback and value
// callbacks, called as a frame calls them, doing nothing.
struct IdleGauge {
    GaugeDescriptor* descriptor;
    std::vector<Element*> value_elements;
};

void QEROLINT_HOST_CALL idle_gauge_callback(GaugeDescriptor*, int32_t, uintptr_t) {}
double QEROLINT_HOST_CALL idle_value_callback(Element*) { return 0.0; }

std::vector<IdleGauge> idle_frame_loop(const Host& host) {
    std::vector<IdleGauge> loop;
    for (const int index : host.placement()) {
        const GaugeInfo& gauge = host.module().gauges()[index];
        IdleGauge& idle = loop.emplace_back(IdleGauge{gauge.descriptor, {}});
        for (const ValueCall& call : gauge.value_calls) idle.value_elements.push_back(call.element);
    }
    return loop;
}

// Called through these, as the module's are: the compiler cannot leave the calls out.
GaugeCallback volatile idle_callback = idle_gauge_callback;
ValueCallback volatile idle_value = idle_value_callback;

void run_idle_frame_loop(const std::vector<IdleGauge>& loop) {
    const GaugeCallback callback = idle_callback;
    const ValueCallback value = idle_value;
    for (const IdleGauge& gauge : loop) {
        callback(gauge.descriptor, service_update, 0);
        for (Element* element : gauge.value_elements) benchmark::DoNotOptimize(value(element));
    }
}

void bench_share(benchmark::State& state, Cockpit cockpit) {
    Prepared prepared(cockpit, state);
    Host* host = prepared.host;
    if (host == nullptr) return;
    host->record_host_calls(true);
    host->begin_step();
    host->run_frame();
    host->end_step();
    host->record_host_calls(false);
    const std::vector<HostCall> calls = host->log().host_calls;
    const SoundDevice& sound = host->module().sound();
    const auto samples = static_cast<std::size_t>(44100 / host->rate());
    const std::vector<IdleGauge> loop = idle_frame_loop(*host);
    for (auto _ : state) {
        host->begin_step();
        if (sound.available()) sound.mix(nullptr, samples, 44100);
        run_idle_frame_loop(loop);
        for (const HostCall& call : calls) replay(*host, call);
        host->end_step();
    }
    state.counters["host calls"] = static_cast<double>(calls.size());
}
BENCHMARK_CAPTURE(bench_share, at_rest, Cockpit::at_rest);
BENCHMARK_CAPTURE(bench_share, busy, Cockpit::busy);

// A simulated hour at the default rate, as one step: the time a long
// scenario or a long monkey run takes.
void hour(benchmark::State& state, Cockpit cockpit) {
    Prepared prepared(cockpit, state);
    Host* host = prepared.host;
    if (host == nullptr) return;
    const std::size_t frames = host->frames_for(3600.0);
    for (auto _ : state) {
        host->begin_step();
        for (std::size_t i = 0; i < frames; ++i) host->run_frame();
        host->end_step();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK_CAPTURE(hour, at_rest, Cockpit::at_rest)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(hour, busy, Cockpit::busy)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps each benchmark's CPU time per frame for the closing table.
class Summary : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the mean stands for the benchmark; without, its one run.
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool mean = run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean";
            if (run.run_type == Run::RT_Aggregate && !mean) continue;
            const std::string name = run.run_name.function_name;
            if (mean || means.count(name) == 0) nanoseconds[name] = run.GetAdjustedCPUTime() * to_nanoseconds(run);
            if (mean) means.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void print(std::ostream& out) const {
        out << "\nper frame, CPU time     at rest        busy\n";
        // A figure the filter left out reads "-", not a zero that looks measured.
        auto figure = [&](double value, double scale, int digits, const char* unit) {
            std::ostringstream text;
            if (std::isnan(value)) text << "-";
            else text << std::fixed << std::setprecision(digits) << value / scale;
            out << std::setw(10) << text.str() << unit;
        };
        auto row = [&](const char* what, double rest, double busy) {
            out << std::left << std::setw(20) << what << std::right;
            figure(rest, 1000.0, 2, " us");
            figure(busy, 1000.0, 2, " us\n");
        };
        const double frame_rest = get("frame/at_rest"), frame_busy = get("frame/busy");
        const double share_rest = get("bench_share/at_rest"), share_busy = get("bench_share/busy");
        row("whole frame", frame_rest, frame_busy);
        row("bench's share", share_rest, share_busy);
        row("module alone", frame_rest - share_rest, frame_busy - share_busy);
        out << "a simulated hour    ";
        figure(get("hour/at_rest"), 1e9, 3, " s ");
        figure(get("hour/busy"), 1e9, 3, " s\n");
    }

private:
    static double to_nanoseconds(const Run& run) {
        switch (run.time_unit) {
            case benchmark::kSecond: return 1e9;
            case benchmark::kMillisecond: return 1e6;
            case benchmark::kMicrosecond: return 1e3;
            default: return 1.0;
        }
    }
    double get(const std::string& name) const {
        const auto found = nanoseconds.find(name);
        return found == nanoseconds.end() ? std::nan("") : found->second;
    }
    std::map<std::string, double> nanoseconds;
    std::set<std::string> means;
};

}  // namespace
}  // namespace qerolint::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    qerolint::bench::Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    summary.print(std::cout);
    benchmark::Shutdown();
    return 0;
}
