/*
 * Checks how bundle manifests are parsed from JSON text and how their dependency lists are
 * answered. ManifestText wraps bundle entries in the header fields, so a test writes just the
 * entries it cares about, and AssetManifest::Parse turns the text into a manifest or throws an
 * Error whose message names it. The last test goes through an AssetBundle held in memory instead,
 * where a cycle ends as a null result and an error line rather than an exception.
 */
#include "AssetTestSupport.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/AssetManifest.h"
#include "host/core/Error.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using ManifestTest = testing::AssetTest;

// The entries go in as they are, without the surrounding brackets, so an empty string gives an
// empty list and a test can pass broken entries on purpose. The defaults are the accepted format
// and version; overriding either one gets the text refused.
std::string ManifestText(const std::string& bundles, const std::string& format = "vossel-bundle-manifest",
                         int version = 1) {
    return R"({"format": ")" + format + R"(", "version": )" + std::to_string(version) + R"(, "bundles": [)" + bundles +
           "]}";
}

TEST_F(ManifestTest, GivesEveryDependencyOnceAfterWhatItNeeds) {
    // ui needs common and atlas; atlas needs common; fx needs nothing.
    auto manifest = AssetManifest::Parse("m", ManifestText(R"(
        {"name": "ui", "dependencies": ["atlas", "common"]},
        {"name": "atlas", "dependencies": ["common"]},
        {"name": "common"},
        {"name": "fx", "dependencies": []})"));
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"ui", "atlas", "common", "fx"}));
    EXPECT_EQ(manifest->GetDirectDependencies("ui"), (std::vector<std::string>{"atlas", "common"}));
    // ui names atlas first, but atlas itself needs common, so common moves ahead. It is reached by
    // two ways and still listed once.
    EXPECT_EQ(manifest->GetAllDependencies("ui"), (std::vector<std::string>{"common", "atlas"}));
    EXPECT_TRUE(manifest->GetAllDependencies("fx").empty());
    EXPECT_TRUE(manifest->GetAllDependencies("absent").empty());
    EXPECT_FALSE(manifest->Contains("absent"));
}

TEST_F(ManifestTest, ALongChainOfDependenciesIsWalkedWithoutExhaustingTheStack) {
    constexpr int kChain = 200000;
    std::string bundles;
    // Links b0 to b1, b1 to b2 and so on. The last bundle, b199999, closes its object without
    // dependencies, so the chain ends there and forms no cycle.
    for (int i = 0; i < kChain; ++i) {
        bundles += (i ? "," : "") + std::string(R"({"name": "b)") + std::to_string(i) + '"' +
                   (i + 1 < kChain ? R"(, "dependencies": ["b)" + std::to_string(i + 1) + R"("]})" : "}");
    }
    auto manifest = AssetManifest::Parse("m", ManifestText(bundles));
    const std::vector<std::string> all = manifest->GetAllDependencies("b0");
    // b0 is not in its own list, which leaves 199999 names. The assertion stops the test on a
    // wrong size, since front() and back() of an empty vector are undefined.
    ASSERT_EQ(all.size(), static_cast<size_t>(kChain - 1));
    EXPECT_EQ(all.front(), "b" + std::to_string(kChain - 1)) << "the deepest comes first";
    EXPECT_EQ(all.back(), "b1");
}

TEST_F(ManifestTest, RefusesWhatIsNotAManifestOfThisFormat) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"not json", "manifest 'm' is not JSON"},
        {ManifestText("", "another-format"), "manifest 'm' has an unknown format"},
        {ManifestText("", "vossel-bundle-manifest", 2), "manifest 'm' has an unknown format"},
        {R"({"format": "vossel-bundle-manifest", "version": 1})", "manifest 'm' has no list of bundles"},
        {ManifestText(R"({"name": "a", "dependencies": ["ghost"]})"), "'a' depends on 'ghost', which it does not"},
        {ManifestText(R"({"name": "a"}, {"name": "a"})"), "listed twice"},
        {ManifestText(R"({"name": "a", "dependencies": ["b"]}, {"name": "b", "dependencies": ["c"]},
                         {"name": "c", "dependencies": ["a"]})"),
         "dependency cycle a -> b -> c -> a"},
        {ManifestText(R"({"name": "self", "dependencies": ["self"]})"), "dependency cycle self -> self"},
        // Fields of the wrong type are refused as the same error, not as the JSON library's own.
        {R"({"format": "vossel-bundle-manifest", "version": [1], "bundles": []})", "manifest 'm' is malformed"},
        {ManifestText(R"({"name": 7})"), "manifest 'm' is malformed"},
        {ManifestText(R"({"name": "a", "dependencies": [3]})"), "manifest 'm' is malformed"},
    };
    for (const auto& c : cases) {
        try {
            AssetManifest::Parse("m", c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Error& e) {
            // A part of the message is enough to match. An exception of another type is not caught
            // here and fails the test, which is what holds the malformed cases to Error.
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST_F(ManifestTest, LoadsFromItsBundleAndACycleThereIsAnErrorLine) {
    auto bundle = AssetBundle::OpenMemory(Zip({{"AssetBundleManifest.manifest", ManifestText(R"({"name": "a"})")}}),
                                          "StreamingAssets");
    auto manifest = bundle->Load<AssetManifest>(AssetManifest::kAssetName);
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>{"a"}));

    auto cyclic = AssetBundle::OpenMemory(
        Zip({{"AssetBundleManifest.manifest", ManifestText(R"({"name": "a", "dependencies": ["a"]})")}}), "cyclic");
    ExpectError("dependency cycle a -> a");
    EXPECT_FALSE(cyclic->Load<AssetManifest>(AssetManifest::kAssetName));
}

}  // namespace
}  // namespace host
