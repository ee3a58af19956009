/*
 * Works out the living particles afresh from the clock, the seed and the settings whenever they
 * are needed, instead of storing them. OnLateStep moves the clock and, in world space, records
 * where the node was. Draw asks Living for births and hands each to AddParticle, which repeats the
 * random picks from the birth's seed. Stop and Clear only note a time that Living compares with,
 * and Restart resets these times and takes a new seed. Changing a setting therefore also alters
 * particles already in flight.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/clock.h"
#include "platform/core/numbers.h"
#include "platform/core/per_run.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/scene/fields.h"

namespace platform {
namespace {

constexpr double kShortestRound = 0.01;
constexpr int kMostParticles = 10000;

/// Seeds for the looks alone, so that showing an effect never changes a battle's rolls.
struct ParticleSeeds {
  RandomSource source;
};

float Pick(const Spread& spread, RandomSource& random) { return random.Range(spread.low, spread.high); }
// Takes the larger magnitude, so that limits hold for either sign: -3 to 1 gives 3.
float Largest(const Spread& spread) { return std::max(std::abs(spread.low), std::abs(spread.high)); }

/// Where a particle starts and which way it leaves, in the emitter's space.
Ray PickStart(const ParticleSystem& system, RandomSource& random) {
  // The three numbers are drawn whatever the shape, so the picks that follow in AddParticle don't
  // shift when the shape changes.
  const float turn = random.Range(0.f, 2 * kPi), a = random.Range(0.f, 1.f), b = random.Range(0.f, 1.f);
  const Vec3 outwards(std::cos(turn), 0, std::sin(turn));
  switch (system.shape) {
    case EmitterShape::Cone: {
      // The root spreads starts evenly over the base disc, and the lean grows towards the rim.
      // With a = 0.25, radius 2 and angle 20, a particle starts 1 from the axis and leans 10
      // degrees.
      const float reach = std::sqrt(a), tilt = reach * system.angle * kRadiansPerDegree;
      return {outwards * (system.radius * reach), outwards * std::sin(tilt) + kUp * std::cos(tilt)};
    }
    case EmitterShape::Circle: return {outwards * system.radius, outwards};
    // `turn`, scaled back to 0 to 1, serves as the third coordinate; subtracting a half centers
    // the box on the node.
    case EmitterShape::Box: return {(Vec3(turn / (2 * kPi), a, b) - 0.5f) * system.box, kUp};
    default: {
      // An even height gives even directions over a sphere, and the cube root below fills its
      // volume evenly instead of crowding the middle.
      const float height = 2 * a - 1;
      const Vec3 direction = outwards * std::sqrt(1 - height * height) + kUp * height;
      return {direction * (system.radius * std::cbrt(b)), direction};
    }
  }
}

/// The footprints made ready when an effect starts, so that one that moves at 60 frames a second allocates
/// nothing for the life of its particles. A longer trail grows as it needs.
size_t TrailRoom(const Spread& lifetime) {
  constexpr double kFramesPerSecond = 60, kMostFootprints = 1000;
  const double footprints = std::ceil(Largest(lifetime) * kFramesPerSecond) + 2;
  // The comparison is also false for NaN, so the cast gets a number within range. A life of 2
  // seconds gives 122.
  return static_cast<size_t>(footprints < kMostFootprints ? footprints : kMostFootprints);
}

float MeanScale(const Node& node) { return glm::dot(glm::abs(node.WorldScale()), kOne) / 3; }

}  // namespace

void ReadField(Spread& field, const Json& json, Linker& linker) {
  Vec2 ends;
  ReadField(ends, json.IsNumber() ? Json(Json::List{json, json}) : json, linker);
  field = {ends.x, ends.y};
}

void ParticleSystem::Play() {
  // After a pause, particles still in flight are enough to go on; without one, only running
  // emission is. Play after Stop thus starts afresh even while old particles fly.
  const bool goesOn = paused_ ? IsAlive() : time_ < EmissionEnd();
  paused_ = false;
  if (!started_ || !goesOn) Restart();
}

void ParticleSystem::Stop() {
  paused_ = false;
  // Keeps the first time. A later one would move the end of emission and bring in particles for
  // the time between.
  if (!stoppedAt_) stoppedAt_ = time_;
}

bool ParticleSystem::IsAlive() const {
  return started_ && IsLive() && (time_ < EmissionEnd() || ParticleCount() > 0);
}

int ParticleSystem::ParticleCount() const { return static_cast<int>(Living().size()); }

Bounds ParticleSystem::WorldBounds() const {
  const float life = Largest(lifetime);
  const float source = shape == EmitterShape::Box ? glm::length(box) / 2 : std::abs(radius);
  // An upper limit that leaves out drag, which only shortens the way. Speed 1, life 2, gravity 1
  // and size 0.3 from a point give 2 + 2 + 0.3 = 4.3.
  const float reach = source + Largest(speed) * life + std::abs(gravity) * life * life / 2 +
                      Largest(size) * std::max(1.f, endScale);
  Bounds path = Bounds::Around(GetNode().Position(), {});
  // In world space, particles stay around the places where the node was when they were born.
  for (const Footprint& footprint : trail_) path.Include(footprint.position);
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  return Bounds::Around(path.Center(), path.Size() + 2 * reach * std::max({scale.x, scale.y, scale.z}));
}

void ParticleSystem::Draw(const Camera& camera, DrawList& list) {
  if (!camera.Sees(WorldBounds())) return;
  const std::vector<Birth> living = Living();
  Geometry& quads = list.NewGeometry();
  // Living lists the newest first, so going backwards draws newer particles over older ones, and
  // the bursts over the steady stream.
  for (auto birth = living.rbegin(); birth != living.rend(); ++birth) {
    AddParticle(*birth, camera.GetNode().Rotation(), quads);
  }

  DrawCall call = CallFor(0, camera, GetNode().Position());
  call.vertices = quads.vertices;
  call.indices = quads.indices;
  if (texture || !call.material->MainTexture())
    call.texture = (texture ? texture : Texture::BuiltIn("soft")).get();
  list.Add(std::move(call));
}

void ParticleSystem::DeclareFields(Fields& fields) {
  Renderer::DeclareFields(fields);
  fields("simulationSpeed", simulationSpeed)("playOnEnable", playOnEnable)("loop", loop);
  fields("duration", duration)("delay", delay)("rate", rate)("burst", burst);
  fields("maxParticles", maxParticles)("worldSpace", worldSpace);
  fields("shape", shape)("radius", radius)("angle", angle)("box", box);
  fields("lifetime", lifetime)("speed", speed)("size", size)("spin", spin)("endScale", endScale);
  fields("gravity", gravity)("drag", drag)("color", color)("endColor", endColor)("texture", texture);
}

void ParticleSystem::OnEnabled() {
  Renderer::OnEnabled();
  // Without this, Play could go on with the old run after the component was disabled and enabled
  // again.
  started_ = false;
  if (playOnEnable) Play();
}

void ParticleSystem::OnLateStep() {
  const float step = Clock::Delta() * simulationSpeed;
  // `!(step > 0)` also stops NaN, so the clock never runs backwards or breaks.
  if (!started_ || paused_ || !(step > 0) || !std::isfinite(step)) return;
  time_ += step;
  if (!worldSpace) return trail_.clear();
  trail_.push_back({time_, GetNode().Position()});
  // Drops a footprint only if the next one is stale too, which leaves a pair around the oldest
  // birth. At time 5 with life 1, footprints at 3.8, 3.9 and 4.1 lose only the first.
  size_t stale = 0;
  while (stale + 1 < trail_.size() && trail_[stale + 1].time < time_ - Largest(lifetime)) ++stale;
  trail_.erase(trail_.begin(), trail_.begin() + static_cast<std::ptrdiff_t>(stale));
}

void ParticleSystem::Restart() {
  started_ = true;
  time_ = 0;
  // Lies before the start, because Living leaves out births at or before this time and the first
  // is at 0.
  clearedAt_ = -1;
  stoppedAt_.reset();
  trail_.clear();
  if (worldSpace) trail_.reserve(TrailRoom(lifetime));
  seed_ = PerRun<ParticleSeeds>().source.Next();
}

double ParticleSystem::EmissionEnd() const {
  const double end =
      loop ? std::numeric_limits<double>::infinity() : delay + std::max<double>(duration, kShortestRound);
  return std::min(end, stoppedAt_.value_or(end));
}

std::vector<ParticleSystem::Birth> ParticleSystem::Living() const {
  std::vector<Birth> living;
  // From here on times count from the end of the delay; a birth gets the delay added back.
  const double newest = std::min(time_, EmissionEnd()) - delay;
  if (!started_ || !IsLive() || !(newest >= 0)) return living;
  const double oldest = std::max(time_ - Largest(lifetime), clearedAt_) - delay;

  // Bounds the work whatever the data say: beyond this many candidates the oldest are left out.
  int candidates = 2 * kMostParticles;
  const auto most = static_cast<size_t>(Clamp(maxParticles, 0, kMostParticles));
  // Answers false when the search should end: too old, full or out of candidates. A particle that
  // has died answers true, since an older one may have drawn a longer life.
  const auto consider = [&](double time, uint64_t number) {
    if (time <= oldest || living.size() >= most || --candidates < 0) return false;
    // The number and the run's seed alone decide the birth's seed, so a particle looks the same in
    // each frame.
    const Birth birth{time + delay, RandomSource(seed_ ^ number).Next()};
    RandomSource random(birth.seed);
    if (birth.time < EmissionEnd() && time_ - birth.time < Pick(lifetime, random)) living.push_back(birth);
    return true;
  };

  const double round = std::max<double>(duration, kShortestRound);
  // Walks back through the rounds: duration 2 and newest 4 give bursts at 4, 2 and 0. The inverted
  // numbers count down from the top, away from the stream's, which count up from 0.
  for (int64_t index = loop ? ToInt64(newest / round) : 0; index >= 0 && burst > 0; --index) {
    int shot = 0;
    while (shot < burst && consider(index * round, ~((static_cast<uint64_t>(index) << 32) + shot))) ++shot;
    if (shot < burst) break;
  }
  if (rate > 0) {
    // At 10 a second and newest 1.5, this starts with particle 15, born at 1.5, then 14 at 1.4.
    for (int64_t index = ToInt64(newest * rate); index >= 0; --index) {
      if (!consider(index / static_cast<double>(rate), index)) break;
    }
  }
  return living;
}

Vec3 ParticleSystem::EmitterPositionAt(double time) const {
  const auto after = std::ranges::lower_bound(trail_, time, {}, &Footprint::time);
  if (after == trail_.end()) return GetNode().Position();
  if (after == trail_.begin()) return after->position;
  const Footprint& before = *std::prev(after);
  // lower_bound ensures before.time < time <= after->time, so the divisor is not zero. Halfway
  // between footprints at x = 0 and x = 2 the answer is 1.
  return Lerp(before.position, after->position,
              static_cast<float>((time - before.time) / (after->time - before.time)));
}

void ParticleSystem::AddParticle(const Birth& birth, const Quat& facing, Geometry& geometry) const {
  RandomSource random(birth.seed);
  const auto age = static_cast<float>(time_ - birth.time);
  // The lifetime must stay the first pick from this seed, as in Living; otherwise progress could
  // pass 1. The order of the later picks decides the looks.
  const float progress = age / Pick(lifetime, random);
  const Ray start = PickStart(*this, random);
  // The distance covered at unit speed under drag: drag 2 and age 1 give about 0.43 instead of 1.
  const float coasted = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;

  const Node& node = GetNode();
  const float scale = MeanScale(node);
  Vec3 center = node.TransformPoint(start.PointAt(Pick(speed, random) * coasted));
  center.y -= gravity * scale * age * age / 2;
  // The transform above uses the node's present place; this moves the particle back to where the
  // node was at its birth. Rotation and scale remain the present ones.
  if (worldSpace) center += EmitterPositionAt(birth.time) - node.Position();

  const float side = Pick(size, random) * scale * Lerp(1, endScale, progress);
  const float turn = Largest(spin) > 0 ? random.Range(0.f, 360.f) : 0;
  const Quat pose = facing * AngleAxis(turn + Pick(spin, random) * age, kForward);
  const Vec3 right = pose * kRight * side, up = pose * kUp * side;
  const Color shade = Lerp(color, endColor.value_or(Color{color.r, color.g, color.b, 0}), progress);
  const auto corner = [&](float u, float v) {
    return Vertex{center + right * (u - 0.5f) + up * (v - 0.5f), {u, v}, shade, kUp};
  };
  geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void ParticleEffect::SetPlaySpeed(float speed) {
  playSpeed_ = speed;
  // Inactive systems are included, so that one enabled later already has the speed. This replaces
  // each system's own simulationSpeed.
  for (const auto& system : GetNode().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
    system->simulationSpeed = speed;
  }
}

void ParticleEffect::DeclareFields(Fields& fields) { fields("playSpeed", playSpeed_); }

}  // namespace platform
