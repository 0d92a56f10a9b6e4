/*
 * Runs the state of one square and its colour, gem, prompt and grey images. Calls that are given a
 * sprite apply it at once; the ones ending in Colour set the state without a sprite first and then
 * let Paint ask for one. SetPicture and Paint share a counter per picture, asked_, which decides
 * whether a late sprite still counts. BreakCube takes obstacles off before Hide empties the cell.
 * InitComponent has to run first: without it the state changes but there are no images to draw on.
 */
#include "puzzle/play/CubeItem.h"

#include "host/clips/ClipGraphic.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/script/Class.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Image.h"
#include "puzzle/play/BlockSprites.h"
#include "puzzle/play/Minigame6GameManager.h"
#include "puzzle/play/ObstacleBox.h"
#include "puzzle/play/ObstacleBubble.h"
#include "puzzle/play/PlayLinks.h"

#include <array>

namespace minigame_6 {

namespace {

constexpr float kAppearSeconds = 0.16f;
constexpr float kPreviewAlpha = 0.3f;
constexpr float kGrayFadeSeconds = 0.2f;
constexpr float kStarFlySeconds = 0.8f;
// How long the spark of a cleared star shows, when it has no clip, before the star leaves for its counter.
constexpr float kStarSparkSeconds = 0.4f;
// Indexed by block colour minus one, so the order has to follow the colour indices.
constexpr std::array<const char*, 8> kStarAnimations{"shandian-red",   "shandian-orange", "shandian-yellow",
                                                     "shandian-green", "shandian-blue",   "shandian-navyblue",
                                                     "shandian-pink",  "shandian-purple"};
constexpr int32_t kNeutralBlock = 10;

// Null stands both for a missing child and for a child without an Image; the helpers below accept
// it.
host::Image* FindImage(host::Transform& root, std::string_view path) {
    host::Transform* found = root.Find(path);
    return found ? found->gameObject().GetComponent<host::Image>() : nullptr;
}

void SetActive(host::Component* c, bool active) {
    if (c) {
        c->gameObject().SetActive(active);
    }
}

void SetAlpha(host::Image* image, float alpha) {
    if (image) {
        host::Color colour = image->color();
        colour.a = alpha;
        image->setColor(colour);
    }
}

// A null sprite leaves the present one in place, so a look can be set before its sprite has
// arrived.
void SetSprite(host::Image* image, const CubeItem::SpritePtr& sprite) {
    if (image && sprite) {
        image->setSprite(sprite);
    }
}

}  // namespace

void CubeItem::Describe(host::script::Class<CubeItem>& c) {
    c.Extends<host::Component>();
    c.Field("ColorIndex", &CubeItem::ColorIndex);
    c.Property("IsEmpty", &CubeItem::IsEmpty);
    c.Property("IsPreShow", &CubeItem::IsPreShow);
    c.Property("HaveStar", &CubeItem::HaveStar);
    c.Property("GemIndex", &CubeItem::GemIndex);
    c.Property("HaveObstacle", &CubeItem::HaveObstacle);
    c.Field("HaveBubble", &CubeItem::HaveBubble);
    c.Field("IceNum", &CubeItem::IceNum);
    c.Field("FireworkNum", &CubeItem::FireworkNum);
    c.Field("DrinkNum", &CubeItem::DrinkNum);
}

void CubeItem::InitComponent() {
    host::Transform& root = transform();
    img_prompt = FindImage(root, "img_prompt");
    img_color = FindImage(root, "img_color");
    // The gem is a child of the colour image, so hiding the colour image takes the gem out of view
    // too.
    img_gem = FindImage(root, "img_color/img_gem");
    img_gray = FindImage(root, "img_gray");
    host::Transform* shadow = root.Find("img_shadow");
    trans_shadow = shadow ? &shadow->gameObject() : nullptr;
    SetActive(img_prompt.get(), false);
    SetActive(img_gem.get(), false);
    SetActive(img_gray.get(), false);
    if (trans_shadow) {
        trans_shadow->SetActive(false);
    }
}

void CubeItem::Show() {
    gameObject().SetActive(true);
}

// One animation runs per cell. The old one is killed first, or two tweens would drive the same
// scale and alpha.
void CubeItem::Animate(host::tween::Tween tween) {
    anim_.Kill();
    anim_ = std::move(tween);
}

host::Image* CubeItem::ImageOf(Picture which) const {
    switch (which) {
        case kColour:
            return img_color.get();
        case kGem:
            return img_gem.get();
        default:
            return img_prompt.get();
    }
}

void CubeItem::SetPicture(Picture which, SpritePtr sprite) {
    // Advances even without a sprite or an image. If Paint asked with number 4, the counter is now
    // 5 and the sprite of request 4 is ignored when it lands.
    asked_[which] += 1;
    if (host::Image* image = ImageOf(which)) {
        SetSprite(image, sprite);
        image->setEnabled(true);
    }
}

void CubeItem::Paint(Picture which, const std::string& sprite, bool own) {
    host::Image* image = ImageOf(which);
    if (!image) {
        return;
    }
    const uint32_t asked = ++asked_[which];
    // Has to come before the request: the callback enables the image, and a sprite delivered
    // within the call would be hidden again if this ran afterwards.
    image->setEnabled(false);
    PlayLinks::LoadSprite(kBoardAtlas, sprite, [self = host::Ref<CubeItem>(this), which, asked, own](SpritePtr s) {
        if (!self || self->asked_[which] != asked) {
            return;  // a later look has set this picture since
        }
        host::Image* image = self->ImageOf(which);
        // With a null sprite the image comes back showing what it had before, and selfSprite is
        // left as it is.
        SetSprite(image, s);
        image->setEnabled(true);
        if (own && s) {
            self->selfSprite = s;
        }
    });
}

void CubeItem::ShowColour(SpritePtr sprite, float alpha) {
    SetAlpha(img_color.get(), alpha);
    SetPicture(kColour, std::move(sprite));
    SetActive(img_color.get(), true);
}

void CubeItem::SetOccupyColour(int32_t colorIndex, bool star, bool anim) {
    // The state comes first because SetOccupy clears selfSprite and advances the colour counter.
    // If Paint ran before it, the sprite just asked for would count as outdated and be dropped.
    // The other Colour calls keep this order for the same counter.
    SetOccupy(colorIndex, nullptr, star, anim);
    Paint(kColour, BlockSpriteName(colorIndex), true);
}

void CubeItem::ResetUIColour(int32_t colorIndex) {
    ResetUI(nullptr);
    Paint(kColour, BlockSpriteName(colorIndex), false);
}

void CubeItem::SetPreShowColour(int32_t colorIndex) {
    SetPreShow(nullptr);
    Paint(kColour, BlockSpriteName(colorIndex), false);
}

void CubeItem::SetPreBreakColour(int32_t colorIndex) {
    // SetPreBreak makes the same test, but it can't stop the Paint that follows. Without the test
    // here a firework, drink or gem cell would be repainted.
    if (AcceptsPreBreak()) {
        SetPreBreak(nullptr, colorIndex);
        Paint(kColour, BlockSpriteName(colorIndex), false);
    }
}

void CubeItem::SetPromptColour(bool isShow, int32_t colorIndex) {
    // Runs for hiding as well, since it also outdates a prompt sprite that is still loading.
    SetPromptState(isShow, nullptr);
    if (isShow) {
        Paint(kPrompt, BlockSpriteName(colorIndex), false);
    }
}

void CubeItem::SetOccupy(int32_t colorIndex, SpritePtr sprite, bool star, bool anim) {
    isEmpty = false;
    isPreShow = false;
    ColorIndex = colorIndex;
    selfSprite = sprite;
    haveStar = star;
    // A bubble that was laid on the empty cell grows now that a block is inside it.
    if (bubbleObj) {
        bubbleObj->SetBig();
    }
    // Stops a wave that is still running. Otherwise the shrink of PlayAnim2, for example, would go
    // on over the new block and deactivate the cell at its end.
    anim_.Kill();
    Show();
    transform().setLocalScale(host::Vector3(1.0f));
    if (!img_color) {
        return;
    }
    // With anim the image starts at alpha 0 and scale 0 and the sequence brings both to 1 in 0.16
    // seconds; without it both are 1 straight away.
    ShowColour(sprite, anim ? 0.0f : 1.0f);
    host::Transform& colour = img_color->transform();
    if (anim) {
        colour.setLocalScale(host::Vector3(0.0f));
        Animate(host::tween::Tween::Sequence()
                    .Append(host::tween::Scale(colour, 1.0f, kAppearSeconds))
                    .Join(host::tween::Fade(*img_color, 1.0f, kAppearSeconds)));
    } else {
        colour.setLocalScale(host::Vector3(1.0f));
    }
}

void CubeItem::Hide() {
    isEmpty = true;
    isPreShow = false;
    // StarEffect reads the colour and position during the call. Clearing haveStar afterwards keeps
    // a second Hide from sending another star.
    if (haveStar) {
        StarEffect();
        haveStar = false;
    }
    anim_.Kill();
    gameObject().SetActive(false);
    SetActive(img_gem.get(), false);
    if (auto* game = Minigame6GameManager::Existing()) {
        game->ClearPreBreakLightShow();
    }
}

// Runs as a chain: load the spark, play its clip, then let FlyStar send the star. The callbacks
// capture the position and clip name by value and not the cell, so the cell can be refilled or
// destroyed meanwhile.
void CubeItem::StarEffect() {
    auto* game = Minigame6GameManager::Existing();
    if (!game || !game->ShowTransform) {
        return;
    }
    const host::Vector3 from = transform().position();
    // Colour 3 gives index 2, the yellow clip. Values outside 1..8 are clamped: 10 takes the last
    // clip, purple, and 0 takes the first, red.
    const char* clipName = kStarAnimations[static_cast<size_t>(std::clamp(ColorIndex, 1, 8) - 1)];
    PlayLinks::Load("Prefab/Spine/Spine_Star", [from, clipName](host::GameObject& original) {
        // Looked up again because the prefab may arrive after the manager or its ShowTransform has
        // gone.
        auto* manager = Minigame6GameManager::Existing();
        if (!manager || !manager->ShowTransform) {
            return;
        }
        host::GameObject* spark = host::World::Instance().Instantiate(original, manager->ShowTransform.get());
        spark->SetActive(true);
        spark->transform().setPosition(from);
        PlayLinks::PlaySound("lightening");
        // Ends the spark and starts the star. If the spark was already destroyed, no star leaves.
        auto done = [spark = host::Ref<host::GameObject>(spark), from] {
            if (spark) {
                host::World::Instance().Destroy(spark.get());
                FlyStar(from);
            }
        };
        auto* clip = spark->GetComponentInChildren<host::clips::ClipGraphic>();
        // When the clip starts, its completion calls done; otherwise the fixed wait below does, so
        // just one of the two ends the spark.
        if (clip && clip->Play(clipName, false)) {
            clip->player().onComplete = [done](const std::string&) { done(); };
            return;
        }
        host::tween::Tween::Sequence().AppendInterval(kStarSparkSeconds).AppendCallback(done).SetTarget(spark);
    });
}

void CubeItem::FlyStar(const host::Vector3& from) {
    PlayLinks::Load("Prefab/Star", [from](host::GameObject& original) {
        auto* manager = Minigame6GameManager::Existing();
        if (!manager || !manager->ShowTransform || !manager->StarTransform) {
            return;
        }
        host::GameObject* star = host::World::Instance().Instantiate(original, manager->ShowTransform.get());
        star->SetActive(true);
        star->transform().setPosition(from);
        // The target position is read once, as the star leaves, so a counter that moves during the
        // flight is not followed.
        host::tween::Move(star->transform(), manager->StarTransform->position(), kStarFlySeconds)
            .OnComplete([star = host::Ref<host::GameObject>(star)] { host::World::Instance().Destroy(star.get()); })
            .SetTarget(star);
    });
}

// Applies one break and removes at most one layer of ice or bubble. For a block under one layer of
// ice inside a bubble, the first break lowers IceNum from 1 to 0 and leaves the block standing;
// the second pops the bubble and hides the block. Without an obstacle the cell empties at once.
void CubeItem::BreakCube(int32_t colorIndex) {
    if (!haveObstacle) {
        Hide();
        return;
    }
    if (HaveBubble && IceNum <= 0) {
        HaveBubble = false;
        haveObstacle = false;
        if (bubbleObj) {
            bubbleObj->BreakOnce();
        }
        Hide();
        return;
    }
    if (IceNum > 0) {
        IceNum -= 1;
        // Puts the block's own colour back over a pre-break highlight, since the block stays after
        // this break.
        ShowSelfColor();
        if (auto* game = Minigame6GameManager::Existing()) {
            game->ObstacleBurst(transform().position(), "bingkuai");
            game->ClearPreBreakLightShow();
        }
        if (IceNum == 0) {
            PlayLinks::PlaySound("ice");
            ReportGoal(GoalType::Ice, 1);
            // The flag stays set when a bubble remains, so that the next break reaches the bubble
            // branch instead of the plain Hide.
            haveObstacle = HaveBubble;
            if (iceObj) {
                host::World::Instance().Destroy(iceObj.get());
                iceObj = nullptr;
            }
        }
    }
    // The count is not lowered here. The break goes to the obstacle box, and the count drops in
    // BreakObstacleFireworkOnce or BreakObstacleDrinkOnce.
    if (FireworkNum > 0 && obstacleFirework) {
        obstacleFirework->BreakOnce(colorIndex);
    } else if (DrinkNum > 0 && obstacleDrink) {
        obstacleDrink->BreakOnce(colorIndex);
    }
}

void CubeItem::ReportGoal(GoalType type, int32_t colour) {
    if (auto* game = Minigame6GameManager::Existing()) {
        game->GetGoalOne(transform().position(), type, -1, colour, 0);
    }
}

// Ice leaves isEmpty alone, so unlike a firework or drink it does not make an empty cell count as
// filled.
void CubeItem::SetIce(host::GameObject* ice) {
    iceObj = ice;
    IceNum = 1;
    haveObstacle = true;
}

// `count` refers to this cell's own FireworkNum or DrinkNum. The cell counts as filled although
// its colour image is hidden.
void CubeItem::BlockWith(int32_t& count, int32_t num) {
    isEmpty = false;
    haveObstacle = true;
    count = num;
    SetActive(img_color.get(), false);
    Show();
}

void CubeItem::SetFirework(ObstacleBox* obstacle, int32_t num) {
    obstacleFirework = obstacle;
    BlockWith(FireworkNum, num);
}

void CubeItem::SetDrink(ObstacleBox* drink, int32_t num) {
    obstacleDrink = drink;
    BlockWith(DrinkNum, num);
}

void CubeItem::SetBubble(ObstacleBubble* bubble) {
    bubbleObj = bubble;
    haveObstacle = true;
    HaveBubble = true;
    // On an empty cell the bubble stays as it is until SetOccupy fills the cell.
    if (!isEmpty && bubble) {
        bubble->SetBig();
    }
}

// With FireworkNum at 3, two calls lower it to 2 and 1 and return; the third reaches 0 and frees
// the cell. A call that finds 0 reports no goal but still empties the cell.
void CubeItem::BreakObstacleFireworkOnce(int32_t colorIndex) {
    if (FireworkNum > 0) {
        FireworkNum -= 1;
        ReportGoal(GoalType::Firework, colorIndex);
        if (FireworkNum > 0) {
            return;
        }
    }
    haveObstacle = false;
    isEmpty = true;
    Hide();
}

// Counts down like the firework, but reports its goal with colour 1, since it is given no colour
// of the break.
void CubeItem::BreakObstacleDrinkOnce() {
    if (DrinkNum > 0) {
        DrinkNum -= 1;
        ReportGoal(GoalType::Drink, 1);
        if (DrinkNum > 0) {
            return;
        }
    }
    haveObstacle = false;
    isEmpty = true;
    Hide();
}

// Clears star, gem and preview, but keeps ColorIndex, selfSprite, the obstacle fields and the
// active state of the object, so callers set those themselves when they matter.
void CubeItem::ResetUI(SpritePtr sprite) {
    SetActive(img_prompt.get(), false);
    SetPicture(kColour, std::move(sprite));
    SetActive(img_gem.get(), false);
    SetActive(img_gray.get(), false);
    haveStar = false;
    isEmpty = true;
    isPreShow = false;
    gemIndex = -1;
    if (trans_shadow) {
        trans_shadow->SetActive(true);
    }
}

// The block turns neutral to the eye while ColorIndex keeps its value. A gemIndex other than -1
// also shuts out the pre-break looks and ShowSelfColor.
void CubeItem::AddGem(int32_t gem) {
    gemIndex = gem;
    if (img_gem) {
        Paint(kGem, "block_gem" + std::to_string(gem), false);
        SetActive(img_gem.get(), true);
    }
    Paint(kColour, BlockSpriteName(kNeutralBlock), false);
}

// Leaves isEmpty untouched, so State() reports a previewed cell just as it did before the preview.
void CubeItem::SetPreShow(SpritePtr sprite) {
    isPreShow = true;
    ShowColour(sprite, kPreviewAlpha);
    SetActive(img_gem.get(), false);
    Show();
}

// Marks the cell empty without checking, so it belongs on previewed cells only: a filled cell
// would lose its block.
void CubeItem::HidePreShow() {
    haveStar = false;
    isEmpty = true;
    isPreShow = false;
    // While a prompt is showing only the colour image goes, because deactivating the whole object
    // would take the prompt with it.
    if (img_prompt && img_prompt->gameObject().activeSelf()) {
        SetActive(img_color.get(), false);
    } else {
        gameObject().SetActive(false);
    }
    SetActive(img_gem.get(), false);
}

bool CubeItem::AcceptsPreBreak() const {
    return FireworkNum <= 0 && DrinkNum <= 0 && gemIndex == -1;
}

void CubeItem::SetPreBreak(SpritePtr sprite, int32_t /*preColorIndex*/) {
    if (AcceptsPreBreak()) {
        ShowColour(std::move(sprite), 1.0f);
    }
}

// Does nothing while selfSprite is null, as it is between SetOccupyColour and the arrival of the
// sprite.
void CubeItem::ShowSelfColor() {
    if (AcceptsPreBreak() && selfSprite) {
        ShowColour(selfSprite, 1.0f);
    }
}

// The active state of the whole object follows isShow and the colour image is hidden either way,
// yet isEmpty does not change.
void CubeItem::SetPromptState(bool isShow, SpritePtr sprite) {
    SetPicture(kPrompt, std::move(sprite));
    SetActive(img_prompt.get(), isShow);
    SetActive(img_color.get(), false);
    gameObject().SetActive(isShow);
}

void CubeItem::SetGray(bool gray) {
    if (!img_gray) {
        return;
    }
    if (!gray) {
        SetActive(img_gray.get(), false);
        return;
    }
    // Alpha goes to 0 before the image is activated, so the grey does not flash at full strength
    // ahead of its fade.
    SetAlpha(img_gray.get(), 0.0f);
    SetActive(img_gray.get(), true);
    host::tween::Fade(*img_gray, 1.0f, kGrayFadeSeconds);
}

void CubeItem::SetGrayQuickly(bool gray) {
    SetActive(img_gray.get(), gray);
}

void CubeItem::ShadowCtrl(bool show) {
    if (trans_shadow) {
        trans_shadow->SetActive(show);
    }
}

// Touches pictures only; isEmpty, ColorIndex and selfSprite keep their values. Without a manager
// to pick a colour it uses colour 1.
void CubeItem::ShowFakeColour() {
    SetGrayQuickly(false);
    ShowColour(nullptr, 1.0f);
    auto* game = Minigame6GameManager::Existing();
    Paint(kColour, BlockSpriteName(game ? game->GetCubeColor() : 1), false);
}

void CubeItem::SetStartFakeState() {
    ShowFakeColour();
    Show();
    transform().setLocalScale(host::Vector3(1.0f));
}

// Appearing grows the cell from 0 to 1 and leaves it shown. Otherwise it shrinks from 1 to 0 and
// is then deactivated.
void CubeItem::PlayAnim(float delay, bool appear) {
    ShowFakeColour();
    Show();
    host::Transform& t = transform();
    t.setLocalScale(host::Vector3(appear ? 0.0f : 1.0f));
    auto seq = host::tween::Tween::Sequence().AppendInterval(delay).Append(
        host::tween::Scale(t, appear ? 1.0f : 0.0f, kAppearSeconds));
    if (!appear) {
        seq.AppendCallback([self = host::Ref<CubeItem>(this)] {
            if (self) {
                // SetPreShow and Show don't set the scale, so a cell left at 0 would stay
                // invisible the next time they show it.
                self->transform().setLocalScale(host::Vector3(1.0f));
                SetActive(self->img_color.get(), false);
                self->gameObject().SetActive(false);
            }
        });
    }
    Animate(seq);
}

// Shrinks and fades the picture the cell already has, where PlayAnim puts a fake colour on it. It
// does not activate the object, so an inactive cell stays unseen.
void CubeItem::PlayAnim2(float delay) {
    SetGrayQuickly(false);
    SetAlpha(img_color.get(), 1.0f);
    transform().setLocalScale(host::Vector3(1.0f));
    auto seq = host::tween::Tween::Sequence().AppendInterval(delay).Append(
        host::tween::Scale(transform(), 0.0f, kAppearSeconds));
    if (img_color) {
        seq.Join(host::tween::Fade(*img_color, 0.0f, kAppearSeconds));
    }
    seq.AppendCallback([self = host::Ref<CubeItem>(this)] {
        if (self) {
            self->transform().setLocalScale(host::Vector3(1.0f));
            SetAlpha(self->img_color.get(), 1.0f);
            SetActive(self->img_color.get(), false);
            self->gameObject().SetActive(false);
        }
    });
    Animate(seq);
}

}  // namespace minigame_6
