#pragma once
// The record of what an analytics provider was asked, one JSON object a line,
// appended to a file in the persistent-data folder and flushed per event (this
// platform has no analytics back end; the file is what a developer reads).
#include <string>

#include <nlohmann/json.hpp>

namespace Nivra {

class AnalyticsFile {
public:
    explicit AnalyticsFile(std::string fileName) : fileName_(std::move(fileName)) {}
    // Write failures are logged once per folder and dropped: analytics never stops the game.
    void Append(const nlohmann::json& line);
    std::string Path() const;

private:
    std::string fileName_;
    std::string failedFolder_;
};

}  // namespace Nivra
