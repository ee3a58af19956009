// How the loading of the configuration grows with its tables.

#include "benchmarks.h"
#include "figures.h"
#include "platform/scene/engine.h"
#include "support/config/config_builder.h"

namespace {

/// That many heroes, monsters, buffs, triggers and skills, and an effect text for each skill.
Trial Loading(int32_t rows) {
  ConfigBuilder config;
  for (int32_t id = 1; id <= rows; ++id) {
    const std::string effect = fmt::format("skill{}@patk011", id);
    config.Hero(id).Monster(id).Buff(id).Trigger(id);
    config.Skill(id, {{"effectPath", effect}}).Effect(effect, "受击特效信息=spark,0.2,10,2,0");
  }
  return [rows, texts = config.Source()] {
    StaticDataModel model;
    const double time = ProcessorTime([&] { model.Load(texts); });
    Require(std::ssize(model.skillInfoDic) == rows, "every row is loaded");
    return time;
  };
}

}  // namespace

void MeasureTableLoading() {
  const platform::Engine engine;
  PrintRatio("loading five tables of 10,000 rows", Compare(9, Loading(10'000), Loading(1'000)),
             "of 1,000 rows", 12);
}
