// What the files of this folder share: each gives one feature's methods of VonskGameJabber.
#pragma once

#include <string_view>
#include <utility>

#include "base/log.h"
#include "session/dispatch.h"
#include "session/vonsk_game_jabber.h"

namespace session {

inline constexpr std::string_view kNoWorker = "XXXXXX Jabber main thread is null XXX";

template <class Builder, class Success, class Error, class... Args>
void VonskGameJabber::Send(Builder build, Success& success, Error& error, Args... args) {
  if (!Ask(build, GAME_SERVER, success, error, std::move(args)...)) base::LogInfo(kNoWorker);
}

}  // namespace session
