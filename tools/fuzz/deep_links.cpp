// A link from the command line, a notification or a web page.
#include "base/text.h"
#include "fuzz/target.h"
#include "shell/services/links/link_text.h"

namespace fuzz {
namespace {

Inputs Seeds() {
  return {"tazumo://open?open_store=Lives", "tazumo://open?from=mail&open_world=1#top",
          "https://game.example/?give_life",
          "tazumo://open?open_webview_outside=https%3A%2F%2Fgame.example%2Fa+b"};
}

// A link without an action piece is read as an empty piece, and one that yields no action ends the
// run with no finding. The page is checked as ReadLinkAction returns it, so the seed's
// https%3A%2F%2F has to be decoded by then. A webview action without parameters makes at() throw,
// which counts as a finding.
void Run(std::string_view link) {
  const auto piece = shell::FindActionPiece(link);
  const auto action = shell::ReadLinkAction(piece.value_or(""));
  if (!action) return;
  Require(shell::IsLinkKey(action->key), "only known actions are taken");
  if (base::Contains(action->key, "webview")) {
    const std::string page = base::ToLower(action->parameters.at(0));
    Require(page.starts_with("http://") || page.starts_with("https://"), "only web pages open");
    Require(page.find_first_of(std::string_view("\0\r\n", 3)) == page.npos, "a page is one line");
  }
}

}  // namespace

const Target kDeepLinks{"deep_links", Seeds, Run};

}  // namespace fuzz
