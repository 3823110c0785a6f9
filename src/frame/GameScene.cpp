#include "frame/GameScene.h"

#include <memory>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ScreenText.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIDemo.h"
#include "frame/GameController.h"
#include "frame/GameSceneSounds.h"
#include "frame/GameTypes.h"
#include "frame/JSONUtils.h"
#include "gameplay/CameraRig.h"
#include "gameplay/WorldBuilder.h"
#include "remoteconfig/ConfigManager.h"
#include "services/AdsManager.h"
#include "services/InternetTime.h"
#include "services/LocalizationManager.h"
#include "services/SocialAppEvents.h"
#include "services/TrackingManager.h"
#include "services/NotificationManager.h"
#include "services/SimpleSoundManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "ui/UIFrameBuilder.h"
#include "ui/meta/ShopManager.h"

namespace Nivra {

using engine::GameObject;

namespace {

// Reads one member when present and of the right kind; logs a wrong kind.
template <class T>
void Take(const Json& section, const char* name, T& out) {
    auto it = section.find(name);
    if (it == section.end()) return;
    try {
        if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) throw std::invalid_argument("not a bool");
        } else if constexpr (std::is_integral_v<T>) {
            if (!it->is_number_integer()) throw std::invalid_argument("not an integer");
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!it->is_number()) throw std::invalid_argument("not a number");
        } else {
            if (!it->is_string()) throw std::invalid_argument("not a text");
        }
        out = it->get<T>();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("GameScene> tuning member ") + name + " ignored: " + e.what());
    }
}

const Json& Section(const Json& tuning, const char* name) {
    static const Json empty = Json::object();
    auto it = tuning.find(name);
    if (it == tuning.end() || !it->is_object()) return empty;
    return *it;
}

void ApplyController(const Json& s, GameController& g) {
    Take(s, "NBChunks", g.NBChunks);
    Take(s, "GenerationByColumn", g.GenerationByColumn);
    Take(s, "ValueTesting", g.ValueTesting);
    Take(s, "MaxDifficultyLevel", g.MaxDifficultyLevel);
    Take(s, "MaxFloorNB", g.MaxFloorNB);
    Take(s, "MinFloorNB", g.MinFloorNB);
    Take(s, "MaxChunkNB", g.MaxChunkNB);
    Take(s, "MinChunkNB", g.MinChunkNB);
    Take(s, "PlayerStartingFloor", g.PlayerStartingFloor);
    Take(s, "PlateformStartCapacity", g.PlateformStartCapacity);
    Take(s, "UseStartCamera", g.UseStartCamera);
    Take(s, "MiniWorldSize", g.MiniWorldSize);
    Take(s, "ReduceTimeWhenDrawing", g.ReduceTimeWhenDrawing);
    Take(s, "DrawTimeScale", g.DrawTimeScale);
    Take(s, "DrawTimeScaleInBoost", g.DrawTimeScaleInBoost);
    Take(s, "TutoTimeScale", g.TutoTimeScale);
    Take(s, "StartCharacterSkinName", g.StartCharacterSkinName);
    Take(s, "StartRampName", g.StartRampName);
    Take(s, "ISFirstLevel", g.ISFirstLevel);
    Take(s, "MinLevelToAskNotifsAndRating", g.MinLevelToAskNotifsAndRating);
    Take(s, "AndroidPlayStoreURL", g.AndroidPlayStoreURL);
    Take(s, "SecondsBetweenInterstitials", g.SecondsBetweenInterstitials);
    Take(s, "SecondsBeforeFirstInterstitial", g.SecondsBeforeFirstInterstitial);
    Take(s, "LevelsBetweenInterstitials", g.LevelsBetweenInterstitials);
    Take(s, "ISRegexPattern", g.ISRegexPattern);
    Take(s, "UseBoost", g.UseBoost);
    Take(s, "BoostIncreaseSpeedMin", g.BoostIncreaseSpeedMin);
    Take(s, "BoostIncreaseSpeedMax", g.BoostIncreaseSpeedMax);
    Take(s, "BoostIncreaseSpeedLevelMax", g.BoostIncreaseSpeedLevelMax);
    Take(s, "BoostDecreaseSpeed", g.BoostDecreaseSpeed);
    Take(s, "BoostStopDelay", g.BoostStopDelay);
}

