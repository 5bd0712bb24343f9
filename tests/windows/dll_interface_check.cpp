// Reads the built 32-bit qerolint.gau as the simulator's panel system will:
// the PE file's exports, then from Linkage every gauge header, its mouse list
// and its element chain at the host's own offsets, and the code of every
// routine the host calls (disassembled with objdump) to see that it removes
// its own arguments. It knows the host's layouts from their offset tables,
// not from the module's headers, and fails on any difference.
//
//   dll_interface_check <i686 objdump> <qerolint.gau>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------- the host's layouts

constexpr uint32_t header_size = 204;
constexpr uint32_t header_version = 0x320;
// Byte offsets and not a struct, because pointers in the image are 4 bytes wide whatever width the
// checker itself is built for.
enum HeaderField : uint32_t {
    header_name = 4,
    header_elements = 8,
    // Routine r sits at 12 + 4 * r, so kill is at 36 and the block ends at 40.
    header_routines = 12,   // seven: query, install, initialise, update, generate, draw, kill
    header_width = 44,
    header_mouse_areas = 80,
    header_callback = 84,
};

constexpr uint32_t element_header_size = 60;
enum ElementField : uint32_t {
    element_kind = 0,
    element_x = 8,
    element_y = 12,
    element_gauge = 32,
    // Points to a null-ended list of element pointers, not to the next element itself, so
    // following the chain takes two reads.
    element_next = 40,
    element_failures = 44,
    element_flags = 48,
};

// Each kind's record: its size, its value callbacks, and the other fields
// the module fills (the rest is the host's and must be zero).
struct KindLayout {
    const char* name;
    uint32_t size;
    std::vector<uint32_t> callbacks;
    std::vector<uint32_t> filled;   // 32-bit words, besides the callbacks
};
// The index in this table is the kind number stored in the record, so the order matters:
// check_element looks kinds up here and also tests for 0, 1, 2, 4 and 6 by number.
const KindLayout kinds[] = {
    {"static image", 96, {}, {}},
    {"needle", 236, {224}, {112, 116}},    // table, entries
    {"string", 324, {312}, {184, 292}},    // text buffer, maximum length (16 bits)
    {"slider", 192, {168, 172}, {}},
    {"icon", 140, {132}, {}},
    {"moving image", 268, {244, 248}, {}},
    {"sprite", 352, {316, 320, 324}, {}},
};
constexpr uint32_t needle_table = 112;
constexpr uint32_t needle_entries = 116;
// The two 32-bit coordinates are at 0 and 4, the doubles for value and degrees at 8 and 16, which
// makes 24 bytes.
constexpr uint32_t needle_entry_size = 24;   // dial point x, y; value; degrees
constexpr double dial_point_radius = 400.0;
constexpr uint32_t string_text = 184;
constexpr uint32_t string_max_length = 292;

constexpr uint32_t mouse_record_size = 44;
enum MouseKind : uint32_t { mouse_end = 0, mouse_open = 1, mouse_clickable = 2, mouse_close = 3, mouse_tooltip = 4 };
constexpr uint32_t mouse_cursor = 20;
constexpr uint32_t mouse_flags = 28;
// Holds the mouse function of a clickable record and the text pointer of a tooltip record.
constexpr uint32_t mouse_function = 36;

constexpr uint32_t failure_record_size = 12;
constexpr uint32_t gauge_count = 222;
// Service 24 is therefore reached at byte 96 of the table, 0x60 in the disassembly.
constexpr uint32_t service_table_position = 4;   // bytes per entry of the host's table

// What a routine must remove from the stack when it returns.
constexpr uint32_t pops_gauge_callback = 12;
// Two 4-byte arguments. The routines the host calls clear their own arguments, so a wrong number
// would leave the caller's stack pointer off after the call.
constexpr uint32_t pops_mouse_function = 8;
constexpr uint32_t pops_value_callback = 4;
// The seven routines, with the host service each forwards to and its pops.
struct Routine {
    const char* name;
    uint32_t service;
    uint32_t pops;
};
// Listed in the order of the header's seven slots, because check_gauge pairs the two by index. The
// service numbers are not consecutive: kill is 31, after 29 for draw.
const Routine routines[] = {
    {"query", 24, 0}, {"install", 25, 4}, {"initialise", 26, 0}, {"update", 27, 0},
    {"generate", 28, 4}, {"draw", 29, 0}, {"kill", 31, 0},
};

// ---------------------------------------------------------------- failures

std::vector<std::string> failures;

// Collects and goes on, so one run lists many differences; main turns a non-empty list into exit
// code 1.
void fail(const std::string& what) { failures.push_back(what); }

