/*
 * Compares the text of the tree dumps with expected output, character for character in most
 * places, so a change of format must be repeated here. Trees come from two sources: real games
 * built through rules_of and make_game, and hand-filled PlanNode vectors given straight to
 * write_tree_signature, which can hold shared, unreachable or out-of-range nodes. Signature text
 * is read from a stream or a temporary file and cut into sections by lines_between. The printing
 * methods of Game write to standard output, so each such call sits between CaptureStdout and
 * GetCapturedStdout.
 */
#include "solver_engine/tree_dump.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "solver_engine/game.hpp"
#include "solver_engine/range_profile.hpp"
#include "support/spots.hpp"

namespace pellion {
namespace {

using test_support::board_of;

// Both seats get the same bet sizes on all three streets. With a starting pot of 1000, a first bet
// of "50%" is 500.
TreeRules rules_of(std::string_view bets) {
  TreeRules rules;
  rules.starting_pot = 1000;
  rules.effective_stack = 10000;
  // The loop goes over pointers so that the assignments reach the streets inside rules and not
  // copies of them.
  for (StreetRules* street : {&rules.flop, &rules.turn, &rules.river}) street->oop = street->ip = BetChoiceSet::parse(bets, "");
  return rules;
}

// The number of board cards sets the first street: three cards start the tree on the flop (street
// 0), five on the river (street 2). Both seats hold the same range.
Game make_game(std::string_view board, std::string_view bets) {
  const RangeProfile range = RangeProfile::from_text("AA,KK,QQ,AK");
  return Game(rules_of(bets), CardContext(board_of(board), {range, range}, PokerVariant::Holdem));
}

// Returns the non-empty lines after `from` up to the line equal to `to`, or up to the end if that
// line never comes. `from` must occur in the text and should include its newline; `to` must not,
// because getline strips it.
std::vector<std::string> lines_between(const std::string& text, const std::string& from, const std::string& to) {
  std::vector<std::string> lines;
  std::istringstream in(text.substr(text.find(from) + from.size()));
  for (std::string line; std::getline(in, line) && line != to;)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

TEST(TreeDump, EmptyPlanSignature) {
  std::ostringstream out;
  TreeRules rules = rules_of("");
  rules.rake_rate = 0.05;
  rules.rake_cap = 300;
  // With no nodes the header is followed by "(empty plan)" and the counts, histograms and node
  // sections are left out.
  write_tree_signature(out, rules, {});
  EXPECT_EQ(out.str(),
            "=== TREE SIGNATURE ===\n"
            "starting_pot=1000 effective_stack=10000 rake_rate=0.05 rake_cap=300\n"
            "node_count=0\n"
            "(empty plan)\n"
            "=== END TREE SIGNATURE ===\n");
}

// The hand-checked river spot: root, IP after check, check-check, OOP facing, fold, call, IP
// facing, fold, call.
TEST(TreeDump, RiverSpotSignatureFile) {
  const Game game = make_game("Ks9h4c7d2s", "50%");
  // Unique per process: the plain and the sanitizer suites may run at once.
  const std::string path =
      (std::filesystem::temp_directory_path() / ("varnholt_tree_signature_" + std::to_string(getpid()) + ".txt")).string();
  game.debug_dump_tree_signature(path.c_str());
  std::ifstream in(path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  // Removed before the first expectation, so a failing check leaves no file behind.
  std::filesystem::remove(path);
  const std::string text = buffer.str();

  // rfind with position 0 can match only at the start, which makes this a prefix check. The
  // sections after the histograms are checked further down.
  EXPECT_EQ(text.rfind("=== TREE SIGNATURE ===\n"
                       "starting_pot=1000 effective_stack=10000 rake_rate=0 rake_cap=0\n"
                       "node_count=9\n"
                       "counts.player=4 counts.chance=0 counts.terminal=5\n"
                       "\n=== DEPTH HISTOGRAM ===\n"
                       "depth=0 count=1\ndepth=1 count=2\ndepth=2 count=4\ndepth=3 count=2\n"
                       "\n=== ACTION COUNT HISTOGRAM (by actor) ===\n"
                       "P:2 count=4\nT:0 count=5\n",
                       0),
            0u)
      << text;

  // The street and the chance factor are fixed here because all nine nodes lie on the river and
  // share them.
  const auto sig = [](const char* kind, const char* seat, int depth, int pot, int amount, int acts, const char* last,
                      const char* actor) {
    return std::string("type=") + kind + " seat=" + seat + " street=R depth=" + std::to_string(depth) +
           " pot=" + std::to_string(pot) + " amt=" + std::to_string(amount) + " acts=" + std::to_string(acts) +
           " last=" + last + " last_actor=" + actor + " chance_factor=0";
  };
  // The 500 bet lifts the pot from 1000 to 1500 and the call lifts it to 2000. A fold leaves it at
  // 1500. The amt field is 500 on the call nodes and stays 0 on the nodes right after a bet, where
  // the wager shows only in the pot.
  const std::vector<std::string> traversal{
      "idx=0 root " + sig("P", "OOP", 0, 1000, 0, 2, "None", "OOP"),
      "idx=1 root -> Check " + sig("P", "IP", 1, 1000, 0, 2, "Check", "OOP"),
      "idx=2 root -> Check -> Check " + sig("T", "OOP", 2, 1000, 0, 0, "Check", "IP"),
      "idx=3 root -> Check -> Bet(500) " + sig("P", "OOP", 2, 1500, 0, 2, "Bet", "IP"),
      "idx=4 root -> Check -> Bet(500) -> Fold " + sig("T", "OOP", 3, 1500, 0, 0, "Fold", "OOP"),
      "idx=5 root -> Check -> Bet(500) -> Call " + sig("T", "OOP", 3, 2000, 500, 0, "Call", "OOP"),
      "idx=6 root -> Bet(500) " + sig("P", "IP", 1, 1500, 0, 2, "Bet", "OOP"),
      "idx=7 root -> Bet(500) -> Fold " + sig("T", "IP", 2, 1500, 0, 0, "Fold", "IP"),
      "idx=8 root -> Bet(500) -> Call " + sig("T", "OOP", 2, 2000, 500, 0, "Call", "IP"),
  };
  EXPECT_EQ(lines_between(text, "=== STABLE DFS TRAVERSAL ===\n", "=== END TREE SIGNATURE ==="), traversal);

  // One line per node, sorted by text, so this section does not depend on the order in which the
  // nodes were numbered.
  const auto multiset = lines_between(text, "=== NODE SIGNATURE MULTISET (sorted) ===\n", "=== STABLE DFS TRAVERSAL ===");
  ASSERT_EQ(multiset.size(), 9u);
  EXPECT_TRUE(std::is_sorted(multiset.begin(), multiset.end()));
  EXPECT_TRUE(text.ends_with("=== END TREE SIGNATURE ===\n"));
}

TEST(TreeDump, SharedNodeIsPrintedOnceUnderTheFirstSortedPath) {
  // 0 -> Bet(300) -> 2 and 0 -> Check -> 1 -> Call -> 2; an unreachable node 3 gets depth -1.
  std::vector<PlanNode> nodes(4);
  // Bet is stored before Check so that the traversal has to sort. Check comes first after sorting,
  // node 2 is then reached through Check and Call, and the direct Bet link to it adds no second
  // line.
  nodes[0].actions = {{ActionKind::Bet, 300}, {ActionKind::Check, 0}};
  nodes[0].children = {2, 1};
  nodes[1].actions = {{ActionKind::Call, 300}};
  nodes[1].children = {2};
  nodes[2].kind = PlanNodeKind::Terminal;
  nodes[3].kind = PlanNodeKind::Chance;
  // Index 99 also lies beyond the four nodes, so following it would read outside the vector.
  nodes[3].children = {99};  // more children than actions: ignored
  std::ostringstream out;
  write_tree_signature(out, rules_of(""), nodes);
  const std::string text = out.str();
  const auto traversal = lines_between(text, "=== STABLE DFS TRAVERSAL ===\n", "=== END TREE SIGNATURE ===");
  ASSERT_EQ(traversal.size(), 3u);
  EXPECT_TRUE(traversal[1].starts_with("idx=1 root -> Check type=P"));
  EXPECT_TRUE(traversal[2].starts_with("idx=2 root -> Check -> Call type=T")) << traversal[2];
  // The histogram counts the shortest distance from the root: node 2 is one step away through the
  // bet and falls under depth 1, although the traversal prints it under a path of two steps.
  EXPECT_NE(text.find("depth=-1 count=1\ndepth=0 count=1\ndepth=1 count=2\n"), std::string::npos) << text;
  // In order these are node 3, node 1, node 0 and node 2. Node 3 counts as C:0 because actions are
  // counted, not children.
  EXPECT_NE(text.find("C:0 count=1\nP:1 count=1\nP:2 count=1\nT:0 count=1\n"), std::string::npos) << text;
}

TEST(TreeDump, SignatureNames) {
  EXPECT_STREQ(action_signature_name(ActionKind::Chance), "Chance");
  // Values outside the enum must give a fallback name. The two name functions differ on Chance:
  // the signature names it, the summary folds it into "Other".
  EXPECT_STREQ(action_signature_name(static_cast<ActionKind>(9)), "?");
  EXPECT_STREQ(action_summary_name(ActionKind::AllIn), "AllIn");
  EXPECT_STREQ(action_summary_name(ActionKind::Chance), "Other");
  PlanNode odd;
  odd.kind = static_cast<PlanNodeKind>(5);
  odd.seat = static_cast<Seat>(2);
  odd.street = static_cast<BoardStreet>(4);
  odd.turn = 10;
  EXPECT_EQ(node_signature(odd, 7),
            "type=? seat=? street=? depth=7 pot=0 amt=0 acts=0 last=None last_actor=OOP chance_factor=44");
}

TEST(TreeDump, RootSummaryAndTurnRootWalk) {
  const Game game = make_game("Ks9h4c", "50%");
  testing::internal::CaptureStdout();
  game.debug_print_root_summary();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "=== Root summary ===\n"
            "starting_pot=1000, effective_stack=10000\n"
            "rake_rate=0.0000, rake_cap=0.00\n"
            "root.street=0, root.seat=0, actions=2\n"
            "  action[0]: kind=Check amount=0 pot_frac=0.0000\n"
            "  action[1]: kind=Bet amount=500 pot_frac=0.5000\n");

  testing::internal::CaptureStdout();
  game.debug_print_turn_root_after_bet_call();
  const std::string walk = testing::internal::GetCapturedStdout();
  // Children stand in the order of the actions, so child 1 is the bet after Check and then the
  // call after Fold; child 0 of the call node is the first turn card. The indices are looked up
  // because they depend on the size of the whole flop tree.
  const std::size_t bet = game.node(0).children[1];
  const std::size_t call = game.node(bet).children[1];
  const std::size_t turn = game.node(call).children[0];
  const PlanNode& turn_root = game.node(turn);
  // The call node already reports street=1 and actor=1, as it is the chance node that deals the
  // turn. Both seats put in 500, so the pot is 2000 and the 50% turn bet is 1000.
  const std::string expected =
      "Bet node: index=" + std::to_string(bet) + " street=0 seat=1 actor=0 actions=2\n" +
      "Call node: index=" + std::to_string(call) + " street=1 seat=0 actor=1 actions=" +
      std::to_string(game.node(call).actions.size()) + "\n=== Turn root after flop bet-call ===\n" +
      "starting_pot=1000, effective_stack=10000\n" + "turn_root.index=" + std::to_string(turn) +
      " street=1 seat=0 amount=500 pot=2000\n" + "turn_card=" + std::to_string(turn_root.turn) + " river_card=255\n" +
      "  action[0]: kind=Check amount=0 pot_frac=0.0000\n" + "  action[1]: kind=Bet amount=1000 pot_frac=0.5000\n" +
      "=== End turn root ===\n";
  EXPECT_EQ(walk, expected);
}

TEST(TreeDump, TurnRootWalkFailures) {
  // Each failed walk prints its reason first and then still prints the heading and the "Could not
  // locate" line.
  const Game no_wager = make_game("Ks9h4c", "");
  testing::internal::CaptureStdout();
  no_wager.debug_print_turn_root_after_bet_call();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "No wager action found at flop root or invalid child index.\n"
            "=== Turn root after flop bet-call ===\n"
            "Could not locate a turn root after a simple flop bet-call line.\n");

  // On the river a call ends the hand, so the walk finds a terminal node (actor=2) without
  // children. Indices 6 and 8 are the same nodes as in the river traversal above.
  const Game river = make_game("Ks9h4c7d2s", "50%");
  testing::internal::CaptureStdout();
  river.debug_print_turn_root_after_bet_call();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Bet node: index=6 street=2 seat=1 actor=0 actions=2\n"
            "Call node: index=8 street=2 seat=0 actor=2 actions=0\n"
            "Call node is not a chance node with children; actor=2 children=0.\n"
            "=== Turn root after flop bet-call ===\n"
            "Could not locate a turn root after a simple flop bet-call line.\n");

  testing::internal::CaptureStdout();
  // A path that cannot be opened and a null path are both reported on standard output without an
  // exception. The flop line prints nothing for this river game, so the captured text holds just
  // the two messages.
  river.debug_dump_tree_signature("/nonexistent-dir/x/signature.txt");
  river.debug_dump_tree_signature(nullptr);
  river.debug_print_flop_line(0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "debug_dump_tree_signature: cannot open '/nonexistent-dir/x/signature.txt' for writing\n"
            "debug_dump_tree_signature: cannot open '(null)' for writing\n");
}

}  // namespace
}  // namespace pellion
