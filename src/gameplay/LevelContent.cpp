/*
 * Turns two JSON texts into a filled LevelTemplates. LoadTexts parses both, then handles the cells
 * before the objects: for each file it builds the templates first and afterwards resolves the
 * names held in lists and prefab fields. The helpers report a bad field through
 * ContentField::Fail, and the one catch in LoadTexts turns the resulting ContentError into a log
 * line and a false return.
 */
#include "gameplay/LevelContent.h"

#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/FileUtil.h"
#include "engine/core/Log.h"
#include "gameplay/ContentField.h"
#include "gameplay/LevelTemplateFactory.h"

namespace Nivra {

namespace {

using Json = nlohmann::ordered_json;

// Resolves a field holding a template's name to that template's component of type T. An unknown
// name, or a template without a T, ends the load. The lines after each Fail use the pointer just
// tested, so they rely on Fail not returning. `what` is just wording for the message.
template <class T>
engine::Handle<T> Require(LevelTemplateFactory& factory, const ContentField& field, const char* what) {
    const std::string name = field.AsString();
    engine::GameObject* go = factory.Find(name);
    if (!go) field.Fail("no template named \"" + name + "\"");
    T* c = go->GetComponent<T>();
    if (!c) field.Fail("template \"" + name + "\" is not " + what);
    return c;
}

// Fills one prefab handle. A missing key is tolerated when the prefab is not required: `out` then
// keeps its value and a warning is logged. A key that is present must resolve even when optional,
// so a mistyped name still fails the load.
template <class T>
void Prefab(LevelTemplateFactory& factory, const ContentField& prefabs, const char* key, engine::Handle<T>& out,
            const char* what, bool required) {
    auto f = prefabs.Find(key);
    if (!f) {
        if (required) prefabs.Fail(std::string("missing field \"") + key + "\"");
        engine::Log::Warning("Level content: " + prefabs.Where() + ": no " + key + "; it is never placed");
        return;
    }
    out = Require<T>(factory, *f, what);
}

// Appends the entries in list order, without removing duplicates: a name listed twice gives two
// handles to the same component. An empty list is logged as an error but does not stop the load,
// whereas one bad entry does.
template <class T>
void List(LevelTemplateFactory& factory, const ContentField& lists, const char* key, std::vector<engine::Handle<T>>& out,
          const char* what) {
    ContentField list = lists[key];
    for (size_t i = 0, n = list.Size(); i < n; ++i) out.push_back(Require<T>(factory, list.At(i), what));
    if (out.empty()) engine::Log::Error("Level content: " + list.Where() + ": the list is empty");
}

void BuildTemplates(LevelTemplateFactory& factory, const ContentField& file) {
    // Materials are optional and are read first, so they are there when the templates are built.
    if (auto m = file.Find("Materials")) factory.ReadMaterials(*m);
    ContentField templates = file["Templates"];
    for (const std::string& name : templates.Keys()) factory.Build(name, templates[name]);
}

std::optional<Json> ParseJson(const std::string& text, const std::string& fileName) {
    // The false argument makes the parser return a discarded value instead of throwing. That
    // matters because this runs outside the try block of LoadTexts.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        engine::Log::Error("Level content: " + fileName + ": not valid JSON");
        return std::nullopt;
    }
    return j;
}

}  // namespace

std::optional<std::string> LevelContent::ReadFile(const std::string& fileName) {
    auto folder = std::filesystem::path(engine::Application::contentPath()) / kFolder;
    // A name that does not resolve under the level folder is refused before anything is read.
    auto path = engine::FileUtil::ResolveUnder(folder.string(), fileName);
    if (!path) {
        engine::Log::Error("Level content: " + fileName + " is not a file name under " + folder.string());
        return std::nullopt;
    }
    auto text = engine::FileUtil::ReadAll(*path);
    if (!text) engine::Log::Error("Level content: cannot read " + *path);
    return text;
}

bool LevelContent::Load(engine::Transform* root, LevelTemplates& out) {
    // Both files are read before either result is tested, so a single run logs the problems of
    // both.
    auto cells = ReadFile(kCellsFile);
    auto objects = ReadFile(kObjectsFile);
    if (!cells || !objects) return false;
    return LoadTexts(*cells, *objects, root, out);
}

