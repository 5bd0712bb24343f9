#include "flight/jsbsim.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace qerolint::bench::flight {
namespace {

namespace fs = std::filesystem;
constexpr double start_timeout_s = 20.0;
constexpr int step_timeout_s = 60;       // no step takes this long: the child is stuck
constexpr char step_counter[] = "qerolint/steps";   // counted by our flight controls, one a step

// A port of 127.0.0.1 nobody listens on now.
int free_port() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

int connect_to(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// The datagram socket JSBSim's output sends to; its port through `port`.
int state_receiver(int& port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return -1;
    }
    port = ntohs(address.sin_port);
    // A second at a time, so that a child that died is noticed.
    timeval wait{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return fd;
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool write_text(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Our aircraft in a root of its own, its socket input on `port`, its state sent
// after every step to `state_port`. "localhost", not an address: JSBSim looks an
// address up by name and gives up where there is no name server.
bool make_root(const std::string& dir, const JsbsimStart& how, int port, int state_port, std::string& error) {
    const fs::path source = how.aircraft_dir;
    const fs::path target = fs::path(dir) / "aircraft" / "qerolint";
    std::error_code failed;
    fs::create_directories(target, failed);
    std::string model = read_text(source / "qerolint.xml");
    const std::string marker = "<!--INPUT-->";
    const std::size_t at = model.find(marker);
    if (model.empty() || at == std::string::npos) {
        error = "the aircraft " + (source / "qerolint.xml").string() + " cannot be read";
        return false;
    }
    // Two outputs, each step: its count alone, and the whole state, turned on for
    // a frame's last step only (a full line of numbers costs more than the step).
    const std::string output = "  <output name=\"localhost\" type=\"SOCKET\" protocol=\"UDP\" port=\"" +
                               std::to_string(state_port) + "\" rate=\"" +
                               std::to_string(static_cast<int>(step_rate_hz)) + "\">\n    <property>" +
                               step_counter + "</property>\n";
    std::string exchange = "<input port=\"" + std::to_string(port) + "\" action=\"BLOCKING_INPUT\"/>\n" + output +
                           "  </output>\n" + output;
    for (const std::string& name : how.state) exchange += "    <property>" + name + "</property>\n";
    model.replace(at, marker.size(), exchange + "  </output>");
    for (const char* part : {"Engines", "Systems"}) {
        fs::remove(target / part, failed);
        fs::create_directory_symlink(fs::absolute(source / part), target / part, failed);
        if (failed) {
            error = "cannot link " + (source / part).string() + ": " + failed.message();
            return false;
        }
    }
    if (!write_text(target / "qerolint.xml", model) || !write_text(target / "start.xml", how.initial_conditions)) {
        error = "cannot write the aircraft into " + dir;
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Jsbsim> Jsbsim::start(const JsbsimStart& how, std::string& error) {
    if (::access(how.program.c_str(), X_OK) != 0) {
        error = "JSBSim is not installed (" + how.program + "; scripts/setup.sh installs the flightgear package)";
        return nullptr;
    }
    ::signal(SIGPIPE, SIG_IGN);
    std::unique_ptr<Jsbsim> child(new Jsbsim());
    char dir_template[] = "/tmp/qerolint-flight-XXXXXX";
    if (::mkdtemp(dir_template) == nullptr) {
        error = std::string("cannot make a directory for JSBSim: ") + std::strerror(errno);
        return nullptr;
    }
    child->dir_ = dir_template;
    child->state_count_ = how.state.size();
    int state_port = -1;
    child->state_socket_ = state_receiver(state_port);
    if (child->state_socket_ < 0) {
        error = std::string("no datagram socket on 127.0.0.1 for JSBSim's state: ") + std::strerror(errno);
        return nullptr;
    }
    // A port someone else takes between our look and JSBSim's bind: try another.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int port = free_port();
        if (port <= 0 || !make_root(child->dir_, how, port, state_port, error)) {
            if (error.empty()) error = "no free port on 127.0.0.1 for JSBSim";
            return nullptr;
        }
        const std::string log = child->dir_ + "/jsbsim.log";
        const pid_t pid = ::fork();
        if (pid < 0) {
            error = std::string("cannot start JSBSim: ") + std::strerror(errno);
            return nullptr;
        }
        if (pid == 0) {
            // Left without the bench (killed, crashed), JSBSim would run on unheld at full speed.
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() == 1) ::_exit(127);
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out >= 0) {
                ::dup2(out, 1);
                ::dup2(out, 2);
            }
            const int in = ::open("/dev/null", O_RDONLY);
            if (in >= 0) ::dup2(in, 0);
            const std::string root = "--root=" + child->dir_;
            ::execl(how.program.c_str(), how.program.c_str(), root.c_str(), "--aircraft=qerolint", "--initfile=start",
                    "--suspend", "--nohighlight", "--simulation-rate=120", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        child->pid_ = pid;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(start_timeout_s);
        bool bind_failed = false;
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                child->pid_ = -1;
                error = "JSBSim ended while loading the aircraft: " + child->why_it_ended();
                return nullptr;
            }
            // Only once it holds ("Start:" follows its hold): taken earlier, the
            // first order would run its first step unheld, and the hold come after it.
            const std::string said = read_text(log);
            if (said.find("Could not bind") != std::string::npos) {
                bind_failed = true;
                break;
            }
            if (said.find("\nStart: ") == std::string::npos) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            for (const char* refused : {"Could not get host net address", "Could not connect to socket for output",
                                        "Could not create socket for FDM output"}) {
                if (said.find(refused) == std::string::npos) continue;
                error = std::string("JSBSim cannot send its state to localhost: ") + refused;
                return nullptr;
            }
            if ((child->socket_ = connect_to(port)) >= 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (child->socket_ >= 0) {
            std::string greeting;
            if (!child->read_lines(1, greeting, error) || !child->first_step(error)) return nullptr;
            return child;
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        child->pid_ = -1;
        if (!bind_failed) {
            error = "JSBSim did not open its socket within " + std::to_string(static_cast<int>(start_timeout_s)) + " s";
            return nullptr;
        }
    }
    error = "JSBSim could not open a socket on 127.0.0.1";
    return nullptr;
}

Jsbsim::~Jsbsim() {
    if (socket_ >= 0) {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
    }
    if (state_socket_ >= 0) ::close(state_socket_);
    if (pid_ > 0) {
        // It ends its run when told; it would sit in its hold loop otherwise.
        ::kill(pid_, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = -1;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    std::error_code ignored;
    if (!dir_.empty()) fs::remove_all(dir_, ignored);
}

std::string Jsbsim::why_it_ended() {
    std::string log = read_text(dir_ + "/jsbsim.log");
    // The last line that says something.
    std::istringstream lines(log);
    std::string line, last;
    while (std::getline(lines, line)) {
        const std::size_t begin = line.find_first_not_of(" \t\r");
        // Its model listing names properties such as "pitch-error-rad": not errors.
        if (begin == std::string::npos || line.find("PUT: ") != std::string::npos) continue;
        if (line.find("rror") != std::string::npos || line.find("FATAL") != std::string::npos ||
            line.find("exception") != std::string::npos || line.find("message") != std::string::npos)
            last = line.substr(begin);
    }
    return last.empty() ? "see its output (no error line)" : last;
}

bool Jsbsim::send(const std::string& text, std::string& error) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(socket_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "JSBSim stopped answering (the child died): " + why_it_ended();
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool Jsbsim::read_lines(int count, std::string& reply, std::string& error) {
    // Only the start waits on an answer (one line; the prompt after it comes
    // when it comes): the steps wait on the state datagrams instead.
    reply.clear();
    int seen = 0;
    std::size_t scan = 0;
    char chunk[4096];
    while (true) {
        std::size_t at;
        while (seen < count && (at = buffer_.find('\n', scan)) != std::string::npos) {
            ++seen;
            scan = at + 1;
        }
        if (seen == count) {
            reply.assign(buffer_, 0, scan);
            buffer_.erase(0, scan);
            return true;
        }
        const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "JSBSim stopped answering (the child died): " + why_it_ended();
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

// The child out of its start hold, one step run, its state in: the suspended
// start is left by an order that runs a step of its own, counted here so that
// the datagrams sent while it loaded are told from that step's.
bool Jsbsim::first_step(std::string& error) {
    std::string reply;
    if (!send(std::string("resume\nget ") + step_counter + "\n", error)) return false;
    const std::string answer = std::string(step_counter) + " = ";
    do {
        if (!read_lines(1, reply, error)) return false;
    } while (reply.find(answer) == std::string::npos);
    last_step_ = std::strtod(reply.c_str() + reply.find(answer) + answer.size(), nullptr);
    if (!next_step(true, error) || !parse_state(error)) return false;
    stepping_ = true;
    return check_answers(error);
}

// Waits for the datagrams of the step just asked for: its count, and with
// `with_state` the state that follows it.
bool Jsbsim::next_step(bool with_state, std::string& error) {
    char datagram[16384];
    int waited_s = 0;
    bool counted = false;
    while (!counted || with_state) {
        const ssize_t n = ::recv(state_socket_, datagram, sizeof datagram - 1, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                error = WIFSIGNALED(status) ? "JSBSim was killed (signal " + std::to_string(WTERMSIG(status)) + ")"
                                            : "JSBSim stopped answering (the child died): " + why_it_ended();
                return false;
            }
            if (++waited_s < step_timeout_s) continue;
            error = "JSBSim ran no step for " + std::to_string(step_timeout_s) + " s: " + why_it_ended();
            return false;
        }
        if (n <= 0) {
            error = std::string("JSBSim's state cannot be read: ") + std::strerror(errno);
            return false;
        }
        datagram[n] = '\0';
        // "TIME,STEPS" or "TIME,STEPS,VALUE,...": their labels come first, once.
        if (datagram[0] == '<') continue;
        const char* comma = std::strchr(datagram, ',');
        if (comma == nullptr) continue;
        // Only the start's count is compared (its first datagrams come from the
        // loading): printed to seven digits, the count stops growing at 10^7 steps.
        const double step = std::strtod(comma + 1, nullptr);
        const bool is_state = std::strchr(comma + 1, ',') != nullptr;
        if (!is_state && !counted && (stepping_ || step > last_step_)) {
            last_step_ = step;
            counted = true;
        } else if (is_state && counted && with_state) {
            datagram_.assign(datagram, static_cast<std::size_t>(n));
            with_state = false;
        }
    }
    return true;
}

bool Jsbsim::parse_state(std::string& error) {
    state_.assign(state_count_, 0.0);
    const char* at = datagram_.c_str();
    std::size_t read = 0;
    // Past the time and the step count.
    for (int skip = 0; skip < 2 && at != nullptr; ++skip) {
        at = std::strchr(at, ',');
        if (at != nullptr) ++at;
    }
    while (at != nullptr && read < state_count_) {
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        if (end == at) break;
        state_[read] = value;
        ++read;
        at = *end == ',' ? end + 1 : nullptr;
    }
    if (read != state_count_) {
        error = "JSBSim sent a state without its values: " + datagram_.substr(0, datagram_.find('\n'));
        return false;
    }
    return true;
}

// The answers to the orders so far: "set successful" and prompts, or the one line
// that says what went wrong.
bool Jsbsim::check_answers(std::string& error) {
    char chunk[4096];
    while (true) {
        const ssize_t n = ::recv(socket_, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (n <= 0) {
            error = "JSBSim stopped answering (the child died): " + why_it_ended();
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
    for (const std::string& expected : {std::string("JSBSim> "), std::string("set successful\n")}) {
        for (std::size_t at; (at = buffer_.find(expected)) != std::string::npos;) buffer_.erase(at, expected.size());
    }
    const std::size_t begin = buffer_.find_first_not_of("\r\n");
    const std::size_t end = buffer_.find('\n', begin);
    if (begin == std::string::npos) {
        buffer_.clear();
        return true;
    }
    // An answer cut by the end of what has come so far: whole next time.
    if (end == std::string::npos) return true;
    error = "JSBSim answered what the bench did not expect: " + buffer_.substr(begin, end - begin);
    return false;
}

bool Jsbsim::exchange(const std::string& sets, int steps, std::vector<double>& state, std::string& error) {
    state = state_;
    pending_ += sets;
    static const std::string state_output = "set simulation/output[1]/enabled ";
    for (int step = 1; step <= steps; ++step) {
        const bool last = step == steps;
        if (last != state_on_) {
            pending_ += state_output + (last ? "1\n" : "0\n");
            state_on_ = last;
        }
        if (pending_.empty()) pending_ = "\n";   // no answer, one step
        if (!send(pending_, error) || !next_step(last, error)) return false;
        pending_.clear();
    }
    if (steps > 0 && !parse_state(error)) return false;
    return check_answers(error);
}

}  // namespace qerolint::bench::flight
