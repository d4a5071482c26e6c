/*
 * Feeds the world's mail queue through a fixed set of slots. GetItem gives each free slot the next
 * line; the slot slides it in, lets it stand, slides it out, then goes inactive and raises
 * overBack, which calls GetItem again. A slot's active node is what marks it as busy, so it must
 * change in step with the animation.
 */
#include "powers/ticker/mail_panel.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/widgets/text.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

// How long the start and the end of a line that is wider than its slot stand still.
constexpr float kHeadSeconds = 2.5f;
constexpr float kTailSeconds = 1.5f;

}  // namespace

void MailItem::Describe(Fields& fields) {
  fields.Reference("t", t);
  fields.Value("showTime", showTime);
  fields.Value("animaTime", animaTime);
  fields.Value("star_x", star_x);
}

void MailItem::SetBack(BackEvents back) {
  overBack.Clear();
  overBack.Add(std::move(back));
}

bool MailItem::InitUI() {
  D_Main& world = World();
  while (!world.mail.empty()) {
    // Moved out first, because the queue's entry does not outlive RemoveMail.
    const D_Mail line = std::move(world.mail.front());
    world.RemoveMail();
    std::string text = line.GetCourse();
    // A line that another slot shows already has been told.
    if (MailPanel::nInstace && MailPanel::nInstace->Shows(text)) continue;
    InitData(std::move(text));
    return true;
  }
  return false;
}

bool MailItem::Shows(std::string_view text) const { return node().IsActive() && t->GetText() == text; }

void MailItem::InitData(std::string text) {
  node().SetActive(true);
  isTime = true;
  dicTime = 0;
  t->SetText(std::move(text));
  t->scroll = 0;
  Node& line = t->node();
  // The line enters from the left and leaves to the right: with star_x 600 it goes from -600 to 0,
  // and later on to 600.
  line.position.x = -star_x;
  line.tint.a = 0;
  TweenMove(line, {0, line.position.y, 0}, animaTime);
  TweenFade(line, 1, animaTime).Easing(Ease::InQuad);
}

void MailItem::OnFrame(float seconds) {
  if (!isTime) return;
  dicTime += seconds;
  RevealOverhang();
  if (dicTime <= showTime) return;
  // Cleared first, so that the slide out starts once and not again on the next frame.
  isTime = false;
  overAnimal();
}

void MailItem::RevealOverhang() const {
  const float overhang = std::max(0.f, t->PreferredWidth().value_or(0) - t->node().Width());
  t->scroll = overhang * glm::smoothstep(kHeadSeconds, showTime - kTailSeconds, dicTime);
}

void MailItem::overAnimal() {
  Node& line = t->node();
  TweenFade(line, 0, animaTime);
  TweenMove(line, {star_x, line.position.y, 0}, animaTime).OnComplete([this] {
    // The slot must be inactive before overBack, or GetItem would take it for busy and leave it
    // empty.
    node().SetActive(false);
    overBack();
  });
}

void MailPanel::Describe(Fields& fields) {
  fields.Reference("nContent", nContent);
  fields.Reference("band", band_);
}

void MailPanel::OnInit() {
  nInstace = this;
  itemList.clear();
  for (Node* slot : nContent->Children()) {
    auto& item = slot->Get<MailItem>();
    item.SetBack([this] { GetItem(); });
    slot->SetActive(false);
    itemList.emplace_back(&item);
  }
  // Comes after the loop because Shows searches the full list for duplicates.
  GetItem();
}

bool MailPanel::Shows(std::string_view text) const {
  return std::ranges::any_of(itemList, [text](const Handle<MailItem>& item) { return item && item->Shows(text); });
}

void MailPanel::GetItem() {
  const auto isBusy = [](const Handle<MailItem>& item) { return item->node().IsActive(); };
  for (const auto& item : itemList) {
    // A slot that finds no line has emptied the queue, so the slots after it need not try.
    if (!isBusy(item) && !item->InitUI()) break;
  }
  band_->SetActive(std::ranges::any_of(itemList, isBusy));
}

}  // namespace quillon