void ApplySkins(const Json& s, GameController& g) {
    auto characters = s.find("Characters");
    if (characters != s.end() && characters->is_array()) {
        g.ShopItems.CharacterSkins.clear();
        for (const Json& item : *characters) {
            if (!item.is_object()) continue;
            auto skin = std::make_shared<CharacterSkinObject>();
            Take(item, "Name", skin->Name);
            Take(item, "Rarity", skin->Rarity);
            skin->Skin = g.playerBase;
            g.ShopItems.CharacterSkins.push_back(std::move(skin));
        }
    }
    auto ramps = s.find("Ramps");
    if (ramps != s.end() && ramps->is_array()) {
        g.ShopItems.RampSkins.clear();
        for (const Json& item : *ramps) {
            if (!item.is_object()) continue;
            auto skin = std::make_shared<RampSkinObject>();
            Take(item, "Name", skin->Name);
            Take(item, "Rarity", skin->Rarity);
            std::string look;
            Take(item, "Look", look);
            if (!look.empty()) skin->Skin = RampSkin::LoadOrDefault(look);
            g.ShopItems.RampSkins.push_back(std::move(skin));
        }
    }
}

void ApplyConfig(const Json& s, ConfigManager& config) {
    if (GameController* g = GameController::Instance()) Take(s, "ConfigUrl", g->ConfigUrl);
    // The executable's --config wins over the design-time file.
    if (ConfigManager::DefaultConfigFile.empty()) Take(s, "ConfigFile", config.ConfigFile);
}

}  // namespace

void GameScene::Register() { engine::SceneManager::RegisterScene(kBuildIndex, kName, Build); }

Json GameScene::LoadTuning() {
    std::optional<std::string> path = engine::Application::ContentFile(kTuningFile);
    if (!path) return Json::object();
    std::optional<std::string> text = engine::FileUtil::ReadAll(*path);
    if (!text) {
        engine::Log::Warning(std::string("GameScene> no tuning file ") + kTuningFile + ", code defaults stand");
        return Json::object();
    }
    Json doc;
    JsonStatus parsed = JSONUtils::Parse(*text, doc);
    if (!parsed.ok() || !doc.is_object()) {
        engine::Log::Error(std::string("GameScene> ") + kTuningFile + " is not a tuning object: " + parsed.ToString());
        return Json::object();
    }
    return doc;
}

bool GameScene::ApplyTuning(const Json& tuning) {
    if (!tuning.is_object()) return false;
    if (GameController* g = GameController::Instance()) {
        ApplyController(Section(tuning, "GameController"), *g);
        if (PlayerController* base = g->playerBase.Get() ? g->playerBase->GetComponent<PlayerController>() : nullptr)
            Take(Section(tuning, "Player"), "RunningSpeed", base->RunningSpeed);
        ApplySkins(Section(tuning, "Skins"), *g);
    }
    if (WorldBuilder* builder = WorldBuilder::Instance()) {
        Take(Section(tuning, "WorldBuilder"), "FloorHeight", builder->FloorHeight);
        Take(Section(tuning, "WorldBuilder"), "NBFloors", builder->NBFloors);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        Take(Section(tuning, "Sound"), "SoundActiveByDefault", sound->SoundActiveByDefault);
        Take(Section(tuning, "Sound"), "MusicActiveByDefault", sound->MusicActiveByDefault);
    }
    if (ConfigManager* config = ConfigManager::Instance()) ApplyConfig(Section(tuning, "Config"), *config);
    return true;
}

