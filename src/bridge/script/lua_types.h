#pragma once

#include "platform/lua/value.h"

// Script values, as the game layer calls them.
namespace lua = platform::lua;
using LuaFunction = lua::Function;
using LuaTable = lua::Table;
using LuaValue = lua::Value;
