/*
 * Builds a small restaurant scene in its constructor and runs single tasks in it. The objects are
 * wired by hand: the table knows its talk and queue, the group knows the table, and the customers
 * know the group. A test makes a node with TaskNode, passes it to Run, and can then tick the
 * stored graph further or inspect the public pointers.
 */
#pragma once
// A seated customer group at one table, with the pieces customer tasks reach: each member's
// animation, bubble and path follower, the table's talk and food queue, and a seat (with its
// eating timer) for each of the first two members.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "Scripts/AI/AIMove.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Bark/BubbleChatBehavior.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Furniture/SingleInteract/CustomerEatTimer.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Impression/CustomerQueueFood.h"
#include "Scripts/Impression/CustomerTalkInTable.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "support/GraphHarness.h"
#include "support/TestWorld.h"

namespace zeve::test {

struct CustomerFixture : TestWorld {
  explicit CustomerFixture(int members = 2) {
    GameObject& tableObject = Create("Table");
    table = &tableObject.AddComponent<Furniture::SingleInteract::TableFurniture>();
    talk = &tableObject.AddComponent<CustomerTalkInTable>();
    queue = &tableObject.AddComponent<CustomerQueueFood>();
    table->customerTalkInTable = talk;
    table->customerQueueFood = queue;
    group = Manager<WorkManager>().NewCustomerGroup();  // the board keeps groups
    group->table = table;
    for (int i = 0; i < members; ++i) {
      GameObject& go = Create("Customer" + std::to_string(i));
      auto& c = go.AddComponent<CustomerBehavior>();
      c.characterAnimation = &go.AddComponent<CharacterAnimation>();
      c.bubbleChat = &go.AddComponent<BubbleChatBehavior>();
      GameObject& bubble = Create("Bubble", &go);
      c.bubbleChat->contextSpriteRenderer = &bubble.AddComponent<SpriteRenderer>();
      c.bubbleChat->talkingSpriteList = {Sprite::FromSvgText("TestTalk", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>")};
      c.aiMove = &go.AddComponent<AIMove>();
      // The index equals the position in both customers and customerList, so Run(1, ...) asks the
      // customer whose customerIndex is 1.
      c.customerIndex = i;
      c.customerGroup = group;
      group->customerList.push_back({&c});
      customers.push_back(&c);
    }
    Furniture::SingleInteract::FoodOnTable* seats[] = {&table->leftFoodOnTable, &table->rightFoodOnTable};
    // Two seats are filled at most: a third member gets none, and with one member this loop leaves
    // the right seat untouched.
    for (int i = 0; i < 2 && i < members; ++i) {
      seats[i]->customer = customers[i];
      seats[i]->eatTimer = &Add<Furniture::SingleInteract::CustomerEatTimer>("EatTimer" + std::to_string(i));
    }
  }

  // Runs one task node on a customer's graph (variables customerBehavior, characterAnimation
  // and the bool "flag") for one tick; the harness stays for more ticks.
  Graphs::Status Run(int member, nlohmann::json node) {
    nlohmann::json vars = {{{"name", "customerBehavior"}, {"type", "object"}},
                           {{"name", "characterAnimation"}, {"type", "object"}},
                           {{"name", "flag"}, {"type", "bool"}}};
    // The new harness is built before the assignment destroys the previous one, so pointers into
    // an earlier graph are invalid after a second Run.
    graph = std::make_unique<GraphHarness>(customers[member]->gameObject(), GraphHarness::OneTask(node, vars));
    EXPECT_TRUE(graph->ok()) << (graph->errors.empty() ? "" : graph->errors[0].Text());
    // A graph that did not build is not ticked; the failed expectation above tells this Failure
    // from a task's own.
    if (!graph->ok()) return Graphs::Status::Failure;
    // The objects must be on the blackboard before the tick, as the node's input looks up
    // customerBehavior by name. The variable flag is declared but given no value here.
    graph->blackboard.SetObject("customerBehavior", customers[member]);
    graph->blackboard.SetObject("characterAnimation", customers[member]->characterAnimation.get());
    return graph->Tick();
  }

  Furniture::SingleInteract::TableFurniture* table = nullptr;
  CustomerTalkInTable* talk = nullptr;
  CustomerQueueFood* queue = nullptr;
  CustomerGroupRef group;
  std::vector<CustomerBehavior*> customers;
  std::unique_ptr<GraphHarness> graph;
};

// Passing false for withCustomer leaves the inputs out, for tasks that take no customer.
inline nlohmann::json TaskNode(const char* task, nlohmann::json settings = nlohmann::json::object(),
                               bool withCustomer = true) {
  nlohmann::json node = {{"task", task}, {"settings", std::move(settings)}};
  // Indexing a missing key creates it, so inputs becomes an object here, and its customerBehavior
  // entry refers to the variable that Run fills in.
  if (withCustomer) node["inputs"]["customerBehavior"] = {{"var", "customerBehavior"}};
  return node;
}

}  // namespace zeve::test
