#pragma once

#include <optional>
#include <vector>

#include "platform/render/renderer.h"

namespace platform {

/// Where particles start and which way they leave: from within a Sphere outwards, from a Cone's base up
/// the node's y axis, from the rim of a level Circle outwards, or from within a Box upwards.
NAMED_ENUM(EmitterShape, Sphere, Cone, Circle, Box);

/// Each particle takes its own value between the two. Authored as one number or as two.
struct Spread {
  float low = 0, high = 0;
};
void ReadField(Spread& field, const Json& json, Linker& linker);

/// Emits small pictures that face the camera; by default soft glowing dots. A particle is a function of
/// its number and its age, so a system that nobody draws only keeps a clock. It takes nothing from the
/// run's random source.
class ParticleSystem : public Renderer {
 public:
  /// Goes on after Pause, does nothing while emitting, and otherwise starts afresh.
  void Play();
  /// Ends the emission; the living particles fly on.
  void Stop();
  void Pause() { paused_ = true; }
  /// Removes the living particles.
  void Clear() { clearedAt_ = time_; }

  /// Not paused, and emitting or with living particles.
  bool IsPlaying() const { return !paused_ && IsAlive(); }
  bool IsAlive() const;
  int ParticleCount() const;
  /// Simulated seconds since it started.
  float Time() const { return static_cast<float>(time_); }

  Bounds WorldBounds() const override;
  void Draw(const Camera& camera, DrawList& list) override;
  void DeclareFields(Fields& fields) override;
  void OnEnabled() override;
  void OnLateStep() override;

  float simulationSpeed = 1;
  bool playOnEnable = true;
  bool loop = true;
  float duration = 1;  ///< Of one round of emission.
  float delay = 0;
  float rate = 10;  ///< Particles a second.
  int burst = 0;    ///< Particles at the start of each round.
  int maxParticles = 500;
  bool worldSpace = false;  ///< Particles stay behind when the node moves.

  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 20;  ///< Between a cone's axis and its side.
  Vec3 box = kOne;

  Spread lifetime{1, 1};
  Spread speed{1, 1};
  Spread size{0.3f, 0.3f};
  Spread spin;         ///< Degrees a second.
  float endScale = 1;  ///< Of the size, at the end of a particle's life.
  float gravity = 0;   ///< Downward acceleration; negative rises.
  float drag = 0;      ///< The speed falls to 1/e in 1/drag seconds.
  Color color;
  std::optional<Color> endColor;  ///< `color`, faded out, unless given.
  /// In place of the material's texture.
  std::shared_ptr<Texture> texture;

 protected:
  const Material& DefaultMaterial() const override { return Material::Plain("Additive"); }

 private:
  struct Birth {
    double time;
    uint64_t seed;
  };
  struct Footprint {
    double time;
    Vec3 position;
  };

  void Restart();
  double EmissionEnd() const;

  /// The bursts, then the steady stream, each from the newest back.
  std::vector<Birth> Living() const;
  Vec3 EmitterPositionAt(double time) const;
  void AddParticle(const Birth& birth, const Quat& facing, Geometry& geometry) const;

  bool started_ = false;
  bool paused_ = false;
  double time_ = 0;
  double clearedAt_ = -1;
  std::optional<double> stoppedAt_;
  uint64_t seed_ = 0;
  /// Where the node has been during the life of the oldest particle; kept in world space only. A vector,
  /// whose room outlasts the footprints, so that a moving effect allocates nothing once it has grown.
  std::vector<Footprint> trail_;
};

/// Plays the particle systems of its node and the nodes below as one effect.
class ParticleEffect : public Component {
 public:
  float PlaySpeed() const { return playSpeed_; }
  /// Becomes the simulation speed of every system.
  void SetPlaySpeed(float speed);

  void DeclareFields(Fields& fields) override;
  void OnCreated() override { SetPlaySpeed(playSpeed_); }

 private:
  float playSpeed_ = 1;
};

}  // namespace platform
