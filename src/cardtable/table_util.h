// Where things stand around the card table. My own seat is always drawn at position 1 and the
// others follow it in seat order; seats and positions count from 1, and positions 1 to 5 exist.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/find.h"

namespace cardtable {

class Util {
 public:
  static constexpr int kPositions = 5;

  // A seat outside 1..the table's seat count has no position: 0.
  static int getRelativeIndex(int index);
  // A position outside 1..the seat count has no seat: 0.
  static int getAbsoluteIndex(int index);

  // The fan of a position's cards, in whole degrees; 0 outside 1..5.
  static int getTableCardRotationAngle(int relativeIndex);
  static float getCardClippingValue(int relativeIndex);
  static void getPlayerChipsNameClippingValue(int relativeIndex, float& left, float& right);

  // Of the marker "Pos" + index; none when the scene has no such marker.
  static std::optional<engine::Vec3> getPlayerPositionAt(int index);
  // Each leaves everything as it was when its objects are missing.
  static void resetChipsPos(int index, int targetPos);
  static void resetCardPos(const engine::Node* playerCardParent,
                           const engine::Node* playerCardParentPos, int index, int targetPos);

  // False while no table is on screen.
  static bool IsTournament();

  // Of the scene's objects, shown or not: a seat that the last table hid is still found.
  static engine::Node* FindTagged(std::string_view tag);
  static engine::Node* FindNamed(std::string_view name);

  template <class T>
  static T* GetComponentByTag(std::string_view tag) {
    engine::Node* holder = FindTagged(tag);
    return holder ? holder->Find<T>() : nullptr;
  }
};

}  // namespace cardtable
