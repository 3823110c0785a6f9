// 2D query cost at level scale: 10,000 circle casts (the character's ground
// probe: radius 0.25, 100 units down, two layers, a depth band) against 2,000
// colliders spread over a 2,000-unit course (floors, walls, ramp outlines,
// round obstacles). The second case moves an obstacle between casts, as
// tweens do, so the lazy transform sync is part of the cost. The third
// switches level columns on and off as the player advances (one column of
// ten colliders in, one out, then a ground probe), the way the level keeps a
// window of columns active.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

constexpr int kColliders = 2000;
constexpr int kCasts = 10000;
constexpr float kCourse = 2000;
constexpr int kFloor = 8, kRamp = 9;

// Small fixed generator so the level is the same on every run.
struct Lcg {
    uint32_t s = 12345;
    float Next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 16777216.0f;
    }
    float Range(float a, float b) { return a + (b - a) * Next(); }
};

std::vector<Transform*> BuildLevel() {
    Log::SetMinimumLevel(LogLevel::Warning);
    SceneManager::ResetForTests();
    LayerMask::Define(kFloor, "Floor");
    LayerMask::Define(kRamp, "Ramp");
    Lcg rng;
    std::vector<Transform*> movers;
    for (int i = 0; i < kColliders; ++i) {
        float x = rng.Range(0, kCourse);
        float y = rng.Range(-2, 30);
        GameObject* go = GameObject::Create("Piece");
        go->transform()->SetPosition({x, y, rng.Range(-1, 1)});
        switch (i % 4) {
            case 0:
                go->SetLayer(kFloor);
                go->AddComponent<BoxCollider2D>()->SetSize({10, 1});
                break;
            case 1:
                go->SetLayer(kFloor);
                go->AddComponent<BoxCollider2D>()->SetSize({1, rng.Range(1, 4)});
                break;
            case 2: {
                go->SetLayer(kRamp);
                float len = rng.Range(0.5f, 1), rise = rng.Range(-0.5f, 0.5f);
                go->AddComponent<PolygonCollider2D>()->SetPoints(
                    {{len, 0.5f + rise}, {0, 0.5f}, {-0.1f, 0.55f}, {0, 0}, {len, rise}});
                break;
            }
            default:
                go->SetLayer(kFloor);
                go->AddComponent<CircleCollider2D>()->SetRadius(rng.Range(0.5f, 1.5f));
                movers.push_back(go->transform());
                break;
        }
    }
    return movers;
}

void CircleCasts(benchmark::State& state) {
    BuildLevel();
    const int mask = LayerMask::GetMask("Floor", "Ramp");
    Lcg rng;
    std::vector<Vector2> origins;
    for (int i = 0; i < kCasts; ++i) origins.push_back({rng.Range(0, kCourse), rng.Range(0, 40)});
    int hits = 0;
    for (auto _ : state) {
        for (const Vector2& o : origins) {
            RaycastHit2D h = Physics2D::CircleCast(o, 0.25f, {0, -1}, 100, mask, -2.5f, 2.5f);
            hits += h ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kCasts);
    SceneManager::ResetForTests();
}
BENCHMARK(CircleCasts)->Unit(benchmark::kMillisecond);

void CircleCastsWithMovingObstacles(benchmark::State& state) {
    std::vector<Transform*> movers = BuildLevel();
    const int mask = LayerMask::GetMask("Floor", "Ramp");
    Lcg rng;
    std::vector<Vector2> origins;
    for (int i = 0; i < kCasts; ++i) origins.push_back({rng.Range(0, kCourse), rng.Range(0, 40)});
    int hits = 0;
    size_t k = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < origins.size(); ++i) {
            if (i % 10 == 0) {  // an obstacle moves every tenth cast
                Transform* t = movers[k++ % movers.size()];
                t->SetPosition(t->position() + Vector3(0, 0.01f, 0));
            }
            RaycastHit2D h = Physics2D::CircleCast(origins[i], 0.25f, {0, -1}, 100, mask, -2.5f, 2.5f);
            hits += h ? 1 : 0;
        }
    }
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(state.iterations() * kCasts);
    SceneManager::ResetForTests();
}
BENCHMARK(CircleCastsWithMovingObstacles)->Unit(benchmark::kMillisecond);

void ColumnWindow(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Warning);
    SceneManager::ResetForTests();
    LayerMask::Define(kFloor, "Floor");
    constexpr int kColumns = 200, kPerColumn = 10;
    std::vector<GameObject*> columns;
    Lcg rng;
    for (int c = 0; c < kColumns; ++c) {
        GameObject* col = GameObject::Create("Column " + std::to_string(c));
        for (int i = 0; i < kPerColumn; ++i) {
            GameObject* go = GameObject::Create("Piece", col->transform());
            go->SetLayer(kFloor);
            go->transform()->SetPosition({c * 10.0f + rng.Range(0, 10), rng.Range(-2, 30), 0});
            go->AddComponent<BoxCollider2D>()->SetSize({rng.Range(1, 10), 1});
        }
        col->SetActive(c < 5);
        columns.push_back(col);
    }
    const int mask = LayerMask::GetMask("Floor");
    int current = 0, hits = 0;
    for (auto _ : state) {
        columns[static_cast<size_t>(current)]->SetActive(false);
        columns[static_cast<size_t>((current + 5) % kColumns)]->SetActive(true);
        current = (current + 1) % kColumns;
        RaycastHit2D h = Physics2D::CircleCast({current * 10.0f + 20, 40}, 0.25f, {0, -1}, 100, mask, -2.5f, 2.5f);
        hits += h ? 1 : 0;
    }
    benchmark::DoNotOptimize(hits);
    SceneManager::ResetForTests();
}
BENCHMARK(ColumnWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
