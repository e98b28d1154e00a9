// Fixed steps of a board-like world (two side walls, a top, the bottom trigger, 42 blocks on the
// 6 x 7 grid, 200 balls in flight at constant speed) through engine/physics, against the same
// bodies in a bare Box2D world in the same run. Each run starts from the same world and steps it
// the same number of times; after each step every ball is brought back to its speed, as the
// ball's behaviour does every frame. "us_per_step" is the time of one fixed step; "cost_ratio" is ours
// over bare Box2D's (goals: under 500 us, at most 1.3).
#include "engine/physics/physics.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace {

constexpr int kBalls = 200;
constexpr int kSteps = 3000;  // one minute of game time
constexpr float kSpeed = 12;
constexpr float kBallRadius = 0.15f;

struct Rect {
    engine::Vector2 center, size;
    bool trigger = false;
    bool block = false;
};
struct BallStart {
    engine::Vector2 position, velocity;
};
struct Board {
    std::vector<Rect> statics;
    std::vector<BallStart> balls;
};

// The battle's cell formula: column x at -3.34 + 1.35 x, row y at 2.77 - 1.285 y.
const Board& TheBoard() {
    static const Board board = [] {
        Board b;
        const float left = -3.34f - 0.675f, right = 3.41f + 0.675f, top = 2.77f + 0.6425f;
        b.statics.push_back({{left - 0.5f, -2}, {1, 14}});
        b.statics.push_back({{right + 0.5f, -2}, {1, 14}});
        b.statics.push_back({{0, top + 0.5f}, {10, 1}});
        b.statics.push_back({{0, -6.6f}, {10, 0.2f}, true});  // the line below the hero
        // A floor under the line keeps the balls in flight (in a battle they would fly home).
        b.statics.push_back({{0, -7.5f}, {10, 1}});
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 6; ++x)
                b.statics.push_back(
                    {{-3.34f + 1.35f * float(x), 2.77f - 1.285f * float(y)}, {1.2f, 1.15f}, false, true});
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> px(left + 0.3f, right - 0.3f), py(-6.2f, -5.8f),
            angle(0.3f, 2.84f);
        for (int i = 0; i < kBalls; ++i) {
            const float a = angle(rng);
            b.balls.push_back({{px(rng), py(rng)}, {kSpeed * std::cos(a), kSpeed * std::sin(a)}});
        }
        return b;
    }();
    return board;
}

template <class F>
double SecondsPerStep(benchmark::State& state, F&& step) {
    auto start = std::chrono::steady_clock::now();
    int64_t n = 0;
    for (auto _ : state) {
        step();
        ++n;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
           double(n ? n : 1);
}

double gBareSecondsPerStep = 0;

// ---- bare Box2D ----------------------------------------------------------------------------

void BM_BareBox2D(benchmark::State& state) {
    const Board& board = TheBoard();
    b2World world(b2Vec2(0, 0));
    for (const Rect& r : board.statics) {
        b2BodyDef def;
        def.position.Set(r.center.x, r.center.y);
        b2PolygonShape box;
        box.SetAsBox(r.size.x / 2, r.size.y / 2);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.isSensor = r.trigger;
        fd.restitutionThreshold = 0;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    for (const BallStart& s : board.balls) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = true;
        def.gravityScale = 0;
        def.position.Set(s.position.x, s.position.y);
        def.linearVelocity.Set(s.velocity.x, s.velocity.y);
        b2CircleShape circle;
        circle.m_radius = kBallRadius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        fd.friction = 0;
        fd.restitution = 1;
        fd.restitutionThreshold = 0;
        fd.filter.categoryBits = 0x2;  // balls pass each other
        fd.filter.maskBits = 0xFFFF & ~0x2;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    std::vector<b2Body*> balls;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) balls.push_back(b);
    auto step = [&] {
        world.Step(engine::Physics2D::kFixedDeltaTime, 8, 3);
        for (b2Body* b : balls) {
            b2Vec2 v = b->GetLinearVelocity();
            if (v.Normalize() > 0) b->SetLinearVelocity(kSpeed * v);
        }
    };
    step();  // the first step pairs everything: outside the timing
    gBareSecondsPerStep = SecondsPerStep(state, step);
    state.counters["us_per_step"] = gBareSecondsPerStep * 1e6;
}
BENCHMARK(BM_BareBox2D)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

// ---- engine/physics ------------------------------------------------------------------------

// What a ball's behaviour does with its contacts, at its cheapest.
struct ContactCounter : engine::Component, engine::ContactReceiver {
    int contacts = 0;
    void OnCollisionEnter2D(const engine::Collision2D&) override { ++contacts; }
    void OnTriggerEnter2D(engine::Collider2D&) override { ++contacts; }
};

void BM_EnginePhysics(benchmark::State& state) {
    const Board& board = TheBoard();
    engine::Engine eng;
    engine::LayerMask::SetLayerName(8, "Ball");
    engine::LayerMask::SetLayerName(9, "Block");
    engine::Physics2D::SetGravity({0, 0});
    engine::Physics2D::IgnoreLayerCollision(8, 8);
    auto blockRoot = engine::GameObject::Create("BlockRoot");
    auto bulletRoot = engine::GameObject::Create("BulletRoot");
    for (const Rect& r : board.statics) {
        auto obj =
            engine::GameObject::Create(r.block ? "Block" : "Wall", r.block ? blockRoot.get() : nullptr);
        obj->tag = r.block ? "Block" : (r.trigger ? "Destroy" : "Wall");
        obj->layer = r.block ? 9 : 0;
        obj->transform().position = r.center;
        auto* box = obj->AddComponent<engine::BoxCollider2D>();
        box->SetSize(r.size);
        box->SetIsTrigger(r.trigger);
    }
    std::vector<engine::Rigidbody2D*> bodies;
    for (const BallStart& s : board.balls) {
        auto obj = engine::GameObject::Create("Ball", bulletRoot.get());
        obj->tag = "Bullet";
        obj->layer = 8;
        obj->transform().position = s.position;
        auto* rb = obj->AddComponent<engine::Rigidbody2D>();
        rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
        auto* circle = obj->AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(kBallRadius);
        circle->SetSharedMaterial({1, 0});
        obj->AddComponent<ContactCounter>();
        rb->SetVelocity(s.velocity);
        bodies.push_back(rb);
    }
    auto step = [&] {
        engine::Physics2D::Step();
        for (auto* rb : bodies) rb->SetVelocity(rb->velocity().Normalized() * kSpeed);
    };
    step();  // the first step builds every fixture: outside the timing
    const double ours = SecondsPerStep(state, step);
    state.counters["us_per_step"] = ours * 1e6;
    if (gBareSecondsPerStep > 0) state.counters["cost_ratio"] = ours / gBareSecondsPerStep;
    int inside = 0;  // balls still on the field: nothing tunnelled out
    for (auto* rb : bodies)
        inside += std::fabs(rb->position().x) < 4.6f && rb->position().y > -7.1f && rb->position().y < 3.5f;
    state.counters["balls_on_field"] = inside;
}
BENCHMARK(BM_EnginePhysics)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
