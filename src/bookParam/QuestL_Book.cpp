/*
 * Draws the campaign on two levels: a book of chapter cards, and the rows of stages within one
 * chapter. Whether a chapter is open or cleared is worked out from the set of cleared stages while
 * the cards are drawn, so they have to be built again to show later progress. Taps pass the tapped
 * group to the listener along with the chapter's number or the stage. The handlers refer to the
 * chapter and stage data, which must outlive the drawn groups.
 */
#include "bookParam/QuestL_Book.h"

#include "gen/catalog/Color.h"
#include "gen/widget/ornaments.h"
#include "questParam/quests.h"
#include "script/WeatherAllyLimit.h"

namespace pelloran {
namespace {

// The list.
constexpr Point bookAt{0, 20};
constexpr Extent bookSize{g::CW, 210};
// The four centres are at 92, 220, 348 and 476, which leaves 8 units between cards 120 wide.
constexpr Point firstCard{92, 106}, cardStep{128, 0};
constexpr int cardsPerPage = 4;
constexpr Point dotsAt{32, 195};

// A chapter's card, around its centre.
constexpr Extent cardSize{120, 160};
constexpr double cardRadius = 4, panelRadius = 3;
constexpr Point picturePanelAt{0, -39};
constexpr Extent picturePanelSize{112, 74};
constexpr Point pictureBottom{0, -3};
constexpr Point numberAt{-52, -76};
constexpr Point conditionPanelAt{0, 20};
constexpr Extent conditionPanelSize{112, 36};
constexpr Point conditionAt{-52, 4};
constexpr Point challengeAt{0, 40}, smallChallengeAt{8, 40};
constexpr Point cardClearAt{-56, -88};

// A stage's row, around its centre.
constexpr double rowWidth = 512, rowHeight = 37, rowRadius = 2;
constexpr double titleX = -230;
constexpr double tallTitleInset = 12, tallStripInset = 19;
constexpr Point rowClearAt{-272, -20.5};
constexpr Point stripAt{rowWidth / 2, -rowHeight / 2};

Shape plate(const Group& parent, Extent size, double radius) {
  Shape back = parent.roundedRect({}, size, radius, {.tint = Color::kusuaka});
  addWeave(back);
  return back;
}

std::string threeDigits(int number) {
  const std::string digits = std::to_string(number);
  return std::string(3 - digits.size(), '0') + digits;
}

// Adds a line for each required quest, so requirements 2 and 5 are listed as 002 and 005 under the
// heading. The panel is drawn before the text so as to lie behind it.
void drawCondition(const Group& card, const std::vector<int>& unLocking) {
  std::string text = "[解放条件]\n";
  for (int required : unLocking) text += "・クエスト" + threeDigits(required) + "のクリア\n";
  card.roundedRect(conditionPanelAt, conditionPanelSize, panelRadius, {.tint = Color::white});
  card.text(text, conditionAt, {.size = 8, .bold = true, .colour = Color::black, .anchor = Anchor::topLeft});
}

void drawOpenChapter(const Group& card, const QuestLContent& chapter) {
  // A chapter with requirements keeps its condition panel after it opens, so the choice of
  // challenge picture depends on whether there are requirements, not on whether they were just
  // met.
  if (chapter.unLocking.empty()) {
    card.image(sheet::scene["challenge_9274"], challengeAt);
  } else {
    card.image(sheet::scene["challenge_m_9274"], smallChallengeAt);
  }
  card.image(sheet::quest[std::to_string(chapter.questL_num) + "_9261"], pictureBottom,
             {.anchor = Anchor::bottom});
  card.text(threeDigits(chapter.questL_num), numberAt,
            {.size = 9, .bold = true, .colour = Color::black, .anchor = Anchor::topLeft});
}

}  // namespace

BookEntries<> QuestL_BookContent(const Group& parent, const ClearedStages& questS_clear,
                                 const std::function<void(const Group&, int)>& onTap) {
  BookEntries<> cards;
  for (const QuestLContent& chapter : QuestContentParam::get()) {
    const Group card = parent.group();
    const Shape back = plate(card, cardSize, cardRadius);
    card.roundedRect(picturePanelAt, picturePanelSize, panelRadius, {.tint = Color::white});
    if (!chapter.unLocking.empty()) drawCondition(card, chapter.unLocking);
    if (isQuestOpenL(questS_clear, chapter.questL_num)) {
      drawOpenChapter(card, chapter);
      // The back plate takes the tap, but the listener gets the whole card.
      back.onTap([onTap, card, &chapter](Point) {
        onTap(card, chapter.questL_num);
        return true;
      });
    } else {
      card.image(sheet::lockIcon["lock_close_4040"], picturePanelAt);
    }
    // Tested apart from the open state and drawn last, so the mark lies over whichever face the
    // card was given.
    if (isQuestClearL(questS_clear, chapter.questL_num)) card.image(sheet::gen["clear_4025"], cardClearAt);
    cards.push_back(std::make_shared<BookEntry>(card));
  }
  return cards;
}

BookParam QuestL_BookParam(int pageNum) {
  // One row of four slots makes a page, and the book opens at `pageNum`.
  BookParam param =
      BookParam::filling(bookAt, bookSize, BookParam::grid(firstCard, cardStep, cardsPerPage, 1), pageNum);
  param.pageCarousel = dotsAt;
  return param;
}

Group stageRows(const Group& parent, const QuestLContent& chapter, const ClearedStages& questS_clear,
                const std::function<void(const Group&, const QuestSContent&)>& onTap) {
  Group rows = parent.group();
  for (const QuestSContent& stage : chapter.param) {
    const Group row = rows.group({stage.x, stage.y});
    // A stage without a height of its own gets the ordinary 37, and `h` being set is also what
    // makes a row count as tall below.
    plate(row, {rowWidth, stage.h.value_or(rowHeight)}, rowRadius).onTap([onTap, row, &stage](Point) {
      onTap(row, stage);
      return true;
    });
    if (stage.imgPath) row.image(sheet::quest[*stage.imgPath]);

    // A tall row has its title along the top and its strip along the bottom.
    const Point raised{0, stage.h ? tallTitleInset - *stage.h / 2 : 0};
    // Both offsets are zero for an ordinary row. With a height of 80, the title moves to 12 - 40 =
    // -28 and the strip shifts down by 40 - 19 = 21, from -18.5 to 2.5.
    const Point lowered{0, stage.h ? *stage.h / 2 - tallStripInset : 0};
    row.text(
        stage.questViewName, Point{titleX, 0} + raised,
        {.size = 11, .bold = true, .colour = Color::white, .anchor = Anchor::left, .outline = inkColour});
    // The mark is raised with the title, so it stays beside it on a tall row.
    if (questS_clear.contains(stage.questS_id))
      row.image(sheet::gen["clear_4025"], rowClearAt + raised, {.anchor = Anchor::topLeft});
    WeatherAllyLimit(row, questParam(stage.questS_id), stripAt + lowered);
  }
  return rows;
}

}  // namespace pelloran
