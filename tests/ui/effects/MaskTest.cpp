/*
 * Tests UI effects at two levels: by the stencil values, shaders and sorting orders they leave on
 * materials and renderers, and by the pixels of a frame drawn on a headless device. Nested masks
 * claim one stencil bit per depth, and what they hold is tested against the combined id; a reveal
 * grid under a mask takes a bit of its own. Drawing tests call UseDevice, build their tree, run
 * frames, draw and only then read pixels. The device, the shader replacements and the stencil
 * count are static, so they outlive a single test.
 */
#include "framework/LogWriter.h"
#include "host/assets/BuiltinAssets.h"
#include "host/assets/Register.h"
#include "host/clips/ClipRenderer.h"
#include "host/graph/World.h"
#include "host/render/Camera.h"
#include "host/render/GraphicsDevice.h"
#include "host/render/Material.h"
#include "host/render/ParticleSystem.h"
#include "host/render/Shader.h"
#include "host/render/Sprite.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/Texture.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Presenter.h"
#include "host/widgets/RawImage.h"
#include "host/widgets/Shadow.h"
#include "host/widgets/Text.h"
#include "host/widgets/WidgetFixture.h"
#include "support/Pixels.h"
#include "ui/effects/CornerLine.h"
#include "ui/effects/EmojiText.h"
#include "ui/effects/MaskStencil.h"
#include "ui/effects/Register.h"
#include "ui/effects/UIEffectBatch.h"
#include "ui/effects/UIEffectMask.h"
#include "ui/lists/CanvasHolder.h"
#include "ui/lists/Register.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Side of the square screen in pixels. Where canvas units are pixels, a point measured from the
// centre lands kSize / 2 further along both axes: (0, -90) is pixel (100, 10), with y counted
// upwards.
constexpr int32_t kSize = 200;

// Shares its tree helpers and one device between the material tests and the drawing tests. A test
// has to call UseDevice before Pixel, because device_ is null until then.
class MaskTest : public host::testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterListClasses();
        RegisterEffectClasses();
        LogWriter::SetSkipWrite(true);
        // A function-local static is set once per process, so the first test adds the folder and
        // later ones just repeat the check. If the check fails, ASSERT leaves SetUp and gtest does
        // not run the test body.
        static const int32_t shaders = host::Shader::AddFolder(VOSSEL_CONTENT_DIR "/shaders");
        ASSERT_GE(shaders, 6);
        // The replacement table lasts for the process: tests map shaders of their own.
        for (const char* name : {kPlain, kReplaced}) {
            // Both shaders take the default's sources and differ from it by name only, so the
            // tests recognise a replacement by the shader's name.
            const host::Shader& base = *host::Shader::Default();
            host::Shader::Add(std::make_shared<host::Shader>(name, base.vertexSource(), base.fragmentSource()));
        }
    }
    static constexpr const char* kPlain = "Tests/Plain";
    static constexpr const char* kReplaced = "Tests/Replaced";
    // Frees the device at the end of the suite and not during static destruction at exit. A later
    // suite on this fixture can make a new one, since UseDevice tests for null.
    static void TearDownTestSuite() { device_.reset(); }

    host::GameObject& Node(const char* name, host::GameObject& parent) { return Child(name, &parent.transform()); }
    // The object must carry a Graphic, since the component pointer is dereferenced directly.
    static host::Material& MaterialOf(host::GameObject& o) { return *o.GetComponent<host::Graphic>()->material(); }
    // The fallback of -1 lies outside the expected values, which are all 0 or more, so a property
    // that was never set cannot pass for a right one.
    static float Float(host::GameObject& o, const char* name) { return MaterialOf(o).GetFloat(name, -1); }

    host::GameObject& Box(const char* name, host::GameObject& parent, glm::vec2 size, glm::vec2 at, host::Color c) {
        host::GameObject& o = Node(name, parent);
        Rect(o).setSizeDelta(size);
        Rect(o).setAnchoredPosition(at);
        o.AddComponent<host::Image>()->setColor(c);
        return o;
    }

    // A screen of kSize x kSize pixels and the headless device that draws it, made once for the suite.
    static void UseDevice() {
        // Set on each call, even when the device exists, so that the screen has the device's size
        // whatever an earlier test left behind.
        host::Screen::SetSize(kSize, kSize);
        if (!device_) {
            device_ = host::GraphicsDevice::CreateHeadless(kSize, kSize);
        }
    }
    // Reads the frame back from the device, so it shows what DrawFrame last drew. Colours are
    // 0xRRGGBBAA: opaque red is 0xFF0000FF.
    uint32_t Pixel(int32_t x, int32_t y) { return vossel::testing::PixelAt(device_->ReadPixels(), kSize, kSize, x, y); }

    static inline std::unique_ptr<host::GraphicsDevice> device_;
};

