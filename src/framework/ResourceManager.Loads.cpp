// Typed loads, template instancing, shipped-file extraction and local pictures of Vossel::ResourceManager.
#include "framework/ResourceManager.h"
#include "framework/LuaBehaviour.h"
#include "framework/Util.h"
#include "host/assets/TextAsset.h"
#include "host/audio/AudioClip.h"
#include "host/core/Files.h"
#include "host/core/Log.h"
#include "host/graph/GameObject.h"
#include "host/graph/Routine.h"
#include "host/graph/Template.h"
#include "host/render/Material.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteAtlas.h"
#include "host/render/Texture.h"
#include "host/render/TextureDecode.h"
#include "host/script/Class.h"
#include "host/text/Font.h"
#include "host/widgets/RectTransform.h"

#include <filesystem>

namespace Vossel {

namespace {

constexpr const char* kFileUrl = "file://";
constexpr int32_t kPictureSide = 256;  // the texture a local picture is decoded into

// The script function as a one-shot callback of the loaded objects.
ResourceManager::AssetsCallback ForScript(host::script::Function func) {
    // An empty script function becomes an empty callback, which LoadAsset and ServeRequests test
    // before calling. A load without a function therefore still opens the bundle and takes its
    // reference.
    if (!func) {
        return {};
    }
    return [func](const ResourceManager::Objects& objects) { func.Call(objects); };
}

// The same for a function that takes the first object, or nothing.
template <typename T>
ResourceManager::AssetsCallback FirstForScript(host::script::Function func) {
    if (!func) {
        return {};
    }
    return [func](const ResourceManager::Objects& objects) {
        // An empty list, an empty slot and an object of another kind all end in a null argument,
        // so scripts have to check what they get.
        func.Call(objects.empty() ? nullptr : std::dynamic_pointer_cast<T>(objects.front()));
    };
}

// A local path for a file address; other text is taken as a path already.
std::string PathOf(const std::string& url) {
    return url.starts_with(kFileUrl) ? url.substr(std::string_view(kFileUrl).size()) : url;
}

}  // namespace

// The single name goes in as a one-element list, so the result has one slot, which FirstForScript
// takes out and casts to T. If the bundle cannot be opened, the request is dropped and the
// function is not called.
template <typename T>
void ResourceManager::LoadOne(const std::string& abName, const std::string& assetName, host::script::Function func,
                              const std::string& manifestName) {
    LoadAsset(typeid(T), abName, {assetName}, manifestName, {}, FirstForScript<T>(std::move(func)));
}

void ResourceManager::LoadPrefab(const std::string& abName, const std::string& assetName, AssetsCallback callback,
                                 const std::string& manifestName) {
    LoadAsset<host::Template>(abName, {assetName}, manifestName, std::move(callback));
}

// One call takes one reference on the bundle, however many names it lists: three names give three
// slots in the same order and a count one higher.
void ResourceManager::LoadPrefab(const std::string& abName, const std::vector<std::string>& assetNames,
                                 AssetsCallback callback, const std::string& manifestName) {
    LoadAsset<host::Template>(abName, assetNames, manifestName, std::move(callback));
}

void ResourceManager::LoadPrefab(const std::string& abName, const std::vector<std::string>& assetNames,
                                 host::script::Function func, const std::string& manifestName) {
    LoadAsset<host::Template>(abName, assetNames, manifestName, {}, ForScript(std::move(func)));
}

// Makes an instance of the prefab under the parent, attaches the script table and reports the
// instance. The work sits in a callback because the bundle may need several frames; if it cannot
// be opened, no instance is made and func is not called.
void ResourceManager::LoadUIPrefab(const std::string& abName, const std::string& assetName, host::Transform* parent,
                                   host::script::Table luaTable, host::script::Function func,
                                   const std::string& manifestName, bool resumeUpdateEnable) {
    // The parent is kept in a host::Ref instead of a raw pointer because frames can pass before
    // the prefab arrives; the pointer is asked for at Instantiate.
    const host::Ref<host::Transform> under(parent);
    auto arrived = [abName, assetName, under, luaTable, func, resumeUpdateEnable](const Objects& objects) {
        // Covers an empty list, an empty slot and an object that is no template. The script
        // function is not told; the log line is the sign.
        auto prefab = objects.empty() ? nullptr : std::dynamic_pointer_cast<host::Template>(objects.front());
        if (!prefab) {
            host::LogError("Null prefab {} At {}", assetName, abName);
            return;
        }
        host::GameObject* instance = prefab->Instantiate(under.get());
        if (auto* rect = dynamic_cast<host::RectTransform*>(&instance->transform())) {
            rect->setAnchoredPosition({0, 0});
        }
        // The table is registered before func runs, so the function finds the LuaBehaviour already
        // on the instance.
        if (luaTable) {
            instance->AddComponent<LuaBehaviour>()->RegisterLuaTable(luaTable, resumeUpdateEnable);
        }
        if (func) {
            func.Call(instance);
        }
    };
    LoadAsset<host::Template>(abName, {assetName}, manifestName, std::move(arrived));
}

// Unlike the overload with a parent, this one makes no instance: the script gets the template
// itself.
void ResourceManager::LoadUIPrefab(const std::string& abName, const std::string& assetName, host::script::Function func,
                                   const std::string& manifestName) {
    LoadOne<host::Template>(abName, assetName, std::move(func), manifestName);
}

void ResourceManager::LoadSpriteAtlas(const std::string& abName, const std::string& assetName, AssetsCallback callback,
                                      const std::string& manifestName) {
    LoadAsset<host::SpriteAtlas>(abName, {assetName}, manifestName, std::move(callback));
}

void ResourceManager::LoadMaterial(const std::string& abName, const std::string& assetName, AssetsCallback callback,
                                   const std::string& manifestName) {
    LoadAsset<host::Material>(abName, {assetName}, manifestName, std::move(callback));
}

void ResourceManager::LoadCustom(std::type_index type, const std::string& abName, const std::string& assetName,
                                 AssetsCallback callback, const std::string& manifestName) {
    LoadAsset(type, abName, {assetName}, manifestName, std::move(callback));
}

void ResourceManager::LoadSprites(const std::string& packName, const std::vector<std::string>& spNames,
                                  host::script::Function func, const std::string& manifestName) {
    LoadAsset<host::Sprite>(packName, spNames, manifestName, {}, ForScript(std::move(func)));
}

void ResourceManager::LoadTextAssets(const std::string& packName, const std::vector<std::string>& txtNames,
                                     host::script::Function func, const std::string& manifestName) {
    AssetsCallback texts;
    if (func) {
        // The texts of the assets that loaded, in order, under the keys 1, 2, ...
        texts = [func](const Objects& objects) {
            std::vector<std::string> values;
            for (const auto& object : objects) {
                // An asset that did not load leaves no gap. For the names a, b, c with b missing,
                // the script gets two texts, c's under the key 2, so a key does not tell which
                // name its text belongs to.
                if (auto text = std::dynamic_pointer_cast<host::TextAsset>(object)) {
                    values.emplace_back(text->text());
                }
            }
            func.Call(values);
        };
    }
    LoadAsset<host::TextAsset>(packName, txtNames, manifestName, {}, std::move(texts));
}

// This overload hands over the slots as loaded, null where an asset is missing, so positions still
// match txtNames.
void ResourceManager::LoadTextAssets(const std::string& packName, const std::vector<std::string>& txtNames,
                                     AssetsCallback callback, const std::string& manifestName) {
    LoadAsset<host::TextAsset>(packName, txtNames, manifestName, std::move(callback));
}

void ResourceManager::LoadSprite(const std::string& packName, const std::string& spName, host::script::Function func,
                                 const std::string& manifestName) {
    LoadOne<host::Sprite>(packName, spName, std::move(func), manifestName);
}

void ResourceManager::LoadAudioClip(const std::string& packName, const std::string& spName, host::script::Function func,
                                    const std::string& manifestName) {
    LoadOne<host::audio::AudioClip>(packName, spName, std::move(func), manifestName);
}

void ResourceManager::LoadVideoClip(const std::string& packName, const std::string& spName, host::script::Function func,
                                    const std::string& manifestName) {
    // This host decodes no video, so no bundle asset loads as a clip: the bundle is loaded and counted as for any
    // typed load, and the function hears of no clip.
    LoadOne<host::Asset>(packName, spName, std::move(func), manifestName);
}

void ResourceManager::LoadTexture(const std::string& packName, const std::string& spName, host::script::Function func,
                                  const std::string& manifestName) {
    LoadOne<host::Texture>(packName, spName, std::move(func), manifestName);
}

void ResourceManager::LoadFont(const std::string& packName, const std::string& spName, host::script::Function func,
                               const std::string& manifestName) {
    LoadOne<host::Font>(packName, spName, std::move(func), manifestName);
}

// Copies a file to external_url once, with append_content added as lines at its end. The copy runs
// in a routine and may finish after this method has returned; failures go to the log, not to the
// caller.
void ResourceManager::ExtractFile(const std::string& file_url, const std::string& external_url,
                                  const std::vector<std::string>& append_content) {
    // An existing target is left as it is, whatever its content, so a newer source or other lines
    // do not reach it until the file is removed.
    if (std::filesystem::is_regular_file(external_url)) {
        return;
    }
    // The lambda captures nothing and takes its values as by-value parameters. Those are copied
    // into the coroutine and live until it ends, whereas captures would vanish with the temporary
    // lambda at the end of this statement.
    StartRoutine([](std::string source, std::string target, std::vector<std::string> lines) -> host::Routine {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);
        const auto fetch = StartFetch(PathOf(source));
        while (!fetch->done) {
            co_await host::NextFrame();
        }
        const auto& bytes = fetch->bytes;
        if (!bytes) {
            // A missing source copies nothing, and a later call tries again.
            host::LogInfo("no shipped file {} to copy", source);
            co_return;
        }
        std::string content(bytes->begin(), bytes->end());
        for (const auto& line : lines) {
            // Nothing is put between the source and the first line. The source "a\n" with the
            // lines b and c gives "a\nb\nc\n"; without its own last newline the result would start
            // with "ab".
            content += line + "\n";
        }
        if (!host::files::WriteAtomic(target, content)) {
            host::LogError("cannot write {}", target);
        }
    }(file_url, external_url, append_content));
}

