#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/engine_types.h"
#include "foundation/super_dictionary.h"
#include "platform/animation/spline.h"

class HudTextItem;
class NHUDAnimItem;

/// A number area: floating numbers that wait their turn, rise along a random arc and fade, in frame time.
/// Their nodes are pooled by style and last as long as the area.
class NHUDText final : public Component {
 public:
  void DeclareFields(Fields& fields) override;
  void OnFrameStep() override;
  void OnDisabled() override { HideAll(); }

  /// Shows the text in a style, which is a HudTextLabelType. Nothing while disabled. A style without a
  /// usable template is logged once and shows nothing.
  void Add(const std::string& text, int32_t fontIndex);
  void HideAll();
  bool isVisible() const { return !mList.empty(); }

  /// Authored: a template for each style, with an NHUDAnimItem and a HudTextItem on its top node.
  std::vector<Handle<Node>> battleFonts;
  /// How many numbers have ever been made; a pooled one that is shown again does not count.
  int32_t counter = 0;

 private:
  struct Entry {
    double time = 0;         ///< When it was added; pushed on while the number holds at the top.
    float stay = 0;          ///< Seconds before it moves.
    float highWaitTime = 0;  ///< What is left of the hold.
    float totalEnd = 0;      ///< Seconds from the start of the move to the removal.
    int32_t fontIndex = 0;
    Handle<Node> item;
    Handle<NHUDAnimItem> animItem;
    Handle<HudTextItem> hudTextItem;
    platform::Spline crSpline{std::vector{Vec3()}};

    double MovementStart() const { return time + stay; }
  };

  bool CheckStyle(int32_t fontIndex);
  /// Appends an entry to mList.
  Entry& Create(int32_t fontIndex);
  Entry TakeEntry(int32_t fontIndex);
  /// False once the entry's time is over.
  static bool Animate(Entry& entry);
  void Delete(size_t index);

  std::vector<Entry> mList;  ///< On screen, by the start of their movement.
  SuperDictionary<int32_t, std::vector<Entry>> mUnused;
  std::vector<int32_t> reportedStyles_;
};
