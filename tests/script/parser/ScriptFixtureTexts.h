#pragma once
// The script texts of the fixtures, for tests that compare two ways of
// reading them.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace WexScript {

// The fixture files as they are: the interpreter's fixture files, then the
// fuzz seeds, each folder in name order.
inline std::vector<std::string> FixtureFiles() {
    namespace fs = std::filesystem;
    const fs::path tests = fs::path(SORVELO_CONTENT_DIR) / ".." / "tests";
    std::vector<std::string> texts;
    for (const fs::path& dir : {tests / "script" / "interpreter" / "data", tests / "fuzz" / "seeds" / "script"}) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".script") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return texts;
}

// The scripts of the fixtures: an interpreter fixture file holds many cases
// ("=== name", the script, then "--- ..." sections); a fuzz seed is one script.
inline std::vector<std::string> FixtureScripts() {
    std::vector<std::string> texts;
    for (const std::string& whole : FixtureFiles()) {
        if (whole.rfind("=== ", 0) != 0) {
            texts.push_back(whole);
            continue;
        }
        std::istringstream lines(whole);
        std::string line;
        bool inScript = false;
        while (std::getline(lines, line)) {
            if (line.rfind("=== ", 0) == 0) {
                texts.emplace_back();
                inScript = true;
            } else if (line.rfind("---", 0) == 0) {
                inScript = false;
            } else if (inScript && !(texts.back().empty() && line.rfind("options:", 0) == 0)) {
                texts.back() += line + "\n";
            }
        }
    }
    return texts;
}

}  // namespace WexScript
