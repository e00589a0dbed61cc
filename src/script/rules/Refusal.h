// How a rule says no. A rule that refuses has changed nothing; the screen shows the notice.
//
//   if (const auto refusal = rules::raiseQueenHP(cont)) return notice(refusal->text);
//
// A rule that the player is asked about first has a `check...` twin, which refuses alike but never acts.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

namespace pelloran::rules {

struct Refusal {
  std::string_view text;  // one of `str`

  bool operator==(const Refusal&) const = default;
};

// The answer of a rule that has something to tell: test `refusal()`, then read it through `*` or `->`.
template <class Result>
class [[nodiscard]] Outcome {
 public:
  Outcome(Result result) : result_(std::move(result)) {}
  Outcome(Refusal refusal) : refusal_(refusal) {}

  std::optional<Refusal> refusal() const { return refusal_; }
  // Both throw after a refusal.
  const Result& operator*() const { return result_.value(); }
  const Result* operator->() const { return &result_.value(); }

 private:
  std::optional<Result> result_;
  std::optional<Refusal> refusal_;
};

}  // namespace pelloran::rules
