#pragma once

#include <string>
#include <vector>

namespace host {
class GameObject;
class Transform;
}  // namespace host

// Text and child-range helpers shared by the UI components.
class CommonUtils {
public:
    struct rich_setting {
        int32_t pIdx = 0;
        int32_t pLength = 1;
        int32_t sIdx = 0;
        int32_t sLength = 1;
        std::string settingParam;
    };

    // Strips size tags, then colour tags; a kind whose tags do not pair is left as it was.
    static std::string trim_rich_string(const std::string& text);
    static std::string _trim_rich_string(const std::string& text, const std::string& openingPattern,
                                         const std::string& openingPrefix, const std::string& closingTag);
    // Every non-digit becomes "." before parsing, so "1,5" reads 1.5; what does not parse gives 0 and an error.
    static float trim_convert_float(const std::string& text);

    // The pieces between the separators, empty ones kept: "a,,b" gives "a", "" and "b".
    static std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator);

    // Platform side: addresses and other applications.
    // Opens a web or mail address with the platform's default handler.
    static void OpenURL(const std::string& url);
    // Starts another application (with `intent` through the deep-link activity); the fall-back link is opened
    // when it is missing or the start fails. An empty package name does nothing.
    static void OpenExternalApp(const std::string& pkgName, const std::string& intent, const std::string& failLink);
    static bool HasAppInstalled(const std::string& pkgName);
    static void inAppRate();
    static void SaveImageToPhoto(const std::string&) {}

    static host::GameObject* NewObjectI(const host::GameObject* templateObject, host::Transform* parent, int32_t index);
    static void HideChildren(host::Transform* transform, int32_t start, int32_t count);
    static void ActiveChildren(host::Transform* transform, int32_t start, int32_t count);
};
