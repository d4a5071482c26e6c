// Where lines are written: the world's chronicle, a short queue of news, and each being's own life course.
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::CourseType;

constexpr size_t kChronicleLength = 150;

bool IsAlsoPersonal(int type) {
  return type == CourseType::创建势力 || type == CourseType::制作法宝 || type == CourseType::点化生灵 ||
         type == CourseType::创建福地;
}

}  // namespace

void D_Main::AddMail(int type, D_Npc& npc, std::string body, std::vector<std::string> extras) {
  D_Mail& line = mail.emplace_back(type, npc.name, nTime, body);
  // The extras must follow the four fields that D_Mail sets, since GetCourse finds the first of
  // them by position.
  for (std::string& extra : extras) line.data.push_back(std::move(extra));
  // These types are not among those that IsAddMail holds back, so unwatched beings keep the copy
  // too. The body can be moved because the chronicle's line has its own copy.
  if (IsAlsoPersonal(type)) npc.AddMail(type, std::move(body));
  while (mail.size() > kChronicleLength) RemoveMail();
  // A single line means that the chronicle was empty before this call.
  if (mail.size() == 1) View().Init_Btn_Mail();
  View().GetMailItem();
}

void D_Main::RemoveMail() {
  if (!mail.empty()) mail.pop_front();
}

void D_Main::InitMail() {
  mail.clear();
  View().Init_Btn_Mail();
}

bool D_Npc::IsAddMail(int type) {
  return type == CourseType::NPC事件 || type == CourseType::发现法宝 || type == CourseType::使用灵物;
}

void D_Npc::AddMail(int type, std::string body) {
  if (!IsAddMail(type) || World().IsLoock(id)) mail.emplace_back(type, name, World().nTime, std::move(body));
}

void D_Npc::CleanMail() {
  std::erase_if(mail, [](const D_Mail& line) { return IsAddMail(line.Type()); });
}

std::vector<std::string> D_Npc::GetMail() const {
  std::vector<std::string> lines;
  lines.reserve(mail.size());
  // A line without wording stays in as an empty string, so positions match those in `mail`.
  for (const D_Mail& line : mail) lines.push_back(line.GetCourse());
  return lines;
}

}  // namespace quillon
