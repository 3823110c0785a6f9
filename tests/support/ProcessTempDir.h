#pragma once
// CTest runs each test as its own process, many at once: a folder or file
// shared by the tests of one executable gets the process id in its name, so
// one test's clean-up never removes what another is writing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace sorvelo_test {

inline std::string ProcessTempPath(const std::string& name) {
    return ::testing::TempDir() + name + "-" + std::to_string(::getpid());
}

}  // namespace sorvelo_test
