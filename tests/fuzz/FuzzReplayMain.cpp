// Runs a fuzz target's entry point once over every file given, or every file
// in the folders given, without the fuzzing engine: the corpus replay that the
// test suite runs, so an input that once crashed or hung stays fixed.
// Usage: <program> [--max-seconds S] PATH...
// Fails when an input takes longer than S seconds (default 10).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    double maxSeconds = 10;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--max-seconds" && i + 1 < argc) {
            maxSeconds = std::atof(argv[++i]);
            continue;
        }
        std::error_code ec;
        if (fs::is_directory(arg, ec)) {
            std::vector<fs::path> inFolder;
            for (const auto& entry : fs::directory_iterator(arg, ec))
                if (entry.is_regular_file()) inFolder.push_back(entry.path());
            std::sort(inFolder.begin(), inFolder.end());
            files.insert(files.end(), inFolder.begin(), inFolder.end());
        } else if (fs::is_regular_file(arg, ec)) {
            files.emplace_back(arg);
        } else {
            std::printf("replay: no such file or folder: %s\n", arg.c_str());
            return 2;
        }
    }
    if (files.empty()) {
        std::printf("replay: no inputs\n");
        return 2;
    }

    int slow = 0;
    double slowest = 0;
    std::string slowestName;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::printf("replay: %s (%zu bytes)\n", file.c_str(), bytes.size());
        std::fflush(stdout);
        const auto start = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > slowest) slowest = seconds, slowestName = file.string();
        if (seconds > maxSeconds) {
            std::printf("replay: SLOW %s took %.2f s (limit %.2f s)\n", file.c_str(), seconds, maxSeconds);
            ++slow;
        }
    }
    std::printf("replay: %zu inputs, slowest %.3f s (%s)\n", files.size(), slowest, slowestName.c_str());
    std::printf("%zu passed, %d failed\n", files.size() - static_cast<size_t>(slow), slow);
    return slow == 0 ? 0 : 1;
}
