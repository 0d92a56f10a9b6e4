#pragma once

#include "host/graph/Object.h"
#include "puzzle/services/Singleton.h"

#include <string>

namespace host {
class Image;
class Text;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// One short toast at a time: the text shows for a second, then its background folds away.
class FloatingTextManager : public Singleton<FloatingTextManager> {
public:
    static constexpr const char* kClassName = "FloatingTextManager";

    void ShowText(const std::string& text);
    void TestShow() { ShowText("Sorry, the ad is not ready yet."); }
    static void Describe(host::script::Class<FloatingTextManager>& c);

    host::Ref<host::Image> Img_Bg;
    host::Ref<host::Text> Text_Tip;
    bool show = false;
};

}  // namespace minigame_6
