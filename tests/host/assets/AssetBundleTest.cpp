/*
 * Tests asset bundles opened from memory or from a file: finding assets by name, who keeps them
 * alive, unloading, damaged input and asynchronous loading. Most tests open the same four-entry
 * sample and load typed assets from it. Asynchronous requests finish only as frames pass, so those
 * tests advance frames by hand, and expected error messages are announced before the call that
 * raises them.
 */
#include "AssetTestSupport.h"
#include "host/assets/AssetBundle.h"
#include "host/assets/AssetManifest.h"
#include "host/assets/TextAsset.h"
#include "host/core/Error.h"
#include "host/core/Files.h"
#include "host/graph/GameObject.h"
#include "host/graph/Template.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using BundleTest = testing::AssetTest;

// The two readme.txt files make a bare file name ambiguous, and Main.lua.bytes has a double
// extension that can be loaded both as text and as a script.
const pack::ZipEntries kEntries = {
    {"templates/popup.json", R"({"name": "Popup", "children": [{"name": "btn_ok"}]})"},
    {"notes/readme.txt", "hello"},
    {"other/readme.txt", "a second readme"},
    {"Main.lua.bytes", "function Main() end"},
};

std::shared_ptr<AssetBundle> OpenSample() {
    return AssetBundle::OpenMemory(pack::ZipBytes(kEntries), "sample");
}

TEST_F(BundleTest, FindsAssetsByPathFileNameAndWithoutExtension) {
    auto bundle = OpenSample();
    ASSERT_TRUE(bundle);
    auto popup = bundle->Load<Template>("templates/popup");
    ASSERT_TRUE(popup);
    // The asset is named by its path in the bundle, while the object made from it further down
    // takes the name Popup from the JSON.
    EXPECT_EQ(popup->name(), "templates/popup");
    EXPECT_EQ(bundle->Load<Template>("popup.json"), popup);  // the file name alone, and the same object
    EXPECT_EQ(bundle->Load<TextAsset>("notes/readme")->text(), "hello");
    EXPECT_FALSE(bundle->Load<TextAsset>("readme"));  // two entries share that file name
    EXPECT_EQ(bundle->Load<TextAsset>("Main.lua.bytes")->text(), "function Main() end");
    // For a script, both parts of .lua.bytes may be left out; the text asset above was asked for
    // by its full file name.
    EXPECT_EQ(bundle->Load<ScriptAsset>("Main")->text(), "function Main() end");
    EXPECT_FALSE(bundle->Load<Template>("templates/absent"));
    EXPECT_EQ(bundle->LoadAll(typeid(TextAsset)).size(), 3u);  // .txt and .bytes files
    // One popup, two readme files and the script make four. The script file counts once here,
    // although it can be loaded as two types.
    EXPECT_EQ(bundle->LoadAll(typeid(Asset)).size(), 4u);      // each file by the type its extension names

    GameObject* made = popup->Instantiate();
    EXPECT_EQ(made->name(), "Popup");
    EXPECT_TRUE(made->transform().Find("btn_ok"));
}

TEST_F(BundleTest, SurvivesTheDeletionOfItsFile) {
    const auto path = folder() / "sample.bundle";
    ASSERT_TRUE(files::WriteAtomic(
        path, std::string(reinterpret_cast<const char*>(Zip(kEntries).data()), Zip(kEntries).size())));
    auto bundle = AssetBundle::OpenFile(path);
    // The file is removed right after this call and before a frame passes, so the request must
    // have got hold of the contents by the time it returns.
    auto pending = AssetBundle::OpenFileAsync(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Load<TextAsset>("notes/readme")->text(), "hello");
    Frames(1);
    ASSERT_TRUE(pending->result());
    EXPECT_EQ(pending->result()->Load<TextAsset>("notes/readme")->text(), "hello");
}

TEST_F(BundleTest, UnloadsWithOrWithoutItsObjects) {
    for (const bool withObjects : {false, true}) {
        SCOPED_TRACE(withObjects ? "with objects" : "without objects");
        auto bundle = OpenSample();
        auto text = bundle->Load<TextAsset>("notes/readme");
        auto popup = bundle->Load<Template>("templates/popup");
        // A count of 1 in the second round also shows that the bundle unloaded in the first has
        // left the list.
        EXPECT_EQ(AssetBundle::AllLoaded().size(), 1u);
        // Either way the bundle serves no more loads. With false, objects already handed out stay
        // usable; with true, the text becomes empty and the template throws when instantiated,
        // although the test still holds both pointers.
        bundle->Unload(withObjects);
        EXPECT_TRUE(AssetBundle::AllLoaded().empty());
        EXPECT_FALSE(bundle->Load<TextAsset>("notes/readme"));
        EXPECT_EQ(text->unloaded(), withObjects);
        EXPECT_EQ(text->text(), withObjects ? "" : "hello");
        if (withObjects) {
            EXPECT_THROW(popup->Instantiate(), Error);
        } else {
            EXPECT_EQ(popup->Instantiate()->name(), "Popup");
        }
    }
}

