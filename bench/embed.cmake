# Writes INPUT into OUTPUT as a C++ character array, so that the bench
# carries its walk-through inside the binary.
file(READ "${INPUT}" content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.
#include \"host/demo.h\"

namespace qerolint::bench {
namespace {
const char text[] = {
${bytes}0};
}  // namespace

std::string_view demo_scenario() { return {text, sizeof text - 1}; }

}  // namespace qerolint::bench
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