// The orders are a base plus a step: 10 + 1 at first, then 20 + 5 after SetSortingOrder. A node is
// handled once and then skipped, so a changed order reaches nodes not handled before, and the
// others only after ReBatchChildren.
TEST_F(MaskTest, TheWalkSortsRenderersAndReplacesShadersOnce) {
    UIEffectBatch::SetReplaceShader(kPlain, kReplaced);
    host::GameObject& root = Child("Root");
    host::GameObject& plain = Node("Plain", root);
    auto* particles = plain.AddComponent<host::ParticleSystem>();
    particles->setSharedMaterial(host::Material::Create(kPlain));
    host::GameObject& held = Node("Held", root);
    auto* heldParticles = held.AddComponent<host::ParticleSystem>();
    heldParticles->sortingOrder = 42;
    heldParticles->setSharedMaterial(host::Material::Create(kPlain));
    // The holder exempts the node from ordering only. Its 42 is far from the 11 that the walk
    // gives to Plain, so a change would show.
    held.AddComponent<CanvasHolder>();
    host::GameObject& stop = Node("Stop", root);
    // The marker ends the walk below this node, not at it: its own image gets the new shader while
    // Beyond keeps the old one.
    stop.AddComponent<StopEffectBatch>();
    auto* stopImage = stop.AddComponent<host::Image>();
    stopImage->setMaterial(host::Material::Create(kPlain));
    host::GameObject& beyond = Node("Beyond", stop);
    beyond.AddComponent<host::Image>()->setMaterial(host::Material::Create(kPlain));
    host::GameObject& later = Node("Later", root);
    // Inactive during the first walk, so this node is not yet handled when the order changes and
    // can still take the new one.
    later.SetActive(false);
    auto* laterParticles = later.AddComponent<host::ParticleSystem>();

    auto* batch = root.AddComponent<UIEffectBatch>();
    batch->baseOrder = 10;
    Frames(1);
    EXPECT_EQ(particles->sortingOrder, 11);
    EXPECT_EQ(heldParticles->sortingOrder, 42) << "a held canvas keeps its order";
    EXPECT_EQ(heldParticles->material()->shader()->name(), kReplaced) << "but not its shader";
    EXPECT_EQ(stopImage->material()->shader()->name(), kReplaced) << "a stop node is itself processed";
    EXPECT_EQ(MaterialOf(beyond).shader()->name(), kPlain) << "its children are not";

    later.SetActive(true);
    batch->SetSortingOrder(20, 5);
    EXPECT_EQ(laterParticles->sortingOrder, 25) << "newly active nodes take the new order";
    EXPECT_EQ(particles->sortingOrder, 11) << "processed ones keep theirs";
    Frames(3);
    EXPECT_EQ(particles->sortingOrder, 11);
    // Makes handled nodes open to the walk again, so Plain goes from 11 to 20 + 5 = 25. The stop
    // marker holds in this walk too.
    batch->ReBatchChildren();
    EXPECT_EQ(particles->sortingOrder, 25);
    EXPECT_EQ(MaterialOf(beyond).shader()->name(), kPlain);
}

TEST_F(MaskTest, NodesActivatedLaterAreProcessedTheNextFrame) {
    host::GameObject& root = Child("Root");
    host::GameObject& late = Node("Late", root);
    late.SetActive(false);
    auto* particles = late.AddComponent<host::ParticleSystem>();
    root.AddComponent<UIEffectBatch>()->baseOrder = 3;
    Frames(2);
    EXPECT_EQ(particles->sortingOrder, 0);
    late.SetActive(true);
    Frames(1);
    EXPECT_EQ(particles->sortingOrder, 4);
    // Zero serves as a probe: a second handling would write 3 + 1 = 4 again. Switching the node
    // off and on does not make it new to the batch.
    particles->sortingOrder = 0;
    late.SetActive(false);
    Frames(1);
    late.SetActive(true);
    Frames(2);
    EXPECT_EQ(particles->sortingOrder, 0) << "processed once until the pool is emptied";
}

TEST_F(MaskTest, ClipRenderersWaitForTheirRuntimeShader) {
    UIEffectBatch::SetReplaceShader("Clips/Skeleton", "Clips/SkeletonStencil");
    host::GameObject& root = Child("Root");
    auto* clip = Node("Hero", root).AddComponent<host::clips::ClipRenderer>();
    clip->sortingOrder = 7;
    // Plays a clip whose runtime shader has not arrived yet. The batch must go on checking it and
    // not count it as handled, or the swap after the next setMaterial would be missed.
    clip->setMaterial(host::Material::Create(kPlain));
    root.AddComponent<UIEffectBatch>();
    Frames(3);
    // Has to hold even if an earlier test in the process mapped kPlain to kReplaced: the clip is
    // left alone until it has its runtime shader.
    EXPECT_EQ(clip->material()->shader()->name(), kPlain);
    clip->setMaterial(host::Material::Create("Clips/Skeleton"));
    Frames(2);
    EXPECT_EQ(clip->material()->shader()->name(), "Clips/SkeletonStencil");
    EXPECT_EQ(clip->sortingOrder, 7);
}

