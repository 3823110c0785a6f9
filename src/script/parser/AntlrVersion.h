#pragma once
// The generator and run-time versions this library was built with (pinned by
// the build: generated code is only known to work with this pairing).
namespace WexScript {

class AntlrVersion {
public:
    static const char* Generator();
    static const char* Runtime();
};

}  // namespace WexScript
