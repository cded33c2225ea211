/*
 * Prepares the card data of one spot: each seat's hands that fit the deck and board, their
 * weights, strength tables, blocker lists, joint weights and suit isomorphisms. The constructor
 * validates the board, hashes the inputs and looks for the tables of an identical spot; on a miss
 * it builds them, starting with the filtered hands that the later steps take as input.
 * Constructors that overlap in time can share results through a static map of weak pointers,
 * guarded by the same mutex as the count of pending lookups.
 */
#include "solver_engine/card_context.hpp"

#include <bit>
#include <climits>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <thread>
#include <utility>

namespace pellion {

namespace {

// The running hash feeds into each step, so the order of the calls matters: the same values
// combined in another order generally give another key.
void hash_combine(std::uint64_t& h, std::uint64_t value) {
  h ^= value + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
}

// Bit patterns, not values: +0.0 and -0.0 hash apart, and NaN weights hash deterministically.
std::uint64_t range_hash(const RangeProfile& range) {
  std::uint64_t h = kNumPockets;
  for (float w : range.weights()) hash_combine(h, std::bit_cast<std::uint32_t>(w));
  return h;
}

// std::stoi's grammar without its locale or exceptions: blanks, optional sign, at least one digit,
// stop at the first non-digit. False when there are no digits or the value leaves int.
bool parse_leading_int(const char* text, int& out) {
  const char* p = text;
  while (is_space(*p)) ++p;
  bool negative = false;
  // The pointer moves past the sign only when there is one; a second sign then fails the digit
  // test below.
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  if (*p < '0' || *p > '9') return false;
  long long value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    // Stopping here keeps value far from overflowing long long however many digits follow. One
    // more than INT_MAX is let through because, negated, it is INT_MIN; without a minus the range
    // test below rejects it.
    if (value > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) value = -value;
  if (value < INT_MIN || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

// Parallel lists: weights[i] belongs to hands[i].
struct FilteredRange {
  std::vector<Pocket> hands;
  std::vector<float> weights;
};

// Walks the pockets in index order, so the kept hands are in ascending pocket index whatever the
// worker count. Throws when nothing is left, so later steps can count on at least one hand per
// seat.
FilteredRange filter_player_range(const RangeProfile& range, std::uint64_t deck_mask, std::uint64_t board_mask) {
  FilteredRange kept;
  kept.hands.reserve(kNumPockets);
  kept.weights.reserve(kNumPockets);
  const auto& weights = range.weights();
  for (std::size_t k = 0; k < kNumPockets; ++k) {
    const float w = weights[k];
    if (!(w > 0.0f)) continue;  // also drops NaN
    const Pocket pocket = index_to_pocket(k);
    const std::uint64_t cards = card_bit(pocket.first) | card_bit(pocket.second);
    // Both cards have to be in the deck and off the board; one blocked card is enough to drop the
    // hand.
    if ((cards & ~deck_mask) != 0 || (cards & board_mask) != 0) continue;
    kept.hands.push_back(pocket);
    kept.weights.push_back(w);
  }
  if (kept.hands.empty()) throw std::invalid_argument("Player range empty after filtering board cards");
  return kept;
}

template <typename T>
std::size_t capacity_bytes(const std::vector<T>& v) {
  return v.capacity() * sizeof(T);
}

// Adds the slot array itself and the two lists held in each slot.
std::size_t hand_lists_bytes(const std::vector<HandIndexLists>& slots) {
  std::size_t bytes = capacity_bytes(slots);
  for (const auto& slot : slots) bytes += capacity_bytes(slot[0]) + capacity_bytes(slot[1]);
  return bytes;
}

bool same_inputs(const CardContext::CachedArtifacts::Inputs& a, const CardContext::CachedArtifacts::Inputs& b) {
  if (a.board.flop != b.board.flop || a.board.turn != b.board.turn || a.board.river != b.board.river ||
      a.variant != b.variant)
    return false;
  // Bitwise, matching the key: the key hashes bit patterns.
  for (int seat = 0; seat < 2; ++seat)
    for (std::size_t k = 0; k < kNumPockets; ++k)
      if (std::bit_cast<std::uint32_t>(a.weights[seat][k]) != std::bit_cast<std::uint32_t>(b.weights[seat][k]))
        return false;
  return true;
}

}  // namespace

// Weak pointers, so the map never keeps tables alive: the shared owner is a local of the
// constructor that built them, plus any constructor just copying from them.
std::unordered_map<std::uint64_t, std::weak_ptr<CardContext::CachedArtifacts>> CardContext::cache_;
std::mutex CardContext::cache_mutex_;

namespace {

// Constructors that have started but not yet looked the cache up; guarded by cache_mutex_.
// Published artefacts stay reachable only until their constructor returns, so only these can
// ever read them: when there are none, copying the tables for the cache (as much memory again as
// the context itself) would buy nothing.
std::size_t pending_lookups = 0;

// Counts one constructor from its start until its lookup is over. The destructor covers the case
// where validation throws before done() is reached, and active_ makes the second call do nothing.
// Both the constructor and done() take cache_mutex_, which is not recursive, so neither may run
// while the caller holds it.
class PendingLookup {
 public:
  PendingLookup() {
    std::lock_guard lock(CardContext::cache_mutex_);
    ++pending_lookups;
  }
  ~PendingLookup() { done(); }
  PendingLookup(const PendingLookup&) = delete;
  PendingLookup& operator=(const PendingLookup&) = delete;
  void done() {
    if (!active_) return;
    active_ = false;
    std::lock_guard lock(CardContext::cache_mutex_);
    --pending_lookups;
  }

 private:
  bool active_ = true;
};

// Only a snapshot: a constructor that starts right after it simply misses the cache and builds its
// own tables.
bool lookups_pending() {
  std::lock_guard lock(CardContext::cache_mutex_);
  return pending_lookups > 0;
}

}  // namespace

// The environment variable wins when it starts with a number of at least 1, so "4 threads" gives
// 4. Anything else falls back to the hardware count, which the standard library may report as 0
// when unknown.
int cardctx_max_workers() {
  if (const char* text = std::getenv("PELLION_CARDCTX_MAX_WORKERS")) {
    int value = 0;
    if (parse_leading_int(text, value) && value >= 1) return value;
  }
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware == 0 ? 1 : static_cast<int>(hardware);
}

CardContext::CardContext(BoardConfig board, std::array<RangeProfile, 2> ranges, PokerVariant variant,
                         const CancelFlag* cancel)
    : board_(board),
      ranges_(std::move(ranges)),
      variant_(variant),
      deck_mask_(static_cast<std::uint8_t>(variant) != 0 ? kShortDeckMask : kHoldemDeckMask) {
  // Registered before any other work, so that a constructor finishing the same spot meanwhile sees
  // that a reader may still come.
  PendingLookup pending;
  validate_board();
  init_board_state();
  cache_key_ = compute_cache_key();
  const auto cached = load_from_cache(cache_key_);
  // Ends the registration as soon as the lookup is over; otherwise this constructor would count
  // itself below and always make the copy.
  pending.done();
  if (cached) {
    apply_cached(*cached);
    return;
  }
  // Fills hands_ and weights_, which everything below reads. It relies on board_mask_ from
  // init_board_state.
  rebuild_private();
  build_num_combinations();
  build_same_hand_index();
  build_strength_tables(strength_tables_, hands_, board_, deck_mask_, variant_, cardctx_max_workers(), cancel);
  BlockerLists blockers = build_blocker_lists(hands_, board_, deck_mask_);
  all_hands_ = std::move(blockers.all_hands);
  valid_by_card_ = std::move(blockers.valid_by_card);
  valid_by_pair_ = std::move(blockers.valid_by_pair);
  blocked_by_card_ = std::move(blockers.blocked_by_card);
  blocked_by_pair_ = std::move(blockers.blocked_by_pair);
  // Needs same_hand_index_, so it has to come after build_same_hand_index.
  JointWeights joint = build_joint_weights(hands_, weights_, same_hand_index_);
  joint_weights_ = std::move(joint.normalised);
  raw_joint_weights_ = std::move(joint.raw);
  throw_if_cancelled(cancel);
  iso_ = build_isomorphism_tables(ranges_, hands_, board_.flop, deck_mask_, board_.turn, board_.river);
  throw_if_cancelled(cancel);

  if (!lookups_pending()) {
    // Nobody can read them before they expire: record the key with an already expired entry.
    store_in_cache(cache_key_, nullptr);
    return;
  }
  // These are full copies, so the context keeps its own tables when the shared block goes away at
  // the end of this constructor. A table added to the context has to be added here and in
  // apply_cached, or a cache hit would leave it empty.
  auto artefacts = std::make_shared<CachedArtifacts>();
  artefacts->hands_ = hands_;
  artefacts->weights_ = weights_;
  artefacts->joint_weights_ = joint_weights_;
  artefacts->raw_joint_weights_ = raw_joint_weights_;
  artefacts->same_hand_index_ = same_hand_index_;
  artefacts->strength_tables_ = strength_tables_;
  artefacts->iso_ = iso_;
  artefacts->all_hands_ = all_hands_;
  artefacts->valid_by_card_ = valid_by_card_;
  artefacts->valid_by_pair_ = valid_by_pair_;
  artefacts->blocked_by_card_ = blocked_by_card_;
  artefacts->blocked_by_pair_ = blocked_by_pair_;
  artefacts->num_combinations_ = num_combinations_;
  // Kept beside the tables so that a lookup can compare the real inputs and not just the hash.
  artefacts->inputs = cache_inputs();
  store_in_cache(cache_key_, artefacts);
}

void validate_board(const BoardConfig& board, PokerVariant variant) {
  const std::uint64_t deck = deck_mask(variant);
  for (const Card card : board.flop) {
    // Tested before ensure_valid_card so that a missing card gets its own message.
    if (card == kNoCard) throw std::invalid_argument("Flop cards must be defined");
    ensure_valid_card(card);
    if ((deck & card_bit(card)) == 0)
      throw std::invalid_argument("Flop contains a card not in the selected deck variant");
  }
  const auto& flop = board.flop;
  if (flop[0] == flop[1] || flop[0] == flop[2] || flop[1] == flop[2])
    throw std::invalid_argument("Flop cards must be unique");
  const auto on_flop = [&](Card c) { return c == flop[0] || c == flop[1] || c == flop[2]; };
  if (board.turn != kNoCard) {
    ensure_valid_card(board.turn);
    if ((deck & card_bit(board.turn)) == 0)
      throw std::invalid_argument("Turn card not in the selected deck variant");
    if (on_flop(board.turn)) throw std::invalid_argument("Turn conflicts with flop");
  }
  if (board.river != kNoCard) {
    ensure_valid_card(board.river);
    if ((deck & card_bit(board.river)) == 0)
      throw std::invalid_argument("River card not in the selected deck variant");
    // With no turn dealt, board.turn is kNoCard and cannot equal a river that is set, so that case
    // goes on to the check for a missing turn.
    if (on_flop(board.river) || board.river == board.turn)
      throw std::invalid_argument("River conflicts with existing cards");
    if (board.turn == kNoCard) throw std::invalid_argument("River cannot be dealt without a turn");
  }
}

void CardContext::validate_board() const { pellion::validate_board(board_, variant_); }

// Lists the board in dealing order and derives the mask and street from it. Runs on a cache hit
// too, since the cached tables do not include these members.
void CardContext::init_board_state() {
  board_cards_.assign(board_.flop.begin(), board_.flop.end());
  if (board_.turn != kNoCard) board_cards_.push_back(board_.turn);
  if (board_.river != kNoCard) board_cards_.push_back(board_.river);
  board_mask_ = 0;
  for (const Card c : board_cards_) board_mask_ |= card_bit(c);
  street_ = board_.river != kNoCard  ? BoardStreet::River
            : board_.turn != kNoCard ? BoardStreet::Turn
                                     : BoardStreet::Flop;
}

// Covers the same inputs that same_inputs compares. The flop goes in as stored, so the same three
// cards in another order count as a different spot in both places.
std::uint64_t CardContext::compute_cache_key() const {
  std::uint64_t h = 0;
  for (const Card c : board_.flop) hash_combine(h, c);
  hash_combine(h, board_.turn);
  hash_combine(h, board_.river);
  hash_combine(h, 2);
  hash_combine(h, static_cast<std::uint8_t>(variant_));
  hash_combine(h, deck_mask_);
  hash_combine(h, range_hash(ranges_[0]));
  hash_combine(h, range_hash(ranges_[1]));
  return h;
}

CardContext::CachedArtifacts::Inputs CardContext::cache_inputs() const {
  CachedArtifacts::Inputs inputs;
  inputs.board = board_;
  inputs.variant = variant_;
  inputs.weights[0] = ranges_[0].weights();
  inputs.weights[1] = ranges_[1].weights();
  return inputs;
}

std::shared_ptr<CardContext::CachedArtifacts> CardContext::load_from_cache(std::uint64_t key) {
  std::shared_ptr<CachedArtifacts> found;
  {
    std::lock_guard lock(cache_mutex_);
    const auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    // Taking a shared pointer under the lock keeps the tables alive for the comparison and the
    // copy, which both run after the mutex is released.
    found = it->second.lock();
    // The building constructor has returned, or stored a null pointer; either way the entry is of
    // no further use.
    if (!found) {
      cache_.erase(it);
      return nullptr;
    }
  }
  // A 64-bit key can collide: another spot's tables must never be applied here.
  if (!same_inputs(found->inputs, cache_inputs())) return nullptr;
  return found;
}

// Copies rather than shares, so this context does not depend on the one that built the tables.
void CardContext::apply_cached(const CachedArtifacts& artefacts) {
  hands_ = artefacts.hands_;
  weights_ = artefacts.weights_;
  joint_weights_ = artefacts.joint_weights_;
  raw_joint_weights_ = artefacts.raw_joint_weights_;
  same_hand_index_ = artefacts.same_hand_index_;
  strength_tables_ = artefacts.strength_tables_;
  iso_ = artefacts.iso_;
  all_hands_ = artefacts.all_hands_;
  valid_by_card_ = artefacts.valid_by_card_;
  valid_by_pair_ = artefacts.valid_by_pair_;
  blocked_by_card_ = artefacts.blocked_by_card_;
  blocked_by_pair_ = artefacts.blocked_by_pair_;
  num_combinations_ = artefacts.num_combinations_;
}

void CardContext::store_in_cache(std::uint64_t key, const std::shared_ptr<CachedArtifacts>& artefacts) {
  std::lock_guard lock(cache_mutex_);
  // Entries expire when their constructor returns; without this sweep every distinct spot (one per
  // memory estimate) would leave a dead entry behind for the life of the process.
  std::erase_if(cache_, [](const auto& entry) { return entry.second.expired(); });
  // Replaces whatever the key held. Two constructors that both missed on the same spot each build
  // it, and the later one's entry stays.
  cache_[key] = artefacts;
}

void CardContext::rebuild_private() {
  for (int seat = 0; seat < 2; ++seat) {
    hands_[seat].clear();
    weights_[seat].clear();
  }
  const auto store = [this](int seat, FilteredRange&& kept) {
    hands_[seat] = std::move(kept.hands);
    weights_[seat] = std::move(kept.weights);
  };
  // With a single worker allowed, both seats are filtered on the calling thread, OOP first, which
  // gives the same error order as below.
  if (cardctx_max_workers() < 2) {
    store(0, filter_player_range(ranges_[0], deck_mask_, board_mask_));
    store(1, filter_player_range(ranges_[1], deck_mask_, board_mask_));
    return;
  }
  // std::cref avoids copying the ranges into the task. That holds even if OOP's get() throws,
  // because the future of a std::async task waits in its destructor, so no task outlives ranges_.
  auto oop = std::async(std::launch::async, filter_player_range, std::cref(ranges_[0]), deck_mask_, board_mask_);
  auto ip = std::async(std::launch::async, filter_player_range, std::cref(ranges_[1]), deck_mask_, board_mask_);
  // OOP is collected first, so OOP's error wins when both seats fail.
  store(0, oop.get());
  store(1, ip.get());
}

void CardContext::build_num_combinations() {
  std::vector<std::uint64_t> ip_masks;
  ip_masks.reserve(hands_[1].size());
  for (const auto& [a, b] : hands_[1]) ip_masks.push_back(card_bit(a) | card_bit(b));
  const auto& ip_weights = weights_[1];
  double total = 0.0;
  for (std::size_t i = 0; i < hands_[0].size(); ++i) {
    const std::uint64_t mask = card_bit(hands_[0][i].first) | card_bit(hands_[0][i].second);
    const double w = weights_[0][i];
    // One running sum in list order, so the divisor never depends on scheduling. The product of
    // two floats is exact in double, so this add rounds exactly as a fused multiply-add would,
    // without the library call fma costs on targets built without FMA instructions.
    for (std::size_t j = 0; j < ip_masks.size(); ++j)
      if ((mask & ip_masks[j]) == 0) total += w * static_cast<double>(ip_weights[j]);
  }
  num_combinations_ = total;
}

// Links each hand to the same two cards in the other seat's list, or to kNoHand when that seat
// does not hold them. If OOP's hand 3 is IP's hand 7, then entry 3 of seat 0 is 7 and entry 7 of
// seat 1 is 3. The lookup by pocket avoids comparing every pair of hands.
void CardContext::build_same_hand_index() {
  for (int seat = 0; seat < 2; ++seat) {
    const int other = 1 - seat;
    std::vector<std::uint16_t> by_pocket(kNumPockets, kNoHand);
    for (std::size_t j = 0; j < hands_[other].size(); ++j)
      by_pocket[pocket_index(hands_[other][j].first, hands_[other][j].second)] = static_cast<std::uint16_t>(j);
    auto& links = same_hand_index_[seat];
    links.assign(hands_[seat].size(), kNoHand);
    for (std::size_t i = 0; i < hands_[seat].size(); ++i)
      links[i] = by_pocket[pocket_index(hands_[seat][i].first, hands_[seat][i].second)];
  }
}

const StrengthTable& CardContext::strength_table(Card turn, Card river) const {
  // Static, so the returned reference stays valid after the call.
  static const StrengthTable kEmpty{};
  // Equal or out-of-range codes would otherwise land on another pair's slot.
  if (turn >= kNumCards || river >= kNumCards || turn == river) return kEmpty;
  const std::size_t slot = pocket_index(turn, river);
  // Also covers a context whose tables have not been built that far: it gets the empty table, not
  // a read past the end.
  return slot < strength_tables_.size() ? strength_tables_[slot] : kEmpty;
}

// Counts reserved capacity, not elements in use. The filtered hand lists reserve room for
// kNumPockets entries, so a freshly built context may report more than one copied from the cache.
std::size_t CardContext::approx_memory_bytes() const {
  std::size_t bytes = 0;
  for (int seat = 0; seat < 2; ++seat) {
    bytes += capacity_bytes(hands_[seat]) + capacity_bytes(weights_[seat]) + capacity_bytes(joint_weights_[seat]) +
             capacity_bytes(raw_joint_weights_[seat]) + capacity_bytes(same_hand_index_[seat]) +
             capacity_bytes(all_hands_[seat]);
  }
  bytes += capacity_bytes(board_cards_);
  for (const auto& table : strength_tables_) bytes += capacity_bytes(table[0]) + capacity_bytes(table[1]);
  bytes += hand_lists_bytes(valid_by_card_) + hand_lists_bytes(valid_by_pair_) + hand_lists_bytes(blocked_by_card_) +
           hand_lists_bytes(blocked_by_pair_);
  bytes += iso_.approx_memory_bytes();
  return bytes;
}

}  // namespace pellion