TEST_F(BundleTest, ReleasedAndUnusedAssetsAreMadeAnew) {
    auto bundle = OpenSample();
    auto text = bundle->Load<TextAsset>("notes/readme");
    std::weak_ptr<TextAsset> watch = text;
    // Drops assets that nobody but the bundle holds. The text is still held by the test here, so
    // the next load returns the same object; after the reset only the bundle's own share is left,
    // and the second call frees it.
    bundle->UnloadUnused();
    EXPECT_EQ(bundle->Load<TextAsset>("notes/readme"), text);  // still held outside: kept
    text.reset();
    EXPECT_FALSE(watch.expired());  // the bundle owns what it made
    bundle->UnloadUnused();
    EXPECT_TRUE(watch.expired());

    auto script = bundle->Load<ScriptAsset>("Main");
    std::weak_ptr<ScriptAsset> released = script;
    // Release gives up the bundle's share even though the asset is in use. The test's pointer is
    // then the last one, so resetting it frees the object, and the next load makes a new one.
    bundle->Release(*script);
    EXPECT_EQ(script->text(), "function Main() end");  // the holder keeps a valid object
    script.reset();
    EXPECT_TRUE(released.expired());  // freed with its last holder
    EXPECT_EQ(bundle->Load<ScriptAsset>("Main")->text(), "function Main() end");
}

TEST_F(BundleTest, ABadBundleIsANamedErrorAndTheProcessGoesOn) {
    const auto good = Zip(kEntries);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2))},
        {"foreign", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 0}},
        {"empty", {}},
    };
    for (const auto& c : cases) {
        ExpectError(std::string("bundle '") + c.name + "' is truncated or not a bundle");
        EXPECT_FALSE(AssetBundle::OpenMemory(c.bytes, c.name)) << c.name;
    }
    ExpectError("bundle '" + (folder() / "absent.bundle").string() + "' cannot be read");
    EXPECT_FALSE(AssetBundle::OpenFile(folder() / "absent.bundle"));
    // After the failures a good bundle must still open.
    EXPECT_TRUE(OpenSample());
}

TEST_F(BundleTest, ADamagedEntryIsNamedAndTheOthersStillLoad) {
    // The long body gives a.txt enough compressed data to hold the byte changed below.
    const std::string body(400, 'x');
    auto bytes = Zip({{"a.txt", body}, {"b.txt", "fine"}});
    // Flip a byte of a.txt's compressed data, which follows its local header, name and extra field.
    const size_t nameLength = bytes[26] | (bytes[27] << 8);
    const size_t extraLength = bytes[28] | (bytes[29] << 8);
    // The fixed part of a local header is 30 bytes. With the five-letter name a.txt and no extra
    // field the changed byte is at 30 + 5 + 0 + 2 = 37. The directory at the end stays intact, so
    // the bundle opens and the damage shows only when the entry is read.
    bytes[30 + nameLength + extraLength + 2] ^= 0x55;
    auto bundle = AssetBundle::OpenMemory(bytes, "damaged");
    ASSERT_TRUE(bundle);
    ExpectError("bundle 'damaged': entry 'a.txt' is damaged");
    EXPECT_FALSE(bundle->Load<TextAsset>("a"));
    EXPECT_EQ(bundle->Load<TextAsset>("b")->text(), "fine");
}

TEST_F(BundleTest, OpensAndLoadsAsynchronouslyNeverInTheSameFrame) {
    Frames(1);
    const int32_t began = Time::frameCount();
    auto opening = AssetBundle::OpenMemoryAsync(Zip(kEntries), "sample");
    std::vector<std::string> seen;
    std::shared_ptr<LoadRequest<Asset>> loading;
    // The second request starts inside the first one's callback, so it belongs to the frame in
    // which the bundle opened and must finish one frame later: opened in 1, loaded in 2. The
    // callbacks capture locals by reference, which works because the test advances the frames
    // itself.
    opening->OnDone([&](const LoadRequest<AssetBundle>& done) {
        seen.push_back("opened in " + std::to_string(Time::frameCount() - began));
        loading = done.result()->LoadAsync(typeid(TextAsset), "notes/readme");
        loading->OnDone([&](const LoadRequest<Asset>& loaded) {
            seen.push_back("loaded in " + std::to_string(Time::frameCount() - began) + ": " +
                           std::string(std::static_pointer_cast<TextAsset>(loaded.result())->text()));
        });
    });
    EXPECT_FALSE(opening->isDone());
    EXPECT_TRUE(seen.empty());
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened in 1"}));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"opened in 1", "loaded in 2: hello"}));
    // A callback added once the request is done runs at once.
    bool late = false;
    loading->OnDone([&](const LoadRequest<Asset>&) { late = true; });
    EXPECT_TRUE(late);

    ExpectError("bundle 'broken' is truncated or not a bundle");
    auto failing = AssetBundle::OpenMemoryAsync({1, 2, 3}, "broken");
    Frames(1);
    // A failed request also counts as done; callers tell it apart by the null result and the error
    // text naming the bundle.
    EXPECT_TRUE(failing->isDone());
    EXPECT_FALSE(failing->result());
    EXPECT_NE(failing->error().find("broken"), std::string::npos);
}

TEST_F(BundleTest, AWorldResetDropsPendingLoads) {
    bool called = false;
    // The test keeps no pointer to this request, so whatever still waits for it is inside the
    // loader, and the reset has to clear that.
    AssetBundle::OpenMemoryAsync(Zip(kEntries), "sample")->OnDone([&](const auto&) { called = true; });
    World::Instance().Reset();
    Frames(2);
    EXPECT_FALSE(called);
    // A request made after the reset completes as usual, so the reset drops what was pending
    // without stopping later loads.
    auto next = AssetBundle::OpenMemoryAsync(Zip(kEntries), "sample");
    Frames(1);
    EXPECT_TRUE(next->result());
}

}  // namespace
}  // namespace host
