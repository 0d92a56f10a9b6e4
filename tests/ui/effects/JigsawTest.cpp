/*
 * Checks the jigsaw grid and its pieces on a small object tree built by hand. The fixture makes
 * only cell 0 and one connector of each kind, under the names that the tests look up by path; Init
 * brings up the rest. Results are read from the tree itself: which nodes are on, where they sit
 * and what the pieces put in their vertices.
 */
#include "host/graph/World.h"
#include "host/widgets/Image.h"
#include "host/widgets/WidgetFixture.h"
#include "ui/effects/FlexibleJigsaw.h"
#include "ui/effects/Register.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

class JigsawTest : public host::testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RegisterEffectClasses();
    }
    host::GameObject& Node(const char* name, host::GameObject& parent) { return Child(name, &parent.transform()); }
    host::GameObject& Piece(const char* name, host::GameObject& parent) {
        host::GameObject& o = Node(name, parent);
        Rect(o).setSizeDelta({60, 60});
        o.AddComponent<host::Image>();
        o.AddComponent<JigsawSelector>();
        return o;
    }
    // A 600 x 400 grid with its cell and connector templates.
    FlexibleJigsaw& Grid() {
        host::GameObject& o = Child("Jigsaw");
        Rect(o).setSizeDelta({600, 400});
        host::GameObject& cells = Node("node_sels", o);
        host::GameObject& cell = Node("node_sel0", cells);
        // The pivot is the top left corner, so positions count from there: in a 3 x 2 grid of 200
        // x 200 cells, cell 4 is column 1, row 1 and sits at (200, -200).
        Rect(cell).setPivot({0, 1});
        for (const char* name : {"img_base", "img_sel1", "img_sel2"}) {
            Piece(name, cell);
        }
        for (const char* name : {"img_recover1", "img_recover2"}) {
            Node(name, cell).AddComponent<host::Image>();
        }
        host::GameObject& mask = Node("img_mask", o);
        mask.AddComponent<host::Image>();
        for (const char* connector : {"linev0", "lineh0"}) {
            host::GameObject& line = Node(connector, mask);
            float x = 0;
            for (const char* part : {"img_lineb1", "img_line1", "img_lineb2", "img_line2"}) {
                host::GameObject& p = Node(part, line);
                Rect(p).setAnchoredPosition({x += 2, 0});
                Rect(p).setSizeDelta({4, 10});
            }
        }
        return *o.AddComponent<FlexibleJigsaw>();
    }
    static bool On(host::GameObject& grid, const std::string& path) {
        host::Transform* t = grid.transform().Find(path);
        // A missing node also counts as off. Only the node's own switch is read, so an inactive
        // parent does not change the answer.
        return t && t->gameObject().activeSelf();
    }
};

TEST_F(JigsawTest, CellsShowTheTabsOfTheirNeighbours) {
    FlexibleJigsaw& grid = Grid();
    host::GameObject& o = grid.gameObject();
    Frames(1);
    grid.Init(0, 2);
    EXPECT_TRUE(grid.listSelectors.empty());
    auto flat = host::GameObject::Create("Flat");
    auto* unplaced = flat->AddComponent<FlexibleJigsaw>();
    unplaced->Init(3, 2);
    EXPECT_TRUE(unplaced->listSelectors.empty()) << "no rectangle to lay out in";
    // The values agree with a full size at 3 columns by 2 rows, the tighter side deciding: 6
    // columns give 3 / 6 = 0.5, and 4 rows give 2 / 4 = 0.5 although 2 columns would fit.
    EXPECT_FLOAT_EQ(FlexibleJigsaw::PieceScale(3, 2), 1);
    EXPECT_FLOAT_EQ(FlexibleJigsaw::PieceScale(6, 2), 0.5f);
    EXPECT_FLOAT_EQ(FlexibleJigsaw::PieceScale(2, 4), 0.5f);
    grid.Init(3, 2);
    ASSERT_EQ(grid.listSelectors.size(), 6u);
    EXPECT_TRUE(On(o, "node_sels/node_sel4/img_sel1"));
    EXPECT_TRUE(On(o, "node_sels/node_sel4/img_sel2"));
    EXPECT_TRUE(On(o, "node_sels/node_sel4/img_recover1"));
    EXPECT_FALSE(On(o, "node_sels/node_sel4/img_recover2"));
    EXPECT_EQ(Rect(*&o.transform().Find("node_sels/node_sel4")->gameObject()).anchoredPosition(), glm::vec2(200, -200));
    EXPECT_TRUE(On(o, "img_mask/linev1"));
    // Connectors carry the number of their cell: cell 2 ends row 0, so linev2 stays off while
    // lineh2, towards the row below, is on.
    EXPECT_FALSE(On(o, "img_mask/linev2")) << "no border right of the last column";
    EXPECT_TRUE(On(o, "img_mask/lineh2"));
    grid.SetMask(6, true, 0, true);  // out of range
    grid.SetMask(0, true, 0, true);
    EXPECT_TRUE(On(o, "node_sels/node_sel0/img_sel2")) << "cell 0's right tab";
    EXPECT_FALSE(On(o, "node_sels/node_sel1/img_recover1")) << "cell 1's left recover";
    grid.SetMask(1, true, 0, true);
    EXPECT_FALSE(On(o, "node_sels/node_sel0/img_sel2")) << "covered by its revealed neighbour";
    grid.SetMask(1, false, 0, true);
    EXPECT_FALSE(On(o, "node_sels/node_sel1/img_base")) << "hiding switches the pieces off";
}

