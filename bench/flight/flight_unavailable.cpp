// Builds without the flight model (Windows: JSBSim runs as a POSIX child process).
#include "flight/flight.h"

namespace qerolint::bench::flight {

std::unique_ptr<Flight> Flight::open(const Setup&, std::string& error) {
    error = "this build of the bench has no flight model (JSBSim runs under Linux)";
    return nullptr;
}

}  // namespace qerolint::bench::flight
