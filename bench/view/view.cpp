#include "view/view.h"

#include "view/flight_controls.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "view/painter.h"
#include "view/session.h"

namespace qerolint::bench {
namespace {

constexpr int32_t tab_height = 22;
constexpr int audio_rate = 44100;
// More sound queued than this and the picture would lag the sound: start afresh.
constexpr double longest_queue_seconds = 0.25;

constexpr const char* usage_text =
    "usage: qerolint-bench view [--panel FILE] [--aircraft] [--flight SETUP] [--frames N] [--module PATH] [SCENARIO]\n"
    "\n"
    "Opens the cockpit in a window, as the simulator shows it, and plays its sounds.\n"
    "Without SCENARIO the gauges of the panel configuration are placed and started;\n"
    "with it, the scenario runs first and the cockpit goes on from where it left.\n"
    "\n"
    "  --panel FILE   the panel configuration to show (default: the project's own)\n"
    "  --aircraft     the stand-in aircraft answers the module's commands\n"
    "  --flight SETUP JSBSim flies it: \"at PHNL runway 08L\" or \"airborne LAT LON ALT KT HDG\"; fly with\n"
    "                 the arrows, , . (rudder), Page Up/Down (throttles), B (brakes), Home/End (trim)\n"
    "  --frames N     after the scenario, run N frames and quit: exit 0, or 1 when an\n"
    "                 expectation of the scenario failed (SDL_VIDEODRIVER=dummy runs it\n"
    "                 without a display)\n"
    "  --screenshot FILE  on quitting, write the last picture shown as a PNG file\n"
    "\n"
    "In the window: mouse on the gauges as in the simulator (left click, held press,\n"
    "right click, movement); the tabs or keys 1-9, 0, F1-F12 open and close the panel\n"
    "windows; O shows or hides the overlay; Esc quits.\n";

// The keys that toggle the windows, in tab order.
constexpr SDL_Keycode window_keys[] = {SDLK_1,  SDLK_2,  SDLK_3,  SDLK_4, SDLK_5, SDLK_6, SDLK_7,
                                       SDLK_8,  SDLK_9,  SDLK_0,  SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,
                                       SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11,
                                       SDLK_F12};

std::string key_label(std::size_t tab) {
    if (tab < 10) return std::string(1, "1234567890"[tab]);
    if (tab < std::size(window_keys)) return "F" + std::to_string(tab - 9);
    return "";
}

int usage_error(const std::string& message) {
    std::cerr << "qerolint-bench: " << message << "\n(qerolint-bench view --help shows the options)\n";
    return exit_not_run;
}

// The cursors of the module's cursor codes; arrows for up and down.
class Cursors {
public:
    Cursors() {
        arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
        hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        up_ = make_arrow(true);
        down_ = make_arrow(false);
    }
    ~Cursors() {
        for (SDL_Cursor* c : {arrow_, hand_, up_, down_})
            if (c != nullptr) SDL_FreeCursor(c);
    }
    void show(int32_t code) {
        SDL_Cursor* wanted = code == cursor_hand ? hand_ : code == cursor_up ? up_ : code == cursor_down ? down_ : arrow_;
        if (wanted == nullptr) wanted = arrow_;
        if (wanted != nullptr && wanted != current_) SDL_SetCursor(wanted);
        current_ = wanted;
    }

private:
    static SDL_Cursor* make_arrow(bool up) {
        // 16 x 16, one bit per pixel: a filled triangle with its point up or down.
        Uint8 data[32] = {}, mask[32] = {};
        for (int row = 0; row < 14; ++row) {
            const int y = up ? row + 1 : 14 - row;
            const int half = row / 2 + 1;
            for (int x = 8 - half; x < 8 + half; ++x) {
                const int bit = 7 - (x % 8);
                data[y * 2 + x / 8] |= static_cast<Uint8>(1 << bit);
                mask[y * 2 + x / 8] |= static_cast<Uint8>(1 << bit);
            }
        }
        return SDL_CreateCursor(data, mask, 16, 16, 8, up ? 1 : 14);
    }
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    SDL_Cursor* up_ = nullptr;
    SDL_Cursor* down_ = nullptr;
    SDL_Cursor* current_ = nullptr;
};

class Viewer {
public:
    Viewer(ViewSession& session, Painter& painter) : session_(session), painter_(painter) {}
    ~Viewer();
    bool open();
    int run();
    bool save(const std::string& path) { return write_png(surface_, path); }

private:
    bool headless() const { return session_.options().frames >= 0; }
    void handle(const SDL_Event& event);
    void run_frame();
    void draw();
    void draw_tabs(cairo_t* cr);
    void draw_overlay(cairo_t* cr);
    void point_at(double x, double y);
    std::vector<std::size_t> tabs() const;

