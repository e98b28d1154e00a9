#pragma once
// Everything of the 2D physics in one include.
#include "engine/physics/collider2d.h"
#include "engine/physics/contacts.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_templates.h"
#include "engine/physics/rigidbody2d.h"
