#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

namespace vossel::testing {

// A fresh, empty folder under the temporary directory for the running test alone: named after the process and the
// test, so that tests run side by side never share one. The caller removes it when the test ends.
inline std::filesystem::path FreshTestFolder(std::string_view prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "vossel-" + std::string(prefix) + "-" + std::to_string(::getpid()) + "-" +
                       test->test_suite_name() + "." + test->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes in their names
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace vossel::testing
