// What the world data costs a flight: loading Honolulu's navaids and airport,
// one frame's receivers (two NAVs, an ADF, the marker), a cached terrain
// height. On FlightGear's own data; skipped where it is not installed.
#include <benchmark/benchmark.h>

#include <memory>

#include "world/world.h"

namespace qerolint::bench::world {
namespace {

std::string navaid_file() { return data_root() + "/Navaids/nav.dat.gz"; }
std::string airport_file() { return data_root() + "/Airports/apt.dat.gz"; }

void load_navaids(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto navaids = Navaids::load(navaid_file(), error);
        if (!navaids) return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(navaids->stations().data());
    }
}

void load_one_airport(benchmark::State& state) {
    for (auto _ : state) {
        std::string error;
        auto airports = Airports::load(airport_file(), {"PHNL"}, error);
        if (!airports) return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(airports->elevation_ft("PHNL"));
    }
}

// A 3-degree final to PHNL 08L, a step along it per frame.
void receivers_per_frame(benchmark::State& state) {
    std::string error;
    auto navaids = Navaids::load(navaid_file(), error);
    if (!navaids) return state.SkipWithError(error.c_str());
    double step = 0.0;
    for (auto _ : state) {
        Position at;
        offset(21.325247, -157.943233, 270.0, 10.0 - step, at.latitude_deg, at.longitude_deg);
        at.altitude_ft = 13.0 + (10.0 - step) * 318.0;
        step = step > 10.0 ? 0.0 : step + 0.0004;
        double bearing = 0.0;
        benchmark::DoNotOptimize(navaids->nav(11170, 79.0, at));
        benchmark::DoNotOptimize(navaids->nav(11480, 79.0, at));
        benchmark::DoNotOptimize(navaids->adf(242, at, bearing));
        benchmark::DoNotOptimize(navaids->marker(at));
    }
}

void cached_terrain_height(benchmark::State& state) {
    std::string error;
    auto terrain = Terrain::open(error);
    if (!terrain) return state.SkipWithError(error.c_str());
    double feet = 0.0, step = 0.0;
    terrain->elevation_ft(21.3, -157.9, feet);   // fgelev's start and the scenery's loading
    for (auto _ : state) {
        benchmark::DoNotOptimize(terrain->elevation_ft(21.3, -157.9 + step, feet));
        step = step > 0.05 ? 0.0 : step + 1e-5;
    }
}

BENCHMARK(load_navaids)->Unit(benchmark::kMillisecond);
BENCHMARK(load_one_airport)->Unit(benchmark::kMillisecond);
BENCHMARK(receivers_per_frame);
BENCHMARK(cached_terrain_height);

}  // namespace
}  // namespace qerolint::bench::world

BENCHMARK_MAIN();
