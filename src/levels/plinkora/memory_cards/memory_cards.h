// Pairs of cards lie face down on a table; two are turned at a time, and a pair that matches is
// collected. Every few turns the cat's paw reaches in and swaps a card with its neighbour. The
// table is won once every card is gone.
#pragma once

#include <functional>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics2d/collider.h"
#include "engine/pointer/pointer.h"
#include "engine/render/guides.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "levels/plinkora/common/contract.h"
#include "toolkit/camera_fit.h"

namespace kk::Plinkora::Levels::FlipMemory {

// Columns and rows, or the two ends of a range of whole numbers.
struct IntPair {
  int x = 0;
  int y = 0;
};

// One card face. Two cards match when they were set up with the same face.
struct CardFace {
  Sprite sprite;
  Color bgrColor = colors::kWhite;  // tints the card's background
  float scaleInCard = 1;            // of the picture

  bool operator==(const CardFace&) const = default;
};

// A card on the table. It raises `onCardClicked` at every press and does nothing else by itself:
// the level decides when it turns.
class FlipCard : public Component, public PointerListener {
 public:
  using CardTypeConfig = CardFace;

  // What every card shares.
  struct CardBehaviourConfig {
    Ref<AudioSource> audioSource;                            // of all the card sounds
    Vec3 cardEulerAngleHide{0, 180, 0};                      // degrees
    Vec3 cardEulerAngleShow{0, 0, 0};                        // degrees
    float durationFlipShow = 0.3f, durationFlipHide = 0.3f;  // seconds
    Ease easeFlip = Ease::OutCubic;
    AudioClip sfxFlipShow;
    Vec2 pitchRangeFlipShow{0.9f, 1.1f};
    HapticType hapticFlipShow = HapticType::LightImpact;
    AudioClip sfxFlipHide;
    Vec2 pitchRangeFlipHide{0.9f, 1.1f};
    HapticType hapticFlipHide = HapticType::LightImpact;
    float delayDisappear = 0.5f, durationDisappear = 0.5f;  // seconds, of a collected card's shrink
    Ease easeDisappear = Ease::InBack;
    AudioClip sfxCollect;
    Vec2 pitchRangeCollect{0.9f, 1.1f};
    HapticType hapticCollect = HapticType::LightImpact;
  };

  Ref<SpriteRenderer> bgrRenderer;     // the face's ground, drawn pale to take the face's colour
  Ref<SpriteRenderer> spriteRenderer;  // the face's picture
  Ref<Collider2D> collider2D;
  Ref<ParticleSystem> vfxCollect;  // optional
  // What turns over. The card itself unless set; a child keeps the collider flat to the screen.
  Ref<Object> flipPart;
  Event<Ref<FlipCard>> onCardClicked;
  CardBehaviourConfig _cardBehaviourConfig;
  Tween _tweenFlip;

  const CardTypeConfig& ImageConfig() const { return _imageConfig; }

  void SetUp(const CardTypeConfig& face, const CardBehaviourConfig& behaviour);
  void FlipShow(std::function<void()> onComplete = {});
  void FlipHide();
  void Disappear();

 private:
  void OnPointerDown() override;
  Ref<Object> Turned() const;
  void Turn(Vec3 angle, float seconds, AudioClip clip, Vec2 pitchRange, HapticType haptic,
            std::function<void()> onComplete);

  CardTypeConfig _imageConfig;
};

// Shows the side of a turning card that faces the viewer, and hides the other.
class CardSides : public Component {
 public:
  Ref<Object> front, back;

  bool FrontShows() const;

 protected:
  void OnLateUpdate() override;
};

class LevelFlipMemory : public LevelBase, public GuideDrawer {
 public:
  using CardTypeConfig = CardFace;
  static constexpr float cardSize = 1;  // a card's side

  std::vector<CardTypeConfig> cardTypeConfigs;  // every face there is
  int numCardTypeUse = 10;                      // most faces used in one game
  Ref<FlipCard> prefabCard;
  FlipCard::CardBehaviourConfig cardBehaviourConfig;
  std::vector<Ref<FlipCard>> _cards;  // not yet collected
  Ref<FlipCard> _firstCard, _secondCard;
  IntPair mapSize{4, 4};  // columns, rows
  Vec2 spacing{0.1f, 0.1f};
  Vec2 margin{1, 1};
  Vec2 extrudedBoundarySizeScale{1, 1.5f};
  Ref<Object> boundaryQuad;
  Ref<CameraMatchWorldBound> cameraMatchWorldBound;
  std::vector<std::vector<Ref<FlipCard>>> _cardsMatrix;  // [column][row]; collected cards stay
  IntPair randomTurnMakeCatShuffleCards{2, 4};           // turns between two visits, both included
  float positionXCatHandOutsideScreen = 45;              // world x, either way, of a waiting paw
  Ref<Object> catHandLeft, catHandRight;
  float durationCatHandAppear = 0.5f;
  Ease easeCatHandAppear = Ease::OutQuad;
  float delayMoveCard = 0.1f;
  float durationMoveCard = 0.5f;
  Ease easeMoveCard = Ease::OutQuad;
  float delayCatHandDisappear = 0.1f;
  float durationCatHandDisappear = 0.5f;
  Ease easeCatHandDisappear = Ease::InQuad;
  AudioClip sfxCatAppear, sfxCatShuffleCards;
  HapticType hapticCatShuffleCards = HapticType::LightImpact;
  int _remainedTurnMakeCatShuffleCards = 0;
  RoutineHandle _catShuffleCardsRoutine;
  Ref<AudioSource> audioSource;
  float delayFailMatch = 0.5f;  // seconds before a mismatched pair turns back
  AudioClip sfxMatchSuccess;
  float sfxMatchSuccessVolumeScale = 1;
  Vec2 sfxMatchSuccessPitchRange{0.9f, 1.1f};
  HapticType hapticMatchSuccess = HapticType::LightImpact;
  AudioClip sfxMatchFail;
  Vec2 sfxMatchFailPitchRange{0.9f, 1.1f};
  HapticType hapticMatchFail = HapticType::LightImpact;
  float delayEndLevel = 1;  // seconds from the last match to EndGame

  Vec2 GridSize() const;
  Vec3 CellPosition(int x, int y) const;
  // The cells next to one, in the order left, right, below, above; collected cards count.
  std::vector<IntPair> Neighbours(IntPair cell) const;
  // For each of `count` cards in turn, the place of its face in the shuffled faces: two cards to a
  // face, round `faces` again when there are more pairs than that.
  static std::vector<int> FaceOfEachCard(int count, int faces);
  bool IsCatVisiting() const { return _catShuffleCardsRoutine.IsRunning(); }

 protected:
  void OnStart() override;
  void OnDrawGuides() override;

 private:
  void OnCardClicked(Ref<FlipCard> card);
  void CheckPair();
  void CountTurn();
  int DrawTurnsToCat() const;
  Routine CatShuffleCards();

  bool _isEndGame = false;
};

}  // namespace kk::Plinkora::Levels::FlipMemory
