// Friend mails are read from other players' texts: every kind, the escape, and hostile texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/UI/Phone/Mail/MailText.h"

using MailText::MailType;

namespace {

MailText::Limits TestLimits() {
  MailText::Limits l;
  l.isIngredient = [](const std::string& name) { return name == "Milk" || name == "Coffee Bean"; };
  // A catalogue with four looks of each part and colours.
  l.isLookInRange = [](const EmployeeData& e) {
    for (int v : {e.bodyIndex, e.faceIndex, e.hairIndex, e.clothIndex, e.hatIndex, e.hairColorIndex, e.clothColorIndex,
                  e.hatColorIndex, e.eyeColorIndex})
      if (v < 0 || v > 3) return false;
    return true;
  };
  return l;
}

struct Case {
  const char* text;
  bool ok;
  MailType type;
  const char* detail;  // ingredient/amount, stars/money, emote, or name|message
};

std::string Detail(const MailText::Mail& m) {
  switch (m.type) {
    case MailType::Gift: return m.ingredient + "/" + std::to_string(m.amount) + "/" + m.message;
    case MailType::FreeLance:
      return std::to_string(m.employee.bodyIndex) + std::to_string(m.employee.hatIndex) + std::to_string(m.employee.eyeColorIndex) +
             "/" + std::to_string(m.employee.taskAmount) + "/" + m.employee.employeeName + "|" + m.message;
    case MailType::VisitReward: return std::to_string(m.stars) + "/" + std::to_string(m.money);
    case MailType::Emote: return std::to_string(m.emoteType) + "/" + m.message;
  }
  return "";
}

}  // namespace

TEST(MailTextTest, ReadsEveryKindAndRefusesMalformedOrHostileMails) {
  const Case cases[] = {
      // well-formed, as the game writes them
      {"Milk,5,enjoy", true, MailType::Gift, "Milk/5/enjoy"},
      {"Coffee Bean,100,", true, MailType::Gift, "Coffee Bean/100/"},
      {"Milk,3,hi,there", true, MailType::Gift, "Milk/3/hi"},  // an old unescaped comma cuts the message
      {"Milk,3,hi\\, there", true, MailType::Gift, "Milk/3/hi, there"},
      {"FL,1,2,3,0,2,1,1,0,3,7,Mina,a good worker", true, MailType::FreeLance, "123/7/Mina|a good worker"},
      {"FL,1,2,3,0,2,1,1,0,3,7,Mina\\, Jr.,hi\\\\you", true, MailType::FreeLance, "123/7/Mina, Jr.|hi\\you"},
      {"VR,5,0", true, MailType::VisitReward, "5/0"},
      {"VR,0,0", true, MailType::VisitReward, "0/0"},
      {"VR,-4,0", true, MailType::VisitReward, "0/0"},
      {"EM,2,hello", true, MailType::Emote, "2/hello"},
      {"EM,0", true, MailType::Emote, "0/"},
      // hostile: more than a visit gives is cut back
      {"VR,999999,2147483647", true, MailType::VisitReward, "5/0"},
      // malformed or hostile: refused
      {"", false, MailType::Gift, ""},
      {"Milk", false, MailType::Gift, ""},
      {"Gold Bar,5,free money", false, MailType::Gift, ""},
      {"milk,5,x", false, MailType::Gift, ""},  // markers and names are case-sensitive
      {"Milk,five,x", false, MailType::Gift, ""},
      {"Milk, 5,x", false, MailType::Gift, ""},
      {"Milk,+5,x", false, MailType::Gift, ""},
      {"Milk,0,x", false, MailType::Gift, ""},
      {"Milk,-3,x", false, MailType::Gift, ""},
      {"Milk,101,x", false, MailType::Gift, ""},
      {"Milk,99999999999,x", false, MailType::Gift, ""},
      {"FL,1,2,3,0,2,1,1,0,3,7,Mina", false, MailType::FreeLance, ""},           // 12 fields
      {"FL,1,2,3,0,2,1,1,0,3,7,Mi,na,hi", false, MailType::FreeLance, ""},       // 14 fields
      {"FL,1,2,3,0,2,1,1,0,99,7,Mina,hi", false, MailType::FreeLance, ""},       // eye colour past the list
      {"FL,-1,2,3,0,2,1,1,0,3,7,Mina,hi", false, MailType::FreeLance, ""},
      {"FL,1,2,3,0,2,1,1,0,3,0,Mina,hi", false, MailType::FreeLance, ""},        // no tasks
      {"FL,1,2,3,0,2,1,1,0,3,5000,Mina,hi", false, MailType::FreeLance, ""},
      {"FL,1,x,3,0,2,1,1,0,3,7,Mina,hi", false, MailType::FreeLance, ""},
      {"VR,5", false, MailType::VisitReward, ""},
      {"VR,5,lots", false, MailType::VisitReward, ""},
      {"EM", false, MailType::Emote, ""},
      {"EM,7,hi", false, MailType::Emote, ""},
      {"EM,-1,hi", false, MailType::Emote, ""},
  };
  const MailText::Limits limits = TestLimits();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const MailText::Mail m = MailText::Parse(c.text, limits);
    EXPECT_EQ(m.ok, c.ok) << m.error;
    EXPECT_EQ(m.type, c.type);
    if (c.ok) {
      EXPECT_EQ(Detail(m), c.detail);
    } else {
      EXPECT_FALSE(m.error.empty());
    }
  }
}

TEST(MailTextTest, AJoinedMailSplitsBackIntoTheSameFields) {
  const std::vector<std::vector<std::string>> rows = {
      {"FL", "1", "Ann, the \\ brave", "hi,,", ""},
      {"a\\", "b"},  // a backslash at a field's end must not swallow the comma after it
      {"\\\\,", "\\"},
      {""},
  };
  for (const auto& fields : rows) EXPECT_EQ(MailText::Split(MailText::Join(fields)), fields) << MailText::Join(fields);
  // Texts written before the escape existed split as they always did.
  EXPECT_EQ(MailText::Split("a\\b,c"), (std::vector<std::string>{"a\\b", "c"}));
}
