// Stands in for a phone's ad networks. It notes what was asked of it, contacts nothing and keeps no key.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace pelloran {

class AdFacility {
 public:
  void init(std::string_view network, std::string_view /*key*/) { networks_.emplace(network); }
  void prepare(std::string_view format) { formats_.emplace(format); }

  bool isInitialised(std::string_view network) const { return networks_.contains(network); }
  bool isPrepared(std::string_view format) const { return formats_.contains(format); }

 private:
  std::set<std::string, std::less<>> networks_, formats_;
};

}  // namespace pelloran
