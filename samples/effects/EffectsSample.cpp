/*
 * Builds a static scene of four cards that show the UI effects side by side: nested masks,
 * progress bars, rich texts, and drawn lines with a scratch card. Box, Label and Card create the
 * nodes, and one function per card wires the effect components to them. Several components are
 * given their parts through fields, so those parts are created and assigned before the call that
 * uses them. Later siblings are meant to lie over earlier ones, so the order of creation is part
 * of the layout.
 */
#include "EffectsSample.h"

#include "common/SampleKit.h"
#include "host/assets/BuiltinAssets.h"
#include "host/clips/ClipData.h"
#include "host/clips/ClipGraphic.h"
#include "host/graph/GameObject.h"
#include "host/render/Material.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/Texture.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/CanvasScaler.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectMask2D.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Text.h"
#include "ui/effects/CornerLine.h"
#include "ui/effects/HyperText.h"
#include "ui/effects/MixText.h"
#include "ui/effects/ProgressBar.h"
#include "ui/effects/RegexHypertext.h"
#include "ui/effects/ScratchCard.h"
#include "ui/effects/SlicedFill.h"
#include "ui/effects/TimedEffects.h"
#include "ui/effects/UIEffectMask.h"

#include <cmath>

namespace samples {

using namespace host;

namespace {

// Colours are written as 0xRRGGBB, without alpha, and go through Color::FromHex.
constexpr uint32_t kCream = 0xFFF6E5;
constexpr uint32_t kInk = 0x2A2F5B;
constexpr uint32_t kBoard = 0x141937;
constexpr uint32_t kBlocks[] = {0xFF5D6C, 0xFF9F43, 0xFFD93D, 0x4CD97B, 0x2ED3D0, 0x4D8DFF, 0x9B6BFF, 0xFF7AC8};
// Every bar of the bars card shows this much.
constexpr float kBarValue = 0.6f;

// Without a sprite the box stays a plain rectangle. With one it is drawn sliced, so the rounded
// corners keep their size however far the box is stretched.
Image& Box(const char* name, Transform& parent, glm::vec2 position, glm::vec2 size, uint32_t rgb,
           const std::shared_ptr<Sprite>& sprite = nullptr) {
    Image* image = Node(name, parent, position, size).AddComponent<Image>();
    image->setColor(Color::FromHex(rgb));
    if (sprite) {
        image->setSprite(sprite);
        image->setType(Image::Type::Sliced);
    }
    return *image;
}

// Returns the concrete text type so that a caller can fill in that type's own fields. Where those
// fields must be there before the markup is set, the caller passes "" and calls setText itself
// afterwards.
template <typename T = Text>
T& Label(const char* name, Transform& parent, glm::vec2 position, glm::vec2 size, const char* value, int32_t fontSize,
         TextAnchor align = TextAnchor::MiddleLeft) {
    T* text = Node(name, parent, position, size).template AddComponent<T>();
    text->setFontSize(fontSize);
    text->setAlignment(align);
    text->setColor(Color::FromHex(kInk));
    text->setText(value);
    return *text;
}

GameObject& Card(const char* name, Transform& root, float y, float height, const char* title,
                 const std::shared_ptr<Sprite>& rounded) {
    Image& card = Box(name, root, {0, y}, {702, height}, kCream, rounded);
    // The title is 600 wide and centred at -20, which puts its left edge at -320, 31 units inside
    // the card's edge at -351.
    Label("Title", card.transform(), {-320 + 300, height / 2 - 34}, {600, 50}, title, 34);
    return card.gameObject();
}

void MasksCard(Transform& root, const std::shared_ptr<Sprite>& rounded) {
    GameObject& card = Card("Masks", root, 415, 270, "Nested masks", rounded);
    // Each mask is narrower and further right; the bars inside would cross the card unclipped.
    Image& outer = Box("MaskA", card.transform(), {-60, -25}, {520, 190}, 0xFFFFFF, rounded);
    // Positions are relative to the parent. In the card's units the masks span -320 to 200, -170
    // to 190 and -40 to 200, so the inner one reaches 10 units past the middle one, and all three
    // overlap only from -40 to 190.
    Image& middle = Box("MaskB", outer.transform(), {70, 0}, {360, 170}, 0xFFFFFF, rounded);
    Image& inner = Box("MaskC", middle.transform(), {70, 0}, {240, 110}, 0xFFFFFF, rounded);
    Box("BarA", outer.transform(), {60, 70}, {900, 40}, kBlocks[0]);
    Box("BarB", middle.transform(), {-10, 52}, {900, 36}, kBlocks[3]);
    Box("BarC", inner.transform(), {-80, 0}, {900, 60}, kBlocks[5]);
    Label("Clipped", inner.transform(), {20, 0}, {600, 50}, "clipped by three masks", 26);
    for (Image* mask : {&outer, &middle, &inner}) {
        mask->gameObject().AddComponent<ui::UIEffectMask>();
    }
    // A child of the card, not of a mask, and created after the masked tree: it shows whether the
    // clipping ends with the masks.
    Box("After", card.transform(), {300, -25}, {40, 190}, kBlocks[6]);
}

// The cast is unchecked, so the component must sit on an object with a RectTransform, such as
// those Node makes.
RectTransform& RectOf(Component& c) {
    return static_cast<RectTransform&>(c.transform());
}

// Pins a rectangle's left edge to its parent's left edge.
void FromLeft(RectTransform& rect) {
    rect.setAnchorMin({0, 0.5f});
    rect.setAnchorMax({0, 0.5f});
    // With the pivot on the left edge as well, a change of width moves only the right edge.
    rect.setPivot({0, 0.5f});
    rect.setAnchoredPosition({0, 0});
}

void BarsCard(Transform& root, const std::shared_ptr<Sprite>& rounded) {
    GameObject& card = Card("Bars", root, 92, 356, "Four bars and a sliced fill at 60 %", rounded);
    const ui::ProgressBarType kinds[] = {ui::ProgressBarType::UVClip, ui::ProgressBarType::MaskClip,
                                         ui::ProgressBarType::InMaskClip, ui::ProgressBarType::Extend};
    float y = 98;
    // The rows sit at y 98, 44, -10 and -64. The loop leaves y at -118, from which the sliced bar
    // below takes its place at -120.
    for (size_t i = 0; i < 4; ++i, y -= 54) {
        GameObject& fill = Node("Fill", card.transform(), {0, y}, {600, 40});
        Box("Track", fill.transform(), {0, 0}, {600, 40}, kBoard, rounded);
        auto* progress = fill.AddComponent<ui::ProgressBar>();
        progress->FillArea = &static_cast<RectTransform&>(fill.transform());
        Transform* barParent = &fill.transform();
        // Here the mask and the bar are siblings under the fill area, with the mask pinned left.
        // In the InMaskClip case the bar becomes the mask's child instead, as RectMask2D clips
        // what lies beneath it in the tree. The other two kinds leave Mask unassigned.
        if (kinds[i] == ui::ProgressBarType::MaskClip) {
            Image& mask = Box("Mask", fill.transform(), {0, 0}, {600, 40}, 0xFFFFFF, rounded);
            FromLeft(RectOf(mask));
            progress->Mask = &mask;
        } else if (kinds[i] == ui::ProgressBarType::InMaskClip) {
            Image& mask = Box("Mask", fill.transform(), {0, 0}, {600, 40}, 0xFFFFFF);
            // Zero alpha hides the mask's own image, which would otherwise cover the track in
            // white.
            mask.setColor({1, 1, 1, 0});
            mask.gameObject().AddComponent<RectMask2D>();
            progress->Mask = &mask;
            barParent = &mask.transform();
        }
        // i + 2 runs from 2 to 5, within the eight colours.
        Image& bar = Box("Bar", *barParent, {0, 0}, {600, 40}, kBlocks[i + 2], rounded);
        if (kinds[i] == ui::ProgressBarType::Extend) {
            FromLeft(RectOf(bar));
        }
        progress->Bar = &bar;
        // At 56 high the marker stands 8 units above and below the 40-unit bar. It is anchored to
        // the area's left edge but keeps its pivot, unlike a rectangle passed through FromLeft.
        Image& blink = Box("Blink", fill.transform(), {0, 0}, {10, 56}, kInk);
        RectOf(blink).setAnchorMin({0, 0.5f});
        RectOf(blink).setAnchorMax({0, 0.5f});
        progress->Blink = &blink;
        progress->barType = kinds[i];
        // Init follows the assignment of the parts and the kind, and SetValue follows Init; keep
        // new fields above this line. A value of 0.6 on the 600-unit area stands for 360 units.
        progress->Init();
        progress->SetValue(kBarValue);
    }
    Image& sliced = Box("Sliced", card.transform(), {0, y - 2}, {600, 44}, kBlocks[7], rounded);
    sliced.gameObject().AddComponent<ui::SlicedFill>()->setFillAmount(kBarValue);
}

void TextCard(Transform& root, const std::shared_ptr<Sprite>& rounded) {
    GameObject& card = Card("Texts", root, -245, 290, "Links, addresses and emoji", rounded);
    // Starts empty because the coin has to be the text's child, and so can only be made after it.
    // The markup is set once itemList holds the coin.
    auto& links =
        Label<ui::LinksMixText>("Links", card.transform(), {-60, 45}, {520, 90}, "", 28, TextAnchor::UpperLeft);
    Image& coin = Box("Coin", links.transform(), {0, 0}, {34, 34}, 0xFFC93C, rounded);
    links.itemList = {Ref<GameObject>(coin.gameObject())};
    links.setText("Tap <alink=shop>the shop of wonders and gifts</a> to spend <1.5> coins");
    auto& urls = Label<ui::RegexHypertext>("Addresses", card.transform(), {0, -42}, {640, 74},
                                           "Help: <href>https://vossel.example/help</href> or "
                                           "<href>https://vossel.example/faq</href>",
                                           26, TextAnchor::UpperLeft);
    urls.OnClick();
    // A chat line whose emoji play their clips.
    host::GameObject& proto = Node("EmojiProto", card.transform(), {0, 0}, {64, 64});
    // The prototype is switched off so that it does not show on the card itself; it only serves
    // the chat line as its emoji source.
    proto.SetActive(false);
    auto* emoji = proto.AddComponent<clips::ClipGraphic>();
    emoji->setData(BuiltinAssets::Instance().Load<clips::ClipData>("clips/emoji"));
    auto& chat = Label<ui::HyperText>("Chat", card.transform(), {0, -112}, {640, 50}, "", 28, TextAnchor::MiddleLeft);
    // Assigned before setText, so the prototype is already there when the emoji tags arrive.
    chat.emojiProtype = emoji;
    chat.setText("Nice game <smile> see you <gift> soon <Love>");
}

void DrawingCard(Transform& root, const std::shared_ptr<Sprite>& rounded) {
    GameObject& card = Card("Drawing", root, -530, 250, "Line, beam and scratch card", rounded);
    // A corner line, across then down. Without a camera its screen offset stays zero, so it sits at the screen's
    // centre and takes its points in canvas units.
    Image& canvas = Box("Line", root, {0, 0}, {750, 1334}, 0xFFFFFF);
    canvas.setMaterial(Material::Create("UI/CornerLine"));
    auto* line = canvas.gameObject().AddComponent<ui::CornerLine>();
    line->LineColor = Color::FromHex(kBlocks[5]);
    line->LineWidth = 8;
    // The two segments share the corner (-140, -515): the first comes from x -280, the second is
    // listed from its lower end at y -605. Moving the corner means editing both calls.
    line->AddLine({-280, -515, 0}, ui::CornerLine::End_V, {}, {0, 0}, {-140, -515, 0}, ui::CornerLine::End_V, {},
                  {0, 0}, ui::CornerLine::kClear);
    line->AddLine({-140, -605, 0}, ui::CornerLine::End_H, {}, {0, 0}, {-140, -515, 0}, ui::CornerLine::End_H, {},
                  {0, 0}, ui::CornerLine::kRebuild);
    // A beam that has fully grown.
    GameObject& beamObject = Node("Beam", card.transform(), {20, -60}, {10, 10});
    Image& ray = Box("ray", beamObject.transform(), {0, 0}, {10, 64}, kBlocks[1]);
    // The pivot on the left edge makes the ray stretch away from its starting point instead of to
    // both sides.
    RectOf(ray).setPivot({0, 0.5f});
    ray.setMaterial(Material::Create("UI/ColorRay"));
    Box("img_top", beamObject.transform(), {0, 0}, {30, 30}, kBlocks[2], rounded);
    // Added once ray and img_top exist. No reference to them is passed here, so treat their names
    // and this order as part of the setup.
    auto* beam = beamObject.AddComponent<ui::ColorRay>();
    beam->ResetPos({0, 0, 0}, {120, 100, 0}, false);
    // Set by hand after ResetPos, because a --shot picture runs a single frame, too few for the
    // beam to grow by itself.
    beam->rayMaterial->SetFloat("_Progress", 0.99f);
    // A scratch card over a gold prize: dragging over it clears the silver.
    Image& prize = Box("Card", card.transform(), {240, -20}, {200, 100}, 0xFFC93C);
    prize.setMaterial(Material::Create("UI/scratch"));
    auto* receiver = prize.gameObject().AddComponent<ui::ScratchReceiver>();
    receiver->radius = 12;
    auto* scratcher = prize.gameObject().AddComponent<ui::ScreenScratcher>();
    // The scratcher is handed its receivers explicitly, even though this one sits on the same
    // object.
    scratcher->receivers = {Ref<ui::ScratchReceiver>(receiver)};
}

}  // namespace

GameObject* BuildEffectsSample() {
    // Comes first because NewCanvas also adds the shader folder, which the materials of the
    // drawing card are created from by name. VOSSEL_CONTENT_DIR must be a string literal to join
    // with the suffix.
    GameObject* canvasObject = NewCanvas(VOSSEL_CONTENT_DIR "/shaders");
    Transform& root = canvasObject->transform();
    const auto rounded = RoundedSprite();
    Label("Heading", root, {0, 612}, {700, 70}, "Vossel <color=#4D8DFF>effects</color>", 52, TextAnchor::MiddleCenter)
        .setColor(Color::FromHex(kCream));
    // Cards are placed by centre and height, and they nearly touch: 280 to 550, -86 to 270, -390
    // to -100 and -655 to -405. The gaps are 10, 14 and 15 units, so a taller card needs its
    // neighbours moved.
    MasksCard(root, rounded);
    BarsCard(root, rounded);
    TextCard(root, rounded);
    DrawingCard(root, rounded);
    return canvasObject;
}

}  // namespace samples
