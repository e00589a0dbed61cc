// A fighter's details, the one place where a single fighter is changed. It opens on the info page.
// The training, equipment and combining pages slide in from the right to take its place; the result
// stage, the speed view, the attack preview and the renaming panel are laid over whichever is shown.
#pragma once

#include <functional>
#include <memory>

#include "scene/Screen.h"
#include "script/rules/getCharaParam.h"

namespace pelloran {

class CharaPage;

class CharaInfoOverlay : public Overlay {
 public:
  CharaInfoOverlay(Services& services, Group view, const to::CharaInfo& param);
  ~CharaInfoOverlay() override;

  const OrgId& charaOrgId() const { return selectedCharaOrgId_; }
  CharaRecord& record() const { return cont().chara.at(selectedCharaOrgId_); }
  CharaParam fighter() const { return getCharaParam(cont(), selectedCharaOrgId_); }

  template <class Page>
  void openPage() {
    openPage([this](const Group& parent) { return std::make_unique<Page>(*this, parent); });
  }
  void backToInfoPage();
  // Keeps the spinner turning until the slide or the fade that follows has ended.
  void holdSpinner();
  // The touch lock goes down, and stays down until `dismiss` or one of the two below.
  void present(std::unique_ptr<CharaPage> cover);
  void dismiss();

  // Both end every page and cover, the caller included, and show the fighter as it now is.
  void rebuildInfoPage();
  // The new info page fades in from black, and then the lock is raised.
  void finishPage(Callback onFaded = {});

 private:
  using PageMaker = std::function<std::unique_ptr<CharaPage>(const Group& parent)>;

  void onClosed() override;
  void releaseSpinner();
  void openPage(PageMaker make);
  void setCharaInfoPageGrp();
  void slideTo(double x, std::unique_ptr<CharaPage>& leftBehind);

  OrgId selectedCharaOrgId_;
  Group tabGrp_;    // the strip, with the info page at its origin
  Group sideSlot_;  // in the strip, one screen to the right
  std::unique_ptr<CharaPage> infoPage_, sidePage_, cover_;
  bool holdsSpinner_ = false;
};

}  // namespace pelloran
