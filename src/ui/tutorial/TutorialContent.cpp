/*
 * Creates the tutorial's objects from content files and joins them together. Build makes the
 * manager, passes the zone text to BuildZones, then adds the screen pieces if it was given a
 * canvas. Bad or absent content is logged and the rest is still built. Zones and the pop-up are
 * left inactive, and TutorialManager::Reset switches them on for a tutorial level.
 */
#include "ui/tutorial/TutorialContent.h"

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Palette.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/VideoPlayer.h"
#include "frame/JSONUtils.h"
#include "gameplay/TutoZone.h"
#include "ui/tutorial/MiniMap.h"
#include "ui/tutorial/TutoHand.h"
#include "ui/tutorial/TutoPopUp.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/UAHandScript.h"
#include "frame/GameController.h"

namespace Nivra {

namespace {

// Accepts exactly two numbers, [x, y], and sets z to 0. The finite check runs after the conversion
// to float, so it judges the value that will be used. On a wrong shape `out` is untouched, which
// is how defaults survive; on a non-finite value it has already been written.
bool ReadPoint(const Json& v, engine::Vector3& out) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
    out = engine::Vector3(v[0].get<float>(), v[1].get<float>(), 0);
    return std::isfinite(out.x) && std::isfinite(out.y);
}

engine::Transform* Point(const char* name, engine::Vector3 p, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->transform()->SetPosition(p);
    return go->transform();
}

void BuildPopUp(TutorialManager& manager, engine::Transform* canvas) {
    auto layout = engine::ui::UILayout::Load(TutorialContent::kPopUpLayout);
    // Without a layout manager.TutoPopUp stays empty, and TutorialManager::ShowVideo then runs its
    // callback directly.
    if (!layout) {
        engine::Log::Error("Tutorial> no clip pop-up layout: the steps go on without their clips");
        return;
    }
    engine::ui::UIInstance inst = layout->Instantiate(canvas);
    if (!inst) return;
    auto* popUp = inst.root->AddComponent<TutoPopUp>();
    // Player and PlayerImage are two components looked up under the same name: one plays the clip,
    // the other is the picture whose alpha is switched.
    popUp->Player = inst.Get<engine::ui::VideoPlayer>("Player");
    popUp->PlayerImage = inst.Get<engine::ui::RawImage>("Player");
    popUp->BGImage = inst.Get<engine::ui::Image>("BGImage");
    popUp->VisualRoot = inst.Object("VisualRoot");
    popUp->Button = inst.Get<engine::ui::Button>("Button");
    popUp->Title = inst.Get<engine::ui::Text>("Title");
    popUp->ActiveColor = engine::ui::Palette::Success;
    popUp->InactiveColor = engine::ui::Palette::Locked;
    // Wire reads the Button and Player handles, so it must follow their assignment; handles that
    // are empty at this point get no listeners.
    popUp->Wire();
    // The parts are hidden one by one as well as the root, because Reset activates only the root
    // and the pop-up must then still look closed.
    if (engine::GameObject* root = popUp->VisualRoot.Get()) root->SetActive(false);
    if (engine::ui::Image* bg = popUp->BGImage.Get()) bg->gameObject()->SetActive(false);
    if (engine::ui::Button* b = popUp->Button.Get()) b->gameObject()->SetActive(false);
    inst.root->SetActive(false);
    manager.TutoPopUp = popUp;
}

}  // namespace

