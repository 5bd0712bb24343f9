#include "view/view.h"

#include "view/flight_controls.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "host/aircraft.h"
#include "host/panel_config.h"
#include "host/scenario.h"
#include "host/simulator_commands.h"
#include "view/cold_start_steps.h"
#include "view/painter.h"
#include "view/session.h"

namespace qerolint::bench {
namespace {

constexpr int32_t tab_height = 22;
constexpr Uint64 display_rate = 60;   // redraws a second; the module keeps its own rate
constexpr int audio_rate = 44100;
// More sound queued than this and the picture would lag the sound: start afresh.
constexpr double longest_queue_seconds = 0.25;

constexpr const char* usage_text =
    "usage: qerolint-bench view [--panel FILE] [--aircraft] [--flight SETUP] [--frames N] [--screenshot FILE] [--measure S] [--module PATH] [SCENARIO]\n"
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
    "  --measure S    run S seconds at the display's rate, then print the redraws and\n"
    "                 module frames a second and the share of one core used\n"
    "\n"
    "In the window: mouse on the gauges as in the simulator (left click, held press,\n"
    "right click, movement; hovering outlines an area and tells what it does); the tabs\n"
    "or keys 1-9, 0, F1-F12 open a window, bring a covered one to the front, close one on\n"
    "top; O shows or hides the overlay; C the cold start step by step; Esc quits.\n";

// The keys that toggle the windows, in tab order.
constexpr SDL_Keycode window_keys[] = {SDLK_1,  SDLK_2,  SDLK_3,  SDLK_4, SDLK_5, SDLK_6, SDLK_7,
                                       SDLK_8,  SDLK_9,  SDLK_0,  SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4,
                                       SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10, SDLK_F11,
                                       SDLK_F12};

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

// Lines of text on a dark box, kept as a texture and drawn again only when
// the text changes.
class TextBox {
public:
    TextBox() = default;
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;
    ~TextBox() { release(); }
    // Before the renderer goes.
    void clear() {
        release();
        lines_.clear();
    }
    // True when the text changed.
    bool set(SDL_Renderer* renderer, const std::vector<std::string>& lines, double font_size) {
        if (lines == lines_ && (texture_ != nullptr || lines.empty())) return false;
        lines_ = lines;
        release();
        if (lines.empty()) return true;
        cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* measure = cairo_create(scratch);
        select_font(measure, font_size);
        double longest = 0.0;
        for (const std::string& line : lines) {
            cairo_text_extents_t extents;
            cairo_text_extents(measure, line.c_str(), &extents);
            longest = std::max(longest, extents.x_advance);
        }
        cairo_destroy(measure);
        cairo_surface_destroy(scratch);
        const double line_height = font_size * 1.3;
        width_ = static_cast<int>(std::ceil(longest + 12.0));
        height_ = static_cast<int>(std::ceil(lines.size() * line_height + 8.0));
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.72);
        cairo_paint(cr);
        select_font(cr, font_size);
        cairo_set_source_rgb(cr, 0.6, 1.0, 0.6);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            cairo_move_to(cr, 6.0, 4.0 + (i + 1) * line_height - font_size * 0.3);
            cairo_show_text(cr, lines[i].c_str());
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (texture_ != nullptr) {
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
            SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
        }
        surface_ = surface;
        return true;
    }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Texture* texture() const { return texture_; }
    cairo_surface_t* surface() const { return surface_; }

private:
    static void select_font(cairo_t* cr, double size) {
        cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, size);
    }
    void release() {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        if (surface_ != nullptr) cairo_surface_destroy(surface_);
        texture_ = nullptr;
        surface_ = nullptr;
    }
    std::vector<std::string> lines_;
    SDL_Texture* texture_ = nullptr;
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0, height_ = 0;
};

