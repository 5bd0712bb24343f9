// Terrain heights from FlightGear's fgelev, one child process for the object's
// life, answers kept on a fixed grid and interpolated between its corners so
// that heights (and a radio altimeter's rate) are smooth along a flight.
#include "world/geo.h"
#include "world/world.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>

// posix_spawn() in open() takes it, so that fgelev runs with this process's environment.
extern char** environ;

namespace qerolint::bench::world {
namespace {

constexpr double grid_step_deg = 1.0 / 1200.0;   // 3 arc seconds: about 90 m
constexpr int answer_timeout_ms = 120000;        // its first answer loads the scenery: several seconds
constexpr double no_data_m = -1000.0;            // fgelev's answer where it found no ground
constexpr size_t max_in_flight = 256;

bool is_directory(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Splits FG_SCENERY at its colons, or takes the Scenery folder under data_root() when the variable
// is unset or empty. Empty entries are dropped: "/a::/b" gives "/a" and "/b". The folders need not
// exist; open() and covered() test them.
std::vector<std::string> scenery_folders() {
    std::vector<std::string> folders;
    const char* env = std::getenv("FG_SCENERY");
    std::string list = env && *env ? env : data_root() + "/Scenery";
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(':', start), list.size());
        if (end > start) folders.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return folders;
}

std::string find_fgelev() {
    if (const char* path = std::getenv("PATH")) {
        std::string list = path;
        size_t start = 0;
        while (start <= list.size()) {
            const size_t end = std::min(list.find(':', start), list.size());
            const std::string candidate = list.substr(start, end - start) + "/fgelev";
            if (end > start && access(candidate.c_str(), X_OK) == 0) return candidate;
            start = end + 1;
        }
    }
    return access("/usr/games/fgelev", X_OK) == 0 ? "/usr/games/fgelev" : "";
}

// "w160n20/w158n21": the scenery's folder of the one-degree cell holding a point.
std::string cell_folder(int lat, int lon) {
    // Rounds down, not towards zero, so that western and southern cells get the right ten-degree
    // folder: -158 / 10 is -15.8, floor makes it -16 and so -160, where integer division would
    // give -150.
    const auto ten = [](int degrees) { return static_cast<int>(std::floor(degrees / 10.0)) * 10; };
    char text[64];
    std::snprintf(text, sizeof text, "%c%03d%c%02d/%c%03d%c%02d", ten(lon) < 0 ? 'w' : 'e', std::abs(ten(lon)),
                  ten(lat) < 0 ? 's' : 'n', std::abs(ten(lat)), lon < 0 ? 'w' : 'e', std::abs(lon), lat < 0 ? 's' : 'n',
                  std::abs(lat));
    return text;
}

// Owns the child process and the socket to it. A point becomes a grid cell, the unknown corners of
// that cell go out as numbered queries, and receive_one() files the answers in heights_m by their
// number. Nothing here is locked, so calls on one object must not overlap.
class FgelevTerrain final : public Terrain {
public:
    pid_t child = -1;
    int channel = -1;   // the child's stdin and stdout
    std::vector<std::string> scenery;
    std::unordered_map<uint64_t, float> heights_m;   // by grid corner; NaN where there is no ground
    std::unordered_map<uint64_t, long> in_flight;     // corners asked, not yet answered, and their query
    std::unordered_map<long, uint64_t> by_id;
    std::map<std::pair<int, int>, bool> cells;        // one-degree cells the scenery covers
    std::string received, error, stopped;   // stopped: why fgelev no longer answers
    long next_id = 1;

    ~FgelevTerrain() override {
        if (channel >= 0) {
            shutdown(channel, SHUT_WR);   // fgelev ends at the end of its input
            close(channel);
        }
        if (child > 0) end_child();
    }

    void end_child() {
        // Three rounds of up to 50 x 10 ms: the first sends nothing and gives fgelev time to
        // leave, the second asks with SIGTERM, the third kills. waitpid also reaps the child,
        // which would otherwise stay a zombie.
        for (int signal_to_send : {0, SIGTERM, SIGKILL}) {
            if (signal_to_send) kill(child, signal_to_send);
            for (int waited = 0; waited < 50; ++waited) {
                if (waitpid(child, nullptr, WNOHANG) == child) return;
                usleep(10000);
            }
        }
        waitpid(child, nullptr, 0);
    }

