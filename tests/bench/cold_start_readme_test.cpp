// The README's cold start is the list that tests/scenarios/cold_start_by_mouse.scn
// performs (view/cold_start_steps.h reads it). The scenario itself runs with
// the others and checks that both engines run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "host/panel_config.h"
#include "view/cold_start_steps.h"

namespace qerolint::bench {
namespace {

// The marker has to match the README exactly, line break included, because it is found by plain
// text search.
constexpr const char* list_begin =
    "<!-- The cold start, made from tests/scenarios/cold_start_by_mouse.scn: "
    "QEROLINT_WRITE_README=1 ctest -R ColdStartReadme rewrites it -->\n";
constexpr const char* list_end = "<!-- end of the cold start -->\n";

// Gives an empty string when the file cannot be opened, so callers must check. Binary mode keeps
// line ends as they are for the comparison.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ColdStartReadme, ListsTheStepsTheScenarioClicks) {
    const std::string readme_path = std::string(QEROLINT_SOURCE_DIR) + "/README.md";
    const std::string scenario = read(std::string(QEROLINT_SOURCE_DIR) + "/tests/scenarios/cold_start_by_mouse.scn");
    ASSERT_FALSE(scenario.empty());
    const std::string expected = cold_start_list(cold_start_steps(scenario, project_panel_config()));
    EXPECT_NE(expected.find("COLD START"), std::string::npos);
    EXPECT_NE(expected.find("ground power"), std::string::npos);   // the step the starters cannot do without

    std::string readme = read(readme_path);
    const std::size_t begin = readme.find(list_begin);
    // Searching from the start marker ignores an end marker above it. Without a start marker the
    // search begins at 0, and the next assertion reports the loss.
    const std::size_t end = readme.find(list_end, begin == std::string::npos ? 0 : begin);
    ASSERT_NE(begin, std::string::npos) << "README.md has no cold start list";
    ASSERT_NE(end, std::string::npos) << "README.md's cold start list has no end";
    const std::size_t from = begin + std::string(list_begin).size();
    const std::string shown = readme.substr(from, end - from);
    // Only with the environment variable set is a differing list rewritten, and the test then
    // passes. Otherwise the difference is a failure.
    if (shown != expected && std::getenv("QEROLINT_WRITE_README") != nullptr) {
        // Only the text between the markers is replaced; the markers stay for the next run.
        readme.replace(from, end - from, expected);
        std::ofstream(readme_path, std::ios::binary) << readme;
        return;
    }
    EXPECT_EQ(shown, expected) << "README.md's cold start should read:\n" << expected;
}

}  // namespace
}  // namespace qerolint::bench