TEST_F(MaskTest, WeakEffectRecoloursAndDropsShadows) {
    host::GameObject& root = Child("Root");
    auto* rootOutline = root.AddComponent<host::Outline>();
    host::GameObject& kept = Node("Kept", root);
    kept.AddComponent<host::Text>();
    // Preserve keeps its default here, which spares this node's shadow but not the nodes below it.
    kept.AddComponent<UIEffectWeak>();
    auto* keptShadow = kept.AddComponent<host::Shadow>();
    host::GameObject& weak = Node("Weak", kept);
    auto* text = weak.AddComponent<host::Text>();
    auto* marker = weak.AddComponent<UIEffectWeak>();
    marker->Preserve = false;
    marker->WeakColor = {0.5f, 0.5f, 0.5f, 1};
    auto* shadow = weak.AddComponent<host::Shadow>();
    // With true the effects are switched off but stay on their objects. The second call, with
    // false, removes them, which is checked after a frame has passed.
    UIEffectBatch::WeakEffect(&root.transform(), true);
    EXPECT_FALSE(rootOutline->enabled());
    EXPECT_TRUE(keptShadow->enabled()) << "a preserved node is left alone";
    EXPECT_FALSE(shadow->enabled()) << "its children are not";
    EXPECT_FLOAT_EQ(text->color().r, 0.5f);
    UIEffectBatch::WeakEffect(&root.transform(), false);
    Frames(1);
    EXPECT_EQ(weak.GetComponent<host::Shadow>(), nullptr);
    EXPECT_EQ(root.GetComponent<host::Outline>(), nullptr);
}

// Depth d writes bit 1 << (d - 1) and has the id (1 << d) - 1: depths 1, 2 and 3 write 1, 2 and 4
// and have the ids 1, 3 and 7. A mask thus adds its own bit without touching those of its parents,
// while its id holds all the bits from the top mask down to itself.
TEST_F(MaskTest, NestedMasksTakeTheBitsOfTheirDepth) {
    host::GameObject& outer = Box("Outer", *canvasObject, {100, 100}, {0, 0}, {1, 1, 1, 1});
    host::GameObject& middle = Box("Middle", outer, {80, 80}, {0, 0}, {1, 1, 1, 1});
    host::GameObject& inner = Box("Inner", middle, {60, 60}, {0, 0}, {1, 1, 1, 1});
    host::GameObject& leaf = Box("Leaf", inner, {40, 40}, {0, 0}, {1, 1, 1, 1});
    auto* a = outer.AddComponent<UIEffectMask>();
    auto* b = middle.AddComponent<UIEffectMask>();
    auto* c = inner.AddComponent<UIEffectMask>();
    Frames(2);
    EXPECT_EQ(a->m_stencilDepth, 1);
    EXPECT_EQ(b->m_stencilDepth, 2);
    EXPECT_EQ(c->m_stencilDepth, 3);
    EXPECT_FLOAT_EQ(a->StencilID(), 1);
    EXPECT_FLOAT_EQ(b->StencilID(), 3);
    EXPECT_FLOAT_EQ(c->StencilID(), 7);
    EXPECT_FLOAT_EQ(Float(outer, "_StencilWriteMask"), 1);
    EXPECT_FLOAT_EQ(Float(middle, "_StencilWriteMask"), 2);
    EXPECT_FLOAT_EQ(Float(inner, "_StencilWriteMask"), 4);
    EXPECT_FLOAT_EQ(Float(inner, "_StencilReadMask"), 7) << "its own start wrote after its parent's reset";
    // The leaf has no mask of its own: it is tested against all three bits, 1 | 2 | 4 = 7, and its
    // write mask of 0 keeps it from changing them.
    EXPECT_FLOAT_EQ(Float(leaf, "_Stencil"), 7);
    EXPECT_FLOAT_EQ(Float(leaf, "_StencilComp"), 3);
    EXPECT_FLOAT_EQ(Float(leaf, "_StencilReadMask"), 7);
    EXPECT_FLOAT_EQ(Float(leaf, "_StencilWriteMask"), 0);
    host::Transform* unmask = canvasObject->transform().Find("Outer_unmask");
    ASSERT_NE(unmask, nullptr);
    // The mask's bits have to last until its content is drawn, so the node that ends them is the
    // very next sibling, after Outer and all its children.
    EXPECT_EQ(unmask->GetSiblingIndex(), outer.transform().GetSiblingIndex() + 1);
    EXPECT_FLOAT_EQ(MaterialOf(unmask->gameObject()).GetFloat("_StencilOp"), 1);
    ASSERT_NE(unmask->gameObject().GetComponent<host::Canvas>(), nullptr);
    EXPECT_EQ(unmask->gameObject().GetComponent<host::Canvas>()->sortingOrder, 3);
}

TEST_F(MaskTest, DeepMasksReportTheirDepth) {
    host::GameObject* parent = canvasObject;
    std::vector<UIEffectMask*> masks;
    for (int i = 0; i < 9; ++i) {
        parent = &Box("Deep", *parent, {10, 10}, {0, 0}, {1, 1, 1, 1});
        masks.push_back(parent->AddComponent<UIEffectMask>());
    }
    // Announced before the frame runs, because the error is logged while the masks start.
    ExpectError("Depth Cannot Over 8 !!!");
    Frames(1);
    EXPECT_EQ(masks.back()->m_stencilDepth, 9);
    // The ninth mask still gets its bit, 1 << 8 = 256, which is one more than the 255 that eight
    // stencil bits can hold.
    EXPECT_FLOAT_EQ(Float(*parent, "_StencilWriteMask"), 256) << "written at its own start, after its parent's walk";
}