    ViewSession& session_;
    FlightControls flight_controls_;
    Painter& painter_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_AudioDeviceID audio_ = 0;
    cairo_surface_t* surface_ = nullptr;
    std::unique_ptr<Cursors> cursors_;
    int32_t width_ = 0, height_ = 0;
    bool quit_ = false;
    bool overlay_ = true;
    std::vector<float> sound_;
    uint64_t samples_mixed_ = 0;
    float loudest_ = 0.0f;
    double fps_ = 0.0;
    std::string hover_text_;
};

Viewer::~Viewer() {
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    cursors_.reset();
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Viewer::open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "qerolint-bench: no video: " << SDL_GetError() << "\n";
        return false;
    }
    const ScreenLayout& layout = session_.layout();
    width_ = layout.width;
    height_ = layout.height + tab_height;
    // The screen's usable part bounds the window; the picture scales to it.
    int w = width_, h = height_;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double scale = std::min({1.0, usable.w * 0.95 / width_, usable.h * 0.9 / height_});
        w = std::max(1, static_cast<int>(width_ * scale));
        h = std::max(1, static_cast<int>(height_ * scale));
    }
    window_ = SDL_CreateWindow("qerolint cockpit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        std::cerr << "qerolint-bench: no window: " << SDL_GetError() << "\n";
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        std::cerr << "qerolint-bench: no renderer: " << SDL_GetError() << "\n";
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(renderer_, width_, height_);   // mouse events arrive in screen pixels too
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (texture_ == nullptr || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "qerolint-bench: no picture: " << SDL_GetError() << "\n";
        return false;
    }
    cursors_ = std::make_unique<Cursors>();

    // Sound is welcome, not required.
    if (!session_.host().sound_available()) {
        std::cerr << "qerolint-bench: the module has no stand-in sound device: the cockpit is silent\n";
    } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::cerr << "qerolint-bench: no audio (" << SDL_GetError() << "): the cockpit is silent\n";
    } else {
        SDL_AudioSpec want{};
        want.freq = audio_rate;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 1024;
        audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);   // SDL converts to what the device takes
        if (audio_ == 0) std::cerr << "qerolint-bench: no audio device (" << SDL_GetError() << "): the cockpit is silent\n";
        else SDL_PauseAudioDevice(audio_, 0);
    }
    return true;
}

std::vector<std::size_t> Viewer::tabs() const {
    std::vector<std::size_t> list;
    const auto& windows = session_.layout().windows;
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (windows[i].number != 0) list.push_back(i);
    return list;
}

void Viewer::point_at(double x, double y) {
    hover_text_.clear();
    int32_t cursor = cursor_none;
    const GaugePoint point = session_.gauge_at_screen(x, y - tab_height);
    if (point.gauge >= 0) {
        const GaugeInfo& gauge = session_.host().module().gauges()[point.gauge];
        if (const MouseArea* area = area_at(*gauge.descriptor, point.x, point.y, 0)) cursor = area->cursor;
        const char* tooltip = gauge_tooltip(*gauge.descriptor);
        hover_text_ = gauge.short_name + " (" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
        if (tooltip != nullptr) hover_text_ += ": " + std::string(tooltip);
    }
    if (cursors_) cursors_->show(cursor);
}

void Viewer::handle(const SDL_Event& event) {
    if (flight_controls_.handle(event)) return;
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE) quit_ = true;
            if (key == SDLK_o) overlay_ = !overlay_;
            const std::vector<std::size_t> list = tabs();
            for (std::size_t t = 0; t < list.size() && t < std::size(window_keys); ++t)
                if (key == window_keys[t]) session_.toggle_window(list[t]);
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            const double x = event.button.x, y = event.button.y;
            if (y < tab_height) {
                const std::vector<std::size_t> list = tabs();
                if (!list.empty() && event.button.button == SDL_BUTTON_LEFT) {
                    const std::size_t t = static_cast<std::size_t>(x * list.size() / width_);
                    if (t < list.size()) session_.toggle_window(list[t]);
                }
                break;
            }
            if (event.button.button == SDL_BUTTON_LEFT) session_.mouse_down(x, y - tab_height, Press::left);
            else if (event.button.button == SDL_BUTTON_RIGHT) session_.mouse_down(x, y - tab_height, Press::right);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) session_.mouse_up();
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.y >= tab_height) session_.mouse_move(event.motion.x, event.motion.y - tab_height);
            point_at(event.motion.x, event.motion.y);
            break;
        default: break;
    }
}