void GameScene::Build(engine::Scene&) {
    // Patch scripts of the configuration reach the game's classes by name;
    // registered once, before any configuration is read.
    RegisterGameTypes();
    // Services first: their creation hooks set the instances start-up reads.
    auto* services = GameObject::Create("Services");
    services->AddComponent<ConfigManager>();
    services->AddComponent<AdsManager>();
    auto* sound = services->AddComponent<SoundManager>();
    sound->mixer = engine::AudioMixer::CreateDefault();
    services->AddComponent<LocalizationManager>();
    // The social SDK starts itself with the app; the analytics wait for consent.
    SocialAppEvents::Init();
    services->AddComponent<TrackingManager>();
    services->AddComponent<NotificationManager>();
    services->AddComponent<InternetTime>();
    auto* sounds = GameObject::Create("Sounds", services->transform());
    GameSceneSounds::BuildNamedSounds(*sounds, sound->mixer);
    sounds->AddComponent<SimpleSoundManager>();
    if (engine::Transform* gpe = sounds->transform()->Find("NivraGPE"))
        sound->GPEAudioSource = gpe->gameObject()->GetComponent<engine::AudioSource>();

    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>();

    auto* world = GameObject::Create("WorldBuilder")->AddComponent<WorldBuilder>();
    world->CellMesh = engine::PrimitiveMesh::Cube(1);
    world->CellMaterial = std::make_shared<engine::Material>();
    world->CellMaterial->SetColor(engine::Color(0.55f, 0.6f, 0.7f, 1));

    auto* rigObject = GameObject::Create("CameraRig");
    rigObject->AddComponent<CameraRig>()->FollowOffset = engine::Vector3(6, 4, 0);
    auto* cameraObject = GameObject::Create("Main Camera", rigObject->transform());
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    cameraObject->transform()->SetLocalPosition({0, 0, -60});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color(0.62f, 0.8f, 0.95f, 1);

    auto* uiObject = GameObject::Create("UI");
    // The one screen canvas, portrait 1080 x 1920 reference, matched on width.
    uiObject->SetLayer(5);
    uiObject->AddComponent<engine::ui::Canvas>();
    uiObject->AddComponent<engine::ui::CanvasScaler>();
    uiObject->AddComponent<engine::ui::UIDemo>();
    auto* ui = uiObject->AddComponent<UIController>();
    auto* caption = GameObject::Create("Caption", uiObject->transform())->AddComponent<engine::ScreenText>();
    caption->position = {40, 120};
    caption->anchor = engine::TextAnchor::LowerLeft;
    caption->fontSize = 44;
    caption->background = engine::Color(0, 0, 0, 0.5f);
    ui->Caption = caption;
    GameObject::Create("Shop", uiObject->transform())->AddComponent<ShopManager>();
    // Last on the canvas: pop-ups, backdrop and loading screen draw over every screen.
    UIFrameBuilder::Build(*ui);

    // The player template: inactive, copied for every new player.
    auto* playerTemplate = GameObject::Create("PlayerTemplate");
    playerTemplate->SetActive(false);
    playerTemplate->AddComponent<PlayerController>();
    auto* body = GameObject::Create("Body", playerTemplate->transform());
    body->transform()->SetLocalPosition({0, 1, 0});
    body->transform()->SetLocalScale({1, 2, 1});
    body->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::PrimitiveMesh::Cube(1));
    auto bodyMaterial = std::make_shared<engine::Material>();
    bodyMaterial->SetColor(engine::Color(0.95f, 0.45f, 0.2f, 1));
    body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(bodyMaterial);

    auto* controllerObject = GameObject::Create("GameController");
    auto* cleanRoot = GameObject::Create("CleanRoot");
    // The controller's creation hook reads the main camera; its first-frame
    // hook (start-up) runs after the tuning below is applied.
    auto* game = controllerObject->AddComponent<GameController>();
    game->CleanRoot = cleanRoot->transform();
    game->playerBase = playerTemplate;
    GameSceneSounds::BuildControllerSounds(*game, sound->mixer);

    // The stroke's trail under the finger: an inactive template the drawing copies.
    auto* trailTemplate = GameObject::Create("DrawTrail");
    trailTemplate->SetActive(false);
    auto* trail = trailTemplate->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.8f;
    trail->startColor = engine::Color(0.85f, 0.95f, 1, 0.9f);
    trail->endColor = engine::Color(0.85f, 0.95f, 1, 0);
    game->Drawing().TrailPrefab = trail;
    ApplyTuning(LoadTuning());
    // The level's own tuning (content/level) has the last word on the level values.
    world->ApplyControllerTuning(*game);
}

}  // namespace Nivra