class Viewer {
public:
    Viewer(ViewSession& session, Painter& painter) : session_(session), painter_(painter) {}
    ~Viewer();
    bool open();
    int run(double measure_seconds);
    bool save(const std::string& path);

private:
    bool headless() const { return session_.options().frames >= 0; }
    void handle(const SDL_Event& event);
    void run_frame();
    void present();
    void draw_tabs(cairo_t* cr);
    void lay_out_tabs();
    void update_overlay();
    void point_at(double x, double y);
    ViewRect area_outline() const;
    ViewRect tooltip_place(const ViewRect& outline) const;
    ViewRect overlay_place() const;
    ViewRect steps_place() const;
    std::vector<std::size_t> tabs() const;

    ViewSession& session_;
    FlightControls flight_controls_;
    Painter& painter_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_AudioDeviceID audio_ = 0;
    cairo_surface_t* surface_ = nullptr;   // the tabs, then the screen below them
    std::unique_ptr<Cursors> cursors_;
    int32_t width_ = 0, height_ = 0, strip_ = tab_height;
    std::vector<ViewRect> tab_boxes_;      // in tab order, in the strip
    bool quit_ = false;
    bool overlay_ = true;
    std::vector<float> sound_;
    uint64_t samples_mixed_ = 0;
    float loudest_ = 0.0f;
    double fps_ = 0.0, module_fps_ = 0.0;
    bool frame_ran_ = false;
    uint64_t windows_seen_ = ~uint64_t{0};
    std::vector<ViewRect> changed_;
    double mouse_x_ = -1.0, mouse_y_ = -1.0;   // screen pixels below the strip
    Hover hover_;
    TextBox overlay_box_, tooltip_box_, steps_box_;
    std::vector<std::string> steps_;       // the cold start by mouse, one line a step
    bool steps_shown_ = false;
};

Viewer::~Viewer() {
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    cursors_.reset();
    overlay_box_.clear();
    tooltip_box_.clear();
    steps_box_.clear();
    if (surface_ != nullptr) cairo_surface_destroy(surface_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::vector<std::size_t> Viewer::tabs() const {
    std::vector<std::size_t> list;
    const auto& windows = session_.layout().windows;
    for (std::size_t i = 0; i < windows.size(); ++i)
        if (windows[i].number != 0) list.push_back(i);
    return list;
}

std::string tab_label(std::size_t tab, const ViewWindow& window) {
    const std::string key = window_key_label(tab);
    return key.empty() ? window.title : key + " " + window.title;
}

// Tabs as wide as their titles, in as many rows as they need: no title is cut.
void Viewer::lay_out_tabs() {
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11.0);
    const std::vector<std::size_t> list = tabs();
    tab_boxes_.clear();
    int32_t x = 0, y = 0;
    for (std::size_t t = 0; t < list.size(); ++t) {
        cairo_text_extents_t extents;
        cairo_text_extents(cr, tab_label(t, session_.layout().windows[list[t]]).c_str(), &extents);
        const int32_t w = static_cast<int32_t>(std::ceil(extents.x_advance)) + 12;
        if (x > 0 && x + w > width_) {
            x = 0;
            y += tab_height;
        }
        tab_boxes_.push_back({x, y, w, tab_height});
        x += w;
    }
    strip_ = y + tab_height;
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
}

bool Viewer::open() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "qerolint-bench: no video: " << SDL_GetError() << "\n";
        return false;
    }
    const ScreenLayout& layout = session_.layout();
    width_ = layout.width;
    lay_out_tabs();
    height_ = layout.height + strip_;
    // The screen's usable part bounds the window; the picture scales to it.
    int w = width_, h = height_;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        const double scale = std::min({1.0, usable.w * 0.95 / width_, usable.h * 0.9 / height_});
        w = std::max(1, static_cast<int>(width_ * scale));
        h = std::max(1, static_cast<int>(height_ * scale));
    }
    // Shown 1:1, the picture is copied straight to the window, changed parts only: a software
    // GL would cost most of a core at 60 redraws a second. Scaled, the GPU (or SDL) scales it.
    const bool one_to_one = w == width_ && h == height_;
    if (one_to_one) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow("qerolint cockpit", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        std::cerr << "qerolint-bench: no window: " << SDL_GetError() << "\n";
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, one_to_one ? SDL_RENDERER_SOFTWARE : 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        std::cerr << "qerolint-bench: no renderer: " << SDL_GetError() << "\n";
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, one_to_one ? "nearest" : "linear");
    SDL_RenderSetLogicalSize(renderer_, width_, height_);   // mouse events arrive in screen pixels too
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (texture_ == nullptr || cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "qerolint-bench: no picture: " << SDL_GetError() << "\n";
        return false;
    }
    cursors_ = std::make_unique<Cursors>();
    // The README's cold start, from the scenario that clicks it, for the C key.
    if (std::string scenario, error; read_text_file(QEROLINT_COLD_START_BY_MOUSE, "scenario", scenario, error)) {
        steps_.emplace_back("Cold start by mouse (C hides this):");
        for (const ColdStartStep& step : cold_start_steps(scenario, project_panel_config())) {
            std::string line = std::to_string(steps_.size()) + ". " + (step.window.empty() ? "" : step.window + ": ") + step.text;
            line.erase(std::remove(line.begin(), line.end(), '*'), line.end());
            steps_.push_back(std::move(line));
        }
        steps_shown_ = session_.host().has_aircraft();
    }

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