    // Looks for the cell's folder on disk once and remembers the answer, found or not, so later
    // corners in the same degree cost no stat call. Scenery installed afterwards is not noticed
    // for that cell.
    bool covered(int lat, int lon) {
        const auto key = std::make_pair(lat, lon);
        const auto it = cells.find(key);
        if (it != cells.end()) return it->second;
        bool found = false;
        for (const std::string& folder : scenery) found = found || is_directory(folder + "/Terrain/" + cell_folder(lat, lon));
        cells.emplace(key, found);
        return found;
    }

    bool send(const std::string& text) {
        size_t sent = 0;
        while (sent < text.size()) {
            // One call may take part of the text, so the loop goes on from there. MSG_NOSIGNAL
            // turns a vanished reader into an error return; without it SIGPIPE would by default
            // end this process. The `::` picks the socket call over this method.
            const ssize_t n = ::send(channel, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return fail("fgelev stopped reading its input");
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // Ends the use of fgelev for the object's life, as nothing reopens the channel. `stopped`
    // keeps the reason because elevation_ft() clears `error` at its start; ask_corners() reports
    // it again.
    bool fail(const std::string& why) {
        error = stopped = why;
        if (channel >= 0) close(channel);
        channel = -1;
        return false;
    }

    // Row in the upper 32 bits, column in the lower. The column is cut to 32 bits first, since a
    // negative one widened to 64 would flip the row's bits too. Latitude 89 is row 106800, so the
    // range is ample.
    static uint64_t key(int64_t row, int64_t column) {
        return (static_cast<uint64_t>(row) << 32) ^ static_cast<uint32_t>(column);
    }

    // Takes in fgelev's next answer to a query on the way; skips its other output.
    bool receive_one() {
        for (;;) {
            size_t newline;
            while ((newline = received.find('\n')) != std::string::npos) {
                const std::string line = received.substr(0, newline);
                received.erase(0, newline + 1);
                char* end = nullptr;
                const long id = std::strtol(line.c_str(), &end, 10);
                const auto query = by_id.find(id);
                // An answer looks like "17: 12.5", where 17 is a query still open. strtol gives 0
                // for a line without a number, and ids start at 1, so such a line matches no
                // query.
                if (end == line.c_str() || *end != ':' || query == by_id.end()) continue;
                const char* value = end + 1;
                const double metres = std::strtod(value, &end);
                if (end == value || !std::isfinite(metres)) return fail("fgelev answered \"" + line + "\"");
                // The margin of 1 m takes in small deviations from -1000: from -999 down the
                // corner is stored as NaN. Storing it, rather than dropping it, keeps the corner
                // from being asked again.
                heights_m[query->second] = metres <= no_data_m + 1.0 ? std::nanf("") : static_cast<float>(metres);
                in_flight.erase(query->second);
                by_id.erase(query);
                return true;
            }
            pollfd wait_for{channel, POLLIN, 0};
            const int ready = poll(&wait_for, 1, answer_timeout_ms);
            if (ready < 0 && errno == EINTR) continue;
            if (ready == 0) return fail("fgelev did not answer within " + std::to_string(answer_timeout_ms / 1000) + " s");
            char buffer[4096];
            const ssize_t n = read(channel, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return fail("fgelev ended unexpectedly");
            received.append(buffer, static_cast<size_t>(n));
        }
    }

    // Asks for the grid corners around a point that are neither known nor on the way.
    // False where the scenery has no cell, or fgelev no longer answers.
    bool ask_corners(int64_t row, int64_t column) {
        std::string queries;
        for (int c = 0; c < 4; ++c) {
            const int64_t r = row + c / 2, k = column + c % 2;
            const uint64_t corner = key(r, k);
            // Corners already known are passed before the channel is tested, so ground whose four
            // heights are in still gets its answer after fgelev has stopped.
            if (heights_m.count(corner) || in_flight.count(corner)) continue;
            const double lat = static_cast<double>(r) * grid_step_deg;
            const double lon = wrap180(static_cast<double>(k) * grid_step_deg);
            if (!covered(static_cast<int>(std::floor(lat)), static_cast<int>(std::floor(lon)))) return false;
            if (channel < 0) return fail(stopped);
            // Few on the way at once, so that neither side's pipe fills.
            while (in_flight.size() >= max_in_flight)
                if (!receive_one()) return false;
            const long id = next_id++;
            in_flight.emplace(corner, id);
            by_id.emplace(id, corner);
            char line[96];
            std::snprintf(line, sizeof line, "%ld %.9f %.9f\n", id, lon, lat);
            queries += line;
        }
        return queries.empty() || send(queries);
    }

    static bool grid_cell(double latitude, double longitude, int64_t& row, int64_t& column) {
        // NaN and infinity must be turned away before the casts below, as converting them to an
        // integer is undefined.
        if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 89.0) return false;
        row = static_cast<int64_t>(std::floor(latitude / grid_step_deg));
        column = static_cast<int64_t>(std::floor(wrap180(longitude) / grid_step_deg));
        return true;
    }

    void prefetch(double latitude, double longitude) override {
        int64_t row = 0, column = 0;
        if (grid_cell(latitude, longitude, row, column)) ask_corners(row, column);
    }

    bool elevation_ft(double latitude, double longitude, double& feet) override {
        error.clear();
        int64_t row = 0, column = 0;
        if (!grid_cell(latitude, longitude, row, column) || !ask_corners(row, column)) return false;
        float corner[4];
        for (int c = 0; c < 4; ++c) {
            const uint64_t wanted = key(row + c / 2, column + c % 2);
            while (!heights_m.count(wanted))
                if (!receive_one()) return false;
            corner[c] = heights_m[wanted];
            // One corner without ground is enough to refuse the height, since NaN would spread
            // through the interpolation. `error` stays empty, which tells this case from a failure
            // of fgelev.
            if (std::isnan(corner[c])) return false;
        }
        longitude = wrap180(longitude);
        const double across = latitude / grid_step_deg - static_cast<double>(row);
        const double along = longitude / grid_step_deg - static_cast<double>(column);
        // Corners run south-west, south-east, north-west, north-east, as in ask_corners(). With
        // 10, 20, 30 and 40 m, half way along and 0.6 across: south 15, north 35, result 27 m or
        // 88.6 ft.
        const double south = corner[0] + (corner[1] - corner[0]) * along;
        const double north = corner[2] + (corner[3] - corner[2]) * along;
        feet = (south + (north - south) * across) * feet_per_metre;
        return true;
    }

    std::string last_error() const override { return error; }
};

}  // namespace

std::unique_ptr<Terrain> Terrain::open(std::string& error) {
    const std::string root = data_root();
    if (!is_directory(root)) {
        error = "no FlightGear data at " + root + " (scripts/setup.sh installs the flightgear package)";
        return nullptr;
    }
    const std::string fgelev = find_fgelev();
    if (fgelev.empty()) {
        error = "fgelev not found (scripts/setup.sh installs the flightgear package)";
        return nullptr;
    }
    auto terrain = std::make_unique<FgelevTerrain>();
    terrain->scenery = scenery_folders();
    std::string scenery_list;
    for (const std::string& folder : terrain->scenery) {
        if (is_directory(folder + "/Terrain")) scenery_list += (scenery_list.empty() ? "" : ":") + folder;
    }
    if (scenery_list.empty()) {
        error = "no FlightGear scenery (a Terrain folder) in " + (terrain->scenery.empty() ? root : terrain->scenery[0]);
        return nullptr;
    }
    int ends[2];
    // One socket pair serves as the child's stdin and stdout. SOCK_CLOEXEC closes both original
    // ends in the child at exec, while the copies made by the dup2 actions stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        error = std::string("cannot start fgelev: ") + std::strerror(errno);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Tiles stay loaded: a flight comes back over the same ground.
    std::vector<std::string> arguments = {fgelev, "--expire", "1000000", "--fg-root", root, "--fg-scenery", scenery_list};
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawn(&terrain->child, fgelev.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, read() would not see the end of the stream when fgelev exits, and
    // receive_one() would wait out its timeout.
    close(ends[1]);
    // posix_spawn returns the error number instead of setting errno. The pid is unspecified after
    // a failure, so it is set back to -1 to keep the destructor from signalling an unrelated
    // process.
    if (spawned != 0) {
        close(ends[0]);
        terrain->child = -1;
        error = "cannot start " + fgelev + ": " + std::strerror(spawned);
        return nullptr;
    }
    terrain->channel = ends[0];
    return terrain;
}

}  // namespace qerolint::bench::world
