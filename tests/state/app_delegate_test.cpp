/*
 * Hands server pushes straight to AppDelegate and checks what comes out: notices, toasts, the
 * stored user, the lives limit and the header. Notices of both kinds land in one list, so a test
 * sees their order and also that nothing else was announced. The user starts with 100 gems, and
 * each amount won or lost is the difference from the balance before.
 */
#include "state/app_delegate.h"
#include "base/text.h"

#include "records/player_info_data.h"
#include "state/state_test.h"

namespace state {
namespace {

using namespace records;

class Pushes : public StateTest {
 protected:
  Pushes() {
    hub.user->SetMoney(100);
    // The suffix appears when the notice is not to hide, so a plain "won 50" also proves that the
    // flag was true.
    listening += delegate.OnPlayerMoneyUpdateNotification.Subscribe(
        [this](const std::string& kind, const std::string& amount, bool hides) {
          notices.push_back(kind + " " + amount + (hides ? "" : " (stays)"));
        });
    listening += delegate.OnShowMessageNotification.Subscribe(
        [this](const std::string& text) { notices.push_back(text); });
  }

  // An absent amount differs from an unreadable one. The limit of 7 lives and the 2 hints go along
  // each time, to show whether the rest of a push was taken.
  void PushMoney(std::optional<std::string> money, std::string message = "") {
    auto hints = std::make_shared<HintCounts>();
    (*hints)[HintTypes::ALLSTEPS] = 2;
    delegate.OnPlayerUpdateMoneyReceived(
        {.money = std::move(money), .message = std::move(message), .maxLives = 7, .hints = hints});
  }

  void Chat(std::string_view sender) {
    delegate.OnMessageReceived(Jid(sender), "Hi", MessageReceivedType::CHAT_MESSAGE, false);
  }

  support::FakeLives lives;
  support::FakeHeader header;
  AppDelegate delegate;
  std::vector<std::string> notices;
  // Declared last and so destroyed first, before the delegate and the list that the callbacks
  // write to.
  base::Subscriptions listening;
};

TEST_F(Pushes, ANewBalanceIsAnnouncedStoredAndShown) {
  PushMoney("150");
  EXPECT_THAT(notices, ElementsAre("won 50"));
  EXPECT_EQ(hub.user->Money(), 150);
  EXPECT_EQ(lives.maximum, 7);
  EXPECT_EQ(header.refreshes, 1);
  game.Restart();
  const auto stored = game->GetUserInformation("ada");
  // A different object proves that the user was loaded again and isn't the one still in memory.
  ASSERT_NE(stored, hub.user);
  EXPECT_EQ(stored->Money(), 150);
  EXPECT_EQ(stored->HintCount(HintTypes::ALLSTEPS), 2);
}

// The five pushes give +50 as a toast, +10 in silence, no change, -60 and a fall to the lowest
// 64-bit value. That last loss, 100 + 9223372036854775808, is too large for a signed 64-bit number
// and must still be printed right.
TEST_F(Pushes, TheMessageDecidesWhatIsShown) {
  PushMoney("150", "TAPJOY");
  PushMoney("160", "Initial money.");
  PushMoney("160");
  PushMoney("100");
  PushMoney("-9223372036854775808");
  EXPECT_THAT(toasts.queued, ElementsAre("You get 50 Gems."));
  EXPECT_THAT(notices, ElementsAre("lost 60", "lost 9223372036854775908"));
}

TEST_F(Pushes, ABadBalanceChangesNothingAndAnAbsentOneKeepsTheGems) {
  // An unreadable amount drops the whole push, its limit on lives included.
  PushMoney("abc");
  EXPECT_EQ(header.refreshes, 0);
  EXPECT_EQ(hub.user->MaxLives(), 0);
  PushMoney(std::nullopt);
  EXPECT_EQ(hub.user->MaxLives(), 7);
  EXPECT_EQ(hub.user->Money(), 100);
  EXPECT_THAT(notices, IsEmpty());
}

TEST_F(Pushes, AFriendsMessageIsKeptAndAStrangersShownUnlessAViewTakesIt) {
  hub.friends.AddFriend(std::make_shared<Friend>(Gender::Male, "Bob", "bob", "bob@h/phone"));
  // Bob is known by his phone but writes from a tablet, so friends are matched without the part
  // after the slash.
  Chat("bob@h/tablet");
  Chat("eve@h");
  // From here on a view takes each message, so the next two are neither kept nor shown.
  listening += delegate.OnChatMessageReceived.Subscribe([](const Jid&, const std::string&,
                                                           MessageReceivedType, bool,
                                                           bool* taken) { *taken = true; });
  Chat("bob@h");
  Chat("eve@h");

  EXPECT_THAT(notices, ElementsAre("Someone says: " + base::Isolated("Hi")));
  ASSERT_EQ(hub.chats.size(), 1u);
  EXPECT_EQ(hub.chats[0].m_sender, "bob@h");
  EXPECT_EQ(hub.chats[0].m_receiver, "ada@guest.game.example");
  EXPECT_EQ(hub.chats[0].m_playerName, "Bob");
}

}  // namespace
}  // namespace state
