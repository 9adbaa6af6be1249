#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace kk {

// Sparkles, confetti, smoke and rain. They are decoration, and draw from a generator of their own.
// A Vec2 marked "range" is a value drawn for each particle; one number in a scene file fixes it.
// Lengths follow the object's scale, and directions its rotation.
class ParticleSystem : public Renderer {
 public:
  struct Burst {
    int count = 0;
    float time = 0;  // seconds into each loop
  };

  // When it emits
  bool playOnEnable = false;
  bool loop = false;
  bool prewarm = false;  // begins as if it had been playing for a lifetime
  float delay = 0;       // seconds after Play
  float duration = 1;    // seconds of one loop
  float rate = 0;        // particles a second
  int burst = 0;         // particles at the start of each loop
  std::vector<Burst> bursts;
  int maxParticles = 1000;

  // Where they start: in a disc, spread over a box around the object
  float radius = 0;
  Vec2 box{0};
  bool localSpace = false;  // whether they move on with the object

  // How they move
  Vec2 lifetime{1};         // range, seconds
  Vec2 speed{2};            // range, units a second
  float direction = 90;     // degrees
  float spread = 360;       // degrees, centred on `direction`
  float gravity = 0;        // units a second squared, down in the world
  float drag = 0;           // 3 leaves a twentieth of the speed after a second
  float sway = 0;           // units of drifting from side to side
  Vec2 rotation{0};         // range, degrees
  Vec2 spin{0};             // range, degrees a second
  bool faceMotion = false;  // turns a sprite's up toward where it is going

  // How they look. The renderer's `color` tints them all.
  std::vector<Sprite> sprites;  // one at random; a disc when there are none
  Vec2 size{0.3f};              // range, units along the longer side
  Color startColor;
  std::vector<Color> palette;  // one at random multiplies `startColor`
  Curve sizeOverLife = Curve::Constant(1);
  Gradient colorOverLife{{{0.7f, colors::kWhite}, {1, colors::kWhite.WithAlpha(0)}}};

  bool realTime = false;  // goes on while the game is paused

  // These three also act on the systems of the active objects below.
  // Starts over, unless it is a loop that is emitting. The first burst comes out at once.
  void Play();
  void Stop();  // The particles live out their time.
  void Clear();

  void Emit(int count);  // now, playing or not

  bool IsEmitting() const { return emitting_; }
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  Rect LocalBounds() const override;
  void Draw(Pen& pen) const override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  class Driver;

  // In the object's space when `localSpace`, and otherwise in the world.
  struct Particle {
    Vec3 Place() const;  // with its sway
    float Progress() const { return InverseLerp(0, lifetime, age); }

    Vec3 position;
    Vec2 velocity, acceleration;
    float sway, swayPhase;
    float angle, spin, size;
    float age = 0, lifetime;
    Color color;
    Sprite sprite;
  };

  void Restart();
  void Begin();
  void Prewarm();
  void Advance(float seconds);
  void EmitUntil(float time);
  Particle NewParticle();
  float SizeOf(const Particle& particle) const;

  std::vector<Particle> particles_;
  Generator random_;
  bool emitting_ = false;
  bool warm_ = true;      // false while a prewarming is due
  float time_ = 0;        // into the loop; below 0 during the delay
  float burstsUpTo_ = 0;  // Bursts up to this time of the loop have come out.
  float owed_ = 0;        // the fraction of a particle that the rate has added up to
};

}  // namespace kk
