#pragma once
// A player's starting range: one weight in [0, 1] per two-card pocket. Every writer keeps the
// weights within [0, 1]; profiles are plain values, copied freely.

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "solver_engine/cards.hpp"

namespace pellion {

class RangeProfile {
 public:
  RangeProfile() = default;

  // Comma-separated entries "expr[:weight]"; whitespace anywhere is ignored. Expressions are
  // tokens (AKs, T9o, 77, AsKh), spans (22-99, A2s-A5s, K2s-A4s) and plus forms (77+, K9o+).
  // Later entries overwrite earlier ones. Throws std::invalid_argument on malformed text (and,
  // like std::stof, std::out_of_range for a weight beyond float range); weights read the same
  // under every locale.
  static RangeProfile from_text(std::string_view text);
  // Starts from zeros; a later duplicate pocket wins.
  static RangeProfile from_weights(const std::vector<Pocket>& pockets, const std::vector<float>& weights);
  static void validate_weight(float weight);

  // Cards in either order. Codes outside [0, 52) throw std::out_of_range; equal cards and
  // weights outside [0, 1] (NaN too) throw std::invalid_argument.
  void set_weight(int a, int b, float weight);
  float get_weight(int a, int b) const;

  // Pockets with weight strictly above the threshold, in pocket-index order, lower card first.
  std::vector<Pocket> enumerate(float threshold) const;
  bool empty() const;
  bool sanity_check() const;
  // Unchanged under every permutation of the four suits.
  bool is_suit_symmetric() const;
  // Unchanged when suits a and b (0..3, else std::out_of_range) trade places in every pocket;
  // NaN weights never match.
  bool is_suit_isomorphic(int a, int b) const;

  // Indexed by pocket index.
  const std::array<float, kNumPockets>& weights() const { return weights_; }

 private:
  std::array<float, kNumPockets> weights_{};
};

}  // namespace pellion
