#pragma once

#include "host/graph/Object.h"
#include "host/script/Function.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace host {
class GameObject;
class Transform;
class Component;
class AssetBundle;
}  // namespace host

namespace Vossel {

// The key material of the script cipher and the pins of the certificate check: settings of the build.
struct UtilSettings {
    static constexpr int kKeyCount = 8;
    std::array<std::string, kKeyCount> keyFormats;  // 16 characters, "{0}", 16 characters
    std::array<int32_t, kKeyCount> keySteps{};
    int32_t keyStartIndex = 15;          // 4 blocks of the 32-byte key: 3..15
    int32_t ivStartIndex = 15;           // 2 blocks of the 16-byte IV: 1..15
    std::vector<std::string> rootCAFPs;  // SHA-256 of each pinned root's public key, lowercase hex
    std::vector<std::string> validHosts;
};

// What the TLS layer knows of a connection when it asks whether to go on.
struct CertificateCheck {
    std::string url;                    // the request's address
    bool policyErrors = false;          // name mismatch, unbuilt or unvalidated chain, missing certificate
    std::vector<std::string> chainDer;  // the chain as built: [0] the server, last the root, DER bytes each
};

// Static helpers every part of the client uses. Texts are UTF-8; bytes travel as strings.
class Util {
public:
    static void Configure(UtilSettings settings);
    static const UtilSettings& settings();

    // --- conversions and time ---
    static int32_t Int(const nlohmann::json& value);
    static int64_t Long(const nlohmann::json& value);
    static float Float(const nlohmann::json& value);
    static float Random(float min, float max);
    static int32_t Random(int32_t min, int32_t max);
    static std::string Uid(const std::string& text);
    static int64_t GetTime();
    static std::string float_to_str(float value);
    static std::string int_to_str(int64_t value);
    static int32_t bit_shift(int32_t base, int32_t shift);

    // --- digests, Base64 and the string cipher ---
    static std::string md5(const std::string& bytes);
    static std::string md5_data(const std::string& bytes);
    static std::string md5file(const std::string& path);
    static std::string byte2str(const std::string& bytes);
    static std::string base64_encode(const std::string& bytes);
    static std::string base64_decode(const std::string& text);
    static std::vector<uint8_t> GenerateKey(int32_t id, int32_t length, int32_t startIndex);
    static std::string AEncryptString(const std::string& text, int32_t id);
    static std::string ADecryptString(const std::string& bytes, int32_t id);
    static std::string AEncryptStringHex(const std::string& text, int32_t id);
    static std::string ADecryptStringHex(const std::string& hex, int32_t id);
    static int32_t hexVal(char c);

    // --- the certificate check of every HTTPS request (any thread) ---
    static bool validCertificate(const CertificateCheck& check);
    // The host part of "scheme://user@host:port/path?query".
    static std::string HostOfUrl(const std::string& url);
    static bool host_valid(const std::string& host);
    static bool CAMatched(const std::string& digest);
    // SHA-256 of the RSA key's SubjectPublicKeyInfo, lowercase hex; throws for a key that is not RSA.
    static std::string ExportPublicKey(const std::string& certificateDer);
    static void EncodeLength(std::string& out, int64_t length);
    static void EncodeIntegerBigEndian(std::string& out, const std::string& bytes, bool forceUnsigned);

    // --- script calls, logging and memory ---
    static host::script::Results CallMethod(const std::string& module, const std::string& function,
                                            host::script::Varargs args);
    static void Log(const std::string& text);
    static void LogWarning(const std::string& text);
    static void LogError(const std::string& text);
    static void ClearMemory();
    static bool CheckEnvironment() { return true; }
    static int32_t CheckRuntimeFile() { return 0; }

    // --- children and scene helpers ---
    static host::GameObject* Child(host::Transform* node, const std::string& path);
    static host::GameObject* Peer(host::Transform* node, const std::string& path);
    static int32_t GetValidChildCount(host::Transform* transform);
    static void ClearChild(host::Transform* transform);
    static void SetActiveX(host::Transform* transform, bool on);
    static void SetActiveY(host::Transform* transform, bool on);
    static void ActiveChildren(host::Transform* transform, bool on);
    // Sets offset and size of the object's 2D box collider, when it has one.
    static void AdjustBoxCollider2D(host::GameObject* object, float offsetX, float offsetY, float sizeX, float sizeY);
    // Fades the colour alpha of every active sprite renderer at and below the transform.
    static void FadeGroup(host::Transform* transform, float alpha, float duration);
    // The scene object of the first UI hit at the screen point, or nothing.
    static host::GameObject* GetTopRaycastObject(float x, float y);
    // Plays a clip on the object's video player and answers its length in seconds: this host has no video player,
    // so every object answers 0.
    static float PlayVideo(host::GameObject* object, bool looping);
    // Replaces every T on the object by one new T.
    template <typename T>
    static T* Add(host::GameObject* object);
    // The T on the child at `path` below the node.
    template <typename T>
    static T* Get(host::Transform* node, const std::string& path);

    // --- device queries ---
    static bool NetAvailable();
    static bool IsWifi();
    static std::string SystemLanguage();
    static std::string GetAndroidAdvertiserId() { return {}; }
    static std::string GetIOSIDFA() { return {}; }
    static std::string GetIOSIDFV() { return {}; }

    // --- data paths and files ---
    static const std::string& AssetsVersion();
    static void SetAssetsVersion(std::string version);
    static const std::string& DataPath();
    static const std::string& HotDataPath();
    static std::string StreamDataPath();
    static void InitDataPath();
    static std::string GetRelativePath();
    static std::string AppContentPath();
    static bool FileExists(const std::string& path);
    static bool DirExists(const std::string& path);
    static bool CreateDir(const std::string& path);
    static bool DeleteFile(const std::string& path);
    static bool DeleteDir(const std::string& path);
    static std::string GetFileText(const std::string& path);
    static std::vector<std::string> GetFileLines(const std::string& path);

    // --- bundle names ---
    // The masked relative path of a bundle (main bundles keep their names).
    static std::string RelocateAbName(const std::string& name, bool isMain, const std::string& suffix);
    // The hot-data or data file when one exists (`local` true), else the shipped path.
    static std::string GetFinalPath(const std::string& pathname, bool relative, bool& local);
    // Opens an installed bundle (a file of the data folders). One that does not open is set aside beside its
    // name, with a warning, so that the next look-up finds the shipped copy: a bad download never stops a start.
    static std::shared_ptr<host::AssetBundle> OpenInstalledBundle(const std::string& path);
    // A bundle's path as `GetFinalPath` finds it, after setting aside the installed copies that do not open;
    // `bundle` holds the installed one that opened, or nothing when the shipped copy is to be loaded.
    static std::string OpenFinalBundle(const std::string& pathname, bool relative,
                                       std::shared_ptr<host::AssetBundle>& bundle);
    static constexpr const char* kSetAsideSuffix = ".broken";

    static constexpr bool S_Use_Http_Client = false;
};

}  // namespace Vossel

#include "host/graph/GameObject.h"
#include "host/graph/World.h"

namespace Vossel {

template <typename T>
T* Util::Add(host::GameObject* object) {
    if (!object) {
        return nullptr;
    }
    for (T* old : object->GetComponents<T>()) {
        host::World::Instance().DestroyImmediate(old);
    }
    return object->AddComponent<T>();
}

template <typename T>
T* Util::Get(host::Transform* node, const std::string& path) {
    host::GameObject* child = Child(node, path);
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace Vossel
