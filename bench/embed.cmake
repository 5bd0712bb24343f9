# Writes INPUT into OUTPUT as a C++ character array, so that the bench
# carries its walk-through inside the binary.
# FUNCTION and HEADER name what it defines (default: the walk-through's).
if(NOT FUNCTION)
    set(FUNCTION demo_scenario)
    set(HEADER host/demo.h)
endif()
file(READ "${INPUT}" content HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.
#include \"${HEADER}\"

namespace qerolint::bench {
namespace {
const char text[] = {
${bytes}0};
}  // namespace

std::string_view ${FUNCTION}() { return {text, sizeof text - 1}; }

}  // namespace qerolint::bench
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
