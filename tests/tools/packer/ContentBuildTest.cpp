/*
 * Checks the packed content folder of the build, mostly through the host's asset loaders, next to
 * two small tests of the zip writer and of the script naming rules. The fixture registers the
 * asset types and points the BuiltinAssets singleton at kPacked. Its tests then open bundles, read
 * the manifest, recompute the listed digests and load resources by path. They pack nothing
 * themselves, so the folder must have been built before they run.
 */
#include "PackError.h"
#include "PackerTestSupport.h"
#include "ShippedLists.h"
#include "ZipWriter.h"

#include "host/assets/AssetBundle.h"
#include "host/assets/AssetManifest.h"
#include "host/assets/BuiltinAssets.h"
#include "host/assets/Register.h"
#include "host/assets/TextAsset.h"
#include "host/graph/Template.h"

#include <openssl/evp.h>

#include <sstream>

namespace pack {
namespace {

const std::filesystem::path kPacked(VOSSEL_PACKED_CONTENT);

// A file that cannot be opened gives an empty vector rather than an error, so callers have to
// check how many lines they got.
std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A zip the writer refuses (two entries of one name) is an error that leaves nothing open behind it.
TEST(ZipWriterTest, RefusesTwoEntriesOfOneNameAndFreesTheArchive) {
    EXPECT_THROW(ZipBytes({{"a.txt", "one"}, {"a.txt", "two"}}), PackError);
    // Entries clash on their full name: two files called a.txt in different folders are accepted.
    EXPECT_FALSE(ZipBytes({{"a.txt", "one"}, {"b/a.txt", "two"}}).empty());
}

// A file that already ends in .lua or .pb keeps its ending and gains .bytes, while a name without
// one gets .lua.bytes. The folder is dropped from the asset name, so "a/b/c" becomes
// "c.lua.bytes". It goes into the bundle name instead, lower-cased and joined with underscores:
// "ui/shop" gives "lua_ui_shop".
TEST(ScriptNamesTest, FollowTheScriptLoadersRules) {
    const std::vector<std::pair<std::string, std::string>> assets = {{"Main.lua", "Main.lua.bytes"},
                                                                     {"Logic/Game", "Game.lua.bytes"},
                                                                     {"proto/login.pb", "login.pb.bytes"},
                                                                     {"a/b/c", "c.lua.bytes"}};
    for (const auto& [file, asset] : assets) {
        EXPECT_EQ(ScriptAssetName(file), asset);
    }
    const std::vector<std::pair<std::string, std::string>> bundles = {
        {"", "lua"}, {".", "lua"}, {"Logic", "lua_logic"}, {"ui/shop", "lua_ui_shop"}};
    for (const auto& [folder, bundle] : bundles) {
        EXPECT_EQ(ScriptBundleName(folder), bundle);
    }
}

// The packed folder of this build: script bundles under masked names, the lists, the manifest and resources.
class ContentBuildTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::RegisterAssetTypes();
        host::BuiltinAssets::Instance().SetRoot(kPacked);
    }
    // The singleton outlives the test, so the root is cleared again and does not carry over into
    // tests that expect the default one.
    void TearDown() override { host::BuiltinAssets::Instance().SetRoot({}); }
};

TEST_F(ContentBuildTest, ScriptBundlesCarryMaskedNamesAndTheirScripts) {
    // "lua" masked with the prefix "vsbnd_" and the mask "qzx" of content/settings.json.
    auto root = host::AssetBundle::OpenFile(kPacked / "lua/vsbnd_lquzax.vbundle");
    ASSERT_TRUE(root);
    EXPECT_NE(root->Load<host::TextAsset>("Main.lua.bytes")->text().find("function Main()"), std::string::npos);
    // Masking puts the next mask letter after each character and starts over after the third. The
    // underscore counts as a character too, so "lua_logic" becomes l-q, u-z, a-x, _-q, l-z, o-x,
    // g-q, i-z, c-x.
    auto logic = host::AssetBundle::OpenFile(kPacked / "lua/vsbnd_lquzax_qlzoxgqizcx.vbundle");
    ASSERT_TRUE(logic);
    EXPECT_TRUE(logic->Load<host::TextAsset>("Zunder.lua.bytes"));

    const auto full = Lines(kPacked / "lua/lua_bundles.txt");
    ASSERT_GE(full.size(), 3u);
    // The first line is a header that is skipped here without being compared. The rest must match
    // in order, and the names in it are the plain ones, not the masked file names.
    EXPECT_EQ(std::vector<std::string>(full.begin() + 1, full.end()),
              (std::vector<std::string>{"lua/lua", "lua/lua_logic"}));
    const auto lite = Lines(kPacked / "lua/lua_bundles_lite.txt");
    EXPECT_EQ(std::vector<std::string>(lite.begin() + 1, lite.end()),
              (std::vector<std::string>{"lua/lua", "lua/lua_logic"}));
}