std::string hex(uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

// ---------------------------------------------------------------- the PE file

struct Section {
    std::string name;
    uint32_t rva;
    // Can exceed raw_size: the rest of the section has no bytes in the file and is zero once
    // loaded.
    uint32_t virtual_size;
    uint32_t raw_offset;
    uint32_t raw_size;
    uint32_t characteristics;
};

constexpr uint32_t section_code = 0x20000000;    // executable
constexpr uint32_t section_write = 0x80000000;

// Holds the raw file and answers by address without loading the module. The file_ methods take
// offsets into the file, the others virtual addresses counted from the preferred base, which is
// the form the pointers in the file have.
struct Image {
    std::vector<uint8_t> file;
    uint32_t base = 0;
    std::vector<Section> sections;
    std::set<uint32_t> relocated;   // virtual addresses of the 32-bit words the loader relocates
    std::map<std::string, uint32_t> exports;

    // Gives 0 past the end of the file, so a cut-off header turns into a failed comparison later.
    // memcpy allows unaligned offsets and takes the bytes in the machine's own order, so the
    // checker has to run on a little-endian machine.
    uint32_t file_u32(std::size_t offset) const {
        uint32_t value = 0;
        if (offset + 4 <= file.size()) std::memcpy(&value, file.data() + offset, 4);
        return value;
    }
    uint16_t file_u16(std::size_t offset) const {
        uint16_t value = 0;
        if (offset + 2 <= file.size()) std::memcpy(&value, file.data() + offset, 2);
        return value;
    }
    // An address below base wraps round in the subtraction, hence the separate va >= base test.
    // With base 0x10000000 and a section at RVA 0x1000 of 0x200 bytes, 0x100011FF is inside and
    // 0x10001200 is not.
    const Section* section_of(uint32_t va) const {
        const uint32_t rva = va - base;
        for (const Section& s : sections)
            if (va >= base && rva >= s.rva && rva < s.rva + std::max(s.virtual_size, s.raw_size)) return &s;
        return nullptr;
    }
    // Both the first and the last byte must lie in the same section. size must be at least 1,
    // since 0 would test the byte before va.
    bool mapped(uint32_t va, uint32_t size) const {
        const Section* s = section_of(va);
        return s != nullptr && s == section_of(va + size - 1);
    }
    // Bytes at a virtual address; zero past a section's file data (its .bss part).
    bool read(uint32_t va, void* out, uint32_t size) const {
        // Cleared before the checks, so a caller that gets false still holds zeros and not
        // leftover bytes.
        std::memset(out, 0, size);
        const Section* s = section_of(va);
        if (s == nullptr || !mapped(va, size)) return false;
        auto* bytes = static_cast<uint8_t*>(out);
        for (uint32_t i = 0; i < size; ++i) {
            const uint32_t at = va - base - s->rva + i;
            // Bytes behind the section's file data keep their zero and the read still succeeds.
            // With raw_size 0x200, four bytes read at section offset 0x1FE give two from the file
            // and two zeros.
            if (at < s->raw_size && s->raw_offset + at < file.size()) bytes[i] = file[s->raw_offset + at];
        }
        return true;
    }
    // An unreadable address is recorded as a failure and read as 0, so callers that follow
    // pointers see a null and stop there.
    uint32_t u32(uint32_t va) const {
        uint32_t value = 0;
        if (!read(va, &value, 4)) fail("reads " + hex(va), "outside the image");
        return value;
    }
    uint16_t u16(uint32_t va) const {
        uint16_t value = 0;
        if (!read(va, &value, 2)) fail("reads " + hex(va), "outside the image");
        return value;
    }
    double f64(uint32_t va) const {
        double value = 0;
        if (!read(va, &value, 8)) fail("reads " + hex(va), "outside the image");
        return value;
    }
    // Stops at a zero byte, at the end of the mapped bytes or after 256 characters. A bad address
    // gives an empty string, which the callers report as a missing name or tooltip.
    std::string c_string(uint32_t va) const {
        std::string text;
        char c = 0;
        while (text.size() < 256 && read(va + static_cast<uint32_t>(text.size()), &c, 1) && c != '\0') text += c;
        return text;
    }
    bool in_code(uint32_t va) const {
        const Section* s = section_of(va);
        return s != nullptr && (s->characteristics & section_code) != 0;
    }
    bool writable(uint32_t va, uint32_t size) const {
        const Section* s = section_of(va);
        return s != nullptr && mapped(va, size) && (s->characteristics & section_write) != 0;
    }
    // Inside the struct this name hides the collecting function, so the call has to be written
    // ::fail.
    static void fail(const std::string& what, const std::string& why) { ::fail(what + ": " + why); }
};

// Tests against raw_size and not virtual_size, because only bytes present in the file have an
// offset. A section at RVA 0x3000 with raw offset 0x1800 turns 0x3010 into 0x1810. The result 0
// means not found, which is unambiguous because offset 0 holds the file's own header.
uint32_t rva_to_offset(const Image& image, uint32_t rva) {
    for (const Section& s : image.sections)
        if (rva >= s.rva && rva < s.rva + s.raw_size) return s.raw_offset + (rva - s.rva);
    return 0;
}

bool load_image(const char* path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    image.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // 0x40 bytes is the size of the DOS header, whose last field is read next. A path that cannot
    // be opened leaves the vector empty and is turned away here too.
    if (image.file.size() < 0x40 || image.file[0] != 'M' || image.file[1] != 'Z') {
        std::fprintf(stderr, "%s: not a PE file\n", path);
        return false;
    }
    const uint32_t pe = image.file_u32(0x3C);
    // The signature "PE" with two zero bytes, then the machine number for i386.
    if (image.file_u32(pe) != 0x00004550 || image.file_u16(pe + 4) != 0x014C) {
        std::fprintf(stderr, "%s: not a 32-bit x86 PE file\n", path);
        return false;
    }
    const uint16_t section_count = image.file_u16(pe + 6);
    const uint16_t optional_size = image.file_u16(pe + 20);
    // The signature takes 4 bytes and the file header 20, so the optional header starts 24 bytes
    // in.
    const uint32_t optional = pe + 24;
    // The 64-bit form of this header places its fields differently, so the offsets 28 and 96 used
    // below hold for this form alone.
    if (image.file_u16(optional) != 0x10B) {
        std::fprintf(stderr, "%s: not a PE32 optional header\n", path);
        return false;
    }
    image.base = image.file_u32(optional + 28);
    for (uint32_t i = 0; i < section_count; ++i) {
        // The section headers, 40 bytes each, follow the optional header, whose length is taken
        // from the file and not assumed.
        const uint32_t at = optional + optional_size + i * 40;
        Section s;
        const char* name = reinterpret_cast<const char*>(image.file.data() + at);
        // An eight-character section name fills its field with no terminator, so the length must
        // be capped.
        s.name.assign(name, strnlen(name, 8));
        s.virtual_size = image.file_u32(at + 8);
        s.rva = image.file_u32(at + 12);
        s.raw_size = image.file_u32(at + 16);
        s.raw_offset = image.file_u32(at + 20);
        s.characteristics = image.file_u32(at + 36);
        image.sections.push_back(s);
    }
    // Exports by name.
    const uint32_t export_rva = image.file_u32(optional + 96);
    // Without an export directory the map stays empty, and main then reports that the two names
    // are not exported.
    if (const uint32_t dir = rva_to_offset(image, export_rva)) {
        const uint32_t names = image.file_u32(dir + 24);
        const uint32_t functions = rva_to_offset(image, image.file_u32(dir + 28));
        const uint32_t name_table = rva_to_offset(image, image.file_u32(dir + 32));
        const uint32_t ordinals = rva_to_offset(image, image.file_u32(dir + 36));
        for (uint32_t i = 0; i < names && i < 64; ++i) {
            const uint32_t name = rva_to_offset(image, image.file_u32(name_table + 4 * i));
            // The name table and the function table are ordered separately. Entry i of the names
            // gives, through the ordinal table, the index of its function, so using i directly
            // could pair a name with the wrong address.
            const uint16_t ordinal = image.file_u16(ordinals + 2 * i);
            image.exports[reinterpret_cast<const char*>(image.file.data() + name)] =
                image.base + image.file_u32(functions + 4 * ordinal);
        }
    }
    // Base relocations: blocks of {page RVA, block size, 16-bit entries}.
    const uint32_t reloc_rva = image.file_u32(optional + 96 + 5 * 8);
    // Directory entries are 8 bytes, an RVA and a size, and the base relocations are entry 5, at
    // 96 + 40 from the start of the optional header.
    const uint32_t reloc_size = image.file_u32(optional + 96 + 5 * 8 + 4);
    if (const uint32_t start = rva_to_offset(image, reloc_rva)) {
        for (uint32_t at = start; at + 8 <= start + reloc_size;) {
            const uint32_t page = image.file_u32(at);
            const uint32_t size = image.file_u32(at + 4);
            // A block shorter than its own 8-byte header is malformed, and a size of 0 would keep
            // the loop on the same block forever.
            if (size < 8) break;
            for (uint32_t e = at + 8; e + 2 <= at + size; e += 2) {
                const uint16_t entry = image.file_u16(e);
                // The top four bits are the type, 3 being a full 32-bit address, and the low
                // twelve the offset in the page. Entry 0x3014 in page 0x5000 marks RVA 0x5014.
                // Padding entries have type 0 and are passed over.
                if ((entry >> 12) == 3) image.relocated.insert(image.base + page + (entry & 0xFFF));
            }
            at += size;
        }
    }
    return true;
}

// ---------------------------------------------------------------- the code

struct Instruction {
    uint32_t address;
    std::string mnemonic;
    std::string operands;
};

// Kept in listing order. instruction_at searches it by halving, so the addresses must rise, and
// Flow keeps pointers into it, so nothing may be added once the checks begin.
std::vector<Instruction> code;

bool disassemble(const char* objdump, const char* path) {
    // Without the raw bytes a line is just the address, a colon, a tab and the instruction text,
    // which is what the parsing below expects.
    const std::string command = std::string(objdump) + " -d --no-show-raw-insn '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        char* end = nullptr;
        const unsigned long address = std::strtoul(line, &end, 16);
        // Passes over titles, blank lines and symbol labels: a label has a space after its address
        // where an instruction has the colon.
        if (end == line || end[0] != ':' || end[1] != '\t') continue;
        std::string text(end + 2);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        // "repz ret" is a ret.
        if (text.rfind("repz ret", 0) == 0 || text.rfind("rep ret", 0) == 0) text = text.substr(text.find("ret"));
        const std::size_t space = text.find(' ');
        // Splits "ret    $0x4" into "ret" and "$0x4". With no space in the text, substr takes all
        // of it and the operands stay empty.
        Instruction insn{static_cast<uint32_t>(address), text.substr(0, space), ""};
        if (space != std::string::npos) insn.operands = text.substr(text.find_first_not_of(' ', space));
        code.push_back(insn);
    }
    // An objdump that fails, or that lists no instruction, counts as an error, since the routine
    // checks would have nothing to read.
    return pclose(pipe) == 0 && !code.empty();
}

