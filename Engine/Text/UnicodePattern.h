#pragma once
// UnicodePattern: a regular expression over UTF-8 text whose classes know every script: \w is a
// letter, mark, digit or connector of any alphabet and \s any Unicode white space, so chat in
// Japanese or Russian reads like chat in English. Matching is bounded in time and stack, so a
// hostile text ends a search with no match instead of hanging the frame.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeve {

class UnicodePattern {
 public:
  // One match: groups[0] is the whole match, groups[i] the i-th capture; a capture that took
  // no part in the match is empty (nullopt), unlike one that matched the empty text.
  struct Match {
    std::vector<std::optional<std::string>> groups;
  };

  // Compiles the pattern; IsValid() is false (and the reason logged) when it does not compile.
  explicit UnicodePattern(std::string_view pattern);
  ~UnicodePattern();
  UnicodePattern(const UnicodePattern&) = delete;
  UnicodePattern& operator=(const UnicodePattern&) = delete;

  bool IsValid() const { return impl_ != nullptr; }
  // Every non-overlapping match, left to right. Malformed UTF-8 reads as U+FFFD. A search that
  // runs out of its step budget stops there, keeps the matches found so far and logs a warning.
  std::vector<Match> FindAll(std::string_view text) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace zeve
