#pragma once

#include "host/graph/Component.h"
#include "host/graph/Object.h"
#include "host/tween/Tween.h"
#include "host/widgets/Image.h"
#include "puzzle/rules/CellState.h"
#include "puzzle/services/LevelData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace host {
class Sprite;
namespace script {
template <typename T>
class Class;
}
}  // namespace host

namespace minigame_6 {

// One square of the puzzle: a board cell, or one cell of a tray piece. It keeps the cell's game state and
// all its looks. State and look change in the call; a sprite that is still loading lands later, and only on
// the look that asked for it: a sprite of a look that has been replaced by then is dropped.
class ObstacleBox;
class ObstacleBubble;

class CubeItem : public host::Component {
public:
    using SpritePtr = std::shared_ptr<host::Sprite>;
    static void Describe(host::script::Class<CubeItem>& c);

    void Awake() override { InitComponent(); }
    // Finds the looks among the children and hides all of them but the colour image.
    void InitComponent();

    // Filling and emptying.
    void SetOccupy(int32_t colorIndex, SpritePtr sprite, bool star, bool anim);
    void Hide();
    void BreakCube(int32_t colorIndex);
    void ResetUI(SpritePtr sprite);
    void AddGem(int32_t gemIndex);
    // The same looks in a block colour (1..8) whose sprite this cell asks for itself.
    void SetOccupyColour(int32_t colorIndex, bool star, bool anim);
    void ResetUIColour(int32_t colorIndex);
    void SetPreShowColour(int32_t colorIndex);
    void SetPreBreakColour(int32_t colorIndex);
    void SetPromptColour(bool isShow, int32_t colorIndex);

    // Preview, highlight, hint and grey looks.
    void SetPreShow(SpritePtr sprite);
    void HidePreShow();
    void SetPreBreak(SpritePtr sprite, int32_t preColorIndex);
    void ShowSelfColor();
    void SetPromptState(bool isShow, SpritePtr sprite);
    void SetGray(bool gray);
    void SetGrayQuickly(bool gray);
    void ShadowCtrl(bool show);

    // Waves and the fake fill of the start and game-over animations; the cell keeps counting as empty.
    void PlayAnim(float delay, bool appear);
    void PlayAnim2(float delay);
    void SetStartFakeState();

    // Obstacles.
    void SetIce(host::GameObject* ice);
    void SetFirework(ObstacleBox* obstacle, int32_t num);
    void SetDrink(ObstacleBox* drink, int32_t num);
    void SetBubble(ObstacleBubble* bubble);
    void BreakObstacleFireworkOnce(int32_t colorIndex);
    void BreakObstacleDrinkOnce();

    void SetAssumeOccupy(bool value) { isAssumeOccupy = value; }
    void SetAssumeBroken(bool value) { isAssumeBroken = value; }

    // What the dealers and the placement test read of this cell.
    CellState State() const { return {isEmpty, isAssumeOccupy, isAssumeBroken, ColorIndex, gemIndex}; }
    bool IsEmpty() const { return isEmpty; }
    bool IsPreShow() const { return isPreShow; }
    bool HaveStar() const { return haveStar; }
    bool HaveObstacle() const { return haveObstacle; }
    int32_t GemIndex() const { return gemIndex; }
    host::Image* ColorImage() const { return img_color.get(); }
    host::Image* GrayImage() const { return img_gray.get(); }
    host::Image* PromptImage() const { return img_prompt.get(); }

    int32_t ColorIndex = 0;
    bool HaveBubble = false;
    int32_t DrinkNum = 0;
    int32_t FireworkNum = 0;
    int32_t gemIndex = -1;
    bool isEmpty = true;
    bool isPreShow = false;
    bool isAssumeOccupy = false;
    bool haveStar = false;
    bool haveObstacle = false;
    int32_t IceNum = 0;
    bool isAssumeBroken = false;
    host::Ref<host::GameObject> iceObj;
    host::Ref<ObstacleBox> obstacleFirework;
    host::Ref<ObstacleBox> obstacleDrink;
    host::Ref<ObstacleBubble> bubbleObj;

private:
    // The images whose sprites may arrive after their look was set.
    enum Picture : uint8_t { kColour, kGem, kPrompt, kPictures };
    host::Image* ImageOf(Picture which) const;
    // Sets a picture's sprite now (none: keeps the image's sprite), and drops any sprite still asked for it.
    void SetPicture(Picture which, SpritePtr sprite);
    // Asks for a sprite of the board atlas; the image draws nothing until it lands. `own`: the cell's own colour.
    void Paint(Picture which, const std::string& sprite, bool own);
    bool AcceptsPreBreak() const;
    void ReportGoal(GoalType type, int32_t colour);
    void BlockWith(int32_t& count, int32_t num);
    void Show();
    void ShowColour(SpritePtr sprite, float alpha);
    // A fake colour of the start and end waves on the colour image, shown and opaque at once.
    void ShowFakeColour();
    void StarEffect();
    // A star leaves `from` for the controller's star target, when it has one.
    static void FlyStar(const host::Vector3& from);
    void Animate(host::tween::Tween tween);

    host::Ref<host::Image> img_prompt;
    host::Ref<host::Image> img_color;
    host::Ref<host::Image> img_gem;
    host::Ref<host::Image> img_gray;
    host::Ref<host::GameObject> trans_shadow;
    SpritePtr selfSprite;
    host::tween::Tween anim_;
    std::array<uint32_t, kPictures> asked_{};
};

}  // namespace minigame_6
