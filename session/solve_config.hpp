#pragma once
// The solve request the application controller hands to SolveSession::start and
// SolveSession::estimate_memory. Plain values: copying is a deep copy, the session copies the
// whole record (node locks included) into its solve thread.
//
// Money is int32 hundredths of a chip ("centi-chips") throughout; the controller multiplies
// the user's chip amounts by 100 and rounds.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pellion_app {

// One seat's sizing input for one street, as the user typed it (normalised by sizing_text).
struct SolveStreetSizing {
  std::string bet_sizes;   // e.g. "33, 75"
  std::string raise_sizes; // e.g. "2.5x, a"
  bool add_all_in = false; // append an all-in size to both lists when none is listed
  // OOP blocks only: set = the street's donk list is present but empty; clear = it repeats
  // OOP's normalised bet sizes.
  bool dont_donk = false;
};

// One locked hand class at one node. Entries are grouped per (node, hand) when the solve
// applies them; a later entry for the same pair replaces an earlier one whole.
struct SolveNodeLock {
  std::uint64_t node = 0;           // node index in the betting tree, root 0
  std::string hand;                 // 169-class label ("AA", "AKs", "AKo"); empty = ignored
  std::int64_t action_index = 0;    // used only when action_probs is empty
  float action_prob = 1.0f;         // probability of action_index, clamped to [0, 1]
  std::vector<float> action_probs;  // one per action of the node; takes precedence when set
};

// Street order inside the per-seat sizing arrays.
inline constexpr int kFlopSizing = 0;
inline constexpr int kTurnSizing = 1;
inline constexpr int kRiverSizing = 2;

struct SolveConfig {
  // "6+", "6plus", "shortdeck", "short_deck" (trimmed, any case) = short deck, else hold'em.
  std::string variant = "holdem";
  // Three, four or five two-character cards with no separators ("Ks9h4c7d2s").
  std::string board;
  // "icm" in any letter case (untrimmed) = tournament utility, anything else chip EV.
  std::string utility_model = "cash";
  std::int32_t starting_pot = 100;     // centi-chips
  std::int32_t effective_stack = 100;  // centi-chips; ICM: below 1 = min(oop_stack, ip_stack)
  std::int32_t oop_stack = 0;          // centi-chips, ICM only
  std::int32_t ip_stack = 0;           // centi-chips, ICM only
  std::vector<std::int32_t> icm_payouts;       // prize per paid place, first place first
  std::vector<std::int32_t> icm_other_stacks;  // centi-chips of the players not in the hand
  double rake_percent = 0.0;           // percent of the pot
  double rake_cap = 0.0;               // centi-chips
  // "flop", "turn" or "river" exactly; anything else counts as flop. The board's card count
  // decides when the two disagree.
  std::string starting_street = "flop";
  std::uint32_t max_iterations = 2000;
  float target_exploitability = 0.1f;  // centi-chips; stop once measured at or below
  std::uint64_t thread_count = 1;      // clamped to 1..hardware threads by the solve
  bool compress = false;               // 16-bit solver node state
  std::string oop_range;               // range text or "NN%"
  std::string ip_range;
  std::array<SolveStreetSizing, 3> oop_streets;  // flop, turn, river
  std::array<SolveStreetSizing, 3> ip_streets;   // flop, turn, river
  double oop_add_all_in_jam_threshold_pct = 0.0;
  bool oop_add_all_in_jam_threshold_enabled = false;
  double ip_add_all_in_jam_threshold_pct = 0.0;
  bool ip_add_all_in_jam_threshold_enabled = false;
  std::vector<SolveNodeLock> node_locks;
};

}  // namespace pellion_app