// Whatever the name suggests, the file is read through StartFetch and waited for frame by frame,
// so func may be called after this method has returned. A failed read is logged and func is not
// called.
void ResourceManager::LoadLocalSpriteSync(const std::string& fileName, host::script::Function func, bool b64_coding,
                                          bool external) {
    const std::string url = external ? std::string(kFileUrl) + "/" + fileName : fileName;
    // Parameters instead of captures, as in ExtractFile, so that the values outlive the waits.
    StartRoutine([](std::string path, std::string name, host::script::Function done, bool base64) -> host::Routine {
        const auto fetch = StartFetch(path);
        while (!fetch->done) {
            co_await host::NextFrame();
        }
        const auto& bytes = fetch->bytes;
        if (!bytes) {
            host::LogWarning("cannot read {} loading {}", path, name);
            co_return;
        }
        // The picture is decoded into a new texture, which keeps its first size when the bytes are no picture.
        std::shared_ptr<host::Texture> texture;
        if (base64) {
            const std::string decoded = Util::base64_decode(std::string(bytes->begin(), bytes->end()));
            // The span only points into decoded, so that string has to live until the decoder
            // returns. The texture starts at 1 by 1 here and at 256 by 256 in the other branch,
            // which is the size the script sees if the bytes do not decode.
            texture = host::DecodeIntoTexture(
                std::span(reinterpret_cast<const uint8_t*>(decoded.data()), decoded.size()), name, 1, 1);
        } else {
            texture = host::DecodeIntoTexture(*bytes, name, kPictureSide, kPictureSide);
        }
        // The script gets the texture even when the bytes were no picture.
        if (done) {
            done.Call(texture);
        }
    }(PathOf(url), fileName, std::move(func), b64_coding));
}

