// The Windows module's resources and the sound library on DirectSound, run
// under Wine:
//
//   sound_win32_test MODULE device      DirectSound is there: the cockpit
//                                       sounds load from the module's RCDATA
//                                       resources and play
//   sound_win32_test MODULE no-device   it is not: every handle is null and
//                                       every operation is skipped
//
// Prints each failed check and closes with 'N passed, N failed'.
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "sound/resources.h"
#include "sound/sound.h"
#include "sound/sound_device_win32.h"
#include "sound/sound_state.h"
#include "sound/wav.h"
#include "tests/unit/wav_builder.h"

namespace {

using namespace qerolint;

// Both counters change only in check(). main prints them and takes its exit code from `failed`.
int passed = 0;
int failed = 0;

// Any further arguments say which case failed.
template <typename... Detail>
bool check(bool holds, const char* condition, int line, const Detail&... detail) {
    // The condition is handed back, so a caller can skip steps that would use a null pointer or a
    // missing file.
    if (holds) {
        ++passed;
        return true;
    }
    ++failed;
    // Details are appended with +=, so they must be strings. Numbers go through std::to_string or
    // hex first, as += would take an integer as a single character.
    std::string text;
    ((text += " -- ", text += detail), ...);
    std::printf("sound_win32_test.cpp:%d: failed: %s%s\n", line, condition, text.c_str());
    return false;
}
// The line number is that of the call, since the macro expands there. __VA_OPT__ adds the comma
// only when there are details.
#define CHECK(condition, ...) check((condition), #condition, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

// Picks the resource name out of each entry of the cockpit sound list and drops the rest, so the
// array keeps the list's order. check_direct_sound relies on that order when it picks sounds by
// index.
#define QEROLINT_SOUND_NAME(X, resource, suffix, attenuation) resource,
const char* const cockpit_sound_names[] = {QEROLINT_COCKPIT_SOUNDS(QEROLINT_SOUND_NAME, _)};
#undef QEROLINT_SOUND_NAME

// Borrows the buffer without adding a reference, so the result must not be released and is good
// only as long as the sound. The handle must not be null.
IDirectSoundBuffer* direct(Sound sound) { return sound->direct_sound_buffer; }

DWORD status_of(Sound sound) {
    // A status of 0 means neither playing nor looping, which the checks below use as their sign
    // for silence.
    DWORD status = 0;
    direct(sound)->GetStatus(&status);
    return status;
}

DWORD play_position(Sound sound) {
    // The write cursor has to go somewhere but is not used. Positions are byte offsets into the
    // buffer, not frames.
    DWORD play = 0;
    DWORD write = 0;
    direct(sound)->GetCurrentPosition(&play, &write);
    return play;
}

// The mixer runs on its own thread: wait, within a generous bound, for the
// play position to leave `from`.
bool position_moves(Sound sound, DWORD from) {
    // 500 waits of 10 ms allow about five seconds, but the loop returns at the first change, so a
    // working mixer costs little time.
    for (int i = 0; i < 500; ++i) {
        // Tests for a difference, not for a larger value, because a looping sound can wrap to a
        // lower position.
        if (play_position(sound) != from) return true;
        Sleep(10);
    }
    return false;
}

std::string hex(long value) {
    char text[32];
    // %lx expects an unsigned long, and the cast shows a negative value as its bit pattern.
    std::snprintf(text, sizeof text, "0x%lx", static_cast<unsigned long>(value));
    return text;
}

// ---------------------------------------------------------------- the module's resources

void check_sound_resources(HMODULE module) {
    for (const char* name : cockpit_sound_names) {
        const WavBytes found = find_sound_resource(reinterpret_cast<uintptr_t>(module), name);
        WavImage wav{};
        // Without the resource the two checks below have nothing to read, so the next name is
        // tried.
        if (!CHECK(found.data != nullptr, name)) continue;
        CHECK(parse_wav(found.data, found.size, wav), name);
        // A resource that parses must also be PCM and hold samples, or it could not become a
        // buffer with sound in it.
        CHECK(wav.format.format_tag == wave_format_pcm && wav.data_bytes > 0, name);
    }
    // An unknown name gives null data, which is how a caller tells that the resource is missing.
    CHECK(find_sound_resource(reinterpret_cast<uintptr_t>(module), "NOSUCHSOUND").data == nullptr);
    // Names match without regard to case, as the simulator's resource lookup does.
    CHECK(find_sound_resource(reinterpret_cast<uintptr_t>(module), "click").data != nullptr);
}

BOOL CALLBACK collect_id(HMODULE, LPCSTR, LPSTR name, LONG_PTR ids) {
    // Windows passes either a pointer to a name or a number in the pointer's place. Only numbers
    // are collected, since the bitmaps are looked up by number; the set travels in through the
    // LONG_PTR.
    if (IS_INTRESOURCE(name)) reinterpret_cast<std::set<int>*>(ids)->insert(static_cast<int>(reinterpret_cast<uintptr_t>(name)));
    // Any other answer than TRUE would stop the enumeration early.
    return TRUE;
}

// Every gauge's background at least, each an 8-bit palettised bitmap that
// Windows can load.
void check_bitmap_resources(HMODULE module) {
    std::set<int> ids;
    EnumResourceNamesA(module, RT_BITMAP, collect_id, reinterpret_cast<LONG_PTR>(&ids));
    for (int gauge = 0; gauge < 222; ++gauge) {
        // Gauge 0 has its background at 256, gauge 1 at 512 and the last, 221, at 56832, which
        // still fits the 16 bits of a numeric resource id.
        const int background = (gauge + 1) * 256;
        CHECK(ids.count(background) == 1, "the background bitmap of a gauge", std::to_string(background));
    }
    int eight_bit = 0;
    for (const int id : ids) {
        // LR_CREATEDIBSECTION keeps the bitmap in its own format. Without it the image would be
        // converted to suit the display, and its original depth could not be read.
        HANDLE image = LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        DIBSECTION dib{};
        // GetObjectA returns the full size of a DIBSECTION only for such an image, so the header
        // fields are read only once they have been filled in.
        if (image != nullptr && GetObjectA(image, sizeof dib, &dib) == sizeof dib && dib.dsBmih.biBitCount == 8 &&
            dib.dsBmih.biClrUsed > 0) {
            ++eight_bit;
        } else {
            // Good bitmaps are just counted, and a check is recorded here only for a bad one, so
            // the passed total does not depend on how many bitmaps the module has.
            CHECK(false, "an 8-bit palettised bitmap", std::to_string(id));
        }
        if (image != nullptr) DeleteObject(image);
    }
    CHECK(eight_bit == static_cast<int>(ids.size()), "every bitmap loads", std::to_string(eight_bit));
}

void check_version_record(const char* path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    // A size of 0 means that there is no version record, and the remaining queries would have
    // nothing to work on.
    if (!CHECK(size > 0, "a version record")) return;
    // The pointers VerQueryValueA hands out point into this buffer, so it has to live until the
    // last of them has been used.
    std::vector<char> info(size);
    if (!CHECK(GetFileVersionInfoA(path, 0, size, info.data()) != 0)) return;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The path "\\" asks for the fixed part of the record, whose signature shows that it was laid
    // out correctly.
    if (CHECK(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr)) {
        CHECK(fixed->dwSignature == VS_FFI_SIGNATURE && fixed->dwFileType == VFT_DLL);
    }
    char* name = nullptr;
    // String values are filed under a language and code page written in hexadecimal, so a record
    // stored under another pair would not be found here.
    if (CHECK(VerQueryValueA(info.data(), "\\StringFileInfo\\040904B0\\OriginalFilename",
                             reinterpret_cast<void**>(&name), &length) && name != nullptr)) {
        CHECK(std::strcmp(name, "qerolint.gau") == 0, "the original file name", name);
    }
}

// ---------------------------------------------------------------- without a device

void check_silence(HMODULE module) {
    // Initialisation reports success even with no device; its absence shows only in the null
    // handles that sound_load returns.
    CHECK(sound_init(reinterpret_cast<uintptr_t>(module)) == 1);
    // The names are the ones check_sound_resources has looked for in the module, so null here
    // points to the device and not to a missing resource.
    for (const char* name : cockpit_sound_names) CHECK(sound_load(name) == nullptr, name);
    // These calls stand for a caller that ignores failed loads and plays on: each is skipped and
    // still answers 1.
    CHECK(sound_play(nullptr, 1) == 1);
    CHECK(sound_stop(nullptr) == 1);
    CHECK(sound_set_volume(nullptr, -500) == 1);
    CHECK(sound_release(nullptr) == 1);
    CHECK(sound_shutdown() == 1);
}

// ---------------------------------------------------------------- on DirectSound

// The buffer is what the resource holds: flags, size, format and samples.
void check_buffer(Sound sound, HMODULE module, const char* name) {
    // Reads the resource a second time as the reference that the buffer is compared with.
    const WavBytes found = find_sound_resource(reinterpret_cast<uintptr_t>(module), name);
    WavImage wav{};
    if (!CHECK(found.data != nullptr && parse_wav(found.data, found.size, wav), name)) return;
    DSBCAPS caps{};
    // DirectSound reads dwSize to learn which structure it was given, so it must be set before the
    // call.
    caps.dwSize = sizeof caps;
    CHECK(SUCCEEDED(direct(sound)->GetCaps(&caps)), name);
    constexpr DWORD asked = DSBCAPS_STATIC | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN | DSBCAPS_CTRLFREQUENCY |
                            DSBCAPS_GETCURRENTPOSITION2;
    // Compares only the flags that are listed, because the buffer may report others as well, such
    // as where it is located.
    CHECK((caps.dwFlags & asked) == asked, name, hex(static_cast<long>(caps.dwFlags)));
    CHECK(caps.dwBufferBytes == wav.data_bytes, name);
    WAVEFORMATEX format{};
    CHECK(SUCCEEDED(direct(sound)->GetFormat(&format, sizeof format, nullptr)), name);
    CHECK(format.nChannels == wav.format.channels && format.nSamplesPerSec == wav.format.sample_rate &&
              format.wBitsPerSample == wav.format.bits_per_sample,
          name);
    void* first = nullptr;
    void* second = nullptr;
    DWORD first_bytes = 0;
    DWORD second_bytes = 0;
    // Locking the entire buffer from offset 0 ignores the byte count and gives one region, so the
    // first pointer covers all samples and the second stays empty.
    if (CHECK(SUCCEEDED(direct(sound)->Lock(0, 0, &first, &first_bytes, &second, &second_bytes, DSBLOCK_ENTIREBUFFER)),
              name)) {
        // The length is compared first, so memcmp runs only when both sides hold that many bytes.
        CHECK(first_bytes == wav.data_bytes && std::memcmp(first, wav.data, wav.data_bytes) == 0, "the samples", name);
        // Unlock needs the same pointers and sizes that Lock returned.
        direct(sound)->Unlock(first, first_bytes, second, second_bytes);
    }
    CHECK(status_of(sound) == 0, "a loaded sound is silent", name);
}

void check_playing(Sound once, Sound looping) {
    CHECK(sound_play(once, 0) == 1);
    // An exact comparison, so a looping flag on a one-shot sound would fail too.
    CHECK(status_of(once) == DSBSTATUS_PLAYING, "played once", hex(static_cast<long>(status_of(once))));
    CHECK(position_moves(once, 0), "a playing sound moves on");
    // Asked again while it plays, it goes on where it is.
    const DWORD before = play_position(once);
    CHECK(sound_play(once, 0) == 1);
    const DWORD after = play_position(once);
    // A restart would show as a position below the earlier one. The sound may also reach its end
    // between the two readings, so a status of 0 is accepted.
    CHECK(after >= before || status_of(once) == 0, "not restarted", std::to_string(before) + " -> " + std::to_string(after));

    CHECK(sound_play(looping, 1) == 1);
    CHECK(status_of(looping) == (DSBSTATUS_PLAYING | DSBSTATUS_LOOPING), "looping",
          hex(static_cast<long>(status_of(looping))));
    CHECK(position_moves(looping, 0), "a looping sound moves on");
    CHECK(sound_stop(looping) == 1);
    CHECK(status_of(looping) == 0, "stopped");
    const DWORD stopped_at = play_position(looping);
    Sleep(50);
    // Two things are checked: the position holds still for 50 ms, and it is not 0, which a rewind
    // on stop would give.
    CHECK(play_position(looping) == stopped_at && stopped_at != 0, "stopped where it was, not rewound",
          std::to_string(stopped_at));
    CHECK(sound_play(looping, 1) == 1 && (status_of(looping) & DSBSTATUS_LOOPING) != 0, "resumed");
    CHECK(sound_stop(looping) == 1);
    // The one-shot sound is stopped as well, so the next part begins with both sounds silent.
    CHECK(sound_stop(once) == 1);

    // Played to its end, a one-shot sound starts again from the beginning
    // rather than at its end, where it would stop at once.
    CHECK(sound_play(once, 0) == 1);
    // Up to 100 waits of 20 ms give the sound about two seconds to run out; the check after the
    // loop tells whether it did.
    for (int waited = 0; waited < 100 && status_of(once) != 0; ++waited) Sleep(20);
    CHECK(status_of(once) == 0, "a one-shot sound ends by itself");
    CHECK(sound_play(once, 0) == 1);
    // The mixer may already have moved on when the position is read, so anything in the first 4096
    // bytes counts as the start.
    CHECK(status_of(once) == DSBSTATUS_PLAYING && play_position(once) < 4096, "replayed from its start",
          std::to_string(play_position(once)));
    CHECK(sound_stop(once) == 1);
}

void check_volume(Sound sound) {
    // Hundredths of a decibel: 500 is cut to 0, the loudest setting, and -12000 to -10000, the
    // quietest.
    const struct {
        int32_t asked;
        LONG set;
    } cases[] = {{500, 0}, {0, 0}, {-1500, -1500}, {-10000, -10000}, {-12000, -10000}};
    for (const auto& c : cases) {
        CHECK(sound_set_volume(sound, c.asked) == 1);
        // Starts at 1, a volume no buffer can have, so a GetVolume call that writes nothing fails
        // the check.
        LONG volume = 1;
        direct(sound)->GetVolume(&volume);
        CHECK(volume == c.set, "volume", std::to_string(c.asked) + " gave " + std::to_string(volume));
    }
}

bool write_file(const char* name, const test::Bytes& bytes) {
    FILE* out = std::fopen(name, "wb");
    if (out == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // fclose writes out what is still buffered and can fail as well, so its result counts. It
    // comes first in the expression, so the file is closed even after a short write.
    return std::fclose(out) == 0 && written;
}

// A file of the sound's name in the current directory; afterwards nothing
// holds it open or mapped, so it can be deleted at once.
void check_file_fallback() {
    char directory[MAX_PATH + 1] = {};
    char scratch[MAX_PATH + 1] = {};
    GetTempPathA(sizeof directory, directory);
    // With a 0 for the number, Windows picks an unused name and creates a file under it.
    if (!CHECK(GetTempFileNameA(directory, "snd", 0, scratch) != 0)) return;
    // That file is deleted again so that a directory can take over its name.
    DeleteFileA(scratch);
    // Files are found by name in the current directory, so the checks below work only after this
    // move.
    if (!CHECK(CreateDirectoryA(scratch, nullptr) && SetCurrentDirectoryA(scratch))) return;

    const test::Bytes tone = test::pcm_wav(1, 8000, 16, test::repeated16(8000, 800));
    // BROKEN.wav has six bytes and stops inside its own RIFF header; EMPTY.wav has none, so there
    // is nothing to map.
    CHECK(write_file("TONE.wav", tone) && write_file("BROKEN.wav", {'R', 'I', 'F', 'F', 0, 0}) &&
          write_file("EMPTY.wav", {}));
    Sound from_file = sound_load("TONE.wav");
    CHECK(from_file != nullptr, "a sound from a file");
    if (from_file != nullptr) CHECK(direct(from_file) != nullptr && status_of(from_file) == 0);
    CHECK(sound_load("BROKEN.wav") == nullptr, "a file that is not a WAV");
    CHECK(sound_load("EMPTY.wav") == nullptr, "an empty file");
    CHECK(sound_load("MISSING.wav") == nullptr, "no file");
    CHECK(sound_load(".") == nullptr, "a directory");

    // The mapping itself: read-only while the samples are copied, gone after.
    const WavBytes mapped = map_wav_file("TONE.wav");
    MEMORY_BASIC_INFORMATION memory{};
    // The view must be as long as the file itself, 44 bytes of headers and 1600 of samples.
    if (CHECK(mapped.data != nullptr && mapped.size == tone.size(), "mapped")) {
        CHECK(std::memcmp(mapped.data, tone.data(), tone.size()) == 0);
        CHECK(VirtualQuery(mapped.data, &memory, sizeof memory) == sizeof memory && memory.Type == MEM_MAPPED &&
                  memory.Protect == PAGE_READONLY,
              "a read-only view", hex(static_cast<long>(memory.Protect)));
        unmap_wav_file(mapped);
        // Only the address is used after unmapping; VirtualQuery describes it without reading what
        // was there.
        CHECK(VirtualQuery(mapped.data, &memory, sizeof memory) == sizeof memory && memory.State == MEM_FREE,
              "unmapped");
    }
    for (const char* name : {"TONE.wav", "BROKEN.wav", "EMPTY.wav"}) {
        // Windows refuses to delete a file that is still mapped. TONE.wav goes while its sound is
        // still loaded, so the buffer must own a copy of the samples.
        CHECK(DeleteFileA(name) != 0, "closed and unmapped", name);
    }
    // May be null if the load failed, which sound_release accepts.
    sound_release(from_file);
    // A directory cannot be removed while it is the current one. Removal also needs it to be
    // empty, so this shows that no file was left behind.
    SetCurrentDirectoryA(directory);
    CHECK(RemoveDirectoryA(scratch) != 0);
}

void check_direct_sound(HMODULE module) {
    CHECK(sound_init(reinterpret_cast<uintptr_t>(module)) == 1);
    std::vector<Sound> sounds;
    for (const char* name : cockpit_sound_names) {
        Sound sound = sound_load(name);
        // A missing sound is left out of the vector, so later entries move down and no longer
        // match the positions in the name list.
        if (!CHECK(sound != nullptr, "loaded from the module's resource", name)) continue;
        sounds.push_back(sound);
        check_buffer(sound, module, name);
    }
    CHECK(sounds.size() == sizeof cockpit_sound_names / sizeof cockpit_sound_names[0], "all the cockpit sounds",
          std::to_string(sounds.size()));
    // The indices below are right only when every sound has loaded; otherwise they could pick the
    // wrong sound or run past the end.
    if (sounds.size() == sizeof cockpit_sound_names / sizeof cockpit_sound_names[0]) {
        check_playing(sounds[3], sounds[4]);   // GONGMONO once, KLAXONCONT looping
        check_volume(sounds[0]);
    }
    check_file_fallback();
    // Every sound is released before the device shuts down, the last loaded first.
    for (auto sound = sounds.rbegin(); sound != sounds.rend(); ++sound) CHECK(sound_release(*sound) == 1);
    CHECK(sound_shutdown() == 1);
    // The resource is still in the module, so a null handle here can only come from the closed
    // device.
    CHECK(sound_load("CLICK") == nullptr, "nothing loads once the device is gone");
}

}  // namespace

int main(int argc, char** argv) {
    const bool device = argc == 3 && std::strcmp(argv[2], "device") == 0;
    // Any other word is refused, so a mistyped mode cannot quietly run the checks for a missing
    // device.
    if (argc != 3 || (!device && std::strcmp(argv[2], "no-device") != 0)) {
        std::fprintf(stderr, "usage: sound_win32_test MODULE device|no-device\n");
        // 2 means that the checks could not run at all, as opposed to 1 for checks that failed.
        return 2;
    }
    // The module is really loaded, not just opened as a file, and its handle is where the
    // resources are looked up from here on.
    HMODULE module = LoadLibraryA(argv[1]);
    if (module == nullptr) {
        std::fprintf(stderr, "sound_win32_test: cannot load %s (error %lu)\n", argv[1], GetLastError());
        return 2;
    }
    // The resource and version checks need no sound device, so they run in both modes.
    check_sound_resources(module);
    check_bitmap_resources(module);
    check_version_record(argv[1]);
    if (device) check_direct_sound(module);
    else check_silence(module);
    // Comes after the last check because the resource data that the checks read lies inside the
    // loaded module.
    FreeLibrary(module);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