void Viewer::point_at(double x, double y) {
    mouse_x_ = x;
    mouse_y_ = y - strip_;
    hover_ = y >= strip_ ? session_.hover_at(mouse_x_, mouse_y_) : Hover{};
    if (cursors_) cursors_->show(hover_.area != nullptr ? hover_.area->cursor : cursor_none);
}

// The hovered area's box on the screen, below the strip.
ViewRect Viewer::area_outline() const {
    if (hover_.area == nullptr || hover_.placed == nullptr || hover_.window == nullptr) return {};
    const ViewRect box = gauge_screen_box(*hover_.window, *hover_.placed);
    const double kx = static_cast<double>(box.width) / std::max(hover_.placed->natural_width, 1);
    const double ky = static_cast<double>(box.height) / std::max(hover_.placed->natural_height, 1);
    const MouseArea& a = *hover_.area;
    const auto x0 = static_cast<int32_t>(std::floor(box.x + std::max(a.x, 0) * kx));
    const auto y0 = static_cast<int32_t>(std::floor(box.y + std::max(a.y, 0) * ky));
    const auto x1 = static_cast<int32_t>(std::ceil(box.x + std::min<int64_t>(int64_t{a.x} + a.width, hover_.placed->natural_width) * kx));
    const auto y1 = static_cast<int32_t>(std::ceil(box.y + std::min<int64_t>(int64_t{a.y} + a.height, hover_.placed->natural_height) * ky));
    return {x0, y0 + strip_, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

void Viewer::handle(const SDL_Event& event) {
    if (flight_controls_.handle(event)) return;
    switch (event.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                windows_seen_ = ~uint64_t{0};   // everything again
            break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_ESCAPE) quit_ = true;
            if (key == SDLK_o) overlay_ = !overlay_;
            if (key == SDLK_c) steps_shown_ = !steps_shown_;
            const std::vector<std::size_t> list = tabs();
            for (std::size_t t = 0; t < list.size() && t < std::size(window_keys); ++t)
                if (key == window_keys[t]) session_.press_window(list[t]);
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            const double x = event.button.x, y = event.button.y;
            if (y < strip_) {
                const std::vector<std::size_t> list = tabs();
                if (event.button.button != SDL_BUTTON_LEFT) break;
                for (std::size_t t = 0; t < list.size() && t < tab_boxes_.size(); ++t)
                    if (tab_boxes_[t].contains(x, y)) session_.press_window(list[t]);
                break;
            }
            if (event.button.button == SDL_BUTTON_LEFT) session_.mouse_down(x, y - strip_, Press::left);
            else if (event.button.button == SDL_BUTTON_RIGHT) session_.mouse_down(x, y - strip_, Press::right);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) session_.mouse_up();
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.y >= strip_) session_.mouse_move(event.motion.x, event.motion.y - strip_);
            point_at(event.motion.x, event.motion.y);
            break;
        default: break;
    }
}

