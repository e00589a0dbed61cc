#include "campaign/squad.h"

#include <algorithm>
#include <cmath>

namespace pelloran {
namespace {

// How much a stat's growing by a given share is worth.
struct Needs {
  double maxHP, power, speed;
  double of(Stat stat) const { return stat == Stat::maxHP ? maxHP : stat == Stat::power ? power : speed; }
};

struct Role {
  // Evolution lines that suit it. The first is on sale from the start.
  std::vector<std::string_view> lines;
  Needs needs;
};

// These brawlers are tall enough to hit flyers, and these gunners aim low enough to hit whatever walks.
const Role brawler{{"kappamaki", "ebishippo", "sunokong"}, {1.2, 1, 0.8}};
const Role gunner{{"paseriChan", "shake", "itotoshi"}, {0.5, 1, 0.3}};

struct Place {
  const Role& role;
  double importance;
};
const Place places[] = {{brawler, 1}, {gunner, 1}, {brawler, 0.9}, {gunner, 0.7}, {brawler, 0.8}};

struct Member {
  OrgId id;
  const Place* place;
};

int pointsTrained(const CharaParam& fighter) {
  int points = 0;
  for (const Stat stat : allStats) points += fighter.own(stat).value_or(0) - fighter.def(stat).value_or(0);
  return points;
}

// Each place goes to the best trained of those who suit it. An open one has an empty id.
std::vector<Member> fillPlaces(const Cont& cont) {
  std::vector<Member> squad;
  for (const Place& place : places) {
    Member member{.place = &place};
    int best = -1;
    for (const auto& [id, record] : cont.chara) {
      const CharaParam fighter = getCharaParam(cont, id);
      const bool suits = std::ranges::count(place.role.lines, fighter.type->baseForm().charaType) > 0;
      if (!suits || std::ranges::count(squad, id, &Member::id) > 0 || pointsTrained(fighter) <= best)
        continue;
      best = pointsTrained(fighter);
      member.id = id;
    }
    squad.push_back(member);
  }
  return squad;
}

std::vector<Member> membersOf(const Cont& cont) {
  std::vector<Member> squad = fillPlaces(cont);
  std::erase_if(squad, [](const Member& member) { return member.id.empty(); });
  return squad;
}

// The worth of raising a stat from its bare value by so many points.
double worthOf(const Member& member, const CharaParam& fighter, Stat stat, int from, int to) {
  const double own = fighter.own(stat).value();
  return member.place->importance * member.place->role.needs.of(stat) *
         std::log(std::max(own + to, 1.0) / (own + from));
}

// To two digits, which is quickly dialled.
int roundedDown(int amount) {
  int unit = 1;
  while (amount / unit >= 100) unit *= 10;
  return amount / unit * unit;
}

}  // namespace

std::vector<OrgId> chooseSquad(const Cont& cont) {
  std::vector<OrgId> ids;
  for (const Member& member : membersOf(cont)) ids.push_back(member.id);
  return ids;
}

const AllyAsset* wantedRecruit(const Cont& cont) {
  for (const Member& member : fillPlaces(cont)) {
    if (member.id.empty()) return &allyAsset(member.place->role.lines.front());
  }
  return nullptr;
}

// The budget goes out in small parts, each to where it does the most good.
std::vector<rules::PerStat> shareOutTraining(const Cont& cont, Money budget) {
  constexpr int parts = 20;
  const int part = roundedDown(static_cast<int>(std::min<Money>(budget / parts, rules::trainingAmountLimit)));
  const std::vector<Member> squad = membersOf(cont);
  std::vector<rules::PerStat> offers(squad.size());
  for (int given = 0; given < parts; ++given) {
    int* bestOffer = nullptr;
    double bestWorth = 0;
    for (std::size_t index = 0; index < squad.size(); ++index) {
      const CharaParam fighter = getCharaParam(cont, squad[index].id);
      for (const Stat stat : allStats) {
        int& offer = offers[index][stat];
        const double worth = worthOf(squad[index], fighter, stat, rules::trainingGain(fighter, stat, offer),
                                     rules::trainingGain(fighter, stat, offer + part));
        if (worth <= bestWorth || offer + part > rules::trainingAmountLimit) continue;
        bestWorth = worth;
        bestOffer = &offer;
      }
    }
    if (bestOffer) *bestOffer += part;
  }
  return offers;
}

std::map<OrgId, OrgId> shareOutItems(const Cont& cont) {
  constexpr double habit = 1.2;  // what is worn is given up only for something clearly better
  std::map<OrgId, OrgId> outfit;
  std::set<OrgId> taken;
  for (const Member& member : membersOf(cont)) {
    const CharaParam fighter = getCharaParam(cont, member.id);
    double best = 0;
    for (const auto& [id, item] : cont.item) {
      double worth = 0;
      for (const Stat stat : allStats)
        worth += worthOf(member, fighter, stat, 0, plusOf(itemAsset(item.IT), stat).value_or(0));
      if (cont.chara.at(member.id).EI == id) worth *= habit;
      if (worth <= best || taken.contains(id)) continue;
      best = worth;
      outfit[member.id] = id;
    }
    if (best > 0) taken.insert(outfit.at(member.id));
  }
  return outfit;
}

}  // namespace pelloran
