#include "render/render_command.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/runner.h"
#include "host/scenario.h"
#include "render/render.h"

#if __has_include("host/panel_config.h")
#include "host/panel_config.h"
#define QEROLINT_HAS_PANEL_CONFIG 1
#endif

namespace qerolint::bench {
namespace {

struct Options {
    std::string module_path;
    std::string panel_path;   // empty: the project's own
    std::string window = "all";
    std::string out_directory = ".";
    long long at = 0;         // 0: after the last line
    std::vector<std::string> scenarios;
};

#ifdef QEROLINT_HAS_PANEL_CONFIG

// A file-name-safe form of a window's ident.
std::string file_part(const std::string& text) {
    std::string out;
    for (const char c : text) out += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    return out.empty() ? "window" : out;
}


struct WindowToDraw {
    std::string ident;
    int32_t width = 0, height = 0;
    std::vector<Placement> gauges;
    std::string background;   // the background bitmap's path, empty for none
};

// Draws the windows at the host's present state when asked, once.
class Painter : public Observer {
public:
    Painter(Renderer& renderer, const std::vector<WindowToDraw>& windows, std::string prefix, long long at)
        : renderer_(renderer), windows_(windows), prefix_(std::move(prefix)), at_(at) {}

    void before(const Command& command, Host& host) override {
        if (!drawn_ && at_ > 0 && command.line > at_) draw(host);
    }
    void finish(Host* host) {
        if (!drawn_ && host != nullptr) draw(*host);
    }
    std::vector<std::string> written, failed;

private:
    void draw(Host& host) {
        drawn_ = true;
        for (const WindowToDraw& window : windows_) {
            cairo_surface_t* surface = renderer_.draw_window(host, window.width, window.height, window.gauges, window.background);
            const std::string path =
                prefix_ + "-" + file_part(window.ident) + (at_ > 0 ? "-at" + std::to_string(at_) : "") + ".png";
            (write_png(surface, path) ? written : failed).push_back(path);
            cairo_surface_destroy(surface);
        }
    }