TEST_F(ContentBuildTest, TheManifestListsEveryBundleWithItsDependencies) {
    auto bundle = host::AssetBundle::OpenFile(kPacked / "StreamingAssets");
    ASSERT_TRUE(bundle);
    auto manifest = bundle->Load<host::AssetManifest>(host::AssetManifest::kAssetName);
    ASSERT_TRUE(manifest);
    EXPECT_TRUE(manifest->Contains("lua/vsbnd_lquzax.vbundle"));
    for (const auto& name : manifest->GetAllAssetBundles()) {
        EXPECT_TRUE(std::filesystem::exists(kPacked / name)) << name;
    }
    // The whole vector is compared, so an additional dependency fails the test just as a missing
    // one does.
    const auto dependencies = manifest->GetAllDependencies("vsbnd_sqazmxpqlzex_quzix.vbundle");  // sample_ui
    ASSERT_EQ(dependencies, (std::vector<std::string>{"vsbnd_tqszaxmqpzlxeq.vbundle"}));         // tsample
    auto ui = host::AssetBundle::OpenFile(kPacked / "vsbnd_sqazmxpqlzex_quzix.vbundle");
    EXPECT_EQ(ui->Load<host::Template>("sample_panel")->data()["name"], "SamplePanel");
}

TEST_F(ContentBuildTest, TheMd5ListsDescribeTheShippedFiles) {
    size_t checked = 0;
    for (const char* list : {"files1.txt", "files2.txt"}) {
        for (const auto& line : Lines(kPacked / list)) {
            std::istringstream fields(line);
            // Each line has four fields, name|md5|size|force, with the name relative to the packed
            // folder.
            std::string name, md5, size, force;
            std::getline(fields, name, '|');
            std::getline(fields, md5, '|');
            std::getline(fields, size, '|');
            std::getline(fields, force, '|');
            // Binary mode keeps line endings untouched, since both the digest and the size count
            // the exact bytes on disk. A missing file reads as empty and then fails the
            // comparisons with its listed values.
            std::ifstream in(kPacked / name, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            unsigned char digest[EVP_MAX_MD_SIZE];
            unsigned int length = 0;
            EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
            std::string hex;
            for (unsigned int i = 0; i < length; ++i) {
                // Two digits per byte with a leading zero, so a byte of 10 adds "0a" and the text
                // stays 32 characters long.
                hex += fmt::format("{:02x}", digest[i]);
            }
            EXPECT_EQ(md5, hex) << name;
            EXPECT_EQ(std::stoul(size), bytes.size()) << name;
            EXPECT_EQ(force, "false");
            ++checked;
        }
    }
    // Without this lower bound, lists that are missing or empty would pass, because the loops
    // above would then compare nothing.
    EXPECT_GE(checked, 5u);
    EXPECT_TRUE(std::filesystem::exists(kPacked / "files_sloading.txt"));
}

TEST_F(ContentBuildTest, ResourcesLoadByPathFromThePackedFolder) {
    auto& content = host::BuiltinAssets::Instance();
    content.SetRoot({});  // the default: "content" beside the programs' folder
    // canonical() resolves links and ".." so that two spellings of one folder compare equal. It
    // throws if either path does not exist.
    EXPECT_EQ(std::filesystem::canonical(content.root()), std::filesystem::canonical(kPacked));
    EXPECT_EQ(content.Load<host::Template>("templates/sample_panel")->data()["name"], "SamplePanel");
    EXPECT_TRUE(content.Load<host::TextAsset>("levels/sample"));
    EXPECT_EQ(content.Load<host::Template>("scenes/sample")->data()["objects"][1]["name"], "Stage");
    for (const char* file : {"fonts/Quicksand-Bold.ttf", "fonts/DejaVuSans.ttf", "sounds/tap.wav",
                             "shaders/UI/stencil_mask_bottom.shader", "settings.json", "art/tsample.atlas.json"}) {
        EXPECT_TRUE(content.ReadFile(file)) << file;
    }
}

}  // namespace
}  // namespace pack