// Returns code.size() when no instruction starts at the address, for example in the middle of one
// or outside the listing; flow_of marks the flow as lost on that value.
std::size_t instruction_at(uint32_t address) {
    const auto found = std::lower_bound(code.begin(), code.end(), address,
                                        [](const Instruction& i, uint32_t a) { return i.address < a; });
    return found != code.end() && found->address == address ? static_cast<std::size_t>(found - code.begin())
                                                            : code.size();
}

// Base 0 takes the base from the prefix, so "0x10" is 16, and text after the digits is ignored.
uint32_t number(const std::string& text) { return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 0)); }

// Everything a routine can run before it returns, following every branch
// and jump (a jump to another routine is a tail call into it) but not calls.
struct Flow {
    // A set, because the ways out may differ: a routine with both ret and ret $0x4 gives {0, 4}.
    std::set<uint32_t> pops;                // of every ret reached
    std::vector<const Instruction*> run;    // the instructions reached
    std::vector<uint32_t> unfollowed;       // indirect jumps it cannot follow
    bool lost = false;                      // a branch into no instruction
};

// Works off a list of starting points. From each it runs straight on until a ret, a trap or an
// instruction already seen; conditional branches add their target to the list and the walk also
// goes on behind them. The seen set makes loops in the code end. A call is stepped over as if it
// returned.
Flow flow_of(const Image& image, uint32_t entry) {
    Flow flow;
    std::set<std::size_t> seen;
    std::vector<std::size_t> pending{instruction_at(entry)};
    while (!pending.empty()) {
        std::size_t i = pending.back();
        pending.pop_back();
        while (true) {
            if (i >= code.size()) {
                flow.lost = true;
                break;
            }
            if (!seen.insert(i).second) break;
            const Instruction& insn = code[i];
            flow.run.push_back(&insn);
            const std::string& m = insn.mnemonic;
            if (m == "ret") {
                // Drops the "$" before converting: "ret $0xc" records 12 and a plain ret records
                // 0.
                flow.pops.insert(insn.operands.empty() ? 0 : number(insn.operands.substr(1)));
                break;
            }
            if (m == "jmp" && insn.operands[0] == '*') {
                // A jump table: *TABLE(,%reg,4), bounded by the cmp before it.
                const std::size_t paren = insn.operands.find("(,%");
                uint32_t bound = 0;
                // Searches up to six instructions back for the comparison that limits the index.
                // "cmp $0x5,%eax" admits the values 0 to 5, so the table has 6 entries.
                for (std::size_t back = 1; back <= 6 && back <= i && paren != std::string::npos; ++back) {
                    const Instruction& before = code[i - back];
                    if (before.mnemonic.rfind("cmp", 0) == 0 && before.operands[0] == '$') {
                        bound = number(before.operands.substr(1, before.operands.find(',') - 1)) + 1;
                        break;
                    }
                }
                // Without a known limit the table's length is a guess, so the jump is noted and
                // check_routine reports it. The upper limit keeps a wrongly matched comparison
                // from reading far past a table.
                if (bound == 0 || bound > 1024) {
                    flow.unfollowed.push_back(insn.address);
                    break;
                }
                const uint32_t table = number(insn.operands.substr(1, paren - 1));
                // Each table entry is itself a code address, so all the cases join the walk; an
                // entry that hits no instruction marks the flow as lost.
                for (uint32_t k = 0; k < bound; ++k) pending.push_back(instruction_at(image.u32(table + 4 * k)));
                break;
            }
            if (m == "jmp") {
                // Goes on at the target without the ++i below, because the instruction after an
                // unconditional jump is not reached from here.
                i = instruction_at(number(insn.operands));
                continue;
            }
            // jmp has been dealt with above, so what is left starting with j is conditional: the
            // target is queued and the walk continues with the next instruction.
            if (m[0] == 'j' || m.rfind("loop", 0) == 0) pending.push_back(instruction_at(number(insn.operands)));
            // Execution does not continue past these, so such a path needs no ret.
            if (m == "hlt" || m == "ud2" || m == "int3") break;
            ++i;
        }
    }
    return flow;
}

