#include "host/render/DrawList.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <limits>

namespace host {
namespace {

TEST(DrawListTest, PlacesFadesAndMasksChannelsWhileBatchingNeighbours) {
    UIVertex v = UIVertex::Make({1, 2, 0}, Color32{255, 255, 255, 200}, {0.5f, 0.5f});
    v.uv1 = glm::vec4(7);
    v.normal = glm::vec3(3);
    const UIVertexList mesh(6, v);
    auto texture = std::make_shared<Texture>(1, 1);
    DrawList list;
    DrawList::Item item;
    item.vertices = &mesh;
    item.texture = texture;
    item.toTarget = glm::translate(glm::mat4(1.0f), glm::vec3(10, 20, 0));
    item.alpha = 0.5f;
    item.channels = kChannelNormal;  // uv1 is not switched on
    list.Add(item);
    item.alpha = 1.0f;
    item.channels = kAllChannels;
    list.Add(item);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].vertexCount, 12u);
    const UIVertex& faded = list.vertices()[0];
    EXPECT_EQ(faded.position, glm::vec3(11, 22, 0));
    EXPECT_EQ(faded.color.a, 100);
    EXPECT_EQ(faded.uv1, glm::vec4(0));
    EXPECT_EQ(faded.normal, glm::vec3(3));
    EXPECT_EQ(list.vertices()[6].uv1, glm::vec4(7));
    // Another clip, texture or material starts a batch; nothing visible adds nothing.
    item.clip = Rect{0, 0, 5, 5};
    list.Add(item);
    item.clip.reset();
    item.texture = nullptr;
    list.Add(item);
    item.alpha = 0.0f;
    list.Add(item);
    EXPECT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.vertices().size(), 24u);
}

// A mesh joins an earlier batch of its texture only when nothing drawn in between overlaps it, so the picture stays
// the one the order of the calls draws.
// Colours come from scripts, which can hand over any number: each byte stays defined and in range.
TEST(DrawListTest, ColourBytesHoldOutOfRangeAndNotANumber) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(Color32::From(Color{nan, -3.0f, 7.0f, 0.5f}), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(Color32::From(Color{1.0f, 0.0f, 0.2f, 1.0f}), (Color32{255, 0, 51, 255}));
}

TEST(DrawListTest, AMeshJoinsAnEarlierBatchOnlyPastMeshesThatDoNotCoverIt) {
    const UIVertexList quad{UIVertex::Make({0, 0, 0}, Color32{}, {}), UIVertex::Make({10, 0, 0}, Color32{}, {}),
                            UIVertex::Make({10, 10, 0}, Color32{}, {}), UIVertex::Make({0, 10, 0}, Color32{}, {})};
    auto node = std::make_shared<Texture>(1, 1);
    auto number = std::make_shared<Texture>(1, 1);
    DrawList list;
    const auto add = [&](const std::shared_ptr<Texture>& texture, float x, float y) {
        DrawList::Item item;
        item.vertices = &quad;
        item.texture = texture;
        item.toTarget = glm::translate(glm::mat4(1.0f), glm::vec3(x, y, 0));
        list.Add(item);
    };
    // Nodes with their numbers on them, along a path: two draw calls.
    for (int i = 0; i < 5; ++i) {
        add(node, static_cast<float>(i) * 20, 0);
        add(number, static_cast<float>(i) * 20 + 2, 2);
    }
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].texture, node);
    EXPECT_EQ(list.batches()[0].vertexCount, 20u);
    EXPECT_EQ(list.vertices()[4].position, glm::vec3(20, 0, 0)) << "the second node follows the first";
    EXPECT_EQ(list.batches()[1].firstVertex, 20u);
    // A node over a number is drawn after it, and the next node joins that last batch.
    add(node, 4, 4);
    add(node, 90, 0);
    ASSERT_EQ(list.batches().size(), 3u);
    EXPECT_EQ(list.batches()[2].texture, node);
    EXPECT_EQ(list.batches()[2].vertexCount, 8u);
    EXPECT_EQ(list.vertices().size(), 48u);
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(list.batches().empty());
}

// What a crowded frame grew is given back once a stretch of frames draws far less, out of order too, and the
// frames after it still draw what they are given; a list that keeps drawing as much keeps its room.
TEST(DrawListTest, StorageGrownForACrowdedFrameGoesBackAfterIt) {
    auto atlas = std::make_shared<Texture>(1, 1);
    auto other = std::make_shared<Texture>(1, 1);
    const UIVertexList crowd(6000, UIVertex::Make({0, 0, 0}, Color32{}, {0, 0}));
    const UIVertexList quad(6, UIVertex::Make({1, 1, 0}, Color32{}, {0, 0}));
    DrawList list;
    DrawList::Item item;
    // Three batches, the third joining the first: every batch keeps vertices of its own.
    const auto crowded = [&] {
        list.Clear();
        for (const auto& texture : {atlas, other, atlas}) {
            item.vertices = &crowd;
            item.texture = texture;
            item.toTarget = glm::translate(glm::mat4(1.0f), glm::vec3(texture == other ? 100 : 0, 0, 0));
            list.Add(item);
        }
        ASSERT_EQ(list.batches().size(), 2u);
    };
    crowded();
    const size_t grown = list.vertices().capacity();
    ASSERT_GE(grown, 3u * crowd.size());
    for (int frame = 0; frame < RecentPeak::kFrames + 1; ++frame) {
        crowded();
    }
    EXPECT_GE(list.vertices().capacity(), 3u * crowd.size()) << "a busy screen lost its room";
    for (int frame = 0; frame < 2 * RecentPeak::kFrames; ++frame) {
        list.Clear();
        item.vertices = &quad;
        item.texture = atlas;
        item.toTarget = glm::mat4(1.0f);
        list.Add(item);
    }
    EXPECT_LT(list.vertices().capacity(), 100u);
    ASSERT_EQ(list.vertices().size(), 6u);
    EXPECT_EQ(list.vertices()[0].position, glm::vec3(1, 1, 0));
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].vertexCount, 6u);
}

}  // namespace
}  // namespace host
