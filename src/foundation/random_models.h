#pragma once

#include <cstdint>

#include "platform/scene/fields.h"

/// A range that is authored on a component: its minimum and its maximum.
template <class Number>
struct RandomModel {
  Number 最小值 = 0;
  Number 最大值 = 0;

  void DeclareFields(platform::Fields& fields) { fields("最小值", 最小值)("最大值", 最大值); }
};

using RandomFloatModel = RandomModel<float>;
using RandomIntModel = RandomModel<int32_t>;