TEST_F(MaskTest, ScriptSetParametersReachTheChildren) {
    host::GameObject& outer = Box("Outer", *canvasObject, {100, 100}, {0, 0}, {1, 1, 1, 1});
    host::GameObject& leaf = Box("Leaf", outer, {40, 40}, {0, 0}, {1, 1, 1, 1});
    auto* mask = outer.AddComponent<UIEffectMask>();
    int calls = 0;
    Frames(1);
    // The count is static and may carry over from other tests, so the checks compare with this
    // reading and not with a fixed number.
    const int32_t counted = UIEffectMask::AccuStencilID();
    // The last argument decides whose values count. With false the mask goes on computing as a
    // root and writes with its whole id, 5; with true it uses the given write mask, 4, stops being
    // a root and leaves the count.
    mask->SetMaskParam(5, 3, 0, 4, 99, false);
    EXPECT_FLOAT_EQ(Float(outer, "_StencilWriteMask"), 5) << "a top mask still computing writes its whole new id";
    EXPECT_FLOAT_EQ(Float(outer, "_Stencil"), 5);
    EXPECT_EQ(UIEffectMask::AccuStencilID(), counted);
    EXPECT_TRUE(mask->isRoot);
    mask->SetMaskParam(5, 3, 0, 4, 99, true);
    EXPECT_EQ(UIEffectMask::AccuStencilID(), counted - 1);
    EXPECT_FALSE(mask->isRoot);
    EXPECT_FLOAT_EQ(Float(leaf, "_Stencil"), 5);
    EXPECT_FLOAT_EQ(Float(leaf, "_StencilReadMask"), 5) << "the six-value form reads with the id";
    EXPECT_FLOAT_EQ(Float(outer, "_StencilWriteMask"), 4);
    // The longer form gives the children values of their own: the leaf gets 9, 8 and 15 and not
    // the mask's 6 and 3. The mask has already left the count, so nothing is taken off a second
    // time.
    mask->SetMaskParam(6, 3, 0, 4, 99, 9, 8, 15, true);
    EXPECT_EQ(UIEffectMask::AccuStencilID(), counted - 1) << "counted once";
    EXPECT_FLOAT_EQ(Float(leaf, "_Stencil"), 9);
    EXPECT_FLOAT_EQ(Float(leaf, "_StencilComp"), 8);
    EXPECT_FLOAT_EQ(Float(leaf, "_StencilReadMask"), 15);
    (void)calls;
    // Writes the given values to the nodes below the mask: the leaf's reference goes from 9 back
    // to 0.
    UIEffectMask::Revert(&outer.transform(), false, true, 0, 8, 0);
    EXPECT_FLOAT_EQ(Float(leaf, "_StencilComp"), 8);
    EXPECT_FLOAT_EQ(Float(leaf, "_Stencil"), 0);
}

TEST_F(MaskTest, DisabledMasksWriteNoStencil) {
    host::GameObject& outer = Box("Outer", *canvasObject, {100, 100}, {0, 0}, {1, 1, 1, 1});
    host::GameObject& leaf = Box("Leaf", outer, {40, 40}, {0, 0}, {1, 1, 1, 1});
    // The mask is already awake when the flag is cleared, so what it wrote on waking remains. The
    // part that runs with the first frame sees the flag and sets no stencil id.
    outer.AddComponent<UIEffectMask>()->enableMask = false;
    Frames(1);
    EXPECT_FALSE(MaterialOf(leaf).HasProperty("_Stencil"));
    EXPECT_FALSE(MaterialOf(outer).HasProperty("_Stencil"));
    EXPECT_FLOAT_EQ(Float(outer, "_StencilComp"), 1) << "the wake values stay";
}

// A grid of 3 x 3 cells over a 300-wide area, with four tile sprites.
class RevealGridTest : public MaskTest {
protected:
    // Tile indexes run from 0 to 3, so a count below 4 leaves the higher ones without a sprite,
    // which one test relies on.
    MaskStencil& Grid(host::GameObject& parent, int32_t sprites = 4) {
        host::GameObject& o = Node("Grid", parent);
        Rect(o).setSizeDelta({300, 300});
        o.AddComponent<host::Image>();
        o.AddComponent<host::Button>();
        host::GameObject& base = Box("Base", o, {300, 300}, {0, 0}, {1, 1, 1, 1});
        host::GameObject& target = Box("Target", o, {300, 300}, {0, 0}, {1, 0, 0, 1});
        host::GameObject& tiles = Node("Tiles", o);
        host::GameObject& lines = Node("Lines", o);
        auto* grid = o.AddComponent<MaskStencil>();
        grid->baseImage = base.GetComponent<host::Image>();
        grid->targetImage = target.GetComponent<host::Image>();
        grid->maskContent = &Rect(tiles);
        grid->lineContent = &Rect(lines);
        auto texture = std::make_shared<host::Texture>(120, 120);
        for (int32_t i = 0; i < sprites; ++i) {
            grid->maskSprites.push_back(std::make_shared<host::Sprite>(texture, host::Rect{0, 0, 120, 120}));
        }
        grid->lineTex = texture;
        grid->mask_width = 100;
        grid->mask_sx = 10;
        grid->mask_sy = 10;
        // The component was added while its fields were still empty, so Awake is called by hand
        // once the images, contents and sprites are in place.
        grid->Awake();
        return *grid;
    }
};