int TutorialContent::BuildZones(TutorialManager& manager, const std::string& text) {
    Json doc;
    // The tests run left to right: the type and the key are checked before doc["Zones"] is read.
    if (!JSONUtils::Parse(text, doc).ok() || !doc.is_object() || !doc.contains("Zones") || !doc["Zones"].is_array()) {
        engine::Log::Error(std::string("Tutorial> ") + kZonesFile + " has no zone list: the tutorial has no steps");
        return 0;
    }
    int made = 0;
    for (const Json& z : doc["Zones"]) {
        // The trigger is 1 wide and 4 high unless the zone gives its own size.
        engine::Vector3 position, safe, size(1, 4, 0);
        std::vector<engine::Vector3> line;
        // is_object comes first because the lookups after it need an object. An absent key yields
        // an empty value, which ReadPoint or is_array refuses.
        bool ok = z.is_object() && ReadPoint(z.value("Position", Json()), position) &&
                  ReadPoint(z.value("SafeSpot", Json()), safe) && z.value("Line", Json()).is_array();
        if (ok) {
            for (const Json& p : z["Line"]) {
                engine::Vector3 v;
                // One bad point spoils the whole zone; the loop still runs on, but the zone is
                // rejected below rather than built with a shortened line.
                if (!ReadPoint(p, v)) ok = false;
                line.push_back(v);
            }
            ok = ok && line.size() >= 2;
        }
        // TriggerSize is optional, but if present it must be valid and positive in both
        // directions; a bad one rejects the zone instead of falling back to the default.
        if (ok && z.contains("TriggerSize")) ok = ReadPoint(z["TriggerSize"], size) && size.x > 0 && size.y > 0;
        if (!ok) {
            engine::Log::Error("Tutorial> zone " + std::to_string(made) + " of " + kZonesFile +
                               " needs a Position, a SafeSpot and a Line of two or more points: skipped");
            continue;
        }
        const std::string name = z.value("Name", std::string("TutoZone ") + std::to_string(made));
        engine::GameObject* go = engine::GameObject::Create(name, manager.transform());
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize({size.x, size.y});
        // The offset of half the height stands the box on the zone's position: with the default
        // height 4 the centre is 2 up and the box covers 0 to 4 above it.
        box->SetOffset({0, size.y / 2});
        box->SetIsTrigger(true);
        auto* renderer = go->AddComponent<engine::LineRenderer>();
        renderer->startWidth = renderer->endWidth = 0.35f;
        renderer->startColor = engine::Color(1, 1, 1, 0.95f);
        renderer->endColor = engine::Color(1, 0.79f, 0.24f, 0.95f);
        // The line renderer starts disabled, so creating a zone does not by itself show its line.
        renderer->SetEnabled(false);
        auto* zone = go->AddComponent<TutoZone>();
        for (size_t i = 0; i < line.size(); ++i)
            zone->RampLineTransforms.emplace_back(Point(i == 0 ? "LineStart" : "LinePoint", line[i], go->transform()));
        zone->SafeSpot = Point("SafeSpot", safe, go->transform());
        zone->Clip = z.value("Clip", std::string());
        zone->RequirePerfectDrawing = z.value("RequirePerfectDrawing", false);
        // Points are copied at creation; the transforms exist only now.
        zone->_rampLinePoints = line;
        zone->LineRenderer = renderer;
        // The zone is deactivated only after its fields and children are set.
        go->SetActive(false);
        ++made;
    }
    return made;
}

// A manager is returned even when the zone file is missing or unreadable; it then has no zones. A
// null canvas skips all the screen pieces, so the pop-up handle stays empty too.
TutorialManager* TutorialContent::Build(engine::Transform* canvas) {
    engine::GameObject* go = engine::GameObject::Create("TutorialManager");
    auto* manager = go->AddComponent<TutorialManager>();
    std::optional<std::string> text;
    if (std::optional<std::string> path = engine::Application::ContentFile(kZonesFile))
        text = engine::FileUtil::ReadAll(*path);
    if (text)
        BuildZones(*manager, *text);
    else
        engine::Log::Error(std::string("Tutorial> no ") + kZonesFile + ": the tutorial has no steps");
    if (canvas) {
        MiniMap* map = MiniMap::Create(canvas);
        if (GameController* game = GameController::Instance()) game->MiniMap = map;
        TutoHand::Create(canvas);
        // The pop-up is stored on the manager, which must already exist; the drawing hand made
        // just before is reached through TutoHand::Instance instead.
        BuildPopUp(*manager, canvas);
        UAHandScript* ua = UAHandScript::Create(canvas);
        ua->Init(canvas->gameObject()->GetComponent<engine::ui::Canvas>());
    }
    return manager;
}

}  // namespace Nivra
