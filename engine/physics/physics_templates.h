#pragma once
// Template constructors for the physics components: "Rigidbody2D", "BoxCollider2D",
// "CircleCollider2D" and "PolygonCollider2D". Call once per engine, before templates are built.
//
//   {"type":"Rigidbody2D","fields":{"bodyType":"Dynamic","simulated":true,"gravityScale":0,
//     "collisionDetection":"Continuous","freezeRotation":true,"mass":1}}
//   {"type":"BoxCollider2D","fields":{"size":[1.2,1.1],"offset":[0,0],"isTrigger":false,
//     "bounciness":0,"friction":0.4}}
//   {"type":"CircleCollider2D","fields":{"radius":0.15,"bounciness":1,"friction":0}}
//   {"type":"PolygonCollider2D","fields":{"paths":[[[0,0],[2,0],[2,1],[0,1]]]}}
namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
