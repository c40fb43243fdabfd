#pragma once
// ChatText: what chat text from strangers may look like before the café shows or keeps it, and
// the three ways chat names are compared. Chat arrives from anyone on the internet, so every
// text is well-formed UTF-8, free of control characters and of the markup our labels would
// obey, and cut to a length at code points (never inside a character).
#include <cstddef>
#include <string>
#include <string_view>

class ChatText {
 public:
  static constexpr size_t kMaxNameLength = 50;       // code points of a viewer's name
  static constexpr size_t kMaxMessageLength = 500;   // of a chat line
  static constexpr size_t kMaxArgumentLength = 200;  // of one command's argument
  static constexpr size_t kMaxReviewLength = 150;    // of a review's text
  static constexpr size_t kMaxFieldLength = 64;      // of a user id or platform name
  static constexpr size_t kNameTagLength = 9;        // longest name shown whole over a customer

  // Malformed bytes become U+FFFD; tabs and line breaks become spaces; other control characters
  // and markup tags ("<color=red>", "</b>") are dropped; then trimmed and cut to maxCodePoints.
  static std::string Clean(std::string_view text, size_t maxCodePoints);
  // A viewer's name: Clean, and first rid of the characters that draw nothing or turn the text
  // around (zero-width spaces and joiners, bidirectional controls, fillers, variation selectors),
  // so that no two names look alike and differ. Cut to kMaxNameLength.
  static std::string CleanName(std::string_view name);
  // The form names are compared in: without those characters, lower-cased as chat matching does.
  static std::string NameKey(std::string_view name);
  // The first maxCodePoints code points.
  static std::string Cut(std::string_view text, size_t maxCodePoints);
  static size_t CodePointCount(std::string_view text);
  // White space (any script) removed at both ends.
  static std::string Trim(std::string_view text);

  // The name over a viewer's customer: whole up to kNameTagLength code points, else its first
  // kNameTagLength followed by "...".
  static std::string NameTag(std::string_view username);

  // Name comparisons (names are CleanName'd when they arrive): queue duplicates, kicks and emotes
  // compare exactly; the café customer a line speaks through, and join checks against the café,
  // compare NameKeys; the review target also ignores white space at the ends.
  static bool SameIgnoringCase(std::string_view a, std::string_view b);
  static bool SameReviewer(std::string_view a, std::string_view b);
};
