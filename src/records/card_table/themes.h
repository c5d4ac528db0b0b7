// Table themes and the store that sells them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/card_table/notifying.h"

namespace records {

// Each setter goes through Store with the name of its getter as plain text. The compiler does not
// check that text, so renaming a getter means changing its string by hand.
class VirtualTheme : public Notifying<VirtualTheme> {
 public:
  const std::optional<std::string>& ThemeHash() const { return m_themeHash; }
  const std::optional<std::string>& ThemeName() const { return m_themeName; }
  // The price is text, so it has to be parsed before any sum or comparison of amounts.
  const std::optional<std::string>& ThemeCost() const { return m_themeCost; }
  int ThemeIndex() const { return m_themeIndex; }  // What buying it sends.
  const std::optional<std::string>& ThemeUrl() const { return m_themeUrl; }  // Its package.
  const std::optional<std::string>& ThemeDetailUrl() const { return m_themeDetailUrl; }
  const std::optional<std::string>& ThemeDetailHash() const { return m_themeDetailHash; }
  void SetThemeHash(std::optional<std::string> v) { Store(m_themeHash, std::move(v), "ThemeHash"); }
  void SetThemeName(std::optional<std::string> v) { Store(m_themeName, std::move(v), "ThemeName"); }
  void SetThemeCost(std::optional<std::string> v) { Store(m_themeCost, std::move(v), "ThemeCost"); }
  void SetThemeIndex(int index) { Store(m_themeIndex, index, "ThemeIndex"); }
  void SetThemeUrl(std::optional<std::string> v) { Store(m_themeUrl, std::move(v), "ThemeUrl"); }
  void SetThemeDetailUrl(std::optional<std::string> v) {
    Store(m_themeDetailUrl, std::move(v), "ThemeDetailUrl");
  }
  void SetThemeDetailHash(std::optional<std::string> v) {
    Store(m_themeDetailHash, std::move(v), "ThemeDetailHash");
  }

 private:
  // An absent text and an empty one are different states, so test the optional before reading it.
  std::optional<std::string> m_themeHash;
  std::optional<std::string> m_themeName;
  std::optional<std::string> m_themeCost;
  // It has no absent state: a theme whose index was never set reads as index 0.
  int m_themeIndex = 0;
  std::optional<std::string> m_themeUrl;
  std::optional<std::string> m_themeDetailUrl;  // The preview picture.
  std::optional<std::string> m_themeDetailHash;
};

class VirtualThemeCategory : public Notifying<VirtualThemeCategory> {
 public:
  const std::optional<std::string>& CategoryName() const { return m_categoryName; }
  bool IsSelected() const { return isSelected_; }
  void SetCategoryName(std::optional<std::string> name) {
    Store(m_categoryName, std::move(name), "CategoryName");
  }
  // Touches this category alone. Code that wants a single selected category has to clear the
  // previous one itself.
  void SetIsSelected(bool selected) { Store(isSelected_, selected, "IsSelected"); }

  // Public and changed directly, so adding or removing a theme does not pass through Store. Growth
  // may reallocate the vector, after which pointers and references to its themes dangle.
  std::vector<VirtualTheme> m_virtualThemes;

 private:
  std::optional<std::string> m_categoryName;
  bool isSelected_ = false;
};

struct VirtualThemeStore {
  // Stays 0 until filled in, so a layout that divides by it must check first.
  int m_imagesPerRow = 0;
  std::optional<std::string> m_themeImageUrl;
  std::optional<std::string> m_ImageHash;
  int m_themeImageWidth = 0;
  int m_themeImageHeight = 0;
  std::vector<VirtualThemeCategory> m_themeCategories;
};

}  // namespace records
