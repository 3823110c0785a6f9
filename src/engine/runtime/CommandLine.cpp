#include "engine/runtime/CommandLine.h"

#include <cctype>
#include <charconv>

namespace engine {

namespace {

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h)) return false;
    return w >= 1 && h >= 1 && w <= CommandLine::kMaxWindowSide && h <= CommandLine::kMaxWindowSide;
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: sorvelo [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE.png]\n"
           "               [--window WxH] [--exec \"Command args\"]...\n";
}

CommandLine::Result CommandLine::Parse(int argc, char** argv, EngineOptions& options, std::string& error) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, options, error);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args, EngineOptions& options,
                                       std::string& error) {
    bool framesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") return Result::Help;
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return Result::Error;
            if (!ParseInt(v, options.frames) || options.frames < 1) {
                error = "--frames wants a whole number of frames above 0, not \"" + v + "\"";
                return Result::Error;
            }
            framesGiven = true;
        } else if (a == "--data-dir") {
            if (!value(v)) return Result::Error;
            if (v.empty()) {
                error = "--data-dir wants a folder";
                return Result::Error;
            }
            options.dataDir = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return Result::Error;
            if (v.empty()) {
                error = "--screenshot wants a file name";
                return Result::Error;
            }
            // Only PNG is written: another extension would name the wrong format.
            std::string ext = v.size() >= 4 ? v.substr(v.size() - 4) : std::string();
            for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (ext != ".png" || v.size() == 4 || v[v.size() - 5] == '/') {
                error = "--screenshot writes PNG files: give a name ending in .png, not \"" + v + "\"";
                return Result::Error;
            }
            options.screenshotPath = v;
        } else if (a == "--window") {
            if (!value(v)) return Result::Error;
            if (!ParseSize(v, options.windowWidth, options.windowHeight)) {
                error = "--window wants WIDTHxHEIGHT in pixels (1 to " + std::to_string(kMaxWindowSide) +
                        "), not \"" + v + "\"";
                return Result::Error;
            }
        } else if (a == "--exec") {
            if (!value(v)) return Result::Error;
            options.execLines.push_back(v);
        } else {
            error = "unknown argument \"" + a + "\"";
            return Result::Error;
        }
    }
    if (options.headless && !framesGiven) options.frames = EngineOptions::kDefaultHeadlessFrames;
    return Result::Run;
}

}  // namespace engine
