#pragma once

#include "ZipWriter.h"
#include "host/assets/Register.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace host::testing {

// A host test with the asset types registered and a fresh folder for files.
class AssetTest : public vossel::testing::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        RegisterAssetTypes();
        folder_ = std::filesystem::temp_directory_path() /
                  ("vossel-assets-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        HostTest::TearDown();
    }

    const std::filesystem::path& folder() const { return folder_; }
    static std::vector<uint8_t> Zip(const pack::ZipEntries& entries) { return pack::ZipBytes(entries); }

private:
    std::filesystem::path folder_;
};

}  // namespace host::testing
