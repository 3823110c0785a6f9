/*
 * Builds the whole game scene in code, then lays the tuning file over the defaults of the objects
 * it made. Register hands Build to the scene manager; Build creates services, world, camera,
 * screens, templates and the controller, in an order where each builder finds what it is passed.
 * LoadTuning turns the file into a JSON object, and ApplyTuning shares its sections out to the
 * managers through Reader, which checks kind and range. The shop catalogue, the daily content and
 * the level's own tuning follow, so they can still replace what the file set.
 */
#include "frame/GameScene.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIDemo.h"
#include "engine/ui/ArtKit.h"
#include "frame/GameController.h"
#include "frame/GameSceneSounds.h"
#include "frame/GameTypes.h"
#include "frame/JSONUtils.h"
#include "gameplay/CameraRig.h"
#include "gameplay/LevelLimits.h"
#include "gameplay/CharacterRigBuilder.h"
#include "gameplay/DecorBuilder.h"
#include "gameplay/EnvironmentContent.h"
#include "gameplay/EnvironmentsManager.h"
#include "gameplay/WorldBuilder.h"
#include "remoteconfig/ConfigManager.h"
#include "remoteconfig/OrvathConfigMapper.h"
#include "services/AdsEventListener.h"
#include "services/AdsManager.h"
#include "services/InternetTime.h"
#include "services/LocalizationManager.h"
#include "services/SocialAppEvents.h"
#include "services/TrackingManager.h"
#include "services/NotificationManager.h"
#include "services/SimpleSoundManager.h"
#include "services/SoundManager.h"
#include "ui/UIController.h"
#include "ui/widgets/EndWidget.h"
#include "ui/UIFrameBuilder.h"
#include "ui/meta/daily/DailyPopupsBuilder.h"
#include "ui/endscreen/EndScreenBuilder.h"
#include "ui/screens/ScreensBuilder.h"
#include "ui/tutorial/TutorialContent.h"
#include "ui/meta/ShopCatalogue.h"
#include "ui/meta/ShopManager.h"
#include "ui/meta/shop/ShopScreenBuilder.h"
#include "ui/meta/chestroom/ChestRoomBuilder.h"

namespace Nivra {

using engine::GameObject;

namespace {

// Reads the members of one section of the tuning file: a member of the wrong
// kind, or a number outside its range, is logged with the file and field and
// the default stands.
class Reader {
public:
    // Keeps a reference to the section, not a copy: the tuning document has to outlive the reader.
    Reader(const Json& section, std::string name) : section_(section), name_(std::move(name)) {}

