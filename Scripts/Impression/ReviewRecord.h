#pragma once
// Reviews: one a customer writes at the end of a day (saved), and one a stream viewer gives
// through chat (kept only while the game runs).
#include <string>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Twitch/ChatMessageLab.h"

struct ReviewRecordBase {
  zeve::DataAssetRef<CharacterDataSO> customerData;  // the reviewer's look
  zeve::DataAssetRef<MenuData> menuData;             // the dish reviewed
  int reviewPoint = 1;                           // stars, 1..5
  int reviewDate = 0;                            // day number
};

struct ReviewRecord : ReviewRecordBase {
  int reviewMessageIndex = 0;  // into the text list of its star count
};
ZSV_RECORD(ReviewRecord, customerData, menuData, reviewPoint, reviewMessageIndex, reviewDate)

struct ReviewViewerRecord : ReviewRecordBase {
  std::string reviewerName;
  std::string reviewMessage;  // the viewer's own words
  ChatMessageLab chatMessageLab;
  std::string timeStamp;  // as the chat code wrote it
  bool isHide = false;    // removed from the review app by the player
};
