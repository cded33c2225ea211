#include "session/sizing_text.hpp"

#include <stdexcept>
#include <string>

#include "solver_engine/cards.hpp"

namespace pellion_app {
namespace {

// The grammar's alphabet: digits, "%", ",", "." and the letters of its token forms.
bool is_size_char(char c) {
  const char lower = pellion::to_lower_ascii(c);
  return (c >= '0' && c <= '9') || c == '%' || c == ',' || c == '.' || lower == 'a' ||
         lower == 'c' || lower == 'e' || lower == 'x' || lower == 'r';
}

// A token ending in one of these already names its form; anything else is a pot percentage.
bool has_form_suffix(char last) {
  const char lower = pellion::to_lower_ascii(last);
  return last == '%' || lower == 'a' || lower == 'c' || lower == 'e' || lower == 'r' ||
         lower == 'x';
}

}  // namespace

std::string normalize_size_list(std::string_view text, bool add_all_in) {
  std::string filtered;
  filtered.reserve(text.size());
  for (const char c : text) {
    if (is_size_char(c)) filtered.push_back(c);
  }

  std::string out;
  bool has_all_in = false;
  std::size_t begin = 0;
  while (begin <= filtered.size()) {
    std::size_t end = filtered.find(',', begin);
    if (end == std::string::npos) end = filtered.size();
    std::string token = filtered.substr(begin, end - begin);
    begin = end + 1;
    if (token.empty()) continue;

    if (token == "%") {
      throw std::invalid_argument(
          "Sizing: invalid token '%'. Use numbers like '33, 75' or '33%, 75%'");
    }
    if (token.size() == 1) {
      const char lower = pellion::to_lower_ascii(token[0]);
      if (lower == 'c' || lower == 'e' || lower == 'x') {
        throw std::invalid_argument("Sizing: invalid token '" + token + "'");
      }
      if (lower == 'a') has_all_in = true;
    }
    if (!has_form_suffix(token.back())) token.push_back('%');
    if (!out.empty()) out.push_back(',');
    out += token;
  }
  if (add_all_in && !has_all_in) {
    if (!out.empty()) out.push_back(',');
    out.push_back('a');
  }
  return out;
}

}  // namespace pellion_app