void Viewer::run_frame() {
    flight_controls_.apply(session_.host(), 1.0 / session_.host().rate());
    sound_.clear();
    session_.frame(audio_ != 0 || headless() ? &sound_ : nullptr);
    frame_ran_ = true;
    samples_mixed_ += sound_.size();
    for (const float sample : sound_) loudest_ = std::max(loudest_, std::fabs(sample));
    if (audio_ != 0 && !sound_.empty()) {
        if (SDL_GetQueuedAudioSize(audio_) > longest_queue_seconds * audio_rate * sizeof(float)) SDL_ClearQueuedAudio(audio_);
        SDL_QueueAudio(audio_, sound_.data(), static_cast<Uint32>(sound_.size() * sizeof(float)));
    }
}

void Viewer::draw_tabs(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, width_, strip_);
    cairo_set_source_rgb(cr, 0.10, 0.10, 0.12);
    cairo_fill(cr);
    const std::vector<std::size_t> list = tabs();
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11.0);
    for (std::size_t t = 0; t < list.size() && t < tab_boxes_.size(); ++t) {
        const ViewWindow& window = session_.layout().windows[list[t]];
        const ViewRect& box = tab_boxes_[t];
        const bool open = session_.window_shown(list[t]);
        const bool covered = session_.window_covered(list[t]);
        cairo_rectangle(cr, box.x + 1, box.y + 2, box.width - 2, box.height - 3);
        if (open && !covered) cairo_set_source_rgb(cr, 0.25, 0.45, 0.70);
        else if (open) cairo_set_source_rgb(cr, 0.20, 0.32, 0.45);   // open, under another window
        else cairo_set_source_rgb(cr, 0.22, 0.22, 0.25);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        cairo_move_to(cr, box.x + 6, box.y + box.height - 7);
        cairo_show_text(cr, tab_label(t, window).c_str());
    }
}

