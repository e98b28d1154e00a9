/*
 * MakeBox and MakeBall build objects for a scene, Steps advances the simulation, and a Recorder
 * added to an object logs what it hears. Its callbacks go through Note or NoteTrigger, which start
 * an entry in Base and hand it to Push. Entries are copies made during the callback, so a test can
 * read them after the objects have moved or gone.
 */
#pragma once
// Small scenes for the physics tests: static boxes, balls and a component that writes down every
// contact callback it hears.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/physics.h"

namespace physics_test {

struct Heard {
    std::string kind;  // "enter", "exit", "trigger-enter", "trigger-exit"
    std::string otherTag;
    int64_t step = 0;  // Physics2D::stepCount() when it arrived
    int contactCount = 0;
    engine::Vector2 point, normal;
    engine::Vector2 ownPosition;   // the hearing object's transform at that moment
    engine::Vector2 bodyPosition;  // and its body's place, when it has one
};

class Recorder : public engine::Component, public engine::ContactReceiver {
  public:
    std::vector<Heard> heard;
    std::function<void(const Heard&)> then;

    size_t Count(const std::string& kind) const {
        size_t n = 0;
        // Adds 0 or 1 per entry. The match is exact, so "enter" does not count "trigger-enter".
        for (const auto& h : heard) n += h.kind == kind;
        return n;
    }
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Note("enter", c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("exit", c); }
    void OnTriggerEnter2D(engine::Collider2D& other) override { NoteTrigger("trigger-enter", other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { NoteTrigger("trigger-exit", other); }

  private:
    void Note(const char* kind, const engine::Collision2D& c) {
        Heard h = Base(kind, c.gameObject->tag);
        h.contactCount = c.contactCount;
        // A collision can arrive without contacts; point and normal then keep their defaults, so
        // check contactCount before reading them.
        if (c.contactCount > 0) {
            h.point = c.GetContact(0).point;
            h.normal = c.GetContact(0).normal;
        }
        Push(h);
    }
    void NoteTrigger(const char* kind, engine::Collider2D& other) {
        Push(Base(kind, other.gameObject().tag));
    }
    Heard Base(const char* kind, const std::string& tag) {
        Heard h;
        h.kind = kind;
        h.otherTag = tag;
        h.step = engine::Physics2D::stepCount();
        h.ownPosition = gameObject().transform().position.xy();
        // Looks on the hearing object itself; without a body there, bodyPosition stays at its
        // default and says nothing.
        if (auto* rb = gameObject().GetComponent<engine::Rigidbody2D>()) h.bodyPosition = rb->position();
        return h;
    }
    void Push(const Heard& h) {
        heard.push_back(h);
        // Runs after the entry is stored, so a hook that destroys the object still leaves the
        // event counted.
        if (then) then(h);
    }
};

// The box is centred on at and size is its full extent: {20, 1} at {0, -0.5} puts the top face at
// y 0.
inline engine::GameObject* MakeBox(const std::string& name, const std::string& tag, engine::Vector2 at,
                                   engine::Vector2 size, int layer = 0, bool trigger = false) {
    auto obj = engine::GameObject::Create(name);
    obj->tag = tag;
    obj->layer = layer;
    obj->transform().position = at;
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return obj.get();
}

struct Ball {
    engine::GameObject* object = nullptr;
    engine::Rigidbody2D* body = nullptr;
    engine::CircleCollider2D* collider = nullptr;
};

// A bouncing ball: bounciness 1, friction 0, swept against what it could pass through.
inline Ball MakeBall(engine::Vector2 at, engine::Vector2 velocity, float radius = 0.15f, int layer = 0) {
    auto obj = engine::GameObject::Create("Ball");
    obj->tag = "Bullet";
    obj->layer = layer;
    obj->transform().position = at;
    Ball b;
    b.object = obj.get();
    b.body = obj->AddComponent<engine::Rigidbody2D>();
    b.body->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    b.collider = obj->AddComponent<engine::CircleCollider2D>();
    b.collider->SetRadius(radius);
    b.collider->SetSharedMaterial({1, 0});
    b.body->SetVelocity(velocity);
    return b;
}

// Runs physics steps only, not engine frames, so a pending Destroy is not carried out here.
inline void Steps(int n) {
    for (int i = 0; i < n; ++i) engine::Physics2D::Step();
}

}  // namespace physics_test