bool LevelContent::LoadTexts(const std::string& cellsText, const std::string& objectsText, engine::Transform* root,
                             LevelTemplates& out) {
    auto cellsJson = ParseJson(cellsText, kCellsFile);
    auto objectsJson = ParseJson(objectsText, kObjectsFile);
    if (!cellsJson || !objectsJson) return false;
    LevelTemplates result;
    // One factory serves both files, so all their templates are built and looked up through the
    // same object.
    LevelTemplateFactory factory(root);
    try {
        ContentField cells(*cellsJson, kCellsFile, "");
        BuildTemplates(factory, cells);
        ContentField lists = cells["Lists"];
        List(factory, lists, "Chunks", result.Chunks, "a cell");
        List(factory, lists, "ChunksFloor0", result.ChunksFloor0, "a cell");
        List(factory, lists, "LethalChunks", result.LethalChunks, "a cell");
        List(factory, lists, "LethalChunksFloor0", result.LethalChunksFloor0, "a cell");
        ContentField prefabs = cells["Prefabs"];
        // Of the cell prefabs, the start and empty cells are required. Leaving out
        // IceRampChunkPrefab, for example, costs a warning and leaves its handle empty.
        Prefab(factory, prefabs, "StartChunkPrefab", result.StartChunkPrefab, "a cell", true);
        Prefab(factory, prefabs, "EmptyChunkPrefab", result.EmptyChunkPrefab, "a cell", true);
        Prefab(factory, prefabs, "ExtraChunkPrefab", result.ExtraChunkPrefab, "a cell", false);
        Prefab(factory, prefabs, "UpDownFloorChunkPrefab", result.UpDownFloorChunkPrefab, "a cell", false);
        Prefab(factory, prefabs, "IceFloorChunkPrefab", result.IceFloorChunkPrefab, "a cell", false);
        Prefab(factory, prefabs, "IceRampChunkPrefab", result.IceRampChunkPrefab, "a cell", false);
        Prefab(factory, prefabs, "PassThroughChunkPrefab", result.PassThroughChunkPrefab, "a cell", false);
        Prefab(factory, prefabs, "FrontSpikeChunkPrefab", result.FrontSpikeChunkPrefab, "a cell", false);
        Prefab(factory, prefabs, "InversionSpikeChunkPrefab", result.InversionSpikeChunkPrefab, "a cell", false);

        ContentField objects(*objectsJson, kObjectsFile, "");
        // Has to come before the prefabs and patterns below, which look these templates up by
        // name.
        BuildTemplates(factory, objects);
        ContentField oprefabs = objects["Prefabs"];
        Prefab(factory, oprefabs, "MovingSpikeBallPrefab", result.MovingSpikeBallPrefab, "a spike ball", false);
        Prefab(factory, oprefabs, "SpikeBallPrefab", result.SpikeBallPrefab, "a spike ball", false);
        Prefab(factory, oprefabs, "BalancingBoulderPrefab", result.BalancingBoulderPrefab, "a pendulum", false);
        Prefab(factory, oprefabs, "BalancingSpikesPrefab", result.BalancingSpikesPrefab, "a pendulum", false);
        Prefab(factory, oprefabs, "CollectiblePrefab", result.CollectiblePrefab, "a collectible", true);
        Prefab(factory, oprefabs, "BonusCollectiblePrefab", result.BonusCollectiblePrefab, "a collectible", true);
        Prefab(factory, oprefabs, "ArrowPattern", result.ArrowPattern, "a collectible pattern", false);
        {
            ContentField ending = oprefabs["EndingPrefab"];
            // The ending is kept as a plain object, so its name is looked up here without the
            // component check Require makes.
            engine::GameObject* go = factory.Find(ending.AsString());
            if (!go) ending.Fail("no template named \"" + ending.AsString() + "\"");
            result.EndingPrefab = go;
        }
        ContentField patterns = objects["Patterns"];
        List(factory, patterns, "BigAerialPatterns", result.BigAerialPatterns, "a collectible pattern");
        List(factory, patterns, "MediumAerialPatterns", result.MediumAerialPatterns, "a collectible pattern");
        List(factory, patterns, "FloorPatterns", result.FloorPatterns, "a collectible pattern");
    } catch (const ContentError& e) {
        engine::Log::Error(std::string("Level content: ") + e.what());
        return false;
    }
    // Reached once every field has resolved. Until here `out` is untouched, so after a false
    // return the caller still has its earlier templates.
    out = std::move(result);
    return true;
}

}  // namespace Nivra
