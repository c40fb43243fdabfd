/*
 * Compiles a UTF-8 pattern once through ICU and runs it over texts, converting each text to ICU's
 * UTF-16 string and each captured group back to UTF-8. The compiled pattern sits behind a pointer
 * that stays null when compilation fails, and a search on such an object returns no matches. Each
 * search makes its own matcher, so the stored pattern is not changed by searching.
 */
#include "Engine/Text/UnicodePattern.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "Engine/Core/Log.h"

namespace zeve {

namespace {
// Steps of the matcher's inner loop allowed per search, in ICU's units of about a few
// million steps; far beyond any chat line, small enough to end a pathological one at once.
constexpr int32_t kTimeLimit = 50;
// 1 << 20 bytes is 1 MiB, the most the matcher's backtracking stack may grow to before the search
// fails.
constexpr int32_t kStackLimitBytes = 1 << 20;
}  // namespace

struct UnicodePattern::Impl {
  std::unique_ptr<icu::RegexPattern> pattern;
};

UnicodePattern::UnicodePattern(std::string_view pattern) {
  UErrorCode status = U_ZERO_ERROR;
  UParseError parseError{};
  std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
      icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))), 0,
      parseError, status));
  if (U_FAILURE(status) || !compiled) {
    Log::Error("UnicodePattern: the pattern \"" + std::string(pattern) + "\" does not compile (" + u_errorName(status) +
               " at offset " + std::to_string(parseError.offset) + ")");
    return;
  }
  impl_ = std::make_unique<Impl>();
  impl_->pattern = std::move(compiled);
}

// Defined here because deleting the unique_ptr's target needs the complete Impl, which the header
// only declares.
UnicodePattern::~UnicodePattern() = default;

std::vector<UnicodePattern::Match> UnicodePattern::FindAll(std::string_view text) const {
  std::vector<Match> matches;
  if (!impl_) return matches;
  // The matcher refers to this string and does not copy it, so the string must outlive the
  // matcher.
  const icu::UnicodeString input =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(impl_->pattern->matcher(input, status));
  if (U_FAILURE(status) || !matcher) {
    Log::Error(std::string("UnicodePattern: no matcher (") + u_errorName(status) + ")");
    return matches;
  }
  matcher->setTimeLimit(kTimeLimit, status);
  matcher->setStackLimit(kStackLimitBytes, status);
  const int32_t groupCount = matcher->groupCount();
  while (matcher->find(status) && U_SUCCESS(status)) {
    Match match;
    match.groups.reserve(static_cast<size_t>(groupCount) + 1);
    for (int32_t g = 0; g <= groupCount; ++g) {
      // A start of -1 marks a capture that took no part; group() alone would give an empty string
      // for it. For (a)|(b) on "b" the groups are "b", nullopt, "b".
      if (matcher->start(g, status) < 0) {
        match.groups.emplace_back(std::nullopt);
        continue;
      }
      std::string utf8;
      matcher->group(g, status).toUTF8String(utf8);
      match.groups.emplace_back(std::move(utf8));
    }
    matches.push_back(std::move(match));
  }
  if (U_FAILURE(status))
    Log::Warning(std::string("UnicodePattern: the search stopped early (") + u_errorName(status) + ")");
  return matches;
}

}  // namespace zeve
