/*
 * Offers two searches over one list of beings, by part of a name and by character, and passes
 * either result to the caller through the same answer.
 */
#include "ui/beings/find_npc_panel.h"

#include "engine/scene/fields.h"
#include "engine/widgets/dropdown.h"
#include "ui/kit/children.h"
#include "world/being/d_npc.h"

namespace quillon {

void FindNPCPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nameFind_Item", nameFind_Item);
  fields.Reference("characterFind_Item", characterFind_Item);
}

void FindNPCPanel::InitUI(const BeingList& npcList, const FindBack& findBack) {
  Show();
  // Holds a copy of findBack, because the buttons run after InitUI has returned. An empty name
  // arrives here too, as nullopt, and closes the dialog.
  const FindBack answer = [this, findBack](const FoundBeings& found) {
    findBack(found);
    Close();
  };
  BindNameSearch(*nameFind_Item, npcList, answer);

  std::vector<std::string> characters;
  for (const C_figure_char& character : Tables().figureChar) characters.push_back(character.name);
  auto& choice = characterFind_Item->Get<Dropdown>("Dropdown");
  choice.SetOptions(std::move(characters));
  BindButton(*characterFind_Item, "BtnNPC", [&choice, npcList, answer] {
    const std::string chosen = choice.ChosenText();
    // Compares names, so characters that share a name are found together.
    SearchBeings(
        npcList, [&chosen](const D_Npc& npc) { return npc.Get_C_Char().name == chosen; }, answer);
  });
}

}  // namespace quillon
