/*
 * Reads friend mail texts into checked records and writes fields back as text. Parse has Split cut
 * the text, lets TypeOf choose the kind, then reads and checks that kind's fields in order; the
 * first failed check leaves through Refuse. Join and Escape are the writing side and must stay in
 * step with Split's rules. Nothing is kept between calls.
 */
#include "Scripts/UI/Phone/Mail/MailText.h"

#include <algorithm>
#include <charconv>

namespace MailText {

namespace {
constexpr int kFreeLanceFields = 13;

// Works on its own copy, so fields read before the failed check stay in the result beside the
// error; a caller has to look at ok first.
Mail Refuse(Mail mail, std::string why) {
  mail.ok = false;
  mail.error = std::move(why);
  return mail;
}

// Fields are indexed without a bounds test, so the caller checks the count first. A bad field
// stops the loop with the earlier numbers already stored.
bool ReadInts(const std::vector<std::string>& f, size_t from, int* const* out, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!ParseInt(f[from + i], *out[i])) return false;
  return true;
}
}  // namespace

MailType TypeOf(std::string_view first) {
  if (first == "FL") return MailType::FreeLance;
  if (first == "VR") return MailType::VisitReward;
  if (first == "EM") return MailType::Emote;
  return MailType::Gift;
}

std::vector<std::string> Split(std::string_view text) {
  // Starting with one field means f[0] exists even for an empty text, which Parse relies on.
  std::vector<std::string> fields(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == ',' || text[i + 1] == '\\')) {
      fields.back() += text[++i];
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string Escape(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (size_t i = 0; i < field.size(); ++i) {
    const char c = field[i];
    // A lone backslash reads back as itself, except before a comma or another backslash.
    if (c == ',' || (c == '\\' && (i + 1 == field.size() || field[i + 1] == ',' || field[i + 1] == '\\'))) out += '\\';
    out += c;
  }
  return out;
}

std::string Join(const std::vector<std::string>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += ',';
    out += Escape(fields[i]);
  }
  return out;
}

bool ParseInt(std::string_view text, int& out) {
  if (text.empty() || text.front() == '+') return false;
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
  // from_chars stops at the first character it cannot use, so 12a gives 12 with ptr short of the
  // end and is refused here. On failure out keeps its old value.
  if (ec != std::errc() || ptr != end) return false;
  out = value;
  return true;
}

Mail Parse(std::string_view text, const Limits& limits) {
  const std::vector<std::string> f = Split(text);
  Mail mail;
  mail.type = TypeOf(f[0]);
  switch (mail.type) {
    case MailType::Gift: {
      if (f.size() < 2) return Refuse(mail, "a gift needs an ingredient and an amount");
      // The first field is kind and content at once, so a mistyped kind such as fl lands here and
      // is refused unless it names an ingredient.
      mail.ingredient = f[0];
      if (!limits.isIngredient || !limits.isIngredient(mail.ingredient))
        return Refuse(mail, "the gift names no known ingredient: '" + mail.ingredient + "'");
      if (!ParseInt(f[1], mail.amount)) return Refuse(mail, "the gift's amount is not a number: '" + f[1] + "'");
      if (mail.amount < 1 || mail.amount > limits.maxGiftAmount)
        return Refuse(mail, "the gift's amount " + f[1] + " is outside 1 to " + std::to_string(limits.maxGiftAmount));
      if (f.size() > 2) mail.message = f[2];
      break;
    }
    case MailType::FreeLance: {
      if (f.size() != kFreeLanceFields)
        return Refuse(mail, "a part-timer has " + std::to_string(kFreeLanceFields) + " fields, not " + std::to_string(f.size()));
      EmployeeData& e = mail.employee;
      // The order must match fields 1 to 10 of the text; FL before them and the name and message
      // after make up the 13.
      int* const ints[] = {&e.bodyIndex,      &e.faceIndex,       &e.hairIndex,     &e.clothIndex,    &e.hatIndex,
                           &e.hairColorIndex, &e.clothColorIndex, &e.hatColorIndex, &e.eyeColorIndex, &e.taskAmount};
      if (!ReadInts(f, 1, ints, 10)) return Refuse(mail, "a part-timer's look or task amount is not a number");
      if (e.taskAmount < 1 || e.taskAmount > EmployeeData::kMaxTaskAmount)
        return Refuse(mail, "a part-timer's task amount " + std::to_string(e.taskAmount) + " is outside 1 to " +
                                std::to_string(EmployeeData::kMaxTaskAmount));
      if (!limits.isLookInRange || !limits.isLookInRange(e)) return Refuse(mail, "a part-timer's look is not in the catalogue");
      e.employeeName = f[11];
      if (e.employeeName.size() > EmployeeData::kMaxNameLength * 4)  // UTF-8: four bytes a character at most
        return Refuse(mail, "a part-timer's name is too long");
      mail.message = f[12];
      break;
    }
    case MailType::VisitReward: {
      if (f.size() < 3) return Refuse(mail, "a visit reward needs stars and money");
      if (!ParseInt(f[1], mail.stars) || !ParseInt(f[2], mail.money))
        return Refuse(mail, "a visit reward's stars or money is not a number");
      // More than one visit can give is cut back: a mail cannot mint money.
      mail.stars = std::clamp(mail.stars, 0, limits.maxVisitStars);
      // With caps of 5 stars and 0 money, VR,9,-3 comes back as 5 and 0 rather than refused.
      mail.money = std::clamp(mail.money, 0, limits.maxVisitMoney);
      break;
    }
    case MailType::Emote: {
      if (f.size() < 2) return Refuse(mail, "an emote needs its type");
      if (!ParseInt(f[1], mail.emoteType)) return Refuse(mail, "the emote type is not a number: '" + f[1] + "'");
      if (mail.emoteType < 0 || mail.emoteType >= limits.emoteCount)
        return Refuse(mail, "the emote type " + f[1] + " has no picture");
      if (f.size() > 2) mail.message = f[2];
      break;
    }
  }
  mail.ok = true;
  return mail;
}

}  // namespace MailText