TEST_F(RevealGridTest, NineClicksUncoverEveryCellThenNothing) {
    MaskStencil& grid = Grid(*canvasObject);
    grid.Init({120, 120}, 3, 3);
    EXPECT_FLOAT_EQ(grid.Mask_Scale(), 1.0f);
    // The spacing is the width of 300 over 3 columns. It equals mask_width, which fits the scale
    // of 1 above.
    EXPECT_FLOAT_EQ(grid.mask_spacing, 100.0f);
    ASSERT_EQ(grid.listMaskPos.size(), 9u);
    // Positions count from the grid's centre. Half a cell in from the left is 50 - 150 = -100, and
    // the top row lies two cells above the bottom one: -100 + 200 = 100.
    EXPECT_EQ(grid.listMaskPos[0], glm::vec2(50 - 150, 50 - 150 + 200)) << "top-left cell";
    EXPECT_EQ(grid.lineContent->childCount(), 9);
    std::vector<int32_t> indexes;
    for (int i = 0; i < 10; ++i) {
        // Read before the click, which moves on to the next cell. The tenth click finds no cell
        // left and must change nothing, so its index is dropped before the comparison.
        indexes.push_back(grid.NextSpriteIndex());
        grid.OnClick();
    }
    indexes.pop_back();
    EXPECT_EQ(indexes, (std::vector<int32_t>{0, 2, 2, 0, 2, 2, 3, 1, 1}));
    EXPECT_EQ(grid.mask_count, 9);
    EXPECT_EQ(grid.maskContent->childCount(), 9);
    EXPECT_FLOAT_EQ(grid.maskMaterial->GetFloat("_StencilOp"), 1);
    grid.SetStencil(3, 2);
    EXPECT_FLOAT_EQ(grid.maskMaterial->GetFloat("_Stencil"), 3) << "tiles share one material";
    EXPECT_FLOAT_EQ(grid.baseImage->material()->GetFloat("_StencilWriteMask"), 2);
    // A second Init starts over: the count is back at 0, the old tiles are gone a frame later and
    // the lines number 2 x 2 = 4 in place of 9.
    grid.Init({120, 120}, 2, 2);
    Frames(1);
    EXPECT_EQ(grid.mask_count, 0);
    EXPECT_EQ(grid.maskContent->childCount(), 0);
    EXPECT_EQ(grid.lineContent->childCount(), 4);
}

TEST_F(RevealGridTest, AMissingSpriteStopsTheGridAtThatCell) {
    MaskStencil& grid = Grid(*canvasObject, 1);
    grid.Init({120, 120}, 3, 3);
    // The first cell uses sprite 0, the only one there is. The second needs sprite 2, so no tile
    // is added, the count stays at 1 and the third click gets no further.
    grid.OnClick();
    grid.OnClick();
    grid.OnClick();
    EXPECT_EQ(grid.mask_count, 1);
}

TEST_F(RevealGridTest, UnderAMaskTheGridKeepsItsOwnStencilFrameAfterFrame) {
    host::GameObject& outer = Box("Outer", *canvasObject, {400, 400}, {0, 0}, {1, 1, 1, 1});
    MaskStencil& grid = Grid(outer);
    auto* mask = outer.AddComponent<UIEffectMask>();
    Frames(1);
    grid.Init({120, 120}, 3, 3);
    // The mask above holds bit 1, so the grid takes the next one: its write mask is 2 and its id 1
    // | 2 = 3.
    EXPECT_FLOAT_EQ(grid.stencilID, 3);
    EXPECT_FLOAT_EQ(grid.writeMask, 2);
    for (int i = 0; i < 9; ++i) {
        grid.OnClick();
        // Twenty frames after each click give the mask's walks many chances to reach the grid. If
        // they went into it, the picture would take the mask's id of 1 in place of 3.
        Frames(20);
    }
    EXPECT_EQ(grid.mask_count, 9);
    EXPECT_FLOAT_EQ(grid.targetImage->material()->GetFloat("_StencilComp"), 3);
    EXPECT_FLOAT_EQ(grid.targetImage->material()->GetFloat("_Stencil"), 3) << "later walks stop at the grid";
    EXPECT_FLOAT_EQ(grid.baseImage->material()->GetFloat("_StencilComp"), 1);
    EXPECT_FLOAT_EQ(grid.maskMaterial->GetFloat("_StencilComp"), 8);
    mask->SetMaskParam(1, 3, 0, 1, 1, false);
    EXPECT_FLOAT_EQ(grid.stencilID, 3) << "a fresh walk sets the grid up again";
    host::GameObject& nested = Box("Nested", outer, {50, 50}, {0, 0}, {1, 1, 1, 1});
    // The outer mask and the grid hold bits 1 and 2, so this mask takes 4 and its id is 1 | 2 | 4
    // = 7, although the grid is its sibling and not its parent.
    auto* inner = nested.AddComponent<UIEffectMask>();
    Frames(2);
    EXPECT_FLOAT_EQ(inner->StencilID(), 7) << "a grid met earlier takes one more bit";
}

