// Frame cost after the walk-through: one frame of every placed gauge (update
// callbacks and value callbacks), and the bench's own host operations of one
// frame replayed through the host table. Each iteration is one frame.
#include <benchmark/benchmark.h>

#include <sstream>

#include "host/demo.h"
#include "host/runner.h"

namespace qerolint::bench {
namespace {

// The walk-through, run once; its host stays loaded for every benchmark.
Host* walked_through_host() {
    static std::ostringstream discarded;
    static ScenarioRun run(std::string(demo_scenario_name), {QEROLINT_DEFAULT_MODULE, nullptr}, discarded);
    static const FileResult result = run.run(demo_scenario());
    return result.runnable ? run.host() : nullptr;
}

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

void one_frame_of_every_gauge(benchmark::State& state) {
    Host* host = walked_through_host();
    if (host == nullptr) {
        state.SkipWithError("the walk-through did not run");
        return;
    }
    for (auto _ : state) {
        host->begin_step();
        host->run_frame();
        host->end_step();
    }
    state.counters["gauges"] = static_cast<double>(host->placement().size());
    state.counters["host calls"] = static_cast<double>(host->log().host_calls.size());
}
BENCHMARK(one_frame_of_every_gauge);

void host_operations_of_one_frame(benchmark::State& state) {
    Host* host = walked_through_host();
    if (host == nullptr) {
        state.SkipWithError("the walk-through did not run");
        return;
    }
    host->begin_step();
    host->run_frame();
    host->end_step();
    const std::vector<HostCall> calls = host->log().host_calls;
    for (auto _ : state) {
        host->begin_step();
        for (const HostCall& call : calls) replay(*host, call);
    }
    state.counters["host calls"] = static_cast<double>(calls.size());
}
BENCHMARK(host_operations_of_one_frame);

}  // namespace
}  // namespace qerolint::bench

BENCHMARK_MAIN();