// Checks that a routine the host calls removes `pops` bytes of arguments on
// every way out; counts it under `kind`.
std::map<std::string, std::map<uint32_t, int>> routines_checked;
// Keyed by entry address, so a routine used by many records is walked once. A map keeps its
// elements in place when others are added, so the references check_routine returns stay valid.
std::map<uint32_t, Flow> flows;

const Flow& check_routine(const Image& image, uint32_t entry, const std::string& kind, uint32_t pops,
                          const std::string& where) {
    // fresh is true at the first sight of this entry. The tests below run on every use, so each
    // record that points to a faulty routine is named.
    auto [found, fresh] = flows.try_emplace(entry);
    if (fresh) found->second = flow_of(image, entry);
    const Flow& flow = found->second;
    if (!image.in_code(entry)) {
        fail(where + ": " + kind + " " + hex(entry) + " is not in the code");
        return flow;
    }
    if (flow.lost) fail(where + ": " + kind + " " + hex(entry) + " branches into no instruction");
    for (uint32_t at : flow.unfollowed)
        fail(where + ": " + kind + " " + hex(entry) + ": cannot follow the jump at " + hex(at));
    // The whole set must equal the one expected value: for pops 4, {4} passes, while {0, 4} and an
    // empty set fail.
    if (flow.pops != std::set<uint32_t>{pops}) {
        std::string found_pops;
        for (uint32_t p : flow.pops) found_pops += " ret $" + hex(p);
        fail(where + ": " + kind + " " + hex(entry) + " must return with ret $" + hex(pops) + ", found" +
             (found_pops.empty() ? " no ret" : found_pops));
    }
    // Counts distinct routines, under the kind each was first used as; later uses do not add to
    // it.
    if (fresh) ++routines_checked[kind][pops];
    return flow;
}

