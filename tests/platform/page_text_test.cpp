/*
 * Checks how ReadPageText turns HTML into a flat list of text blocks, first on a small page with
 * careless markup, then on empty and very long input.
 */
#include "platform/page_text.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using enum TextBlock::Kind;
using testing::ElementsAre;

TEST(PageText, KeepsWhatAReaderWouldSee) {
  // The "<p>" inside the script must not start a paragraph, and unclosed tags end where the next
  // block begins.
  EXPECT_THAT(ReadPageText("<title>Tab</title><style>p {}</style><h1>Tips &amp; tricks</h1>"
                           "<script>hide('<p>')</script><p>Café\n   <b>open</b>!<br>Daily"
                           "<h2>Powers</h2><ul><li><p>Arrow<li>Portal</ul>The end"),
              ElementsAre(TextBlock{kTitle, "Tips & tricks"}, TextBlock{kParagraph, "Café open!"},
                          TextBlock{kParagraph, "Daily"}, TextBlock{kHeading, "Powers"},
                          TextBlock{kListItem, "Arrow"}, TextBlock{kListItem, "Portal"},
                          TextBlock{kParagraph, "The end"}));
}

TEST(PageText, SurvivesPagesThatAreEmptyEndlessOrBottomless) {
  EXPECT_TRUE(ReadPageText("").empty());
  for (const char* piece : {"<p>x</p>", "<div>x", "<b>", "\xFF"}) {
    std::string page;
    for (int i = 0; i < 100000; ++i) page += piece;
    // However many of the 100,000 pieces are read, at most 300 blocks come out.
    EXPECT_LE(ReadPageText(page).size(), 300) << piece;
  }
}

}  // namespace
}  // namespace platform
