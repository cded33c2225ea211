#include "desktop/project_agreement.hpp"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
#include <bit>
#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <vector>

#include "desktop/file_values.hpp"
#include "desktop/project_caches.hpp"
#include "desktop/project_results.hpp"
#include "desktop/setting_names.hpp"
#include "desktop/solve_request_map.hpp"
#include "desktop/solve_settings.hpp"
#include "session/inputs.hpp"
#include "session/labels.hpp"
#include "session/solve_inputs.hpp"
#include "solver_engine/cards.hpp"
#include "solver_engine/isomorphism.hpp"

namespace varnholt {

namespace {

using pellion::Card;
using pellion::kNoCard;
using Type = pellion_app::SnapshotNodeType;
using Seat = pellion_app::SnapshotSeat;
using Deal = pellion_app::SnapshotDeal;

// A place on the board not known from the file alone: without stored settings the root's board
// is unknown, and so are the cards dealt before the tree's first deal.
constexpr Card kUnknownCard = 254;
constexpr std::uint8_t kUnknownStreet = 255;
constexpr std::uint8_t kRiver = 2;

// Amounts are compared in hundredths of a chip; a hand-edited map may hold a fraction of one.
constexpr double kSlack = 1e-3;

QString breaksRules(int node, const char* key, const QVariant& value) {
  return QCoreApplication::translate("AppController", "The project's result tree breaks the rules of the game: node %1 cannot have \"%2\" %3.")
      .arg(node)
      .arg(QLatin1String(key), shownValue(value));
}
QString notSolvedWith(const char* key, const QVariant& value) { return settingNotSolvedWith(key, value); }
QString dealMissing(int node, const QString& card) {
  return QCoreApplication::translate("AppController", "The project's result tree breaks the rules of the game: node %1 does not deal %2.")
      .arg(node)
      .arg(shownValue(card));
}
QString misfit(int node, const char* key, const QVariant& value) {
  return QCoreApplication::translate("AppController", "The project's stored nodes do not match its result tree: node %1 cannot have \"%2\" %3.")
      .arg(node)
      .arg(QLatin1String(key), value.typeId() == QMetaType::QVariantList ? shownList(value.toList()) : shownValue(value));
}

QString textOf(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }
QString typeText(Type t) { return textOf(pellion_app::snapshot_text(t)); }
QString seatText(Seat s) { return textOf(pellion_app::snapshot_text(s)); }

std::optional<Card> cardOf(const QString& text) {
  if (text.size() != 2) return std::nullopt;
  try {
    return pellion::parse_card(text.toStdString());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}
bool isCard(Card c) { return c < pellion::kNumCards; }
std::uint64_t bitOf(Card c) { return isCard(c) ? pellion::card_bit(c) : 0; }

// One node's record, whichever form the file gave it in; amounts in hundredths.
struct Facts {
  Type type = Type::Terminal;
  Seat seat = Seat::None;
  Deal deal = Deal::None;
  double pot = 0, oop = 0, ip = 0, stack = 0;
  int actions = 0;
};

// What an action does, as far as the rules ask.
enum class Move : std::uint8_t { Fold, Check, Call, Sized, Deal, Other };
struct Step {
  Move move;
  Card card;  // the dealt card of a Deal; kNoCard when its name is no card
  int child;
};

Move moveOf(const QString& type) {
  if (type == QLatin1String("fold")) return Move::Fold;
  if (type == QLatin1String("check")) return Move::Check;
  if (type == QLatin1String("call")) return Move::Call;
  if (type == QLatin1String("chance")) return Move::Deal;
  if (type == QLatin1String("allin") || type.startsWith(QLatin1String("bet")) || type.startsWith(QLatin1String("raise"))) {
    return Move::Sized;
  }
  return Move::Other;
}

// The tree as the rules read it: records directly, the few maps of a hand-edited file parsed.
class TreeView {
 public:
  explicit TreeView(const ResultTree& tree)
      : tree_(tree), records_(tree.records()), plain_(tree.allRecords()),
        stack_(std::round(tree.effectiveStack() * 100.0)) {
    // A tree repeats a few dozen labels: each is read once.
    moves_.reserve(records_.action_labels.size());
    for (const pellion_app::SnapshotActionLabel& label : records_.action_labels) {
      const Move move = moveOf(QString::fromStdString(label.action_type));
      const Card card = move == Move::Deal ? cardOf(QString::fromStdString(label.name)).value_or(kNoCard) : kNoCard;
      moves_.push_back({move, card});
    }
  }

  int nodes() const { return tree_.nodeCount(); }

  Facts facts(int i) const {
    Facts f;
    // Almost every tree is records alone: read straight, without asking after a map each time.
    if (plain_ || tree_.metaIsRecord(i)) {
      const pellion_app::SnapshotNodeMeta& n = records_.tree_nodes[std::size_t(i)];
      f.actions = plain_ ? int(n.action_count) : tree_.actionCount(i);
      f.type = n.node_type;
      f.seat = n.player;
      f.deal = n.chance_deal;
      f.pot = n.pot;
      f.oop = n.invested_oop;
      f.ip = n.invested_ip;
      f.stack = stack_;
      return f;
    }
    f.actions = tree_.actionCount(i);
    const QVariantMap meta = tree_.meta(i);
    const QString type = meta.value(QStringLiteral("nodeType")).toString();
    f.type = type == QLatin1String("decision") ? Type::Decision : type == QLatin1String("chance") ? Type::Chance : Type::Terminal;
    const QString seat = meta.value(QStringLiteral("player")).toString();
    f.seat = seat == QLatin1String("OOP") ? Seat::OOP : seat == QLatin1String("IP") ? Seat::IP : Seat::None;
    const QString deal = meta.value(QStringLiteral("chanceDeal")).toString();
    f.deal = deal == QLatin1String("turn") ? Deal::Turn : deal == QLatin1String("river") ? Deal::River : Deal::None;
    f.pot = meta.value(QStringLiteral("pot")).toDouble() * 100.0;
    f.oop = meta.value(QStringLiteral("investedOop")).toDouble() * 100.0;
    f.ip = meta.value(QStringLiteral("investedIp")).toDouble() * 100.0;
    f.stack = meta.value(QStringLiteral("effectiveStack")).toDouble() * 100.0;
    return f;
  }

  template <class Visit>
  void steps(int i, Visit&& visit) const {
    if (plain_ || tree_.actionsAreRecords(i)) {
      for (const pellion_app::SnapshotNodeAction& a : records_.actions_of(records_.tree_nodes[std::size_t(i)])) {
        const auto& [move, card] = moves_[a.label];
        visit(Step{move, card, a.child_index});
      }
      return;
    }
    for (const QVariant& item : tree_.actions(i)) {
      const QVariantMap action = item.toMap();
      const Move move = moveOf(action.value(QStringLiteral("actionType")).toString());
      const Card card = move == Move::Deal ? cardOf(action.value(QStringLiteral("name")).toString()).value_or(kNoCard) : kNoCard;
      visit(Step{move, card, action.value(QStringLiteral("childIndex")).toInt()});
    }
  }

 private:
  const ResultTree& tree_;
  const pellion_app::SolveSnapshot& records_;
  const bool plain_;
  const double stack_;
  std::vector<std::pair<Move, Card>> moves_;
};

// What the stored settings ask for, as a solve reads them.
struct Spot {
  QVariantMap cfg;
  pellion_app::SolveConfig config;
  bool icm = false;
  std::uint64_t deck = 0;
  std::uint64_t board = 0;
  Card turn = kNoCard, river = kNoCard;
  std::uint8_t street = 0;
  // Each seat's range weight per pocket index where the deck deals the pocket and the board leaves
  // it (0 elsewhere): the hands a solve gives that seat.
  std::array<std::array<float, pellion::kNumPockets>, 2> hands{};
  // The cards a deal skips, as the engine's suit isomorphism reads board and ranges: from this
  // deck, and from the other one (for a variant called the other).
  pellion::IsomorphismTables skips, otherSkips;
};

pellion::IsomorphismTables dealSkips(const std::array<pellion::RangeProfile, 2>& ranges, const pellion::BoardConfig& board,
                                     std::uint64_t deck) {
  // The hand lists only shape the exchanges a solve applies, not the cards it skips.
  return pellion::build_isomorphism_tables(ranges, {}, board.flop, deck, board.turn, board.river);
}

// The cards a deal at a node with these cards out skips: turns where no turn is out, else rivers.
std::uint64_t skippedCards(const pellion::IsomorphismTables& tables, Card turn) {
  const std::vector<Card>& cards = isCard(turn) ? tables.river_cards[std::size_t(pellion::card_suit(turn))] : tables.turn_cards;
  std::uint64_t out = 0;
  for (const Card c : cards) out |= bitOf(c);
  return out;
}

std::optional<Spot> spotOf(const QVariantMap& cfg) {
  if (cfg.isEmpty()) return std::nullopt;
  Spot s;
  std::array<std::array<float, pellion::kNumPockets>, 2> range{};
  s.cfg = cfg;
  s.config = buildEngineConfig(cfg, false, {});
  s.icm = s.config.utility_model == "icm";
  try {
    const pellion::BoardConfig board = pellion_app::read_board(s.config.board);
    s.deck = pellion::deck_mask(pellion_app::parse_poker_variant(s.config.variant));
    for (const Card c : board.flop) s.board |= bitOf(c);
    s.board |= bitOf(board.turn) | bitOf(board.river);
    s.turn = board.turn;
    s.river = board.river;
    s.street = board.river != kNoCard ? 2 : board.turn != kNoCard ? 1 : 0;
    const std::array<pellion::RangeProfile, 2> profiles{pellion_app::parse_range_profile(s.config.oop_range),
                                                        pellion_app::parse_range_profile(s.config.ip_range)};
    range[0] = profiles[0].weights();
    range[1] = profiles[1].weights();
    const std::uint64_t otherDeck = s.deck == pellion::kShortDeckMask ? pellion::kHoldemDeckMask : pellion::kShortDeckMask;
    s.skips = dealSkips(profiles, board, s.deck);
    s.otherSkips = dealSkips(profiles, board, otherDeck);
  } catch (const std::exception&) {
    return std::nullopt;  // the settings' own check refuses these first
  }
  for (std::size_t seat = 0; seat < 2; ++seat) {
    for (std::size_t k = 0; k < pellion::kNumPockets; ++k) {
      const float w = range[seat][k];
      const pellion::Pocket p = pellion::index_to_pocket(k);
      const std::uint64_t cards = pellion::card_bit(p.first) | pellion::card_bit(p.second);
      if (w > 0.0f && (cards & ~s.deck) == 0 && (cards & s.board) == 0) s.hands[seat][k] = w;
    }
  }
  return s;
}

// The cards dealt on the way to each node, as the tree shows them (and the settings' board, when
// the walk starts from it).
struct Place {
  std::uint8_t street = kUnknownStreet;
  Card turn = kUnknownCard;
  Card river = kUnknownCard;
  bool operator==(const Place&) const = default;
};

// One walk of the tree from the root, parents before children (every child index points past its
// parent). It holds the records to the rules of the game, placing each node on the board as the
// tree's own deals show it; with a spot it also places them on the spot's board and holds them to
// its board, deck, pot and stack. A fault of the records comes first wherever it is; only a tree
// that keeps the rules can be blamed on the settings. Leaves each node's place for the cached
// answers.
class Walk {
 public:
  Walk(const TreeView& tree, const Spot* spot, std::optional<double> startingPot)
      : tree_(tree), spot_(spot), startingPot_(startingPot), inTree_(std::size_t(tree.nodes())),
        onBoard_(spot ? std::size_t(tree.nodes()) : 0), reached_(std::size_t(tree.nodes()), 0) {}

  QString run() {
    const Facts root = tree_.facts(0);
    if (QString problem = rootProblem(root); !problem.isEmpty()) return problem;
    pot_ = root.pot;
    stack_ = root.stack;
    reached_[0] = 1;
    if (spot_) {
      onBoard_[0] = {spot_->street, spot_->turn, spot_->river};
      if (std::abs(root.pot - spot_->config.starting_pot) > kSlack) {
        blameSettings("starting_pot", spot_->cfg.value(QStringLiteral("starting_pot"), 100));
      } else if (std::abs(root.stack - spot_->config.effective_stack) > kSlack) {
        // A tournament plays the smaller of the two stacks.
        const bool oopSmaller = spot_->config.oop_stack <= spot_->config.ip_stack;
        const char* key = !spot_->icm ? "effective_stack" : oopSmaller ? "oop_stack" : "ip_stack";
        blameSettings(key, spot_->cfg.value(QLatin1String(key), 100));
      }
    }
    for (int i = 0; i < tree_.nodes(); ++i) {
      if (QString problem = nodeProblem(i); !problem.isEmpty()) return problem;
    }
    return settingsProblem_;
  }

  // A deal that gives other cards than the settings' board, deck and ranges call for, by its node
  // and the first card that differs: asked only once those settings are known to be the results'
  // own, since the ranges decide which cards a deal may skip.
  const QString& dealProblem() const { return dealProblem_; }

  const std::vector<Place>& places() const { return spot_ ? onBoard_ : inTree_; }
  // Whether some deal was held to the settings' deck (a river spot deals nothing).
  bool dealsTellTheDeck() const { return dealsTellTheDeck_; }

 private:
  QString rootProblem(const Facts& root) const {
    if (root.type != Type::Decision) return breaksRules(0, "nodeType", typeText(root.type));
    if (root.seat != Seat::OOP) return breaksRules(0, "player", seatText(root.seat));
    if (root.oop != 0) return breaksRules(0, "investedOop", root.oop / 100.0);
    if (root.ip != 0) return breaksRules(0, "investedIp", root.ip / 100.0);
    if (startingPot_ && std::abs(root.pot - *startingPot_) > kSlack) return breaksRules(0, "pot", root.pot / 100.0);
    return {};
  }

  void blameSettings(const char* key, const QVariant& value) {
    if (settingsProblem_.isEmpty()) settingsProblem_ = notSolvedWith(key, value);
  }
  void blameBoard() { blameSettings("board", spot_->cfg.value(QStringLiteral("board"))); }

  // Which card a node deals: a chance node says it, a run-out deals the next one missing (the
  // turn, where nothing tells whether the board had one).
  static std::optional<Deal> dealAt(const Facts& f, const Place& place) {
    const bool turnFree = place.turn == kNoCard || place.turn == kUnknownCard;
    const bool riverFree = place.river == kNoCard || place.river == kUnknownCard;
    if (f.type == Type::Chance) {
      if (f.deal == Deal::Turn && turnFree && riverFree) return Deal::Turn;
      if (f.deal == Deal::River && place.turn != kNoCard && riverFree) return Deal::River;
      return std::nullopt;
    }
    if (place.turn == kNoCard || (place.turn == kUnknownCard && place.river == kUnknownCard)) return Deal::Turn;
    if (riverFree) return Deal::River;
    return std::nullopt;
  }

  static Place dealt(const Place& place, Deal deal, Card card) {
    Place out = place;
    if (out.street != kUnknownStreet) ++out.street;
    if (deal == Deal::Turn) {
      out.turn = card;
      out.river = kNoCard;
    } else {
      out.river = card;
    }
    return out;
  }

  QString nodeProblem(int i) {
    const Facts f = tree_.facts(i);
    if (std::abs(f.stack - stack_) > kSlack) return breaksRules(i, "effectiveStack", f.stack / 100.0);
    if (std::abs(f.pot - (pot_ + f.oop + f.ip)) > kSlack) return breaksRules(i, "pot", f.pot / 100.0);
    if (f.oop > stack_ + kSlack) return breaksRules(i, "investedOop", f.oop / 100.0);
    if (f.ip > stack_ + kSlack) return breaksRules(i, "investedIp", f.ip / 100.0);
    // A decision offers something; a chance node deals; a terminal leads on only when both are
    // all in and the board is run out.
    if (f.actions == 0 && f.type != Type::Terminal) return breaksRules(i, "nodeType", typeText(f.type));
    if (f.actions > 0 && f.type == Type::Terminal &&
        (std::abs(f.oop - stack_) > kSlack || std::abs(f.ip - stack_) > kSlack)) {
      return breaksRules(i, "nodeType", typeText(f.type));
    }
    const bool reached = reached_[std::size_t(i)] != 0;
    const Place inTree = reached ? inTree_[std::size_t(i)] : Place{};
    const Place onBoard = reached && spot_ ? onBoard_[std::size_t(i)] : Place{};
    std::optional<Deal> deal, dealOnBoard;
    if (f.actions > 0 && f.type != Type::Decision) {
      deal = dealAt(f, inTree);
      if (!deal) {
        return breaksRules(i, f.type == Type::Chance ? "chanceDeal" : "nodeType",
                           f.type == Type::Chance ? textOf(pellion_app::snapshot_text(f.deal)) : typeText(f.type));
      }
      if (spot_) {
        dealOnBoard = dealAt(f, onBoard);
        if (onBoard.street == kRiver || !dealOnBoard) blameBoard();
      }
    }
    QString problem;
    std::uint64_t dealtCards = 0;
    tree_.steps(i, [&](const Step& step) {
      if (!problem.isEmpty()) return;
      problem = stepProblem(i, f, inTree, onBoard, deal, dealOnBoard, step);
      if (!deal || !problem.isEmpty()) return;
      // One card dealt twice: two children would show one card's strategies under its name.
      if (dealtCards & bitOf(step.card)) problem = breaksRules(i, "name", textOf(pellion::card_to_text(step.card)));
      dealtCards |= bitOf(step.card);
    });
    if (problem.isEmpty() && spot_ && dealOnBoard) judgeDeal(i, onBoard, dealtCards);
    return problem;
  }

  // A deal gives every card of the deck the board leaves (less those a suit it cannot tell from
  // another stands for), so the cards dealt tell the deck: the other deck's are the other
  // variant's results. Any other difference is the deal's own, kept for after the settings.
  void judgeDeal(int i, const Place& onBoard, std::uint64_t dealtCards) {
    const std::uint64_t dead = spot_->board | bitOf(onBoard.turn) | bitOf(onBoard.river);
    const std::uint64_t expected = spot_->deck & ~dead & ~skippedCards(spot_->skips, onBoard.turn);
    dealsTellTheDeck_ = true;
    if (dealtCards == expected) return;
    const std::uint64_t otherDeck = spot_->deck == pellion::kShortDeckMask ? pellion::kHoldemDeckMask : pellion::kShortDeckMask;
    if (dealtCards == (otherDeck & ~dead & ~skippedCards(spot_->otherSkips, onBoard.turn))) {
      blameSettings("variant", spot_->cfg.value(QStringLiteral("variant"), "holdem"));
      return;
    }
    if (!dealProblem_.isEmpty()) return;
    // A card already out dealt again first, then a card the deal lacks, then one it adds.
    const std::uint64_t again = dealtCards & dead, missing = expected & ~dealtCards;
    const Card card = Card(std::countr_zero(again ? again : missing ? missing : dealtCards & ~expected));
    const QString name = textOf(pellion::card_to_text(card));
    dealProblem_ = again || !missing ? breaksRules(i, "name", name) : dealMissing(i, name);
  }

  QString stepProblem(int i, const Facts& f, const Place& inTree, const Place& onBoard, std::optional<Deal> deal,
                      std::optional<Deal> dealOnBoard, const Step& step) {
    const int c = step.child;
    const Facts child = tree_.facts(c);
    if (child.oop + kSlack < f.oop) return breaksRules(c, "investedOop", child.oop / 100.0);
    if (child.ip + kSlack < f.ip) return breaksRules(c, "investedIp", child.ip / 100.0);
    if (QString problem = childKindProblem(f, step, child, c); !problem.isEmpty()) return problem;
    if (spot_ && f.type == Type::Decision && closes(f, step) && onBoard.street != kUnknownStreet) {
      // Where the street's betting closes: a deal before the river (or the run-out of two stacks
      // all in), the end of the hand on the river.
      const bool dealNext = child.type == Type::Chance || (child.type == Type::Terminal && child.actions > 0);
      if (dealNext != (onBoard.street < kRiver)) blameBoard();
    }
    Place next = inTree, nextOnBoard = onBoard;
    if (deal) {
      const Card card = step.card;
      const QString name = isCard(card) ? textOf(pellion::card_to_text(card)) : QString();
      if (!isCard(card) || card == inTree.turn || card == inTree.river) return breaksRules(i, "name", name);
      next = dealt(inTree, *deal, card);
      if (spot_) {
        if ((bitOf(card) & spot_->deck) == 0) blameSettings("variant", spot_->cfg.value(QStringLiteral("variant"), "holdem"));
        if (dealOnBoard) nextOnBoard = dealt(onBoard, *dealOnBoard, card);
      }
    }
    if (!reached_[std::size_t(c)]) {
      reached_[std::size_t(c)] = 1;
      inTree_[std::size_t(c)] = next;
      if (spot_) onBoard_[std::size_t(c)] = nextOnBoard;
    } else if (!(inTree_[std::size_t(c)] == next)) {
      // One node reached from two places on the board.
      return breaksRules(i, "childIndex", c);
    }
    return {};
  }

  static bool closes(const Facts& f, const Step& step) {
    return step.move == Move::Call || (step.move == Move::Check && f.seat == Seat::IP);
  }

  // What an action leads to: a fold to the end of the hand, a call or IP's check to no seat's
  // decision, a bet or OOP's check to the other seat's; a deal to OOP's decision.
  static QString childKindProblem(const Facts& f, const Step& step, const Facts& child, int c) {
    if (f.type != Type::Decision) {
      const Type wanted = f.type == Type::Chance ? Type::Decision : Type::Terminal;
      if (child.type != wanted) return breaksRules(c, "nodeType", typeText(child.type));
      if (wanted == Type::Decision && child.seat != Seat::OOP) return breaksRules(c, "player", seatText(child.seat));
      return {};
    }
    if (step.move == Move::Fold) {
      return child.type == Type::Terminal ? QString() : breaksRules(c, "nodeType", typeText(child.type));
    }
    if (closes(f, step)) {
      return child.type == Type::Decision ? breaksRules(c, "nodeType", typeText(child.type)) : QString();
    }
    if (child.type == Type::Chance) return breaksRules(c, "nodeType", typeText(child.type));
    if (child.type == Type::Decision && child.seat == f.seat) return breaksRules(c, "player", seatText(child.seat));
    return {};
  }

  const TreeView& tree_;
  const Spot* spot_;
  std::optional<double> startingPot_;
  std::vector<Place> inTree_, onBoard_;
  std::vector<std::uint8_t> reached_;
  double pot_ = 0, stack_ = 0;
  bool dealsTellTheDeck_ = false;
  QString settingsProblem_, dealProblem_;
};

// ---- the settings against the figures and the root's hands -----------------------------------

std::optional<double> numberMember(const QVariantMap& members, const char* key) {
  const QVariant v = members.value(QLatin1String(key));
  if (!isNumber(v)) return std::nullopt;
  return v.toDouble();
}

QString figuresProblem(const Spot& spot, const QVariantMap& members) {
  const auto value = [&spot](const char* key, const QVariant& fallback = {}) { return spot.cfg.value(QLatin1String(key), fallback); };
  if (const QStringList boards = summaryBoards(members);
      !boards.isEmpty() && !boards.contains(QString::fromStdString(spot.config.board))) {
    return notSolvedWith("board", value("board"));
  }
  const bool payoutUnit = members.value(QStringLiteral("resultEvUnit")).toString() == QLatin1String("payout");
  if (payoutUnit && !spot.icm) return notSolvedWith("utility_model", value("utility_model", "cash"));
  if (const std::optional<double> iterations = numberMember(members, "resultIterations");
      iterations && *iterations > iterationsRunFor(spot.config.max_iterations)) {
    return notSolvedWith("max_iterations", value("max_iterations", 2000));
  }
  // An EV of 0 is what a file without it (or with a figure that was not finite, written as null)
  // reads as and saves again as: the pair then holds the settings to nothing.
  const std::optional<double> evOop = numberMember(members, "resultEvOop");
  const std::optional<double> evIp = numberMember(members, "resultEvIp");
  if (!evOop || !evIp || *evOop == 0.0 || *evIp == 0.0) return {};
  const double pot = spot.config.starting_pot / 100.0;
  const double largestPot = pot + 2.0 * spot.config.effective_stack / 100.0;
  if (spot.icm) {
    // Prize equity won or lost in the hand: never more than the first prize.
    if (!payoutUnit || spot.config.icm_payouts.empty()) return {};
    const double prize = *std::max_element(spot.config.icm_payouts.begin(), spot.config.icm_payouts.end()) / 100.0;
    const double slack = 0.01 + 1e-4 * prize;
    if (std::abs(*evOop) > prize + slack || std::abs(*evIp) > prize + slack) return notSolvedWith("icm_payouts", value("icm_payouts"));
    return {};
  }
  // What the two seats' EVs lose together is what the rake takes: every hand ends in a pot from
  // the starting pot up to both stacks in, raked min(cap, rate × pot), a cap of 0 taking none.
  const double rate = spot.config.rake_percent / 100.0;
  const double cap = spot.config.rake_cap / 100.0;
  const double least = cap > 0.0 ? std::min(cap, rate * pot) : 0.0;
  const double most = cap > 0.0 ? std::min(cap, rate * largestPot) : 0.0;
  const double raked = -(*evOop + *evIp);
  const double slack = std::max(0.01, 1e-4 * largestPot);
  if (raked < least - slack || raked > most + slack) {
    return cap > 0.0 || rate == 0.0 ? notSolvedWith("rake_percent", value("rake_percent", 0))
                                    : notSolvedWith("rake_cap", value("rake_cap", 0));
  }
  return {};
}

// A stored hand: its pocket index, or nothing when the two texts are no pocket.
std::optional<std::size_t> pocketOf(const QVariantMap& row) {
  const std::optional<Card> a = cardOf(row.value(QStringLiteral("c1")).toString());
  const std::optional<Card> b = cardOf(row.value(QStringLiteral("c2")).toString());
  if (!a || !b || *a == *b) return std::nullopt;
  return pellion::pocket_index(*a, *b);
}
QString handText(const QVariantMap& row) {
  return row.value(QStringLiteral("c1")).toString() + row.value(QStringLiteral("c2")).toString();
}
std::uint64_t pocketCards(std::size_t index) {
  const pellion::Pocket p = pellion::index_to_pocket(index);
  return pellion::card_bit(p.first) | pellion::card_bit(p.second);
}

// The last stored list of `seat`'s hands at the root (a later item replaces an earlier one).
std::optional<QVariantList> rootSeatHands(const QVariantMap& caches, const QString& seat) {
  std::optional<QVariantList> found;
  for (const QVariant& item : caches.value(QStringLiteral("seatHandCombosByNode")).toList()) {
    const QVariantMap entry = item.toMap();
    if (itemNode(entry, -1) == 0 && seatOf(entry) == seat && entry.contains(QStringLiteral("data"))) {
      found = entry.value(QStringLiteral("data")).toList();
    }
  }
  return found;
}

// Each seat's hands at the root are exactly the hands its range gives it on the board: the solve
// lists every pocket of the range that the deck deals and the board leaves, at its range weight.
QString rootHandsProblem(const Spot& spot, const QVariantMap& caches, bool deckKnown) {
  // Where nothing told the deck, results of the other deck on a board both decks deal show as
  // the range's hands less those the other deck lacks. A deal tells the deck, and so does a stored
  // hand of either seat that the other deck cannot deal: then a hand the range deals and the
  // lists lack is the range's (deuces added to a hold'em river's range).
  const std::uint64_t otherDeck = spot.deck == pellion::kShortDeckMask ? pellion::kHoldemDeckMask : pellion::kShortDeckMask;
  bool otherDeckFits = !deckKnown && (spot.board & ~otherDeck) == 0;
  for (const char* seat : {"OOP", "IP"}) {
    for (const QVariant& item : rootSeatHands(caches, QLatin1String(seat)).value_or(QVariantList{})) {
      const std::optional<std::size_t> pocket = pocketOf(item.toMap());
      if (pocket && (pocketCards(*pocket) & ~otherDeck) != 0) otherDeckFits = false;
    }
  }
  for (int seat = 0; seat < 2; ++seat) {
    const std::optional<QVariantList> stored = rootSeatHands(caches, seat == 0 ? QStringLiteral("OOP") : QStringLiteral("IP"));
    if (!stored || stored->isEmpty()) continue;  // an empty list tells nothing of the range
    const char* rangeKey = seat == 0 ? "oop_range" : "ip_range";
    const QVariant range = spot.cfg.value(QLatin1String(rangeKey));
    std::array<bool, pellion::kNumPockets> listed{};
    for (const QVariant& item : *stored) {
      const QVariantMap row = item.toMap();
      const std::optional<std::size_t> pocket = pocketOf(row);
      if (!pocket) return misfit(0, "hand", handText(row));
      const std::uint64_t cards = pocketCards(*pocket);
      if (cards & spot.board) return notSolvedWith("board", spot.cfg.value(QStringLiteral("board")));
      if (cards & ~spot.deck) return notSolvedWith("variant", spot.cfg.value(QStringLiteral("variant"), "holdem"));
      const double weight = row.value(QStringLiteral("weight")).toDouble();
      if (std::abs(weight - double(spot.hands[std::size_t(seat)][*pocket])) > 1e-6) return notSolvedWith(rangeKey, range);
      listed[*pocket] = true;
    }
    // A hand the range deals that the stored hands lack is the range's, unless the stored hands
    // are exactly what the other deck deals of it where nothing else tells the deck.
    bool missing = false, otherDecksHands = otherDeckFits;
    for (std::size_t k = 0; k < pellion::kNumPockets; ++k) {
      const bool dealt = spot.hands[std::size_t(seat)][k] > 0.0f;
      missing = missing || (dealt && !listed[k]);
      otherDecksHands = otherDecksHands && listed[k] == (dealt && (pocketCards(k) & ~otherDeck) == 0);
    }
    if (missing) return otherDecksHands ? notSolvedWith("variant", spot.cfg.value(QStringLiteral("variant"), "holdem"))
                                        : notSolvedWith(rangeKey, range);
  }
  return {};
}

// ---- the cached answers against their nodes ----------------------------------------------------

// The hands each seat can hold: the settings' ranges on their board, else the root's stored lists.
struct SeatHands {
  std::array<bool, 2> known{};
  std::array<std::array<float, pellion::kNumPockets>, 2> weight{};
  std::array<QSet<QString>, 2> classes;  // hand labels ("AKs") with a hand of the seat
  bool weighed = false;                  // weights are the range's (from settings)
};

SeatHands seatHands(const Spot* spot, const QVariantMap& caches) {
  SeatHands out;
  for (int seat = 0; seat < 2; ++seat) {
    auto& weights = out.weight[std::size_t(seat)];
    if (spot) {
      weights = spot->hands[std::size_t(seat)];
      out.known[std::size_t(seat)] = true;
    } else if (const std::optional<QVariantList> stored =
                   rootSeatHands(caches, seat == 0 ? QStringLiteral("OOP") : QStringLiteral("IP"));
               stored && !stored->isEmpty()) {
      for (const QVariant& item : *stored) {
        const QVariantMap row = item.toMap();
        if (const std::optional<std::size_t> pocket = pocketOf(row)) weights[*pocket] = 1.0f;
      }
      out.known[std::size_t(seat)] = true;
    }
    for (std::size_t k = 0; k < pellion::kNumPockets; ++k) {
      if (weights[k] > 0.0f) {
        out.classes[std::size_t(seat)].insert(QString::fromStdString(pellion_app::hand_label_from_pocket(pellion::index_to_pocket(k))));
      }
    }
  }
  out.weighed = spot != nullptr;
  return out;
}

class CacheCheck {
 public:
  CacheCheck(const ResultTree& tree, const TreeView& view, const std::vector<Place>& places, const Spot* spot,
             const QVariantMap& caches)
      : tree_(tree), view_(view), places_(places), board_(spot ? spot->board : 0), spot_(spot),
        hands_(seatHands(spot, caches)) {}

  QString problem(const QVariantMap& caches) {
    for (const char* cache : {"handStrategyByNode", "actionStatsByNode", "handCombosByNode", "handBucketsByNode",
                              "seatHandCombosByNode"}) {
      const std::string_view name = cache;
      for (const QVariant& item : caches.value(QLatin1String(cache)).toList()) {
        const QVariantMap entry = item.toMap();
        const std::optional<int> node = itemNode(entry, tree_.nodeCount());
        if (!node || !entry.contains(QStringLiteral("data"))) continue;
        const QVariant data = entry.value(QStringLiteral("data"));
        QString problem;
        if (name == "seatHandCombosByNode") {
          const std::optional<QString> seat = seatOf(entry);
          if (!seat) continue;
          problem = handsProblem(*node, *seat == QLatin1String("OOP") ? 0 : 1, data.toList(), true);
        } else {
          problem = answerProblem(*node, cache, data);
        }
        if (!problem.isEmpty()) return problem;
      }
    }
    return {};
  }

 private:
  std::uint64_t deadCards(int node) const {
    const Place& p = places_[std::size_t(node)];
    return board_ | bitOf(p.turn) | bitOf(p.river);
  }

  // One node's answer of a query that answers at decisions only.
  QString answerProblem(int node, const char* cache, const QVariant& data) {
    const Facts f = view_.facts(node);
    const bool empty = data.typeId() == QMetaType::QVariantMap ? data.toMap().isEmpty() : data.toList().isEmpty();
    if (f.type != Type::Decision) return empty ? QString() : misfit(node, cache, data);
    const int seat = f.seat == Seat::IP ? 1 : 0;
    names_.clear();
    types_.clear();
    for (const QVariant& a : tree_.actions(node)) {
      names_ << a.toMap().value(QStringLiteral("name"));
      types_ << a.toMap().value(QStringLiteral("actionType"));
    }
    const std::string_view name = cache;
    if (name == "handStrategyByNode") return strategyProblem(node, seat, data.toMap());
    const QVariantList rows = data.toList();
    if (name == "actionStatsByNode") {
      for (qsizetype j = 0; j < rows.size() && j < names_.size(); ++j) {
        const QVariantMap row = rows[j].toMap();
        if (row.value(QStringLiteral("name")) != names_[j]) return misfit(node, "name", row.value(QStringLiteral("name")));
        if (row.contains(QStringLiteral("actionType")) && row.value(QStringLiteral("actionType")) != types_[j]) {
          return misfit(node, "actionType", row.value(QStringLiteral("actionType")));
        }
      }
      if (rows.size() != names_.size()) return misfit(node, cache, data);
      return {};
    }
    for (const QVariant& item : rows) {
      const QVariantMap row = item.toMap();
      for (const char* key : {"actionProbs", "actionEvs"}) {
        const QVariant list = row.value(QLatin1String(key));
        if (row.contains(QLatin1String(key)) && list.toList().size() != names_.size()) return misfit(node, key, list);
      }
    }
    if (name == "handCombosByNode") return handsProblem(node, seat, rows, false);
    return {};
  }

  QString strategyProblem(int node, int seat, const QVariantMap& map) const {
    const QVariant names = map.value(QStringLiteral("actionNames"));
    if (names.isValid() && names.toList() != names_) return misfit(node, "actionNames", names);
    const QVariant types = map.value(QStringLiteral("actionTypeList"));
    if (types.isValid() && types.toList() != types_) return misfit(node, "actionTypeList", types);
    const QVariantMap probs = map.value(QStringLiteral("actionProbs")).toMap();
    for (auto it = probs.constBegin(); it != probs.constEnd(); ++it) {
      if (it->toList().size() != names_.size()) return misfit(node, "actionProbs", *it);
    }
    const QVariantMap dominant = map.value(QStringLiteral("dominantActionTypes")).toMap();
    for (auto it = dominant.constBegin(); it != dominant.constEnd(); ++it) {
      if (!it->toString().isEmpty() && !types_.contains(*it)) return misfit(node, "dominantActionTypes", *it);
    }
    if (hands_.known[std::size_t(seat)]) {
      const QVariantMap weights = map.value(QStringLiteral("weights")).toMap();
      for (auto it = weights.constBegin(); it != weights.constEnd(); ++it) {
        if (it->toDouble() > 0.0 && !hands_.classes[std::size_t(seat)].contains(it.key())) return misfit(node, "hand", it.key());
      }
    }
    return {};
  }

  // Hands stored for `seat` at `node`: the seat's own, none holding a card of the node's board;
  // a seat's list (`seatList`) holds each at its range weight, or at none (a hand the seat is not
  // dealt there).
  QString handsProblem(int node, int seat, const QVariantList& rows, bool seatList) const {
    const std::uint64_t dead = deadCards(node);
    const auto& weights = hands_.weight[std::size_t(seat)];
    for (const QVariant& item : rows) {
      const QVariantMap row = item.toMap();
      const std::optional<std::size_t> pocket = pocketOf(row);
      if (!pocket || (pocketCards(*pocket) & dead) != 0) return misfit(node, "hand", handText(row));
      if (!hands_.known[std::size_t(seat)]) continue;
      if (!(weights[*pocket] > 0.0f)) return misfit(node, "hand", handText(row));
      const double weight = row.value(QStringLiteral("weight")).toDouble();
      // At the root every hand is held at its range weight: another weight is the range's.
      if (node == 0 && spot_ && row.contains(QStringLiteral("weight")) && std::abs(weight - weights[*pocket]) > 1e-6) {
        const char* rangeKey = seat == 0 ? "oop_range" : "ip_range";
        return notSolvedWith(rangeKey, spot_->cfg.value(QLatin1String(rangeKey)));
      }
      if (seatList && hands_.weighed && weight != 0.0 && std::abs(weight - weights[*pocket]) > 1e-6) {
        return misfit(node, "weight", row.value(QStringLiteral("weight")));
      }
    }
    return {};
  }

  const ResultTree& tree_;
  const TreeView& view_;
  const std::vector<Place>& places_;
  std::uint64_t board_;
  const Spot* spot_;
  SeatHands hands_;
  QVariantList names_, types_;
};

}  // namespace

QStringList summaryBoards(const QVariantMap& members) {
  QStringList boards;
  static const QRegularExpression kWords(QStringLiteral("[\\s|]+"));
  for (QString word : members.value(QStringLiteral("resultsSummary")).toString().split(kWords, Qt::SkipEmptyParts)) {
    while (!word.isEmpty() && !word.back().isLetterOrNumber()) word.chop(1);
    while (!word.isEmpty() && !word.front().isLetterOrNumber()) word.remove(0, 1);
    if (word.size() != 6 && word.size() != 8 && word.size() != 10) continue;
    std::uint64_t cards = 0;
    QString canonical;  // as the settings' board is normalised
    for (qsizetype i = 0; i < word.size(); i += 2) {
      const std::optional<Card> card = cardOf(word.mid(i, 2));
      if (!card || (cards & bitOf(*card))) break;
      cards |= bitOf(*card);
      canonical += textOf(pellion::card_to_text(*card));
    }
    if (canonical.size() == word.size()) boards << canonical;
  }
  return boards;
}

QString partsAgreementProblem(const ResultsSection& results, const QVariantMap& settings, const QVariantMap& caches) {
  const ResultTree& tree = results.tree;
  if (tree.nodeCount() < 1) return {};
  const TreeView view(tree);
  // A pot of 0 is no solve's: it is what a file without the figure reads as, and saves again as.
  std::optional<double> startingPot;
  if (const std::optional<double> chips = numberMember(results.members, "resultStartingPot"); chips && *chips != 0.0) {
    startingPot = *chips * 100.0;
  }
  const std::optional<Spot> spot = spotOf(settings);
  Walk walk(view, spot ? &*spot : nullptr, startingPot);
  if (QString problem = walk.run(); !problem.isEmpty()) return problem;
  if (spot) {
    if (QString problem = figuresProblem(*spot, results.members); !problem.isEmpty()) return problem;
    if (QString problem = rootHandsProblem(*spot, caches, walk.dealsTellTheDeck()); !problem.isEmpty()) return problem;
    if (!walk.dealProblem().isEmpty()) return walk.dealProblem();
  }
  CacheCheck check(tree, view, walk.places(), spot ? &*spot : nullptr, caches);
  return check.problem(caches);
}

}  // namespace varnholt