// ---------------------------------------------------------------- the records

struct Counts {
    // These counts feed the printed summary and have no part in deciding the exit code.
    uint32_t gauges = 0;
    uint32_t callbacks = 0;
    uint32_t elements = 0;
    uint32_t by_kind[7] = {};
    uint32_t needle_entries = 0;
    uint32_t mouse_lists = 0;
    uint32_t clickable = 0;
    uint32_t tooltips = 0;
    uint32_t relocated_pointers = 0;
} counts;

// A pointer field the module fills: the loader must relocate it.
uint32_t pointer(const Image& image, uint32_t va, const std::string& where) {
    const uint32_t value = image.u32(va);
    // Null needs no relocation. Whether a null is allowed in this field is left to the caller.
    if (value == 0) return 0;
    // The stored address assumes the preferred base. Without an entry the loader leaves it
    // unchanged when it places the module elsewhere, and the pointer goes astray.
    if (!image.relocated.count(va)) fail(where + ": the pointer at " + hex(va) + " has no base relocation");
    ++counts.relocated_pointers;
    return value;
}

// The host's own bytes of a record: zero, apart from the module's fields.
void expect_zero(const Image& image, uint32_t va, uint32_t from, uint32_t to, const std::set<uint32_t>& filled,
                 const std::string& where) {
    // Covers from up to but not including to, in 32-bit words. The offsets in filled count from va
    // and must be the starts of words to be recognised.
    for (uint32_t at = from; at < to; at += 4) {
        if (filled.count(at)) continue;
        if (const uint32_t word = image.u32(va + at))
            fail(where + " +" + std::to_string(at) + " is " + hex(word) + ", not zero");
    }
}

struct Range {
    uint32_t begin;
    // One past the last byte, so records that touch do not overlap.
    uint32_t end;
    std::string what;
};
std::vector<Range> records;   // every gauge header and element record, to see that none overlaps another

void check_needle_table(const Image& image, uint32_t element, const std::string& where) {
    const uint32_t table = pointer(image, element + needle_table, where);
    const uint32_t entries = image.u32(element + needle_entries);
    // The upper limit also keeps the size computation and the loop below small when the count
    // field holds nonsense.
    if (table == 0 || entries < 2 || entries > 256) {
        fail(where + ": needle table " + hex(table) + " with " + std::to_string(entries) + " entries");
        return;
    }
    if (!image.writable(table, entries * needle_entry_size)) fail(where + ": needle table not in writable data");
    const auto x = static_cast<int32_t>(image.u32(element + element_x));
    const auto y = static_cast<int32_t>(image.u32(element + element_y));
    for (uint32_t e = 0; e < entries; ++e, ++counts.needle_entries) {
        const uint32_t at = table + e * needle_entry_size;
        const double dx = static_cast<int32_t>(image.u32(at)) - x;
        // y grows downwards on the dial, so this is positive above the pivot. An entry at (x +
        // 400, y) gives dx 400, dy 0 and a drawn angle of 90.
        const double dy = y - static_cast<int32_t>(image.u32(at + 4));
        const double degrees = image.f64(at + 16);
        const double drawn = std::atan2(dx, dy) * 180.0 / 3.14159265358979323846;
        const double off = std::remainder(drawn - degrees, 360.0);
        // The last condition is written as a negated less-than, so that degrees that are not a
        // number, for which each comparison is false, also count as a failure.
        if (!std::isfinite(image.f64(at + 8)) || std::fabs(std::hypot(dx, dy) - dial_point_radius) > 1.0 ||
            !(std::fabs(off) < 0.15))
            fail(where + ": needle entry " + std::to_string(e) + " has its dial point off the " +
                 std::to_string(degrees) + " degree mark");
    }
}