    template <class T>
    void Take(const char* name, T& out) const {
        // Passes the widest range there is, so only the limits of T itself still apply to a
        // number. Texts and booleans ignore the range.
        Take(name, out, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    }

    template <class T>
    void Take(const char* name, T& out, double min, double max) const {
        auto it = section_.find(name);
        // A missing member is normal and stays silent; the value already in `out` stands.
        if (it == section_.end()) return;
        const char* wrong = nullptr;
        if constexpr (std::is_same_v<T, bool>) {
            if (!it->is_boolean()) wrong = "is not true or false";
            else out = it->get<bool>();
        } else if constexpr (std::is_arithmetic_v<T>) {
            const bool integral = std::is_integral_v<T>;
            // The kind follows how the number is written: 3.0 is refused for an integer member,
            // while a float member accepts both 3 and 3.0.
            if (integral ? !it->is_number_integer() : !it->is_number()) {
                wrong = integral ? "is not an integer" : "is not a number";
            } else {
                const double v = it->get<double>();
                // Bounds of the type too: a float member cannot hold 1e300.
                const double lo = std::max(min, static_cast<double>(std::numeric_limits<T>::lowest()));
                // The narrower of the caller's range and the type's wins: for DrawTimeScale, a
                // float with the range 0.01 to 10, the upper limit is 10; with no range given it
                // would be the largest float.
                const double hi = std::min(max, static_cast<double>(std::numeric_limits<T>::max()));
                // Both ends are allowed, and a value outside is refused, not clamped: 12 for a
                // range of 0.01 to 10 leaves the member as it was instead of setting 10.
                if (!(v >= lo && v <= hi)) {
                    Warn(name, "= " + it->dump() + " is outside " + engine::NumberText::Format(lo) + ".." +
                                   engine::NumberText::Format(hi));
                    return;
                }
                // The check above has shown that the value fits T, so the cast cannot overflow.
                // Integers are read as int64_t instead of being taken from the double.
                out = integral ? static_cast<T>(it->get<int64_t>()) : static_cast<T>(v);
            }
        } else {
            if (!it->is_string()) wrong = "is not a text";
            else out = it->get<std::string>();
        }
        // `wrong` is set only on the paths that did not touch `out`, so the message that the
        // default stands is true.
        if (wrong) Warn(name, wrong);
    }

    // The parts join into one line, such as "GameController.UseBoost is not true or false: the
    // default stands". An empty name drops the dot and reports on the section as a whole.
    void Warn(const std::string& name, const std::string& why,
              const std::string& outcome = "the default stands") const {
        engine::Log::Warning(std::string("GameScene> ") + GameScene::kTuningFile + ": " + name_ +
                             (name.empty() ? "" : "." + name) + " " + why + ": " + outcome);
    }
    const std::string& name() const { return name_; }

private:
    const Json& section_;
    std::string name_;
};

// Returns a reference into `tuning`, or to the shared empty object when the section is absent or
// not an object. Readers can then look up members without a check, and every default stands.
const Json& Section(const Json& tuning, const char* name) {
    // Static because its reference is handed out; a local object would be gone when the caller
    // reads it.
    static const Json empty = Json::object();
    auto it = tuning.find(name);
    if (it == tuning.end() || !it->is_object()) return empty;
    return *it;
}

// In seconds, the longest wait the file may set between interstitials or before the first one.
constexpr double kDay = 86400;

// Each member is checked on its own, so one refused value does not stop those after it. The
// LevelLimits constants bound what the file can ask of level generation.
void ApplyController(const Reader& r, GameController& g) {
    r.Take("NBChunks", g.NBChunks, LevelLimits::kMinChunks, LevelLimits::kMaxChunks);
    r.Take("GenerationByColumn", g.GenerationByColumn);
    r.Take("ValueTesting", g.ValueTesting);
    r.Take("MaxDifficultyLevel", g.MaxDifficultyLevel, 0, 100000);
    r.Take("MaxFloorNB", g.MaxFloorNB, 0, LevelLimits::kMaxFloors);
    r.Take("MinFloorNB", g.MinFloorNB, 0, LevelLimits::kMaxFloors);
    r.Take("MaxChunkNB", g.MaxChunkNB, LevelLimits::kMinChunks, LevelLimits::kMaxChunks);
    r.Take("MinChunkNB", g.MinChunkNB, LevelLimits::kMinChunks, LevelLimits::kMaxChunks);
    // Floors count from 0 here, so the highest starting floor is one below the maximum number of
    // floors.
    r.Take("PlayerStartingFloor", g.PlayerStartingFloor, 0, LevelLimits::kMaxFloors - 1);
    r.Take("PlateformStartCapacity", g.PlateformStartCapacity, 0, LevelLimits::kMaxStartCapacity);
    r.Take("UseStartCamera", g.UseStartCamera);
    r.Take("MiniWorldSize", g.MiniWorldSize, 1, 100);
    r.Take("ReduceTimeWhenDrawing", g.ReduceTimeWhenDrawing);
    // The lower limit keeps the time scales above zero: the file can slow the game down but not
    // stop its clock.
    r.Take("DrawTimeScale", g.DrawTimeScale, 0.01, 10);
    r.Take("DrawTimeScaleInBoost", g.DrawTimeScaleInBoost, 0.01, 10);
    r.Take("TutoTimeScale", g.TutoTimeScale, 0.01, 10);
    r.Take("ISFirstLevel", g.ISFirstLevel, 0, 100000);
    r.Take("MinLevelToAskNotifsAndRating", g.MinLevelToAskNotifsAndRating, 0, 100000);
    r.Take("AndroidPlayStoreURL", g.AndroidPlayStoreURL);
    r.Take("SecondsBetweenInterstitials", g.SecondsBetweenInterstitials, 0, kDay);
    r.Take("SecondsBeforeFirstInterstitial", g.SecondsBeforeFirstInterstitial, 0, kDay);
    r.Take("LevelsBetweenInterstitials", g.LevelsBetweenInterstitials, 0, 100000);
    // Only checked to be a text here. Whether it compiles shows later, when the manager's
    // OnInitialized builds the filter from it, so the tuning has to be applied before that.
    r.Take("ISRegexPattern", g.ISRegexPattern);
    r.Take("UseBoost", g.UseBoost);
    r.Take("BoostIncreaseSpeedMin", g.BoostIncreaseSpeedMin, 0, 100);
    r.Take("BoostIncreaseSpeedMax", g.BoostIncreaseSpeedMax, 0, 100);
    r.Take("BoostIncreaseSpeedLevelMax", g.BoostIncreaseSpeedLevelMax, 0, 100000);
    r.Take("BoostDecreaseSpeed", g.BoostDecreaseSpeed, 0, 100);
    r.Take("BoostStopDelay", g.BoostStopDelay, 0, 60);
}

void ApplyConfig(const Json& s, ConfigManager& config) {
    const Reader r(s, "Config");
    if (GameController* g = GameController::Instance()) {
        r.Take("ConfigUrl", g->ConfigUrl);
        // A default address that is not empty replaces the one just read from the file; otherwise
        // the file's address, or the one in code, stands.
        if (!ConfigManager::DefaultConfigUrl.empty()) g->ConfigUrl = ConfigManager::DefaultConfigUrl;
    }
    // The executable's --config wins over the design-time file.
    if (ConfigManager::DefaultConfigFile.empty()) r.Take("ConfigFile", config.ConfigFile);
}

}  // namespace

void GameScene::Register() { engine::SceneManager::RegisterScene(kBuildIndex, kName, Build); }

// Returns an object in every case, so callers need no failure path: an empty one leaves all the
// code defaults in place. A file that is not in the content is passed over silently, while one
// that cannot be read or parsed is logged.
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
    // Valid JSON is not enough: a file holding [1, 2] parses but has no sections, so it is refused
    // like a syntax error.
    if (!parsed.ok() || !doc.is_object()) {
        engine::Log::Error(std::string("GameScene> ") + kTuningFile + " is not a tuning object: " + parsed.ToString());
        return Json::object();
    }
    return doc;
}

// False means only that `tuning` is not an object. Refused members and managers that do not exist
// yet are skipped and the result is still true, so call this once the managers are created.
bool GameScene::ApplyTuning(const Json& tuning) {
    if (!tuning.is_object()) return false;
    if (GameController* g = GameController::Instance()) {
        const Reader controller(Section(tuning, "GameController"), "GameController");
        ApplyController(controller, *g);
        // The section has no effect; the warning tells whoever edits the file where the skins are
        // really read from.
        if (tuning.contains("Skins"))
            Reader(tuning["Skins"], "Skins").Warn("", "is not read here", "the skins come from shop/Catalogue.json");
    }
    if (WorldBuilder* builder = WorldBuilder::Instance()) {
        const Reader r(Section(tuning, "WorldBuilder"), "WorldBuilder");
        r.Take("FloorHeight", builder->FloorHeight, 1, 100);
        r.Take("NBFloors", builder->NBFloors, LevelLimits::kMinFloors, LevelLimits::kMaxFloors);
    }
    if (SoundManager* sound = SoundManager::Instance()) {
        const Reader r(Section(tuning, "Sound"), "Sound");
        r.Take("SoundActiveByDefault", sound->SoundActiveByDefault);
        r.Take("MusicActiveByDefault", sound->MusicActiveByDefault);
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
    services->AddComponent<OrvathConfigMapper>();
    services->AddComponent<AdsManager>();
    services->AddComponent<AdsEventListener>();
    auto* sound = services->AddComponent<SoundManager>();
    // Has to exist before the sound builders run: the named sounds and the controller's sounds are
    // both built with this mixer.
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
    // Looked up by name among the sounds just built. If that name changes there, the branch is
    // skipped without a message and GPEAudioSource is not set.
    if (engine::Transform* gpe = sounds->transform()->Find("NivraGPE"))
        sound->GPEAudioSource = gpe->gameObject()->GetComponent<engine::AudioSource>();

    auto* sun = GameObject::Create("Sun");
    sun->transform()->SetRotation(engine::Quaternion::Euler(50, -30, 0));
    sun->AddComponent<engine::Light>();

    auto* world = GameObject::Create("WorldBuilder")->AddComponent<WorldBuilder>();
    world->CellMesh = engine::PrimitiveMesh::Cube(1);
    world->CellMaterial = std::make_shared<engine::Material>();
    world->CellMaterial->SetColor(engine::Color(0.55f, 0.6f, 0.7f, 1));

    // The camera first: the rig moves it under its pivots as it is created.
    auto* rigObject = GameObject::Create("CameraRig");
    auto* cameraObject = GameObject::Create("Main Camera", rigObject->transform());
    cameraObject->SetTag(engine::Camera::kMainCameraTag);
    // Local to the rig object: the camera starts 60 units back along z, before the rig component
    // is added and takes it over.
    cameraObject->transform()->SetLocalPosition({0, 0, -60});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->backgroundColor = engine::Color(0.62f, 0.8f, 0.95f, 1);
    rigObject->AddComponent<CameraRig>()->FollowOffset = engine::Vector3(6, 4, 0);

    auto* uiObject = GameObject::Create("UI");
    // The one screen canvas, portrait 1080 x 1920 reference, matched on width.
    uiObject->SetLayer(5);
    uiObject->AddComponent<engine::ui::Canvas>();
    uiObject->AddComponent<engine::ui::CanvasScaler>();
    uiObject->AddComponent<engine::ui::UIDemo>();
    // Created ahead of the screen builders because most of them fill in this controller.
    auto* ui = uiObject->AddComponent<UIController>();
    ScreensBuilder::Build(*ui);
    // Only the manager is made here. Its screen is built after the UI frame, and the catalogue is
    // loaded into it at the very end.
    auto* shop = GameObject::Create("Shop", uiObject->transform())->AddComponent<ShopManager>();
    EndWidget::Build(uiObject->transform());
    ChestRoomBuilder::Build(*ui);
    EndScreenBuilder::Build(*ui, uiObject->transform());
    // Last on the canvas: pop-ups, backdrop and loading screen draw over every screen.
    UIFrameBuilder::Build(*ui);
    ShopScreenBuilder::Build(*shop, *ui);

    // The player template: inactive, copied for every new player.
    auto* playerTemplate = GameObject::Create("PlayerTemplate");
    // Switched off before PlayerController is added, so the component joins an object that is
    // already inactive and the template does not act as a player.
    playerTemplate->SetActive(false);
    playerTemplate->AddComponent<PlayerController>();
    // Shared look templates (ice pieces, effects, decorations): inactive, copied.
    auto* lookTemplates = GameObject::Create("LookTemplates");
    lookTemplates->SetActive(false);
    // Needs both templates: the player to build the rig on, and the transform that holds the
    // shared looks.
    CharacterRigBuilder::Build(playerTemplate, lookTemplates->transform());
    auto* decorObject = GameObject::Create("Decor");
    auto* decor = decorObject->AddComponent<DecorBuilder>();
    // Fills the environments manager and the decor builder together, so both are added to the same
    // object before the content is read.
    EnvironmentContent::Load(*decorObject->AddComponent<EnvironmentsManager>(), *decor, lookTemplates->transform());
    // The laser line to the drawing cursor and the final jump's trail (found by name).
    auto* laser = GameObject::Create("Laser", playerTemplate->transform())->AddComponent<engine::LineRenderer>();
    laser->startWidth = 0.15f;
    laser->endWidth = 0.05f;
    laser->startColor = engine::Color(1, 0.35f, 0.37f, 0.9f);
    laser->endColor = engine::Color(1, 0.79f, 0.24f, 0.9f);
    // Starts hidden, so a copied player shows no laser until it is switched on.
    laser->gameObject()->SetActive(false);
    auto* jumpTrail = GameObject::Create("JumpTrail", playerTemplate->transform())->AddComponent<engine::TrailRenderer>();
    jumpTrail->transform()->SetLocalPosition({0, 1, 0});
    jumpTrail->time = 0.6f;
    jumpTrail->startColor = engine::Color(1, 0.79f, 0.24f, 0.9f);
    // The alpha runs from 0.9 down to 0, so the trail fades out along its length instead of ending
    // in a hard edge.
    jumpTrail->endColor = engine::Color(1, 0.45f, 0.75f, 0);
    jumpTrail->gameObject()->SetActive(false);

    auto* controllerObject = GameObject::Create("GameController");
    auto* cleanRoot = GameObject::Create("CleanRoot");
    // The controller's creation hook reads the main camera; its first-frame
    // hook (start-up) runs after the tuning below is applied.
    auto* game = controllerObject->AddComponent<GameController>();
    // These references are assigned after the creation hook has run, so that hook cannot use them;
    // start-up on the first frame can.
    game->CleanRoot = cleanRoot->transform();
    game->playerBase = playerTemplate;
    GameSceneSounds::BuildControllerSounds(*game, sound->mixer);
    // The tutorial's manager, zones, clip pop-up and HUD pieces, on the canvas.
    TutorialContent::Build(uiObject->transform());
    DailyPopupsBuilder::Build(*ui);

    // The stroke's trail under the finger: an inactive template the drawing copies.
    auto* trailTemplate = GameObject::Create("DrawTrail");
    trailTemplate->SetActive(false);
    auto* trail = trailTemplate->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->startWidth = 0.8f;
    trail->startColor = engine::Color(0.85f, 0.95f, 1, 0.9f);
    trail->endColor = engine::Color(0.85f, 0.95f, 1, 0);
    // Points at the template's component in this scene, so the template has to stay alive for as
    // long as strokes are copied from it.
    game->Drawing().TrailPrefab = trail;
    // The ring flashed at the end line: an inactive template the finish copies.
    auto* donut = GameObject::Create("BlurryDonut");
    donut->SetActive(false);
    auto* ring = donut->AddComponent<engine::SpriteRenderer>();
    ring->sprite = engine::ui::ArtKit::Get("ring");
    ring->color = engine::Color(1, 1, 1, 0.5f);
    game->BlurryDonutPrefab = donut;
    // Waits until every manager it tunes exists, because ApplyTuning passes over a missing one
    // without a message. It also has to come before the controller's first frame, when start-up
    // reads these values.
    ApplyTuning(LoadTuning());
    // Runs after the tuning, which does not set skins: a "Skins" section there only draws a
    // warning, and the catalogue supplies them.
    ShopCatalogue::LoadInto(*game, ShopManager::Instance());
    ApplyDailyContent(*game);
    // The level's own tuning (content/level) has the last word on the level values.
    world->ApplyControllerTuning(*game);
}

}  // namespace Nivra
