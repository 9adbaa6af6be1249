// A note hides a number, which is dialled on a phone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/level_base.h"
#include "engine/pointer/pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace kk {

class PhoneButton : public Component, public PointerListener {
 public:
  Event<int> onClick;  // with `index`
  int index = 0;
  Ref<SpriteRenderer> spriteRenderer;
  Color pressedColor, normalColor;

 private:
  void OnPointerDown() override;
  void OnPointerClick() override;
};

// The note on top, which gives way to the one with the number.
class PhoneNote : public Component, public PointerListener {
 public:
  Ref<SpriteRenderer> phoneNoteRequired;
  AudioClip sfx;

 private:
  void OnPointerDown() override;
  Routine Reveal();
};

class Level15 : public LevelBase {
 public:
  static constexpr std::string_view REQUIRE_PHONE_NUMBER = "05332769";
  static constexpr size_t kCallKey = 10, kDeleteKey = 11;

  std::vector<Ref<PhoneButton>> phoneButtons;  // the ten digits, call and delete
  Ref<TextRenderer> inputTxT;
  std::vector<AudioClip> btnClips;  // by digit
  AudioClip callClip, deleteClip, callingClip, correctClip, wrongClip;
  std::vector<std::string> phoneNumbers{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
  bool isBlocked = false;  // during a call, and after the right one

 protected:
  void OnStart() override;

 private:
  void OnDigit(int index);
  void OnDelete();
  void OnCall();
  Routine Ring();
  Routine Answer();
};

}  // namespace kk