void Viewer::run_frame() {
    flight_controls_.apply(session_.host(), 1.0 / session_.host().rate());
    sound_.clear();
    session_.frame(audio_ != 0 || headless() ? &sound_ : nullptr);
    samples_mixed_ += sound_.size();
    for (const float sample : sound_) loudest_ = std::max(loudest_, std::fabs(sample));
    if (audio_ != 0 && !sound_.empty()) {
        if (SDL_GetQueuedAudioSize(audio_) > longest_queue_seconds * audio_rate * sizeof(float)) SDL_ClearQueuedAudio(audio_);
        SDL_QueueAudio(audio_, sound_.data(), static_cast<Uint32>(sound_.size() * sizeof(float)));
    }
}

void Viewer::draw_tabs(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, width_, tab_height);
    cairo_set_source_rgb(cr, 0.10, 0.10, 0.12);
    cairo_fill(cr);
    const std::vector<std::size_t> list = tabs();
    if (list.empty()) return;
    const double tab_width = static_cast<double>(width_) / list.size();
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11.0);
    for (std::size_t t = 0; t < list.size(); ++t) {
        const ViewWindow& window = session_.layout().windows[list[t]];
        const bool open = session_.window_shown(list[t]);
        cairo_rectangle(cr, t * tab_width + 1, 2, tab_width - 2, tab_height - 3);
        if (open) cairo_set_source_rgb(cr, 0.25, 0.45, 0.70);
        else cairo_set_source_rgb(cr, 0.22, 0.22, 0.25);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_rectangle(cr, t * tab_width + 2, 0, tab_width - 4, tab_height);
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        cairo_move_to(cr, t * tab_width + 4, tab_height - 7);
        const std::string label = key_label(t) + " " + window.title;
        cairo_show_text(cr, label.c_str());
        cairo_restore(cr);
    }
}

void Viewer::draw_overlay(cairo_t* cr) {
    Host& host = session_.host();
    std::vector<std::string> lines;
    char text[160];
    std::snprintf(text, sizeof text, "%.1f fps (host %.1f)  frame %u  %.1f s", fps_, host.rate(), host.frame_number(),
                  host.simulation_time());
    lines.emplace_back(text);
    std::snprintf(text, sizeof text, "key events sent: %llu", static_cast<unsigned long long>(session_.keys_sent()));
    lines.emplace_back(text);
    for (auto k = session_.recent_keys().rbegin(); k != session_.recent_keys().rend(); ++k) {
        std::snprintf(text, sizeof text, "  0x%05X %d  (frame %u)", k->key.event, static_cast<int32_t>(k->key.param),
                      k->frame);
        lines.emplace_back(text);
    }
    if (!hover_text_.empty()) lines.push_back(hover_text_);

    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12.0);
    constexpr double line_height = 15.0;
    double longest = 0.0;
    for (const std::string& line : lines) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, line.c_str(), &extents);
        longest = std::max(longest, extents.x_advance);
    }
    const double box_height = lines.size() * line_height + 8.0;
    const double top = height_ - box_height - 4.0;
    // Bottom right, clear of the window buttons along the bottom left.
    const double left = std::max(4.0, width_ - longest - 16.0);
    cairo_rectangle(cr, left, top, longest + 12.0, box_height);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.6);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.6, 1.0, 0.6);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        cairo_move_to(cr, left + 6.0, top + 4.0 + (i + 1) * line_height - 3.0);
        cairo_show_text(cr, lines[i].c_str());
    }
}

void Viewer::draw() {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_paint(cr);
    draw_tabs(cr);
    const std::vector<const ViewWindow*> shown = session_.shown_windows();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const ViewWindow* window = shown[i];
        // A window that one above it hides whole is not drawn.
        const ViewRect& r = window->screen;
        const bool hidden = std::any_of(shown.begin() + i + 1, shown.end(), [&](const ViewWindow* above) {
            const ViewRect& a = above->screen;
            return a.x <= r.x && a.y <= r.y && a.x + a.width >= r.x + r.width && a.y + a.height >= r.y + r.height;
        });
        if (hidden) continue;
        cairo_save(cr);
        cairo_rectangle(cr, window->screen.x, tab_height + window->screen.y, window->screen.width, window->screen.height);
        cairo_clip(cr);
        cairo_translate(cr, window->screen.x, tab_height + window->screen.y);
        cairo_scale(cr, static_cast<double>(window->screen.width) / std::max(window->width, 1),
                    static_cast<double>(window->screen.height) / std::max(window->height, 1));
        painter_.paint(cr, *window, session_.host());
        cairo_restore(cr);
        if (window->number != 0) {
            cairo_rectangle(cr, window->screen.x + 0.5, tab_height + window->screen.y + 0.5, window->screen.width - 1.0,
                            window->screen.height - 1.0);
            cairo_set_source_rgb(cr, 0.6, 0.6, 0.65);
            cairo_set_line_width(cr, 1.0);
            cairo_stroke(cr);
        }
    }
    if (overlay_) draw_overlay(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    // Cairo's ARGB32 is a native-endian 32-bit pixel, as SDL's ARGB8888 is.
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface_), cairo_image_surface_get_stride(surface_));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

