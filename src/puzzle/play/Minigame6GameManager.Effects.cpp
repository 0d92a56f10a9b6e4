/*
 * Builds the short-lived effects of a move: line breaks, obstacle bursts, the combo badge, the
 * praise for several lines and the floating score. Each one goes through Effect, which loads a
 * prefab, places a copy under ShowTransform and hands it to a build function that sets it up and
 * arranges its removal. Since loading ends in a callback, objects needed later are held through
 * host::Ref and tested before use. The tween lengths here are tied to the delays with which
 * CheckBreakBlock and AddScoreShow schedule points, so the two sides have to change together.
 */
#include "puzzle/play/Minigame6GameManager.h"
#include "host/clips/ClipGraphic.h"
#include "host/graph/GameObject.h"
#include "host/graph/World.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/TransformTweens.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Image.h"
#include "host/widgets/Text.h"

namespace minigame_6 {

namespace {

using host::tween::Ease;
using host::tween::Tween;

// Time given to the combo word before praise starts. AddScoreShow adds the same amount before its
// score text.
constexpr float kComboWordSeconds = 0.566667f;
constexpr float kBreakSeconds = 1.0f;
// How long a burst without a clip of its own shows.
constexpr float kBurstSeconds = 0.5f;
// One fifteenth of a second, about 0.067, used for each half of the quick pop to 1.28 and back.
constexpr float kStep = 1.0f / 15.0f;

// Null both when no child has that name and when the child lacks the component, so callers test
// the result once for either case.
template <typename T>
T* Part(host::GameObject& root, std::string_view name) {
    host::Transform* found = root.transform().FindDeep(name);
    return found ? found->gameObject().GetComponent<T>() : nullptr;
}

host::Transform* PartTransform(host::GameObject& root, std::string_view name) {
    return root.transform().FindDeep(name);
}

void WithSprite(host::Image* image, const std::string& atlas, const std::string& name, bool nativeSize) {
    if (!image) {
        return;
    }
    // The image may be destroyed before the sprite arrives, so the callback holds a reference it
    // can test instead of a bare pointer. The native size is applied after the sprite is set,
    // because it is taken from that sprite.
    PlayLinks::LoadSprite(atlas, name, [image = host::Ref<host::Image>(image), nativeSize](auto sprite) {
        if (image && sprite) {
            image->setSprite(sprite);
            if (nativeSize) {
                image->SetNativeSize();
            }
        }
    });
}

// Call this after every other step has been appended. The callback goes at the current end of the
// sequence, and steps appended later would run on a destroyed object.
void DestroyAtEnd(Tween& seq, host::GameObject& object) {
    seq.AppendCallback([object = host::Ref<host::GameObject>(&object)] {
        if (object) {
            host::World::Instance().Destroy(object.get());
        }
    });
}

}  // namespace

// The build function is moved into the load callback and may run after the caller has returned, so
// it must capture by value. If the manager or ShowTransform is gone by then, nothing is created
// and build is not called.
void Minigame6GameManager::Effect(const std::string& name, host::Vector3 position,
                                  std::function<void(host::GameObject&)> build) {
    auto self = host::Ref<Minigame6GameManager>(this);
    PlayLinks::Load(name, [self, position, build = std::move(build)](host::GameObject& original) {
        if (!self || !self->ShowTransform) {
            return;
        }
        host::GameObject* effect = host::World::Instance().Instantiate(original, self->ShowTransform.get());
        effect->SetActive(true);
        // Placed before build runs, because several build functions shift localPosition relative
        // to this point.
        effect->transform().setPosition(position);
        build(*effect);
    });
}

void Minigame6GameManager::ShowBreakSpine(host::Vector3 pos, int32_t colorIndex, bool isArea, bool isRow) {
    Effect("Prefab/Spine/Spine_Break", pos, [colorIndex, isArea, isRow](host::GameObject& effect) {
        if (auto* graphic = effect.GetComponentInChildren<host::Graphic>()) {
            graphic->setColor(GetAnimColor(colorIndex));
        }
        // The effect is used as it stands for rows and areas, and only a column needs the quarter
        // turn.
        if (!isArea && !isRow) {
            effect.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
        }
        host::World::Instance().Destroy(&effect, kBreakSeconds / 1.2f);
    });
}

void Minigame6GameManager::ObstacleBurst(host::Vector3 position, const std::string& clipName) {
    Effect("Prefab/Spine/Spine_ObatacleOrBoom", position, [clipName](host::GameObject& effect) {
        auto* clip = effect.GetComponentInChildren<host::clips::ClipGraphic>();
        // Two ways to end: if there is no clip component or Play refuses the name, the burst is
        // removed after a fixed 0.5 seconds. Otherwise it stays until the clip reports that it has
        // finished.
        if (!clip || !clip->Play(clipName, false)) {
            host::World::Instance().Destroy(&effect, kBurstSeconds);
            return;
        }
        clip->player().onComplete = [burst = host::Ref<host::GameObject>(&effect)](const std::string&) {
            if (burst) {
                host::World::Instance().Destroy(burst.get());
            }
        };
    });
}

void Minigame6GameManager::ComboShow(host::Vector3 position, int32_t num, float delay) {
    if (GameMode == Mode::Challange && !IsScoreMode()) {
        return;
    }
    // Sound names run one ahead of the combo: 0 plays combo1 and 7 plays combo8. From 8 on the
    // name stays at combo8.
    PlayLinks::PlaySound(num < 8 ? "combo" + std::to_string(num + 1) : "combo8");
    // Read now and captured, because the combo member may have moved on by the time the prefab is
    // loaded.
    const bool withNumber = combo > 1;
    Effect("Prefab/Combo", position, [num, delay, withNumber](host::GameObject& badge) {
        host::Transform& t = badge.transform();
        // With a number beside the word, the badge moves 62 units to the left to make room for it.
        t.setLocalPosition(t.localPosition() + host::Vector3(withNumber ? -62.0f : 0.0f, 56.0f, 0.0f));
        host::Transform* word = PartTransform(badge, "img_combo");
        host::Transform* number = PartTransform(badge, "node_num");
        auto* bg1 = PartTransform(badge, "img_bg1");
        auto* bg2 = PartTransform(badge, "img_bg2");
        // All parts start at scale zero, so the badge stays hidden until the sequences below scale
        // them up.
        for (host::Transform* part : {word, number, bg1, bg2}) {
            if (part) {
                part->setLocalScale(host::Vector3(0.0f));
            }
        }
        for (host::Transform* bg : {bg1, bg2}) {
            if (bg) {
                // FastBeyond360 is needed for a full turn, since -360 degrees would otherwise
                // equal the starting angle. The turn takes 16 seconds while the badge lives for
                // under one, so only about 20 degrees of it are seen.
                host::tween::LocalRotate(*bg, {0.0f, 0.0f, -360.0f}, 16.0f, host::tween::RotateMode::FastBeyond360)
                    .SetEase(Ease::Linear);
            }
        }
        auto* num1 = Part<host::Image>(badge, "img_num1");
        auto* num2 = Part<host::Image>(badge, "img_num2");
        auto* num3 = Part<host::Image>(badge, "img_num3");
        if (num < 10) {
            WithSprite(num1, "tcombo", std::to_string(num), false);
        } else {
            if (bg1) {
                bg1->setLocalScale(host::Vector3(1.15f));
            }
            // Only the last two digits are drawn: 23 gives 2 and 3, and 123 would give the same
            // pair. Below 10 the single centred image num1 is used instead.
            WithSprite(num2, "tcombo", std::to_string(num / 10 % 10), false);
            WithSprite(num3, "tcombo", std::to_string(num % 10), false);
        }
        for (auto [image, shown] : {std::pair{num1, num < 10}, {num2, num >= 10}, {num3, num >= 10}}) {
            if (image) {
                image->gameObject().SetActive(shown);
            }
        }
        Tween words = Tween::Sequence().AppendInterval(delay);
        if (word) {
            words.Append(host::tween::Scale(*word, 1.28f, kStep).SetEase(Ease::OutQuad))
                .Append(host::tween::Scale(*word, 1.0f, kStep).SetEase(Ease::InQuad))
                .AppendInterval(0.3f)
                .Append(host::tween::Scale(*word, 1.3f, 0.16f).SetEase(Ease::OutQuad));
            if (auto* graphic = word->gameObject().GetComponent<host::Graphic>()) {
                words.Join(host::tween::Fade(*graphic, 0.0f, 0.16f));
            }
        }
        // Keeps the badge a little longer than its animations. With the word present, words and
        // digits both finish 0.593 seconds after the delay, and the badge is destroyed 0.16
        // seconds later.
        words.AppendInterval(0.16f);
        DestroyAtEnd(words, badge);
        if (!withNumber || !number) {
            return;
        }
        // A second sequence running beside the word, with the same steps and timing. It does not
        // destroy anything itself, as the word's sequence removes the whole badge.
        Tween digits = Tween::Sequence().AppendInterval(delay).Append(
            host::tween::Scale(*number, 1.28f, kStep).SetEase(Ease::OutQuad));
        for (host::Transform* bg : {bg1, bg2}) {
            if (bg) {
                digits.Join(host::tween::Scale(*bg, 1.0f, kStep));
            }
        }
        digits.Append(host::tween::Scale(*number, 1.0f, kStep).SetEase(Ease::InQuad))
            .AppendInterval(0.3f)
            .Append(host::tween::Scale(*number, 1.3f, 0.16f).SetEase(Ease::OutQuad));
        for (auto* graphic : number->gameObject().GetComponentsInChildren<host::Graphic>()) {
            digits.Join(host::tween::Fade(*graphic, 0.0f, 0.16f));
        }
    });
}

void Minigame6GameManager::MultipleBreakShow(host::Vector3 position, int32_t num, bool showCombo, float delay,
                                             bool showClearnUp) {
    if (GameMode == Mode::Challange && !IsScoreMode()) {
        return;
    }
    Effect("Prefab/MultupleBreak", position, [num, showCombo, delay, showClearnUp](host::GameObject& praise) {
        host::Transform& t = praise.transform();
        // Praise sits above the spot when alone, and drops below it when a combo badge takes that
        // place.
        t.setLocalPosition(t.localPosition() + host::Vector3(0.0f, showCombo ? -41.0f : 59.0f, 0.0f));
        auto* image = praise.GetComponentInChildren<host::Image>();
        if (!image) {
            host::World::Instance().Destroy(&praise);
            return;
        }
        // Sprite names start at 1 for two lines, so num 2 loads "1" and num 4 loads "3".
        WithSprite(image, "tmultiple", std::to_string(num - 1), true);
        host::Color colour = image->color();
        // Transparent through the opening wait. The callback in the sequence raises it to half
        // before the fade to full starts.
        colour.a = 0.0f;
        image->setColor(colour);
        const float grow = showCombo ? 0.1f : 0.16f;
        Tween seq = Tween::Sequence()
                        .AppendInterval(showCombo ? delay + kComboWordSeconds : delay)
                        .AppendCallback([image = host::Ref<host::Image>(image)] {
                            if (image) {
                                host::Color c = image->color();
                                c.a = 0.5f;
                                image->setColor(c);
                            }
                        })
                        .Append(host::tween::Scale(image->transform(), 1.15f, grow).SetEase(Ease::OutQuad))
                        .Join(host::tween::Fade(*image, 1.0f, grow))
                        .Append(host::tween::Scale(image->transform(), 1.0f, 0.16f).SetEase(Ease::InQuad))
                        .AppendInterval(0.36f)
                        .Append(host::tween::Fade(*image, 0.0f, 0.1f).SetEase(Ease::OutQuad));
        if (!showClearnUp && num >= 2 && num <= 8) {
            // InsertCallback takes a time from the start of the sequence, so the opening wait has
            // to be added again here. The sound does not push the other steps back: two lines with
            // no delay and no combo play it at 0.33 seconds.
            const float at = (showCombo ? delay + kComboWordSeconds : delay) + (num == 2 ? 0.33f : 0.66f);
            seq.InsertCallback(at, [num] { PlayLinks::PlaySound("Multiple_" + std::to_string(num)); });
        }
        DestroyAtEnd(seq, praise);
    });
    // Runs straight away, without waiting for the prefab or the delay.
    if (num > 2) {
        Panel().PlayBianKuangSpine();
    }
}

void Minigame6GameManager::ScoreText(host::Vector3 position, int32_t points, float wait, bool showMultiText,
                                     bool showCombo) {
    Effect("Prefab/AddScore", position, [points, wait, showMultiText, showCombo](host::GameObject& object) {
        auto* text = object.GetComponentInChildren<host::Text>();
        if (!text) {
            host::World::Instance().Destroy(&object);
            return;
        }
        // Makes room for the other texts at the same spot: 120 down with both praise and combo, 20
        // with praise alone, 40 with a combo alone.
        const float shift =
            showCombo && showMultiText ? -120.0f : (showMultiText ? -20.0f : (showCombo ? -40.0f : 0.0f));
        host::Transform& t = text->transform();
        t.setLocalPosition(t.localPosition() + host::Vector3(0.0f, shift, 0.0f));
        t.setLocalScale(host::Vector3(0.0f));
        text->setText("+" + std::to_string(points));
        host::Color colour = text->color();
        colour.a = 0.0f;
        text->setColor(colour);
        const float grow = showCombo ? 0.1f : 0.16f;
        // AddScoreShow adds up these same lengths to decide when the points are counted, so a
        // change here must be made there too.
        Tween seq = Tween::Sequence()
                        .AppendInterval(wait)
                        .Append(host::tween::Scale(t, 1.15f, grow).SetEase(Ease::OutQuad))
                        .Join(host::tween::Fade(*text, 1.0f, grow))
                        .Append(host::tween::Scale(t, 1.0f, 0.16f).SetEase(Ease::InQuad))
                        .AppendInterval(0.36f)
                        .Append(host::tween::Fade(*text, 0.0f, 0.1f).SetEase(Ease::OutQuad));
        DestroyAtEnd(seq, object);
    });
}

}  // namespace minigame_6
