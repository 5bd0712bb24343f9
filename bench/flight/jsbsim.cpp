#include "flight/jsbsim.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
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

// Our aircraft in a root of its own, its socket input on `port`.
bool make_root(const std::string& dir, const JsbsimStart& how, int port, std::string& error) {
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
    model.replace(at, marker.size(), "<input port=\"" + std::to_string(port) + "\" action=\"BLOCKING_INPUT\"/>");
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
    // A port someone else takes between our look and JSBSim's bind: try another.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int port = free_port();
        if (port <= 0 || !make_root(child->dir_, how, port, error)) {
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
            child->socket_ = connect_to(port);
            if (child->socket_ >= 0) break;
            if (read_text(log).find("Could not bind") != std::string::npos) {
                bind_failed = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (child->socket_ >= 0) {
            std::string greeting;
            if (!child->read_lines(1, greeting, error)) return nullptr;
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
        if (begin == std::string::npos) continue;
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
    // Each answer is one line; JSBSim's prompt follows it in a write of its own,
    // which Nagle holds back until our next order: so count lines, not prompts,
    // and acknowledge at once so that a long answer is not held back either.
    reply.clear();
    int seen = 0;
    std::size_t scan = 0;
    char chunk[16384];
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
        const int one = 1;
        ::setsockopt(socket_, IPPROTO_TCP, TCP_QUICKACK, &one, sizeof one);
        const ssize_t n = ::recv(socket_, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = "JSBSim stopped answering (the child died): " + why_it_ended();
            return false;
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

bool Jsbsim::exchange(const std::vector<std::string>& gets, std::vector<double>& values, const std::string& sets,
                      int steps, std::string& error) {
    if (steps <= 0) return true;
    // The frame's first step carries the state read (as the last frame left it) and
    // the controls; each further step is a short order of its own: with blocking input
    // JSBSim runs one step per order it reads, and never combines two orders, since
    // the next goes only once the last is answered.
    std::string reply;
    if (!started_) {
        started_ = true;
        if (!send("resume\nget qerolint/steps\n", error)) return false;
        do {
            if (!read_lines(1, reply, error)) return false;
        } while (reply.find("qerolint/steps = ") == std::string::npos);
    }
    std::string request;
    for (const std::string& name : gets) request += "get " + name + "\n";
    request += sets;
    int lines = 0;
    for (const char c : request) lines += c == '\n';
    if (!send(request, error) || !read_lines(lines, reply, error)) return false;
    values.assign(gets.size(), 0.0);
    std::size_t at = 0, read = 0;
    while (read < gets.size() && (at = reply.find(" = ", at)) != std::string::npos) {
        at += 3;
        values[read++] = std::strtod(reply.c_str() + at, nullptr);
    }
    if (read != gets.size() || reply.find("Unknown") != std::string::npos) {
        const std::size_t unknown = reply.find("Unknown");
        error = "JSBSim answered what the bench did not expect: " +
                (unknown != std::string::npos ? reply.substr(unknown, reply.find('\n', unknown) - unknown)
                                              : std::string("a reply without its values"));
        return false;
    }
    for (int step = 1; step < steps; ++step)
        if (!send("get qerolint/steps\n", error) || !read_lines(1, reply, error)) return false;
    return true;
}

}  // namespace qerolint::bench::flight