int Viewer::run() {
    const Uint64 ticks_per_second = SDL_GetPerformanceFrequency();
    const double rate = session_.host().rate() > 0.0 ? session_.host().rate() : 18.2;
    const Uint64 frame_ticks = std::max<Uint64>(1, static_cast<Uint64>(ticks_per_second / rate));
    // Without a display nothing is watched: the frames run as fast as they can.
    const bool paced = !headless() || std::string(SDL_GetCurrentVideoDriver()) != "dummy";
    Uint64 next = SDL_GetPerformanceCounter();
    Uint64 fps_start = next;
    int fps_frames = 0;
    long frames_left = session_.options().frames;
    draw();
    while (!quit_) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (quit_) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (paced && now < next) {
            SDL_Delay(static_cast<Uint32>(std::min<Uint64>((next - now) * 1000 / ticks_per_second + 1, 10)));
            continue;
        }
        // A late frame is run now; one that is very late is given up, not caught up with.
        next = now - next > 4 * frame_ticks ? now + frame_ticks : next + frame_ticks;
        if (headless() && frames_left-- <= 0) break;
        run_frame();
        ++fps_frames;
        if (now - fps_start >= ticks_per_second) {
            fps_ = fps_frames * static_cast<double>(ticks_per_second) / (now - fps_start);
            fps_frames = 0;
            fps_start = now;
        }
        draw();
    }
    if (headless()) {
        char loudest[32];
        std::snprintf(loudest, sizeof loudest, "%.3f", loudest_);
        std::cout << "view: " << session_.frames_run() << " frames, " << session_.keys_sent() << " key events sent, "
                  << samples_mixed_ << " sound samples mixed, loudest sample " << loudest << ", "
                  << session_.shown_windows().size() << " windows shown\n";
    }
    return session_.failed_expectations() > 0 ? exit_failed : exit_passed;
}

}  // namespace

int view_command(const std::vector<std::string>& args, const std::string& default_module) {
    ViewOptions options;
    std::string screenshot;
    options.module_path = default_module;
    bool command_seen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            std::cout << usage_text;
            return exit_passed;
        }
        if (arg == "--module" || arg == "--panel" || arg == "--frames" || arg == "--screenshot") {
            if (i + 1 >= args.size()) return usage_error(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--module") {
                options.module_path = value;
            } else if (arg == "--screenshot") {
                screenshot = value;
            } else if (arg == "--panel") {
                options.panel_path = value;
                options.panel_given = true;
            } else {
                char* end = nullptr;
                options.frames = std::strtol(value.c_str(), &end, 10);
                if (value.empty() || *end != '\0' || options.frames < 0 || options.frames > 100000000)
                    return usage_error("--frames needs a number of frames, got '" + value + "'");
            }
        } else if (arg == "--flight") {
            if (i + 1 >= args.size()) return usage_error("--flight needs a set-up");
            options.flight = args[++i];
        } else if (arg == "--aircraft") {
            options.aircraft = true;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return usage_error("unknown option '" + arg + "'");
        } else if (!command_seen && arg == "view") {
            command_seen = true;
        } else if (options.scenario_path.empty()) {
            options.scenario_path = arg;
        } else {
            return usage_error("view takes one scenario at most");
        }
    }
    std::string error;
    std::unique_ptr<Painter> painter = Painter::create(options.module_path, error);
    if (painter == nullptr) {
        std::cerr << "qerolint-bench: " << error << "\n";
        return exit_not_run;
    }
    options.gauge_size = [&painter](int gauge, int32_t& width, int32_t& height) {
        return painter->gauge_size(gauge, width, height);
    };
    ViewSession session(options);
    if (!session.open(std::cout)) return exit_not_run;
    Viewer viewer(session, *painter);
    if (!viewer.open()) return exit_not_run;
    const int code = viewer.run();
    if (!screenshot.empty() && !viewer.save(screenshot)) {
        std::cerr << "qerolint-bench: cannot write " << screenshot << "\n";
        return exit_not_run;
    }
    return code;
}

}  // namespace qerolint::bench
