/*
 * Turns a settings key into the translated label, or path of labels, that the interface shows for
 * it. The lookup runs from the special case to the general: the tournament wording, then a table
 * of fixed keys, then the two-way choices, the jam rule, the sizing switches found by a part of
 * their name, and last the key itself. Labels are kept as untranslated source text and translated
 * at the moment of the call, so nothing here has to be refreshed when the language changes.
 */
#include "desktop/setting_names.hpp"

#include <QCoreApplication>
#include <QStringList>
#include <string_view>

namespace varnholt {

namespace {

// One label of the interface: its page's translation context and its source text, so that the
// name here is the one on screen, word for word, in every language.
struct Label {
  // Both pointers are borrowed and never freed; the labels built here point at string literals,
  // which outlive them.
  const char* context;
  const char* source;
};

// Qt gives back the source text when no translation is installed for it, so a label is readable
// even then.
QString shown(const Label& label) { return QCoreApplication::translate(label.context, label.source); }

struct Named {
  const char* key;
  Label label;
};

// QT_TRANSLATE_NOOP only marks the text for Qt's extraction tool and yields the bare source. The
// context is therefore written twice, and the two must agree: the marked one files the
// translation, the plain one looks it up at run time.
const Named kNames[] = {
    {"board", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Board")}},
    {"boardText", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Board")}},
    {"oop_range", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "OOP Range")}},
    {"ip_range", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "IP Range")}},
    {"starting_street", {"SolvePage", QT_TRANSLATE_NOOP("SolvePage", "Street")}},
    {"startingStreet", {"SolvePage", QT_TRANSLATE_NOOP("SolvePage", "Street")}},
    {"max_iterations", {"SolvePage", QT_TRANSLATE_NOOP("SolvePage", "Iteration limit")}},
    {"thread_count", {"HomePage", QT_TRANSLATE_NOOP("HomePage", "Threads")}},
    {"starting_pot", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Starting Pot")}},
    {"effective_stack", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Effective Stack")}},
    {"target_exploitability", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Target Exploitability (%)")}},
    {"rake_percent", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Rake (%)")}},
    {"rake_cap", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Rake Cap")}},
    {"oop_stack", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "OOP stack")}},
    {"ip_stack", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "IP stack")}},
    {"icm_payouts", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Payouts")}},
    {"icm_other_stacks", {"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Other stack sizes")}},
    {"apply_node_locks", {"ResultsPage", QT_TRANSLATE_NOOP("ResultsPage", "Node-Locking")}},
    // The gate's names of the sizing fields.
    {"oop_flop_bet_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "OOP flop bet sizes")}},
    {"oop_flop_raise_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "OOP flop raise sizes")}},
    {"oop_turn_bet_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "OOP turn bet sizes")}},
    {"oop_turn_raise_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "OOP turn raise sizes")}},
    {"oop_river_bet_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "OOP river bet sizes")}},
    {"oop_river_raise_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "OOP river raise sizes")}},
    {"ip_flop_bet_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "IP flop bet sizes")}},
    {"ip_flop_raise_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "IP flop raise sizes")}},
    {"ip_turn_bet_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "IP turn bet sizes")}},
    {"ip_turn_raise_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "IP turn raise sizes")}},
    {"ip_river_bet_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "IP river bet sizes")}},
    {"ip_river_raise_sizes", {"AppShell", QT_TRANSLATE_NOOP("AppShell", "IP river raise sizes")}},
};

// Shown the way the page offers the choice: the button shows one option and opens the other.
QString choiceName(const Label& one, const Label& other) { return shown(one) + QStringLiteral(" / ") + shown(other); }

// A switch of a sizing card, on the way to it: the card, the street's column, the row.
QString sizingSwitchName(std::string_view key) {
  const bool oop = key.substr(0, 4) == "oop_";
  // Skips "oop_" (4 characters) or, for anything else, 3 characters as for "ip_". With
  // "ip_turn_add_all_in" this leaves "turn_add_all_in", which ends as IP Sizing, Turn, Add All-In.
  const std::string_view rest = key.substr(oop ? 4 : 3);
  const Label card = oop ? Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "OOP Sizing")}
                         : Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "IP Sizing")};
  // Whatever is neither flop nor turn is named River, so the caller must pass only keys that carry
  // a street here.
  const Label street = rest.substr(0, 4) == "flop"   ? Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Flop")}
                       : rest.substr(0, 4) == "turn" ? Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Turn")}
                                                     : Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "River")};
  const bool allIn = rest.find("_add_all_in") != std::string_view::npos;
  const Label row = allIn ? Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Add All-In")}
                          : Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Don't donk")};
  return QStringList{shown(card), shown(street), shown(row)}.join(QStringLiteral(" \u203a "));
}

}  // namespace

QString settingName(const char* key, bool tournament) {
  const std::string_view k = key;
  // Has to come before the table, whose own "starting_pot" entry would otherwise answer with
  // "Starting Pot".
  if (tournament && k == "starting_pot") return shown(Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Pot size")});
  for (const Named& named : kNames) {
    // Compares the characters, not the pointers, and the first match wins: a second entry for the
    // same key would never be reached.
    if (k == named.key) return shown(named.label);
  }
  if (k == "variant") {
    return choiceName(Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Holdem")},
                      Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Short Deck")});
  }
  if (k == "utility_model") {
    return choiceName(Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "Cash")},
                      Label{"ProjectPage", QT_TRANSLATE_NOOP("ProjectPage", "ICM")});
  }
  // The jam rule of a sizing card: its switch and its percentage share one row.
  if (k == "oop_add_all_in_jam_threshold_enabled" || k == "oop_add_all_in_jam_threshold_pct") {
    // The side and the rule are translated apart, each in its own context, then joined; a
    // translation must keep the %1 or the rule's text is lost.
    return QCoreApplication::translate("AppShell", "OOP: %1")
        .arg(QCoreApplication::translate("ProjectPage", "Add all-in if jam less than"));
  }
  if (k == "ip_add_all_in_jam_threshold_enabled" || k == "ip_add_all_in_jam_threshold_pct") {
    return QCoreApplication::translate("AppShell", "IP: %1")
        .arg(QCoreApplication::translate("ProjectPage", "Add all-in if jam less than"));
  }
  // Must stay below the jam rule, whose keys also contain "_add_all_in".
  // "oop_add_all_in_jam_threshold_pct" would leave "add_all_in_jam_threshold_pct" after its
  // prefix, with no street and no leading underscore, and so be named River, Don't donk.
  if (k.find("_add_all_in") != std::string_view::npos || k.find("_dont_donk") != std::string_view::npos) {
    return sizingSwitchName(k);
  }
  return QString::fromLatin1(key);
}

}  // namespace varnholt
