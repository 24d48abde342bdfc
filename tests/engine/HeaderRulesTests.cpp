// The include rules that keep rebuilds small: headers name JSON through the forward header,
// never log, never pull in the describe header (except the few that define codecs over it), and
// keep describe bodies in their sources. A header that breaks one fails here, naming itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Header {
    std::string path;  // relative to the source folder
    std::string text;
};

std::vector<Header> projectHeaders() {
    const fs::path root = MORVANE_SOURCE_DIR;
    std::vector<Header> out;
    for (const char* dir : {"engine", "shell", "server", "models", "statemachine", "battle", "cutscenes", "tutorials", "app"}) {
        for (auto& e : fs::recursive_directory_iterator(root / dir)) {
            if (!e.is_regular_file() || e.path().extension() != ".h") continue;
            std::ifstream in(e.path());
            std::stringstream s;
            s << in.rdbuf();
            out.push_back({fs::relative(e.path(), root).generic_string(), s.str()});
        }
    }
    std::sort(out.begin(), out.end(), [](const Header& a, const Header& b) { return a.path < b.path; });
    return out;
}

struct Rule {
    const char* what;
    const char* pattern;                 // matched against each header's text
    std::vector<std::string> allowedIn;  // headers that may match
};

TEST(HeaderRules, HeadersIncludeLittle) {
    const std::vector<Rule> rules = {
        {"includes spdlog", R"(#include\s*[<"]spdlog/)", {"engine/include/engine/Log.h"}},
        {"includes the log header", R"(#include\s*"engine/Log\.h")", {}},
        {"includes the full JSON header", R"(#include\s*<nlohmann/json\.hpp>)", {"engine/include/engine/Json.h"}},
        // The shell's JSON helper writes any value to text in an inline template.
        {"includes engine/Json.h", R"(#include\s*"engine/Json\.h")", {"shell/include/shell/JsonParser.h"}},
        {"includes the removed catch-all header", R"(#include\s*"engine/Engine\.h")", {}},
        {"includes the describe header",
         R"(#include\s*"engine/Describe\.h")",
         {"engine/include/engine/ContentReader.h", "statemachine/include/statemachine/NodeType.h"}},
        {"defines a describe body inline", R"(static\s+void\s+describe\s*\([^)]*\)\s*\{)", {}},
    };
    auto headers = projectHeaders();
    ASSERT_GT(headers.size(), 100u) << "the headers were not found under " << MORVANE_SOURCE_DIR;
    for (auto& rule : rules) {
        std::regex re(rule.pattern);
        for (auto& h : headers) {
            bool allowed = std::find(rule.allowedIn.begin(), rule.allowedIn.end(), h.path) != rule.allowedIn.end();
            EXPECT_TRUE(allowed || !std::regex_search(h.text, re)) << h.path << " " << rule.what;
        }
    }
}

}  // namespace