void check_element(const Image& image, uint32_t gauge, uint32_t element, uint32_t index,
                   const std::string& gauge_name) {
    const std::string where = gauge_name + " element " + std::to_string(index);
    const uint32_t kind = image.u32(element + element_kind);
    // Kind 0 must stand at the root and nowhere else, so the two tests have to agree. An unknown
    // kind has no layout to check against, which is why the function leaves here.
    if (kind >= std::size(kinds) || (index == 0) != (kind == 0)) {
        fail(where + ": kind " + std::to_string(kind) + (index == 0 ? " at the root" : " after the root"));
        return;
    }
    const KindLayout& layout = kinds[kind];
    ++counts.elements;
    ++counts.by_kind[kind];
    records.push_back({element, element + layout.size, where});
    if (!image.writable(element, layout.size))
        fail(where + ": its " + std::to_string(layout.size) + "-byte record is not in writable data");
    if (pointer(image, element + element_gauge, where) != gauge)
        fail(where + ": +32 does not point to its gauge header");
    const uint32_t failures_list = pointer(image, element + element_failures, where);
    if (failures_list == 0) fail(where + ": no failure list");
    else expect_zero(image, failures_list, 0, failure_record_size, {}, where + " failure list");
    expect_zero(image, element, 16, 32, {}, where);                     // positions the host keeps
    expect_zero(image, element, 36, 40, {}, where);
    // The three ranges leave out the words at 32, 40, 44 and 48: the gauge pointer, the next list,
    // the failure list and the flags, which the module sets.
    expect_zero(image, element, 52, element_header_size, {}, where);

    std::set<uint32_t> filled(layout.filled.begin(), layout.filled.end());
    // Callback slots join the exempt words here. Whether the right ones are filled is decided by
    // the count below.
    for (uint32_t at : layout.callbacks) filled.insert(at);
    expect_zero(image, element, element_header_size, layout.size, filled, where);
    int callbacks = 0;
    for (std::size_t k = 0; k < layout.callbacks.size(); ++k) {
        const uint32_t callback = pointer(image, element + layout.callbacks[k], where);
        if (callback == 0) continue;
        ++callbacks;
        check_routine(image, callback, "value callback", pops_value_callback, where + " callback " + std::to_string(k));
    }
    // A static image has no slot at all and an icon must leave its slot null; a sprite needs at
    // least one of three. The other kinds need every slot, so a slider with just the callback at
    // 168 fails.
    const bool callbacks_fit = kind == 0 || kind == 4 ? callbacks == 0
                               : kind == 6           ? callbacks > 0
                                                     : callbacks == static_cast<int>(layout.callbacks.size());
    if (!callbacks_fit) fail(where + ": a " + layout.name + " with " + std::to_string(callbacks) + " value callbacks");
    if (kind == 1) check_needle_table(image, element, where);
    if (kind == 2) {
        const uint32_t text = pointer(image, element + string_text, where);
        const uint32_t length = image.u16(element + string_max_length);
        // The buffer needs one byte more than the maximum length, for the terminator, and must be
        // writable.
        if (text == 0 || length == 0 || !image.writable(text, length + 1))
            fail(where + ": text buffer " + hex(text) + " of " + std::to_string(length) + " characters");
    }
}

void check_mouse_list(const Image& image, uint32_t list, const std::string& gauge_name) {
    ++counts.mouse_lists;
    for (uint32_t n = 0; n < 256; ++n) {
        const uint32_t area = list + n * mouse_record_size;
        const std::string where = gauge_name + " mouse record " + std::to_string(n);
        const uint32_t kind = image.u32(area);
        // An opening record further on ends in the last branch below, so the list can open at its
        // first record only.
        if (n == 0 && kind != mouse_open) fail(where + ": the list does not open with type 1");
        if (kind == mouse_clickable) {
            ++counts.clickable;
            const auto cursor = static_cast<int32_t>(image.u32(area + mouse_cursor));
            if (cursor != -1 && cursor != 1 && cursor != 2 && cursor != 5)
                fail(where + ": cursor " + std::to_string(cursor));
            if (image.u32(area + mouse_flags) == 0) fail(where + ": no mouse flags");
            const uint32_t handler = pointer(image, area + mouse_function, where);
            if (handler == 0) fail(where + ": no mouse function");
            else check_routine(image, handler, "mouse function", pops_mouse_function, where);
        } else if (kind == mouse_tooltip) {
            ++counts.tooltips;
            // Here the function field points to text. A null pointer reads as an empty string and
            // is reported the same way.
            if (image.c_string(pointer(image, area + mouse_function, where)).empty())
                fail(where + ": an empty tooltip");
        } else if (kind == mouse_close) {
            // Type 3 closes the list, but one more record must follow it, of type 0 and zero
            // throughout.
            const uint32_t end = area + mouse_record_size;
            if (image.u32(end) != mouse_end)
                fail(gauge_name + ": the mouse list does not end with type 0 after type 3");
            expect_zero(image, end, 0, mouse_record_size, {}, gauge_name + " end-of-list record");
            return;
        } else if (kind != mouse_open || n != 0) {
            fail(where + ": type " + std::to_string(kind));
            return;
        }
    }
    // Reached when 256 records went by without a closing one, so a list without an end cannot keep
    // the checker running.
    fail(gauge_name + ": the mouse list does not close");
}

