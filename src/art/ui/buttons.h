// Chunky buttons that sink when pressed and go grey when they are not interactable. A button's node
// is named for its text, or as given; its own scale and position are left for the game to tween.
#pragma once

#include "art/ui/icons.h"
#include "art/ui/theme.h"
#include "engine/ui/button.h"

namespace art {

enum class ButtonSize { kSmall, kMedium, kLarge };  // 54, 72 and 100 units high.

// Text, behind a symbol if one is given.
ui::Button& TextButton(engine::Node& parent, std::string text, Tone tone, Symbol symbol = {},
                       ButtonSize size = ButtonSize::kMedium);
ui::Button& PrimaryButton(engine::Node& parent, std::string text, Symbol symbol = {});
ui::Button& SecondaryButton(engine::Node& parent, std::string text, Symbol symbol = {});
ui::Button& DangerButton(engine::Node& parent, std::string text, Symbol symbol = {});
// For list rows.
ui::Button& SmallButton(engine::Node& parent, std::string text, Tone tone = Tone::kSecondary,
                        Symbol symbol = {});
// A gem and a price; SetText changes the price.
ui::Button& PriceButton(engine::Node& parent, std::string name, std::string price = {},
                        ButtonSize size = ButtonSize::kMedium);

// Round.
ui::Button& IconButton(engine::Node& parent, std::string name, Symbol symbol,
                       Tone tone = Tone::kSecondary, ButtonSize size = ButtonSize::kMedium);
// A rounded square with a large symbol, and a caption across its foot if one is given. It turns
// golden while it is selected.
ui::Button& TileButton(engine::Node& parent, std::string name, Symbol symbol,
                       std::string caption = {}, Tone tone = Tone::kPlain);
// Gives the captions of the tiles in `row`, which have their widths, one size: the largest at which
// each fits its tile, where by itself a long one would shrink and look smaller than its neighbours.
void MatchTileCaptions(engine::Node& row);
// Only coloured text, for the least important choice.
ui::Button& LinkButton(engine::Node& parent, std::string text);
// Makes any widget a button that shrinks a little when pressed: an avatar, a thumbnail, a card.
ui::Button& Tappable(engine::Node& node);

// Recolours a button made by any of the above but the last two.
void SetTone(ui::Button& button, Tone tone);

// A trough for tabs.
ui::Rect& TabBar(engine::Node& parent);
// `sides` is the room on each side of its text, which stays the same whether it is open or not.
ui::Button& Tab(engine::Node& bar, std::string text, Symbol symbol = {}, float sides = kWideGap);
// Gives this tab the active look, and the others of its bar the normal one.
void SelectTab(ui::Button& tab);

}  // namespace art
