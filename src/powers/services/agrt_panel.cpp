/*
 * Ask instantiates the agreement panel and hands it two addresses, kept under the link names
 * "privacy" and "service", and the action that accepting runs. A tapped link is looked up by name
 * in `urls`, and a name with no entry does nothing. OnFrame suspends the clock in this panel's
 * name and OnDestroy lifts that hold, so both must pass the same node.
 */
#include "powers/services/agrt_panel.h"

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "services/host/host_bridges.h"
#include "ui/components/hyper_link.h"
#include "ui/kit/children.h"
#include "world/time/time_manage.h"

namespace quillon {

Node& AgrtPanel::Ask(Node& canvas, const AgrtControl::Question& question) {
  Node& root = Stage::Current().Instantiate("AgrtPanel", canvas);
  auto& panel = root.Get<AgrtPanel>();
  panel.AppendUrl("privacy", question.privacyUrl);
  panel.AppendUrl("service", question.serviceUrl);
  panel.SetAgree(question.accept);
  return root;
}

void AgrtPanel::SetAgree(std::function<void()> action) { ButtonEx::Setup(*AgreeBtn, std::move(action)); }

void AgrtPanel::ShowUnopened(const std::string& url) {
  SetText(node(), "Sheet/LinkTips", "未能打开网页，请在浏览器中访问：\n" + Plain(url));
  SetActive(node(), "Sheet/LinkTips", true);
}

void AgrtPanel::RefuseClick() { SystemTool::ExitApp(); }

void AgrtPanel::Describe(Fields& fields) {
  fields.Reference("AgreeBtn", AgreeBtn);
  fields.Reference("HyperLink", HyperLink);
  fields.Action("RefuseClick", RefuseClick);
}

void AgrtPanel::OnCreate() {
  nInstace = this;
  HyperLink->OnLinkClick.Add([this](const std::string& name) {
    if (const auto found = urls.find(name); found != urls.end()) {
      SetActive(node(), "Sheet/LinkTips", false);
      // The failure callback may come after the panel is gone, so it keeps a Handle to test, and
      // its own copy of the address.
      SystemTool::OpenUrl(found->second, [self = Handle<AgrtPanel>(this), url = found->second] {
        if (self) self->ShowUnopened(url);
      });
    }
  });
}

// The clock comes with the main scene, later than the panel.
void AgrtPanel::OnFrame(float /*seconds*/) {
  // Repeated each frame, so that a clock brought by a later scene is held as well.
  if (TimeManage::nInstace) TimeManage::nInstace->SetSuspend(true, node());
}

void AgrtPanel::OnDestroy() {
  if (TimeManage::nInstace) TimeManage::nInstace->SetSuspend(false, node());
}

}  // namespace quillon