// Defaults supplies the last parameters when a script leaves them out, so its values must follow
// the end of the parameter list in order and type. The casts pick one overload, since the address
// of an overloaded method is ambiguous by itself.
void ResourceManager::Describe(host::script::Class<ResourceManager>& c) {
    using R = ResourceManager;
    using host::script::Defaults;
    using host::script::Function;
    using host::script::Table;
    using Names = const std::vector<std::string>&;
    // The same text as kMainManifest in ResourceManager.cpp, which the unload methods use; the two
    // have to change together.
    const std::string main = "StreamingAssets";
    c.Extends<Manager>();
    c.Method("Initialize", &R::Initialize);
    c.Method("UnloadMainfest", static_cast<void (R::*)()>(&R::UnloadMainfest));
    c.Method("UnloadMainfest", static_cast<void (R::*)(const std::string&)>(&R::UnloadMainfest));
    c.Method("UnloadLuaBundle", &R::UnloadLuaBundle);
    c.Method("UnloadBundle", &R::UnloadBundle, Defaults(main));
    c.Method("ExtractFile", &R::ExtractFile);
    c.Method("LoadUIPrefab",
             static_cast<void (R::*)(const std::string&, const std::string&, host::Transform*, Table, Function,
                                     const std::string&, bool)>(&R::LoadUIPrefab),
             Defaults(main, false));
    c.Method("LoadUIPrefab",
             static_cast<void (R::*)(const std::string&, const std::string&, Function, const std::string&)>(
                 &R::LoadUIPrefab),
             Defaults(main));
    c.Method("LoadSpriteAtlas", &R::LoadSpriteAtlas, Defaults(main));
    c.Method("LoadMaterial", &R::LoadMaterial, Defaults(main));
    c.Method(
        "LoadCustom",
        [](R& self, const host::ClassInfo* type, const std::string& abName, const std::string& assetName,
           AssetsCallback callback, const std::string& manifestName) {
            const auto* handle = host::script::FindAssetHandleClassOf(*type);
            // Refuses a class that is no asset before a bundle is loaded or counted. This relies
            // on host::Fail not returning, since handle is read right after.
            if (!handle) {
                host::Fail("{} is not a kind of asset", type->name());
            }
            self.LoadCustom(handle->type, abName, assetName, std::move(callback), manifestName);
        },
        Defaults(main));
    c.Method("LoadPrefab",
             static_cast<void (R::*)(const std::string&, const std::string&, AssetsCallback, const std::string&)>(
                 &R::LoadPrefab),
             Defaults(main));
    c.Method("LoadPrefab",
             static_cast<void (R::*)(const std::string&, Names, Function, const std::string&)>(&R::LoadPrefab),
             Defaults(main));
    c.Method("LoadPrefab",
             static_cast<void (R::*)(const std::string&, Names, AssetsCallback, const std::string&)>(&R::LoadPrefab),
             Defaults(main));
    c.Method("LoadSprites", &R::LoadSprites, Defaults(main));
    c.Method("LoadTextAssets",
             static_cast<void (R::*)(const std::string&, Names, Function, const std::string&)>(&R::LoadTextAssets),
             Defaults(main));
    c.Method(
        "LoadTextAssets",
        static_cast<void (R::*)(const std::string&, Names, AssetsCallback, const std::string&)>(&R::LoadTextAssets),
        Defaults(main));
    c.Method("LoadSprite", &R::LoadSprite, Defaults(main));
    // The default belongs to external, so scripts read from an outside path unless they pass
    // false; b64_coding has to be given.
    c.Method("LoadLocalSpriteSync", &R::LoadLocalSpriteSync, Defaults(true));
    c.Method("LoadAudioClip", &R::LoadAudioClip, Defaults(main));
    c.Method("LoadVideoClip", &R::LoadVideoClip, Defaults(main));
    c.Method("LoadTexture", &R::LoadTexture, Defaults(main));
    c.Method("LoadFont", &R::LoadFont, Defaults(main));
    c.Method(
        "LoadAssetBundle",
        // Bundles are no script values: the bundle callback gets the name the script asked for.
        [](R& self, const std::string& abName, Function bundleLoaded, Function func, const std::string& manifestName) {
            // Stays empty without a bundleLoaded, and ServeRequests passes over it. When both
            // functions are given, bundleLoaded runs first with the name, then func with an empty
            // list.
            BundleCallback loaded;
            if (bundleLoaded) {
                loaded = [bundleLoaded, abName](const std::shared_ptr<host::AssetBundle>&) {
                    bundleLoaded.Call(abName);
                };
            }
            self.LoadAssetBundle(abName, std::move(loaded), std::move(func), manifestName);
        },
        Defaults(Function(), Function(), main));
    // The defaults are isThorough and decCount. The manifest name has none, unlike in the loads,
    // so a script has to pass it.
    c.Method("UnloadAssetBundle", &R::UnloadAssetBundle, Defaults(false, int32_t{1}));
    c.Method("UnloadAll", &R::UnloadAll, Defaults(false));
    c.Method("Log", &R::Log);
}

}  // namespace Vossel
