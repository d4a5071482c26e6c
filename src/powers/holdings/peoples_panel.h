// What the lists of races and of forces share: one "item" row for each people, and under the one that is open a
// "member" row for each of its beings. A people can have thousands, so all of it is one recycling list.
#pragma once

#include "ui/beings/being_rows.h"
#include "ui/kit/form_control.h"

namespace quillon {

class ListView;
struct Sprite;

class PeoplesPanel : public FormControl {
 public:
  void Describe(Fields& fields) override;

 protected:
  // Shows that many peoples, with their members folded away. A people is known by its place in the world's table.
  void ShowPeoples(int count);
  // Fills the row's "Crest", and makes `button` fold and unfold the members.
  void ShowHeading(int people, const Node& row, const Sprite* crest, std::string_view button);

  virtual void ShowPeople(int people, const Node& row) = 0;
  virtual BeingList Members(int people) const = 0;
  virtual void ShowMember(const D_Npc& npc, const Node& row) const;
  virtual void OnDetailsClosed() {}

 private:
  static constexpr int kNone = -1;

  void Toggle(int people);
  bool IsMember(int index) const;
  void FillRow(int index, const Node& row);

  Handle<ListView> mLoopListView;
  Handle<NPC_XQ_Panel> xqPanel;
  int count_ = 0;
  int open_ = kNone;
  BeingList members_;  // of the open people
};

class RacePanel : public PeoplesPanel {
 public:
  void InitUI();

 private:
  void ShowPeople(int people, const Node& row) override;
  BeingList Members(int people) const override;
};

class ForcePanel : public PeoplesPanel {
 public:
  void InitUI();

 private:
  void ShowPeople(int people, const Node& row) override;
  BeingList Members(int people) const override;
  void ShowMember(const D_Npc& npc, const Node& row) const override;
  void OnDetailsClosed() override { InitUI(); }
};

}  // namespace quillon