    Renderer& renderer_;
    const std::vector<WindowToDraw>& windows_;
    std::string prefix_;
    long long at_;
    bool drawn_ = false;
};

int render(const Options& options, std::ostream& out, std::ostream& err) {
    std::string text;
    if (options.panel_path.empty()) {
        text = std::string(project_panel_config());
    } else {
        if (std::string problem; !read_text_file(options.panel_path, "panel configuration", text, problem)) {
            err << "qerolint-bench: " << problem << "\n";
            return exit_not_run;
        }
    }
    const PanelConfig config = parse_panel_config(text);
    const std::string panel_name = options.panel_path.empty() ? "panel.cfg" : options.panel_path;
    // Background bitmaps lie beside the panel file they belong to.
    std::string panel_directory = QEROLINT_PANEL_DIR;
    if (!options.panel_path.empty()) panel_directory = std::filesystem::path(options.panel_path).parent_path().string();
    if (panel_directory.empty()) panel_directory = ".";
    for (const std::string& error : config.errors) err << panel_name << ":" << error << "\n";
    if (!config.errors.empty()) return exit_not_run;

    std::string error;
    std::unique_ptr<Renderer> renderer = Renderer::create(options.module_path, QEROLINT_BITMAP_DIR, error);
    if (renderer == nullptr) {
        err << "qerolint-bench: " << error << "\n";
        return exit_not_run;
    }
    std::vector<WindowToDraw> windows;
    for (std::size_t w = 0; w < config.windows.size(); ++w) {
        const PanelWindow& window = config.windows[w];
        if (options.window != "all" && options.window != window.ident && options.window != window.section &&
            options.window != std::to_string(w))
            continue;
        WindowToDraw draw{window.ident, window.width, window.height, {}, {}};
        if (!window.background.empty()) draw.background = panel_directory + "/" + window.background;
        for (const PanelGauge& placed : window.gauges) {
            int index = -1;
            for (std::size_t g = 0; g < renderer->plans().size(); ++g)
                if (renderer->plans()[g].name == placed.name) index = static_cast<int>(g);
            if (index < 0) {
                err << panel_name << ":" << placed.line << ": no gauge of the module is called '" << placed.name
                    << "'\n";
                continue;
            }
            draw.gauges.push_back({index, static_cast<double>(placed.x), static_cast<double>(placed.y),
                                   static_cast<double>(placed.width), static_cast<double>(placed.height)});
        }
        windows.push_back(std::move(draw));
    }
    if (windows.empty()) {
        err << "qerolint-bench: " << panel_name << " has no window '" << options.window << "'\n";
        return exit_not_run;
    }

    // Every scenario is read, and --at checked against it, before anything is drawn.
    std::vector<std::string> texts;
    for (const std::string& scenario : options.scenarios) {
        std::string whole, problem;
        if (!read_text_file(scenario, "scenario", whole, problem)) {
            err << "qerolint-bench: " << problem << "\n";
            return exit_not_run;
        }
        const long long lines = std::count(whole.begin(), whole.end(), '\n') + (!whole.empty() && whole.back() != '\n');
        if (options.at > lines) {
            err << "qerolint-bench: --at " << options.at << " is past the last line of " << scenario << " (" << lines
                << ")\n";
            return exit_not_run;
        }
        texts.push_back(std::move(whole));
    }
    std::error_code made;
    std::filesystem::create_directories(options.out_directory, made);
    if (made || !std::filesystem::is_directory(options.out_directory, made)) {
        err << "qerolint-bench: cannot create the folder " << options.out_directory
            << (made ? ": " + made.message() : std::string(": a file of that name is in the way")) << "\n";
        return exit_not_run;
    }
    int status = exit_passed;
    for (std::size_t s = 0; s < options.scenarios.size(); ++s) {
        const std::string& scenario = options.scenarios[s];
        const std::string prefix =
            (std::filesystem::path(options.out_directory) / std::filesystem::path(scenario).stem()).string();
        Painter painter(*renderer, windows, prefix, options.at);
        FileResult result;
        {
            ScenarioRun run(scenario, {options.module_path, &painter}, out);
            result = run.run(texts[s]);
            if (result.runnable) painter.finish(run.host());
        }
        if (!result.runnable) {
            status = exit_not_run;
            continue;
        }
        if (result.failed > 0 && status == exit_passed) status = exit_failed;
        for (const std::string& path : painter.written) out << path << "\n";
        for (const std::string& path : painter.failed) {
            err << "qerolint-bench: cannot write " << path << "\n";
            status = exit_not_run;
        }
    }
    for (const std::string& problem : renderer->problems()) err << "qerolint-bench: " << problem << "\n";
    return status;
}

#else

int render(const Options&, std::ostream&, std::ostream& err) {
    err << "qerolint-bench: this build has no panel configuration to draw\n";
    return exit_not_run;
}

#endif

int usage(std::ostream& err, const std::string& message) {
    err << "qerolint-bench: " << message << "\n(qerolint-bench --help shows the commands)\n";
    return exit_not_run;
}

}  // namespace

int render_main(const std::vector<std::string>& args, const std::string& default_module, std::ostream& out,
                std::ostream& err) {
    Options options;
    options.module_path = default_module;
    bool command_seen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            out << "usage: qerolint-bench\n" QEROLINT_RENDER_USAGE;
            return exit_passed;
        }
        if (arg == "--module" || arg == "--panel" || arg == "--window" || arg == "--out" || arg == "--at") {
            if (i + 1 >= args.size()) return usage(err, arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--module") options.module_path = value;
            else if (arg == "--panel") options.panel_path = value;
            else if (arg == "--window") options.window = value;
            else if (arg == "--out") options.out_directory = value;
            else {
                char* end = nullptr;
                errno = 0;
                const long long line = std::strtoll(value.c_str(), &end, 10);
                if (value.empty() || *end != '\0' || errno != 0 || line < 1)
                    return usage(err, "--at needs a line number, got '" + value + "'");
                options.at = line;
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage(err, "unknown option '" + arg + "' for render");
        } else if (!command_seen && arg == "render") {
            command_seen = true;
        } else {
            options.scenarios.push_back(arg);
        }
    }
    if (options.scenarios.empty()) return usage(err, "render needs at least one scenario file");
    if (options.window.empty()) return usage(err, "--window needs a window");
    return render(options, out, err);
}

}  // namespace qerolint::bench
