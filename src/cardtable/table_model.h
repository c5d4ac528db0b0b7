// The open table's model and the table hub, as the table's views reach them.
#pragma once

#include <any>
#include <memory>

#include "hub/app_delegate.h"
#include "hub/table/vonsk_demo_game.h"

namespace cardtable {

using hub::VonskDemoGame;
using hub::VonskGameAnimationEvent;
using TableStep = hub::VonskGameAnimations;
using TablePlayer = std::shared_ptr<hub::VonskGamePlayer>;
using TableModelPtr = std::shared_ptr<VonskDemoGame>;

// The table hub of the running hub.
hub::AppDelegate& TableHub();
// The open table's model; null while no table is open.
inline TableModelPtr TableModel() { return VonskDemoGame::getInstance(); }

// What a step carries, when it carries a T; null otherwise.
template <class T>
const T* PayloadOf(const TableStep& step) {
  return std::any_cast<T>(&step.item);
}

}  // namespace cardtable
