// Mesa unloads its driver when the last window closes, before the leak check of a sanitized build runs, and
// the check then takes the driver's caches for leaks of ours. Holding Mesa's libraries for the life of the
// process lets the check see them for what they are.
#include <dlfcn.h>
#include <link.h>

#include <string>

namespace {

#if defined(__SANITIZE_ADDRESS__)
bool holdMesa() {
  constexpr int held = RTLD_NOW | RTLD_NODELETE;
  void* egl = dlopen("libEGL_mesa.so.0", held);
  const link_map* loaded = nullptr;
  if (!egl || dlinfo(egl, RTLD_DI_LINKMAP, &loaded) != 0) return false;
  std::string driver = loaded->l_name;
  driver.erase(driver.rfind('/') + 1).append("dri/swrast_dri.so");
  return dlopen(driver.c_str(), held) != nullptr;
}

[[maybe_unused]] const bool mesaHeld = holdMesa();
#endif

}  // namespace