TEST_F(JigsawTest, ReinitialisingReusesCellsAtAHalfScale) {
    FlexibleJigsaw& grid = Grid();
    host::GameObject& o = grid.gameObject();
    Frames(1);
    grid.Init(3, 2);
    host::Transform* first = o.transform().Find("node_sels/node_sel1");
    // Twice the columns halve the cell width, 600 / 6 = 100; the height stays at 400 / 2 = 200.
    grid.Init(6, 2);
    EXPECT_EQ(grid.listSelectors.size(), 12u);
    // The same pointer shows that the cell was changed in place and not made anew.
    EXPECT_EQ(o.transform().Find("node_sels/node_sel1"), first);
    EXPECT_FLOAT_EQ(o.transform().Find("node_sels/node_sel1/img_sel1")->localScale().x, 0.5f);
    EXPECT_EQ(Rect(first->gameObject()).sizeDelta(), glm::vec2(100, 200));
    grid.Init(2, 1);
    EXPECT_EQ(grid.listSelectors.size(), 2u);
    EXPECT_FALSE(On(o, "node_sels/node_sel2")) << "surplus cells off";
    EXPECT_FALSE(On(o, "img_mask/lineh0")) << "one row: no horizontal connector";
    EXPECT_TRUE(On(o, "img_mask/linev0"));
    grid.Init(1, 2);
    EXPECT_FALSE(On(o, "img_mask/linev0")) << "one column: no vertical connector";
}

TEST_F(JigsawTest, SelectorsFadeAndPackTheirPlace) {
    host::GameObject& cell = Child("Cell");
    Rect(cell).setSizeDelta({200, 100});
    Rect(cell).setAnchoredPosition({50, -20});
    host::GameObject& piece = Piece("Piece", cell);
    Rect(piece).setAnchoredPosition({10, 5});
    piece.transform().setLocalEulerAngles({0, 0, 90});
    auto* selector = piece.GetComponent<JigsawSelector>();
    auto* image = piece.GetComponent<host::Image>();
    Frames(1);
    ASSERT_FALSE(image->mesh().empty());
    EXPECT_NEAR(image->mesh()[0].uv3.x, 1.5707963f, 1e-6);
    // The place is packed as x = 50 + 10 = 60 and y = -20 - 100 + 5 = -115, with the cell's height
    // of 100 taken off, followed by the piece's own size of 60 x 60.
    EXPECT_EQ(image->mesh()[0].uv2, glm::vec4(60, -20 - 100 + 5, 60, 60));
    selector->SetAlpha(0.3f, -1);
    EXPECT_FLOAT_EQ(image->color().a, 1);
    selector->SetAlpha(0.3f, 0);
    EXPECT_FLOAT_EQ(image->color().a, 0.3f);
    selector->SetAlpha(0.9f, 2);
    // The fade starts from the current 0.3. Sixty frames of 1/60 s are half of its 2 s, so alpha
    // stands at 0.3 + 0.6 / 2 = 0.6.
    for (int i = 0; i < 60; ++i) {
        host::World::Instance().Frame(1.0 / 60);
    }
    EXPECT_NEAR(image->color().a, 0.6f, 1e-3);
    selector->SetAlpha(0.2f, 0);
    Frames(5);
    EXPECT_FLOAT_EQ(image->color().a, 0.2f) << "an immediate alpha ends the fade";
}

}  // namespace
}  // namespace ui
