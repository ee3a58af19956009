#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/node.h"

// The engine's everyday words, which the game layer uses without their namespace.
using platform::Action;
using platform::Color;
using platform::Component;
using platform::Fields;
using platform::Handle;
using platform::Node;
using platform::Quat;
using platform::Routine;
using platform::Vec2;
using platform::Vec3;
