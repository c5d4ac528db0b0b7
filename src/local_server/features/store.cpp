/*
 * Lists what the store sells and charges for it. kHintKinds ties both spellings of a hint kind to
 * its offers in the catalogue and its count in the purse, so that listing, buying and using hints
 * share one table. Hint and life purchases run through Buy, which looks for the named offer and
 * then makes a single change to the purse that holds both the price and the goods.
 */
#include "local_server/features/store.h"

#include <algorithm>

#include "local_server/features/goals.h"

namespace local_server {
namespace {

using xmpp::XmlElement;

constexpr const char* kNoSuchOffer = "No such offer";

struct HintKind {
  // The client spells a kind one way to use it and another to buy it.
  std::string_view word;
  std::string_view type_name;
  // These two name a field without an object: `store.*kind.offers` picks the list out of a
  // catalogue, and `change.*stock` the count in a purse.
  std::vector<Offer> Catalogue::*offers;
  std::int64_t Purse::*stock;
};

constexpr HintKind kHintKinds[] = {
    {"firststep", "FIRSTSTEP", &Catalogue::first_step, &Purse::first_step},
    {"solve", "ALLSTEPS", &Catalogue::solve, &Purse::solve},
};

// `spelling` chooses the name to compare with: under `word`, "solve" is found and "ALLSTEPS" is
// refused.
const HintKind& HintKindOf(const Request& request, std::string_view HintKind::*spelling) {
  const auto* kind = std::ranges::find(kHintKinds, request.Text("htype"), spelling);
  if (kind == std::end(kHintKinds)) throw Refusal("Unknown kind of hint");
  return *kind;
}

// Takes the price of the offer that the request names, and adds what it buys to `stock`.
void Buy(const Request& request, const std::vector<Offer>& offers, std::int64_t Purse::*stock) {
  const int count = request.Number("amount");
  const int cost = request.Number("cost");
  // Both numbers must fit the same offer. With offers of 3 for 10 gems and 10 for 25, a request
  // for 10 at a cost of 10 is refused.
  const auto named = [&](const Offer& offer) { return offer.count == count && offer.cost == cost; };
  if (std::ranges::none_of(offers, named)) throw Refusal(kNoSuchOffer);
  Purse change{.gems = -cost};
  change.*stock = count;
  ChangePurse(request.game, request.player.id, change);
}

XmlElement& PutOffer(XmlElement& list, std::string_view name, const Offer& offer) {
  XmlElement& item = Put(list, name);
  Put(item, "cost", offer.cost);
  Put(item, "count", offer.count);
  return item;
}

// Unlike PutOffer, this makes the price the entry itself and puts the amount inside it.
XmlElement& PutPrice(XmlElement& list, const Offer& offer) {
  XmlElement& item = Put(list, "cost", offer.cost);
  Put(item, "amount", offer.count);
  return item;
}

void GetCatalogue(const Request& request) {
  const Catalogue& store = request.game.data.store;
  XmlElement& list = Put(request.reply, "storeList");
  Put(list, "refillLifeCost", store.refill_cost);
  XmlElement& hints = Put(list, "hints");
  for (const HintKind& kind : kHintKinds) {
    for (const Offer& offer : store.*kind.offers) {
      Put(PutOffer(hints, "hint", offer), "type", kind.word);
    }
  }
  XmlElement& lives = Put(list, "lives");
  for (const Offer& offer : store.lives) PutOffer(lives, "life", offer);
}

void GetHintPrices(const Request& request) {
  for (const HintKind& kind : kHintKinds) {
    for (const Offer& offer : request.game.data.store.*kind.offers) {
      Put(PutPrice(request.reply, offer), "htype", kind.type_name);
    }
  }
}

void GetLifePrices(const Request& request) {
  for (const Offer& offer : request.game.data.store.lives) PutPrice(request.reply, offer);
}

void UseHint(const Request& request) {
  const int count = request.Number("count");
  // The count is negated below, so a count of -5 would otherwise add 5 hints.
  if (count <= 0) throw Refusal("count must be at least 1");
  Purse change;
  change.*HintKindOf(request, &HintKind::word).stock = -count;
  ChangePurse(request.game, request.player.id, change);
  Tally(request.game, request.player.id, Counter::hints_used, count);
}

void BuyHints(const Request& request) {
  const HintKind& kind = HintKindOf(request, &HintKind::type_name);
  Buy(request, request.game.data.store.*kind.offers, kind.stock);
}

// The client fills its own lives after either purchase; a refill is the offer of no further ones.
void BuyLives(const Request& request) {
  // This is a copy, since the refill joins the offers for this request alone and the catalogue is
  // const. A purchase raises max_life by the offer's count, so the refill's 0 takes gems and
  // leaves the limit as it was.
  std::vector<Offer> offers = request.game.data.store.lives;
  offers.push_back({.count = 0, .cost = request.game.data.store.refill_cost});
  Buy(request, offers, &Purse::max_life);
}

// The request names no character, only its price.
void BuyCharacter(const Request& request) {
  // The price must be one of the catalogue's. The purse is all that changes: which character was
  // bought is not recorded here.
  const int cost = request.Number("cost");
  if (std::ranges::count(request.game.data.store.character_costs, cost) == 0) {
    throw Refusal(kNoSuchOffer);
  }
  ChangePurse(request.game, request.player.id, {.gems = -cost});
}

}  // namespace

Routes StoreRoutes() {
  static constexpr Route kRoutes[] = {
      {"tazu:iq:getstoreinformation", GetCatalogue},
      {"tazu:iq:gethintlist", GetHintPrices},
      {"tazu:iq:getliveslist", GetLifePrices},
      {"tazu:iq:usehint", UseHint},
      {"tazu:iq:buyhints", BuyHints},
      {"tazu:iq:buylives", BuyLives},
      {"tazu:iq:buycharacter", BuyCharacter},
  };
  return kRoutes;
}

}  // namespace local_server