// The seven routines: shared by every gauge, each calling its host service
// through the ImportTable's pointer with the first gauge's root.
void check_forwarding(const Image& image, uint32_t routine, const Routine& expected, uint32_t import_table,
                      uint32_t first_gauge) {
    // The check compares text: the addresses are printed in the disassembler's form and looked for
    // in the operands of every instruction the routine can reach.
    const std::string where = std::string("the ") + expected.name + " routine";
    const Flow& flow = check_routine(image, routine, std::string("forwarding ") + expected.name, expected.pops, where);
    const std::string table_slot = hex(import_table + 4);
    const std::string first_list = hex(first_gauge + header_elements);
    // Service 24 becomes "*0x60(", the start of an indirect call at that offset from whichever
    // register holds the table.
    const std::string service = "*" + hex(expected.service * service_table_position) + "(";
    // Each flag says that such an instruction is somewhere in the flow; the order in which they
    // run is not examined.
    bool reads_table = false, reads_first = false, calls_service = false;
    for (const Instruction* insn : flow.run) {
        reads_table |= insn->operands.find(table_slot) != std::string::npos;
        reads_first |= insn->operands.find(first_list) != std::string::npos;
        calls_service |= (insn->mnemonic == "call" || insn->mnemonic == "jmp") && insn->operands.rfind(service, 0) == 0;
    }
    if (!reads_table) fail(where + " does not read the ImportTable's pointer");
    if (!reads_first) fail(where + " does not read the first gauge's element list");
    if (!calls_service) fail(where + " does not call service " + std::to_string(expected.service));
}

void check_gauge(const Image& image, uint32_t gauge, uint32_t index, uint32_t first_gauge, uint32_t import_table) {
    // The number stands in for the name until the name has been read, so a bad name pointer can
    // still be placed.
    const std::string name = image.c_string(pointer(image, gauge + header_name, "gauge " + std::to_string(index)));
    const std::string where = "gauge " + std::to_string(index) + " (" + name + ")";
    ++counts.gauges;
    records.push_back({gauge, gauge + header_size, where});
    if (!image.writable(gauge, header_size)) fail(where + ": its 204-byte header is not in writable data");
    if (image.u32(gauge) != header_version) fail(where + ": header version " + hex(image.u32(gauge)));
    if (name.empty() || (index == 0 ? name != "testgauge2k" : name.rfind("orvalden ", 0) != 0)) fail(where + ": name");
    for (uint32_t r = 0; r < std::size(routines); ++r) {
        const uint32_t at = header_routines + 4 * r;
        const uint32_t routine = pointer(image, gauge + at, where);
        if (routine != image.u32(first_gauge + at))
            fail(where + ": its " + routines[r].name + " routine is not the shared one");
        // The first gauge's routines are examined in full. For the other gauges the comparison
        // above is enough, since an equal address means the same code.
        if (index == 0) check_forwarding(image, routine, routines[r], import_table, first_gauge);
    }
    if (image.u32(gauge + header_width) == 0) fail(where + ": no width");
    // May be null, as a gauge without a callback is allowed; one that is present must remove its
    // 12 bytes.
    const uint32_t callback = pointer(image, gauge + header_callback, where);
    if (callback != 0) {
        ++counts.callbacks;
        check_routine(image, callback, "gauge callback", pops_gauge_callback, where);
    }
    // Together with the two below this covers the words around the width at 44, the mouse list at
    // 80 and the callback at 84.
    expect_zero(image, gauge, 40, 44, {}, where);
    expect_zero(image, gauge, 48, header_mouse_areas, {}, where);
    expect_zero(image, gauge, header_callback + 4, header_size, {}, where);

    const uint32_t areas = pointer(image, gauge + header_mouse_areas, where);
    if (areas == 0) fail(where + ": no mouse list");
    else check_mouse_list(image, areas, where);

    const uint32_t list = pointer(image, gauge + header_elements, where);
    // The second entry must be null, so the chain is reached through a single root.
    if (list == 0 || image.u32(list + 4) != 0) fail(where + ": its element list does not hold the root alone");
    uint32_t element = list != 0 ? pointer(image, list, where) : 0;
    // The limit ends the walk if the chain runs in a ring.
    for (uint32_t e = 0; element != 0 && e < 256; ++e) {
        check_element(image, gauge, element, e, where);
        const uint32_t next = pointer(image, element + element_next, where);
        // Even the last element needs a next list; the chain ends with a null inside that list,
        // not with a null in the field.
        if (next == 0) {
            fail(where + " element " + std::to_string(e) + ": no next list");
            break;
        }
        element = pointer(image, next, where);
        if (element != 0 && image.u32(next + 4) != 0)
            fail(where + " element " + std::to_string(e) + ": more than one next");
    }
}

