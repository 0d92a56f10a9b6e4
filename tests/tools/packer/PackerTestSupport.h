/*
 * Gives each packer test a folder of its own, removed again after the test, and a helper that
 * writes source files into it.
 */
#pragma once

#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pack::testing {

// A fresh folder per test for sources and outputs.
class PackerTest : public ::testing::Test {
protected:
    void SetUp() override { folder_ = vossel::testing::FreshTestFolder("pack"); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace pack::testing