void Viewer::update_overlay() {
    std::vector<std::string> lines;
    char text[200];
    Host& host = session_.host();
    std::snprintf(text, sizeof text, "%.0f redraws/s, module %.1f frames/s (host rate %.1f)  frame %u  %.1f s", fps_,
                  module_fps_, host.rate(), host.frame_number(), host.simulation_time());
    lines.emplace_back(text);
    if (const Aircraft* aircraft = host.aircraft()) {
        // "engine 1 running, N2 62 %, N1 24 %, EGT 450 C; engine 2 stopped; gear down; ..."
        const std::string told = aircraft->describe(host);
        std::size_t start = 0;
        for (int engine = 0; engine < 2; ++engine) {
            const std::size_t end = told.find("; ", start);
            lines.push_back(told.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 2;
        }
    } else {
        lines.emplace_back("no stand-in aircraft: engines do not run (view --aircraft)");
    }
    if (hover_.area != nullptr) {
        const GaugeInfo& gauge = host.module().gauges()[hover_.point.gauge];
        const char* tip = tooltip_of(*gauge.descriptor, hover_.area);
        std::snprintf(text, sizeof text, "mouse: %s (%d, %d), area %d,%d %dx%d%s%s", gauge.short_name.c_str(),
                      hover_.point.x, hover_.point.y, hover_.area->x, hover_.area->y, hover_.area->width,
                      hover_.area->height, tip != nullptr ? ": " : "", tip != nullptr ? tip : "");
        lines.emplace_back(text);
    } else if (hover_.window != nullptr) {
        lines.push_back("mouse: " + hover_.window->title + ", nothing to click here");
    }
    const std::vector<KeySummary> keys = session_.key_summary();
    std::snprintf(text, sizeof text, "key events: %llu sent, %zu kinds", static_cast<unsigned long long>(session_.keys_sent()),
                  keys.size());
    lines.emplace_back(text);
    constexpr std::size_t key_lines = 8;
    for (std::size_t i = 0; i < keys.size() && i < key_lines; ++i) {
        const KeySummary& k = keys[i];
        const SimulatorCommand* command = find_simulator_command(k.event);
        std::snprintf(text, sizeof text, "  0x%05X %4llu/s %7llu  %.70s", k.event, static_cast<unsigned long long>(k.last_second),
                      static_cast<unsigned long long>(k.total), command != nullptr ? command->meaning : "(not a simulator command)");
        lines.emplace_back(text);
    }
    lines.emplace_back("C: the cold start step by step (README 'A cold start by mouse'); O hides this; Esc quits");
    overlay_box_.set(renderer_, lines, 12.0);
}

void Viewer::present() {
    const std::vector<const ViewWindow*> shown = session_.shown_windows();
    const bool everything = session_.windows_changed() != windows_seen_;
    if (frame_ran_ || everything) painter_.update(shown, session_.host(), session_.frame_values(), changed_);
    if (everything) {
        windows_seen_ = session_.windows_changed();
        changed_.assign(1, ViewRect{0, 0, width_, height_ - strip_});
        cairo_t* cr = cairo_create(surface_);
        draw_tabs(cr);
        cairo_destroy(cr);
        SDL_Rect strip{0, 0, width_, strip_};
        SDL_UpdateTexture(texture_, &strip, cairo_image_surface_get_data(surface_), cairo_image_surface_get_stride(surface_));
        if (mouse_x_ >= 0) point_at(mouse_x_, mouse_y_ + strip_);
    }
    // Many small changes cost more apart than as one.
    if (changed_.size() > 48) {
        ViewRect all = changed_.front();
        for (const ViewRect& r : changed_) {
            const int32_t x1 = std::max(all.x + all.width, r.x + r.width), y1 = std::max(all.y + all.height, r.y + r.height);
            all.x = std::min(all.x, r.x);
            all.y = std::min(all.y, r.y);
            all.width = x1 - all.x;
            all.height = y1 - all.y;
        }
        changed_.assign(1, all);
    }
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (ViewRect r : changed_) {
        const int32_t x1 = std::min(r.x + r.width, width_), y1 = std::min(r.y + r.height, height_ - strip_);
        r.x = std::max(r.x, 0);
        r.y = std::max(r.y, 0);
        r.width = x1 - r.x;
        r.height = y1 - r.y;
        if (r.width <= 0 || r.height <= 0) continue;
        painter_.compose(surface_, strip_, r, shown);
        const SDL_Rect rect{r.x, r.y + strip_, r.width, r.height};
        SDL_UpdateTexture(texture_, &rect, data + static_cast<std::ptrdiff_t>(rect.y) * stride + rect.x * 4, stride);
    }
    changed_.clear();
    frame_ran_ = false;

    if (overlay_) update_overlay();
    const char* tip = hover_.area != nullptr
                          ? tooltip_of(*session_.host().module().gauges()[hover_.point.gauge].descriptor, hover_.area)
                          : nullptr;
    tooltip_box_.set(renderer_, tip != nullptr ? std::vector<std::string>{tip} : std::vector<std::string>{}, 12.0);

    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    if (const ViewRect outline = area_outline(); outline.width > 0) {
        const SDL_Rect rect{outline.x, outline.y, outline.width, outline.height};
        SDL_SetRenderDrawColor(renderer_, 255, 220, 80, 255);
        SDL_RenderDrawRect(renderer_, &rect);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        if (tooltip_box_.texture() != nullptr) {
            const ViewRect at = tooltip_place(outline);
            const SDL_Rect box{at.x, at.y, at.width, at.height};
            SDL_RenderCopy(renderer_, tooltip_box_.texture(), nullptr, &box);
        }
    }
    steps_box_.set(renderer_, steps_shown_ ? steps_ : std::vector<std::string>{}, 12.0);
    if (steps_box_.texture() != nullptr) {
        const ViewRect at = steps_place();
        const SDL_Rect box{at.x, at.y, at.width, at.height};
        SDL_RenderCopy(renderer_, steps_box_.texture(), nullptr, &box);
    }
    if (overlay_ && overlay_box_.texture() != nullptr) {
        const ViewRect at = overlay_place();
        const SDL_Rect box{at.x, at.y, at.width, at.height};
        SDL_RenderCopy(renderer_, overlay_box_.texture(), nullptr, &box);
    }
    SDL_RenderPresent(renderer_);
}

// Bottom right; at the top right while the mouse is under it, so that it hides nothing for long.
ViewRect Viewer::overlay_place() const {
    const int32_t w = overlay_box_.width(), h = overlay_box_.height();
    const ViewRect bottom{std::max(0, width_ - w - 4), std::max(0, height_ - h - 4), w, h};
    if (!bottom.contains(mouse_x_, mouse_y_ + strip_)) return bottom;
    return {bottom.x, strip_ + 4, w, h};
}

// Top left; lower down while the mouse is under it, clear of the window buttons along the bottom.
ViewRect Viewer::steps_place() const {
    const int32_t w = steps_box_.width(), h = steps_box_.height();
    const ViewRect top{4, strip_ + 4, w, h};
    if (!top.contains(mouse_x_, mouse_y_ + strip_)) return top;
    return {4, std::max(strip_ + 4, height_ - h - 130), w, h};
}

// Beside the hovered area, inside the screen.
ViewRect Viewer::tooltip_place(const ViewRect& outline) const {
    int32_t x = outline.x, y = outline.y + outline.height + 4;
    if (y + tooltip_box_.height() > height_) y = outline.y - tooltip_box_.height() - 4;
    x = std::clamp(x, 0, std::max(0, width_ - tooltip_box_.width()));
    return {x, std::max(y, 0), tooltip_box_.width(), tooltip_box_.height()};
}

// The screen as last shown, the hovered area's outline, its tooltip and the overlay on it.
bool Viewer::save(const std::string& path) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* cr = cairo_create(picture);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_paint(cr);
    if (const ViewRect outline = area_outline(); outline.width > 0) {
        cairo_rectangle(cr, outline.x + 0.5, outline.y + 0.5, outline.width - 1.0, outline.height - 1.0);
        cairo_set_source_rgb(cr, 1.0, 0.86, 0.31);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
        if (tooltip_box_.surface() != nullptr) {
            const ViewRect at = tooltip_place(outline);
            cairo_set_source_surface(cr, tooltip_box_.surface(), at.x, at.y);
            cairo_paint(cr);
        }
    }
    if (steps_box_.surface() != nullptr) {
        const ViewRect at = steps_place();
        cairo_set_source_surface(cr, steps_box_.surface(), at.x, at.y);
        cairo_paint(cr);
    }
    if (overlay_ && overlay_box_.surface() != nullptr) {
        const ViewRect at = overlay_place();
        cairo_set_source_surface(cr, overlay_box_.surface(), at.x, at.y);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    const bool written = write_png(picture, path);
    cairo_surface_destroy(picture);
    return written;
}

int Viewer::run(double measure_seconds) {
    const Uint64 ticks_per_second = SDL_GetPerformanceFrequency();
    const double rate = session_.host().rate() > 0.0 ? session_.host().rate() : 18.2;
    const Uint64 frame_ticks = std::max<Uint64>(1, static_cast<Uint64>(ticks_per_second / rate));
    const Uint64 display_ticks = std::max<Uint64>(1, ticks_per_second / display_rate);
    // Without a display nothing is watched: the frames run as fast as they can, one picture each.
    const bool paced = !headless() || std::string(SDL_GetCurrentVideoDriver()) != "dummy";
    const Uint64 begin = SDL_GetPerformanceCounter();
    const std::clock_t cpu_begin = std::clock();
    Uint64 next_frame = begin, next_display = begin, fps_start = begin;
    uint64_t redraws = 0, frames = 0, fps_redraws = 0, fps_frames = 0;
    long frames_left = session_.options().frames;
    present();
    while (!quit_) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        if (quit_) break;
        // Input read once a display frame (held keys, a gamepad's axes) belongs here, before the
        // module's frame: the flying controls (bench/view/flight_controls.*) are to go in this place.
        Uint64 now = SDL_GetPerformanceCounter();
        if (measure_seconds > 0 && now - begin >= measure_seconds * ticks_per_second) break;
        // The module's frames keep the host's rate, whatever the display's; a
        // very late one is given up, not caught up with.
        bool due = !paced || now >= next_frame;
        if (due && headless() && frames_left-- <= 0) break;
        if (due) {
            run_frame();
            ++frames;
            ++fps_frames;
            next_frame = now - next_frame > 4 * frame_ticks ? now + frame_ticks : next_frame + frame_ticks;
        }
        if (paced && now < next_display) {
            const Uint64 wake = std::min(next_display, next_frame);
            if (wake > now) SDL_Delay(static_cast<Uint32>(std::min<Uint64>((wake - now) * 1000 / ticks_per_second, 16)));
            continue;
        }
        next_display = now - next_display > 4 * display_ticks ? now + display_ticks : next_display + display_ticks;
        present();
        ++redraws;
        ++fps_redraws;
        now = SDL_GetPerformanceCounter();
        if (now - fps_start >= ticks_per_second) {
            fps_ = fps_redraws * static_cast<double>(ticks_per_second) / (now - fps_start);
            module_fps_ = fps_frames * static_cast<double>(ticks_per_second) / (now - fps_start);
            fps_redraws = fps_frames = 0;
            fps_start = now;
        }
    }
    if (measure_seconds > 0) {
        const double wall = static_cast<double>(SDL_GetPerformanceCounter() - begin) / ticks_per_second;
        const double cpu = static_cast<double>(std::clock() - cpu_begin) / CLOCKS_PER_SEC;
        std::printf("view: %.1f s, %.1f redraws/s, %.1f module frames/s, %.1f %% of one core (%s video, %s renderer)\n",
                    wall, redraws / wall, frames / wall, 100.0 * cpu / wall, SDL_GetCurrentVideoDriver(),
                    [&] {
                        SDL_RendererInfo info{};
                        return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr ? info.name : "?";
                    }());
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
    double measure = 0.0;
    options.module_path = default_module;
    bool command_seen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-h" || arg == "--help") {
            std::cout << usage_text;
            return exit_passed;
        }
        if (arg == "--module" || arg == "--panel" || arg == "--frames" || arg == "--screenshot" || arg == "--measure") {
            if (i + 1 >= args.size()) return usage_error(arg + " needs a value");
            const std::string& value = args[++i];
            if (arg == "--module") {
                options.module_path = value;
            } else if (arg == "--screenshot") {
                screenshot = value;
            } else if (arg == "--measure") {
                char* end = nullptr;
                measure = std::strtod(value.c_str(), &end);
                if (value.empty() || *end != '\0' || !(measure > 0.0 && measure <= 3600.0))
                    return usage_error("--measure needs a number of seconds, got '" + value + "'");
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
    const int code = viewer.run(measure);
    for (const std::string& problem : painter->problems()) std::cerr << "qerolint-bench: " << problem << "\n";
    if (!screenshot.empty() && !viewer.save(screenshot)) {
        std::cerr << "qerolint-bench: cannot write " << screenshot << "\n";
        return exit_not_run;
    }
    return code;
}

}  // namespace qerolint::bench