void check_overlaps() {
    // Once sorted by start, neighbours are all that need comparing: if any two records overlap,
    // some neighbouring pair does too. A 96-byte record at 0x5000 ends at 0x5060, and the next may
    // begin right there.
    std::sort(records.begin(), records.end(), [](const Range& a, const Range& b) { return a.begin < b.begin; });
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].begin < records[i - 1].end) fail(records[i - 1].what + " overlaps " + records[i].what);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <i686 objdump> <qerolint.gau>\n", argv[0]);
        // Exit code 2 means wrong usage, 1 an unreadable input or a difference found, 0 agreement.
        return 2;
    }
    Image image;
    if (!load_image(argv[2], image)) return 1;
    // Has to come before the first check_routine, which finds its instructions in the listing made
    // here.
    if (!disassemble(argv[1], argv[2])) {
        std::fprintf(stderr, "%s could not disassemble %s\n", argv[1], argv[2]);
        return 1;
    }
    const auto linkage = image.exports.find("Linkage");
    const auto imports = image.exports.find("ImportTable");
    if (linkage == image.exports.end() || imports == image.exports.end()) {
        std::fprintf(stderr, "%s does not export Linkage and ImportTable\n", argv[2]);
        return 1;
    }
    const uint32_t import_table = imports->second;
    if (image.u32(import_table) != 0x0F || image.u32(import_table + 4) != 0 || image.u32(import_table + 8) != 0 ||
        image.u32(import_table + 12) != 0)
        fail("ImportTable is not {0x0F, null}, {0, null}");
    // The null pointer in it is filled in when the module is loaded into its host, so the table
    // must not sit in read-only data.
    if (!image.writable(import_table, 16)) fail("ImportTable is not writable: the host fills it");
    const uint32_t link = linkage->second;
    // Linkage starts with the id at 0, the two routines at 4 and 8, two zero words at 12 and 16
    // and the version at 20; the gauge pointers run on from 24.
    if (image.u32(link) != 0x13 || image.u32(link + 12) != 0 || image.u32(link + 16) != 0 ||
        image.u32(link + 20) != 0x900)
        fail("Linkage does not start {0x13, init, deinit, 0, 0, 0x900}");
    check_routine(image, pointer(image, link + 4, "Linkage"), "module routine", 0, "Linkage init");
    check_routine(image, pointer(image, link + 8, "Linkage"), "module routine", 0, "Linkage deinit");
    // Kept for all gauges as the reference for the shared routines. The plain read skips the
    // relocation test, which the loop makes when it reaches index 0.
    const uint32_t first_gauge = image.u32(link + 24);
    uint32_t index = 0;
    // Allows one step past the last gauge to meet the closing null. With exactly 222 gauges the
    // loop breaks at index 222; a 223rd lets it run to 223, and the test behind it fails.
    for (; index < gauge_count + 1; ++index) {
        const uint32_t gauge = pointer(image, link + 24 + 4 * index, "Linkage gauge " + std::to_string(index));
        if (gauge == 0) break;
        check_gauge(image, gauge, index, first_gauge, import_table);
    }
    if (index != gauge_count) fail("Linkage lists " + std::to_string(index) + " gauges, not 222 then null");
    // Runs last, since records is complete only after every header and chain has been walked.
    check_overlaps();

    std::printf("%s: PE32 i386, image base %s, exports Linkage and ImportTable\n", argv[2], hex(image.base).c_str());
    std::printf("  %u gauge headers of %u bytes (version 0x320), %u with a gauge callback\n", counts.gauges,
                header_size, counts.callbacks);
    std::printf("  %u elements:", counts.elements);
    for (std::size_t k = 0; k < std::size(kinds); ++k)
        std::printf("%s %u %s (%u bytes)", k ? "," : "", counts.by_kind[k], kinds[k].name, kinds[k].size);
    std::printf("\n  %u needle-table entries of %u bytes, each dial point checked against its angle\n", counts.needle_entries,
                needle_entry_size);
    std::printf("  %u mouse lists (%u clickable, %u tooltips), each checked to end with type 3 then type 0\n",
                counts.mouse_lists, counts.clickable, counts.tooltips);
    std::printf("  %u pointers checked for their base relocation, %zu records for overlaps\n",
                counts.relocated_pointers, records.size());
    std::printf("  distinct routines disassembled, following every branch to every ret:\n");
    for (const auto& [kind, by_pops] : routines_checked)
        for (const auto& [pops, count] : by_pops)
            std::printf("    %4d %-20s ret $%s\n", count, kind.c_str(), hex(pops).c_str());
    if (failures.empty()) {
        std::printf("the DLL speaks the host's interface at every offset checked\n");
        return 0;
    }
    std::printf("%zu differences:\n", failures.size());
    // Prints the first 50 and then the number left over, as one shared mistake can show up in
    // every gauge.
    for (std::size_t i = 0; i < failures.size() && i < 50; ++i) std::printf("  %s\n", failures[i].c_str());
    if (failures.size() > 50) std::printf("  ... and %zu more\n", failures.size() - 50);
    return 1;
}
