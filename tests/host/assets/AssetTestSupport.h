#pragma once

#include "ZipWriter.h"
#include "host/assets/Register.h"
#include "support/HostFixture.h"
#include "support/TestFolder.h"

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
        folder_ = vossel::testing::FreshTestFolder("assets");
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
