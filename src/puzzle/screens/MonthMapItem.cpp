/*
 * Draws one challenge month as a row of nodes and animates progress along it. InitComponent
 * collects the images, Init reads the selected month's current level and sets each node's look,
 * and PlayAnim then pops the newly won nodes. Init has to come before PlayAnim, which uses the
 * level it stored.
 */
#include "puzzle/screens/MonthMapItem.h"

#include "host/graph/GameObject.h"
#include "host/render/Sprite.h"
#include "host/script/Class.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Image.h"
#include "puzzle/screens/ChallengeCalendar.h"
#include "puzzle/services/DataManager.h"

namespace minigame_6 {

namespace {

using host::tween::Ease;
using host::tween::Tween;

constexpr float kMarkerRestY = 25.0f;
constexpr float kMarkerHighY = 35.0f;
constexpr float kMarkerBob = 0.5f;
constexpr float kPopScale = 1.1f;
constexpr float kPopStep = 0.05f;

// The image of each child of `parent`, in child order.
std::vector<host::Ref<host::Image>> ChildImages(host::Transform* parent) {
    std::vector<host::Ref<host::Image>> images;
    if (parent) {
        for (host::Transform* child : parent->children()) {
            // A child without an image still takes a place in the list, so that index + 1 stays
            // the level number.
            images.emplace_back(child->gameObject().GetComponent<host::Image>());
        }
    }
    return images;
}

// The node is scaled to zero at once, not after the delay, so it stays unseen until its turn. The
// pop itself lasts 0.1 s.
Tween Pop(host::Transform& node, float delay) {
    node.setLocalScale(host::Vector3(0.0f));
    return Tween::Sequence()
        .AppendInterval(delay)
        .Append(host::tween::Scale(node, kPopScale, kPopStep).SetEase(Ease::OutQuad))
        .Append(host::tween::Scale(node, 1.0f, kPopStep).SetEase(Ease::InQuad))
        .SetTarget(&node);
}

}  // namespace

// The item shows itself without arguments and then gives up the back key.
void MonthMapItem::Awake() {
    Show(std::nullopt);
    UnregisterBackKey();
}

void MonthMapItem::InitComponent() {
    node_point = findObject("node_point");
    node_finish = findObject("node_finish");
    listImg = ChildImages(findChild("node_items"));
    listFinishImg = ChildImages(findChild("node_finish"));
}

void MonthMapItem::Init() {
    const auto& data = DataManager::Instance();
    const host::DateTime& date = data.SelectedChallengeDate;
    currentLv = data.GetCurrentLevel(date.Year(), date.Month());
    // A level above LEVEL_MAX means the month is finished: the nodes are left as they are and the
    // overlay takes over from the marker.
    if (currentLv <= DataManager::LEVEL_MAX) {
        for (size_t i = 0; i < listImg.size(); ++i) {
            host::Image* node = listImg[i].get();
            if (!node) {
                continue;
            }
            const auto level = static_cast<int32_t>(i) + 1;
            // With currentLv 3, nodes 1 and 2 show their finished sprite, node 3 is marked and the
            // later ones are hidden.
            node->gameObject().SetActive(level <= currentLv);
            if (level == currentLv) {
                MarkCurrent(*node);
            } else if (level < currentLv && i < listFinishImg.size() && listFinishImg[i]) {
                node->setSprite(listFinishImg[i]->sprite());
            }
        }
    }
    SetActive(node_point.get(), currentLv <= DataManager::LEVEL_MAX);
    SetActive(node_finish.get(), currentLv > DataManager::LEVEL_MAX);
}

void MonthMapItem::MarkCurrent(host::Image& node) {
    host::Ref<host::Image> target(&node);
    // The sprite arrives through a callback, by which time the node may be gone; hence the
    // reference and its check.
    LoadSprite(kAtlas, kCurrentSprite, [target](const std::shared_ptr<host::Sprite>& sprite) {
        if (target && sprite) {
            target->setSprite(sprite);
        }
    });
    if (!node_point) {
        return;
    }
    host::Transform& marker = node_point->transform();
    // The marker becomes a child of the current node, so its heights of 25 and 35 are measured
    // from that node.
    marker.SetParent(&node.transform(), false);
    marker.setLocalPosition({0.0f, kMarkerRestY, 0.0f});
    // The bob moves the marker in local space, so a running one carries on under a new parent and
    // must not be doubled.
    if (!seq.IsActive()) {
        seq = Tween::Sequence()
                  .Append(host::tween::LocalMoveY(marker, kMarkerHighY, kMarkerBob))
                  .Append(host::tween::LocalMoveY(marker, kMarkerRestY, kMarkerBob))
                  .SetLoops(-1)
                  .SetTarget(&marker);
    }
}

void MonthMapItem::PlayAnim(int32_t startLevel) {
    // Ends the last wave first, so that two waves never scale the same node.
    for (Tween& t : wave_) {
        t.Kill(true);
    }
    wave_.clear();
    for (const WaveStep& step : LevelUpWave(startLevel, currentLv, DataManager::LEVEL_MAX)) {
        // Hidden from the first step on; it pops back with the step that carries the marker. A
        // wave without steps leaves it alone.
        if (node_point) {
            node_point->transform().setLocalScale(host::Vector3(0.0f));
        }
        const auto index = static_cast<size_t>(step.node);
        if (index < listImg.size() && listImg[index]) {
            wave_.push_back(Pop(listImg[index]->transform(), step.delay));
        }
        if (step.marker && node_point) {
            wave_.push_back(Pop(node_point->transform(), step.delay));
        }
    }
}

host::Transform* MonthMapItem::NodeOf(int32_t level) const {
    const auto index = static_cast<size_t>(level - 1);
    // Level 1 is index 0. Level 0 would wrap to a huge index, and the lower bound rules it out.
    return level >= 1 && index < listImg.size() && listImg[index] ? &listImg[index]->transform() : nullptr;
}

void MonthMapItem::Describe(host::script::Class<MonthMapItem>& c) {
    c.Extends<UI_Common>();
    c.Field("currentLv", &MonthMapItem::currentLv);
    c.Method("Init", &MonthMapItem::Init);
    c.Method("PlayAnim", &MonthMapItem::PlayAnim);
}

}  // namespace minigame_6
