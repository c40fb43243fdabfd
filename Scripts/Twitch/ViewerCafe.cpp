/*
 * Searches the registered café's customers for a viewer name; the three lookups share one scan and
 * differ only in the comparison they pass to it.
 */
#include "Scripts/Twitch/ViewerCafe.h"

#include "Scripts/Twitch/ChatText.h"

namespace {

// When several customers match, the earliest to come in wins, because the list is in entry order.
template <class Same>
ViewerCustomer* FindFirst(const std::string& username, Same same) {
  ViewerCafe* cafe = ViewerCafe::Current();
  if (!cafe) return nullptr;
  for (ViewerCustomer* customer : cafe->GetActiveCustomers()) {
    if (!customer) continue;
    const ChatRecord& record = customer->chatMessageInfo();
    // A customer no viewer sent has a null record, so test it before reading the name.
    if (record && same(record->username, username)) return customer;
  }
  return nullptr;
}

}  // namespace

ViewerCustomer* ViewerCafe::FindExact(const std::string& username) {
  return FindFirst(username, [](const std::string& a, const std::string& b) { return a == b; });
}

ViewerCustomer* ViewerCafe::FindIgnoringCase(const std::string& username) {
  return FindFirst(username, [](const std::string& a, const std::string& b) { return ChatText::SameIgnoringCase(a, b); });
}

ViewerCustomer* ViewerCafe::FindReviewer(const std::string& username) {
  return FindFirst(username, [](const std::string& a, const std::string& b) { return ChatText::SameReviewer(a, b); });
}
