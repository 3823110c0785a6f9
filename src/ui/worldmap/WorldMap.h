#pragma once
// The world map: the level number, the current world's picture and the next
// one's, and one dot per level of the world coloured by progress. Worlds are
// MiniWorldSize consecutive levels; world w shows environment set w mod the
// number of sets, as the level builder chooses them.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nivra {

// One dot row: a dot per level of a world, in level order; each dot sits in
// a holder the end-of-level animation scales.
class WorldmapLevelLayout : public engine::Component {
public:
    std::vector<engine::Handle<engine::ui::Image>> LevelsImages;
    void UpdateLevelImages(int curMapIndex, bool fromEnd);

protected:
    bool ReceivesFrameCalls() const override { return false; }
};

class WorldMap : public engine::Component {
public:
    // Dot rows exist for worlds of these sizes.
    static constexpr int kMinWorldSize = 3;
    static constexpr int kMaxWorldSize = 6;

    // Where a level stands on the map.
    struct Place {
        int shownLevel = 0;  // 0-based level whose number shows
        int position = 0;    // dot of that level in its world
        int world = 0;       // environment set of its world
        int nextWorld = 0;   // environment set of the next world
        int rowSize = 3;     // the dot row used
    };
    // `miniWorldSize` below 1 counts every level as world 0 (the level
    // builder's rule); the dot row is the size clamped to 3..6 and the
    // position stays on it.
    static Place PlaceOf(int levelIdx, int miniWorldSize, int setCount, bool fromEnd);

    engine::Handle<engine::GameObject> VisualRoot;
    engine::Handle<engine::ui::Image> CurrentWorldPicto, NextWorldPicto, NewWorldScreenPicto, NextWorldPictoOutline;
    engine::Color CurrentColor{0.18f, 0.61f, 1.00f, 1};
    engine::Color PassedColor{0.24f, 0.84f, 0.55f, 1};
    engine::Handle<WorldmapLevelLayout> LayoutFor3Levels, LayoutFor4Levels, LayoutFor5Levels, LayoutFor6Levels;
    engine::Handle<engine::ui::Text> LevelText;

    void Show(bool fromEnd);
    void Refresh(bool fromEnd);
    void Close();
    bool IsShown() const;
    WorldmapLevelLayout* ChooseAdequateLayout();
    // The place the last Refresh drew.
    const Place& shownPlace() const { return place_; }

protected:
    bool ReceivesFrameCalls() const override { return false; }

private:
    bool shown_ = false;
    Place place_;
};

}  // namespace Nivra
