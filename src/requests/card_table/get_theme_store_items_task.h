/*
 * Requests the theme store's contents and turns the reply into a store of categories, each with
 * its own themes. getThemeStoreItems keeps the hash and builds the query, then ReadReply fills the
 * store and calls ReadTheme for each theme. The hash is not sent; the task holds it only to hand
 * it back beside the store.
 */
#pragma once

#include <string>

#include "base/received_text.h"
#include "records/card_table/themes.h"
#include "requests/card_table/table_request.h"

namespace requests {

// Downloads the theme store's categories and themes. Success carries the version that was asked
// for beside the store.
class GetThemeStoreItemsTask
    : public TableRequest<Payload<std::string, records::VirtualThemeStore>, Payload<std::string>> {
 public:
  static constexpr TableRequestKind kKind{
      .ns = "game:iq:themeitems",
      .id_prefix = "GetThemeStoreItemsTask",
      .iq_type = "get",
  };
  static constexpr const char* kRefused = "Retrieving store items error.";
  static constexpr const char* kTimedOut = "Task timeout! Try again later.";

  explicit GetThemeStoreItemsTask(xmpp::Task& parent) : TableRequest(parent, kKind) {}

  BuildStatus getThemeStoreItems(const records::Jid& server, std::string hash) {
    // The state is checked before themeHash_ is written, so a late second call can't change the
    // hash that a pending reply will be reported with.
    if (GetState() != STATE_INIT) return Refuse();
    themeHash_ = std::move(hash);
    return Build(server);
  }

 private:
  void ReadReply(const TableReply& reply) override {
    if (!reply.result || !reply.query) return Fail(kRefused);
    records::VirtualThemeStore store;
    // The store's own default is the fallback, so a reply without a count leaves it as it was.
    store.m_imagesPerRow = reply.query.Int("count", store.m_imagesPerRow);
    if (auto url = reply.query.FindText("url")) store.m_themeImageUrl = std::move(url);
    for (const Reader& entry : reply.query.Children("category")) {
      // Appended before it is read, so a category without a usable name still appears with its
      // themes.
      records::VirtualThemeCategory& category = store.m_themeCategories.emplace_back();
      if (auto name = entry.FindShownAttribute("ctype", base::kLongestLabel, "A theme category"))
        category.SetCategoryName(std::move(name));
      for (const Reader& item : entry.Children("themeitem")) ReadTheme(item, category);
    }
    Succeed(themeHash_, store);
  }
  void ReadNoReply() override { Fail(kTimedOut); }

  static void ReadTheme(const Reader& item, records::VirtualThemeCategory& category) {
    records::VirtualTheme& theme = category.m_virtualThemes.emplace_back();
    if (auto hash = item.FindText("hash")) theme.SetThemeHash(std::move(hash));
    if (auto name = item.FindShown("name", base::kLongestLabel, "A theme's name"))
      theme.SetThemeName(std::move(name));
    if (auto cost = item.FindShown("cost", base::kLongestFigure, "A theme's cost"))
      theme.SetThemeCost(std::move(cost));
    // The test is for presence, not value, so an index of 0 is still set. As with the other
    // fields, a missing child keeps the theme's default.
    if (auto index = item.FindInt("index")) theme.SetThemeIndex(*index);
    if (auto url = item.FindText("url")) theme.SetThemeUrl(std::move(url));
    if (auto hash = item.FindText("sshash")) theme.SetThemeDetailHash(std::move(hash));
    if (auto url = item.FindText("ssurl")) theme.SetThemeDetailUrl(std::move(url));
  }

  std::string themeHash_;
};

}  // namespace requests
