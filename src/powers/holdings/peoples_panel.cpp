/*
 * Lays peoples and the members of the open one out as a single flat list and translates between
 * list positions and the two tables behind them. The state is the open people, its members and the
 * number of peoples; a change to it must be followed by SetCount, so that the list asks for its
 * rows again. Derived classes fill the people rows and supply the members.
 */
#include "powers/holdings/peoples_panel.h"

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/widgets/image.h"
#include "engine/widgets/list_view.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "world/being/d_npc.h"

namespace quillon {

void PeoplesPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("mLoopListView", mLoopListView);
  fields.Reference("xqPanel", xqPanel);
}

void PeoplesPanel::ShowPeoples(int count) {
  count_ = count;
  open_ = kNone;
  members_.clear();
  SetActive(node(), "tipT", count == 0);
  // The list is set up once. Its callbacks read the current state through `this`, so later calls
  // need only pass the new count.
  if (mLoopListView->IsInitialised()) return mLoopListView->SetCount(count, false);
  mLoopListView->Init(
      count, [this](int index, Node& row) { FillRow(index, row); },
      [this](int index) { return IsMember(index) ? "member" : "item"; });
}

void PeoplesPanel::Toggle(int people) {
  // Pressing the open people closes it; pressing another one moves the opening there, so at most
  // one is open.
  open_ = people == open_ ? kNone : people;
  members_ = open_ == kNone ? BeingList{} : Members(people);
  SortByLevel(members_);
  mLoopListView->SetCount(count_ + Count(members_), false);
  if (open_ != kNone) mLoopListView->MoveTo(open_);
}

// With people 2 open and 3 members, positions 3 to 5 are members. When none is open the list of
// members is empty and no position qualifies.
bool PeoplesPanel::IsMember(int index) const { return index > open_ && index <= open_ + Count(members_); }

void PeoplesPanel::FillRow(int index, const Node& row) {
  // People rows below the open one are pushed down by its members: with people 2 open and 3
  // members, position 6 is people 3.
  if (!IsMember(index)) return ShowPeople(index > open_ ? index - Count(members_) : index, row);
  D_Npc& npc = *members_[index - open_ - 1];
  ShowMember(npc, row);
  BindButton(row, "Btn", [this, &npc] { xqPanel->ShowXPPanel(npc, [this] { OnDetailsClosed(); }); });
}

void PeoplesPanel::ShowHeading(int people, const Node& row, const Sprite* crest, std::string_view button) {
  SetSprite(row, "Crest", crest);
  row.Child(button).Get<Image>("Arrow").flip.y = people == open_;
  BindButton(row, button, [this, people] { Toggle(people); });
}

void PeoplesPanel::ShowMember(const D_Npc& npc, const Node& row) const {
  SetSprite(row, "Image", ImageManager::GetFigure(npc));
  SetText(row, "nameT", Plain(npc.name));
  SetText(row, "levelT", npc.LevelRow().name);
}

}  // namespace quillon
