/*
 * Simulates and draws particles on the CPU. In the Present phase the Driver advances each running
 * system: its particles age and move, the expired ones go, and then the clock moves on through
 * EmitUntil, which adds bursts and the steady flow. Unless localSpace is set, particles are placed
 * in the world at birth and no longer follow the object. Draw and LocalBounds read the same
 * particles and must agree on that space.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/render/pen.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace kk {
namespace {

constexpr float kBeforeLoop = -1;       // a time before every burst
constexpr float kShortestLoop = 0.01f;  // seconds

void DrawDisc(Pen& pen, Color color) {
  constexpr int kCorners = 16;
  static const auto circle = [] {
    std::array<PenVertex, kCorners> corners{};
    for (int i = 0; i < kCorners; ++i) {
      // Halving the radius makes the disc one unit across, like the longer side of UnitQuad, so a
      // particle's size means the same for both.
      corners[i].position = Vec3(Direction(360.f * float(i) / kCorners) / 2.f, 0);
    }
    return corners;
  }();
  auto corners = circle;
  for (PenVertex& corner : corners) corner.color = color;
  pen.Polygon(nullptr, corners);
}

// Centred, and one unit along its longer side.
Rect UnitQuad(const SpriteData& sprite) {
  const Vec2 size = sprite.bounds.Size();
  return Rect::FromCenter(Vec2(0), size / std::max(size.x, size.y));
}

}  // namespace

KK_RECORD(ParticleSystem::Burst, count, time);
KK_CLASS(ParticleSystem, Renderer, playOnEnable, loop, prewarm, delay, duration, rate, burst,
         bursts, maxParticles, radius, box, localSpace, lifetime, speed, direction, spread, gravity,
         drag, sway, rotation, spin, faceMotion, sprites, size, startColor, palette, sizeOverLife,
         colorOverLife, realTime, Play, Stop, Clear, Emit);

class ParticleSystem::Driver : public System {
  void Run(Phase phase) override {
    if (phase != Phase::Present) return;
    World::ForEachRunning<ParticleSystem>([](ParticleSystem& system) {
      system.Advance(system.realTime ? Time::RealDelta() : Time::Delta());
    });
  }
};

void ParticleSystem::Play() {
  for (const auto system : object()->GetAllInChildren<ParticleSystem>()) {
    // A loop that is still emitting is left undisturbed; other running systems start over.
    // Particles already in the air are kept.
    if (system->IsRunning() && !(system->loop && system->emitting_)) system->Begin();
  }
}

void ParticleSystem::Stop() {
  // Only the emission ends. Living particles play out their lifetimes.
  for (const auto system : object()->GetAllInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
  for (const auto system : object()->GetAllInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
    particles_.push_back(NewParticle());
  }
}

void ParticleSystem::OnCreate() {
  World::Get<Driver>();
  random_ = NewGenerator();
}

// Its first burst waits for the end of the frame: whoever activates it may still place it.
void ParticleSystem::OnEnable() {
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Restart() {
  emitting_ = true;
  warm_ = !prewarm;
  // Negative time is the delay: nothing is emitted until the clock reaches 0.
  time_ = -delay;
  burstsUpTo_ = kBeforeLoop;
  owed_ = 0;
}

void ParticleSystem::Begin() {
  Restart();
  // A step of zero length emits the first burst at once when there is no delay.
  Advance(0);
}

void ParticleSystem::Advance(float seconds) {
  // The flag is set before the call because Prewarm itself calls Advance, which would otherwise
  // recurse without end.
  if (!std::exchange(warm_, true)) Prewarm();

  // Exponential decay makes drag independent of the frame rate: the factors of two half steps
  // multiply to that of one whole step.
  const float kept = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * kept + particle.acceleration * seconds;
    particle.position += Vec3(particle.velocity * seconds, 0);
    particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& one) { return one.age >= one.lifetime; });

  // A minimum length keeps a looping system with a duration of 0 from going round the loop below
  // forever.
  const float length = std::max(duration, kShortestLoop);
  // A step may cross the end of a pass. With a length of 2, a clock at 1.9 and a step of 0.3, it
  // emits up to 2, starts again at 0 and emits up to 0.2. Without loop, emission ends at 2. New
  // particles come after the movement above, so they first show where they were born.
  for (float time = time_ + seconds; emitting_; time -= length) {
    EmitUntil(std::min(time, length));
    if (time < length) break;
    emitting_ = loop;
    time_ = 0;
    burstsUpTo_ = kBeforeLoop;
  }
}

void ParticleSystem::Prewarm() {
  constexpr float kStep = 1.f / 30, kLongest = 60;
  // After the longest lifetime, the first particles have begun to expire and the system looks as
  // if it had long been running. A lifetime of 2 seconds takes about 60 steps.
  for (float left = std::min(std::max(lifetime.x, lifetime.y), kLongest); left > 0; left -= kStep) {
    Advance(kStep);
  }
}

void ParticleSystem::EmitUntil(float time) {
  const float before = std::exchange(time_, time);
  if (time < 0) return;

  if (burstsUpTo_ == kBeforeLoop) Emit(burst);
  for (const Burst& one : bursts) {
    // The range leaves out its start and includes its end, so a burst fires once in each pass.
    // Between frames that end at 0.4 and 0.6, one at 0.5 fires in the second. Starting from
    // kBeforeLoop lets a burst at 0 fire too.
    if (one.time > burstsUpTo_ && one.time <= time) Emit(one.count);
  }
  burstsUpTo_ = time;

  // Time spent in the delay earns nothing, and the cap bounds what one long frame can add. A rate
  // of 10 over 0.25 seconds owes 2.5: two are emitted and 0.5 is carried over. Whole particles
  // that find no room are dropped, not saved up.
  if (rate > 0) owed_ += std::min(rate * (time - std::max(before, 0.f)), float(maxParticles));
  Emit(static_cast<int>(owed_));
  owed_ -= std::floor(owed_);
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
  const auto within = [&](Vec2 range) { return random_.Range(range.x, range.y); };
  const auto anyOf = [&]<class T>(const std::vector<T>& list) {
    return list.empty() ? T{} : list[random_.Range(0, static_cast<int>(list.size()))];
  };
  const Vec2 half(-0.5f, 0.5f);
  const Vec2 inBox{within(half), within(half)};
  const Vec3 position(inBox * box + random_.InsideUnitCircle() * radius, 0);
  const Vec2 heading = Direction(direction + spread * within(half));
  const Vec2 velocity = heading * within(speed);

  // World particles take on the object's matrix now. Local ones keep the identity and a scale of
  // 1, since Draw applies the matrix to them later.
  const Mat4 matrix = localSpace ? Mat4(1) : object()->Matrix();
  const float scale = Length(Vec3(matrix[1]));
  // In local space gravity is turned back by this angle, so that it still points down once Draw
  // has turned the particles with the object.
  const float turn = object()->Angle();
  return {.position = TransformPoint(matrix, position),
          .velocity = Vec2(matrix * Vec4(velocity, 0, 0)),
          .acceleration = Rotated({0, -gravity * scale}, localSpace ? -turn : 0),
          .sway = sway * scale,
          .swayPhase = within({0, 2 * kPi}),
          .angle = within(rotation) + (localSpace || faceMotion ? 0 : turn),
          .spin = within(spin),
          .size = within(size) * scale,
          .lifetime = within(lifetime),
          .color = startColor * anyOf(palette),
          .sprite = anyOf(sprites)};
}

Vec3 ParticleSystem::Particle::Place() const {
  constexpr float kSwayRate = 3;  // radians a second
  // Subtracting the sine at birth makes the offset 0 at age 0, so a particle starts exactly at its
  // position whatever its phase.
  const float swing = std::sin(swayPhase + age * kSwayRate) - std::sin(swayPhase);
  return position + Vec3(sway * swing, 0, 0);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * sizeOverLife.Evaluate(particle.Progress());
}

Rect ParticleSystem::LocalBounds() const {
  std::optional<Rect> bounds;
  for (const Particle& particle : particles_) {
    const Rect own = Rect::FromCenter(Vec2(particle.Place()), Vec2(SizeOf(particle)));
    bounds = bounds.value_or(own).Including(own.Min()).Including(own.Max());
  }
  if (!bounds || localSpace) return bounds.value_or(Rect{});
  // World particles are brought back into the object's space, because the result has to be local
  // in either mode.
  return bounds->Transformed(glm::inverse(object()->Matrix()));
}

void ParticleSystem::Draw(Pen& pen) const {
  const Mat4 space = localSpace ? object()->Matrix() : Mat4(1);
  for (const Particle& particle : particles_) {
    // A sprite's up side faces the motion: a particle flying straight up has an angle of 90, which
    // leaves no extra turn.
    const float angle = particle.angle + (faceMotion ? AngleOf(particle.velocity) - 90 : 0);
    const Color tint = color * particle.color * colorOverLife.Evaluate(particle.Progress());
    pen.SetMatrix(space * Compose(particle.Place(), RotationZ(angle), Vec3(SizeOf(particle))));
    if (particle.sprite) {
      pen.Quad(particle.sprite, UnitQuad(*particle.sprite), tint);
    } else {
      DrawDisc(pen, tint);
    }
  }
}

}  // namespace kk
