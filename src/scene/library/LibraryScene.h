// The fighter collection or the item collection. A tap on a filled cell opens that type's page.
#pragma once

#include "bookParam/LibraryBook.h"
#include "scene/PagedList.h"
#include "scene/Screen.h"

namespace pelloran {

class LibraryScene : public Screen {
 public:
  LibraryScene(Services& services, Group view, rules::Collection collection);

 private:
  void onLeaving() override { list_.book().clean(); }
  void markSeen(const LibraryCell& cell);
  void open(const LibraryCell& cell);

  rules::Collection collection_;
  PagedList list_;
};

}  // namespace pelloran