TEST_F(MaskTest, NestedMasksClipWhatTheyHoldAndNothingElse) {
    UseDevice();
    // The canvas is seen by a camera, so that world renderers draw between its content and the unmasks.
    // Canvas units are pixels here, the origin at the centre. Three nested masks, each shifted right of its parent,
    // holding bars, a line of text and a world sprite that would cross the whole screen unclipped.
    auto* camera = Child("Camera", nullptr).AddComponent<host::Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    canvas->renderMode = host::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    host::GameObject& a = Box("A", *canvasObject, {160, 160}, {-20, 0}, {1, 1, 1, 1});
    host::GameObject& b = Box("B", a, {100, 100}, {20, 0}, {1, 1, 1, 1});
    // Positions add up down the tree: A is centred at -20, B at 0 and C at 40. Their left and
    // right edges all differ, so the place of a cut tells which mask made it.
    host::GameObject& c = Box("C", b, {100, 60}, {40, 0}, {1, 1, 1, 1});
    Box("BarA", a, {400, 10}, {20, 60}, {1, 0, 0, 1});
    Box("BarC", c, {400, 10}, {-10, 0}, {0, 1, 0, 1});
    Box("After", *canvasObject, {400, 10}, {0, -90}, {0, 0, 1, 1});
    host::GameObject& words = Node("Words", c);
    Rect(words).setSizeDelta({400, 24});
    Rect(words).setAnchoredPosition({-10, 18});
    auto* text = words.AddComponent<host::Text>();
    text->setFontSize(20);
    text->setAlignment(host::TextAnchor::MiddleCenter);
    text->setHorizontalOverflow(host::HorizontalWrapMode::Overflow);
    text->setVerticalOverflow(host::VerticalWrapMode::Overflow);
    text->setColor({1, 1, 0, 1});
    text->setText("IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII");
    host::GameObject& spriteObject = Node("Sprite", c);
    spriteObject.transform().setLocalPosition({-10, -18, 0});
    spriteObject.transform().setLocalScale({400, 10, 1});
    auto* sprite = spriteObject.AddComponent<host::SpriteRenderer>();
    // The sprite is one unit wide and high, so the scale of 400 x 10 set above is also its size in
    // canvas units.
    sprite->sprite = std::make_shared<host::Sprite>(host::Texture::White(), host::Rect{0, 0, 1, 1}, glm::vec4(0.0f),
                                                    glm::vec2(0.5f), 1.0f);
    sprite->color = {1, 0, 1, 1};
    auto* maskA = a.AddComponent<UIEffectMask>();
    auto* maskB = b.AddComponent<UIEffectMask>();
    auto* maskC = c.AddComponent<UIEffectMask>();
    Frames(2);
    EXPECT_FLOAT_EQ(maskA->StencilID(), 1);
    EXPECT_FLOAT_EQ(maskB->StencilID(), 3);
    EXPECT_FLOAT_EQ(maskC->StencilID(), 7);
    host::Presenter::DrawFrame(*device_);
    // The picture is there to look at; no check reads it.
    device_->Capture("/tmp/vossel-nested-masks.png");
    auto px = [&](int32_t x, int32_t y) { return Pixel(kSize / 2 + x, kSize / 2 + y); };
    // Text and sprite: shown from -10 to 50 (inside all three masks), nowhere else along their rows.
    auto rowHas = [&](int32_t y0, int32_t y1, int32_t x0, int32_t x1, uint32_t colour) {
        int32_t count = 0;
        for (int32_t y = y0; y <= y1; ++y) {
            for (int32_t x = x0; x <= x1; ++x) {
                // Alpha is left out of the comparison. Blended pixels at the edges of glyphs do
                // not match the pure colour, so visible text is checked by a minimum count and
                // clipped text by a count of zero.
                count += (px(x, y) & 0xFFFFFF00u) == colour ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(rowHas(10, 26, -10, 49, 0xFFFF0000u), 40) << "the text inside all three masks";
    EXPECT_EQ(rowHas(10, 26, -100, -12, 0xFFFF0000u), 0) << "cut on the left by the innermost";
    EXPECT_EQ(rowHas(10, 26, 52, 99, 0xFFFF0000u), 0) << "cut on the right by the middle mask";
    EXPECT_EQ(px(0, -18), 0xFF00FFFFu) << "the world sprite inside all three";
    EXPECT_EQ(px(45, -18), 0xFF00FFFFu);
    EXPECT_EQ(rowHas(-20, -16, 52, 99, 0xFF00FF00u), 0) << "cut by the middle mask";
    EXPECT_EQ(rowHas(-20, -16, -100, -12, 0xFF00FF00u), 0) << "and by the innermost";
    // A spans x -100..60, B -50..50 and C -10..90: what C holds shows from -10 to 50.
    EXPECT_EQ(px(-90, 60), 0xFF0000FFu) << "the outer bar inside its mask";
    EXPECT_EQ(px(55, 60), 0xFF0000FFu);
    EXPECT_NE(px(65, 60), 0xFF0000FFu) << "and cut at the mask's right edge";
    EXPECT_NE(px(-105, 60), 0xFF0000FFu) << "and its left edge";
    EXPECT_EQ(px(-5, 0), 0x00FF00FFu) << "the inner bar inside all three";
    EXPECT_EQ(px(45, 0), 0x00FF00FFu);
    EXPECT_NE(px(55, 0), 0x00FF00FFu) << "cut by the middle mask, though inside the outer and the inner";
    EXPECT_NE(px(-15, 0), 0x00FF00FFu) << "cut on the left by the innermost";
    EXPECT_EQ(px(-95, -90), 0x0000FFFFu) << "a later sibling is not clipped";
    EXPECT_EQ(px(95, -90), 0x0000FFFFu);
}

TEST_F(MaskTest, EveryShaderCompiles) {
    UseDevice();
    const char* names[] = {
        "UI/stencil_mask_etc1",      "UI/stencil_mask", "UI/scissor_rect",      "UI/ui_outline_etc1",
        "UI/ui_outline_bottom_etc1", "UI/CCircle",      "UI/FocusMask",         "UI/MaskImage",
        "UI/SkeletonMask",           "UI/EmojiText",    "UI/AtlasResolver",     "UI/AtlasResolverTile",
        "UI/JigsawPicture",          "UI/CornerLine",   "UI/ColorRay",          "UI/scratch",
        "Custom/WaterWave2",         "Clips/Skeleton",  "Clips/SkeletonStencil"};
    float x = -90;
    for (const char* name : names) {
        // Steps of 9 keep the boxes, 8 wide, apart: the 19 centres run from -81 to 81, inside the
        // 200-pixel screen.
        host::GameObject& o = Box(name, *canvasObject, {8, 8}, {x += 9, 0}, {1, 1, 1, 1});
        o.GetComponent<host::Image>()->setMaterial(host::Material::Create(name));
    }
    Frames(1);
    host::Presenter::DrawFrame(*device_);
    // The corner lies outside the row of boxes, so this reads the alpha of the background after a
    // frame with all the materials in it.
    EXPECT_EQ(Pixel(0, 0) & 0xFFu, 0xFFu);
}

TEST_F(MaskTest, SixteenBitTexturesDrawAtFourBitsAChannel) {
    UseDevice();
    auto texture = std::make_shared<host::Texture>(2, 1, host::Texture::Format::RGBA4444);
    // Keeps the two texels from blending: the left one fills pixels 50 to 100 and the right one
    // 100 to 150, each probed well inside.
    texture->setFilter(host::Texture::Filter::Nearest);
    texture->SetPixel(0, 0, 0xFF0000FFu);
    texture->SetPixel(1, 0, 0x123456FFu);
    host::GameObject& o = Node("Surface", *canvasObject);
    Rect(o).setSizeDelta({100, 100});
    o.AddComponent<host::RawImage>()->setTexture(texture);
    Frames(1);
    host::Presenter::DrawFrame(*device_);
    EXPECT_EQ(Pixel(60, 100), 0xFF0000FFu);
    // A byte is cut to four bits and spread over eight again: 0x12 becomes 1 and reads as 0x11,
    // 0x34 reads as 0x33 and 0x56 as 0x55.
    EXPECT_EQ(Pixel(140, 100), 0x113355FFu) << "uploaded as four bits a channel";
}

TEST_F(MaskTest, CornerLinesDrawWhereTheirMeshLiesOnScaledObjects) {
    UseDevice();
    // Two lines across, 8 wide (a half-width of 5 with the feather), on objects at the screen's centre: one at
    // full size 40 above it, one at half size 160 (local) below it. Canvas units are pixels here.
    auto line = [&](const char* name, float y, float scale) {
        host::GameObject& o = Node(name, *canvasObject);
        Rect(o).setSizeDelta({200, 200});
        o.transform().setLocalScale({scale, scale, 1});
        o.AddComponent<host::Image>()->setMaterial(host::Material::Create("UI/CornerLine"));
        auto* corner = o.AddComponent<CornerLine>();
        corner->LineColor = {0, 0, 1, 1};
        corner->LineWidth = 8;
        corner->AddLine({-100, y, 0}, CornerLine::End_V, {}, {0, 0}, {100, y, 0}, CornerLine::End_V, {}, {0, 0},
                        CornerLine::kRebuild);
    };
    line("Whole", 40, 1.0f);
    line("Half", -160, 0.5f);
    Frames(2);
    host::Presenter::DrawFrame(*device_);
    auto blue = [&](int32_t y) { return (Pixel(kSize / 2, kSize / 2 + y) & 0xFFFFFF00u) == 0x0000FF00u; };
    // The line covers 35 to 45, so 43 is still inside it and 47 is not.
    EXPECT_TRUE(blue(40) && blue(43)) << "5 either side at full size";
    EXPECT_FALSE(blue(47));
    EXPECT_TRUE(blue(-80)) << "the half-size line where its mesh lies, 80 pixels down";
    // The object's scale acts on place and thickness alike: -160 * 0.5 = -80 and 5 * 0.5 = 2.5, so
    // pixels 4 away on either side stay clear.
    EXPECT_FALSE(blue(-84) || blue(-76)) << "and half as thick";
}

TEST_F(MaskTest, EmojiTextDrawsItsEmojiFromTheAtlas) {
    UseDevice();
    host::RegisterAssetTypes();
    // Comes before the text is made, so that an index left from earlier in the process is not used
    // for it.
    EmojiText::ForgetIndex();
    auto atlas = host::Texture::Load((host::BuiltinAssets::Instance().root() / "art/temoji.png").string());
    ASSERT_TRUE(atlas) << "the packed emoji sheet";
    host::GameObject& o = Node("Emoji", *canvasObject);
    Rect(o).setSizeDelta({180, 80});
    auto* text = o.AddComponent<EmojiText>();
    auto material = host::Material::Create("UI/EmojiText");
    material->SetTexture("_EmojiTex", atlas);
    text->setMaterial(material);
    text->setFontSize(60);
    text->setAlignment(host::TextAnchor::MiddleCenter);
    text->setColor({1, 1, 1, 1});
    text->setText("<quad name=smile size=60 width=1>");
    Frames(2);
    host::Presenter::DrawFrame(*device_);
    device_->Capture("/tmp/vossel-emoji-text.png");
    // The test takes the emoji's place from the mesh and does not assume where the layout puts it.
    // Both corners start beyond any vertex, so the first one replaces them. For a quad from -30 to
    // 30 the probe is at -15, a quarter of the width left of the middle, which is pixel 85.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const host::UIVertex& v : text->mesh()) {
        lo = glm::min(lo, glm::vec2(v.position)), hi = glm::max(hi, glm::vec2(v.position));
    }
    const glm::vec2 middle = (lo + hi) * 0.5f;
    // The face's cheek, left of its middle: the smile's yellow.
    EXPECT_EQ(Pixel(kSize / 2 + static_cast<int32_t>(middle.x - (hi.x - lo.x) * 0.25f),
                    kSize / 2 + static_cast<int32_t>(middle.y)) &
                  0xFFFFFF00u,
              0xFFD93D00u);
}

TEST_F(MaskTest, RevealTilesCutThePictureCellByCell) {
    UseDevice();
    // A 150-wide grid of 3 x 3 cells at the centre; base, tiles, then the picture, in drawing order.
    host::GameObject& o = Node("Grid", *canvasObject);
    Rect(o).setSizeDelta({150, 150});
    o.AddComponent<host::Button>();
    host::GameObject& base = Box("Base", o, {150, 150}, {0, 0}, {1, 1, 1, 1});
    // Made between Base and Target, so the tiles are drawn before the picture. They have to mark
    // the stencil first, because the picture is tested against their marks when it is drawn.
    host::GameObject& tiles = Node("Tiles", o);
    host::GameObject& target = Box("Target", o, {150, 150}, {0, 0}, {1, 0, 0, 1});
    auto* grid = o.AddComponent<MaskStencil>();
    grid->baseImage = base.GetComponent<host::Image>();
    grid->targetImage = target.GetComponent<host::Image>();
    grid->maskContent = &Rect(tiles);
    auto opaque = std::make_shared<host::Texture>(50, 50);
    for (int32_t y = 0; y < 50; ++y) {
        for (int32_t x = 0; x < 50; ++x) {
            // Each texel is opaque, so a tile covers its cell completely and the middle of the
            // cell is a fair probe.
            opaque->SetPixel(x, y, 0xFFFFFFFFu);
        }
    }
    for (int i = 0; i < 4; ++i) {
        grid->maskSprites.push_back(std::make_shared<host::Sprite>(opaque, host::Rect{0, 0, 50, 50}));
    }
    grid->mask_width = 50;
    grid->Awake();
    grid->Init({50, 50}, 3, 3);
    auto draw = [&] {
        // The frame runs before the drawing, so that changes made by a click are in the picture
        // that red reads.
        Frames(1);
        host::Presenter::DrawFrame(*device_);
    };
    // Cell middles in pixels: columns at x 50, 100, 150; rows from the top at y 150, 100, 50.
    auto red = [&](int32_t column, int32_t row) { return Pixel(50 + 50 * column, 150 - 50 * row) == 0xFF0000FFu; };
    draw();
    EXPECT_TRUE(red(0, 0) && red(2, 2)) << "the whole picture before any click";
    grid->OnClick();
    draw();
    // One click may change one cell only: the top left goes, while its neighbour in the next
    // column stays red.
    EXPECT_FALSE(red(0, 0)) << "the first cell uncovered";
    EXPECT_TRUE(red(1, 0));
    // Starts at 1 because the first cell is already done; eight more clicks make nine, one for
    // each cell.
    for (int i = 1; i < 9; ++i) {
        grid->OnClick();
    }
    Frames(30);
    draw();
    device_->Capture("/tmp/vossel-reveal-grid.png");
    for (int32_t c = 0; c < 3; ++c) {
        for (int32_t r = 0; r < 3; ++r) {
            EXPECT_FALSE(red(c, r)) << "cell " << c << ", " << r;
        }
    }
}

}  // namespace
}  // namespace ui
