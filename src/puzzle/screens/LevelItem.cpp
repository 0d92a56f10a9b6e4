/*
 * Shows one level node: its number in two text fields and one of three looks made from three
 * objects switched on or off. Init writes the number and then goes through SetState, which can
 * also be called alone when only the look changes. Scripts reach both by name and pass the state
 * as a plain integer.
 */
#include "puzzle/screens/LevelItem.h"

#include "host/graph/GameObject.h"
#include "host/script/Class.h"
#include "host/widgets/Text.h"

#include <string>

namespace minigame_6 {

namespace {

void Show(host::GameObject* object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void LevelItem::Init(int32_t level, LevelState state) {
    for (host::Text* text : {Text_Lv.get(), Text_LvLight.get()}) {
        if (text) {
            text->setText(std::to_string(level));
        }
    }
    SetState(state);
}

// Each case sets all three objects, so a node can go from any look to any other with nothing left
// over.
void LevelItem::SetState(LevelState state) {
    switch (state) {
        case LevelState::Done:
            Show(obj_NextLineLight.get(), true);
            Show(obj_Done.get(), true);
            Show(obj_Now.get(), false);
            break;
        case LevelState::Now:
            Show(obj_NextLineLight.get(), false);
            Show(obj_Done.get(), false);
            Show(obj_Now.get(), true);
            break;
        case LevelState::UnDone:
            Show(obj_NextLineLight.get(), false);
            Show(obj_Done.get(), false);
            Show(obj_Now.get(), false);
            break;
    }
}

void LevelItem::Describe(host::script::Class<LevelItem>& c) {
    c.Extends<host::Component>();
    c.Saved("obj_NextLineLight", &LevelItem::obj_NextLineLight);
    c.Saved("obj_Now", &LevelItem::obj_Now);
    c.Saved("obj_Done", &LevelItem::obj_Done);
    c.Saved("Text_Lv", &LevelItem::Text_Lv);
    c.Saved("Text_LvLight", &LevelItem::Text_LvLight);
    c.Method("Init",
             [](LevelItem& item, int32_t level, int32_t state) { item.Init(level, static_cast<LevelState>(state)); });
    // The cast takes the number as it is; one outside 0 to 2 matches no case and leaves the look
    // unchanged.
    c.Method("SetState", [](LevelItem& item, int32_t state) { item.SetState(static_cast<LevelState>(state)); });
}

}  // namespace minigame_6
